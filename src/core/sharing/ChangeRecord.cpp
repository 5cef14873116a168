/*
 * Converts a change type to its one-letter code and a code back to a type, so a record can carry
 * its type as a single character.
 */
#include "sharing/ChangeRecord.h"

namespace kestrix {

QChar ChangeRecord::typeLetter(Type type) {
    switch (type) {
    case Type::Insert: return QLatin1Char('I');
    case Type::Delete: return QLatin1Char('D');
    case Type::Restore: return QLatin1Char('R');
    default: return QLatin1Char('U');
    }
}

std::optional<ChangeRecord::Type> ChangeRecord::typeForLetter(const QString& letter) {
    if (letter == QLatin1String("I")) return Type::Insert;
    // Both U and B read as Update, so typeLetter never writes B and a B comes back as U.
    if (letter == QLatin1String("U") || letter == QLatin1String("B")) return Type::Update;
    if (letter == QLatin1String("D")) return Type::Delete;
    if (letter == QLatin1String("R")) return Type::Restore;
    return std::nullopt;
}

}  // namespace kestrix
