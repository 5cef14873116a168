/*
 * Drives the departments and titles window against one of two stores: the production's, or the
 * master data's when managingMaster_ is set. In master mode, rows are also filtered by the
 * lowercased account UUID. store(), departmentTable(), titleTable() and departmentKey() pick the
 * store, tables and foreign key from that flag, so both modes share the same listing, saving,
 * deleting and reordering code. In production mode, when the master's save-to-master setting is
 * "Y", a new department is copied to the master, and deleted departments and titles are removed
 * from it. This is done through a second controller built in master mode. Each delete tags all its
 * removals with one new group UUID, and reordering rewrites sortOrder starting from 1.
 */
#include "lists/participants/DepartmentsViewController.h"

#include "lists/MasterCopy.h"
#include "lists/RecordReferences.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kTitle = QStringLiteral("title");
const QString kSortOrder = QStringLiteral("sortOrder");
const QString kSaveToMaster = QStringLiteral("KXDepartmentSaveToMaster");
const QString kAccount = QStringLiteral("vizirivuDavuroUserUUID");

}  // namespace

DepartmentsViewController::DepartmentsViewController(Production* production, MasterData* master, QString accountUUID,
                                                     UserInterface& ui, NotificationCenter& notifications,
                                                     bool managingMaster)
    : production_(production),
      master_(master),
      accountUUID_(accountUUID.toLower()),
      ui_(ui),
      notifications_(notifications),
      managingMaster_(managingMaster) {}

QString DepartmentsViewController::windowTitle() const {
    if (managingMaster_) return QStringLiteral("Master Departments/Titles");
    return QStringLiteral("%1 - Departments/Titles").arg(production_->title());
}

QString DepartmentsViewController::departmentFormTitle(bool adding) const {
    return QStringLiteral("%1 %2Department")
        .arg(adding ? QStringLiteral("Add") : QStringLiteral("Edit"),
             managingMaster_ ? QStringLiteral("Master ") : QString());
}

QString DepartmentsViewController::titleFormTitle(bool adding) const {
    return departmentFormTitle(adding) + QStringLiteral(" Title");
}

RecordStore& DepartmentsViewController::store() const {
    // The master-mode controllers built inside this class pass a null production, so any use of
    // production_ must stay behind !managingMaster_.
    return managingMaster_ ? master_->store() : production_->store();
}

QString DepartmentsViewController::departmentTable() const {
    return managingMaster_ ? QStringLiteral("tblMasterDepartment") : QStringLiteral("tblDepartment");
}

QString DepartmentsViewController::titleTable() const {
    return managingMaster_ ? QStringLiteral("tblMasterDepartmentParticipantTitle")
                           : QStringLiteral("tblDepartmentParticipantTitle");
}

QString DepartmentsViewController::departmentKey() const {
    return managingMaster_ ? QStringLiteral("masterDepartmentUUID") : QStringLiteral("departmentUUID");
}

QList<Record> DepartmentsViewController::departments() const {
    if (managingMaster_) {
        // An absent or closed master yields an empty list instead of running a query.
        if (!master_ || !master_->isOpen()) return {};
        return store().select(departmentTable(), QStringLiteral("lower(vizirivuDavuroUserUUID)=? AND DeletedFlag = 0"),
                              {accountUUID_}, QStringLiteral("sortOrder, title"));
    }
    return store().select(departmentTable(), QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("sortOrder, title"));
}

QList<Record> DepartmentsViewController::titles(const QString& departmentUUID) const {
    // Same guard as departments(): no master, no titles.
    if (managingMaster_ && (!master_ || !master_->isOpen())) return {};
    return store().select(titleTable(), QStringLiteral("%1=? AND DeletedFlag = 0").arg(departmentKey()),
                          {departmentUUID}, QStringLiteral("sortOrder, title"));
}

