/*
 * Builds a tab-delimited log file for an editing system from report clips. It writes a heading
 * block with the frame rate, a Column line from columns() and a Data section. Clips of the same
 * take on the same camera count as runs of one shot. Each group becomes one line built from its
 * first clip, and the others are listed inside the comments cell. The constructor reads from
 * ExportContext whether scene numbers carry episode numbers and which description setting to use.
 * Every field passes through clean so that each line keeps its columns.
 */
#include "exports/ClipBinText.h"

#include <QHash>

#include "exports/ExportContext.h"
#include "measures/TimecodeType.h"
#include "model/Production.h"

namespace kestrix {

namespace {

// The time part of a stored clip time ("MM/dd/yyyy HH:mm:ss"): from its first
// blank on.
QString timeOfDay(const QString& stored) {
    // For example, "X 14:05:33" gives "14:05:33". A value with no blank gives an empty time.
    const qsizetype blank = stored.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : stored.mid(blank + 1).trimmed();
}

QString tracks(const ReportClip& clip) {
    // A MOS clip gets video only, a wild track gets audio only, and every other clip gets video
    // and both audio tracks.
    if (clip.isMos()) return QStringLiteral("V");
    if (clip.isWildTrack()) return QStringLiteral("A1A2");
    return QStringLiteral("VA1A2");
}

}  // namespace

ClipBinText::ClipBinText(Production& production, int timecodeType)
    : production_(production), timecodeType_(timecodeType) {
    const ExportContext context(production, {});
    manyEpisodes_ = context.hasEpisodes();
    useEditorDescription_ = context.usesEditorDescription();
}

// The names must line up position by position with the 28 values that fields() returns.
const QStringList& ClipBinText::columns() {
    static const QStringList names = {
        QStringLiteral("Name"), QStringLiteral("Tracks"), QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Tape"),
        QStringLiteral("Scene"), QStringLiteral("Take"), QStringLiteral("Kestrix Description"),
        QStringLiteral("Kestrix Comments"), QStringLiteral("Kestrix CameraRoll"), QStringLiteral("Kestrix SoundRoll"),
        QStringLiteral("Kestrix TechnicalComments"), QStringLiteral("Kestrix FOrTStop"), QStringLiteral("Kestrix FrameRate"),
        QStringLiteral("Kestrix ShutterAngle"), QStringLiteral("Kestrix Lens"), QStringLiteral("Kestrix Filter"),
        QStringLiteral("Kestrix LensHeight"), QStringLiteral("Kestrix Distance"), QStringLiteral("Kestrix ISO"),
        QStringLiteral("Kestrix ColorTemperature"), QStringLiteral("Kestrix VFXIndicator"), QStringLiteral("Kestrix VFXNotes"),
        QStringLiteral("Kestrix Interocular"), QStringLiteral("Kestrix Inclination"), QStringLiteral("Kestrix Tilt"),
        QStringLiteral("Kestrix GPS"), QStringLiteral("Kestrix EffectsNotes")};
    return names;
}

// Any timecode type not listed here, including plain 24, reads as 24.
QString ClipBinText::framesPerSecond(int timecodeType) {
    switch (timecodeType) {
        case Timecode25FPS: return QStringLiteral("25");
        case Timecode30FPS: return QStringLiteral("30");
        case Timecode30DropFrame: return QStringLiteral("29.97");
        case Timecode24DropFrame: return QStringLiteral("23.976");
        default: return QStringLiteral("24");
    }
}

QString ClipBinText::editorLogInFileFormat(const QList<ReportClip>& clips) const {
    QString text = QStringLiteral("Heading\nFIELD_DELIM\tTABS\nVIDEO_FORMAT\t1080\nAUDIO_FORMAT\t48khz\nFPS\t%1\n\n")
                       .arg(framesPerSecond(timecodeType_));
    text += QStringLiteral("Column\n") + columns().join(QLatin1Char('\t')) + QStringLiteral("\n\nData\n");
    // The runs of a take on one camera make one line, at the first of them.
    QStringList order;
    QHash<QString, QList<const ReportClip*>> runs;
    for (const ReportClip& clip : clips) {
        // The key joins take and camera. order keeps the first appearance of each key, so output
        // lines follow the clip order. The pointers refer into clips, which live for the whole
        // call.
        const QString key = clip.takeUUID() + QLatin1Char('|') + clip.cameraUUID;
        if (!runs.contains(key)) order << key;
        runs[key] << &clip;
    }
    for (const QString& key : order) text += fields(runs.value(key)).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QStringList ClipBinText::fields(const QList<const ReportClip*>& runs) const {
    // A group is never empty, since each key was added together with its first clip.
    const ReportClip& clip = *runs.first();
    const QString take = clip.complete.displayTakeNumber(false);
    const QString description = useEditorDescription_ ? clip.settingText("editorDescription") : clip.settingText("shotDescription");
    // A missing camera roll shows as "?" in both the Tape and the CameraRoll columns.
    const QString roll = clip.cameraRollNumber.isEmpty() ? QStringLiteral("?") : clip.cameraRollNumber;
    // The Name column joins slates and take. For example, slates "12A" and take "3" give "12A-3".
    QStringList fields = {clip.slates + QLatin1Char('-') + take,
                          tracks(clip),
                          time(clip, "timecodeIn", "startDateTime"),
                          time(clip, "timecodeOut", "endDateTime"),
                          roll,
                          scenes(clip),
                          take,
                          description,
                          comments(runs),
                          roll,
                          clip.clipText("soundRoll"),
                          clip.clipText("technicalComments"),
                          clip.forTStopTitle,
                          clip.frameRateTitle,
                          clip.shutterAngleTitle,
                          clip.settingText("lens"),
                          clip.settingText("filter"),
                          clip.settingText("lensHeight"),
                          clip.settingText("characterDistance"),
                          clip.isoTitle,
                          clip.colorTemperatureTitle,
                          clip.isVfx() ? QStringLiteral("X") : QString(),
                          clip.settingText("vFXNotes"),
                          clip.settingText("interocular"),
                          clip.settingText("inclination"),
                          clip.settingText("tilt"),
                          clip.settingText("gPS"),
                          clip.settingText("effectsNotes")};
    for (QString& field : fields) field = clean(field);
    return fields;
}

// Timecode as stored ("01:02:03:04", frames after ";" for drop frame); without
// timecode the time of day with frames 00.
QString ClipBinText::time(const ReportClip& clip, const char* timecodeColumn, const char* dateTimeColumn) const {
    QString timecode = clip.clipText(timecodeColumn).trimmed();
    if (timecode.isEmpty()) {
        const QString clock = timeOfDay(clip.clipText(dateTimeColumn));
        // Without timecode, a start time of "14:05:33" becomes "14:05:33:00".
        return clock.isEmpty() ? QString() : clock + QStringLiteral(":00");
    }
    // Only 30 drop frame gets the separator. "01:02:03:04" becomes "01:02:03;04", and the size
    // check keeps the index from going below 0.
    if (timecodeType_ == Timecode30DropFrame && timecode.size() > 3) timecode[timecode.size() - 3] = QLatin1Char(';');
    return timecode;
}

QString ClipBinText::comments(const QList<const ReportClip*>& runs) const {
    QString text = runs.first()->clipText("selectComments");
    // A single run has nothing more to list than its select comments.
    if (runs.size() < 2) return text;
    text += QStringLiteral(" **MULTIPLE RUNS WITHIN THIS TAKE:");
    for (const ReportClip* run : runs) {
        const QString in = run->clipText("timecodeIn");
        if (!in.isEmpty())
            text += QStringLiteral(" FROM: %1 To: %2").arg(in, run->clipText("timecodeOut"));
        else
            text += QStringLiteral(" FROM: %1:01 To: %2:02")
                        .arg(timeOfDay(run->clipText("startDateTime")), timeOfDay(run->clipText("endDateTime")));
        if (!run->clipText("selectComments").isEmpty()) text += QStringLiteral(" - Comments: ") + run->clipText("selectComments");
        if (!run->clipText("technicalComments").isEmpty())
            text += QStringLiteral(" - Technical Comments: ") + run->clipText("technicalComments");
    }
    return text;
}

QString ClipBinText::scenes(const ReportClip& clip) const {
    QString text;
    // Every scene number is followed by a comma, the last included, e.g. "12,13,". With episodes,
    // " (number)" is added whenever the episode record is found.
    for (qsizetype i = 0; i < clip.sceneNumbers.size(); ++i) {
        text += clip.sceneNumbers[i];
        if (manyEpisodes_)
            if (const auto episode = production_.get(QStringLiteral("tblEpisode"), clip.episodeUUIDs.value(i)))
                text += QStringLiteral(" (%1)").arg(episode->text(QStringLiteral("episodeNumber")));
        text += QLatin1Char(',');
    }
    return text;
}

// Tabs would move the columns and line breaks end the line: tabs go, breaks
// and other control characters become blanks.
QString ClipBinText::clean(const QString& value) {
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('\t')) continue;
        // Control characters such as CR and LF, and the Unicode line and paragraph separators,
        // become blanks, so no value can end the line early.
        text += c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
                    ? QLatin1Char(' ')
                    : c;
    }
    return text;
}

}  // namespace kestrix
