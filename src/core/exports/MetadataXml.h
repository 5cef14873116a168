#pragma once

#include <QByteArray>
#include <QList>

#include "exports/ExportContext.h"

namespace kestrix {

// The system's own editor-log XML: one <ShotProperties> per clip.
class MetadataXml {
public:
    static QByteArray document(const QList<ReportClip>& clips, const ExportContext& context);
};

}  // namespace kestrix
