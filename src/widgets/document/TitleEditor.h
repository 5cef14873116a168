#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kestrix {

class Document;

// The production title with its lock. The title can be typed only while the
// document has it unlocked; the lock is offered to the file owner only.
class TitleEditor : public QWidget {
    Q_OBJECT
public:
    explicit TitleEditor(Document& document, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    QToolButton* lockButton() const { return lock_; }
    void refresh();

private:
    void endEdit();
    void toggleLock();

    Document& document_;
    QLineEdit* field_ = nullptr;
    QToolButton* lock_ = nullptr;
    bool busy_ = false;
};

}  // namespace kestrix
