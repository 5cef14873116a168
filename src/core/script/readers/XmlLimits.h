#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrix {

// The limits the XML readers (Final Draft, Screenwriter) hold a file to
// before they parse it: how deeply its elements nest and how many attributes
// one element has. Deep nesting exhausts the stack of the XML parser's
// element-text call, and its duplicate-attribute check costs the square of an
// element's attributes. The check is a single pass over the bytes; the parser
// still reports anything malformed.
class XmlLimits {
public:
    static constexpr int MaxDepth = 128;
    static constexpr int MaxAttributes = 256;

    // The user-facing reason the file is refused; nullopt when within limits.
    static std::optional<QString> problem(const QByteArray& xml);
};

}  // namespace kestrix
