#pragma once

#include <QString>
#include <optional>

namespace kestrix {

class BaseReport;

// Writes a built report as a PDF at 72 dpi on its exact paper. The file is
// written whole under a temporary name and renamed over the target only when
// complete, so a failure leaves an existing file untouched.
class ReportPdfWriter {
public:
    static std::optional<QString> write(const BaseReport& report, const QString& path);
};

}  // namespace kestrix
