/*
 * Drives the scene window for the one scene held in scene_. Reads format its fields; edits parse
 * the typed text, refuse bad input with a message, write scene_ back inside a Transaction and emit
 * signals so the window and scene list redraw. Each public edit runs inside guarded, which on an
 * exception reports it and reloads scene_ from the store. Length and omit/include changes also go
 * through logChange, which may ask for a shoot day and can cancel the edit. Next and previous step
 * through sceneOrder by UUID.
 */
#include "script/scene/SceneWindowController.h"

#include "app/scenes/ManualEighthsChangeLog.h"
#include "app/scenes/SceneQueries.h"
#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "script/scene/SceneFieldText.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Column and table names used throughout. kYes and kNo are button labels, and the dialogs answer
// with the 1-based position of the button pressed.
const QString kScene = QStringLiteral("tblScene");
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kOK = QStringLiteral("OK");
const QString kIncluded = QStringLiteral("includedFlag");
const QString kEighths = QStringLiteral("scriptedEighths");
const QString kErt = QStringLiteral("estimatedRunningTime");
const QString kArt = QStringLiteral("actualRunningTime");

// Change kinds handed to the manual change log as an int. Grew and Shrank carry the difference in
// eighths; Added and Removed carry the scene's whole length.
enum ChangeType { Added = 1, Removed = 2, Grew = 3, Shrank = 4 };

}  // namespace

// The injected clock goes to the stopwatch, and today_ supplies the date used when choosing a
// shoot day.
SceneWindowController::SceneWindowController(Services services, QString episodeUUID, bool wishList, QObject* parent)
    : QObject(parent),
      production_(services.production),
      ui_(services.ui),
      notifications_(services.notifications),
      shootDayPicker_(std::move(services.shootDayPicker)),
      today_(std::move(services.today)),
      episodeUUID_(std::move(episodeUUID)),
      wishList_(wishList),
      stopwatch_(std::move(services.clock)) {}

SceneWindowController::~SceneWindowController() = default;

// Runs one edit and returns its own result. On a std::exception it shows the failure, re-reads
// scene_ and emits sceneLoaded so every field is redrawn from the store, then returns false.
bool SceneWindowController::guarded(const char* operation, const std::function<bool()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        ui_.showFailure(kWindowName, QString::fromLatin1(operation), error);
        if (scene_) scene_ = production_.get(kScene, scene_->uuid());  // what the rolled-back transaction left
        emit sceneLoaded();
        return false;
    }
}

// Shows an informational message and returns false, so a rejected edit can end with return
// refuse(...).
bool SceneWindowController::refuse(const QString& title, const QString& message) {
    ui_.inform(title, message);
    return false;
}

// ---------------------------------------------------------------- the scene

bool SceneWindowController::setScene(const QString& sceneUUID) {
    // An unknown UUID keeps the current scene loaded and emits nothing.
    const std::optional<Record> scene = production_.get(kScene, sceneUUID);
    if (!scene) return false;
    scene_ = scene;
    emit sceneLoaded();
    return true;
}

bool SceneWindowController::isOmitted() const {
    // includedFlag 0 means omitted; with no scene loaded the result is false.
    return scene_ && scene_->integer(kIncluded) == 0;
}

QString SceneWindowController::windowTitle() const {
    if (!scene_) return kWindowName;
    const QString number = scene_->text(QStringLiteral("sceneNumber"));
    // Example: scene number 12A gives "Scene 12A", or "Wish List Scene 12A" in a wish-list window.
    return wishList_ ? QStringLiteral("Wish List Scene %1").arg(number) : QStringLiteral("Scene %1").arg(number);
}

QStringList SceneWindowController::sceneOrder() const {
    // An order set through setSceneOrder takes precedence; otherwise the episode's current or
    // wish-list scenes are used, as SceneQueries returns them.
    if (sceneOrder_) return sceneOrder_();
    const SceneQueries queries(production_);
    QStringList order;
    for (const Record& scene :
         wishList_ ? queries.retainScenesWishList(episodeUUID_) : queries.retainScenesCurrent(episodeUUID_))
        order << scene.uuid();
    return order;
}

