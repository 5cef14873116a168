/*
 * Renders the controller's compared parts as one HTML page in a text browser, and rebuilds the
 * whole page each time partsChanged fires. Each part becomes an optional cue paragraph and a text
 * paragraph. Word runs carry strike-through or underline styling, and the part's overall state
 * sets a background tint.
 */
#include "script/SceneScriptView.h"

#include "script/compare/SceneScriptViewController.h"

namespace kestrix {

namespace {

const char* const kRemovedStyle = "color:#b00000;text-decoration:line-through;";
const char* const kAddedStyle = "color:#006e00;text-decoration:underline;";

// Each run is HTML-escaped before any span is wrapped around it, so script text cannot add markup,
// and runs are joined with a single space between them.
QString runsHtml(const ComparedPart& part) {
    QStringList pieces;
    for (const WordDifference::Run& run : part.runs) {
        const QString text = run.text.toHtmlEscaped();
        switch (run.mark) {
            case WordDifference::Mark::Same: pieces << text; break;
            case WordDifference::Mark::Removed:
                pieces << QStringLiteral("<span style=\"%1\">%2</span>").arg(QLatin1String(kRemovedStyle), text);
                break;
            case WordDifference::Mark::Added:
                pieces << QStringLiteral("<span style=\"%1\">%2</span>").arg(QLatin1String(kAddedStyle), text);
                break;
        }
    }
    return pieces.join(QLatin1Char(' '));
}

// Parts that are neither Added nor Removed get an empty string, which adds nothing to the
// paragraph style.
QString background(ComparedPart::State state) {
    switch (state) {
        case ComparedPart::State::Added: return QStringLiteral("background-color:#eaf7ea;");
        case ComparedPart::State::Removed: return QStringLiteral("background-color:#fbeaea;");
        default: return {};
    }
}

}  // namespace

SceneScriptView::SceneScriptView(SceneScriptViewController& controller, QWidget* parent)
    : QTextBrowser(parent), controller_(controller) {
    setObjectName(QStringLiteral("sceneScriptView"));
    setOpenLinks(false);
    connect(&controller_, &SceneScriptViewController::partsChanged, this, &SceneScriptView::showParts);
    showParts();
}

// One character of Courier 12 is 7.2 points wide.
void SceneScriptView::showParts() {
    QString html = QStringLiteral("<html><body style=\"font-family:'Courier New',Courier,monospace;font-size:12pt;\">");
    for (const ComparedPart& part : controller_.parts()) {
        const QString box = background(part.state);
        // A cue paragraph is written only when the part has a character, and the indent in
        // characters is scaled by 7.2 and truncated; for example, an indent of 22 gives 158.4,
        // which becomes 158.
        if (!part.character.isEmpty())
            html += QStringLiteral("<p style=\"margin:12px 0 0 %1px;%2\">%3</p>")
                        .arg(int(SceneScriptViewController::cueIndent() * 7.2))
                        .arg(box, SceneScriptViewController::cueText(part).toHtmlEscaped());
        // After a cue, the top margin is 0 so the speech sits right under it, with a 100px right
        // margin; without a cue it is 12 top and 0 right, and part type 1 is set in bold.
        html += QStringLiteral("<p style=\"margin:%1px %2px 0 %3px;%4\">%5</p>")
                    .arg(part.character.isEmpty() ? 12 : 0)
                    .arg(part.character.isEmpty() ? 0 : 100)
                    .arg(int(SceneScriptViewController::textIndent(part.partType) * 7.2))
                    .arg(box, part.partType == 1 ? QStringLiteral("<b>%1</b>").arg(runsHtml(part)) : runsHtml(part));
    }
    html += QStringLiteral("</body></html>");
    setHtml(html);
}

}  // namespace kestrix
