/*
 * Tests browsing stored take photos and drawing on them. The fixture makes a production with two
 * days, one setup on each and several takes, and adds photos through TakePhotoStore.
 * PhotoNavigatorWindowController lists the slates and takes that have photos and walks through
 * their photos. DrawingWindowController draws strokes over one photo, then either saves them into
 * it or asks what to do on closing.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "TestEnvironment.h"
#include "model/Production.h"
#include "photos/DrawingWindowController.h"
#include "photos/PhotoNavigatorWindowController.h"
#include "photos/TakePhotoStore.h"
#include "ui/NotificationCenter.h"

namespace kestrix {
namespace {

// Two shoot days; the later day's setup is entered first, so shooting order
// and entry order differ.
class PhotoBrowsingTest : public ::testing::Test {
protected:
    // Take 2 of 12A is added before take 1, so the navigator's order cannot come from insertion
    // order.
    PhotoBrowsingTest() : document(env.create(QStringLiteral("Browse.kestrixss"))) {
        const QString dayTwo = addDay(QStringLiteral("Day 2"), 2);
        const QString dayOne = addDay(QStringLiteral("Day 1"), 1);
        const QString shot14 = addShot(QStringLiteral("14"), dayTwo);
        const QString shot12 = addShot(QStringLiteral("12A"), dayOne);
        take14 = addTake(shot14, 1);
        take12two = addTake(shot12, 2);
        take12one = addTake(shot12, 1);
        addTake(shot12, 3);  // no photos: not listed
    }

    // Dereferences without a check, so the document must have a current production.
    Production& production() { return *document->currentProduction(); }

    QString addDay(const QString& title, int sortOrder) {
        Record day = production().newRecord(QStringLiteral("tblStripBoardDay"));
        day.setValue(QStringLiteral("title"), title);
        day.setValue(QStringLiteral("sortOrder"), sortOrder);
        production().insert(day);
        return day.uuid();
    }
    QString addShot(const QString& slates, const QString& dayUUID) {
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        shot.setValue(QStringLiteral("slates"), slates);
        shot.setValue(QStringLiteral("stripBoardDayUUID"), dayUUID);
        production().insert(shot);
        return shot.uuid();
    }
    QString addTake(const QString& shotUUID, int number) {
        Record take = production().newRecord(QStringLiteral("tblTake"));
        take.setValue(QStringLiteral("shotUUID"), shotUUID);
        take.setValue(QStringLiteral("takeNumber"), number);
        production().insert(take);
        return take.uuid();
    }
    QString addPhoto(const QString& takeUUID, const QString& name, QColor colour = Qt::white) {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(colour);
        const AttachmentOutcome added = TakePhotoStore(production()).addImage(takeUUID, image, name, false);
        // A refused add fails the test here but still returns its value.
        EXPECT_TRUE(added.done) << added.message.toStdString();
        return added.value;
    }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
    QString take14;
    QString take12one;
    QString take12two;
};

TEST_F(PhotoBrowsingTest, NavigatorListsSlatesAndTakesWithPhotosInShootingOrderAndCountsThem) {
    addPhoto(take14, QStringLiteral("a.jpg"));
    addPhoto(take12two, QStringLiteral("b.jpg"));
    addPhoto(take12two, QStringLiteral("c.jpg"));
    addPhoto(take12one, QStringLiteral("d.jpg"));
    PhotoNavigatorWindowController navigator(production());
    // Slate 12A comes first because its day has sort order 1, though shot 14 was entered first.
    // Take 3 of 12A has no photos and is left out.
    ASSERT_EQ(navigator.slates().size(), 2);
    const PhotoNavigatorSlate& first = navigator.slates().first();
    EXPECT_EQ(first.slates, QStringLiteral("12A"));
    EXPECT_EQ(first.dayTitle, QStringLiteral("Day 1"));
    EXPECT_EQ(first.photoCount, 3);
    ASSERT_EQ(first.takes.size(), 2);
    EXPECT_EQ(first.takes[0].takeNumber, 1);
    EXPECT_EQ(first.takes[1].photoCount, 2);
    EXPECT_EQ(navigator.slates()[1].slates, QStringLiteral("14"));
    EXPECT_EQ(navigator.totalCountText(), QStringLiteral("4 Photos"));

    // With nothing chosen, the first take of the first slate is selected: take 1 of 12A, which
    // holds one photo.
    EXPECT_EQ(navigator.selectedTake(), take12one);
    EXPECT_EQ(navigator.photoCountText(), QStringLiteral("1 Photo"));
    navigator.selectTake(take12two);
    EXPECT_EQ(navigator.photoCountText(), QStringLiteral("2 Photos"));
    // A count of zero is written in the plural.
    EXPECT_EQ(PhotoNavigatorWindowController::countText(0), QStringLiteral("0 Photos"));
}

TEST_F(PhotoBrowsingTest, NextAndPreviousWalkEveryPhotoAcrossTakesAndSlates) {
    // The photos are listed in shooting order, which the walk must reproduce.
    const QStringList order = {addPhoto(take12one, QStringLiteral("1.jpg")), addPhoto(take12two, QStringLiteral("2.jpg")),
                               addPhoto(take12two, QStringLiteral("3.jpg")), addPhoto(take14, QStringLiteral("4.jpg"))};
    // Entered out of order: the navigator still walks in shooting order.
    PhotoNavigatorWindowController navigator(production());
    QStringList walked = {navigator.selectedPhoto().value_or(QString())};
    while (navigator.nextPhoto()) walked << navigator.selectedPhoto().value_or(QString());
    EXPECT_EQ(walked, order);
    EXPECT_EQ(navigator.selectedTake(), take14);
    // Stepping back from the only photo of shot 14 crosses to the last photo of take 2 of 12A.
    EXPECT_TRUE(navigator.previousPhoto());
    EXPECT_EQ(navigator.selectedPhoto(), order[2]);
    EXPECT_EQ(navigator.selectedTake(), take12two);
    // Selecting the first slate selects its first photo. Nothing comes before it, so previousPhoto
    // fails and the selection stays.
    navigator.selectSlate(navigator.slates().first().shotUUID);
    EXPECT_FALSE(navigator.previousPhoto());
    EXPECT_EQ(navigator.selectedPhoto(), order[0]);
}

TEST_F(PhotoBrowsingTest, NavigatorKeepsItsSelectionOverARefreshOrMovesUpWhenThePhotoIsGone) {
    const QString kept = addPhoto(take12two, QStringLiteral("kept.jpg"));
    const QString gone = addPhoto(take12two, QStringLiteral("gone.jpg"));
    PhotoNavigatorWindowController navigator(production());
    navigator.selectTake(take12two);
    // kept was added before gone, so removing the selected photo moves the selection up to kept.
    navigator.selectPhoto(gone);
    ASSERT_TRUE(TakePhotoStore(production()).deletePhoto(gone).done);
    navigator.refresh();
    EXPECT_EQ(navigator.selectedPhoto(), kept);
    ASSERT_TRUE(TakePhotoStore(production()).deletePhoto(kept).done);
    navigator.refresh();
    // With no photos left, the navigator lists nothing and selects nothing.
    EXPECT_TRUE(navigator.slates().isEmpty());
    EXPECT_FALSE(navigator.selectedPhoto());
    EXPECT_TRUE(navigator.photos().isEmpty());
}

TEST_F(PhotoBrowsingTest, DrawingIsSavedIntoTheStoredPhotoAndAnnounced) {
    const QString uuid = addPhoto(take14, QStringLiteral("still.jpg"));
    DrawingWindowController drawing(production(), env.ui, env.notifications, uuid);
    // The title carries the file name the photo was added under.
    EXPECT_EQ(drawing.windowTitle(), QStringLiteral("Drawing: still.jpg"));
    drawing.setPenColour(Qt::blue);
    drawing.setPenWidth(9);
    drawing.beginStroke({20, 100});
    drawing.extendStroke({280, 100});
    drawing.beginStroke({150, 10});
    // The photo is 300 by 200 pixels, so y is clamped to 199, its last row.
    drawing.extendStroke({150, 5000});  // beyond the photo: clamped to its edge
    EXPECT_EQ(drawing.strokes().last().points.last(), QPointF(150, 199));
    // Undo removes the last stroke, the vertical one.
    drawing.undo();
    ASSERT_EQ(drawing.strokes().size(), 1);
    int announced = 0;
    // Counts only RepPhotosChanged among the posted notifications.
    QObject::connect(&env.notifications, &NotificationCenter::posted,
                     [&announced](const QString& name) { announced += name == QLatin1String("RepPhotosChanged"); });
    ASSERT_TRUE(drawing.save());
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(drawing.hasChanges());
    const QImage stored = TakePhotoStore(production()).picture(uuid);
    // The point (150, 100) lies on the kept horizontal stroke, so it is blue; (150, 30) lies only
    // on the undone stroke.
    EXPECT_GT(qBlue(stored.pixel(150, 100)), 200);
    EXPECT_LT(qRed(stored.pixel(150, 100)), 60);
    EXPECT_GT(qRed(stored.pixel(150, 30)), 230);  // the undone stroke is not drawn
    // Saving replaced the photo's picture rather than adding a second photo.
    EXPECT_EQ(TakePhotoStore(production()).photosOfTake(take14).size(), 1);
}

TEST_F(PhotoBrowsingTest, ClosingWithUnsavedStrokesAsksToSaveDiscardOrCancel) {
    const QString uuid = addPhoto(take14, QStringLiteral("still.jpg"));
    DrawingWindowController drawing(production(), env.ui, env.notifications, uuid);
    const size_t shown = env.ui.shown().size();
    // Without strokes, mayClose asks nothing, so the number of dialogs shown does not grow.
    EXPECT_TRUE(drawing.mayClose());  // nothing drawn: no question
    EXPECT_EQ(env.ui.shown().size(), shown);
    drawing.beginStroke({10, 10});
    drawing.extendStroke({100, 100});
    // The answer is set before the question, so mayClose receives it when it asks.
    env.ui.answerButton(QStringLiteral("Cancel"));
    EXPECT_FALSE(drawing.mayClose());
    EXPECT_TRUE(drawing.hasChanges());
    env.ui.answerButton(QStringLiteral("Discard"));
    // Discard allows the close and drops the strokes without saving them.
    EXPECT_TRUE(drawing.mayClose());
    EXPECT_FALSE(drawing.hasChanges());
    // The photo was filled white, so full red shows that nothing was written to it.
    EXPECT_EQ(qRed(TakePhotoStore(production()).picture(uuid).pixel(50, 50)), 255);  // the stored photo is untouched
}

TEST_F(PhotoBrowsingTest, DrawingOnAPhotoThatIsGoneSavesNothing) {
    const QString uuid = addPhoto(take14, QStringLiteral("still.jpg"));
    DrawingWindowController drawing(production(), env.ui, env.notifications, uuid);
    ASSERT_TRUE(TakePhotoStore(production()).deletePhoto(uuid).done);
    // Opened after the delete, this controller has no photo, and strokes on it are not recorded.
    DrawingWindowController late(production(), env.ui, env.notifications, uuid);
    EXPECT_TRUE(late.photo().isNull());
    late.beginStroke({1, 1});
    EXPECT_FALSE(late.hasChanges());
    drawing.beginStroke({1, 1});
    // The controller opened before the delete keeps its stroke. Saving has no photo to write to,
    // so it fails and the changes stay.
    EXPECT_FALSE(drawing.save());
    EXPECT_TRUE(drawing.hasChanges());
    // The failed save made no live attachment row.
    EXPECT_EQ(production().store().count(QStringLiteral("tblAttachment"), QStringLiteral("DeletedFlag = 0")), 0);
}

}  // namespace
}  // namespace kestrix
