#pragma once

#include <QString>

namespace kestrix {

// The display texts of the short caption keys printed reports use ("SCENE",
// "LENS", "TODAY" ...). An unknown key prints as itself.
class ReportText {
public:
    static QString caption(const QString& key);
    static QString caption(const char* key) { return caption(QString::fromLatin1(key)); }
};

}  // namespace kestrix