std::optional<Record> DepartmentsViewController::departmentWithTitle(const QString& title) const {
    // Only the argument is trimmed, and the comparison ignores case, so " camera " matches a
    // stored "Camera".
    for (const Record& department : departments())
        if (department.text(kTitle).compare(title.trimmed(), Qt::CaseInsensitive) == 0) return department;
    return std::nullopt;
}

std::optional<Record> DepartmentsViewController::titleInDepartment(const QString& departmentUUID,
                                                                   const QString& title) const {
    for (const Record& found : titles(departmentUUID))
        if (found.text(kTitle).compare(title.trimmed(), Qt::CaseInsensitive) == 0) return found;
    return std::nullopt;
}

// Shows a single Ok alert and always returns false. The bool methods return this value directly;
// the optional-returning savers discard it with the comma operator and return nullopt.
bool DepartmentsViewController::refuse(const QString& alertTitle, const QString& message) {
    ui_.alert(alertTitle, message, {QStringLiteral("Ok")});
    return false;
}

std::optional<QString> DepartmentsViewController::saveDepartment(const QString& departmentUUID,
                                                                 const QString& titleText) {
    const QString title = titleText.trimmed();
    const QString alertTitle =
        managingMaster_ ? QStringLiteral("Save Master Department") : QStringLiteral("Save Department");
    // A title that is blank after trimming is refused before any lookup.
    if (title.isEmpty()) return refuse(alertTitle, QStringLiteral("The title cannot be blank.")), std::nullopt;
    const std::optional<Record> same = departmentWithTitle(title);
    // A match on the record being renamed is allowed, so changing only the case of a department's
    // own title passes.
    if (same && same->uuid() != departmentUUID)
        return refuse(alertTitle, QStringLiteral("%1 already exists.").arg(title)), std::nullopt;
    if (!departmentUUID.isEmpty()) {
        std::optional<Record> department = store().get(departmentTable(), departmentUUID);
        // An unknown UUID returns nothing, and no alert is shown.
        if (!department) return std::nullopt;
        department->setValue(kTitle, title);
        store().save(*department);
        return department->uuid();
    }
    int highest = 0;
    // The new department goes after the highest existing sortOrder: with orders 1, 2 and 5 it gets
    // 6, and with no departments it gets 1.
    for (const Record& department : departments()) highest = std::max(highest, int(department.integer(kSortOrder)));
    Record department = store().newRecord(departmentTable());
    department.setValue(kTitle, title);
    department.setValue(kSortOrder, highest + 1);
    if (managingMaster_)
        department.setValue(kAccount, accountUUID_);
    else
        department.setValue(QStringLiteral("productionUUID"), production_->productionUUID());
    store().insert(department, true);
    // Only newly added departments are copied to the master; a rename returns earlier and never
    // reaches this line.
    if (!managingMaster_ && saveToMaster()) copyDepartmentToMaster(department);
    return department.uuid();
}

void DepartmentsViewController::copyDepartmentToMaster(const Record& department) {
    // A temporary master-mode controller with a null production is used only for
    // departmentWithTitle and departments.
    DepartmentsViewController masterCopy(nullptr, master_, accountUUID_, ui_, notifications_, true);
    // If a master department with the same title already exists in any case, nothing is copied.
    if (masterCopy.departmentWithTitle(department.text(kTitle))) return;
    int highest = 0;
    for (const Record& existing : masterCopy.departments())
        highest = std::max(highest, int(existing.integer(kSortOrder)));
    Record copy = master_->store().newRecord(QStringLiteral("tblMasterDepartment"));
    // The master copy keeps the production department's UUID, and MasterCopy::insertKeepingUUID
    // inserts it.
    copy.setUuid(department.uuid());
    copy.setValue(kAccount, accountUUID_);
    copy.setValue(kTitle, department.text(kTitle));
    copy.setValue(kSortOrder, highest + 1);
    copy.setValue(QStringLiteral("includeInSceneBreakdownFlag"),
                  department.value(QStringLiteral("includeInSceneBreakdownFlag")));
    MasterCopy::insertKeepingUUID(master_->store(), copy);
}

