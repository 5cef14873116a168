#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

class Cli : public ::testing::Test {
protected:
    CliResult run(const QStringList& arguments, const QString& settings = QStringLiteral("settings.ini")) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        QStringList all{QStringLiteral("--settings"), dir.filePath(settings)};
        process.start(QStringLiteral(KESTRIX_CLI_PATH), all + arguments);
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(Cli, NewAndInfoDescribeTheProduction) {
    const CliResult created = run({QStringLiteral("new"), file(QStringLiteral("Show.kestrixss")), QStringLiteral("--title"),
                                   QStringLiteral("Harbour Lights"), QStringLiteral("--type"), QStringLiteral("episodic")});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    const CliResult info = run({QStringLiteral("info"), file(QStringLiteral("Show.kestrixss"))});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(info.out.toUtf8()).object();
    EXPECT_EQ(json[QStringLiteral("title")].toString(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(json[QStringLiteral("productionType")].toInt(), 2);
    EXPECT_EQ(json[QStringLiteral("productionUUID")].toString().size(), 36);
    EXPECT_EQ(json[QStringLiteral("episodes")].toArray(), QJsonArray{QStringLiteral("1")});
    EXPECT_EQ(json[QStringLiteral("participants")].toArray().size(), 1);
    EXPECT_GT(json[QStringLiteral("tables")].toInt(), 90);
}

TEST_F(Cli, TimecodeOfEveryType) {
    struct Case {
        QStringList arguments;
        const char* expected;
    };
    const Case cases[] = {
        {{QStringLiteral("--type"), QStringLiteral("1"), QStringLiteral("--seconds"), QStringLiteral("3661.5")}, "01:01:01:12"},
        {{QStringLiteral("--type"), QStringLiteral("3"), QStringLiteral("--seconds"), QStringLiteral("3661.5")}, "01:01:01:15"},
        {{QStringLiteral("--type"), QStringLiteral("4"), QStringLiteral("--seconds"), QStringLiteral("60.5")}, "00:01:00:16"},
        {{QStringLiteral("--type"), QStringLiteral("5"), QStringLiteral("--reference"), QStringLiteral("23:59:59:23"),
          QStringLiteral("--elapsed"), QStringLiteral("0.01")},
         "00:00:00:00"},
    };
    for (const auto& c : cases) {
        const CliResult result = run(QStringList{QStringLiteral("timecode")} + c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out.trimmed(), QString::fromLatin1(c.expected));
    }
}

TEST_F(Cli, ErrorsGoToStandardErrorWithANonZeroExit) {
    QFile garbage(file(QStringLiteral("bad.kestrixss")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a database");
    garbage.close();
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* words;
    };
    const Case cases[] = {
        {{QStringLiteral("info"), file(QStringLiteral("bad.kestrixss"))}, 1, "not a Kestrix S production"},
        {{QStringLiteral("info"), file(QStringLiteral("missing.kestrixss"))}, 1, "could not be found"},
        {{QStringLiteral("timecode"), QStringLiteral("--type"), QStringLiteral("9"), QStringLiteral("--seconds"),
          QStringLiteral("1")},
         2, "--type must be 1 to 5"},
        {{QStringLiteral("timecode"), QStringLiteral("--type"), QStringLiteral("1")}, 2, "--seconds is required"},
        {{QStringLiteral("timecode"), QStringLiteral("--type"), QStringLiteral("5"), QStringLiteral("--reference"),
          QStringLiteral("00:01:00:30"), QStringLiteral("--elapsed"), QStringLiteral("1")},
         1, "Frames must be from 0 to 24."},
        {{QStringLiteral("new"), file(QStringLiteral("x.kestrixss")), QStringLiteral("--type"), QStringLiteral("short")},
         2, "--type must be feature or episodic"},
        {{QStringLiteral("frobnicate")}, 2, "Usage"},
    };
    for (const auto& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.words))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

}  // namespace
