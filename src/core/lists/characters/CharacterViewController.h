#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The window of one character: gender, actor, number lock, its breakdown
// elements, and merging the character into another one. Its notes are
// EntityNotes on the character.
class CharacterViewController {
public:
    struct Element {
        QString linkUUID;  // the character's element in a department
        QString title;
        QString department;
    };

    CharacterViewController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                            QString characterUUID);

    QString windowTitle(const QString& openedFrom = {}) const;
    std::optional<Record> character() const;

    // Only a file owner changes the gender ("U", "M" or "F"); false leaves it.
    bool genderChanged(const QString& gender);
    bool selectActor(const QString& actorUUID);
    // Asks, then empties the role's actor.
    bool removeActor();
    bool setNumberLocked(bool locked);

    QList<Element> elements() const;
    // Asks, then takes the element off the character; the element stays.
    bool deleteCharacterElement(const QString& linkUUID);

    // The characters this one may be merged into: series characters and
    // those of its own episode, itself left out.
    QList<Record> mergeTargets() const;
    // Asks twice, then merges this character into the target in one
    // transaction; this character is gone afterwards.
    bool mergeCharacters(const QString& targetUUID);

private:
    bool refuseMerge(const QString& message);

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    QString characterUUID_;
};

}  // namespace kestrix
