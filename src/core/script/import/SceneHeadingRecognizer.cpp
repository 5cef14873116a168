#include "script/import/SceneHeadingRecognizer.h"

namespace kestrix {

namespace {

const QString kDashSeparator = QStringLiteral(" - ");
constexpr int kIntExtWithin = 11;  // the int/ext ends within the first characters

QString trimmedWhere(const QString& text, bool (*strip)(QChar)) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && strip(text[start])) ++start;
    while (end > start && strip(text[end - 1])) --end;
    return text.mid(start, end - start);
}

bool isPunctuation(QChar c) {
    return c.isPunct();
}
bool isDot(QChar c) {
    return c == QLatin1Char('.');
}

QString trimmedPunctuation(const QString& text) {
    return trimmedWhere(text, isPunctuation);
}

}  // namespace

QString SceneHeadingRecognizer::trimmedLocation(const QString& text) {
    return trimmedPunctuation(text.trimmed()).trimmed();
}

RecognizedHeading SceneHeadingRecognizer::recognize(const QString& heading, const QStringList& intExtTitles) {
    const QString text = heading.trimmed();
    const int index = longestMatchingTitle(text, intExtTitles);
    if (index >= 0) return withKnownIntExt(text, intExtTitles[index], index);
    if (text != text.toUpper()) return {};
    return withNewIntExt(text);
}

int SceneHeadingRecognizer::longestMatchingTitle(const QString& heading, const QStringList& titles) {
    // "INT./EXT." must win over "INT." for a heading that begins with both.
    const QString upper = heading.toUpper();
    int best = -1;
    for (int i = 0; i < titles.size(); ++i) {
        const QString title = titles[i].toUpper();
        if (title.isEmpty() || !upper.startsWith(title)) continue;
        if (best < 0 || title.size() > titles[best].size()) best = i;
    }
    return best;
}

RecognizedHeading SceneHeadingRecognizer::withKnownIntExt(const QString& heading, const QString& title, int index) {
    RecognizedHeading result;
    result.kind = RecognizedHeading::Kind::KnownIntExt;
    result.intExtIndex = index;
    QString rest = heading.mid(title.size() + 1).trimmed();
    QString extension;
    const qsizetype dash = rest.lastIndexOf(kDashSeparator);
    if (dash >= 0) {
        extension = rest.mid(dash + kDashSeparator.size()).trimmed();
        result.locationTitle = trimmedLocation(rest.left(dash));
    } else {
        rest = trimmedWhere(rest, isDot);
        const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) {
            extension = rest.mid(dot + 1).trimmed();
            result.locationTitle = trimmedLocation(rest.left(dot));
        } else {
            result.locationTitle = rest;
        }
    }
    result.extension = extension;
    result.setsDayNight = !extension.isEmpty();
    return result;
}

RecognizedHeading SceneHeadingRecognizer::withNewIntExt(const QString& heading) {
    const qsizetype dot = heading.indexOf(QLatin1Char('.'));
    const QString title = heading.left(dot).trimmed();
    if (dot < 0 || dot >= kIntExtWithin || title.isEmpty()) return {};
    RecognizedHeading result;
    result.kind = RecognizedHeading::Kind::NewIntExt;
    result.newIntExtTitle = title;
    const QString rest = trimmedPunctuation(heading.mid(dot + 1)).trimmed();
    const bool dashedTimeOfDay =
        heading.contains(kDashSeparator) && heading.lastIndexOf(QLatin1Char('-')) >= kIntExtWithin;
    const qsizetype dash = rest.lastIndexOf(kDashSeparator);
    if (dashedTimeOfDay && dash >= 0) {
        result.extension = rest.mid(dash + kDashSeparator.size()).trimmed();
        result.locationTitle = trimmedLocation(rest.left(dash));
    } else {
        result.locationTitle = rest;
    }
    return result;
}

}  // namespace kestrix
