/*
 * Splits a character number into its leading digits and the rest. Orders numbers for the list:
 * numbers with digits come before those without, then by value, then by suffix, ignoring case.
 */
#include "lists/characters/CharacterNumber.h"

namespace kestrix {

CharacterNumber CharacterNumber::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    int length = 0;
    while (length < trimmed.size() && trimmed.at(length).isDigit()) ++length;
    // "105A" gives 105 and "A"; "A5" gives 0 and "A5". Only the first nine digits are converted.
    return {trimmed.left(std::min(length, 9)).toInt(), trimmed.mid(length)};
}

bool CharacterNumber::lessThan(const QString& a, const QString& b) {
    const CharacterNumber left = parse(a);
    const CharacterNumber right = parse(b);
    const bool leftHasDigits = left.digits > 0 || a.trimmed().startsWith(QLatin1Char('0'));
    const bool rightHasDigits = right.digits > 0 || b.trimmed().startsWith(QLatin1Char('0'));
    if (leftHasDigits != rightHasDigits) return leftHasDigits;
    if (left.digits != right.digits) return left.digits < right.digits;
    return left.suffix.compare(right.suffix, Qt::CaseInsensitive) < 0;
}

}  // namespace kestrix
