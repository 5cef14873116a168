#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;


// Paper and margins of a report, in points.
struct ReportPageSetup {
    QSizeF paper{595.44, 841.68};
    double left = 35;
    double right = 35;
    double top = 20;
    double bottom = 10;

    double printableWidth() const { return paper.width() - left - right; }
    // Page n (1-based) in the tall space where pages stand one below the other.
    QRectF pageRect(int n) const { return QRectF(0, paper.height() * (n - 1), paper.width(), paper.height()); }

    static QSizeF letter() { return {612, 792}; }
    static QSizeF a4() { return {595.44, 841.68}; }
    // The paper the production's setting names: "LETTER", anything else A4.
    static QSizeF paperForSetting(const QString& value);
    // Production paper with the margins of a saved report setting (inches),
    // or the interactive margins when there is none or it is unusable. The
    // setting's stored print settings may name another paper.
    static ReportPageSetup forProduction(const Production& production,
                                         const std::optional<Record>& masterReportSetting = std::nullopt);
    // Margins the per-episode PDF files use.
    static ReportPageSetup forEpisodeFiles(const Production& production);

    // Our own print-settings format: a small JSON object with the paper in
    // points ({"paperWidth": 612, "paperHeight": 792}). Anything else is
    // unreadable and yields nothing.
    static std::optional<QSizeF> paperFromPrintSettings(const QByteArray& stored);
    static QByteArray printSettingsForPaper(const QSizeF& paper);
};

}  // namespace kestrix
