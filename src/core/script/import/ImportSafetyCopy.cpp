#include "script/import/ImportSafetyCopy.h"

#include <QFile>
#include <QFileInfo>

namespace kestrix {

QString ImportSafetyCopy::fileNameSafe(const QString& text) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    for (const QChar c : text)
        if (!forbidden.contains(c) && c.category() != QChar::Other_Control) safe += c;
    return safe;
}

QString ImportSafetyCopy::pathFor(const QString& productionPath, const QString& revisionTitle,
                                  const QString& episodeNumber) {
    const QFileInfo file(productionPath);
    const QString title = fileNameSafe(revisionTitle);
    if (episodeNumber.isEmpty())
        return QStringLiteral("%1/%2 BEFORE %3.%4")
            .arg(file.absolutePath(), file.completeBaseName(), title, file.suffix());
    return QStringLiteral("%1/%2 Ep %3 BEFORE %4.%5")
        .arg(file.absolutePath(), file.completeBaseName(), fileNameSafe(episodeNumber), title, file.suffix());
}

bool ImportSafetyCopy::make(const QString& productionPath, const QString& copyPath) {
    if (QFile::exists(copyPath) && !QFile::remove(copyPath)) return false;
    return QFile::copy(productionPath, copyPath);
}

}  // namespace kestrix
