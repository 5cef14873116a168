/*
 * Builds a two-column dialog over UnitsController: the current row of the unit list drives the
 * participant list beside it, and each button calls the controller and then rebuilds the lists
 * from it. The lists keep no state of their own beyond the item data roles, so every edit goes to
 * the controller first and the widgets are cleared and refilled afterwards. reloadUnits always
 * ends in reloadParticipants, which always ends in configureButtons, so the edit buttons follow
 * the current unit after each rebuild. Renames and drag reorders are handled through queued calls,
 * after the edit or move that caused them has returned.
 */
#include "shootdays/UnitsEditorDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "shootdays/ShootDayPermissions.h"
#include "shootdays/UnitsController.h"

namespace kestrix {

namespace {

// Every item keeps its record's uuid under kUUIDRole; participant items also keep the role type
// and title uuid, so toggleScheduleOwner can send the title back unchanged.
constexpr int kUUIDRole = Qt::UserRole;
constexpr int kRoleTypeRole = Qt::UserRole + 1;
constexpr int kTitleUUIDRole = Qt::UserRole + 2;

// Builds "Department — Name, Title (schedule owner)": an empty department reads "No department",
// and the title and owner parts appear only when present. For example, department "Camera", name
// "A", no title and the owner role give "Camera — A (schedule owner)".
QString participantText(const UnitParticipantRow& row) {
    QString text = QStringLiteral("%1 \u2014 %2")
                       .arg(row.department.isEmpty() ? QStringLiteral("No department") : row.department, row.name);
    if (!row.title.isEmpty()) text += QStringLiteral(", ") + row.title;
    if (row.unitRoleType == ShootDayPermissions::kScheduleOwnerRole) text += QStringLiteral(" (schedule owner)");
    return text;
}

QPushButton* button(const QString& text, QWidget* parent) {
    return new QPushButton(text, parent);
}

}  // namespace

UnitsEditorDialog::UnitsEditorDialog(UnitsController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowTitle(QStringLiteral("Units"));
    auto* columns = new QHBoxLayout;
    // The stretch factors 1 and 2 give the units column a third of the width and the participants
    // column two thirds.
    columns->addWidget(createUnitsColumn(), 1);
    columns->addWidget(createParticipantsColumn(), 2);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected; it is routed to accept, so closing ends the dialog as
    // accepted.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(close);
    // Fills both lists; the first unit becomes current when there is one.
    reloadUnits({});
    resize(720, 420);
}

QWidget* UnitsEditorDialog::createUnitsColumn() {
    auto* column = new QWidget(this);
    units_ = new QListWidget(column);
    units_->setObjectName(QStringLiteral("units"));
    connect(units_, &QListWidget::currentRowChanged, this, &UnitsEditorDialog::reloadParticipants);
    // itemChanged also fires on programmatic changes, which is why reloadUnits blocks the list's
    // signals while it fills it.
    connect(units_, &QListWidget::itemChanged, this, &UnitsEditorDialog::unitRenamed);
    auto* add = button(QStringLiteral("Add Unit"), column);
    deleteUnit_ = button(QStringLiteral("Delete Unit"), column);
    connect(add, &QPushButton::clicked, this, &UnitsEditorDialog::addUnit);
    connect(deleteUnit_, &QPushButton::clicked, this, &UnitsEditorDialog::deleteUnit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(deleteUnit_);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Units"), column));
    layout->addWidget(units_);
    layout->addLayout(buttons);
    return column;
}

QWidget* UnitsEditorDialog::createParticipantsColumn() {
    auto* column = new QWidget(this);
    participants_ = new QListWidget(column);
    participants_->setObjectName(QStringLiteral("unitParticipants"));
    // Extended selection lets Schedule Owner On/Off and Remove act on several participants at
    // once.
    participants_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    participants_->setDragDropMode(QAbstractItemView::InternalMove);
    // Queued, so participantsReordered reads the rows and rebuilds the list only after the model's
    // move notification has returned, not while it is still inside it.
    connect(participants_->model(), &QAbstractItemModel::rowsMoved, this, &UnitsEditorDialog::participantsReordered,
            Qt::QueuedConnection);
    addParticipants_ = button(QStringLiteral("Add Participants\u2026"), column);
    editParticipant_ = button(QStringLiteral("Schedule Owner On/Off"), column);
    deleteParticipants_ = button(QStringLiteral("Remove"), column);
    connect(addParticipants_, &QPushButton::clicked, this, &UnitsEditorDialog::addParticipants);
    connect(editParticipant_, &QPushButton::clicked, this, &UnitsEditorDialog::toggleScheduleOwner);
    connect(deleteParticipants_, &QPushButton::clicked, this, &UnitsEditorDialog::deleteParticipants);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addParticipants_);
    buttons->addWidget(editParticipant_);
    buttons->addWidget(deleteParticipants_);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Participants"), column));
    layout->addWidget(participants_);
    layout->addLayout(buttons);
    return column;
}

QString UnitsEditorDialog::selectedUnitUUID() const {
    const QListWidgetItem* item = units_->currentItem();
    // Empty when no unit is current, for example when the unit list is empty.
    return item ? item->data(kUUIDRole).toString() : QString();
}

void UnitsEditorDialog::reloadUnits(const QString& selectUnitUUID) {
    {
        // Blocked so that clearing and refilling emit no currentRowChanged, which would reload
        // participants once per item, and no itemChanged, which would look like a rename.
        const QSignalBlocker blocker(units_);
        units_->clear();
        for (const Record& unit : controller_.units()) {
            auto* item = new QListWidgetItem(unit.text(QStringLiteral("title")), units_);
            item->setData(kUUIDRole, unit.uuid());
            // Only units the controller lets this user edit can be renamed in place.
            if (controller_.mayEditUnit(unit.uuid())) item->setFlags(item->flags() | Qt::ItemIsEditable);
            if (unit.uuid() == selectUnitUUID) units_->setCurrentItem(item);
        }
        // When the requested uuid matched no unit, falls back to the first row.
        if (!units_->currentItem() && units_->count() > 0) units_->setCurrentRow(0);
    }
    reloadParticipants();
}

void UnitsEditorDialog::reloadParticipants() {
    {
        const QSignalBlocker blocker(participants_);
        participants_->clear();
        for (const UnitParticipantRow& row : controller_.participantsOfUnit(selectedUnitUUID())) {
            auto* item = new QListWidgetItem(participantText(row), participants_);
            item->setData(kUUIDRole, row.unitParticipantUUID);
            item->setData(kRoleTypeRole, row.unitRoleType);
            item->setData(kTitleUUIDRole, row.titleUUID);
        }
    }
    configureButtons();
}

void UnitsEditorDialog::configureButtons() {
    // The buttons are hidden rather than disabled when no unit is current or editing is refused;
    // dragging is switched off too, so reordering cannot start.
    const bool mayEdit = !selectedUnitUUID().isEmpty() && controller_.mayEditUnit(selectedUnitUUID());
    for (QPushButton* edit : {deleteUnit_, addParticipants_, editParticipant_, deleteParticipants_})
        edit->setVisible(mayEdit);
    participants_->setDragEnabled(mayEdit);
}

void UnitsEditorDialog::addUnit() {
    // The new unit becomes the current one after the reload.
    reloadUnits(controller_.addUnit().uuid());
}

void UnitsEditorDialog::deleteUnit() {
    // The lists are rebuilt only when the controller reports success; the first unit then becomes
    // current.
    if (controller_.deleteUnit(selectedUnitUUID())) reloadUnits({});
}

void UnitsEditorDialog::unitRenamed(QListWidgetItem* item) {
    // The uuid is copied out because the item is destroyed by the reload's clear.
    const QString uuid = item->data(kUUIDRole).toString();
    controller_.renameUnit(uuid, item->text());
    // Redrawn after the edit has ended, with the old title when refused.
    QMetaObject::invokeMethod(
        this, [this, uuid] { reloadUnits(uuid); }, Qt::QueuedConnection);
}

void UnitsEditorDialog::addParticipants() {
    // Taken before exec, so the participants are added to the unit that was current when the
    // chooser opened.
    const QString unitUUID = selectedUnitUUID();
    QDialog chooser(this);
    chooser.setWindowTitle(QStringLiteral("Add Participants"));
    auto* list = new QListWidget(&chooser);
    // Lists only people not yet in the unit, each as an unchecked checkable item.
    for (const Record& participant : controller_.participantsNotInUnit(unitUUID)) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 %2").arg(participant.text(QStringLiteral("firstName")),
                                                                     participant.text(QStringLiteral("lastName"))),
                                         list);
        item->setData(kUUIDRole, participant.uuid());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &chooser);
    connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    auto* layout = new QVBoxLayout(&chooser);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (chooser.exec() != QDialog::Accepted) return;
    QStringList chosen;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked) chosen << list->item(row)->data(kUUIDRole).toString();
    controller_.addParticipants(unitUUID, chosen, 0);
    reloadParticipants();
}

