/*
 * Works out the next sound or camera roll number. trimmed removes letters or digits from both ends
 * of the current number, and the numeric part is incremented and joined back to its prefix or to
 * the camera's title.
 */
#include "shots/RollReload.h"

namespace kestrix {

namespace {

bool isDigit(QChar c) { return c.isDigit(); }
bool isLetter(QChar c) { return c.isLetter(); }

}  // namespace

// Only characters at the two ends are removed; the middle is kept, so "SR09" stripped of digits
// gives "SR".
QString RollReload::trimmed(const QString& text, bool (*strip)(QChar)) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && strip(text.at(first))) ++first;
    while (last > first && strip(text.at(last - 1))) --last;
    return text.mid(first, last - first);
}

std::optional<QString> RollReload::nextSoundRoll(const QString& lastSoundRoll) {
    const QString last = lastSoundRoll.trimmed();
    const QString prefix = trimmed(last, isDigit);
    // Stripping letters from "SR09" leaves "09", read as 9, giving "SR10"; a remainder such as
    // "1B2" is not a number and gives none.
    const QString number = trimmed(last, isLetter);
    bool isNumber = false;
    const int value = number.toInt(&isNumber);
    if (number.isEmpty() || !isNumber) return std::nullopt;
    return prefix + QString::number(value + 1);
}

QString RollReload::nextCameraRollNumber(const QString& rollNumber, const QString& cameraTitle) {
    const QString current = rollNumber.trimmed();
    // An empty roll starts at the camera's title followed by 1; a line with an empty title gives
    // "1".
    if (current.isEmpty()) return cameraTitle + QLatin1Char('1');
    if (!cameraTitle.isEmpty() && current.contains(cameraTitle, Qt::CaseInsensitive))
        return cameraTitle + QString::number(trimmed(current, isLetter).toInt() + 1);
    // Text that is not a number reads as 0, so the next roll is "1".
    return QString::number(current.toInt() + 1);
}

}  // namespace kestrix
