/*
 * Holds the table of daily batch names, each tied to the production setting that records whether
 * it is chosen, and the fixed order in which the batch writes them. The chosen set lives in those
 * settings as "1" or "0": stored reads it back, store writes it and isOn tests one name. item
 * looks a name up in the table; DailyReportBatch uses it for captions, and uses the fixed order in
 * run.
 */
#include "reports/batch/DailyReportSelection.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

const QList<DailyReportItem>& DailyReportSelection::items() {
    // Built once on the first call and shared after that. Each entry pairs a batch name with its
    // setting key and two texts, and the table's order is the order stored returns.
    static const QList<DailyReportItem> list = {
        {QStringLiteral("lunch"), QStringLiteral("KESTRIXDRLunchReportFlag"), QStringLiteral("Lunch Report"),
         QStringLiteral("Lunch Report (cumulative progress)")},
        {QStringLiteral("progress"), QStringLiteral("KESTRIXDRProgressReportFlag"), QStringLiteral("Progress Report"),
         QStringLiteral("Progress Report")},
        {QStringLiteral("editor-log"), QStringLiteral("KESTRIXDREditorLogOrderShotFlag"), QStringLiteral("Editor Log"),
         QStringLiteral("Editor's Log")},
        {QStringLiteral("editor-log-camera-roll"), QStringLiteral("KESTRIXDREditorLogCameraRollFlag"),
         QStringLiteral("Editor Log By Camera Roll"), QStringLiteral("Editor's Log by Camera Roll")},
        {QStringLiteral("editor-log-episode"), QStringLiteral("KESTRIXDREditorLogOrderEpisodeFlag"),
         QStringLiteral("Editor Log"), QStringLiteral("Editor's Log per Episode")},
        {QStringLiteral("editor-log-red"), QStringLiteral("KESTRIXDREditorLogRedOrderShotFlag"),
         QStringLiteral("Editor Log Red"), QStringLiteral("Editor's Log (Red)")},
        {QStringLiteral("editor-log-red-camera-roll"), QStringLiteral("KESTRIXDREditorLogRedCameraRollFlag"),
         QStringLiteral("Editor Log Red By Camera Roll"), QStringLiteral("Editor's Log (Red) by Camera Roll")},
        {QStringLiteral("editor-log-red-episode"), QStringLiteral("KESTRIXDREditorLogRedEpisodeFlag"),
         QStringLiteral("Editor Log Red"), QStringLiteral("Editor's Log (Red) per Episode")},
        {QStringLiteral("metadata-xml"), QStringLiteral("KESTRIXDREditorLogXMLFlag"), QStringLiteral("Editor Log"),
         QStringLiteral("Metadata XML")},
        {QStringLiteral("sim-metabanq-xml"), QStringLiteral("KESTRIXDRSIMMMetaBanqFlag"),
         QStringLiteral("SIM Metabanq"), QStringLiteral("SIM Metabanq XML")},
        {QStringLiteral("editor-report"), QStringLiteral("KESTRIXDREditorReportFlag"),
         QStringLiteral("Report to Editor"), QStringLiteral("Report to Editor")},
        {QStringLiteral("timecode-log"), QStringLiteral("KESTRIXDRTimeCodeOrderShotFlag"),
         QStringLiteral("Timecode Log"), QStringLiteral("Timecode Log")},
        {QStringLiteral("timecode-log-camera-roll"), QStringLiteral("KESTRIXDRTimeCodeCameraRollFlag"),
         QStringLiteral("Timecode Log By Camera Roll"), QStringLiteral("Timecode Log by Camera Roll")},
        {QStringLiteral("timecode-log-episode"), QStringLiteral("KESTRIXDRTimeCodeEpisodeFlag"),
         QStringLiteral("Daily Time code"), QStringLiteral("Timecode Log per Episode")},
        {QStringLiteral("timecode-photos"), QStringLiteral("KESTRIXDRTimeCodePhotosOrderShotFlag"),
         QStringLiteral("Timecode Log Photos"), QStringLiteral("Timecode Log with Photos")},
        {QStringLiteral("timecode-photos-camera-roll"), QStringLiteral("KESTRIXDRTimeCodePhotosCameraRollFlag"),
         QStringLiteral("Timecode Log Photos By Camera Roll"),
         QStringLiteral("Timecode Log with Photos by Camera Roll")},
        {QStringLiteral("timecode-photos-episode"), QStringLiteral("KESTRIXDRTimeCodePhotosEpisodeFlag"),
         QStringLiteral("Daily Time Photo code"), QStringLiteral("Timecode Log with Photos per Episode")},
        {QStringLiteral("facing-lined"), QStringLiteral("KESTRIXDRFacingLinedScriptFlag"),
         QStringLiteral("Facing and Lined Script"), QStringLiteral("Facing Pages and Lined Script")},
        {QStringLiteral("facing-pages"), QStringLiteral("KESTRIXDRFacingPagesFlag"),
         QStringLiteral("Facing Pages Only"), QStringLiteral("Facing Pages Only")},
        {QStringLiteral("lined-script"), QStringLiteral("KESTRIXDRLinedScriptFlag"),
         QStringLiteral("Lined Script Pages Only"), QStringLiteral("Lined Script Pages Only")},
        {QStringLiteral("coverage"), QStringLiteral("KESTRIXDRCoverageFlag"), QStringLiteral("Coverage"),
         QStringLiteral("Coverage")},
        {QStringLiteral("clip-bin"), QStringLiteral("KESTRIXDRClipBinFileFlag"), QStringLiteral("Clip Bin"),
         QStringLiteral("Clip Bin")},
        {QStringLiteral("backup"), QStringLiteral("KESTRIXDRBackupFileFlag"), QStringLiteral("Backup"),
         QStringLiteral("Backup of the Production File")},
        {QStringLiteral("vfx"), QStringLiteral("KESTRIXDRVFXFlag"), QStringLiteral("VFX SHOTS"),
         QStringLiteral("VFX Shots")},
        {QStringLiteral("detailed-editor-log"), QStringLiteral("KESTRIXDetailedEditorReportFlag"),
         QStringLiteral("Detailed Editor Log"), QStringLiteral("Detailed Editor's Log")},
    };
    return list;
}

