/*
 * Runs the lists command-line tool through ListsCli's run and checks the exit code, the error text
 * and the printed JSON for lookup lists. LookupListCli's helpers build argument lists for it.
 * listed reads one list from film() or from the master copy and expects exit 0. list puts the list
 * subcommand after an optional --yes. Several tests read a list before and after a refused command
 * and compare the two arrays to show that nothing was stored. Exit 1 marks refused input, and the
 * lens case expects exit 2.
 */
#include "ListsCli.h"

namespace kestrix::test {
namespace {

class LookupListCli : public ListsCli {
protected:
    // Passes --master in place of film() when master is set, so the same helper reads either copy.
    // EXPECT rather than ASSERT lets a helper that returns a value still report a failed run while
    // the test goes on.
    QJsonArray listed(const char* type, bool master = false) {
        QStringList arguments{QStringLiteral("lists")};
        arguments << (master ? QStringLiteral("--master") : film());
        arguments << QStringLiteral("--type") << QString::fromLatin1(type);
        const ListsCliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return result.json().array();
    }
    static QStringList titles(const QJsonArray& rows) {
        QStringList result;
        for (const QJsonValue& row : rows) result << row[QStringLiteral("title")].toString();
        return result;
    }
    // --yes goes in front of the list subcommand. For example, list({"add", …}, true) runs "--yes
    // list add …".
    ListsCliRun list(const QStringList& arguments, bool yes = false) {
        QStringList all;
        if (yes) all << QStringLiteral("--yes");
        all << QStringLiteral("list") << arguments;
        return run(all);
    }
};

TEST_F(LookupListCli, ListsEveryListWithItsExtraFields) {
    const ListsCliRun all = run({QStringLiteral("lists"), film()});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    // Without --type the output is one object keyed by list, and this file has 13 of them.
    EXPECT_EQ(all.json().object().keys().size(), 13);
    const QJsonArray types = listed("character-type");
    ASSERT_EQ(titles(types), (QStringList{QStringLiteral("Principal"), QStringLiteral("Supporting"),
                                          QStringLiteral("Day Player"), QStringLiteral("Background")}));
    // Index 2 is "Day Player", so its sortOrder of 3 shows that sort orders start at 1. Its inUse
    // is false because nothing in the new file refers to it.
    EXPECT_EQ(types[2][QStringLiteral("firstNumber")].toInt(), 100);
    EXPECT_EQ(types[2][QStringLiteral("sortOrder")].toInt(), 3);
    EXPECT_FALSE(types[2][QStringLiteral("inUse")].toBool());
    EXPECT_EQ(listed("camera")[0][QStringLiteral("lineStyle")].toInt(), 1);  // new productions: one line for all takes
}

TEST_F(LookupListCli, RefusesBadInputWithExitOneAndStoresNothing) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Each case starts with "--type" and the list type, so c.arguments[1] is always the type that
    // the before and after reads use.
    const Case cases[] = {
        {{QStringLiteral("--type"), QStringLiteral("iso"), QStringLiteral("--value"), QStringLiteral("400")},
         "The title you have entered has already been used."},
        {{QStringLiteral("--type"), QStringLiteral("character-type"), QStringLiteral("--value"),
          QStringLiteral("Stunts"), QStringLiteral("--first-number"), QStringLiteral("-5")},
         "The starting number cannot be negative."},
        {{QStringLiteral("--type"), QStringLiteral("character-type"), QStringLiteral("--value"),
          QStringLiteral("Stunts"), QStringLiteral("--first-number"), QStringLiteral("700"), QStringLiteral("--suffix"),
          QStringLiteral("7B")},
         "The suffix cannot begin with a digit."},
        {{QStringLiteral("--type"), QStringLiteral("shot-look"), QStringLiteral("--value"), QStringLiteral("Wide"),
          QStringLiteral("--zone"), QStringLiteral("9")},
         "The zone must be 1 to 5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The list is read before the refused add so the exact array can be compared afterwards,
        // not just its length.
        const QJsonArray before = listed(c.arguments[1].toLatin1().constData());
        const ListsCliRun refused = list(QStringList{QStringLiteral("add"), film()} + c.arguments);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains(QString::fromLatin1(c.message))) << refused.err.toStdString();
        // Equal arrays mean no row was added and none was reordered by the failed command.
        EXPECT_EQ(listed(c.arguments[1].toLatin1().constData()), before);
    }
    // This call must return 2, which tells this lens case apart from the validation refusals above
    // that return 1.
    EXPECT_EQ(list({QStringLiteral("add"), film(), QStringLiteral("--type"), QStringLiteral("lens"),
                    QStringLiteral("--value"), QStringLiteral("50mm")})
                  .exitCode,
              2);
}

TEST_F(LookupListCli, AddsRenamesMovesAndDeletesWithConfirmation) {
    const ListsCliRun added = list({QStringLiteral("add"), film(), QStringLiteral("--type"), QStringLiteral("select"),
                                    QStringLiteral("--value"), QStringLiteral("Print")});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // The new item comes after the items already in the file, and its sortOrder is 6.
    EXPECT_EQ(added.json()[QStringLiteral("sortOrder")].toInt(), 6);
    // The rename finds "Print" through --value "print", so looking an item up by title ignores
    // case.
    ASSERT_EQ(
        list({QStringLiteral("rename"), film(), QStringLiteral("--type"), QStringLiteral("select"),
              QStringLiteral("--value"), QStringLiteral("print"), QStringLiteral("--to"), QStringLiteral("Print It")})
            .exitCode,
        0);
    // --to 1 is a position that starts at 1. Moving to 1 puts the item first, as the next check
    // shows.
    ASSERT_EQ(list({QStringLiteral("move"), film(), QStringLiteral("--type"), QStringLiteral("select"),
                    QStringLiteral("--value"), QStringLiteral("Print It"), QStringLiteral("--to"), QStringLiteral("1")})
                  .exitCode,
              0);
    EXPECT_EQ(titles(listed("select")).first(), QStringLiteral("Print It"));

    const QStringList deletion{QStringLiteral("delete"),  film(),
                               QStringLiteral("--type"),  QStringLiteral("select"),
                               QStringLiteral("--value"), QStringLiteral("Print It")};
    // Without --yes the delete stops at the confirmation question and exits 1, and the item is
    // still listed afterwards.
    const ListsCliRun unconfirmed = list(deletion);
    EXPECT_EQ(unconfirmed.exitCode, 1);
    EXPECT_TRUE(unconfirmed.err.contains(QStringLiteral("Are you sure you want to delete this item?")));
    EXPECT_TRUE(titles(listed("select")).contains(QStringLiteral("Print It")));
    ASSERT_EQ(list(deletion, true).exitCode, 0);
    EXPECT_FALSE(titles(listed("select")).contains(QStringLiteral("Print It")));
}

TEST_F(LookupListCli, AnItemTheScriptUsesIsNotDeletedEvenWithYes) {
    importNightFerry();
    const QJsonArray intExts = listed("int-ext");
    // importNightFerry fills the file with scenes that use the first int-ext item, which is marked
    // inUse.
    ASSERT_TRUE(intExts[0][QStringLiteral("inUse")].toBool());
    const ListsCliRun refused =
        list({QStringLiteral("delete"), film(), QStringLiteral("--type"), QStringLiteral("int-ext"),
              QStringLiteral("--value"), intExts[0][QStringLiteral("title")].toString()},
             true);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("is in use and cannot be deleted.")));
    // --yes only answers the confirmation question; the in-use check still refuses, and the list
    // is unchanged.
    EXPECT_EQ(listed("int-ext"), intExts);
}

