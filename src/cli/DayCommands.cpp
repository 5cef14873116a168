/*
 * Runs "day add", "day delete", "day set" and "days" on a production's shoot days. `day`
 * dispatches on the first positional word, and each subcommand opens FILE from the second
 * positional for editing. It then resolves unit, block and day from the options and acts through
 * AddShootDayController, or through a ShootDaysViewController wrapped in DayBook. A refused action
 * becomes CommandFailed carrying the console's last alert message. A successful add or set prints
 * the resulting day as indented JSON built by describeDay, and `days` opens the file read-only and
 * prints every accounting day in use the same way.
 */
#include "DayCommands.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "mail/MailHandoff.h"
#include "measures/MeasureText.h"
#include "model/Production.h"
#include "shootdays/AddShootDayController.h"
#include "shootdays/BlockCreator.h"
#include "shootdays/ClockTimeFields.h"
#include "shootdays/MealDurationFields.h"
#include "shootdays/ShootDaySchedule.h"
#include "shootdays/ShootDaysViewController.h"

namespace kestrix::cli {

namespace {

// The fields "day set" accepts as plain text besides the clock-time fields; the list also heads
// the error message that names every accepted field.
const QStringList kTextFields{QStringLiteral("title"),
                              QStringLiteral("weatherNotes"),
                              QStringLiteral("todaysProductionOvertime"),
                              QStringLiteral("thisWeeksProductionOvertime"),
                              MealDurationFields::kLunch,
                              MealDurationFields::kDinner};

// A stored transport time string becomes the local time of day; an empty or unreadable string
// gives "" so the JSON key is still present.
QString localTimeOfDay(const QString& stored) {
    const std::optional<QDateTime> instant = MeasureText::dateFromTransportTimeString(stored);
    return instant ? instant->toLocalTime().time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

// Unit and block are printed as titles looked up through the schedule, and integer columns are
// narrowed to int because QJsonValue holds no 64-bit integer.
QJsonObject describeDay(const ShootDaySchedule& schedule, const Record& day) {
    QJsonObject json{
        {QStringLiteral("title"), day.text(QStringLiteral("title"))},
        {QStringLiteral("date"), day.text(QStringLiteral("shootDate"))},
        {QStringLiteral("unit"), schedule.unitTitleForStripBoardDay(day)},
        {QStringLiteral("block"), schedule.blockTitleForStripBoardDay(day)},
        {QStringLiteral("accountingDayNumber"), int(day.integer(QStringLiteral("accountingDayNumber")))},
        {QStringLiteral("reportGroup"), int(day.integer(QStringLiteral("reportGroup")))},
        {MealDurationFields::kLunch, int(day.integer(MealDurationFields::kLunch))},
        {MealDurationFields::kDinner, int(day.integer(MealDurationFields::kDinner))},
        {QStringLiteral("weatherNotes"), day.text(QStringLiteral("weatherNotes"))},
    };
    // Each clock-time column becomes one more key holding its local HH:mm:ss, empty when unset.
    for (const ClockTimeField& field : ClockTimeFields::all())
        json.insert(field.column, localTimeOfDay(day.text(field.column)));
    return json;
}

void printJson(const QJsonDocument& document) {
    QTextStream(stdout) << document.toJson(QJsonDocument::Indented);
}

// The schedule is built on each call, so a day just added or changed is read as it is stored now;
// an unknown UUID prints nothing.
void printDay(Production& production, const QString& stripBoardDayUUID) {
    const ShootDaySchedule schedule(production);
    if (const std::optional<Record> found = schedule.day(stripBoardDayUUID))
        printJson(QJsonDocument(describeDay(schedule, *found)));
}

// Without --unit the production's main unit is used; a --unit title that matches no unit stops the
// command through fail.
QString unitUUIDFor(const ShootDaySchedule& schedule, Production& production, const CliArguments& arguments) {
    if (!arguments.has(QStringLiteral("unit"))) return production.mainUnitUUID();
    const QString title = arguments.option(QStringLiteral("unit"));
    const std::optional<Record> unit = schedule.unitWithTitle(title);
    if (!unit) fail(QStringLiteral("No unit is titled '%1'.").arg(title));
    return unit->uuid();
}

// The named block of the unit; without a name the unit's first block in use,
// made when the unit has none.
QString blockUUIDFor(const ShootDaySchedule& schedule, Production& production, const QString& unitUUID,
                     const CliArguments& arguments, const QDate& date) {
    // Only the unit's active strip boards are searched, and the title match is trimmed and ignores
    // letter case, so " block 2 " finds "Block 2". When --block is absent and the unit has no
    // block, one is created for the requested date before the day is saved.
    const QList<Record> blocks = schedule.activeStripBoardsForUnit(unitUUID);
    if (!arguments.has(QStringLiteral("block")))
        return blocks.isEmpty() ? BlockCreator(production).addBlock(unitUUID, date).uuid() : blocks.first().uuid();
    const QString title = arguments.option(QStringLiteral("block")).trimmed();
    for (const Record& block : blocks)
        if (block.text(QStringLiteral("title")).trimmed().compare(title, Qt::CaseInsensitive) == 0) return block.uuid();
    fail(QStringLiteral("No block of the unit is titled '%1'.").arg(title));
}

// The unit UUID stays empty unless --unit was given, and --day is required.
QString dayUUIDFor(const ShootDaySchedule& schedule, Production& production, const CliArguments& arguments) {
    const QString unitUUID =
        arguments.has(QStringLiteral("unit")) ? unitUUIDFor(schedule, production, arguments) : QString();
    return ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")), unitUUID);
}

// The pattern demands four, two and two digits, so a single-digit month fails before parsing. A
// well-shaped but impossible date, such as month 13, fails the validity check and gets the same
// usage error.
QDate dateFor(const CliArguments& arguments) {
    static const QRegularExpression wholeDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString text = arguments.requiredOption(QStringLiteral("date"));
    const QDate date = wholeDate.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
    if (!date.isValid()) throw UsageError(QStringLiteral("--date must be a date written YYYY-MM-DD."));
    return date;
}

// The shoot-day window's controller on one day, answering through the console.
struct DayBook {
    // mail is declared before controller, so it is constructed first and is ready when the
    // controller receives it. The shoot days are loaded before any caller selects one.
    DayBook(CliContext& context, Production& production)
        : mail(MailHandoff::fromUserDefaults(context.defaults())),
          controller(production, context.ui(), context.app().notifications(), mail,
                     [] { return QDateTime::currentDateTime(); }) {
        controller.refreshShootDays();
    }
    MailHandoff mail;
    ShootDaysViewController controller;
};

// The date is checked before any unit or block lookup, but blockUUIDFor may already have created a
// block by the time save refuses the day.
int addDay(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const ShootDaySchedule schedule(production);
    const QDate date = dateFor(arguments);
    const QString unitUUID = unitUUIDFor(schedule, production, arguments);
    const QString blockUUID = blockUUIDFor(schedule, production, unitUUID, arguments, date);
    AddShootDayController adding(production, context.ui(), context.app().notifications());
    const AddShootDayController::Result result = adding.save({date, unitUUID, blockUUID});
    if (result.outcome != AddShootDayController::Outcome::Added) throw CommandFailed(context.ui().lastMessage());
    printDay(production, result.stripBoardDayUUID);
    return 0;
}

// The day must be made the one being edited before deleteShootDay acts on it; a false result
// becomes CommandFailed with the last alert's text.
int deleteDay(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    DayBook book(context, production);
    book.controller.setCurrentlyEditingShootDay(dayUUIDFor(book.controller.schedule(), production, arguments));
    if (!book.controller.deleteShootDay()) throw CommandFailed(context.ui().lastMessage());
    return 0;
}

// --field is checked before the file is opened, so an unknown field never opens the document.
int setDayField(CliContext& context, const CliArguments& arguments) {
    const QString field = arguments.requiredOption(QStringLiteral("field"));
    if (!ClockTimeFields::isClockTime(field) && !kTextFields.contains(field)) {
        QStringList names = kTextFields;
        for (const ClockTimeField& time : ClockTimeFields::all()) names << time.column;
        throw UsageError(QStringLiteral("--field must be one of: %1.").arg(names.join(QStringLiteral(", "))));
    }
    const QString value = arguments.requiredOption(QStringLiteral("value"));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    DayBook book(context, production);
    const QString dayUUID = dayUUIDFor(book.controller.schedule(), production, arguments);
    book.controller.setCurrentlyEditingShootDay(dayUUID);
    // The edited day is printed only after the controller accepts the change.
    if (!book.controller.changeTextField(field, value)) throw CommandFailed(context.ui().lastMessage());
    printDay(production, dayUUID);
    return 0;
}

}  // namespace

// Only add, delete and set are accepted; any other word is a usage error naming it.
int day(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("day command (add, delete or set)"));
    if (subcommand == QLatin1String("add")) return addDay(context, arguments);
    if (subcommand == QLatin1String("delete")) return deleteDay(context, arguments);
    if (subcommand == QLatin1String("set")) return setDayField(context, arguments);
    throw UsageError(QStringLiteral("Unknown day command '%1'.").arg(subcommand));
}

// The file is opened read-only, and the days are printed in the order accountingDaysInUse returns
// them.
int days(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    const ShootDaySchedule schedule(*document->currentProduction());
    QJsonArray list;
    for (const Record& found : schedule.accountingDaysInUse()) list.append(describeDay(schedule, found));
    printJson(QJsonDocument(list));
    return 0;
}

}  // namespace kestrix::cli
