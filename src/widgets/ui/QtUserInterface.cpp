/*
 * Implements the desktop user interface with Qt dialogs opened over the active window. Alerts, and
 * popovers, which take the same path, become message boxes. shownOrder may reorder their buttons,
 * but the answer is still the caller's 1-based position. The file panels are QFileDialogs whose
 * name filter is built from the allowed extensions, and forms run a FormDialog. Each of these
 * blocks in exec until dismissed, while beginProgress returns a QtProgressSheet at once.
 */
#include "ui/QtUserInterface.h"

#include <QApplication>
#include <QHash>
#include <algorithm>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/Document.h"
#include "ui/FormDialog.h"
#include "ui/QtProgressSheet.h"

namespace kestrix {

namespace {

// "no" and "cancel" in any case count as refusals, and alert makes each refusal an Escape button.
bool isRefusal(const QString& button) {
    const QString lower = button.toLower();
    return lower == QStringLiteral("no") || lower == QStringLiteral("cancel");
}

// A case-insensitive match, so "YES", "Yes" and "yes" all count as the same answer.
bool isAnswer(const QString& button, const char* answer) { return button.compare(QLatin1String(answer), Qt::CaseInsensitive) == 0; }

// Yes and No read the same in every alert, whatever case the caller wrote.
QString shownTitle(const QString& button) {
    if (isAnswer(button, "yes")) return QStringLiteral("Yes");
    if (isAnswer(button, "no")) return QStringLiteral("No");
    return button;
}

// Only the exact title "Error" gets the warning icon. Otherwise two or more buttons make a
// question and a single button is information.
QMessageBox::Icon iconFor(const QString& title, const QStringList& buttons) {
    if (title == QStringLiteral("Error")) return QMessageBox::Warning;
    return buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Information;
}

}  // namespace

QWidget* QtUserInterface::dialogParent() {
    return QApplication::activeWindow();
}

// Positions start as 0 to n-1. They are swapped only when both Yes and No exist and Yes comes
// first, e.g. {"Yes", "No", "Later"} gives 1, 0, 2, while {"No", "Yes"} stays 0, 1.
QList<int> QtUserInterface::shownOrder(const QStringList& buttons) {
    QList<int> order;
    for (int i = 0; i < buttons.size(); ++i) order << i;
    const auto yes = std::find_if(buttons.begin(), buttons.end(), [](const QString& b) { return isAnswer(b, "yes"); });
    const auto no = std::find_if(buttons.begin(), buttons.end(), [](const QString& b) { return isAnswer(b, "no"); });
    // No always stands before Yes, whichever order the question was asked in.
    if (yes != buttons.end() && no != buttons.end() && yes < no)
        order.swapItemsAt(int(yes - buttons.begin()), int(no - buttons.begin()));
    return order;
}

int QtUserInterface::alert(const QString& title, const QString& message, const QStringList& buttons) {
    // An empty list becomes a single OK, and more than three buttons are cut to the first three.
    const QStringList titles = buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons.mid(0, 3);
    QMessageBox box(iconFor(title, titles), title, message, QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    QHash<QAbstractButton*, int> positions;
    QPushButton* firstGiven = nullptr;
    for (int index : shownOrder(titles)) {
        // Every platform layout keeps action buttons in the order they were added.
        QPushButton* button = box.addButton(shownTitle(titles[index]), QMessageBox::ActionRole);
        // A lone button also takes Escape, so dismissing the box still gives that button's answer.
        if (isRefusal(titles[index]) || titles.size() == 1) box.setEscapeButton(button);
        // The default stays the caller's first button, wherever shownOrder placed it.
        if (index == 0) firstGiven = button;
        // Stored 1-based, so the caller's first button answers 1.
        positions.insert(button, index + 1);
    }
    box.setDefaultButton(firstGiven);
    box.exec();
    // A clicked button missing from the map, or none at all, falls back to 1.
    return positions.value(box.clickedButton(), 1);
}

int QtUserInterface::popover(const QString& title, const QString& message, const QStringList& buttons) {
    return alert(title, message, buttons);
}

QString QtUserInterface::nameFilterFor(const QStringList& extensions) {
    // Without extensions, every file is accepted.
    if (extensions.isEmpty()) return QStringLiteral("All files (*)");
    QStringList patterns;
    for (const QString& extension : extensions) patterns << QStringLiteral("*.") + extension;
    // Only a list of exactly Document::kExtension gets the production label. Any other list reads
    // as Files, e.g. {"pdf", "csv"} gives "Files (*.pdf *.csv)".
    const bool production = extensions == QStringList{Document::kExtension};
    const QString kind = production ? QStringLiteral("Kestrix S production") : QStringLiteral("Files");
    return QStringLiteral("%1 (%2)").arg(kind, patterns.join(QLatin1Char(' ')));
}

std::optional<QString> QtUserInterface::savePanel(const FilePanelOptions& options) {
    QFileDialog dialog(dialogParent(), options.title, options.directory, nameFilterFor(options.allowedExtensions));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The first allowed extension is appended when the typed name has none.
    if (!options.allowedExtensions.isEmpty()) dialog.setDefaultSuffix(options.allowedExtensions.first());
    if (!options.suggestedName.isEmpty()) dialog.selectFile(options.suggestedName);
    // Cancelling, or accepting with nothing selected, gives nullopt. Otherwise the first selected
    // path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtUserInterface::openPanel(const FilePanelOptions& options) {
    QFileDialog dialog(dialogParent(), options.title, options.directory, nameFilterFor(options.allowedExtensions));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<std::vector<QString>> QtUserInterface::form(const FormRequest& request) {
    FormDialog dialog(request, dialogParent());
    // Values come back only when the form is accepted.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.values();
}

std::unique_ptr<ProgressSheet> QtUserInterface::beginProgress(const QString& title, const QString& text) {
    // The dialog lives as long as the returned sheet, and destroying the sheet closes it.
    return std::make_unique<QtProgressSheet>(title, text, dialogParent());
}

}  // namespace kestrix
