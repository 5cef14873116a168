#pragma once

#include <QWidget>
#include <memory>

class QPushButton;

namespace kestrix {

class AppController;
class DrawingView;
class DrawingWindowController;
class Production;

// Drawing over a take photo: pen colours and widths, undo, clear and save;
// closing with unsaved strokes asks first.
class DrawingWindow : public QWidget {
    Q_OBJECT
public:
    DrawingWindow(std::unique_ptr<DrawingWindowController> controller, AppController& app, QWidget* parent = nullptr);
    ~DrawingWindow() override;

    // A drawing window on the photo, as its own window.
    static DrawingWindow* open(Production& production, AppController& app, const QString& photoUUID, QWidget* parent);

    DrawingWindowController& controller() const { return *controller_; }
    DrawingView* view() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshButtons();

    std::unique_ptr<DrawingWindowController> controller_;
    DrawingView* view_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace kestrix
