/*
 * Drives the shot window of one production. It keeps the current setup (shot, slate record and
 * take), its camera lines, the setup's scenes and a cached take list, and turns each window action
 * into record changes. Actions run inside guarded, which reports an exception and reloads from the
 * file, and most of them open a Transaction so that a failure is rolled back. After storing, an
 * action reloads or re-reads what it changed, emits signals and posts a notification with posting_
 * set, so that this controller's own observe ignores it. Rolling takes two presses: the first
 * calls startRolling, which stamps start times and clip numbers and marks the clips as rolling;
 * the next calls cut, which stamps the ends, measures recorded time and opens the after-take
 * notes.
 */
#include "shots/ShotWindowController.h"

#include <QVariantMap>
#include <algorithm>

#include "mail/MailHandoff.h"
#include "measures/MeasureText.h"
#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/AfterTakeNotes.h"
#include "shots/ClipNumbering.h"
#include "shots/FirstShotMail.h"
#include "shots/InterruptedTakes.h"
#include "shots/RollReload.h"
#include "shots/ShotQueries.h"
#include "shots/ShotRecordFactory.h"
#include "shots/SlateChange.h"
#include "shots/SlateRegistry.h"
#include "shots/TakeTiming.h"
#include "ui/Messages.h"
#include "app/Document.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Button titles for alerts. askYesNo lists NO before YES, and it takes a reply of 2 as yes.
const QString kOk = QStringLiteral("OK");
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");

// Notification names and settings keys are plain C strings; this turns them into QString for
// comparing and for lookups.
QString key(const char* symbol) { return QString::fromLatin1(symbol); }
// Looks up the localised text of a message id.
QString message(const char* id) { return Messages::text(id); }

}  // namespace

// isWildTrack_ starts from the type the window was opened for. openShot sets it again from the
// stored shot type whenever an existing setup is loaded.
ShotWindowController::ShotWindowController(ShotWindowServices services, QString episodeUUID,
                                           QString stripBoardDayUUID, const QString& shotType, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      production_(services_.production),
      episodeUUID_(std::move(episodeUUID)),
      dayUUID_(std::move(stripBoardDayUUID)),
      isWildTrack_(shotType == shotkinds::kWildTrack),
      stopwatch_(services_.clock) {
    // Every notification posted in the application reaches observe, this window's own included.
    // post() marks those with posting_.
    connect(&services_.notifications, &NotificationCenter::posted, this, &ShotWindowController::observe);
}

// A take still rolling when the window goes (the application quits under it)
// is interrupted from then on.
ShotWindowController::~ShotWindowController() {
    if (!rollingClipUUIDs_.isEmpty()) production_.setClipsRolling(rollingClipUUIDs_, false);
}

// ---------------------------------------------------------------- helpers

void ShotWindowController::observe(const QString& name, const QVariant& object) {
    // posting_ is set only while this controller posts, so the window never reloads or clears its
    // cache in reaction to its own change.
    if (posting_) return;
    // Only re-emits whether inserting timecode into notes is now enabled; nothing is stored.
    if (name == key(notifications::TimecodeUseChanged)) emit timecodeUseChanged(insertTimecodeEnabled());
    // Clips logged or edited elsewhere may change the highest clip numbers.
    if (name == key(notifications::ShotChangedInShotWindow) || name == key(notifications::CompleteClipChanged))
        highestClipNumbers_.clear();
    // Grid edits are followed only while no take is rolling and a setup is open. During a roll the
    // window keeps the rows it is stamping.
    if (name == key(notifications::CompleteClipChanged) && !takeRolling_ && currentShot_) {
        // A slate typed in a grid: the window shows the setup as stored.
        if (object.toMap().value(QStringLiteral("column")).toString() == QLatin1String("setup")) return reloadShot();
        // Edits to other columns only re-read the take list. The setup, cameras and scenes stay as
        // loaded.
        guarded("completeClipChanged", [this] { refreshTakeList(); });
    }
    // Changes applied from sharing reload the setup only when they came to this window's
    // production and nothing is rolling.
    if (name == key(notifications::DataSharingChangesApplied) && isThisProduction(object) && !takeRolling_)
        reloadShot();
    // Runs for every notification, so roll reloads are handled after the checks above.
    takeReloadedRolls(name, object);
}

// Changes another copy sent name their document; other productions' windows stay as they are.
bool ShotWindowController::isThisProduction(const QVariant& document) const {
    // The object must carry a Document as a QObject. Anything else, or null, counts as another
    // production.
    const auto* sender = qobject_cast<const Document*>(document.value<QObject*>());
    return sender && sender->currentProduction() == &production_;
}

// A roll reloaded in the roll window (or another shot window) goes to every
// camera line of its camera type, and the sound roll to every line.
void ShotWindowController::takeReloadedRolls(const QString& name, const QVariant& object) {
    // A sound roll applies to the whole window at any time, rolling or not. The poster has already
    // stored it, so it is only shown.
    if (name == key(notifications::SoundRollReloaded)) {
        soundRoll_ = object.toString();
        emit setupChanged();
        return;
    }
    // Camera rolls are not switched during a roll. stampCut writes each line's roll again at the
    // cut, so switching mid-take would give the clip a different roll from the one it started on.
    if (name != key(notifications::CameraRollReloaded) || !currentShot_ || takeRolling_) return;
    const QVariantMap reload = object.toMap();
    const QString type = reload.value(QStringLiteral("cameraTypeUUID")).toString();
    const QString number = reload.value(QStringLiteral("rollNumber")).toString();
    bool changedLine = false;
    guarded("updateCameraRoll", [&] {
        // A roll number that does not exist for the type in this production changes nothing.
        const std::optional<Record> roll = ShotQueries(production_).cameraRollForRollNumber(type, number);
        if (!roll) return;
        Transaction transaction(production_.database());
        for (ShotCamera& line : cameras_) {
            // Only lines of the reloaded type that are not already on the roll are rewritten.
            // Example: two lines of type A on roll 3 and one of type B; reloading A to 4 saves the
            // two A lines and leaves B.
            if (line.cameraTypeUUID != type || line.cameraRollUUID() == roll->uuid()) continue;
            line.camera.setValue(QStringLiteral("cameraRollUUID"), roll->uuid());
            production_.save(line.camera);
            changedLine = true;
        }
        transaction.commit();
    });
    // Reloads only when a line was saved. A failure has already reloaded inside guarded.
    if (changedLine) reloadShot();
}

void ShotWindowController::useCameraSetting(const QString& cameraUUID, const QString& cameraSettingUUID) {
    // Only the in-memory line changes. stampCut writes the setting into the clip's link at the
    // next cut, and any refreshCameras replaces it with the stored current setting.
    if (ShotCamera* line = cameraLine(cameraUUID)) line->cameraSettingUUID = cameraSettingUUID;
}

// Runs one action. An exception derived from std::exception is shown with the operation name, the
// window is reloaded from the file, and false is returned. Anything else thrown is not caught
// here.
bool ShotWindowController::guarded(const char* operation, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        services_.ui.showFailure(QStringLiteral("Shot Window"), QString::fromLatin1(operation), error);
        reloadShot();
        return false;
    }
}

// Shows what the file holds, after an action or after a failed one was
// rolled back.
void ShotWindowController::reloadShot() {
    // Catches everything so that it can run from guarded's catch block without throwing a second
    // time. The take is kept by uuid, and loadShot falls back to the setup's last take when it is
    // gone.
    try {
        if (currentShot_) loadShot(currentShot_->uuid(), currentTake_ ? currentTake_->uuid() : QString());
    } catch (const std::exception&) {
        // The window keeps what it showed; the failure was already reported.
    }
    // Emitted even when loading failed, so the view redraws whatever the controller still holds.
    emit setupChanged();
}

// Built fresh on every call from episodeUUID_, which loadShot moves to the episode of the setup it
// loads.
SlateRegistry ShotWindowController::registry() const { return SlateRegistry(production_, episodeUUID_); }

bool ShotWindowController::askYesNo(const QString& title, const QString& text) {
    // The reply counts buttons from 1, and YES is the second button passed.
    return services_.ui.alert(title, text, {kNo, kYes}) == 2;
}

void ShotWindowController::inform(const QString& title, const QString& text) {
    services_.ui.alert(title, text, {kOk});
}

void ShotWindowController::post(const char* notification, const QVariant& object) { post(key(notification), object); }

void ShotWindowController::post(const QString& notification, const QVariant& object) {
    // The flag brackets the synchronous post, so observe sees it as set for this window's own
    // notification.
    posting_ = true;
    services_.notifications.post(notification, object);
    posting_ = false;
}

// The highest clip number of a camera type in the production, read once and
// then kept up to date by this window's rolls, so that a roll never waits for
// it. Clips logged or edited elsewhere make it read again.
int ShotWindowController::highestClipNumber(const QString& cameraTypeUUID) {
    // Example: the first call for type A reads 41 from the file and caches it. A roll stamping
    // clip 42 then raises the cache to 42 in stampRoll without another query.
    const auto known = highestClipNumbers_.constFind(cameraTypeUUID);
    if (known != highestClipNumbers_.constEnd()) return *known;
    const int highest = ShotQueries(production_).maxClipNumberForCameraType(cameraTypeUUID);
    highestClipNumbers_.insert(cameraTypeUUID, highest);
    return highest;
}

void ShotWindowController::changed() { emit setupChanged(); }

