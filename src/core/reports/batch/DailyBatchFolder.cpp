/*
 * Places batch files in one folder: a name is cleaned, joined with its extension, and kept only
 * when the resulting path's parent is the folder itself, with optional numbered revision names.
 */
#include "reports/batch/DailyBatchFolder.h"

#include <QDir>
#include <QFileInfo>

#include "reports/ReportFileName.h"

namespace kestrix {

// Stored in absolute form so inside can compare it with the absolute parent path QFileInfo gives.
DailyBatchFolder::DailyBatchFolder(QString folder) : folder_(QDir(folder).absolutePath()) {}

std::optional<QString> DailyBatchFolder::inside(const QString& fileName) const {
    const QString path = QDir(folder_).absoluteFilePath(fileName);
    // A name that resolves into a subfolder or outside the folder, such as "a/b.pdf" whose parent
    // is the folder's "a", gives nothing.
    if (QFileInfo(path).absolutePath() != folder_) return std::nullopt;
    return path;
}

std::optional<QString> DailyBatchFolder::place(const QString& name, const QString& extension, bool numbered) const {
    const QString baseName = ReportFileName::sanitized(name);
    if (baseName.isEmpty()) return std::nullopt;
    const auto first = inside(baseName + extension);
    if (!first || !numbered || !QFileInfo::exists(*first)) return first;
    // Revisions are zero-padded to three digits: revision 7 of "Film" with ".pdf" is "Film REV
    // 007.pdf". When 001 to 999 all exist, nothing is returned.
    for (int revision = 1; revision < 1000; ++revision) {
        const auto next = inside(QStringLiteral("%1 REV %2%3").arg(baseName).arg(revision, 3, 10, QLatin1Char('0')).arg(extension));
        if (!next || !QFileInfo::exists(*next)) return next;
    }
    return std::nullopt;
}

}  // namespace kestrix
