#pragma once

#include "ui/UserInterface.h"

namespace kestrix {

// The command line's user interface: alerts go to stderr; a question gets its
// safe answer (No, Cancel; else the first button) unless --yes chose Yes or OK.
// Panels and forms are declined.
class ConsoleUserInterface : public UserInterface {
public:
    explicit ConsoleUserInterface(bool confirmAll = false) : confirmAll_(confirmAll) {}

    int alert(const QString& title, const QString& message, const QStringList& buttons) override;
    std::optional<QString> savePanel(const FilePanelOptions&) override { return std::nullopt; }
    std::optional<QString> openPanel(const FilePanelOptions&) override { return std::nullopt; }
    std::optional<std::vector<QString>> form(const FormRequest&) override { return std::nullopt; }
    std::unique_ptr<ProgressSheet> beginProgress(const QString& title, const QString& text) override;

    int alertCount() const { return alertCount_; }
    // --yes was given: questions are answered yes.
    bool confirmsAll() const { return confirmAll_; }
    QString lastMessage() const { return lastMessage_; }

private:
    bool confirmAll_;
    int alertCount_ = 0;
    QString lastMessage_;
};

}  // namespace kestrix
