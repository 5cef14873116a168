/*
 * Checks that the report groups window edits the group selected in its list. Adding a group
 * selects it, and checking a report in the sectioned tree or a participant in the list is written
 * straight to that group in the controller.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../../core/TestEnvironment.h"
#include "model/Production.h"
#include "reports/ReportGroupsWindow.h"
#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/catalogue/ReportGroupsViewController.h"

namespace kestrix {
namespace {

TEST(ReportGroupsWindowView, ChecksReportsAndParticipantsOfTheSelectedGroup) {
    test::TestEnvironment env;
    auto document = env.create(QStringLiteral("Groups.kestrixss"));
    ASSERT_TRUE(document);
    ReportGroupsViewController controller(*document->currentProduction(), env.app.masterData(), env.accountUUID,
                                          env.ui);
    ReportGroupsWindow window(controller);
    // Clicking Add creates a group named "New Group" and makes it current, so the checks below
    // apply to it.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("addGroup")), Qt::LeftButton);
    ASSERT_EQ(window.groupList()->count(), 1);
    EXPECT_EQ(window.groupList()->currentItem()->text(), QStringLiteral("New Group"));

    // Sections as headings, reports under them.
    QTreeWidget* reports = window.reportTree();
    // There is one top-level item per catalogue section, and section 1 is expected to be "Shoot
    // Day".
    ASSERT_EQ(reports->topLevelItemCount(), KestrixReportCatalogue::sections().size());
    QTreeWidgetItem* shootDay = reports->topLevelItem(1);
    EXPECT_EQ(shootDay->text(0), QStringLiteral("Shoot Day"));
    QTreeWidgetItem* editorLog = nullptr;
    // The report is found by its shown name, so the test does not depend on its position within
    // the section.
    for (int i = 0; i < shootDay->childCount(); ++i)
        if (shootDay->child(i)->text(0) == QStringLiteral("Editor Log by Episode")) editorLog = shootDay->child(i);
    ASSERT_NE(editorLog, nullptr);
    editorLog->setCheckState(0, Qt::Checked);
    window.participantList()->item(0)->setCheckState(Qt::Checked);

    const ReportGroup group = controller.groups().first();
    // Only the checked report's catalogue identifier is stored, and the only participant is the
    // current user, the first list entry.
    EXPECT_EQ(group.reportUUIDs, QStringList{QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b18e8")});
    EXPECT_EQ(group.participantUUIDs, QStringList{document->currentProduction()->currentUser()->uuid()});
}

}  // namespace
}  // namespace kestrix