std::optional<QString> SceneWindowController::neighbour(int offset) const {
    if (!scene_) return std::nullopt;
    const QStringList order = sceneOrder();
    // The loaded scene is looked up by UUID in an order computed afresh on each call. Example:
    // with order [a, b, c], scene b and offset 1 give c, while scene c gives nullopt; a scene
    // missing from the order has no neighbours.
    const qsizetype at = order.indexOf(scene_->uuid());
    if (at < 0 || at + offset < 0 || at + offset >= order.size()) return std::nullopt;
    return order[at + offset];
}

bool SceneWindowController::sceneNext() {
    const std::optional<QString> next = neighbour(1);
    // setScene can still fail when the neighbour's record is not found.
    return next && setScene(*next);
}

bool SceneWindowController::scenePrevious() {
    const std::optional<QString> previous = neighbour(-1);
    return previous && setScene(*previous);
}

// ---------------------------------------------------------------- field texts

QString SceneWindowController::titleOf(const QString& table, const QString& uuid) const {
    // An empty UUID means the link is unset, so no lookup is made.
    if (uuid.isEmpty()) return {};
    const std::optional<Record> record = production_.get(table, uuid);
    return record ? record->text(QStringLiteral("title")) : QString();
}

QString SceneWindowController::fieldText(SceneField field) const {
    if (!scene_) return {};
    const Record& s = *scene_;
    switch (field) {
        case SceneField::SceneNumber: return s.text(QStringLiteral("sceneNumber"));
        case SceneField::IntExt: return titleOf(QStringLiteral("tblIntExt"), s.text(QStringLiteral("intExtUUID")));
        case SceneField::Location:
            return titleOf(QStringLiteral("tblSceneLocation"), s.text(QStringLiteral("sceneLocationUUID")));
        case SceneField::TimeOfDay: {
            // A stored extension, which setTimeOfDay saves as the upper-cased typed text, is shown
            // in place of the linked day/night title.
            const QString extension = s.text(QStringLiteral("extension"));
            return extension.isEmpty() ? titleOf(QStringLiteral("tblDayNight"), s.text(QStringLiteral("dayNightUUID")))
                                       : extension;
        }
        case SceneField::Act: return s.text(QStringLiteral("act"));
        case SceneField::ScriptDay: return s.text(QStringLiteral("scriptDay"));
        case SceneField::ScriptDayOfWeek:
            // The stored number is turned into a weekday name by SceneFieldText.
            return SceneFieldText::dayOfWeekName(int(s.integer(QStringLiteral("scriptDayOfWeek"))));
        case SceneField::ScriptDate: return s.text(QStringLiteral("scriptDate"));
        case SceneField::ScriptTime: return s.text(QStringLiteral("scriptTime"));
        case SceneField::ScriptPageNumber: return s.text(QStringLiteral("scriptPageNumber"));
        // Pages and Eighths both show scriptedEighths, one as page text and the other as the raw
        // count.
        case SceneField::Pages: return MeasureText::stringWithPages(int(s.integer(kEighths)));
        case SceneField::Eighths: return QString::number(s.integer(kEighths));
        case SceneField::Ert: return MeasureText::stringWithMinSec(int(s.integer(kErt)));
        case SceneField::Art: return MeasureText::stringWithMinSec(int(s.integer(kArt)));
        case SceneField::Slug: return s.text(QStringLiteral("slug"));
    }
    return {};
}

bool SceneWindowController::fieldEditable(SceneField field) const {
    // Every field of an included scene is editable; on an omitted scene, the fields
    // SceneFields::lockedWhenOmitted names are not.
    return scene_ && !(isOmitted() && SceneFields::lockedWhenOmitted(field));
}

