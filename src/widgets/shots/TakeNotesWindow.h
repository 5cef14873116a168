#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace kestrix {

class ShotWindowController;

// The take notes of the current take: the text is stored when editing ends
// (the text loses the focus or the window closes); Insert Timecode and
// Insert Timestamp append to it.
class TakeNotesWindow : public QWidget {
    Q_OBJECT
public:
    explicit TakeNotesWindow(ShotWindowController& controller, QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return editor_; }
    // Stores what was typed.
    void commit();
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshInsertTimecode(bool enabled);

    ShotWindowController& controller_;
    QPlainTextEdit* editor_ = nullptr;
    QPushButton* insertTimecode_ = nullptr;
};

}  // namespace kestrix
