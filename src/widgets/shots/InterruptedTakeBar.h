#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrix {

class ShotWindowController;

// The bar above the take list that shows the setup's first interrupted take
// (rolled and never cut) and ends it: at a typed time of day, or with its
// recorded time unknown. Hidden while the setup has none.
class InterruptedTakeBar : public QFrame {
    Q_OBJECT
public:
    explicit InterruptedTakeBar(ShotWindowController& controller, QWidget* parent = nullptr);

    void redraw();

private:
    void endAtTypedTime();
    void cutTimeUnknown();

    ShotWindowController& controller_;
    QString takeUUID_;
    QLabel* message_ = nullptr;
    QLineEdit* endTime_ = nullptr;
    QPushButton* setEnd_ = nullptr;
    QPushButton* timeUnknown_ = nullptr;
};

}  // namespace kestrix