QString SceneWindowController::varianceText() const {
    if (!scene_) return {};
    const double credited = scene_->real(QStringLiteral("totalSecondsCredited"));
    // No credited time shows 0:00 rather than a negative variance. Otherwise the result is
    // credited seconds minus the estimate, truncated: 95.7 credited against an ERT of 90 shows 5
    // seconds.
    if (credited == 0) return QStringLiteral("0:00");
    return MeasureText::stringWithMinSec(int(credited - scene_->integer(kErt)));
}

namespace {
// Titles of the undeleted rows of a lookup table, in sortOrder with ties broken by title.
QStringList titlesOf(Production& production, const QString& table) {
    QStringList titles;
    for (const Record& record : production.store().select(table, QStringLiteral("DeletedFlag = 0"), {},
                                                          QStringLiteral("sortOrder, title")))
        titles << record.text(QStringLiteral("title"));
    return titles;
}
}  // namespace

QStringList SceneWindowController::intExtTitles() const { return titlesOf(production_, QStringLiteral("tblIntExt")); }
QStringList SceneWindowController::locationTitles() const {
    // Locations are re-sorted alphabetically ignoring case, so their sortOrder does not apply
    // here.
    QStringList titles = titlesOf(production_, QStringLiteral("tblSceneLocation"));
    titles.sort(Qt::CaseInsensitive);
    return titles;
}
QStringList SceneWindowController::timeOfDayTitles() const {
    return titlesOf(production_, QStringLiteral("tblDayNight"));
}

// Returns the first undeleted row, in sortOrder then rowid, whose trimmed title equals the given
// title ignoring case; among duplicate titles the earliest wins.
std::optional<Record> SceneWindowController::recordTitled(const QString& table, const QString& title) const {
    for (const Record& record : production_.store().select(table, QStringLiteral("DeletedFlag = 0"), {},
                                                           QStringLiteral("sortOrder, rowid")))
        if (record.text(QStringLiteral("title")).trimmed().compare(title, Qt::CaseInsensitive) == 0) return record;
    return std::nullopt;
}

// ---------------------------------------------------------------- edits

bool SceneWindowController::controlTextDidEndEditing(SceneField field, const QString& text) {
    if (!scene_) return false;
    return guarded("controlTextDidEndEditing", [&] {
        if (!fieldEditable(field))
            return refuse(Messages::text("OMITTEDSCENETITLE"), Messages::text("OMITTEDSCENE"));
        // Every field except the slug is trimmed before it is parsed or stored; the slug is stored
        // exactly as typed.
        const QString typed = text.trimmed();
        switch (field) {
            case SceneField::SceneNumber: return setSceneNumber(typed);
            case SceneField::IntExt: return setIntExt(typed);
            case SceneField::Location: return setLocation(typed);
            case SceneField::TimeOfDay: return setTimeOfDay(typed);
            case SceneField::Pages:
            case SceneField::Eighths: {
                // Pages and Eighths both end in setLength and differ only in how the text is
                // parsed into eighths.
                const std::optional<int> eighths = field == SceneField::Pages ? SceneFieldText::eighthsFromPages(typed)
                                                                              : SceneFieldText::eighthsFromEighths(typed);
                if (!eighths) return refuse(Messages::text("BADLENGTHTITLE"), Messages::text("BADLENGTH").arg(typed));
                return setLength(*eighths);
            }
            case SceneField::Ert:
            case SceneField::Art: {
                const std::optional<int> seconds = SceneFieldText::secondsFromMinSec(typed);
                if (!seconds) return refuse(Messages::text("BADTIMETITLE"), Messages::text("BADTIME").arg(typed));
                return setRunningTimeSeconds(field, *seconds);
            }
            // The weekday is stored as its parsed number and saved even when unchanged, unlike
            // setText, which skips equal values.
            case SceneField::ScriptDayOfWeek: {
                const std::optional<int> day = SceneFieldText::dayOfWeek(typed);
                if (!day) return refuse(Messages::text("BADDAYTITLE"), Messages::text("BADDAY").arg(typed));
                scene_->setValue(QStringLiteral("scriptDayOfWeek"), *day);
                saveScene(field);
                return true;
            }
            case SceneField::ScriptDate: {
                const std::optional<QString> date = SceneFieldText::scriptDate(typed);
                if (!date) return refuse(Messages::text("BADDATETITLE"), Messages::text("BADDATE").arg(typed));
                return setText(field, QStringLiteral("scriptDate"), *date);
            }
            case SceneField::Act: return setText(field, QStringLiteral("act"), typed);
            case SceneField::ScriptDay: return setText(field, QStringLiteral("scriptDay"), typed);
            case SceneField::ScriptTime: return setText(field, QStringLiteral("scriptTime"), typed);
            case SceneField::ScriptPageNumber: return setText(field, QStringLiteral("scriptPageNumber"), typed);
            case SceneField::Slug: return setText(field, QStringLiteral("slug"), text);
        }
        return false;
    });
}

