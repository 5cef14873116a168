/*
 * Declares the Add Attachment dialog, which owns its AddAttachmentViewController and keeps
 * pointers to the widgets it reads when adding.
 */
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kestrix {

class AddAttachmentViewController;
class AppController;
class Production;

// Add Attachment: a file, its description and whether it stays private.
class AddAttachmentDialog : public QDialog {
    Q_OBJECT
public:
    AddAttachmentDialog(Production& production, AppController& app, const QString& entityUUID, QWidget* parent = nullptr);
    // Defined out of line so the unique_ptr can destroy the forward-declared
    // AddAttachmentViewController.
    ~AddAttachmentDialog() override;

private:
    void choose();
    void add();

    std::unique_ptr<AddAttachmentViewController> controller_;
    QLineEdit* path_ = nullptr;
    QLineEdit* description_ = nullptr;
    QCheckBox* private_ = nullptr;
    QPushButton* add_ = nullptr;
};

}  // namespace kestrix
