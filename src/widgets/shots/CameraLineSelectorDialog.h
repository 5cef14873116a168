#pragma once

#include <QDialog>

namespace kestrix {

class CameraLineSelectorWindowController;

// The modal part selector ("Select Camera Line Part"): the clicked part's
// text in 12-point Courier, where a click sets the linked spot, and one
// button per command. Ends with the command's code (99 when closed).
class CameraLineSelectorDialog : public QDialog {
    Q_OBJECT
public:
    CameraLineSelectorDialog(CameraLineSelectorWindowController& controller, QWidget* parent = nullptr);

    static int choose(CameraLineSelectorWindowController& controller, QWidget* parent);

private:
    CameraLineSelectorWindowController& controller_;
};

}  // namespace kestrix
