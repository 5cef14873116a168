#pragma once

#include <QString>

namespace kestrix {

// Text from outside (file names, command-line arguments, a library's
// diagnostics) made safe to echo in a message or on a terminal: control
// characters, which could move the cursor or rewrite what a terminal shows,
// are written as escapes ("\n", "\t", "\x1b", "\u0085").
class PrintableText {
public:
    enum class Newlines { Escape, Keep };
    static QString escaped(const QString& text, Newlines newlines = Newlines::Escape);
};

}  // namespace kestrix
