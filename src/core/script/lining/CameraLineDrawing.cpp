/*
 * Turns a camera's line parts into DrawingPrimitive lists: strokes given as point lists and text
 * boxes, each with a kind name and a red flag. x runs across a narrow strip and y down the page,
 * with y values truncated to whole numbers. draw places a label box at the top and sorts parts by
 * y. For each part it draws a segment to the next part that stops segments, a don't-use bracket,
 * or a single mark, and rails fill the gap after an end-of-line mark. Linked parts get a red spot
 * letter drawn twice, using the part's index in partsWithLink, which the caller carries between
 * calls.
 */
#include "script/lining/CameraLineDrawing.h"

#include <algorithm>
#include <cmath>

#include "script/lining/CameraLineTypes.h"
#include "script/lining/SpotLetter.h"

namespace kestrix {

namespace lt = linetypes;

namespace {

using Font = DrawingPrimitive::Font;

DrawingPrimitive stroke(const QString& kind, QList<QPointF> points, bool red = false) {
    DrawingPrimitive primitive;
    primitive.kind = kind;
    primitive.points = std::move(points);
    primitive.red = red;
    return primitive;
}

DrawingPrimitive text(const QString& kind, const QRectF& rect, const QString& value, Font font, bool red = false) {
    DrawingPrimitive primitive;
    primitive.kind = kind;
    primitive.rect = rect;
    primitive.text = value;
    primitive.font = font;
    primitive.red = red;
    return primitive;
}

// Truncation puts strokes on whole-point rows, so 12.9 becomes 12.
double whole(double y) {
    return std::trunc(y);
}

// A zigzag from (5, y1) down to y2 through the x positions of `cycle`, one
// step of `step` points each, the last step clipped at y2.
QList<QPointF> zigzagPoints(double y1, double y2, const QList<double>& cycle, double step) {
    // Starts at the strip's centre x of 5, and each step moves y down by `step` to the next x in
    // the cycle. With y1 0, y2 5, cycle {7,5,2,5} and step 2, the points are (5,0), (7,2) and
    // (5,4). The next step to (2,6) overshoots, so with share (5-4)/2 = 0.5 it is clipped to
    // (3.5,5). The cycle must not be empty, and when y1 >= y2 only the start point is returned.
    QList<QPointF> points{QPointF(5, y1)};
    double y = y1;
    for (int i = 0; y < y2; ++i) {
        const QPointF from = points.last();
        const QPointF to(cycle[i % cycle.size()], y + step);
        if (to.y() > y2) {
            const double share = (y2 - from.y()) / step;
            points << QPointF(from.x() + (to.x() - from.x()) * share, y2);
            break;
        }
        points << to;
        y = to.y();
    }
    return points;
}

QString numberText(int takeNumber) {
    return QString::number(takeNumber);
}

QRectF numberBeside(double x, double y) {
    // A 10-by-10 box whose vertical middle sits on y.
    return QRectF(x, y - 5, 10, 10);
}

}  // namespace

DrawingPrimitive CameraLineDrawing::straight(double y1, double y2) {
    return stroke(QStringLiteral("straight"), {QPointF(5, whole(y1)), QPointF(5, whole(y2))});
}

DrawingPrimitive CameraLineDrawing::zigzag(double y1, double y2) {
    return stroke(QStringLiteral("zigzag"), zigzagPoints(whole(y1), whole(y2), {7, 5, 2, 5}, 2));
}

QList<DrawingPrimitive> CameraLineDrawing::wildTrack(double y1, double y2) {
    // Two zigzags with mirrored cycles and 5-point steps, crossing each other between x 0 and 10.
    return {stroke(QStringLiteral("wildTrack"), zigzagPoints(whole(y1), whole(y2), {10, 5, 0, 5}, 5)),
            stroke(QStringLiteral("wildTrack"), zigzagPoints(whole(y1), whole(y2), {0, 5, 10, 5}, 5))};
}

DrawingPrimitive CameraLineDrawing::endTick(double y) {
    return stroke(QStringLiteral("endTick"), {QPointF(0, whole(y)), QPointF(10, whole(y))});
}

DrawingPrimitive CameraLineDrawing::spot(const QRectF& rect, const QString& letter) {
    return text(QStringLiteral("spot"), rect, letter, Font::Spot, true);
}

DrawingPrimitive CameraLineDrawing::rails(double y1, double y2) {
    // Adds a second side at x 9, making an open U shape down x 0, across the bottom and up x 9,
    // with no stroke along the top.
    DrawingPrimitive primitive = stroke(QStringLiteral("rails"), {QPointF(0, whole(y1)), QPointF(0, whole(y2))});
    primitive.points << QPointF(9, whole(y2)) << QPointF(9, whole(y1));
    return primitive;
}

QList<DrawingPrimitive> CameraLineDrawing::mark(int lineType, double y, int takeNumber) {
    // y is truncated once here, so every glyph and number below uses the same row.
    y = whole(y);
    const QString number = numberText(takeNumber);
    // Adds the take number to the glyph's right at numberX. Captures y and number by reference.
    const auto withNumber = [&](DrawingPrimitive glyph, double numberX) {
        return QList<DrawingPrimitive>{
            glyph, text(QStringLiteral("takeNumber"), numberBeside(numberX, y), number, Font::TakeNumber)};
    };
    switch (lineType) {
        case lt::EndOfLine:
            return {endTick(y)};
        case lt::XAxis:
            // The red cross spans y-4 to y+4, and its number box sits above and to the right
            // rather than centred on y.
            return {stroke(QStringLiteral("xAxis"), {QPointF(0, y - 4), QPointF(9, y + 4)}, true),
                    stroke(QStringLiteral("xAxis"), {QPointF(9, y - 4), QPointF(0, y + 4)}, true),
                    text(QStringLiteral("takeNumber"), QRectF(10, y - 10, 10, 10), number, Font::TakeNumber)};
        case lt::TakeStarts:
            return withNumber(
                stroke(QStringLiteral("takeStart"), {QPointF(0, y + 1), QPointF(0, y - 4), QPointF(19, y + 4)}), 20);
        case lt::TakeEnds:
            return withNumber(
                stroke(QStringLiteral("takeEnd"), {QPointF(0, y - 4), QPointF(19, y + 4), QPointF(19, y - 1)}), 20);
        case lt::EyeLineLeft:
            return withNumber(
                stroke(QStringLiteral("eyeLineLeft"), {QPointF(17, y - 3), QPointF(12, y), QPointF(17, y + 3)}), 19);
        case lt::EyeLineRight:
            return withNumber(
                stroke(QStringLiteral("eyeLineRight"), {QPointF(12, y - 3), QPointF(17, y), QPointF(12, y + 3)}), 19);
        case lt::LeftHand:
            return withNumber(stroke(QStringLiteral("leftHand"),
                                     {QPointF(10, y - 2), QPointF(12, y), QPointF(12, y + 3), QPointF(17, y + 3),
                                      QPointF(17, y - 3), QPointF(12, y - 3), QPointF(12, y)}),
                              19);
        case lt::RightHand:
            return withNumber(stroke(QStringLiteral("rightHand"),
                                     {QPointF(19, y - 2), QPointF(17, y), QPointF(17, y + 3), QPointF(12, y + 3),
                                      QPointF(12, y - 3), QPointF(17, y - 3), QPointF(17, y)}),
                              20);
        case lt::LeftTurn:
            return withNumber(
                stroke(QStringLiteral("leftTurn"), {QPointF(17, y + 4), QPointF(17, y - 2), QPointF(12, y - 2),
                                                    QPointF(14, y - 4), QPointF(12, y - 2), QPointF(14, y)}),
                19);
        case lt::RightTurn:
            return withNumber(
                stroke(QStringLiteral("rightTurn"), {QPointF(12, y + 4), QPointF(12, y - 2), QPointF(17, y - 2),
                                                     QPointF(15, y - 4), QPointF(17, y - 2), QPointF(15, y)}),
                19);
        // Unknown line types draw nothing.
        default:
            return {};
    }
}

QList<DrawingPrimitive> CameraLineDrawing::draw(const QString& title, double height, QList<Part> parts,
                                                QStringList& partsWithLink) {
    QList<DrawingPrimitive> out;
    drawLabel(out, title, height);
    if (parts.isEmpty()) return out;
    // parts arrives by value, so sorting leaves the caller's list alone. The stable sort keeps
    // parts with equal y in their given order.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.y < b.y; });
    // Holds the y where pending rails start, or -1 for none. Starting at kLabelHeight draws rails
    // from under the label down to the first part when that part lies below it.
    double railsFrom = kLabelHeight;
    for (int i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (railsFrom >= 0 && part.y > railsFrom) out << rails(railsFrom, part.y);
        // Only an end-of-line mark opens a new rail span, which then runs to the next part; any
        // other part closes it.
        railsFrom = part.lineType == lt::EndOfLine ? part.y : -1;
        // Don't-use starts and ends never get spots, even when they carry a link.
        const bool linked = part.hasLink && part.lineType != lt::DontUseStart && part.lineType != lt::DontUseEnd;
        if (lt::isSegment(part.lineType))
            drawSegment(out, part.lineType, part.y, segmentEnd(parts, i, height));
        else if (part.lineType == lt::DontUseStart) {
            const double y1 = whole(part.y), y2 = whole(dontUseEnd(parts, i, height));
            out << stroke(QStringLiteral("dontUse"),
                          {QPointF(15, y1), QPointF(12, y1), QPointF(12, y2), QPointF(15, y2)})
                << text(QStringLiteral("takeNumber"), numberBeside(17, y1), numberText(part.takeNumber),
                        Font::TakeNumber);
        } else if (part.lineType != lt::DontUseEnd)
            out << mark(part.lineType, part.y, part.takeNumber);
        if (!linked) continue;
        // A part seen in an earlier call keeps its index, and so its letter. A new part is
        // appended and gets the next letter.
        if (!partsWithLink.contains(part.cameraLinePartUUID)) partsWithLink << part.cameraLinePartUUID;
        const QString letter = SpotLetter::forIndex(int(partsWithLink.indexOf(part.cameraLinePartUUID)));
        // The spot next to the line is a 12-by-12 box whose bottom sits 1 point above the part's
        // row.
        out << spot(QRectF(11, whole(part.y) - 11, 12, 12), letter) << spot(part.linkSpot, letter);
    }
    return out;
}

void CameraLineDrawing::drawLabel(QList<DrawingPrimitive>& out, const QString& title, double height) {
    const double w = labelBoxWidth(title);
    // The text box is always 19 wide, while the box stroke uses labelBoxWidth. The box path
    // returns to (0,0) to close, and the tick sits on the strip's last row, height - 1.
    out << text(QStringLiteral("label"), QRectF(1, 0, 19, 15), title, Font::Label)
        << stroke(QStringLiteral("box"), {QPointF(0, 0), QPointF(w, 0), QPointF(w, 14), QPointF(0, 14), QPointF(0, 0)})
        << stroke(QStringLiteral("tick"), {QPointF(0, whole(height - 1)), QPointF(9, whole(height - 1))});
}

void CameraLineDrawing::drawSegment(QList<DrawingPrimitive>& out, int lineType, double y1, double y2) {
    switch (lineType) {
        case lt::OnCamera:
            out << straight(y1, y2);
            break;
        case lt::OffCamera:
            out << zigzag(y1, y2);
            break;
        case lt::Dirty:
            out << straight(y1, y2) << zigzag(y1, y2);
            break;
        case lt::WildTrack:
            out << wildTrack(y1, y2);
            break;
        default:
            break;
    }
}

// A segment ends at the next part whose type stops segments; if none follows, it ends at the
// strip's last row.
double CameraLineDrawing::segmentEnd(const QList<Part>& parts, int index, double height) {
    for (int next = index + 1; next < parts.size(); ++next)
        if (lt::stopsSegment(parts[next].lineType)) return parts[next].y;
    return height - 1;
}

// An unmatched don't-use start runs to the line's end: its end mark, or the strip's bottom.
double CameraLineDrawing::dontUseEnd(const QList<Part>& parts, int index, double height) {
    for (int next = index + 1; next < parts.size(); ++next) {
        if (parts[next].lineType == lt::DontUseEnd || parts[next].lineType == lt::EndOfLine) return parts[next].y;
        if (parts[next].lineType == lt::DontUseStart) break;
    }
    // Reached when no end was found before the next don't-use start. For example, with starts at
    // 10 and 30, an end at 50 and an end-of-line at 70, the first loop breaks at 30 and this loop
    // returns 70.
    for (int next = index + 1; next < parts.size(); ++next)
        if (parts[next].lineType == lt::EndOfLine) return parts[next].y;
    return height - 1;
}

}  // namespace kestrix
