#pragma once

#include <QList>
#include <QString>

#include "script/lining/DrawingPrimitive.h"
#include "script/lining/ScriptTextView.h"
#include "script/notes/DialogueNote.h"

namespace kestrix {

// The marks of dialogue and action notes over a part of the script column,
// in the column's coordinates: omitted words struck through, alternate words
// struck with the spoken words above, inserted words at a caret with the words
// in the margin, action notes underlined with the note in the margin. Kinds
// start "dialogue:" or "action:" so that the window colours them.
class DialogueNoteDrawing {
public:
    struct Options {
        bool showDialogueChanges = true;
        bool showActionNotes = true;
        bool substituteEntireSpeech = false;  // an alternate covers the whole speech
    };

    static QList<DrawingPrimitive> draw(const ScriptTextView& view, const QString& partText,
                                        const QList<DialogueNote>& notes, const Options& options);

    // Where each shown line's text starts in the part's text (-1 for the cue).
    static QList<int> lineOffsets(const ScriptTextView& view, const QString& partText);

private:
    static QList<QRectF> spans(const ScriptTextView& view, const QList<int>& offsets, int from, int to);
};

}  // namespace kestrix
