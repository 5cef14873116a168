/*
 * Builds the report for the document's current production under a wait cursor. A failure is shown
 * as an alert. On success a preview window opens that deletes itself when it is closed and is
 * closed along with the document.
 */
#include "reports/ReportPreviewOpener.h"

#include <QGuiApplication>

#include "app/Document.h"
#include "model/Production.h"
#include "reports/ReportFactory.h"
#include "reports/ReportFileName.h"
#include "reports/ReportPreviewWindow.h"
#include "reports/engine/BaseReport.h"
#include "ui/UserInterface.h"

namespace kestrix {

bool ReportPreviewOpener::open(Document& document, UserInterface& ui, const ReportRequest& request, QWidget* parent) {
    Production* production = document.currentProduction();
    if (!production) return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ReportFactory::Result made = ReportFactory::make(*production, request);
    // The cursor is restored before any alert appears.
    QGuiApplication::restoreOverrideCursor();
    if (!made.report) {
        ui.alert(QStringLiteral("The report could not be made"), made.error, {QStringLiteral("OK")});
        return false;
    }
    auto* window = new ReportPreviewWindow(std::shared_ptr<const BaseReport>(std::move(made.report)),
                                           ReportFileName::forRequest(*production, request), ui, parent);
    // The Window flag makes the preview a top-level window even though it has a parent.
    // WA_DeleteOnClose means closing it, including through Document::closed, frees it.
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&document, &Document::closed, window, &QWidget::close);
    window->show();
    return true;
}

}  // namespace kestrix
