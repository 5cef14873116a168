#include "document/TimecodeBadge.h"

#include "app/Document.h"
#include "style/KestrixColors.h"

namespace kestrix {

namespace {

// Black or white, whichever reads better on the background.
QColor textColourOn(const QColor& background) {
    const double luminance = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance > 0.55 ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

TimecodeBadge::TimecodeBadge(Document& document, QWidget* parent) : QLabel(parent), document_(document) {
    setObjectName(QStringLiteral("timecodeLabel"));
    setToolTip(QStringLiteral("When the timecode was set"));
    setAlignment(Qt::AlignCenter);
    // The badge grows with its text (the style's bold font and padding
    // included) and never shrinks below a full date and time.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Started: 00/00/0000 00:00:00")) + 32);
    connect(&document_, &Document::timecodeLabelChanged, this, &TimecodeBadge::refresh);
    refresh();
}

void TimecodeBadge::refresh() {
    const TimecodeLabel label = document_.timecodeLabel();
    setText(label.text);
    // A warning colour fills the badge; the normal state is white on dark.
    const QColor background =
        label.colour == TimecodeLabelColour::White ? kestriXBadgeBackground() : colourOf(label.colour);
    setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 5px; padding: 4px 10px; font-weight: 600; }")
            .arg(textColourOn(background).name(), background.name()));
}

}  // namespace kestrix
