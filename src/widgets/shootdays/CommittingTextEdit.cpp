/*
 * Uses the document's modified flag so committed fires once per changed edit when focus leaves;
 * showText clears the flag, so replacing the text is not reported.
 */
#include "shootdays/CommittingTextEdit.h"

namespace kestrix {

void CommittingTextEdit::showText(const QString& text) {
    setPlainText(text);
    document()->setModified(false);
}

void CommittingTextEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!document()->isModified()) return;
    document()->setModified(false);
    emit committed(toPlainText());
}

}  // namespace kestrix
