/*
 * Lists one character's public notes, then the elements marked for it, opening a new group each
 * time the department title changes in the query's order.
 */
#include "reports/lists/ReportElementBreakdown.h"

#include "model/Production.h"
#include "reports/lists/BreakdownElementQueries.h"

namespace kestrix {

ReportElementBreakdown::ReportElementBreakdown(Production& production, const QString& characterUUID,
                                               const ReportPageSetup& setup, const QDateTime& printedAt)
    : ListTableReport(production, {{QStringLiteral("Element"), 1.0}}, setup, printedAt) {
    setReportTitle(QStringLiteral("ELEMENT BREAKDOWN"));
    const auto character = production.get(QStringLiteral("tblCharacter"), characterUUID);
    setSubHeading(character ? character->text(QStringLiteral("characterName")) : QString());
    const BreakdownElementQueries queries(production);
    const QStringList notes = queries.publicNotes(characterUUID);
    // The Notes group appears only when there is at least one note.
    if (!notes.isEmpty()) {
        mutableTable().startGroup(QStringLiteral("Notes"));
        for (const QString& note : notes) mutableTable().addRow({{note}});
    }
    QString department;
    bool first = true;
    for (const auto& element : queries.elementsOfCharacter(characterUUID)) {
        // first opens a group for the first element even when its department title is empty; a
        // title that comes back after another one opens a second group.
        if (first || element.departmentTitle != department) mutableTable().startGroup(element.departmentTitle);
        first = false;
        department = element.departmentTitle;
        QString line = withEpisode(element.episodeNumber, QStringLiteral("Sc. %1 - %2").arg(element.sceneNumber, element.title));
        // An element's notes are appended in parentheses, so notes "red" add " (red)" to the line.
        if (!element.notes.isEmpty()) line += QStringLiteral(" (%1)").arg(element.notes);
        mutableTable().addRow({{line}});
    }
}

}  // namespace kestrix
