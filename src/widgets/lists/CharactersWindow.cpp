/*
 * Shows the production's characters in a tree of optional group rows, character-type rows and
 * character rows, with a name search above it and a row of command buttons below it. Each row
 * keeps its kind, UUID and episode UUID in custom item roles. Commands read the current row
 * through these roles and pass UUIDs to the list's CharactersViewController, or to a
 * CharacterViewController built on the spot for one character. After a command succeeds, and after
 * each change to the search text, refreshView rebuilds the whole tree from the controller and
 * selects again the character that was current.
 */
#include "lists/CharactersWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "lists/CharacterTree.h"
#include "lists/CharacterWindow.h"
#include "lists/characters/ActorsViewController.h"
#include "lists/characters/AddCharacterViewController.h"
#include "lists/characters/CharacterLinks.h"
#include "lists/characters/CharacterQueries.h"
#include "lists/characters/CharacterViewController.h"
#include "lists/characters/CharactersViewController.h"
#include "model/Production.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// UuidRole equals Qt::UserRole, which is where CharacterTree reads UUIDs for drops; the other
// roles follow it. Group rows carry a kind but no UUID.
enum Role { UuidRole = Qt::UserRole, KindRole, EpisodeRole };
enum Kind { GroupRow, TypeRow, CharacterRow };

// Creates a named push button and appends it to the row.
QPushButton* button(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& title) {
    auto* created = new QPushButton(title, parent);
    created->setObjectName(name);
    row->addWidget(created);
    return created;
}

}  // namespace

CharactersWindow::CharactersWindow(Production& production, AppController& app, PrintReport printReport,
                                   QWidget* parent)
    : QWidget(parent),
      production_(production),
      app_(app),
      ui_(app.ui()),
      notifications_(app.notifications()),
      printReport_(std::move(printReport)),
      controller_(std::make_unique<CharactersViewController>(production, app.ui(), app.notifications())) {
    setObjectName(QStringLiteral("charactersWindow"));
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Search names"));
    search_->setClearButtonEnabled(true);
    layout->addWidget(search_);
    auto* tree = new CharacterTree(this);
    connect(tree, &CharacterTree::characterDropped, this,
            [this](const QString& dragged, const QString& target, bool after) {
                // A successful drop shows up only through this rebuild, because the tree itself
                // never moves the row.
                if (controller_->dropCharacter(dragged, target, after)) refreshView();
            });
    tree_ = tree;
    tree_->setHeaderLabels({QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("Also known as"),
                            QStringLiteral("Gender"), QStringLiteral("Actor"), QStringLiteral("Scenes")});
    // Activating a group row or a type row does nothing, because openCharacter takes only
    // character rows.
    connect(tree_, &QTreeWidget::itemActivated, this, &CharactersWindow::openCharacter);
    layout->addWidget(tree_, 1);
    auto* buttons = new QHBoxLayout;
    connect(button(this, buttons, QStringLiteral("openCharacter"), QStringLiteral("Open…")), &QPushButton::clicked,
            this, &CharactersWindow::openCharacter);
    connect(button(this, buttons, QStringLiteral("addCharacter"), QStringLiteral("Add Character…")),
            &QPushButton::clicked, this, &CharactersWindow::addCharacterOfType);
    connect(button(this, buttons, QStringLiteral("deleteCharacter"), QStringLiteral("Delete")), &QPushButton::clicked,
            this, &CharactersWindow::deleteCharacter);
    connect(button(this, buttons, QStringLiteral("moveUp"), QStringLiteral("Move Up")), &QPushButton::clicked, this,
            [this] { moveCharacter(-1); });
    connect(button(this, buttons, QStringLiteral("moveDown"), QStringLiteral("Move Down")), &QPushButton::clicked, this,
            [this] { moveCharacter(1); });
    connect(button(this, buttons, QStringLiteral("mergeCharacters"), QStringLiteral("Merge Into…")),
            &QPushButton::clicked, this, &CharactersWindow::mergeCharacter);
    connect(button(this, buttons, QStringLiteral("gender"), QStringLiteral("Gender…")), &QPushButton::clicked, this,
            &CharactersWindow::setGender);
    connect(button(this, buttons, QStringLiteral("lockNumber"), QStringLiteral("Lock/Unlock Number")),
            &QPushButton::clicked, this, &CharactersWindow::toggleNumberLock);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Each keystroke in the search box updates the controller's search text and rebuilds the tree.
    connect(search_, &QLineEdit::textChanged, this, &CharactersWindow::refreshView);
    refreshView();
}

