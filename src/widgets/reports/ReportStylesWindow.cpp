/*
 * Arranges the report layout editor. A field palette sits on the left, the layout area in a scroll
 * area takes the rest, a top bar picks report type, layout, title and width, and a bottom bar
 * holds add, copy, save and cancel. Widget edits go straight to ReportStylesViewController. The
 * window redraws from the controller in the reload methods, which later run when it emits
 * layoutsChanged or layoutChanged. Those methods block signals or set reloading_ while they set
 * values, so a refresh is not sent back to the controller as an edit.
 */
#include "reports/ReportStylesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "reports/ReportFieldPalette.h"
#include "reports/ReportLayoutViewResponder.h"
#include "reports/layouts/ReportStylesViewController.h"

namespace kestrix {

ReportStylesWindow::ReportStylesWindow(ReportStylesViewController& controller, NotificationCenter& notifications,
                                       QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setWindowTitle(controller.windowTitle());
    palette_ = new ReportFieldPalette(this);
    // The palette is capped at 200 pixels, and the scroll area gets stretch 1 so extra width goes
    // to the layout area.
    palette_->setMaximumWidth(200);
    layoutArea_ = new ReportLayoutViewResponder(notifications, this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(layoutArea_);
    // A resizable scroll widget lets the layout area grow to fill the viewport when it needs less
    // room than that.
    scroll->setWidgetResizable(true);

    auto* middle = new QHBoxLayout;
    middle->addWidget(palette_);
    middle->addWidget(scroll, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createTopBar());
    layout->addLayout(middle, 1);
    layout->addWidget(createBottomBar());

    // Each lambda uses the controller as its context object, so the connection ends if the
    // controller is destroyed first.
    connect(layoutArea_, &ReportLayoutViewResponder::fieldReleased, &controller_,
            [this](int type, const QPointF& at) { controller_.fieldReleased(type, at); });
    connect(layoutArea_, &ReportLayoutViewResponder::fieldMoved, &controller_,
            [this](int index, const QPointF& to) { controller_.moveField(index, to); });
    connect(layoutArea_, &ReportLayoutViewResponder::fieldResized, &controller_,
            [this](int index, double width) { controller_.resizeField(index, width); });
    connect(layoutArea_, &ReportLayoutViewResponder::fieldDraggedOut, &controller_,
            [this](int index) { controller_.fieldDraggedOut(index); });
    // A right-click on a field opens the alignment menu for that field's index.
    connect(layoutArea_, &ReportLayoutViewResponder::fieldContextMenuRequested, this,
            &ReportStylesWindow::showAlignmentMenu);
    connect(&controller_, &ReportStylesViewController::layoutsChanged, this, &ReportStylesWindow::reloadLayouts);
    connect(&controller_, &ReportStylesViewController::layoutChanged, this, &ReportStylesWindow::reloadLayout);
    // Filled once at construction in this order; later updates come from the controller's signals.
    reloadPalette();
    reloadLayouts();
    reloadLayout();
}

QWidget* ReportStylesWindow::createTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    reportTypes_ = new QComboBox(bar);
    reportTypes_->addItems(ReportStylesViewController::reportTypeNames());
    reportTypes_->setCurrentIndex(controller_.selectedReportType());
    layouts_ = new QComboBox(bar);
    layouts_->setMinimumWidth(180);
    title_ = new QLineEdit(bar);
    title_->setObjectName(QStringLiteral("layoutTitle"));
    width_ = new QDoubleSpinBox(bar);
    // Layout width is limited to 20 to 10000 points.
    width_->setRange(20, 10000);
    width_->setSuffix(QStringLiteral(" pt"));
    widthLabel_ = new QLabel(bar);
    row->addWidget(new QLabel(QStringLiteral("Report Type:"), bar));
    row->addWidget(reportTypes_);
    row->addWidget(new QLabel(QStringLiteral("Layout:"), bar));
    row->addWidget(layouts_);
    row->addWidget(title_, 1);
    row->addWidget(width_);
    row->addWidget(widthLabel_);

    // activated fires only on a user's choice, not on setCurrentIndex. Changing the report type
    // reloads the palette as well as the layout list.
    connect(reportTypes_, &QComboBox::activated, this, [this](int index) {
        controller_.selectReportType(index);
        reloadPalette();
        reloadLayouts();
    });
    connect(layouts_, &QComboBox::activated, this, [this](int index) {
        controller_.selectLayout(index);
        reloadLayouts();
    });
    // The title is sent on editingFinished, once per Enter or loss of focus rather than per
    // keystroke.
    connect(title_, &QLineEdit::editingFinished, this, [this] { controller_.setTitle(title_->text()); });
    connect(width_, &QDoubleSpinBox::valueChanged, this, [this](double points) {
        // reloadLayout sets reloading_ around its setValue, so only user changes reach the
        // controller.
        if (!reloading_) controller_.setLayoutWidth(points);
    });
    return bar;
}

QWidget* ReportStylesWindow::createBottomBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // addButton creates each button under an object name; button() later finds it by that name for
    // layout and enabling.
    connect(addButton(QStringLiteral("addLayout"), QStringLiteral("Add Layout")), &QPushButton::clicked, &controller_,
            &ReportStylesViewController::addLayout);
    connect(addButton(QStringLiteral("copyLayout"), QStringLiteral("Copy")), &QPushButton::clicked, &controller_,
            &ReportStylesViewController::copyLayout);
    row->addWidget(button(QStringLiteral("addLayout")));
    row->addWidget(button(QStringLiteral("copyLayout")));
    row->addStretch(1);
    // Save to Master is offered only when the controller is not already editing master layouts.
    if (!controller_.editingMasterLayouts()) {
        saveToMaster_ = new QCheckBox(QStringLiteral("Save to Master"), bar);
        saveToMaster_->setChecked(controller_.saveToMaster());
        connect(saveToMaster_, &QCheckBox::toggled, &controller_, &ReportStylesViewController::setSaveToMaster);
        row->addWidget(saveToMaster_);
    }
    connect(addButton(QStringLiteral("cancel"), QStringLiteral("Cancel")), &QPushButton::clicked, &controller_,
            &ReportStylesViewController::cancelChanges);
    connect(addButton(QStringLiteral("save"), QStringLiteral("Save")), &QPushButton::clicked, &controller_,
            &ReportStylesViewController::save);
    row->addWidget(button(QStringLiteral("cancel")));
    row->addWidget(button(QStringLiteral("save")));
    return bar;
}

