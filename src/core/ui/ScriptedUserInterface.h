#pragma once

#include <QQueue>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/UserInterface.h"

namespace kestrix {

// A user interface that answers from queues and records what it was shown.
// Tests use it to drive confirmations; the command-line tools use it with
// fixed answers. Unscripted alerts answer the given default button.
class ScriptedUserInterface : public UserInterface {
public:
    struct Shown {
        QString kind;  // "alert", "popover", "save", "open", "form", "progress"
        QString title;
        QString message;
        QStringList buttons;
    };

    explicit ScriptedUserInterface(int defaultButton = 1) : defaultButton_(defaultButton) {}

    // Answers the next alert with the button of this title (or its position).
    void answerButton(const QString& buttonTitle) { buttonAnswers_.enqueue(buttonTitle); }
    void answerSavePanel(std::optional<QString> path) { saveAnswers_.enqueue(path); }
    void answerOpenPanel(std::optional<QString> path) { openAnswers_.enqueue(path); }
    void answerForm(std::optional<std::vector<QString>> values) { formAnswers_.enqueue(values); }

    int alert(const QString& title, const QString& message, const QStringList& buttons) override;
    int popover(const QString& title, const QString& message, const QStringList& buttons) override;
    std::optional<QString> savePanel(const FilePanelOptions& options) override;
    std::optional<QString> openPanel(const FilePanelOptions& options) override;
    std::optional<std::vector<QString>> form(const FormRequest& request) override;
    std::unique_ptr<ProgressSheet> beginProgress(const QString& title, const QString& text) override;

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList messages() const;
    const Shown* last() const { return shown_.empty() ? nullptr : &shown_.back(); }
    void clear() { shown_.clear(); }

private:
    int answer(const QString& kind, const QString& title, const QString& message, const QStringList& buttons);

    int defaultButton_;
    QQueue<QString> buttonAnswers_;
    QQueue<std::optional<QString>> saveAnswers_;
    QQueue<std::optional<QString>> openAnswers_;
    QQueue<std::optional<std::vector<QString>>> formAnswers_;
    std::vector<Shown> shown_;
};

}  // namespace kestrix
