/*
 * Writes three fixed runs of clip elements into an XmlLines buffer, so the metadata and
 * Technicolor writers that call them emit those elements the same way and in the same order. Each
 * function writes at the depth its caller passes and leaves the enclosing element to the caller.
 * Values come straight from the ReportClip's titles, setting texts and clip texts, with
 * ExportContext formatting the flags, seconds and dates.
 */
#include "exports/ClipXmlFields.h"

namespace kestrix {

// The open and close calls bracket the loop, so a clip with no scenes still gets an empty
// RelatedScenes element; each scene text already carries its episode when the production has two
// or more episodes.
void ClipXmlFields::relatedScenes(XmlLines& xml, int tabs, const ExportContext& context, const ReportClip& clip) {
    xml.open(tabs, QStringLiteral("RelatedScenes"));
    for (const QString& scene : context.relatedScenes(clip)) xml.field(tabs + 1, QStringLiteral("Scene"), scene);
    xml.close(tabs);
}

void ClipXmlFields::cameraValues(XmlLines& xml, int tabs, const ReportClip& clip) {
    xml.field(tabs, QStringLiteral("ShutterAngle"), clip.shutterAngleTitle);
    xml.field(tabs, QStringLiteral("LensType"), clip.settingText("lens"));
    xml.field(tabs, QStringLiteral("TStop"), clip.forTStopTitle);
    xml.field(tabs, QStringLiteral("LensHeight"), clip.settingText("lensHeight"));
    xml.field(tabs, QStringLiteral("Distance"), clip.settingText("characterDistance"));
    xml.field(tabs, QStringLiteral("Filter"), clip.settingText("filter"));
    xml.field(tabs, QStringLiteral("FrameRate"), clip.frameRateTitle);
    xml.field(tabs, QStringLiteral("ISO"), clip.isoTitle);
    xml.field(tabs, QStringLiteral("ColorTemperature"), clip.colorTemperatureTitle);
}

// The editor description, when the production uses it, comes first under the caller's element
// name, ahead of ShotDescription.
void ClipXmlFields::descriptionToSetup(XmlLines& xml, int tabs, const ExportContext& context, const ReportClip& clip,
                                       const QString& captionName) {
    if (context.usesEditorDescription()) xml.field(tabs, captionName, clip.settingText("editorDescription"));
    xml.field(tabs, QStringLiteral("ShotDescription"), clip.settingText("shotDescription"));
    xml.field(tabs, QStringLiteral("CircleStatus"), clip.status());
    // Only a stored takeComplete of exactly 1 gives "Y"; any other value gives "N".
    xml.field(tabs, QStringLiteral("CompleteShot"), ExportContext::yesNo(clip.complete.clip.integer(QStringLiteral("takeComplete")) == 1));
    xml.field(tabs, QStringLiteral("VFXShot"), ExportContext::yesNo(clip.isVfx()));
    xml.field(tabs, QStringLiteral("VFXNotes"), clip.settingText("vFXNotes"));
    xml.field(tabs, QStringLiteral("Interocular"), clip.settingText("interocular"));
    xml.field(tabs, QStringLiteral("Inclination"), clip.settingText("inclination"));
    xml.field(tabs, QStringLiteral("Tilt"), clip.settingText("tilt"));
    xml.field(tabs, QStringLiteral("GPS"), clip.settingText("gPS"));
    xml.field(tabs, QStringLiteral("SelectType"), clip.selectTypeTitle);
    xml.field(tabs, QStringLiteral("Comment"), clip.clipText("selectComments"));
    xml.field(tabs, QStringLiteral("TechnicalComment"), clip.clipText("technicalComments"));
    xml.field(tabs, QStringLiteral("ClipNumber"), clip.clipText("clipNumber"));
    // Recorded time is written as fixed-point seconds with six decimals, so 12.5 becomes
    // "12.500000".
    xml.field(tabs, QStringLiteral("RecordedTime"), ExportContext::seconds(clip.complete.recordedTime()));
    // A start or end time that does not parse in the stored month/day/year form is written with an
    // empty value.
    xml.field(tabs, QStringLiteral("StartDateTime"), ExportContext::isoDateTime(clip.clipText("startDateTime")));
    xml.field(tabs, QStringLiteral("EndDateTime"), ExportContext::isoDateTime(clip.clipText("endDateTime")));
    xml.field(tabs, QStringLiteral("TimeCodeIn"), clip.clipText("timecodeIn"));
    xml.field(tabs, QStringLiteral("TimeCodeOut"), clip.clipText("timecodeOut"));
    xml.field(tabs, QStringLiteral("Setup"), QString::number(clip.setupNumber));
}

}  // namespace kestrix
