/*
 * Parses a tab-delimited clip log into heading pairs, column names and data rows, stopping at the
 * first rule broken and leaving the reason in error. read turns CRLF into LF, skips blank lines,
 * and passes each section keyword to nextSection, which allows Heading, Column and Data only in
 * that order and checks the heading when Column begins. Every other line goes to readLine, which
 * parses it by the current section. Data rows are padded or cut to the column count and their
 * timecodes checked; writtenFieldCounts keeps each line's field count from before that.
 */
#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kestrix::test {

// A strict reader of tab-delimited clip logs (Heading, Column, Data): what an
// editing system that refuses a malformed log checks. Blank lines and CRLF
// are allowed; a data line may leave out trailing fields or end in empty
// fields past the columns, but never carries values past them. The field
// count of each data line as written is kept for writers that promise full
// lines.
struct StrictAle {
    QMap<QString, QString> heading;
    QStringList columns;
    QList<QStringList> rows;
    // Recorded before padding or any check, so it includes the line that failed, if one did.
    QList<qsizetype> writtenFieldCounts;
    QString error;

    static StrictAle read(QString text) {
        StrictAle ale;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QString section;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty()) continue;
            if (line == QLatin1String("Heading") || line == QLatin1String("Column") || line == QLatin1String("Data")) {
                // Returns the partly read log with error already set.
                if (!ale.nextSection(section, line)) return ale;
                section = line;
                continue;
            }
            if (!ale.readLine(section, line)) return ale;
        }
        // A log that stops before Data, or that has no columns, fails even when every line read
        // was valid.
        if (section != QLatin1String("Data") || ale.columns.isEmpty()) ale.error = QStringLiteral("no Data section");
        return ale;
    }

    // An unknown column gives index -1, and row.value then returns an empty string.
    QString value(const QStringList& row, const QString& column) const { return row.value(columns.indexOf(column)); }

private:
    bool fail(const QString& why) {
        error = why;
        return false;
    }

    bool nextSection(const QString& current, const QString& next) {
        const QStringList order = {QString(), QStringLiteral("Heading"), QStringLiteral("Column"), QStringLiteral("Data")};
        // The empty string stands first in the order, so the first keyword must be Heading. A
        // repeated keyword fails because its index is not the current one plus one.
        if (order.indexOf(next) != order.indexOf(current) + 1) return fail(QStringLiteral("section out of order: ") + next);
        if (next == QLatin1String("Column")) return checkHeading();
        return true;
    }

    bool checkHeading() {
        // FIELD_DELIM must be TABS and FPS one of the listed rates; a missing key fails as an
        // empty value.
        if (heading.value(QStringLiteral("FIELD_DELIM")) != QLatin1String("TABS")) return fail(QStringLiteral("FIELD_DELIM"));
        static const QStringList rates = {QStringLiteral("23.976"), QStringLiteral("23.98"), QStringLiteral("24"),
                                          QStringLiteral("25"), QStringLiteral("29.97"), QStringLiteral("30"),
                                          QStringLiteral("50"), QStringLiteral("59.94"), QStringLiteral("60")};
        if (!rates.contains(heading.value(QStringLiteral("FPS")))) return fail(QStringLiteral("FPS"));
        return true;
    }

    bool readLine(const QString& section, const QString& line) {
        QStringList fields = line.split(QLatin1Char('\t'));
        if (section == QLatin1String("Heading")) {
            // A heading line holds names and values alternately, so "FIELD_DELIM\tTABS\tFPS\t25"
            // gives two pairs, while an odd field count means a name lacks its value.
            if (fields.size() % 2 != 0) return fail(QStringLiteral("heading line without value: ") + line);
            for (qsizetype i = 0; i < fields.size(); i += 2) heading.insert(fields[i], fields[i + 1]);
            return true;
        }
        if (section == QLatin1String("Column")) {
            while (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
            // Only one Column line is allowed, and it must include Name.
            if (!columns.isEmpty() || !fields.contains(QStringLiteral("Name")))
                return fail(QStringLiteral("column line"));
            // removeDuplicates returns how many it removed, so any repeated name fails.
            if (fields.contains(QString()) || fields.removeDuplicates() > 0) return fail(QStringLiteral("empty or repeated column"));
            columns = fields;
            return true;
        }
        if (section != QLatin1String("Data")) return fail(QStringLiteral("text outside a section: ") + line);
        writtenFieldCounts << fields.size();
        while (fields.size() < columns.size()) fields << QString();
        for (qsizetype i = columns.size(); i < fields.size(); ++i)
            if (!fields[i].trimmed().isEmpty()) return fail(QStringLiteral("values past the columns: ") + line);
        fields = fields.mid(0, columns.size());
        // The Name column is known to exist, because the column line was checked for it.
        if (fields[columns.indexOf(QStringLiteral("Name"))].trimmed().isEmpty()) return fail(QStringLiteral("clip without a name"));
        // The comma expression appends the row only after checkTimes passes, and still yields
        // true.
        return checkTimes(fields) && (rows << fields, true);
    }

    bool checkTimes(const QStringList& fields) {
        // Start and End, when present and not empty, must read HH:MM:SS with a colon or a
        // semicolon before the frames.
        static const QRegularExpression timecode(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d[:;]\\d\\d$"));
        for (const char* column : {"Start", "End"}) {
            const qsizetype index = columns.indexOf(QString::fromLatin1(column));
            if (index >= 0 && !fields[index].isEmpty() && !timecode.match(fields[index]).hasMatch())
                return fail(QStringLiteral("bad timecode: ") + fields[index]);
        }
        return true;
    }
};

}  // namespace kestrix::test
