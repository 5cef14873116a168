/*
 * Tests document commands on an episodic production that the DocumentCommands fixture creates
 * fresh for each test. A command that asks first is run with a queued NO and then a queued YES.
 * Its effect is read back from the episode list, the production's settings and store tables, the
 * user defaults and the last recorded message. Message texts are compared literally or through
 * Messages::text keys.
 */
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "model/Production.h"
#include "ui/Messages.h"

namespace kestrix {
namespace {

using test::TestEnvironment;

// Episode numbers in list order, so whole episode lists can be compared at once.
QStringList episodeNumbers(const Document& document) {
    QStringList numbers;
    for (const Record& episode : document.episodes()) numbers << episode.text(QStringLiteral("episodeNumber"));
    return numbers;
}

class DocumentCommands : public ::testing::Test {
protected:
    void SetUp() override {
        document = env.create(QStringLiteral("Series.kestrixss"), AppController::Episodic);
        // A fatal failure in SetUp skips the test body, so production() never reaches a null
        // document.
        ASSERT_TRUE(document);
    }
    Production& production() { return *document->currentProduction(); }

    TestEnvironment env;
    std::unique_ptr<Document> document;
};

TEST_F(DocumentCommands, AddingAnEpisodeAsksAndSelectsIt) {
    // After NO the list stays {"1"} and the totals control stays hidden.
    env.ui.answerButton(QStringLiteral("NO"));
    document->addEpisode();
    EXPECT_EQ(episodeNumbers(*document), QStringList{QStringLiteral("1")});
    EXPECT_FALSE(document->configureForCurrentUser().showTotalsControl);

    // YES adds episode 2, selects it at index 1, stores its uuid as the last selection and shows
    // the totals control.
    env.ui.answerButton(QStringLiteral("YES"));
    document->addEpisode();
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Are you sure you want to add a new episode?"));
    EXPECT_EQ(episodeNumbers(*document), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(document->selectedEpisodeIndex(), 1);
    EXPECT_EQ(document->lastSelectedEpisodeUUID(), document->episodes()[1].uuid());
    EXPECT_TRUE(document->configureForCurrentUser().showTotalsControl);
    // The new episode is placed in the production's main unit.
    EXPECT_EQ(document->episodes()[1].text(QStringLiteral("unitUUID")), production().mainUnitUUID());
}

TEST_F(DocumentCommands, RenumberingAnEpisodeRefusesANumberInUse) {
    env.ui.answerButton(QStringLiteral("YES"));
    document->addEpisode();  // episode 2, selected

    struct Case {
        const char* typed;
        const char* answer;
        bool changed;
        const char* message;  // the last alert, when refused
    };
    // The cases run in order against one document. A number already in use is refused with its own
    // message, NO keeps 2, the first YES renumbers to 7, and typing 7 again returns false.
    const Case cases[] = {
        {"1", "Yes", false, "That episode number already exists."},
        {"7", "No", false, "Are you sure you want to change the episode number?"},
        {"7", "Yes", true, nullptr},
        {"7", "Yes", false, nullptr},  // the same number: nothing to ask
    };
    for (const auto& c : cases) {
        // Clearing before each case leaves last() showing only this case's alert.
        env.ui.clear();
        env.ui.answerButton(QString::fromLatin1(c.answer));
        EXPECT_EQ(document->changeEpisodeNumber(QString::fromLatin1(c.typed)), c.changed) << c.typed;
        if (c.message) {
            EXPECT_EQ(env.ui.last()->message, QString::fromLatin1(c.message));
        }
    }
    // Episode 1 is untouched, and episode 2 is now 7.
    EXPECT_EQ(episodeNumbers(*document), (QStringList{QStringLiteral("1"), QStringLiteral("7")}));
}

TEST_F(DocumentCommands, DeletingAnEpisodeSelectsAStillValidOne) {
    // A second episode is added so that deleting is offered.
    env.ui.answerButton(QStringLiteral("YES"));
    document->addEpisode();
    EXPECT_TRUE(document->configureForCurrentUser().showDeleteEpisode);
    env.ui.answerButton(QStringLiteral("YES"));
    document->deleteEpisode();
    EXPECT_EQ(episodeNumbers(*document), QStringList{QStringLiteral("1")});
    // Deleting the selected second episode moves the selection to index 0 and stores that
    // episode's uuid.
    EXPECT_EQ(document->selectedEpisodeIndex(), 0);
    EXPECT_EQ(document->lastSelectedEpisodeUUID(), document->episodes()[0].uuid());
    // The last episode can never be deleted.
    EXPECT_FALSE(document->configureForCurrentUser().showDeleteEpisode);
    // The stored totals tab reads 0 after the deletion.
    EXPECT_EQ(env.defaults.integer(QString::fromLatin1(keys::SceneTotalsSelectedTab)), 0);
}

TEST_F(DocumentCommands, AStoredEpisodeThatNoLongerExistsSelectsTheFirstAndKeepsTheStoredValue) {
    env.ui.answerButton(QStringLiteral("YES"));
    document->addEpisode();
    const QString key = QString::fromLatin1(keys::LastSelectedEpisodeFormat).arg(production().productionUUID());
    // A value that matches no episode is written under this production's last-episode key.
    env.defaults.setValue(key, QStringLiteral("gone"));
    // windowWillClose ends the first document before the same file is opened again.
    document->windowWillClose();
    auto reopened = env.open(QStringLiteral("Series.kestrixss"));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->selectedEpisodeIndex(), 0);
    // Reopening falls back to index 0 but leaves the stored value as it was.
    EXPECT_EQ(env.defaults.string(key), QStringLiteral("gone"));
}

TEST_F(DocumentCommands, PermissionsFollowOwnerCreatorAndScriptManager) {
    // The creating user starts with episode controls, script buttons and the title lock.
    EXPECT_TRUE(document->configureForCurrentUser().showEpisodeControls);
    EXPECT_TRUE(document->configureForCurrentUser().showScriptButtons);
    EXPECT_TRUE(document->configureForCurrentUser().showTitleLock);

    // Another participant joins: neither owner nor creator.
    Record colleague = production().newRecord(QStringLiteral("tblParticipant"));
    colleague.setValue(QStringLiteral("vizirivuDavuroUserUUID"), QStringLiteral("colleague-account"));
    production().insert(colleague);
    // The signed-in uuid switches to the colleague, and the document then rereads its current
    // participant for this production.
    env.app.setCurrentUserVizirivuDavuroUserUUID(QStringLiteral("colleague-account"));
    document->setCurrentUserForCurrentProduction();
    DocumentPermissions permissions = document->configureForCurrentUser();
    EXPECT_FALSE(permissions.showScriptButtons);
    EXPECT_FALSE(permissions.showTitleLock);
    EXPECT_FALSE(permissions.showDeleteEpisode);

    // Made the episode's script manager, the colleague may change the script.
    Record episode = *document->selectedEpisode();
    // The episode is saved and reloaded so the document sees its new script manager.
    episode.setValue(QStringLiteral("scriptManagerParticipantUUID"), colleague.uuid());
    production().save(episode);
    document->reloadEpisodes();
    EXPECT_TRUE(document->configureForCurrentUser().showScriptButtons);
}

TEST_F(DocumentCommands, TitleEditsRefuseAnEmptyTitleAndLockOnlyWhenSaved) {
    EXPECT_TRUE(document->titleEditable());  // a new file starts unlocked
    // A title of only blanks is refused with MESSAGE9, and the title stays "Series", the name the
    // file was created under.
    EXPECT_FALSE(document->endTitleEdit(QStringLiteral("   ")));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE9"));
    EXPECT_EQ(production().title(), QStringLiteral("Series"));

    // Locking with a title that differs from the stored one leaves the title editable and shows
    // MESSAGE1001.
    document->changeTitleLock(QStringLiteral("Unsaved"));
    EXPECT_TRUE(document->titleEditable());
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE1001"));

    ASSERT_TRUE(document->endTitleEdit(QStringLiteral("Harbour Lights")));
    // The stored title now matches, so locking succeeds and the window takes the production title.
    document->changeTitleLock(QStringLiteral("Harbour Lights"));
    EXPECT_FALSE(document->titleEditable());
    EXPECT_EQ(document->windowTitle(), QStringLiteral("Harbour Lights"));
}

TEST_F(DocumentCommands, ProductionOptionsStoreTheirSettings) {
    const QString stopwatch = QString::fromLatin1(keys::UseStopWatchForTakeTimeFlag);
    EXPECT_FALSE(document->isOptionChecked(stopwatch));
    // The stopwatch flag toggles plainly from empty to "1" and back to "0".
    document->menuToggleOption(stopwatch);
    EXPECT_EQ(production().settingValueForKey(stopwatch), QStringLiteral("1"));
    document->menuToggleOption(stopwatch);
    EXPECT_EQ(production().settingValueForKey(stopwatch), QStringLiteral("0"));

    // The show-times flags turn only "0" into "1".
    const QString longForm = QString::fromLatin1(keys::LongFormShowTimesFlag);
    // A stored "0" becomes "1", and anything else, including empty and "x", becomes "0".
    for (const auto& [stored, expected] : {std::pair{"0", "1"}, {"1", "0"}, {"", "0"}, {"x", "0"}}) {
        production().setSettingValue(QString::fromLatin1(stored), longForm);
        document->menuToggleOption(longForm);
        EXPECT_EQ(production().settingValueForKey(longForm), QString::fromLatin1(expected)) << stored;
    }

    const QString method = QString::fromLatin1(keys::SlateNumberingMethod);
    const QString paper = QString::fromLatin1(keys::PaperSize);
    // Each numbering choice is stored as its number and also sets the paper size: 2 gives A4, 1
    // gives LETTER and 3 gives A4 again.
    for (const auto& [choice, size] : {std::pair{2, "A4"}, {1, "LETTER"}, {3, "A4"}}) {
        document->chooseSlateNumberingMethod(choice);
        EXPECT_EQ(production().settingValueForKey(method), QString::number(choice));
        EXPECT_EQ(production().settingValueForKey(paper), QString::fromLatin1(size));
    }
    document->chooseProgressReportStyle(2);
    EXPECT_EQ(production().settingValueForKey(QString::fromLatin1(keys::ProgressReportStyle)), QStringLiteral("2"));
}

TEST_F(DocumentCommands, NumberingDialogueIsConfirmedBeforeItIsErased) {
    // One scene in the first episode with three parts in page order 0, 1 and 2. The middle part
    // has partType 2 and the others 3.
    Record scene = production().newRecord(QStringLiteral("tblScene"));
    scene.setValue(QStringLiteral("episodeUUID"), document->episodes()[0].uuid());
    production().insert(scene);
    for (int i = 0; i < 3; ++i) {
        Record part = production().newRecord(QStringLiteral("tblScriptPart"));
        part.setValue(QStringLiteral("sceneUUID"), scene.uuid());
        part.setValue(QStringLiteral("partType"), i == 1 ? 2 : 3);
        part.setValue(QStringLiteral("pageOrder"), i);
        production().insert(part);
    }
    const QString flag = QString::fromLatin1(keys::NumberDialogueFlag);
    const auto numbers = [&] {
        QStringList result;
        for (const Record& part : production().store().select(QStringLiteral("tblScriptPart"), {}, {},
                                                               QStringLiteral("pageOrder")))
            result << part.text(QStringLiteral("dialogueNumber"));
        return result;
    };
    // Turning the flag on numbers the first and third parts 1 and 2 by page order and leaves the
    // partType 2 part blank.
    document->menuToggleOption(flag);
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1"), QString(), QStringLiteral("2")}));

    // Turning it off asks with MESSAGE1028, and NO keeps the flag at "1".
    env.ui.answerButton(QStringLiteral("NO"));
    document->menuToggleOption(flag);
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE1028"));
    EXPECT_EQ(production().settingValueForKey(flag), QStringLiteral("1"));

    // YES sets the flag to "0" and blanks every dialogue number.
    env.ui.answerButton(QStringLiteral("YES"));
    document->menuToggleOption(flag);
    EXPECT_EQ(production().settingValueForKey(flag), QStringLiteral("0"));
    EXPECT_EQ(numbers(), (QStringList{QString(), QString(), QString()}));
}

TEST_F(DocumentCommands, ResettingTheScriptChangesLogRemovesAddedAndRemovedEntriesOnly) {
    Record revision = production().newRecord(QStringLiteral("tblScriptRevision"));
    revision.setValue(QStringLiteral("episodeUUID"), document->lastSelectedEpisodeUUID());
    production().insert(revision);
    // Four log entries, with changeType 1 to 4, all under one revision of the selected episode.
    for (int type : {1, 2, 3, 4}) {
        Record entry = production().newRecord(QStringLiteral("tblEighthsChanged"));
        entry.setValue(QStringLiteral("changeType"), type);
        entry.setValue(QStringLiteral("scriptRevisionUUID"), revision.uuid());
        production().insert(entry);
    }
    // NO leaves all four entries.
    env.ui.answerButton(QStringLiteral("NO"));
    document->resetEighthsChangesLog();
    EXPECT_EQ(production().store().count(QStringLiteral("tblEighthsChanged")), 4);

    env.ui.answerButton(QStringLiteral("YES"));
    // YES removes exactly two of the four entries and reports the reset.
    document->resetEighthsChangesLog();
    EXPECT_EQ(production().store().count(QStringLiteral("tblEighthsChanged")), 2);
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("The script changes log has been reset."));
}

TEST_F(DocumentCommands, ClosingAsksFirstAndCompactingReports) {
    // Compacting reports its result with MESSAGE1030.
    document->menuFCompactFile();
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE1030"));
    env.ui.answerButton(QStringLiteral("NO"));
    // windowShouldClose asks: NO keeps the window and YES allows closing. The document stays in
    // the controller's list until windowWillClose.
    EXPECT_FALSE(document->windowShouldClose());
    env.ui.answerButton(QStringLiteral("YES"));
    EXPECT_TRUE(document->windowShouldClose());
    EXPECT_EQ(env.app.documents().size(), 1);
    document->windowWillClose();
    EXPECT_TRUE(env.app.documents().isEmpty());
}

}  // namespace
}  // namespace kestrix
