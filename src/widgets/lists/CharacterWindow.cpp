/*
 * Builds a modal dialog for one character with four tabs: details (number, name, gender, actor and
 * report buttons), breakdown elements, notes and attachments. Changes go through a
 * CharacterViewController for this character and an EntityNotes for its notes, and each list is
 * cleared and rebuilt from them after a change succeeds. Gender and actor changes that the
 * controller reports as made raise characterChanged, so the owner can redraw its own list. The tab
 * builders run before the refresh calls because they create the combo box and the lists that the
 * refreshes fill.
 */
#include "lists/CharacterWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "lists/characters/ActorsViewController.h"
#include "lists/characters/CharacterViewController.h"
#include "lists/notes/EntityNotes.h"
#include "model/Production.h"
#include "media/AttachmentsView.h"
#include "reports/SubjectReports.h"

namespace kestrix {

namespace {

// Sets the object name so the button can be found by name, and appends it to the given row.
QPushButton* addButton(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& title) {
    auto* created = new QPushButton(title, parent);
    created->setObjectName(name);
    row->addWidget(created);
    return created;
}

// The list gets all the spare height (stretch 1), and the trailing stretch keeps the buttons
// packed to the left.
QWidget* listWithButtons(QWidget* parent, QListWidget* list, QHBoxLayout* buttons) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(list, 1);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

}  // namespace

CharacterWindow::CharacterWindow(Production& production, AppController& app, const QString& characterUUID,
                                 PrintReport printReport, QWidget* parent)
    : QDialog(parent),
      production_(production),
      ui_(app.ui()),
      characterUUID_(characterUUID),
      printReport_(std::move(printReport)),
      controller_(std::make_unique<CharacterViewController>(production, app.ui(), app.notifications(), characterUUID)),
      notes_(std::make_unique<EntityNotes>(production, app.ui(), characterUUID)) {
    setObjectName(QStringLiteral("characterWindow"));
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(detailsTab(), QStringLiteral("Character"));
    tabs_->addTab(elementsTab(), QStringLiteral("Elements"));
    tabs_->addTab(notesTab(), QStringLiteral("Notes"));
    tabs_->addTab(new AttachmentsView(production, app, characterUUID, this), QStringLiteral("Attachments"));
    layout->addWidget(tabs_, 1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    refreshActor();
    refreshElements();
    refreshNotes();
    resize(480, 380);
}

CharacterWindow::~CharacterWindow() = default;

QWidget* CharacterWindow::detailsTab() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    // The record is read once, when the tab is built, so the number and name labels are not
    // updated later; a missing record leaves every field empty.
    const std::optional<Record> character = controller_->character();
    form->addRow(QStringLiteral("Number:"),
                 new QLabel(character ? character->text(QStringLiteral("characterNumber")) : QString(), page));
    form->addRow(QStringLiteral("Name:"),
                 new QLabel(character ? character->text(QStringLiteral("characterName")) : QString(), page));
    gender_ = new QComboBox(page);
    gender_->setObjectName(QStringLiteral("gender"));
    gender_->addItems({QStringLiteral("U"), QStringLiteral("M"), QStringLiteral("F")});
    // Set before the signal is connected, so the initial value never reaches genderChanged. A
    // value that is not U, M or F leaves the first item, U, shown.
    gender_->setCurrentText(character ? character->text(QStringLiteral("gender")) : QString());
    // Only the file owner can change the gender; for everyone else the combo box is disabled.
    gender_->setEnabled(production_.currentUserIsFileOwner());
    connect(gender_, &QComboBox::currentTextChanged, this, [this](const QString& gender) {
        if (controller_->genderChanged(gender)) emit characterChanged();
    });
    form->addRow(QStringLiteral("Gender:"), gender_);
    actor_ = new QComboBox(page);
    actor_->setObjectName(QStringLiteral("actor"));
    // activated fires only on a user choice, so refreshActor setting the index never comes back
    // into actorChosen.
    connect(actor_, &QComboBox::activated, this, &CharacterWindow::actorChosen);
    form->addRow(QStringLiteral("Actor:"), actor_);
    auto* reports = new QHBoxLayout;
    connect(addButton(page, reports, QStringLiteral("breakdownReport"), QStringLiteral("Breakdown Report…")),
            &QPushButton::clicked, this, [this] {
                // The print callback may be empty; the report buttons then do nothing.
                if (printReport_) printReport_(SubjectReports::characterBreakdown(characterUUID_));
            });
    connect(addButton(page, reports, QStringLiteral("owedScenesReport"), QStringLiteral("Owed Scenes…")),
            &QPushButton::clicked, this, [this] {
                if (printReport_) printReport_(SubjectReports::characterOwedScenes(characterUUID_));
            });
    reports->addStretch(1);
    form->addRow(reports);
    return page;
}

QWidget* CharacterWindow::elementsTab() {
    elements_ = new QListWidget(this);
    elements_->setObjectName(QStringLiteral("elements"));
    auto* buttons = new QHBoxLayout;
    connect(addButton(this, buttons, QStringLiteral("deleteElement"), QStringLiteral("Delete")), &QPushButton::clicked,
            this, &CharacterWindow::deleteElement);
    return listWithButtons(this, elements_, buttons);
}

QWidget* CharacterWindow::notesTab() {
    notesList_ = new QListWidget(this);
    notesList_->setObjectName(QStringLiteral("notes"));
    notesList_->setWordWrap(true);
    connect(notesList_, &QListWidget::itemDoubleClicked, this, &CharacterWindow::editNote);
    auto* buttons = new QHBoxLayout;
    connect(addButton(this, buttons, QStringLiteral("addNote"), QStringLiteral("Add…")), &QPushButton::clicked, this,
            &CharacterWindow::addNote);
    connect(addButton(this, buttons, QStringLiteral("editNote"), QStringLiteral("Edit…")), &QPushButton::clicked, this,
            &CharacterWindow::editNote);
    connect(addButton(this, buttons, QStringLiteral("deleteNote"), QStringLiteral("Delete")), &QPushButton::clicked,
            this, &CharacterWindow::deleteNote);
    return listWithButtons(this, notesList_, buttons);
}

// "None" and the production's actors; choosing "None" asks before the role
// loses its actor.
void CharacterWindow::refreshActor() {
    // Silences the combo box's signals while it is cleared and refilled.
    const QSignalBlocker blocker(actor_);
    actor_->clear();
    // The empty UUID stored on "None" is what actorChosen reads as removing the actor.
    actor_->addItem(QStringLiteral("None"), QString());
    // A temporary controller with a null master and an empty account UUID, used here only to read
    // the production's current actor list on each refresh.
    ActorsViewController actors(&production_, nullptr, QString(), ui_, false);
    actors.refreshView();
    for (const Record& actor : actors.actors()) actor_->addItem(ActorsViewController::fullName(actor), actor.uuid());
    const std::optional<Record> character = controller_->character();
    // findData returns -1 when the stored actorUUID matches no entry; std::max turns that into
    // index 0, so the box shows "None".
    const int current = actor_->findData(character ? character->text(QStringLiteral("actorUUID")) : QString());
    actor_->setCurrentIndex(std::max(0, current));
}

void CharacterWindow::actorChosen(int index) {
    const QString actorUUID = actor_->itemData(index).toString();
    const bool changed = actorUUID.isEmpty() ? controller_->removeActor() : controller_->selectActor(actorUUID);
    if (changed) emit characterChanged();
    // Rebuilt even when nothing changed, so a declined change puts the box back on the actor that
    // is actually stored.
    refreshActor();
}

void CharacterWindow::refreshElements() {
    elements_->clear();
    for (const CharacterViewController::Element& element : controller_->elements()) {
        // An element with a department reads "Scarf (Wardrobe)"; without one it shows only
        // "Scarf".
        const QString text = element.department.isEmpty()
                                 ? element.title
                                 : QStringLiteral("%1 (%2)").arg(element.title, element.department);
        auto* item = new QListWidgetItem(text, elements_);
        // Stores the link's UUID, not the element's, because deleteElement passes this value to
        // deleteCharacterElement.
        item->setData(Qt::UserRole, element.linkUUID);
    }
}

void CharacterWindow::refreshNotes() {
    notesList_->clear();
    for (const Record& note : notes_->notes()) {
        QString text = note.text(QStringLiteral("noteText"));
        // Only a privateFlag of exactly 1 adds the private marker.
        if (note.integer(QStringLiteral("privateFlag")) == 1) text += QStringLiteral("  (private)");
        auto* item = new QListWidgetItem(text, notesList_);
        item->setData(Qt::UserRole, note.uuid());
    }
}

// Returns an empty string when the list has no current item.
QString CharacterWindow::selectedUUID(QListWidget* list) const {
    QListWidgetItem* item = list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void CharacterWindow::deleteElement() {
    const QString uuid = selectedUUID(elements_);
    if (!uuid.isEmpty() && controller_->deleteCharacterElement(uuid)) refreshElements();
}

void CharacterWindow::addNote() {
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(this, QStringLiteral("Add Note"), QStringLiteral("Note"), {}, &ok);
    // ok is false when the dialog is cancelled; addNote returns the new note's UUID, and an empty
    // one means nothing was added.
    if (ok && !notes_->addNote(text).isEmpty()) refreshNotes();
}

// Connected both to the Edit button and to itemDoubleClicked; the clicked item argument is
// dropped, and the list's current item is used instead.
void CharacterWindow::editNote() {
    const QString uuid = selectedUUID(notesList_);
    const std::optional<Record> note = production_.get(QStringLiteral("tblNote"), uuid);
    // Returns when no note record comes back for the selected UUID.
    if (!note) return;
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(this, QStringLiteral("Edit Note"), QStringLiteral("Note"),
                                                        note->text(QStringLiteral("noteText")), &ok);
    if (ok && notes_->editNote(uuid, text)) refreshNotes();
}

void CharacterWindow::deleteNote() {
    const QString uuid = selectedUUID(notesList_);
    // The list is rebuilt only when EntityNotes reports the note deleted.
    if (!uuid.isEmpty() && notes_->deleteNote(uuid)) refreshNotes();
}

}  // namespace kestrix
