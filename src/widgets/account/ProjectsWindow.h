#pragma once

#include <QDialog>

#include "app/account/VizirivuDavuroProjectsViewController.h"

class QPushButton;
class QTableWidget;

namespace kestrix {

// The account's shared projects over VizirivuDavuroProjectsViewController:
// download one to a file (then offered to open) and remove one from sharing.
class ProjectsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProjectsWindow(AppController& app, QWidget* parent = nullptr);

    VizirivuDavuroProjectsViewController& controller() { return controller_; }
    void refresh();

signals:
    void openRequested(const QString& path);

private:
    void fillTable();
    void refreshButtons();
    int selectedRow() const;

    VizirivuDavuroProjectsViewController controller_;
    QTableWidget* table_;
    QPushButton* download_;
    QPushButton* remove_;
};

}  // namespace kestrix
