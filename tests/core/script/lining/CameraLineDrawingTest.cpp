/*
 * Tests the geometry of camera line drawings: letter numbering of spots, the label box and end
 * tick, straight, zigzag and rail segments, marks, the wild track braid and the don't-use bracket.
 * Most tests call the static CameraLineDrawing functions directly on hand-built parts and pick
 * primitives out by kind. The last two tests run through the LiningFixture strip instead, where
 * positions come from the laid-out script column. Expected coordinates show that a part's y is
 * truncated to whole units and that a line's last drawn row is the strip height minus one.
 */
#include <gtest/gtest.h>

#include "LiningFixture.h"
#include "script/lining/CameraLineDrawing.h"
#include "script/lining/SpotLetter.h"

namespace kestrix::test {
namespace {

namespace lt = linetypes;

// Keeps every primitive whose kind string matches, in drawing order, so tests can index the n-th
// straight, zigzag or mark; an unmatched kind gives an empty list.
QList<DrawingPrimitive> ofKind(const QList<DrawingPrimitive>& drawing, const char* kind) {
    QList<DrawingPrimitive> found;
    for (const DrawingPrimitive& primitive : drawing)
        if (primitive.kind == QLatin1String(kind)) found << primitive;
    return found;
}

// Builds a part whose UUID is "type@y", so parts of different type or position stay distinct; the
// take defaults to 1.
CameraLineDrawing::Part part(int type, double y, int take = 1) {
    CameraLineDrawing::Part placed;
    placed.cameraLinePartUUID = QString::number(type) + QLatin1Char('@') + QString::number(y);
    placed.lineType = type;
    placed.y = y;
    placed.takeNumber = take;
    return placed;
}

// Letters continue like spreadsheet columns. For example, 26 is "aa" and 52 is "ba", so 702 is the
// first three-letter index.
TEST(SpotLetter, GoesOnWithTwoLettersAfterZ) {
    const struct {
        int index;
        const char* letters;
    } cases[] = {{0, "a"},   {1, "b"},   {25, "z"},   {26, "aa"},  {27, "ab"},
                 {51, "az"}, {52, "ba"}, {701, "zz"}, {702, "aaa"}};
    for (const auto& c : cases) EXPECT_EQ(SpotLetter::forIndex(c.index), QLatin1String(c.letters)) << c.index;
}

// With no parts the drawing has exactly three primitives: the label box, a line under it and the
// end tick. The box rect is fixed at 19 by 15, while the under-line ends at x 20 for titles of up
// to two letters and 26 for three or more.
TEST(CameraLineDrawing, LabelBoxWidensForLongTitlesAndTheStripEndsInATick) {
    const struct {
        const char* title;
        double boxWidth;
    } cases[] = {{"A", 20}, {"WT", 20}, {"CAM", 26}, {"Steadicam", 26}};
    for (const auto& c : cases) {
        QStringList links;
        const QList<DrawingPrimitive> drawing = CameraLineDrawing::draw(QString::fromLatin1(c.title), 300, {}, links);
        ASSERT_EQ(drawing.size(), 3) << c.title;
        EXPECT_EQ(drawing[0].rect, QRectF(1, 0, 19, 15));
        EXPECT_EQ(drawing[0].font, DrawingPrimitive::Font::Label);
        EXPECT_EQ(drawing[1].points.at(1), QPointF(c.boxWidth, 0)) << c.title;
        // For a strip height of 300 the tick sits on row 299, one above the height, and runs 9
        // units right from the edge.
        EXPECT_EQ(drawing[2].points, (QList<QPointF>{QPointF(0, 299), QPointF(9, 299)}));
    }
}

// The x-axis mark at 60 does not break the on-camera segment, which runs on to the off-camera part
// at 100. The Dirty part at 200 yields both the second straight and the second zigzag, each ending
// at row 399.
TEST(CameraLineDrawing, SegmentsRunToTheNextSegmentOrEndAndTheLastToTheBottom) {
    QStringList links;
    const QList<DrawingPrimitive> drawing =
        CameraLineDrawing::draw(QStringLiteral("A"), 400,
                                {part(lt::OnCamera, 40.7), part(lt::XAxis, 60), part(lt::OffCamera, 100),
                                 part(lt::EndOfLine, 150), part(lt::Dirty, 200)},
                                links);
    const QList<DrawingPrimitive> straight = ofKind(drawing, "straight");
    ASSERT_EQ(straight.size(), 2);
    // The on-camera part at 40.7 starts its segment at the truncated row 40, on the centre x of 5.
    EXPECT_EQ(straight[0].points, (QList<QPointF>{QPointF(5, 40), QPointF(5, 100)}));
    EXPECT_EQ(straight[1].points, (QList<QPointF>{QPointF(5, 200), QPointF(5, 399)}));
    const QList<DrawingPrimitive> zigzags = ofKind(drawing, "zigzag");
    ASSERT_EQ(zigzags.size(), 2);
    // The zigzag swings 2 units each side of x 5 every 2 rows: 5, 7, 5, 2, 5. The second swing
    // reaches x 2, not 3.
    EXPECT_EQ(zigzags[0].points.mid(0, 5),
              (QList<QPointF>{QPointF(5, 100), QPointF(7, 102), QPointF(5, 104), QPointF(2, 106), QPointF(5, 108)}));
    EXPECT_EQ(zigzags[0].points.last().y(), 150);
    EXPECT_EQ(zigzags[1].points.last().y(), 399);
    // Rails lead in from under the label, and on from the end mark.
    const QList<DrawingPrimitive> rails = ofKind(drawing, "rails");
    ASSERT_EQ(rails.size(), 2);
    EXPECT_EQ(rails[0].points.first(), QPointF(0, 15));
    EXPECT_EQ(rails[1].points.first(), QPointF(0, 150));
    EXPECT_EQ(ofKind(drawing, "endTick").first().points, (QList<QPointF>{QPointF(0, 150), QPointF(10, 150)}));
    const QList<DrawingPrimitive> x = ofKind(drawing, "xAxis");
    ASSERT_EQ(x.size(), 2);
    EXPECT_TRUE(x[0].red);
    // The x-axis mark is a diagonal 4 rows either side of its part at 60, drawn 9 units wide, and
    // the first of its two primitives is red.
    EXPECT_EQ(x[0].points, (QList<QPointF>{QPointF(0, 56), QPointF(9, 64)}));
}

TEST(CameraLineDrawing, WildTrackBraidsTwoMirroredZigzagsThatCrossOnTheCentre) {
    // The wild track braid spans rows 20 to 60.
    const QList<DrawingPrimitive> braid = CameraLineDrawing::wildTrack(20, 60);
    ASSERT_EQ(braid.size(), 2);
    for (int i = 0; i < braid[0].points.size(); ++i) {
        EXPECT_EQ(braid[0].points[i].y(), braid[1].points[i].y());
        // Matching rows and x values that always sum to 10 mirror the two zigzags about the centre
        // line x 5.
        EXPECT_EQ(braid[0].points[i].x() + braid[1].points[i].x(), 10.0);
    }
    EXPECT_EQ(braid[0].points.at(1), QPointF(10, 25));
    EXPECT_EQ(braid[0].points.last().y(), 60);
}

// Every listed mark type must draw its take number in the take-number font and stay within 20
// units across and 5 rows of the truncated row 100.
TEST(CameraLineDrawing, EveryMarkIsDrawnNearTheLineWithItsTakeNumber) {
    for (int type : {lt::XAxis, lt::TakeStarts, lt::TakeEnds, lt::EyeLineLeft, lt::EyeLineRight, lt::LeftHand,
                     lt::RightHand, lt::LeftTurn, lt::RightTurn}) {
        const QList<DrawingPrimitive> mark = CameraLineDrawing::mark(type, 100.6, 12);
        const QList<DrawingPrimitive> numbers = ofKind(mark, "takeNumber");
        ASSERT_EQ(numbers.size(), 1) << type;
        EXPECT_EQ(numbers[0].text, QStringLiteral("12"));
        EXPECT_EQ(numbers[0].font, DrawingPrimitive::Font::TakeNumber);
        for (const DrawingPrimitive& primitive : mark)
            for (const QPointF& point : primitive.points) {
                EXPECT_LE(point.x(), 20) << type;
                EXPECT_LE(std::abs(point.y() - 100), 5) << type;
            }
    }
    // The take-start mark ends 19 across and 4 rows below its part.
    EXPECT_EQ(CameraLineDrawing::mark(lt::TakeStarts, 100, 1).first().points.last(), QPointF(19, 104));
}

// A don't-use bracket ends at the matching DontUseEnd, else at an EndOfLine, else at the last row,
// 299 for a height of 300.
TEST(CameraLineDrawing, DontUseRunsToItsEndOrToTheLinesEnd) {
    const struct {
        const char* name;
        QList<CameraLineDrawing::Part> parts;
        double end;
    } cases[] = {
        {"matched", {part(lt::OnCamera, 20), part(lt::DontUseStart, 50), part(lt::DontUseEnd, 90)}, 90},
        {"to the end mark", {part(lt::OnCamera, 20), part(lt::DontUseStart, 50), part(lt::EndOfLine, 120)}, 120},
        {"to the bottom", {part(lt::OnCamera, 20), part(lt::DontUseStart, 50)}, 299},
    };
    for (const auto& c : cases) {
        QStringList links;
        const QList<DrawingPrimitive> bracket =
            ofKind(CameraLineDrawing::draw(QStringLiteral("A"), 300, c.parts, links), "dontUse");
        ASSERT_EQ(bracket.size(), 1) << c.name;
        EXPECT_EQ(bracket[0].points.last().y(), c.end) << c.name;
    }
}

class CameraLineStrip : public LiningFixture {};

// A part at the very top of the first view starts its segment at row 15, under the label box,
// rather than at row 0.
TEST_F(CameraLineStrip, ASegmentAtTheTopOfTheColumnStartsUnderTheLabel) {
    newSetup({QStringLiteral("1"), QStringLiteral("3")});
    strip().applyCode(lt::OnCamera, at(0, 0));
    QStringList links;
    const QList<DrawingPrimitive> drawing = strip().drawCameraLine(links);
    const QList<DrawingPrimitive> straight = ofKind(drawing, "straight");
    ASSERT_EQ(straight.size(), 1);
    EXPECT_EQ(straight[0].points.first(), QPointF(5, 15));
    EXPECT_EQ(straight[0].points.last(), QPointF(5, std::trunc(script->stripHeight() - 1)));
}

// The extra strip comes from adding a camera line without copying takes. Spot letters are handed
// out across both strips in the order the linked parts are met.
TEST_F(CameraLineStrip, SpotLettersRunAcrossTheStripsInTheOrderTheyAreMet) {
    newSetup({QStringLiteral("1")});
    ASSERT_TRUE(window->addCameraLineCopyingTakes(false));
    ASSERT_EQ(script->stripCount(), 2);
    const ScriptTextView& action = script->column().views().at(1);
    // The third argument links the part to a point in the action view's text: its script part UUID
    // and the x and y inside that view.
    strip(0).applyCode(lt::OnCamera, at(0), {action.scriptPartUUID, 30, 7});
    strip(1).applyCode(lt::OffCamera, at(0), {action.scriptPartUUID, 60, 7});
    strip(1).applyCode(lt::EyeLineLeft, at(1, 0.5), {action.scriptPartUUID, 90, 7});
    const QList<QList<DrawingPrimitive>> drawings = script->drawStrips();
    QStringList letters;
    for (const auto& drawing : drawings)
        for (const DrawingPrimitive& spot : ofKind(drawing, "spot")) letters << spot.text;
    // Each linked part draws two spots with the same letter, so three links give the pairs a, b
    // and c.
    EXPECT_EQ(letters, (QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"),
                                    QStringLiteral("c"), QStringLiteral("c")}));
    // The second spot of the first pair is the one placed at the linked text point.
    const DrawingPrimitive linked = ofKind(drawings[0], "spot").at(1);
    // The spot is 10 by 12 and sits 5 units left of the link x, at the column's left plus the view
    // frame plus the link x. Its top is the view's y plus the link y, less 15 and a further 7.
    EXPECT_EQ(linked.rect,
              QRectF(script->columnLeft() + action.frame.x() + 30 - 0 - 5, action.frame.y() + 7 - 15 - 7, 10, 12));
    // All three links are reported, whichever strip holds them.
    EXPECT_EQ(script->cameraLinePartsWithLink().size(), 3);
}

}  // namespace
}  // namespace kestrix::test
