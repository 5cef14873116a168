#pragma once

#include <QByteArray>
#include <QList>

#include "exports/ExportContext.h"
#include "exports/SceneExportQueries.h"
#include "exports/XmlLines.h"

namespace kestrix {

// The editor log for the SIM Metabanq system: the scenes and shoot days the
// clips cover, then one <shot_properties> per clip.
class SimMetabanqXml {
public:
    static QByteArray document(const QList<ReportClip>& clips, const ExportContext& context);

private:
    static void scene(XmlLines& xml, const ExportContext& context, const SceneExportQueries& queries, const Record& scene);
    static void shootDay(XmlLines& xml, const SceneExportQueries& queries, const ReportClip& clip);
    static void shot(XmlLines& xml, const ExportContext& context, const SceneExportQueries& queries, const ReportClip& clip);
    static void shotValues(XmlLines& xml, const ExportContext& context, const ReportClip& clip);
};

}  // namespace kestrix
