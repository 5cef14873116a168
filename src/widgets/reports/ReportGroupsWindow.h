#pragma once

#include <QWidget>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrix {

class ReportGroupsViewController;

// The report groups window: groups on the left (titles edited in place), the
// selected group's reports by section and its participants to check.
class ReportGroupsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportGroupsWindow(ReportGroupsViewController& controller, QWidget* parent = nullptr);

    QListWidget* groupList() const { return groups_; }
    QTreeWidget* reportTree() const { return reports_; }
    QListWidget* participantList() const { return participants_; }

private:
    void reloadGroups(const QString& selectUUID);
    void reloadMembers();
    QString selectedGroupUUID() const;
    void groupRenamed(QListWidgetItem* item);
    void reportToggled(QTreeWidgetItem* item);
    void participantToggled(QListWidgetItem* item);

    ReportGroupsViewController& controller_;
    QListWidget* groups_ = nullptr;
    QTreeWidget* reports_ = nullptr;
    QListWidget* participants_ = nullptr;
    QCheckBox* saveToMaster_ = nullptr;
    bool reloading_ = false;
};

}  // namespace kestrix
