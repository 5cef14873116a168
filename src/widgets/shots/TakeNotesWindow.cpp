/*
 * Edits the current take's note in a separate top-level window kept in step with
 * ShotWindowController. Typed text goes to the controller through commit, which runs when the
 * editor loses focus, when the window closes, and before an insert button asks the controller to
 * append; the controller's takeNoteChanged signal then drives refresh, which copies the stored
 * note back into the editor.
 */
#include "shots/TakeNotesWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "shots/ShotWindowController.h"

namespace kestrix {

TakeNotesWindow::TakeNotesWindow(ShotWindowController& controller, QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(controller) {
    setObjectName(QStringLiteral("takeNotes"));
    auto* layout = new QVBoxLayout(this);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("takeNote"));
    editor_->installEventFilter(this);
    layout->addWidget(editor_);
    auto* buttons = new QHBoxLayout;
    insertTimecode_ = new QPushButton(QStringLiteral("Insert Timecode"), this);
    insertTimecode_->setObjectName(QStringLiteral("insertTimecode"));
    auto* insertTimestamp = new QPushButton(QStringLiteral("Insert Timestamp"), this);
    insertTimestamp->setObjectName(QStringLiteral("insertTimestamp"));
    auto* clear = new QPushButton(QStringLiteral("Clear"), this);
    clear->setObjectName(QStringLiteral("clearNote"));
    for (QPushButton* button : {insertTimecode_, insertTimestamp, clear}) buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(insertTimecode_, &QPushButton::clicked, this, [this] {
        // Committing first stores the typed text, so the appended timecode follows it instead of
        // the next refresh replacing unsaved typing with the older stored note.
        commit();
        controller_.insertTimecode();
    });
    connect(insertTimestamp, &QPushButton::clicked, this, [this] {
        commit();
        controller_.insertTimestamp();
    });
    connect(clear, &QPushButton::clicked, &controller_, &ShotWindowController::clearCurrentNote);
    // Escape closes the notes; closing stores them.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this scope Escape acts only while this window is active.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(&controller_, &ShotWindowController::takeNoteChanged, this, &TakeNotesWindow::refresh);
    connect(&controller_, &ShotWindowController::timecodeUseChanged, this, &TakeNotesWindow::refreshInsertTimecode);
    refresh();
}

void TakeNotesWindow::commit() { controller_.setTakeNote(editor_->toPlainText()); }

void TakeNotesWindow::refresh() {
    setWindowTitle(controller_.takeNotesTitle());
    // The text is replaced only when it differs, so a refresh after this window's own commit
    // leaves the cursor alone; a replaced text is scrolled to its end to show what was appended.
    if (editor_->toPlainText() != controller_.takeNote()) {
        editor_->setPlainText(controller_.takeNote());
        editor_->verticalScrollBar()->setValue(editor_->verticalScrollBar()->maximum());
    }
    refreshInsertTimecode(controller_.insertTimecodeEnabled());
}

void TakeNotesWindow::refreshInsertTimecode(bool enabled) { insertTimecode_->setEnabled(enabled); }

bool TakeNotesWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, not consumed, so the editor still handles its own focus change.
    if (watched == editor_ && event->type() == QEvent::FocusOut) commit();
    return QWidget::eventFilter(watched, event);
}

void TakeNotesWindow::closeEvent(QCloseEvent* event) {
    commit();
    QWidget::closeEvent(event);
}

}  // namespace kestrix
