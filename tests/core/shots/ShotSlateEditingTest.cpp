/*
 * Tests editing a setup's slate through the slate field. The fixture builds two shoot days: day 1
 * has slate 30 with takes 1 to 5, today already has slate 40, and then the window opens a second
 * setup today. changeSlate returns a SlateEdit that says whether the edit was accepted, what the
 * field should show and whether focus stays. Button answers queued on env.ui reply to each
 * question it asks. takeNumbers and storedSlate read back from the store, so the checks see what
 * was saved, not only what the controller returns.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"

namespace kestrix::test {
namespace {

class ShotSlateEditing : public ShotFixture {
protected:
    void SetUp() override {
        setSetting(keys::SlateNumberingMethod, QStringLiteral("2"));
        addScene(QStringLiteral("24"));
        earlierDay = addDay(1, QDate(2025, 3, 3));
        today = addDay(2, QDate(2025, 3, 4));
        // Day 1 shot slate 30 with takes 1 to 5.
        auto earlier = openWindow(earlierDay);
        // Confirms the change, so slate 30 is accepted on day 1.
        env.ui.answerButton(QStringLiteral("YES"));
        ASSERT_TRUE(earlier->changeSlate(QStringLiteral("30")).accepted);
        earlier->addCameraLineCopyingTakes(false);
        // Five rolls leave slate 30 with takes 1 to 5, and an earlier-day slate reused today
        // continues from these.
        for (int take = 0; take < 5; ++take) rollAndCut(*earlier, 20);
        // Today: slate 40 already shot, then a new setup.
        auto first = openWindow(today);
        env.ui.answerButton(QStringLiteral("YES"));
        ASSERT_TRUE(first->changeSlate(QStringLiteral("40")).accepted);
        // This second window today gets running slate 41, which the 45 case's confirmation message
        // shows.
        window = openWindow(today);
        window->addCameraLineCopyingTakes(false);
        // Drops leftover answers and shown alerts so that none of them reaches a test.
        env.ui.clear();
    }

    // The rows come back ordered by takeNumber, so gaps and renumbering show in sequence.
    QList<int> takeNumbers() {
        QList<int> numbers;
        for (const Record& take : production().store().select(QStringLiteral("tblTake"), QStringLiteral("shotUUID = ?"),
                                                              {window->currentShot()->uuid()}, QStringLiteral("takeNumber")))
            numbers << int(take.integer(QStringLiteral("takeNumber")));
        return numbers;
    }

    QString storedSlate() {
        return production().get(QStringLiteral("tblShot"), window->currentShot()->uuid())->text(QStringLiteral("slates"));
    }

    QString earlierDay;
    QString today;
    std::unique_ptr<ShotWindowController> window;
};

TEST_F(ShotSlateEditing, EveryRuleOfTheSlateField) {
    struct Case {
        const char* typed;
        QStringList answers;
        bool accepted;
        const char* field;  // what the field shows afterwards ("" = the old slate)
        bool keepFocus;
        const char* lastMessage;
    };
    // Each refusal path in turn: an empty slate, a declined confirmation, a slate already used
    // today, and an earlier-day slate declined at its second question.
    const Case cases[] = {
        {"", {}, false, "", false, "The slate cannot be empty."},
        {"45", {QStringLiteral("NO")}, false, "", false, "Are you sure you want to change the slate from 41 to 45?"},
        // A slate of the day is refused with one alert, and the field gets the setup's own slate back.
        {"40", {}, false, "", false, "already used by another setup of this shoot day"},
        {"30", {QStringLiteral("YES"), QStringLiteral("NO")}, false, "", false, "was used on an earlier shoot day"},
    };
    for (const Case& c : cases) {
        const QString before = window->slate();
        env.ui.clear();
        // Queues only the answers this case consumes; the order matches the order in which the
        // questions are asked.
        for (const QString& answer : c.answers) env.ui.answerButton(answer);
        const ShotWindowController::SlateEdit edit = window->changeSlate(QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.accepted, c.accepted) << c.typed;
        EXPECT_EQ(edit.fieldText, *c.field ? QString::fromLatin1(c.field) : before) << c.typed;
        EXPECT_EQ(edit.keepFocus, c.keepFocus) << c.typed;
        ASSERT_NE(env.ui.last(), nullptr);
        EXPECT_TRUE(env.ui.last()->message.contains(QString::fromLatin1(c.lastMessage))) << env.ui.last()->message.toStdString();
        // In every refused case the stored slate stays as it was.
        EXPECT_EQ(storedSlate(), before) << "nothing is saved for " << c.typed;
    }
    // The refused slate of the day asked nothing before refusing.
    env.ui.clear();
    window->changeSlate(QStringLiteral("40"));
    // Slate 40 is refused with one alert and no confirmation question before it.
    EXPECT_EQ(env.ui.shown().size(), 1u);
}

TEST_F(ShotSlateEditing, AnEarlierDaysSlateContinuesItsTakeNumbers) {
    // The first YES confirms the change and the second accepts reusing day 1's slate.
    env.ui.answerButton(QStringLiteral("YES"));
    env.ui.answerButton(QStringLiteral("YES"));
    const ShotWindowController::SlateEdit edit = window->changeSlate(QStringLiteral("30"));
    EXPECT_TRUE(edit.accepted);
    EXPECT_EQ(storedSlate(), QStringLiteral("30"));
    // The setup's single take becomes 6, following day 1's takes 1 to 5, and the next two rolls
    // record 6 and 7.
    EXPECT_EQ(takeNumbers(), QList<int>{6});
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("6"));
    rollAndCut(*window, 10);
    rollAndCut(*window, 10);
    EXPECT_EQ(takeNumbers(), (QList<int>{6, 7}));
}

TEST_F(ShotSlateEditing, AFreshSlateRenumbersTheTakesFromOneKeepingGaps) {
    for (int take = 0; take < 4; ++take) rollAndCut(*window, 10);  // takes 1 to 4
    env.ui.answerButton(QStringLiteral("YES"));
    env.ui.answerButton(QStringLiteral("YES"));
    // Takes 1 to 4 move past day 1's five takes by the same offset, so they become 6 to 9.
    ASSERT_TRUE(window->changeSlate(QStringLiteral("30")).accepted);  // continues as 6 to 9
    EXPECT_EQ(takeNumbers(), (QList<int>{6, 7, 8, 9}));
    // Deleting take 8 leaves 6, 7 and 9; a slate nobody used gives 1, 2 and 4.
    for (int row = 0; row < window->takeList().size(); ++row)
        if (window->takeList()[row].takeNumber() == 8) {
            // Confirms the deletion asked by takeDelete.
            env.ui.answerButton(QStringLiteral("YES"));
            EXPECT_EQ(window->takeDelete(row), TakeDeletion::Outcome::TakeDeleted);
            break;
        }
    // Slate 99x was never used, so only the change confirmation is asked.
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(window->changeSlate(QStringLiteral("99x")).accepted);
    // The slate is stored in upper case. The renumbering subtracts the same offset, so 6, 7 and 9
    // become 1, 2 and 4 and the gap stays.
    EXPECT_EQ(storedSlate(), QStringLiteral("99X"));
    EXPECT_EQ(takeNumbers(), (QList<int>{1, 2, 4}));
    // The shot's tblSlate row is updated to the new slate along with tblShot.
    EXPECT_EQ(production().store().select(QStringLiteral("tblSlate"), QStringLiteral("shotUUID = ?"),
                                          {window->currentShot()->uuid()})
                  .first()
                  .text(QStringLiteral("slate")),
              QStringLiteral("99X"));
}

}  // namespace
}  // namespace kestrix::test