std::optional<QString> DepartmentsViewController::saveTitle(const QString& titleUUID, const QString& departmentUUID,
                                                            const QString& titleText) {
    const QString title = titleText.trimmed();
    const QString alertTitle =
        managingMaster_ ? QStringLiteral("Save Master Department Title") : QStringLiteral("Save Department Title");
    // An unknown department returns nullopt with no alert. This check runs before the blank-title
    // check.
    if (!store().get(departmentTable(), departmentUUID)) return std::nullopt;
    if (title.isEmpty()) return refuse(alertTitle, QStringLiteral("The title cannot be blank.")), std::nullopt;
    // Duplicates are checked only within one department, so two departments may each have a title
    // with the same name.
    const std::optional<Record> same = titleInDepartment(departmentUUID, title);
    if (same && same->uuid() != titleUUID)
        return refuse(alertTitle, QStringLiteral("%1 already exists.").arg(title)), std::nullopt;
    if (!titleUUID.isEmpty()) {
        std::optional<Record> found = store().get(titleTable(), titleUUID);
        if (!found) return std::nullopt;
        found->setValue(kTitle, title);
        store().save(*found);
        return found->uuid();
    }
    int highest = 0;
    for (const Record& existing : titles(departmentUUID))
        highest = std::max(highest, int(existing.integer(kSortOrder)));
    Record created = store().newRecord(titleTable());
    created.setValue(departmentKey(), departmentUUID);
    created.setValue(kTitle, title);
    created.setValue(kSortOrder, highest + 1);
    // Master titles carry the account UUID; production titles do not.
    if (managingMaster_) created.setValue(kAccount, accountUUID_);
    store().insert(created, true);
    return created.uuid();
}

bool DepartmentsViewController::isHeld(const QString& table, const QString& uuid) const {
    // Rows in the master are never treated as held.
    if (managingMaster_) return false;
    // A department's own titles go with it; they are checked one by one.
    return RecordReferences(production_->store()).isReferenced(table, uuid, {titleTable()});
}

bool DepartmentsViewController::canDeleteDepartment(const QString& departmentUUID) const {
    if (managingMaster_) return true;
    // The department named by the continuity setting cannot be deleted. Nor can one that has any
    // title which cannot be deleted, because deleteDepartment removes the department's titles
    // along with it.
    if (production_->settingValueForKey(QString::fromLatin1(keys::ContinuityDepartmentUUID)) == departmentUUID)
        return false;
    if (isHeld(departmentTable(), departmentUUID)) return false;
    for (const Record& title : titles(departmentUUID))
        if (!canDeleteTitle(title.uuid())) return false;
    return true;
}

bool DepartmentsViewController::canDeleteTitle(const QString& titleUUID) const {
    if (managingMaster_) return true;
    // The title named by the script supervisor setting is protected in the same way.
    if (production_->settingValueForKey(QString::fromLatin1(keys::ScriptSupervisorTitleUUID)) == titleUUID)
        return false;
    return !isHeld(titleTable(), titleUUID);
}

