/*
 * Backs the window that lists, adds, edits, reorders and deletes the items of one lookup list:
 * either a production's table or, when managingMaster_ is set, the account's rows in the master
 * data table. items_ holds the loaded view; refreshView() reloads it after each change, and
 * moveItem() rewrites sortOrder from it. Saves are validated first, and refusals are reported
 * through the user interface's alerts. An item added to a production may also be copied into
 * master data when the list's save-to-master setting is on. master_ may be null, and
 * masterIsOpen() guards its use.
 */
#include "lists/LookupListController.h"

#include "lists/MasterCopy.h"
#include "lists/RecordReferences.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kTitle = QStringLiteral("title");
const QString kSortOrder = QStringLiteral("sortOrder");
const QString kAccount = QStringLiteral("vizirivuDavuroUserUUID");
const QString kLineStyle = QStringLiteral("lineStyle");
const QString kZone = QStringLiteral("zone");
const QString kFirstNumber = QStringLiteral("firstNumber");
const QString kSuffix = QStringLiteral("suffix");

}  // namespace

LookupListController::LookupListController(LookupListDescriptor list, Production* production, MasterData* master,
                                           QString accountUUID, UserInterface& ui, NotificationCenter& notifications,
                                           bool managingMaster)
    : list_(std::move(list)),
      production_(production),
      master_(master),
      accountUUID_(accountUUID.toLower()),
      ui_(ui),
      notifications_(notifications),
      managingMaster_(managingMaster) {}

QString LookupListController::windowTitle() const {
    if (managingMaster_) return QStringLiteral("Master %1").arg(list_.plural);
    return QStringLiteral("%1 - %2").arg(production_->title(), list_.plural);
}

RecordStore& LookupListController::store() const {
    return managingMaster_ ? master_->store() : production_->store();
}

bool LookupListController::masterIsOpen() const {
    return master_ && master_->isOpen();
}

QList<Record> LookupListController::loadItems(RecordStore& store, bool masterCopy) const {
    const QString table = masterCopy ? list_.masterTable : list_.table;
    // Master rows are limited to the current account. Both queries order by sortOrder, then title.
    if (masterCopy)
        return store.select(table, QStringLiteral("lower(vizirivuDavuroUserUUID)=? AND DeletedFlag = 0"),
                            {accountUUID_}, QStringLiteral("sortOrder, title"));
    return store.select(table, QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("sortOrder, title"));
}

void LookupListController::refreshView() {
    // With master management on but no open master, the view is empty instead of being read from a
    // closed store.
    items_ = (managingMaster_ && !masterIsOpen()) ? QList<Record>() : loadItems(store(), managingMaster_);
}

std::optional<Record> LookupListController::itemWithTitle(const QString& title) const {
    for (const Record& item : items_)
        if (item.text(kTitle).compare(title.trimmed(), Qt::CaseInsensitive) == 0) return item;
    return std::nullopt;
}

int LookupListController::rowOfItem(const QString& uuid) const {
    for (int row = 0; row < items_.size(); ++row)
        if (items_[row].uuid() == uuid) return row;
    return -1;
}

bool LookupListController::isItemInUse(const QString& uuid) const {
    // Master items are never reported as in use; references are checked only in the production's
    // store.
    if (managingMaster_) return false;
    return RecordReferences(production_->store()).isReferenced(list_.table, uuid);
}

bool LookupListController::canDeleteItem(const QString& uuid) const {
    // Master items can always be deleted. A production item needs a file owner and no references.
    if (managingMaster_) return true;
    return production_->currentUserIsFileOwner() && !isItemInUse(uuid);
}

QString LookupListController::heading(bool addingNew) const {
    if (list_.extra == LookupExtraField::FirstNumberAndSuffix) {
        // Character types get "Add" or "Edit", with "Master " before the singular in master mode.
        // Other lists use "New" or "Edit" and never "Master".
        return QStringLiteral("%1 %2%3").arg(addingNew ? QStringLiteral("Add") : QStringLiteral("Edit"),
                                             managingMaster_ ? QStringLiteral("Master ") : QString(), list_.singular);
    }
    return QStringLiteral("%1 %2").arg(addingNew ? QStringLiteral("New") : QStringLiteral("Edit"), list_.singular);
}

int LookupListController::lineStyleOf(const Record& item) {
    // Any stored value other than 1, including 0, reads as 2.
    return item.integer(kLineStyle) == 1 ? 1 : 2;
}

