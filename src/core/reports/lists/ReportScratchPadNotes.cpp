/*
 * Prints each note attached to one scratch pad as a row, under the pad's title, or no subheading
 * when the pad is not found.
 */
#include "reports/lists/ReportScratchPadNotes.h"

#include "model/Production.h"

namespace kestrix {

ReportScratchPadNotes::ReportScratchPadNotes(Production& production, const QString& scratchPadUUID,
                                             const ReportPageSetup& setup, const QDateTime& printedAt)
    : ListTableReport(production, {{QStringLiteral("Note"), 1.0}}, setup, printedAt) {
    setReportTitle(QStringLiteral("SCRATCH PAD"));
    const auto pad = production.get(QStringLiteral("tblScratchPad"), scratchPadUUID);
    setSubHeading(pad ? pad->text(QStringLiteral("title")) : QString());
    // A scratch pad is the user's own: its private notes print too.
    for (const Record& note : production.store().select(QStringLiteral("tblNote"), QStringLiteral("entityUUID = ? AND DeletedFlag = 0"),
                                                        {scratchPadUUID}, QStringLiteral("sortOrder, creationDate, rowid")))
        if (!note.text(QStringLiteral("noteText")).trimmed().isEmpty())
            mutableTable().addRow({{note.text(QStringLiteral("noteText")).trimmed()}});
}

}  // namespace kestrix
