#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace kestrix {

struct FilePanelOptions {
    QString title;
    QString suggestedName;
    QString directory;
    QStringList allowedExtensions;  // without dots; empty allows any
};

// One field of a small modal form (a local account, the file owner's details).
struct FormField {
    QString key;
    QString label;
    QString value;             // initial value
    QStringList choices;       // non-empty: a choice among these texts
    bool required = false;
};

struct FormRequest {
    QString title;
    QString message;
    std::vector<FormField> fields;
};

// A progress sheet; closed when destroyed.
class ProgressSheet {
public:
    virtual ~ProgressSheet() = default;
    virtual void setText(const QString& text) = 0;
    // -1 shows an indeterminate indicator.
    virtual void setProgress(int value, int maximum) = 0;
};

// Everything a controller says to or asks of the user goes through this port.
// The application implements it with dialogs; tests script the answers.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A modal alert; returns the chosen button's position, 1 to 3.
    virtual int alert(const QString& title, const QString& message, const QStringList& buttons) = 0;
    // A popover next to the field being edited; same answers as alert().
    virtual int popover(const QString& title, const QString& message, const QStringList& buttons) {
        return alert(title, message, buttons);
    }
    virtual std::optional<QString> savePanel(const FilePanelOptions& options) = 0;
    virtual std::optional<QString> openPanel(const FilePanelOptions& options) = 0;
    // The entered values keyed by field, in field order; nullopt when cancelled.
    virtual std::optional<std::vector<QString>> form(const FormRequest& request) = 0;
    virtual std::unique_ptr<ProgressSheet> beginProgress(const QString& title, const QString& text) = 0;

    // The alert of a window operation that failed: "Error" with
    // "<window>, <operation>\n\nname:<failure>\nreason:<what happened>".
    void showFailure(const QString& window, const QString& operation, const std::exception& error);

    // Convenience for the common one-button alert.
    void inform(const QString& title, const QString& message, const QString& button = QStringLiteral("OK")) {
        alert(title, message, {button});
    }
};

}  // namespace kestrix
