/*
 * Checks how earlier setups are laid out as coverage beside the script. It first tests the bare
 * packing of zones and columns in CoverageLayout. It then follows the full path, where a
 * ShotScriptViewController with coverage shown lists an item for each earlier lined setup of the
 * scene, with its zone, column position, vertical span and neighbouring scenes. The fixture makes
 * each setup through the shot window, sets its shot look through the current camera setting, and
 * lines a strip before the next setup is opened, so the order of calls decides which items exist.
 */
#include <gtest/gtest.h>

#include "LiningFixture.h"
#include "script/lining/CoverageLayout.h"
#include "shots/ShotQueries.h"

namespace kestrix::test {
namespace {

namespace lt = linetypes;

// The expected starts fit zones 40 wide per column, with nominal starts 10, 110, 210, 310 and 410
// and a right end at 510. Three columns in zone 1 reach 130, so zone 2 starts there. Four in zone
// 5 need 160, so it starts at 350. In the fifth case zone 3 runs from 290 to 330 and pushes zone 4
// to 330, while zone 5 keeps 410.
TEST(CoverageLayout, ZonesArePackedAroundTheirNominalStarts) {
    const struct {
        const char* name;
        QList<int> columns;
        QList<double> starts;
    } cases[] = {
        {"one column each", {1, 1, 1, 1, 1}, {10, 110, 210, 310, 410}},
        {"two in zone 1 leave zone 2 at 110", {2, 1, 0, 0, 0}, {10, 110, 210, 310, 410}},
        {"three in zone 1 push zone 2 right", {3, 1, 0, 0, 0}, {10, 130, 210, 310, 410}},
        {"a busy zone 5 moves left to end at 510", {1, 0, 0, 0, 4}, {10, 110, 210, 310, 350}},
        {"pushed zones keep their provisional starts", {4, 3, 1, 1, 1}, {10, 170, 290, 330, 410}},
        {"zone 4 before a crowded zone 5", {0, 0, 0, 2, 3}, {10, 110, 210, 310, 390}},
    };
    for (const auto& c : cases) EXPECT_EQ(CoverageLayout::zoneStarts(c.columns), c.starts) << c.name;
}

// Item 1 has zone 0 and counts as zone 1; it overlaps item 0 from 50 to 100, so it takes the
// second column at 50. Item 2 only touches item 0 at 100 and reuses the first column at 10. Zone 9
// becomes zone 5 at 410, and item 4 overlaps it from 5 to 10, so it moves to 450.
TEST(CoverageLayout, OverlappingItemsTakeNextColumnsAndZonesOutsideTheRangeCountAsTheNearest) {
    static const TableDefinition anyTable{};
    const auto item = [](int zone, double top, double bottom) {
        CoverageItem placed;
        placed.zone = zone;
        placed.top = top;
        placed.bottom = bottom;
        placed.parts << Record(anyTable);
        return placed;
    };
    QList<CoverageItem> items{item(1, 0, 100), item(0, 50, 150), item(1, 100, 200), item(9, 0, 10), item(5, 5, 20)};
    CoverageLayout::place(items);
    const double expected[] = {10, 50, 10, 410, 450};
    for (int i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].lineAt, expected[i]) << i;
    EXPECT_EQ(items[1].zone, 1);
    EXPECT_EQ(items[3].zone, 5);
}

class Coverage : public LiningFixture {
protected:
    // Stores the UUID of the look type with the matching title on the current camera setting of
    // the strip's camera, then saves the setting. An unknown title leaves the setting unchanged
    // but it is still saved.
    void setShotLook(int stripIndex, const QString& look) {
        std::optional<Record> setting = ShotQueries(production()).currentCameraSetting(strip(stripIndex).cameraUUID());
        for (const Record& type : production().store().select(QStringLiteral("tblShotLookType")))
            if (type.text(QStringLiteral("title")) == look)
                setting->setValue(QStringLiteral("shotLookTypeUUID"), type.uuid());
        production().save(*setting);
    }
};

TEST_F(Coverage, EarlierSetupsShowBesideTheScriptInTheirShotLooksZones) {
    newSetup({QStringLiteral("1")});
    setShotLook(0, QStringLiteral("WS"));
    strip().applyCode(lt::OnCamera, at(0));
    newSetup({QStringLiteral("1")});
    setShotLook(0, QStringLiteral("WS"));
    strip().applyCode(lt::OnCamera, at(1));
    // The end of line at half of view 2 stops this second WS setup before view 3, so it overlaps
    // the first setup only above that point.
    strip().applyCode(lt::EndOfLine, at(2, 0.5));
    newSetup({QStringLiteral("1")});
    setShotLook(0, QStringLiteral("CU"));
    strip().applyCode(lt::OnCamera, at(3));
    // This is read after the third setup, so it holds the CU setup's slate, which is checked
    // against the zone-4 item below.
    const QString firstSlate = window->slate();

    newSetup({QStringLiteral("1"), QStringLiteral("2")});
    ASSERT_TRUE(window->addCameraLineCopyingTakes(false));
    // Coverage stays empty until it is switched on, and it empties again when switched off.
    EXPECT_TRUE(script->coverage().isEmpty());
    script->setShowCoverage(true);
    const QList<CoverageItem>& items = script->coverage();
    ASSERT_EQ(items.size(), 3);
    const QList<ScriptTextView>& views = script->column().views();
    const QString scene1 = window->scenesInShot().at(0).uuid();
    const QString scene2 = window->scenesInShot().at(1).uuid();
    // Each top sits 18 above the first view its setup covers. The second item ends at the middle
    // of view 2, where its end of line was coded, and because it overlaps the first item it moves
    // to the second column.
    const struct {
        int zone;
        double lineAt;
        double top;
        double bottom;
    } expected[] = {
        {1, 10, views[0].frame.top() - 18, views[3].frame.bottom()},
        {1, 50, views[1].frame.top() - 18, views[2].frame.center().y()},
        {4, 310, views[3].frame.top() - 18, views[3].frame.bottom()},
    };
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].zone, expected[i].zone);
        EXPECT_EQ(items[i].lineAt, expected[i].lineAt);
        EXPECT_EQ(items[i].top, expected[i].top);
        EXPECT_EQ(items[i].bottom, expected[i].bottom);
        // The item's x is its lineAt shifted right by 178 and 30.
        EXPECT_EQ(items[i].x, 178 + 30 + expected[i].lineAt);
        EXPECT_EQ(items[i].sceneTop, views[0].frame.top());
        EXPECT_EQ(items[i].sceneHeight, script->heightForScene(scene1));
        EXPECT_EQ(items[i].prevSceneUUIDInShot, QString());
        EXPECT_EQ(items[i].nextSceneUUIDInShot, scene2);
    }
    EXPECT_EQ(items[2].slate, firstSlate);
    script->setShowCoverage(false);
    EXPECT_TRUE(script->coverage().isEmpty());
}

}  // namespace
}  // namespace kestrix::test
