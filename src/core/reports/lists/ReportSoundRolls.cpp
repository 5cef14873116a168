/*
 * Lists a shoot day's clips grouped by sound roll in a ListTable built by the constructor and
 * placed on pages by paginate(). Clips come in start-time order, are stably re-sorted by trimmed
 * sound roll name, and each change of roll opens a group headed with the roll caption.
 */
#include "reports/lists/ReportSoundRolls.h"

#include <algorithm>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/engine/ReportText.h"
#include "reports/engine/RowPaginator.h"
#include "reports/lists/DayClipList.h"
#include "reports/clips/NaturalOrder.h"

namespace kestrix {

namespace {

// Seven columns whose widths add to 1.0.
QList<ListTable::Column> columns() {
    return {{QStringLiteral("TC In"), 0.13},  {QStringLiteral("TC Out"), 0.13}, {QStringLiteral("Slate"), 0.09},
            {QStringLiteral("Description"), 0.28}, {QStringLiteral("Take"), 0.08}, {QStringLiteral("Time"), 0.07},
            {QStringLiteral("Comments"), 0.22}};
}

}  // namespace

ReportSoundRolls::ReportSoundRolls(Production& production, const QString& stripBoardDayUUID, const ReportPageSetup& setup,
                                   const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt), table_(columns()) {
    setReportTitle(QStringLiteral("SOUND ROLLS"));
    setSubHeading(DayClipList::dayHeading(production, stripBoardDayUUID));
    const bool useEditorDescription = production.settingValueForKey(QString::fromLatin1(keys::UseEditorDescriptionFlag)) ==
                                      QLatin1String("1");
    QList<ReportClip> clips = DayClipList::clipsByStartTime(production, stripBoardDayUUID);
    // The stable sort keeps start-time order among clips of the same roll.
    std::stable_sort(clips.begin(), clips.end(), [](const ReportClip& a, const ReportClip& b) {
        return NaturalOrder::less(a.clipText("soundRoll").trimmed(), b.clipText("soundRoll").trimmed());
    });
    QString roll;
    for (int i = 0; i < clips.size(); ++i) {
        const ReportClip& clip = clips[i];
        const QString clipRoll = clip.clipText("soundRoll").trimmed();
        // Rolls are compared trimmed, as in the sort; a clip with an empty roll is grouped under a
        // question mark.
        if (i == 0 || clipRoll != roll)
            table_.startGroup(QStringLiteral("%1: %2").arg(ReportText::caption("SOUNDROLL"), clipRoll.isEmpty() ? QStringLiteral("?") : clipRoll));
        roll = clipRoll;
        // Wild tracks always read WILD TRACK; otherwise the editor's description is used when the
        // production setting is on, else the report description.
        const QString description = clip.isWildTrack() ? QStringLiteral("WILD TRACK")
                                    : useEditorDescription ? clip.settingText("editorDescription")
                                                           : clip.descriptionForReport(false);
        table_.addRow({{clip.clipText("timecodeIn")}, {clip.clipText("timecodeOut")}, {clip.slates}, {description},
                       DayClipList::takeCell(clip, false), {DayClipList::recordedTime(clip)},
                       {DayClipList::selectAndComments(clip)}});
    }
}

void ReportSoundRolls::paginate() {
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    // All rows come from the table built in the constructor; the page count is read from the
    // paginator only after they are placed.
    table_.place(paginator, mutableCanvas(), leftMargin(), printableWidth());
    setPageCount(paginator.pageCount());
}

}  // namespace kestrix
