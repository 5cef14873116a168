/*
 * Shows the participants of a production, or the account's saved participants when managing the
 * master, in an editable table backed by a ParticipantsViewController. Every edit in a cell,
 * picker, checkbox or dialog goes to the controller, and refreshView then rebuilds the table from
 * the search text and the reloaded controller. Rebuilds started from a widget's own signal are
 * queued, since a rebuild deletes that widget. Adding and editing run a separate
 * ParticipantsAddEditParticipantViewController through ParticipantFormDialog, sharing the one data
 * sharing service this window owns.
 */
#include "lists/ParticipantsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "attachments/ParticipantHeadShot.h"
#include "lists/ParticipantFormDialog.h"
#include "lists/participants/OfflineDataSharingService.h"
#include "lists/participants/ParticipantRules.h"
#include "lists/participants/ParticipantsAddEditParticipantViewController.h"
#include "lists/participants/ParticipantsViewController.h"
#include "model/Production.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// The enum values are the table's column indexes; the first four match the positions in
// kTextColumns.
enum Column {
    FirstName,
    LastName,
    EmailAddress,
    Phone,
    Department,
    Title,
    FileOwner,
    ScriptManager,
    ShareData,
    Status,
    ReportGroups,
    Photo,
    ColumnCount
};
// Record field names of the four text columns, indexed by Column from FirstName to Phone.
const QStringList kTextColumns{QStringLiteral("firstName"), QStringLiteral("lastName"), QStringLiteral("emailAddress"),
                               QStringLiteral("phone")};

}  // namespace

