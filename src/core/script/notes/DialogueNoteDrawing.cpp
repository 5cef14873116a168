/*
 * Turns a part's notes into drawing primitives placed over its shown lines. lineOffsets first
 * finds where each shown line starts in the part's stored text. spans then turns a note's
 * character range into one box per line it crosses. draw marks each box by note kind and skips
 * notes that are not included or that the options hide. The strokes and texts are placed from the
 * view's frame and the column's fixed line height and character width.
 */
#include "script/notes/DialogueNoteDrawing.h"

#include "script/lining/ScriptColumnLayout.h"
#include "script/notes/DialogueNotesController.h"

namespace kestrix {

namespace {

constexpr double kLine = ScriptColumnLayout::kLineHeight;
constexpr double kCharacter = ScriptColumnLayout::kCharacterWidth;
constexpr double kMarginWidth = 110.0;

// Parts of these types start with a cue line that is not part of the text, so lineOffsets gives it
// -1.
bool isSpeech(int partType) { return partType == 3 || partType == 5; }

DrawingPrimitive stroke(const QString& kind, QList<QPointF> points) {
    DrawingPrimitive primitive;
    primitive.kind = kind;
    primitive.points = std::move(points);
    return primitive;
}

DrawingPrimitive text(const QString& kind, const QRectF& rect, const QString& words) {
    DrawingPrimitive primitive;
    primitive.kind = kind;
    primitive.rect = rect;
    primitive.text = words;
    primitive.font = DrawingPrimitive::Font::Spot;
    return primitive;
}

}  // namespace

// Each trimmed shown line is searched for forward from the end of the previous match. For partText
// "Go now. Run!" with lines "Go now." and "Run!", the offsets are 0 and 8.
QList<int> DialogueNoteDrawing::lineOffsets(const ScriptTextView& view, const QString& partText) {
    QList<int> offsets;
    int position = 0;
    for (int i = 0; i < view.lines.size(); ++i) {
        if (i == 0 && isSpeech(view.partType)) {
            offsets << -1;  // the cue
            continue;
        }
        const QString line = view.lines[i].trimmed();
        // An empty line is not searched. A line that is not found takes the current position and
        // does not advance it, so later lines still search past the last match.
        const qsizetype at = line.isEmpty() ? position : partText.indexOf(line, position);
        offsets << int(at < 0 ? position : at);
        if (at >= 0) position = int(at + line.size());
    }
    return offsets;
}

// The boxes of the characters from..to on each line they cross.
QList<QRectF> DialogueNoteDrawing::spans(const ScriptTextView& view, const QList<int>& offsets, int from, int to) {
    QList<QRectF> boxes;
    for (int i = 0; i < offsets.size(); ++i) {
        // Cue lines have no place in the text and get no box.
        if (offsets[i] < 0) continue;
        const QString& shown = view.lines[i];
        // The box starts after the shown line's leading blanks, so indented dialogue lines up with
        // its characters.
        const int indent = int(shown.indexOf(shown.trimmed()));  // leading blanks of the shown line
        const int start = offsets[i];
        const int end = start + int(shown.trimmed().size());
        // The range is clipped to this line. For a line at offset 8 with 4 visible characters (end
        // 12) and a note 10..20, a is 10 and b is 12: a box 2 characters wide, starting 2
        // characters after the indent.
        const int a = std::max(from, start), b = std::min(to, end);
        if (a >= b) continue;
        const double x = view.frame.left() + (indent + a - start) * kCharacter;
        boxes << QRectF(x, view.frame.top() + i * kLine, (b - a) * kCharacter, kLine);
    }
    return boxes;
}

QList<DrawingPrimitive> DialogueNoteDrawing::draw(const ScriptTextView& view, const QString& partText,
                                                  const QList<DialogueNote>& notes, const Options& options) {
    QList<DrawingPrimitive> drawing;
    const QList<int> offsets = lineOffsets(view, partText);
    // Margin texts start 6 units to the right of the part's frame.
    const double margin = view.frame.right() + 6;
    for (const DialogueNote& note : notes) {
        if (!note.included()) continue;
        const bool action = note.kind == DialogueNoteKind::Action;
        // Action notes follow showActionNotes; the three dialogue kinds follow
        // showDialogueChanges.
        if (action ? !options.showActionNotes : !options.showDialogueChanges) continue;
        // The stored range is clamped to the current text, so a note whose part text has since
        // been shortened still draws over what is left.
        auto [location, length] = DialogueNotesController::clampedRange(
            int(note.record.integer(QStringLiteral("rangeLocation"))),
            int(note.record.integer(QStringLiteral("rangeLength"))), int(partText.size()));
        if (note.kind == DialogueNoteKind::Alternate && options.substituteEntireSpeech) {
            location = 0;
            length = int(partText.size());
        }
        const QList<QRectF> boxes = spans(view, offsets, location, location + length);
        const QString prefix = action ? QStringLiteral("action:") : QStringLiteral("dialogue:");
        // Only Inserted is drawn without boxes. Every other kind reaching the switch has at least
        // one box, which boxes.first() below relies on.
        if (boxes.isEmpty() && note.kind != DialogueNoteKind::Inserted) continue;
        switch (note.kind) {
            case DialogueNoteKind::Omitted:
            case DialogueNoteKind::Alternate:
                for (const QRectF& box : boxes)
                    drawing << stroke(prefix + QStringLiteral("strike"),
                                      {QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y())});
                if (note.kind == DialogueNoteKind::Alternate)
                    drawing << text(prefix + QStringLiteral("spoken"),
                                    QRectF(boxes.first().left(), boxes.first().top() - 9, 240, 10), note.text());
                break;
            case DialogueNoteKind::Inserted: {
                // The caret goes under the character at the insertion point. At the very end of
                // the text this one-character span is empty, so the caret falls back to the
                // frame's top-left character cell.
                const QList<QRectF> at = spans(view, offsets, location, location + 1);
                const QRectF box = at.isEmpty() ? QRectF(view.frame.left(), view.frame.top(), kCharacter, kLine) : at.first();
                // The three points make an upward "^" 6 units wide and 6 tall, centred on the
                // box's left edge just above its bottom.
                const double y = box.bottom() - 1;
                drawing << stroke(prefix + QStringLiteral("caret"),
                                  {QPointF(box.left() - 3, y + 3), QPointF(box.left(), y - 3), QPointF(box.left() + 3, y + 3)});
                drawing << text(prefix + QStringLiteral("margin"), QRectF(margin, box.top(), kMarginWidth, kLine),
                                note.text());
                break;
            }
            case DialogueNoteKind::Action:
                for (const QRectF& box : boxes)
                    drawing << stroke(prefix + QStringLiteral("underline"),
                                      {QPointF(box.left(), box.bottom() - 1), QPointF(box.right(), box.bottom() - 1)});
                drawing << text(prefix + QStringLiteral("margin"), QRectF(margin, boxes.first().top(), kMarginWidth, kLine),
                                note.text());
                break;
        }
    }
    return drawing;
}

}  // namespace kestrix