CharactersWindow::~CharactersWindow() = default;

void CharactersWindow::refreshView() {
    // Read before clear() destroys the items, so the same character can be made current again
    // below.
    const QString selected = selectedCharacterUUID();
    controller_->setSearchText(search_->text());
    controller_->refreshView();
    tree_->clear();
    const CharacterQueries queries(production_);
    for (const CharacterGroup& group : controller_->groups()) {
        QTreeWidgetItem* parent = nullptr;
        // A group with an empty title gets no row of its own, and its type rows go straight under
        // the top of the tree.
        if (!group.title.isEmpty()) {
            parent = new QTreeWidgetItem(tree_, {group.title});
            parent->setData(0, KindRole, GroupRow);
            parent->setFirstColumnSpanned(true);
        }
        for (const CharacterGroup::TypeRows& rows : group.types) {
            auto* type = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
            type->setText(0, rows.type.text(QStringLiteral("title")));
            type->setData(0, UuidRole, rows.type.uuid());
            type->setData(0, KindRole, TypeRow);
            type->setData(0, EpisodeRole, group.episodeUUID);
            type->setFirstColumnSpanned(true);
            for (const Record& character : rows.characters) {
                const std::optional<Record> actor =
                    production_.get(QStringLiteral("tblActor"), character.text(QStringLiteral("actorUUID")));
                QString number = character.text(QStringLiteral("characterNumber"));
                // Only a numberLockedFlag of 1 marks the number; for example, "12" becomes "12 🔒".
                if (character.integer(QStringLiteral("numberLockedFlag")) == 1) number += QStringLiteral(" 🔒");
                auto* row = new QTreeWidgetItem(
                    type, {number, character.text(QStringLiteral("characterName")),
                           CharacterLinks::aliases(character.text(QStringLiteral("aKA"))).join(QStringLiteral(", ")),
                           character.text(QStringLiteral("gender")),
                           actor ? ActorsViewController::fullName(*actor) : QString(),
                           queries.sceneNumbers(character.uuid()).join(QStringLiteral(", "))});
                row->setData(0, UuidRole, character.uuid());
                row->setData(0, KindRole, CharacterRow);
                row->setData(0, EpisodeRole, group.episodeUUID);
                // Brings back the character that was current before the rebuild, if the new filter
                // still shows it.
                if (character.uuid() == selected) tree_->setCurrentItem(row);
            }
        }
    }
    tree_->expandAll();
    // Every column is re-sized on each rebuild, so the widths follow the current search.
    for (int column = 0; column < tree_->columnCount(); ++column) tree_->resizeColumnToContents(column);
}

QString CharactersWindow::selectedCharacterUUID() const {
    QTreeWidgetItem* item = tree_ ? tree_->currentItem() : nullptr;
    // Empty when the tree does not exist yet, when nothing is current, or when the current row is
    // a group or type row.
    return item && item->data(0, KindRole).toInt() == CharacterRow ? item->data(0, UuidRole).toString() : QString();
}

// A character row stands for its parent type row. episodeUUID must not be null, and it is written
// only when a type is found; a group row or no selection returns empty.
QString CharactersWindow::selectedTypeUUID(QString* episodeUUID) const {
    QTreeWidgetItem* item = tree_->currentItem();
    if (item && item->data(0, KindRole).toInt() == CharacterRow) item = item->parent();
    if (!item || item->data(0, KindRole).toInt() != TypeRow) return {};
    *episodeUUID = item->data(0, EpisodeRole).toString();
    return item->data(0, UuidRole).toString();
}

