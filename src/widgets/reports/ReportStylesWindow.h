#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrix {

class NotificationCenter;
class ReportFieldPalette;
class ReportLayoutViewResponder;
class ReportStylesViewController;

// The report layout editor window: report type and layout at the top, the
// palette on the left, the layout area in the middle, Save and Cancel below.
// Every rule lives in the controller; the window shows it and forwards.
class ReportStylesWindow : public QWidget {
    Q_OBJECT
public:
    ReportStylesWindow(ReportStylesViewController& controller, NotificationCenter& notifications,
                       QWidget* parent = nullptr);

    ReportStylesViewController& controller() const { return controller_; }
    QComboBox* reportTypes() const { return reportTypes_; }
    QComboBox* layouts() const { return layouts_; }
    ReportFieldPalette* fieldPalette() const { return palette_; }
    ReportLayoutViewResponder* layoutArea() const { return layoutArea_; }
    QLabel* widthLabel() const { return widthLabel_; }
    QPushButton* button(const QString& name) const;

private:
    QWidget* createTopBar();
    QWidget* createBottomBar();
    QPushButton* addButton(const QString& name, const QString& title);
    void reloadLayouts();
    void reloadLayout();
    void reloadPalette();
    void showAlignmentMenu(int index, const QPoint& globalPosition);

    ReportStylesViewController& controller_;
    QComboBox* reportTypes_ = nullptr;
    QComboBox* layouts_ = nullptr;
    QLineEdit* title_ = nullptr;
    QDoubleSpinBox* width_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    ReportFieldPalette* palette_ = nullptr;
    ReportLayoutViewResponder* layoutArea_ = nullptr;
    QCheckBox* saveToMaster_ = nullptr;
    bool reloading_ = false;
};

}  // namespace kestrix
