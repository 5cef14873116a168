#pragma once

#include <QList>
#include <QString>

#include "reports/facing/FacingPageOptions.h"

namespace kestrix {

class Production;
class UserInterface;

// Reads, shows and stores the options of the facing pages or of the detailed
// editor's log. The options window is the user interface's form: the title
// and one Yes/No choice per option in use.
class FacingPageOptionsController {
public:
    enum class Subject { FacingPages, DetailedEditorsLog };

    FacingPageOptionsController(Production& production, UserInterface& ui, Subject subject);

    QString windowTitle() const;
    QString settingKey() const;
    FacingPageOptions options() const;
    void save(const FacingPageOptions& options);

    // Shows the options window; true when the user saved them.
    bool run();

    // The options the window shows, in its order, with their labels.
    struct Choice {
        int state;
        QString label;
    };
    static const QList<Choice>& choices();

private:
    Production& production_;
    UserInterface& ui_;
    Subject subject_;
};

}  // namespace kestrix
