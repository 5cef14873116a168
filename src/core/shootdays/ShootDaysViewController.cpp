/*
 * Drives the shoot-days window. It keeps the list of counting days and the one day being edited,
 * together with that day's scenes, totals, setups and clips, and turns the user's edits into saved
 * records plus Qt signals for the view. `refreshShootDays` rebuilds the list and then reselects a
 * day. `setCurrentlyEditingShootDay` reloads the day and, through `fillCurrentDay`, every panel
 * that depends on it, which is why larger changes end in one of these two calls. Edits write into
 * `currentDay_`, are saved with `saveCurrentDay`, and run inside `guarded`, so a thrown
 * `std::exception` becomes a failure message and a false result. Notifications reach `observe`,
 * which refreshes the affected panel and is skipped while this controller is posting its own.
 */
#include "shootdays/ShootDaysViewController.h"

#include <QLocale>
#include <QTime>

#include "mail/MailHandoff.h"
#include "measures/MeasureText.h"
#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shootdays/CameraWrapMail.h"
#include "shootdays/ClockTimeFields.h"
#include "shootdays/DayClips.h"
#include "shootdays/DayScenes.h"
#include "shootdays/MealDurationFields.h"
#include "shootdays/SceneCreditController.h"
#include "shootdays/ShootDayDeletion.h"
#include "shootdays/ShootDayList.h"
#include "shootdays/ShootDayPermissions.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kOk = QStringLiteral("OK");
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kShotType = QStringLiteral("SHOT");
const QString kWildTrackType = QStringLiteral("Wild Track");

// Turns a notification symbol into the QString that the notification center posts and compares.
QString name(const char* symbol) {
    return QString::fromLatin1(symbol);
}

// The texts a day's editable fields may take besides clock times and meals.
bool isDayTextField(const QString& column) {
    // Only these three columns may be written through the generic path in `changeTextField`; any
    // other column is refused there.
    return column == QLatin1String("weatherNotes") || column == QLatin1String("todaysProductionOvertime") ||
           column == QLatin1String("thisWeeksProductionOvertime");
}

}  // namespace

ShootDaysViewController::ShootDaysViewController(Production& production, UserInterface& ui,
                                                 NotificationCenter& notifications, const MailHandoff& mail,
                                                 Clock clock, QObject* parent)
    : QObject(parent),
      production_(production),
      ui_(ui),
      notifications_(notifications),
      mail_(mail),
      clock_(std::move(clock)),
      schedule_(production) {
    // Every notification posted through the center passes through `observe`, which picks out the
    // ones that concern this window.
    connect(&notifications_, &NotificationCenter::posted, this, &ShootDaysViewController::observe);
}

ShootDaysViewController::~ShootDaysViewController() = default;

QString ShootDaysViewController::windowTitle() const {
    return QStringLiteral("%1 - %2").arg(Messages::text("SHOOTDAYS"), production_.title());
}

// Returns false and shows the failure under the operation's name when `work` throws a
// `std::exception`. Other exception types are not caught. Callers usually still emit their signals
// afterwards, so the view re-reads the state whether or not the work succeeded.
bool ShootDaysViewController::guarded(const char* operation, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ui_.showFailure(QStringLiteral("Shoot Days"), QString::fromLatin1(operation), error);
        return false;
    }
}

// ---------------------------------------------------------------- day list

void ShootDaysViewController::refreshShootDays() {
    // The list is rebuilt from the store each time, and the selection is then restored against the
    // new rows before the view is told.
    guarded("refreshShootDays", [this] {
        shootDays_ = schedule_.accountingDaysInUse();
        list_ = ShootDayList(schedule_, production_.productionType()).build(shootDays_);
        reselectAfterRefresh();
        emit shootDaysChanged();
    });
}

void ShootDaysViewController::reselectAfterRefresh() {
    // The current day's row is tried first. If that day is gone, the same row index is reused when
    // it still holds a day; row 0 is never reused this way, because the check requires an index of
    // 1 or more.
    int row = rowOfDay(currentDayUUID());
    if (row < 0 && lastSelectedShootDayRow_ >= 1 && lastSelectedShootDayRow_ < list_.size() &&
        list_[lastSelectedShootDayRow_].isDay())
        row = lastSelectedShootDayRow_;
    // With no row to select, a day still being edited is cleared so the panels stop showing a day
    // that left the list.
    if (row < 0) {
        if (currentDay_) setCurrentlyEditingShootDay({});
        return;
    }
    lastSelectedShootDayRow_ = row;
    setCurrentlyEditingShootDay(list_[row].stripBoardDayUUID);
}