TEST_F(LookupListCli, SaveToMasterSeedsTheMasterCopyWhichTheMasterListsShow) {
    // --save-to-master Y makes this add and later adds to frame-rate also write a copy into the
    // master data.
    ASSERT_EQ(list({QStringLiteral("add"), film(), QStringLiteral("--type"), QStringLiteral("frame-rate"),
                    QStringLiteral("--value"), QStringLiteral("120"), QStringLiteral("--save-to-master"),
                    QStringLiteral("Y")})
                  .exitCode,
              0);
    // --master with no file adds straight into the master copy.
    ASSERT_EQ(list({QStringLiteral("add"), QStringLiteral("--master"), QStringLiteral("--type"),
                    QStringLiteral("frame-rate"), QStringLiteral("--value"), QStringLiteral("96")})
                  .exitCode,
              0);
    // The master list shows the copied item first and the directly added one second, in the order
    // they were added.
    EXPECT_EQ(titles(listed("frame-rate", true)), (QStringList{QStringLiteral("120"), QStringLiteral("96")}));
    // A production made later with the new command is seeded from the master copy, so it lists the
    // same two rates in the same order.
    const QString next = dir.filePath(QStringLiteral("Next.kestrixss"));
    ASSERT_EQ(run({QStringLiteral("new"), next, QStringLiteral("--title"), QStringLiteral("Next")}).exitCode, 0);
    const ListsCliRun seeded =
        run({QStringLiteral("lists"), next, QStringLiteral("--type"), QStringLiteral("frame-rate")});
    EXPECT_EQ(titles(seeded.json().array()), (QStringList{QStringLiteral("120"), QStringLiteral("96")}));
}

}  // namespace
}  // namespace kestrix::test
