#pragma once

#include "ui/UserInterface.h"

class QWidget;

namespace kestrix {

// The desktop user interface: alerts and popovers are message boxes, the file
// panels are file dialogs, forms are small dialogs and progress is shown in a
// progress dialog. Dialogs open over the active window.
class QtUserInterface : public UserInterface {
public:
    int alert(const QString& title, const QString& message, const QStringList& buttons) override;
    int popover(const QString& title, const QString& message, const QStringList& buttons) override;
    std::optional<QString> savePanel(const FilePanelOptions& options) override;
    std::optional<QString> openPanel(const FilePanelOptions& options) override;
    std::optional<std::vector<QString>> form(const FormRequest& request) override;
    std::unique_ptr<ProgressSheet> beginProgress(const QString& title, const QString& text) override;

    // "Kestrix S production (*.kestrixss)" and the like, for file dialogs.
    static QString nameFilterFor(const QStringList& extensions);
    // The order the buttons are shown in, as positions in `buttons`: as
    // given, except that No stands before Yes in every question.
    static QList<int> shownOrder(const QStringList& buttons);

private:
    static QWidget* dialogParent();
};

}  // namespace kestrix
