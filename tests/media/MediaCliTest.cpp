/*
 * Runs the command-line tool as a separate process in a temporary folder and checks its exit
 * codes, output and errors. Each run passes --settings with a settings.ini in that folder. State
 * such as a jammed timecode therefore carries from one run to the next within a test, while every
 * test starts with a fresh folder. Commands that list things print a JSON array, which json
 * parses.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "MediaFixtures.h"

namespace kestrix {
namespace {

struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

class MediaCliTest : public ::testing::Test {
protected:
    // Waits up to two minutes. The exit code and both outputs are read once the process ends or
    // the wait runs out.
    CliResult run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // KESTRIX_CLI_PATH comes from the build and must name the tool's executable.
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), file(QStringLiteral("settings.ini"))} + arguments);
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Output that is not a JSON array gives an empty array, so the size checks that follow then
    // fail.
    QJsonArray json(const CliResult& result) const { return QJsonDocument::fromJson(result.out.toUtf8()).array(); }

    QTemporaryDir dir;
};

TEST_F(MediaCliTest, GeneratesReadsAndJamsLtc) {
    const QString wav = file(QStringLiteral("ltc.wav"));
    // Writes two seconds of 25 fps LTC starting at 10:00:00:00 into ltc.wav.
    ASSERT_EQ(run({QStringLiteral("ltc"), QStringLiteral("--generate"), wav, QStringLiteral("--start"),
                   QStringLiteral("10:00:00:00"), QStringLiteral("--rate"), QStringLiteral("25"), QStringLiteral("--seconds"),
                   QStringLiteral("2")})
                  .exitCode,
              0);
    const CliResult read = run({QStringLiteral("ltc"), QStringLiteral("--wav"), wav});
    EXPECT_EQ(read.out.trimmed(), QStringLiteral("10:00:00:00 25 fps (type 2)"));
    // Tells the jam the first sample was heard at 08:00:00.000. The result is kept in settings.ini
    // for the next run.
    const CliResult jammed = run({QStringLiteral("ltc"), QStringLiteral("--wav"), wav, QStringLiteral("--json"),
                                  QStringLiteral("--jam"), QStringLiteral("--started-at"),
                                  QStringLiteral("2026-04-01T08:00:00.000")});
    ASSERT_EQ(jammed.exitCode, 0) << jammed.err.toStdString();
    const QJsonObject reading = QJsonDocument::fromJson(jammed.out.toUtf8()).object();
    EXPECT_EQ(reading.value(QStringLiteral("type")).toInt(), 2);
    EXPECT_FALSE(reading.value(QStringLiteral("dropFrame")).toBool());
    const CliResult at = run({QStringLiteral("timecode"), QStringLiteral("--at"), QStringLiteral("2026-04-01T08:00:01.900")});
    // 1.9 s after the start is 10:00:01 plus 22.5 frames at 25 fps, so frame 22.
    EXPECT_EQ(at.out.trimmed(), QStringLiteral("10:00:01:22"));
}

TEST_F(MediaCliTest, RefusalsExitWithOneAndUsageMistakesWithTwo) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* error;
    } cases[] = {
        {{QStringLiteral("ltc"), QStringLiteral("--wav"), dir.path()}, 1, "is not a regular file."},
        {{QStringLiteral("ltc"), QStringLiteral("--generate"), file(QStringLiteral("x.wav")), QStringLiteral("--start"),
          QStringLiteral("10:00:00:00"), QStringLiteral("--rate"), QStringLiteral("26")},
         2, "--rate must be"},
        {{QStringLiteral("timecode"), QStringLiteral("--at"), QStringLiteral("2026-04-01T08:00:01.900")}, 1, "No timecode is set."},
    };
    // Exit code 1 marks a refusal and 2 a usage mistake such as a rate of 26. The timecode query
    // is refused because this test's fresh settings hold no jam.
    for (const Case& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.error;
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.error))) << result.err.toStdString();
    }
}

TEST_F(MediaCliTest, AttachesListsAndSavesSceneAttachmentsAndTakePhotos) {
    const QString production = file(QStringLiteral("Demo.kestrixss"));
    // Makes a demo production with one shoot day; the later runs change this file in place.
    ASSERT_EQ(run({QStringLiteral("demo"), production, QStringLiteral("--days"), QStringLiteral("1")}).exitCode, 0);
    QFile still(file(QStringLiteral("still.png")));
    ASSERT_TRUE(still.open(QIODevice::WriteOnly));
    still.write(test::pngOf(QImage(640, 360, QImage::Format_RGB32)));
    still.close();

    const CliResult attached = run({QStringLiteral("attach"), production, QStringLiteral("--scene"), QStringLiteral("2"),
                                    QStringLiteral("--file"), still.fileName(), QStringLiteral("--private")});
    // The attach run prints the new attachment's UUID, which the save below uses.
    ASSERT_EQ(attached.exitCode, 0) << attached.err.toStdString();
    const QJsonArray listed = json(run({QStringLiteral("attachments"), production, QStringLiteral("--scene"), QStringLiteral("2")}));
    ASSERT_EQ(listed.size(), 1);
    const QJsonObject item = listed.first().toObject();
    EXPECT_EQ(item.value(QStringLiteral("description")).toString(), QStringLiteral("still.png"));
    EXPECT_EQ(item.value(QStringLiteral("mimeType")).toString(), QStringLiteral("image/png"));
    EXPECT_TRUE(item.value(QStringLiteral("private")).toBool());
    // A thumbnail must have been made for the PNG.
    EXPECT_FALSE(item.value(QStringLiteral("thumbnail")).toString().isEmpty());
    const CliResult saved = run({QStringLiteral("attachment"), QStringLiteral("save"), production, QStringLiteral("--uuid"),
                                 attached.out.trimmed(), QStringLiteral("--to"), file(QStringLiteral("copy.png"))});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();

    // Adds the same PNG as the representative photo of take 1 of slate 1 on Day 1.
    const CliResult photo = run({QStringLiteral("photo"), QStringLiteral("add"), production, QStringLiteral("--day"),
                                 QStringLiteral("Day 1"), QStringLiteral("--slate"), QStringLiteral("1"), QStringLiteral("--take"),
                                 QStringLiteral("1"), QStringLiteral("--file"), still.fileName(), QStringLiteral("--representative")});
    ASSERT_EQ(photo.exitCode, 0) << photo.err.toStdString();
    const QJsonArray photos = json(run({QStringLiteral("photos"), production, QStringLiteral("--day"), QStringLiteral("Day 1")}));
    ASSERT_EQ(photos.size(), 1);
    EXPECT_TRUE(photos.first().toObject().value(QStringLiteral("representative")).toBool());
}

}  // namespace
}  // namespace kestrix
