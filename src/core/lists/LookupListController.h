#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "lists/LookupItemFields.h"
#include "lists/LookupListDescriptor.h"
#include "model/Record.h"

namespace kestrix {

class MasterData;
class NotificationCenter;
class Production;
class RecordStore;
class UserInterface;

// The behaviour of every lookup list window (camera types, ISO values, select
// types, ...), on the production's copy or, when managing the master, on the
// signed-in account's master copy. The list told apart only by its
// descriptor.
class LookupListController {
public:
    // `production` may be null when managing the master copy; `master` may be
    // null (or closed) when there is no master data.
    LookupListController(LookupListDescriptor list, Production* production, MasterData* master, QString accountUUID,
                         UserInterface& ui, NotificationCenter& notifications, bool managingMaster);

    const LookupListDescriptor& descriptor() const { return list_; }
    bool managingMaster() const { return managingMaster_; }
    QString windowTitle() const;

    // Reloads the items in list order.
    void refreshView();
    const QList<Record>& items() const { return items_; }
    std::optional<Record> itemWithTitle(const QString& title) const;
    int rowOfItem(const QString& uuid) const;

    // Whether some record of the production uses the item.
    bool isItemInUse(const QString& uuid) const;
    // Whether the delete button shows for the item: not in use and, on the
    // production's copy, a file owner at the keyboard.
    bool canDeleteItem(const QString& uuid) const;

    // The add/edit form.
    QString heading(bool addingNew) const;
    LookupItemFields fieldsOfItem(const Record& item) const;
    static int lineStyleOf(const Record& item);
    // Saves the form: adds an item when `editingUUID` is empty. Returns the
    // item's UUID, or nothing when the form was refused (and nothing stored).
    std::optional<QString> saveItem(const QString& editingUUID, const LookupItemFields& fields);

    // Asks, then deletes; refuses an item in use or a user who may not.
    bool deleteItem(const QString& uuid);

    bool saveToMaster() const;
    void saveToMasterChanged(bool on);

    // Drag reordering: the row moves to `toRow` (both 0-based, in the list
    // as it was) and the sort orders are renumbered 1, 2, ...
    bool moveItem(int fromRow, int toRow);
    void resetSortOrders();

private:
    RecordStore& store() const;
    bool masterIsOpen() const;
    QList<Record> loadItems(RecordStore& store, bool masterCopy) const;
    bool refuse(const QString& message);
    std::optional<QString> validationMessage(const QString& editingUUID, const LookupItemFields& fields) const;
    bool titleIsTaken(const QString& title, const QString& exceptUUID) const;
    void applyFields(Record& item, const LookupItemFields& fields) const;
    int maxSortOrder(RecordStore& store, bool masterCopy) const;
    QString addItem(const LookupItemFields& fields);
    void addMasterCopy(const Record& productionItem, const LookupItemFields& fields);
    QString saveAlertTitle() const;

    LookupListDescriptor list_;
    Production* production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    bool managingMaster_;
    QList<Record> items_;
};

}  // namespace kestrix
