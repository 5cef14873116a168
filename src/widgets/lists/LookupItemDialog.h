#pragma once

#include <QDialog>

#include "lists/LookupItemFields.h"
#include "lists/LookupListDescriptor.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kestrix {

// The add/edit form of a lookup list: the title and the list's extra field.
class LookupItemDialog : public QDialog {
    Q_OBJECT
public:
    LookupItemDialog(const QString& heading, LookupExtraField extra, const LookupItemFields& fields,
                     QWidget* parent = nullptr);

    LookupItemFields fields() const;
    QLineEdit* titleField() const { return title_; }

private:
    LookupExtraField extra_;
    QLineEdit* title_ = nullptr;
    QComboBox* lineStyle_ = nullptr;
    QButtonGroup* zone_ = nullptr;
    QSpinBox* firstNumber_ = nullptr;
    QLineEdit* suffix_ = nullptr;
};

}  // namespace kestrix
