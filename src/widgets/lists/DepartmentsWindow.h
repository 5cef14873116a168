#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;

namespace kestrix {

class DepartmentsViewController;
class ReorderableTree;

// The departments and titles window: departments on the left, the selected
// department's titles on the right, both dragged to reorder.
class DepartmentsWindow : public QWidget {
    Q_OBJECT
public:
    DepartmentsWindow(std::unique_ptr<DepartmentsViewController> controller, bool managingMaster,
                      QWidget* parent = nullptr);
    ~DepartmentsWindow() override;

    ReorderableTree* departmentList() const { return departments_; }
    ReorderableTree* titleList() const { return titles_; }
    void refreshView();

private:
    QString selectedDepartmentUUID() const;
    QString selectedTitleUUID() const;
    void reloadTitles();
    void editDepartment(bool adding);
    void editTitle(bool adding);

    std::unique_ptr<DepartmentsViewController> controller_;
    ReorderableTree* departments_ = nullptr;
    ReorderableTree* titles_ = nullptr;
    QCheckBox* saveToMaster_ = nullptr;
};

}  // namespace kestrix
