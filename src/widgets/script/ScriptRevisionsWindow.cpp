/*
 * Shows the episode's script revisions in an editable table and passes each user action to one of
 * two controllers. ScriptImportController handles adding, importing, the shoot day and the busy
 * state. ScriptRevisionsWindowController handles titles, revision dates, deletion, layout and
 * paper size. Each controller's revisionsChanged signal leads to reloadRevisions, which rebuilds
 * the table, restores the selection and then refreshes the layout row and the buttons. Every user
 * command runs through guarded, so a std::exception becomes a failure alert instead of leaving the
 * slot.
 */
#include "script/ScriptRevisionsWindow.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/Production.h"
#include "reports/ReportPreviewOpener.h"
#include "reports/SubjectReports.h"
#include "script/ScriptImportPreviewDialog.h"
#include "script/import/ScriptImportController.h"
#include "script/import/ScriptQueries.h"
#include "script/revisions/ScriptRevisionsWindowController.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
// Column indexes follow the header labels set in buildLayout. Only the TitleColumn item carries
// the revision UUID, stored in Qt::UserRole, so every lookup of a row's revision reads that
// column.
enum Column { TitleColumn, RevisionDateColumn, ImportDateColumn };
}  // namespace

// buildLayout must run before the connects below, because they name the widgets it creates and
// those pointers are null until then.
ScriptRevisionsWindow::ScriptRevisionsWindow(Document& document, AppController& app, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), ui_(app.ui()) {
    setWindowTitle(QStringLiteral("Script Revisions - %1").arg(document.windowTitle()));
    controller_ = new ScriptImportController(document, app.defaults(), app.ui(), this);
    // The revisions controller gets a callback that asks the import controller whether it is busy,
    // rather than a reference to that controller.
    revisions_ = new ScriptRevisionsWindowController(*document.currentProduction(), app.ui(),
                                                     document.lastSelectedEpisodeUUID(),
                                                     [this] { return controller_->isBusy(); }, this);
    // The import controller calls this with the parsed script; the answer is true only when the
    // user accepts the modal preview dialog.
    controller_->setPreview([this](const ParsedScript& script) {
        ScriptImportPreviewDialog preview(script, this);
        return preview.exec() == QDialog::Accepted;
    });
    buildLayout();
    connect(controller_, &ScriptImportController::statusChanged, status_, &QLabel::setText);
    connect(controller_, &ScriptImportController::revisionsChanged, this, &ScriptRevisionsWindow::reloadRevisions);
    connect(controller_, &ScriptImportController::busyChanged, this, &ScriptRevisionsWindow::configureButtons);
    connect(revisions_, &ScriptRevisionsWindowController::revisionsChanged, this, &ScriptRevisionsWindow::reloadRevisions);
    connect(revisions_, &ScriptRevisionsWindowController::statusChanged, status_, &QLabel::setText);
    // This connects a signal to a signal, so anything listening to the import controller's
    // scenesChanged also hears scene changes caused by revision edits.
    connect(revisions_, &ScriptRevisionsWindowController::scenesChanged, controller_,
            &ScriptImportController::scenesChanged);
    connect(addButton_, &QPushButton::clicked, this, &ScriptRevisionsWindow::add);
    connect(deleteButton_, &QPushButton::clicked, this, &ScriptRevisionsWindow::deleteRevision);
    connect(table_, &QTableWidget::cellChanged, this, &ScriptRevisionsWindow::cellEdited);
    // activated fires only on a user choice. The choice is stored through the controller, and
    // showLayout then reads the stored value back, so a refused or adjusted choice returns the
    // combo to what was kept. The setCurrentText calls inside showLayout do not fire activated, so
    // this does not loop.
    connect(layout_, &QComboBox::activated, this, [this] {
        guarded(QStringLiteral("comboBoxSelectionDidChange"), [this] { revisions_->setLayout(layout_->currentText()); });
        showLayout();
    });
    connect(paper_, &QComboBox::activated, this, [this] {
        guarded(QStringLiteral("comboBoxSelectionDidChange"), [this] { revisions_->setPaperSize(paper_->currentText()); });
        showLayout();
    });
    connect(importButton_, &QPushButton::clicked, this, &ScriptRevisionsWindow::import);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ScriptRevisionsWindow::configureButtons);
    // currentIndexChanged also fires on changes made by code. The fill below therefore already
    // sends the first entry's empty UUID ("No shoot day") to the controller, and clear() sends an
    // empty one as well.
    connect(shootDays_, &QComboBox::currentIndexChanged, this,
            [this] { controller_->setShootDayUUID(shootDays_->currentData().toString()); });
    // The shoot days are filled after the connect above so the controller receives the initial
    // choice; reloadRevisions then fills the table, the layout row and the button states.
    fillShootDays();
    reloadRevisions();
}

