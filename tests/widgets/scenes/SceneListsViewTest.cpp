/*
 * Tests the scene list view and its SceneListsController over a document with one script revision,
 * "White", and three scenes numbered 1 to 3. Scene 2 is excluded, and every scene lasts 8 eighths
 * and 60 seconds. The controller is built on the document, the scripted UI, the defaults and the
 * notifications; the view is built on the document and the controller. Tests read the table model,
 * the statistics panel, the buttons and the header. They set the search fields and emit their
 * signals, then check that the table rows and the controller follow.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include "../../core/TestEnvironment.h"
#include "app/scenes/SceneListsController.h"
#include "model/Production.h"
#include "scenes/SceneListsView.h"
#include "scenes/SceneRowColours.h"
#include "scenes/SceneStatisticsPanel.h"

namespace kestrix {
namespace {

class SceneListsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        document = env.create(QStringLiteral("View.kestrixss"));
        ASSERT_TRUE(document);
        Production& production = *document->currentProduction();
        Record revision = production.newRecord(QStringLiteral("tblScriptRevision"));
        revision.setValue(QStringLiteral("episodeUUID"), document->selectedEpisode()->uuid());
        revision.setValue(QStringLiteral("title"), QStringLiteral("White"));
        production.insert(revision);
        // Each pair is a scene number and its includedFlag. sortOrder counts up from 1, so the
        // rows appear as 1, 2, 3.
        const std::pair<const char*, int> scenes[] = {{"1", 1}, {"2", 0}, {"3", 1}};
        int order = 0;
        for (const auto& [number, included] : scenes) {
            Record scene = production.newRecord(QStringLiteral("tblScene"));
            scene.setValue(QStringLiteral("episodeUUID"), document->selectedEpisode()->uuid());
            scene.setValue(QStringLiteral("sceneNumber"), QString::fromLatin1(number));
            // With 8 eighths a scene, the two included scenes give 16 eighths, shown as "2" total
            // pages. Their 60 seconds each give an ERT of "2:00".
            scene.setValue(QStringLiteral("scriptedEighths"), 8);
            scene.setValue(QStringLiteral("estimatedRunningTime"), 60);
            scene.setValue(QStringLiteral("includedFlag"), included);
            scene.setValue(QStringLiteral("currentVersionFlag"), 1);
            scene.setValue(QStringLiteral("sortOrder"), ++order);
            scene.setValue(QStringLiteral("scriptRevisionUUID"), revision.uuid());
            production.insert(scene);
        }
        // The controller exists before the view, which is built from it and shows its rows.
        controller = std::make_unique<SceneListsController>(*document, env.ui, env.defaults, env.notifications);
        view = std::make_unique<SceneListsView>(*document, *controller);
    }

    // The view is never shown, so isVisible() would be false for every button. isVisibleTo() asks
    // whether the button would be visible once the view is.
    bool shown(const char* button) const { return view->button(QString::fromLatin1(button))->isVisibleTo(view.get()); }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
    std::unique_ptr<SceneListsController> controller;
    std::unique_ptr<SceneListsView> view;
};

TEST_F(SceneListsViewTest, ShowsEveryColumnAndColoursTheRows) {
    QAbstractItemModel* model = view->table()->model();
    // The excluded scene still has a row, so the table holds 3 rows while the statistics count
    // only 2 scenes.
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), kSceneColumnCount);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Scene"));
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), QStringLiteral("2"));
    EXPECT_EQ(model->data(model->index(1, int(SceneColumn::Revision))).toString(), QStringLiteral("White"));
    // Row 1 is excluded scene 2 and gets the orange background. The included row 0 has no
    // background role value at all.
    EXPECT_EQ(model->data(model->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(), kestriXOrange());
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(view->statisticsPanel()->value(QStringLiteral("totalScenes"))->text(), QStringLiteral("2"));
    EXPECT_EQ(view->statisticsPanel()->value(QStringLiteral("totalPages"))->text(), QStringLiteral("2"));
    EXPECT_EQ(view->statisticsPanel()->value(QStringLiteral("ert"))->text(), QStringLiteral("2:00"));
    EXPECT_FALSE(view->statisticsPanel()->totalsControl()->isVisibleTo(view.get()));
}

TEST_F(SceneListsViewTest, ButtonsFollowTheListAndTheSelection) {
    EXPECT_TRUE(shown("sceneAdd"));
    EXPECT_TRUE(shown("script"));
    EXPECT_FALSE(shown("makeSceneCurrent"));
    EXPECT_FALSE(view->button(QStringLiteral("sceneDelete"))->isEnabled());

    // Selecting a row in the table sets the controller's selected row, which enables delete and
    // move-up.
    view->table()->selectRow(1);
    EXPECT_EQ(controller->selectedRow(), 1);
    EXPECT_TRUE(view->button(QStringLiteral("sceneDelete"))->isEnabled());
    EXPECT_TRUE(view->button(QStringLiteral("sceneUp"))->isEnabled());

    // Tab 1 is the previous-versions list, where adding is hidden and making a scene current is
    // offered. Tab 2 offers wish scenes, whose delete stays disabled while nothing is selected
    // there.
    view->listTabs()->setCurrentIndex(1);
    EXPECT_EQ(controller->currentScenesList(), SceneList::PreviousVersions);
    EXPECT_FALSE(shown("sceneAdd"));
    EXPECT_TRUE(shown("makeSceneCurrent"));
    view->listTabs()->setCurrentIndex(2);
    EXPECT_TRUE(shown("wishSceneAdd"));
    EXPECT_FALSE(view->button(QStringLiteral("wishSceneDelete"))->isEnabled());
}

TEST_F(SceneListsViewTest, SearchFieldsDriveTheController) {
    // setText does not emit editingFinished, so the signal is emitted by hand to run the search.
    // The range "2-3" matches scenes 2 and 3, leaving 2 rows.
    view->sceneSearchField()->setText(QStringLiteral("2-3"));
    emit view->sceneSearchField()->editingFinished();
    EXPECT_EQ(view->table()->model()->rowCount(), 2);
    // Searching the script for text no scene contains leaves no rows.
    view->scriptSearchField()->setText(QStringLiteral("nowhere"));
    emit view->scriptSearchField()->editingFinished();
    EXPECT_TRUE(view->sceneSearchField()->text().isEmpty());  // the controller cleared it
    EXPECT_EQ(view->table()->model()->rowCount(), 0);
    // An edit that empties the script search field brings all 3 rows back.
    emit view->scriptSearchField()->textEdited(QString());
    EXPECT_EQ(view->table()->model()->rowCount(), 3);
}

}  // namespace
}  // namespace kestrix

namespace kestrix {
namespace {

// The scene list shows its sort column, fits its columns to their content
// until the user sets widths, and shows a search's count in the window.
TEST_F(SceneListsViewTest, TheListShowsItsSortItsWidthsAndTheSearchCount) {
    // The sort indicator is shown on section 0, the scene number column.
    QHeaderView* header = view->table()->horizontalHeader();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 0) << "sorted by scene number";

    // Section 1 is resized after this call, and a second view reading the same defaults then gets
    // 333. So the width saved after the call reaches env.defaults.
    view->rememberColumnWidths(env.defaults);
    header->resizeSection(1, 333);
    SceneListsView again(*document, *controller);
    again.rememberColumnWidths(env.defaults);
    EXPECT_EQ(again.table()->horizontalHeader()->sectionSize(1), 333);

    // Clears earlier prompts, so shown() reflects only this search.
    env.ui.clear();
    // "1, 3" matches scenes 1 and 3. The count of 2 goes to the searchResult label and raises no
    // modal alert.
    view->sceneSearchField()->setText(QStringLiteral("1, 3"));
    emit view->sceneSearchField()->editingFinished();
    EXPECT_TRUE(env.ui.shown().empty()) << "no modal alert";
    EXPECT_EQ(view->searchResult()->text(), QStringLiteral("One or more matches were found in 2 scenes."));
}

}  // namespace
}  // namespace kestrix
