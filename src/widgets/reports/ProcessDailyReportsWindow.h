#pragma once

#include <QDialog>

#include "reports/batch/ProcessDailyReportsWindowController.h"

class QListWidget;

namespace kestrix {

// "Process Daily Reports": the report groups with a check box each and the
// folder the reports go to; Proceed makes them and prepares the e-mails.
class ProcessDailyReportsWindow : public QDialog {
    Q_OBJECT
public:
    ProcessDailyReportsWindow(Production& production, UserInterface& ui, const MailHandoff& mail,
                              const QString& stripBoardDayUUID, const QString& baseFolder, int timecodeType,
                              QWidget* parent = nullptr);

    QListWidget* groupList() const { return groups_; }
    ProcessDailyReportsWindowController& controller() { return controller_; }
    void proceed();

private:
    ProcessDailyReportsWindowController controller_;
    QListWidget* groups_ = nullptr;
};

}  // namespace kestrix
