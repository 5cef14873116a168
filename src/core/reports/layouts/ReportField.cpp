/*
 * Keeps a field's type, frame and type defaults consistent. Setting a type sizes the frame and
 * clamps it again to that type's minimum, and every frame passes through the same finite-value and
 * size clamps before it is stored.
 */
#include "reports/layouts/ReportField.h"

#include <algorithm>
#include <cmath>

#include "reports/layouts/ReportFieldKinds.h"

namespace kestrix {

namespace {
// Non-finite sizes fall back to the minimum, and others are held between the minimum and 10000, so
// a width of 5 on an ordinary field becomes 20.
double clampedSize(double value, double minimum) {
    if (!std::isfinite(value)) return minimum;
    return std::clamp(value, minimum, ReportField::kMaximumSize);
}
}  // namespace

ReportField::ReportField(ReportFamily family, int fieldType) : family_(family) {
    if (fieldType != 0) setFieldType(fieldType);
}

bool ReportField::isKnownType() const {
    return ReportFieldKinds::isKnown(family_, fieldType_);
}

bool ReportField::isSlate() const {
    return family_ == ReportFamily::ClipRows && fieldType_ == ReportFieldKinds::Slate;
}

void ReportField::setFieldType(int type) {
    // The type is stored before setFrame so that the new type's minimum applies: a slate narrower
    // than 40 is widened to 40.
    fieldType_ = type;
    if (frame_.isEmpty()) frame_.setSize({kDefaultWidth, kDefaultHeight});
    setFrame(frame_);
    if (isSlate()) {
        boldFont = true;
        leaveBlankIfSameAsPrevious = true;
        startsNewSection = true;
    }
}

QSizeF ReportField::minimumSize() const {
    return {isSlate() ? kDefaultWidth : kMinimumWidth, kDefaultHeight};
}

void ReportField::setFrame(const QRectF& frame) {
    const QSizeF minimum = minimumSize();
    const double x = std::isfinite(frame.x()) ? std::clamp(frame.x(), 0.0, kMaximumSize) : 0.0;
    const double y = std::isfinite(frame.y()) ? std::clamp(frame.y(), 0.0, kMaximumSize) : 0.0;
    frame_ = QRectF(x, y, clampedSize(frame.width(), minimum.width()), clampedSize(frame.height(), minimum.height()));
}

bool ReportField::sortByYX(const ReportField& a, const ReportField& b) {
    // Equal tops fall through to left, and equal positions compare false, as std::sort needs.
    if (a.frame_.top() != b.frame_.top()) return a.frame_.top() < b.frame_.top();
    return a.frame_.left() < b.frame_.left();
}

bool ReportField::sortByFieldType(const ReportField& a, const ReportField& b) {
    return a.fieldType_ < b.fieldType_;
}

}  // namespace kestrix
