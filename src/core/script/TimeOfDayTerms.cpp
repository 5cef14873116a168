/*
 * Recognises time-of-day terms and continuity words in scene heading segments. The constructor
 * fills a set of term keys from the built-in list and from the given day and night titles.
 * timeTermOf and isContinuityWord compare segments through key, which strips notes and punctuation
 * with termText, uppercases and collapses whitespace. Built-in entries are stored without passing
 * through key, so they must already be written in key form.
 */
#include "script/TimeOfDayTerms.h"

#include <QRegularExpression>

namespace kestrix {

namespace {

// Closing brackets are not stripped, so termText can still find a trailing note; straight
// apostrophes are also kept.
bool isTrailingPunctuation(QChar c) {
    return c.isPunct() && c != QLatin1Char(')') && c != QLatin1Char(']') && c != QLatin1Char('\'');
}

// "MOMENTS LATER", "A FEW MINUTES LATER", "20 MINUTES LATER".
bool isCountedLater(const QString& key) {
    // Matches an optional count word or number, then a time unit, then LATER, on an uppercase key:
    // "TEN MINUTES LATER" matches, while plain "LATER" is found only through the built-in list.
    static const QRegularExpression pattern(
        QStringLiteral("^((A|A FEW|SEVERAL|SOME|\\d+|[A-Z]+)\\s+)?(MOMENTS?|SECONDS?|MINUTES?|HOURS?)\\s+LATER$"));
    return pattern.match(key).hasMatch();
}

}  // namespace

const QStringList& TimeOfDayTerms::builtInTimeTerms() {
    // Built once on first use and returned by reference.
    static const QStringList terms{
        QStringLiteral("DAY"),           QStringLiteral("NIGHT"),          QStringLiteral("MORNING"),
        QStringLiteral("AFTERNOON"),     QStringLiteral("EVENING"),        QStringLiteral("DAWN"),
        QStringLiteral("DUSK"),          QStringLiteral("SUNRISE"),        QStringLiteral("SUNSET"),
        QStringLiteral("MAGIC HOUR"),    QStringLiteral("GOLDEN HOUR"),    QStringLiteral("NOON"),
        QStringLiteral("MIDDAY"),        QStringLiteral("MIDNIGHT"),       QStringLiteral("PRE-DAWN"),
        QStringLiteral("PREDAWN"),       QStringLiteral("TWILIGHT"),       QStringLiteral("DAYBREAK"),
        QStringLiteral("NIGHTFALL"),     QStringLiteral("FIRST LIGHT"),    QStringLiteral("EARLY MORNING"),
        QStringLiteral("LATE MORNING"),  QStringLiteral("LATE AFTERNOON"), QStringLiteral("EARLY EVENING"),
        QStringLiteral("LATE EVENING"),  QStringLiteral("LATE NIGHT"),     QStringLiteral("DAY FOR NIGHT"),
    };
    return terms;
}

const QStringList& TimeOfDayTerms::builtInContinuityWords() {
    static const QStringList words{
        QStringLiteral("CONTINUOUS"),       QStringLiteral("CONTINUING"),      QStringLiteral("CONT'D"),
        QStringLiteral("SAME"),             QStringLiteral("SAME TIME"),       QStringLiteral("AT THE SAME TIME"),
        QStringLiteral("SIMULTANEOUS"),     QStringLiteral("LATER"),           QStringLiteral("A LITTLE LATER"),
        QStringLiteral("MUCH LATER"),       QStringLiteral("LATER THAT DAY"),  QStringLiteral("LATER THAT NIGHT"),
        QStringLiteral("SHORTLY AFTER"),    QStringLiteral("SHORTLY AFTERWARDS"),
        QStringLiteral("SHORTLY THEREAFTER"),
    };
    return words;
}

TimeOfDayTerms::TimeOfDayTerms(const QStringList& dayNightTitles) {
    for (const QString& term : builtInTimeTerms()) timeTerms_.insert(term);
    for (const QString& title : dayNightTitles) {
        const QString titleKey = key(title);
        // A title that is empty after normalising, or that is itself a continuity word such as
        // "LATER", is not added as a time term.
        if (!titleKey.isEmpty() && !isContinuityWord(titleKey)) timeTerms_.insert(titleKey);
    }
}

QString TimeOfDayTerms::timeTermOf(const QString& segment) const {
    static const QRegularExpression qualifier(
        QStringLiteral("^(ANOTHER|PRESENT|NEXT|THE NEXT|FOLLOWING|THE FOLLOWING|THAT|SAME|EARLIER|AROUND)\\s+"));
    const QString text = termText(segment);
    // Tries the whole text, then each slash-separated part, then the text without one leading
    // qualifier: "DAY/NIGHT" yields "DAY" and "THE NEXT MORNING" yields "MORNING". Matches are
    // returned as written, not as keys; when nothing matches, the result is an empty string.
    if (timeTerms_.contains(key(text))) return text;
    for (const QString& part : text.split(QLatin1Char('/')))
        if (timeTerms_.contains(key(part))) return termText(part);
    QString unqualified = text;
    // The qualifier pattern is anchored and case-sensitive and runs on the text before keying, so
    // only an uppercase leading qualifier is removed.
    unqualified.remove(qualifier);
    if (unqualified != text && timeTerms_.contains(key(unqualified))) return unqualified.trimmed();
    return QString();
}

bool TimeOfDayTerms::isContinuityWord(const QString& segment) const {
    const QString segmentKey = key(segment);
    return builtInContinuityWords().contains(segmentKey) || isCountedLater(segmentKey);
}

QString TimeOfDayTerms::termText(const QString& segment) {
    static const QRegularExpression trailingNote(QStringLiteral("\\s*(\\([^()]*\\)|\\[[^\\[\\]]*\\])\\s*$"));
    static const QRegularExpression leadingNotes(QStringLiteral("^\\s*((\\([^()]*\\)|\\[[^\\[\\]]*\\])\\s*)+"));
    QString text = segment.trimmed();
    // Leading bracketed notes are removed first. The loop then alternates between trimming
    // trailing punctuation and removing a trailing note: "NIGHT (FLASHBACK)." loses the period,
    // then the note, leaving "NIGHT".
    text.remove(leadingNotes);
    for (;;) {
        qsizetype end = text.size();
        while (end > 0 && (isTrailingPunctuation(text[end - 1]) || text[end - 1].isSpace())) --end;
        text.truncate(end);
        const QRegularExpressionMatch note = trailingNote.match(text);
        // A note that makes up the whole remaining text is kept, so the result is not emptied.
        if (!note.hasMatch() || note.capturedStart() == 0) break;
        text.truncate(note.capturedStart());
    }
    qsizetype start = 0;
    while (start < text.size() && (text[start].isPunct() || text[start].isSpace())) ++start;
    return text.mid(start);
}

QString TimeOfDayTerms::key(const QString& segment) {
    QString text = termText(segment).toUpper().simplified();
    // Maps the typographic right single quote to a straight apostrophe, so that CONT’D matches the
    // built-in CONT'D.
    text.replace(QChar(0x2019), QLatin1Char('\''));
    return text;
}

}  // namespace kestrix
