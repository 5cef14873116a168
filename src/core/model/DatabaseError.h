#pragma once

#include <stdexcept>
#include <string>

namespace kestrix {

// A failed SQLite call; the message carries SQLite's own text.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kestrix
