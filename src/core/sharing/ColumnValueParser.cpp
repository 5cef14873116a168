/*
 * Checks and converts column values between their text form and the QVariant bound to a column.
 * parse validates text strictly against the column type, and format turns a stored value back into
 * text. A missing value maps to SQL NULL in both directions.
 */
#include "sharing/ColumnValueParser.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace kestrix {

namespace {

// Validity comes from a parse by Qt with a fixed format, so an impossible date like 02/30/2026
// fails because fromString gives an invalid value.
bool fitsFormat(const QString& text, const QString& format, bool isTime, bool isDateTime) {
    if (isDateTime) return QDateTime::fromString(text, format).isValid();
    if (isTime) return QTime::fromString(text, format).isValid();
    return QDate::fromString(text, format).isValid();
}

}  // namespace

bool ColumnValueParser::isUuid(const QString& text) {
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"),
        QRegularExpression::CaseInsensitiveOption);
    return uuid.match(text).hasMatch();
}

std::optional<QVariant> ColumnValueParser::parse(ColumnType type, const std::optional<QString>& text) {
    if (!text) return QVariant();
    switch (type) {
    case ColumnType::Integer: {
        bool ok = false;
        const qint64 number = text->toLongLong(&ok);
        // toLongLong tolerates surrounding whitespace, so the trimmed comparison is what rejects "
        // 12" as well as "12a".
        if (!ok || text->trimmed() != *text) return std::nullopt;
        return QVariant(number);
    }
    case ColumnType::Real: {
        bool ok = false;
        const double number = text->toDouble(&ok);
        // Refuses inf and nan as well as padded text, so only finite numbers are bound.
        if (!ok || !std::isfinite(number) || text->trimmed() != *text) return std::nullopt;
        return QVariant(number);
    }
    case ColumnType::Date:
        if (!fitsFormat(*text, QStringLiteral("MM/dd/yyyy"), false, false)) return std::nullopt;
        return QVariant(*text);
    case ColumnType::Time:
        if (!fitsFormat(*text, QStringLiteral("HH:mm:ss"), true, false)) return std::nullopt;
        return QVariant(*text);
    case ColumnType::DateTime:
        if (!fitsFormat(*text, QStringLiteral("MM/dd/yyyy HH:mm:ss"), false, true)) return std::nullopt;
        return QVariant(*text);
    case ColumnType::FileObject:
    case ColumnType::Thumbnail:
        if (!isUuid(*text)) return std::nullopt;
        // Blob names are lowercased, so the same UUID given in upper or mixed case yields one
        // stored name.
        return QVariant(text->toLower());
    default: return QVariant(*text);
    }
}

std::optional<QString> ColumnValueParser::format(ColumnType type, const QVariant& value) {
    if (value.isNull() || !value.isValid()) return std::nullopt;
    switch (type) {
    case ColumnType::Integer: return QString::number(value.toLongLong());
    // Seventeen significant digits are enough to reproduce any double, so parsing this text gives
    // back the same number.
    case ColumnType::Real: return QString::number(value.toDouble(), 'g', 17);
    default: return value.toString();
    }
}

}  // namespace kestrix
