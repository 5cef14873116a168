#pragma once

#include <QString>

namespace kestrix {

class AttachmentsViewController;
class UserInterface;
class Production;
class NotificationCenter;

// The add-attachment sheet: a file, a description (the file's name when left
// empty) and whether only the adding user may see it.
class AddAttachmentViewController {
public:
    AddAttachmentViewController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                const QString& entityUUID);

    QString path() const { return path_; }
    QString description() const { return description_; }
    bool isPrivate() const { return private_; }
    void setDescription(const QString& description) { description_ = description; }
    void setPrivate(bool privateFlag) { private_ = privateFlag; }
    void setPath(const QString& path);

    // Shows an open panel; a chosen file fills the path (and an empty description).
    bool chooseFile();
    bool canAdd() const { return !path_.isEmpty(); }
    // Attaches the file; a refusal is an alert and the sheet stays open.
    // The new attachment's UUID, or "" when refused.
    QString add();

private:
    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    QString entityUUID_;
    QString path_;
    QString description_;
    bool private_ = false;
};

}  // namespace kestrix
