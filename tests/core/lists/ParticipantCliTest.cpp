/*
 * Drives the participant, participants, department and departments commands of the lists tool and
 * checks their exit codes, error text and JSON. crew lists the participants of film() with extra
 * options. addSam adds one fixed person, who is found again by e-mail address. setSam changes one
 * field of that person, with --yes put in front when asked. Exit 1 marks a refused or unconfirmed
 * change, and the unknown field case expects 2.
 */
#include "ListsCli.h"

namespace kestrix::test {
namespace {

class ParticipantCli : public ListsCli {
protected:
    // Expects exit 0 and returns the printed array. Its size is the number of participants,
    // including the file's creator.
    QJsonArray crew(const QStringList& options = {}) {
        const ListsCliRun listed = run(QStringList{QStringLiteral("participants"), film()} + options);
        EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
        return listed.json().array();
    }
    ListsCliRun addSam(const QStringList& more = {}) {
        return run(QStringList{QStringLiteral("participant"), QStringLiteral("add"), film(), QStringLiteral("--first"),
                               QStringLiteral("Sam"), QStringLiteral("--last"), QStringLiteral("Reyes"),
                               QStringLiteral("--email"), QStringLiteral("sam@example.org")} +
                   more);
    }
    // --yes must come before the participant subcommand, so it is added to the list first.
    ListsCliRun setSam(const char* field, const char* value, bool yes = false) {
        QStringList all;
        if (yes) all << QStringLiteral("--yes");
        return run(all + QStringList{QStringLiteral("participant"), QStringLiteral("set"), film(),
                                     QStringLiteral("--participant"), QStringLiteral("sam@example.org"),
                                     QStringLiteral("--field"), QString::fromLatin1(field), QStringLiteral("--value"),
                                     QString::fromLatin1(value)});
    }
};

TEST_F(ParticipantCli, AddsSetsAndSearchesTheCrew) {
    const ListsCliRun added = addSam({QStringLiteral("--department"), QStringLiteral("camera"),
                                      QStringLiteral("--title"), QStringLiteral("Camera Operator")});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // The department was given as "camera" but comes back as "Camera", so the department is
    // matched to the existing one regardless of case.
    EXPECT_EQ(added.json()[QStringLiteral("department")].toString(), QStringLiteral("Camera"));
    EXPECT_EQ(added.json()[QStringLiteral("title")].toString(), QStringLiteral("Camera Operator"));
    struct Case {
        const char* field;
        const char* value;
        bool yes;
        const char* key;
        QJsonValue expected;
    };
    // Each case names the field to set, whether --yes is needed, and the JSON key and value
    // expected back. dataSharing 1 is reported as the status "To Invite". scriptManager comes back
    // as an array. sidesSize comes back as a number.
    const Case cases[] = {
        {"phone", "555-0100", false, "phone", QStringLiteral("555-0100")},
        {"title", "Steadicam", true, "title", QStringLiteral("Steadicam")},
        {"dataSharing", "1", false, "status", QStringLiteral("To Invite")},
        {"fileOwner", "1", true, "fileOwner", true},
        {"scriptManager", "1", false, "scriptManager", QJsonArray{QStringLiteral("1")}},
        {"sidesSize", "2", false, "sidesSize", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const ListsCliRun set = setSam(c.field, c.value, c.yes);
        ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
        EXPECT_EQ(set.json()[QString::fromLatin1(c.key)], c.expected);
    }
    // The title is already Steadicam at this point, so changing it again without --yes must fail.
    EXPECT_EQ(setSam("title", "Focus Puller").exitCode, 1);  // a new title needs --yes
    // "am re" only matches across the first and last names, so exactly one row (Sam Reyes) is
    // found.
    EXPECT_EQ(crew({QStringLiteral("--search"), QStringLiteral("am re")}).size(), 1);
    // An unknown field name gets exit 2, not the exit 1 of a refused value.
    EXPECT_EQ(setSam("badge", "x").exitCode, 2);
}

// The file starts with its creator, so adding Sam makes two participants.
TEST_F(ParticipantCli, DeletionNeedsYesAndASharedParticipantStaysWhileTheServiceIsAway) {
    ASSERT_EQ(addSam().exitCode, 0);
    const QStringList deletion{QStringLiteral("participant"), QStringLiteral("delete"), film(),
                               QStringLiteral("--participant"), QStringLiteral("sam@example.org")};
    ASSERT_EQ(setSam("dataSharing", "1").exitCode, 0);
    // While Sam is marked for sharing, deletion needs the sharing service. Offline, it fails even
    // with --yes and nobody is removed.
    const ListsCliRun shared = run(QStringList{QStringLiteral("--yes")} + deletion);
    EXPECT_EQ(shared.exitCode, 1);
    EXPECT_TRUE(shared.err.contains(QStringLiteral("Not connected to the sharing service.")));
    EXPECT_EQ(crew().size(), 2);
    ASSERT_EQ(setSam("dataSharing", "0").exitCode, 0);
    // With sharing off, deletion is only held back by the missing --yes.
    EXPECT_EQ(run(deletion).exitCode, 1);
    EXPECT_EQ(crew().size(), 2);
    EXPECT_EQ(run(QStringList{QStringLiteral("--yes")} + deletion).exitCode, 0);
    EXPECT_EQ(crew().size(), 1);
    // The one remaining participant is the file's creator, who cannot be deleted even with --yes.
    const QString self = crew()[0][QStringLiteral("uuid")].toString();
    const ListsCliRun refused = run({QStringLiteral("--yes"), QStringLiteral("participant"), QStringLiteral("delete"),
                                     film(), QStringLiteral("--participant"), self});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(crew().size(), 1);
}

TEST_F(ParticipantCli, SavedParticipantsComeBackFromTheMasterData) {
    // --save-to-master also writes Sam to the master participants, which the --master listing then
    // shows.
    ASSERT_EQ(addSam({QStringLiteral("--save-to-master")}).exitCode, 0);
    const ListsCliRun saved = run({QStringLiteral("participants"), QStringLiteral("--master")});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    QStringList emails;
    for (const QJsonValue& row : saved.json().array()) emails << row[QStringLiteral("emailAddress")].toString();
    EXPECT_TRUE(emails.contains(QStringLiteral("sam@example.org")));
    ASSERT_EQ(run({QStringLiteral("--yes"), QStringLiteral("participant"), QStringLiteral("delete"), film(),
                   QStringLiteral("--participant"), QStringLiteral("sam@example.org")})
                  .exitCode,
              0);
    // --saved finds the master entry through an upper-case e-mail address, so the lookup ignores
    // case. The restored participant is not a file owner.
    const ListsCliRun restored = run({QStringLiteral("participant"), QStringLiteral("add"), film(),
                                      QStringLiteral("--saved"), QStringLiteral("SAM@example.org")});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_FALSE(restored.json()[QStringLiteral("fileOwner")].toBool());
    EXPECT_EQ(crew().size(), 2);
}

TEST_F(ParticipantCli, DepartmentsAndTitlesAreAddedAndDeletedWithTheirGuards) {
    // The department list is changed through the same argument shape as the lookup lists: add or
    // delete with a --value.
    const ListsCliRun added = run({QStringLiteral("department"), QStringLiteral("add"), film(),
                                   QStringLiteral("--value"), QStringLiteral("Stunts")});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    const ListsCliRun twice = run({QStringLiteral("department"), QStringLiteral("add"), film(),
                                   QStringLiteral("--value"), QStringLiteral("stunts")});
    // The duplicate message repeats the title as it was typed ("stunts"), not as it was stored.
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_TRUE(twice.err.contains(QStringLiteral("stunts already exists.")));
    // Adding with --department puts a title inside an existing department instead of making a new
    // department.
    ASSERT_EQ(run({QStringLiteral("department"), QStringLiteral("add"), film(), QStringLiteral("--value"),
                   QStringLiteral("Stunt Coordinator"), QStringLiteral("--department"), QStringLiteral("Stunts")})
                  .exitCode,
              0);
    // Continuity cannot be deleted even with --yes.
    const ListsCliRun continuity = run({QStringLiteral("--yes"), QStringLiteral("department"), QStringLiteral("delete"),
                                        film(), QStringLiteral("--value"), QStringLiteral("Continuity")});
    EXPECT_EQ(continuity.exitCode, 1);
    // Stunts can be deleted, but only after the question is answered with --yes.
    EXPECT_EQ(run({QStringLiteral("department"), QStringLiteral("delete"), film(), QStringLiteral("--value"),
                   QStringLiteral("Stunts")})
                  .exitCode,
              1);
    // A successful delete prints the remaining departments, which the next lines search.
    const ListsCliRun deleted = run({QStringLiteral("--yes"), QStringLiteral("department"), QStringLiteral("delete"),
                                     film(), QStringLiteral("--value"), QStringLiteral("Stunts")});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err.toStdString();
    QStringList titles;
    for (const QJsonValue& row : deleted.json().array()) titles << row[QStringLiteral("title")].toString();
    EXPECT_FALSE(titles.contains(QStringLiteral("Stunts")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Continuity")));
    // Departments added with --master go to the master copy. It holds only Marine afterwards, so
    // it starts empty here.
    ASSERT_EQ(run({QStringLiteral("department"), QStringLiteral("add"), QStringLiteral("--master"),
                   QStringLiteral("--value"), QStringLiteral("Marine")})
                  .exitCode,
              0);
    EXPECT_EQ(run({QStringLiteral("departments"), QStringLiteral("--master")}).json().array().size(), 1);
}

}  // namespace
}  // namespace kestrix::test
