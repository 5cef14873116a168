/*
 * Builds a new-account form from a table of field rows and, on Save, gathers the entries into
 * AccountDetails for a user-account view controller. Each row's name serves as both the line
 * edit's object name and its key in fields_, which field() and save() look up. The dialog is
 * accepted only when the controller's create returns true; otherwise it stays open with the
 * entries kept.
 */
#include "account/UserAccountDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/AppController.h"

namespace kestrix {

UserAccountDialog::UserAccountDialog(AppController& app, QWidget* parent) : QDialog(parent), controller_(app) {
    setObjectName(QStringLiteral("userAccountWindow"));
    setWindowTitle(QStringLiteral("Create Account"));
    auto* form = new QFormLayout(this);
    // Rows marked secret get password echo, and this order is the order on screen.
    const struct {
        const char* name;
        const char* label;
        bool secret;
    } rows[] = {{"serviceUrl", "Service:", false},  {"login", "User name:", false},    {"password", "Password:", true},
                {"firstName", "First name:", false}, {"lastName", "Last name:", false}, {"phone", "Phone:", false},
                {"email", "E-mail:", false},         {"secretHint", "Secret question:", false},
                {"secretWord", "Secret word:", true}};
    for (const auto& row : rows) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(row.name));
        if (row.secret) edit->setEchoMode(QLineEdit::Password);
        form->addRow(QString::fromLatin1(row.label), edit);
        fields_.insert(QString::fromLatin1(row.name), edit);
    }
    // Only the service field is filled in, from the application's current service account.
    fields_.value(QStringLiteral("serviceUrl"))->setText(app.serviceAccount().serviceUrl());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    auto* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("save"));
    form->addRow(buttons);
    connect(save, &QPushButton::clicked, this, &UserAccountDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(460, sizeHint().height());
}

void UserAccountDialog::save() {
    // QMap::value returns a null pointer for a name that is not a row, so every name passed here
    // must be one of the rows above.
    const auto text = [this](const char* name) { return fields_.value(QString::fromLatin1(name))->text(); };
    // The initialisation is positional, so this order must follow AccountDetails' members rather
    // than the form's rows.
    const AccountDetails details{text("serviceUrl"), text("login"),  text("password"),   text("firstName"), text("lastName"),
                                 text("phone"),      text("email"),  text("secretHint"), text("secretWord")};
    if (controller_.create(details)) accept();
}

}  // namespace kestrix
