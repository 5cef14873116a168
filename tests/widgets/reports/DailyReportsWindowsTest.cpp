/*
 * Checks the two daily-report windows against the production. The selection window stores the
 * checked report boxes when Proceed runs. The processing window lists report groups and enables
 * Proceed only once a group is checked. The reports menu offers both daily-report commands.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "../../core/TestEnvironment.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "reports/ProcessDailyReportsWindow.h"
#include "reports/ReportsMenu.h"
#include "reports/SelectDailyReportsWindow.h"
#include "reports/batch/DailyReportSelection.h"
#include "reports/catalogue/ReportGroups.h"

namespace kestrix {
namespace {

TEST(DailyReportsWindows, TheSelectionWindowStoresItsBoxesOnProceed) {
    test::TestEnvironment env;
    auto document = env.create(QStringLiteral("Daily.kestrixss"));
    ASSERT_TRUE(document);
    Production& production = *document->currentProduction();
    SelectDailyReportsWindow window(production);
    ASSERT_NE(window.box(QStringLiteral("clip-bin")), nullptr);
    // Boxes are addressed by report id; checking them alone does not store anything, proceed()
    // does.
    window.box(QStringLiteral("clip-bin"))->setChecked(true);
    window.box(QStringLiteral("vfx"))->setChecked(true);
    window.proceed();
    // The stored selection holds exactly the two checked ids, in this order.
    EXPECT_EQ(DailyReportSelection::stored(production), (QStringList{QStringLiteral("clip-bin"), QStringLiteral("vfx")}));
}

TEST(DailyReportsWindows, TheGroupWindowListsGroupsAndTheMenusOfferBothCommands) {
    test::TestEnvironment env;
    auto document = env.create(QStringLiteral("Daily.kestrixss"));
    ASSERT_TRUE(document);
    Production& production = *document->currentProduction();
    // A group must exist before the window is built, because the window lists the groups it finds.
    const QString editorial = ReportGroups(production, nullptr, {}).addGroup(QStringLiteral("Editorial"));
    const MailHandoff mail(QStringLiteral("true"));
    ProcessDailyReportsWindow window(production, env.ui, mail, QString(), env.path(QStringLiteral("Documents")), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Process Daily Reports"));
    ASSERT_EQ(window.groupList()->count(), 1);
    auto* proceed = window.findChild<QPushButton*>(QStringLiteral("proceed"));
    ASSERT_NE(proceed, nullptr);
    // With no group checked, Proceed starts disabled.
    EXPECT_FALSE(proceed->isEnabled());
    window.groupList()->item(0)->setCheckState(Qt::Checked);
    // Checking the list item writes through to the controller's group and enables Proceed in the
    // same step.
    EXPECT_TRUE(window.controller().groups().first().checked);
    EXPECT_TRUE(proceed->isEnabled());

    ReportsMenu menu(*document, env.ui, {}, nullptr);
    EXPECT_NE(menu.findChild<QAction*>(QStringLiteral("menuRDailyReportsToFolder")), nullptr);
    EXPECT_NE(menu.findChild<QAction*>(QStringLiteral("processDailyReports")), nullptr);
}

}  // namespace
}  // namespace kestrix
