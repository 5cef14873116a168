#pragma once

#include <QDialog>

#include "lists/participants/ParticipantFields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kestrix {

class ParticipantsViewController;

// The participant form: name, contact, department and title, file owner,
// sides size, communication method and, for a new one, Add to master.
class ParticipantFormDialog : public QDialog {
    Q_OBJECT
public:
    ParticipantFormDialog(const ParticipantsViewController& list, const ParticipantFields& fields, bool adding,
                          QWidget* parent = nullptr);

    ParticipantFields fields() const;

private:
    void fillTitles(const QString& selectedTitleUUID);

    const ParticipantsViewController& list_;
    QLineEdit* texts_[4] = {};
    QComboBox* department_ = nullptr;
    QComboBox* title_ = nullptr;
    QCheckBox* owner_ = nullptr;
    QComboBox* sides_ = nullptr;
    QComboBox* method_ = nullptr;
    QCheckBox* toMaster_ = nullptr;
};

}  // namespace kestrix
