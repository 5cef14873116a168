#pragma once

#include <QWidget>
#include <memory>

class QListWidget;
class QPushButton;

namespace kestrix {

class AppController;
class AttachmentsViewController;
class Production;

// The attachments of one record (a scene), to be placed in the window that
// shows the record: thumbnails and descriptions, Add, Remove, Save and Edit
// Content, and drops of files, pictures and text.
class AttachmentsView : public QWidget {
    Q_OBJECT
public:
    AttachmentsView(Production& production, AppController& app, const QString& entityUUID, QWidget* parent = nullptr);
    ~AttachmentsView() override;

    AttachmentsViewController& controller() { return *controller_; }
    void reload();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString selectedUUID() const;
    void addAttachment();
    void editContent();
    void updateButtons();

    Production& production_;
    AppController& app_;
    std::unique_ptr<AttachmentsViewController> controller_;
    QListWidget* list_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* edit_ = nullptr;
};

}  // namespace kestrix
