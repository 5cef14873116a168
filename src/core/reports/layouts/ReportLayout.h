#pragma once

#include <QList>
#include <QString>

#include "reports/layouts/ReportFamily.h"
#include "reports/layouts/ReportFieldAlignment.h"

namespace kestrix {

// One stored field of a layout.
struct ReportLayoutField {
    QString uuid;
    QString masterFieldUUID;
    int fieldType = 0;
    double left = 0;
    double top = 0;
    double width = 40;
    ReportFieldAlignment alignment = ReportFieldAlignment::Left;

    bool operator==(const ReportLayoutField&) const = default;
};

// A user-designed report layout (a report style) with its fields.
struct ReportLayout {
    static constexpr double kDefaultWidth = 540;  // 7.5 inches

    QString uuid;  // empty until saved
    QString title;
    int reportStyleType = int(ReportFamily::ClipRows);
    double width = kDefaultWidth;  // points
    QString masterUUID;
    QList<ReportLayoutField> fields;

    ReportFamily family() const {
        return reportStyleType == int(ReportFamily::SceneRows) ? ReportFamily::SceneRows : ReportFamily::ClipRows;
    }
    bool operator==(const ReportLayout&) const = default;
};

}  // namespace kestrix
