/*
 * Shows a report in a ReportPagesView inside a scroll area. A toolbar offers zoom, fit width, PDF
 * export and printing, and a label names the page at the middle of the view. The window shares the
 * report with the pages view. Every zoom change goes through refreshPageLabel, because the middle
 * page can change with zoom even when the scroll bar value does not. Scrolling refreshes the label
 * through the valueChanged connection.
 */
#include "reports/ReportPreviewWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>

#include "reports/ReportPagesView.h"
#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportPainter.h"
#include "reports/engine/ReportPdfWriter.h"
#include "ui/UserInterface.h"

namespace kestrix {

ReportPreviewWindow::ReportPreviewWindow(std::shared_ptr<const BaseReport> report, QString suggestedFileName,
                                         UserInterface& ui, QWidget* parent)
    : QMainWindow(parent), report_(std::move(report)), suggestedFileName_(std::move(suggestedFileName)), ui_(ui) {
    setWindowTitle(report_->reportTitle());
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    scroll_ = new QScrollArea(this);
    // Centres the pages view horizontally when it is narrower than the viewport.
    scroll_->setAlignment(Qt::AlignHCenter);
    // Made without a parent; setWidget on the scroll area takes ownership of it.
    pages_ = new ReportPagesView;
    pages_->setReport(report_);
    scroll_->setWidget(pages_);
    setCentralWidget(scroll_);
    pageLabel_ = new QLabel(this);
    createToolBar();
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreviewWindow::refreshPageLabel);
    // Sets the label once before any scrolling happens.
    refreshPageLabel();
    // The window starts 80 pixels wider than the paper at zoom 1 and 900 pixels tall.
    resize(int(report_->pageSetup().paper.width()) + 80, 900);
}

void ReportPreviewWindow::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Report"));
    bar->setMovable(false);
    // Adds one named toolbar action with a shortcut and connects it to a lambda slot. Passing no
    // key sequence leaves the action without a shortcut.
    const auto add = [&](const QString& name, const QString& text, const QKeySequence& key, auto slot) {
        QAction* action = bar->addAction(text);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Zooming in and out both use a factor of 1.25, so each undoes the other until ReportPagesView
    // clamps at 0.25 or 4.
    add(QStringLiteral("zoomOut"), QStringLiteral("Zoom Out"), QKeySequence::ZoomOut, [this] { zoomBy(1 / 1.25); });
    add(QStringLiteral("zoomIn"), QStringLiteral("Zoom In"), QKeySequence::ZoomIn, [this] { zoomBy(1.25); });
    add(QStringLiteral("actualSize"), QStringLiteral("Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
        [this] { pages_->setZoom(1.0); refreshPageLabel(); });
    add(QStringLiteral("fitWidth"), QStringLiteral("Fit Width"), QKeySequence(), [this] { fitWidth(); });
    bar->addSeparator();
    add(QStringLiteral("saveAsPdf"), QStringLiteral("Save as PDF…"), QKeySequence::Save, [this] { chooseFileAndSave(); });
    add(QStringLiteral("print"), QStringLiteral("Print…"), QKeySequence::Print, [this] { print(); });
    bar->addSeparator();
    bar->addWidget(pageLabel_);
}

void ReportPreviewWindow::zoomBy(double factor) {
    pages_->setZoom(pages_->zoom() * factor);
    refreshPageLabel();
}

void ReportPreviewWindow::fitWidth() {
    // Example: a 652-pixel viewport and a 612-point paper give (652 - 40) / 612 = zoom 1. The 40
    // pixels cover the two 16-pixel side gaps.
    const double available = scroll_->viewport()->width() - 40;
    pages_->setZoom(available / report_->pageSetup().paper.width());
    refreshPageLabel();
}

QString ReportPreviewWindow::pageLabelText() const { return pageLabel_->text(); }

void ReportPreviewWindow::refreshPageLabel() {
    // The y sent to pageAt is in pages-view coordinates: the scroll offset plus half the viewport
    // height, which is the middle of what is visible.
    const int middle = scroll_->verticalScrollBar()->value() + scroll_->viewport()->height() / 2;
    pageLabel_->setText(QStringLiteral("  Page %1 of %2").arg(pages_->pageAt(middle) + 1).arg(report_->pageCount()));
}

bool ReportPreviewWindow::saveAsPdf(const QString& path) {
    // The writer returns an error text only on failure; that text is shown to the user.
    if (const auto error = ReportPdfWriter::write(*report_, path)) {
        ui_.alert(QStringLiteral("The report could not be saved"), *error, {QStringLiteral("OK")});
        return false;
    }
    return true;
}

void ReportPreviewWindow::chooseFileAndSave() {
    FilePanelOptions options;
    options.title = QStringLiteral("Save Report as PDF");
    options.suggestedName = suggestedFileName_;
    options.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.allowedExtensions = {QStringLiteral("pdf")};
    // Cancelling the save panel saves nothing. A failed write is reported inside saveAsPdf.
    if (const auto path = ui_.savePanel(options)) saveAsPdf(*path);
}

void ReportPreviewWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_->reportTitle());
    // Full-page mode puts the painter's origin at the paper corner rather than the printable area,
    // matching where on-screen pages are drawn.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ui_.alert(QStringLiteral("The report could not be printed"), QStringLiteral("The printer could not be started."),
                  {QStringLiteral("OK")});
        return;
    }
    // One report point is one printer point, whatever the printer's resolution.
    const double scale = printer.resolution() / 72.0;
    // Each page gets its own save, scale and restore so the scale does not compound. At 1200 dpi,
    // one report point becomes 1200 / 72 ≈ 16.7 device pixels.
    for (int page = 0; page < report_->pageCount(); ++page) {
        // A new page is started only between pages, so no blank sheet leads the print.
        if (page > 0) printer.newPage();
        painter.save();
        painter.scale(scale, scale);
        ReportPainter::drawPage(*report_, page, painter);
        painter.restore();
    }
    painter.end();
}

}  // namespace kestrix
