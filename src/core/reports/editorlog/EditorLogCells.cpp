/*
 * Turns one ReportClip into the text and marks of each editor's log column, using the options
 * fixed at construction and state carried from row to row. The slate and description depend on
 * whether a clip starts a new shot compared with the previous row, and the roll cells are circled
 * the first time a roll name is printed. The caller forms every cell of a row with cell() before
 * calling advance() with the same clip; reset() forgets the previous shot and description but
 * keeps the rolls already seen.
 */
#include "reports/editorlog/EditorLogCells.h"

#include "measures/MeasureText.h"
#include "reports/engine/ReportText.h"
#include "shots/ShotKinds.h"

namespace kestrix {

// Dispatches on the column kind; a kind the switch does not handle falls through to an empty cell.
EditorLogCell EditorLogCells::cell(EditorLogColumn::Kind kind, const ReportClip& clip) const {
    switch (kind) {
    case EditorLogColumn::ClipNumber:
        return {clip.clipText("clipNumber")};
    case EditorLogColumn::Slate:
        // Only the first row of a shot prints the slate, so later takes of the same shot leave it
        // blank.
        return {firstOfShot(clip) ? clip.slates : QString()};
    case EditorLogColumn::Take:
        return take(clip);
    case EditorLogColumn::TimecodeIn:
        // Two lines: the timecode, then the clock time cut from the stored start date-time (empty
        // when the stored text is too short).
        return {clip.clipText("timecodeIn") + QLatin1Char('\n') + timeOfDay(clip.clipText("startDateTime"))};
    case EditorLogColumn::TimecodeOut:
        return {clip.clipText("timecodeOut") + QLatin1Char('\n') + timeOfDay(clip.clipText("endDateTime"))};
    case EditorLogColumn::Description:
        return description(clip, options_.cameraDataUnderDescription);
    case EditorLogColumn::CameraRoll:
        return cameraRoll(clip);
    case EditorLogColumn::SoundRoll:
        return soundRoll(clip);
    case EditorLogColumn::Time:
        // Clips with the ignore status print "Cut"; others round the recorded time to a whole
        // number before formatting, so 83.6 becomes 84.
        if (clip.status() == shotkinds::kIgnore) return {QStringLiteral("Cut")};
        return {MeasureText::stringWithMinSec(int(std::lround(clip.complete.recordedTime())))};
    case EditorLogColumn::Lens:
        return {clip.settingText("lens")};
    case EditorLogColumn::Comments:
        return {commentsText(clip)};
    case EditorLogColumn::Setup:
        return {QString::number(clip.setupNumber)};
    }
    return {};
}

EditorLogCell EditorLogCells::take(const ReportClip& clip) const {
    EditorLogCell cell{clip.takeText()};
    // These two flags become the circle and box that drawRow draws around the take number.
    cell.circled = clip.status() == shotkinds::kCircle;
    cell.boxed = clip.status() == shotkinds::kHold;
    return cell;
}

EditorLogCell EditorLogCells::description(const ReportClip& clip, bool withCameraData) const {
    const QString text = clip.descriptionForReport(options_.useEditorDescription);
    QStringList lines;
    // The first row of a shot prints the optional scene and day lines and always its text; a later
    // row prints its text only when it differs from the previous row's, so a run of equal
    // descriptions appears once.
    if (firstOfShot(clip)) {
        if (options_.showSceneNumbers)
            lines << QStringLiteral("%1(s): %2").arg(ReportText::caption("SCENE"), clip.sceneList());
        if (options_.showShootDay) lines << QStringLiteral("Shot on Day: %1").arg(clip.dayTitle);
        lines << text;
    } else if (text != previousDescription_) {
        lines << text;
    }
    // The camera data line is added even when empty, so the loop below drops trailing empty lines
    // to keep them from adding row height.
    if (withCameraData) lines << cameraDataLine(clip);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return {lines.join(QLatin1Char('\n'))};
}

EditorLogCell EditorLogCells::cameraRoll(const ReportClip& clip) const {
    // Wild tracks print "n/a" and a missing roll "?"; advance() does not record either, so neither
    // is ever circled.
    if (clip.isWildTrack()) return {QStringLiteral("n/a")};
    const QString roll = clip.cameraRollText();
    if (roll.isEmpty()) return {QStringLiteral("?")};
    // The second member is the circle flag: a roll is circled only where its name first appears,
    // since cameraRolls_ only grows.
    return {roll, !cameraRolls_.contains(roll)};
}

EditorLogCell EditorLogCells::soundRoll(const ReportClip& clip) const {
    if (clip.isMos()) return {QStringLiteral("MOS")};
    const QString roll = clip.clipText("soundRoll").trimmed();
    if (roll.isEmpty()) return {QStringLiteral("?")};
    return {roll, !soundRolls_.contains(roll)};
}

void EditorLogCells::advance(const ReportClip& clip) {
    // Uses the same tests as cameraRoll() and soundRoll(), so only roll names that were actually
    // printed enter the sets.
    if (!clip.isWildTrack() && !clip.cameraRollText().isEmpty()) cameraRolls_.insert(clip.cameraRollText());
    if (!clip.isMos() && !clip.clipText("soundRoll").trimmed().isEmpty()) soundRolls_.insert(clip.clipText("soundRoll").trimmed());
    previousShotUUID_ = clip.shotUUID();
    previousDescription_ = clip.descriptionForReport(options_.useEditorDescription);
}

// The roll sets survive a reset, so a roll printed under an earlier heading is not circled again.
void EditorLogCells::reset() {
    previousShotUUID_.clear();
    previousDescription_.clear();
}

QString EditorLogCells::commentsText(const ReportClip& clip) {
    QStringList lines;
    if (clip.hasTailSlate()) lines << QStringLiteral("Tail Sticks");
    const QString selectTitle = clip.selectTypeTitle.trimmed();
    const QString selectComments = clip.clipText("selectComments").trimmed();
    if (!selectTitle.isEmpty()) lines << selectTitle;
    // Select comments get a leading "-" only when a select title comes before them.
    if (!selectComments.isEmpty()) lines << (selectTitle.isEmpty() ? selectComments : QStringLiteral("-%1").arg(selectComments));
    lines << clip.clipText("technicalComments").trimmed();
    const QString effects = clip.settingText("effectsNotes").trimmed();
    // VFX clips prefix their effects notes with "*", matching the "* - VFX shot" legend printed
    // after the rows.
    if (!effects.isEmpty()) lines << (clip.isVfx() ? QStringLiteral("* %1").arg(effects) : effects);
    // The technical comments line is added unconditionally; removing empty strings here drops it
    // and any other blank line.
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

QString EditorLogCells::cameraDataLine(const ReportClip& clip) {
    const QList<std::pair<const char*, QString>> values = {
        {"LENS", clip.settingText("lens")},
        {"LH", clip.settingText("lensHeight")},
        {"DISTANCESHORT", clip.settingText("characterDistance")},
        {"FILTERABBR", clip.settingText("filter")},
        {"TSTOPABBR", clip.forTStopTitle},
    };
    QStringList parts;
    // Each value that is blank after trimming is skipped; the rest are labelled with their caption
    // and joined by two spaces.
    for (const auto& [key, value] : values)
        if (!value.trimmed().isEmpty()) parts << QStringLiteral("%1: %2").arg(ReportText::caption(key), value.trimmed());
    return parts.join(QStringLiteral("  "));
}

// Characters 11 to 18 of "MM/dd/yyyy HH:mm:ss" are the HH:mm:ss part; anything shorter than 19
// characters gives an empty string.
QString EditorLogCells::timeOfDay(const QString& stored) {
    // Stored as "MM/dd/yyyy HH:mm:ss".
    return stored.size() >= 19 ? stored.mid(11, 8) : QString();
}

}  // namespace kestrix
