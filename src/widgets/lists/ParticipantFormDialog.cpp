/*
 * Builds the add or edit form for one participant from a ParticipantFields value and returns the
 * edited values from fields(). The department and title choices come from the participants
 * controller passed in, which the dialog keeps by reference, so that controller must outlive it.
 * Choosing another department rebuilds the title list for it.
 */
#include "lists/ParticipantFormDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "lists/participants/ParticipantRules.h"
#include "lists/participants/ParticipantsViewController.h"

namespace kestrix {

ParticipantFormDialog::ParticipantFormDialog(const ParticipantsViewController& list, const ParticipantFields& fields,
                                             bool adding, QWidget* parent)
    : QDialog(parent), list_(list) {
    setObjectName(QStringLiteral("participantForm"));
    setWindowTitle(adding ? QStringLiteral("Add Participant") : QStringLiteral("Edit Participant"));
    auto* form = new QFormLayout(this);
    // The three arrays are parallel: entry i gives the value, label and object name of texts_[i],
    // and fields() reads texts_ back in the same order.
    const QString values[] = {fields.firstName, fields.lastName, fields.emailAddress, fields.phone};
    const char* labels[] = {"First name:", "Last name:", "E-mail:", "Phone:"};
    const char* names[] = {"firstName", "lastName", "emailAddress", "phone"};
    for (int i = 0; i < 4; ++i) {
        texts_[i] = new QLineEdit(values[i], this);
        texts_[i]->setObjectName(QString::fromLatin1(names[i]));
        form->addRow(QString::fromLatin1(labels[i]), texts_[i]);
    }
    department_ = new QComboBox(this);
    department_->setObjectName(QStringLiteral("department"));
    // A blank first entry with empty data stands for no department.
    department_->addItem(QString(), QString());
    for (const Record& department : list.departments())
        department_->addItem(department.text(QStringLiteral("title")), department.uuid());
    // findData gives -1 for an unknown or empty UUID, so max picks the blank entry.
    department_->setCurrentIndex(std::max(0, department_->findData(fields.departmentUUID)));
    form->addRow(QStringLiteral("Department:"), department_);
    title_ = new QComboBox(this);
    title_->setObjectName(QStringLiteral("title"));
    form->addRow(QStringLiteral("Title:"), title_);
    // The stored title is selected only on this first fill; fills after a department change start
    // on the blank entry.
    fillTitles(fields.departmentParticipantTitleUUID);
    connect(department_, &QComboBox::currentIndexChanged, this, [this] { fillTitles({}); });
    owner_ = new QCheckBox(QStringLiteral("File owner"), this);
    owner_->setObjectName(QStringLiteral("fileOwner"));
    owner_->setChecked(fields.fileOwner);
    form->addRow(QString(), owner_);
    sides_ = new QComboBox(this);
    sides_->setObjectName(QStringLiteral("sidesSize"));
    sides_->addItems(ParticipantRules::sidesSizes());
    // Sides size 2 selects the second entry; any other stored value selects the first and reads
    // back as 1.
    sides_->setCurrentIndex(fields.sidesSize == 2 ? 1 : 0);
    form->addRow(QStringLiteral("Sides:"), sides_);
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("dataMethod"));
    method_->addItems(ParticipantRules::communicationMethods());
    // An out-of-range method is pulled into the list: with three methods, 7 selects index 2 and -1
    // selects index 0.
    method_->setCurrentIndex(std::clamp(fields.dataMethod, 0, int(method_->count()) - 1));
    form->addRow(QStringLiteral("Send by:"), method_);
    toMaster_ = new QCheckBox(QStringLiteral("Add to master"), this);
    toMaster_->setObjectName(QStringLiteral("addToMaster"));
    // The box is shown only when adding; when editing it stays unchecked, so fields() reports
    // addToMaster as false.
    toMaster_->setVisible(adding);
    form->addRow(QString(), toMaster_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void ParticipantFormDialog::fillTitles(const QString& selectedTitleUUID) {
    title_->clear();
    title_->addItem(QString(), QString());
    // Titles are looked up for whichever department is current at the time of the fill.
    for (const Record& title : list_.titlesOfDepartment(department_->currentData().toString()))
        title_->addItem(title.text(QStringLiteral("title")), title.uuid());
    title_->setCurrentIndex(std::max(0, title_->findData(selectedTitleUUID)));
}

ParticipantFields ParticipantFormDialog::fields() const {
    ParticipantFields fields;
    fields.firstName = texts_[0]->text();
    fields.lastName = texts_[1]->text();
    fields.emailAddress = texts_[2]->text();
    fields.phone = texts_[3]->text();
    fields.departmentUUID = department_->currentData().toString();
    fields.departmentParticipantTitleUUID = title_->currentData().toString();
    fields.fileOwner = owner_->isChecked();
    fields.sidesSize = sides_->currentIndex() == 1 ? 2 : 1;
    fields.dataMethod = method_->currentIndex();
    fields.addToMaster = toMaster_->isChecked();
    return fields;
}

}  // namespace kestrix
