#include "reports/engine/ReportPdfWriter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QSaveFile>

#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportPainter.h"

namespace kestrix {

namespace {

QByteArray mediaBox(const QSizeF& size) {
    return "/MediaBox [0 0 " + QByteArray::number(size.width(), 'f', 6) + ' ' +
           QByteArray::number(size.height(), 'f', 6) + ']';
}

// The PDF engine writes whole points (595 × 842 for 595.44 × 841.68). Both
// forms print with six decimals, so the exact box has the same length and the
// file's cross-reference offsets stay right.
void exactMediaBoxes(QByteArray& pdf, const QSizeF& written, const QSizeF& wanted) {
    const QByteArray from = mediaBox(written);
    const QByteArray to = mediaBox(wanted);
    if (from == to || from.size() != to.size()) return;
    pdf.replace(from, to);
}

}  // namespace

std::optional<QString> ReportPdfWriter::write(const BaseReport& report, const QString& path) {
    if (const auto fontError = ReportFonts::ensureLoaded()) return fontError;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QSizeF written;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(report.reportTitle());
        // Points are whole numbers in QPageSize and ExactMatch keeps the size
        // from snapping to a standard one: give it inches, so that
        // 595.44 × 841.68 stays what it is.
        const QSizeF paper = report.pageSetup().paper;
        const QPageSize pageSize(paper / 72.0, QPageSize::Inch, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
        written = writer.pageLayout().fullRectPoints().size();
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("Could not start the PDF %1.").arg(path);
        for (int page = 0; page < report.pageCount(); ++page) {
            if (page > 0) writer.newPage();
            ReportPainter::drawPage(report, page, painter);
        }
        painter.end();
    }
    exactMediaBoxes(pdf, written, report.pageSetup().paper);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) return QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

}  // namespace kestrix
