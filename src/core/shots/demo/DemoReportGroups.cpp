/*
 * Adds two report groups of fixed catalogue reports, each with the current user as participant
 * when there is one.
 */
#include "shots/demo/DemoReportGroups.h"

#include "model/Production.h"
#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/catalogue/ReportGroups.h"

namespace kestrix {

namespace {

struct DemoGroup {
    const char* title;
    QList<int> catalogueNumbers;
};

}  // namespace

void DemoReportGroups::add(Production& production) {
    const QList<DemoGroup> demoGroups = {
        {"Editorial", {5, 7, 17, 18, 27, 30}},
        {"Production Office", {16, 23}},
    };
    ReportGroups groups(production, nullptr, {});
    // Any existing group stops the whole step, so a second call, or a production with groups of
    // its own, is left alone.
    if (!groups.groups().isEmpty()) return;
    for (const DemoGroup& demo : demoGroups) {
        const QString uuid = groups.addGroup(QString::fromLatin1(demo.title));
        for (const int number : demo.catalogueNumbers)
            groups.setReportIncluded(uuid, KestrixReportCatalogue::fixedUUID(number), true);
        if (production.currentUser()) groups.setParticipantIncluded(uuid, production.currentUser()->uuid(), true);
    }
}

}  // namespace kestrix