void ScriptRevisionsWindow::buildLayout() {
    table_ = new QTableWidget(0, 3, this);
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Description"), QStringLiteral("Revision Date"), QStringLiteral("Imported")});
    table_->horizontalHeader()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Titles and revision dates are edited in place; reloadRevisions removes the editable flag
    // from each import-date item.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    addButton_ = new QPushButton(QStringLiteral("Add Revision"), this);
    deleteButton_ = new QPushButton(QStringLiteral("Delete Revision"), this);
    deleteButton_->setObjectName(QStringLiteral("deleteRevision"));
    auto* differential = new QPushButton(QStringLiteral("Differential…"), this);
    differential->setObjectName(QStringLiteral("revisionDifferential"));
    // The button is not kept as a member. With no revision selected it does nothing; otherwise it
    // opens the differential report for the selected revision in the document's last selected
    // episode.
    connect(differential, &QPushButton::clicked, this, [this] {
        const QString uuid = selectedRevisionUUID();
        if (uuid.isEmpty()) return;
        ReportPreviewOpener::open(document_, ui_,
                                  SubjectReports::revisionDifferential(document_.lastSelectedEpisodeUUID(), uuid), this);
    });
    layout_ = new QComboBox(this);
    layout_->setObjectName(QStringLiteral("scriptLayout"));
    // showLayout selects entries by text, so a layout or paper size that is not in these lists
    // leaves the combo where it was.
    layout_->addItems(ScriptRevisionsWindowController::kLayouts);
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("paperSize"));
    paper_->addItems(ScriptRevisionsWindowController::kPaperSizes);
    linesPerPage_ = new QLabel(this);
    linesPerPage_->setObjectName(QStringLiteral("linesPerPage"));
    importButton_ = new QPushButton(QStringLiteral("Import…"), this);
    shootDays_ = new QComboBox(this);
    status_ = new QLabel(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton_);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(differential);
    buttons->addStretch();
    buttons->addWidget(new QLabel(QStringLiteral("Shoot day:"), this));
    buttons->addWidget(shootDays_);
    buttons->addWidget(importButton_);
    auto* pages = new QHBoxLayout;
    pages->addWidget(new QLabel(QStringLiteral("Layout:"), this));
    pages->addWidget(layout_);
    pages->addWidget(new QLabel(QStringLiteral("Paper:"), this));
    pages->addWidget(paper_);
    pages->addWidget(linesPerPage_);
    pages->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(pages);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    resize(560, 360);
    setObjectName(QStringLiteral("scriptRevisions"));
    // WindowShortcut context lets Escape close the window from any child widget that has focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ScriptRevisionsWindow::fillShootDays() {
    shootDays_->clear();
    // The empty item data stands for no shoot day. Each day after it is shown as its title,
    // followed by " - " and the locale's short date when the strip board gives the day a date.
    shootDays_->addItem(QStringLiteral("No shoot day"), QString());
    ScriptQueries queries(*document_.currentProduction(), document_.lastSelectedEpisodeUUID());
    for (const Record& day : controller_->shootDays()) {
        const std::optional<QDate> date = queries.dateForStripBoardDay(day.uuid());
        const QString title = day.text(QStringLiteral("title"));
        shootDays_->addItem(
            date ? QStringLiteral("%1 - %2").arg(title, QLocale().toString(*date, QLocale::ShortFormat)) : title,
            day.uuid());
    }
}

