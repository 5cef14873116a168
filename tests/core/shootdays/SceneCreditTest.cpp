/*
 * Tests crediting scene eighths and running time to shoot days through SceneCreditController, and
 * how ShootDaysViewController reflects those credits in its scene rows and day totals.
 * ShootDayFixture supplies the production, days, scenes and shots. SetUp adds two days so that
 * credits can land on the current day or on the day before. Controllers report refusals and
 * questions through env.ui, whose queued button answers decide the prompts, and they announce
 * changes through env.notifications.
 */
#include "ShootDayFixture.h"
#include "shootdays/SceneCreditController.h"
#include "ui/Messages.h"
#include "ui/NotificationNames.h"

namespace kestrix {
namespace {

class ShootDaySceneCredit : public test::ShootDayFixture {
protected:
    void SetUp() override {
        ShootDayFixture::SetUp();
        // Added first, this day becomes Day 1 of the main unit, which the history test relies on.
        yesterday = addDay("2024-05-02");
        today = addDay("2024-05-03");
    }
    // Builds a throwaway controller for the scene and passes the numbers as text, as if they were
    // typed into the credit window.
    void credit(const QString& sceneUUID, const QString& dayUUID, int eighths, int seconds) {
        SceneCreditController(production(), env.ui, env.notifications, sceneUUID, dayUUID)
            .addCredit(dayUUID, QString::number(eighths), QString::number(seconds));
    }
    QString yesterday, today;
};

TEST_F(ShootDaySceneCredit, TotalsCountEachCreditsRunningTimeAndEachSceneOnce) {
    // Scene 1 gets two credits today (5+3 eighths, 50+40 s) and scene 2 one (8 eighths, 60 s);
    // scene 3 gets only a credit yesterday, though all three appear in today's shot.
    const QString twice = addScene(QStringLiteral("1"), 16, 120);
    const QString once = addScene(QStringLiteral("2"), 8, 45);
    const QString creditedElsewhere = addScene(QStringLiteral("3"), 8, 30);
    addShot(today, QStringLiteral("1A"), {twice, once, creditedElsewhere});
    credit(twice, today, 5, 50);
    credit(twice, today, 3, 40);
    credit(once, today, 8, 60);
    credit(creditedElsewhere, yesterday, 8, 35);

    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(today);
    const DayTotals& totals = book->totals();
    // Scene 1 counts once despite two credits and scene 3 not at all, giving 2 scenes and 8+8 = 16
    // eighths, shown as 2 pages.
    EXPECT_EQ(totals.scenesCredited, 2);
    EXPECT_EQ(totals.eighthsCredited, 16);
    // The estimate is added per credit, so scene 1's 120 s appears twice: 120+120+45 = 285 s,
    // shown as 4:45. Actual is 50+40+60 = 150 s, and the variance 150-285 = -135 s is shown as
    // -2:15.
    EXPECT_EQ(totals.estimatedSeconds, 120 + 120 + 45);
    EXPECT_EQ(totals.actualSeconds, 150);
    EXPECT_EQ(totals.varianceSeconds(), 150 - 285);
    EXPECT_EQ(totals.pagesCreditedText(), Messages::text("TOTALPAGESCREDITED").arg(QStringLiteral("2")));
    EXPECT_EQ(totals.estimatedRunningTimeText(), Messages::text("TOTALERT").arg(QStringLiteral("4:45")));
    EXPECT_EQ(totals.varianceText(), Messages::text("VARIANCE") + QStringLiteral(": -2:15"));

    ASSERT_EQ(book->scenes().size(), 3);  // every scene shot today, credited or not
    const DaySceneRow& first = book->scenes()[0];
    // Scene 1 has 8 of its 16 scripted eighths credited, leaving 8, so it is only partly credited.
    EXPECT_EQ(first.eighthsCreditedToday, 8);
    EXPECT_EQ(first.totalEighthsCredited, 8);
    EXPECT_EQ(first.remainingEighths(), 8);
    EXPECT_EQ(first.creditState, DaySceneRow::CreditState::PartlyCredited);
    EXPECT_EQ(book->scenes()[2].eighthsCreditedToday, 0);
    // Scene 2 has all 8 scripted eighths credited but no credit marked fully credited, so the row
    // flags it.
    EXPECT_TRUE(book->scenes()[1].pagesCompleteButNotCredited());
}

TEST_F(ShootDaySceneCredit, AddingRefusesAMissingDayEighthsOrSeconds) {
    const QString sceneUUID = addScene(QStringLiteral("4"), 8, 60);
    SceneCreditController crediting(production(), env.ui, env.notifications, sceneUUID, today);
    struct Case {
        QString day;
        const char* eighths;
        const char* seconds;
        const char* message;
    };
    // The day is checked first, then eighths, then seconds; every refusal shares one title and
    // differs only in its message.
    const Case cases[] = {
        {QString(), "3", "20", "MESSAGE104"},
        {today, "", "20", "MESSAGE105"},
        {today, "three", "20", "MESSAGE105"},
        {today, "3", "", "MESSAGE106"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(crediting.addCredit(c.day, QString::fromLatin1(c.eighths), QString::fromLatin1(c.seconds)));
        EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE104TITLE"));
        EXPECT_EQ(env.ui.last()->message, Messages::text(c.message));
    }
    // No refused entry leaves a credit behind.
    EXPECT_TRUE(crediting.creditHistory().isEmpty());
}

TEST_F(ShootDaySceneCredit, ACreditOfNoEighthsAsksWhetherTheSceneIsComplete) {
    struct Case {
        const char* answer;
        bool creditedToday;
    };
    // Each answer gets a fresh scene so that the earlier iteration's credit does not affect the
    // later one.
    for (const Case& c : {Case{"NO", false}, Case{"YES", true}}) {
        const QString sceneUUID = addScene(QStringLiteral("5"), 8, 60);
        SceneCreditController crediting(production(), env.ui, env.notifications, sceneUUID, today);
        env.ui.answerButton(QString::fromLatin1(c.answer));
        // A zero-eighths credit is added either way; only the answer decides whether it completes
        // the scene.
        ASSERT_TRUE(crediting.addCredit(today, QStringLiteral("0"), QStringLiteral("0")));
        EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE107"));
        EXPECT_EQ(scene(sceneUUID).text(QStringLiteral("stripBoardDayCreditedUUID")),
                  c.creditedToday ? today : QString());
        EXPECT_EQ(crediting.creditHistory().first().fullyCredited, c.creditedToday);
    }
}

TEST_F(ShootDaySceneCredit, OneCreditCarriesTheFullyCreditedMarkAndEveryChangeIsAnnounced) {
    const QString sceneUUID = addScene(QStringLiteral("6"), 16, 60);
    QStringList announced;
    QObject::connect(&env.notifications, &NotificationCenter::posted, [&](const QString& name, const QVariant& object) {
        if (name == QString::fromLatin1(notifications::SceneCredited)) announced << object.toString();
    });
    SceneCreditController crediting(production(), env.ui, env.notifications, sceneUUID, today);
    // Yesterday's credit comes first in the history, labelled with its day title and unit.
    ASSERT_TRUE(crediting.addCredit(yesterday, QStringLiteral("6"), QStringLiteral("30")));
    ASSERT_TRUE(crediting.addCredit(today, QStringLiteral("10"), QStringLiteral("40")));
    QList<SceneCreditController::CreditRow> history = crediting.creditHistory();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].day, QStringLiteral("Day 1 - Main Unit"));

