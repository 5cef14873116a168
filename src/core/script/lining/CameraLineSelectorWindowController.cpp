/*
 * Keeps the selector's link point inside the shown script part by clamping each coordinate to the
 * frame's size.
 */
#include "script/lining/CameraLineSelectorWindowController.h"

#include <algorithm>

namespace kestrix {

void CameraLineSelectorWindowController::placeHere(QPointF point) {
    const QRectF& frame = scriptPart_.frame;
    linkPoint_ = QPointF(std::clamp(point.x(), 0.0, frame.width()), std::clamp(point.y(), 0.0, frame.height()));
}

}  // namespace kestrix
