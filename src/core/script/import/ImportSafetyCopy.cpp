/*
 * Names and makes the copy of a production file taken before an import. make copies the open
 * database into a building path first and moves it over the target only after the copy finished,
 * so an earlier copy of that name is touched only when a complete one exists; any failure removes
 * the building file and returns false.
 */
#include "script/import/ImportSafetyCopy.h"

#include <QFile>
#include <QFileInfo>

#include "model/FileReplacement.h"
#include "model/DatabaseError.h"
#include "model/SqliteDatabase.h"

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
    const QString building = FileReplacement::buildingPathFor(copyPath);
    // Clears a building file left by an earlier failed attempt before copying into that path.
    QFile::remove(building);
    try {
        SqliteDatabase source;
        source.open(productionPath, SqliteDatabase::OpenMode::ReadOnly);
        source.copyInto(building);
    } catch (const DatabaseError&) {
        QFile::remove(building);
        return false;
    }
    // An empty result from moveOver counts as success.
    if (FileReplacement::moveOver(building, copyPath).isEmpty()) return true;
    QFile::remove(building);
    return false;
}

}  // namespace kestrix
