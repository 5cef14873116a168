#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace kestrix {

class AfterTakeNotes;
class UserInterface;

// The sheet that opens after every cut: status, All Complete, MOS and
// comments for the whole take, and a row per camera. Every change goes to
// the AfterTakeNotes model, which stores it at once.
class AfterTakeNotesDialog : public QDialog {
    Q_OBJECT
public:
    AfterTakeNotesDialog(std::shared_ptr<AfterTakeNotes> notes, UserInterface& ui, QWidget* parent = nullptr);

    AfterTakeNotes& notes() const { return *notes_; }
    // Done: ends the sheet and runs the model's completion.
    void finish();
    QLineEdit* commentsField() const { return comments_; }
    void reject() override;

protected:
    // Typing straight after Cut goes into the comments, never onto Done.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTakeRow();
    QWidget* createCameraRows();
    void addCameraRow(QGridLayout* grid, int row);
    // Runs a change of the model; a failure is shown and the sheet stays.
    void change(const char* operation, const std::function<void()>& work);

    std::shared_ptr<AfterTakeNotes> notes_;
    UserInterface& ui_;
    QButtonGroup* status_ = nullptr;
    QCheckBox* mos_ = nullptr;
    QLineEdit* comments_ = nullptr;
};

}  // namespace kestrix
