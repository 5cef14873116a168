/*
 * Compares an export's bytes with an expected file under tests/fixtures/exports, after rewriting
 * every UUID into a sequential form so that randomly made identifiers do not break the match. When
 * the write-golden environment variable is 1, expectSame stores the rewritten bytes as the new
 * expected file. Otherwise it compares them with that file. On a mismatch it keeps the written
 * bytes in the temp folder and reports the first differing line, built by difference and shown.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kestrix::test {

// Compares written bytes with an expected file in tests/fixtures/exports.
// UUIDs are made at random, so each one is replaced by a numbered stand-in in
// the order it first appears. With KESTRIX_WRITE_GOLDEN=1 the output becomes
// the expected file.
class GoldenFile {
public:
    // Each distinct UUID is lower-cased and given the next number in order of first appearance, so
    // repeats map to the same text. For example, text with X, Y, X gives ...000000000001,
    // ...000000000002, ...000000000001. An upper-case and a lower-case form of one UUID count as
    // one.
    static QByteArray withNumberedUuids(const QByteArray& bytes) {
        static const QRegularExpression uuid(
            QStringLiteral("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"));
        QString text = QString::fromUtf8(bytes);
        QHash<QString, QString> numbered;
        QString result;
        qsizetype copied = 0;
        for (auto it = uuid.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const QString found = match.captured().toLower();
            if (!numbered.contains(found))
                numbered.insert(
                    found,
                    QStringLiteral("00000000-0000-0000-0000-%1").arg(numbered.size() + 1, 12, 10, QLatin1Char('0')));
            // copied marks the end of the previous match. The text between that point and this
            // match is copied unchanged, followed by the numbered form.
            result += text.mid(copied, match.capturedStart() - copied) + numbered.value(found);
            copied = match.capturedEnd();
        }
        // Appends whatever follows the last UUID, or the whole text when there is none.
        result += text.mid(copied);
        return result.toUtf8();
    }

    static QString folder() {
        // KESTRIX_FIXTURES_DIR is "<source folder>/../shared/fixtures".
        QString source = QStringLiteral(KESTRIX_FIXTURES_DIR);
        // Strips the known suffix from the fixtures macro to get the source folder; this relies on
        // the macro ending in exactly that suffix.
        source.chop(QLatin1String("/../shared/fixtures").size());
        return QDir(source).absoluteFilePath(QStringLiteral("tests/fixtures/exports"));
    }

    static void expectSame(const QString& name, const QByteArray& written) {
        const QByteArray actual = withNumberedUuids(written);
        const QString expectedPath = QDir(folder()).filePath(name);
        // Only the value 1 switches to writing; any other value, or an unset variable, compares
        // instead.
        if (qEnvironmentVariableIntValue("KESTRIX_WRITE_GOLDEN") == 1) {
            QFile out(expectedPath);
            // ASSERT in a void function returns at once, so nothing is written when the file
            // cannot be opened.
            ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << expectedPath.toStdString();
            out.write(actual);
            return;
        }
        QFile in(expectedPath);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no expected file " << expectedPath.toStdString();
        const QByteArray expected = in.readAll();
        if (expected == actual) return;
        // The written bytes are kept under a prefixed name in the temp folder, so they can be
        // inspected or copied over the expected file.
        const QString kept = QDir::temp().filePath(QStringLiteral("kestrix-golden-") + name);
        QFile keep(kept);
        if (keep.open(QIODevice::WriteOnly)) keep.write(actual);
        ADD_FAILURE() << difference(expected, actual).toStdString() << "\nexpected: " << expectedPath.toStdString()
                      << "\nwritten:  " << kept.toStdString()
                      << "\n(run with KESTRIX_WRITE_GOLDEN=1 to take the written file as expected)";
    }

private:
    // The first line that differs, tabs and line ends shown.
    static QString difference(const QByteArray& expected, const QByteArray& actual) {
        const QList<QByteArray> want = expected.split('\n');
        const QList<QByteArray> got = actual.split('\n');
        // Runs to the longer of the two line counts, so an extra or missing trailing line shows up
        // as "(end of file)".
        for (qsizetype line = 0; line < std::max(want.size(), got.size()); ++line) {
            if (line < want.size() && line < got.size() && want[line] == got[line]) continue;
            return QStringLiteral("line %1 differs\n  expected: %2\n  written:  %3")
                .arg(line + 1)
                .arg(shown(want, line), shown(got, line));
        }
        return QStringLiteral("the files differ");
    }
    static QString shown(const QList<QByteArray>& lines, qsizetype index) {
        if (index >= lines.size()) return QStringLiteral("(end of file)");
        QString text = QString::fromUtf8(lines[index]);
        // Tabs and carriage returns are shown escaped, so a difference in line ends or delimiters
        // is visible in the message.
        text.replace(QLatin1Char('\t'), QStringLiteral("\\t")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
};

}  // namespace kestrix::test
