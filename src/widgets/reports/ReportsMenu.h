#pragma once

#include <QMenu>
#include <functional>

namespace kestrix {

class Document;
class UserInterface;
struct ReportKind;
struct ReportRequest;

// The Reports menu: every report the production prints. A command asks for
// the report's options, builds it and opens its preview.
class ReportsMenu : public QMenu {
    Q_OBJECT
public:
    using CurrentDay = std::function<QString()>;

    ReportsMenu(Document& document, UserInterface& ui, CurrentDay currentDay, QWidget* parent);

    // Builds the report and opens its preview; false after telling the user why not.
    bool preview(const ReportRequest& request);

private:
    void ask(const ReportKind& kind);
    void addFacingPageOptions();
    void addDailyBatchCommands();
    // The window's day, or one the user picks; "" when none was picked.
    QString chosenDay();
    void dailyReportsToFolder();
    void processDailyReports();

    Document& document_;
    UserInterface& ui_;
    CurrentDay currentDay_;
};

}  // namespace kestrix
