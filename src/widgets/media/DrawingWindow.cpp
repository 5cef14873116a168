/*
 * Builds a drawing window around a DrawingWindowController that it owns: a row of pen colour
 * buttons, a width box, Undo, Clear and Save, and a DrawingView below them. Tool changes go
 * straight to the controller. After a finished stroke or any of the three actions, refreshButtons
 * sets all three buttons from hasChanges. Closing asks the controller's mayClose, and the window
 * deletes itself once it has closed.
 */
#include "media/DrawingWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "media/DrawingView.h"
#include "photos/DrawingWindowController.h"
#include "ui/WindowMemory.h"

namespace kestrix {

namespace {

// Makes a square checkable swatch whose background is the colour's #rrggbb name, with a thicker
// highlight border while it is checked.
QPushButton* colourButton(const QString& name, const QColor& colour, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setToolTip(name);
    button->setCheckable(true);
    button->setFixedSize(28, 28);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #666; border-radius: 4px; }"
                                         "QPushButton:checked { border: 3px solid palette(highlight); }")
                              .arg(colour.name()));
    return button;
}

}  // namespace

DrawingWindow::DrawingWindow(std::unique_ptr<DrawingWindowController> controller, AppController& app, QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("DrawingWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    // A QButtonGroup is exclusive by default, so checking one swatch unchecks the others.
    auto* colours = new QButtonGroup(this);
    const std::pair<const char*, QColor> pens[] = {
        {"Red", Qt::red}, {"Yellow", Qt::yellow}, {"Green", Qt::green}, {"Blue", Qt::blue}, {"White", Qt::white}, {"Black", Qt::black}};
    for (const auto& [name, colour] : pens) {
        QPushButton* button = colourButton(QString::fromLatin1(name), colour, this);
        // The swatch matching the controller's current pen starts checked; if no swatch matches,
        // none is checked.
        button->setChecked(colour == controller_->penColour());
        colours->addButton(button);
        tools->addWidget(button);
        // The init-capture copies the colour into each lambda, so every button sets its own
        // colour.
        connect(button, &QPushButton::clicked, this, [this, colour = colour] { controller_->setPenColour(colour); });
    }
    tools->addSpacing(12);
    tools->addWidget(new QLabel(QStringLiteral("Width"), this));
    auto* width = new QSpinBox(this);
    width->setObjectName(QStringLiteral("penWidth"));
    // Widths run from 1 to 200 px.
    width->setRange(1, 200);
    width->setSuffix(QStringLiteral(" px"));
    // The controller's width is truncated to an int for the box, e.g. 3.7 shows as 3.
    width->setValue(int(controller_->penWidth()));
    tools->addWidget(width);
    tools->addStretch(1);
    undo_ = new QPushButton(QStringLiteral("Undo"), this);
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    save_ = new QPushButton(QStringLiteral("Save"), this);
    save_->setDefault(true);
    for (QPushButton* button : {undo_, clear_, save_}) tools->addWidget(button);
    layout->addLayout(tools);
    view_ = new DrawingView(*controller_, this);
    layout->addWidget(view_, 1);

    connect(width, &QSpinBox::valueChanged, this, [this](int value) { controller_->setPenWidth(value); });
    // A finished stroke (mouse release in the view) is what enables Undo, Clear and Save.
    connect(view_, &DrawingView::strokesChanged, this, &DrawingWindow::refreshButtons);
    connect(undo_, &QPushButton::clicked, this, [this] {
        controller_->undo();
        // The view is repainted by hand after each action, because the controller's changes do not
        // reach it otherwise here.
        view_->update();
        refreshButtons();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        controller_->clear();
        view_->update();
        refreshButtons();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        controller_->save();
        view_->update();
        refreshButtons();
    });
    // Sets the buttons once for the controller's starting state, before any stroke.
    refreshButtons();
    // Geometry is remembered in the app defaults, with 900×680 used when nothing is stored.
    WindowMemory::keepGeometry(*this, app.defaults(), QSize(900, 680));
}

DrawingWindow::~DrawingWindow() = default;

DrawingWindow* DrawingWindow::open(Production& production, AppController& app, const QString& photoUUID,
                                   QWidget* parent) {
    // Because of WA_DeleteOnClose, the returned pointer is no longer valid once the window has
    // closed.
    auto* window = new DrawingWindow(
        std::make_unique<DrawingWindowController>(production, app.ui(), app.notifications(), photoUUID), app, parent);
    window->show();
    window->raise();
    return window;
}

void DrawingWindow::refreshButtons() {
    // The three buttons are enabled or disabled together, from a single hasChanges check.
    const bool drawn = controller_->hasChanges();
    undo_->setEnabled(drawn);
    clear_->setEnabled(drawn);
    save_->setEnabled(drawn);
}

void DrawingWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, and with it the controller and its unsaved
    // strokes.
    if (controller_->mayClose()) event->accept();
    else event->ignore();
}

}  // namespace kestrix