// Returns -1 for an empty UUID or a day not in the list, which `reselectAfterRefresh` treats as
// "not found".
int ShootDaysViewController::rowOfDay(const QString& stripBoardDayUUID) const {
    if (stripBoardDayUUID.isEmpty()) return -1;
    for (int row = 0; row < list_.size(); ++row)
        if (list_[row].stripBoardDayUUID == stripBoardDayUUID) return row;
    return -1;
}

void ShootDaysViewController::selectRow(int row) {
    // Out-of-range rows and rows that are not days, such as group rows, are ignored, so the
    // selection never points at a non-day row.
    if (row < 0 || row >= list_.size() || !list_[row].isDay()) return;
    lastSelectedShootDayRow_ = row;
    setCurrentlyEditingShootDay(list_[row].stripBoardDayUUID);
}

void ShootDaysViewController::setCurrentlyEditingShootDay(const QString& stripBoardDayUUID) {
    guarded("setCurrentlyEditingShootDay", [&] {
        // An empty or unknown UUID gives nullopt, and a cleared day (accounting number below 1) is
        // dropped. Both leave no current day.
        currentDay_ = schedule_.day(stripBoardDayUUID);
        if (currentDay_ && !ShootDaySchedule::counts(*currentDay_)) currentDay_.reset();
        fillCurrentDay();
    });
    // Emitted even when loading failed, so the view always re-reads the (possibly empty) current
    // day.
    emit currentDayChanged();
}

void ShootDaysViewController::fillCurrentDay() {
    // Clips and every panel are cleared before the early return, so no data of the previous day
    // remains when no day is current.
    loadClips();
    scenes_.clear();
    totals_ = {};
    setups_.clear();
    if (!currentDay_) return;
    const DayScenes dayScenes(production_, schedule_);
    scenes_ = dayScenes.rowsFor(currentDayUUID());
    totals_ = dayScenes.totalsFor(currentDayUUID());
    setups_ = DaySetups(production_).loadSetups(currentDayUUID());
}

void ShootDaysViewController::loadClips() {
    slateClips_.clear();
    wildTrackClips_.clear();
    if (!currentDay_) return;
    const DayClips clips(production_);
    slateClips_ = clips.clipsFor(currentDayUUID(), DayClips::Kind::Slates);
    wildTrackClips_ = clips.clipsFor(currentDayUUID(), DayClips::Kind::WildTracks);
}

void ShootDaysViewController::reloadCurrentDay() {
    // Re-reads the stored record only when a day is current. If the day has vanished from the
    // store, this leaves no current day.
    if (currentDay_) currentDay_ = schedule_.day(currentDayUUID());
}

void ShootDaysViewController::saveCurrentDay() {
    // Precondition: `currentDay_` is set. Every caller checks it before calling.
    production_.save(*currentDay_);
}

void ShootDaysViewController::shootDayUp() {
    moveReportGroup(-1);
}

void ShootDaysViewController::shootDayDown() {
    moveReportGroup(+1);
}

// `step` is -1 or +1 and shifts only this day's report group, then saves. The list is refreshed
// afterwards so its grouping and order follow the new number.
void ShootDaysViewController::moveReportGroup(int step) {
    if (!currentDay_) return;
    const ShootDayControls allowed = controls();
    // The same rules that enable the view's buttons also guard the action itself, so calling it
    // directly cannot move a day past those limits.
    if ((step < 0 && !allowed.upEnabled) || (step > 0 && !allowed.downEnabled)) return;
    guarded(step < 0 ? "shootDayUp" : "shootDayDown", [&] {
        currentDay_->setValue(QStringLiteral("reportGroup"),
                              currentDay_->integer(QStringLiteral("reportGroup")) + step);
        saveCurrentDay();
    });
    refreshShootDays();
}

