#include "shots/ShotScriptView.h"

#include <QMouseEvent>
#include <QPainter>

#include "script/lining/CameraLineTypes.h"
#include "script/lining/ShotScriptViewController.h"
#include "shots/CameraLineViewView.h"

namespace kestrix {

ShotScriptView::ShotScriptView(ShotScriptViewController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("shotScriptView"));
    setFocusPolicy(Qt::ClickFocus);  // so that the undo keys reach the script
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    connect(&controller_, &ShotScriptViewController::changed, this, &ShotScriptView::relayout);
    relayout();
}

void ShotScriptView::relayout() {
    setMinimumSize(sizeHint());
    resize(sizeHint());
    update();
}

double ShotScriptView::coverageLeft() const {
    return controller_.columnLeft() + kTextWidth + kCoverageGap;
}

QSize ShotScriptView::sizeHint() const {
    const double coverage = controller_.showCoverage() ? ShotScriptViewController::kCoverageWidth : 0;
    return QSize(int(coverageLeft() + coverage), int(std::max(200.0, controller_.column().height())));
}

void ShotScriptView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    paintText(painter, area);
    const QList<QList<DrawingPrimitive>> strips = controller_.drawStrips();
    for (int i = 0; i < strips.size(); ++i)
        CameraLineViewView::drawCameraLine(
            painter, strips[i],
            QPointF(ShotScriptViewController::kStripPitch * i + 4, CameraLineDrawing::kLabelHeight));
    if (controller_.showCoverage()) paintCoverage(painter, area);
}

void ShotScriptView::paintText(QPainter& painter, const QRect& area) {
    QFont courier(QStringLiteral("Liberation Mono"));
    courier.setPixelSize(12);
    QFont margin;
    margin.setPixelSize(9);
    const double left = controller_.columnLeft();
    painter.setPen(Qt::black);
    for (const ScriptTextView& view : controller_.column().views()) {
        const QRectF frame = view.frame.translated(left, 0);
        if (!frame.intersects(area)) continue;
        painter.setFont(courier);
        double y = frame.top();
        for (const QString& line : view.lines) {
            painter.drawText(QRectF(frame.left(), y, kTextWidth, 15), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += 15;
        }
    }
    painter.setFont(margin);
    painter.setPen(Qt::darkGray);
    for (const ScriptPageMarker& marker : controller_.column().pageMarkers())
        painter.drawText(QRectF(left + kTextWidth - 60, marker.y - 12, 60, 12), Qt::AlignRight, marker.text);
}

// Each earlier setup's line in its column beside the script, with its slate
// and camera at the top.
void ShotScriptView::paintCoverage(QPainter& painter, const QRect& area) {
    const double offset = coverageLeft() - ShotScriptViewController::kCoverageLeft -
                          ShotScriptViewController::kStripPitch * (std::max(1, controller_.stripCount()) - 1);
    QFont label;
    label.setPixelSize(8);
    for (const CoverageItem& item : controller_.coverage()) {
        const QRectF band(item.x + offset - 5, item.sceneTop, 40, item.sceneHeight);
        if (!band.intersects(area)) continue;
        QList<CameraLineDrawing::Part> parts;
        for (const Record& part : item.parts) {
            const ScriptTextView* view =
                controller_.scriptTextViewForScriptPartUUID(part.text(QStringLiteral("scriptPartUUIDStart")));
            if (!view) continue;
            CameraLineDrawing::Part placed;
            placed.lineType = int(part.integer(QStringLiteral("lineType")));
            placed.takeNumber = int(part.integer(QStringLiteral("takeNumber")));
            placed.y = view->frame.top() + view->frame.height() * part.real(QStringLiteral("scriptPartPercentage"));
            parts << placed;
        }
        QStringList noLinks;
        QList<DrawingPrimitive> drawing;
        for (const DrawingPrimitive& primitive : CameraLineDrawing::draw({}, item.bottom + 1, parts, noLinks))
            if (primitive.kind != QLatin1String("label") && primitive.kind != QLatin1String("box") &&
                primitive.kind != QLatin1String("tick") && primitive.kind != QLatin1String("rails"))
                drawing << primitive;
        CameraLineViewView::drawCameraLine(painter, drawing, QPointF(item.x + offset - 5, 0));
        painter.setFont(label);
        painter.setPen(Qt::darkBlue);
        painter.drawText(QRectF(item.x + offset - 15, item.top, 30, 10), Qt::AlignCenter,
                         item.slate + QLatin1Char(' ') + item.cameraTitle);
    }
}

void ShotScriptView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const int strip = int(at.x() / ShotScriptViewController::kStripPitch);
    if (strip < 0 || strip >= controller_.stripCount()) return;
    const QPointF inStrip(at.x() - ShotScriptViewController::kStripPitch * strip - 4,
                          at.y() - CameraLineDrawing::kLabelHeight);
    controller_.strip(strip).mouseDown(inStrip);
    update();
}

}  // namespace kestrix
