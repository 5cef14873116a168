#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

// Screenplay pages typed here in 12-point Courier, as a writing program
// prints them: the PDF twin of a small script file of the project's own.
namespace kestrix::test {

struct TypedLine {
    double x;  // points from the left edge
    double y;  // baseline, points from the top
    QString text;
    QString rightNumber = {};  // a scene number printed after the text
    double rightNumberGap = 0;  // points between the text and that number
};

inline bool writeTypedPdf(const QString& path, const QList<TypedLine>& lines) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    if (!painter.isActive()) return false;
    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(12);
    painter.setFont(courier);
    const QFontMetricsF metrics(courier, &writer);
    const double dotsPerPoint = writer.logicalDpiY() / 72.0;
    for (const TypedLine& line : lines) {
        painter.drawText(QPointF(line.x * dotsPerPoint, line.y * dotsPerPoint), line.text);
        if (line.rightNumber.isEmpty()) continue;
        const double right = line.x * dotsPerPoint + metrics.horizontalAdvance(line.text);
        painter.drawText(QPointF(right + line.rightNumberGap * dotsPerPoint, line.y * dotsPerPoint), line.rightNumber);
    }
    return painter.end();
}

// The printed twin of tests/fixtures/script/mast-house.fdx: scene numbers
// "9." on both sides, a hyphenated word broken over two lines, the
// "(CONT'D)" the program adds to a cue, and a long heading whose number
// stands 17 points to its right.
inline QList<TypedLine> mastHousePage() {
    return {
        {108, 144, QStringLiteral("FADE IN:")},
        {72, 168, QStringLiteral("9.")},
        {108, 168, QStringLiteral("INT. MAST HOUSE - NIGHT")},
        {540, 168, QStringLiteral("9.")},
        {108, 192, QStringLiteral("Rain on the windows. A self-")},
        {108, 204, QStringLiteral("conscious knock.")},
        {252, 228, QStringLiteral("JOHN")},
        {180, 240, QStringLiteral("Who is it?")},
        {108, 264, QStringLiteral("Nobody answers.")},
        {252, 288, QStringLiteral("JOHN (CONT'D)")},
        {180, 300, QStringLiteral("Suit yourself.")},
        {108, 324, QStringLiteral("EXT. THE LONG WINDING ROAD BEHIND THE OLD MILL - DAY"), QStringLiteral("10"), 17},
        {252, 348, QStringLiteral("TROY / ABED")},
        {180, 360, QStringLiteral("Troy and Abed on the road!")},
        {72, 384, QStringLiteral("11")},
        {108, 384, QStringLiteral("LATER")},
        {540, 384, QStringLiteral("11")},
        {252, 408, QStringLiteral("TROY")},
        {180, 420, QStringLiteral("Still walking.")},
        {252, 444, QStringLiteral("ABED")},
        {180, 456, QStringLiteral("Still talking.")},
    };
}

}  // namespace kestrix::test
