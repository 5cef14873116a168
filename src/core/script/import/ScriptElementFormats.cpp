/*
 * Holds the production's script element records, loaded once at construction and kept in memory.
 * applyParsedElements writes the parsed indents and spacing into them and saves them; the other
 * methods read the same list to give widths in points, blank lines before a part, and a part's
 * line count through ScriptLineCounter. Speeches take their width from Dialogue and their spacing
 * from Character.
 */
#include "script/import/ScriptElementFormats.h"

#include "model/Production.h"
#include "script/import/ScriptLineCounter.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {

const QString kSceneHeading = QStringLiteral("Scene Heading");
const QString kAction = QStringLiteral("Action");
const QString kCharacter = QStringLiteral("Character");
const QString kDialogue = QStringLiteral("Dialogue");
const QString kTransition = QStringLiteral("Transition");
const QString kGeneral = QStringLiteral("General");
const QString kElementType = QStringLiteral("elementType");
constexpr double kPointsPerInch = 72.0;
// The type value that elementNameForPartType maps to the Character element; linesBeforePartType
// looks it up for speeches.
constexpr int kCharacterCue = 13;

QStringList elementNamesForParsedType(int parsedType) {
    switch (parsedType) {
        case ElementHeadingOrAction:
            // A heading-or-action element sets the formats of both Scene Heading and Action.
            return {kSceneHeading, kAction};
        case ElementDialogue:
            return {kDialogue};
        case ElementTransition:
            return {kTransition};
        case ElementCharacterCue:
            return {kCharacter};
        default:
            return {};
    }
}

// The element whose width a part type is measured at, and the points added.
struct MeasuringWidth {
    QString element;
    int adjustment;
};

// The adjustment is in points and is added to the element's width, so dual dialogue is measured 20
// points narrower than dialogue.
std::optional<MeasuringWidth> measuringWidth(int partType) {
    switch (partType) {
        case PartSceneHeading:
            return MeasuringWidth{kAction, 12};
        case PartAction:
            return MeasuringWidth{kAction, 8};
        case PartDialogue:
            return MeasuringWidth{kDialogue, 5};
        case PartTransition:
            return MeasuringWidth{kTransition, 10};
        case PartDualDialogue:
            return MeasuringWidth{kDialogue, -20};
        case PartGeneral:
            return MeasuringWidth{kGeneral, 5};
        default:
            return std::nullopt;
    }
}

bool isSpeech(int partType) {
    return partType == PartDialogue || partType == PartDualDialogue;
}

}  // namespace

ScriptElementFormats::ScriptElementFormats(Production& production)
    : production_(production), elements_(ScriptQueries(production, {}).scriptElements()) {}

QString ScriptElementFormats::elementNameForPartType(int partType) {
    switch (partType) {
        case PartSceneHeading:
            return kSceneHeading;
        case PartAction:
            return kAction;
        case PartDialogue:
        case PartDualDialogue:
            return kDialogue;
        case PartTransition:
            return kTransition;
        case PartGeneral:
            return kGeneral;
        case kCharacterCue:
            return kCharacter;
        default:
            return {};
    }
}

void ScriptElementFormats::applyParsedElements(const QList<ParsedElement>& parsed) {
    for (const ParsedElement& element : parsed) applyParsedElement(element);
}

void ScriptElementFormats::applyParsedElement(const ParsedElement& parsed) {
    const QStringList names = elementNamesForParsedType(parsed.elementType);
    for (Record& element : elements_) {
        if (!names.contains(element.text(kElementType))) continue;
        // Points become inches: a left indent of 108 points is stored as 1.5.
        element.setValue(QStringLiteral("leftIndent"), parsed.leftIndent / kPointsPerInch);
        element.setValue(QStringLiteral("rightIndent"), parsed.maxRightPosition / kPointsPerInch);
        // Spacing in points becomes lines: 24 gives 2 lines at 12 points, 22 gives 2 lines at 11
        // points, and 18 fits neither and leaves the value unchanged.
        if (parsed.spaceBefore % 12 == 0)
            element.setValue(QStringLiteral("linesBeforeText"), parsed.spaceBefore / 12);
        else if (parsed.spaceBefore % 11 == 0)
            element.setValue(QStringLiteral("linesBeforeText"), parsed.spaceBefore / 11);
        production_.save(element);
    }
}

const Record* ScriptElementFormats::find(const QString& elementName) const {
    // The first record with that name wins; the pointer points into elements_.
    for (const Record& element : elements_)
        if (element.text(kElementType) == elementName) return &element;
    return nullptr;
}

std::optional<Record> ScriptElementFormats::elementForPartType(int partType) const {
    const Record* element = find(elementNameForPartType(partType));
    if (!element) return std::nullopt;
    return *element;
}

int ScriptElementFormats::widthForElement(const QString& elementName) const {
    const Record* element = find(elementName);
    if (!element) return 0;
    const double inches = element->real(QStringLiteral("rightIndent")) - element->real(QStringLiteral("leftIndent"));
    // Left 1.5 in and right 7.5 in give 6 in, that is 432 points; fractions of a point are
    // truncated.
    return int(inches * kPointsPerInch);
}

int ScriptElementFormats::measuringWidthForPartType(int partType) const {
    const std::optional<MeasuringWidth> width = measuringWidth(partType);
    // A part type without a measuring width gets width 0.
    if (!width) return 0;
    return widthForElement(width->element) + width->adjustment;
}

int ScriptElementFormats::linesBeforePartType(int partType) const {
    // A speech takes the blank lines of the Character element, since its cue comes first.
    const Record* element = find(elementNameForPartType(isSpeech(partType) ? kCharacterCue : partType));
    return element ? int(element->integer(QStringLiteral("linesBeforeText"))) : 0;
}

int ScriptElementFormats::scriptPartLines(const Record& part) const {
    const int partType = int(part.integer(QStringLiteral("partType")));
    QString text = part.text(QStringLiteral("scriptText"));
    if (isSpeech(partType)) {
        // An empty speech counts as one line.
        if (text.isEmpty()) return 1;
        // The cue is put on its own line, indented by 11 spaces, and counted together with the
        // speech at the dialogue width.
        text = QString(11, QLatin1Char(' ')) + part.text(QStringLiteral("character")) + QLatin1Char('\n') + text;
    }
    return ScriptLineCounter::lines(text, measuringWidthForPartType(partType));
}

}  // namespace kestrix
