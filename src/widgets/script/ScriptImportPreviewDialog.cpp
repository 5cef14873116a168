/*
 * Turns a ParsedScript into screenplay-style HTML and shows it read-only above Proceed and Cancel
 * buttons. htmlFor groups parts by scene ID, then walks the scenes in their listed order, and
 * htmlForPart lays out each single part according to its type.
 */
#include "script/ScriptImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHash>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kestrix {

namespace {

QString escaped(const QString& text) {
    // Escaping happens first so that the inserted <br> tags stay live, and newlines become <br>
    // because HTML would otherwise collapse them.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString paragraph(const QString& style, const QString& html) {
    return QStringLiteral("<p style=\"%1\">%2</p>").arg(style, html);
}

}  // namespace

ScriptImportPreviewDialog::ScriptImportPreviewDialog(const ParsedScript& script, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Preview Script Import"));
    resize(720, 800);
    text_ = new QTextEdit(this);
    text_->setReadOnly(true);
    // Courier 12 is the default font for all paragraphs, since the generated styles set no font of
    // their own.
    text_->document()->setDefaultFont(QFont(QStringLiteral("Courier"), 12));
    text_->setHtml(htmlFor(script));
    auto* buttons = new QDialogButtonBox(this);
    // Proceed is the default button in the accept role, so Enter proceeds with the import.
    buttons->addButton(QStringLiteral("Proceed"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

QString ScriptImportPreviewDialog::htmlFor(const ParsedScript& script) {
    QHash<int, QList<const ParsedScriptPart*>> partsByScene;
    // Stores pointers into script.scriptParts, which stay valid for this call; parts keep their
    // original order within each scene, and parts whose sceneID matches no scene are never shown.
    for (const ParsedScriptPart& part : script.scriptParts) partsByScene[part.sceneID] << &part;
    QString html;
    for (const ParsedScene& scene : script.scenes) {
        const QString number = escaped(scene.sceneNumber);
        // A scene with includedFlag 0 gets a bold "number OMITTED" line, but its parts are still
        // listed after it, and their headings come through htmlForPart without the number.
        if (scene.includedFlag == 0)
            html += paragraph(QStringLiteral("margin-top:18px; font-weight:bold"), number + QStringLiteral(" OMITTED"));
        for (const ParsedScriptPart* part : partsByScene.value(scene.sceneID)) {
            // Headings of included scenes are prefixed with the scene number and two non-breaking
            // spaces, so scene "12" shows as "12", two spaces, then the heading text.
            if (part->partType == PartSceneHeading && scene.includedFlag != 0)
                html += paragraph(QStringLiteral("margin-top:18px; font-weight:bold"),
                                  number + QStringLiteral("&nbsp;&nbsp;") + escaped(part->scriptText));
            else
                html += htmlForPart(*part);
        }
    }
    return html;
}

QString ScriptImportPreviewDialog::htmlForPart(const ParsedScriptPart& part) {
    switch (part.partType) {
        case PartSceneHeading:
            return paragraph(QStringLiteral("margin-top:18px; font-weight:bold"), escaped(part.scriptText));
        case PartDialogue:
        case PartDualDialogue:
            // Dialogue and dual dialogue share one layout: the cue is indented 160px, and the
            // speech is indented 72px on the left and 108px on the right.
            return paragraph(QStringLiteral("margin-top:12px; margin-left:160px"), escaped(part.character)) +
                   paragraph(QStringLiteral("margin-top:0px; margin-left:72px; margin-right:108px"),
                             escaped(part.scriptText));
        case PartTransition:
            // Transitions are right-aligned, and every other part type falls through to a plain
            // paragraph with a 12px top margin.
            return paragraph(QStringLiteral("margin-top:12px; text-align:right"), escaped(part.scriptText));
        default:
            return paragraph(QStringLiteral("margin-top:12px"), escaped(part.scriptText));
    }
}

}  // namespace kestrix
