/*
 * Pattern tests and text clean-ups for screenplay lines, shared by the readers: regular
 * expressions decide whether a line reads as a scene heading, cue, transition, act mark,
 * continuation mark, scene number or page number, and small helpers normalise case, spacing, scene
 * numbers and cue names. Each pattern is a function-local static, built once on first use and
 * reused after.
 */
#include "script/readers/ScreenplayText.h"

#include <QRegularExpression>

namespace kestrix {

namespace {

const QRegularExpression& sceneHeadingStart() {
    // Compound forms come before plain INT and EXT, and the word must be followed by a period,
    // white space, a colon, a spaced dash or the end, so "INTERCOM" fails while "INT. HOUSE" and
    // "I/E PORCH" match.
    static const QRegularExpression pattern(
        QStringLiteral("^(INT\\.?\\s*/\\s*EXT|EXT\\.?\\s*/\\s*INT|INT\\.?-EXT|EXT\\.?-INT|I\\.?\\s*/\\s*E|E\\.?\\s*/\\s*I|"
                       "INT|EXT|EST|INTERIOR|EXTERIOR)(\\.|\\s|:|\\s*-\\s|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString withoutExtensions(const QString& cue) {
    // The closing parenthesis is optional, so an unclosed "(" removes everything to the end; "JOHN
    // (V.O.)" gives "JOHN".
    static const QRegularExpression extensions(QStringLiteral("\\([^)]*\\)?"));
    QString name = cue;
    name.remove(extensions);
    name.remove(QLatin1Char('^'));
    return name.trimmed();
}

}  // namespace

bool ScreenplayText::startsLikeSceneHeading(const QString& text) {
    return sceneHeadingStart().match(text.trimmed()).hasMatch();
}

bool ScreenplayText::endsWithTimeOfDay(const QString& text) {
    // There must be text, white space, a run of dashes and then the time word; after it only
    // characters that are not lower-case letters may follow, as in "ROOF - NIGHT (1987)".
    static const QRegularExpression pattern(QStringLiteral(
        "\\S.*\\s[-–—]+\\s*(DAY|NIGHT|MORNING|EVENING|AFTERNOON|DAWN|DUSK|SUNRISE|SUNSET|LATER|CONTINUOUS|"
        "MOMENTS LATER|SAME TIME|SAME|MAGIC HOUR|NOON|MIDNIGHT|PRE-DAWN|TWILIGHT)\\b[^a-z]*$"));
    return isUpperCase(text) && pattern.match(text.trimmed()).hasMatch();
}

bool ScreenplayText::marksOmittedScene(const QString& text) {
    // Case does not matter, and asterisks, spaces and periods around the word are allowed, so
    // "***Scene Deleted***" matches.
    static const QRegularExpression pattern(
        QStringLiteral("^[\\s*]*(OMITTED|OMIT|SCENES? OMITTED|SCENES? DELETED|DELETED)[\\s*.]*$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool ScreenplayText::looksLikeCharacterCue(const QString& text) {
    // A cue is at most 60 characters and its name at most 40 once extensions are gone; a final
    // ":", "!" or "?" marks a shout or a transition rather than a name, and "CONTINUED" alone is
    // turned away as a continuation mark.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('(')) || trimmed.size() > 60) return false;
    if (trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QLatin1Char('!')) || trimmed.endsWith(QLatin1Char('?')))
        return false;
    const QString name = withoutExtensions(trimmed);
    return name.size() <= 40 && isUpperCase(name) && !isContinuationMark(trimmed);
}

bool ScreenplayText::looksLikeTransition(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("(\\bTO:|\\bTO BLACK\\.?|^FADE OUT\\.?|^FADE TO BLACK\\.?|^CUT TO BLACK\\.?|^FADE OUT|"
                       "^THE END\\.?|^SMASH CUT:|^CUT:|^INTERCUT:?|^BACK TO:|\\bCUT:)$"));
    const QString trimmed = simplified(text);
    return isUpperCase(trimmed) && pattern.match(trimmed).hasMatch();
}

bool ScreenplayText::isActTitle(const QString& text) {
    // No case-insensitive option here, so "Act One" does not match while "ACT ONE" and "ACT 2" do.
    static const QRegularExpression pattern(
        QStringLiteral("^(ACT\\s+([A-Z]+|\\d+)|COLD OPEN(ING)?|TEASER|PROLOGUE|EPILOGUE|TAG)\\.?$"));
    return pattern.match(simplified(text)).hasMatch();
}

bool ScreenplayText::isActEnd(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^END (OF )?(ACT\\s+([A-Z]+|\\d+)|COLD OPEN(ING)?|TEASER|SHOW|EPISODE)\\.?$"));
    return pattern.match(simplified(text)).hasMatch();
}

bool ScreenplayText::isContinuationMark(const QString& text) {
    // The parentheses, a colon and a page count in parentheses are all optional, so "(MORE)",
    // "CONTINUED:" and "CONTINUED: (2)" all match.
    static const QRegularExpression pattern(
        QStringLiteral("^\\(?\\s*(MORE|CONTINUED|CONT'D|CONT’D|CONTINUING)\\s*\\)?\\s*:?\\s*(\\(\\s*\\d+\\s*\\))?$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(simplified(text)).hasMatch();
}

bool ScreenplayText::looksLikeSceneNumber(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Z]{0,2}\\d{1,4}[A-Z]{0,3}(-[A-Z0-9]{1,4}){0,3}\\.?$|^[A-Z]{1,3}(-[A-Z0-9]{1,4}){1,3}$"),
        QRegularExpression::CaseInsensitiveOption);
    // The second alternative takes numbers without digits such as "AB-2"; anything longer than 12
    // characters is refused before matching.
    return text.size() <= 12 && pattern.match(text).hasMatch();
}

bool ScreenplayText::looksLikePageNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(PAGE\\s+)?-?\\s*\\d{1,4}[A-Z]{0,2}\\s*-?\\.?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Lower case only, so a capital "I" in a header is not taken for a roman page number.
    static const QRegularExpression frontMatter(QStringLiteral("^[ivxl]{1,6}\\.?$"));  // roman, lower case
    const QString candidate = simplified(text);
    return pattern.match(candidate).hasMatch() || frontMatter.match(candidate).hasMatch();
}

QString ScreenplayText::pageNumberText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d{1,4}[A-Z]{0,2}"), QRegularExpression::CaseInsensitiveOption);
    QString last;
    // The last match wins: "Page 12A." gives "12A"; text without digits gives an empty string.
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) last = match.captured(0);
    return last;
}