// Returns true only when the day was deleted. Permission is checked first, then any undeleted
// shots on the day, and then the user must confirm.
bool ShootDaysViewController::deleteShootDay() {
    if (!currentDay_) return false;
    const QString title = Messages::text("MESSAGE111TITLE");
    if (!mayEditCurrentDay()) {
        ui_.alert(title, Messages::text("SHOOTDAYNOTINUNIT"), {kOk});
        return false;
    }
    if (schedule_.anyShotsForStripBoardDayUUID(currentDayUUID())) {
        ui_.alert(title, Messages::text("MESSAGE111"), {kOk});
        return false;
    }
    const QString which = schedule_.dayAndUnitTitle(*currentDay_);
    // The answer is compared by position: 2 is the second button, YES, of {NO, YES}.
    if (ui_.alert(title, Messages::text("MESSAGE112").arg(which), {kNo, kYes}) != 2) return false;
    const QString deleted = currentDayUUID();
    const bool done =
        guarded("deleteShootDay", [&] { ShootDayDeletion(production_).deleteStripBoardDay(deleted, true); });
    // The old row index is dropped so that `reselectAfterRefresh` does not jump to whichever day
    // moved into the deleted day's row.
    lastSelectedShootDayRow_ = -1;
    setCurrentlyEditingShootDay({});
    refreshShootDays();
    if (done) postShootDaysChanged(deleted);
    return done;
}

void ShootDaysViewController::postShootDaysChanged(const QString& stripBoardDayUUID) {
    // While set, `observe` ignores everything, so a synchronous delivery of this very notification
    // does not trigger a second refresh here.
    posting_ = true;
    notifications_.post(name(notifications::ShootDaysChanged), stripBoardDayUUID);
    posting_ = false;
}

// ---------------------------------------------------------------- header and permissions

ShootDayHeader ShootDaysViewController::header() const {
    // With no current day the header is empty, not a stale title.
    if (!currentDay_) return {};
    return {currentDay_->text(QStringLiteral("title")),
            QLocale().toString(ShootDaySchedule::dateOf(*currentDay_), QLocale::ShortFormat),
            schedule_.unitTitleForStripBoardDay(*currentDay_), schedule_.blockTitleForStripBoardDay(*currentDay_)};
}

QString ShootDaysViewController::currentUnitUUID() const {
    return currentDay_ ? schedule_.unitUUIDForStripBoardDay(*currentDay_) : QString();
}

bool ShootDaysViewController::mayEditCurrentDay() const {
    return currentDay_ && ShootDayPermissions(production_).currentUserMayEditDayOfUnit(currentUnitUUID());
}

// All controls stay hidden or disabled when no day is current; the fields are filled only once a
// day exists.
ShootDayControls ShootDaysViewController::controls() const {
    ShootDayControls shown;
    if (!currentDay_) return shown;
    const bool mayEdit = mayEditCurrentDay();
    const qint64 group = currentDay_->integer(QStringLiteral("reportGroup"));
    shown.dayPanelVisible = true;
    shown.deleteVisible = mayEdit;
    shown.upDownVisible = true;
    // Group 1 cannot move up, so the report group never drops below 1.
    shown.upEnabled = group >= 2;
    // The day can move one past the highest group. With a last group of 4, a day in group 4 may
    // move down to 5, while group 5 cannot.
    shown.downEnabled = group <= schedule_.lastReportGroup();
    shown.addSlateVisible = mayEdit;
    shown.addWildTrackVisible = mayEdit;
    shown.weatherEditable = mayEdit;
    // Offered only while the day has neither slate nor wild-track clips.
    shown.startShootingVisible = mayEdit && slateClips_.isEmpty() && wildTrackClips_.isEmpty();
    const int type = production_.productionType();
    // Production types 1 and 2 hide the block field.
    shown.blockVisible = type != 1 && type != 2;
    return shown;
}

// The typed text is trimmed before use. An unchanged title returns true without saving. An empty
// title is refused, and so is one another counting day of the same unit already has.
bool ShootDaysViewController::changeDayTitle(const QString& typed) {
    if (!currentDay_) return false;
    const QString title = typed.trimmed();
    if (title == currentDay_->text(QStringLiteral("title"))) return true;
    if (title.isEmpty()) {
        // Only a deleted day is without a title.
        ui_.alert(Messages::text("SHOOTDAY"), QStringLiteral("A shoot day needs a title."), {kOk});
        return false;
    }
    if (schedule_.titleExistsForUnit(title, currentUnitUUID(), currentDayUUID())) {
        ui_.alert(Messages::text("SHOOTDAY"),
                  Messages::text("MESSAGE113").arg(title, schedule_.unitTitleForStripBoardDay(*currentDay_)), {kOk});
        return false;
    }
    const bool done = guarded("changeDayTitle", [&] {
        currentDay_->setValue(QStringLiteral("title"), title);
        saveCurrentDay();
    });
    // The list shows titles, so it is rebuilt even after a failed save to match the store.
    refreshShootDays();
    return done;
}

