/*
 * Checks how facing-page options are written to and read back from a stored setting string: a
 * title, then 27 on/off states, all joined by '|'. The string tests round-trip options through
 * toSetting and fromSetting. The window test drives FacingPageOptionsController with scripted form
 * answers and reads the value it saved under each subject's key. The local states helper builds
 * the expected state part of such strings.
 */
#include <gtest/gtest.h>

#include "FacingFixture.h"
#include "reports/facing/FacingPageOptions.h"
#include "reports/facing/FacingPageOptionsController.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

// Builds the 27-field state string, e.g. "1,3" gives "1|0|1|0|..." followed by 23 more zeros.
// Positions are matched as exact text, so a list with spaces such as "1, 3" would leave state 3
// off.
QString states(const QString& ones) {
    // 27 states, on where `ones` names their position (1-based) in a comma list.
    QStringList elements;
    const QStringList on = ones.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int state = 1; state <= FacingPageOptions::kStateCount; ++state)
        elements << (on.contains(QString::number(state)) ? u"1"_s : u"0"_s);
    return elements.join(QLatin1Char('|'));
}

TEST(FacingPageOptionStrings, StoredStringsReadAsTheirStatesAndMissingStatesAsOff) {
    struct Case {
        const char* name;
        QString stored;
        QString title;
        QList<int> on;
    };
    // Keeps fields 0 to 25, the first 26 states, so the stored string is one state short of the
    // current count and reading must fill in the missing 27th as off.
    const QString twentySix = states(u"1,3,7"_s).section(QLatin1Char('|'), 0, 25);
    // In "short" only three states are present, so the rest read off. In "garbled" only a literal
    // "1" counts, so "yes", "2" and "x" read as off and only state 3 is on.
    const QList<Case> cases = {
        {"missing", {}, {}, {}},
        {"28 elements", u"PAGES|"_s + states(u"1,3,7"_s), u"PAGES"_s, {1, 3, 7}},
        {"27 elements upgraded", u"PAGES|"_s + twentySix, u"PAGES"_s, {1, 3, 7}},
        {"short", u"PAGES|1|0|1"_s, u"PAGES"_s, {1, 3}},
        {"garbled", u"PAGES|yes|2|1|x"_s, u"PAGES"_s, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FacingPageOptions options = FacingPageOptions::fromSetting(c.stored);
        EXPECT_EQ(options.title(), c.title);
        for (int state = 1; state <= FacingPageOptions::kStateCount; ++state)
            EXPECT_EQ(options.isOn(state), c.on.contains(state)) << state;
    }
}

TEST(FacingPageOptionStrings, SavingDropsTheSeparatorFromTheTitleSoNoStateShifts) {
    struct Case {
        QString title;
        QString written;
    };
    // A '|' in the title would split off an extra field and shift every state by one, so saving
    // removes it and keeps the two spaces around it. An empty title is written as the default
    // heading.
    for (const Case& c : {Case{u"DAY | NIGHT"_s, u"DAY  NIGHT"_s}, Case{u""_s, u"SCRIPT FACING PAGE"_s}}) {
        FacingPageOptions options;
        options.setTitle(c.title);
        options.setOn(FacingPageOptions::KeepSlatesTogether, true);
        const QString stored = options.toSetting();
        // KeepSlatesTogether is expected in the third state position.
        EXPECT_EQ(stored, c.written + u"|"_s + states(u"3"_s));
        const FacingPageOptions read = FacingPageOptions::fromSetting(stored);
        EXPECT_EQ(read.title(), c.written);
        EXPECT_TRUE(read.isOn(FacingPageOptions::KeepSlatesTogether));
        EXPECT_FALSE(read.isOn(FacingPageOptions::OneSlatePerPage));
    }
}

class FacingOptionsWindow : public FacingFixture {};

TEST_F(FacingOptionsWindow, TheWindowStoresEachSubjectUnderItsOwnKey) {
    using Subject = FacingPageOptionsController::Subject;
    struct Case {
        Subject subject;
        QString key;
        QString titleEnd;
    };
    const QList<Case> cases = {
        {Subject::FacingPages, FacingPageOptions::facingPagesKey(), u" - Facing Page Options"_s},
        {Subject::DetailedEditorsLog, FacingPageOptions::detailedEditorsLogKey(),
         u" - Detailed Editor's Log Options"_s},
    };
    for (const Case& c : cases) {
        FacingPageOptionsController controller(production(), env.ui, c.subject);
        EXPECT_EQ(controller.windowTitle(), production().title() + c.titleEnd);
        // The form takes the title first, then one answer per entry of choices() in that order.
        // Only ShowShootDay is answered Yes, and it lands in state 7 of the stored string.
        std::vector<QString> answers{u"WRAP | PAGES"_s};
        for (const auto& choice : FacingPageOptionsController::choices())
            answers.push_back(choice.state == FacingPageOptions::ShowShootDay ? u"Yes"_s : u"No"_s);
        env.ui.answerForm(answers);
        ASSERT_TRUE(controller.run());
        // Both subjects save the same answers, each under its own key.
        EXPECT_EQ(production().settingValueForKey(c.key), u"WRAP  PAGES|"_s + states(u"7"_s));
    }
    // A null answer stands for a cancelled form: run returns false and the value written by the
    // last loop pass is left as it was.
    env.ui.answerForm(std::nullopt);
    FacingPageOptionsController cancelled(production(), env.ui, Subject::FacingPages);
    EXPECT_FALSE(cancelled.run());
    EXPECT_EQ(production().settingValueForKey(FacingPageOptions::facingPagesKey()), u"WRAP  PAGES|"_s + states(u"7"_s));
}

}  // namespace

}  // namespace kestrix::test
