#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kestrix {

class DataSharingController;

// The main window's sharing corner: the Publish button (disabled while a
// publish runs) and the two indicators, changes waiting here and changes
// waiting on the service.
class SharingPanel : public QWidget {
    Q_OBJECT
public:
    SharingPanel(DataSharingController& controller, QWidget* parent = nullptr);

    void refresh();

private:
    DataSharingController& controller_;
    QPushButton* publish_;
    QLabel* toUpload_;
    QLabel* toDownload_;
};

}  // namespace kestrix