bool DepartmentsViewController::deleteDepartment(const QString& departmentUUID) {
    const std::optional<Record> department = store().get(departmentTable(), departmentUUID);
    if (!department) return false;
    if (!canDeleteDepartment(departmentUUID))
        return refuse(QStringLiteral("Delete Department"),
                      QStringLiteral("%1 is in use and cannot be deleted.").arg(department->text(kTitle)));
    // Only an answer of 2 goes on to delete.
    if (ui_.alert(QStringLiteral("Delete Department"),
                  QStringLiteral("Are you sure you want to delete this department?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    // One group UUID tags every removal in this delete, including the removals from the master.
    const QString group = RecordStore::newUuid();
    // The department and its titles are removed in one transaction. The master removal runs after
    // the commit, in its own transaction on the master database.
    Transaction transaction(store().database());
    for (const Record& title : titles(departmentUUID)) store().remove(title, group);
    store().remove(*department, group);
    transaction.commit();
    // The master department is found by title, not UUID, so any master department of this account
    // with that title is removed.
    if (!managingMaster_ && saveToMaster()) deleteMasterDepartmentTitled(department->text(kTitle), group);
    // The notification carries the deleted department's UUID and is posted only after both stores
    // are updated.
    notifications_.post(QStringLiteral("KXDepartmentsListChangedNotification"), departmentUUID);
    return true;
}

void DepartmentsViewController::deleteMasterDepartmentTitled(const QString& title, const QString& group) {
    DepartmentsViewController masterCopy(nullptr, master_, accountUUID_, ui_, notifications_, true);
    const std::optional<Record> department = masterCopy.departmentWithTitle(title);
    if (!department) return;
    Transaction transaction(master_->store().database());
    // The master titles are removed before their department, all under the caller's group UUID.
    for (const Record& masterTitle : masterCopy.titles(department->uuid())) master_->store().remove(masterTitle, group);
    master_->store().remove(*department, group);
    transaction.commit();
}

bool DepartmentsViewController::deleteTitle(const QString& titleUUID) {
    const std::optional<Record> title = store().get(titleTable(), titleUUID);
    if (!title) return false;
    if (!canDeleteTitle(titleUUID))
        return refuse(QStringLiteral("Delete Department Title"),
                      QStringLiteral("%1 is in use and cannot be deleted.").arg(title->text(kTitle)));
    if (ui_.alert(QStringLiteral("Delete Department Title"),
                  QStringLiteral("Are you sure you want to delete this department title?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    const QString group = RecordStore::newUuid();
    store().remove(*title, group);
    if (!managingMaster_ && saveToMaster())
        if (const std::optional<Record> masterTitle =
                master_->store().get(QStringLiteral("tblMasterDepartmentParticipantTitle"), titleUUID))
            master_->store().remove(*masterTitle, group);
    return true;
}

// Rows are numbered 1 to n in list order, and every row is saved even when its number is
// unchanged, all inside one transaction.
void DepartmentsViewController::resetSortOrders(QList<Record>& rows) {
    Transaction transaction(store().database());
    int order = 0;
    for (Record& row : rows) {
        row.setValue(kSortOrder, ++order);
        store().save(row);
    }
    transaction.commit();
}

bool DepartmentsViewController::moveDepartment(int fromRow, int toRow) {
    QList<Record> rows = departments();
    // Both indices must fall inside the current list; with 3 rows, toRow 3 is rejected.
    if (fromRow < 0 || fromRow >= rows.size() || toRow < 0 || toRow >= rows.size()) return false;
    // Moving row 0 to row 2 in [A, B, C] gives [B, C, A], which is then saved with sortOrder 1, 2
    // and 3.
    rows.move(fromRow, toRow);
    resetSortOrders(rows);
    return true;
}

bool DepartmentsViewController::moveTitle(const QString& departmentUUID, int fromRow, int toRow) {
    QList<Record> rows = titles(departmentUUID);
    if (fromRow < 0 || fromRow >= rows.size() || toRow < 0 || toRow >= rows.size()) return false;
    rows.move(fromRow, toRow);
    resetSortOrders(rows);
    return true;
}

bool DepartmentsViewController::saveToMaster() const {
    // The setting must be exactly "Y"; any other value, or a missing or closed master, means off.
    return master_ && master_->isOpen() && master_->settingValueForKey(kSaveToMaster) == QLatin1String("Y");
}

void DepartmentsViewController::saveToMasterChanged(bool on) {
    // Does nothing when the master is absent or closed.
    if (master_ && master_->isOpen())
        master_->setSettingValue(on ? QStringLiteral("Y") : QStringLiteral("N"), kSaveToMaster);
}

}  // namespace kestrix
