#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace kestrix {

class AppController;

// The sharing preferences (master-data settings): how often a shared
// production checks for or publishes changes (KXPublishFrequency) and
// whether waiting changes are fetched on opening (KXCheckForUpdatesOnOpeningFile).
class SharingPreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit SharingPreferencesDialog(AppController& app, QWidget* parent = nullptr);

private:
    void save();

    AppController& app_;
    QComboBox* frequency_;
    QCheckBox* onOpening_;
};

}  // namespace kestrix
