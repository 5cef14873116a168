/*
 * Runs a modal dialog over CameraLineSelectorWindowController. A PartTextView paints the
 * controller's lines and link point and passes clicks to placeHere, Clear Point calls clearPoint,
 * and each command button calls cameraLineSelected with its code and closes the dialog. choose()
 * reads the result from the controller's selectedCode, not from exec's return value.
 */
#include "shots/CameraLineSelectorDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "script/lining/CameraLineSelectorWindowController.h"
#include "script/lining/CameraLineTypes.h"

namespace kestrix {

namespace {

namespace lt = linetypes;

// The part's text; a click places the linked spot, shown as a red cross.
class PartTextView : public QWidget {
public:
    PartTextView(CameraLineSelectorWindowController& controller, QWidget* parent)
        : QWidget(parent), controller_(controller) {
        const QRectF frame = controller.scriptPart().frame;
        // The extra 8 pixels are a 4-pixel margin on each side, matching translate(4, 4) in
        // paintEvent and the offset in mousePressEvent, so clicks and the drawn cross share the
        // text's coordinates. A 200x90 frame gives a 208x98 widget.
        setFixedSize(int(frame.width()) + 8, int(frame.height()) + 8);
        setObjectName(QStringLiteral("partText"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont courier(QStringLiteral("Liberation Mono"));
        courier.setPixelSize(12);
        painter.setFont(courier);
        painter.translate(4, 4);
        double y = 0;
        // Each line takes a 15-pixel band, so the third line spans y 30 to 45.
        for (const QString& line : controller_.lines()) {
            painter.drawText(QRectF(0, y, width(), 15), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += 15;
        }
        // Draws an X reaching 4 pixels each way from the link point, in the same coordinates
        // placeHere received.
        if (const auto& point = controller_.linkPoint()) {
            painter.setPen(QPen(Qt::red, 1));
            painter.drawLine(point->x() - 4, point->y() - 4, point->x() + 4, point->y() + 4);
            painter.drawLine(point->x() + 4, point->y() - 4, point->x() - 4, point->y() + 4);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Removes the margin: a click at (14, 24) in the widget becomes (10, 20) in the text.
        controller_.placeHere(event->position() - QPointF(4, 4));
        update();
    }

private:
    CameraLineSelectorWindowController& controller_;
};

struct Choice {
    int code;
    const char* title;
};

const Choice kChoices[] = {
    {lt::OnCamera, "On Camera"},
    {lt::OffCamera, "Off Camera"},
    {lt::Dirty, "Dirty"},
    {lt::WildTrack, "Wild Track"},
    {lt::EndOfLine, "End of Line"},
    {lt::XAxis, "X Axis"},
    {lt::TakeStarts, "Take Starts"},
    {lt::TakeEnds, "Take Ends"},
    {lt::DontUseStart, "Don't Use: Start"},
    {lt::DontUseEnd, "Don't Use: End"},
    {lt::EyeLineLeft, "Eye Line Left"},
    {lt::EyeLineRight, "Eye Line Right"},
    {lt::LeftHand, "Left Hand"},
    {lt::RightHand, "Right Hand"},
    {lt::LeftTurn, "Left Turn"},
    {lt::RightTurn, "Right Turn"},
    {lt::ClearUpFrom, "Clear Up From Here"},
    {lt::ClearAll, "Clear All"},
    {lt::Copy, "Copy Line"},
    {lt::Paste, "Paste Line"},
    {lt::Cancel, "Cancel"},
};

}  // namespace

CameraLineSelectorDialog::CameraLineSelectorDialog(CameraLineSelectorWindowController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowTitle(controller.windowTitle());
    setObjectName(QStringLiteral("cameraLineSelector"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Click in the text to link the part to a spot."), this));
    layout->addWidget(new PartTextView(controller, this));
    auto* clear = new QPushButton(QStringLiteral("Clear Point"), this);
    connect(clear, &QPushButton::clicked, this, [this] {
        controller_.clearPoint();
        update();
        // The dialog and all its children are repainted, so the text view is redrawn without the
        // cross.
        for (QWidget* child : findChildren<QWidget*>()) child->update();
    });
    layout->addWidget(clear);
    auto* grid = new QGridLayout;
    int index = 0;
    for (const Choice& choice : kChoices) {
        auto* button = new QPushButton(QString::fromUtf8(choice.title), this);
        button->setObjectName(QStringLiteral("code%1").arg(choice.code));
        connect(button, &QPushButton::clicked, this, [this, code = choice.code] {
            controller_.cameraLineSelected(code);
            accept();
        });
        // Four buttons per row: index 5 goes to row 1, column 1, and the 21 choices fill five rows
        // with one button on a sixth.
        grid->addWidget(button, index / 4, index % 4);
        ++index;
    }
    layout->addLayout(grid);
}

int CameraLineSelectorDialog::choose(CameraLineSelectorWindowController& controller, QWidget* parent) {
    CameraLineSelectorDialog dialog(controller, parent);
    dialog.exec();
    return controller.selectedCode();
}

}  // namespace kestrix
