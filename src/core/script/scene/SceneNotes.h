#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"
#include "model/SceneNoteType.h"

namespace kestrix {

class Production;
class UserInterface;

// The note tabs of the scene window: editor, effects, extras, questions, set,
// tracking and transition notes, and the owed shots. The scene's
// oweInsertsFlag follows its owed shots: on with the first, off with the last.
class SceneNotes {
public:
    SceneNotes(Production& production, UserInterface& ui, QString sceneUUID);

    static QString kindName(SceneNoteType kind);  // "editor", ..., "owed"
    static std::optional<SceneNoteType> kindNamed(const QString& name);
    static QStringList kindNames();

    QList<Record> notes(SceneNoteType kind) const;
    QList<Record> allNotes() const;
    // False for an empty text.
    std::optional<Record> addNote(SceneNoteType kind, const QString& text);
    bool editNote(const QString& sceneNoteUUID, const QString& text);
    // Asks "Delete Note" first.
    bool deleteNote(const QString& sceneNoteUUID);

private:
    void updateOweInsertsFlag();

    Production& production_;
    UserInterface& ui_;
    QString sceneUUID_;
};

}  // namespace kestrix