// The list controller and each add or edit form controller built later are all given *sharing_,
// the service this window owns.
ParticipantsWindow::ParticipantsWindow(Production* production, MasterData* master, const QString& accountUUID,
                                       UserInterface& ui, NotificationCenter& notifications, bool managingMaster,
                                       const QString& episodeUUID, QWidget* parent)
    : QWidget(parent),
      production_(production),
      master_(master),
      accountUUID_(accountUUID),
      ui_(ui),
      notifications_(notifications),
      sharing_(std::make_unique<OfflineDataSharingService>()),
      controller_(std::make_unique<ParticipantsViewController>(production, master, accountUUID, ui, notifications,
                                                               *sharing_, managingMaster)),
      managingMaster_(managingMaster),
      episodeUUID_(episodeUUID) {
    setObjectName(managingMaster ? QStringLiteral("savedParticipantsWindow") : QStringLiteral("participantsWindow"));
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Search names"));
    search_->setClearButtonEnabled(true);
    layout->addWidget(search_);
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setHorizontalHeaderLabels({QStringLiteral("First Name"), QStringLiteral("Last Name"),
                                       QStringLiteral("E-mail"), QStringLiteral("Phone"), QStringLiteral("Department"),
                                       QStringLiteral("Title"), QStringLiteral("File Owner"),
                                       QStringLiteral("Script Manager"), QStringLiteral("Share Data"),
                                       QStringLiteral("Status"), QStringLiteral("Report Groups"),
                                       QStringLiteral("Photo")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    // In master mode every column from Department on is hidden, leaving the four text columns.
    for (int column = Department; column < ColumnCount; ++column) table_->setColumnHidden(column, managingMaster);
    // The script manager is read from an episode record, so the column is also hidden when the
    // window has no episode.
    table_->setColumnHidden(ScriptManager, managingMaster || episodeUUID.isEmpty());
    layout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(managingMaster ? QStringLiteral("Add…") : QStringLiteral("Add Participant…"), this);
    addSaved_ = new QPushButton(QStringLiteral("Add Saved Participant…"), this);
    addSaved_->setObjectName(QStringLiteral("addSavedParticipant"));
    addSaved_->setVisible(!managingMaster);
    photo_ = new QPushButton(QStringLiteral("Photo…"), this);
    photo_->setObjectName(QStringLiteral("headShot"));
    edit_ = new QPushButton(QStringLiteral("Edit…"), this);
    edit_->setObjectName(QStringLiteral("editParticipant"));
    edit_->setVisible(!managingMaster);
    delete_ = new QPushButton(QStringLiteral("Delete"), this);
    add_->setObjectName(QStringLiteral("addParticipant"));
    delete_->setObjectName(QStringLiteral("deleteParticipant"));
    buttons->addWidget(add_);
    buttons->addWidget(addSaved_);
    buttons->addWidget(edit_);
    buttons->addWidget(photo_);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Each change to the search text reloads the table.
    connect(search_, &QLineEdit::textChanged, this, &ParticipantsWindow::refreshView);
    connect(table_, &QTableWidget::cellChanged, this, &ParticipantsWindow::cellChanged);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ParticipantsWindow::configureButtons);
    connect(add_, &QPushButton::clicked, this, &ParticipantsWindow::addParticipant);
    connect(addSaved_, &QPushButton::clicked, this, &ParticipantsWindow::addSavedParticipant);
    connect(edit_, &QPushButton::clicked, this, &ParticipantsWindow::editParticipant);
    connect(photo_, &QPushButton::clicked, this, &ParticipantsWindow::changeHeadShot);
    connect(delete_, &QPushButton::clicked, this, &ParticipantsWindow::deleteParticipant);
    connect(&notifications_, &NotificationCenter::posted, this, &ParticipantsWindow::notified);
    refreshView();
}

ParticipantsWindow::~ParticipantsWindow() = default;

QString ParticipantsWindow::uuidOfRow(int row) const {
    // Only the first-name cell carries the participant UUID; a negative row, as currentRow gives
    // with nothing current, yields an empty UUID.
    QTableWidgetItem* item = row >= 0 ? table_->item(row, FirstName) : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ParticipantsWindow::refreshView() {
    // reloading_ stays set while rows are rebuilt, so cellChanged ignores the changes the rebuild
    // itself makes.
    reloading_ = true;
    controller_->setSearchText(search_->text());
    controller_->refreshView();
    // Setting the row count to zero deletes every item and cell widget, the pickers and group
    // buttons included.
    table_->setRowCount(0);
    // With no production or no episode UUID, no participant is marked as script manager.
    const std::optional<Record> episode =
        production_ && !episodeUUID_.isEmpty() ? production_->get(QStringLiteral("tblEpisode"), episodeUUID_) : std::nullopt;
    const QString scriptManagerUUID = episode ? episode->text(QStringLiteral("scriptManagerParticipantUUID")) : QString();
    for (const Record& person : controller_->participants()) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        for (int column = FirstName; column <= Phone; ++column) {
            auto* cell = new QTableWidgetItem(person.text(kTextColumns[column]));
            // Saved participants are edited in their form, not in the list.
            if (managingMaster_) cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table_->setItem(row, column, cell);
        }
        table_->item(row, FirstName)->setData(Qt::UserRole, person.uuid());
        // Saved participants get only the read-only text cells.
        if (managingMaster_) continue;
        const int status = int(person.integer(QStringLiteral("dataSharingStatus")));
        // Each pair is a checkbox column and its state; a sharing status of 0 or 4 shows Share
        // Data unchecked, any other status checked.
        for (const auto& [column, on] :
             {std::pair{int(FileOwner), person.integer(QStringLiteral("fileOwnerFlag")) == 1},
              std::pair{int(ScriptManager), !scriptManagerUUID.isEmpty() && scriptManagerUUID == person.uuid()},
              std::pair{int(ShareData), status != 0 && status != 4}}) {
            auto* box = new QTableWidgetItem;
            // These cells can be checked and selected but not edited as text.
            box->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            table_->setItem(row, column, box);
        }
        auto* statusCell = new QTableWidgetItem(ParticipantRules::dataSharingTitle(status));
        // The status shows the title for its code and cannot be edited.
        statusCell->setFlags(statusCell->flags() & ~Qt::ItemIsEditable);
        table_->setItem(row, Status, statusCell);
        addPickers(row, person.uuid(), person.text(QStringLiteral("departmentUUID")),
                   person.text(QStringLiteral("departmentParticipantTitleUUID")));
        addReportGroupsButton(row, person.uuid());
        auto* photo = new QTableWidgetItem;
        photo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // A head shot thumbnail, when there is one, is shown scaled to 48 pixels high.
        const QImage thumbnail = ParticipantHeadShot(*production_, person.uuid()).thumbnail();
        if (!thumbnail.isNull()) photo->setIcon(QPixmap::fromImage(thumbnail.scaledToHeight(48)));
        table_->setItem(row, Photo, photo);
    }
    table_->resizeColumnsToContents();
    // Cell pickers do not size their columns.
    table_->setColumnWidth(Department, std::max(table_->columnWidth(Department), 170));
    table_->setColumnWidth(Title, std::max(table_->columnWidth(Title), 190));
    reloading_ = false;
    configureButtons();
}

void ParticipantsWindow::addPickers(int row, const QString& uuid, const QString& departmentUUID,
                                    const QString& titleUUID) {
    // Both pickers start with a blank entry for none, which is also what an unknown UUID selects.
    auto* department = new QComboBox(table_);
    department->addItem(QString(), QString());
    for (const Record& found : controller_->departments())
        department->addItem(found.text(QStringLiteral("title")), found.uuid());
    department->setCurrentIndex(std::max(0, department->findData(departmentUUID)));
    auto* title = new QComboBox(table_);
    // The title picker is editable, so a title can be typed as well as picked.
    title->setEditable(true);
    title->addItem(QString(), QString());
    // The titles offered are those of the participant's stored department.
    for (const Record& found : controller_->titlesOfDepartment(departmentUUID))
        title->addItem(found.text(QStringLiteral("title")), found.uuid());
    title->setCurrentIndex(std::max(0, title->findData(titleUUID)));
    table_->setCellWidget(row, Department, department);
    table_->setCellWidget(row, Title, title);
    // activated fires only on a choice by the user, not when the index is set above. The rebuild
    // is queued because it deletes this combo box while its signal is still being handled.
    connect(department, &QComboBox::activated, this, [this, department, uuid] {
        controller_->chooseDepartment(uuid, department->currentData().toString());
        QMetaObject::invokeMethod(this, &ParticipantsWindow::refreshView, Qt::QueuedConnection);
    });
    // A title is sent only when the typed text is not blank, and the controller receives the text,
    // not a UUID; the table is rebuilt either way, so blank text shows the stored title again.
    connect(title->lineEdit(), &QLineEdit::editingFinished, this, [this, title, uuid] {
        if (!title->currentText().trimmed().isEmpty()) controller_->chooseTitle(uuid, title->currentText());
        QMetaObject::invokeMethod(this, &ParticipantsWindow::refreshView, Qt::QueuedConnection);
    });
}

void ParticipantsWindow::cellChanged(int row, int column) {
    if (reloading_) return;
    const QString uuid = uuidOfRow(row);
    // Every column up to Phone is a text column whose field name comes from kTextColumns by the
    // same index.
    if (column <= Phone)
        controller_->editText(uuid, kTextColumns[column], table_->item(row, column)->text());
    else if (column == FileOwner)
        controller_->fileOwnerChanged(uuid, table_->item(row, column)->checkState() == Qt::Checked);
    else if (column == ScriptManager)
        controller_->setScriptManager(uuid, episodeUUID_, table_->item(row, column)->checkState() == Qt::Checked);
    else if (column == ShareData)
        controller_->dataSharingChanged(uuid);
    // Refused changes flip back; accepted ones show their new status.
    QMetaObject::invokeMethod(this, &ParticipantsWindow::refreshView, Qt::QueuedConnection);
}

void ParticipantsWindow::configureButtons() {
    // The controller decides from the current row's UUID whether Add and Delete are shown.
    const ParticipantButtons buttons = controller_->configureForCurrentUser(uuidOfRow(table_->currentRow()));
    add_->setVisible(buttons.add);
    // Edit and Photo need a selected row and are never shown in master mode.
    edit_->setVisible(!managingMaster_ && !uuidOfRow(table_->currentRow()).isEmpty());
    photo_->setVisible(edit_->isVisible());
    // Add Saved follows Add but never shows when managing the master.
    addSaved_->setVisible(!managingMaster_ && buttons.add);
    delete_->setVisible(buttons.deleteSelected);
}

void ParticipantsWindow::addReportGroupsButton(int row, const QString& uuid) {
    const int groups = int(controller_->reportGroupsOfParticipant(uuid).size());
    // The label counts the groups: none reads "Groups…", three read "3 Groups…".
    auto* button = new QPushButton(groups == 0 ? QStringLiteral("Groups…") : QStringLiteral("%1 Groups…").arg(groups),
                                   table_);
    button->setObjectName(QStringLiteral("reportGroups"));
    // The UUID is captured by value; the button itself is deleted on the next rebuild.
    connect(button, &QPushButton::clicked, this, [this, uuid] { editReportGroups(uuid); });
    table_->setCellWidget(row, ReportGroups, button);
}

// A checklist of the production's report groups.
void ParticipantsWindow::editReportGroups(const QString& participantUUID) {
    // The memberships are read once before the dialog opens and compared with the boxes
    // afterwards.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("reportGroupsSheet"));
    dialog.setWindowTitle(QStringLiteral("Report Groups"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    const QSet<QString> member = controller_->reportGroupsOfParticipant(participantUUID);
    for (const Record& group : controller_->reportGroups()) {
        auto* item = new QListWidgetItem(group.text(QStringLiteral("title")), list);
        item->setData(Qt::UserRole, group.uuid());
        item->setCheckState(member.contains(group.uuid()) ? Qt::Checked : Qt::Unchecked);
    }
    // The placeholder row has no UUID data, so the loop below skips it.
    if (list->count() == 0) new QListWidgetItem(QStringLiteral("The production has no report groups."), list);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    for (int i = 0; i < list->count(); ++i) {
        const QString groupUUID = list->item(i)->data(Qt::UserRole).toString();
        const bool checked = list->item(i)->checkState() == Qt::Checked;
        // Only groups whose box differs from the starting membership are sent, so unchanged groups
        // cause no writes.
        if (!groupUUID.isEmpty() && checked != member.contains(groupUUID))
            controller_->setReportGroup(participantUUID, groupUUID, checked);
    }
    refreshView();
}

void ParticipantsWindow::notified(const QString& name) {
    // Only these three notifications reload the list; any other name is ignored.
    static const QStringList kRefreshing{QStringLiteral("KXParticipantAddedNotification"),
                                         QStringLiteral("KXParticipantNameChangedNotification"),
                                         QStringLiteral("KXDepartmentsListChangedNotification")};
    if (kRefreshing.contains(name))
        QMetaObject::invokeMethod(this, &ParticipantsWindow::refreshView, Qt::QueuedConnection);
}

void ParticipantsWindow::addParticipant() {
    // Adding works on a production only, never on the master list.
    if (managingMaster_ || !production_) return;
    ParticipantsAddEditParticipantViewController form(*production_, master_, accountUUID_, ui_, notifications_,
                                                      *sharing_);
    // The table is rebuilt only when the form was saved.
    if (runForm(form, true)) refreshView();
}

void ParticipantsWindow::editParticipant() {
    const QString uuid = uuidOfRow(table_->currentRow());
    if (managingMaster_ || !production_ || uuid.isEmpty()) return;
    // Editing opens the form controller on the selected participant's UUID.
    ParticipantsAddEditParticipantViewController form(*production_, master_, accountUUID_, ui_, notifications_,
                                                      *sharing_, uuid);
    if (runForm(form, false)) refreshView();
}

// A participant with a head shot may replace or remove it.
void ParticipantsWindow::changeHeadShot() {
    const QString uuid = uuidOfRow(table_->currentRow());
    if (managingMaster_ || !production_ || uuid.isEmpty()) return;
    ParticipantHeadShot headShot(*production_, uuid);
    // With no head shot the file panel opens straight away.
    if (!headShot.thumbnail().isNull()) {
        const int answer = ui_.alert(QStringLiteral("Participant Photo"),
                                     QStringLiteral("Choose a new photo, or remove this one?"),
                                     {QStringLiteral("Choose…"), QStringLiteral("Remove"), QStringLiteral("Cancel")});
        // Answer 3 is Cancel and 2 is Remove, by the order of the buttons; any other answer goes
        // on to choose a file.
        if (answer == 3) return;
        if (answer == 2) {
            ParticipantsAddEditParticipantViewController form(*production_, master_, accountUUID_, ui_,
                                                              notifications_, *sharing_, uuid);
            // Removing goes through a form controller for this participant; the table is rebuilt
            // only if the head shot was cleared.
            if (form.clearHeadShot()) refreshView();
            return;
        }
    }
    FilePanelOptions options;
    options.title = QStringLiteral("Choose a Photo");
    options.allowedExtensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                 QStringLiteral("heic"), QStringLiteral("tif"), QStringLiteral("tiff")};
    const std::optional<QString> path = ui_.openPanel(options);
    if (!path) return;
    // A failed import shows its message; the table is rebuilt either way.
    const AttachmentOutcome outcome = headShot.setFromFile(*path);
    if (!outcome.done) ui_.inform(QStringLiteral("Participant Photo"), outcome.message);
    refreshView();
}

// Shows the form again with what was typed until it is saved or cancelled.
bool ParticipantsWindow::runForm(ParticipantsAddEditParticipantViewController& form, bool adding) {
    // A new participant starts from empty fields, an existing one from the form controller's
    // stored values.
    ParticipantFields fields = adding ? ParticipantFields{} : form.fields();
    do {
        // A new dialog is built on each pass and filled with the fields last typed, so a refused
        // save shows them again.
        ParticipantFormDialog dialog(*controller_, fields, adding, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        fields = dialog.fields();
    } while (!form.save(fields));
    return true;
}

void ParticipantsWindow::addSavedParticipant() {
    // A temporary controller in master mode, with no production, lists the account's saved
    // participants.
    ParticipantsViewController saved(nullptr, master_, accountUUID_, ui_, notifications_, *sharing_, true);
    saved.refreshView();
    QStringList names;
    for (const Record& person : saved.participants())
        names << QStringLiteral("%1 <%2>").arg(ParticipantsViewController::fullName(person),
                                               person.text(QStringLiteral("emailAddress")));
    // With no saved participants no dialog is shown.
    if (names.isEmpty()) return;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, QStringLiteral("Add Saved Participant"),
                                                 QStringLiteral("Saved participant"), names, 0, false, &ok);
    if (ok) controller_->addSavedParticipant(saved.participants().at(names.indexOf(chosen)).uuid());
    // The table is rebuilt even when the choice is cancelled.
    refreshView();
}

void ParticipantsWindow::deleteParticipant() {
    const QString uuid = uuidOfRow(table_->currentRow());
    // Rows are rebuilt only when the controller reports the participant deleted.
    if (!uuid.isEmpty() && controller_->deleteParticipant(uuid)) refreshView();
}

}  // namespace kestrix
