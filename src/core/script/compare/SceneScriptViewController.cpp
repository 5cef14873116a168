/*
 * Holds the compared parts shown for one scene and turns each into what the view needs: an indent
 * for its kind, a state name, a cue that names the earlier cue when it changed, and text with
 * bracketed marks. setParts replaces the whole list and emits partsChanged; countOf and summary
 * read that same list.
 */
#include "script/compare/SceneScriptViewController.h"

#include <algorithm>

namespace kestrix {

namespace {
// The part kinds as stored in a part's partType.
enum PartType { Heading = 1, Action = 2, Dialogue = 3, Transition = 4, DualDialogue = 5 };
}

void SceneScriptViewController::setParts(QList<ComparedPart> parts) {
    parts_ = std::move(parts);
    emit partsChanged();
}

int SceneScriptViewController::textIndent(int partType) {
    switch (partType) {
        case Dialogue:
        case DualDialogue: return 10;
        case Transition: return 40;
        // Headings, actions and any unknown kind start at the left edge.
        default: return 0;
    }
}

int SceneScriptViewController::cueIndent() { return 22; }

QString SceneScriptViewController::stateName(ComparedPart::State state) {
    switch (state) {
        case ComparedPart::State::Same: return QStringLiteral("same");
        case ComparedPart::State::Changed: return QStringLiteral("changed");
        case ComparedPart::State::Added: return QStringLiteral("added");
        case ComparedPart::State::Removed: return QStringLiteral("removed");
    }
    // Reached only when state holds a value outside the four enumerators.
    return {};
}

QString SceneScriptViewController::cueText(const ComparedPart& part) {
    if (part.earlierCharacter.isEmpty()) return part.character;
    // For character "ANNA" and earlier cue "ANA" this gives "ANNA (was ANA)".
    return QStringLiteral("%1 (was %2)").arg(part.character, part.earlierCharacter);
}

// Runs [Same "the cat", Removed "sat", Added "ran"] give "the cat [-sat-] {+ran+}"; a part with no
// runs gives "".
QString SceneScriptViewController::markedText(const ComparedPart& part) {
    QStringList pieces;
    for (const WordDifference::Run& run : part.runs) {
        switch (run.mark) {
            case WordDifference::Mark::Same: pieces << run.text; break;
            case WordDifference::Mark::Removed: pieces << QStringLiteral("[-%1-]").arg(run.text); break;
            case WordDifference::Mark::Added: pieces << QStringLiteral("{+%1+}").arg(run.text); break;
        }
    }
    return pieces.join(QLatin1Char(' '));
}

int SceneScriptViewController::countOf(ComparedPart::State state) const {
    return int(std::count_if(parts_.begin(), parts_.end(), [state](const ComparedPart& p) { return p.state == state; }));
}

// Walks the list once for each count; Same parts are not counted.
QString SceneScriptViewController::summary() const {
    return QStringLiteral("%1 changed, %2 added, %3 removed")
        .arg(countOf(ComparedPart::State::Changed))
        .arg(countOf(ComparedPart::State::Added))
        .arg(countOf(ComparedPart::State::Removed));
}

}  // namespace kestrix
