#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "reports/clips/ReportClip.h"
#include "reports/editorlog/EditorLogForm.h"

namespace kestrix {

class Production;

// A titled run of rows: the whole day, or one scene of an episode's log.
struct EditorLogGroup {
    QString heading;  // "" for a day's or a scene's log
    QList<ReportClip> clips;
};

// What an editor's log prints: its clips in order (complete clips, of the
// episode, VFX only or circled only as asked), grouped for the by-scene log,
// and the day's public editor notes.
class EditorLogSource {
public:
    EditorLogSource(Production& production, const EditorLogRequest& request);

    const QList<EditorLogGroup>& groups() const { return groups_; }
    const QStringList& editorNotes() const { return notes_; }
    int clipCount() const;

    // The day's public notes of a type, in sort order; in a production of
    // episodes those of the episode and those for every episode.
    static QStringList publicDayNotes(Production& production, const QString& stripBoardDayUUID, int noteType,
                                      const QString& episodeUUID);

private:
    QList<ReportClip> selected(QList<ReportClip> clips) const;
    bool circledOnly() const;
    void buildEpisodeGroups(QList<ReportClip> clips);

    Production& production_;
    EditorLogRequest request_;
    QList<EditorLogGroup> groups_;
    QStringList notes_;
};

}  // namespace kestrix
