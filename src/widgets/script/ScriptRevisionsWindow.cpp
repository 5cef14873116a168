#include "script/ScriptRevisionsWindow.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/Production.h"
#include "script/ScriptImportPreviewDialog.h"
#include "script/import/ScriptImportController.h"
#include "script/import/ScriptQueries.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
enum Column { TitleColumn, RevisionDateColumn, ImportDateColumn };
}  // namespace

ScriptRevisionsWindow::ScriptRevisionsWindow(Document& document, AppController& app, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), ui_(app.ui()) {
    setWindowTitle(QStringLiteral("Script Revisions - %1").arg(document.windowTitle()));
    controller_ = new ScriptImportController(document, app.defaults(), app.ui(), this);
    controller_->setPreview([this](const ParsedScript& script) {
        ScriptImportPreviewDialog preview(script, this);
        return preview.exec() == QDialog::Accepted;
    });
    buildLayout();
    connect(controller_, &ScriptImportController::statusChanged, status_, &QLabel::setText);
    connect(controller_, &ScriptImportController::revisionsChanged, this, &ScriptRevisionsWindow::reloadRevisions);
    connect(controller_, &ScriptImportController::busyChanged, this, &ScriptRevisionsWindow::configureButtons);
    connect(addButton_, &QPushButton::clicked, this, &ScriptRevisionsWindow::add);
    connect(importButton_, &QPushButton::clicked, this, &ScriptRevisionsWindow::import);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ScriptRevisionsWindow::configureButtons);
    connect(shootDays_, &QComboBox::currentIndexChanged, this,
            [this] { controller_->setShootDayUUID(shootDays_->currentData().toString()); });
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
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addButton_ = new QPushButton(QStringLiteral("Add Revision"), this);
    importButton_ = new QPushButton(QStringLiteral("Import…"), this);
    shootDays_ = new QComboBox(this);
    status_ = new QLabel(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton_);
    buttons->addStretch();
    buttons->addWidget(new QLabel(QStringLiteral("Shoot day:"), this));
    buttons->addWidget(shootDays_);
    buttons->addWidget(importButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    resize(560, 360);
    setObjectName(QStringLiteral("scriptRevisions"));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ScriptRevisionsWindow::fillShootDays() {
    shootDays_->clear();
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

QString ScriptRevisionsWindow::shownDate(const QString& storedDate) {
    const QDate date = QDate::fromString(storedDate, QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

void ScriptRevisionsWindow::reloadRevisions() {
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
        if (revision.uuid() == selected || (selected.isEmpty() && row == revisions.size() - 1)) table_->selectRow(row);
    }
    configureButtons();
}

QString ScriptRevisionsWindow::selectedRevisionUUID() const {
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    for (const QTableWidgetItem* item : items)
        if (item->column() == TitleColumn) return item->data(Qt::UserRole).toString();
    return {};
}

void ScriptRevisionsWindow::configureButtons() {
    addButton_->setEnabled(controller_->canAddRevision());
    importButton_->setEnabled(!controller_->isBusy() && !selectedRevisionUUID().isEmpty());
    shootDays_->setEnabled(!controller_->isBusy());
}

void ScriptRevisionsWindow::add() {
    guarded(QStringLiteral("add"), [this] {
        const Record revision = controller_->addRevision();
        for (int row = 0; row < table_->rowCount(); ++row)
            if (table_->item(row, TitleColumn)->data(Qt::UserRole).toString() == revision.uuid())
                table_->selectRow(row);
    });
}

void ScriptRevisionsWindow::import() {
    const QString uuid = selectedRevisionUUID();
    if (!uuid.isEmpty()) guarded(QStringLiteral("import"), [this, uuid] { controller_->import(uuid); });
}

void ScriptRevisionsWindow::guarded(const QString& operation, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ui_.showFailure(QStringLiteral("Script Revisions"), operation, error);
    }
}

}  // namespace kestrix
