/*
 * Implements the "lists" and "list" commands, which print and edit lookup lists as JSON for a
 * production FILE or, with --master, for the signed-in account's master data. Each command first
 * builds a ListTarget and then a LookupListController over it through controllerFor. The
 * controller's view is refreshed before anything is read from it. The add, rename, move and delete
 * actions all go through the controller, so its own checks and refusals apply. Afterwards they
 * print the changed item or the reordered list.
 */
#include "ListCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ListTarget.h"
#include "app/Document.h"
#include "lists/LookupListController.h"
#include "model/MasterData.h"
#include "model/Production.h"

namespace kestrix::cli {

namespace {

void printJson(const QJsonDocument& document) {
    QTextStream(stdout) << document.toJson(QJsonDocument::Indented);
}

// Every controller is refreshed here before it is returned, because items(), rowOfItem() and
// itemWithTitle() read the refreshed view. The caller owns the controller for the length of one
// command.
std::unique_ptr<LookupListController> controllerFor(CliContext& context, const ListTarget& target,
                                                    const LookupListDescriptor& descriptor) {
    auto controller =
        std::make_unique<LookupListController>(descriptor, target.production(), target.master(), target.accountUUID(),
                                               context.ui(), context.app().notifications(), target.managingMaster());
    controller->refreshView();
    return controller;
}

// --type is required. A type that forType does not know throws UsageError, and the message lists
// every name from LookupListDescriptor::types().
LookupListDescriptor descriptorFor(const CliArguments& arguments) {
    const QString type = arguments.requiredOption(QStringLiteral("type"));
    const std::optional<LookupListDescriptor> descriptor = LookupListDescriptor::forType(type);
    if (!descriptor)
        throw UsageError(
            QStringLiteral("--type must be one of: %1.").arg(LookupListDescriptor::types().join(QStringLiteral(", "))));
    return *descriptor;
}

// The four common keys are always present. The descriptor's extra field decides what is added:
// lineStyle, zone, firstNumber with suffix, or nothing for None.
QJsonObject describeItem(const LookupListController& list, const Record& item) {
    QJsonObject json{
        {QStringLiteral("uuid"), item.uuid()},
        {QStringLiteral("title"), item.text(QStringLiteral("title"))},
        {QStringLiteral("sortOrder"), int(item.integer(QStringLiteral("sortOrder")))},
        {QStringLiteral("inUse"), list.isItemInUse(item.uuid())},
    };
    switch (list.descriptor().extra) {
        case LookupExtraField::LineStyle:
            json.insert(QStringLiteral("lineStyle"), LookupListController::lineStyleOf(item));
            break;
        case LookupExtraField::Zone:
            json.insert(QStringLiteral("zone"), int(item.integer(QStringLiteral("zone"))));
            break;
        case LookupExtraField::FirstNumberAndSuffix:
            json.insert(QStringLiteral("firstNumber"), int(item.integer(QStringLiteral("firstNumber"))));
            json.insert(QStringLiteral("suffix"), item.text(QStringLiteral("suffix")));
            break;
        case LookupExtraField::None:
            break;
    }
    return json;
}

QJsonArray describeList(const LookupListController& list) {
    QJsonArray rows;
    for (const Record& item : list.items()) rows.append(describeItem(list, item));
    return rows;
}

// Only called after has(name), so a missing option is not the case handled here. A value such as
// "3.5" or "abc" makes toInt fail, and that throws UsageError naming the option.
int integerOption(const CliArguments& arguments, const QString& name) {
    bool ok = false;
    const int value = arguments.option(name).toInt(&ok);
    if (!ok) throw UsageError(QStringLiteral("--%1 must be a whole number.").arg(name));
    return value;
}

// The form's fields from the options given, over `fields`.
LookupItemFields withOptions(LookupItemFields fields, const CliArguments& arguments) {
    // Each field is overwritten only when its option is present. This lets rename keep the item's
    // stored values for every option left out.
    if (arguments.has(QStringLiteral("line-style")))
        fields.lineStyle = integerOption(arguments, QStringLiteral("line-style"));
    if (arguments.has(QStringLiteral("zone"))) fields.zone = integerOption(arguments, QStringLiteral("zone"));
    if (arguments.has(QStringLiteral("first-number")))
        fields.firstNumber = integerOption(arguments, QStringLiteral("first-number"));
    if (arguments.has(QStringLiteral("suffix"))) fields.suffix = arguments.option(QStringLiteral("suffix"));
    return fields;
}

// The item is matched on the --value title through itemWithTitle. When no item matches, the
// command ends through fail, with the list's plural name in the message.
Record itemNamed(const LookupListController& list, const CliArguments& arguments) {
    const QString title = arguments.requiredOption(QStringLiteral("value"));
    const std::optional<Record> item = list.itemWithTitle(title);
    if (!item) fail(QStringLiteral("No item of the %1 is titled '%2'.").arg(list.descriptor().plural, title));
    return *item;
}

// The view is refreshed again, so an item that was just saved has a row. If rowOfItem still
// returns a negative row, nothing is printed and the command keeps its result.
void printItem(LookupListController& list, const QString& uuid) {
    list.refreshView();
    const int row = list.rowOfItem(uuid);
    if (row >= 0) printJson(QJsonDocument(describeItem(list, list.items()[row])));
}

// The title comes from --value, and an empty uuid ({}) asks saveItem for a new item.
// --save-to-master accepts y or n in any case, because of toUpper. It is refused with --master,
// since that list already is the master data. The controller's save-to-master setting is switched
// only for this save and is put back to wasSaving if saveItem refuses.
int addItem(LookupListController& list, const CliArguments& arguments) {
    LookupItemFields fields = withOptions({}, arguments);
    fields.title = arguments.requiredOption(QStringLiteral("value"));
    const bool setsMaster = arguments.has(QStringLiteral("save-to-master"));
    const QString saveToMaster = arguments.option(QStringLiteral("save-to-master")).toUpper();
    if (setsMaster && saveToMaster != QLatin1String("Y") && saveToMaster != QLatin1String("N"))
        throw UsageError(QStringLiteral("--save-to-master must be Y or N."));
    if (setsMaster && list.managingMaster()) throw UsageError(QStringLiteral("--save-to-master needs a FILE."));
    const bool wasSaving = list.saveToMaster();
    if (setsMaster) list.saveToMasterChanged(saveToMaster == QLatin1String("Y"));
    const std::optional<QString> uuid = list.saveItem({}, fields);
    if (!uuid) {
        if (setsMaster) list.saveToMasterChanged(wasSaving);
        throw CommandFailed(QStringLiteral("refused"));
    }
    printItem(list, *uuid);
    return 0;
}

// Starts from the item's current fields, so only the options given change. --to supplies the new
// title.
int renameItem(LookupListController& list, const CliArguments& arguments) {
    const Record item = itemNamed(list, arguments);
    LookupItemFields fields = withOptions(list.fieldsOfItem(item), arguments);
    fields.title = arguments.requiredOption(QStringLiteral("to"));
    if (!list.saveItem(item.uuid(), fields)) throw CommandFailed(QStringLiteral("refused"));
    printItem(list, item.uuid());
    return 0;
}

// --to is a 1-based position checked against the current count. With 5 items, --to 1 moves the
// item to row 0 and --to 5 moves it to row 4, while 0, 6 or "x" throw UsageError. The whole list
// is printed because other rows shift.
int moveItem(LookupListController& list, const CliArguments& arguments) {
    const Record item = itemNamed(list, arguments);
    bool ok = false;
    const int position = arguments.requiredOption(QStringLiteral("to")).toInt(&ok);
    if (!ok || position < 1 || position > list.items().size())
        throw UsageError(QStringLiteral("--to must be a position from 1 to %1.").arg(list.items().size()));
    list.moveItem(list.rowOfItem(item.uuid()), position - 1);
    printJson(QJsonDocument(describeList(list)));
    return 0;
}

// Nothing is printed on success. A refusal from the controller becomes CommandFailed("refused").
int deleteItem(LookupListController& list, const CliArguments& arguments) {
    const Record item = itemNamed(list, arguments);
    if (!list.deleteItem(item.uuid())) throw CommandFailed(QStringLiteral("refused"));
    return 0;
}

}  // namespace

// FILE is positional 0 and the target is opened read-only. With --type, one JSON array is printed.
// Without it, an object is printed, keyed by each descriptor's type, and each list is built by a
// fresh controller over the same target.
int lists(CliContext& context, const CliArguments& arguments) {
    ListTarget target(context, arguments, 0, Document::Access::Read);
    if (arguments.has(QStringLiteral("type"))) {
        printJson(QJsonDocument(describeList(*controllerFor(context, target, descriptorFor(arguments)))));
        return 0;
    }
    QJsonObject all;
    for (const LookupListDescriptor& descriptor : LookupListDescriptor::all())
        all.insert(descriptor.type, describeList(*controllerFor(context, target, descriptor)));
    printJson(QJsonDocument(all));
    return 0;
}

// FILE is positional 1, after the subcommand. The descriptor is resolved before ListTarget opens
// anything for editing, so a bad --type fails without opening the file. An unknown subcommand
// throws after the loop.
int list(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("list command (add, rename, move or delete)"));
    using Action = int (*)(LookupListController&, const CliArguments&);
    const std::pair<const char*, Action> actions[] = {
        {"add", addItem}, {"rename", renameItem}, {"move", moveItem}, {"delete", deleteItem}};
    for (const auto& [name, action] : actions) {
        if (subcommand != QLatin1String(name)) continue;
        const LookupListDescriptor descriptor = descriptorFor(arguments);
        ListTarget target(context, arguments, 1, Document::Access::Edit);
        return action(*controllerFor(context, target, descriptor), arguments);
    }
    throw UsageError(QStringLiteral("Unknown list command '%1'.").arg(subcommand));
}

}  // namespace kestrix::cli
