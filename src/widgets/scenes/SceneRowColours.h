#pragma once

#include <QColor>

#include "app/scenes/ProductionStatistics.h"
#include "app/scenes/SceneRowState.h"
#include "style/KestrixColors.h"

namespace kestrix {

// The cyan behind wish-list rows, light enough to read black text on.
inline QColor kestriXCyan() {
    return QColor(0x9d, 0xe5, 0xef);
}

// The background of a scene list row; invalid for a row without colour.
inline QColor backgroundOf(SceneRowState state) {
    switch (state) {
        case SceneRowState::NotIncluded:
            return kestriXOrange();
        case SceneRowState::ShotNotCredited:
        case SceneRowState::PreviousVersion:
            return kestriXRed();
        case SceneRowState::FullyCredited:
            return kestriXGreen();
        case SceneRowState::PartlyCredited:
            return kestriXYellow();
        case SceneRowState::WishList:
            return kestriXCyan();
        case SceneRowState::Plain:
            break;
    }
    return {};
}

// The background of the statistics panel's variance.
inline QColor backgroundOf(VarianceState state) {
    switch (state) {
        case VarianceState::Over:
            return kestriXRed();
        case VarianceState::OnTime:
            return kestriXGreen();
        case VarianceState::Under:
            return kestriXYellow();
        case VarianceState::NothingTimed:
            break;
    }
    return QColor(Qt::white);
}

}  // namespace kestrix
