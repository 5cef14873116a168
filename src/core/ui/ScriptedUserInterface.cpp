/*
 * Every prompt is appended to shown_ before its answer is taken from a queue. Alerts and popovers
 * share answer(). Panels and forms answer nullopt, as if cancelled, once their queue is empty.
 * Progress sheets drop every update.
 */
#include "ui/ScriptedUserInterface.h"

namespace kestrix {

namespace {

// Sheet whose updates are ignored; only the beginProgress() call itself is recorded.
class RecordedProgress : public ProgressSheet {
public:
    void setText(const QString&) override {}
    void setProgress(int, int) override {}
};

}  // namespace

int ScriptedUserInterface::answer(const QString& kind, const QString& title, const QString& message,
                                  const QStringList& buttons) {
    shown_.push_back({kind, title, message, buttons});
    // With no scripted answer, the default button is capped at the number of buttons, with none
    // counted as one. A default of 3 with two buttons gives 2; with no buttons it gives 1.
    if (buttonAnswers_.isEmpty()) return std::min<int>(defaultButton_, std::max<int>(1, int(buttons.size())));
    const QString wanted = buttonAnswers_.dequeue();
    // A queued title is matched first and gives its 1-based position. Otherwise the text is read
    // as a number, so "2" answers the second button. Any other text answers 1.
    const int index = int(buttons.indexOf(wanted));
    if (index >= 0) return index + 1;
    bool isNumber = false;
    const int position = wanted.toInt(&isNumber);
    return isNumber ? position : 1;
}

int ScriptedUserInterface::alert(const QString& title, const QString& message, const QStringList& buttons) {
    return answer(QStringLiteral("alert"), title, message, buttons);
}

int ScriptedUserInterface::popover(const QString& title, const QString& message, const QStringList& buttons) {
    return answer(QStringLiteral("popover"), title, message, buttons);
}

std::optional<QString> ScriptedUserInterface::savePanel(const FilePanelOptions& options) {
    shown_.push_back({QStringLiteral("save"), options.title, options.suggestedName, {}});
    return saveAnswers_.isEmpty() ? std::nullopt : saveAnswers_.dequeue();
}

std::optional<QString> ScriptedUserInterface::openPanel(const FilePanelOptions& options) {
    shown_.push_back({QStringLiteral("open"), options.title, options.directory, {}});
    return openAnswers_.isEmpty() ? std::nullopt : openAnswers_.dequeue();
}

std::optional<std::vector<QString>> ScriptedUserInterface::form(const FormRequest& request) {
    shown_.push_back({QStringLiteral("form"), request.title, request.message, {}});
    return formAnswers_.isEmpty() ? std::nullopt : formAnswers_.dequeue();
}

std::unique_ptr<ProgressSheet> ScriptedUserInterface::beginProgress(const QString& title, const QString& text) {
    shown_.push_back({QStringLiteral("progress"), title, text, {}});
    return std::make_unique<RecordedProgress>();
}

QStringList ScriptedUserInterface::messages() const {
    QStringList result;
    for (const auto& shown : shown_) result << shown.message;
    return result;
}

}  // namespace kestrix
