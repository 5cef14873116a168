/*
 * Tests drive a shot-logging window through its shortcuts, buttons, fields and grids, then check
 * what its controller, its grids and the production's records hold. The fixture makes a temporary
 * settings file, an application controller with a scripted user interface, and a new document with
 * one scene, a script part and a strip-board day, then opens the window on that day. Most tests
 * first type scene number 24 so that the window has a slate and one camera. They then roll and cut
 * with rollOrCut(1) or roll keys, and finish or read the after-take notes sheet that a cut opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "grid/ClipGridModel.h"
#include "grid/ClipGridTable.h"
#include "grid/ClipGridView.h"
#include "shots/AfterTakeNotes.h"
#include "shots/AfterTakeNotesDialog.h"
#include "shots/InterruptedTakeBar.h"
#include "shots/InterruptedTakes.h"
#include "shots/RollingBanner.h"
#include "shots/ShotWindow.h"
#include "shots/ShotWindowController.h"
#include "shots/TakeNotesWindow.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

// Each test gets a fresh temporary folder, settings, document and window, so takes and notes from
// one test never reach another.
class ShotWindowTest : public ::testing::Test {
protected:
    // Order matters: the app controller needs the defaults, the document needs the app and its
    // local account, and the window needs the day that addSceneAndDay inserts. A failed ASSERT
    // here ends SetUp, and gtest then skips the test body.
    void SetUp() override {
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        // The key is a format string whose %1 is filled with the application name; it points the
        // master-data file into the temporary folder.
        defaults->setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
        document = std::make_unique<Document>(*app);
        ASSERT_EQ(document->createAt(folder.filePath(QStringLiteral("Shots.kestrixss")), AppController::Feature, false),
                  Document::Status::Opened);
        addSceneAndDay();
        window = std::make_unique<ShotWindow>(*document, *app, dayUUID, QStringLiteral("SHOT"));
    }

    // Inserts a scene numbered 24 in the last selected episode, flagged included and current, with
    // one script part of type 1, plus a day titled Day 1. The new document must already hold a
    // strip board, since the day takes the first one in the store.
    void addSceneAndDay() {
        Production& production = *document->currentProduction();
        Record scene = production.newRecord(QStringLiteral("tblScene"));
        scene.setValue(QStringLiteral("episodeUUID"), document->lastSelectedEpisodeUUID());
        scene.setValue(QStringLiteral("sceneNumber"), QStringLiteral("24"));
        scene.setValue(QStringLiteral("includedFlag"), 1);
        scene.setValue(QStringLiteral("currentVersionFlag"), 1);
        production.insert(scene);
        Record part = production.newRecord(QStringLiteral("tblScriptPart"));
        part.setValue(QStringLiteral("sceneUUID"), scene.uuid());
        part.setValue(QStringLiteral("partType"), 1);
        production.insert(part);
        Record day = production.newRecord(QStringLiteral("tblStripBoardDay"));
        day.setValue(QStringLiteral("stripBoardUUID"),
                     production.store().select(QStringLiteral("tblStripBoard")).first().uuid());
        day.setValue(QStringLiteral("title"), QStringLiteral("Day 1"));
        day.setValue(QStringLiteral("accountingDayNumber"), 1);
        production.insert(day);
        // Kept for the window's constructor and for the day grid built in the interrupted-take
        // test.
        dayUUID = day.uuid();
    }

    // findChild searches all descendants by object name and returns null when no child of that
    // name and type exists.
    template <typename T>
    T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // findChildren is recursive, so the parent check keeps only shortcuts owned by the window
    // itself and skips those of nested widgets. Returns the first match, or null.
    QShortcut* shortcutFor(const QKeySequence& keys) {
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            if (shortcut->key() == keys && shortcut->parent() == window.get()) return shortcut;
        return nullptr;
    }

    // The window shown and active, so that its shortcuts take key presses.
    void activate(QWidget* shown) {
        shown->show();
        QApplication::setActiveWindow(shown);
    }

    // The after-take notes open now, if any.
    AfterTakeNotesDialog* openSheet() {
        for (AfterTakeNotesDialog* sheet : window->findChildren<AfterTakeNotesDialog*>())
            if (sheet->isVisible()) return sheet;
        return nullptr;
    }

    // Reads the stored clip record rather than the take list's copy, so the check proves the
    // comment reached the production. The row indexes the controller's take list.
    QString selectComments(int row) {
        const QString uuid = window->controller().takeList().at(row).clip.uuid();
        return document->currentProduction()->get(QStringLiteral("tblClip"), uuid)->text(QStringLiteral("selectComments"));
    }

    // What a grid shows in the cell of its row `row` and column `column`.
    static QString shownIn(ClipGridModel& model, int row, const char* column) {
        for (int i = 0; i < model.columns().size(); ++i)
            if (model.columns()[i].identifier == QString::fromLatin1(column))
                return model.data(model.indexOfClipRow(row, i), Qt::DisplayRole).toString();
        return QStringLiteral("<no column>");
    }
    QString takeCell(int row, const char* column) { return shownIn(window->takeGrid()->model(), row, column); }
    // Maps a take row to its clip UUID through the grid controller's rows; value() yields a
    // default row when the index is out of range.
    QModelIndex takeIndex(int row, const char* column) {
        return window->takeGrid()->cellOf(window->takeGrid()->controller().rows().value(row).clipUUID,
                                          QString::fromLatin1(column));
    }

    // setText alone emits no returnPressed or editingFinished; the Return key event sent straight
    // to the field makes it commit, without the window being shown or focused.
    void typeSceneNumber(const QString& number) {
        auto* field = child<QLineEdit>("sceneNumber");
        field->setText(number);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
    }

    // Members are destroyed in reverse order, so the window goes before the document it refers to
    // and the temporary folder is removed last.
    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
    std::unique_ptr<Document> document;
    QString dayUUID;
    std::unique_ptr<ShotWindow> window;
};

// Ctrl+Return both rolls and cuts. F5, Ctrl+P and Ctrl+R must also be window shortcuts. While
// rolling, the Cut button names F5, new-shot and pick-up are disabled, and closing is refused with
// a warning. After the cut, Circle then Done in the notes sheet sets the take's status.
TEST_F(ShotWindowTest, ShortcutsRollAndCutWithABannerAndTheNotesSheetFollows) {
    typeSceneNumber(QStringLiteral("24"));
    EXPECT_EQ(child<QLineEdit>("slate")->text(), QStringLiteral("24"));
    ASSERT_EQ(window->controller().cameras().size(), 1);

    QShortcut* rollOrCut = shortcutFor(QKeySequence(Qt::CTRL | Qt::Key_Return));
    ASSERT_NE(rollOrCut, nullptr);
    ASSERT_NE(shortcutFor(QKeySequence(Qt::Key_F5)), nullptr);
    ASSERT_NE(shortcutFor(QKeySequence(Qt::CTRL | Qt::Key_P)), nullptr);
    ASSERT_NE(shortcutFor(QKeySequence(Qt::CTRL | Qt::Key_R)), nullptr);

    // Emitting activated runs the connected slots directly, with no active window or key event
    // needed.
    emit rollOrCut->activated();
    EXPECT_TRUE(window->controller().takeRolling());
    EXPECT_FALSE(window->rollingBanner()->isHidden());
    EXPECT_TRUE(window->rollingBanner()->text().startsWith(QStringLiteral("ROLLING")));
    EXPECT_TRUE(child<QPushButton>("rollTake")->text().startsWith(QStringLiteral("CUT\n")));
    EXPECT_TRUE(child<QPushButton>("rollTake")->text().contains(QStringLiteral("F5")));
    EXPECT_FALSE(child<QPushButton>("newShot")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("rollPickUp")->isEnabled());

    // close() returns false when the window ignores its close event. The scripted interface
    // records the message it would have shown.
    EXPECT_FALSE(window->close());  // refused while rolling
    ASSERT_NE(ui.last(), nullptr);
    EXPECT_EQ(ui.last()->title, QStringLiteral("WARNING"));

    emit rollOrCut->activated();
    EXPECT_FALSE(window->controller().takeRolling());
    EXPECT_TRUE(window->rollingBanner()->isHidden());
    EXPECT_TRUE(child<QPushButton>("newShot")->isEnabled());
    auto* sheet = window->findChild<AfterTakeNotesDialog*>(QStringLiteral("afterTakeNotes"));
    ASSERT_NE(sheet, nullptr);
    sheet->findChild<QPushButton*>(QStringLiteral("statusCircle"))->click();
    sheet->findChild<QPushButton*>(QStringLiteral("done"))->click();
    EXPECT_EQ(window->controller().takeList().first().clip.text(QStringLiteral("clipStatus")), QStringLiteral("Circle"));
    EXPECT_EQ(takeCell(0, "clipStatus"), QStringLiteral("Circle"));
    EXPECT_TRUE(window->close());
}

// Text in the notes window is stored by the roll itself, with no editing-finished step; the second
// call cuts, and the title then names scene 24 take 1.
TEST_F(ShotWindowTest, TakeNotesAreStoredWhenEditingEndsAndBeforeARoll) {
    typeSceneNumber(QStringLiteral("24"));
    TakeNotesWindow* notes = window->takeNotesWindow();
    notes->editor()->setPlainText(QStringLiteral("Plane overhead"));
    window->rollOrCut(1);
    EXPECT_EQ(window->controller().takeNote(), QStringLiteral("Plane overhead"));
    window->rollOrCut(1);
    EXPECT_EQ(notes->windowTitle(), QStringLiteral("Notes for 24 Take 1"));
}

TEST_F(ShotWindowTest, RollingWithoutTimecodeWarnsOnceAndTheTakeListSaysNoTimecode) {
    typeSceneNumber(QStringLiteral("24"));
    // Four calls are two takes: roll, cut, roll, cut.
    for (int press = 0; press < 4; ++press) window->rollOrCut(1);
    int warnings = 0;
    // Each bool adds 1 when the title matches, so two rolls without timecode must still give one
    // warning in all shown messages.
    for (const ScriptedUserInterface::Shown& shown : ui.shown()) warnings += shown.title == QStringLiteral("No Timecode");
    EXPECT_EQ(warnings, 1);
    ASSERT_EQ(window->takeGrid()->controller().rows().size(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(takeCell(row, "timecodeIn"), QStringLiteral("No timecode"));
        EXPECT_EQ(takeCell(row, "timecodeOut"), QStringLiteral("No timecode"));
    }
}

// The window goes while its take rolls, as when the application is killed;
// the take shows as interrupted in the next window and in the day's grid.
TEST_F(ShotWindowTest, AnInterruptedTakeIsMarkedAndEndedAtATypedTime) {
    typeSceneNumber(QStringLiteral("24"));
    window->rollOrCut(1);
    const QString takeUUID = window->controller().currentTake()->uuid();
    // The start is stored as text in this format and parsed back so that the typed end time can be
    // derived from it.
    const QDateTime rolled = QDateTime::fromString(
        window->controller().takeList().first().clip.text(QStringLiteral("startDateTime")), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    // Destroying the window while its take rolls leaves the take without a cut; the new window
    // gets its UUID as the fifth argument.
    window.reset();
    window = std::make_unique<ShotWindow>(*document, *app, dayUUID, QStringLiteral("SHOT"), takeUUID);

    auto* bar = window->interruptedTakeBar();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(child<QLabel>("interruptedTakeMessage")->text().contains(QStringLiteral("take 1 rolled at")));
    EXPECT_TRUE(takeCell(0, "displayTakeNumber").startsWith(InterruptedTakes::mark()));
    EXPECT_EQ(takeCell(0, "clipStatus"), QStringLiteral("Interrupted"));
    EXPECT_EQ(window->takeGrid()->model().data(takeIndex(0, "clipStatus"), Qt::ToolTipRole).toString(),
              InterruptedTakes::explanation());
    // A separate day-slates grid, built only from the production, shows the same interrupted mark
    // as the window's own take grid.
    ClipGridController dayGrid({*document->currentProduction(), ui, notifications, 0},
                               ClipGridController::Grid::DaySlates, dayUUID);
    ClipGridModel grid(dayGrid);
    EXPECT_TRUE(shownIn(grid, 0, "displayTakeNumber").startsWith(InterruptedTakes::mark()));
    EXPECT_EQ(shownIn(grid, 0, "clipStatus"), QStringLiteral("Interrupted"));

    auto* endTime = child<QLineEdit>("interruptedEndTime");
    // The end time is the start plus 90 seconds, so a roll at 10:00:00 gives 10:01:30. Return
    // commits it, hides the bar and gives a recorded time of 90.0.
    endTime->setText(rolled.addSecs(90).toString(QStringLiteral("HH:mm:ss")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(endTime, &enter);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(takeCell(0, "clipStatus"), QStringLiteral("Active"));
    EXPECT_DOUBLE_EQ(window->controller().takeList().first().recordedTime(), 90.0);
}

// Typing straight after Cut goes into the notes: the first space used to
// press Done and the text was lost.
TEST_F(ShotWindowTest, AfterCutTheNotesTakeWhatIsTyped) {
    typeSceneNumber(QStringLiteral("24"));
    // The window must be shown and active for QTest key clicks to reach its F5 shortcut.
    activate(window.get());
    QTest::keyClick(window.get(), Qt::Key_F5);
    ASSERT_TRUE(window->controller().takeRolling());
    QTest::keyClick(window.get(), Qt::Key_F5);
    ASSERT_FALSE(window->controller().takeRolling());
    AfterTakeNotesDialog* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet is made active so that typed keys go to its focus widget. The text is stored while
    // typing, without Done, and the sheet stays open.
    QApplication::setActiveWindow(sheet);
    EXPECT_EQ(sheet->focusWidget(), sheet->commentsField());
    QTest::keyClicks(sheet->focusWidget(), QStringLiteral("Soft focus at the end"));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(selectComments(0), QStringLiteral("Soft focus at the end"));
}

// The roll keys in the open notes keep the notes, close them and roll.
TEST_F(ShotWindowTest, RollKeysInTheNotesStoreThemCloseThemAndRoll) {
    typeSceneNumber(QStringLiteral("24"));
    activate(window.get());
    // The three roll keys pressed inside the sheet's comments field, one per loop pass.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F5, Qt::NoModifier}, {Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_P, Qt::ControlModifier}};
    int take = 0;
    for (const auto& [key, modifiers] : keys) {
        window->rollOrCut(1);
        window->rollOrCut(1);
        ++take;
        AfterTakeNotesDialog* sheet = openSheet();
        ASSERT_NE(sheet, nullptr) << take;
        QApplication::setActiveWindow(sheet);
        QTest::keyClicks(sheet->commentsField(), QStringLiteral("Note %1").arg(take));
        QTest::keyClick(sheet->commentsField(), key, modifiers);
        EXPECT_FALSE(sheet->isVisible()) << take;
        EXPECT_TRUE(window->controller().takeRolling()) << take;
        // The take rolled by the key is last, so the noted take is the one before it: after the
        // first pass, takes 1 and 2 exist and index 0 is checked.
        EXPECT_EQ(selectComments(int(window->controller().takeList().size()) - 2), QStringLiteral("Note %1").arg(take));
        // Cuts the take that the key rolled, opening a new sheet for it.
        window->rollOrCut(1);  // any roll button cuts
        // Deletes objects scheduled with deleteLater, so sheets closed earlier are no longer
        // children when openSheet looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closes the sheet for the take just cut, so each pass starts with none open.
        if (AfterTakeNotesDialog* next = openSheet()) next->finish();
        QApplication::setActiveWindow(window.get());
    }
}

// A description typed and rolled without leaving the field is kept, as is a
// next clip number still being edited.
TEST_F(ShotWindowTest, RollingFromAFieldStoresWhatTheFieldHolds) {
    typeSceneNumber(QStringLiteral("24"));
    activate(window.get());
    auto* description = child<QLineEdit>("description");
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("Wide on the door"));
    // F5 pressed inside the description field rolls with the typed text stored and leaves the
    // field's text unchanged.
    QTest::keyClick(description, Qt::Key_F5);
    ASSERT_TRUE(window->controller().takeRolling());
    EXPECT_EQ(window->controller().description(), QStringLiteral("Wide on the door"));
    EXPECT_EQ(description->text(), QStringLiteral("Wide on the door"));
    QTest::keyClick(description, Qt::Key_F5);
    if (AfterTakeNotesDialog* sheet = openSheet()) sheet->finish();

    auto* cameras = child<QTableWidget>("cameras");
    // Column 2 holds the camera's next clip number, as the next test reads it.
    cameras->setCurrentCell(0, 2);
    cameras->editItem(cameras->item(0, 2));
    // indexWidget also returns an open item editor; here it must be a line edit.
    QWidget* editor = cameras->indexWidget(cameras->currentIndex());
    ASSERT_NE(editor, nullptr);
    auto* clipField = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(clipField, nullptr);
    // Selecting all makes 77 replace the proposed number instead of being appended to it.
    clipField->selectAll();
    QTest::keyClicks(clipField, QStringLiteral("77"));
    window->rollOrCut(1);
    // The editor is still open when rolling, yet the new take gets 77 as its clip number.
    EXPECT_EQ(window->controller().takeList().last().clip.text(QStringLiteral("clipNumber")), QStringLiteral("77"));
}

// Before any take the next clip is 1. Once rolled it is 2, and after the cut it stays 2, shown in
// italic.
TEST_F(ShotWindowTest, TheNextClipIsShownAsAProposal) {
    typeSceneNumber(QStringLiteral("24"));
    auto* cameras = child<QTableWidget>("cameras");
    EXPECT_EQ(cameras->item(0, 2)->text(), QStringLiteral("1"));
    window->rollOrCut(1);
    EXPECT_EQ(cameras->item(0, 2)->text(), QStringLiteral("2"));
    window->rollOrCut(1);
    if (AfterTakeNotesDialog* sheet = openSheet()) sheet->finish();
    EXPECT_EQ(cameras->item(0, 2)->text(), QStringLiteral("2"));
    EXPECT_TRUE(cameras->item(0, 2)->font().italic());
}

// Enter or a double click on a take's read-only cell, or Take Notes… on its
// row, opens the take's notes again.
TEST_F(ShotWindowTest, ATakesNotesReopenFromTheTakeList) {
    typeSceneNumber(QStringLiteral("24"));
    activate(window.get());
    // Two finished takes, with sheets deleted between them, so each openSheet sees only the sheet
    // just opened.
    for (int take = 0; take < 2; ++take) {
        window->rollOrCut(1);
        window->rollOrCut(1);
        ASSERT_NE(openSheet(), nullptr);
        openSheet()->finish();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ClipGridTable* takes = window->takeGrid()->fixedTable();
    takes->setFocus();
    // Enter on a read-only cell in the fixed table reopens that take's notes; the sheet's first
    // row is take 1.
    takes->setCurrentIndex(takeIndex(0, "displayTakeNumber"));
    QTest::keyClick(takes, Qt::Key_Return);
    AfterTakeNotesDialog* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->notes().rows().first().clip.uuid(), window->controller().takeList().first().clip.uuid());
    sheet->finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // activated is the signal that Enter or a double click raises; reopening take 2 also sets the
    // controller's take number text to 2.
    emit takes->activated(takeIndex(1, "displayTakeNumber"));
    ASSERT_NE(openSheet(), nullptr);
    EXPECT_EQ(window->controller().takeNumberText(), QStringLiteral("2"));
    openSheet()->finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    takes->setCurrentIndex(takeIndex(0, "displayTakeNumber"));
    // Ctrl+Shift+N on the current row reopens take 1's notes and sets the take number text back to
    // 1.
    QTest::keyClick(takes, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(openSheet(), nullptr);
    EXPECT_EQ(window->controller().takeNumberText(), QStringLiteral("1"));
}

// A roll key pressed while a grid cell is typed stores the cell, then rolls.
TEST_F(ShotWindowTest, RollKeysInAGridCellStoreTheCellFirst) {
    typeSceneNumber(QStringLiteral("24"));
    activate(window.get());
    window->rollOrCut(1);
    window->rollOrCut(1);
    if (AfterTakeNotesDialog* sheet = openSheet()) sheet->finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(window.get());

    ClipGridTable* table = window->takeGrid()->scrollingTable();
    table->setFocus();
    table->setCurrentIndex(takeIndex(0, "selectComments"));
    // F2 opens an editor on the comments cell, and the focus moves into it, away from the table.
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, table);
    QTest::keyClicks(editor, QStringLiteral("Boom in shot"));
    // F5 in the open editor commits the cell to the record and the grid before the roll starts;
    // the last call cuts.
    QTest::keyClick(editor, Qt::Key_F5);
    EXPECT_TRUE(window->controller().takeRolling());
    EXPECT_EQ(selectComments(0), QStringLiteral("Boom in shot"));
    EXPECT_EQ(takeCell(0, "selectComments"), QStringLiteral("Boom in shot"));
    window->rollOrCut(1);
}

// The day's other setups: Enter on a row opens its setup in the window.
TEST_F(ShotWindowTest, TheOtherSetupsGridOpensARowsSetup) {
    typeSceneNumber(QStringLiteral("24"));
    window->rollOrCut(1);
    window->rollOrCut(1);
    if (AfterTakeNotesDialog* sheet = openSheet()) sheet->finish();
    const QString first = window->controller().slate();
    // Starting a new shot must give a different slate, so that the first becomes one of the day's
    // other setups.
    ASSERT_TRUE(window->controller().setupNewShot());
    ASSERT_NE(window->controller().slate(), first);
    ClipGridView* others = window->otherSlatesGrid();
    ASSERT_EQ(others->controller().rows().size(), 1);
    EXPECT_EQ(shownIn(others->model(), 0, "setup"), first);
    // No wild tracks were recorded, so that grid stays empty.
    EXPECT_TRUE(window->otherWildTracksGrid()->controller().rows().isEmpty());
    emit others->fixedTable()->activated(others->cellOf(others->controller().rows().first().clipUUID,
                                                        QStringLiteral("displayTakeNumber")));
    EXPECT_EQ(window->controller().slate(), first);
    // After the first setup reopens, the grid lists only setups other than the one open now.
    for (const ClipGridRow& row : others->controller().rows()) EXPECT_NE(row.slate, first);
}

TEST_F(ShotWindowTest, TheStopwatchReadsMinutesSecondsAndHundredths) {
    // Seconds are padded to two digits after a minute part, and hundredths are added: 9.25 gives
    // 0:09.25, 0:00 gives 0:00.00.
    EXPECT_EQ(ShotWindow::stopwatchText(QStringLiteral("0:00")), QStringLiteral("0:00.00"));
    EXPECT_EQ(ShotWindow::stopwatchText(QStringLiteral("9.25")), QStringLiteral("0:09.25"));
    EXPECT_EQ(ShotWindow::stopwatchText(QStringLiteral("59.50")), QStringLiteral("0:59.50"));
    EXPECT_EQ(ShotWindow::stopwatchText(QStringLiteral("12:03.25")), QStringLiteral("12:03.25"));
    // The readout's font must be at least 28 points.
    EXPECT_GE(child<QLabel>("stopwatchReadout")->font().pointSize(), 28);
}

TEST_F(ShotWindowTest, EscapeClosesTheTakeNotes) {
    TakeNotesWindow* notes = window->takeNotesWindow();
    // The notes window is shown and active so that Escape reaches it.
    activate(notes);
    ASSERT_TRUE(notes->isVisible());
    QTest::keyClick(notes, Qt::Key_Escape);
    EXPECT_FALSE(notes->isVisible());
}

TEST_F(ShotWindowTest, TheBannerShowsTheRunningTime) {
    // Seconds are dropped, not rounded: 75.9 reads 1:15, not 1:16, and 0.4 reads 0:00.
    EXPECT_EQ(RollingBanner::bannerText(0.4), QStringLiteral("ROLLING  0:00"));
    EXPECT_EQ(RollingBanner::bannerText(75.9), QStringLiteral("ROLLING  1:15"));
}

}  // namespace

namespace {

// Destroying a shown window whose slate field has the focus moves the focus
// away, and the field's editingFinished must not reach the half-destroyed
// window.
TEST_F(ShotWindowTest, DestroyingTheWindowWhileTheSlateFieldHasFocusIsQuiet) {
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* slate = child<QLineEdit>("slate");
    ASSERT_NE(slate, nullptr);
    slate->setFocus();
    // Unconfirmed text in the focused field means that losing the focus during destruction would
    // finish its editing.
    slate->setText(QStringLiteral("99Z"));
    window.reset();
    // The test passes when reset returns; SUCCEED only records that the body reached its end.
    SUCCEED();
}

}  // namespace
