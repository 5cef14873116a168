#include "document/TimecodeBadge.h"

#include "app/Document.h"
#include "style/KestrixColors.h"

namespace kestrix {

TimecodeBadge::TimecodeBadge(Document& document, QWidget* parent) : QLabel(parent), document_(document) {
    setObjectName(QStringLiteral("timecodeLabel"));
    setToolTip(QStringLiteral("When the timecode was set"));
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Started: 00/00/0000 00:00:00")) + 28);
    connect(&document_, &Document::timecodeLabelChanged, this, &TimecodeBadge::refresh);
    refresh();
}

void TimecodeBadge::refresh() {
    const TimecodeLabel label = document_.timecodeLabel();
    setText(label.text);
    setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 5px; padding: 4px 10px; font-weight: 600; }")
            .arg(colourOf(label.colour).name(), kestriXBadgeBackground().name()));
}

}  // namespace kestrix
