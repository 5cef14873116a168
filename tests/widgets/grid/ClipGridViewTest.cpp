#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "../../core/TestEnvironment.h"
#include "grid/ClipGridModel.h"
#include "grid/ClipGridTable.h"
#include "grid/ClipGridView.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "shootdays/AddShootDayController.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/ShotWindowController.h"

namespace kestrix {
namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A day with two takes of one camera, and its slate grid driven by keys only.
class ClipGridViewKeys : public ::testing::Test {
protected:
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
        ASSERT_TRUE(shots.open());
        ASSERT_TRUE(shots.setSoundRoll(s("SR1")));
        for (int take = 0; take < 2; ++take) {
            shots.rollCamera(1);
            shots.rollCamera(1);
        }
        view = std::make_unique<ClipGridView>(std::make_unique<ClipGridController>(
            ClipGridServices{production, env.ui, env.notifications, 0}, ClipGridController::Grid::DaySlates, day));
        view->resize(1200, 400);
        view->show();
        QApplication::setActiveWindow(view.get());
    }

    int column(const char* identifier) const {
        const QList<ClipGridColumn>& columns = view->model().columns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].identifier == s(identifier)) return i;
        return -1;
    }
    QString cell(int row, const char* identifier) const {
        return view->controller().rows().value(row).value(s(identifier));
    }
    // Each key goes where the focus is: the first one opens the cell's editor.
    void type(const char* text) {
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

TEST_F(ClipGridViewKeys, TypingEnterEscapeTabSpaceAndUndoWorkWithoutAMouse) {
    ClipGridTable* table = view->scrollingTable();
    table->setFocus();
    table->setCurrentIndex(view->model().indexOfClipRow(0, column("soundRoll")));

    // Typing starts the editor; Enter stores and moves down to the next take.
    type("sr4");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(0, "soundRoll"), s("SR4"));
    EXPECT_EQ(cell(1, "soundRoll"), s("SR4"));  // the roll follows on
    EXPECT_EQ(table->currentIndex(), view->model().indexOfClipRow(1, column("soundRoll")));

    // Escape puts the cell back.
    press(Qt::Key_F2);
    type("XX");
    press(Qt::Key_Escape);
    EXPECT_EQ(cell(1, "soundRoll"), s("SR4"));

    // Tab goes to the next editable cell, Space toggles a check box.
    table->setCurrentIndex(view->model().indexOfClipRow(0, column("takeComplete")));
    const QString complete = cell(0, "takeComplete");
    press(Qt::Key_Tab);
    EXPECT_EQ(table->currentIndex().column(), column("mos"));
    press(Qt::Key_Space);
    EXPECT_EQ(cell(0, "mos"), s("1"));
    EXPECT_EQ(cell(0, "takeComplete"), complete);

    // Ctrl+Z undoes the last edit, Ctrl+Shift+Z does it again.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, "mos"), s("0"));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(0, "mos"), s("1"));

    // Ctrl+Shift+N asks for the take notes of the row.
    QSignalSpy notes(view.get(), &ClipGridView::notesRequested);
    press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.first().first().toString(), view->controller().rows().first().clipUUID);

    // Ctrl+F opens the search row; a criterion keeps the matching rows.
    table->setCurrentIndex(view->model().indexOfClipRow(0, column("soundRoll")));
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(view->controller().searchActive());
    view->controller().setSearchCriterion(s("displayTakeNumber"), s("2"));
    view->controller().searchSlates();
    EXPECT_EQ(view->controller().rows().size(), 1);
}

}  // namespace
}  // namespace kestrix
