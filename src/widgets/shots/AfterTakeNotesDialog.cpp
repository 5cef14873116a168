/*
 * Builds the after-take sheet over a shared AfterTakeNotes model. A take-wide row holds the status
 * segments, All Complete, MOS, Copy Take Notes and comments, and below it a grid has one line per
 * entry of notes_->rows(). Each widget writes to the model as soon as the user changes it, through
 * change(), which catches std::exception, shows it in an alert and leaves the sheet open. Widgets
 * are filled from the model only when they are built; apart from the comments field after Copy
 * Take Notes, nothing reads the model again, so All Complete does not update the camera-row boxes
 * on screen. Done and Escape both call notes_->done() before closing.
 */
#include "shots/AfterTakeNotesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shots/AfterTakeNotes.h"
#include "shots/ShotKinds.h"
#include "ui/UserInterface.h"

namespace kestrix {

AfterTakeNotesDialog::AfterTakeNotesDialog(std::shared_ptr<AfterTakeNotes> notes, UserInterface& ui, QWidget* parent)
    : QDialog(parent), notes_(std::move(notes)), ui_(ui) {
    setObjectName(QStringLiteral("afterTakeNotes"));
    setWindowTitle(notes_->isForWildTrack() ? QStringLiteral("Wild Track Notes") : QStringLiteral("After Take Notes"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createTakeRow());
    layout->addWidget(createCameraRows());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Done"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("done"));
    // Return in the comments finishes the sheet; a space goes into the text.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    // Done reaches the model's completion through finish.
    connect(buttons, &QDialogButtonBox::accepted, this, &AfterTakeNotesDialog::finish);
    layout->addWidget(buttons);
}

void AfterTakeNotesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    comments_->setFocus(Qt::OtherFocusReason);
}

void AfterTakeNotesDialog::finish() {
    notes_->done();
    accept();
}

// Escape ends the sheet as Done does: every change is already stored.
void AfterTakeNotesDialog::reject() {
    notes_->done();
    QDialog::reject();
}

// The operation tag becomes part of the message; for example "status" reads "After Take Notes,
// status". Exceptions not derived from std::exception are not caught here.
void AfterTakeNotesDialog::change(const char* operation, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ui_.alert(QStringLiteral("Error"),
                  QStringLiteral("After Take Notes, %1\n\nname:Exception\nreason:%2")
                      .arg(QString::fromLatin1(operation), QString::fromUtf8(error.what())),
                  {QStringLiteral("OK")});
    }
}

