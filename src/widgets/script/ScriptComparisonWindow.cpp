/*
 * A top-level window holding a combo of versions, a status label and a SceneScriptView bound to
 * the controller's sceneScriptViewController. Picking a combo entry calls selectVersion; the
 * controller then emits comparisonChanged, which refreshes only the status text. The script text
 * refreshes itself from its own controller's partsChanged.
 */
#include "script/ScriptComparisonWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "script/SceneScriptView.h"
#include "script/compare/ScriptComparisonWindowController.h"

namespace kestrix {

ScriptComparisonWindow::ScriptComparisonWindow(Production& production, const QString& sceneUUID, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("scriptComparisonWindow"));
    controller_ = new ScriptComparisonWindowController(production, sceneUUID, this);
    versions_ = new QComboBox(this);
    versions_->setObjectName(QStringLiteral("versions"));
    // Each label is the revision title alone when the import date is empty, otherwise "title
    // (date)".
    for (const ScriptComparisonWindowController::Version& version : controller_->versions())
        versions_->addItem(version.importDate.isEmpty()
                               ? version.revisionTitle
                               : QStringLiteral("%1 (%2)").arg(version.revisionTitle, version.importDate));
    // The combo is disabled when the controller reports no earlier version to compare with.
    versions_->setEnabled(controller_->hasEarlierVersion());
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    text_ = new SceneScriptView(controller_->sceneScriptViewController(), this);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Compare with:"), this));
    row->addWidget(versions_);
    row->addSpacing(12);
    row->addWidget(status_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(text_, 1);
    // This is connected only after the items are added, so the index change caused by filling the
    // empty combo does not reach selectVersion.
    connect(versions_, &QComboBox::currentIndexChanged, controller_, &ScriptComparisonWindowController::selectVersion);
    connect(controller_, &ScriptComparisonWindowController::comparisonChanged, this, &ScriptComparisonWindow::showComparison);
    setWindowTitle(controller_->windowTitle());
    resize(700, 640);
    // Sets the first status text directly, since comparisonChanged has not fired yet.
    showComparison();
}

void ScriptComparisonWindow::showComparison() {
    status_->setText(controller_->statusText());
}

}  // namespace kestrix
