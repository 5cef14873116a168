/*
 * Edits two master-data settings: the publish frequency, stored as a combo item's data "0" to "3",
 * and fetching on opening, stored as "Y" or "N". The constructor reads both from the application's
 * master data when there is any. Save writes them back, posts a frequency-changed notification and
 * closes the dialog. Without master data, the combo stays on its first item and Save writes
 * nothing, but it still posts the notification.
 */
#include "account/SharingPreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

#include "app/AppController.h"
#include "model/MasterData.h"
#include "model/SettingsKeys.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"

namespace kestrix {

namespace {

const QString kFrequencyKey = QString::fromLatin1(keys::PublishFrequency);
const QString kOnOpeningKey = QString::fromLatin1(keys::CheckForUpdatesOnOpeningFile);

}  // namespace

SharingPreferencesDialog::SharingPreferencesDialog(AppController& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("sharingPreferences"));
    setWindowTitle(QStringLiteral("Sharing Preferences"));
    auto* form = new QFormLayout(this);
    frequency_ = new QComboBox(this);
    frequency_->setObjectName(QStringLiteral("publishFrequency"));
    // The item data, not the position, is what gets stored and matched.
    frequency_->addItem(QStringLiteral("Check for changes every minute"), QStringLiteral("0"));
    frequency_->addItem(QStringLiteral("Publish every 10 minutes"), QStringLiteral("1"));
    frequency_->addItem(QStringLiteral("Publish every 30 minutes"), QStringLiteral("2"));
    frequency_->addItem(QStringLiteral("Only when I press Publish"), QStringLiteral("3"));
    onOpening_ = new QCheckBox(QStringLiteral("Download waiting changes when a production opens"), this);
    onOpening_->setObjectName(QStringLiteral("checkForUpdatesOnOpening"));
    if (const MasterData* master = app_.masterData()) {
        const int index = frequency_->findData(master->settingValueForKey(kFrequencyKey));
        frequency_->setCurrentIndex(index < 0 ? frequency_->count() - 1 : index);
        // Any stored value other than exactly "Y" leaves the box unchecked.
        onOpening_->setChecked(master->settingValueForKey(kOnOpeningKey) == QLatin1String("Y"));
    }
    form->addRow(QStringLiteral("Shared productions:"), frequency_);
    form->addRow(QString(), onOpening_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SharingPreferencesDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SharingPreferencesDialog::save() {
    if (MasterData* master = app_.masterData()) {
        // setSettingValue takes the value first and the key second.
        master->setSettingValue(frequency_->currentData().toString(), kFrequencyKey);
        master->setSettingValue(onOpening_->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"), kOnOpeningKey);
    }
    // Posted even when there is no master data to write to.
    app_.notifications().post(QString::fromLatin1(notifications::PostChangesFrequencyChanged));
    accept();
}

}  // namespace kestrix