QWidget* AfterTakeNotesDialog::createTakeRow() {
    auto* row = new QWidget(this);
    auto* layout = new QGridLayout(row);
    // Each button's id is its index in statuses, so idClicked maps back to the text: id 2 stores
    // statuses.at(2). Only the segment matching the current status starts checked; if none
    // matches, none is checked.
    status_ = new QButtonGroup(row);
    auto* segments = new QHBoxLayout;
    const QStringList statuses = shotkinds::clipStatuses();
    for (int i = 0; i < statuses.size(); ++i) {
        auto* segment = new QPushButton(statuses[i], row);
        segment->setObjectName(QStringLiteral("status") + statuses[i]);
        segment->setCheckable(true);
        segment->setChecked(notes_->status() == statuses[i]);
        status_->addButton(segment, i);
        segments->addWidget(segment);
    }
    // statuses is captured by value, so the list outlives this function for later clicks.
    connect(status_, &QButtonGroup::idClicked, this, [this, statuses](int id) {
        change("status", [&] { notes_->setStatus(statuses.at(id)); });
    });
    layout->addLayout(segments, 0, 0, 1, 3);
    auto* allComplete = new QPushButton(QStringLiteral("All Complete"), row);
    allComplete->setObjectName(QStringLiteral("allComplete"));
    connect(allComplete, &QPushButton::clicked, this, [this] { change("allComplete", [&] { notes_->allComplete(); }); });
    mos_ = new QCheckBox(QStringLiteral("MOS"), row);
    mos_->setObjectName(QStringLiteral("mos"));
    // The initial state is set before the toggled connection is made, so filling the box writes
    // nothing to the model.
    mos_->setChecked(notes_->allMOS());
    connect(mos_, &QCheckBox::toggled, this, [this](bool on) { change("mos", [&] { notes_->setMOS(on); }); });
    auto* copy = new QPushButton(QStringLiteral("Copy Take Notes"), row);
    copy->setObjectName(QStringLiteral("copyTakeNotes"));
    comments_ = new QLineEdit(notes_->comments(), row);
    comments_->setObjectName(QStringLiteral("comments"));
    connect(copy, &QPushButton::clicked, this, [this] {
        change("copyTakeNotes", [&] { notes_->copyTakeNotes(); });
        // Refreshes the field with the copied comments; setText does not emit textEdited, so the
        // text is not stored a second time.
        comments_->setText(notes_->comments());
    });
    // textEdited fires only for user edits, not for the setText calls above.
    connect(comments_, &QLineEdit::textEdited, this,
            [this](const QString& text) { change("comments", [&] { notes_->setComments(text); }); });
    layout->addWidget(allComplete, 1, 0);
    layout->addWidget(mos_, 1, 1);
    layout->addWidget(copy, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Comments"), row), 2, 0);
    layout->addWidget(comments_, 2, 1, 1, 2);
    return row;
}

QWidget* AfterTakeNotesDialog::createCameraRows() {
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    const QStringList headers{QStringLiteral("Camera"), QStringLiteral("Take"),   QStringLiteral("Tail Sticks"),
                              QStringLiteral("Complete"), QStringLiteral("MOS"), QStringLiteral("Status"),
                              QStringLiteral("Select"), QStringLiteral("Comments")};
    for (int column = 0; column < headers.size(); ++column) grid->addWidget(new QLabel(headers[column], rows), 0, column);
    for (int row = 0; row < notes_->rows().size(); ++row) addCameraRow(grid, row);
    return rows;
}

void AfterTakeNotesDialog::addCameraRow(QGridLayout* grid, int row) {
    QWidget* parent = grid->parentWidget();
    const AfterTakeNotes::Row& clip = notes_->rows()[row];
    const int line = row + 1;
    const auto checkBox = [&](const char* column, int gridColumn, const std::function<void(bool)>& store) {
        auto* box = new QCheckBox(parent);
        // The column name is also the clip field read: any nonzero integer starts the box checked,
        // and the box is set before the toggled connection, so nothing is written.
        box->setChecked(clip.clip.integer(QString::fromLatin1(column)) != 0);
        connect(box, &QCheckBox::toggled, this, [this, store](bool on) { change("cameraRow", [&] { store(on); }); });
        grid->addWidget(box, line, gridColumn);
    };
    // A row without a camera title is shown as "Sound".
    grid->addWidget(new QLabel(clip.cameraTitle.isEmpty() ? QStringLiteral("Sound") : clip.cameraTitle, parent), line, 0);
    grid->addWidget(new QLabel(clip.takeText, parent), line, 1);
    checkBox("tailSlate", 2, [this, row](bool on) { notes_->setRowTailSticks(row, on); });
    checkBox("takeComplete", 3, [this, row](bool on) { notes_->setRowTakeComplete(row, on); });
    checkBox("mOSFlag", 4, [this, row](bool on) { notes_->setRowMOS(row, on); });
    auto* status = new QComboBox(parent);
    status->addItems(shotkinds::clipStatuses());
    status->setCurrentText(clip.clip.text(QStringLiteral("clipStatus")));
    connect(status, &QComboBox::textActivated, this,
            [this, row](const QString& text) { change("cameraRow", [&] { notes_->setRowStatus(row, text); }); });
    grid->addWidget(status, line, 5);
    auto* select = new QComboBox(parent);
    // The first entry is a blank choice standing for no select type.
    select->addItem(QString(), QString());
    for (const Record& type : notes_->selectTypes()) select->addItem(type.text(QStringLiteral("title")), type.uuid());
    // findData gives -1 for a uuid not in the list; std::max turns that into 0, the blank entry.
    select->setCurrentIndex(std::max(0, select->findData(clip.clip.text(QStringLiteral("selectTypeUUID")))));
    // select is captured so the chosen entry's uuid is read from its item data.
    connect(select, &QComboBox::activated, this, [this, row, select](int index) {
        change("cameraRow", [&] { notes_->setRowSelectType(row, select->itemData(index).toString()); });
    });
    grid->addWidget(select, line, 6);
    auto* comments = new QLineEdit(clip.clip.text(QStringLiteral("selectComments")), parent);
    connect(comments, &QLineEdit::textEdited, this,
            [this, row](const QString& text) { change("cameraRow", [&] { notes_->setRowComments(row, text); }); });
    grid->addWidget(comments, line, 7);
}

}  // namespace kestrix
