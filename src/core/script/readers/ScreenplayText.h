#pragma once

#include <QString>

namespace kestrix {

// Rules about the wording of screenplay lines that hold whatever program
// wrote the script: how a scene heading begins, what a character cue looks
// like, which lines only carry a speech or scene over a page break.
class ScreenplayText {
public:
    // "INT. HOUSE - DAY", "EXT/INT CAR", "I/E PORCH", "EST. CITY": the
    // interior/exterior word a scene heading starts with.
    static bool startsLikeSceneHeading(const QString& text);
    // An all-capitals line ending with a time of day ("HOSPITAL ROOF - NIGHT"),
    // read as a heading that left out its interior/exterior.
    static bool endsWithTimeOfDay(const QString& text);
    // "OMITTED", "OMIT", "SCENE DELETED", "***SCENE DELETED***".
    static bool marksOmittedScene(const QString& text);
    // A name in capitals with its extensions ("JOHN (V.O.)", "MARY (cont'd)").
    static bool looksLikeCharacterCue(const QString& text);
    // "CUT TO:", "FADE OUT.", "SMASH CUT TO BLACK.".
    static bool looksLikeTransition(const QString& text);
    // "ACT ONE", "ACT 2", "COLD OPEN", "TEASER", "TAG": the title an act starts with.
    static bool isActTitle(const QString& text);
    // "END OF ACT ONE", "END ACT TWO", "END OF TEASER", "END OF SHOW".
    static bool isActEnd(const QString& text);
    // "(MORE)", "(CONTINUED)", "CONTINUED:", "CONTINUED: (2)".
    static bool isContinuationMark(const QString& text);
    // "12", "12A", "A12", "2-B", "I-1-A", "110A", "12." as printed beside a heading.
    static bool looksLikeSceneNumber(const QString& text);
    // "12.", "12A.", "Page 12", "ii" as printed in a page's header or footer.
    static bool looksLikePageNumber(const QString& text);
    // The last number of such a text, without its punctuation ("12A").
    static QString pageNumberText(const QString& text);
    // True when the text has letters and none of them is lower case.
    static bool isUpperCase(const QString& text);
    // Collapses runs of white space to one space and trims.
    static QString simplified(const QString& text);
    // The same line by line: line breaks stay, runs of spaces within a line
    // become one.
    static QString withSingleSpaces(const QString& text);
    // A scene number as every reader gives it: "9." and "9" are one scene.
    static QString sceneNumberText(const QString& text);
    // A cue without the "(CONT'D)" or "(MORE)" a program prints with it.
    static QString cueWithoutContinuation(const QString& cue);
};

}  // namespace kestrix
