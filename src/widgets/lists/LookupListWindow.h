#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QPushButton;

namespace kestrix {

class LookupListController;
class ReorderableTree;

// The window of one lookup list (production or master copy): the items in
// list order, dragged to reorder, with add, edit and delete and the
// save-to-master box.
class LookupListWindow : public QWidget {
    Q_OBJECT
public:
    LookupListWindow(std::unique_ptr<LookupListController> controller, QWidget* parent = nullptr);
    ~LookupListWindow() override;

    LookupListController& controller() const { return *controller_; }
    ReorderableTree* table() const { return table_; }
    void refreshView();
    void addItem();
    void editItem();
    void deleteItem();

private:
    QString selectedUUID() const;
    void configureButtons();
    void openForm(const QString& uuid);

    std::unique_ptr<LookupListController> controller_;
    ReorderableTree* table_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QCheckBox* saveToMaster_ = nullptr;
};

}  // namespace kestrix
