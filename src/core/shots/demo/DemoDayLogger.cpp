/*
 * Simulates a shooting day by driving ShotWindowController as a user would. It keeps a simulated
 * clock, now_, that the window reads through its services. logDay seeds the generators, records
 * the call times and shares setups out among the plan's pieces. It then shoots each piece in the
 * main window, adds wild tracks on main-unit days, wraps, and checks for errors. A scripted user
 * interface answers prompts and collects alerts; checkForErrors turns any error alert into an
 * exception. Day times and meal durations are written to the strip board day record.
 */
#include "shots/demo/DemoDayLogger.h"

#include <QStringList>
#include <algorithm>

#include "measures/MeasureText.h"
#include "measures/TimecodeCalculator.h"
#include "model/DatabaseError.h"
#include "model/Production.h"
#include "shootdays/SceneCredits.h"
#include "shots/AfterTakeNotes.h"
#include "shots/ShotWindowController.h"

namespace kestrix {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
// A 1000-foot magazine of 35 mm film at 24 frames a second: 305 metres,
// about eleven minutes.
constexpr int kSecondsOnAMagazine = 11 * kMinute;
constexpr int kSecondsOnASoundRoll = kHour;
// Recording runs a little before "action" and after "cut".
constexpr int kRollSeconds = 8;

const QStringList kTakeNotes{QStringLiteral("Dialogue overlap at the door"), QStringLiteral("Boom in frame at the end"),
                             QStringLiteral("Plane overhead"), QStringLiteral("Line fluffed, carried on"),
                             QStringLiteral("Best performance"), QStringLiteral("Rain machine late")};
const QStringList kComments{QStringLiteral("Soft focus on the push in"), QStringLiteral("Bump on the dolly"),
                            QStringLiteral("Good for sound only"), QStringLiteral("Flare at the top of frame"),
                            QStringLiteral("Continuity: mug in the left hand")};

}  // namespace

DemoDayLogger::DemoDayLogger(Production& production, QString episodeUUID, QList<Record> scenes)
    : production_(production),
      episodeUUID_(std::move(episodeUUID)),
      scenes_(std::move(scenes)),
      mail_(QStringLiteral("true")),
      cameraSettings_(production),
      lining_(production) {
    // The first select type in sortOrder becomes the circled type; it stays empty when there are
    // none.
    for (const Record& type : production_.store().select(QStringLiteral("tblSelectType"), QStringLiteral("DeletedFlag = 0"),
                                                         {}, QStringLiteral("sortOrder")))
        if (circledTypeUUID_.isEmpty()) circledTypeUUID_ = type.uuid();
}

DemoDayLogger::~DemoDayLogger() = default;

std::unique_ptr<ShotWindowController> DemoDayLogger::openWindow(const QString& shotType) {
    // Timecode is the simulated time of day at 25 fps, and the source always reports itself as
    // set.
    const TimecodeSource timeOfDay{
        [](const QDateTime& instant) {
            return TimecodeCalculator::calc25FPS(instant.time().msecsSinceStartOfDay() / 1000.0);
        },
        [] { return true; }};
    // The clock lambda returns now_, so the window stamps rolls and cuts with simulated time.
    ShotWindowServices services{production_, ui_, notifications_, mail_, [this] { return now_; }, timeOfDay};
    auto window = std::make_unique<ShotWindowController>(services, episodeUUID_, dayUUID_, shotType);
    // The window calls this whenever it asks for after-take notes.
    window->setAfterTakeNotesHandler([this](std::shared_ptr<AfterTakeNotes> notes) { writeNotes(*notes); });
    return window;
}