QPushButton* ReportStylesWindow::addButton(const QString& name, const QString& title) {
    auto* pushButton = new QPushButton(title, this);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

QPushButton* ReportStylesWindow::button(const QString& name) const {
    // findChild searches all descendants by object name, so these names must stay unique; it
    // returns null when nothing matches.
    return findChild<QPushButton*>(name);
}

void ReportStylesWindow::reloadPalette() {
    palette_->setFields(controller_.palette());
}

void ReportStylesWindow::reloadLayouts() {
    // Blocks both combos while they are refilled, so clearing and resetting their selection sends
    // no change signals.
    const QSignalBlocker blockTypes(reportTypes_);
    const QSignalBlocker blockLayouts(layouts_);
    reportTypes_->setCurrentIndex(controller_.selectedReportType());
    layouts_->clear();
    layouts_->addItems(controller_.layoutTitles());
    layouts_->setCurrentIndex(controller_.selectedLayoutIndex());
}

void ReportStylesWindow::reloadLayout() {
    // Read by the width spin box handler so that the setValue below is not taken as a user edit.
    reloading_ = true;
    const bool has = controller_.hasLayout();
    // Title and width are still read when there is no layout; the controls are only disabled.
    title_->setText(controller_.layout().title);
    title_->setEnabled(has);
    width_->setValue(controller_.layout().width);
    width_->setEnabled(has);
    widthLabel_->setText(has ? controller_.widthText() : QString());
    // With no layout the area gets width 0.
    layoutArea_->setFields(controller_.placedFields(), has ? controller_.layout().width : 0);
    // Save and Cancel are enabled only while there are unsaved changes; Copy needs a selected
    // layout.
    button(QStringLiteral("save"))->setEnabled(controller_.hasUnsavedChanges());
    button(QStringLiteral("cancel"))->setEnabled(controller_.hasUnsavedChanges());
    button(QStringLiteral("copyLayout"))->setEnabled(has);
    reloading_ = false;
}

void ReportStylesWindow::showAlignmentMenu(int index, const QPoint& globalPosition) {
    QMenu menu(this);
    const std::pair<const char*, ReportFieldAlignment> choices[] = {
        {"Align Left", ReportFieldAlignment::Left},
        {"Align Center", ReportFieldAlignment::Center},
        {"Align Right", ReportFieldAlignment::Right},
    };
    for (const auto& [title, alignment] : choices) {
        QAction* action = menu.addAction(QString::fromLatin1(title));
        connect(action, &QAction::triggered, this,
                [this, index, alignment = alignment] { controller_.setFieldAlignment(index, alignment); });
    }
    // exec blocks until an action is chosen or the menu is dismissed; the menu is destroyed when
    // this method returns.
    menu.exec(globalPosition);
}

}  // namespace kestrix