bool SceneWindowController::setRunningTime(SceneField field, const QString& minutes, const QString& seconds) {
    // Only the two running-time fields are accepted; any other field returns false with no
    // message.
    if (!scene_ || (field != SceneField::Ert && field != SceneField::Art)) return false;
    return guarded("controlTextDidEndEditing", [&] {
        if (!fieldEditable(field))
            return refuse(Messages::text("OMITTEDSCENETITLE"), Messages::text("OMITTEDSCENE"));
        // SceneFieldText combines both halves into total seconds; the error message shows them
        // back as minutes:seconds.
        const std::optional<int> total = SceneFieldText::secondsFromMinutesAndSeconds(minutes, seconds);
        if (!total)
            return refuse(Messages::text("BADTIMETITLE"),
                          Messages::text("BADTIME").arg(QStringLiteral("%1:%2").arg(minutes, seconds)));
        return setRunningTimeSeconds(field, *total);
    });
}

// Shared by every edit: saves scene_, tells the window which field changed, refreshes the
// scene-list column that shows that field if there is one, and recalculates statistics. Callers
// set the values and open any transaction first.
void SceneWindowController::saveScene(SceneField field) {
    production_.save(*scene_);
    emit fieldChanged(field);
    const QString column = SceneFields::listColumn(field);
    if (!column.isEmpty()) emit refreshSceneInScenesListForColumn(scene_->uuid(), column);
    emit fillStatistics();
}

bool SceneWindowController::setText(SceneField field, const QString& column, const QString& value) {
    // An unchanged value counts as success without saving or emitting anything.
    if (scene_->text(column) == value) return true;
    scene_->setValue(column, value);
    saveScene(field);
    return true;
}