void DemoDayLogger::logDay(const QString& stripBoardDayUUID, const DemoDayPlan& plan, quint32 seed) {
    // The three generators take different seeds derived from one seed. Changes in how settings or
    // lining draw therefore do not shift the shooting itself.
    random_.seed(seed);
    cameraSettings_.seed(seed ^ 0x5e77u);
    lining_.seed(seed ^ 0x11e5u);
    dayUUID_ = stripBoardDayUUID;
    secondUnit_ = plan.secondUnit;
    pickUpDay_ = plan.isPickUpDay();
    // Falls back to a fixed date when shootDate does not parse.
    const QDate date = MeasureText::dateFromTransportDateString(
                           production_.get(QStringLiteral("tblStripBoardDay"), dayUUID_)->text(QStringLiteral("shootDate")))
                           .value_or(QDate(2025, 3, 3));
    callTheDay(plan, date);
    const QList<int> setups = setupsForPieces(plan);
    window_ = openWindow(QStringLiteral("SHOT"));
    // setupsForPieces returns one entry per piece, so the indices line up.
    for (qsizetype index = 0; index < plan.pieces.size(); ++index) shootPiece(plan.pieces[index], setups[index]);
    // Dropping the window before wild tracks stops recordMeal from reloading a sound roll in it.
    window_.reset();
    if (!secondUnit_) shootWildTracks();
    wrap();
    checkForErrors();
}

// Crew call in the morning, or just before noon when most of the day is
// night scenes; the first setup is lit while the actors get ready.
void DemoDayLogger::callTheDay(const DemoDayPlan& plan, const QDate& date) {
    // Call time is 8:00 for the second unit, 10:30 for a mostly night day and 7:00 otherwise. It
    // then shifts by -30 to +30 minutes in 15-minute steps.
    QTime call = secondUnit_ ? QTime(8, 0) : mostlyNight(plan) ? QTime(10, 30) : QTime(7, 0);
    call = call.addSecs(random_.bounded(-2, 3) * 15 * kMinute);
    const QDateTime crewCall(date, call);
    recordTime("crewCallTime", crewCall);
    const QDateTime shootCall = crewCall.addSecs((secondUnit_ ? 15 : 30) * kMinute);
    recordTime("shootCallTime", shootCall);
    // The first setup is lit for 15 to 45 minutes after the shoot call.
    now_ = shootCall.addSecs(random_.bounded(15, 46) * kMinute);
    // Lunch is due six hours after crew call; dinner has no due time until lunch is taken.
    lunchDue_ = crewCall.addSecs(6 * kHour);
    dinnerDue_ = QDateTime();
    dinnerTaken_ = false;
}

bool DemoDayLogger::mostlyNight(const DemoDayPlan& plan) const {
    int night = 0;
    int all = 0;
    for (const DemoScenePiece& piece : plan.pieces) {
        // Pieces with zero eighths still weigh 1.
        const int eighths = std::max(1, piece.eighths);
        all += eighths;
        if (scenes_.at(piece.scene).text(QStringLiteral("sceneHeading")).contains(QLatin1String("NIGHT"))) night += eighths;
    }
    // True only when night eighths are strictly more than half.
    return night * 2 > all;
}

// A main-unit day has some twenty-two to thirty-four setups, shared out by the
// eighths of its scenes; a reshoot, a pick-up or a second-unit shot needs
// fewer, though a pick-up day gives each of its scenes several.
QList<int> DemoDayLogger::setupsForPieces(const DemoDayPlan& plan) {
    int eighths = 0;
    for (const DemoScenePiece& piece : plan.pieces) eighths += piece.eighths;
    // Draws 22 to 34 setups for the day.
    const int daySetups = random_.bounded(22, 35);
    QList<int> setups;
    for (const DemoScenePiece& piece : plan.pieces) {
        if (piece.pickUp) setups << (pickUpDay_ ? random_.bounded(5, 11) : random_.bounded(2, 6));
        else if (secondUnit_) setups << random_.bounded(1, 4);
        else setups << std::max(1, (daySetups * piece.eighths + eighths / 2) / std::max(1, eighths));
    }
    return setups;
}

