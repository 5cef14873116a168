/*
 * Reduces a name written elsewhere to one plain path component that can be used on disk.
 */
#include "attachments/AttachmentFileName.h"

namespace kestrix {

namespace {

constexpr int kMostCharacters = 200;

bool isReserved(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
           || QStringLiteral("<>:\"|?*").contains(c);
}

}  // namespace

QString AttachmentFileName::sanitised(const QString& name) {
    QString base = name;
    // Backslashes become slashes first, so Windows paths are cut at their last component too:
    // "C:\docs\a.txt" gives "a.txt".
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    for (QChar& c : base)
        if (isReserved(c)) c = QLatin1Char('_');
    base = base.trimmed();
    while (base.startsWith(QLatin1Char('.'))) base.remove(0, 1);
    if (base.size() > kMostCharacters) {
        const int dot = base.lastIndexOf(QLatin1Char('.'));
        // An extension of at most 10 characters, dot included, survives truncation. A
        // 250-character name ending in ".pdf" keeps its first 196 characters plus ".pdf".
        const QString extension = dot > 0 && base.size() - dot <= 10 ? base.mid(dot) : QString();
        base = base.left(kMostCharacters - extension.size()) + extension;
    }
    return base.isEmpty() ? QStringLiteral("attachment") : base;
}

}  // namespace kestrix
