/*
 * A dialog over one clip with a form row for every non-button grid column, inside a scroll area,
 * plus Previous, Next and a line colour picker. ClipFormFields builds the field widgets and writes
 * into the controller. Every step to another clip, and closing, commits the fields first, so text
 * still being typed is kept. The title follows the controller's clipChanged signal.
 */
#include "grid/CompleteClipEditWindow.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "grid/ClipFormFields.h"
#include "shots/forms/CompleteClipEditWindowController.h"
#include "shots/grid/ClipGridColumns.h"

namespace kestrix {

namespace {

// Every column with a value of its own; buttons and the setup's place are the grid's.
QStringList formColumns() {
    QStringList columns;
    // The fields follow the order of ClipGridColumns::all().
    for (const ClipGridColumn& column : ClipGridColumns::all())
        if (column.cell != ClipGridColumn::Cell::Button) columns << column.identifier;
    return columns;
}

}  // namespace

CompleteClipEditWindow::CompleteClipEditWindow(std::unique_ptr<CompleteClipEditWindowController> controller,
                                               QWidget* parent)
    : QDialog(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("clipForm"));
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // fields_ is a child of page, which the scroll area takes over, so it lives as long as the
    // dialog.
    fields_ = new ClipFormFields(*controller_, form, formColumns(), page);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    // widgetResizable lets the form stretch to the scroll area's width.
    scroll->setWidgetResizable(true);

    auto* steps = new QHBoxLayout;
    auto* previous = new QPushButton(QStringLiteral("Previous"), this);
    previous->setObjectName(QStringLiteral("previousClip"));
    auto* next = new QPushButton(QStringLiteral("Next"), this);
    next->setObjectName(QStringLiteral("nextClip"));
    auto* color = new QPushButton(QStringLiteral("Line Colour…"), this);
    color->setObjectName(QStringLiteral("lineColor"));
    connect(previous, &QPushButton::clicked, this, [this] {
        // The commit comes before the step, so a typed value is stored on the clip it was typed
        // for.
        fields_->commit();
        controller_->showPreviousClip();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        fields_->commit();
        controller_->showNextClip();
    });
    connect(color, &QPushButton::clicked, this, &CompleteClipEditWindow::chooseLineColor);
    steps->addWidget(previous);
    steps->addWidget(next);
    steps->addStretch(1);
    steps->addWidget(color);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, and reject goes through done(), which commits.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(steps);
    layout->addWidget(buttons);
    connect(controller_.get(), &CompleteClipEditWindowController::clipChanged, this,
            [this] { setWindowTitle(controller_->windowTitle()); });
    setWindowTitle(controller_->windowTitle());
    resize(520, 720);
}

CompleteClipEditWindow::~CompleteClipEditWindow() = default;

void CompleteClipEditWindow::chooseLineColor() {
    // The picker starts at black. A cancelled picker gives an invalid colour and stores nothing; a
    // chosen one is passed as its #rrggbb name.
    const QColor chosen = QColorDialog::getColor(Qt::black, this, QStringLiteral("Line Colour"));
    if (chosen.isValid()) controller_->lineColorChanged(chosen.name());
}

// Closing keeps what a field holds.
void CompleteClipEditWindow::done(int result) {
    // done() runs for Close and Escape alike, so the commit happens before the dialog hides.
    fields_->commit();
    QDialog::done(result);
}

}  // namespace kestrix