void DemoDayLogger::shootPiece(const DemoScenePiece& piece, int setups) {
    const Record& scene = scenes_.at(piece.scene);
    for (int setup = 0; setup < setups; ++setup) {
        // A meal that has come due is taken before the next setup is lit.
        takeMealWhenDue();
        const bool sameScene = setup > 0;
        // The first setup of a scene takes 12 to 30 minutes to set, and later ones 5 to 12.
        advanceSeconds(sameScene ? 5 * kMinute : 12 * kMinute, sameScene ? 12 * kMinute : 30 * kMinute);
        shootSetup(sameScene, scene, takeSeconds(piece, setup == 0));
    }
    // Pick-ups shoot no new eighths, so nothing is credited.
    if (!piece.pickUp) creditPiece(piece);
}

// The master runs the whole of the day's part of the scene; coverage and
// pick-ups run parts of it; the second unit's shots are short.
int DemoDayLogger::takeSeconds(const DemoScenePiece& piece, bool master) {
    const Record& scene = scenes_.at(piece.scene);
    // Floors of 1 and 8 avoid dividing by zero and zero-length parts.
    const int scripted = std::max(1, int(scene.integer(QStringLiteral("scriptedEighths"))));
    const int estimate = std::max(8, int(scene.integer(QStringLiteral("estimatedRunningTime"))));
    if (piece.pickUp || secondUnit_) return random_.bounded(8, 41);
    // For example, an estimate of 120 s with 16 scripted eighths gives a 4-eighth piece 30 s. A
    // master then runs at 90 to 120 percent of that, within 8 s to 8 min; coverage runs at 15 to
    // 50 percent, within 8 s to 3 min.
    const int partSeconds = estimate * piece.eighths / scripted;
    if (master) return std::clamp(partSeconds * random_.bounded(90, 121) / 100, 8, 8 * kMinute);
    return std::clamp(partSeconds * random_.bounded(15, 51) / 100, 8, 3 * kMinute);
}

void DemoDayLogger::shootSetup(bool sameScene, const Record& scene, int seconds) {
    // The first setup opens the window; later ones answer the prompt and then set up a new shot.
    if (!window_->currentShot()) {
        window_->open();
    } else {
        // "Same scenes?" is asked when the setup before covered scenes.
        if (!window_->scenesInShot().isEmpty()) ui_.answerButton(sameScene ? QStringLiteral("Yes") : QStringLiteral("No"));
        window_->setupNewShot();
    }
    // A new scene, or a setup left with no scenes, gets the scene added.
    if (!sameScene || window_->scenesInShot().isEmpty()) window_->addSceneToShot(scene.text(QStringLiteral("sceneNumber")));
    const int cameras = random_.bounded(20);
    // Gives one camera with 4 chances in 20, two cameras with 8 and three cameras with 8; the
    // second unit always uses one.
    addCameras(secondUnit_ || cameras < 4 ? 1 : cameras < 12 ? 2 : 3);
    cameraSettings_.describe(window_->cameras(), scene);
    // Most setups need a few takes, some many more; long takes fewer.
    int takes = random_.bounded(1, 5) + random_.bounded(0, 4);
    if (seconds > 3 * kMinute) takes = std::max(1, takes / 2);
    for (int take = 0; take < takes; ++take) {
        lastTakeOfSetup_ = take + 1 == takes;
        // Varies the take by about 10 percent either way, with at least 5 s. For 60 s, the offset
        // is -7 to +7.
        const int recorded = std::max(5, seconds + random_.bounded(-seconds / 10 - 1, seconds / 10 + 2));
        loadRolls(recorded);
        shootTake(take, recorded);
    }
    // Lining runs after all the takes, told whether this setup begins a new scene.
    lining_.lineSetup(*window_, !sameScene);
    checkForErrors();
}

