/*
 * Writes bytes through QSaveFile, which writes to a temporary file and renames it over the target
 * only on commit, so a failure leaves any existing file as it was.
 */
#include "exports/ExportFile.h"

#include <QSaveFile>

namespace kestrix {

std::optional<QString> ExportFile::write(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
    // A short write counts as failure too; commit() is then skipped and the temporary file is
    // discarded.
    if (file.write(contents) != contents.size() || !file.commit())
        return QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

}  // namespace kestrix
