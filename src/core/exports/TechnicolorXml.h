#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QSet>

#include "exports/ExportContext.h"
#include "exports/SceneExportQueries.h"
#include "exports/XmlLines.h"

namespace kestrix {

// The editor log for Technicolor: the script's paragraph styles and text, then
// one <ShotProperties> per clip with its camera lines. Each take's photos are
// written once into `photoFolder`, which the document names by its folder
// name.
class TechnicolorXml {
public:
    TechnicolorXml(const ExportContext& context, const QDir& photoFolder);

    QByteArray document(const QList<ReportClip>& clips);
    // Photos that could not be written.
    const QStringList& errors() const { return errors_; }

private:
    void scriptElements(XmlLines& xml);
    void script(XmlLines& xml);
    void scene(XmlLines& xml, const Record& scene);
    void shot(XmlLines& xml, const ReportClip& clip);
    void takePhotos(XmlLines& xml, const ReportClip& clip);
    void cameraLineParts(XmlLines& xml, const ReportClip& clip);
    QString sceneNumberOfPart(const QString& scriptPartUUID);

    const ExportContext& context_;
    SceneExportQueries queries_;
    QDir photoFolder_;
    QSet<QString> takesWithPhotos_;
    QStringList errors_;
};

}  // namespace kestrix
