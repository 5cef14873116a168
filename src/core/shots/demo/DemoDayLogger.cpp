#include "shots/demo/DemoDayLogger.h"

#include "measures/MeasureText.h"
#include "measures/TimecodeCalculator.h"
#include "model/DatabaseError.h"
#include "model/Production.h"
#include "shots/AfterTakeNotes.h"
#include "shootdays/SceneCredits.h"
#include "shots/ShotWindowController.h"

namespace kestrix {

namespace {

constexpr int kMinute = 60;
// A camera roll (card or magazine) holds about this many clips.
constexpr int kClipsPerRoll = 45;

}  // namespace

DemoDayLogger::DemoDayLogger(Production& production, QString episodeUUID, QList<Record> scenes)
    : production_(production),
      episodeUUID_(std::move(episodeUUID)),
      scenes_(std::move(scenes)),
      mail_(QStringLiteral("true")) {
    for (const Record& type : production_.store().select(QStringLiteral("tblSelectType"), QStringLiteral("DeletedFlag = 0"),
                                                         {}, QStringLiteral("sortOrder")))
        if (circledTypeUUID_.isEmpty()) circledTypeUUID_ = type.uuid();
}

DemoDayLogger::~DemoDayLogger() = default;

std::unique_ptr<ShotWindowController> DemoDayLogger::openWindow(const QString& shotType) {
    const TimecodeSource timeOfDay{
        [](const QDateTime& instant) {
            return TimecodeCalculator::calc25FPS(instant.time().msecsSinceStartOfDay() / 1000.0);
        },
        [] { return true; }};
    ShotWindowServices services{production_, ui_, notifications_, mail_, [this] { return now_; }, timeOfDay};
    auto window = std::make_unique<ShotWindowController>(services, episodeUUID_, dayUUID_, shotType);
    window->setAfterTakeNotesHandler([this](std::shared_ptr<AfterTakeNotes> notes) { writeNotes(*notes); });
    return window;
}

void DemoDayLogger::logDay(const QString& stripBoardDayUUID, quint32 seed, int* sceneCursor) {
    random_.seed(seed);
    dayUUID_ = stripBoardDayUUID;
    const QDate date = MeasureText::dateFromTransportDateString(
                           production_.get(QStringLiteral("tblStripBoardDay"), dayUUID_)->text(QStringLiteral("shootDate")))
                           .value_or(QDate(2025, 3, 3));
    recordTime("crewCallTime", QDateTime(date, QTime(7, 0)));
    recordTime("shootCallTime", QDateTime(date, QTime(7, 30)));
    now_ = QDateTime(date, QTime(7, 45)).addSecs(random_.bounded(25) * kMinute);

    const int setups = random_.bounded(20, 41);
    const int lunchAt = setups * 9 / 20;
    const int dinnerAt = random_.bounded(10) < 3 ? setups * 4 / 5 : -1;
    window_ = openWindow(QStringLiteral("SHOT"));
    int setupsLeftOnScene = 0;
    for (int setup = 0; setup < setups; ++setup) {
        if (setup == lunchAt) recordMeal("timeOutLunch", "timeInLunch", "lunchDuration");
        if (setup == dinnerAt) recordMeal("timeOutDinner", "timeInDinner", "dinnerDuration");
        const bool sameScene = setupsLeftOnScene-- > 0;
        if (!sameScene && setup > 0) creditScene(scenes_.at(*sceneCursor));
        if (!sameScene) {
            *sceneCursor = (*sceneCursor + 1) % int(scenes_.size());
            setupsLeftOnScene = random_.bounded(1, 6);
        }
        shootSetup(sameScene && setup > 0, scenes_.at(*sceneCursor));
        advanceSeconds(3 * kMinute, 10 * kMinute);
    }
    creditScene(scenes_.at(*sceneCursor));
    window_.reset();
    shootWildTracks();
    recordTime("cameraWrapTime", now_);
    recordTime("soundWrapTime", now_.addSecs(5 * kMinute));
    recordTime("scriptWrapTime", now_.addSecs(25 * kMinute));
    checkForErrors();
}

void DemoDayLogger::shootSetup(bool sameScene, const Record& scene) {
    if (!window_->currentShot()) {
        window_->open();
    } else {
        // "Same scenes?" is asked when the setup before covered scenes.
        if (!window_->scenesInShot().isEmpty()) ui_.answerButton(sameScene ? QStringLiteral("Yes") : QStringLiteral("No"));
        window_->setupNewShot();
    }
    if (!sameScene || window_->scenesInShot().isEmpty()) window_->addSceneToShot(scene.text(QStringLiteral("sceneNumber")));
    const int cameras = random_.bounded(20);
    addCameras(cameras < 4 ? 1 : cameras < 12 ? 2 : 3);
    loadRolls();
    // Most setups need a few takes; a good many need most of ten.
    const int takes = std::max(random_.bounded(1, 11), random_.bounded(1, 11));
    for (int take = 0; take < takes; ++take) {
        lastTakeOfSetup_ = take + 1 == takes;
        shootTake(take);
    }
    checkForErrors();
}

// A scene finished on the day is credited in full, with its screen time
// within a fifth of its estimate.
void DemoDayLogger::creditScene(const Record& scene) {
    SceneCredits credits(production_);
    if (!credits.creditsForScene(scene.uuid()).isEmpty()) return;
    const int estimate = int(scene.integer(QStringLiteral("estimatedRunningTime")));
    const int seconds = std::max(1, estimate + random_.bounded(-estimate / 5 - 1, estimate / 5 + 2));
    const int eighths = std::max(1, int(scene.integer(QStringLiteral("scriptedEighths"))));
    const Record credit = credits.addCredit(scene.uuid(), dayUUID_, eighths, seconds);
    credits.setFullyCreditedThisDay(credit.uuid(), true);
}

void DemoDayLogger::addCameras(int wanted) {
    while (window_->cameras().size() < wanted)
        if (!window_->addCameraLineCopyingTakes(false)) break;
}

// A camera without a roll loads its first one; a full roll is reloaded.
void DemoDayLogger::loadRolls() {
    for (const ShotCamera& camera : window_->cameras()) {
        int& clips = clipsOnRoll_[camera.cameraTypeUUID];
        if (!camera.cameraRollUUID().isEmpty() && clips < kClipsPerRoll) continue;
        window_->reloadCameraRoll(camera.uuid());
        clips = 0;
    }
}

void DemoDayLogger::shootTake(int takeIndex) {
    int rollType = 1;
    const int chance = random_.bounded(100);
    if (takeIndex > 0 && chance < 6 && window_->continuousRollEnabled()) rollType = 3;
    else if (takeIndex > 0 && chance < 14) rollType = 2;
    if (random_.bounded(8) == 0) window_->setTakeNote(QStringLiteral("Dialogue overlap at the door"));
    window_->rollCamera(rollType);
    advanceSeconds(10, 90);
    window_->rollCamera(rollType);
    for (const ShotCamera& camera : window_->cameras()) ++clipsOnRoll_[camera.cameraTypeUUID];
    advanceSeconds(20, 60);
}

// The after-take notes: the setup's last take and some others are circled.
void DemoDayLogger::writeNotes(AfterTakeNotes& notes) {
    if (lastTakeOfSetup_ || random_.bounded(100) < 15) {
        notes.setStatus(QStringLiteral("Circle"));
        for (int row = 0; row < notes.rows().size(); ++row) notes.setRowSelectType(row, circledTypeUUID_);
    } else if (random_.bounded(10) == 0) {
        notes.setStatus(QStringLiteral("Hold"));
    }
    if (random_.bounded(25) == 0) notes.setMOS(true);
    if (random_.bounded(10) == 0) notes.setComments(QStringLiteral("Soft focus on the push in"));
    notes.done();
}

void DemoDayLogger::recordMeal(const char* outColumn, const char* inColumn, const char* durationColumn) {
    recordTime(outColumn, now_);
    now_ = now_.addSecs(60 * kMinute);
    recordTime(inColumn, now_);
    std::optional<Record> day = production_.get(QStringLiteral("tblStripBoardDay"), dayUUID_);
    day->setValue(QString::fromLatin1(durationColumn), 60);
    production_.save(*day);
    if (window_) window_->reloadSoundRoll();
    advanceSeconds(10 * kMinute, 20 * kMinute);
}

void DemoDayLogger::shootWildTracks() {
    const int count = random_.bounded(3);
    if (count == 0) return;
    auto wildTracks = openWindow(QStringLiteral("Wild Track"));
    for (int track = 0; track < count; ++track) {
        if (track == 0) wildTracks->open();
        else wildTracks->setupNewShot();
        lastTakeOfSetup_ = true;
        wildTracks->rollCamera(1);
        advanceSeconds(30, 90);
        wildTracks->rollCamera(1);
        advanceSeconds(2 * kMinute, 5 * kMinute);
    }
    checkForErrors();
}

void DemoDayLogger::recordTime(const char* column, const QDateTime& instant) {
    std::optional<Record> day = production_.get(QStringLiteral("tblStripBoardDay"), dayUUID_);
    day->setValue(QString::fromLatin1(column), MeasureText::timeStringForTransportingFromDate(instant));
    production_.save(*day);
}

void DemoDayLogger::advanceSeconds(int low, int high) { now_ = now_.addSecs(random_.bounded(low, high + 1)); }

// The shot window reports failures in alerts; a generated day must have none.
void DemoDayLogger::checkForErrors() {
    for (const ScriptedUserInterface::Shown& shown : ui_.shown())
        if (shown.title == QLatin1String("Error")) throw DatabaseError(shown.message.toStdString());
    ui_.clear();
}

}  // namespace kestrix