void CharactersWindow::openCharacter() {
    const QString uuid = selectedCharacterUUID();
    if (uuid.isEmpty()) return;
    // A modal dialog; while it is open, each characterChanged it raises rebuilds this tree.
    CharacterWindow window(production_, app_, uuid, printReport_, this);
    connect(&window, &CharacterWindow::characterChanged, this, &CharactersWindow::refreshView);
    window.exec();
}

void CharactersWindow::addCharacterOfType() {
    QString episodeUUID;
    const QString typeUUID = selectedTypeUUID(&episodeUUID);
    if (typeUUID.isEmpty()) {
        ui_.inform(QStringLiteral("Add Character"), QStringLiteral("Select a character type first."));
        return;
    }
    AddCharacterViewController form(production_, ui_, typeUUID, episodeUUID);
    bool ok = false;
    QString number = form.proposedNumber();
    QString name;
    // Asks for the number and then the name, filling in the last entries, until the form accepts
    // them. Cancelling either prompt leaves with nothing saved. The first number offered is the
    // form's proposal.
    do {
        number =
            QInputDialog::getText(this, form.windowTitle(), QStringLiteral("Number"), QLineEdit::Normal, number, &ok);
        if (!ok) return;
        name = QInputDialog::getText(this, form.windowTitle(), QStringLiteral("Name"), QLineEdit::Normal, name, &ok);
        if (!ok) return;
    } while (!form.save(number, name));
    refreshView();
}

void CharactersWindow::deleteCharacter() {
    // The tree is rebuilt only when the controller reports the character deleted.
    if (!selectedCharacterUUID().isEmpty() && controller_->deleteCharacter(selectedCharacterUUID())) refreshView();
}

void CharactersWindow::moveCharacter(int step) {
    QTreeWidgetItem* item = tree_->currentItem();
    // The UUID check comes first, so item is a non-null character row before its parent is used.
    if (selectedCharacterUUID().isEmpty() || !item->parent()) return;
    // A 1-based position among the rows under the same type. For example, the third of three rows
    // has index 2, so moving it up asks for position 2, and moving it down asks for 4, which is
    // greater than childCount and is dropped.
    const int position = item->parent()->indexOfChild(item) + 1 + step;
    if (position < 1 || position > item->parent()->childCount()) return;
    if (controller_->moveCharacter(selectedCharacterUUID(), position)) refreshView();
}

void CharactersWindow::mergeCharacter() {
    const QString uuid = selectedCharacterUUID();
    if (uuid.isEmpty()) return;
    CharacterViewController window(production_, ui_, notifications_, uuid);
    QStringList names;
    const QList<Record> targets = window.mergeTargets();
    // Each target is listed as "number name".
    for (const Record& target : targets)
        names << QStringLiteral("%1 %2").arg(target.text(QStringLiteral("characterNumber")),
                                             target.text(QStringLiteral("characterName")));
    if (names.isEmpty()) return;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, QStringLiteral("Merge Character"), QStringLiteral("Merge into"),
                                                 names, 0, false, &ok);
    if (!ok) return;
    // The choice is mapped back to its record through the label's position; if two targets share a
    // label, the first one is used.
    if (window.mergeCharacters(targets.at(names.indexOf(chosen)).uuid())) refreshView();
}

void CharactersWindow::setGender() {
    const QString uuid = selectedCharacterUUID();
    if (uuid.isEmpty()) return;
    bool ok = false;
    // The choice starts on U whatever the character's current gender is.
    const QString gender =
        QInputDialog::getItem(this, QStringLiteral("Gender"), QStringLiteral("Gender"),
                              {QStringLiteral("U"), QStringLiteral("M"), QStringLiteral("F")}, 0, false, &ok);
    if (ok && CharacterViewController(production_, ui_, notifications_, uuid).genderChanged(gender)) refreshView();
}

void CharactersWindow::toggleNumberLock() {
    const QString uuid = selectedCharacterUUID();
    const std::optional<Record> character = production_.get(QStringLiteral("tblCharacter"), uuid);
    // Returns when no character record comes back, which includes the case where no character row
    // is selected.
    if (!character) return;
    CharacterViewController(production_, ui_, notifications_, uuid)
        .setNumberLocked(character->integer(QStringLiteral("numberLockedFlag")) != 1);
    refreshView();
}

}  // namespace kestrix
