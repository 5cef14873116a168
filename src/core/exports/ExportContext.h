#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include "reports/clips/ReportClip.h"

namespace kestrix {

class Production;

// What every editor-log export reads besides its clips: the production's
// episodes, its editor-description setting and the export moment.
class ExportContext {
public:
    ExportContext(Production& production, QDateTime created);

    Production& production() const { return production_; }
    bool hasEpisodes() const { return episodeNumbers_.size() >= 2; }
    bool usesEditorDescription() const { return useEditorDescription_; }
    QString episodeNumber(const QString& episodeUUID) const { return episodeNumbers_.value(episodeUUID); }
    // "2023-05-04T18:30:00": the export moment in local time.
    QString createdText() const;

    // The clip's scenes as "12", or "12 (3)" with its episode when the
    // production has two or more episodes.
    QStringList relatedScenes(const ReportClip& clip) const;
    // The take as editors read it: "3", "3.2" for the second run of take 3 on
    // one camera, " PU" after a pick-up's.
    static QString takeText(const ReportClip& clip);
    // A stored clip time ("MM/dd/yyyy HH:mm:ss") as "yyyy-MM-ddTHH:mm:ss";
    // "" when there is none.
    static QString isoDateTime(const QString& stored);
    static QString yesNo(bool flag) { return flag ? QStringLiteral("Y") : QStringLiteral("N"); }
    static QString seconds(double value) { return QString::asprintf("%f", value); }

private:
    Production& production_;
    QDateTime created_;
    QHash<QString, QString> episodeNumbers_;
    bool useEditorDescription_ = false;
};

}  // namespace kestrix
