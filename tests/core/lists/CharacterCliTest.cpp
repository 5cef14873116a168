/*
 * Drives the kestrix-cli program as a child process over a film made in a temporary folder. Every
 * test starts with the small screenplay already imported. The tests read the JSON that a command
 * prints on stdout and check its exit code. Merge, delete and move change nothing and exit with 1
 * unless --yes is given. A refused operation exits with 1 and its message goes to stderr, while an
 * invalid field value exits with 2. Saved actors go to master data under the run's own settings
 * file rather than into the film.
 */
#include "ListsCli.h"

namespace kestrix::test {
namespace {

class CharacterCli : public ListsCli {
protected:
    // The import leaves three characters, which the tests below refer to as TOM, CAPTAIN and MARA.
    void SetUp() override {
        ListsCli::SetUp();
        importNightFerry();
    }
    // Options are appended after the film path. A non-zero exit fails the test and shows stderr,
    // and stdout is parsed as a JSON array.
    QJsonArray listed(const QStringList& options = {}) {
        const ListsCliRun result = run(QStringList{QStringLiteral("characters"), film()} + options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return result.json().array();
    }
    // Scans the full listing by exact name and returns an empty object when the character is
    // absent, which the tests use as a "gone" check.
    QJsonObject named(const QString& name) {
        for (const QJsonValue& row : listed())
            if (row[QStringLiteral("name")].toString() == name) return row.toObject();
        return {};
    }
    ListsCliRun character(const QStringList& arguments, bool yes = false) {
        QStringList all;
        // --yes goes before the "character" subcommand, so it is passed as an option of the whole
        // program.
        if (yes) all << QStringLiteral("--yes");
        return run(all + QStringList{QStringLiteral("character")} + arguments);
    }
};

TEST_F(CharacterCli, ListsTheImportedCharactersWithTheirScenesAndSearches) {
    const QJsonObject tom = named(QStringLiteral("TOM"));
    ASSERT_FALSE(tom.isEmpty());
    EXPECT_EQ(tom[QStringLiteral("scenes")].toArray(), (QJsonArray{QStringLiteral("1"), QStringLiteral("3")}));
    // Each row carries exactly ten keys, so adding or dropping an output field breaks this check.
    EXPECT_EQ(tom.keys().size(), 10);
    // The lowercase "ma" still finds MARA, so the search ignores case.
    const QJsonArray found = listed({QStringLiteral("--search"), QStringLiteral("ma")});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0][QStringLiteral("name")].toString(), QStringLiteral("MARA"));
}

TEST_F(CharacterCli, AddsWithTheProposedNumberAndRefusesATakenOne) {
    const ListsCliRun added =
        character({QStringLiteral("add"), film(), QStringLiteral("--type"), QStringLiteral("Day Player"),
                   QStringLiteral("--name"), QStringLiteral("DECKHAND")});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // With --number omitted, the proposed number is used; for Day Player in this film it is 100.
    EXPECT_EQ(added.json()[QStringLiteral("number")].toString(), QStringLiteral("100"));
    const ListsCliRun taken = character({QStringLiteral("add"), film(), QStringLiteral("--type"),
                                         QStringLiteral("Day Player"), QStringLiteral("--name"),
                                         QStringLiteral("PURSER"), QStringLiteral("--number"), QStringLiteral("100")});
    EXPECT_EQ(taken.exitCode, 1);
    // The taken number is refused with exit code 1 and a message, and nothing is written.
    EXPECT_TRUE(taken.err.contains(QStringLiteral("Another character has this number.")));
    EXPECT_TRUE(named(QStringLiteral("PURSER")).isEmpty());
}

TEST_F(CharacterCli, MergeAndDeleteNeedYesAndLeaveTheSurvivorWithTheScenes) {
    const QStringList merge{QStringLiteral("merge"),  film(),
                            QStringLiteral("--from"), QStringLiteral("CAPTAIN"),
                            QStringLiteral("--into"), QStringLiteral("TOM")};
    // Without --yes the merge exits with 1 and CAPTAIN survives.
    EXPECT_EQ(character(merge).exitCode, 1);
    EXPECT_FALSE(named(QStringLiteral("CAPTAIN")).isEmpty());
    const ListsCliRun merged = character(merge, true);
    ASSERT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    // The merge prints the survivor, whose aka list now holds the merged character's name.
    EXPECT_EQ(merged.json()[QStringLiteral("aka")].toArray(), QJsonArray{QStringLiteral("CAPTAIN")});
    EXPECT_TRUE(named(QStringLiteral("CAPTAIN")).isEmpty());
    // Naming TOM with different case as its own merge target must also fail, even with --yes.
    EXPECT_EQ(character({QStringLiteral("merge"), film(), QStringLiteral("--from"), QStringLiteral("TOM"),
                         QStringLiteral("--into"), QStringLiteral("tom")},
                        true)
                  .exitCode,
              1);

    const QStringList deletion{QStringLiteral("delete"), film(), QStringLiteral("--character"), QStringLiteral("MARA")};
    EXPECT_EQ(character(deletion).exitCode, 1);
    EXPECT_FALSE(named(QStringLiteral("MARA")).isEmpty());
    EXPECT_EQ(character(deletion, true).exitCode, 0);
    EXPECT_TRUE(named(QStringLiteral("MARA")).isEmpty());
}

TEST_F(CharacterCli, MovingRenumbersOnlyWithYes) {
    const QJsonArray before = listed();
    ASSERT_EQ(before.size(), 3);
    // The third, last-listed character is moved to the top.
    const QString last = before[2][QStringLiteral("name")].toString();
    const QStringList move{QStringLiteral("move"), film(), QStringLiteral("--character"), last, QStringLiteral("--to"),
                           QStringLiteral("1")};
    EXPECT_EQ(character(move).exitCode, 1);
    // A refused move leaves the whole listing identical.
    EXPECT_EQ(listed(), before);
    const ListsCliRun moved = character(move, true);
    ASSERT_EQ(moved.exitCode, 0) << moved.err.toStdString();
    // The move prints the renumbered list. The moved character becomes number 1 and the rows after
    // it shift down, so the third row is now 3.
    EXPECT_EQ(moved.json()[0][QStringLiteral("name")].toString(), last);
    EXPECT_EQ(moved.json()[0][QStringLiteral("number")].toString(), QStringLiteral("1"));
    EXPECT_EQ(moved.json()[2][QStringLiteral("number")].toString(), QStringLiteral("3"));
}

TEST_F(CharacterCli, SetsFieldsAndCastsAnActor) {
    // The actor must exist in the film first, so that the "actor" field below can resolve it by
    // name.
    ASSERT_EQ(run({QStringLiteral("actor"), QStringLiteral("add"), film(), QStringLiteral("--first"),
                   QStringLiteral("Ines"), QStringLiteral("--last"), QStringLiteral("Okafor")})
                  .exitCode,
              0);
    struct Case {
        const char* field;
        const char* value;
        const char* key;
        QJsonValue expected;
    };
    // Each value is normalized before it is stored and printed: "f" becomes "F", "1" becomes the
    // boolean true, and a lowercase full name resolves to the actor's display name.
    const Case cases[] = {
        {"gender", "f", "gender", QStringLiteral("F")},
        {"numberLocked", "1", "numberLocked", true},
        {"actor", "ines okafor", "actor", QStringLiteral("Ines Okafor")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const ListsCliRun set =
            character({QStringLiteral("set"), film(), QStringLiteral("--character"), QStringLiteral("MARA"),
                       QStringLiteral("--field"), QString::fromLatin1(c.field), QStringLiteral("--value"),
                       QString::fromLatin1(c.value)});
        ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
        // set prints the changed character; only the key named in the case is compared.
        EXPECT_EQ(set.json()[QString::fromLatin1(c.key)], c.expected);
    }
    const ListsCliRun actors = run({QStringLiteral("actors"), film()});
    // The actor listing now shows the role it was cast in.
    EXPECT_EQ(actors.json()[0][QStringLiteral("roles")].toArray(), QJsonArray{QStringLiteral("MARA")});
    // A negative episode start is refused with exit code 1.
    EXPECT_EQ(
        character({QStringLiteral("episode-start"), film(), QStringLiteral("--value"), QStringLiteral("-1")}).exitCode,
        1);
    // An unknown gender value exits with 2, a different code from the 1 of refused operations.
    EXPECT_EQ(
        character({QStringLiteral("set"), film(), QStringLiteral("--character"), QStringLiteral("MARA"),
                   QStringLiteral("--field"), QStringLiteral("gender"), QStringLiteral("--value"), QStringLiteral("X")})
            .exitCode,
        2);
}

TEST_F(CharacterCli, SavedActorsLiveInTheMasterData) {
    // --master takes no film path and stores the actor in master data. --background is printed
    // back as the type "background".
    ASSERT_EQ(run({QStringLiteral("actor"), QStringLiteral("add"), QStringLiteral("--master"), QStringLiteral("--last"),
                   QStringLiteral("Brandt"), QStringLiteral("--background")})
                  .exitCode,
              0);
    const ListsCliRun saved = run({QStringLiteral("actors"), QStringLiteral("--master")});
    ASSERT_EQ(saved.json().array().size(), 1);
    EXPECT_EQ(saved.json()[0][QStringLiteral("type")].toString(), QStringLiteral("background"));
    // The film's own actor list stays empty, so a master actor is not copied in by saving it.
    EXPECT_TRUE(run({QStringLiteral("actors"), film()}).json().array().isEmpty());
}

}  // namespace
}  // namespace kestrix::test
