/*
 * Checks that MailHandoff passes a message to an external mail command as separate program
 * arguments. It also checks that recipient addresses are filtered, that a missing command is
 * reported and that the command is read from user defaults. The fixture writes a small shell
 * script into a temporary directory; the script stores each argument it receives on its own line
 * in sent.txt beside it. sent() reads that file back, so each test sends first and then compares
 * the recorded arguments. Tests that need the file complete at once use WaitForFinish, and the
 * detached test polls instead.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "mail/MailHandoff.h"
#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"

namespace kestrix {
namespace {

class ShootDayMailHandoff : public ::testing::Test {
protected:
    void SetUp() override {
        QFile script(dir.filePath(QStringLiteral("mail.sh")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The redirection covers the whole loop and uses >, so each run replaces sent.txt with
        // exactly that run's arguments, one per line; an argument containing a newline would be
        // split across lines.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/sent.txt\"\n");
        script.close();
        // Owner-only execute permission is enough for the test process to launch the script as the
        // mail command.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString command() const { return dir.filePath(QStringLiteral("mail.sh")); }
    QStringList sent() const {
        QFile file(dir.filePath(QStringLiteral("sent.txt")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        // Empty lines are dropped, so an empty argument would not show up; a missing file, as when
        // nothing was launched, gives an empty list.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Subject and body carry shell metacharacters and a variable reference, and the attachment
    // path contains a space; they only come back unchanged if each reaches the program as its own
    // argument and no shell interprets it.
    static MailMessage message(const QList<MailRecipient>& recipients) {
        return {recipients,
                QStringLiteral("Wrap; rm -rf ~"),
                QStringLiteral("Body $HOME"),
                {QStringLiteral("/tmp/report one.pdf")}};
    }

    QTemporaryDir dir;
};

TEST_F(ShootDayMailHandoff, HandsSubjectBodyAttachmentsAndAddressesAsSeparateArguments) {
    const MailHandoff mail(command(), MailHandoff::Launch::WaitForFinish);
    ASSERT_EQ(mail.send(message({{QStringLiteral("Dana"), QStringLiteral(" dana@example.org ")},
                                 {QStringLiteral("Lee"), QStringLiteral("lee@example.org")}})),
              MailHandoff::Result::HandedOver);
    // Expected order is --utf8, the subject and body options, one --attach per attachment, then
    // the addresses; the first address arrives trimmed of its surrounding spaces, and recipient
    // names are not passed at all.
    EXPECT_EQ(sent(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Wrap; rm -rf ~"),
                           QStringLiteral("--body"), QStringLiteral("Body $HOME"), QStringLiteral("--attach"),
                           QStringLiteral("/tmp/report one.pdf"), QStringLiteral("dana@example.org"),
                           QStringLiteral("lee@example.org")}));
}

TEST_F(ShootDayMailHandoff, AddressesThatCouldActAsOptionsOrUrisAreLeftOut) {
    struct Case {
        const char* address;
        bool usable;
    };
    // The rejected cases are blank, have no at sign or more than one, begin with dashes, carry a
    // URI scheme, contain a space or hold two addresses in one string.
    const Case cases[] = {
        {"dana@example.org", true},
        {"", false},
        {"   ", false},
        {"no-at-sign", false},
        {"--attach=/etc/passwd@x", false},
        {"mailto:a@b?attach=/etc/passwd", false},
        {"a b@example.org", false},
        {"a@b@c", false},
        {"x@example.org,y@example.org", false},
    };
    // Each address is checked alone in a one-recipient list, so the returned size is 1 when kept
    // and 0 when dropped; streaming the address names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(MailHandoff::usableAddresses({{QString(), QString::fromLatin1(c.address)}}).size(), c.usable ? 1 : 0)
            << c.address;
}

TEST_F(ShootDayMailHandoff, NothingIsSentWithoutAUsableAddress) {
    const MailHandoff mail(command(), MailHandoff::Launch::WaitForFinish);
    EXPECT_EQ(mail.send(message({{QStringLiteral("Noel"), QString()}})), MailHandoff::Result::NoRecipient);
    // An empty sent list shows the script was never run, not merely that it got no address.
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ShootDayMailHandoff, TheCommandComesFromTheUserDefaultsAndAFailureIsReported) {
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    // With nothing stored under the mail-command key, the command is xdg-email.
    EXPECT_EQ(MailHandoff::fromUserDefaults(defaults).command(), QStringLiteral("xdg-email"));
    defaults.setValue(QString::fromLatin1(keys::MailCommand), command());
    EXPECT_EQ(MailHandoff::fromUserDefaults(defaults).command(), command());

    // A path to a program that does not exist makes send report CommandFailed instead of
    // HandedOver.
    const MailHandoff missing(dir.filePath(QStringLiteral("no-such-program")), MailHandoff::Launch::WaitForFinish);
    EXPECT_EQ(missing.send(message({{QString(), QStringLiteral("a@example.org")}})),
              MailHandoff::Result::CommandFailed);
}

TEST_F(ShootDayMailHandoff, ADetachedHandOffLeavesTheMailProgramRunningOnItsOwn) {
    // The one-argument constructor uses the default launch mode, and send can return before the
    // script has written anything.
    const MailHandoff mail(command());
    ASSERT_EQ(mail.send(message({{QString(), QStringLiteral("a@example.org")}})), MailHandoff::Result::HandedOver);
    // Polls up to 200 times at 25 ms, about five seconds, until all 8 expected lines are present:
    // --utf8, three option-value pairs and the one address.
    for (int i = 0; i < 200 && sent().size() < 8; ++i) QThread::msleep(25);
    EXPECT_EQ(sent().last(), QStringLiteral("a@example.org"));
}

}  // namespace
}  // namespace kestrix
