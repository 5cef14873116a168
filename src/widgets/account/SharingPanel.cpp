/*
 * Shows a Publish button and two badges for a data-sharing controller: one for local changes
 * waiting to be sent, one for published changes waiting to be received. The panel keeps no state
 * of its own. Refresh reads all three states from the controller, and it runs once at construction
 * and again on every stateChanged signal. Pressing Publish only calls the controller, and the
 * panel changes only once the controller reports a new state.
 */
#include "account/SharingPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "server/DataSharingController.h"

namespace kestrix {

namespace {

// Builds one badge with a fixed orange style; whether it is shown is left to refresh.
QLabel* indicator(const QString& name, const QString& text, const QString& tip, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setToolTip(tip);
    label->setStyleSheet(QStringLiteral("QLabel { border-radius: 4px; padding: 2px 6px; background: #d98c1f; color: white; }"));
    return label;
}

}  // namespace

SharingPanel::SharingPanel(DataSharingController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("sharingPanel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    toUpload_ = indicator(QStringLiteral("changesToUpload"), QStringLiteral("▲ To send"),
                          QStringLiteral("Changes made here wait to be published."), this);
    toDownload_ = indicator(QStringLiteral("changesToDownload"), QStringLiteral("▼ To receive"),
                            QStringLiteral("Other copies published changes: Publish to receive them."), this);
    publish_ = new QPushButton(QStringLiteral("Publish"), this);
    publish_->setObjectName(QStringLiteral("publish"));
    layout->addWidget(toUpload_);
    layout->addWidget(toDownload_);
    layout->addWidget(publish_);
    connect(publish_, &QPushButton::clicked, this, [this] { controller_.publish(); });
    // Because this panel is the connection's context object, the connection ends when the panel is
    // destroyed, even if the controller lives on.
    connect(&controller_, &DataSharingController::stateChanged, this, &SharingPanel::refresh);
    refresh();
}

void SharingPanel::refresh() {
    publish_->setEnabled(controller_.publishEnabled());
    toUpload_->setVisible(controller_.changesToUpload());
    toDownload_->setVisible(controller_.changesToDownload());
}

}  // namespace kestrix