LookupItemFields LookupListController::fieldsOfItem(const Record& item) const {
    LookupItemFields fields;
    fields.title = item.text(kTitle);
    // A column the record lacks leaves the struct default, such as zone 5 or firstNumber 1.
    if (item.hasColumn(kLineStyle)) fields.lineStyle = lineStyleOf(item);
    if (item.hasColumn(kZone)) fields.zone = int(item.integer(kZone));
    if (item.hasColumn(kFirstNumber)) fields.firstNumber = int(item.integer(kFirstNumber));
    if (item.hasColumn(kSuffix)) fields.suffix = item.text(kSuffix);
    return fields;
}

QString LookupListController::saveAlertTitle() const {
    if (list_.extra != LookupExtraField::FirstNumberAndSuffix) return QStringLiteral("Save");
    return managingMaster_ ? QStringLiteral("Save Master Character Type") : QStringLiteral("Save Character Type");
}

bool LookupListController::refuse(const QString& message) {
    ui_.alert(saveAlertTitle(), message, {QStringLiteral("OK")});
    return false;
}

bool LookupListController::titleIsTaken(const QString& title, const QString& exceptUUID) const {
    // Reads the store afresh instead of items_, so rows outside the current view still count.
    // exceptUUID lets an item keep its own title when it is edited.
    for (const Record& item : loadItems(store(), managingMaster_))
        if (item.uuid() != exceptUUID && item.text(kTitle).compare(title, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::optional<QString> LookupListController::validationMessage(const QString& editingUUID,
                                                               const LookupItemFields& fields) const {
    const QString title = fields.title.trimmed();
    if (list_.extra == LookupExtraField::FirstNumberAndSuffix) {
        // Character types are checked in this order, and only the first failure is shown: blank
        // title, zero, negative start, a suffix starting with a digit, then a duplicate title.
        if (title.isEmpty()) return QStringLiteral("The title cannot be blank.");
        if (fields.firstNumber == 0) return QStringLiteral("The starting number cannot be 0.");
        if (fields.firstNumber < 0) return QStringLiteral("The starting number cannot be negative.");
        // "12" with suffix "3" would read as number 123.
        if (!fields.suffix.isEmpty() && fields.suffix.at(0).isDigit())
            return QStringLiteral("The suffix cannot begin with a digit.");
        if (titleIsTaken(title, editingUUID)) return QStringLiteral("This type already exists.");
        return std::nullopt;
    }
    if (title.isEmpty()) return QStringLiteral("Please enter the title.");
    if (titleIsTaken(title, editingUUID)) return QStringLiteral("The title you have entered has already been used.");
    // For other lists a duplicate title is reported before an out-of-range line style or zone.
    if (list_.extra == LookupExtraField::LineStyle && fields.lineStyle != 1 && fields.lineStyle != 2)
        return QStringLiteral("The line style must be 1 (same line every take) or 2 (new line per take).");
    if (list_.extra == LookupExtraField::Zone && (fields.zone < 1 || fields.zone > 5))
        return QStringLiteral("The zone must be 1 to 5.");
    return std::nullopt;
}

void LookupListController::applyFields(Record& item, const LookupItemFields& fields) const {
    // Only the title and the current list's extra fields are written; the struct's values for
    // other kinds are ignored.
    item.setValue(kTitle, fields.title.trimmed());
    switch (list_.extra) {
        case LookupExtraField::LineStyle:
            item.setValue(kLineStyle, fields.lineStyle);
            break;
        case LookupExtraField::Zone:
            item.setValue(kZone, fields.zone);
            break;
        case LookupExtraField::FirstNumberAndSuffix:
            item.setValue(kFirstNumber, fields.firstNumber);
            item.setValue(kSuffix, fields.suffix.trimmed());
            break;
        case LookupExtraField::None:
            break;
    }
}

int LookupListController::maxSortOrder(RecordStore& store, bool masterCopy) const {
    int highest = 0;
    // Returns 0 for an empty list, so the first item gets sortOrder 1.
    for (const Record& item : loadItems(store, masterCopy)) highest = std::max(highest, int(item.integer(kSortOrder)));
    return highest;
}

std::optional<QString> LookupListController::saveItem(const QString& editingUUID, const LookupItemFields& fields) {
    // Every refusal alerts the user and returns nullopt; a UUID is returned only after a save.
    if (managingMaster_ && !masterIsOpen()) {
        refuse(QStringLiteral("There is no master data."));
        return std::nullopt;
    }
    if (const std::optional<QString> message = validationMessage(editingUUID, fields)) {
        refuse(*message);
        return std::nullopt;
    }
    // An empty UUID means a new item. Otherwise the item is read again from the store, so a row
    // deleted in the meantime is refused.
    if (editingUUID.isEmpty()) return addItem(fields);
    std::optional<Record> item = store().get(managingMaster_ ? list_.masterTable : list_.table, editingUUID);
    if (!item) {
        refuse(QStringLiteral("The item no longer exists."));
        return std::nullopt;
    }
    applyFields(*item, fields);
    store().save(*item);
    refreshView();
    return item->uuid();
}

QString LookupListController::addItem(const LookupItemFields& fields) {
    if (managingMaster_) {
        Record item = master_->store().newRecord(list_.masterTable);
        item.setValue(kAccount, accountUUID_);
        applyFields(item, fields);
        // The order is taken from the account's master rows only, so the new row goes last: with
        // orders 1, 2 and 4 it gets 5.
        item.setValue(kSortOrder, maxSortOrder(master_->store(), true) + 1);
        master_->store().insert(item, true);
        refreshView();
        return item.uuid();
    }
    Record item = production_->newRecord(list_.table);
    item.setValue(QStringLiteral("productionUUID"), production_->productionUUID());
    applyFields(item, fields);
    item.setValue(kSortOrder, maxSortOrder(production_->store(), false) + 1);
    production_->insert(item);
    // The master copy is made after the production insert, using the production item's UUID.
    if (saveToMaster()) addMasterCopy(item, fields);
    refreshView();
    // The notification is posted only for production items, after the view has been refreshed.
    notifications_.post(list_.addedNotification, item.uuid());
    return item.uuid();
}

void LookupListController::addMasterCopy(const Record& productionItem, const LookupItemFields& fields) {
    if (!masterIsOpen()) return;
    // If the account already has a master row with the same trimmed title, ignoring case, no copy
    // is made.
    for (const Record& existing : loadItems(master_->store(), true))
        if (existing.text(kTitle).compare(fields.title.trimmed(), Qt::CaseInsensitive) == 0) return;
    Record copy = master_->store().newRecord(list_.masterTable);
    // The copy takes the production item's UUID instead of the one newRecord gave it.
    copy.setUuid(productionItem.uuid());
    copy.setValue(kAccount, accountUUID_);
    applyFields(copy, fields);
    copy.setValue(kSortOrder, maxSortOrder(master_->store(), true) + 1);
    MasterCopy::insertKeepingUUID(master_->store(), copy);
}

bool LookupListController::deleteItem(const QString& uuid) {
    const QString table = managingMaster_ ? list_.masterTable : list_.table;
    const std::optional<Record> item = store().get(table, uuid);
    if (!item) return false;
    // The checks run in order: the item must exist, then the user must own the file (production
    // only), then the item must have no references. Only after that is the user asked.
    if (!managingMaster_ && !production_->currentUserIsFileOwner()) {
        ui_.alert(QStringLiteral("Delete"), QStringLiteral("Only a file owner can delete items of this list."),
                  {QStringLiteral("OK")});
        return false;
    }
    if (isItemInUse(uuid)) {
        ui_.alert(QStringLiteral("Delete"),
                  QStringLiteral("“%1” is in use and cannot be deleted.").arg(item->text(kTitle)),
                  {QStringLiteral("OK")});
        return false;
    }
    const int answer = ui_.alert(QStringLiteral("Delete"), QStringLiteral("Are you sure you want to delete this item?"),
                                 {QStringLiteral("Yes"), QStringLiteral("No")});
    // Only an answer of 1 deletes; any other value leaves the item in place.
    if (answer != 1) return false;
    store().remove(*item, RecordStore::newUuid());
    refreshView();
    return true;
}

bool LookupListController::saveToMaster() const {
    // Off whenever master data is closed, whatever the stored setting; only the exact value "Y"
    // turns it on.
    return masterIsOpen() && master_->settingValueForKey(list_.saveToMasterKey) == QLatin1String("Y");
}

void LookupListController::saveToMasterChanged(bool on) {
    if (!masterIsOpen()) return;
    // Does nothing when master data is closed, so the setting cannot be changed then.
    master_->setSettingValue(on ? QStringLiteral("Y") : QStringLiteral("N"), list_.saveToMasterKey);
}

bool LookupListController::moveItem(int fromRow, int toRow) {
    // Both rows must lie inside items_; otherwise nothing moves and the stored sort orders stay as
    // they are.
    if (fromRow < 0 || fromRow >= items_.size() || toRow < 0 || toRow >= items_.size()) return false;
    items_.move(fromRow, toRow);
    resetSortOrders();
    return true;
}

void LookupListController::resetSortOrders() {
    // All rows are renumbered 1 to n inside one transaction: moving row 2 to row 0 in [a, b, c]
    // gives [c, a, b] with orders 1, 2, 3.
    Transaction transaction(store().database());
    int order = 0;
    for (Record& item : items_) {
        item.setValue(kSortOrder, ++order);
        store().save(item);
    }
    transaction.commit();
}

}  // namespace kestrix