// Credits the eighths shot of the scene today, with screen time near its
// share of the estimate; the day the scene is finished is marked on it.
void DemoDayLogger::creditPiece(const DemoScenePiece& piece) {
    const Record& scene = scenes_.at(piece.scene);
    const int scripted = std::max(1, int(scene.integer(QStringLiteral("scriptedEighths"))));
    const int share = int(scene.integer(QStringLiteral("estimatedRunningTime"))) * piece.eighths / scripted;
    // Screen time falls within about 20 percent of the share, with at least 1 s.
    const int seconds = std::max(1, share + random_.bounded(-share / 5 - 1, share / 5 + 2));
    SceneCredits credits(production_);
    const Record credit = credits.addCredit(scene.uuid(), dayUUID_, piece.eighths, seconds);
    if (piece.finishes) credits.setFullyCreditedThisDay(credit.uuid(), true);
}

void DemoDayLogger::addCameras(int wanted) {
    // Stops when the window refuses a camera, which would otherwise loop forever.
    while (window_->cameras().size() < wanted)
        if (!window_->addCameraLineCopyingTakes(false)) break;
}

// A camera without a roll loads its first one; a magazine that cannot hold
// the next take is changed for a new one, and the sound roll the same way.
void DemoDayLogger::loadRolls(int nextTakeSeconds) {
    for (const ShotCamera& camera : window_->cameras()) {
        // Usage is keyed by camera type, so counts carry across setups; operator[] starts a new
        // type at 0.
        int& used = secondsOnRoll_[camera.cameraTypeUUID];
        // A camera with no roll, or whose next take plus run time would pass the magazine, gets a
        // new roll.
        if (!camera.cameraRollUUID().isEmpty() && used + nextTakeSeconds + kRollSeconds <= kSecondsOnAMagazine) continue;
        window_->reloadCameraRoll(camera.uuid());
        used = 0;
    }
    if (secondsOnSoundRoll_ + nextTakeSeconds > kSecondsOnASoundRoll) {
        window_->reloadSoundRoll();
        secondsOnSoundRoll_ = 0;
    }
}

void DemoDayLogger::shootTake(int takeIndex, int seconds) {
    int rollType = 1;
    const int chance = random_.bounded(100);
    const int pickUps = pickUpDay_ ? 40 : 14;
    // The first take always uses roll type 1. Later takes use 3 below chance 6 when continuous
    // roll is on, 2 below pickUps, and 1 otherwise.
    if (takeIndex > 0 && chance < 6 && window_->continuousRollEnabled()) rollType = 3;
    else if (takeIndex > 0 && chance < pickUps) rollType = 2;
    if (random_.bounded(8) == 0) window_->setTakeNote(kTakeNotes.at(random_.bounded(int(kTakeNotes.size()))));
    // Two calls around the clock advance give the window roll and cut instants exactly seconds +
    // kRollSeconds apart.
    window_->rollCamera(rollType);
    now_ = now_.addSecs(seconds + kRollSeconds);
    window_->rollCamera(rollType);
    for (const ShotCamera& camera : window_->cameras()) secondsOnRoll_[camera.cameraTypeUUID] += seconds + kRollSeconds;
    secondsOnSoundRoll_ += seconds + kRollSeconds;
    advanceSeconds(kMinute, 2 * kMinute);
}

// The after-take notes: the setup's last take and some others are circled.
void DemoDayLogger::writeNotes(AfterTakeNotes& notes) {
    // The last take of a setup is always circled, and other takes 15 percent of the time, with
    // every row given the circled type. One in ten of the rest is held.
    if (lastTakeOfSetup_ || random_.bounded(100) < 15) {
        notes.setStatus(QStringLiteral("Circle"));
        for (int row = 0; row < notes.rows().size(); ++row) notes.setRowSelectType(row, circledTypeUUID_);
    } else if (random_.bounded(10) == 0) {
        notes.setStatus(QStringLiteral("Hold"));
    }
    // Every second-unit take and about 1 in 25 others is marked MOS, except wild tracks.
    if (!notes.isForWildTrack() && (secondUnit_ || random_.bounded(25) == 0)) notes.setMOS(true);
    if (random_.bounded(10) == 0) notes.setComments(kComments.at(random_.bounded(int(kComments.size()))));
    notes.done();
}