// ---------------------------------------------------------------- clock times

QDateTime ShootDaysViewController::stampNow() const {
    // Kept to the minute the user sees, so that pressing a button twice in
    // one minute records one time.
    QDateTime now = clock_();
    // Seconds and milliseconds are dropped: 14:07:42.5 becomes 14:07:00.
    now.setTime(QTime(now.time().hour(), now.time().minute()));
    return now;
}

// A day with an invalid or missing date falls back to the clock's date, so typed times are always
// tied to some calendar day.
QDate ShootDaysViewController::dayDate() const {
    const QDate date = currentDay_ ? ShootDaySchedule::dateOf(*currentDay_) : QDate();
    return date.isValid() ? date : clock_().date();
}

QString ShootDaysViewController::displayedTime(const QString& column) const {
    // Returns empty for a column that is not a clock time, so this cannot read arbitrary fields.
    if (!currentDay_ || !ClockTimeFields::isClockTime(column)) return {};
    return MeasureText::localizedTimeFromString(currentDay_->text(column));
}

void ShootDaysViewController::recordTime(const QString& column) {
    if (!currentDay_ || !ClockTimeFields::isClockTime(column)) return;
    guarded("recordTime", [&] {
        const QString stamp = MeasureText::timeStringForTransportingFromDate(stampNow());
        // Compared before overwriting and ignoring case. A second press in the same minute stores
        // the same stamp and sends no second camera-wrap mail.
        const bool changed = stamp.compare(currentDay_->text(column), Qt::CaseInsensitive) != 0;
        currentDay_->setValue(column, stamp);
        saveCurrentDay();
        if (column == ClockTimeFields::kCameraWrap && changed) sendCameraWrapEmail();
    });
    emit clockTimeChanged(column);
}

void ShootDaysViewController::sendCameraWrapEmail() {
    const CameraWrapMail mail(production_, schedule_, mail_);
    // Only a `CommandFailed` result raises an alert; other results pass silently. The mail carries
    // the time as the user sees it.
    if (mail.sendCameraWrapEmailWithTime(*currentDay_, displayedTime(ClockTimeFields::kCameraWrap)) ==
        MailHandoff::Result::CommandFailed)
        ui_.alert(
            QStringLiteral("Camera Wrap"),
            QStringLiteral("The camera wrap e-mail could not be handed to the mail program (%1).").arg(mail_.command()),
            {kOk});
}

// Blank text stores an empty string and so clears the time. Any other text must parse as a time on
// the day's date, or nothing is saved and false is returned.
bool ShootDaysViewController::enterTime(const QString& column, const QString& text) {
    if (!currentDay_ || !ClockTimeFields::isClockTime(column)) return false;
    QString stored;
    if (!text.trimmed().isEmpty()) {
        const std::optional<QDateTime> time = MeasureText::timeFromStringMultipleFormats(text, dayDate());
        if (!time) {
            ui_.popover(QStringLiteral("Time"), QStringLiteral("You have entered an invalid time."), {kOk});
            // Emitted on failure too, so the view puts back the stored value in place of the
            // rejected text.
            emit clockTimeChanged(column);
            return false;
        }
        stored = MeasureText::timeStringForTransportingFromDate(*time);
    }
    const bool done = guarded("enterTime", [&] {
        currentDay_->setValue(column, stored);
        saveCurrentDay();
    });
    emit clockTimeChanged(column);
    // Times can change what the list shows, so it is rebuilt after saving.
    refreshShootDays();
    return done;
}

QString ShootDaysViewController::mealDurationText(const QString& column) const {
    if (!currentDay_ || !MealDurationFields::isMealDuration(column)) return {};
    return QString::number(currentDay_->integer(column));
}

