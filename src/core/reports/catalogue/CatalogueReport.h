#pragma once

#include <QString>

namespace kestrix {

// One report of the catalogue (a `KestrixReport` record).
struct CatalogueReport {
    QString kestrixReportUUID;
    QString reportTitle;
    QString userTitle;
    int section = 0;
    int sortOrder = 0;
    int reportType = 0;
    int allowLayoutForReportType = 0;  // the layout family a user layout may come from; 0 none
    QString kestrixReportStyleUUID;    // the chosen layout

    QString displayTitle() const { return userTitle.isEmpty() ? reportTitle : userTitle; }
};

}  // namespace kestrix
