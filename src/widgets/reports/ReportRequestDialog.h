#pragma once

#include <QDialog>

#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace kestrix {

class Production;

// The options of one report before it is printed: the day, scene or episode
// it covers and whatever else the kind takes (design, order, revision, units).
class ReportRequestDialog : public QDialog {
    Q_OBJECT
public:
    ReportRequestDialog(Production& production, const ReportKind& kind, const QString& currentDayUUID,
                        const QString& currentEpisodeUUID, QWidget* parent = nullptr);

    // The request as chosen; the scene number must name a current scene.
    ReportRequest request() const;
    QString sceneNumber() const;
    QComboBox* dayCombo() const { return day_; }

private:
    void addDayChoice(const QString& currentDayUUID);
    void addFacingChoices();
    void addEpisodeChoice(const QString& currentEpisodeUUID);
    // The roll, character, department, pad or revisions a list report is about.
    void addSubjectChoice(const QString& currentEpisodeUUID);
    void setSubject(ReportRequest& request) const;
    void accept() override;

    Production& production_;
    ReportKind kind_;
    QFormLayout* form_ = nullptr;
    QComboBox* day_ = nullptr;
    QComboBox* episode_ = nullptr;
    QLineEdit* scene_ = nullptr;
    QSpinBox* style_ = nullptr;
    QComboBox* layout_ = nullptr;
    QComboBox* order_ = nullptr;
    QSpinBox* version_ = nullptr;
    QCheckBox* allUnits_ = nullptr;
    QLineEdit* page_ = nullptr;
    QCheckBox* vfxOnly_ = nullptr;
    QComboBox* subject_ = nullptr;
    QComboBox* previous_ = nullptr;
};

}  // namespace kestrix
