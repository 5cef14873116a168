#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "model/SchemaTypes.h"

namespace kestrix {

// Turns a value's text form into the value bound for its column type, and
// back. Parsing is strict: "12a" is no integer, "02/30/2026" no date.
class ColumnValueParser {
public:
    // The value to bind (a null QVariant for NULL); nullopt when the text does
    // not fit the type. Blob columns carry a blob name, which must be a UUID.
    static std::optional<QVariant> parse(ColumnType type, const std::optional<QString>& text);
    // The text form of a stored value; nullopt for NULL.
    static std::optional<QString> format(ColumnType type, const QVariant& value);
    static bool isBlob(ColumnType type) { return type == ColumnType::FileObject || type == ColumnType::Thumbnail; }
    static bool isUuid(const QString& text);
};

}  // namespace kestrix
