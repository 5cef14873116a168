#pragma once

#include "exports/ExportContext.h"
#include "exports/XmlLines.h"

namespace kestrix {

// The runs of clip elements the metadata and Technicolor logs share.
class ClipXmlFields {
public:
    // <RelatedScenes> with one <Scene> a tab deeper per scene of the setup.
    static void relatedScenes(XmlLines& xml, int tabs, const ExportContext& context, const ReportClip& clip);
    // <ShutterAngle> to <ColorTemperature>.
    static void cameraValues(XmlLines& xml, int tabs, const ReportClip& clip);
    // <ShotDescription> to <Setup>; `captionName` names the editor
    // description, written only when the production uses it.
    static void descriptionToSetup(XmlLines& xml, int tabs, const ExportContext& context, const ReportClip& clip,
                                   const QString& captionName);
};

}  // namespace kestrix
