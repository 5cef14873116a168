/*
 * Collects what an editor's log prints: the constructor fetches clips for the requested scope
 * through ReportClipQueries and passes them through selected(), which filters and re-sorts them.
 * Day and scene scopes give one group; episode scope splits the clips into one headed group per
 * scene. Only day scope also gathers the day's public editor notes. circledOnly() picks the
 * setting flag that matches the request's form, and selected() reads it once per call.
 */
#include "reports/editorlog/EditorLogSource.h"

#include "model/DayNoteType.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/clips/FaceSheetOrder.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/clips/SetupNumbering.h"
#include "shots/ShotKinds.h"

namespace kestrix {

namespace {

bool isEpisodic(const Production& production) { return production.productionType() == 2; }

}  // namespace

EditorLogSource::EditorLogSource(Production& production, const EditorLogRequest& request)
    : production_(production), request_(request) {
    ReportClipQueries queries(production);
    switch (request.scope) {
    case EditorLogRequest::Scope::Day:
        // Day and scene scopes each yield a single group with an empty heading.
        groups_.append({QString(), selected(queries.clipsOfDay(request.stripBoardDayUUID))});
        // Notes are read only for day scope; scene and episode scopes leave notes_ empty.
        notes_ = publicDayNotes(production, request.stripBoardDayUUID, int(DayNoteType::Editor), request.episodeUUID);
        break;
    case EditorLogRequest::Scope::Scene:
        groups_.append({QString(), selected(queries.clipsOfScene(request.sceneUUID))});
        break;
    case EditorLogRequest::Scope::Episode:
        buildEpisodeGroups(selected(queries.clipsOfEpisode(request.episodeUUID)));
        break;
    }
}

// In episode scope a clip linked to two listed scenes sits in both groups, so it counts twice.
int EditorLogSource::clipCount() const {
    int count = 0;
    for (const EditorLogGroup& group : groups_) count += group.clips.size();
    return count;
}

// Each timecode and red form has its own setting key; every other form uses
// EditorLogCircleOnlyFlag. Only the exact value "1" turns the filter on, so a missing or empty
// setting means all statuses.
bool EditorLogSource::circledOnly() const {
    const char* key = keys::EditorLogCircleOnlyFlag;
    if (request_.form == EditorLogRequest::Form::Red) key = keys::EditorLogRedCircleOnlyFlag;
    if (request_.form == EditorLogRequest::Form::Timecode) key = keys::TimeCodeCircleOnlyFlag;
    if (request_.form == EditorLogRequest::Form::TimecodeWithPhotos) key = keys::TimeCodePhotoCircleOnlyFlag;
    return production_.settingValueForKey(QString::fromLatin1(key)) == QStringLiteral("1");
}

QList<ReportClip> EditorLogSource::selected(QList<ReportClip> clips) const {
    // The episode test applies only to day scope with an episode given; scene and episode scopes
    // are already narrowed by their query.
    const bool episodeOnly = request_.scope == EditorLogRequest::Scope::Day && !request_.episodeUUID.isEmpty();
    const bool circled = circledOnly();
    const bool vfxOnly = request_.form == EditorLogRequest::Form::VfxOnly;
    QList<ReportClip> kept;
    for (const ReportClip& clip : clips) {
        if (episodeOnly && !clip.episodeUUIDs.contains(request_.episodeUUID)) continue;
        if (vfxOnly && !clip.isVfx()) continue;
        if (circled && clip.status() != shotkinds::kCircle) continue;
        kept << clip;
    }
    // Sorting happens after filtering; any other sort order keeps the order the query returned.
    if (request_.sortOrder == EditorLogRequest::FaceSheetAgain) FaceSheetOrder::sort(kept);
    if (request_.sortOrder == EditorLogRequest::CameraRoll) FaceSheetOrder::sortByCameraRoll(kept);
    return kept;
}

void EditorLogSource::buildEpisodeGroups(QList<ReportClip> clips) {
    // Only current, undeleted scenes of the episode, in board order; this sets the order of the
    // groups.
    const QList<Record> scenes = production_.store().select(
        QStringLiteral("tblScene"), QStringLiteral("episodeUUID = ? AND currentVersionFlag = 1 AND DeletedFlag = 0"),
        {request_.episodeUUID}, QStringLiteral("sortOrder, rowid"));
    for (const Record& scene : scenes) {
        EditorLogGroup group;
        group.heading = QStringLiteral("%1 %2 - %3")
                            .arg(QStringLiteral("Scene"), scene.text(QStringLiteral("sceneNumber")),
                                 scene.text(QStringLiteral("sceneHeading")));
        // A clip joins every group whose scene it is linked to, keeping selected()'s order; a clip
        // linked to none of these scenes is dropped.
        for (const ReportClip& clip : clips)
            if (clip.sceneUUIDs.contains(scene.uuid())) group.clips << clip;
        // Scenes left with no clips after filtering produce no group.
        if (!group.clips.isEmpty()) groups_ << group;
    }
}

QStringList EditorLogSource::publicDayNotes(Production& production, const QString& stripBoardDayUUID, int noteType,
                                            const QString& episodeUUID) {
    // A null privateFlag counts as public; notes come in sortOrder, then creation date, then
    // rowid.
    const QList<Record> notes = production.store().select(
        QStringLiteral("tblStripBoardDayNote"),
        QStringLiteral("stripBoardDayUUID = ? AND noteType = ? AND IFNULL(privateFlag, 0) = 0 AND DeletedFlag = 0"),
        {stripBoardDayUUID, noteType}, QStringLiteral("sortOrder, creationDate, rowid"));
    QStringList texts;
    for (const Record& note : notes) {
        const QString noteEpisode = note.text(QStringLiteral("episodeUUID"));
        // Only in an episodic production with an episode asked for is a note tied to a different
        // episode skipped; notes with no episode are kept for every episode.
        if (isEpisodic(production) && !episodeUUID.isEmpty() && !noteEpisode.isEmpty() && noteEpisode != episodeUUID)
            continue;
        // Whitespace-only notes are dropped.
        const QString text = note.text(QStringLiteral("noteText")).trimmed();
        if (!text.isEmpty()) texts << text;
    }
    return texts;
}

}  // namespace kestrix
