#pragma once

#include <QString>

namespace kestrix {

// The application's string table: message keys resolved to their English texts.
class Messages {
public:
    // The text of `key`; an unknown key is returned as it stands.
    static QString text(const char* key);
    static bool has(const char* key);
};

}  // namespace kestrix
