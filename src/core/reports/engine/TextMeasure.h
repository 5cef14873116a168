#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPaintDevice;
class QPainter;

namespace kestrix {

// Text metrics of the printed page: measured on a 72-dpi device, so one unit
// is one point whatever the screen. Wrapping breaks at word boundaries, inside
// a word only when it cannot fit, and at every line end of the text; the
// painter draws with the very same layout, so what is measured is what prints.
class TextMeasure {
public:
    static double width(const QString& text, const QFont& font);
    static double height(const QString& text, const QFont& font, double width);
    static QStringList lines(const QString& text, const QFont& font, double width);
    static double lineHeight(const QFont& font);
    // The font shrunk (half a point at a time, down to `minPointSize`) until
    // the text fits `width` on one line; at the minimum the caller wraps.
    static QFont fitted(const QString& text, QFont font, double width, double minPointSize = 7.0);

    // Lays the text out in `width` and draws it with its top-left at `origin`.
    static void draw(QPainter& painter, const QString& text, const QFont& font, double width, Qt::Alignment alignment,
                     bool wrap, const QPointF& origin);

    // The 72-dpi device every measurement is made on.
    static QPaintDevice* measuringDevice();
};

}  // namespace kestrix
