#pragma once

#include <QDialog>
#include <memory>

namespace kestrix {

class ClipFormFields;
class CompleteClipEditWindowController;

// The form over one clip with every field of the grid, stepping through the
// clips of the grid it was opened from; a thin view of its controller.
class CompleteClipEditWindow : public QDialog {
    Q_OBJECT
public:
    CompleteClipEditWindow(std::unique_ptr<CompleteClipEditWindowController> controller, QWidget* parent = nullptr);
    ~CompleteClipEditWindow() override;

    CompleteClipEditWindowController& controller() const { return *controller_; }
    ClipFormFields& fields() const { return *fields_; }

protected:
    void done(int result) override;

private:
    void chooseLineColor();

    std::unique_ptr<CompleteClipEditWindowController> controller_;
    ClipFormFields* fields_ = nullptr;
};

}  // namespace kestrix
