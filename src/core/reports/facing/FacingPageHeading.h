#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class BaseReport;
class ReportCanvas;

// The top right corner of a facing page: "Page: 12 (1 of 2)" and the scenes
// on the script page.
class FacingPageHeading {
public:
    static void add(const BaseReport& report, ReportCanvas& canvas, int pageIndex, const QString& scriptPage,
                    const QList<Record>& scenesOnThisPage);
};

}  // namespace kestrix
