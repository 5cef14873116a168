#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace kestrix {

class SceneQueries;

// The titles a scene list row shows in place of UUIDs, read once per refill:
// int/ext, day/night, set and revision titles, episode numbers, the day each
// scene was credited as complete and which scenes have shots.
class SceneLookups {
public:
    explicit SceneLookups(const SceneQueries& queries);

    QString intExtTitle(const QString& uuid) const { return intExts_.value(uuid); }
    QString dayNightTitle(const QString& uuid) const { return dayNights_.value(uuid); }
    int dayNightSortOrder(const QString& uuid) const { return dayNightOrder_.value(uuid); }
    QString sceneLocationTitle(const QString& uuid) const { return sceneLocations_.value(uuid); }
    QString revisionTitle(const QString& uuid) const { return revisions_.value(uuid); }
    int revisionImportOrder(const QString& uuid) const { return revisionOrder_.value(uuid); }
    QString episodeNumber(const QString& uuid) const { return episodeNumbers_.value(uuid); }
    int episodeSortOrder(const QString& uuid) const { return episodeOrder_.value(uuid); }
    QString dayCreditedText(const QString& sceneUUID) const { return dayCredited_.value(sceneUUID); }
    bool hasShots(const QString& sceneUUID) const { return scenesWithShots_.contains(sceneUUID); }

private:
    void readTitles(const SceneQueries& queries, const char* table, const char* key, QHash<QString, QString>& titles,
                    QHash<QString, int>* order, const char* titleColumn = "title",
                    const char* orderColumn = "sortOrder");

    QHash<QString, QString> intExts_;
    QHash<QString, QString> dayNights_;
    QHash<QString, int> dayNightOrder_;
    QHash<QString, QString> sceneLocations_;
    QHash<QString, QString> revisions_;
    QHash<QString, int> revisionOrder_;
    QHash<QString, QString> episodeNumbers_;
    QHash<QString, int> episodeOrder_;
    QHash<QString, QString> dayCredited_;
    QSet<QString> scenesWithShots_;
};

}  // namespace kestrix
