/*
 * Runs the built kestrix-cli binary in a child process for each command. Every run starts in one
 * temporary folder and is pointed at its own settings file, so tests do not touch the user's
 * settings or master data. SetUp creates the film in that folder before any test body runs. Each
 * run returns the exit code, stdout and stderr, and stdout can be parsed as JSON.
 */
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "script/readers/ReaderTestFiles.h"

namespace kestrix::test {

// json() parses stdout. Output that is not valid JSON gives a null document, so later lookups find
// nothing.
struct ListsCliRun {
    int exitCode;
    QString out;
    QString err;
    QJsonDocument json() const { return QJsonDocument::fromJson(out.toUtf8()); }
};

// kestrix-cli over a new production in a temporary folder with settings and
// master data of its own.
class ListsCli : public ::testing::Test {
protected:
    // Every test starts with the film already created; a failure stops the test and shows stderr.
    void SetUp() override {
        const ListsCliRun created =
            run({QStringLiteral("new"), film(), QStringLiteral("--title"), QStringLiteral("Ferry")});
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    }

    ListsCliRun run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(
            QStringLiteral(KESTRIX_CLI_PATH),
            QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini"))} + arguments);
        // Waits up to 120000 ms, that is two minutes; the exit code and output are read afterwards
        // either way.
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The production with the small two-character screenplay imported.
    void importNightFerry() {
        const ListsCliRun imported =
            run({QStringLiteral("import"), film(), ownFixture(QStringLiteral("night-ferry.fountain"))});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    }

    // The film path is always the same file inside the temporary folder.
    QString film() const { return dir.filePath(QStringLiteral("Ferry.kestrixss")); }

    // The folder and everything the runs wrote in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

}  // namespace kestrix::test
