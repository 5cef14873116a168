/*
 * Builds CSV text row by row in one QString and hands it out as UTF-8; row() guards and quotes
 * each field, while plainRow() joins the fields as given.
 */
#include "exports/CsvText.h"

namespace kestrix {

QString CsvText::guarded(const QString& value) {
    if (value.isEmpty()) return value;
    const QChar first = value.front();
    // A leading minus counts as a formula only when no digit follows, so "-5" stays a number while
    // "-A1" or a lone "-" gets the apostrophe.
    const bool formula = first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('@') ||
                         (first == QLatin1Char('-') && !(value.size() > 1 && value[1].isDigit()));
    return formula ? QLatin1Char('\'') + value : value;
}

QString CsvText::quoted(const QString& value) {
    QString text = guarded(value);
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void CsvText::row(const QStringList& fields) {
    QStringList quotedFields;
    for (const QString& field : fields) quotedFields << quoted(field);
    plainRow(quotedFields);
}

void CsvText::plainRow(const QStringList& fields) { text_ += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n"); }

}  // namespace kestrix
