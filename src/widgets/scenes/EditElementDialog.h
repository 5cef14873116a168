#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace kestrix {

class EditElementViewController;

// Edits one element of the scene's breakdown through its controller.
class EditElementDialog : public QDialog {
    Q_OBJECT
public:
    EditElementDialog(EditElementViewController& controller, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    EditElementViewController& controller_;
    QLineEdit* title_ = nullptr;
    QLineEdit* description_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QComboBox* character_ = nullptr;
};

}  // namespace kestrix
