#pragma once

#include <QDialog>
#include <vector>

#include "ui/UserInterface.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;

namespace kestrix {

// A small modal form: a line edit per text field and a combo box per choice
// field, with OK and Cancel. OK is available once every required field holds
// something.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(const FormRequest& request, QWidget* parent = nullptr);

    // The entered values, in field order.
    std::vector<QString> values() const;
    // The editor of field `index`: a QLineEdit or a QComboBox.
    QWidget* editorAt(int index) const { return editors_.at(size_t(index)); }

private:
    QWidget* createEditor(const FormField& field);
    void updateOkButton();

    std::vector<FormField> fields_;
    std::vector<QWidget*> editors_;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace kestrix
