#pragma once

namespace kestrix {

// The three scene lists of a production window. The numbers are the tags of
// the list tabs ("CurrentVersions", "PreviousVersions", "WishList").
enum class SceneList {
    CurrentVersions = 1,
    PreviousVersions = 2,
    WishList = 3,
};

}  // namespace kestrix
