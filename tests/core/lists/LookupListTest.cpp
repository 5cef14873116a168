/*
 * Tests LookupListController directly through ListsFixture, building one controller per list type
 * with lookupList. saveItem returns the new or edited UUID, or nothing when it refuses. A refusal
 * raises an alert on the scripted env.ui, and the tests read its title and message back. After
 * each refusal the tests call refreshView and compare item counts to show nothing was stored. The
 * cases cover validation, in-use and owner checks on deletion with scripted Yes/No answers,
 * reordering, the posted notification, and the master copy that seeds new productions.
 */
#include <QSignalSpy>

#include "ListsFixture.h"
#include "lists/RecordReferences.h"
#include "model/NewProductionDefaults.h"

namespace kestrix {
namespace {

using test::ListsFixture;

class LookupList : public ListsFixture {
protected:
    // Copies base and replaces only the title, so the extra fields a case sets in base are kept.
    LookupItemFields titled(const QString& title, const LookupItemFields& base = {}) {
        LookupItemFields fields = base;
        fields.title = title;
        return fields;
    }
};

// Every descriptor from LookupListDescriptor::all gets the same check. The two titles differ only
// in letter case, so a case-blind comparison must catch the second one.
TEST_F(LookupList, EveryListRefusesATitleAlreadyUsedIgnoringCaseAndStoresNothing) {
    for (const LookupListDescriptor& descriptor : LookupListDescriptor::all()) {
        SCOPED_TRACE(descriptor.type.toStdString());
        auto list = lookupList(descriptor.type.toLatin1().constData());
        ASSERT_TRUE(list->saveItem({}, titled(QStringLiteral("Zed 800"))));
        const int count = int(list->items().size());
        EXPECT_FALSE(list->saveItem({}, titled(QStringLiteral("zED 800"))));
        // Lists with a first number and suffix, such as character-type, word the duplicate alert
        // differently from all other lists.
        const QString expected = descriptor.extra == LookupExtraField::FirstNumberAndSuffix
                                     ? QStringLiteral("This type already exists.")
                                     : QStringLiteral("The title you have entered has already been used.");
        EXPECT_EQ(lastMessage(), expected);
        // Reloads from the file so that the count reflects what was stored rather than what the
        // controller holds in memory.
        list->refreshView();
        EXPECT_EQ(list->items().size(), count);
    }
}

// Saving under the item's own UUID leaves that item out of the duplicate check, so "ISO 800" may
// become "iso 800".
TEST_F(LookupList, EditingAnItemToItsOwnTitleInAnotherCaseIsAllowed) {
    auto list = lookupList("iso");
    const QString uuid = *list->saveItem({}, titled(QStringLiteral("ISO 800")));
    ASSERT_TRUE(list->saveItem(uuid, titled(QStringLiteral("iso 800"))));
    EXPECT_EQ(production().get(QStringLiteral("tblISOType"), uuid)->text(QStringLiteral("title")),
              QStringLiteral("iso 800"));
}

// The fields are set by position. As the camera and shot-look cases show, the second field is the
// line style and the third is the zone. The fourth and fifth are the first number and the suffix.
// The alert title depends on the list: character-type uses "Save Character Type" and the others
// use "Save".
TEST_F(LookupList, RefusesFormsThatWouldStoreBadValues) {
    struct Case {
        const char* type;
        LookupItemFields fields;
        const char* message;
        const char* alertTitle;
    };
    // A title of only spaces counts as blank. Zero and negative starting numbers each get their
    // own message. "principal" clashes with the default "Principal" whatever its case.
    const Case cases[] = {
        {"iso", {QStringLiteral("  ")}, "Please enter the title.", "Save"},
        {"character-type", {QString()}, "The title cannot be blank.", "Save Character Type"},
        {"character-type",
         {QStringLiteral("Stunts"), 2, 5, 0},
         "The starting number cannot be 0.",
         "Save Character Type"},
        {"character-type",
         {QStringLiteral("Stunts"), 2, 5, -3},
         "The starting number cannot be negative.",
         "Save Character Type"},
        {"character-type",
         {QStringLiteral("Stunts"), 2, 5, 700, QStringLiteral("1A")},
         "The suffix cannot begin with a digit.",
         "Save Character Type"},
        {"character-type",
         {QStringLiteral("principal"), 2, 5, 700},
         "This type already exists.",
         "Save Character Type"},
        {"shot-look", {QStringLiteral("Wide"), 2, 6}, "The zone must be 1 to 5.", "Save"},
        {"camera",
         {QStringLiteral("D"), 3},
         "The line style must be 1 (same line every take) or 2 (new line per take).",
         "Save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto list = lookupList(c.type);
        const auto before = list->items().size();
        EXPECT_FALSE(list->saveItem({}, c.fields));
        ASSERT_TRUE(env.ui.last());
        EXPECT_EQ(env.ui.last()->title, QString::fromLatin1(c.alertTitle));
        EXPECT_EQ(env.ui.last()->message, QString::fromLatin1(c.message));
        list->refreshView();
        EXPECT_EQ(list->items().size(), before);
    }
}

// Each kind keeps its own extra columns: lineStyle for cameras, zone for shot looks, and
// firstNumber and suffix for character types.
TEST_F(LookupList, StoresTheExtraFieldsOfItsKind) {
    auto cameras = lookupList("camera");
    const QString camera = *cameras->saveItem({}, {QStringLiteral("D"), 1});
    EXPECT_EQ(production().get(QStringLiteral("tblCameraType"), camera)->integer(QStringLiteral("lineStyle")), 1);
    auto looks = lookupList("shot-look");
    const QString look = *looks->saveItem({}, {QStringLiteral("Wide"), 2, 3});
    EXPECT_EQ(production().get(QStringLiteral("tblShotLookType"), look)->integer(QStringLiteral("zone")), 3);
    auto types = lookupList("character-type");
    const QString type = *types->saveItem({}, {QStringLiteral("Stunts"), 2, 5, 700, QStringLiteral("S")});
    const Record stored = *production().get(QStringLiteral("tblCharacterType"), type);
    EXPECT_EQ(stored.integer(QStringLiteral("firstNumber")), 700);
    EXPECT_EQ(stored.text(QStringLiteral("suffix")), QStringLiteral("S"));
    EXPECT_EQ(stored.integer(QStringLiteral("sortOrder")), 5);  // after the four default types
}

// Each case is one table and column that can refer to a lookup item. The camera list appears twice
// because one camera type can point at another through shareHeadingWithCameraTypeUUID.
TEST_F(LookupList, AnItemThatARecordUsesIsNeitherDeletableNorDeleted) {
    struct Case {
        const char* type;
        const char* table;
        const char* column;
    };
    const Case cases[] = {
        {"iso", "tblCameraSetting", "iSOTypeUUID"},
        {"camera", "tblCamera", "cameraTypeUUID"},
        {"camera", "tblCameraType", "shareHeadingWithCameraTypeUUID"},
        {"film-stock", "tblCameraRoll", "filmStockTypeUUID"},
        {"select", "tblClip", "selectTypeUUID"},
        {"character-type", "tblCharacter", "characterTypeUUID"},
        {"int-ext", "tblScene", "intExtUUID"},
        {"day-night", "tblScene", "dayNightUUID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.column);
        auto list = lookupList(c.type);
        const QString uuid = *list->saveItem({}, titled(QStringLiteral("Used")));
        const QString user = addReference(c.table, c.column, uuid);
        EXPECT_TRUE(list->isItemInUse(uuid));
        EXPECT_FALSE(list->canDeleteItem(uuid));
        // "Yes" is scripted before deleteItem, so the refusal below comes from the in-use check
        // and not from an unanswered question.
        env.ui.answerButton(QStringLiteral("Yes"));
        EXPECT_FALSE(list->deleteItem(uuid));
        EXPECT_TRUE(production().get(list->descriptor().table, uuid));
        // Removing the referring record frees the item, and after that the same Yes answer lets
        // the deletion go through.
        production().deleteRecord(*production().get(QString::fromLatin1(c.table), user), {});
        EXPECT_TRUE(list->canDeleteItem(uuid));
        env.ui.answerButton(QStringLiteral("Yes"));
        EXPECT_TRUE(list->deleteItem(uuid));
        EXPECT_FALSE(production().get(list->descriptor().table, uuid));
    }
}

// Answering "No" cancels the deletion. The question offers exactly Yes and No.
TEST_F(LookupList, DeletionAsksAndNeedsAFileOwner) {
    auto list = lookupList("select");
    const QString uuid = *list->saveItem({}, titled(QStringLiteral("Print")));
    env.ui.answerButton(QStringLiteral("No"));
    EXPECT_FALSE(list->deleteItem(uuid));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Are you sure you want to delete this item?"));
    EXPECT_EQ(env.ui.last()->buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    // Once the current user is no longer a file owner, deletion is refused even when Yes is
    // answered, and the record stays in tblSelectType.
    makeCurrentUserOwner(false);
    EXPECT_FALSE(list->canDeleteItem(uuid));
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_FALSE(list->deleteItem(uuid));
    EXPECT_TRUE(production().get(QStringLiteral("tblSelectType"), uuid));
}

// Moving the last row to index 0 shifts every other row down by one. The sort orders are then
// rewritten as 1…n with no gaps.
TEST_F(LookupList, DraggingTheLastRowToTheTopRenumbersTheSortOrders) {
    auto list = lookupList("iso");
    QStringList expected = titles(*list);
    expected.prepend(expected.takeLast());
    ASSERT_TRUE(list->moveItem(int(list->items().size()) - 1, 0));
    list->refreshView();
    EXPECT_EQ(titles(*list), expected);
    for (int row = 0; row < list->items().size(); ++row)
        EXPECT_EQ(list->items()[row].integer(QStringLiteral("sortOrder")), row + 1);
}

// Exactly one notification is posted per add. Its first argument is the list's notification name
// and its second is the new item's UUID.
TEST_F(LookupList, AddingPostsTheListsNotification) {
    QSignalSpy posted(&env.notifications, &NotificationCenter::posted);
    auto list = lookupList("camera-mode");
    const QString uuid = *list->saveItem({}, titled(QStringLiteral("Ramp")));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0][0].toString(), QStringLiteral("CameraModeTypeAddedNotification"));
    EXPECT_EQ(posted[0][1].toString(), uuid);
}

// saveToMasterChanged(true) stores "Y" under KESTRIXSaveToMasterFOrTStopTypes in the master data.
// The controllers made afresh further down still copy to the master, so the flag is read from that
// setting.
TEST_F(LookupList, SaveToMasterCopiesNewItemsUnderTheirUUIDOnceAndSeedsTheNextProduction) {
    auto list = lookupList("stop");
    list->saveToMasterChanged(true);
    EXPECT_EQ(master().settingValueForKey(QStringLiteral("KESTRIXSaveToMasterFOrTStopTypes")), QStringLiteral("Y"));
    const QString uuid = *list->saveItem({}, titled(QStringLiteral("T11")));
    auto masterList = lookupList("stop", true);
    ASSERT_EQ(titles(*masterList), QStringList{QStringLiteral("T11")});
    // The master copy keeps the production item's UUID rather than making a new one.
    EXPECT_EQ(masterList->items().first().uuid(), uuid);

    // A master item of that title already there: no second copy.
    ASSERT_TRUE(masterList->saveItem({}, titled(QStringLiteral("T22"))));
    // "t22" matches the master's "T22" when case is ignored, so no second master item is made.
    ASSERT_TRUE(lookupList("stop")->saveItem({}, titled(QStringLiteral("t22"))));
    list->saveToMasterChanged(false);
    // Saving to master is off again, so T16 stays in the production only and the master holds just
    // T11 and T22.
    ASSERT_TRUE(lookupList("stop")->saveItem({}, titled(QStringLiteral("T16"))));
    masterList->refreshView();
    EXPECT_EQ(titles(*masterList), (QStringList{QStringLiteral("T11"), QStringLiteral("T22")}));

    // The next production is seeded from the two master items, and the first one keeps T11's UUID.
    auto next = env.create(QStringLiteral("Next.kestrixss"));
    ASSERT_TRUE(next);
    const QList<Record> seeded = next->currentProduction()->store().select(QStringLiteral("tblForTStopType"));
    ASSERT_EQ(seeded.size(), 2);
    EXPECT_EQ(seeded.first().uuid(), uuid);
}

// The master row inserted here carries a different value in vizirivuDavuroUserUUID, so it is left
// out of this account's master list.
TEST_F(LookupList, MasterCopyIsTheAccountsOwnAndSeedsOnlyItsItems) {
    Record foreign = master().store().newRecord(QStringLiteral("tblMasterSelectType"));
    foreign.setValue(QStringLiteral("vizirivuDavuroUserUUID"), QStringLiteral("someone-else"));
    foreign.setValue(QStringLiteral("title"), QStringLiteral("Theirs"));
    master().insert(foreign);
    auto masterList = lookupList("select", true);
    EXPECT_TRUE(titles(*masterList).isEmpty());
    // The duplicate check only looks at this account's master items, so the other row's "Theirs"
    // does not block this title.
    ASSERT_TRUE(masterList->saveItem({}, titled(QStringLiteral("Theirs"))));  // not taken in our copy
    ASSERT_TRUE(masterList->saveItem({}, titled(QStringLiteral("Keeper"))));
    EXPECT_EQ(titles(*masterList), (QStringList{QStringLiteral("Theirs"), QStringLiteral("Keeper")}));
    // A master item has no production record referring to it, so it can be deleted.
    EXPECT_TRUE(masterList->canDeleteItem(masterList->items().first().uuid()));

    auto next = env.create(QStringLiteral("Next.kestrixss"));
    ASSERT_TRUE(next);
    QStringList seeded;
    // The items are read in sortOrder so that the seeded order can be compared with the master
    // order.
    for (const Record& item : next->currentProduction()->store().select(QStringLiteral("tblSelectType"), {}, {},
                                                                        QStringLiteral("sortOrder")))
        seeded << item.text(QStringLiteral("title"));
    EXPECT_EQ(seeded, (QStringList{QStringLiteral("Theirs"), QStringLiteral("Keeper")}));
    // The other account's row is never seeded: no item carries its UUID.
    EXPECT_EQ(next->currentProduction()->store().count(QStringLiteral("tblSelectType"),
                                                       QStringLiteral("selectTypeUUID=?"), {foreign.uuid()}),
              0);
}

// The flag chooses the new or edit wording: true gives "New" or "Add" depending on the list, and
// false gives "Edit". The master controller adds "Master" to the name.
TEST_F(LookupList, HeadingsNameTheListAndTheCopy) {
    EXPECT_EQ(lookupList("iso")->heading(true), QStringLiteral("New ISO Type"));
    EXPECT_EQ(lookupList("shot-look")->heading(false), QStringLiteral("Edit Shot Look Type"));
    EXPECT_EQ(lookupList("character-type")->heading(true), QStringLiteral("Add Character Type"));
    EXPECT_EQ(lookupList("character-type", true)->heading(false), QStringLiteral("Edit Master Character Type"));
}

}  // namespace
}  // namespace kestrix
