#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace kestrix {

class DialogueNumberEntryWindowController;
class Production;

// Types a script part's dialogue number by hand: OK ends with 1 once the
// number is stored; an empty entry keeps the dialog open; Cancel ends with 0.
class DialogueNumberEntryDialog : public QDialog {
    Q_OBJECT
public:
    DialogueNumberEntryDialog(Production& production, const QString& scriptPartUUID, QWidget* parent = nullptr);
    ~DialogueNumberEntryDialog() override;

    QLineEdit* entry() const { return entry_; }
    void accept() override;

private:
    std::unique_ptr<DialogueNumberEntryWindowController> controller_;
    QLineEdit* entry_ = nullptr;
};

}  // namespace kestrix
