/*
 * Checks which setups a facing page lists for a script page. The fixture's slatesByPage builds a
 * ReportFacingPage for each requested page from the stored facing-pages options. It condenses each
 * page into one "page:slates" string, so a test compares a whole run of pages in one assertion.
 * Cases cover a line spanning pages, the today's-shots-only option, and a page with no lined
 * setup.
 */
#include <gtest/gtest.h>

#include "FacingFixture.h"
#include "reports/facing/FacingPageOptions.h"
#include "reports/facing/ReportFacingPage.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class FacingSelection : public FacingFixture {
protected:
    // The slates listed on each script page, as "page:slate,slate".
    QStringList slatesByPage(const QStringList& pages) {
        QStringList listed;
        // One marks object is handed to every page's report, in the listed order.
        FacingPageMarks marks;
        for (const QString& page : pages) {
            FacingPageRequest request;
            request.stripBoardDayUUID = dayUUID;
            request.scriptPage = page;
            // Options are read again for each page, so a test must store them before calling.
            request.options =
                FacingPageOptions::fromSetting(production().settingValueForKey(FacingPageOptions::facingPagesKey()));
            ReportFacingPage report(production(), request, ReportPageSetup::forProduction(production()), marks);
            QStringList slates;
            for (const ReportClip& clip : report.facingPageItems()) slates << clip.slates;
            // Takes of one setup can share a slate, so duplicates are removed while first-seen
            // order is kept. A page with none yields e.g. "14:".
            slates.removeDuplicates();
            listed << page + QLatin1Char(':') + slates.join(QLatin1Char(','));
        }
        return listed;
    }

    QString slateOf(ShotWindowController& window) { return window.currentShot()->text(QStringLiteral("slates")); }
};

TEST_F(FacingSelection, ASetupIsListedOnlyWhereItsLineStarts) {
    auto across = setupOf(QStringLiteral("12"));
    take(*across, 20);
    line(*across, 0, 0, 3);  // page 12 to page 14
    const QString acrossSlate = slateOf(*across);
    across.reset();
    auto second = setupOf(QStringLiteral("12"));
    take(*second, 20);
    line(*second, 0, 2, 3);  // starts on page 13
    const QString secondSlate = slateOf(*second);
    second.reset();
    auto unlined = setupOf(QStringLiteral("13"));
    take(*unlined, 20);
    unlined.reset();

    // The spanning setup shows only on 12, and the unlined one on 13 shows nowhere, so page 13
    // lists only the setup whose line starts there.
    EXPECT_EQ(slatesByPage({u"12"_s, u"13"_s, u"14"_s}),
              QStringList({u"12:"_s + acrossSlate, u"13:"_s + secondSlate, u"14:"_s}));
}

TEST_F(FacingSelection, TodaysShotsOnlyLeavesOutOtherDays) {
    auto today = setupOf(QStringLiteral("12"));
    take(*today, 20);
    line(*today, 0, 0, 1);
    const QString todaySlate = slateOf(*today);
    today.reset();
    const QString otherDay = addDay(2, QDate(2025, 3, 4));
    auto tomorrow = setupOf(QStringLiteral("12"), otherDay);
    take(*tomorrow, 20);
    line(*tomorrow, 0, 1, 1);
    const QString tomorrowSlate = slateOf(*tomorrow);
    tomorrow.reset();

    struct Case {
        bool todaysShotsOnly;
        QString listed;
    };
    for (const Case& c :
         {Case{false, u"12:%1,%2"_s.arg(todaySlate, tomorrowSlate)}, Case{true, u"12:"_s + todaySlate}}) {
        FacingPageOptions options;
        options.setOn(FacingPageOptions::TodaysShotsOnly, c.todaysShotsOnly);
        production().setSettingValue(options.toSetting(), FacingPageOptions::facingPagesKey());
        EXPECT_EQ(slatesByPage({u"12"_s}), QStringList{c.listed}) << c.todaysShotsOnly;
    }
}

TEST_F(FacingSelection, APageWithoutLinedSetupsGivesNoFacingPageAndEachPrintStartsAfresh) {
    auto window = setupOf(QStringLiteral("12"));
    take(*window, 20);
    line(*window, 0, 0, 1);
    window.reset();

    EXPECT_FALSE(makeFacing(u"14"_s)) << "page 14 has no line starting on it";
    // Building the page twice checks that one print leaves nothing behind that would empty the
    // next.
    for (int print = 0; print < 2; ++print) {
        const auto report = makeFacing(u"12"_s);
        ASSERT_TRUE(report) << "print " << print;
        EXPECT_TRUE(dynamic_cast<const ReportFacingPage&>(*report).anyFacingPageItems());
    }
}

}  // namespace

}  // namespace kestrix::test
