/*
 * Edits report groups through a ReportGroupsViewController: a list of groups, a tree of catalogue
 * reports by section, and a list of participants, the last two checked according to the selected
 * group. Each change goes straight to the controller, and the views are rebuilt from the
 * controller's data instead of being patched. reloadGroups() rebuilds the group list, selects a
 * row, and calls reloadMembers() for that group. The itemChanged handlers return early while
 * reloading_ is set, since setting flags, data and check states on new items emits itemChanged.
 */
#include "reports/ReportGroupsWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/catalogue/ReportGroupsViewController.h"

namespace kestrix {

ReportGroupsWindow::ReportGroupsWindow(ReportGroupsViewController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setWindowTitle(QStringLiteral("Report Groups"));
    groups_ = new QListWidget(this);
    reports_ = new QTreeWidget(this);
    reports_->setHeaderLabels({QStringLiteral("Reports")});
    participants_ = new QListWidget(this);
    auto* add = new QPushButton(QStringLiteral("Add Group"), this);
    add->setObjectName(QStringLiteral("addGroup"));
    auto* remove = new QPushButton(QStringLiteral("Delete Group"), this);
    remove->setObjectName(QStringLiteral("deleteGroup"));
    saveToMaster_ = new QCheckBox(QStringLiteral("Save to Master"), this);
    saveToMaster_->setChecked(controller_.saveToMaster());

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Groups"), this));
    left->addWidget(groups_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    left->addLayout(buttons);
    left->addWidget(saveToMaster_);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Participants"), this));
    right->addWidget(participants_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(reports_, 2);
    layout->addLayout(right, 1);

    // addGroup() returns the new group's UUID, which reloadGroups() then selects.
    connect(add, &QPushButton::clicked, this, [this] { reloadGroups(controller_.addGroup()); });
    connect(remove, &QPushButton::clicked, this, [this] {
        controller_.deleteGroup(selectedGroupUUID());
        // After a delete, the first remaining group is selected.
        reloadGroups({});
    });
    connect(saveToMaster_, &QCheckBox::toggled, this, [this](bool on) { controller_.setSaveToMaster(on); });
    connect(groups_, &QListWidget::currentRowChanged, this, [this] { reloadMembers(); });
    connect(groups_, &QListWidget::itemChanged, this, &ReportGroupsWindow::groupRenamed);
    connect(reports_, &QTreeWidget::itemChanged, this, &ReportGroupsWindow::reportToggled);
    connect(participants_, &QListWidget::itemChanged, this, &ReportGroupsWindow::participantToggled);
    reloadGroups({});
}

QString ReportGroupsWindow::selectedGroupUUID() const {
    const QListWidgetItem* item = groups_->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ReportGroupsWindow::reloadGroups(const QString& selectUUID) {
    reloading_ = true;
    groups_->clear();
    // Falls back to row 0 when selectUUID is empty or not found.
    int select = 0;
    for (const ReportGroup& group : controller_.groups()) {
        auto* item = new QListWidgetItem(group.title, groups_);
        item->setData(Qt::UserRole, group.uuid);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (group.uuid == selectUUID) select = groups_->count() - 1;
    }
    reloading_ = false;
    // With an empty list, row -1 leaves no current group, and reloadMembers() disables both member
    // views.
    groups_->setCurrentRow(groups_->count() ? select : -1);
    reloadMembers();
}

void ReportGroupsWindow::reloadMembers() {
    reloading_ = true;
    const QString groupUUID = selectedGroupUUID();
    // Stays default-constructed when no group matches, so every report and participant shows
    // unchecked.
    ReportGroup group;
    for (const ReportGroup& candidate : controller_.groups())
        if (candidate.uuid == groupUUID) group = candidate;
    reports_->clear();
    participants_->clear();
    reports_->setEnabled(!groupUUID.isEmpty());
    participants_->setEnabled(!groupUUID.isEmpty());
    const QList<CatalogueReport> catalogue = controller_.reports();
    // Reports are placed under the headings in the order sections() gives; a report whose section
    // is not among them is not listed.
    for (int section : KestrixReportCatalogue::sections()) {
        // Headings carry no UUID, and reportToggled() relies on that to ignore them.
        auto* heading = new QTreeWidgetItem(reports_, {KestrixReportCatalogue::sectionTitle(section)});
        for (const CatalogueReport& report : catalogue) {
            if (report.section != section) continue;
            auto* item = new QTreeWidgetItem(heading, {report.displayTitle()});
            item->setData(0, Qt::UserRole, report.kestrixReportUUID);
            item->setCheckState(0, group.reportUUIDs.contains(report.kestrixReportUUID) ? Qt::Checked : Qt::Unchecked);
        }
    }
    reports_->expandAll();
    for (const ReportGroupsViewController::Person& person : controller_.participants()) {
        auto* item = new QListWidgetItem(person.name, participants_);
        item->setData(Qt::UserRole, person.participantUUID);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(group.participantUUIDs.contains(person.participantUUID) ? Qt::Checked : Qt::Unchecked);
    }
    reloading_ = false;
}

void ReportGroupsWindow::groupRenamed(QListWidgetItem* item) {
    if (reloading_) return;
    controller_.renameGroup(item->data(Qt::UserRole).toString(), item->text());
}

void ReportGroupsWindow::reportToggled(QTreeWidgetItem* item) {
    if (reloading_ || item->data(0, Qt::UserRole).toString().isEmpty()) return;
    // The change applies to the group that is current in the left list.
    controller_.setReportIncluded(selectedGroupUUID(), item->data(0, Qt::UserRole).toString(),
                                  item->checkState(0) == Qt::Checked);
}

void ReportGroupsWindow::participantToggled(QListWidgetItem* item) {
    if (reloading_) return;
    controller_.setParticipantIncluded(selectedGroupUUID(), item->data(Qt::UserRole).toString(),
                                       item->checkState() == Qt::Checked);
}

}  // namespace kestrix
