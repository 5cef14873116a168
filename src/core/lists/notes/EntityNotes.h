#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;
class UserInterface;

// The notes kept on one record (a character, an element, a scratch pad ...):
// listed in order, added, edited and deleted. A private note is seen and
// changed only by the participant who wrote it.
class EntityNotes {
public:
    EntityNotes(Production& production, UserInterface& ui, QString entityUUID);

    QList<Record> notes() const;
    // The new note's UUID; "" for an empty text.
    QString addNote(const QString& text, bool isPrivate = false, int noteType = 0);
    bool editNote(const QString& noteUUID, const QString& text);
    // Asks first.
    bool deleteNote(const QString& noteUUID);

private:
    std::optional<Record> visibleNote(const QString& noteUUID) const;
    bool isVisible(const Record& note) const;
    QString currentParticipantUUID() const;

    Production& production_;
    UserInterface& ui_;
    QString entityUUID_;
};

}  // namespace kestrix
