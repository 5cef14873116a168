/*
 * Builds the Technicolor editor log: the script's element styles, the whole current script with
 * its paragraphs, then one ShotProperties block per clip. Along the way it writes each take's
 * photos as JPEG files into the photo folder and names them in the XML. The object keeps state
 * across calls: takesWithPhotos_ records the takes whose photos are already written, and errors_
 * collects photo write failures. So one object serves one document, and errors() is read after
 * document(). context_ is a reference, so the ExportContext must outlive the object.
 */
#include "exports/TechnicolorXml.h"

#include "exports/ClipXmlFields.h"
#include "exports/ExportFile.h"
#include "model/Production.h"
#include "reports/ReportFileName.h"

namespace kestrix {

namespace {

// printf's %f always gives six decimals, so 1.5 becomes "1.500000".
QString fixed(double value) { return QString::asprintf("%f", value); }

}  // namespace

TechnicolorXml::TechnicolorXml(const ExportContext& context, const QDir& photoFolder)
    : context_(context), queries_(context.production()), photoFolder_(photoFolder) {}

QByteArray TechnicolorXml::document(const QList<ReportClip>& clips) {
    XmlLines xml(QStringLiteral("KestrixTechnicolor"));
    xml.field(1, QStringLiteral("UUID"), context_.production().productionUUID());
    xml.field(1, QStringLiteral("Created"), context_.createdText());
    xml.field(2, QStringLiteral("SourceType"), QStringLiteral("Kestrix"));
    xml.field(2, QStringLiteral("ProductionName"), context_.production().title());
    // The script section covers every current scene of the production, not only the scenes the
    // clips touch.
    scriptElements(xml);
    script(xml);
    for (const ReportClip& clip : clips) shot(xml, clip);
    return xml.finish();
}

void TechnicolorXml::scriptElements(XmlLines& xml) {
    xml.open(0, QStringLiteral("ScriptElements"));
    for (const Record& element : context_.production().store().select(
             QStringLiteral("tblScriptElement"), QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("sortOrder, rowid"))) {
        xml.open(1, QStringLiteral("ScriptElement"));
        xml.field(2, QStringLiteral("ElementType"), element.text(QStringLiteral("elementType")));
        xml.field(2, QStringLiteral("LeftIndent"), fixed(element.real(QStringLiteral("leftIndent"))));
        xml.field(2, QStringLiteral("RightIndent"), fixed(element.real(QStringLiteral("rightIndent"))));
        xml.field(2, QStringLiteral("Alignment"), element.text(QStringLiteral("alignment")));
        xml.close(1);
    }
    xml.close(0);
}

void TechnicolorXml::script(XmlLines& xml) {
    xml.open(0, QStringLiteral("Script"));
    const QList<Record> episodes = context_.production().episodes();
    // With no episodes, all current scenes are written. Otherwise scenes are written episode by
    // episode, so a scene whose episode is not in episodes() is left out.
    if (episodes.isEmpty())
        for (const Record& record : queries_.currentScenes({})) scene(xml, record);
    for (const Record& episode : episodes)
        for (const Record& record : queries_.currentScenes(episode.uuid())) scene(xml, record);
    xml.close(0);
}

void TechnicolorXml::scene(XmlLines& xml, const Record& scene) {
    QString number = scene.text(QStringLiteral("sceneNumber"));
    // With episodes, the episode number is appended in parentheses: scene 12 of episode 3 gives
    // "12 (3)".
    if (context_.hasEpisodes())
        number = QStringLiteral("%1 (%2)").arg(number, context_.episodeNumber(scene.text(QStringLiteral("episodeUUID"))));
    xml.openWithAttributes(1, QStringLiteral("Scene"),
                           {{QStringLiteral("SceneNumber"), number}, {QStringLiteral("Act"), scene.text(QStringLiteral("act"))}});
    // Paragraphs follow pageOrder, with rowid breaking ties.
    for (const Record& part : context_.production().store().select(QStringLiteral("tblScriptPart"),
                                                                   QStringLiteral("DeletedFlag = 0 AND sceneUUID = ?"),
                                                                   {scene.uuid()}, QStringLiteral("pageOrder, rowid"))) {
        xml.open(2, QStringLiteral("ScriptParagraph"));
        xml.field(3, QStringLiteral("ScriptPartID"), part.uuid());
        xml.field(3, QStringLiteral("PageNumber"), part.text(QStringLiteral("pageNumber")));
        xml.field(3, QStringLiteral("PartType"), QString::number(part.integer(QStringLiteral("partType"))));
        xml.field(3, QStringLiteral("Character"), part.text(QStringLiteral("character")));
        xml.field(3, QStringLiteral("ScriptText"), part.text(QStringLiteral("scriptText")));
        xml.field(3, QStringLiteral("DialogueNumber"), part.text(QStringLiteral("dialogueNumber")));
        xml.close(2);
    }
    xml.close(1);
}

void TechnicolorXml::shot(XmlLines& xml, const ReportClip& clip) {
    xml.open(1, QStringLiteral("ShotProperties"));
    xml.field(2, QStringLiteral("Slate"), clip.slates);
    ClipXmlFields::relatedScenes(xml, 2, context_, clip);
    xml.field(2, QStringLiteral("Take"), ExportContext::takeText(clip));
    // The photos come right after the take, nested one level deeper than the shot's own fields.
    takePhotos(xml, clip);
    xml.field(2, QStringLiteral("Camera"), clip.cameraTypeTitle);
    cameraLineParts(xml, clip);
    xml.field(2, QStringLiteral("StripBoardDay"), clip.dayTitle);
    xml.field(2, QStringLiteral("ShootDate"), clip.dayDate.toString(QStringLiteral("MM/dd/yyyy")));
    xml.field(2, QStringLiteral("Unit"), clip.unitTitle);
    ClipXmlFields::cameraValues(xml, 2, clip);
    xml.field(2, QStringLiteral("SoundRoll"), clip.clipText("soundRoll"));
    xml.field(2, QStringLiteral("CameraRoll"), clip.cameraRollNumber);
    ClipXmlFields::descriptionToSetup(xml, 2, context_, clip, QStringLiteral("EditorDescription"));
    xml.close(1);
}

// A take's photos go with its first clip only, each written once.
void TechnicolorXml::takePhotos(XmlLines& xml, const ReportClip& clip) {
    // A later clip of the same take gets no RelatedTakePhotos element at all, because the return
    // comes before the element is opened.
    if (takesWithPhotos_.contains(clip.takeUUID())) return;
    takesWithPhotos_.insert(clip.takeUUID());
    Production& production = context_.production();
    xml.open(3, QStringLiteral("RelatedTakePhotos"));
    int index = 0;
    for (const Record& photo : production.store().select(QStringLiteral("tblTakePhoto"),
                                                         QStringLiteral("DeletedFlag = 0 AND takeUUID = ?"),
                                                         {clip.takeUUID()}, QStringLiteral("sortOrder, rowid"))) {
        const auto attachment = production.get(QStringLiteral("tblAttachment"), photo.text(QStringLiteral("attachmentUUID")));
        // A photo whose attachment is missing is skipped before index is incremented, so the
        // numbering has no gaps.
        if (!attachment) continue;
        // The name is slate, take and a three-digit counter: slate 12A, take 3, first photo gives
        // "12A-3 001.jpg" before sanitizing. Past 999 the counter grows wider.
        const QString fileName = ReportFileName::sanitized(
            QStringLiteral("%1-%2 %3.jpg").arg(clip.slates).arg(clip.takeNumber()).arg(++index, 3, 10, QLatin1Char('0')));
        // A failed write is recorded in errors_ and the export goes on; the TakePhoto element is
        // still written.
        if (const auto error = ExportFile::write(photoFolder_.filePath(fileName),
                                                 attachment->value(QStringLiteral("fileObject")).toByteArray()))
            errors_ << *error;
        // The path is relative: the photo folder's own name followed by the file name.
        xml.field(4, QStringLiteral("TakePhoto"), photoFolder_.dirName() + QLatin1Char('/') + fileName);
    }
    xml.close(3);
}

void TechnicolorXml::cameraLineParts(XmlLines& xml, const ReportClip& clip) {
    Production& production = context_.production();
    xml.open(3, QStringLiteral("CameraLineParts"));
    for (const Record& line : production.store().select(
             QStringLiteral("tblCameraLine"), QStringLiteral("DeletedFlag = 0 AND cameraUUID = ? AND (takeUUID = ? OR takeUUID = '')"),
             {clip.cameraUUID, clip.takeUUID()}, QStringLiteral("rowid")))
        for (const Record& part : production.store().select(QStringLiteral("tblCameraLinePart"),
                                                            QStringLiteral("DeletedFlag = 0 AND cameraLineUUID = ?"),
                                                            {line.uuid()}, QStringLiteral("rowid"))) {
            const QString partScene = sceneNumberOfPart(part.text(QStringLiteral("scriptPartUUIDStart")));
            // A part counts as from another scene only when its start part's scene number is known
            // and is not one of the clip's scene numbers. In that case ExtendedFromScene gets the
            // clip's first scene number and ExtendsIntoScene gets the other one.
            const bool otherScene = !partScene.isEmpty() && !clip.sceneNumbers.contains(partScene);
            xml.open(4, QStringLiteral("CameraLinePart"));
            xml.field(5, QStringLiteral("ScriptPartIDStart"), part.text(QStringLiteral("scriptPartUUIDStart")));
            xml.field(5, QStringLiteral("ScriptPartPercentage"), fixed(part.real(QStringLiteral("scriptPartPercentage"))));
            xml.field(5, QStringLiteral("LineType"), QString::number(part.integer(QStringLiteral("lineType"))));
            xml.field(5, QStringLiteral("ExtendedFromScene"), otherScene ? clip.sceneNumbers.value(0) : QString());
            xml.field(5, QStringLiteral("ExtendsIntoScene"), otherScene ? partScene : QString());
            xml.field(5, QStringLiteral("LinkScriptPartID"), part.text(QStringLiteral("linkScriptPartUUID")));
            // The link coordinates are truncated to whole numbers, so 12.9 is written as 12.
            xml.field(5, QStringLiteral("LinkAtX"), QString::number(qint64(part.real(QStringLiteral("linkAtX")))));
            xml.field(5, QStringLiteral("LinkAtY"), QString::number(qint64(part.real(QStringLiteral("linkAtY")))));
            xml.close(4);
        }
    xml.close(3);
}

QString TechnicolorXml::sceneNumberOfPart(const QString& scriptPartUUID) {
    const auto part = context_.production().get(QStringLiteral("tblScriptPart"), scriptPartUUID);
    // Returns "" when the script part or its scene cannot be found.
    if (!part) return {};
    return queries_.titleOf(QStringLiteral("tblScene"), part->text(QStringLiteral("sceneUUID")), "sceneNumber");
}

}  // namespace kestrix
