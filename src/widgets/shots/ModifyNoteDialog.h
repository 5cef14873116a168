#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;

namespace kestrix {

class DialogueNotesController;

// The modify windows of inserted, alternate and omitted dialogue notes and of
// action notes: the note's text, whether the lined script shows it, the takes
// it applies to ("slate: take" with a check box), Apply All and Delete. Every
// change is stored at once.
class ModifyNoteDialog : public QDialog {
    Q_OBJECT
public:
    ModifyNoteDialog(DialogueNotesController& notes, const QString& noteUUID, QWidget* parent = nullptr);

    QPlainTextEdit* textEdit() const { return text_; }
    QCheckBox* includeBox() const { return include_; }
    QListWidget* takes() const { return takes_; }

private:
    void reload();

    DialogueNotesController& notes_;
    QString noteUUID_;
    QPlainTextEdit* text_ = nullptr;
    QCheckBox* include_ = nullptr;
    QListWidget* takes_ = nullptr;
    bool loading_ = false;
};

}  // namespace kestrix
