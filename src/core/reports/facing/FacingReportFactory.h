/*
 * Declares the factory for facing pages, the detailed editor's log and script pages: kinds() lists
 * them, makes() tests a kind name, and make() hands a request to one private builder.
 */
#pragma once

#include <QList>

#include "reports/ReportFactory.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

namespace kestrix {

// Makes the facing pages and the detailed editor's log.
class FacingReportFactory {
public:
    static QList<ReportKind> kinds();
    static bool makes(const QString& kindName);
    static ReportFactory::Result make(Production& production, const ReportRequest& request);

private:
    static ReportFactory::Result makeFacingPages(Production& production, const ReportRequest& request);
    static ReportFactory::Result makeScriptPages(Production& production, const ReportRequest& request);
    static ReportFactory::Result makeDetailedLog(Production& production, const ReportRequest& request);
};

}  // namespace kestrix