bool ShootDaysViewController::enterMealDuration(const QString& column, const QString& text) {
    if (!currentDay_ || !MealDurationFields::isMealDuration(column)) return false;
    bool isNumber = false;
    const QString trimmed = text.trimmed();
    // Blank means 0 minutes. "45" gives 45, while "4.5", "abc" and "-5" are rejected by the check
    // below.
    const int minutes = trimmed.isEmpty() ? 0 : trimmed.toInt(&isNumber);
    if ((!trimmed.isEmpty() && !isNumber) || minutes < 0) {
        ui_.popover(QStringLiteral("Meal"), QStringLiteral("Enter the length of the meal in whole minutes."), {kOk});
        emit clockTimeChanged(column);
        return false;
    }
    // The view is signalled on both paths so the field shows what is stored.
    const bool done = guarded("enterMealDuration", [&] {
        currentDay_->setValue(column, minutes);
        saveCurrentDay();
    });
    emit clockTimeChanged(column);
    return done;
}

QString ShootDaysViewController::weatherNotes() const {
    return currentDay_ ? currentDay_->text(QStringLiteral("weatherNotes")) : QString();
}

// Unlike the generic text path, weather notes require edit permission for the day's unit.
bool ShootDaysViewController::changeWeatherNotes(const QString& text) {
    if (!currentDay_) return false;
    if (!mayEditCurrentDay()) {
        ui_.alert(Messages::text("SHOOTDAY"), Messages::text("SHOOTDAYNOTINUNIT"), {kOk});
        return false;
    }
    return guarded("changeWeatherNotes", [&] {
        currentDay_->setValue(QStringLiteral("weatherNotes"), text);
        saveCurrentDay();
    });
}

// Title, weather notes, clock times and meal durations are routed to their own methods before the
// generic path is tried, so their checks always run.
bool ShootDaysViewController::changeTextField(const QString& column, const QString& text) {
    if (column == QLatin1String("title")) return changeDayTitle(text);
    if (column == QLatin1String("weatherNotes")) return changeWeatherNotes(text);
    if (ClockTimeFields::isClockTime(column)) return enterTime(column, text);
    if (MealDurationFields::isMealDuration(column)) return enterMealDuration(column, text);
    if (!currentDay_ || !isDayTextField(column)) return false;
    return guarded("changeTextField", [&] {
        currentDay_->setValue(column, text);
        saveCurrentDay();
    });
}

// ---------------------------------------------------------------- notes

std::optional<Record> ShootDaysViewController::noteOfType(int noteType) const {
    // When several undeleted notes of one type exist, the first by sort order and then creation
    // date is the one shown and edited.
    if (!currentDay_) return std::nullopt;
    const QList<Record> notes =
        production_.store().select(QStringLiteral("tblStripBoardDayNote"),
                                   QStringLiteral("stripBoardDayUUID=? AND noteType=? AND DeletedFlag = 0"),
                                   {currentDayUUID(), noteType}, QStringLiteral("sortOrder, creationDate"));
    if (notes.isEmpty()) return std::nullopt;
    return notes.first();
}

QString ShootDaysViewController::noteText(int noteType) const {
    const std::optional<Record> note = noteOfType(noteType);
    return note ? note->text(QStringLiteral("noteText")) : QString();
}

void ShootDaysViewController::changeNoteText(int noteType, const QString& text) {
    // Types outside the ProductionNotes..OnSetNotes range are ignored.
    if (!currentDay_ || noteType < ProductionNotes || noteType > OnSetNotes) return;
    guarded("changeNoteText", [&] {
        std::optional<Record> note = noteOfType(noteType);
        // An existing note is updated even to an empty text. Only when none exists does empty text
        // create nothing.
        if (note) {
            note->setValue(QStringLiteral("noteText"), text);
            production_.save(*note);
            return;
        }
        if (text.isEmpty()) return;
        Record created = production_.newRecord(QStringLiteral("tblStripBoardDayNote"));
        created.setValue(QStringLiteral("stripBoardDayUUID"), currentDayUUID());
        created.setValue(QStringLiteral("noteType"), noteType);
        created.setValue(QStringLiteral("noteText"), text);
        created.setValue(QStringLiteral("noteOwnerUUID"),
                         production_.currentUser() ? production_.currentUser()->uuid() : QString());
        // The creation date is taken from the injected clock, so it follows the same time source
        // as the stamped times.
        created.setValue(QStringLiteral("creationDate"), MeasureText::timeStringForTransportingFromDate(clock_()));
        production_.insert(created);
    });
}

// ---------------------------------------------------------------- scenes

