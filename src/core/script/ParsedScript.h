#pragma once

#include <QList>
#include <QString>

namespace kestrix {

// Kinds of script parts, stored as ScriptPart.partType.
enum ScriptPartType : int {
    PartSceneHeading = 1,
    PartAction = 2,
    PartDialogue = 3,  // a speech with its character cue
    PartTransition = 4,
    PartDualDialogue = 5,  // one half of side-by-side dialogue, with its cue
    PartGeneral = 8,
};

// Paragraph format kinds of a parsed script's elements.
enum ParsedElementType : int {
    ElementHeadingOrAction = 2,
    ElementDialogue = 3,
    ElementTransition = 4,
    ElementCharacterCue = 13,
};

struct ParsedScene {
    QString sceneNumber;
    int sceneID = 0;  // ties script parts to the scene
    int sortOrder = 0;
    QString act;
    QString scriptPageNumber;
    int includedFlag = 1;  // 0 for an omitted scene
    QString slug;          // the heading text
    bool hasHeading = true;
    // The file itself makes the heading one (a Scene Heading paragraph, a
    // numbered heading): it stays the scene's heading even when it names no
    // interior or exterior ("LATER").
    bool headingMarkedInFile = false;
};

struct ParsedScriptPart {
    int sceneID = 0;
    QString pageNumber;
    int pageOrder = 0;
    int partType = PartAction;
    QString scriptText;
    QString character;  // the cue of a dialogue part, with its extension
};

struct ParsedElement {
    int elementType = ElementHeadingOrAction;
    double leftIndent = 0;        // points
    double maxRightPosition = 0;  // points
    int spaceBefore = 0;          // points
};

// A screenplay as a reader found it: scenes in order, their paragraphs in page
// order, the paragraph formats and the watermark.
struct ParsedScript {
    QList<ParsedScene> scenes;
    QList<ParsedScriptPart> scriptParts;
    QList<ParsedElement> elements;
    QString waterMark;
    int fullPagesCount = 0;
    QList<int> endOfActPages;
};

}  // namespace kestrix
