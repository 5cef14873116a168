#pragma once

#include <QTextBrowser>

namespace kestrix {

class SceneScriptViewController;

// The text of a SceneScriptViewController in Courier: each part set in as a
// screenplay sets it, removed words struck through in red, added words
// underlined in green, whole added or removed parts tinted.
class SceneScriptView : public QTextBrowser {
    Q_OBJECT
public:
    explicit SceneScriptView(SceneScriptViewController& controller, QWidget* parent = nullptr);

private:
    void showParts();

    SceneScriptViewController& controller_;
};

}  // namespace kestrix
