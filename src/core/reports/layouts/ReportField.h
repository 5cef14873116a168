#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

#include "reports/layouts/ReportFamily.h"
#include "reports/layouts/ReportFieldAlignment.h"

namespace kestrix {

// One placed field of a layout at run time: where it stands in its row, what
// it prints and how. The palette offers one of every type; a row holds one
// per field of its layout.
class ReportField {
public:
    static constexpr double kDefaultWidth = 40;
    static constexpr double kDefaultHeight = 12;
    static constexpr double kMinimumWidth = 20;
    static constexpr double kMaximumSize = 10000;
    static constexpr double kBaseFontSize = 10;

    explicit ReportField(ReportFamily family, int fieldType = 0);
    virtual ~ReportField() = default;

    ReportFamily family() const { return family_; }
    int fieldType() const { return fieldType_; }
    // Takes the type's defaults: a 40 x 12 frame when it has none, its
    // minimum size, and for the slate bold text, blanking and a new section.
    void setFieldType(int type);
    bool isKnownType() const;
    bool isSlate() const;

    QRectF frame() const { return frame_; }
    // Keeps the size between the type's minimum and 10000 x 10000.
    void setFrame(const QRectF& frame);
    QSizeF minimumSize() const;
    static QSizeF maximumSize() { return {kMaximumSize, kMaximumSize}; }

    // The texts the row prints.
    QString labelText;
    QString valueText;
    bool hasText() const { return !labelText.isEmpty() || !valueText.isEmpty(); }
    // "Label: value", or the value alone.
    QString displayText() const { return labelText + valueText; }

    bool locked = false;
    bool allowDrag = false;  // the palette's copies
    bool drawBorder = false;
    ReportFieldAlignment textAlignment = ReportFieldAlignment::Left;
    bool boldFont = false;
    bool leaveBlankIfSameAsPrevious = false;
    bool leftBlankIntentionally = false;
    bool drawCircle = false;
    bool drawBox = false;
    bool startsNewSection = false;
    std::optional<double> lineDrawnAtX;
    QColor textColor;  // black when not set
    QList<QImage> photos;
    QStringList breakdownItems;
    QStringList notes;
    bool designPlaceholderField = false;

    // Set while the row is laid out: the point size the value fits at, and
    // whether it wraps over several lines.
    double fontSize = kBaseFontSize;
    bool wraps = false;

    // Top first, then left.
    static bool sortByYX(const ReportField& a, const ReportField& b);
    static bool sortByFieldType(const ReportField& a, const ReportField& b);

private:
    ReportFamily family_;
    int fieldType_ = 0;
    QRectF frame_;
};

}  // namespace kestrix