// Lunch six hours after the crew call; a second meal six hours after lunch
// when the day runs on.
void DemoDayLogger::takeMealWhenDue() {
    // Lunch is taken at the first setup starting at or after its due time, and dinner then falls
    // due six hours after lunch ends. Dinner happens at most once.
    if (lunchDue_.isValid() && now_ >= lunchDue_) {
        recordMeal("timeOutLunch", "timeInLunch", "lunchDuration", secondUnit_ ? 30 : 60);
        lunchDue_ = QDateTime();
        dinnerDue_ = now_.addSecs(6 * kHour);
    } else if (!dinnerTaken_ && dinnerDue_.isValid() && now_ >= dinnerDue_) {
        recordMeal("timeOutDinner", "timeInDinner", "dinnerDuration", 30);
        dinnerTaken_ = true;
    }
}

void DemoDayLogger::recordMeal(const char* outColumn, const char* inColumn, const char* durationColumn, int minutes) {
    recordTime(outColumn, now_);
    now_ = now_.addSecs(minutes * kMinute);
    recordTime(inColumn, now_);
    std::optional<Record> day = production_.get(QStringLiteral("tblStripBoardDay"), dayUUID_);
    day->setValue(QString::fromLatin1(durationColumn), minutes);
    production_.save(*day);
    // After a meal with a shot open, a fresh sound roll is loaded and its count reset.
    if (window_ && window_->currentShot()) {
        window_->reloadSoundRoll();
        secondsOnSoundRoll_ = 0;
    }
}

void DemoDayLogger::shootWildTracks() {
    // Adds 0 to 2 wild tracks; with none, no window opens.
    const int count = random_.bounded(3);
    if (count == 0) return;
    auto wildTracks = openWindow(QStringLiteral("Wild Track"));
    for (int track = 0; track < count; ++track) {
        if (track == 0) wildTracks->open();
        else wildTracks->setupNewShot();
        // Setting this makes writeNotes circle every wild track.
        lastTakeOfSetup_ = true;
        wildTracks->rollCamera(1);
        advanceSeconds(30, 90);
        wildTracks->rollCamera(1);
        advanceSeconds(2 * kMinute, 5 * kMinute);
    }
    checkForErrors();
}

void DemoDayLogger::wrap() {
    // Camera wraps first; sound follows 5 to 15 minutes later and script 20 to 45 minutes later.
    advanceSeconds(2 * kMinute, 10 * kMinute);
    recordTime("cameraWrapTime", now_);
    recordTime("soundWrapTime", now_.addSecs(random_.bounded(5, 16) * kMinute));
    recordTime("scriptWrapTime", now_.addSecs(random_.bounded(20, 46) * kMinute));
}

void DemoDayLogger::recordTime(const char* column, const QDateTime& instant) {
    // Each call reads the day record again and saves it, so earlier writes are kept.
    std::optional<Record> day = production_.get(QStringLiteral("tblStripBoardDay"), dayUUID_);
    day->setValue(QString::fromLatin1(column), MeasureText::timeStringForTransportingFromDate(instant));
    production_.save(*day);
}

// bounded's upper bound is exclusive, so adding 1 makes high reachable.
void DemoDayLogger::advanceSeconds(int low, int high) { now_ = now_.addSecs(random_.bounded(low, high + 1)); }

// The shot window reports failures in alerts; a generated day must have none.
void DemoDayLogger::checkForErrors() {
    // Throws DatabaseError with the alert's message. Clearing afterwards means the next check sees
    // only new alerts.
    for (const ScriptedUserInterface::Shown& shown : ui_.shown())
        if (shown.title == QLatin1String("Error")) throw DatabaseError(shown.message.toStdString());
    ui_.clear();
}

}  // namespace kestrix