    // Marking the second credit takes the mark off the first, so at most one credit of the scene
    // holds it, and the scene records today as its credited day.
    crediting.setFullyCredited(history[0].sceneCreditedUUID, true);
    crediting.setFullyCredited(history[1].sceneCreditedUUID, true);
    history = crediting.creditHistory();
    EXPECT_FALSE(history[0].fullyCredited);
    EXPECT_TRUE(history[1].fullyCredited);
    EXPECT_EQ(scene(sceneUUID).text(QStringLiteral("stripBoardDayCreditedUUID")), today);
    // Scene totals sum all credits: 6+10 = 16 eighths and 30+40 = 70 s.
    EXPECT_EQ(scene(sceneUUID).integer(QStringLiteral("totalEighthsCredited")), 16);
    EXPECT_DOUBLE_EQ(scene(sceneUUID).real(QStringLiteral("totalSecondsCredited")), 70.0);

    // Deleting the marked credit clears the scene's credited day and drops its totals to the
    // remaining 6 eighths.
    crediting.deleteCredit(history[1].sceneCreditedUUID);
    EXPECT_EQ(scene(sceneUUID).text(QStringLiteral("stripBoardDayCreditedUUID")), QString());
    EXPECT_EQ(scene(sceneUUID).integer(QStringLiteral("totalEighthsCredited")), 6);
    // Two adds, two mark changes and one delete give five SceneCredited posts, each carrying the
    // scene UUID.
    EXPECT_EQ(announced.size(), 5);
    EXPECT_EQ(announced.first(), sceneUUID);
}

TEST_F(ShootDaySceneCredit, TheDayBookRefreshesItsScenesWhenASceneIsCredited) {
    const QString sceneUUID = addScene(QStringLiteral("8"), 8, 60);
    addShot(today, QStringLiteral("8A"), {sceneUUID});
    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(today);
    // The book hands out a controller for the scene whose default day is the day being edited.
    std::unique_ptr<SceneCreditController> crediting = book->creditScene(sceneUUID);
    ASSERT_TRUE(crediting);
    EXPECT_EQ(crediting->defaultStripBoardDayUUID(), today);
    // Adding through that controller refreshes the book's rows and totals without any call on the
    // book.
    ASSERT_TRUE(crediting->addCredit(today, QStringLiteral("8"), QStringLiteral("55")));
    ASSERT_EQ(book->scenes().size(), 1);
    EXPECT_EQ(book->scenes().first().eighthsCreditedToday, 8);
    EXPECT_EQ(book->totals().scenesCredited, 1);

    // Changing owe-inserts writes 1 to the scene's flag and refreshes the row.
    book->oweInsertsChanged(sceneUUID, true);
    EXPECT_EQ(scene(sceneUUID).integer(QStringLiteral("oweInsertsFlag")), 1);
    EXPECT_TRUE(book->scenes().first().oweInserts);
}

}  // namespace
}  // namespace kestrix
