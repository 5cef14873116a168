#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "model/Record.h"
#include "script/import/CharacterNameIndex.h"

namespace kestrix {

class Production;
class ScriptQueries;

// The characters of an import: those the production started with, all of
// them as the import adds new ones, and the in-scene entries of each scene.
class ImportCharacters {
public:
    // The character type new characters get.
    static inline const QString kDefaultCharacterTypeUUID = QStringLiteral("0426f055-4d76-40fc-8810-a4bea2d54fb1");

    ImportCharacters(Production& production, ScriptQueries& queries);

    void load();
    // Makes sure the default character type exists.
    void ensureDefaultCharacterType();

    // The names the script's single-speaker cues give, so that a joint cue
    // can tell whether it names known characters.
    void noteScriptCues(const QStringList& cues);

    // Adds the cue's character to the scene's entries (once per character
    // and in-scene type), creating the character when it is new. A joint cue
    // ("TROY / ABED") naming a known character adds each speaker instead.
    void addCue(const QString& cue, QList<Record>& charactersInScene);

    // Orders all characters by the scenes they are in, then their speeches;
    // with `renumber` they are numbered 1, 2, ... in that order, except
    // characters whose number is locked.
    void sortAll(bool renumber);

    const QList<Record>& all() const { return all_; }
    const QList<Record>& startedWith() const { return startedWith_; }

private:
    QStringList creditedNames(const QString& name) const;
    void addToScene(const QString& name, int inSceneType, QList<Record>& charactersInScene);
    Record characterNamed(const QString& name);
    Record createCharacter(const QString& name);
    void renumber();

    Production& production_;
    ScriptQueries& queries_;
    QList<Record> startedWith_;
    QList<Record> all_;
    // The characters cues of this episode can name, and the highest number.
    CharacterNameIndex names_;
    int highestNumber_ = 0;
    QSet<QString> scriptSpeakers_;  // upper case
};

}  // namespace kestrix
