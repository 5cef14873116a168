/*
 * Checks WindowMemory's three helpers against a UserDefaults file in a temporary folder.
 * keepGeometry restores a window's last size and position, fitOnScreen pulls a window inside the
 * primary screen's available area, and keepColumnWidths restores header section widths under a
 * key. newWindow gives every window the same object name, so the second window or view in a test
 * picks up what the first left when it was closed or resized.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>

#include "settings/UserDefaults.h"
#include "ui/WindowMemory.h"

using namespace kestrix;

namespace {

class WindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
    }

    std::unique_ptr<QWidget> newWindow() {
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("shotWindow"));
        return window;
    }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
};

TEST_F(WindowMemoryTest, AWindowOpensWhereItWasClosed) {
    auto first = newWindow();
    // With nothing stored yet, the given default of 500 by 400 is applied.
    WindowMemory::keepGeometry(*first, *defaults, QSize(500, 400));
    EXPECT_EQ(first->size(), QSize(500, 400));
    first->show();
    first->setGeometry(QRect(QPoint(60, 80), QSize(640, 420)));
    first->close();

    auto second = newWindow();
    WindowMemory::keepGeometry(*second, *defaults, QSize(500, 400));
    EXPECT_EQ(second->size(), QSize(640, 420));
    // Within the width of a window frame.
    EXPECT_LE((second->pos() - first->pos()).manhattanLength(), 8);
}

TEST_F(WindowMemoryTest, AWindowAlwaysOpensFullyOnScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    auto window = newWindow();
    // Twice the available size and placed 50 pixels from the bottom-right corner, so both the size
    // and the position have to be corrected.
    window->resize(available.size() * 2);
    window->move(available.right() - 50, available.bottom() - 50);
    WindowMemory::fitOnScreen(*window);
    EXPECT_TRUE(available.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y();
}

TEST_F(WindowMemoryTest, ColumnWidthsAreKept) {
    QStandardItemModel model(1, 3);
    QTableView first;
    first.setModel(&model);
    // false here means no widths are stored under scenes yet. true for the second view means they
    // were restored, with column 1 at the 240 set on the first view.
    EXPECT_FALSE(WindowMemory::keepColumnWidths(*first.horizontalHeader(), *defaults, QStringLiteral("scenes")));
    first.horizontalHeader()->resizeSection(1, 240);

    QTableView second;
    second.setModel(&model);
    EXPECT_TRUE(WindowMemory::keepColumnWidths(*second.horizontalHeader(), *defaults, QStringLiteral("scenes")));
    EXPECT_EQ(second.horizontalHeader()->sectionSize(1), 240);
}

}  // namespace
