/*
 * Tests the two search fields of the scene lists controller. A scene search matches numbers,
 * ranges, lists, headings and slugs in the selected episode, and a script search matches script
 * text and character cues. SetUp builds seven scenes in script order, 1, 2, 2A, 3, 10, 11 and 12,
 * and gives scene 12 its own heading, slug and two script parts. The tests drive the fields
 * through the edit-ending calls and read the rows, the result text and the buttons. They also
 * cover how the two fields clear each other and skip a repeated search, and how an episodic
 * production widens the script search.
 */
#include "SceneListsFixture.h"

namespace kestrix {
namespace {

class SceneListsSearch : public test::SceneListsFixture {
protected:
    void SetUp() override {
        SceneListsFixture::SetUp();
        // These scenes get sort orders 1 to 6, and scene 12 gets 7.
        for (const char* number : {"1", "2", "2A", "3", "10", "11"}) addScene(QString::fromLatin1(number));
        Record kitchen = addScene(QStringLiteral("12"));
        kitchen.setValue(QStringLiteral("sceneHeading"), QStringLiteral("EXT. HARBOUR - NIGHT"));
        kitchen.setValue(QStringLiteral("slug"), QStringLiteral("The boat leaves"));
        // The new heading and slug are saved before refreshScenes reads them.
        production().save(kitchen);
        // A part of type 3 with the cue ANNA. The word "Anna" is only in the cue, never in the
        // text.
        addScriptPart(kitchen.uuid(), 2, QStringLiteral("Where is the lantern?"), 3, QStringLiteral("ANNA"));
        // The uuid is kept because this part, page order 3, should be the last match for
        // "lantern".
        lantern = addScriptPart(kitchen.uuid(), 3, QStringLiteral("The LANTERN swings."), 2).uuid();
        controller->refreshScenes();
        // Starts each test with no alerts recorded.
        env.ui.clear();
    }
    QString lantern;
};

TEST_F(SceneListsSearch, SceneCriteriaMatchNumbersRangesAndHeadings) {
    struct Case {
        const char* criteria;
        QStringList found;
    };
    // "2a" finds 2A regardless of case, while "2" finds only 2, not 2A. The range 2-10 follows
    // script order and so takes in 2A and 3. "harbour" matches the heading and "boat" the slug.
    const Case cases[] = {
        {"2a", {QStringLiteral("2A")}},
        {"2", {QStringLiteral("2")}},
        {"2-10", {QStringLiteral("2"), QStringLiteral("2A"), QStringLiteral("3"), QStringLiteral("10")}},
        {"1, 11", {QStringLiteral("1"), QStringLiteral("11")}},
        {"harbour", {QStringLiteral("12")}},
        {"boat", {QStringLiteral("12")}},
        {"99", {}},
    };
    for (const Case& c : cases) {
        env.ui.clear();
        controller->endSceneSearchEdit(QString::fromLatin1(c.criteria));
        EXPECT_EQ(sceneNumbers(), c.found) << c.criteria;
        // The count is shown in the window; no alert stops the typing.
        EXPECT_TRUE(env.ui.shown().empty()) << c.criteria;
        EXPECT_EQ(controller->searchResultText(),
                  c.found.isEmpty() ? QStringLiteral("No scenes found.")
                                    : QStringLiteral("One or more matches were found in %1 scenes.").arg(c.found.size()))
            << c.criteria;
    }
    // An empty search clears the result text.
    controller->endSceneSearchEdit(QString());
    EXPECT_TRUE(controller->searchResultText().isEmpty());
}

TEST_F(SceneListsSearch, ScriptTextSearchMarksTheMatchingParts) {
    // Matches "lantern" in the dialogue and "LANTERN" in the action, regardless of case, so two
    // parts are marked.
    controller->endScriptSearchEdit(QStringLiteral("lantern"));
    ASSERT_EQ(sceneNumbers(), QStringList{QStringLiteral("12")});
    const SceneListRow& row = controller->rows().first();
    EXPECT_TRUE(row.criteriaMatch);
    EXPECT_EQ(row.matchingScriptPartUUIDs.size(), 2);
    EXPECT_EQ(row.matchingScriptPartUUIDs.last(), lantern);
    EXPECT_EQ(row.text(SceneColumn::SceneNumber), QStringLiteral("12"));  // a feature has one episode

    // Character cues are searched too.
    controller->endScriptSearchEdit(QStringLiteral("anna"));
    EXPECT_EQ(sceneNumbers(), QStringList{QStringLiteral("12")});
}

// The script search is cleared by the scene search that follows it.
TEST_F(SceneListsSearch, OneFieldClearsTheOtherAndTheSameTextDoesNotSearchAgain) {
    controller->endScriptSearchEdit(QStringLiteral("lantern"));
    controller->endSceneSearchEdit(QStringLiteral("1"));
    EXPECT_TRUE(controller->scriptSearchText().isEmpty());
    EXPECT_EQ(sceneNumbers(), QStringList{QStringLiteral("1")});

    int searches = 0;
    QObject::connect(controller.get(), &SceneListsController::rowsReset, [&] { ++searches; });
    // The same criteria as the last search raise no rowsReset.
    controller->endSceneSearchEdit(QStringLiteral("1"));
    EXPECT_EQ(searches, 0);  // not run again

    // Clearing the field brings back all seven scenes, with no match marks, and forgets the last
    // criteria.
    controller->sceneSearchEdited(QString());
    EXPECT_EQ(controller->rows().size(), 7);
    EXPECT_FALSE(controller->isSearching());
    EXPECT_FALSE(controller->rows().first().criteriaMatch);
    // The forgotten text runs again when typed again.
    searches = 0;
    controller->endSceneSearchEdit(QStringLiteral("1"));
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(controller->searchResultText(), QStringLiteral("One or more matches were found in 1 scenes."));
}

TEST_F(SceneListsSearch, UpAndDownWaitUntilTheSearchIsCleared) {
    // "2-3" leaves 2, 2A and 3. Moving a row down stays disabled while any search is active.
    controller->endSceneSearchEdit(QStringLiteral("2-3"));
    controller->selectRow(0);
    EXPECT_FALSE(controller->buttons().enableDown);
}

class EpisodicSceneSearch : public test::SceneListsFixture {
protected:
    int productionType() const override { return AppController::Episodic; }
};

TEST_F(EpisodicSceneSearch, ScriptSearchCoversEveryEpisodeAndNamesTheEpisode) {
    const Record first = addScene(QStringLiteral("5"));
    addScriptPart(first.uuid(), 2, QStringLiteral("The lighthouse goes dark."), 2);
    // Answers YES to the alert that addEpisode shows.
    env.ui.answerButton(QStringLiteral("YES"));
    document->addEpisode();  // episode 2, now selected
    const Record second = addScene(QStringLiteral("5"));
    addScriptPart(second.uuid(), 2, QStringLiteral("Back at the lighthouse."), 2);

    controller->endScriptSearchEdit(QStringLiteral("LIGHTHOUSE"));
    // Each scene number is followed by its episode number in brackets, which tells the two scene
    // 5s apart.
    EXPECT_EQ(sceneNumbers(), (QStringList{QStringLiteral("5 (1)"), QStringLiteral("5 (2)")}));

    // A scene search stays in the selected episode.
    controller->endSceneSearchEdit(QStringLiteral("5"));
    ASSERT_EQ(controller->rows().size(), 1);
    EXPECT_EQ(controller->rows().first().sceneUUID, second.uuid());
}

}  // namespace
}  // namespace kestrix