bool ScreenplayText::isUpperCase(const QString& text) {
    // "123" has no letters and so is not upper case; "R2-D2" is.
    bool hasLetter = false;
    for (const QChar c : text) {
        if (c.isLower()) return false;
        if (c.isLetter()) hasLetter = true;
    }
    return hasLetter;
}

QString ScreenplayText::simplified(const QString& text) {
    return text.simplified();
}

QString ScreenplayText::withSingleSpaces(const QString& text) {
    // The whole text is trimmed before splitting, so blank lines at its ends disappear and those
    // in between stay.
    QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    for (QString& line : lines) line = line.simplified();
    return lines.join(QLatin1Char('\n'));
}

QString ScreenplayText::sceneNumberText(const QString& text) {
    QString number = text.simplified();
    while (number.endsWith(QLatin1Char('.'))) number.chop(1);
    return number.trimmed();
}

QString ScreenplayText::cueWithoutContinuation(const QString& cue) {
    // Only continuation extensions are removed: "MARY (V.O.) (CONT'D)" gives "MARY (V.O.)".
    static const QRegularExpression continuation(
        QStringLiteral("\\(\\s*(CONT['’]?D|CONT\\.?|CONTINUED|CONTINUING|MORE)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QString name = cue;
    name.remove(continuation);
    return name.simplified();
}

}  // namespace kestrix
