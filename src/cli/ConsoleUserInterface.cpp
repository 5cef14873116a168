#include "ConsoleUserInterface.h"

#include <QTextStream>

#include "ui/PrintableText.h"

namespace kestrix {

namespace {

class SilentProgress : public ProgressSheet {
public:
    void setText(const QString&) override {}
    void setProgress(int, int) override {}
};

}  // namespace

int ConsoleUserInterface::alert(const QString& title, const QString& message, const QStringList& buttons) {
    ++alertCount_;
    lastMessage_ = message;
    // Messages echo file names and arguments: no control character reaches the terminal.
    QTextStream(stderr) << PrintableText::escaped(title) << QStringLiteral(": ")
                        << PrintableText::escaped(message, PrintableText::Newlines::Keep) << Qt::endl;
    if (confirmAll_) {
        for (const QString& yes : {QStringLiteral("YES"), QStringLiteral("Yes"), QStringLiteral("OK")}) {
            const int index = int(buttons.indexOf(yes));
            if (index >= 0) return index + 1;
        }
    }
    // Without --yes a question gets its safe answer wherever its button stands.
    for (const QString& no :
         {QStringLiteral("NO"), QStringLiteral("No"), QStringLiteral("CANCEL"), QStringLiteral("Cancel")}) {
        const int index = int(buttons.indexOf(no));
        if (index >= 0) return index + 1;
    }
    return 1;
}

std::unique_ptr<ProgressSheet> ConsoleUserInterface::beginProgress(const QString&, const QString&) {
    return std::make_unique<SilentProgress>();
}

}  // namespace kestrix
