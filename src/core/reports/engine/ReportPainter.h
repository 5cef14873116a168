#pragma once

class QPainter;

namespace kestrix {

class BaseReport;

// Draws one page of a built report with the page's top-left at (0, 0) of the
// painter, one unit per point: a PDF at 72 dpi, a preview image, a printer
// (scale the painter first).
class ReportPainter {
public:
    static void drawPage(const BaseReport& report, int pageIndex, QPainter& painter);
};

}  // namespace kestrix
