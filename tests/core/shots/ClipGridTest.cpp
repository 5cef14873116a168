/*
 * Exercises ClipGridController in process over a ShotFixture production. The fixture logs one
 * setup with cameras A and B and three takes on sound roll SR1. It records the name of each
 * notification posted afterwards and opens a grid of the day's slates. Some tests open a second
 * grid of the shot's takes to check that edits reach it. Cells are edited through
 * controlTextDidEndEditing, checkBoxChanged and comboBoxSelectionDidChange, which return whether
 * the value was stored, and are read back through rows() and rowOfClip(). env.ui records each
 * alert shown and supplies scripted YES or NO answers, so tests count alerts to detect a refusal.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "shots/AfterTakeNotes.h"
#include "shots/forms/ClipNotesWindowController.h"
#include "shots/forms/CompleteClipEditWindowController.h"
#include "shots/forms/WildTrackEditWindowController.h"
#include "shots/grid/ClipGridController.h"
#include "ui/Messages.h"
#include "ui/NotificationNames.h"

namespace kestrix::test {
namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A day with one setup of two cameras (A and B) and three takes rolled, all
// on sound roll SR1, and a grid of the day's slates over it.
class ClipGrid : public ShotFixture {
protected:
    // Order matters here. The scene exists before it is added to the shot. The second camera line
    // and SR1 are set before any take rolls, so all six clips carry them. The notification hook is
    // connected after the takes, so posted holds only what the test itself triggers. The grid is
    // made last, so its rows include every clip.
    void SetUp() override {
        addScene(QStringLiteral("24"));
        today = addDay(1, QDate(2025, 3, 3));
        window = openWindow(today);
        ASSERT_TRUE(window->addSceneToShot(QStringLiteral("24")));
        ASSERT_TRUE(window->addCameraLineCopyingTakes(false));
        ASSERT_TRUE(window->setSoundRoll(QStringLiteral("SR1")));
        for (int take = 0; take < 3; ++take) rollAndCut(*window, 12);
        QObject::connect(&env.notifications, &NotificationCenter::posted,
                         [this](const QString& name, const QVariant&) { posted << name; });
        grid = makeGrid(ClipGridController::Grid::DaySlates);
    }

    // Each grid is built for today and for the shot currently open in the window. timecodeType is
    // passed through unchanged in the services.
    std::unique_ptr<ClipGridController> makeGrid(ClipGridController::Grid kind, int timecodeType = 2) {
        return std::make_unique<ClipGridController>(
            ClipGridServices{production(), env.ui, env.notifications, timecodeType}, kind, today,
            window->currentShot()->uuid());
    }

    // The clip of take `take` on camera `camera`, in the face-sheet order of the grid.
    QString clipOf(int take, const QString& camera) const {
        // Linear scan over the rows. Returns an empty string when no row has that take and camera
        // letter.
        for (const ClipGridRow& row : grid->rows())
            if (row.takeNumber == take && row.value(QStringLiteral("cameraTypeDescription")) == camera)
                return row.clipUUID;
        return {};
    }
    QString shown(const QString& clip, const QString& column) const {
        // QList::value gives a default-constructed row when rowOfClip returns an index outside the
        // list.
        return grid->rows().value(grid->rowOfClip(clip)).value(column);
    }
    QStringList columnOf(const QString& column) const {
        QStringList values;
        for (const ClipGridRow& row : grid->rows()) values << row.value(column);
        return values;
    }

    QString today;
    std::unique_ptr<ShotWindowController> window;
    std::unique_ptr<ClipGridController> grid;
    // Names of the notifications posted since SetUp connected to the notification center.
    QStringList posted;
};

TEST_F(ClipGrid, RowsAreOneClipPerCameraAndTakeInFaceSheetOrder) {
    // Two cameras times three takes gives six rows, ordered by take and then by camera.
    ASSERT_EQ(grid->rows().size(), 6);
    EXPECT_EQ(columnOf(s("displayTakeNumber")), (QStringList{s("1"), s("1"), s("2"), s("2"), s("3"), s("3")}));
    EXPECT_EQ(columnOf(s("cameraTypeDescription")), (QStringList{s("A"), s("B"), s("A"), s("B"), s("A"), s("B")}));
    EXPECT_EQ(columnOf(s("sceneNumber")).first(), QStringLiteral("24"));
    EXPECT_EQ(columnOf(s("soundRoll")), QStringList(6, QStringLiteral("SR1")));
}

struct CellCase {
    const char* column;
    const char* typed;
    const char* shownAfter;  // nullptr: refused, the cell keeps its value
};

// Cases run in order on the same clip, take 2 of camera A, so an accepted value stays for later
// cases. For example, after "9:05:00" is stored, the refused "25:00:00" leaves "09:05:00" shown.
// Other worked values: " sr7 " is trimmed and uppercased to SR7, "1:2:3:4" is padded to
// "01:02:03:04", and "12.5" shows as "0:12.50".
TEST_F(ClipGrid, EachColumnStoresWhatItAcceptsAndRefusesTheRestWithoutWriting) {
    const CellCase cases[] = {
        {"soundRoll", " sr7 ", "SR7"},
        {"cameraRoll", "a12", "A12"},
        {"clipNumber", "0042", "0042"},
        {"startDateTime", "9:05:00", "09:05:00"},
        {"startDateTime", "25:00:00", nullptr},
        {"endDateTime", "nonsense", nullptr},
        {"timecodeIn", "1:2:3:4", "01:02:03:04"},
        {"timecodeIn", "10:00:00:25", nullptr},  // 25 fps: frames 0 to 24
        {"timecodeOut", "10:61:00:00", nullptr},
        {"recordedTime", "1:30", "1:30.00"},
        {"recordedTime", "12.5", "0:12.50"},
        {"recordedTime", "-3", nullptr},
        {"recordedTime", "ten", nullptr},
        {"clipStatus", " circle", "Circle"},
        {"clipStatus", "Maybe", nullptr},
        {"takeComplete", "1", "1"},
        {"mos", "yes", "1"},
        {"tailSticks", "2", nullptr},
        {"selectComments", "Good for sound", "Good for sound"},
        {"lens", "50mm", "50mm"},
        {"shotType", "Sideways", nullptr},
        {"selectTypeDescription", "No Such Select", nullptr},
        {"cameraTypeDescription", "B", nullptr},  // B is already on the setup
    };
    const QString clip = clipOf(2, QStringLiteral("A"));
    // For each case, stored must be true exactly when shownAfter is set. The cell then shows
    // shownAfter or keeps its earlier text. A refusal adds exactly one alert, and an accepted
    // value adds none.
    for (const CellCase& cell : cases) {
        SCOPED_TRACE(std::string(cell.column) + " <- " + cell.typed);
        const QString before = shown(clip, QString::fromLatin1(cell.column));
        const size_t alerts = env.ui.shown().size();
        const bool stored = grid->controlTextDidEndEditing(clip, QString::fromLatin1(cell.column),
                                                           QString::fromLatin1(cell.typed));
        EXPECT_EQ(stored, cell.shownAfter != nullptr);
        EXPECT_EQ(shown(clip, QString::fromLatin1(cell.column)), cell.shownAfter ? QString::fromLatin1(cell.shownAfter) : before);
        EXPECT_EQ(env.ui.shown().size(), alerts + (cell.shownAfter ? 0 : 1));
    }
}

// Take 2 gets its own camera setting: its cameraSettingUUID differs from take 3's, and takes 1 and
// 3 stay blank. An edit on take 1 instead changes the setting that take 3 still shares, while take
// 2 keeps "85mm" and camera B is untouched.
TEST_F(ClipGrid, ChangingTheLensOfALaterTakeGivesItACopyAndTakeOneChangesTheSharedSetting) {
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(2, s("A")), s("lens"), s("85mm")));
    EXPECT_EQ(shown(clipOf(1, s("A")), s("lens")), QString());
    EXPECT_EQ(shown(clipOf(2, s("A")), s("lens")), QStringLiteral("85mm"));
    EXPECT_EQ(shown(clipOf(3, s("A")), s("lens")), QString());
    EXPECT_NE(grid->rows()[grid->rowOfClip(clipOf(2, s("A")))].cameraSettingUUID,
              grid->rows()[grid->rowOfClip(clipOf(3, s("A")))].cameraSettingUUID);

    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(1, s("A")), s("lens"), s("35mm")));
    EXPECT_EQ(shown(clipOf(1, s("A")), s("lens")), QStringLiteral("35mm"));
    EXPECT_EQ(shown(clipOf(3, s("A")), s("lens")), QStringLiteral("35mm"));  // shares take 1's setting
    EXPECT_EQ(shown(clipOf(2, s("A")), s("lens")), QStringLiteral("85mm"));  // has its own copy
    EXPECT_EQ(shown(clipOf(1, s("B")), s("lens")), QString());              // another camera
}

// Rows run A1, B1, A2, B2, A3, B3. Take 3 of B is marked MOS first. Then "sr2" typed on take 2 of
// B reaches both clips of take 2 and take 3 of A, but not the MOS clip, and it becomes the last
// sound roll.
TEST_F(ClipGrid, ASoundRollFollowsOnTheTakeAndLaterClipsOfThatRollExceptMOS) {
    ASSERT_TRUE(grid->checkBoxChanged(clipOf(3, s("B")), s("mos"), true));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(2, s("B")), s("soundRoll"), s("sr2")));
    EXPECT_EQ(columnOf(s("soundRoll")), (QStringList{s("SR1"), s("SR1"), s("SR2"), s("SR2"), s("SR2"), s("SR1")}));
    EXPECT_EQ(production().settingValueForKey(QString::fromLatin1(keys::LastSoundRoll)), QStringLiteral("SR2"));

    // A lower roll number leaves the last sound roll as it is; an empty roll
    // is never cascaded.
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(1, s("A")), s("soundRoll"), s("SR0")));
    EXPECT_EQ(production().settingValueForKey(QString::fromLatin1(keys::LastSoundRoll)), QStringLiteral("SR2"));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(2, s("A")), s("soundRoll"), s("")));
    // The column ends with SR0 on both clips of take 1. Only the edited clip of take 2 goes blank;
    // its camera B partner keeps SR2.
    EXPECT_EQ(columnOf(s("soundRoll")), (QStringList{s("SR0"), s("SR0"), s(""), s("SR2"), s("SR2"), s("SR1")}));
}

// With NO, the new shot look is refused and not added to the combo list. With YES, the trimmed
// text is stored in lower case as typed and two notifications are posted. The separate ShotTakes
// grid then shows the value too.
TEST_F(ClipGrid, ALookupTitleNotInTheListIsAddedOnYesAndEveryOpenGridShowsTheValue) {
    auto takes = makeGrid(ClipGridController::Grid::ShotTakes);
    env.ui.answerButton(QStringLiteral("NO"));
    EXPECT_FALSE(grid->controlTextDidEndEditing(clipOf(1, s("A")), s("shotLookDescription"), s("Dutch Close")));
    EXPECT_FALSE(grid->comboItems(s("shotLookDescription")).contains(QStringLiteral("Dutch Close")));

    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(1, s("A")), s("shotLookDescription"), s(" dutch close ")));
    EXPECT_TRUE(grid->comboItems(s("shotLookDescription")).contains(QStringLiteral("dutch close")));
    EXPECT_TRUE(posted.contains(QStringLiteral("ShotLookTypeAddedNotification")));
    EXPECT_TRUE(posted.contains(QStringLiteral("CompleteClipChangedNotification")));
    EXPECT_EQ(takes->rows().first().value(QStringLiteral("shotLookDescription")), QStringLiteral("dutch close"));
    // An empty description is built from the camera mode and the shot look;
    // a typed one is kept.
    EXPECT_EQ(shown(clipOf(1, s("A")), s("shotDescription")), QStringLiteral("dutch close"));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(1, s("A")), s("shotDescription"), s("Her hands")));
    // The new camera mode title also asks a question, answered YES here. The typed description
    // survives the camera mode change.
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(1, s("A")), s("cameraMode"), s("Slow Crawl Mode")));
    EXPECT_EQ(shown(clipOf(1, s("A")), s("shotDescription")), QStringLiteral("Her hands"));
}

// The end time 00:10:00 is earlier than the start time 23:50:00, so it lands on the next date,
// 03/04/2025. recordedTime is read after the start edit and must not change when the end is set.
TEST_F(ClipGrid, TimesUseTheClipsDateAndAnEndBeforeTheStartIsTheNextDay) {
    const QString clip = clipOf(1, s("A"));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clip, s("startDateTime"), s("23:50:00")));
    // this-> is needed because the local clip string hides the fixture's clip() accessor.
    const double recorded = this->clip(clip).real(QStringLiteral("recordedTime"));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clip, s("endDateTime"), s("00:10:00")));
    EXPECT_EQ(this->clip(clip).text(QStringLiteral("startDateTime")), QStringLiteral("03/03/2025 23:50:00"));
    EXPECT_EQ(this->clip(clip).text(QStringLiteral("endDateTime")), QStringLiteral("03/04/2025 00:10:00"));
    EXPECT_DOUBLE_EQ(this->clip(clip).real(QStringLiteral("recordedTime")), recorded);

    // A clip never rolled takes the shoot day's date.
    ASSERT_TRUE(window->takeNew());
    // reload picks up the new clip, and the row with no start time is the one that never rolled.
    grid->reload();
    QString unrolled;
    for (const ClipGridRow& row : grid->rows())
        if (row.startDateTime.isEmpty()) unrolled = row.clipUUID;
    ASSERT_FALSE(unrolled.isEmpty());
    ASSERT_TRUE(grid->controlTextDidEndEditing(unrolled, s("startDateTime"), s("09:05:00")));
    EXPECT_EQ(this->clip(unrolled).text(QStringLiteral("startDateTime")), QStringLiteral("03/03/2025 09:05:00"));
}

TEST_F(ClipGrid, ColumnsStampedByTheCutAreReadOnlyWhileTheClipRolls) {
    // After rollCamera(1) and reload, the last row is read as the clip still rolling. The same
    // call is repeated at the end of the test.
    window->rollCamera(1);
    grid->reload();
    const ClipGridRow rolling = grid->rows().last();
    const int row = grid->rowOfClip(rolling.clipUUID);
    // Cut-stamped columns such as timecodeOut are locked and a recordedTime edit is refused. A
    // note column such as selectComments stays editable.
    EXPECT_FALSE(grid->cellEditable(row, s("timecodeOut")));
    EXPECT_TRUE(grid->cellEditable(row, s("selectComments")));
    EXPECT_FALSE(grid->controlTextDidEndEditing(rolling.clipUUID, s("recordedTime"), s("5")));
    window->rollCamera(1);
}

TEST_F(ClipGrid, UndoPutsBackTheWholeEditAndIsRefusedOnceTheValueChangedElsewhere) {
    // Undo restores all four cells the edit changed, and also the last sound roll setting. Redo
    // then gives SR2 to take 3 of B as well, since no clip is MOS in this test.
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(2, s("A")), s("soundRoll"), s("SR2")));
    ASSERT_TRUE(grid->undo());
    EXPECT_EQ(columnOf(s("soundRoll")), QStringList(6, QStringLiteral("SR1")));
    EXPECT_EQ(production().settingValueForKey(QString::fromLatin1(keys::LastSoundRoll)), QStringLiteral("SR1"));
    ASSERT_TRUE(grid->redo());
    EXPECT_EQ(columnOf(s("soundRoll")), (QStringList{s("SR1"), s("SR1"), s("SR2"), s("SR2"), s("SR2"), s("SR2")}));

    // A second grid changes take 3 of B to SR9, a cell that the first grid's undo would restore.
    // That undo is therefore refused with one alert.
    auto other = makeGrid(ClipGridController::Grid::ShotTakes);
    ASSERT_TRUE(other->controlTextDidEndEditing(clipOf(3, s("B")), s("soundRoll"), s("SR9")));
    const size_t alerts = env.ui.shown().size();
    EXPECT_FALSE(grid->undo());
    EXPECT_EQ(env.ui.shown().size(), alerts + 1);
    EXPECT_EQ(shown(clipOf(3, s("B")), s("soundRoll")), QStringLiteral("SR9"));  // refreshed by the other grid's edit
}

TEST_F(ClipGrid, SearchKeepsMatchingRowsAndOrderColumnsSortNaturally) {
    // The search value "b" finds the three camera B rows. setCellColors with -1 for both row and
    // selection reports whether a search is active.
    grid->setSearchCriterion(s("cameraTypeDescription"), s("b"));
    grid->searchSlates();
    EXPECT_EQ(columnOf(s("cameraTypeDescription")), QStringList(3, QStringLiteral("B")));
    EXPECT_EQ(grid->setCellColors(-1, s("lens"), -1), ClipCellColor::SearchActive);
    grid->clearSearchCriteria();
    EXPECT_EQ(grid->rows().size(), 6);
    EXPECT_EQ(grid->setCellColors(-1, s("lens"), -1), ClipCellColor::SearchDisabled);

    // Ordering by cameraRoll is natural: A9 sorts before A10, which plain text comparison would
    // reverse. An unknown identifier is refused with false.
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(1, s("A")), s("cameraRoll"), s("A10")));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(2, s("A")), s("cameraRoll"), s("A9")));
    ASSERT_TRUE(grid->setSlatesOrderIdentifier(s("cameraRoll")));
    EXPECT_EQ(columnOf(s("cameraRoll")).mid(4), (QStringList{s("A9"), s("A10")}));
    EXPECT_FALSE(grid->setSlatesOrderIdentifier(s("nonsense")));
}

// Circle is chosen on take 2 of A, and a recorded time of 0 is stored on take 3 of A, which then
// shows "N/A". Row 0 opens the slate and gets NewSlate; row 1 gets no colour.
TEST_F(ClipGrid, ColoursMarkTheFirstRowOfASlateACircledTakeAndAnUnrecordedTime) {
    ASSERT_TRUE(grid->comboBoxSelectionDidChange(clipOf(2, s("A")), s("clipStatus"), s("Circle")));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clipOf(3, s("A")), s("recordedTime"), s("0")));
    const int circled = grid->rowOfClip(clipOf(2, s("A")));
    EXPECT_EQ(grid->setCellColors(0, s("lens"), -1), ClipCellColor::NewSlate);
    EXPECT_EQ(grid->setCellColors(1, s("lens"), -1), ClipCellColor::None);
    // With the circled row also passed as the third argument, its take number column shows Circled
    // while its other columns show Selected.
    EXPECT_EQ(grid->setCellColors(circled, s("displayTakeNumber"), circled), ClipCellColor::Circled);
    EXPECT_EQ(grid->setCellColors(circled, s("lens"), circled), ClipCellColor::Selected);
    EXPECT_EQ(grid->setCellColors(grid->rowOfClip(clipOf(3, s("A"))), s("recordedTime"), -1), ClipCellColor::Unrecorded);
    EXPECT_EQ(shown(clipOf(3, s("A")), s("recordedTime")), QStringLiteral("N/A"));
}

// A blank slate is refused with MESSAGE137. "77b" asks a question first, and the NO answer leaves
// the slate stored in tblShot as it was.
TEST_F(ClipGrid, ASlateTypedInTheGridFollowsTheShotWindowsSlateRules) {
    const QString old = window->slate();
    const QString clip = clipOf(2, s("A"));
    const auto storedSlate = [this] {
        return production().get(s("tblShot"), window->currentShot()->uuid())->text(s("slates"));
    };
    EXPECT_FALSE(grid->controlTextDidEndEditing(clip, s("setup"), s(" ")));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE137"));
    env.ui.answerButton(s("NO"));
    EXPECT_FALSE(grid->controlTextDidEndEditing(clip, s("setup"), s("77b")));
    EXPECT_EQ(storedSlate(), old);

    // With YES, the trimmed and uppercased 77B reaches tblShot, every grid row, the open shot
    // window and the setup's tblSlate row. Undo restores both the stored slate and the window.
    env.ui.answerButton(s("YES"));
    ASSERT_TRUE(grid->controlTextDidEndEditing(clip, s("setup"), s(" 77b ")));
    EXPECT_EQ(storedSlate(), s("77B"));
    EXPECT_EQ(columnOf(s("setup")), QStringList(6, s("77B")));
    EXPECT_EQ(window->slate(), s("77B"));  // the open shot window shows it
    EXPECT_EQ(production().store().select(s("tblSlate"), s("shotUUID = ?"), {window->currentShot()->uuid()})
                  .first().text(s("slate")), s("77B"));
    ASSERT_TRUE(grid->undo());
    EXPECT_EQ(storedSlate(), old);
    EXPECT_EQ(window->slate(), old);

    // Another setup of the day keeps its slate.
    ASSERT_TRUE(window->setupNewShot());
    const QString newer = window->slate();
    const size_t alerts = env.ui.shown().size();
    // Typing the new setup's slate into the first setup's clip is refused with one alert naming
    // the clash, and the cell keeps the old slate.
    EXPECT_FALSE(grid->controlTextDidEndEditing(clip, s("setup"), newer));
    EXPECT_EQ(env.ui.shown().size(), alerts + 1);
    EXPECT_TRUE(env.ui.last()->message.contains(s("already used by another setup of this shoot day")));
    EXPECT_EQ(shown(clip, s("setup")), old);

    // Not while a take of the setup rolls.
    window->rollCamera(1);
    grid->reload();
    EXPECT_FALSE(grid->controlTextDidEndEditing(grid->rows().last().clipUUID, s("setup"), s("88")));
    window->rollCamera(1);
}

// The form shows take 3 of B and can step through the clips of take 3. A filter set there shows on
// that clip but not on take 2 of B. "later" is refused as a timecode. showPreviousClip moves to
// camera A's clip, then returns false at the start of the list.
TEST_F(ClipGrid, TheClipFormCopiesASharedSettingAndTheGridsShowItsEdits) {
    CompleteClipEditWindowController form(production(), env.ui, env.notifications, clipOf(3, s("B")),
                                          {clipOf(3, s("A")), clipOf(3, s("B"))});
    ASSERT_TRUE(form.setValue(s("filter"), s("Pola")));
    EXPECT_EQ(shown(clipOf(3, s("B")), s("filter")), s("Pola"));
    EXPECT_EQ(shown(clipOf(2, s("B")), s("filter")), QString());
    EXPECT_FALSE(form.setValue(s("timecodeOut"), s("later")));
    ASSERT_TRUE(form.showPreviousClip());
    EXPECT_EQ(form.value(s("cameraTypeDescription")), s("A"));
    EXPECT_FALSE(form.showPreviousClip());
}

// Notes opened from take 2 of B list both clips of take 2 and are titled with the shot window's
// slate. After done(), Circle shows on take 2 in both the day grid and the takes grid, while take
// 1 stays Active.
TEST_F(ClipGrid, NotesOpenedFromARowCoverTheWholeTakeAndDoneRefreshesTheGrids) {
    auto takes = makeGrid(ClipGridController::Grid::ShotTakes);
    ClipNotesWindowController notes(production(), env.notifications, clipOf(2, s("B")));
    ASSERT_TRUE(notes.isValid());
    EXPECT_EQ(notes.windowTitle(), s("Notes for %1 Take 2").arg(window->slate()));
    ASSERT_EQ(notes.notes().rows().size(), 2);
    notes.notes().setStatus(s("Circle"));
    notes.notes().done();
    EXPECT_EQ(shown(clipOf(2, s("A")), s("clipStatus")), s("Circle"));
    EXPECT_EQ(shown(clipOf(1, s("A")), s("clipStatus")), s("Active"));
    EXPECT_EQ(takes->rows()[takes->rowOfClip(clipOf(2, s("B")))].value(s("clipStatus")), s("Circle"));
}

// Minutes must be a whole number of zero or more, and seconds must be below 60. The stored value
// is minutes times 60 plus seconds, so 1 and 30.5 give 90.5, and 2 and 05.25 give 125.25. A
// refusal shows an alert titled MINUTES or SECONDS and keeps the value the previous case left.
TEST_F(ClipGrid, TheWildTrackFormTakesWholeMinutesAndSecondsWithHundredths) {
    struct Case {
        const char* minutes;
        const char* seconds;
        double stored;  // -1: refused
        const char* title;
    };
    const Case cases[] = {
        {"1", "30.5", 90.5, ""},   {"2", "05.25", 125.25, ""}, {"-1", "0", -1, "MINUTES"},
        {"x", "0", -1, "MINUTES"}, {"0", "60", -1, "SECONDS"}, {"0", "abc", -1, "SECONDS"},
    };
    WildTrackEditWindowController form(production(), env.ui, env.notifications, clipOf(1, s("A")), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minutes) + ":" + c.seconds);
        const double before = clip(clipOf(1, s("A"))).real(s("recordedTime"));
        const bool stored = form.setRecordedTime(s(c.minutes), s(c.seconds));
        EXPECT_EQ(stored, c.stored >= 0);
        EXPECT_DOUBLE_EQ(clip(clipOf(1, s("A"))).real(s("recordedTime")), c.stored >= 0 ? c.stored : before);
        if (!stored) {
            EXPECT_EQ(env.ui.shown().back().title, Messages::text(c.title));
        }
    }
    // Read back, the form shows whole minutes and seconds with two decimals, as in "30.50".
    ASSERT_TRUE(form.setRecordedTime(s("1"), s("30.5")));
    EXPECT_EQ(form.minutes(), s("1"));
    EXPECT_EQ(form.seconds(), s("30.50"));
}

}  // namespace
}  // namespace kestrix::test