// Checks the same scene set that navigation uses, skipping this scene. Numbers are trimmed and
// compared ignoring case, so 12a clashes with 12A.
bool SceneWindowController::sceneNumberTaken(const QString& number) const {
    const SceneQueries queries(production_);
    const QList<Record> others =
        wishList_ ? queries.retainScenesWishList(episodeUUID_) : queries.retainScenesCurrent(episodeUUID_);
    for (const Record& other : others)
        if (other.uuid() != scene_->uuid() &&
            other.text(QStringLiteral("sceneNumber")).trimmed().compare(number, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool SceneWindowController::setSceneNumber(const QString& typed) {
    // simplified trims and collapses inner whitespace, so "12  A" is stored as "12 A".
    const QString number = typed.simplified();
    if (number.isEmpty()) return false;  // ignored: the field shows the stored number again
    if (number == scene_->text(QStringLiteral("sceneNumber"))) return true;
    // The change is confirmed first, where Yes is the second button, and only then checked for a
    // clash; declining returns false with no message.
    if (ui_.popover(Messages::text("MESSAGE98TITLE"), Messages::text("MESSAGE98A"), {kNo, kYes}) != 2) return false;
    if (sceneNumberTaken(number))
        return refuse(Messages::text("MESSAGE98TITLE"), Messages::text("MESSAGE98").arg(number));
    // The transaction opens only after every question has been answered, so declining or a clash
    // writes nothing.
    Transaction transaction(production_.database());
    scene_->setValue(QStringLiteral("sceneNumber"), number);
    saveScene(SceneField::SceneNumber);
    transaction.commit();
    return true;
}

// Example: INT., KITCHEN and NIGHT give "INT. KITCHEN - NIGHT"; with only a time of day the
// heading is just "NIGHT".
QString SceneWindowController::composedHeading() const {
    QStringList pieces;
    const QString intExt = fieldText(SceneField::IntExt);
    const QString location = fieldText(SceneField::Location);
    const QString timeOfDay = fieldText(SceneField::TimeOfDay);
    if (!intExt.isEmpty()) pieces << intExt;
    if (!location.isEmpty()) pieces << location;
    QString heading = pieces.join(QLatin1Char(' '));
    if (!timeOfDay.isEmpty()) heading += (heading.isEmpty() ? QString() : QStringLiteral(" - ")) + timeOfDay;
    return heading;
}

// A heading typed in the script stays as it is; one made from the fields (or
// none yet, as on a scene added by hand) follows them.
void SceneWindowController::recomposeHeadingIfComposed(const QString& before) {
    // before is the heading the fields produced prior to the edit; a stored heading that differs
    // from it was typed in the script, so it is left alone.
    const QString heading = scene_->text(QStringLiteral("sceneHeading"));
    if (!heading.isEmpty() && heading != before) return;
    const QString composed = composedHeading();
    scene_->setValue(QStringLiteral("sceneHeading"), composed);
    // Only the first heading part (partType 1) in page order is examined, because the loop always
    // breaks after it. It is rewritten only if it still shows the old heading, the unspecified
    // text or nothing.
    for (Record part : production_.store().select(QStringLiteral("tblScriptPart"),
                                                  QStringLiteral("sceneUUID = ? AND partType = 1 AND DeletedFlag = 0"),
                                                  {scene_->uuid()}, QStringLiteral("pageOrder"))) {
        const QString text = part.text(QStringLiteral("scriptText"));
        if (text == heading || text == Messages::text("UNSPECIFIED") || text.isEmpty()) {
            part.setValue(QStringLiteral("scriptText"), composed);
            production_.save(part);
        }
        break;
    }
}

bool SceneWindowController::setIntExt(const QString& typed) {
    QString uuid;
    if (!typed.isEmpty()) {
        // An int/ext title must already exist; unlike location and time of day, no new row is
        // offered.
        const std::optional<Record> intExt = recordTitled(QStringLiteral("tblIntExt"), typed);
        if (!intExt) return refuse(Messages::text("INTEXTTITLE"), Messages::text("INTEXTNOTINLIST").arg(typed));
        uuid = intExt->uuid();
    }
    if (uuid == scene_->text(QStringLiteral("intExtUUID"))) return true;
    Transaction transaction(production_.database());
    // The heading is composed before the value changes, so recomposeHeadingIfComposed can tell a
    // composed heading from a typed one.
    const QString before = composedHeading();
    scene_->setValue(QStringLiteral("intExtUUID"), uuid);
    recomposeHeadingIfComposed(before);
    saveScene(SceneField::IntExt);
    transaction.commit();
    return true;
}

bool SceneWindowController::setLocation(const QString& typed) {
    // The transaction opens before the lookup because a new location row may be inserted ahead of
    // the scene save; it is committed only after the scene is saved.
    Transaction transaction(production_.database());
    QString uuid;
    if (!typed.isEmpty()) {
        std::optional<Record> location = recordTitled(QStringLiteral("tblSceneLocation"), typed);
        if (!location) {
            // Yes is the first button here; declining leaves the field unchanged and creates
            // nothing.
            if (ui_.popover(Messages::text("NEWLOCATION"), Messages::text("NEWLOCATIONMESSAGE").arg(typed),
                            {kYes, kNo}) != 1)
                return false;
            // The new location takes the typed text as its title, in the case it was typed.
            Record created = production_.newRecord(QStringLiteral("tblSceneLocation"));
            created.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
            created.setValue(QStringLiteral("title"), typed);
            production_.insert(created);
            location = created;
        }
        uuid = location->uuid();
    }
    if (uuid == scene_->text(QStringLiteral("sceneLocationUUID"))) return true;
    const QString before = composedHeading();
    scene_->setValue(QStringLiteral("sceneLocationUUID"), uuid);
    recomposeHeadingIfComposed(before);
    saveScene(SceneField::Location);
    transaction.commit();
    return true;
}

bool SceneWindowController::setTimeOfDay(const QString& typed) {
    Transaction transaction(production_.database());
    QString uuid;
    if (!typed.isEmpty()) {
        std::optional<Record> dayNight = recordTitled(QStringLiteral("tblDayNight"), typed);
        if (!dayNight) {
            if (ui_.alert(QStringLiteral("Day/Night"),
                          QStringLiteral("%1 is not in the list. Would you like to add it?").arg(typed),
                          {kYes, kNo}) != 1)
                return false;
            // The new day/night row goes after the highest existing sortOrder: with orders 1, 2
            // and 5 it gets 6, and with no rows it gets 1.
            int sortOrder = 0;
            for (const Record& existing :
                 production_.store().select(QStringLiteral("tblDayNight"), QStringLiteral("DeletedFlag = 0")))
                sortOrder = std::max(sortOrder, int(existing.integer(QStringLiteral("sortOrder"))));
            Record created = production_.newRecord(QStringLiteral("tblDayNight"));
            created.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
            created.setValue(QStringLiteral("title"), typed.toUpper());
            created.setValue(QStringLiteral("sortOrder"), sortOrder + 1);
            production_.insert(created);
            dayNight = created;
        }
        uuid = dayNight->uuid();
    }
    // The upper-cased text is kept as the extension that fieldText shows. The edit is skipped only
    // when both the link and the extension are unchanged, and an empty entry clears both.
    const QString extension = typed.toUpper();
    if (uuid == scene_->text(QStringLiteral("dayNightUUID")) && extension == scene_->text(QStringLiteral("extension")))
        return true;
    const QString before = composedHeading();
    scene_->setValue(QStringLiteral("dayNightUUID"), uuid);
    scene_->setValue(QStringLiteral("extension"), extension);
    recomposeHeadingIfComposed(before);
    saveScene(SceneField::TimeOfDay);
    transaction.commit();
    return true;
}

bool SceneWindowController::logChange(int changeType, int eighths) {
    // Windows and scenes of the wish list are not logged and succeed at once. A cancelled
    // shoot-day pick returns false, so the caller abandons the edit.
    if (wishList_ || scene_->integer(QStringLiteral("wishListFlag")) == 1) return true;
    const std::optional<LogDay> day = SceneShootDayChoice(production_, shootDayPicker_).choose(today_());
    if (!day) return false;
    // The entry records the scene number, the change kind with its eighths, the chosen day and the
    // scene's script revision.
    ManualEighthsChangeLog(production_).logManualChange(
        scene_->text(QStringLiteral("sceneNumber")),
        {ManualEighthsChangeLog::ChangeType(changeType), eighths}, *day,
        scene_->text(QStringLiteral("scriptRevisionUUID")));
    return true;
}

bool SceneWindowController::setLength(int eighths) {
    const int stored = int(scene_->integer(kEighths));
    if (eighths == stored) return true;
    Transaction transaction(production_.database());
    // ERT is filled in from the length only while it is still zero, and that is read before
    // anything changes.
    const bool setsErt = scene_->integer(kErt) == 0;
    // Example: 10 stored and 13 typed logs Grew by 3, while 13 to 10 logs Shrank by 3. A cancelled
    // log returns before scene_ is touched.
    if (!logChange(eighths > stored ? Grew : Shrank, std::abs(eighths - stored))) return false;
    // One eighth counts as 7.5 seconds under integer division: 13 eighths give 13*60/8 = 97
    // seconds.
    if (setsErt) scene_->setValue(kErt, eighths * 60 / 8);
    scene_->setValue(kEighths, eighths);
    saveScene(SceneField::Pages);
    transaction.commit();
    // saveScene announced only Pages, so an ERT filled in here is announced separately after the
    // commit.
    if (setsErt) {
        emit fieldChanged(SceneField::Ert);
        emit refreshSceneInScenesListForColumn(scene_->uuid(), SceneFields::listColumn(SceneField::Ert));
    }
    return true;
}

bool SceneWindowController::setRunningTimeSeconds(SceneField field, int seconds) {
    const QString& column = field == SceneField::Ert ? kErt : kArt;
    // When the seconds are already stored, nothing is saved.
    if (scene_->integer(column) == seconds) return true;
    scene_->setValue(column, seconds);
    saveScene(field);
    return true;
}

// ---------------------------------------------------------------- omit / include

bool SceneWindowController::hasShotsOrCredits() const {
    // True when any shot or any undeleted credit row refers to the scene; this picks the stronger
    // omit warning.
    const QString uuid = scene_->uuid();
    return SceneQueries(production_).anyShotsForSceneUUID(uuid) ||
           production_.store().count(QStringLiteral("tblSceneCredited"), QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"),
                                     {uuid}) > 0;
}

QString SceneWindowController::omitIncludeTitle() const {
    return Messages::text(isOmitted() ? "INCLUDE" : "OMIT");
}

bool SceneWindowController::omitIncludeScene() {
    if (!scene_) return false;
    return guarded("omitIncludeScene", [&] {
        // Including asks one question, while omitting gives a stronger warning when shots or
        // credits exist. Only Yes, the first button, continues.
        const bool omitted = isOmitted();
        const int answer =
            omitted ? ui_.alert(Messages::text("MESSAGE91TITLE"), Messages::text("MESSAGE91"), {kYes, kNo})
                    : ui_.alert(Messages::text("MESSAGE92TITLE"),
                                Messages::text(hasShotsOrCredits() ? "MESSAGE92A" : "MESSAGE92"), {kYes, kNo});
        if (answer != 1) return false;
        Transaction transaction(production_.database());
        // Omitting logs Removed and including logs Added, each with the scene's full length in
        // eighths; a cancelled shoot-day pick abandons the change.
        if (!logChange(omitted ? Added : Removed, int(scene_->integer(kEighths)))) return false;
        scene_->setValue(kIncluded, omitted ? 1 : 0);
        production_.save(*scene_);
        transaction.commit();
        // The whole window reloads because omission changes which fields are editable, and the
        // list refresh is sent with an empty column name instead of one field's column.
        emit sceneLoaded();
        emit refreshSceneInScenesListForColumn(scene_->uuid(), QString());
        emit fillStatistics();
        return true;
    });
}

void SceneWindowController::creditScene() {
    // Nothing is emitted for a wish-list window or when no scene is loaded.
    if (scene_ && !wishList_) emit creditWindowRequested(scene_->uuid());
}

// ---------------------------------------------------------------- stopwatch

void SceneWindowController::startStopStopwatch() {
    // The direction is read before the toggle so a failure names whether starting or stopping
    // failed; stopwatchChanged is emitted even after a failure.
    const bool starting = !stopwatch_.isRunning();
    try {
        stopwatch_.startStop();
    } catch (const std::exception& error) {
        ui_.showFailure(kWindowName,
                        starting ? QStringLiteral("startStopStopWatch:starting") : QStringLiteral("startStopStopwatch:stopping"),
                        error);
    }
    emit stopwatchChanged();
}

void SceneWindowController::resetStopwatch() {
    stopwatch_.resetRestart();
    emit stopwatchChanged();
}

void SceneWindowController::windowWillClose() {
    // A running stopwatch is stopped, not reset, when the window closes.
    if (stopwatch_.isRunning()) stopwatch_.startStop();
}

}  // namespace kestrix
