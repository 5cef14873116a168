#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "lists/characters/CharacterGroup.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The characters window: characters grouped by series and episode and by
// type, a name search, adding, deleting and drag reordering with
// renumbering.
class CharactersViewController {
public:
    CharactersViewController(Production& production, UserInterface& ui, NotificationCenter& notifications);

    QString windowTitle() const;
    void setSearchText(const QString& text) { searchText_ = text; }
    void refreshView();
    const QList<CharacterGroup>& groups() const { return groups_; }

    // A character numbered one above the highest number, in the first type.
    QString addCharacter();
    // Asks, then deletes the character and what only exists for it.
    bool deleteCharacter(const QString& characterUUID);
    // Moves the character to `position` (1-based) among the characters of
    // its type and group, after asking, and renumbers from the first moved
    // row. Characters with a locked number keep it.
    bool moveCharacter(const QString& characterUUID, int position);
    // Whether a drag from one row may drop on another: same type and group.
    static bool canDrop(const Record& dragged, const Record& target);
    // A drag of one character dropped above (or, `after`, below) another of
    // its type and group: moved there as moveCharacter does. The rows a
    // search hides keep their places.
    bool dropCharacter(const QString& draggedUUID, const QString& targetUUID, bool after);

private:
    bool matchesSearch(const Record& character) const;
    void renumberFrom(QList<Record>& rows, int start, const Record& type);
    int numberBefore(const QList<Record>& rows, int start, const Record& type) const;

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    QString searchText_;
    QList<CharacterGroup> groups_;
};

}  // namespace kestrix
