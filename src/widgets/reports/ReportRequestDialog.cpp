/*
 * Builds a form whose rows depend on the report kind. Rows cover what the kind spans (day,
 * episode, scene), a subject list, and the options for design, layout, order, revision, units,
 * script page and VFX. A control's pointer stays null when its row is not added. request() and
 * accept() test each pointer, so only rows that exist feed the ReportRequest. accept() checks the
 * choices against the production before closing; request() builds the final request and can be
 * called at any time.
 */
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
#include "reports/lists/ListReportSubjects.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/ShotQueries.h"

namespace kestrix {

ReportRequestDialog::ReportRequestDialog(Production& production, const ReportKind& kind, const QString& currentDayUUID,
                                         const QString& currentEpisodeUUID, QWidget* parent)
    : QDialog(parent), production_(production), kind_(kind) {
    setWindowTitle(kind.title);
    form_ = new QFormLayout(this);
    // Only day and day-or-scene kinds get a shoot-day row.
    if (kind.covers == ReportKind::Covers::Day || kind.covers == ReportKind::Covers::DayOrScene) addDayChoice(currentDayUUID);
    // Every kind other than Day gets an episode row. A Day kind gets one only when the production
    // has at least two episodes, and it then starts with Every episode.
    if (kind.covers != ReportKind::Covers::Day || production.episodes().size() >= 2) addEpisodeChoice(currentEpisodeUUID);
    if (kind.covers == ReportKind::Covers::Scene || kind.covers == ReportKind::Covers::DayOrScene) {
        scene_ = new QLineEdit(this);
        scene_->setObjectName(QStringLiteral("scene"));
        // The placeholder explains that leaving the scene empty reports on the whole day.
        if (kind.covers == ReportKind::Covers::DayOrScene) scene_->setPlaceholderText(QStringLiteral("or the whole day"));
        form_->addRow(QStringLiteral("Scene:"), scene_);
    }
    addSubjectChoice(currentEpisodeUUID);
    if (kind.usesStyle) {
        style_ = new QSpinBox(this);
        style_->setObjectName(QStringLiteral("style"));
        style_->setRange(1, 3);
        // The stored design setting is clamped to the spin box range. A missing setting, which
        // toInt reads as 0, shows as design 1.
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
        // The item data is the sort order that request() sends: 0 for shot order and 2 for
        // camera-roll order.
        order_->addItem(QStringLiteral("Shot order"), 0);
        order_->addItem(QStringLiteral("Camera-roll order"), 2);
        form_->addRow(QStringLiteral("Order:"), order_);
    }
    if (kind.usesVersion) {
        version_ = new QSpinBox(this);
        version_->setObjectName(QStringLiteral("version"));
        version_->setRange(0, 99);
        // At its minimum of 0 the spin box shows First issue instead of the number.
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
        // An empty page field means every page; the placeholder wording depends on whether the
        // kind can also cover a scene.
        page_->setPlaceholderText(kind_.covers == ReportKind::Covers::DayOrScene ? QStringLiteral("Every page of the day or scene")
                                                                           : QStringLiteral("Every page of the day"));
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
    // The day matching currentDayUUID is selected as it is added. If none matches, the combo keeps
    // its first item. With no days at all the index stays -1, which accept() refuses unless a
    // scene is given instead.
    for (const Record& day : schedule.accountingDaysInUse()) {
        day_->addItem(schedule.dayAndUnitTitle(day), day.uuid());
        if (day.uuid() == currentDayUUID) day_->setCurrentIndex(day_->count() - 1);
    }
    form_->addRow(QStringLiteral("Shoot day:"), day_);
}

void ReportRequestDialog::addEpisodeChoice(const QString& currentEpisodeUUID) {
    episode_ = new QComboBox(this);
    episode_->setObjectName(QStringLiteral("episode"));
    // Day kinds start with Every episode, whose data is empty. It stays selected because the
    // current episode is preselected only for other kinds.
    if (kind_.covers == ReportKind::Covers::Day) episode_->addItem(QStringLiteral("Every episode"), QString());
    for (const Record& episode : production_.episodes()) {
        episode_->addItem(QStringLiteral("Episode %1").arg(episode.text(QStringLiteral("episodeNumber"))), episode.uuid());
        if (episode.uuid() == currentEpisodeUUID && kind_.covers != ReportKind::Covers::Day)
            episode_->setCurrentIndex(episode_->count() - 1);
    }
    form_->addRow(QStringLiteral("Episode:"), episode_);
}

void ReportRequestDialog::addSubjectChoice(const QString& currentEpisodeUUID) {
    using Subject = ReportKind::Subject;
    if (kind_.subject == Subject::None) return;
    const ListReportSubjects subjects(production_);
    QList<ListReportSubjects::Choice> choices;
    QString label;
    switch (kind_.subject) {
        // The comma operator lets each case fill both the choices and the row label in one
        // statement.
        case Subject::CameraRoll: choices = subjects.cameraRolls(), label = QStringLiteral("Camera roll:"); break;
        case Subject::Character: choices = subjects.characters(), label = QStringLiteral("Character:"); break;
        case Subject::Department: choices = subjects.departments(), label = QStringLiteral("Department:"); break;
        case Subject::ScratchPad: choices = subjects.scratchPads(), label = QStringLiteral("Scratch pad:"); break;
        case Subject::Revision: {
            QString episodeUUID = currentEpisodeUUID;
            // Revisions are listed for one episode. With no current episode the first episode is
            // used, and with no episodes the uuid stays empty.
            if (episodeUUID.isEmpty() && !production_.episodes().isEmpty()) episodeUUID = production_.episodes().first().uuid();
            choices = subjects.scriptRevisions(episodeUUID);
            label = QStringLiteral("Revision:");
            break;
        }
        case Subject::None: break;
    }
    subject_ = new QComboBox(this);
    subject_->setObjectName(QStringLiteral("subject"));
    // All, with empty data, is offered only when a subject is optional. With a required subject
    // and no choices the index is -1, and accept() rejects that.
    if (!kind_.subjectRequired) subject_->addItem(QStringLiteral("All"), QString());
    for (const ListReportSubjects::Choice& choice : choices) subject_->addItem(choice.name, choice.uuid);
    // Revisions start on the last one listed; with All present and no revisions, All stays
    // selected.
    if (kind_.subject == Subject::Revision) subject_->setCurrentIndex(subject_->count() - 1);
    form_->addRow(label, subject_);
    if (kind_.subject != Subject::Revision) return;
    previous_ = new QComboBox(this);
    previous_->setObjectName(QStringLiteral("previous"));
    // The one before carries empty data. The same revision list fills this combo, so any two
    // revisions can be compared.
    previous_->addItem(QStringLiteral("The one before"), QString());
    for (const ListReportSubjects::Choice& choice : choices) previous_->addItem(choice.name, choice.uuid);
    form_->addRow(QStringLiteral("Compared with:"), previous_);
}

void ReportRequestDialog::setSubject(ReportRequest& request) const {
    // Without a subject row nothing is set. previous_ is created only inside the subject row, so
    // it needs no separate check here.
    if (!subject_) return;
    const QString uuid = subject_->currentData().toString();
    switch (kind_.subject) {
        case ReportKind::Subject::CameraRoll: request.cameraRollUUID = uuid; break;
        case ReportKind::Subject::Character: request.characterUUID = uuid; break;
        case ReportKind::Subject::Department: request.departmentUUID = uuid; break;
        case ReportKind::Subject::ScratchPad: request.scratchPadUUID = uuid; break;
        case ReportKind::Subject::Revision: request.scriptRevisionUUID = uuid; break;
        case ReportKind::Subject::None: break;
    }
    if (previous_) request.previousRevisionUUID = previous_->currentData().toString();
}

QString ReportRequestDialog::sceneNumber() const { return scene_ ? scene_->text().trimmed() : QString(); }

ReportRequest ReportRequestDialog::request() const {
    ReportRequest request;
    request.kind = kind_.name;
    // The time is taken when request() runs, so each call, including the one inside accept(), gets
    // its own time.
    request.printedAt = QDateTime::currentDateTime();
    if (day_) request.stripBoardDayUUID = day_->currentData().toString();
    // Without an episode row, non-Day kinds still get the first episode when the production has
    // one; Day kinds leave the episode empty.
    if (episode_) request.episodeUUID = episode_->currentData().toString();
    else if (!production_.episodes().isEmpty() && kind_.covers != ReportKind::Covers::Day)
        request.episodeUUID = production_.episodes().first().uuid();
    // For a day-or-scene kind, typing a scene number clears the day so the report covers that
    // scene alone.
    if (scene_ && kind_.covers == ReportKind::Covers::DayOrScene && !sceneNumber().isEmpty()) request.stripBoardDayUUID.clear();
    if (scene_ && !sceneNumber().isEmpty()) {
        // The scene is looked up by number within the chosen episode. No match leaves sceneUUID
        // empty.
        const auto scene = ShotQueries(production_).currentSceneForNumber(request.episodeUUID, sceneNumber());
        if (scene) request.sceneUUID = scene->uuid();
    }
    if (style_) request.style = style_->value();
    if (layout_) request.layoutUUID = layout_->currentData().toString();
    if (order_) request.sortOrder = order_->currentData().toInt();
    if (version_) request.version = version_->value();
    if (allUnits_) request.allUnits = allUnits_->isChecked();
    // A trimmed empty page text means every page.
    if (page_) request.scriptPage = page_->text().trimmed();
    if (vfxOnly_) request.vfxOnly = vfxOnly_->isChecked();
    setSubject(request);
    return request;
}

void ReportRequestDialog::accept() {
    const bool sceneInstead = kind_.covers == ReportKind::Covers::DayOrScene && !sceneNumber().isEmpty();
    // A day row with no entries blocks the dialog, unless a day-or-scene kind has a scene number
    // instead.
    if (day_ && day_->currentIndex() < 0 && !sceneInstead) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("The production has no shoot day to report on."));
        return;
    }
    if (layout_ && layout_->currentIndex() < 0) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("The production has no clip-row report layout."));
        return;
    }
    // An optional subject always has All, so only a required subject can be left without a
    // selection.
    if (subject_ && kind_.subjectRequired && subject_->currentIndex() < 0) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("There is nothing of that kind to report on."));
        return;
    }
    // The scene is resolved through request(), so the check uses the same episode and lookup as
    // the request the caller will get.
    if (scene_ && (kind_.covers == ReportKind::Covers::Scene || sceneInstead) && request().sceneUUID.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("No current scene is numbered '%1'.").arg(sceneNumber()));
        return;
    }
    // The dialog closes only after every check above has passed.
    QDialog::accept();
}

}  // namespace kestrix
