#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

namespace kestrix {

class BaseReport;
class Production;

// Makes and builds any report by its kind name; the command line and the
// windows both print through it.
class ReportFactory {
public:
    struct Result {
        std::unique_ptr<BaseReport> report;
        QString error;  // why there is no report
    };

    static const QList<ReportKind>& kinds();
    static std::optional<ReportKind> kind(const QString& name);

    static Result make(Production& production, const ReportRequest& request);

private:
    static Result makeLayoutLog(Production& production, const ReportRequest& request, const ReportKind& kind);
    static Result makeProgressReport(Production& production, const ReportRequest& request, const ReportKind& kind);
    static Result makeEditorLog(Production& production, const ReportRequest& request, const ReportKind& kind);
};

}  // namespace kestrix
