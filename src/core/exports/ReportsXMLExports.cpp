/*
 * Entry points for the three XML editor logs: each builds an ExportContext from the production and
 * export moment, renders the document and writes it whole with ExportFile. The SIM and Technicolor
 * exports first create a folder beside the XML, named after its base name, and the Technicolor
 * writer is given that folder. Any error ends the export before the XML itself is written.
 */
#include "exports/ReportsXMLExports.h"

#include <QDir>
#include <QFileInfo>

#include "exports/ExportContext.h"
#include "exports/ExportFile.h"
#include "exports/MetadataXml.h"
#include "exports/SimMetabanqXml.h"
#include "exports/TechnicolorXml.h"

namespace kestrix {

namespace {

ReportsXMLExports::Error makeSibling(const QString& path) {
    const QString folder = ReportsXMLExports::siblingFolder(path);
    // mkpath also succeeds when the folder already exists, so exporting again to the same path
    // does not fail here.
    if (!QDir().mkpath(folder)) return QStringLiteral("Could not create the folder %1.").arg(folder);
    return std::nullopt;
}

}  // namespace

QString ReportsXMLExports::siblingFolder(const QString& path) {
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix, so "Day 3.v2.xml" gives the folder "Day 3.v2"
    // in the same directory.
    return info.dir().filePath(info.completeBaseName());
}

ReportsXMLExports::Error ReportsXMLExports::editorLoginXML(const QList<ReportClip>& clips, const QString& path,
                                                           Production& production, const QDateTime& created) {
    return ExportFile::write(path, MetadataXml::document(clips, ExportContext(production, created)));
}

ReportsXMLExports::Error ReportsXMLExports::simMetabanqEditorLogXM(const QList<ReportClip>& clips, const QString& path,
                                                                   Production& production, const QDateTime& created) {
    if (const auto error = makeSibling(path)) return error;
    return ExportFile::write(path, SimMetabanqXml::document(clips, ExportContext(production, created)));
}

ReportsXMLExports::Error ReportsXMLExports::technicolorEditorLogXML(const QList<ReportClip>& clips, const QString& path,
                                                                    Production& production, const QDateTime& created) {
    if (const auto error = makeSibling(path)) return error;
    const ExportContext context(production, created);
    TechnicolorXml writer(context, QDir(siblingFolder(path)));
    const QByteArray document = writer.document(clips);
    // The writer's collected errors, joined one per line, are returned and the XML file is not
    // written.
    if (!writer.errors().isEmpty()) return writer.errors().join(QLatin1Char('\n'));
    return ExportFile::write(path, document);
}

}  // namespace kestrix
