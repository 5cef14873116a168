#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kestrix {

class AppController;
class GrabPhotosWindowController;
class Production;

// Photo files of a shoot day sorted onto its takes: each row shows the file,
// when it was taken and the take it falls in, and offers "rep", "photo" or
// "discard"; Grab adds the kept ones to their takes.
class GrabPhotosWindow : public QWidget {
    Q_OBJECT
public:
    GrabPhotosWindow(Production& production, AppController& app, const QString& stripBoardDayUUID, const QString& dayTitle,
                     QWidget* parent = nullptr);
    ~GrabPhotosWindow() override;

    void addFiles(const QStringList& paths);
    QTableWidget* table() const { return table_; }
    // Adds the rows marked "rep" and "photo"; the rows added leave the list.
    void grabPhotos();

private:
    void chooseFiles();
    void refreshButtons();

    std::unique_ptr<GrabPhotosWindowController> controller_;
    QTableWidget* table_ = nullptr;
    QPushButton* grab_ = nullptr;
    QLabel* hint_ = nullptr;
};

}  // namespace kestrix
