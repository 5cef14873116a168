/*
 * Orders clip lists for printing. Ties between clips are settled by stable_sort, which keeps the
 * incoming order. compareFaceSheet gives the full face-sheet order. sortByCameraRoll puts camera
 * and roll ahead of that order.
 */
#include "reports/clips/FaceSheetOrder.h"

#include <algorithm>

#include "reports/clips/NaturalOrder.h"

namespace kestrix {

namespace {

// Negative, zero or positive as a comes before, with or after b.
int compareFaceSheet(const ReportClip& a, const ReportClip& b) {
    if (const int bySlate = NaturalOrder::compare(a.slates, b.slates)) return bySlate;
    if (a.shotUUID() != b.shotUUID()) {
        // Different shots with equal slates are ordered by day date, then by shot order within a
        // day. Different days on the same date compare equal and keep their input order.
        if (a.shootDay.uuid() != b.shootDay.uuid()) return a.dayDate < b.dayDate ? -1 : (b.dayDate < a.dayDate ? 1 : 0);
        return a.shotOrder - b.shotOrder;
    }
    if (a.takeNumber() != b.takeNumber()) return a.takeNumber() - b.takeNumber();
    if (a.cameraTypeSortOrder != b.cameraTypeSortOrder) return a.cameraTypeSortOrder - b.cameraTypeSortOrder;
    if (const int byCamera = NaturalOrder::compare(a.cameraTypeTitle, b.cameraTypeTitle)) return byCamera;
    return a.complete.run - b.complete.run;
}

}  // namespace

void FaceSheetOrder::sort(QList<ReportClip>& clips) {
    std::stable_sort(clips.begin(), clips.end(),
                     [](const ReportClip& a, const ReportClip& b) { return compareFaceSheet(a, b) < 0; });
}

void FaceSheetOrder::sortByCameraRoll(QList<ReportClip>& clips) {
    std::stable_sort(clips.begin(), clips.end(), [](const ReportClip& a, const ReportClip& b) {
        // Camera titles and roll numbers are compared naturally, so roll "2" sorts before roll
        // "10".
        if (const int byCamera = NaturalOrder::compare(a.cameraTypeTitle, b.cameraTypeTitle)) return byCamera < 0;
        if (const int byRoll = NaturalOrder::compare(a.cameraRollNumber, b.cameraRollNumber)) return byRoll < 0;
        return compareFaceSheet(a, b) < 0;
    });
}

}  // namespace kestrix
