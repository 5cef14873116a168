/*
 * Pure string arithmetic for slate sequences, touching no stored data. Inputs are trimmed and
 * mostly upper-cased. Scene slates split off their trailing letters and advance them through the
 * allowed setup letters; running, day and wild-track slates are read by their numbers, with 0
 * meaning none.
 */
#include "shots/SlateNumbering.h"

#include <QRegularExpression>

namespace kestrix {

namespace {

const QString kWildTrackPrefix = QStringLiteral("WT");

// Leading digits as a number; 0 when the text does not start with one.
int leadingNumber(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isDigit()) ++end;
    // Too many digits for an int make toInt return 0, as if none; "007" gives 7.
    return end == 0 ? 0 : text.left(end).toInt();
}

}  // namespace

SlateNumbering::Method SlateNumbering::methodFromSetting(const QString& value) {
    // Unreadable text becomes 0 and, like "1", falls through to scene slates.
    const int method = value.trimmed().toInt();
    if (method == RunningSlates || method == DaySlates) return Method(method);
    return SceneSlates;
}

QString SlateNumbering::nextSlate(Method method, const QString& slate) {
    const QString text = slate.trimmed().toUpper();
    switch (method) {
    // Only the leading number counts: "17B" gives "18", and a slate without leading digits gives
    // "1".
    case RunningSlates: return QString::number(runningNumberOf(text) + 1);
    case DaySlates: {
        static const QRegularExpression dayForm(QStringLiteral("^(\\d+)-(\\d+)$"));
        const QRegularExpressionMatch match = dayForm.match(text);
        // "12-3" gives "12-4"; any other text is advanced as a scene slate.
        if (match.hasMatch()) return daySlate(match.captured(1).toInt(), match.captured(2).toInt() + 1);
        return nextSceneSlate(text);
    }
    case SceneSlates: break;
    }
    return nextSceneSlate(text);
}

const QString& SlateNumbering::setupLetters() {
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRTUVWXY");
    return letters;
}

// "24" -> "24A", "24H" -> "24J", "24Y" -> "24AA", "24AA" -> "24BB".
QString SlateNumbering::nextSceneSlate(const QString& slate) {
    const QString text = slate.trimmed().toUpper();
    qsizetype lettersStart = text.size();
    while (lettersStart > 0 && text.at(lettersStart - 1).isLetter()) --lettersStart;
    // A slate of letters only ("X") is a scene number of its own.
    if (lettersStart == 0) return text + setupLetters().at(0);
    return text.left(lettersStart) + nextLetters(text.mid(lettersStart));
}

QString SlateNumbering::sceneOf(const QString& slate) {
    const QString text = slate.trimmed().toUpper();
    qsizetype lettersStart = text.size();
    while (lettersStart > 0 && text.at(lettersStart - 1).isLetter()) --lettersStart;
    // A slate of letters only comes back whole: "X" stays "X".
    return lettersStart == 0 ? text : text.left(lettersStart);
}

QString SlateNumbering::nextLetters(const QString& letters) {
    const QString& allowed = setupLetters();
    if (letters.isEmpty()) return QString(allowed.at(0));
    const QChar last = letters.at(letters.size() - 1);
    const qsizetype index = allowed.indexOf(last);
    const qsizetype repeat = letters.size();
    // A skipped or foreign letter moves on to the next allowed one.
    qsizetype next = 0;
    if (index >= 0) {
        next = index + 1;
    } else {
        while (next < allowed.size() && allowed.at(next) < last) ++next;
    }
    // Past the last allowed letter the run grows by one: "Y" gives "AA", and so does a letter
    // above every allowed one, such as "Z".
    if (next >= allowed.size()) return QString(repeat + 1, allowed.at(0));
    // The whole run becomes the next letter repeated: "AB" gives "CC", and a skipped "I" moves on
    // to "J".
    return QString(repeat, allowed.at(next));
}

int SlateNumbering::runningNumberOf(const QString& slate) { return leadingNumber(slate.trimmed()); }

QString SlateNumbering::daySlate(int dayNumber, int number) {
    return QStringLiteral("%1-%2").arg(dayNumber).arg(number);
}

int SlateNumbering::numberOnDay(const QString& slate, int dayNumber) {
    const QString prefix = QString::number(dayNumber) + QLatin1Char('-');
    const QString text = slate.trimmed();
    // Only this day's exact prefix counts; "12-3A" fails to parse and gives 0.
    if (!text.startsWith(prefix)) return 0;
    bool isNumber = false;
    const int number = text.mid(prefix.size()).toInt(&isNumber);
    return isNumber ? number : 0;
}

QString SlateNumbering::wildTrackSlate(int number) { return kWildTrackPrefix + QString::number(number); }

int SlateNumbering::wildTrackNumberOf(const QString& slate) {
    // Upper-casing first lets "wt5" read as 5; a bare "WT" gives 0.
    const QString text = slate.trimmed().toUpper();
    if (!text.startsWith(kWildTrackPrefix)) return 0;
    bool isNumber = false;
    const int number = text.mid(kWildTrackPrefix.size()).toInt(&isNumber);
    return isNumber ? number : 0;
}

}  // namespace kestrix
