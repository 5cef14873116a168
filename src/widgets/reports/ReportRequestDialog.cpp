#include "reports/ReportRequestDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/ShotQueries.h"

namespace kestrix {

ReportRequestDialog::ReportRequestDialog(Production& production, const ReportKind& kind, const QString& currentDayUUID,
                                         const QString& currentEpisodeUUID, QWidget* parent)
    : QDialog(parent), production_(production), kind_(kind) {
    setWindowTitle(kind.title);
    form_ = new QFormLayout(this);
    if (kind.covers == ReportKind::Covers::Day) addDayChoice(currentDayUUID);
    if (kind.covers != ReportKind::Covers::Day || production.episodes().size() >= 2) addEpisodeChoice(currentEpisodeUUID);
    if (kind.covers == ReportKind::Covers::Scene) {
        scene_ = new QLineEdit(this);
        scene_->setObjectName(QStringLiteral("scene"));
        form_->addRow(QStringLiteral("Scene:"), scene_);
    }
    if (kind.usesStyle) {
        style_ = new QSpinBox(this);
        style_->setObjectName(QStringLiteral("style"));
        style_->setRange(1, 3);
        style_->setValue(std::clamp(production.settingValueForKey(QString::fromLatin1(keys::ProgressReportStyle)).toInt(), 1, 3));
        form_->addRow(QStringLiteral("Design:"), style_);
    }
    if (kind.usesLayout) {
        layout_ = new QComboBox(this);
        layout_->setObjectName(QStringLiteral("layout"));
        for (const ReportLayout& layout : ReportLayoutStore(production).layouts(ReportFamily::ClipRows))
            layout_->addItem(layout.title, layout.uuid);
        form_->addRow(QStringLiteral("Layout:"), layout_);
    }
    if (kind.usesOrder) {
        order_ = new QComboBox(this);
        order_->setObjectName(QStringLiteral("order"));
        order_->addItem(QStringLiteral("Shot order"), 0);
        order_->addItem(QStringLiteral("Camera-roll order"), 2);
        form_->addRow(QStringLiteral("Order:"), order_);
    }
    if (kind.usesVersion) {
        version_ = new QSpinBox(this);
        version_->setObjectName(QStringLiteral("version"));
        version_->setRange(0, 99);
        version_->setSpecialValueText(QStringLiteral("First issue"));
        form_->addRow(QStringLiteral("Revision:"), version_);
    }
    if (kind.usesUnits) {
        allUnits_ = new QCheckBox(QStringLiteral("Every unit of the day"), this);
        allUnits_->setObjectName(QStringLiteral("allUnits"));
        form_->addRow(QString(), allUnits_);
    }
    addFacingChoices();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Preview"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportRequestDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form_->addRow(buttons);
}

// Facing and script pages: one script page (empty for every page of the
// day) and the VFX shots only.
void ReportRequestDialog::addFacingChoices() {
    if (kind_.usesPage) {
        page_ = new QLineEdit(this);
        page_->setObjectName(QStringLiteral("page"));
        page_->setPlaceholderText(QStringLiteral("Every page of the day"));
        form_->addRow(QStringLiteral("Script page:"), page_);
    }
    if (kind_.usesVfxOnly) {
        vfxOnly_ = new QCheckBox(QStringLiteral("VFX shots only"), this);
        vfxOnly_->setObjectName(QStringLiteral("vfxOnly"));
        form_->addRow(QString(), vfxOnly_);
    }
}

void ReportRequestDialog::addDayChoice(const QString& currentDayUUID) {
    day_ = new QComboBox(this);
    day_->setObjectName(QStringLiteral("day"));
    const ShootDaySchedule schedule(production_);
    for (const Record& day : schedule.accountingDaysInUse()) {
        day_->addItem(schedule.dayAndUnitTitle(day), day.uuid());
        if (day.uuid() == currentDayUUID) day_->setCurrentIndex(day_->count() - 1);
    }
    form_->addRow(QStringLiteral("Shoot day:"), day_);
}

void ReportRequestDialog::addEpisodeChoice(const QString& currentEpisodeUUID) {
    episode_ = new QComboBox(this);
    episode_->setObjectName(QStringLiteral("episode"));
    if (kind_.covers == ReportKind::Covers::Day) episode_->addItem(QStringLiteral("Every episode"), QString());
    for (const Record& episode : production_.episodes()) {
        episode_->addItem(QStringLiteral("Episode %1").arg(episode.text(QStringLiteral("episodeNumber"))), episode.uuid());
        if (episode.uuid() == currentEpisodeUUID && kind_.covers != ReportKind::Covers::Day)
            episode_->setCurrentIndex(episode_->count() - 1);
    }
    form_->addRow(QStringLiteral("Episode:"), episode_);
}

QString ReportRequestDialog::sceneNumber() const { return scene_ ? scene_->text().trimmed() : QString(); }

ReportRequest ReportRequestDialog::request() const {
    ReportRequest request;
    request.kind = kind_.name;
    request.printedAt = QDateTime::currentDateTime();
    if (day_) request.stripBoardDayUUID = day_->currentData().toString();
    if (episode_) request.episodeUUID = episode_->currentData().toString();
    else if (!production_.episodes().isEmpty() && kind_.covers != ReportKind::Covers::Day)
        request.episodeUUID = production_.episodes().first().uuid();
    if (scene_) {
        const auto scene = ShotQueries(production_).currentSceneForNumber(request.episodeUUID, sceneNumber());
        if (scene) request.sceneUUID = scene->uuid();
    }
    if (style_) request.style = style_->value();
    if (layout_) request.layoutUUID = layout_->currentData().toString();
    if (order_) request.sortOrder = order_->currentData().toInt();
    if (version_) request.version = version_->value();
    if (allUnits_) request.allUnits = allUnits_->isChecked();
    if (page_) request.scriptPage = page_->text().trimmed();
    if (vfxOnly_) request.vfxOnly = vfxOnly_->isChecked();
    return request;
}

void ReportRequestDialog::accept() {
    if (day_ && day_->currentIndex() < 0) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("The production has no shoot day to report on."));
        return;
    }
    if (layout_ && layout_->currentIndex() < 0) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("The production has no clip-row report layout."));
        return;
    }
    if (scene_ && request().sceneUUID.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("No current scene is numbered '%1'.").arg(sceneNumber()));
        return;
    }
    QDialog::accept();
}

}  // namespace kestrix
