/*
 * Shows a form for one lookup item: a title field plus the single extra control that the list's
 * LookupExtraField calls for, prefilled from the given fields. fields() reads the edited values
 * back, touching only the controls that were built, so the other members keep their
 * LookupItemFields defaults.
 */
#include "lists/LookupItemDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace kestrix {

LookupItemDialog::LookupItemDialog(const QString& heading, LookupExtraField extra, const LookupItemFields& fields,
                                   QWidget* parent)
    : QDialog(parent), extra_(extra) {
    setWindowTitle(heading);
    auto* form = new QFormLayout(this);
    title_ = new QLineEdit(fields.title, this);
    title_->setObjectName(QStringLiteral("tfTitle"));
    form->addRow(QStringLiteral("Title"), title_);
    if (extra == LookupExtraField::LineStyle) {
        lineStyle_ = new QComboBox(this);
        lineStyle_->addItem(QStringLiteral("Same line every take"), 1);
        lineStyle_->addItem(QStringLiteral("New line per take"), 2);
        // A stored line style of 1 selects the first entry; any other value shows "New line per
        // take", which reads back as 2.
        lineStyle_->setCurrentIndex(fields.lineStyle == 1 ? 0 : 1);
        form->addRow(QStringLiteral("Line style"), lineStyle_);
    } else if (extra == LookupExtraField::Zone) {
        zone_ = new QButtonGroup(this);
        auto* buttons = new QHBoxLayout;
        // Each radio button's id in the group equals its zone, 1 to 5; a stored zone outside that
        // range leaves no button checked.
        for (int zone = 1; zone <= 5; ++zone) {
            auto* button = new QRadioButton(QString::number(zone), this);
            button->setChecked(zone == fields.zone);
            zone_->addButton(button, zone);
            buttons->addWidget(button);
        }
        form->addRow(QStringLiteral("Zone"), buttons);
    } else if (extra == LookupExtraField::FirstNumberAndSuffix) {
        firstNumber_ = new QSpinBox(this);
        firstNumber_->setRange(-999999, 999999);  // the controller refuses what it must
        firstNumber_->setValue(fields.firstNumber);
        suffix_ = new QLineEdit(fields.suffix, this);
        form->addRow(QStringLiteral("Starting number"), firstNumber_);
        form->addRow(QStringLiteral("Suffix"), suffix_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

LookupItemFields LookupItemDialog::fields() const {
    LookupItemFields fields;
    fields.title = title_->text();
    if (lineStyle_) fields.lineStyle = lineStyle_->currentData().toInt();
    // checkedId is -1 when no button is checked, so a group with nothing checked saves zone 5.
    if (zone_) fields.zone = zone_->checkedId() > 0 ? zone_->checkedId() : 5;
    if (firstNumber_) fields.firstNumber = firstNumber_->value();
    if (suffix_) fields.suffix = suffix_->text();
    return fields;
}

}  // namespace kestrix