// Stored dates are text, month first, then day, then a four-digit year. Text that does not parse,
// including an empty string, is shown as an empty cell.
QString ScriptRevisionsWindow::shownDate(const QString& storedDate) {
    const QDate date = QDate::fromString(storedDate, QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

// The combos and the label are always set from the controller's stored values, never from what the
// user last picked.
void ScriptRevisionsWindow::showLayout() {
    layout_->setCurrentText(revisions_->layout());
    paper_->setCurrentText(revisions_->paperSize());
    linesPerPage_->setText(QStringLiteral("%1 lines per page").arg(revisions_->linesPerPage()));
}

void ScriptRevisionsWindow::reloadRevisions() {
    // The blocker stops cellChanged, and also itemSelectionChanged, while items are replaced;
    // configureButtons is therefore called explicitly at the end. reloading_ guards cellEdited as
    // well.
    const QSignalBlocker blocker(table_);
    reloading_ = true;
    // The selection is read before the rows are rewritten, because the new items carry no
    // selection.
    const QString selected = selectedRevisionUUID();
    const QList<Record> revisions = controller_->revisions();
    table_->setRowCount(int(revisions.size()));
    for (int row = 0; row < revisions.size(); ++row) {
        const Record& revision = revisions[row];
        auto* title = new QTableWidgetItem(revision.text(QStringLiteral("title")));
        title->setData(Qt::UserRole, revision.uuid());
        table_->setItem(row, TitleColumn, title);
        table_->setItem(row, RevisionDateColumn,
                        new QTableWidgetItem(shownDate(revision.text(QStringLiteral("revisionDate")))));
        table_->setItem(row, ImportDateColumn,
                        new QTableWidgetItem(shownDate(revision.text(QStringLiteral("importDate")))));
        table_->item(row, ImportDateColumn)->setFlags(table_->item(row, ImportDateColumn)->flags() & ~Qt::ItemIsEditable);
        // The previously selected revision is selected again. When nothing was selected, the last
        // row is chosen: with three revisions and no selection, row 2. If the selected revision is
        // gone, no row ends up selected.
        if (revision.uuid() == selected || (selected.isEmpty() && row == revisions.size() - 1)) table_->selectRow(row);
    }
    reloading_ = false;
    showLayout();
    configureButtons();
}

QString ScriptRevisionsWindow::selectedRevisionUUID() const {
    // A row selection returns one item per column, so the loop looks only for the title item,
    // which holds the UUID. The result is empty when nothing is selected.
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    for (const QTableWidgetItem* item : items)
        if (item->column() == TitleColumn) return item->data(Qt::UserRole).toString();
    return {};
}

void ScriptRevisionsWindow::configureButtons() {
    addButton_->setEnabled(controller_->canAddRevision());
    // Import needs both a selected revision and an idle import controller; whether a revision may
    // be deleted is left to the revisions controller.
    importButton_->setEnabled(!controller_->isBusy() && !selectedRevisionUUID().isEmpty());
    deleteButton_->setEnabled(revisions_->canDelete(selectedRevisionUUID()));
    layout_->setEnabled(!controller_->isBusy());
    paper_->setEnabled(!controller_->isBusy());
    shootDays_->setEnabled(!controller_->isBusy());
}

void ScriptRevisionsWindow::add() {
    guarded(QStringLiteral("add"), [this] {
        const Record revision = controller_->addRevision();
        // The new revision is found only if its row is already in the table when addRevision
        // returns; otherwise nothing is selected. If addRevision throws, guarded skips this loop.
        for (int row = 0; row < table_->rowCount(); ++row)
            if (table_->item(row, TitleColumn)->data(Qt::UserRole).toString() == revision.uuid()) {
                table_->selectRow(row);
                table_->editItem(table_->item(row, TitleColumn));  // the new title at once
            }
    });
}

void ScriptRevisionsWindow::cellEdited(int row, int column) {
    // This skips the cellChanged events caused by filling the table itself.
    if (reloading_) return;
    const QString uuid = table_->item(row, TitleColumn)->data(Qt::UserRole).toString();
    const QString text = table_->item(row, column)->text();
    // Capturing by reference is fine because guarded runs the command before returning. Edits in
    // the import-date column are not stored.
    guarded(QStringLiteral("tableView:setObjectValue"), [&] {
        if (column == TitleColumn) revisions_->setTitle(uuid, text);
        if (column == RevisionDateColumn) revisions_->setRevisionDate(uuid, text);
    });
    // Shows what was stored, or puts a refused entry back, once the edit is over.
    QMetaObject::invokeMethod(this, &ScriptRevisionsWindow::reloadRevisions, Qt::QueuedConnection);
}

void ScriptRevisionsWindow::deleteRevision() {
    const QString uuid = selectedRevisionUUID();
    // Without a selected revision nothing happens.
    if (!uuid.isEmpty()) guarded(QStringLiteral("delete"), [this, uuid] { revisions_->deleteRevision(uuid); });
}

void ScriptRevisionsWindow::import() {
    const QString uuid = selectedRevisionUUID();
    // Without a selected revision nothing happens.
    if (!uuid.isEmpty()) guarded(QStringLiteral("import"), [this, uuid] { controller_->import(uuid); });
}

void ScriptRevisionsWindow::guarded(const QString& operation, const std::function<void()>& command) {
    // Only std::exception is caught; any other thrown type still leaves the slot. The operation
    // text names the command in the alert.
    try {
        command();
    } catch (const std::exception& error) {
        ui_.showFailure(QStringLiteral("Script Revisions"), operation, error);
    }
}

}  // namespace kestrix
