/*
 * Renders one page of a laid-out report onto any QPainter. drawPage shifts the painter so that the
 * page's slice of the tall, stacked coordinate space lands at the origin. It then asks the canvas
 * for the items meeting that page and dispatches each one by kind. Text items are positioned
 * vertically here and then drawn by TextMeasure with the same layout used for measuring.
 */
#include "reports/engine/ReportPainter.h"

#include <QPainter>

#include "reports/engine/BaseReport.h"
#include "reports/engine/TextMeasure.h"

namespace kestrix {

namespace {

void drawText(QPainter& painter, const ReportItem& item) {
    painter.setPen(item.color);
    double top = item.rect.top();
    // Vertical alignment becomes an offset of the top: a 20-point rect holding one 10-point line
    // moves down 10 for AlignBottom or 5 for AlignVCenter. Text taller than its rect gets no
    // offset, because spare is clamped at 0.
    if (item.alignment & (Qt::AlignVCenter | Qt::AlignBottom)) {
        const double used = item.wrap ? TextMeasure::height(item.text, item.font, item.rect.width())
                                      : TextMeasure::lineHeight(item.font);
        const double spare = std::max(0.0, item.rect.height() - used);
        top += (item.alignment & Qt::AlignBottom) ? spare : spare / 2;
    }
    TextMeasure::draw(painter, item.text, item.font, item.rect.width(), item.alignment, item.wrap,
                      QPointF(item.rect.left(), top));
}

void drawItem(QPainter& painter, const ReportItem& item) {
    switch (item.kind) {
    case ReportItem::Text:
        drawText(painter, item);
        break;
    case ReportItem::Line:
        painter.setPen(QPen(item.color, item.lineWidth));
        painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
        break;
    case ReportItem::Box:
        painter.setPen(QPen(item.color, item.lineWidth));
        // Boxes and circles are outlines only; clearing the brush stops a fill set earlier on the
        // painter from carrying over.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
        break;
    case ReportItem::Circle:
        painter.setPen(QPen(item.color, item.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(item.rect);
        break;
    case ReportItem::Image:
        painter.drawImage(item.rect, item.image);
        break;
    }
}

}  // namespace

void ReportPainter::drawPage(const BaseReport& report, int pageIndex, QPainter& painter) {
    // pageIndex is 0-based, while rectForPage takes a 1-based page number.
    const QRectF page = report.rectForPage(pageIndex + 1);
    // save and restore keep the translation and render hints out of the caller's painter, which
    // may go on to draw further pages.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(0, -page.top());
    for (const ReportItem& item : report.canvas().itemsIn(page)) drawItem(painter, item);
    painter.restore();
}

}  // namespace kestrix
