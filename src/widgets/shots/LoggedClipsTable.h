#pragma once

#include <QList>
#include <QTableWidget>

#include "shots/LoggedClip.h"

namespace kestrix {

// The day's other setups (slates or wild tracks) in the shot window; a
// double-click asks for the setup of the row.
class LoggedClipsTable : public QTableWidget {
    Q_OBJECT
public:
    explicit LoggedClipsTable(QWidget* parent = nullptr);

    void showClips(const QList<LoggedClip>& clips);

signals:
    void setupRequested(const QString& shotUUID);

private:
    QList<LoggedClip> clips_;
};

}  // namespace kestrix
