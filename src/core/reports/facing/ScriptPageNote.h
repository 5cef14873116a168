#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace kestrix {

class Production;

// A dialogue change or action note to mark on a printed script page: where
// it sits in its script part's text, and what to write beside it.
struct ScriptPageNote {
    enum class Kind { InsertedDialogue = 1, AlternateDialogue = 2, OmittedDialogue = 3, Action = 4 };

    Kind kind = Kind::Action;
    QString scriptPartUUID;
    int location = 0;  // into the part's script text, clamped to it
    int length = 0;
    QString text;
    QString slateTakes;  // "12A tk 2, 3"

    // The notes on the given parts that are to be printed: each kind only
    // when its setting is on and the note itself is included. With
    // `substituteEntireSpeech` an alternate covers its whole speech.
    static QList<ScriptPageNote> read(Production& production, const QSet<QString>& scriptPartUUIDs, bool actionNotes,
                                      bool dialogueChanges, bool substituteEntireSpeech = false);
    // The note's range in text: its stored range when that still holds its
    // selected words, else where the words now stand, else clamped.
    static std::pair<int, int> placeIn(const QString& text, int location, int length, const QString& selectedText);
};

}  // namespace kestrix
