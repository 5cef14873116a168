/*
 * Fills the clip-based parts of the progress figures from the database: setup counts, today's
 * setups, camera and sound rolls, wild tracks, locations and retakes. addTo reads the clips of
 * every today day in the context, sorts them stably into face-sheet order, and loads each shot's
 * scenes once into a hash keyed by shot UUID. The helpers use that hash to leave out shots that
 * belong only to another episode. The context classifies each day as Today, Previous or Later, and
 * Later days are ignored. Lists are appended in first-seen order, with no duplicates.
 */
#include "reports/progress/ProgressClipTally.h"

#include <QSet>
#include <algorithm>

#include "app/scenes/NaturalSceneNumberOrder.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"
#include "reports/progress/ProgressReportContext.h"
#include "reports/progress/ProgressReportFigures.h"

namespace kestrix {

namespace {

const QString kWildTrack = QStringLiteral("WILD TRACK");
const QString kRetake = QStringLiteral("RETAKE");

// Inner joins keep only shots that have an undeleted take, take camera setting and clip. The
// camera setting is left-joined, so a clip without one still appears, with null camera fields.
const QString kClipJoins = QStringLiteral(
    "FROM tblShot s "
    "JOIN tblTake t ON t.shotUUID = s.shotUUID AND t.DeletedFlag = 0 "
    "JOIN tblTakeCameraSetting tcs ON tcs.takeUUID = t.takeUUID AND tcs.DeletedFlag = 0 "
    "JOIN tblClip c ON c.takeCameraSettingUUID = tcs.takeCameraSettingUUID AND c.DeletedFlag = 0 "
    "LEFT JOIN tblCameraSetting cs ON cs.cameraSettingUUID = tcs.cameraSettingUUID ");

// Every setup that recorded something on a complete clip, once per day.
const QString kRecordedSetups =
    QStringLiteral("SELECT DISTINCT s.shotUUID, s.shotType, s.stripBoardDayUUID, cs.cameraUUID ") + kClipJoins +
    QStringLiteral(
        "WHERE s.DeletedFlag = 0 AND s.stripBoardDayUUID <> '' AND c.takeComplete = 1 AND c.recordedTime > 0");

// Every clip of one day, for its lists.
const QString kClipsOfDay =
    QStringLiteral(
        "SELECT s.shotUUID, s.shotType, s.slates, s.stripBoardDayUUID, cam.cameraUUID, COALESCE(ct.title, ''), "
        "COALESCE(r.rollNumber, ''), c.soundRoll, COALESCE(cs.shotDescription, ''), t.takeNumber, c.recordedTime, "
        "c.takeComplete ") +
    kClipJoins +
    QStringLiteral(
        "LEFT JOIN tblCamera cam ON cam.cameraUUID = cs.cameraUUID "
        "LEFT JOIN tblCameraType ct ON ct.cameraTypeUUID = cam.cameraTypeUUID "
        "LEFT JOIN tblCameraRoll r ON r.cameraRollUUID = c.cameraRollUUID "
        "WHERE s.DeletedFlag = 0 AND s.stripBoardDayUUID = ?");

// Ordering by shotOrder keeps each shot's scenes in that order in the hash.
const QString kShotScenes = QStringLiteral(
    "SELECT ss.shotUUID, sc.sceneNumber, sc.episodeUUID, sc.sceneHeading FROM tblShotScene ss "
    "JOIN tblScene sc ON sc.sceneUUID = ss.sceneUUID "
    "WHERE ss.DeletedFlag = 0 AND sc.DeletedFlag = 0 ORDER BY ss.shotOrder, ss.rowid");

bool isWildTrack(const QString& shotType) {
    // The comparison ignores case, so "Wild Track" also matches.
    return shotType.toUpper() == kWildTrack;
}

// Slate, take, camera: the order of a face sheet.
bool faceSheetLess(const auto& a, const auto& b) {
    // Slates are compared in natural order, so "2" comes before "10"; ties go to the take number,
    // then the camera title.
    if (const int bySlate = NaturalSceneNumberOrder::compare(a.slates, b.slates)) return bySlate < 0;
    if (a.takeNumber != b.takeNumber) return a.takeNumber < b.takeNumber;
    return a.cameraTitle < b.cameraTitle;
}

void appendOnce(QStringList& list, const QString& item) {
    // Empty text is never appended; the duplicate check is an exact, case-sensitive match.
    if (!item.isEmpty() && !list.contains(item)) list << item;
}

}  // namespace

void ProgressClipTally::addTo(ProgressReportFigures& figures) const {
    QList<ClipRow> clips = readTodaysClips();
    // The stable sort keeps query order among clips that compare equal.
    std::stable_sort(clips.begin(), clips.end(),
                     [](const ClipRow& a, const ClipRow& b) { return faceSheetLess(a, b); });
    const QHash<QString, QList<ShotScene>> scenes = readShotScenes();
    addSetupCounts(scenes, figures);
    addTodaysSetups(clips, scenes, figures);
    addRolls(clips, figures);
    addShots(scenes, figures);
}

QList<ProgressClipTally::ClipRow> ProgressClipTally::readTodaysClips() const {
    // One prepared statement is rebound for each today day and reset afterwards, so it can be
    // stepped again.
    SqliteStatement& query = context_.production().database().statement(kClipsOfDay);
    QList<ClipRow> rows;
    for (const Record& day : context_.days().todayDays()) {
        query.bindAll({day.uuid()});
        while (query.step()) {
            rows << ClipRow{query.text(0), query.text(1),         query.text(2),  query.text(3),
                            query.text(4), query.text(5),         query.text(6),  query.text(7),
                            query.text(8), int(query.integer(9)), query.real(10), query.integer(11) == 1};
        }
        query.reset();
    }
    return rows;
}

QHash<QString, QList<ProgressClipTally::ShotScene>> ProgressClipTally::readShotScenes() const {
    SqliteStatement& query = context_.production().database().statement(kShotScenes);
    QHash<QString, QList<ShotScene>> scenes;
    while (query.step()) scenes[query.text(0)] << ShotScene{query.text(1), query.text(2), query.text(3).trimmed()};
    query.reset();
    return scenes;
}

bool ProgressClipTally::isOfAnotherEpisode(const QList<ShotScene>& scenes) const {
    // A shot counts for this episode when the production is not episodic or the shot has no
    // scenes. Otherwise it belongs to another episode only when none of its scenes belongs to this
    // one.
    if (!context_.isEpisodic() || scenes.isEmpty()) return false;
    return std::none_of(scenes.cbegin(), scenes.cend(),
                        [this](const ShotScene& scene) { return context_.belongsToEpisode(scene.episodeUUID); });
}

bool ProgressClipTally::countsAsSetup(const ClipRow& clip, const QHash<QString, QList<ShotScene>>& scenes) const {
    // Wild tracks, incomplete clips and clips with no recorded time never count as setups.
    if (isWildTrack(clip.shotType) || !clip.complete || clip.recordedTime <= 0) return false;
    return !isOfAnotherEpisode(scenes.value(clip.shotUUID));
}

// Today's and the previous days' setups counted: each shot and camera once.
void ProgressClipTally::addSetupCounts(const QHash<QString, QList<ShotScene>>& scenes,
                                       ProgressReportFigures& figures) const {
    SqliteStatement& query = context_.production().database().statement(kRecordedSetups);
    QSet<QString> previous;
    QSet<QString> today;
    while (query.step()) {
        // The query has already required a complete clip with recorded time, so the row gets
        // recordedTime 1.0 and complete true, and countsAsSetup applies only the wild-track and
        // episode tests.
        const ClipRow setup{query.text(0), query.text(1), {}, query.text(2), query.text(3), {}, {}, {}, {}, 0,
                            1.0,           true};
        if (!countsAsSetup(setup, scenes)) continue;
        // A setup is a shot and camera pair: shot X filmed on cameras A and B over three takes
        // counts as 2.
        const QString key = setup.shotUUID + QLatin1Char('|') + setup.cameraUUID;
        // The previous and today sets are separate, so a pair recorded on a previous day and again
        // today counts in both.
        switch (context_.days().classify(setup.dayUUID)) {
            case ProgressDayClass::Today:
                today << key;
                break;
            case ProgressDayClass::Previous:
                previous << key;
                break;
            case ProgressDayClass::Later:
                break;
        }
    }
    query.reset();
    figures.todaySetups = int(today.size());
    figures.previousSetups = int(previous.size());
}

// Today's setups listed in face-sheet order, each once.
void ProgressClipTally::addTodaysSetups(const QList<ClipRow>& clips, const QHash<QString, QList<ShotScene>>& scenes,
                                        ProgressReportFigures& figures) const {
    QSet<QString> listed;
    for (const ClipRow& clip : clips) {
        if (!countsAsSetup(clip, scenes)) continue;
        const QString setup = clip.shotUUID + QLatin1Char('|') + clip.cameraUUID;
        // The first clip in face-sheet order wins, so a setup's line shows the slates and
        // description of its lowest slate, take and camera.
        if (listed.contains(setup)) continue;
        listed << setup;
        figures.setups << ProgressSetupLine{clip.slates, clip.description};
    }
}

void ProgressClipTally::addRolls(const QList<ClipRow>& clips, ProgressReportFigures& figures) const {
    // No setup test applies here: every clip of today's days, wild tracks and incomplete takes
    // included, adds its rolls in face-sheet order.
    for (const ClipRow& clip : clips) {
        appendOnce(figures.cameraRolls, cameraRollText(clip));
        appendOnce(figures.soundRolls, clip.soundRoll.trimmed());
    }
}

void ProgressClipTally::addShots(const QHash<QString, QList<ShotScene>>& scenes, ProgressReportFigures& figures) const {
    // All undeleted shots with a day are read in shotOrder; shots on later days are skipped below.
    const QList<Record> shots = context_.production().store().select(
        QStringLiteral("tblShot"), QStringLiteral("DeletedFlag = 0 AND stripBoardDayUUID <> ''"), {},
        QStringLiteral("shotOrder, rowid"));
    for (const Record& shot : shots) {
        const ProgressDayClass dayClass = context_.days().classify(shot.text(QStringLiteral("stripBoardDayUUID")));
        if (dayClass == ProgressDayClass::Later) continue;
        const QString type = shot.text(QStringLiteral("shotType")).toUpper();
        const bool today = dayClass == ProgressDayClass::Today;
        if (type == kWildTrack) {
            (today ? figures.todayWildTracks : figures.previousWildTracks) += 1;
            if (today)
                figures.wildTracks << ProgressSetupLine{shot.text(QStringLiteral("slates")),
                                                        shot.text(QStringLiteral("description"))};
        }
        // Locations are the scene headings of today's shots that are not wild tracks.
        if (today && type != kWildTrack)
            for (const ShotScene& scene : scenes.value(shot.uuid())) appendOnce(figures.locations, scene.sceneHeading);
        // A retake shot adds the label of each of its scenes, once each.
        if (type == kRetake && today) {
            for (const ShotScene& scene : scenes.value(shot.uuid()))
                appendOnce(figures.retakes, context_.sceneLabel(scene.sceneNumber, scene.episodeUUID));
        }
    }
}

// A roll numbered with digits only is named with its camera: "A-7".
QString ProgressClipTally::cameraRollText(const ClipRow& clip) {
    // Roll "7" on camera "A" gives "A-7"; roll "7B" stays "7B"; a numeric roll without a camera
    // title stays "7".
    const QString roll = clip.cameraRoll.trimmed();
    if (roll.isEmpty()) return roll;
    bool numeric = false;
    roll.toLongLong(&numeric);
    return numeric && !clip.cameraTitle.isEmpty() ? clip.cameraTitle + QLatin1Char('-') + roll : roll;
}

}  // namespace kestrix
