#pragma once

#include <QString>

namespace kestrix {

// A video input the feed can come from, by its stable id and its name.
struct VideoDevice {
    QString id;
    QString description;
};

}  // namespace kestrix
