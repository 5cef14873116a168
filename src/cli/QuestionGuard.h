#pragma once

#include "ConsoleUserInterface.h"

namespace kestrix::cli {

// Thrown when a command meets a question without --yes: the command ends,
// its transaction rolled back, and the file stays as it was.
struct QuestionDeclined {};

// The console for commands that change lines: every alert is shown on
// stderr; a question (an alert with a choice) is answered yes under --yes
// and otherwise ends the command. It remembers whether a failure or a
// refusal was shown.
class QuestionGuard : public UserInterface {
public:
    explicit QuestionGuard(ConsoleUserInterface& console) : console_(console) {}

    int alert(const QString& title, const QString& message, const QStringList& buttons) override;
    std::optional<QString> savePanel(const FilePanelOptions& options) override { return console_.savePanel(options); }
    std::optional<QString> openPanel(const FilePanelOptions& options) override { return console_.openPanel(options); }
    std::optional<std::vector<QString>> form(const FormRequest& request) override { return console_.form(request); }
    std::unique_ptr<ProgressSheet> beginProgress(const QString& title, const QString& text) override {
        return console_.beginProgress(title, text);
    }

    bool refused() const { return refused_; }

private:
    ConsoleUserInterface& console_;
    bool refused_ = false;
};

}  // namespace kestrix::cli
