/*
 * Drives the report layout editor: a shown ReportStylesWindow over a ReportStylesViewController.
 * The controller works on the test document's production, the app's master data, the test account
 * and the scripted UI. Tests choose a report type, add a layout, and drop palette fields by
 * sending drag-enter and drop events that carry a field type. They resize or drag out fields with
 * mouse events on the layout area, then check the buttons, the posted notifications and what
 * ReportLayoutStore finds after a save.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "../../core/TestEnvironment.h"
#include "model/Production.h"
#include "reports/ReportFieldPalette.h"
#include "reports/ReportLayoutViewResponder.h"
#include "reports/ReportStylesWindow.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "reports/layouts/ReportStylesViewController.h"
#include "ui/NotificationNames.h"

namespace kestrix {
namespace {

class ReportStylesWindowView : public ::testing::Test {
protected:
    void SetUp() override {
        document = env.create(QStringLiteral("Layouts.kestrixss"));
        ASSERT_TRUE(document);
        controller = std::make_unique<ReportStylesViewController>(*document->currentProduction(), env.app.masterData(),
                                                                  env.accountUUID, env.ui);
        // The window is built from the controller, and the controller from the document's
        // production. Members are destroyed in reverse order, so the window goes first and the
        // document last.
        window = std::make_unique<ReportStylesWindow>(*controller, env.notifications);
        window->resize(1000, 500);
        window->show();
        // Waits until the window is on screen, so the mouse events and the frames read later use
        // real layout-area coordinates.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Both events are sent straight to the layout area, so `at` is in layout-area coordinates. The
    // field type travels as decimal text under the palette's MIME type.
    void drop(int fieldType, const QPointF& at) {
        QMimeData data;
        data.setData(ReportFieldPalette::kMimeType, QByteArray::number(fieldType));
        // A drop reaches only the widget that accepted the drag's entry.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->layoutArea(), &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->layoutArea(), &event);
    }
    // The index follows the order of the layout area's fields(), and the frame is in layout-area
    // coordinates.
    QRectF frameOf(int index) { return window->layoutArea()->fields()[index].frame(); }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
    std::unique_ptr<ReportStylesViewController> controller;
    std::unique_ptr<ReportStylesWindow> window;
};

TEST_F(ReportStylesWindowView, AddDropResizeAndSave) {
    // setCurrentIndex does not emit activated, because Qt emits that signal only on user
    // interaction. The test emits it by hand so the window reacts to the change of report type.
    window->reportTypes()->setCurrentIndex(1);
    emit window->reportTypes()->activated(1);
    EXPECT_EQ(window->fieldPalette()->count(), 85);
    QTest::mouseClick(window->button(QStringLiteral("addLayout")), Qt::LeftButton);
    EXPECT_EQ(window->layouts()->currentText(), QStringLiteral("New Layout"));

    // The spy starts after the layout is added, so it counts only what the drop posts.
    QSignalSpy announced(&env.notifications, &NotificationCenter::posted);
    drop(ReportFieldKinds::Lens, {30, 20});
    ASSERT_EQ(window->layoutArea()->fields().size(), 1);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0][0].toString(), QString::fromLatin1(notifications::StripFieldReleased));
    // A Lens field dropped at (30, 20) lands with its left edge at x 30, its top at 16, and a size
    // of 40 by 12.
    EXPECT_EQ(frameOf(0), QRectF(30, 16, 40, 12));

    // Dragging the right edge widens the field; its height stays.
    const QPoint edge(int(frameOf(0).right()) - 1, int(frameOf(0).center().y()));
    // For the frame (30, 16, 40, 12), right() is 70, so the press lands at (69, 22), just inside
    // the right edge. A move of 60 takes the edge near x 129, giving a width of about 99. The
    // 9-pixel vertical move must not change the height.
    QTest::mousePress(window->layoutArea(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(window->layoutArea(), edge + QPoint(60, 9));
    QTest::mouseRelease(window->layoutArea(), Qt::LeftButton, {}, edge + QPoint(60, 9));
    EXPECT_NEAR(frameOf(0).width(), 99, 1.5);
    EXPECT_EQ(frameOf(0).height(), 12);

    // Save is enabled while the layout has unsaved changes and turns disabled once they are
    // stored.
    EXPECT_TRUE(window->button(QStringLiteral("save"))->isEnabled());
    QTest::mouseClick(window->button(QStringLiteral("save")), Qt::LeftButton);
    EXPECT_FALSE(window->button(QStringLiteral("save"))->isEnabled());
    // After combo index 1 was chosen, the saved layout is looked up under report type 2 and its
    // title "New Layout".
    const auto stored =
        ReportLayoutStore(*document->currentProduction()).findByTitleAndType(QStringLiteral("New Layout"), 2);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->fields.size(), 1);
    EXPECT_EQ(stored->fields[0].fieldType, ReportFieldKinds::Lens);
    // The stored width must equal the width on screen exactly, not just within the tolerance used
    // above.
    EXPECT_EQ(stored->fields[0].width, frameOf(0).width());
}

// Works on the report type the window opens with. A drop there leaves unsaved changes, so adding a
// layout must bring up the unsaved-changes message and leave the layout list as it was.
TEST_F(ReportStylesWindowView, UnsavedChangesRefuseAddingAndADraggedOutFieldGoes) {
    const int layoutsBefore = window->layouts()->count();
    drop(ReportFieldKinds::Time, {200, 2});
    // Counted after the drop, so the test takes the last entry, fields - 1, as the field just
    // dropped.
    const int fields = int(window->layoutArea()->fields().size());
    QTest::mouseClick(window->button(QStringLiteral("addLayout")), Qt::LeftButton);
    ASSERT_NE(env.ui.last(), nullptr);
    EXPECT_EQ(env.ui.last()->message, ReportStylesViewController::kUnsavedChangesMessage);
    EXPECT_EQ(window->layouts()->count(), layoutsBefore);

    // The press lands 8 pixels left of the field's centre, and the release lands at (-40, -40),
    // outside the layout area. Letting go there removes the field.
    const QPoint inside = frameOf(fields - 1).center().toPoint() - QPoint(8, 0);
    QTest::mousePress(window->layoutArea(), Qt::LeftButton, {}, inside);
    QTest::mouseRelease(window->layoutArea(), Qt::LeftButton, {}, QPoint(-40, -40));
    EXPECT_EQ(window->layoutArea()->fields().size(), fields - 1);
    // Cancel discards the edits, so the controller no longer reports unsaved changes.
    QTest::mouseClick(window->button(QStringLiteral("cancel")), Qt::LeftButton);
    EXPECT_FALSE(controller->hasUnsavedChanges());
}

}  // namespace
}  // namespace kestrix