void ShootDaysViewController::refreshScenes() {
    // With no current day, both scenes and totals are reset to empty.
    guarded("refreshScenes", [this] {
        const DayScenes dayScenes(production_, schedule_);
        scenes_ = currentDay_ ? dayScenes.rowsFor(currentDayUUID()) : QList<DaySceneRow>();
        totals_ = currentDay_ ? dayScenes.totalsFor(currentDayUUID()) : DayTotals();
    });
    emit scenesChanged();
}

void ShootDaysViewController::oweInsertsChanged(const QString& sceneUUID, bool owesInserts) {
    guarded("oweInsertsChanged", [&] {
        // An unknown scene UUID leaves nothing changed, but the scenes are still refreshed.
        std::optional<Record> scene = production_.get(QStringLiteral("tblScene"), sceneUUID);
        if (!scene) return;
        scene->setValue(QStringLiteral("oweInsertsFlag"), owesInserts ? 1 : 0);
        production_.save(*scene);
    });
    refreshScenes();
}

// Returns null for an unknown scene. The caller owns the returned controller.
std::unique_ptr<SceneCreditController> ShootDaysViewController::creditScene(const QString& sceneUUID) {
    if (!production_.get(QStringLiteral("tblScene"), sceneUUID)) return nullptr;
    return std::make_unique<SceneCreditController>(production_, ui_, notifications_, sceneUUID, currentDayUUID());
}

// ---------------------------------------------------------------- clips

QString ShootDaysViewController::totalSlatesText() const {
    // Counts distinct slates, while `totalSlateClipsText` counts every clip, so several clips of
    // one slate add one here.
    return Messages::text("TOTALSLATES").arg(DayClips::distinctSlates(slateClips_));
}

QString ShootDaysViewController::totalSlateClipsText() const {
    return Messages::text("TOTALCLIPS").arg(slateClips_.size());
}

QString ShootDaysViewController::totalWildTracksText() const {
    return Messages::text("TOTALWILDTRACKS").arg(DayClips::distinctSlates(wildTrackClips_));
}

QString ShootDaysViewController::totalWildTrackClipsText() const {
    return Messages::text("TOTALCLIPS").arg(wildTrackClips_.size());
}

bool ShootDaysViewController::dropOnShootDay(const QString& dragText, const QString& targetStripBoardDayUUID) {
    DayClips::Kind kind = DayClips::Kind::Slates;
    QString clipUUID;
    const std::optional<Record> target = schedule_.day(targetStripBoardDayUUID);
    // The drop is refused when the drag text cannot be read or the target day is missing or
    // cleared.
    if (!DayClips::readDragText(dragText, &kind, &clipUUID) || !target || !ShootDaySchedule::counts(*target))
        return false;
    // A wild track dropped on another day is accepted and stays where it is.
    if (kind == DayClips::Kind::WildTracks) return true;
    QString movedShotUUID;
    guarded("acceptedShotCompleteClip",
            [&] { movedShotUUID = DayClips(production_).moveShotOfClipToDay(clipUUID, targetStripBoardDayUUID); });
    // Nothing was moved, or the move failed, so the panels stay as they are while the drop still
    // counts as accepted.
    if (movedShotUUID.isEmpty()) return true;
    // Only the moved shot's clips are removed from this day's slate list, so the whole clip list
    // is not reloaded.
    slateClips_.removeIf([&](const DayClipRow& row) { return row.shotUUID == movedShotUUID; });
    emit clipsChanged();
    refreshScenes();
    loadSetups();
    return true;
}

// ---------------------------------------------------------------- setups

QList<DaySetups::EpisodeChoice> ShootDaysViewController::episodeChoices() const {
    return DaySetups(production_).episodeChoices();
}

void ShootDaysViewController::changeSetupEpisode(const QString& shotUUID, const QString& episodeUUID) {
    guarded("changeSetupEpisode", [&] {
        DaySetups setups(production_);
        setups.changeEpisode(shotUUID, episodeUUID);
        // Setups are reloaded only for a current day; otherwise the list is emptied.
        setups_ = currentDay_ ? setups.loadSetups(currentDayUUID()) : QList<DaySetupRow>();
    });
    emit setupsChanged();
}

void ShootDaysViewController::loadSetups() {
    guarded("loadSetups", [this] {
        setups_ = currentDay_ ? DaySetups(production_).loadSetups(currentDayUUID()) : QList<DaySetupRow>();
    });
    emit setupsChanged();
}

