/*
 * Lists one department's elements and its notes, grouped under a heading per scene. Entries from
 * BreakdownElementQueries are bucketed by scene UUID, then each scene's group is written in the
 * order scenes were first met.
 */
#include "reports/lists/ReportDepartmentBreakdown.h"

#include <QHash>

#include "model/Production.h"
#include "reports/lists/BreakdownElementQueries.h"

namespace kestrix {

ReportDepartmentBreakdown::ReportDepartmentBreakdown(Production& production, const QString& departmentUUID,
                                                     const ReportPageSetup& setup, const QDateTime& printedAt)
    : ListTableReport(production, {{QStringLiteral("Element"), 0.4}, {QStringLiteral("Notes"), 0.6}}, setup, printedAt) {
    setReportTitle(QStringLiteral("DEPARTMENT BREAKDOWN"));
    const auto department = production.get(QStringLiteral("tblDepartment"), departmentUUID);
    setSubHeading(department ? department->text(QStringLiteral("title")) : QString());
    const BreakdownElementQueries queries(production);
    // Scenes in the order their elements come, then scenes with notes only.
    QStringList sceneOrder;
    QHash<QString, QList<BreakdownElementQueries::Element>> byScene;
    QHash<QString, QString> headingOf;
    // Records a scene's position on its first entry only; the heading is rewritten from every
    // entry of the scene, so the last entry's episode and scene number stand.
    const auto add = [&](const BreakdownElementQueries::Element& entry) {
        if (!byScene.contains(entry.sceneUUID)) sceneOrder << entry.sceneUUID;
        byScene[entry.sceneUUID] << entry;
        headingOf.insert(entry.sceneUUID, withEpisode(entry.episodeNumber, QStringLiteral("Sc. %1").arg(entry.sceneNumber)));
    };
    for (const auto& element : queries.elementsOfDepartment(departmentUUID)) add(element);
    for (const auto& note : queries.departmentNotesInScenes(departmentUUID)) add(note);
    for (const QString& sceneUUID : sceneOrder) {
        mutableTable().startGroup(headingOf.value(sceneUUID));
        // Within a scene, elements come before notes because both lists were added in that order.
        for (const auto& entry : byScene.value(sceneUUID)) mutableTable().addRow({{entry.title}, {entry.notes}});
    }
}

}  // namespace kestrix
