/*
 * Draws the two-line heading in the top right corner of one facing page: the script page with this
 * page's place among the report's pages, then the scene numbers on that script page.
 */
#include "reports/facing/FacingPageHeading.h"

#include <QStringList>

#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportFonts.h"

namespace kestrix {

void FacingPageHeading::add(const BaseReport& report, ReportCanvas& canvas, int pageIndex, const QString& scriptPage,
                            const QList<Record>& scenesOnThisPage) {
    // Pages are stacked on one canvas, so for example index 1 on 792-high paper with a 36 top
    // margin starts at 1 × 792 + 36 = 828.
    const double y0 = pageIndex * report.paperHeight() + report.topMargin();
    const double width = 160;
    const double left = report.leftMargin() + report.printableWidth() - width;
    const QFont font = ReportFonts::system(10);
    canvas.addText(QRectF(left, y0, width, 14),
                   QStringLiteral("Page: %1 (%2 of %3)").arg(scriptPage).arg(pageIndex + 1).arg(report.pageCount()),
                   font, Qt::AlignRight | Qt::AlignTop);
    QStringList scenes;
    // Scenes appear in the order given; an empty list prints "Scene: " with nothing after it.
    for (const Record& scene : scenesOnThisPage) scenes << scene.text(QStringLiteral("sceneNumber"));
    canvas.addText(QRectF(left, y0 + 14, width, 14), QStringLiteral("Scene: %1").arg(scenes.join(QStringLiteral(", "))),
                   font, Qt::AlignRight | Qt::AlignTop);
}

}  // namespace kestrix
