#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

namespace kestrix {

// An XML document written one element per line, each indented by the tabs
// its format asks for. Every value and attribute goes through the stream
// writer, which escapes it; characters XML cannot carry are dropped first.
class XmlLines {
public:
    explicit XmlLines(const QString& rootName);

    void open(int tabs, const QString& name);
    void openWithAttributes(int tabs, const QString& name, const QList<std::pair<QString, QString>>& attributes);
    void close(int tabs);
    void field(int tabs, const QString& name, const QString& value);
    // Closes the root element with no line end after it.
    QByteArray finish();

    static QString withoutForbiddenCharacters(const QString& value);

private:
    QByteArray bytes_;
    QXmlStreamWriter writer_{&bytes_};
};

}  // namespace kestrix
