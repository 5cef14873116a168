/*
 * Reads a scene heading in three steps: find the longest known int/ext title that the heading
 * begins with, cut what follows into segments at a dash separator or at dots, and pick the time of
 * day from the back of those segments. A heading with no known title is still read when it is all
 * upper case and has a dot within its first 11 characters; the text before that dot becomes a new
 * int/ext title. trimmedLocation cleans the location and keeps brackets that pair inside it. Every
 * function is static and shares no state.
 */
#include "script/import/SceneHeadingRecognizer.h"

namespace kestrix {

namespace {

const QString kDashSeparator = QStringLiteral(" - ");
constexpr int kIntExtWithin = 11;  // the int/ext ends within the first characters

const QRegularExpression& dashSeparator() {
    // A dash counts only with white space on both sides, so the hyphen in "SELF-CONSCIOUS" never
    // splits a segment; one or two hyphens, an en dash or an em dash all match.
    static const QRegularExpression pattern(QStringLiteral("\\s+(-{1,2}|\u2013|\u2014)\\s+"));
    return pattern;
}

const QRegularExpression& dotSeparator() {
    static const QRegularExpression pattern(QStringLiteral("\\."));
    return pattern;
}

// Strips characters from both ends while the predicate holds; for example, with isDot, "..HOUSE.
// NIGHT." becomes "HOUSE. NIGHT".
QString trimmedWhere(const QString& text, bool (*strip)(QChar)) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && strip(text[start])) ++start;
    while (end > start && strip(text[end - 1])) --end;
    return text.mid(start, end - start);
}

bool isDot(QChar c) {
    return c == QLatin1Char('.');
}

bool isPunctuationOrSpace(QChar c) {
    return c.isPunct() || c.isSpace();
}

// A character that is not a bracket gets a null partner, so bracketIsPaired returns false for it
// and trimming may strip it.
QChar partnerOf(QChar bracket) {
    switch (bracket.unicode()) {
        case '(': return QLatin1Char(')');
        case ')': return QLatin1Char('(');
        case '[': return QLatin1Char(']');
        case ']': return QLatin1Char('[');
        case '{': return QLatin1Char('}');
        case '}': return QLatin1Char('{');
        default: return QChar();
    }
}

// Whether the bracket at `at` pairs with one inside [start, end).
bool bracketIsPaired(const QString& text, qsizetype at, qsizetype start, qsizetype end) {
    const QChar bracket = text[at];
    const QChar partner = partnerOf(bracket);
    if (partner.isNull()) return false;
    const bool opening = bracket == QLatin1Char('(') || bracket == QLatin1Char('[') || bracket == QLatin1Char('{');
    int depth = 0;
    // An opening bracket is scanned forward to end and a closing one backward to start. The scan
    // begins at the bracket itself, so depth is 1 after the first step. In "HOUSE (1998)" the
    // final ")" finds its "(" and is kept; in "HOUSE (" the lone "(" is stripped.
    for (qsizetype i = at; opening ? i < end : i >= start; opening ? ++i : --i) {
        if (text[i] == bracket) ++depth;
        if (text[i] == partner && --depth == 0) return true;
    }
    return false;
}

}  // namespace

QString SceneHeadingRecognizer::trimmedLocation(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isPunctuationOrSpace(text[start]) && !bracketIsPaired(text, start, start, end)) ++start;
    while (end > start && isPunctuationOrSpace(text[end - 1]) && !bracketIsPaired(text, end - 1, start, end)) --end;
    return text.mid(start, end - start);
}

RecognizedHeading SceneHeadingRecognizer::recognize(const QString& heading, const QStringList& intExtTitles,
                                                    const TimeOfDayTerms& terms) {
    const QString text = heading.trimmed();
    const int index = longestMatchingTitle(text, intExtTitles);
    if (index >= 0) return withKnownIntExt(text, intExtTitles[index], index, terms);
    // Without a known title, only an all-upper-case heading is read further; any other heading
    // returns the default NotAHeading and becomes action.
    if (text != text.toUpper()) return {};
    return withNewIntExt(text, terms);
}

int SceneHeadingRecognizer::longestMatchingTitle(const QString& heading, const QStringList& titles) {
    // "INT./EXT." must win over "INT." for a heading that begins with both.
    const QString upper = heading.toUpper();
    int best = -1;
    for (int i = 0; i < titles.size(); ++i) {
        const QString title = titles[i].toUpper();
        if (title.isEmpty() || !upper.startsWith(title)) continue;
        // The longer title wins, and on equal length the earlier title in the list is kept.
        if (best < 0 || title.size() > titles[best].size()) best = i;
    }
    return best;
}