void ShotWindowController::postClipsAdded() {
    // Needs an open setup. Wild tracks and regular setups tell listeners under different names,
    // always with the shot's uuid.
    post(isWildTrack_ ? notifications::WildTrackCompleteClipAdded : notifications::ShotCompleteClipAdded,
         currentShot_->uuid());
}

bool ShotWindowController::defaultTakeComplete() const {
    // Setting flags are stored as text. Only "1" turns this one on, so an unset key means off.
    return production_.settingValueForKey(key(keys::DefaultTakeAsCompleteFlag)) == QStringLiteral("1");
}

bool ShotWindowController::useStopwatchForTakeTime() const {
    return production_.settingValueForKey(key(keys::UseStopWatchForTakeTimeFlag)) == QStringLiteral("1");
}

QString ShotWindowController::takeTypeUUIDFor(RollType kind) const {
    // Pick-ups have their own default take type. Regular and continuous rolls both use the default
    // take type, and both defaults are columns of the production record.
    const char* column = kind == RollType::PickUp ? keys::DefaultPickUpTakeTypeUUID : keys::DefaultTakeTypeUUID;
    return production_.record().text(key(column));
}

// ---------------------------------------------------------------- what the window shows

QString ShotWindowController::slate() const {
    return currentShot_ ? currentShot_->text(QStringLiteral("slates")) : QString();
}

QString ShotWindowController::description() const {
    return currentShot_ ? currentShot_->text(QStringLiteral("description")) : QString();
}

QString ShotWindowController::takeNumberText() const {
    if (!currentTake_) return {};
    // The take list's display form is preferred. The raw stored number is used only when the take
    // has no row, for example a setup with no camera lines.
    for (const CompleteClip& row : takeList_)
        if (row.takeUUID() == currentTake_->uuid()) return row.displayTakeNumber(false);
    return QString::number(currentTake_->integer(QStringLiteral("takeNumber")));
}

// The highest run among the current take's rows: 1 for a single run, 0 when there is no current
// take or it has no rows.
int ShotWindowController::runCount() const {
    int runs = 0;
    for (const CompleteClip& row : takeList_)
        if (currentTake_ && row.takeUUID() == currentTake_->uuid()) runs = std::max(runs, row.run);
    return runs;
}

QString ShotWindowController::windowTitle() const {
    // Example result: "Film - 24A TAKE:3", with " RUN:2" appended once a take has a second run;
    // TAKE and RUN stand for their localised texts.
    if (production_.title().isEmpty() && !currentShot_) return QStringLiteral("Shot Window");
    QString title = QStringLiteral("%1 - %2 %3:%4").arg(production_.title(), slate(), message("TAKE"), takeNumberText());
    if (runCount() > 1) title += QStringLiteral(" %1:%2").arg(message("RUN")).arg(runCount());
    return title;
}

bool ShotWindowController::hideClipNumbers() const {
    return production_.settingValueForKey(key(keys::HideClipNumbers)) == QStringLiteral("1");
}

QList<int> ShotWindowController::currentTakeRows() const {
    QList<int> rows;
    // One index per row of the current take, that is one per camera and run.
    for (int i = 0; i < takeList_.size(); ++i)
        if (currentTake_ && takeList_[i].takeUUID() == currentTake_->uuid()) rows << i;
    return rows;
}

QString ShotWindowController::rollButtonTitle(RollType rollType) const {
    // Only the button of the type that is rolling reads CUT. The others keep their titles, and
    // rollButtonEnabled disables them.
    if (takeRolling_ && takeTypeRolling_ == rollType) return message("CUT");
    switch (rollType) {
    case RollType::PickUp: return message("ROLLPICKUP");
    case RollType::Continuous: return message("ROLLCONTINUOUS");
    case RollType::Take: break;
    }
    return message("ROLLTAKE");
}

bool ShotWindowController::rollButtonEnabled(RollType rollType) const {
    if (!currentShot_) return false;
    // While rolling, only the button that started the roll stays enabled, and pressing it cuts.
    if (takeRolling_) return takeTypeRolling_ == rollType;
    // A continuous roll needs a current take that has already rolled, since it adds a further run
    // of that take.
    return rollType != RollType::Continuous || continuousRollEnabled();
}

bool ShotWindowController::continuousRollEnabled() const { return currentShot_ && currentTakeWasRolled(); }

// ---------------------------------------------------------------- opening and loading

bool ShotWindowController::open(const QString& takeUUID) {
    // Reads the last sound roll first. If that fails, no setup is opened. An empty take uuid
    // starts a new setup.
    if (!guarded("open", [this] {
            soundRoll_ = production_.settingValueForKey(key(keys::LastSoundRoll));
        }))
        return false;
    return takeUUID.isEmpty() ? setupNewShot() : openShot(takeUUID);
}

// scenesInShot_, soundRoll_ and the clip-number cache are kept. Because cameras_ is emptied, the
// next refreshCameras finds no typed clip numbers to carry over.
void ShotWindowController::clearShotWindow() {
    currentShot_.reset();
    currentSlate_.reset();
    currentTake_.reset();
    cameras_.clear();
    takeList_.clear();
    slateIsProposal_ = false;
}

void ShotWindowController::loadShot(const QString& shotUUID, const QString& takeUUID) {
    ShotQueries queries(production_);
    currentShot_ = production_.get(QStringLiteral("tblShot"), shotUUID);
    // A setup deleted elsewhere raises this, and the calling guarded reports it.
    if (!currentShot_) throw DatabaseError("The setup is no longer in the production.");
    // The window follows the setup's episode, so slate proposals and scene lookups use that
    // episode.
    episodeUUID_ = currentShot_->text(QStringLiteral("episodeUUID"));
    const QList<Record> slates =
        production_.store().select(QStringLiteral("tblSlate"), QStringLiteral("shotUUID = ?"), {shotUUID});
    // When a setup holds several slate records, the first one selected is taken.
    currentSlate_ = slates.isEmpty() ? std::nullopt : std::optional<Record>(slates.first());
    scenesInShot_ = queries.scenesInShot(shotUUID);
    // Cameras are read before the take list, and the current take is chosen last, from the stored
    // takes.
    refreshCameras();
    refreshTakeList();
    currentTake_ = takeUUID.isEmpty() ? std::nullopt : production_.get(QStringLiteral("tblTake"), takeUUID);
    // A requested take of another setup, or one that no longer exists, is replaced by the last of
    // the setup's takes; none when it has no takes.
    if (!currentTake_ || currentTake_->text(QStringLiteral("shotUUID")) != shotUUID) {
        const QList<Record> takes = queries.takes(shotUUID);
        currentTake_ = takes.isEmpty() ? std::nullopt : std::optional<Record>(takes.last());
    }
}

void ShotWindowController::refreshTakeList() {
    // Without an open setup the list is emptied. The current take is re-read so that its note and
    // number match the file, and it stays as held when it was deleted.
    takeList_ = currentShot_ ? ShotQueries(production_).takeList(currentShot_->uuid()) : QList<CompleteClip>();
    if (currentTake_) {
        if (std::optional<Record> fresh = production_.get(QStringLiteral("tblTake"), currentTake_->uuid()))
            currentTake_ = fresh;
    }
}

void ShotWindowController::refreshCameras() {
    QHash<QString, QString> typedClipNumbers;
    // Clip numbers typed into lines are kept by camera uuid across the rebuild, so a reload after
    // any action does not drop them.
    for (const ShotCamera& line : cameras_) typedClipNumbers.insert(line.uuid(), line.nextClipNumber);
    cameras_.clear();
    if (!currentShot_) return;
    ShotQueries queries(production_);
    QHash<QString, QString> titles;
    // Type titles keyed by uuid. The sound line's empty type finds no title and shows none.
    for (const Record& type : queries.cameraTypes()) titles.insert(type.uuid(), type.text(QStringLiteral("title")));
    for (const Record& camera : queries.cameras(currentShot_->uuid())) {
        ShotCamera line{camera, camera.text(QStringLiteral("cameraTypeUUID")), {}, {}, {}, {}};
        line.title = titles.value(line.cameraTypeUUID);
        if (const std::optional<Record> setting = queries.currentCameraSetting(camera.uuid()))
            line.cameraSettingUUID = setting->uuid();
        // A line without a roll, or whose roll is gone, keeps an empty roll number.
        if (const std::optional<Record> roll = production_.get(QStringLiteral("tblCameraRoll"), line.cameraRollUUID()))
            line.cameraRollNumber = roll->text(QStringLiteral("rollNumber"));
        line.nextClipNumber = typedClipNumbers.value(camera.uuid());
        // Fills the highest-clip cache for each type when the setup loads, so that the first roll
        // does not query for it.
        if (!line.cameraTypeUUID.isEmpty()) highestClipNumber(line.cameraTypeUUID);
        cameras_ << line;
    }
}

bool ShotWindowController::openShot(const QString& takeUUID) {
    // No other setup can be opened while a take is rolling.
    if (takeRolling_) return false;
    const bool opened = guarded("openShot", [&] {
        const std::optional<Record> take = production_.get(QStringLiteral("tblTake"), takeUUID);
        if (!take) throw DatabaseError("The take is no longer in the production.");
        // Only when switching to another setup is the outgoing one discarded, and only if it
        // logged nothing.
        if (currentShot_ && currentShot_->uuid() != take->text(QStringLiteral("shotUUID"))) discardUnusedSetup();
        clearShotWindow();
        loadShot(take->text(QStringLiteral("shotUUID")), takeUUID);
        isWildTrack_ = currentShot_->text(QStringLiteral("shotType")) == shotkinds::kWildTrack;
    });
    // Emitted whether or not opening succeeded. On failure guarded has already reloaded whatever
    // setup was open.
    changed();
    return opened;
}

