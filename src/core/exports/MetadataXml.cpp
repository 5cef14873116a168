/*
 * Builds the production's own editor-log XML: a KestrixMetaData root holding the production UUID
 * and export moment, then one ShotProperties block per clip in list order. The shared element runs
 * come from ClipXmlFields at depth 2, interleaved with the fields only this format writes, so the
 * call order here is the element order in the output.
 */
#include "exports/MetadataXml.h"

#include "exports/ClipXmlFields.h"
#include "model/Production.h"

namespace kestrix {

QByteArray MetadataXml::document(const QList<ReportClip>& clips, const ExportContext& context) {
    XmlLines xml(QStringLiteral("KestrixMetaData"));
    xml.field(1, QStringLiteral("UUID"), context.production().productionUUID());
    xml.field(1, QStringLiteral("Created"), context.createdText());
    for (const ReportClip& clip : clips) {
        xml.open(1, QStringLiteral("ShotProperties"));
        xml.field(2, QStringLiteral("Slate"), clip.slates);
        // The take is written as the bare number, not the run-aware text that
        // ExportContext::takeText gives.
        xml.field(2, QStringLiteral("Take"), QString::number(clip.takeNumber()));
        xml.field(2, QStringLiteral("Camera"), clip.cameraTypeTitle);
        ClipXmlFields::relatedScenes(xml, 2, context, clip);
        xml.field(2, QStringLiteral("SourceType"), QStringLiteral("Kestrix"));
        xml.field(2, QStringLiteral("ProductionName"), context.production().title());
        xml.field(2, QStringLiteral("StripBoardDay"), clip.dayTitle);
        // The shoot date is written month/day/year, unlike the ISO form of the start and end
        // times.
        xml.field(2, QStringLiteral("ShootDate"), clip.dayDate.toString(QStringLiteral("MM/dd/yyyy")));
        ClipXmlFields::cameraValues(xml, 2, clip);
        xml.field(2, QStringLiteral("SoundRoll"), clip.clipText("soundRoll"));
        xml.field(2, QStringLiteral("OriginalRoll"), clip.cameraRollNumber);
        ClipXmlFields::descriptionToSetup(xml, 2, context, clip, QStringLiteral("ShotCaption"));
        xml.close(1);
    }
    return xml.finish();
}

}  // namespace kestrix
