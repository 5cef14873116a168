/*
 * Parses CSV text character by character into rows of fields, and stops at the first rule broken
 * with the reason in error and the rows read so far.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix::test {

// An RFC 4180 reader that refuses what the RFC does not allow: a line end
// other than CRLF, a quote inside an unquoted field, text after a closing
// quote, an unclosed quote.
struct StrictCsv {
    QList<QStringList> rows;
    QString error;

    static StrictCsv read(const QString& text) {
        StrictCsv csv;
        QStringList row;
        QString field;
        // quoted means the field opened with a quote; inQuotes means the parser is inside that
        // quote; closed means the closing quote was seen, so only a comma or CR may follow.
        bool quoted = false, inQuotes = false, closed = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (inQuotes) {
                if (c != u'"') field += c;
                else if (i + 1 < text.size() && text[i + 1] == u'"') field += text[++i];
                else inQuotes = false, closed = true;
                continue;
            }
            if (c == u',' || c == u'\r') {
                if (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')) return csv.fail(u"CR without LF"_qs);
                row << field;
                field.clear();
                quoted = closed = false;
                // CR ends the row, and ++i skips the LF that the check above proved is there.
                if (c == u'\r') csv.rows << row, row.clear(), ++i;
            } else if (c == u'\n') {
                return csv.fail(u"LF without CR"_qs);
            } else if (closed) {
                return csv.fail(u"text after a closing quote"_qs);
            } else if (c == u'"') {
                if (quoted || !field.isEmpty()) return csv.fail(u"quote inside an unquoted field"_qs);
                quoted = inQuotes = true;
            } else {
                field += c;
            }
        }
        if (inQuotes) return csv.fail(u"unclosed quote"_qs);
        // Every row must end in CRLF, so text with no CRLF after its last field fails, while empty
        // text gives no rows and no error.
        if (!row.isEmpty() || !field.isEmpty()) return csv.fail(u"last line without CRLF"_qs);
        return csv;
    }

private:
    StrictCsv& fail(const QString& why) {
        error = why;
        return *this;
    }
};

}  // namespace kestrix::test
