/*
 * Maps each export name to its file name and its writer. write() checks the name, sends the two
 * breakdown names and the chronology name to BreakdownCsv with the target's episode, and sends the
 * four day names through the day's clips to the clip bin or one of the three XML writers. Every
 * branch ends in a file written whole or an error text. The Target carries the day, episode,
 * timecode type and export moment these branches read.
 */
#include "exports/ExportFormats.h"

#include "exports/BreakdownCsv.h"
#include "exports/ClipBinText.h"
#include "exports/ExportFile.h"
#include "exports/ReportsXMLExports.h"
#include "model/Production.h"
#include "reports/ReportFileName.h"
#include "reports/clips/ReportClipQueries.h"

namespace kestrix {

namespace {

// These strings are both the names callers pass in and the keys compared below, so changing one
// changes what callers must send.
const QString kMetadata = QStringLiteral("metadata-xml");
const QString kSim = QStringLiteral("sim-metabanq-xml");
const QString kTechnicolor = QStringLiteral("technicolor-xml");
const QString kClipBin = QStringLiteral("clip-bin");
const QString kShortBreakdown = QStringLiteral("breakdown-short-csv");
const QString kLongBreakdown = QStringLiteral("breakdown-long-csv");
const QString kChronology = QStringLiteral("scene-chronology-csv");

}  // namespace

const QStringList& ExportFormats::names() {
    // write() refuses any name not in this list.
    static const QStringList list = {kMetadata, kSim, kTechnicolor, kClipBin, kShortBreakdown, kLongBreakdown, kChronology};
    return list;
}

bool ExportFormats::needsDay(const QString& format) {
    return format == kMetadata || format == kSim || format == kTechnicolor || format == kClipBin;
}

QString ExportFormats::fileName(Production& production, const QString& format, const Target& target) {
    const QString title = ReportFileName::sanitized(production.title());
    // The day label is computed for every format, including the scene formats that do not use it.
    const QString day = ReportFileName::sanitized(ReportFileName::dayLabel(production, target.stripBoardDayUUID));
    if (format == kMetadata) return QStringLiteral("%1 Editor Log %2.xml").arg(title, day);
    if (format == kSim) return QStringLiteral("%1 DAY %2 SIM Metabanq.xml").arg(title, day);
    if (format == kTechnicolor) return QStringLiteral("%1 DAY %2.xml").arg(title, day);
    if (format == kClipBin) return QStringLiteral("%1 ClipBin Day %2.txt").arg(title, day);
    if (format == kShortBreakdown) return QStringLiteral("%1 ShortFormBreakdown.csv").arg(title);
    if (format == kLongBreakdown) return QStringLiteral("%1 LongFormBreakdown.csv").arg(title);
    // Any name not matched above, an unknown one included, gets the chronology file name.
    return QStringLiteral("%1 Scene Chronology.csv").arg(title);
}

std::optional<QString> ExportFormats::write(Production& production, const QString& format, const Target& target,
                                            const QString& path) {
    if (!names().contains(format)) return QStringLiteral("There is no export named '%1'.").arg(format);
    if (format == kShortBreakdown || format == kLongBreakdown) {
        const auto form = format == kShortBreakdown ? BreakdownCsv::Form::Short : BreakdownCsv::Form::Long;
        return ExportFile::write(path, BreakdownCsv(production, form).text(target.episodeUUID));
    }
    if (format == kChronology) return ExportFile::write(path, BreakdownCsv::sceneChronology(production, target.episodeUUID));
    // Clips are fetched only for the day formats, after the three scene formats have returned.
    const QList<ReportClip> clips = ReportClipQueries(production).clipsOfDay(target.stripBoardDayUUID);
    if (format == kClipBin)
        return ExportFile::write(path, ClipBinText(production, target.timecodeType).editorLogInFileFormat(clips).toUtf8());
    if (format == kSim) return ReportsXMLExports::simMetabanqEditorLogXM(clips, path, production, target.at);
    if (format == kTechnicolor) return ReportsXMLExports::technicolorEditorLogXML(clips, path, production, target.at);
    // The metadata format is the only one left here, so it falls through to editorLoginXML.
    return ReportsXMLExports::editorLoginXML(clips, path, production, target.at);
}

}  // namespace kestrix