RecognizedHeading SceneHeadingRecognizer::withKnownIntExt(const QString& heading, const QString& title, int index,
                                                          const TimeOfDayTerms& terms) {
    RecognizedHeading result;
    result.kind = RecognizedHeading::Kind::KnownIntExt;
    result.intExtIndex = index;
    // Skips the title and the one character after it. With "INT.", the heading "INT. HOUSE -
    // NIGHT" leaves "HOUSE - NIGHT".
    const QString rest = heading.mid(title.size() + 1).trimmed();
    // Dot splitting first strips the dots at both ends, so a heading ending in "." gets no empty
    // last segment.
    const Split split = rest.contains(dashSeparator())
                            ? splitAtTimeOfDay(rest, dashSeparator(), terms)
                            : splitAtTimeOfDay(trimmedWhere(rest, isDot), dotSeparator(), terms);
    result.locationTitle = split.location;
    result.extension = split.timeOfDay;
    // extension is always set on this path, so a heading with no time of day clears the scene's
    // extension.
    result.setsDayNight = !split.timeOfDay.isEmpty();
    return result;
}

RecognizedHeading SceneHeadingRecognizer::withNewIntExt(const QString& heading, const TimeOfDayTerms& terms) {
    // indexOf returns -1 when there is no dot; left(-1) then returns the whole heading, and the
    // check on the next line rejects it.
    const qsizetype dot = heading.indexOf(QLatin1Char('.'));
    const QString title = heading.left(dot).trimmed();
    // "EXT. ROAD" has its dot at index 3 and gives the title "EXT". A dot at index 11 or later
    // means the heading is not read as a heading.
    if (dot < 0 || dot >= kIntExtWithin || title.isEmpty()) return {};
    RecognizedHeading result;
    result.kind = RecognizedHeading::Kind::NewIntExt;
    result.newIntExtTitle = title;
    const QString rest = trimmedLocation(heading.mid(dot + 1));
    // The split happens only when " - " appears and the last hyphen lies at index 11 or beyond,
    // past the int/ext part. Without it, extension stays unset and the scene's extension is left
    // as it is.
    const bool dashedTimeOfDay =
        heading.contains(kDashSeparator) && heading.lastIndexOf(QLatin1Char('-')) >= kIntExtWithin;
    if (dashedTimeOfDay) {
        const Split split = splitAtTimeOfDay(rest, dashSeparator(), terms);
        result.locationTitle = split.location;
        result.extension = split.timeOfDay;
    } else {
        result.locationTitle = rest;
    }
    return result;
}

SceneHeadingRecognizer::Split SceneHeadingRecognizer::splitAtTimeOfDay(const QString& rest,
                                                                       const QRegularExpression& separator,
                                                                       const TimeOfDayTerms& terms) {
    struct Segment {
        qsizetype separatorStart;  // where the separator before it starts
        QString text;
    };
    QList<Segment> segments;
    qsizetype start = 0;
    qsizetype separatorStart = 0;
    // Each match closes the segment before it. Every segment stores where its preceding separator
    // starts, so the location can be cut off with left() ahead of that separator. The first
    // segment stores 0.
    for (const QRegularExpressionMatch& match : separator.globalMatch(rest)) {
        segments.append({separatorStart, rest.mid(start, match.capturedStart() - start)});
        separatorStart = match.capturedStart();
        start = match.capturedEnd();
    }
    segments.append({separatorStart, rest.mid(start)});

    // The scan stops at index 1 because segment 0 is always the location. For "HOUSE - NIGHT -
    // LATER", if "NIGHT" is a time term and "LATER" is not, the location is "HOUSE", the time of
    // day is "NIGHT", and "LATER" is dropped.
    for (qsizetype i = segments.size() - 1; i >= 1; --i) {
        const QString term = terms.timeTermOf(segments[i].text);
        if (!term.isEmpty()) return {trimmedLocation(rest.left(segments[i].separatorStart)), term};
    }
    qsizetype firstContinuity = segments.size();
    while (firstContinuity > 1 && terms.isContinuityWord(segments[firstContinuity - 1].text)) --firstContinuity;
    // When there is no time term and no trailing continuity word, the whole rest is the location
    // and the time of day is empty.
    if (firstContinuity == segments.size()) return {trimmedLocation(rest), QString()};
    return {trimmedLocation(rest.left(segments[firstContinuity].separatorStart)),
            TimeOfDayTerms::termText(segments[firstContinuity].text)};
}

}  // namespace kestrix
