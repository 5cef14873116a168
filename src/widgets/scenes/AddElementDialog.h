#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace kestrix {

class Production;
class UserInterface;

// Adds breakdown elements to a scene: the entry (read whole or split at
// commas, as the check box says), the departments ticked, the character the
// elements are for, and, when a script part is given, its text: words
// selected there become the entry and the elements are tied to them.
class AddElementDialog : public QDialog {
    Q_OBJECT
public:
    AddElementDialog(Production& production, UserInterface& ui, const QString& sceneUUID,
                     const QString& scriptPartUUID = {}, const QString& departmentUUID = {}, QWidget* parent = nullptr);

    QLineEdit* entry() const { return entry_; }
    QListWidget* departments() const { return departments_; }
    QComboBox* character() const { return character_; }
    QCheckBox* asOne() const { return asOne_; }
    QPlainTextEdit* scriptText() const { return scriptText_; }
    void accept() override;

private:
    void takeSelection();

    Production& production_;
    UserInterface& ui_;
    QString sceneUUID_;
    QString scriptPartUUID_;
    QLineEdit* entry_ = nullptr;
    QListWidget* departments_ = nullptr;
    QComboBox* character_ = nullptr;
    QCheckBox* asOne_ = nullptr;
    QPlainTextEdit* scriptText_ = nullptr;
    int selectionStart_ = 0;
    int selectionLength_ = 0;
};

}  // namespace kestrix
