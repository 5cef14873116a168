/*
 * Drives a slate grid for one shoot day from the keyboard and from forms, and checks that the
 * stored clip rows change to match. The fixture builds a document, adds a shoot day to the first
 * active strip board of the main unit, and rolls camera 1 through a shot window controller so the
 * day has clip rows. It then shows a ClipGridView over a DaySlates controller. Each test sends
 * keys to whichever widget has focus, or emits widget signals directly. It then reads the results
 * back from the controller's rows, not from the painted cells.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "../../core/TestEnvironment.h"
#include "grid/ClipGridModel.h"
#include "grid/ClipGridTable.h"
#include "grid/ClipGridView.h"
#include "grid/ClipWindows.h"
#include "grid/CompleteClipEditWindow.h"
#include "grid/WildTrackEditWindow.h"
#include "media/RepPhotosWindow.h"
#include "model/SettingsKeys.h"
#include "shots/forms/WildTrackEditWindowController.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "shootdays/AddShootDayController.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/ShotWindowController.h"
#include "ui/Messages.h"

namespace kestrix {
namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A day with two takes of one camera, and its slate grid driven by keys only.
class ClipGridViewKeys : public ::testing::Test {
protected:
    // The document, the day and the rolled takes must all exist before the view is built, because
    // the grid controller reads the day's clips when it is constructed.
    void SetUp() override {
        document = env.create(s("Grid.kestrixss"));
        ASSERT_TRUE(document);
        Production& production = *document->currentProduction();
        const QString block =
            ShootDaySchedule(production).activeStripBoardsForUnit(production.mainUnitUUID()).first().uuid();
        day = AddShootDayController(production, env.ui, env.notifications)
                  .save({QDate(2024, 5, 2), production.mainUnitUUID(), block})
                  .stripBoardDayUUID;
        const MailHandoff mail(s("true"));
        ShotWindowController shots({production, env.ui, env.notifications, mail,
                                    [] { return QDateTime::currentDateTime(); }, TimecodeSource::from(env.app.timecode())},
                                   document->lastSelectedEpisodeUUID(), day, s("SHOT"));
        // The sound roll is set once before any camera roll, so every take rolled in the loop
        // below starts with roll SR1.
        ASSERT_TRUE(shots.open());
        ASSERT_TRUE(shots.setSoundRoll(s("SR1")));
        // Each pass calls rollCamera(1) twice; the tests then rely on exactly two rows, take 1 in
        // row 0 and take 2 in row 1.
        for (int take = 0; take < 2; ++take) {
            shots.rollCamera(1);
            shots.rollCamera(1);
        }
        // The view owns its controller, and the services carry the same production, UI and
        // notifications the shot controller used, so edits made in the grid land in the same
        // production.
        view = std::make_unique<ClipGridView>(std::make_unique<ClipGridController>(
            ClipGridServices{production, env.ui, env.notifications, 0}, ClipGridController::Grid::DaySlates, day));
        view->resize(1200, 400);
        view->show();
        // Making the view the active window lets setFocus take effect, so
        // QApplication::focusWidget() returns the table or editor the keys are meant for.
        QApplication::setActiveWindow(view.get());
    }

    // Columns are looked up by identifier on every call because the column set changes when
    // production options are switched; -1 means the column is not shown, which the option test
    // checks with < 0.
    int column(const char* identifier) const {
        const QList<ClipGridColumn>& columns = view->model().columns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].identifier == s(identifier)) return i;
        return -1;
    }
    // Both lookups go through value(), so a row past the end or an unknown identifier gives a
    // default value instead of an out-of-range access.
    QString cell(int row, const char* identifier) const {
        return view->controller().rows().value(row).value(s(identifier));
    }
    // Each key goes where the focus is: the first one opens the cell's editor.
    void type(const char* text) {
        // Events are processed after every character, so the editor opened by the first key is the
        // focus widget before the second key is sent; sending the whole string at once would
        // deliver it all to the table.
        for (const QChar c : s(text)) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QCoreApplication::processEvents();
        }
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
    QString day;
    std::unique_ptr<ClipGridView> view;
};

// One long walk through the keyboard contract. Each step starts from the cell the previous step
// left current, so the order of the steps matters.
TEST_F(ClipGridViewKeys, TypingEnterEscapeTabSpaceAndUndoWorkWithoutAMouse) {
    ClipGridTable* table = view->scrollingTable();
    table->setFocus();
    table->setCurrentIndex(view->model().indexOfClipRow(0, column("soundRoll")));

    // Typing starts the editor; Enter stores and moves down to the next take.
    type("sr4");
    // The editor receives lower case, and the expectation is upper case, so the grid normalises
    // the roll text when it stores it.
    press(Qt::Key_Return);
    EXPECT_EQ(cell(0, "soundRoll"), s("SR4"));
    EXPECT_EQ(cell(1, "soundRoll"), s("SR4"));  // the roll follows on
    // Enter also moves the current index one row down in the same column, which is row 1 here.
    EXPECT_EQ(table->currentIndex(), view->model().indexOfClipRow(1, column("soundRoll")));

    // Escape puts the cell back.
    press(Qt::Key_F2);
    // F2 opens the editor on row 1 without typing into it, so Escape must throw away only the
    // typed "XX".
    type("XX");
    press(Qt::Key_Escape);
    EXPECT_EQ(cell(1, "soundRoll"), s("SR4"));

    // Tab goes to the next editable cell, Space toggles a check box.
    table->setCurrentIndex(view->model().indexOfClipRow(0, column("takeComplete")));
    // The take-complete value is kept so the test can show that Space changed only the cell Tab
    // moved to.
    const QString complete = cell(0, "takeComplete");
    press(Qt::Key_Tab);
    // Tab from takeComplete lands on mos, so mos is the next editable column to the right.
    EXPECT_EQ(table->currentIndex().column(), column("mos"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(table->currentIndex().column(), column("takeComplete"));
    press(Qt::Key_Tab);
    // Space toggles mos from "0" to "1" on row 0, which Tab left current.
    press(Qt::Key_Space);
    EXPECT_EQ(cell(0, "mos"), s("1"));
    EXPECT_EQ(cell(0, "takeComplete"), complete);

    // Ctrl+Z undoes the last edit, Ctrl+Shift+Z does it again.
    press(Qt::Key_Z, Qt::ControlModifier);
    // Undo and redo act on the mos toggle because it is the most recent edit.
    EXPECT_EQ(cell(0, "mos"), s("0"));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(0, "mos"), s("1"));

    // Ctrl+Shift+N asks for the take notes of the row.
    QSignalSpy notes(view.get(), &ClipGridView::notesRequested);
    // Ctrl+Shift+N must emit notesRequested exactly once, carrying the clip UUID of the current
    // row, which is row 0.
    press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.first().first().toString(), view->controller().rows().first().clipUUID);

    // Ctrl+F opens the search row; a criterion keeps the matching rows.
    table->setCurrentIndex(view->model().indexOfClipRow(0, column("soundRoll")));
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(view->controller().searchActive());
    // Searching on take number "2" leaves only the second take's row.
    view->controller().setSearchCriterion(s("displayTakeNumber"), s("2"));
    view->controller().searchSlates();
    EXPECT_EQ(view->controller().rows().size(), 1);

    // The criterion typed into the search row: Ctrl+F, the text, Enter.
    view->controller().clearSearchCriteria();
    // The take-number column is looked up through the fixed table, and the search is opened from
    // it, to check that Ctrl+F works there too.
    ClipGridTable* fixed = view->fixedTable();
    fixed->setFocus();
    fixed->setCurrentIndex(view->model().indexOfClipRow(0, column("displayTakeNumber")));
    press(Qt::Key_F, Qt::ControlModifier);
    // After Ctrl+F, focus must have moved off the fixed table onto the search cell's editor, or
    // the typed "1" would go to the grid instead.
    ASSERT_NE(QApplication::focusWidget(), fixed);  // the search cell's editor
    type("1");
    press(Qt::Key_Return);
    // Enter in the search cell both stores the criterion and runs the search, so one row, take 1,
    // remains.
    EXPECT_EQ(view->controller().searchCriterion(s("displayTakeNumber")), s("1"));
    ASSERT_EQ(view->controller().rows().size(), 1);
    EXPECT_EQ(cell(0, "displayTakeNumber"), s("1"));
}

// The columns follow the production's options as they are switched.
TEST_F(ClipGridViewKeys, ColumnsFollowTheClipNumberAndEditorDescriptionOptionsAtOnce) {
    ASSERT_GE(column("clipNumber"), 0);
    ASSERT_GE(column("shotDescription"), 0);
    ASSERT_LT(column("editorDescription"), 0);
    // Each menu toggle flips the option, and the model's column list must follow without the view
    // being rebuilt.
    document->menuToggleOption(QString::fromLatin1(keys::HideClipNumbers));
    EXPECT_LT(column("clipNumber"), 0);
    document->menuToggleOption(QString::fromLatin1(keys::UseEditorDescriptionFlag));
    EXPECT_GE(column("editorDescription"), 0);
    EXPECT_LT(column("shotDescription"), 0);
    EXPECT_EQ(view->model().headerData(column("editorDescription"), Qt::Horizontal, Qt::DisplayRole).toString(),
              s("Editor Description"));
    // Toggling HideClipNumbers a second time brings the clip-number column back.
    document->menuToggleOption(QString::fromLatin1(keys::HideClipNumbers));
    EXPECT_GE(column("clipNumber"), 0);
}

// Ctrl+Shift+E and the settings cell open the clip form; its fields store
// through the grid's rules and the grid shows them.
TEST_F(ClipGridViewKeys, TheClipFormOpensFromARowAndItsEditsShowInTheGrid) {
    Production& production = *document->currentProduction();
    // connectGrid ties the grid's open requests to form windows parented to the view, which is why
    // findChild on the view can reach them.
    ClipWindows(production, env.app, view.get()).connectGrid(view.get());
    ClipGridTable* table = view->scrollingTable();
    table->setFocus();
    // Row 1 is current, so the form must open on the second take's clip.
    table->setCurrentIndex(view->model().indexOfClipRow(1, column("lens")));
    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    auto* form = view->findChild<CompleteClipEditWindow*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->controller().clip().clipUUID, view->controller().rows()[1].clipUUID);
    auto* lens = form->findChild<QLineEdit*>(s("lens"));
    ASSERT_NE(lens, nullptr);
    lens->setText(s("85mm"));
    // setText does not emit editingFinished, so the signal is emitted by hand to make the form
    // store the field.
    emit lens->editingFinished();
    EXPECT_EQ(cell(1, "lens"), s("85mm"));
    // The lens is stored only on the clip the form is open for; row 0 stays empty.
    EXPECT_EQ(cell(0, "lens"), QString());  // take 1 keeps its setting

    // A refused time shows its message and the stored value again.
    auto* start = form->findChild<QLineEdit*>(s("startDateTime"));
    const QString stored = start->text();
    start->setText(s("nonsense"));
    // An unparseable start time is refused: the UI is told to show that message, and the field
    // goes back to the stored text.
    emit start->editingFinished();
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE141"));
    EXPECT_EQ(start->text(), stored);
    form->close();
    // Deferred deletes are flushed so the closed form is gone before the count below; otherwise a
    // count of 1 would not prove that the settings click opened a form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The cell clicks are emitted as table signals, which exercises the column handlers without a
    // real mouse.
    emit table->clicked(view->model().indexOfClipRow(0, column("shotSettings")));
    EXPECT_EQ(view->findChildren<CompleteClipEditWindow*>().size(), 1);
    emit table->clicked(view->model().indexOfClipRow(0, column("showPhotos")));
    EXPECT_NE(view->findChild<RepPhotosWindow*>(), nullptr);
}

// The form is built directly on the first row's clip, with that clip as its only member. The grid
// then shows what the form stores.
TEST_F(ClipGridViewKeys, TheWildTrackFormRefusesMinutesThatAreNoNumber) {
    Production& production = *document->currentProduction();
    const QString clip = view->controller().rows().first().clipUUID;
    WildTrackEditWindow form(std::make_unique<WildTrackEditWindowController>(production, env.ui, env.notifications, clip,
                                                                             QStringList{clip}));
    auto* minutes = form.findChild<QLineEdit*>(s("minutes"));
    auto* seconds = form.findChild<QLineEdit*>(s("seconds"));
    ASSERT_NE(minutes, nullptr);
    minutes->setText(s("x"));
    // "x" is refused: the UI reports it under the MINUTES title, and the field is reset to the
    // controller's minutes.
    emit minutes->editingFinished();
    EXPECT_EQ(env.ui.last()->title, Messages::text("MINUTES"));
    EXPECT_EQ(minutes->text(), form.controller().minutes());
    minutes->setText(s("1"));
    seconds->setText(s("30.5"));
    // Only the seconds field is committed, yet the expected time includes the minutes typed
    // beforehand. Seconds are shown with two decimals: 30.5 becomes "30.50", and the grid reads
    // 1:30.50.
    emit seconds->editingFinished();
    EXPECT_EQ(cell(0, "recordedTime"), s("1:30.50"));
    EXPECT_EQ(seconds->text(), s("30.50"));
}

}  // namespace
}  // namespace kestrix
