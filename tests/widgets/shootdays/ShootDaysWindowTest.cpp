/*
 * Tests the shoot days window over a document with two shoot days, 2 and 3 May. Both days are
 * added through AddShootDayController on the main unit's first active strip board. days keeps each
 * save's strip board day uuid in date order. The window is built from the document and the app in
 * SetUp and deleted in TearDown. Tests select day rows, type into the clock-time and title fields,
 * simulate double clicks on logged slates and setups, and check that the window deletes itself
 * when the document closes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTableView>
#include <QToolButton>

#include "../../core/TestEnvironment.h"
#include "model/Production.h"
#include "shootdays/AddShootDayController.h"
#include "shootdays/ClockTimesPanel.h"
#include "shootdays/ShootDayListWidget.h"
#include "shootdays/ShootDaySchedule.h"
#include "shootdays/ShootDaysViewController.h"
#include "shootdays/ShootDaysWindow.h"
#include "mail/MailHandoff.h"
#include "shots/ShotWindowController.h"

namespace kestrix {
namespace {

class ShootDaysWindowView : public ::testing::Test {
protected:
    void SetUp() override {
        document = env.create(QStringLiteral("Film.kestrixss"));
        ASSERT_TRUE(document);
        Production& production = *document->currentProduction();
        const ShootDaySchedule schedule(production);
        // Uses the first active strip board of the main unit as the block both days are added to.
        const QString block = schedule.activeStripBoardsForUnit(production.mainUnitUUID()).first().uuid();
        for (const QDate& date : {QDate(2024, 5, 2), QDate(2024, 5, 3)})
            days << AddShootDayController(production, env.ui, env.notifications)
                        .save({date, production.mainUnitUUID(), block})
                        .stripBoardDayUUID;
        window = new ShootDaysWindow(*document, env.app);
    }
    // ClosesWithTheDocument sets window to null after the window deletes itself, so this delete
    // does nothing there.
    void TearDown() override { delete window; }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
    QStringList days;
    ShootDaysWindow* window = nullptr;
};

TEST_F(ShootDaysWindowView, ListsTheDaysAndShowsTheSelectedOne) {
    EXPECT_EQ(window->dayList()->count(), 4);  // two report groups, two days
    // The day panel stays hidden until a day row is selected.
    EXPECT_TRUE(window->dayPanel()->isHidden());
    // Row 3 is the second day, so its title is "Day 2" and the controller's current day is
    // days[1]. Row 1 is the first day.
    window->dayList()->setCurrentRow(3);
    EXPECT_FALSE(window->dayPanel()->isHidden());
    EXPECT_EQ(window->titleField()->text(), QStringLiteral("Day 2"));
    EXPECT_EQ(window->controller().currentDayUUID(), days[1]);
    EXPECT_FALSE(window->button(QStringLiteral("deleteShootDay"))->isHidden());
}

TEST_F(ShootDaysWindowView, AnInvalidTypedTimeIsPutBackAndAStampIsShown) {
    window->dayList()->setCurrentRow(1);
    QLineEdit* crewCall = window->clockTimes()->fieldFor(QStringLiteral("crewCallTime"));
    ASSERT_NE(crewCall, nullptr);
    crewCall->setText(QStringLiteral("half past"));
    crewCall->setModified(true);
    emit crewCall->editingFinished();
    // The refused text is cleared, because the first day has no crew call time stored yet.
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("You have entered an invalid time."));
    EXPECT_EQ(crewCall->text(), QString());

    // The stamp button writes a time into the script wrap field, which was empty before.
    window->findChild<QToolButton*>(QStringLiteral("record_scriptWrapTime"))->click();
    EXPECT_FALSE(window->clockTimes()->fieldFor(QStringLiteral("scriptWrapTime"))->text().isEmpty());
}

TEST_F(ShootDaysWindowView, ARefusedTitleIsPutBack) {
    window->dayList()->setCurrentRow(1);
    // The first day is renamed to "Day 2", the title the second day already carries. The edit is
    // refused and "Day 1" is put back.
    window->titleField()->setText(QStringLiteral("Day 2"));
    window->titleField()->setModified(true);
    emit window->titleField()->editingFinished();
    EXPECT_EQ(window->titleField()->text(), QStringLiteral("Day 1"));
}

// A double-click on a logged slate or on a setup opens that setup in the shot window.
TEST_F(ShootDaysWindowView, ADoubleClickedSlateOrSetupOpensItsSetup) {
    const MailHandoff mail = MailHandoff::fromUserDefaults(env.app.defaults());
    ShotWindowServices services{*document->currentProduction(), env.ui, env.notifications, mail,
                                [] { return QDateTime::currentDateTime(); }, TimecodeSource::from(env.app.timecode())};
    // A shot window controller on the first day, in "SHOT" mode, rolls camera 1 twice.
    ShotWindowController shots(services, document->lastSelectedEpisodeUUID(), days[0], QStringLiteral("SHOT"));
    ASSERT_TRUE(shots.open());
    shots.rollCamera(1);
    shots.rollCamera(1);
    window->dayList()->setCurrentRow(1);
    // Lets queued updates run, so the slate grid reflects the rolls before its rows are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(window->slateGrid()->model()->rowCount(), 2);  // the search row, then the clip

    QSignalSpy opened(window, &ShootDaysWindow::setupOpenRequested);
    // A double click on a cell not edited (the take) activates it.
    emit window->slateGrid()->activated(window->slateGrid()->model()->index(1, 1));
    auto* setups = window->findChild<QTableWidget*>(QStringLiteral("setups"));
    ASSERT_EQ(setups->rowCount(), 1);
    emit setups->cellDoubleClicked(0, 0);
    ASSERT_EQ(opened.size(), 2);
    // The slate and the setup both ask to open the same setup, on the first day in "SHOT" mode
    // with the shot controller's current take.
    for (const QList<QVariant>& request : opened) {
        EXPECT_EQ(request.at(0).toString(), days[0]);
        EXPECT_EQ(request.at(1).toString(), QStringLiteral("SHOT"));
        EXPECT_EQ(request.at(2).toString(), shots.currentTake()->uuid());
    }
}

TEST_F(ShootDaysWindowView, ClosesWithTheDocument) {
    QPointer<ShootDaysWindow> watched(window);
    window->show();
    // Emitting closed makes the window schedule its own deletion, and sendPostedEvents carries it
    // out. window is then set to null so TearDown does not delete it again.
    emit document->closed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    window = nullptr;
}

}  // namespace
}  // namespace kestrix
