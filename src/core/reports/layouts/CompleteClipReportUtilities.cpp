/*
 * Turns a clip-row layout into printable rows of a clip report. buildView makes one empty field
 * list from the layout; for each clip, a copy of it goes to fillInReportView, which fills every
 * field through fillInText and then lays the row out to get its height. fillInText asks valueText
 * for the text by the field's value type, then sets the label and the flags for marks, intentional
 * blanks and section starts. Several fields compare the clip with the one before it or with all
 * earlier clips, so rows must be filled from the whole list in print order, each with its own
 * index.
 */
#include "reports/layouts/CompleteClipReportUtilities.h"

#include <QLocale>
#include <algorithm>

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/engine/ReportText.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportRowBuilder.h"
#include "reports/layouts/ReportRowLayout.h"

namespace kestrix {

namespace {

using K = ReportFieldKinds;

// Compared with clip.status(): Circle draws a circle round the take, Hold a box, and Ignore prints
// the time as "Cut".
const QString kCircle = QStringLiteral("Circle");
const QString kHold = QStringLiteral("Hold");
const QString kIgnore = QStringLiteral("Ignore");

// Text that does not parse as a transport time prints as stored rather than blank.
QString clockTime(const QString& stored) {
    const std::optional<QDateTime> instant = MeasureText::dateFromTransportTimeString(stored);
    return instant ? instant->toLocalTime().toString(QStringLiteral("HH:mm:ss")) : stored;
}

// Index 0 never repeats; later rows compare shot UUIDs only with the row just above, so the same
// shot further back does not count.
bool sameShotAsPrevious(const QList<ReportClip>& clips, int index) {
    return index > 0 && clips[index - 1].shotUUID() == clips[index].shotUUID();
}

// With the editor-description option on, the text comes from descriptionForReport(true); otherwise
// from the clip's shotDescription setting.
QString shotDescription(const ReportClip& clip, bool useEditorDescription) {
    return useEditorDescription ? clip.descriptionForReport(true) : clip.settingText("shotDescription");
}

// Shot, camera and printed description all repeat the previous row's.
template <typename Describe>
bool descriptionRepeats(const QList<ReportClip>& clips, int index, Describe describe) {
    // A repeat is left blank so a run of takes of one shot shows the description once; a change of
    // camera inside the shot prints it again.
    if (!sameShotAsPrevious(clips, index)) return false;
    const ReportClip& previous = clips[index - 1];
    return previous.cameraUUID == clips[index].cameraUUID && describe(previous) == describe(clips[index]);
}

// Items whose value is empty after trimming are skipped, so no caption prints without a value,
// though kept values go in untrimmed. With every value empty the result is an empty string; e.g.
// ("A","50mm"), ("B","") with ", " gives "A: 50mm".
QString joined(const QList<std::pair<QString, QString>>& items, const QString& itemFormat, const QString& separator) {
    QStringList parts;
    for (const auto& [caption, value] : items)
        if (!value.trimmed().isEmpty()) parts << itemFormat.arg(caption, value);
    return parts.join(separator);
}

}  // namespace

// Read once per report so each row fill does not query the setting; only the exact text "1" turns
// it on.
CompleteClipReportUtilities::Options CompleteClipReportUtilities::Options::of(const Production& production) {
    Options options;
    options.useEditorDescription =
        production.settingValueForKey(QString::fromLatin1(keys::UseEditorDescriptionFlag)) == QStringLiteral("1");
    return options;
}

// The result is the blank row that each clip's fill starts from.
QList<ReportField> CompleteClipReportUtilities::buildView(const ReportLayout& layout, double width) {
    return ReportRowBuilder::buildView(layout, width);
}

double CompleteClipReportUtilities::fillInReportView(QList<ReportField>& row, const QList<ReportClip>& allClips,
                                                     int index, const Options& options) {
    // Every field is filled before layout, since the row's height depends on all the texts.
    for (ReportField& field : row) fillInText(field, allClips, index, options);
    return ReportRowLayout::layOut(row);
}

void CompleteClipReportUtilities::fillInText(ReportField& field, const QList<ReportClip>& allClips, int index,
                                             const Options& options) {
    const ReportClip& clip = allClips[index];
    // The field type maps to a value type, and valueText switches on that value type, not on the
    // field type.
    const ReportFieldKind& kind = ReportFieldKinds::kind(ReportFamily::ClipRows, field.fieldType());
    const int type = ReportFieldKinds::valueType(ReportFamily::ClipRows, field.fieldType());
    field.valueText = valueText(type, allClips, index, options);
    // Each flag is set on every call, so a field filled before keeps nothing from an earlier clip.
    field.leftBlankIntentionally = false;
    // The slate prints only on a shot's first row; later takes of it leave it blank and mark the
    // blank as intended.
    if (type == K::Slate && sameShotAsPrevious(allClips, index)) {
        field.valueText.clear();
        field.leftBlankIntentionally = true;
    }
    // A label with nothing behind it prints nothing, so that empty lines go.
    field.labelText = field.valueText.isEmpty() ? QString() : kind.inRowLabel;
    field.drawCircle = false;
    field.drawBox = false;
    // Take marks follow status: Circle draws a circle, Hold a box, any other status neither.
    if (type == K::Take) {
        field.drawCircle = clip.status() == kCircle;
        field.drawBox = clip.status() == kHold;
    } else if (type == K::CameraRoll) {
        // A roll is circled only on the first clip in the list that uses it; e.g. rolls A, A, B
        // circle rows 0 and 2.
        field.drawCircle = !field.valueText.isEmpty() && isFirstAppearanceOfCameraRoll(allClips, index);
    } else if (type == K::SoundRoll) {
        field.drawCircle = !field.valueText.isEmpty() && isFirstAppearanceOfSoundRoll(allClips, index);
    }
    // A new shot opens a new section of the report.
    field.startsNewSection = type == K::Slate && !sameShotAsPrevious(allClips, index);
}

// A value type without a case gives an empty string, which also drops the field's label in
// fillInText.
QString CompleteClipReportUtilities::valueText(int type, const QList<ReportClip>& clips, int index,
                                               const Options& options) {
    const ReportClip& clip = clips[index];
    switch (type) {
        case K::Slate:
            return clip.slates;
        case K::Take:
            return clip.takeText();
        case K::Scenes:
            return clip.sceneList();
        case K::ShootDay:
            return clip.dayTitle;
        case K::ShotDescription: {
            auto describe = [&options](const ReportClip& c) {
                return shotDescription(c, options.useEditorDescription);
            };
            // Empty when this row repeats the previous row's shot, camera and description.
            return descriptionRepeats(clips, index, describe) ? QString() : describe(clip);
        }
        case K::EditorDescription: {
            auto describe = [](const ReportClip& c) { return c.settingText("editorDescription"); };
            return descriptionRepeats(clips, index, describe) ? QString() : describe(clip);
        }
        case K::CameraRoll:
            return clip.cameraRollText();
        case K::SoundRoll:
            return clip.clipText("soundRoll");
        case K::ClipNumber:
            return clip.clipText("clipNumber");
        case K::Time:
            // An ignored clip prints "Cut" in place of its recorded length.
            if (clip.status() == kIgnore) return QStringLiteral("Cut");
            return MeasureText::stringWithMinSecHundredths(clip.complete.recordedTime());
        case K::Favourite:
            return clip.selectTypeTitle;
        case K::SelectComments:
            return clip.clipText("selectComments");
        case K::FavouriteAndComments: {
            const QString comments = clip.clipText("selectComments");
            if (clip.selectTypeTitle.isEmpty()) return comments;
            if (comments.isEmpty()) return clip.selectTypeTitle;
            // Joined with " - " only when both exist; e.g. "Best" and "nice pan" give "Best - nice
            // pan", and either one alone prints by itself.
            return QStringLiteral("%1 - %2").arg(clip.selectTypeTitle, comments);
        }
        case K::TechnicalComments:
            return clip.clipText("technicalComments");
        case K::Setup:
            // A setup number of 0 or below prints nothing.
            return clip.setupNumber > 0 ? QString::number(clip.setupNumber) : QString();
        case K::Start:
            return clockTime(clip.clipText("startDateTime"));
        case K::End:
            return clockTime(clip.clipText("endDateTime"));
        case K::TimecodeIn:
            return clip.clipText("timecodeIn");
        case K::TimecodeOut:
            return clip.clipText("timecodeOut");
        case K::Camera:
            return clip.cameraTypeTitle;
        case K::CameraMode:
            return clip.cameraModeTitle;
        case K::ShotLook:
            return clip.shotLookTitle;
        case K::Lens:
            return clip.settingText("lens");
        case K::Filter:
            return clip.settingText("filter");
        case K::ForTStop:
            return clip.forTStopTitle;
        case K::LensHeight:
            return clip.settingText("lensHeight");
        case K::Distance:
            return clip.settingText("characterDistance");
        case K::FrameRate:
            return clip.frameRateTitle;
        case K::ShutterAngle:
            return clip.shutterAngleTitle;
        case K::ColorTemperature:
            return clip.colorTemperatureTitle;
        case K::Iso:
            return clip.isoTitle;
        case K::EffectsNotes:
            return clip.settingText("effectsNotes");
        case K::Vfx:
            return clip.isVfx() ? QStringLiteral("X") : QString();
        case K::VfxNotes:
            return clip.settingText("vFXNotes");
        case K::Interocular:
            return clip.settingText("interocular");
        case K::Inclination:
            return clip.settingText("inclination");
        case K::Tilt:
            return clip.settingText("tilt");
        case K::Gps:
            return clip.settingText("gPS");
        case K::AllCameraInfo:
            return allCameraInfo(clip);
        case K::AllVfxInfo:
            return allVfxInfo(clip);
        case K::ShootDate:
            // Month names follow the default locale; an invalid date prints nothing.
            return clip.dayDate.isValid() ? QLocale().toString(clip.dayDate, QStringLiteral("MMM d, yyyy")) : QString();
        case K::Unit:
            return clip.unitTitle;
        case K::TailSticks:
            return clip.hasTailSlate() ? QStringLiteral("X") : QString();
        default:
            return {};  // photos print no text
    }
}

// One line of caption and value pairs joined by commas in this fixed order, with empty values
// skipped; e.g. with only lens and ISO set, it yields two pairs joined by ", ".
QString CompleteClipReportUtilities::allCameraInfo(const ReportClip& clip) {
    return joined({{ReportText::caption("LENS"), clip.settingText("lens")},
                   {ReportText::caption("LH"), clip.settingText("lensHeight")},
                   {ReportText::caption("FLT"), clip.settingText("filter")},
                   {ReportText::caption("TS"), clip.forTStopTitle},
                   {ReportText::caption("DISTANCESHORT"), clip.settingText("characterDistance")},
                   {ReportText::caption("FR"), clip.frameRateTitle},
                   {ReportText::caption("SA"), clip.shutterAngleTitle},
                   {ReportText::caption("CT"), clip.colorTemperatureTitle},
                   {ReportText::caption("ISO"), clip.isoTitle}},
                  QStringLiteral("%1: %2"), QStringLiteral(", "));
}

// Same as the camera summary, but one pair per line and with fixed English captions.
QString CompleteClipReportUtilities::allVfxInfo(const ReportClip& clip) {
    return joined({{QStringLiteral("VFX Notes"), clip.settingText("vFXNotes")},
                   {QStringLiteral("Interocular"), clip.settingText("interocular")},
                   {QStringLiteral("Inclination"), clip.settingText("inclination")},
                   {QStringLiteral("Tilt"), clip.settingText("tilt")},
                   {QStringLiteral("GPS"), clip.settingText("gPS")}},
                  QStringLiteral("%1: %2"), QStringLiteral("\n"));
}

// Scans every earlier clip for the same cameraRollUUID; a clip with no roll is never first, so it
// gets no circle.
bool CompleteClipReportUtilities::isFirstAppearanceOfCameraRoll(const QList<ReportClip>& clips, int index) {
    const QString roll = clips[index].clipText("cameraRollUUID");
    if (roll.isEmpty()) return false;
    for (int i = 0; i < index; ++i)
        if (clips[i].clipText("cameraRollUUID") == roll) return false;
    return true;
}

// Compares the sound roll text itself, where camera rolls compare by UUID; an empty roll gives
// false.
bool CompleteClipReportUtilities::isFirstAppearanceOfSoundRoll(const QList<ReportClip>& clips, int index) {
    const QString roll = clips[index].clipText("soundRoll");
    if (roll.isEmpty()) return false;
    for (int i = 0; i < index; ++i)
        if (clips[i].clipText("soundRoll") == roll) return false;
    return true;
}

}  // namespace kestrix
