#pragma once

#include <QDialog>

#include "script/ParsedScript.h"

class QTextEdit;

namespace kestrix {

// "Preview Script Import": the parsed script as it will be imported, laid out
// like a screenplay, with Proceed and Cancel. Proceed accepts the dialog.
class ScriptImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScriptImportPreviewDialog(const ParsedScript& script, QWidget* parent = nullptr);

    QTextEdit* text() const { return text_; }
    // The script as formatted text: headings bold, cues and speeches indented.
    static QString htmlFor(const ParsedScript& script);

private:
    static QString htmlForPart(const ParsedScriptPart& part);

    QTextEdit* text_ = nullptr;
};

}  // namespace kestrix
