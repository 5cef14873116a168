#pragma once

#include <QPlainTextEdit>

namespace kestrix {

// A multi-line text field that reports its text when the user leaves it
// after changing it, as a line edit does on editing finished.
class CommittingTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Replaces the text without reporting it.
    void showText(const QString& text);

signals:
    void committed(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace kestrix
