#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// CSV as RFC 4180 writes it: every field quoted, quotes doubled, CRLF line
// ends. Text that a spreadsheet would run as a formula gets a leading "'".
class CsvText {
public:
    void row(const QStringList& fields);
    void plainRow(const QStringList& fields);  // fields written as they are: a header
    void emptyRow() { text_ += QStringLiteral("\r\n"); }
    QByteArray bytes() const { return text_.toUtf8(); }

    static QString quoted(const QString& value);
    static QString guarded(const QString& value);

private:
    QString text_;
};

}  // namespace kestrix