// A linear search by name that returns a copy. A name not in the table gives nothing, and
// captionOf and isOn then take their fallback.
std::optional<DailyReportItem> DailyReportSelection::item(const QString& name) {
    for (const DailyReportItem& item : items())
        if (item.name == name) return item;
    return std::nullopt;
}

const QStringList& DailyReportSelection::productionOrder() {
    // Holds the same names as the table, arranged in the order DailyReportBatch::run writes them.
    // This differs from the table's order: vfx comes right after editor-log, and
    // detailed-editor-log comes before lined-script.
    static const QStringList order = {QStringLiteral("lunch"),
                                      QStringLiteral("progress"),
                                      QStringLiteral("editor-log"),
                                      QStringLiteral("vfx"),
                                      QStringLiteral("editor-log-camera-roll"),
                                      QStringLiteral("editor-log-episode"),
                                      QStringLiteral("editor-log-red"),
                                      QStringLiteral("editor-log-red-camera-roll"),
                                      QStringLiteral("editor-log-red-episode"),
                                      QStringLiteral("metadata-xml"),
                                      QStringLiteral("sim-metabanq-xml"),
                                      QStringLiteral("editor-report"),
                                      QStringLiteral("timecode-log"),
                                      QStringLiteral("timecode-log-camera-roll"),
                                      QStringLiteral("timecode-log-episode"),
                                      QStringLiteral("timecode-photos"),
                                      QStringLiteral("timecode-photos-camera-roll"),
                                      QStringLiteral("timecode-photos-episode"),
                                      QStringLiteral("facing-lined"),
                                      QStringLiteral("facing-pages"),
                                      QStringLiteral("detailed-editor-log"),
                                      QStringLiteral("lined-script"),
                                      QStringLiteral("coverage"),
                                      QStringLiteral("clip-bin"),
                                      QStringLiteral("backup")};
    return order;
}

bool DailyReportSelection::isOn(const Production& production, const QString& name) {
    const auto found = item(name);
    // An unknown name is off. So is any stored value other than exactly "1", including "" and
    // "true".
    return found && production.settingValueForKey(found->setting) == QLatin1String("1");
}

QStringList DailyReportSelection::stored(const Production& production) {
    // The result follows the table's order, not productionOrder, so a caller that needs the batch
    // order must pass it through run.
    QStringList on;
    for (const DailyReportItem& item : items())
        if (production.settingValueForKey(item.setting) == QLatin1String("1")) on << item.name;
    return on;
}

void DailyReportSelection::store(Production& production, const QStringList& names) {
    // Every setting in the table is written, so a name left out of the list is turned off; list
    // entries that match no item are ignored.
    Transaction transaction(production.database());
    for (const DailyReportItem& item : items())
        production.setSettingValue(names.contains(item.name) ? QStringLiteral("1") : QStringLiteral("0"), item.setting);
    // All the writes are committed together here, after the last one.
    transaction.commit();
}

}  // namespace kestrix