// ---------------------------------------------------------------- shooting

void ShootDaysViewController::addSlate() {
    if (!currentDay_ || !mayEditCurrentDay()) return;
    const QString message = QStringLiteral("Are you sure you want to add a shot to shoot day: %1")
                                .arg(currentDay_->text(QStringLiteral("title")));
    // The answer is compared by position: 1 is the first button, YES, of {YES, NO}.
    if (ui_.alert(Messages::text("MESSAGE1018TITLE"), message, {kYes, kNo}) != 1) return;
    emit shotWindowRequested(currentDayUUID(), kShotType);
}

void ShootDaysViewController::addWildTrack() {
    if (!currentDay_ || !mayEditCurrentDay()) return;
    emit shotWindowRequested(currentDayUUID(), kWildTrackType);
}

void ShootDaysViewController::openSetup(const QString& shotUUID, const QString& takeUUID) {
    if (!currentDay_ || shotUUID.isEmpty()) return;
    const std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), shotUUID);
    if (!shot) return;
    QString take = takeUUID;
    if (take.isEmpty()) {
        // Takes are sorted by ascending take number, so with no take given the last one is the
        // highest. For takes 1, 2 and 3 this opens take 3. A shot without takes opens nothing.
        const QList<Record> takes = production_.store().select(QStringLiteral("tblTake"), QStringLiteral("shotUUID = ?"),
                                                               {shotUUID}, QStringLiteral("takeNumber"));
        if (takes.isEmpty()) return;
        take = takes.last().uuid();
    }
    const bool wildTrack = shot->text(QStringLiteral("shotType")) == kWildTrackType;
    // The shot's own day is sent, which can differ from the day being edited.
    emit setupOpenRequested(shot->text(QStringLiteral("stripBoardDayUUID")), wildTrack ? kWildTrackType : kShotType, take);
}

// ---------------------------------------------------------------- notifications

void ShootDaysViewController::observe(const QString& notification, const QVariant& object) {
    // Skips everything posted while `postShootDaysChanged` is running.
    if (posting_) return;
    const QString firstShotColumn = firstShotColumnOf(notification);
    if (!firstShotColumn.isEmpty()) {
        // First-shot times matter only when the notification names the day being edited.
        if (currentDay_ && object.toString() == currentDayUUID()) showFirstShot(firstShotColumn);
    } else if (notification == name(notifications::SceneCredited)) {
        refreshScenes();
    } else if (notification == name(notifications::ShootDaysChanged)) {
        refreshShootDays();
    } else if (changesTheDaysShots(notification)) {
        reloadCurrentDay();
        // Passing the same UUID reloads the day and refills clips, scenes, totals and setups in
        // one step.
        setCurrentlyEditingShootDay(currentDayUUID());
    }
}

QString ShootDaysViewController::firstShotColumnOf(const QString& notification) {
    if (notification == name(notifications::FirstShot)) return ClockTimeFields::kFirstShot;
    if (notification == name(notifications::FirstShotAfterLunch)) return ClockTimeFields::kFirstShotAfterLunch;
    if (notification == name(notifications::FirstShotAfterDinner)) return ClockTimeFields::kFirstShotAfterDinner;
    return {};
}

// Notifications that may change the current day's shots, clips or cameras, each of which needs a
// full reload of the day.
bool ShootDaysViewController::changesTheDaysShots(const QString& notification) {
    for (const char* symbol : {notifications::RefreshShootDayView, notifications::ShotChangedInShotWindow,
                               notifications::CamerasChangedInShotWindow, notifications::ScenesInShotChanged,
                               notifications::ShotAddedNoCamera, notifications::ShotCompleteClipAdded,
                               notifications::WildTrackCompleteClipAdded})
        if (notification == name(symbol)) return true;
    return false;
}

void ShootDaysViewController::showFirstShot(const QString& column) {
    // The shot window wrote the time; only that field is read again.
    guarded("firstShotNotification", [&] {
        // Other fields of `currentDay_` keep their values in memory. If the stored day is not
        // found, nothing changes but the signal is still emitted.
        if (const std::optional<Record> stored = schedule_.day(currentDayUUID())) {
            currentDay_->setValue(column, stored->value(column));
            currentDay_->markSaved();
        }
    });
    emit clockTimeChanged(column);
}

}  // namespace kestrix