bool ShotWindowController::openOtherSetup(const QString& shotUUID) {
    const QList<Record> takes = ShotQueries(production_).takes(shotUUID);
    // A setup with no takes cannot be opened this way.
    if (takes.isEmpty()) return false;
    return openShot(takes.last().uuid());
}

bool ShotWindowController::reopenAfterTakeNotes(int row) {
    if (takeRolling_ || row < 0 || row >= takeList_.size()) return false;
    // The row indexes takeList_, so the take can be any camera's or run's row of it.
    if (!selectTake(takeList_[row].takeUUID())) return false;
    openAfterTakeNotes();
    return true;
}

bool ShotWindowController::selectTake(const QString& takeUUID) {
    if (takeRolling_ || !currentShot_) return false;
    // Only takes with a row in the take list can be selected, so a take with no clips is never
    // reached.
    for (const CompleteClip& row : takeList_) {
        if (row.takeUUID() != takeUUID) continue;
        currentTake_ = row.take;
        emit takeNoteChanged();
        changed();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- new setup

QString ShotWindowController::proposeSlate(const QString& previousSlate) const {
    const SlateRegistry slates = registry();
    QString proposal;
    // A wild track follows the wild-track sequence; otherwise the proposal follows the previous
    // slate, or the shoot day's slates when there is none. firstFreeSlate then moves it past any
    // slate already in use.
    if (isWildTrack_)
        proposal = slates.nextWildTrackSlate();
    else if (!previousSlate.isEmpty())
        proposal = slates.nextSlateForSlate(previousSlate);
    else
        proposal = slates.nextSlateForShootDay(dayUUID_);
    return slates.firstFreeSlate(proposal);
}

bool ShotWindowController::setupNewShot() {
    if (takeRolling_) return false;
    // The outgoing setup is discarded first. Its slate is then not used as the base, so an unused
    // slate is not skipped over.
    const bool discarded = discardUnusedSetup();
    const QString previousSlate = currentShot_ && !discarded ? slate() : QString();
    // A discarded setup never has scenes, since setupIsUnused requires none, so only kept setups
    // offer their scenes.
    const QList<Record> previousScenes = currentShot_ ? scenesInShot_ : QList<Record>();
    const QList<ShotCamera> previousCameras = cameras_;
    clearShotWindow();
    scenesInShot_.clear();
    QList<Record> keptScenes;
    // "Yes" is the first button, so a reply of 1 keeps the scenes.
    if (!previousScenes.isEmpty() && services_.ui.alert(QStringLiteral("New Shot"), QStringLiteral("Same scenes?"),
                                                        {QStringLiteral("Yes"), QStringLiteral("No")}) == 1)
        keptScenes = previousScenes;
    // Cameras carry over only together with kept scenes, never onto a wild track, and only when
    // the setting allows it.
    const QList<ShotCamera> keptCameras =
        !keptScenes.isEmpty() && !isWildTrack_ && newShotKeepsCameras() ? previousCameras : QList<ShotCamera>();
    const bool created = guarded("setupNewShot", [&] {
        createShot(proposeSlate(previousSlate), keptScenes, keptCameras);
        });
    // Other windows learn of the new setup only when it was created.
    if (created) post(notifications::ShotChangedInShotWindow, currentShot_->uuid());
    emit takeNoteChanged();
    changed();
    return created;
}

bool ShotWindowController::newShotKeepsCameras() const {
    return production_.settingValueForKey(key(keys::NewShotKeepsCamerasFlag)) != QStringLiteral("0");
}

// A setup that never rolled, covers no scene and holds nothing typed is not
// kept: it would use up a slate for nothing.
bool ShotWindowController::setupIsUnused() const {
    // A setup counts as unused when it is open, idle, covers no scene, has no rolled take, has no
    // typed description and no take carries a note.
    if (!currentShot_ || takeRolling_ || !scenesInShot_.isEmpty() || takesWereRolled()) return false;
    const QString typed = description();
    // The description createShot gives a new wild track does not count as typed.
    if (!typed.isEmpty() && typed != QStringLiteral("%1 %2").arg(message("NEW"), message("WILDTRACK"))) return false;
    const QList<Record> takes = ShotQueries(production_).takes(currentShot_->uuid());
    return std::none_of(takes.begin(), takes.end(),
                        [](const Record& take) { return !take.text(QStringLiteral("takeNote")).isEmpty(); });
}

// Deletes the current setup when it logged nothing; true when it did.
bool ShotWindowController::discardUnusedSetup() {
    if (!setupIsUnused()) return false;
    const QString shotUUID = currentShot_->uuid();
    const bool discarded = guarded("discardUnusedSetup", [&] {
        const QString group = RecordStore::newUuid();
        Transaction transaction(production_.database());
        // Each camera goes first with its clips, links, drawn parts, line and setting, then the
        // takes, slates, scene links and the shot itself. All of them are deleted under one group
        // id.
        for (const ShotCamera& line : cameras_) deleteCameraRecords(line.uuid(), group);
        for (const char* table : {"tblTake", "tblSlate", "tblShotScene"})
            for (const Record& record : production_.store().select(key(table), QStringLiteral("shotUUID = ?"), {shotUUID}))
                production_.deleteRecord(record, group);
        production_.deleteRecord(*currentShot_, group);
        transaction.commit();
    });
    // Posted with the saved uuid, since the setup is gone from the file.
    if (discarded) post(notifications::ShotChangedInShotWindow, shotUUID);
    return discarded;
}

void ShotWindowController::windowWillClose() {
    // Clears the window only when the setup was deleted, so nothing refers to a shot that no
    // longer exists.
    if (discardUnusedSetup()) clearShotWindow();
}

// Every insert runs in one transaction. The setup gets its slate, take 1 of the default type and
// its kept scenes numbered from 1, then its camera lines.
void ShotWindowController::createShot(const QString& slate, const QList<Record>& keptScenes,
                                      const QList<ShotCamera>& keptCameras) {
    ShotRecordFactory factory(production_);
    ShotQueries queries(production_);
    Transaction transaction(production_.database());
    // A new wild track is marked with a fixed localised text, which setupIsUnused still treats as
    // untyped.
    const QString description =
        isWildTrack_ ? QStringLiteral("%1 %2").arg(message("NEW"), message("WILDTRACK")) : QString();
    Record shot = factory.insertShot(dayUUID_, episodeUUID_, isWildTrack_ ? shotkinds::kWildTrack : shotkinds::kRegular,
                                     slate, queries.nextShotOrder(dayUUID_), description);
    Record slateRecord = factory.insertSlate(shot.uuid(), slate);
    const Record take = factory.insertTake(shot.uuid(), 1, takeTypeUUIDFor(RollType::Take));
    int order = 0;
    for (const Record& scene : keptScenes) factory.insertShotScene(shot.uuid(), scene.uuid(), ++order);
    // The current shot and take must be set before any camera line is inserted, because
    // insertCameraLine works on currentShot_ and its takes.
    currentShot_ = shot;
    currentSlate_ = slateRecord;
    currentTake_ = take;
    scenesInShot_ = keptScenes;
    // A wild track records sound alone; a setup that covers scenes has a
    // camera, or the cameras of the setup before it.
    if (isWildTrack_)
        insertCameraLine(std::nullopt, false);
    else
        for (const ShotCamera& kept : keptCameras)
            for (const Record& type : queries.cameraTypes())
                if (type.uuid() == kept.cameraTypeUUID) insertCameraLine(type, false, &kept);
    // A regular setup that covers scenes but kept no cameras gets the first unused camera type. A
    // setup without scenes gets its first camera when a scene is added or when it rolls.
    if (!isWildTrack_ && cameras_.isEmpty() && !keptScenes.isEmpty())
        insertCameraLine(nextCameraType(), false);
    transaction.commit();
    // Marks the slate as only proposed, so that the first scene added may still replace it.
    slateIsProposal_ = true;
    refreshCameras();
    refreshTakeList();
}

// ---------------------------------------------------------------- slate

ShotWindowController::SlateEdit ShotWindowController::changeSlate(const QString& typed) {
    // The typed text is normalised before comparing, so text that normalises to the current slate
    // changes nothing.
    const QString text = SlateChange::normalised(typed);
    const QString old = slate();
    // The three fields are whether the edit was taken, the slate to show and a flag; on refusal
    // the current slate is shown again.
    if (!currentShot_ || takeRolling_) return {false, old, false};
    if (text == old) return {true, old, false};
    SlateChange change(production_, services_.ui, *currentShot_);
    // confirm may ask the user. No value means the change was declined, otherwise the value is the
    // take number that store starts from.
    const std::optional<int> firstTakeNumber = change.confirm(text);
    if (!firstTakeNumber) return {false, old, false};
    const bool stored = guarded("slateChanged", [&] {
        Transaction transaction(production_.database());
        change.store(text, *firstTakeNumber, change.directWrite());
        transaction.commit();
        // A slate that was changed on purpose is no longer a proposal, so adding a first scene
        // leaves it alone.
        slateIsProposal_ = false;
    });
    reloadShot();
    if (stored) post(notifications::ShotChangedInShotWindow, currentShot_->uuid());
    // After a failure the slate shown is the one reloaded from the file.
    return stored ? SlateEdit{true, text, false} : SlateEdit{false, slate(), false};
}

void ShotWindowController::saveSlateText(const QString& text) {
    // Needs an open setup. The shot's column and the slate record are written together, and a
    // slate record is created first when the setup has none. It opens no transaction, so it relies
    // on its caller's.
    currentShot_->setValue(QStringLiteral("slates"), text);
    production_.save(*currentShot_);
    if (!currentSlate_) currentSlate_ = ShotRecordFactory(production_).insertSlate(currentShot_->uuid(), text);
    currentSlate_->setValue(QStringLiteral("slate"), text);
    production_.save(*currentSlate_);
}

bool ShotWindowController::setDescription(const QString& text) {
    if (!currentShot_) return false;
    // A single save, so no transaction is opened.
    const bool saved = guarded("descriptionChanged", [&] {
        currentShot_->setValue(QStringLiteral("description"), text);
        production_.save(*currentShot_);
    });
    if (saved) post(notifications::ShotChangedInShotWindow, currentShot_->uuid());
    return saved;
}

// ---------------------------------------------------------------- scenes

bool ShotWindowController::takesWereRolled() const {
    // True when any row of any take has rolled. This is what blocks discarding a setup and
    // changing its slate to a scene slate.
    return std::any_of(takeList_.begin(), takeList_.end(), [](const CompleteClip& row) { return row.wasRolled(); });
}

bool ShotWindowController::removeDrawnCameraLineParts() {
    // Adding or removing a scene asks before drawn camera-line parts are deleted. Returning false
    // cancels the caller's change. With no parts it returns true without asking.
    const QList<Record> parts = ShotQueries(production_).cameraLineParts(currentShot_->uuid());
    if (parts.isEmpty()) return true;
    if (!askYesNo(message("MESSAGE82TITLE"), message("MESSAGE131"))) return false;
    const QString group = RecordStore::newUuid();
    // These deletions commit in their own transaction, before the caller opens its own.
    Transaction transaction(production_.database());
    for (const Record& part : parts) production_.deleteRecord(part, group);
    transaction.commit();
    return true;
}

bool ShotWindowController::addSceneToShot(const QString& sceneNumber) {
    // The number is trimmed and uppercased: " 24a " is looked up as "24A".
    const QString number = sceneNumber.trimmed().toUpper();
    if (!currentShot_ || takeRolling_ || number.isEmpty()) return false;
    bool added = false;
    bool cameraAdded = false;
    guarded("addSceneToShot", [&] {
        ShotQueries queries(production_);
        const std::optional<Record> scene = queries.currentSceneForNumber(episodeUUID_, number);
        // inform returns nothing, so "return inform(...)" alerts and ends the action. The three
        // refusals are an unknown scene, a scene already in the setup, and a scene with no script
        // parts.
        if (!scene) return inform(message("MESSAGE1017TITLE"), message("MESSAGE1017").arg(number));
        for (const Record& inShot : scenesInShot_)
            if (inShot.uuid() == scene->uuid()) return inform(message("MESSAGE1017TITLE"), message("MESSAGE1017B"));
        if (!queries.sceneHasScriptParts(scene->uuid()))
            return inform(message("MESSAGE1017TITLE"), message("MESSAGE1017A"));
        if (!removeDrawnCameraLineParts()) return;
        Transaction transaction(production_.database());
        // Must be read before the link is inserted, since it decides whether the slate follows
        // this scene.
        const bool firstScene = scenesInShot_.isEmpty();
        // The new scene goes last: with two scenes in the setup, its shotOrder is 3.
        ShotRecordFactory(production_).insertShotScene(currentShot_->uuid(), scene->uuid(), int(scenesInShot_.size()) + 1);
        // The first scene of a camera-less regular setup brings the first unused camera type with
        // it.
        if (!isWildTrack_ && cameras_.isEmpty()) {
            insertCameraLine(nextCameraType(), false);
            cameraAdded = true;
        }
        if (firstScene) reproposeSceneSlate(*scene);
        transaction.commit();
        added = true;
    });
    reloadShot();
    // Scene listeners and camera listeners are told separately, and only of what actually
    // happened.
    if (added) post(notifications::ScenesInShotChanged, currentShot_->uuid());
    if (cameraAdded) post(notifications::CamerasChangedInShotWindow, currentShot_->uuid());
    return added;
}

// With scene slates, a fresh setup whose slate was only proposed takes the
// slate of the first scene it covers: "24", or the next free "24A".
void ShotWindowController::reproposeSceneSlate(const Record& scene) {
    // The slate is replaced only with scene slates, only on a regular setup, only while the slate
    // is still a proposal, and only before any take has rolled.
    const SlateRegistry slates = registry();
    if (slates.method() != SlateNumbering::SceneSlates || isWildTrack_ || !slateIsProposal_ || takesWereRolled())
        return;
    const QString sceneSlate = SlateNumbering::sceneSlate(scene.text(QStringLiteral("sceneNumber")));
    // Nothing changes when the scene gives no scene slate or the slate already belongs to that
    // scene.
    if (sceneSlate.isEmpty() || SlateNumbering::sceneOf(slate()) == sceneSlate) return;
    saveSlateText(slates.firstFreeSlate(sceneSlate));
}

bool ShotWindowController::sceneRemove(int index) {
    if (!currentShot_ || takeRolling_ || index < 0 || index >= scenesInShot_.size()) return false;
    bool removed = false;
    guarded("sceneRemove", [&] {
        if (!removeDrawnCameraLineParts()) return;
        // The links are read back in shot order. The removed scene's link is deleted and the
        // others are renumbered from 1: removing the second of orders 1, 2, 3 leaves 1, 2.
        const QList<Record> links = ShotQueries(production_).shotScenes(currentShot_->uuid());
        const QString group = RecordStore::newUuid();
        Transaction transaction(production_.database());
        int order = 0;
        for (Record link : links) {
            if (link.text(QStringLiteral("sceneUUID")) == scenesInShot_[index].uuid()) {
                production_.deleteRecord(link, group);
                continue;
            }
            link.setValue(QStringLiteral("shotOrder"), ++order);
            production_.save(link);
        }
        transaction.commit();
        removed = true;
    });
    reloadShot();
    if (removed) post(notifications::ScenesInShotChanged, currentShot_->uuid());
    return removed;
}

// Moving a scene up is moving the scene above it down; index 0 has nothing above it.
bool ShotWindowController::sceneUp(int index) { return index > 0 && sceneDown(index - 1); }

bool ShotWindowController::sceneDown(int index) {
    // A following scene must exist to swap with.
    if (!currentShot_ || takeRolling_ || index < 0 || index + 1 >= scenesInShot_.size()) return false;
    const bool moved = guarded("sceneMove", [&] {
        QList<Record> links = ShotQueries(production_).shotScenes(currentShot_->uuid());
        // The stored links may number fewer than the scenes shown if another window changed them,
        // so the index is checked again against the file.
        if (index + 1 >= links.size()) return;
        // Swaps the neighbours, then writes orders 1..n to every link, so the stored orders stay
        // gapless.
        links.swapItemsAt(index, index + 1);
        Transaction transaction(production_.database());
        int order = 0;
        for (Record& link : links) {
            link.setValue(QStringLiteral("shotOrder"), ++order);
            production_.save(link);
        }
        transaction.commit();
    });
    reloadShot();
    if (moved) post(notifications::ScenesInShotChanged, currentShot_->uuid());
    return moved;
}

// ---------------------------------------------------------------- cameras

std::optional<Record> ShotWindowController::nextCameraType() const {
    QStringList used;
    for (const ShotCamera& line : cameras_) used << line.cameraTypeUUID;
    // The first camera type, in the production's order, that no line of the setup uses; none when
    // all are in use.
    for (const Record& type : ShotQueries(production_).cameraTypes())
        if (!used.contains(type.uuid())) return type;
    return std::nullopt;
}

bool ShotWindowController::cameraAdd() {
    // A wild track never gets a camera. Copying the takes is offered only when the setup has
    // rolled takes.
    if (!currentShot_ || takeRolling_ || isWildTrack_) return false;
    bool copyTakes = false;
    if (takesWereRolled()) copyTakes = askYesNo(message("ADDCAMERA"), message("MESSAGE135"));
    return addCameraLineCopyingTakes(copyTakes);
}

bool ShotWindowController::addCameraLineCopyingTakes(bool copyTakes) {
    if (!currentShot_ || takeRolling_ || isWildTrack_) return false;
    bool added = false;
    guarded("addCameraLineCopyingTakes", [&] {
        const std::optional<Record> type = nextCameraType();
        // With every camera type already on the setup the user is told and nothing is added.
        if (!type) return inform(message("ADDCAMERA"), message("ALLCAMERASONSHOT"));
        Transaction transaction(production_.database());
        insertCameraLine(type, copyTakes);
        transaction.commit();
        added = true;
    });
    reloadShot();
    if (added) {
        post(notifications::CamerasChangedInShotWindow, currentShot_->uuid());
        // The new line also brings clips for every existing take, so clip listeners are told too.
        postClipsAdded();
    }
    return added;
}

// A camera of the type with its settings and line, and a clip for every
// take of the setup; copying gives each clip the take's recorded values.
void ShotWindowController::insertCameraLine(const std::optional<Record>& cameraType, bool copyTakes,
                                            const ShotCamera* keptFrom) {
    ShotQueries queries(production_);
    ShotRecordFactory factory(production_);
    // The roll is the kept line's roll, otherwise the newest roll of the type, otherwise empty for
    // the sound line.
    const QString rollUUID = keptFrom  ? keptFrom->cameraRollUUID()
                             : cameraType ? queries.lastCameraRollForCameraType(cameraType->uuid())
                                          : QString();
    QString shareHeading;
    // The new line shares its heading with the setup's line of the type named in
    // shareHeadingWithCameraTypeUUID; if several lines match, the last one wins.
    if (cameraType)
        for (const ShotCamera& line : cameras_)
            if (line.cameraTypeUUID == cameraType->text(QStringLiteral("shareHeadingWithCameraTypeUUID")))
                shareHeading = line.uuid();
    ShotRecordFactory::NewCamera added = factory.insertCamera(currentShot_->uuid(), cameraType, rollUUID, shareHeading);
    // A camera carried over from the previous setup keeps that camera's line colour and settings.
    if (keptFrom) {
        added.camera.setValue(QStringLiteral("lineColor"), keptFrom->camera.value(QStringLiteral("lineColor")));
        production_.save(added.camera);
        copyCameraSettings(keptFrom->cameraSettingUUID, added.setting);
    }
    QStringList takesDone;
    // The take list is read before any clip is inserted, so copy sources are the clips of the
    // cameras already on the setup.
    const QList<CompleteClip> rows = queries.takeList(currentShot_->uuid());
    for (const Record& take : queries.takes(currentShot_->uuid())) {
        // Every stored take gets a clip for the new camera, recorded or not.
        ShotRecordFactory::NewClip clip = factory.insertClip(take.uuid(), added.setting.uuid(), defaultTakeComplete());
        if (!copyTakes) continue;
        // The first row of the take is copied, that is the first camera's first run.
        const auto source = std::find_if(rows.begin(), rows.end(),
                                         [&](const CompleteClip& row) { return row.takeUUID() == take.uuid(); });
        if (source != rows.end()) copyRecordedClip(*source, clip.clip, rollUUID);
    }
    // Refreshed after each line, so a later line in the same createShot can share its heading with
    // this one.
    refreshCameras();
    refreshTakeList();
}

// The lens, exposure and other settings go on to the new setup; what
// describes the shot itself does not.
void ShotWindowController::copyCameraSettings(const QString& fromSettingUUID, Record& to) {
    const std::optional<Record> from = production_.get(QStringLiteral("tblCameraSetting"), fromSettingUUID);
    if (!from) return;
    // Columns that tie a setting to its camera, mark it as last used in a take, or describe the
    // shot are left as they were.
    const QStringList own{QStringLiteral("cameraSettingUUID"), QStringLiteral("cameraUUID"),
                          QStringLiteral("lastUsedInTake"),    QStringLiteral("shotDescription"),
                          QStringLiteral("editorDescription")};
    // Only columns the new setting also has are copied. A missing source setting leaves it blank.
    for (const QString& column : from->columnNames())
        if (!own.contains(column) && to.hasColumn(column)) to.setValue(column, from->value(column));
    production_.save(to);
}

void ShotWindowController::copyRecordedClip(const CompleteClip& source, Record& clip, const QString& cameraRollUUID) {
    // The copied clip takes the source's times, timecodes, sound roll, clip number and select
    // data, but the new line's camera roll.
    for (const char* column : {"timecodeIn", "timecodeOut", "startDateTime", "endDateTime", "recordedTime", "soundRoll",
                               "clipNumber", "selectTypeUUID", "selectComments"})
        clip.setValue(key(column), source.clip.value(key(column)));
    clip.setValue(QStringLiteral("cameraRollUUID"), cameraRollUUID);
    production_.save(clip);
}

// A setup about to roll needs something to stamp: a regular setup its first
// camera, a wild track its sound line.
void ShotWindowController::ensureCameraLines() {
    // Called inside startRolling's transaction, so the line it adds is rolled back with the roll
    // if stamping fails.
    if (!cameras_.isEmpty()) return;
    insertCameraLine(isWildTrack_ ? std::nullopt : nextCameraType(), false);
}

bool ShotWindowController::deleteCameraFromShot(const QString& cameraUUID) {
    if (!currentShot_ || takeRolling_ || !cameraLine(cameraUUID)) return false;
    // A setup keeps at least one camera line, so the removal is refused with a message.
    if (cameras_.size() < 2) {
        inform(message("MESSAGE127TITLE2"), message("MESSAGE1272"));
        return false;
    }
    if (!askYesNo(message("MESSAGE127TITLE"), message("MESSAGE127"))) return false;
    // The deleted clips may have held the highest numbers of their type, so the cache is read
    // again next time.
    highestClipNumbers_.clear();
    const bool deleted = guarded("deleteCameraFromShot", [&] {
        Transaction transaction(production_.database());
        deleteCameraRecords(cameraUUID, RecordStore::newUuid());
        // A setup left with no stored take gets take 1, so the window still has a current take.
        if (ShotQueries(production_).takes(currentShot_->uuid()).isEmpty())
            currentTake_ = ShotRecordFactory(production_).insertTake(currentShot_->uuid(), 1,
                                                                      takeTypeUUIDFor(RollType::Take));
        transaction.commit();
    });
    reloadShot();
    if (deleted) post(notifications::CamerasChangedInShotWindow, currentShot_->uuid());
    return deleted;
}

void ShotWindowController::deleteCameraRecords(const QString& cameraUUID, const QString& group) {
    RecordStore& store = production_.store();
    // Each statement binds the camera uuid once: clips and links are reached through the camera's
    // settings, and drawn parts through its lines.
    const QString settingsOfCamera = QStringLiteral("SELECT cameraSettingUUID FROM tblCameraSetting WHERE cameraUUID = ?");
    const QString linksOfCamera =
        QStringLiteral("SELECT takeCameraSettingUUID FROM tblTakeCameraSetting WHERE cameraSettingUUID IN (") +
        settingsOfCamera + QLatin1Char(')');
    const QString linesOfCamera = QStringLiteral("SELECT cameraLineUUID FROM tblCameraLine WHERE cameraUUID = ?");
    // Order matters: clips go before links and links before settings, because the clip and link
    // queries reach their rows through the settings and links still stored.
    const std::pair<const char*, QString> steps[] = {
        {"tblClip", QStringLiteral("takeCameraSettingUUID IN (") + linksOfCamera + QLatin1Char(')')},
        {"tblTakeCameraSetting", QStringLiteral("takeCameraSettingUUID IN (") + linksOfCamera + QLatin1Char(')')},
        {"tblCameraLinePart", QStringLiteral("cameraLineUUID IN (") + linesOfCamera + QLatin1Char(')')},
        {"tblCameraLine", QStringLiteral("cameraUUID = ?")},
        {"tblCameraSetting", QStringLiteral("cameraUUID = ?")},
        {"tblCamera", QStringLiteral("cameraUUID = ?")},
    };
    for (const auto& [table, where] : steps)
        for (const Record& record : store.select(key(table), where, {cameraUUID})) production_.deleteRecord(record, group);
}

ShotCamera* ShotWindowController::cameraLine(const QString& cameraUUID) {
    // The pointer refers into cameras_, which refreshCameras clears and rebuilds.
    for (ShotCamera& line : cameras_)
        if (line.uuid() == cameraUUID) return &line;
    return nullptr;
}

bool ShotWindowController::setCameraRoll(const QString& cameraUUID, const QString& rollNumber) {
    ShotCamera* line = cameraLine(cameraUUID);
    // The typeless sound line has no camera roll.
    if (!line || line->cameraTypeUUID.isEmpty()) return false;
    // An empty number clears the roll. A number unknown for the type creates a new roll record of
    // that type.
    const QString number = rollNumber.trimmed().toUpper();
    const bool stored = guarded("cameraRollChanged", [&] {
        Transaction transaction(production_.database());
        QString rollUUID;
        if (!number.isEmpty()) {
            std::optional<Record> roll = ShotQueries(production_).cameraRollForRollNumber(line->cameraTypeUUID, number);
            if (!roll) {
                roll = production_.newRecord(QStringLiteral("tblCameraRoll"));
                roll->setValue(QStringLiteral("cameraTypeUUID"), line->cameraTypeUUID);
                roll->setValue(QStringLiteral("rollNumber"), number);
                production_.insert(*roll);
            }
            rollUUID = roll->uuid();
        }
        line->camera.setValue(QStringLiteral("cameraRollUUID"), rollUUID);
        production_.save(line->camera);
        transaction.commit();
    });
    reloadShot();
    return stored;
}

bool ShotWindowController::reloadCameraRoll(const QString& cameraUUID) {
    const ShotCamera* line = cameraLine(cameraUUID);
    if (!line || line->cameraTypeUUID.isEmpty()) return false;
    QString stock;
    QString notes;
    // The new roll inherits film stock and processing notes from the line's current roll, if it
    // has one.
    if (const std::optional<Record> current = production_.get(QStringLiteral("tblCameraRoll"), line->cameraRollUUID())) {
        stock = current->text(QStringLiteral("filmStockTypeUUID"));
        notes = current->text(QStringLiteral("processingNotes"));
    }
    // A reload that would produce a roll number already used by the type is refused and the user
    // is told.
    const QString next = RollReload::nextCameraRollNumber(line->cameraRollNumber, line->title);
    if (ShotQueries(production_).cameraRollForRollNumber(line->cameraTypeUUID, next)) {
        inform(message("MESSAGE115TITLE"), message("MESSAGE117").arg(line->title, next));
        return false;
    }
    bool reloaded = false;
    guarded("reloadCameraRoll", [&] {
        Transaction transaction(production_.database());
        Record roll = production_.newRecord(QStringLiteral("tblCameraRoll"));
        roll.setValue(QStringLiteral("cameraTypeUUID"), line->cameraTypeUUID);
        roll.setValue(QStringLiteral("rollNumber"), next);
        roll.setValue(QStringLiteral("filmStockTypeUUID"), stock);
        roll.setValue(QStringLiteral("processingNotes"), notes);
        production_.insert(roll);
        // Every camera of the type on this setup loads the new roll.
        for (ShotCamera& same : cameras_) {
            if (same.cameraTypeUUID != line->cameraTypeUUID) continue;
            same.camera.setValue(QStringLiteral("cameraRollUUID"), roll.uuid());
            production_.save(same.camera);
        }
        transaction.commit();
        reloaded = true;
    });
    reloadShot();
    if (reloaded)
        post(notifications::CameraRollReloaded,
             QVariantMap{{QStringLiteral("cameraTypeUUID"), line->cameraTypeUUID}, {QStringLiteral("rollNumber"), next}});
    return reloaded;
}

bool ShotWindowController::setSoundRoll(const QString& soundRoll) {
    const QString roll = soundRoll.trimmed().toUpper();
    const bool stored = guarded("soundRollChanged", [&] {
        // Stored as the last sound roll setting, which open reads back for later windows.
        production_.setSettingValue(roll, key(keys::LastSoundRoll));
        soundRoll_ = roll;
    });
    changed();
    if (stored) post(notifications::SoundRollReloaded, roll);
    return stored;
}

bool ShotWindowController::reloadSoundRoll() {
    // No value means no next roll could be derived from the current one, and the user is told.
    const std::optional<QString> next = RollReload::nextSoundRoll(soundRoll_);
    if (!next) {
        inform(message("MESSAGE119TITLE"), message("MESSAGE119"));
        return false;
    }
    return setSoundRoll(*next);
}

QString ShotWindowController::proposedNextClipNumber(const QString& cameraUUID) const {
    const auto line = std::find_if(cameras_.begin(), cameras_.end(),
                                   [&](const ShotCamera& camera) { return camera.uuid() == cameraUUID; });
    // The typeless sound line gets no clip-number proposal.
    if (line == cameras_.end() || line->cameraTypeUUID.isEmpty()) return {};
    // The next roll stamps the current take when it has not rolled, else a new take.
    CompleteClip rolling{production_.newRecord(QStringLiteral("tblTake")),
                         production_.newRecord(QStringLiteral("tblTakeCameraSetting")),
                         production_.newRecord(QStringLiteral("tblClip")),
                         cameraUUID, line->cameraTypeUUID, line->title};
    // The blank row stands for a new take. It is swapped for this camera's row of the current take
    // when that take has not rolled yet.
    if (currentTake_ && !currentTakeWasRolled())
        for (const CompleteClip& row : takeList_)
            if (row.takeUUID() == currentTake_->uuid() && row.cameraUUID == cameraUUID) rolling = row;
    // Not continuous, and it reads only the cached highest numbers, 0 for an uncached type, so a
    // const proposal never queries the file.
    return ClipNumbering::nextClipNumber(takeList_, rolling, false, [this](const QString& typeUUID) {
        return highestClipNumbers_.value(typeUUID);
    });
}

void ShotWindowController::setNextClipNumber(const QString& cameraUUID, const QString& clipNumber) {
    // The typed number overrides the computed one for the next roll only; startRolling clears it
    // afterwards.
    if (ShotCamera* line = cameraLine(cameraUUID)) line->nextClipNumber = clipNumber.trimmed();
    changed();
}

// ---------------------------------------------------------------- rolling

void ShotWindowController::rollCamera(int rollType) {
    // The integer comes from the view and must fall within the roll types.
    if (rollType < int(RollType::Take) || rollType > int(RollType::Continuous) || !currentShot_) return;
    // One reading per press: every camera gets the same timecode.
    const QDateTime now = services_.clock();
    const QString timecode = services_.timecode.currentTimecode(now);
    // Any press while rolling cuts, whichever button it was.
    if (takeRolling_) {
        guarded("rollCamera:end rolling", [&] { cut(now, timecode); });
        return;
    }
    const RollType type = RollType(rollType);
    if (type == RollType::Continuous && !continuousRollEnabled()) return;
    const bool rolled = guarded("rollCamera:start rolling", [&] { startRolling(type, now, timecode); });
    // The missing-timecode warning comes only after a roll that succeeded.
    if (rolled && !services_.timecode.isSet()) warnOnceWithoutTimecode();
}

// Told after the roll is stored, so the alert never delays the stamp.
void ShotWindowController::warnOnceWithoutTimecode() {
    // Shown once per window lifetime.
    if (warnedWithoutTimecode_) return;
    warnedWithoutTimecode_ = true;
    inform(QStringLiteral("No Timecode"),
           QStringLiteral("No timecode is set: the takes of this window are stamped without timecode. "
                          "Set it with Timecode > Set Timecode to stamp the next takes."));
}

bool ShotWindowController::currentTakeWasRolled() const {
    // A take counts as rolled when any of its rows, for any camera or run, has rolled.
    if (!currentTake_) return false;
    return std::any_of(takeList_.begin(), takeList_.end(), [&](const CompleteClip& row) {
        return row.takeUUID() == currentTake_->uuid() && row.wasRolled();
    });
}

void ShotWindowController::startRolling(RollType rollType, const QDateTime& now, const QString& timecode) {
    std::optional<Record> day;
    Transaction transaction(production_.database());
    // Counting rows before preparing tells whether preparation added clips, which decides the
    // clips-added notification.
    const qsizetype rowsBefore = takeList_.size();
    ensureCameraLines();
    // Read before prepareTakeForRoll, which may add a run or start a new take.
    const bool continuous = rollType == RollType::Continuous && currentTakeWasRolled();
    prepareTakeForRoll(rollType);
    const bool clipsAdded = takeList_.size() > rowsBefore;
    const QList<CompleteClip> rows = clipsToStamp();
    for (const CompleteClip& row : rows) stampRoll(row, continuous, now, timecode);
    // The take's start time and the day's first-shot marks are stored in the same transaction as
    // the clips.
    const FirstShotTimes::Mark mark = updateCurrentTakeStartTime(now, &day);
    transaction.commit();

    takeRolling_ = true;
    takeTypeRolling_ = rollType;
    rollInstant_ = now;
    // In-memory state changes only after the commit, so a failed roll leaves the window idle.
    rollingClipUUIDs_.clear();
    for (const CompleteClip& row : rows) rollingClipUUIDs_ << row.clip.uuid();
    // Marks the clips as rolling in the production; cut or the destructor clears the mark.
    production_.setClipsRolling(rollingClipUUIDs_, true);
    // Typed clip numbers are used once; the next take is numbered afresh.
    for (ShotCamera& line : cameras_) line.nextClipNumber.clear();
    emit rollingChanged(true);
    emit takeNoteChanged();
    changed();
    if (clipsAdded) postClipsAdded();
    // Announced after the commit and the signals, so the stamp is never held up.
    if (day) announceFirstShot(mark, *day, now);
}

// A take that already rolled gives way to the next take, or to a further
// run of itself for a continuous roll.
void ShotWindowController::prepareTakeForRoll(RollType rollType) {
    // Without a current take a new one is created first.
    if (!currentTake_) currentTake_ = createTake(takeTypeUUIDFor(RollType::Take));
    // A take that has not rolled is stamped as it is.
    if (!currentTakeWasRolled()) return;
    // A pick-up starts a new take of the pick-up type; a regular roll starts one of the default
    // type.
    if (rollType == RollType::Continuous)
        addContinuousRun();
    else
        currentTake_ = createTake(takeTypeUUIDFor(rollType));
}

void ShotWindowController::addContinuousRun() {
    ShotRecordFactory factory(production_);
    // Example: a take whose highest run is 1 gets run 2, with one new clip per camera.
    const int run = runCount() + 1;
    for (const ShotCamera& line : cameras_) {
        // Each new clip keeps the tail slate of the camera's latest clip of the take.
        ShotRecordFactory::NewClip added = factory.insertClip(currentTake_->uuid(), line.cameraSettingUUID,
                                                              defaultTakeComplete());
        // The run goes on from the camera's previous clip of the take.
        for (qsizetype i = takeList_.size() - 1; i >= 0; --i) {
            const CompleteClip& previous = takeList_[i];
            if (previous.takeUUID() != currentTake_->uuid() || previous.cameraUUID != line.uuid()) continue;
            added.clip.setValue(QStringLiteral("tailSlate"), previous.clip.value(QStringLiteral("tailSlate")));
            production_.save(added.clip);
            break;
        }
        addTakeListRow(*currentTake_, line, added, run);
    }
    // The note gets a line such as "RUN 2", with RUN localised, between line breaks.
    appendToTakeNote(QStringLiteral("\n%1 %2\n").arg(message("RUN")).arg(run));
}

// A clip just made, put into the take list after the rows of its take.
void ShotWindowController::addTakeListRow(const Record& take, const ShotCamera& line,
                                          const ShotRecordFactory::NewClip& added, int run) {
    const QString pickUpType = takeTypeUUIDFor(RollType::PickUp);
    // The row counts as a pick-up when the take's type equals the non-empty default pick-up type.
    CompleteClip row{take,  added.takeCameraSetting, added.clip, line.uuid(), line.cameraTypeUUID, line.title, run,
                     !pickUpType.isEmpty() && take.text(QStringLiteral("takeTypeUUID")) == pickUpType};
    // The row is inserted after every row whose take number is not higher. Example: rows with take
    // numbers 1, 1, 3 take a take 2 row at index 2.
    qsizetype position = takeList_.size();
    while (position > 0 && takeList_[position - 1].takeNumber() > row.takeNumber()) --position;
    takeList_.insert(position, row);
}

// The current take's newest clip of every camera.
QList<CompleteClip> ShotWindowController::clipsToStamp() const {
    // Needs a current take. Scanning backwards finds each camera's newest clip, the latest run; a
    // camera with no row on the take is skipped.
    QList<CompleteClip> rows;
    for (const ShotCamera& line : cameras_) {
        for (qsizetype i = takeList_.size() - 1; i >= 0; --i) {
            const CompleteClip& row = takeList_[i];
            if (row.takeUUID() != currentTake_->uuid() || row.cameraUUID != line.uuid()) continue;
            rows << row;
            break;
        }
    }
    return rows;
}

void ShotWindowController::stampRoll(CompleteClip row, bool continuous, const QDateTime& now,
                                     const QString& timecode) {
    ShotCamera* line = cameraLine(row.cameraUUID);
    // A number typed into the line wins; otherwise ClipNumbering computes one from the take list.
    QString clipNumber = line ? line->nextClipNumber : QString();
    if (clipNumber.isEmpty())
        clipNumber = ClipNumbering::nextClipNumber(takeList_, row, continuous, [&](const QString& typeUUID) {
            return highestClipNumber(typeUUID);
        });
    // The cache is raised to this clip's number, so the next camera of the same type proposes past
    // it. Example: cache 41, clip 42, cache becomes 42.
    if (!row.cameraTypeUUID.isEmpty())
        highestClipNumbers_[row.cameraTypeUUID] =
            std::max(highestClipNumber(row.cameraTypeUUID), ClipNumbering::numberOf(clipNumber));
    row.clip.setValue(QStringLiteral("startDateTime"), TakeTiming::clipDateTimeText(now));
    row.clip.setValue(QStringLiteral("timecodeIn"), timecode);
    row.clip.setValue(QStringLiteral("clipNumber"), clipNumber);
    if (line) row.clip.setValue(QStringLiteral("cameraRollUUID"), line->cameraRollUUID());
    row.clip.setValue(QStringLiteral("soundRoll"), soundRoll_);
    production_.save(row.clip);
    // The take list row is updated too, so a later camera's computed number sees this one.
    for (CompleteClip& listed : takeList_)
        if (listed.clip.uuid() == row.clip.uuid()) listed.clip = row.clip;
    // The camera's current setting is marked as used in a take.
    if (!line || line->cameraSettingUUID.isEmpty()) return;
    if (std::optional<Record> setting = production_.get(QStringLiteral("tblCameraSetting"), line->cameraSettingUUID)) {
        setting->setValue(QStringLiteral("lastUsedInTake"), 1);
        production_.save(*setting);
    }
}

// Stamps the take's start once, and the day's first shots once each.
FirstShotTimes::Mark ShotWindowController::updateCurrentTakeStartTime(const QDateTime& now,
                                                                      std::optional<Record>* day) {
    const QString start = currentTake_->text(QStringLiteral("startDateTime"));
    // Only the first roll stamps the take's start; a continuous run keeps the original start.
    if (start.isEmpty() || start == shotkinds::kNeverRolled) {
        currentTake_->setValue(QStringLiteral("startDateTime"), MeasureText::timeStringForTransportingFromDate(now));
        production_.save(*currentTake_);
    }
    // First-shot marks apply only to regular setups of the window's own day.
    if (isWildTrack_ || currentShot_->text(QStringLiteral("stripBoardDayUUID")) != dayUUID_)
        return FirstShotTimes::Mark::None;
    *day = production_.get(QStringLiteral("tblStripBoardDay"), dayUUID_);
    if (!*day) return FirstShotTimes::Mark::None;
    // markRoll decides which first-shot mark this roll sets. With none, the day is reset so that
    // the caller announces nothing.
    const FirstShotTimes::Mark mark = FirstShotTimes::markRoll(**day, now);
    if (mark == FirstShotTimes::Mark::None) day->reset();
    else production_.save(**day);
    return mark;
}

void ShotWindowController::announceFirstShot(FirstShotTimes::Mark mark, const Record& day, const QDateTime& now) {
    // The day's mark is posted first, then the mail goes out with the local time of day.
    post(FirstShotTimes::notificationOf(mark), dayUUID_);
    const QString timeOfDay =
        MeasureText::localizedTimeFromString(MeasureText::timeStringForTransportingFromDate(now));
    FirstShotMail(production_, services_.mail).send(mark, day, timeOfDay);
}

// ---------------------------------------------------------------- cutting

void ShotWindowController::cut(const QDateTime& now, const QString& timecode) {
    // A running stopwatch is stopped by the cut.
    if (stopwatch_.isRunning()) {
        stopwatch_.startStop();
        emit stopwatchChanged();
    }
    Transaction transaction(production_.database());
    const QStringList negatives = stampCut(now, timecode);
    // Committed before the state is reset; a failure in guarded leaves the take rolling.
    transaction.commit();

    takeRolling_ = false;
    rollInstant_.reset();
    production_.setClipsRolling(rollingClipUUIDs_, false);
    rollingClipUUIDs_.clear();
    emit rollingChanged(false);
    changed();
    // Negative-time alerts come after the commit and the redraw.
    for (const QString& text : negatives) inform(QStringLiteral("Seconds Negative"), text);
    post(notifications::ShotChangedInShotWindow, currentShot_->uuid());
    // The after-take notes open last, on the take just cut.
    openAfterTakeNotes();
}

// Stamps the end of every rolling clip; returns the negative-time alerts due.
QStringList ShotWindowController::stampCut(const QDateTime& now, const QString& timecode) {
    QStringList negatives;
    const bool useStopwatch = useStopwatchForTakeTime();
    for (const QString& clipUUID : rollingClipUUIDs_) {
        // A rolling clip no longer in the take list is reported with a fixed message and skipped.
        const auto row = std::find_if(takeList_.begin(), takeList_.end(),
                                      [&](const CompleteClip& candidate) { return candidate.clip.uuid() == clipUUID; });
        if (row == takeList_.end()) {
            negatives << QStringLiteral("Seconds are negative, clip is nil");
            continue;
        }
        const ShotCamera* line = cameraLine(row->cameraUUID);
        Record link = row->takeCameraSetting;
        Record clip = row->clip;
        // A setting chosen during the roll is written into the clip's link at the cut.
        if (line && !line->cameraSettingUUID.isEmpty()) {
            link.setValue(QStringLiteral("cameraSettingUUID"), line->cameraSettingUUID);
            production_.save(link);
        }
        if (line) clip.setValue(QStringLiteral("cameraRollUUID"), line->cameraRollUUID());
        clip.setValue(QStringLiteral("soundRoll"), soundRoll_);
        clip.setValue(QStringLiteral("endDateTime"), TakeTiming::clipDateTimeText(now));
        // Recorded time comes from the clip's start text, the roll instant and now, or from the
        // stopwatch when the setting asks for it.
        const TakeTiming::Measure measure = TakeTiming::measure(clip.text(QStringLiteral("startDateTime")),
                                                                rollInstant_, now, useStopwatch, stopwatch_.elapsed());
        if (measure.negative()) negatives << TakeTiming::negativeSecondsMessage(measure);
        clip.setValue(QStringLiteral("recordedTime"), measure.recordedTime);
        clip.setValue(QStringLiteral("timecodeOut"), timecode);
        production_.save(clip);
        // The row is updated in memory so the list shows the cut without a re-read.
        row->takeCameraSetting = link;
        row->clip = clip;
    }
    return negatives;
}

void ShotWindowController::openAfterTakeNotes() {
    // Without a handler, or without a current take, no notes open.
    if (!afterTakeNotesHandler_ || !currentTake_) return;
    QList<AfterTakeNotes::Row> rows;
    const int runs = runCount();
    // Rows show the run in the take number only when the take has more than one run.
    for (const CompleteClip& row : takeList_)
        if (row.takeUUID() == currentTake_->uuid()) rows << AfterTakeNotes::Row{row.cameraTitle, row.displayTakeNumber(runs > 1), row.clip};
    // When the notes are closed, the callback re-reads the take list and redraws.
    auto notes = std::make_shared<AfterTakeNotes>(production_, rows, takeNote(), isWildTrack_, [this] {
        guarded("afterTakeNotes", [this] { refreshTakeList(); });
        changed();
    });
    afterTakeNotesHandler_(notes);
}

// ---------------------------------------------------------------- interrupted takes

QList<ShotWindowController::InterruptedTake> ShotWindowController::interruptedTakes() const {
    QList<InterruptedTake> takes;
    QStringList seen;
    for (const CompleteClip& row : takeList_) {
        // Each interrupted take is listed once, even when several of its clips are interrupted.
        if (!row.interrupted || seen.contains(row.takeUUID())) continue;
        seen << row.takeUUID();
        const std::optional<QDateTime> start = TakeTiming::clipDateTime(row.clip.text(QStringLiteral("startDateTime")));
        // The start is shown as HH:mm:ss, or empty when the stored start cannot be read.
        takes << InterruptedTake{row.takeUUID(), row.displayTakeNumber(false),
                                 start ? start->toString(QStringLiteral("HH:mm:ss")) : QString()};
    }
    return takes;
}

QList<Record> ShotWindowController::interruptedClipsOf(const QString& takeUUID) const {
    QList<Record> clips;
    for (const CompleteClip& row : takeList_)
        if (row.interrupted && row.takeUUID() == takeUUID) clips << row.clip;
    return clips;
}

bool ShotWindowController::endInterrupted(const char* operation, const QString& takeUUID,
                                          const std::function<bool(QList<Record>&)>& end) {
    if (takeRolling_ || !currentShot_) return false;
    QList<Record> clips = interruptedClipsOf(takeUUID);
    // Without interrupted clips on the take there is nothing to end.
    if (clips.isEmpty()) return false;
    bool ended = false;
    guarded(operation, [&] {
        // The take list is re-read even when ending was refused.
        ended = end(clips);
        refreshTakeList();
    });
    if (!ended) return false;
    post(notifications::ShotChangedInShotWindow, currentShot_->uuid());
    changed();
    return true;
}

bool ShotWindowController::endInterruptedTake(const QString& takeUUID, const QString& typedEndTime) {
    const bool useStopwatch = useStopwatchForTakeTime();
    bool refused = false;
    // A refusal is kept apart from a failure, so only a refusal gets the end-time advice.
    const bool ended = endInterrupted("endInterruptedTake", takeUUID, [&](QList<Record>& clips) {
        refused = !InterruptedTakes(production_).endAt(clips, typedEndTime, useStopwatch);
        return !refused;
    });
    if (refused)
        inform(QStringLiteral("Interrupted Take"),
               QStringLiteral("\"%1\" is not a time after the take's start. Type the time of day it was cut, "
                              "for example 14:32:10.")
                   .arg(typedEndTime.trimmed()));
    return ended;
}

bool ShotWindowController::cutInterruptedTakeTimeUnknown(const QString& takeUUID) {
    return endInterrupted("cutInterruptedTake", takeUUID, [&](QList<Record>& clips) {
        InterruptedTakes(production_).endTimeUnknown(clips);
        return true;
    });
}

// ---------------------------------------------------------------- takes

// The next take of the setup with an empty clip for every camera.
Record ShotWindowController::createTake(const QString& takeTypeUUID) {
    // Numbering uses the stored takes, not the take list. Example: takes 1, 2 and 5 give take 6.
    int highest = 0;
    for (const Record& take : ShotQueries(production_).takes(currentShot_->uuid()))
        highest = std::max(highest, int(take.integer(QStringLiteral("takeNumber"))));
    ShotRecordFactory factory(production_);
    Record take = factory.insertTake(currentShot_->uuid(), highest + 1, takeTypeUUID);
    // Every camera line gets an empty clip with the default complete flag, and the row is added to
    // the take list in memory.
    for (const ShotCamera& line : cameras_)
        addTakeListRow(take, line, factory.insertClip(take.uuid(), line.cameraSettingUUID, defaultTakeComplete()), 1);
    return take;
}

bool ShotWindowController::takeNew(RollType kind) {
    if (!currentShot_ || takeRolling_) return false;
    const bool created = guarded("takeNew", [&] {
        Transaction transaction(production_.database());
        currentTake_ = createTake(takeTypeUUIDFor(kind));
        transaction.commit();
    });
    // The reload keeps the new take by its uuid.
    reloadShot();
    emit takeNoteChanged();
    if (created) postClipsAdded();
    return created;
}

TakeDeletion::Outcome ShotWindowController::takeDelete(int row) {
    if (!currentShot_ || takeRolling_ || row < 0 || row >= takeList_.size()) return TakeDeletion::Outcome::Cancelled;
    if (!askYesNo(message("MESSAGE136TITLE"), message("MESSAGE136"))) return TakeDeletion::Outcome::Cancelled;
    // The outcome is chosen before deleting, from the row and its take's other rows.
    TakeDeletion::Outcome outcome = TakeDeletion::outcomeFor(takeList_, row);
    highestClipNumbers_.clear();
    const bool done = guarded("takeDelete", [&] {
        TakeDeletion(production_).apply(outcome, takeList_, row, RecordStore::newUuid());
        // Only clearing a clip keeps the current take; any other outcome picks the last row's
        // take, or else the last stored take.
        if (outcome != TakeDeletion::Outcome::ClipCleared) currentTake_.reset();
        refreshTakeList();
        if (!currentTake_ && !takeList_.isEmpty()) currentTake_ = takeList_.last().take;
        if (!currentTake_) {
            const QList<Record> takes = ShotQueries(production_).takes(currentShot_->uuid());
            if (!takes.isEmpty()) currentTake_ = takes.last();
        }
    });
    if (!done) return TakeDeletion::Outcome::Cancelled;
    post(notifications::ShotChangedInShotWindow, currentShot_->uuid());
    emit takeNoteChanged();
    changed();
    return outcome;
}

void ShotWindowController::moveTake(int step) {
    QStringList takes;
    // Each take is listed once, in take-list order; a step past either end does nothing.
    for (const CompleteClip& row : takeList_)
        if (!takes.contains(row.takeUUID())) takes << row.takeUUID();
    const qsizetype index = currentTake_ ? takes.indexOf(currentTake_->uuid()) : -1;
    if (index < 0 || index + step < 0 || index + step >= takes.size()) return;
    selectTake(takes.at(index + step));
}

bool ShotWindowController::takePrevious() {
    const QString before = currentTake_ ? currentTake_->uuid() : QString();
    if (!takeRolling_) moveTake(-1);
    // True only when the current take actually changed.
    return currentTake_ && currentTake_->uuid() != before;
}

bool ShotWindowController::takeNext() {
    const QString before = currentTake_ ? currentTake_->uuid() : QString();
    if (!takeRolling_) moveTake(1);
    return currentTake_ && currentTake_->uuid() != before;
}

// ---------------------------------------------------------------- stopwatch

void ShotWindowController::startStopStopwatch() {
    guarded("startStopStopwatch", [this] {
        const bool stopping = stopwatch_.isRunning();
        stopwatch_.startStop();
        // Stopping the stopwatch during a roll writes its time to the rolling clips when the
        // setting is on.
        if (stopping && takeRolling_ && useStopwatchForTakeTime()) writeStopwatchTimeToRollingClips();
    });
    emit stopwatchChanged();
}

void ShotWindowController::resetStopwatch() {
    stopwatch_.resetRestart();
    emit stopwatchChanged();
}

// stampCut measures again at the cut, so this value can be replaced then.
void ShotWindowController::writeStopwatchTimeToRollingClips() {
    Transaction transaction(production_.database());
    for (CompleteClip& row : takeList_) {
        if (!rollingClipUUIDs_.contains(row.clip.uuid())) continue;
        row.clip.setValue(QStringLiteral("recordedTime"), stopwatch_.elapsed());
        production_.save(row.clip);
    }
    transaction.commit();
}

// ---------------------------------------------------------------- take notes

QString ShotWindowController::takeNote() const {
    return currentTake_ ? currentTake_->text(QStringLiteral("takeNote")) : QString();
}

QString ShotWindowController::takeNotesTitle() const {
    if (!currentTake_) return QStringLiteral("Notes");
    return QStringLiteral("Notes for %1 Take %2").arg(slate()).arg(currentTake_->integer(QStringLiteral("takeNumber")));
}

void ShotWindowController::appendToTakeNote(const QString& text) {
    // Needs a current take, and saves at once.
    currentTake_->setValue(QStringLiteral("takeNote"), takeNote() + text);
    production_.save(*currentTake_);
}

void ShotWindowController::insertTimecode() {
    if (!currentTake_ || !insertTimecodeEnabled()) return;
    const QString timecode = services_.timecode.currentTimecode(services_.clock());
    guarded("insertTimecode", [&] {
        // The first entry is written as "T " and later ones as ",T ".
        appendToTakeNote((takeNote().isEmpty() ? QStringLiteral("%1 ") : QStringLiteral(",%1 ")).arg(timecode));
    });
    emit takeNoteChanged();
}

void ShotWindowController::insertTimestamp() {
    if (!currentTake_) return;
    const QString time = services_.clock().toString(QStringLiteral("HH:mm:ss"));
    guarded("insertTimestamp", [&] {
        appendToTakeNote((takeNote().isEmpty() ? QStringLiteral("%1 ") : QStringLiteral(",%1 ")).arg(time));
    });
    emit takeNoteChanged();
}

void ShotWindowController::setTakeNote(const QString& text) {
    // Unchanged text is not saved again.
    if (!currentTake_ || text == takeNote()) return;
    guarded("takeNoteChanged", [&] {
        currentTake_->setValue(QStringLiteral("takeNote"), text);
        production_.save(*currentTake_);
    });
    emit takeNoteChanged();
}

void ShotWindowController::clearCurrentNote() { setTakeNote(QString()); }

// ---------------------------------------------------------------- closing

bool ShotWindowController::windowShouldClose() {
    // The window cannot close while a take is rolling.
    if (!takeRolling_) return true;
    inform(QStringLiteral("WARNING"), QStringLiteral("A take is currently rolling. You must first CUT the active take "
                                                     "and then you can dismiss the shot window."));
    return false;
}

}  // namespace kestrix
