#include "QuestionGuard.h"

namespace kestrix::cli {

int QuestionGuard::alert(const QString& title, const QString& message, const QStringList& buttons) {
    const int answer = console_.alert(title, message, buttons);
    if (buttons.size() > 1 && !console_.confirmsAll()) throw QuestionDeclined{};
    // A lone button tells of a failure or of something refused.
    if (buttons.size() <= 1) refused_ = true;
    return answer;
}

}  // namespace kestrix::cli
