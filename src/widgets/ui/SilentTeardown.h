#pragma once

#include <QObject>

namespace kestrix {

// Called first in a window's destructor: hiding a window that is being
// destroyed moves the focus, and a line edit that loses it emits
// editingFinished into a window whose destructor has already run. Nothing a
// closing window's children say may reach it any more.
inline void silenceChildren(QObject& window) {
    for (QObject* child : window.findChildren<QObject*>()) child->blockSignals(true);
}

}  // namespace kestrix
