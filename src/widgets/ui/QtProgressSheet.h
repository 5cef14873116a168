#pragma once

#include <QPointer>
#include <QProgressDialog>

#include "ui/UserInterface.h"

namespace kestrix {

// A progress sheet shown as a progress dialog without a cancel button; it
// closes when the sheet is destroyed.
class QtProgressSheet : public ProgressSheet {
public:
    QtProgressSheet(const QString& title, const QString& text, QWidget* parent);
    ~QtProgressSheet() override;

    void setText(const QString& text) override;
    void setProgress(int value, int maximum) override;

private:
    void repaintNow();

    QPointer<QProgressDialog> dialog_;
};

}  // namespace kestrix
