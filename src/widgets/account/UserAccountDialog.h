#pragma once

#include <QDialog>
#include <QMap>

#include "app/account/VizirivuDavuroUserAccountViewController.h"

class QLineEdit;

namespace kestrix {

// The account window for a new account, over
// VizirivuDavuroUserAccountViewController.
class UserAccountDialog : public QDialog {
    Q_OBJECT
public:
    explicit UserAccountDialog(AppController& app, QWidget* parent = nullptr);

    QLineEdit* field(const QString& name) const { return fields_.value(name); }

private:
    void save();

    VizirivuDavuroUserAccountViewController controller_;
    QMap<QString, QLineEdit*> fields_;
};

}  // namespace kestrix
