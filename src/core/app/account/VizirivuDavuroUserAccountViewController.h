#pragma once

#include <QString>

namespace kestrix {

class AppController;

// What the account window collects for a new account.
struct AccountDetails {
    QString serviceUrl;
    QString login;
    QString password;
    QString firstName;
    QString lastName;
    QString phone;
    QString email;
    QString secretHint;
    QString secretWord;
};

// The account window: creating an account on the service checks the entries
// first (nothing is sent while one is refused), then signs the new account in.
class VizirivuDavuroUserAccountViewController {
public:
    explicit VizirivuDavuroUserAccountViewController(AppController& app);

    // True when the account was created and the window ends.
    bool create(const AccountDetails& details);

private:
    // The first refusal of the entries, shown; false when there was one.
    bool entriesAccepted(const AccountDetails& details);

    AppController& app_;
};

}  // namespace kestrix
