#pragma once

#include <QMainWindow>
#include <memory>

class QLabel;
class QScrollArea;

namespace kestrix {

class BaseReport;
class ReportPagesView;
class UserInterface;

// A printed report on screen: its pages one below the other, zoom, the page
// in view, Save as PDF… and Print….
class ReportPreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    ReportPreviewWindow(std::shared_ptr<const BaseReport> report, QString suggestedFileName, UserInterface& ui,
                        QWidget* parent = nullptr);

    ReportPagesView* pagesView() const { return pages_; }
    QString pageLabelText() const;
    // Writes the PDF to the path; false after telling the user why not.
    bool saveAsPdf(const QString& path);

private:
    void createToolBar();
    void zoomBy(double factor);
    void fitWidth();
    void chooseFileAndSave();
    void print();
    void refreshPageLabel();

    std::shared_ptr<const BaseReport> report_;
    QString suggestedFileName_;
    UserInterface& ui_;
    QScrollArea* scroll_ = nullptr;
    ReportPagesView* pages_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

}  // namespace kestrix
