/*
 * Runs the command-line client as a separate process against a loopback service, each test inside
 * its own temporary directory. cli puts a settings file and a secrets file from that directory
 * ahead of the test's arguments and feeds input on standard input, one line per answer such as a
 * password. It returns the exit code and both outputs, and json() parses standard output for
 * commands that print an object. The tests cover two copies converging after syncing A, B, A,
 * refused logins, and an invited second account alongside backups, reset and logout.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "LoopbackService.h"

namespace kestrix::test {
namespace {

// One finished run of the client: its exit code and everything it wrote to each stream.
struct CliRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
    // Output that is not a JSON object yields an empty object, so a later value(...).toString() is
    // empty. The isEmpty checks below catch this.
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

class ShareSyncEndToEndTest : public ::testing::Test {
protected:
    // account picks the secrets file, so a test can act as a second account by passing another
    // name, such as b.json.
    CliRun cli(const QStringList& arguments, const QByteArray& input = {}, const char* account = "account.json") {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points XDG_RUNTIME_DIR at the test's directory, keeping each run's environment apart
        // from the user's.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini")),
                                  QStringLiteral("--secrets-file"), file(account)} + arguments);
        // Closing the write channel after the input gives the client end of file, instead of
        // leaving it waiting on standard input.
        process.write(input);
        process.closeWriteChannel();
        // Waits at most 300000 ms, five minutes, for the client to end.
        process.waitForFinished(300000);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
    QString file(const char* name) { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

TEST_F(ShareSyncEndToEndTest, CopiesEditedApartAreIdenticalAfterSyncingABA) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();

    // The password and the hint answer are given on standard input, one per line, not as
    // arguments.
    const CliRun created = cli({QStringLiteral("account"), QStringLiteral("create"), QStringLiteral("--server"), service.url(),
                                QStringLiteral("--login"), QStringLiteral("ada01"), QStringLiteral("--email"), QStringLiteral("ada@example.org"),
                                QStringLiteral("--phone"), QStringLiteral("555 0100"), QStringLiteral("--first"), QStringLiteral("Ada"),
                                QStringLiteral("--last"), QStringLiteral("Lovelace"), QStringLiteral("--hint"), QStringLiteral("moon")},
                               "long-password\nmoonlight\n");
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    // The secrets file must be readable by neither group nor others.
    EXPECT_EQ(QFile::permissions(file("account.json")) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    QFile secrets(file("account.json"));
    ASSERT_TRUE(secrets.open(QIODevice::ReadOnly));
    // The password itself must not be stored in the secrets file.
    EXPECT_FALSE(secrets.readAll().contains("long-password"));

    // Builds a demo project with one shoot day, which the day commands below address as "Day 1".
    ASSERT_EQ(cli({QStringLiteral("demo"), file("a.kestrixss"), QStringLiteral("--days"), QStringLiteral("1")}).exitCode, 0);
    const CliRun shared = cli({QStringLiteral("share"), file("a.kestrixss")});
    ASSERT_EQ(shared.exitCode, 0) << shared.err.toStdString();
    // share prints the new production's UUID, which download then uses to fetch a second copy.
    const QString production = shared.json().value(QStringLiteral("productionUUID")).toString();
    const CliRun downloaded = cli({QStringLiteral("download"), production, file("b.kestrixss")});
    ASSERT_EQ(downloaded.exitCode, 0) << downloaded.err.toStdString();

    // Both change the same column differently, each adds a shoot day.
    const auto set = [&](const char* copy, const char* value) {
        return cli({QStringLiteral("day"), QStringLiteral("set"), file(copy), QStringLiteral("--day"), QStringLiteral("Day 1"),
                    QStringLiteral("--field"), QStringLiteral("crewCallTime"), QStringLiteral("--value"), QString::fromLatin1(value)});
    };
    ASSERT_EQ(set("a.kestrixss", "06:30:00").exitCode, 0);
    ASSERT_EQ(set("b.kestrixss", "06:40:00").exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("day"), QStringLiteral("add"), file("a.kestrixss"), QStringLiteral("--date"), QStringLiteral("2025-03-04")}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("day"), QStringLiteral("add"), file("b.kestrixss"), QStringLiteral("--date"), QStringLiteral("2025-03-05")}).exitCode, 0);

    // A uploads first. B then uploads its changes and downloads A's, and the last A sync brings
    // B's changes back to A.
    for (const char* copy : {"a.kestrixss", "b.kestrixss", "a.kestrixss"}) {
        const CliRun synced = cli({QStringLiteral("sync"), file(copy)});
        ASSERT_EQ(synced.exitCode, 0) << copy << ": " << synced.err.toStdString();
    }

    const CliRun digestA = cli({QStringLiteral("digest"), file("a.kestrixss")});
    const CliRun digestB = cli({QStringLiteral("digest"), file("b.kestrixss")});
    // Identical digest output means the two copies hold the same data after the three syncs.
    EXPECT_EQ(digestA.out, digestB.out);
    const QByteArray days = cli({QStringLiteral("days"), file("a.kestrixss")}).out;
    EXPECT_TRUE(days.contains("\"crewCallTime\": \"06:40:00\"")) << days.toStdString();  // B's was numbered last
    // B's added day reached A. The check above shows B's crew call won the conflict.
    EXPECT_TRUE(days.contains("2025-03-05"));
}

TEST_F(ShareSyncEndToEndTest, AWrongPasswordIsRefusedAndNothingIsStored) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    ASSERT_EQ(cli({QStringLiteral("account"), QStringLiteral("create"), QStringLiteral("--server"), service.url(),
                   QStringLiteral("--login"), QStringLiteral("ada01"), QStringLiteral("--email"), QStringLiteral("ada@example.org"),
                   QStringLiteral("--phone"), QStringLiteral("555"), QStringLiteral("--first"), QStringLiteral("Ada"),
                   QStringLiteral("--last"), QStringLiteral("Lovelace"), QStringLiteral("--hint"), QStringLiteral("moon")},
                  "long-password\nmoonlight\n").exitCode, 0);
    // Removing the secrets file means a failed login must not write a new one.
    QFile::remove(file("account.json"));
    const CliRun refused = cli({QStringLiteral("account"), QStringLiteral("login"), QStringLiteral("--server"), service.url(),
                                QStringLiteral("--login"), QStringLiteral("ada01")}, "wrong-password\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("Log in failed."));
    // The failed login left no secrets file behind.
    EXPECT_FALSE(QFile::exists(file("account.json")));
    // A plain HTTP address off this machine is refused too, even with the right password.
    const CliRun plainHttpElsewhere = cli({QStringLiteral("account"), QStringLiteral("login"), QStringLiteral("--server"),
                                           QStringLiteral("http://example.org"), QStringLiteral("--login"), QStringLiteral("ada01")},
                                          "long-password\n");
    EXPECT_EQ(plainHttpElsewhere.exitCode, 1);
}

TEST_F(ShareSyncEndToEndTest, AnInvitedAccountDownloadsAndTheOwnerChecksBacksUpAndResets) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    const auto create = [&](const char* login, const char* email, const char* account) {
        return cli({QStringLiteral("account"), QStringLiteral("create"), QStringLiteral("--server"), service.url(), QStringLiteral("--login"),
                    QString::fromLatin1(login), QStringLiteral("--email"), QString::fromLatin1(email), QStringLiteral("--phone"),
                    QStringLiteral("555"), QStringLiteral("--first"), QStringLiteral("F"), QStringLiteral("--last"), QStringLiteral("L"),
                    QStringLiteral("--hint"), QStringLiteral("moon")},
                   "long-password\nmoonlight\n", account);
    };
    ASSERT_EQ(create("ada01", "ada@example.org", "account.json").exitCode, 0);
    ASSERT_EQ(create("bo002", "bo@example.org", "b.json").exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("demo"), file("a.kestrixss"), QStringLiteral("--days"), QStringLiteral("1")}).exitCode, 0);
    const QString production = cli({QStringLiteral("share"), file("a.kestrixss")}).json().value(QStringLiteral("productionUUID")).toString();
    ASSERT_FALSE(production.isEmpty());

    const CliRun invited = cli({QStringLiteral("invite"), file("a.kestrixss"), QStringLiteral("--email"), QStringLiteral("bo@example.org"),
                                QStringLiteral("--first"), QStringLiteral("Bo"), QStringLiteral("--last"), QStringLiteral("Bell")});
    ASSERT_EQ(invited.exitCode, 0) << invited.err.toStdString();
    // Before downloading, the invited account's project list is an empty JSON array.
    EXPECT_EQ(cli({QStringLiteral("projects")}, {}, "b.json").out.trimmed(), QByteArray("[\n]"));
    const CliRun downloaded = cli({QStringLiteral("download"), production, file("b.kestrixss")}, {}, "b.json");
    ASSERT_EQ(downloaded.exitCode, 0) << downloaded.err.toStdString();
    // After downloading, the production appears in the invited account's list.
    EXPECT_TRUE(cli({QStringLiteral("projects")}, {}, "b.json").out.contains(production.toUtf8()));
    const CliRun accepted = cli({QStringLiteral("invitations"), file("a.kestrixss")});
    // The owner sees the invitation as accepted by the invited account's name.
    EXPECT_TRUE(accepted.out.contains("Bo Bell")) << accepted.out.toStdString() << accepted.err.toStdString();

    // --check only reports the counts and syncs nothing.
    const QJsonObject waiting = cli({QStringLiteral("sync"), file("a.kestrixss"), QStringLiteral("--check")}).json();
    EXPECT_GE(waiting.value(QStringLiteral("changesToUpload")).toInt(), 2);  // the new participant and the acceptance
    EXPECT_EQ(waiting.value(QStringLiteral("changesToDownload")).toInt(), 0);
    ASSERT_EQ(cli({QStringLiteral("sync"), file("a.kestrixss")}).exitCode, 0);
    // After the owner's sync, the invited copy has exactly one batch to download.
    EXPECT_EQ(cli({QStringLiteral("sync"), file("b.kestrixss"), QStringLiteral("--check")}, {}, "b.json")
                  .json().value(QStringLiteral("changesToDownload")).toInt(), 1);

    // backup prints the ID that backups then lists and downloads.
    const QString backupID = cli({QStringLiteral("backup"), file("a.kestrixss")}).json().value(QStringLiteral("backupID")).toString();
    ASSERT_FALSE(backupID.isEmpty());
    EXPECT_TRUE(cli({QStringLiteral("backups"), file("a.kestrixss")}).out.contains(backupID.toUtf8()));
    ASSERT_EQ(cli({QStringLiteral("backups"), file("a.kestrixss"), QStringLiteral("--download"), backupID, QStringLiteral("--to"),
                   file("restored.kestrixss")}).exitCode, 0);
    // The restored file's digest must match the live copy's.
    EXPECT_EQ(cli({QStringLiteral("digest"), file("restored.kestrixss")}).out, cli({QStringLiteral("digest"), file("a.kestrixss")}).out);

    const QByteArray before = cli({QStringLiteral("digest"), file("a.kestrixss")}).out;
    // Without --yes the reset is declined: exit code 1 and the digest unchanged.
    const CliRun declined = cli({QStringLiteral("reset"), file("a.kestrixss"), QStringLiteral("--new-production")});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_EQ(cli({QStringLiteral("digest"), file("a.kestrixss")}).out, before);
    // --yes goes before the subcommand. The reset file gets a new production UUID and nothing
    // waiting to upload.
    const CliRun reset = cli({QStringLiteral("--yes"), QStringLiteral("reset"), file("a.kestrixss"), QStringLiteral("--new-production")});
    ASSERT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_NE(reset.json().value(QStringLiteral("productionUUID")).toString(), production);
    EXPECT_EQ(cli({QStringLiteral("sync"), file("a.kestrixss"), QStringLiteral("--check")}).json().value(QStringLiteral("changesToUpload")).toInt(), 0);

    ASSERT_EQ(cli({QStringLiteral("account"), QStringLiteral("logout")}, {}, "b.json").exitCode, 0);
    // Logging out deletes that account's secrets file.
    EXPECT_FALSE(QFile::exists(file("b.json")));
}

}  // namespace
}  // namespace kestrix::test
