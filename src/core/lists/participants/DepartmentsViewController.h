#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class MasterData;
class NotificationCenter;
class Production;
class RecordStore;
class UserInterface;

// The departments and titles window, on the production or on the master
// data: the two lists, their forms, reordering and deletion.
class DepartmentsViewController {
public:
    DepartmentsViewController(Production* production, MasterData* master, QString accountUUID, UserInterface& ui,
                              NotificationCenter& notifications, bool managingMaster);

    QString windowTitle() const;
    QString departmentFormTitle(bool adding) const;
    QString titleFormTitle(bool adding) const;

    QList<Record> departments() const;
    QList<Record> titles(const QString& departmentUUID) const;
    std::optional<Record> departmentWithTitle(const QString& title) const;
    std::optional<Record> titleInDepartment(const QString& departmentUUID, const QString& title) const;

    // Adds (empty UUID) or renames; nothing when refused.
    std::optional<QString> saveDepartment(const QString& departmentUUID, const QString& title);
    std::optional<QString> saveTitle(const QString& titleUUID, const QString& departmentUUID, const QString& title);

    // Whether the delete button shows: nobody holds it, and it is not the
    // continuity department or the script supervisor title.
    bool canDeleteDepartment(const QString& departmentUUID) const;
    bool canDeleteTitle(const QString& titleUUID) const;
    bool deleteDepartment(const QString& departmentUUID);
    bool deleteTitle(const QString& titleUUID);

    bool moveDepartment(int fromRow, int toRow);
    bool moveTitle(const QString& departmentUUID, int fromRow, int toRow);

    bool saveToMaster() const;
    void saveToMasterChanged(bool on);

private:
    RecordStore& store() const;
    QString departmentTable() const;
    QString titleTable() const;
    QString departmentKey() const;
    bool refuse(const QString& alertTitle, const QString& message);
    bool isHeld(const QString& table, const QString& uuid) const;
    void resetSortOrders(QList<Record>& rows);
    void copyDepartmentToMaster(const Record& department);
    void deleteMasterDepartmentTitled(const QString& title, const QString& group);

    Production* production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    bool managingMaster_;
};

}  // namespace kestrix
