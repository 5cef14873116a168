#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kestrix {

// One stored value of an edit, with what it was before.
struct FieldChange {
    QString table;
    QString uuid;
    QString field;
    QVariant before;
    QVariant after;
};

// What one cell edit did: refused (nothing written) or stored, with every
// clip whose shown values changed and every value written.
struct ClipEdit {
    bool stored = false;
    QString column;
    QStringList changedClips;
    QList<FieldChange> changes;
};

}  // namespace kestrix
