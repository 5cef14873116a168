/*
 * Opens report previews from the Reports menu of a document window over a fresh local account and
 * feature document, then saves one as PDF. The fixture sets the pick-lists location into a
 * temporary folder before creating the AppController. Previews open as top-level windows and are
 * found among the application's top-level widgets. The save panel is answered by the scripted UI
 * with a path in the same folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

#include "app/AppController.h"
#include "app/Document.h"
#include "document/DocumentWindow.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/ReportFactory.h"
#include "reports/ReportPagesView.h"
#include "reports/ReportPreviewWindow.h"
#include "reports/ReportsMenu.h"
#include "reports/engine/BaseReport.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

class ReportPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        defaults->setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
        auto document = std::make_unique<Document>(*app);
        ASSERT_EQ(document->createAt(folder.filePath(QStringLiteral("Tide.kestrixss")), AppController::Feature, false),
                  Document::Status::Opened);
        window = new DocumentWindow(std::move(document), *app);
    }
    void TearDown() override {
        // Preview windows are top-level widgets apart from the document window, so they are
        // deleted first, then the window, then the app they all rely on.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<ReportPreviewWindow*>(widget)) delete widget;
        delete window.data();
        app.reset();
    }
    Production& production() { return *window->document().currentProduction(); }
    QString addDay() {
        // The day is attached to the document's first strip board; the editor-log request below is
        // built on this day.
        Record day = production().newRecord(QStringLiteral("tblStripBoardDay"));
        day.setValue(QStringLiteral("stripBoardUUID"), production().store().select(QStringLiteral("tblStripBoard")).first().uuid());
        day.setValue(QStringLiteral("title"), QStringLiteral("Day 1"));
        day.setValue(QStringLiteral("accountingDayNumber"), 1);
        day.setValue(QStringLiteral("reportGroup"), 1);
        day.setValue(QStringLiteral("shootDate"), QStringLiteral("2025-03-03"));
        production().insert(day);
        return day.uuid();
    }
    ReportPreviewWindow* openPreview() {
        // Returns the first preview among the top-level widgets, or null when none is open.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<ReportPreviewWindow*>(widget)) return preview;
        return nullptr;
    }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
    QPointer<DocumentWindow> window;
};

TEST_F(ReportPreviewTest, TheReportsMenuOffersEveryReport) {
    auto* menu = window->findChild<ReportsMenu*>(QStringLiteral("reportsMenu"));
    ASSERT_NE(menu, nullptr);
    // Every kind the factory knows must have a menu action named "report-" plus the kind's name; a
    // failure reports the kind's name.
    for (const ReportKind& kind : ReportFactory::kinds())
        EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("report-") + kind.name), nullptr) << kind.name.toStdString();
}

TEST_F(ReportPreviewTest, APreviewShowsThePagesAndSavesThePdfUnderTheReportsName) {
    auto* menu = window->findChild<ReportsMenu*>(QStringLiteral("reportsMenu"));
    ReportRequest request;
    request.kind = QStringLiteral("editor-log");
    request.stripBoardDayUUID = addDay();
    // A fixed print time keeps the report's output the same on every run.
    request.printedAt = QDateTime(QDate(2025, 3, 3), QTime(19, 0));
    ASSERT_TRUE(menu->preview(request));
    ReportPreviewWindow* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("DAILY EDITOR'S LOG"));
    EXPECT_EQ(preview->pageLabelText().trimmed(), QStringLiteral("Page 1 of 1"));
    // The pages view asks for more than 792 pixels of height.
    EXPECT_GT(preview->pagesView()->sizeHint().height(), 792);

    const QString path = folder.filePath(QStringLiteral("saved.pdf"));
    // The scripted UI answers the next save panel with this path, so no real dialog opens.
    ui.answerSavePanel(path);
    preview->findChild<QAction*>(QStringLiteral("saveAsPdf"))->trigger();
    ASSERT_NE(ui.last(), nullptr);
    EXPECT_EQ(ui.last()->kind, QStringLiteral("save"));
    // The save panel's message is the suggested file name: document name, report name and day
    // title, with a .pdf ending.
    EXPECT_EQ(ui.last()->message, QStringLiteral("Tide Editor Log Day 1.pdf"));  // the suggested name
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The written file must begin with the PDF header bytes.
    EXPECT_TRUE(saved.read(5).startsWith("%PDF"));
}

}  // namespace
