/*
 * Opens the photo windows on a production holding one shot, slate 7B, with take 2 and three solid
 * red, green and blue photos, then checks what they show. Photos are added through TakePhotoStore
 * in that colour order, and their identifiers are kept in photos, so photos[i] matches the i-th
 * colour. Checks sample the centre pixel of shown pixmaps with loose bounds, since the stored
 * images are JPEG. The drawing test maps mouse points into photo coordinates and reads the saved
 * pixels back from the store.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../../core/TestEnvironment.h"
#include "media/DrawingView.h"
#include "media/DrawingWindow.h"
#include "media/GrabPhotosWindow.h"
#include "media/PhotoNavigatorWindow.h"
#include "media/RepPhotosWindow.h"
#include "model/Production.h"
#include "photos/DrawingWindowController.h"
#include "photos/PhotoNavigatorWindowController.h"
#include "photos/RepPhotosWindowController.h"
#include "photos/TakePhotoStore.h"

namespace kestrix {
namespace {

QColor centreOf(const QLabel* label) {
    const QImage shown = label->pixmap().toImage();
    // With no pixmap, an invalid colour is returned; its channels read as zero, so the "greater
    // than" checks fail instead of crashing.
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

// One setup with a take of three plain-coloured photos.
class PhotoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        document = env.create(QStringLiteral("PhotoWindows.kestrixss"));
        ASSERT_TRUE(document);
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        shot.setValue(QStringLiteral("slates"), QStringLiteral("7B"));
        production().insert(shot);
        Record take = production().newRecord(QStringLiteral("tblTake"));
        take.setValue(QStringLiteral("shotUUID"), shot.uuid());
        // The take number 2 is what the navigator tree shows as "Take 2" and the titles show as
        // "7B:2".
        take.setValue(QStringLiteral("takeNumber"), 2);
        production().insert(take);
        takeUUID = take.uuid();
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(colour);
            // The last argument is false, and .value carries the new photo's identifier.
            photos << TakePhotoStore(production()).addImage(takeUUID, image, colour.name() + QStringLiteral(".jpg"), false).value;
        }
    }

    Production& production() { return *document->currentProduction(); }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
    QString takeUUID;
    QStringList photos;
};

TEST_F(PhotoWindowsTest, NavigatorShowsTheSlateTreeAndWalksThePhotos) {
    PhotoNavigatorWindow window(production(), env.app);
    window.resize(900, 600);
    window.show();
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("slates"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("7B"));
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Take 2"));
    EXPECT_EQ(window.findChild<QListWidget*>(QStringLiteral("photos"))->count(), 3);
    auto* picture = window.findChild<QLabel*>(QStringLiteral("picture"));
    // Events are processed so the first photo is loaded into the picture label before it is
    // sampled.
    QApplication::processEvents();
    EXPECT_GT(centreOf(picture).red(), 200);
    // Every push button whose text starts with "Next" is clicked; the test then expects the
    // selection to have moved to the second photo.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text().startsWith(QStringLiteral("Next"))) button->click();
    EXPECT_EQ(window.controller().selectedPhoto(), photos[1]);
    EXPECT_GT(centreOf(picture).green(), 200);
    EXPECT_LT(centreOf(picture).red(), 60);
}

TEST_F(PhotoWindowsTest, CompareShowsTheTwoSelectedPhotosSideBySide) {
    auto controller = std::make_unique<RepPhotosWindowController>(
        RepPhotosWindowController::forTake(production(), env.ui, env.notifications, takeUUID));
    controller->showAllPhotos(true);
    RepPhotosWindow window(std::move(controller), env.app);
    window.resize(900, 600);
    window.show();
    auto* strip = window.findChild<QListWidget*>(QStringLiteral("photos"));
    // Items 0 and 2 are the red and blue photos, so the two sides must show those colours, in that
    // order.
    strip->item(0)->setSelected(true);
    strip->item(2)->setSelected(true);
    ASSERT_TRUE(window.compareSelected());
    QApplication::processEvents();
    // The title joins the document name and the slate and take, and it changes between compare and
    // normal mode.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PhotoWindows: Comparing Photos for Slate 7B:2"));
    QWidget* sides = window.findChild<QWidget*>(QStringLiteral("compareView"));
    ASSERT_TRUE(sides->isVisible());
    const QList<QLabel*> labels = sides->findChildren<QLabel*>();
    QList<QColor> shown;
    for (QLabel* label : labels)
        if (!label->pixmap().isNull()) shown << centreOf(label);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_GT(shown[0].red(), 200);
    EXPECT_GT(shown[1].blue(), 200);
    window.endCompare();
    // endCompare hides the compare view again and restores the normal title.
    EXPECT_FALSE(sides->isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PhotoWindows: Photos for Slate 7B:2"));
}

TEST_F(PhotoWindowsTest, DrawingWithTheMouseLandsInThePhotosPixels) {
    // The window is made with new because close() below is relied on to run the save path.
    auto* window = new DrawingWindow(
        std::make_unique<DrawingWindowController>(production(), env.ui, env.notifications, photos[1]), env.app);
    window->resize(700, 560);
    window->show();
    QApplication::processEvents();
    // A wide pen makes the stroke thick enough that a pixel 5 to the right of the stroke's start
    // falls on it.
    window->controller().setPenWidth(20);
    DrawingView* view = window->view();
    const QPoint centre = view->rect().center();
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    // QTest::mouseMove sends no held button, so the move event is built by hand with LeftButton
    // set as held; without it the drag would not add a point.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(40, 0)), view->mapToGlobal(QPointF(centre + QPoint(40, 0))),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre + QPoint(40, 0));
    ASSERT_EQ(window->controller().strokes().size(), 1);
    const QList<QPointF> points = window->controller().strokes().first().points;
    ASSERT_EQ(points.size(), 2);
    // Stroke points are kept in photo coordinates: the view's centre maps to the centre of the 300
    // by 200 photo, (150, 100).
    EXPECT_NEAR(points[0].x(), 150, 2);  // the view's centre is the photo's centre
    EXPECT_NEAR(points[0].y(), 100, 2);
    EXPECT_GT(points[1].x(), points[0].x());
    window->close();  // unsaved: the scripted answer saves
    // The saved picture is read back from the store. On the green photo, a red channel above 200
    // at that pixel can only come from the drawn stroke.
    EXPECT_GT(qRed(TakePhotoStore(production()).picture(photos[1]).pixel(int(points[0].x()) + 5, 100)), 200);
}

// A file taken during none of the day's takes can only be left out.
TEST_F(PhotoWindowsTest, GrabPhotosOffersOnlyDiscardForAFileOfNoTake) {
    // A bare day record with no takes, so no file can be matched to a take.
    Record day = production().newRecord(QStringLiteral("tblStripBoardDay"));
    day.setValue(QStringLiteral("title"), QStringLiteral("Day 4"));
    production().insert(day);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString path = env.path(QStringLiteral("stray.jpg"));
    ASSERT_TRUE(image.save(path));
    GrabPhotosWindow window(production(), env.app, day.uuid(), QStringLiteral("Day 4"));
    window.resize(760, 400);
    window.show();
    window.addFiles({path});
    QTableWidget* table = window.table();
    ASSERT_EQ(table->rowCount(), 1);
    // Column 0 shows the file name, and column 2 shows that no take was found.
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("stray.jpg"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("no take"));
    // Column 4 holds the action combo box; with no take, discard is its only entry.
    auto* action = static_cast<QComboBox*>(table->cellWidget(0, 4));
    EXPECT_EQ(action->count(), 1);
    EXPECT_EQ(action->currentText(), QStringLiteral("discard"));
    window.grabPhotos();
    EXPECT_EQ(table->rowCount(), 1);  // discarded rows stay listed, nothing added
    // The three photos from the fixture are still the only photo records, so discarding stored
    // nothing.
    EXPECT_EQ(production().store().count(QStringLiteral("tblTakePhoto")), 3);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grab Photos: Day 4"));
}

}  // namespace
}  // namespace kestrix