void UnitsEditorDialog::toggleScheduleOwner() {
    // Each selected participant flips on its own: an owner becomes 0, anyone else becomes
    // kScheduleOwnerRole, so a mixed selection flips both ways. The role is read from item data
    // written at the last reload.
    for (const QListWidgetItem* item : participants_->selectedItems()) {
        const bool owner = item->data(kRoleTypeRole).toInt() == ShootDayPermissions::kScheduleOwnerRole;
        controller_.editParticipant(item->data(kUUIDRole).toString(), item->data(kTitleUUIDRole).toString(),
                                    owner ? 0 : ShootDayPermissions::kScheduleOwnerRole);
    }
    reloadParticipants();
}

void UnitsEditorDialog::deleteParticipants() {
    QStringList selected;
    for (const QListWidgetItem* item : participants_->selectedItems()) selected << item->data(kUUIDRole).toString();
    // Rebuilt only when the controller reports success.
    if (controller_.deleteParticipants(selected)) reloadParticipants();
}

void UnitsEditorDialog::participantsReordered() {
    // Sends every row's new index from top to bottom. For example, dragging the third of three
    // participants to the top sends it index 0 and the other two indexes 1 and 2; the reload then
    // shows the order the controller holds.
    for (int row = 0; row < participants_->count(); ++row)
        controller_.moveParticipant(participants_->item(row)->data(kUUIDRole).toString(), row);
    reloadParticipants();
}

}  // namespace kestrix
