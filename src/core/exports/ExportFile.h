#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrix {

// Writes an export whole: a reader never sees half a file, and an old file of
// the same name is replaced only once the new one is complete.
class ExportFile {
public:
    // Why the file could not be written; nothing when it was.
    static std::optional<QString> write(const QString& path, const QByteArray& contents);
};

}  // namespace kestrix
