#include "reports/engine/ReportPdfWriter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportPainter.h"

namespace kestrix {

std::optional<QString> ReportPdfWriter::write(const BaseReport& report, const QString& path) {
    if (const auto fontError = ReportFonts::ensureLoaded()) return fontError;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(72);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(report.reportTitle());
        // ExactMatch keeps 595.44 × 841.68 instead of snapping it to A4.
        const QPageSize pageSize(report.pageSetup().paper, QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return QStringLiteral("Could not start the PDF %1.").arg(path);
        }
        for (int page = 0; page < report.pageCount(); ++page) {
            if (page > 0) writer.newPage();
            ReportPainter::drawPage(report, page, painter);
        }
        painter.end();
    }
    if (!file.commit()) return QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

}  // namespace kestrix
