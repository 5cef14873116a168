/*
 * Drives a DocumentWindow through its public widgets and commands, checking that the title field,
 * episode selector, production menu options, scene list tabs, child windows, timecode badge and
 * close prompt stay in step with the Document and Production they show. Each test builds a fresh
 * AppController over a settings file and a master data path inside a temporary folder, then
 * creates a production file with openWindow and acts on the window as a user would.
 * ScriptedUserInterface supplies the answers to the window's questions and records what it was
 * shown. Answers are scripted on ui before the action that needs them. openWindow clears what
 * creation recorded, so ui.last() reflects only the test's own actions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/AppController.h"
#include "app/Document.h"
#include "document/DocumentWindow.h"
#include "document/EpisodeSelector.h"
#include "document/ProductionMenu.h"
#include "media/PhotoNavigatorWindow.h"
#include "scenes/SceneListsView.h"
#include "script/ScriptRevisionsWindow.h"
#include "settings/UserDefaults.h"
#include <QTabBar>
#include <QTest>
#include "document/TimecodeBadge.h"
#include "document/TitleEditor.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "style/KestrixColors.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

// Turns a settings-key symbol into a QString; fromLatin1 reads the symbol as Latin-1 text.
QString key(const char* symbol) {
    return QString::fromLatin1(symbol);
}

class DocumentWindowTest : public ::testing::Test {
protected:
    // The pick-lists location is set before the controller is built, so master data lives in the
    // temporary folder rather than at the user's own location. The local account created last is
    // the creator of every production the tests make, which is why the lock test expects the lock
    // button to be shown.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        // The key is a format string whose placeholder is filled with the application name, so the
        // override is stored under this test binary's name.
        defaults->setValue(key(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
    }

    // The window is deleted before the controller it was built over. window is a QPointer, so
    // after a test has closed and deleted the window, data() is null and deleting null does
    // nothing.
    void TearDown() override {
        delete window.data();
        app.reset();
    }

    // The file is named after the title, and the tests expect the new production's title to equal
    // that name. EXPECT rather than ASSERT is used because ASSERT cannot appear in a function that
    // returns a value, so a failed creation still builds the window. The window takes ownership of
    // the Document.
    DocumentWindow* openWindow(const QString& name, int productionType) {
        auto document = std::make_unique<Document>(*app);
        const QString path = folder.filePath(name + QStringLiteral(".kestrixss"));
        EXPECT_EQ(document->createAt(path, productionType, false), Document::Status::Opened);
        window = new DocumentWindow(std::move(document), *app);
        ui.clear();
        return window;
    }

    // Dereferences without a check, so it is only valid while the window is open and has a current
    // production.
    Production& production() { return *window->document().currentProduction(); }
    // Flags come back as the strings "1" and "0", which the option tests compare against.
    QString setting(const char* symbol) { return production().settingValueForKey(key(symbol)); }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
    // Guarded so that tests which close the window can check it was deleted, and so TearDown does
    // not delete it twice.
    QPointer<DocumentWindow> window;
};

TEST_F(DocumentWindowTest, ShowsTheProductionTitleInTheWindowTitleAndTheTitleField) {
    openWindow(QStringLiteral("Harbour Lights"), AppController::Feature);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(window->titleEditor()->field()->text(), QStringLiteral("Harbour Lights"));
}

TEST_F(DocumentWindowTest, EndingATitleEditRenamesTheProduction) {
    openWindow(QStringLiteral("Working Title"), AppController::Feature);
    QLineEdit* field = window->titleEditor()->field();
    ASSERT_FALSE(field->isReadOnly()) << "a new production's title starts unlocked";
    field->setText(QStringLiteral("Final Title"));
    // setText alone does not emit editingFinished, so the test emits it as the field would when
    // Return is pressed or focus leaves.
    emit field->editingFinished();
    EXPECT_EQ(production().title(), QStringLiteral("Final Title"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Final Title"));
}

TEST_F(DocumentWindowTest, TheLockButtonLocksAndUnlocksTheTitle) {
    openWindow(QStringLiteral("Locked"), AppController::Feature);
    QToolButton* lock = window->titleEditor()->lockButton();
    ASSERT_FALSE(lock->isHidden()) << "the creator owns the file";
    // Each click toggles the lock: the first click makes the field read-only and relabels the
    // button Unlock, and the second click reverses both.
    lock->click();
    EXPECT_TRUE(window->titleEditor()->field()->isReadOnly());
    EXPECT_EQ(lock->text(), QStringLiteral("Unlock"));
    lock->click();
    EXPECT_FALSE(window->titleEditor()->field()->isReadOnly());
    EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
}

TEST_F(DocumentWindowTest, AnEpisodicProductionShowsTheEpisodeControls) {
    openWindow(QStringLiteral("Series"), AppController::Episodic);
    EXPECT_FALSE(window->episodeSelector()->isHidden());
    // The combo holds one item per episode in the document.
    EXPECT_EQ(window->episodeSelector()->combo()->count(), window->document().episodes().size());
}

TEST_F(DocumentWindowTest, AFeatureHidesTheEpisodeControls) {
    openWindow(QStringLiteral("Feature"), AppController::Feature);
    EXPECT_TRUE(window->episodeSelector()->isHidden());
}

TEST_F(DocumentWindowTest, AddingAnEpisodeShowsAndSelectsIt) {
    openWindow(QStringLiteral("Series"), AppController::Episodic);
    // The answer is scripted before the click because the add button's question is answered when
    // it is asked.
    ui.answerButton(QStringLiteral("YES"));
    window->episodeSelector()->addButton()->click();
    QComboBox* combo = window->episodeSelector()->combo();
    // A new episodic production has one episode, so adding one gives two. The new episode at index
    // 1 becomes current in both the combo and the document.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(window->document().selectedEpisodeIndex(), 1);
}

TEST_F(DocumentWindowTest, TypingTheNumberOfAnotherEpisodeIsRefusedAndTheNumberRestored) {
    openWindow(QStringLiteral("Series"), AppController::Episodic);
    ui.answerButton(QStringLiteral("YES"));
    // Adding and selecting through the document sets up two episodes with the first current, and
    // the combo is expected to follow.
    window->document().addEpisode();
    window->document().selectEpisode(0);
    QComboBox* combo = window->episodeSelector()->combo();
    const QString first = combo->itemText(0);
    const QString second = combo->itemText(1);
    // Drops the alert recorded for the add, so that afterwards ui.last() can only be the
    // duplicate-number message.
    ui.clear();
    ui.answerButton(QStringLiteral("Yes"));
    combo->lineEdit()->setText(second);
    // A real Return key press goes through the line edit's own key handling rather than a bare
    // editingFinished signal.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(combo->lineEdit(), &enter);
    ASSERT_NE(ui.last(), nullptr);
    EXPECT_EQ(ui.last()->message, QStringLiteral("That episode number already exists."));
    // The refused edit restores the first episode's number in the combo and leaves the selection
    // at 0, rather than switching to the episode that already holds the typed number.
    EXPECT_EQ(combo->currentText(), first);
    EXPECT_EQ(window->document().selectedEpisodeIndex(), 0);
}

TEST_F(DocumentWindowTest, TypingANewNumberRenamesTheSelectedEpisode) {
    openWindow(QStringLiteral("Series"), AppController::Episodic);
    QComboBox* combo = window->episodeSelector()->combo();
    ui.answerButton(QStringLiteral("Yes"));
    combo->lineEdit()->setText(QStringLiteral("107"));
    // With Yes scripted for any confirmation, finishing the edit writes 107 into the selected
    // episode's episodeNumber field and refreshes item 0 of the combo.
    emit combo->lineEdit()->editingFinished();
    EXPECT_EQ(window->document().selectedEpisode()->text(QStringLiteral("episodeNumber")), QStringLiteral("107"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("107"));
}

TEST_F(DocumentWindowTest, TriggeringAnOptionFlipsTheSettingAndItsCheckMark) {
    openWindow(QStringLiteral("Options"), AppController::Feature);
    // optionAction gives null for a key that has no menu item, hence the ASSERT before the action
    // is used.
    QAction* action = window->productionMenu()->optionAction(key(keys::ShowShotLookOnCameraLinesFlag));
    ASSERT_NE(action, nullptr);
    // The starting value is read rather than assumed, so the test holds for whichever default the
    // production starts with.
    const bool before = setting(keys::ShowShotLookOnCameraLinesFlag) == QStringLiteral("1");
    EXPECT_EQ(action->isChecked(), before);
    // trigger() toggles a checkable action and fires it; a setting that was "0" must become "1",
    // and the check mark must turn on.
    action->trigger();
    EXPECT_EQ(setting(keys::ShowShotLookOnCameraLinesFlag), before ? QStringLiteral("0") : QStringLiteral("1"));
    EXPECT_EQ(action->isChecked(), !before);
}

TEST_F(DocumentWindowTest, ChoosingSlateNumberingMethodTwoChecksOnlyThatItem) {
    openWindow(QStringLiteral("Slates"), AppController::Feature);
    window->productionMenu()->slateNumberingMethodAction(2)->trigger();
    EXPECT_EQ(setting(keys::SlateNumberingMethod), QStringLiteral("2"));
    EXPECT_EQ(setting(keys::PaperSize), QStringLiteral("A4"));
    // The three methods act as one exclusive group: after choosing 2, only item 2 is checked and
    // items 1 and 3 are not. The method number is streamed so a failure names the item.
    for (int method = 1; method <= 3; ++method)
        EXPECT_EQ(window->productionMenu()->slateNumberingMethodAction(method)->isChecked(), method == 2) << method;
}

TEST_F(DocumentWindowTest, HidingClipNumbersHidesTheRedEditorsLogItems) {
    openWindow(QStringLiteral("Clips"), AppController::Feature);
    ProductionMenu* menu = window->productionMenu();
    QAction* redCircleOnly = menu->optionAction(key(keys::EditorLogRedCircleOnlyFlag));
    ASSERT_NE(redCircleOnly, nullptr);
    // The red-circle-only option is visible only while clip numbers are shown. If HideClipNumbers
    // starts at "0", the option starts visible.
    const bool hiddenAtStart = setting(keys::HideClipNumbers) == QStringLiteral("1");
    EXPECT_EQ(redCircleOnly->isVisible(), !hiddenAtStart);
    menu->optionAction(key(keys::HideClipNumbers))->trigger();
    // Triggering HideClipNumbers flips the flag, so the option and the red editors log report both
    // take the opposite visibility.
    EXPECT_EQ(redCircleOnly->isVisible(), hiddenAtStart);
    EXPECT_EQ(menu->redEditorsLogReportAction()->isVisible(), hiddenAtStart);
}

TEST_F(DocumentWindowTest, TheSceneListsHaveTheirThreeLists) {
    openWindow(QStringLiteral("Lists"), AppController::Feature);
    QTabBar* lists = window->sceneLists()->listTabs();
    // The count is asserted first so that tabText is never read at an index that does not exist.
    ASSERT_EQ(lists->count(), 3);
    EXPECT_EQ(lists->tabText(0), QStringLiteral("Current Versions"));
    EXPECT_EQ(lists->tabText(1), QStringLiteral("Previous Versions"));
    EXPECT_EQ(lists->tabText(2), QStringLiteral("Wish List"));
}

TEST_F(DocumentWindowTest, TheScriptRevisionsWindowIsOpenedOnce) {
    openWindow(QStringLiteral("Revisions"), AppController::Feature);
    // Triggering the command a second time must reuse the open revisions window rather than make
    // another. Counting works because findChildren finds the revisions window among the document
    // window's children.
    window->command(QStringLiteral("scriptRevisions"))->trigger();
    window->command(QStringLiteral("scriptRevisions"))->trigger();
    EXPECT_EQ(window->findChildren<ScriptRevisionsWindow*>().size(), 1);
}

TEST_F(DocumentWindowTest, ThePhotoNavigatorIsOpenedOnceFromThePhotosMenu) {
    openWindow(QStringLiteral("Photos"), AppController::Feature);
    // Each of the four photo commands must exist; EXPECT_TRUE on the returned pointer checks that
    // it is not null.
    for (const char* name : {"photoNavigator", "scenePhotos", "dayPhotos", "grabPhotos"})
        EXPECT_TRUE(window->command(QString::fromLatin1(name))) << name;
    window->command(QStringLiteral("photoNavigator"))->trigger();
    window->command(QStringLiteral("photoNavigator"))->trigger();
    EXPECT_EQ(window->findChildren<PhotoNavigatorWindow*>().size(), 1);
}

TEST_F(DocumentWindowTest, TheTimecodeLabelFollowsTheTimecodeReference) {
    openWindow(QStringLiteral("Timecode"), AppController::Feature);
    EXPECT_EQ(window->timecodeBadge()->text(), QStringLiteral("Not set"));
    // Setting a reference through the controller turns the badge into a Started: label styled with
    // the red returned by kestriXRed.
    ASSERT_TRUE(app->menuSetTimecode(QDateTime::currentDateTime(), 1, 10, 0, 0, 0));
    EXPECT_TRUE(window->timecodeBadge()->text().startsWith(QStringLiteral("Started: ")));
    EXPECT_TRUE(window->timecodeBadge()->styleSheet().contains(kestriXRed().name()));
    app->menuClearTimecode();  // the scripted answer is YES
    EXPECT_EQ(window->timecodeBadge()->text(), QStringLiteral("Not set"));
}

TEST_F(DocumentWindowTest, ClosingAsksAndKeepsTheWindowOpenOnNo) {
    openWindow(QStringLiteral("Closing"), AppController::Feature);
    ui.answerButton(QStringLiteral("NO"));
    // close() returns false when the window refuses to close; with NO scripted, the document stays
    // open.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->document().isOpen());
    ASSERT_NE(ui.last(), nullptr);
    // The question quotes the production's title in curly quotes.
    EXPECT_TRUE(ui.last()->message.contains(QStringLiteral("“Closing”"))) << "the question names the production";
}

// A stray key after opening must not replace the title.
TEST_F(DocumentWindowTest, ANewProductionStartsInTheSceneListNotInTheTitle) {
    openWindow(QStringLiteral("Harbour Lights"), AppController::Feature);
    window->show();
    // Making the window active lets focusWidget report where the window put its initial focus,
    // without waiting for the window manager.
    QApplication::setActiveWindow(window);
    QLineEdit* title = window->titleEditor()->field();
    EXPECT_FALSE(title->hasFocus());
    EXPECT_FALSE(title->hasSelectedText());
    ASSERT_NE(window->focusWidget(), nullptr);
    // The key goes to whichever widget holds focus. The title staying unchanged in both the field
    // and the production shows that focus did not start in the title.
    QTest::keyClicks(window->focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(title->text(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(production().title(), QStringLiteral("Harbour Lights"));
}

TEST_F(DocumentWindowTest, TheTimecodeBadgeIsNeverNarrowerThanItsText) {
    openWindow(QStringLiteral("Badge"), AppController::Feature);
    window->show();
    ASSERT_TRUE(app->menuSetTimecode(QDateTime::currentDateTime(), 1, 10, 0, 0, 0));
    TimecodeBadge* badge = window->timecodeBadge();
    // The window is shown so its layout has run. The width is then compared with the badge's size
    // hint after the longer Started: text is set.
    EXPECT_GE(badge->width(), badge->sizeHint().width());
    // The style sheet is matched as text, so white written any other way, such as #fff, would fail
    // this check.
    EXPECT_TRUE(badge->styleSheet().contains(QStringLiteral("color: #ffffff"))) << "white on the red badge";
}

TEST_F(DocumentWindowTest, EscapeClosesTheScriptRevisions) {
    openWindow(QStringLiteral("Revisions"), AppController::Feature);
    window->command(QStringLiteral("scriptRevisions"))->trigger();
    QPointer<ScriptRevisionsWindow> revisions = window->findChild<ScriptRevisionsWindow*>();
    ASSERT_FALSE(revisions.isNull());
    // Escape is sent to the revisions window itself. A close may schedule deleteLater, so deferred
    // deletes are flushed, and then the window must either be gone, leaving the QPointer null, or
    // be hidden.
    QApplication::setActiveWindow(revisions);
    QTest::keyClick(revisions, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(revisions.isNull() || !revisions->isVisible());
}

TEST_F(DocumentWindowTest, ClosingOnYesClosesTheDocumentAndDeletesTheWindow) {
    openWindow(QStringLiteral("Closing"), AppController::Feature);
    ui.answerButton(QStringLiteral("YES"));
    EXPECT_TRUE(window->close());
    // The window is deleted later, so posted DeferredDelete events are processed before the
    // QPointer is checked. The controller must hold no documents afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(app->documents().isEmpty());
}

}  // namespace
