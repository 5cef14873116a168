/*
 * Tests the attachment store, and the views built on it, against a fresh document per test. The
 * tests cover what addFile refuses, thumbnails and the pixel limit, name sanitising when saving,
 * private attachments, the drop, remove and edit flows of AttachmentsViewController, and
 * participant head shots. Each store call returns an AttachmentOutcome whose done flag, message
 * and value (a uuid or a path) the tests inspect. The tests then read back what was kept through
 * list, listing and content.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <sys/stat.h>

#include "MediaFixtures.h"
#include "TestEnvironment.h"
#include "attachments/AttachmentLimits.h"
#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsViewController.h"
#include "attachments/ParticipantHeadShot.h"
#include "model/Production.h"
#include "model/RecordStore.h"

namespace kestrix {

using namespace Qt::StringLiterals;
namespace {

// Every attachment in these tests is filed under this scene uuid; no scene row is added for it
// here.
const QString kScene = QStringLiteral("0f6c1f0e-2b7c-4c55-9a57-000000000001");

class AttachmentTest : public ::testing::Test {
protected:
    // Each test gets its own document, so attachments from one test never show up in another.
    AttachmentTest() : document(env.create(QStringLiteral("Attachments.kestrixss"))) {}

    Production& production() { return *document->currentProduction(); }

    // Uses EXPECT rather than ASSERT so the function still returns the path. The QFile closes when
    // it goes out of scope, which flushes the bytes before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = env.path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
};

TEST_F(AttachmentTest, RefusesWhatIsNotARegularFileOrIsTooLargeWithoutChangingAnything) {
    QDir(env.dir.path()).mkdir(QStringLiteral("folder"));
    const QString fifo = env.path(QStringLiteral("pipe"));
    // A FIFO is a path that exists but is not a regular file, so it tests the check made before
    // any read.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile large(env.path(QStringLiteral("large.mov")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // resize extends the file to one byte past kMostBytes without writing the bytes one by one.
    ASSERT_TRUE(large.resize(attachmentlimits::kMostBytes + 1));
    large.close();
    const std::pair<QString, QString> cases[] = {
        {env.path(QStringLiteral("folder")), QStringLiteral("folder is not a regular file and cannot be attached.")},
        {fifo, QStringLiteral("pipe is not a regular file and cannot be attached.")},
        {large.fileName(), QStringLiteral("large.mov is larger than the 50 MB an attachment may have.")},
        {env.path(QStringLiteral("absent.txt")), QStringLiteral("does not exist.")},
    };
    AttachmentStore store(production());
    for (const auto& [path, message] : cases) {
        const AttachmentOutcome outcome = store.addFile(kScene, path, {}, false);
        EXPECT_FALSE(outcome.done);
        EXPECT_TRUE(outcome.message.endsWith(message)) << outcome.message.toStdString();
    }
    // None of the refused files left an attachment behind.
    EXPECT_TRUE(store.list(kScene).isEmpty());
}

TEST_F(AttachmentTest, ImageOverThePixelLimitIsAttachedWithoutThumbnail) {
    AttachmentStore store(production());
    // The bomb PNG is still attached, but it is listed without a thumbnail.
    const AttachmentOutcome bomb = store.addFile(kScene, writeFile(QStringLiteral("bomb.png"), test::bombPng()), {}, false);
    ASSERT_TRUE(bomb.done) << bomb.message.toStdString();
    const AttachmentOutcome photo =
        store.addFile(kScene, writeFile(QStringLiteral("wide.png"), test::pngOf(QImage(1000, 500, QImage::Format_RGB32))), {}, false);
    ASSERT_TRUE(photo.done);
    const QList<AttachmentListing> listed = store.list(kScene);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_FALSE(listed[0].hasThumbnail);
    EXPECT_EQ(listed[0].mimeType, QStringLiteral("image/png"));
    EXPECT_TRUE(listed[1].hasThumbnail);
    // Listings follow the order the files were added. The 1000x500 photo is thumbnailed at
    // 256x128, which keeps its 2:1 shape.
    EXPECT_EQ(store.thumbnail(photo.value).size(), QSize(256, 128));
}

TEST_F(AttachmentTest, SavedCopyIsByteIdenticalUnderASanitisedNameAndNotExecutable) {
    QByteArray bytes(100000, Qt::Uninitialized);
    // Random content shows that the saved copy keeps every byte, not just text.
    for (char& b : bytes) b = char(QRandomGenerator::global()->bounded(256));
    AttachmentStore store(production());
    const AttachmentOutcome added =
        store.addContent(kScene, bytes, QStringLiteral("../../.hidden/evil\x01name.sh"), {}, false);
    ASSERT_TRUE(added.done);
    // The directory parts of the name are dropped and the control character becomes an underscore.
    EXPECT_EQ(store.listing(added.value)->description, QStringLiteral("evil_name.sh"));
    QDir(env.dir.path()).mkdir(QStringLiteral("out"));
    const AttachmentOutcome saved = store.saveTo(added.value, env.path(QStringLiteral("out")));
    ASSERT_TRUE(saved.done) << saved.message.toStdString();
    EXPECT_EQ(saved.value, env.path(QStringLiteral("out/evil_name.sh")));
    EXPECT_EQ(test::TestEnvironment::bytes(saved.value), bytes);
    EXPECT_FALSE(QFileInfo(saved.value).isExecutable());
    // A second save to the same folder fails rather than replacing the first copy.
    EXPECT_FALSE(store.saveTo(added.value, env.path(QStringLiteral("out"))).done);  // never overwrites
}

TEST_F(AttachmentTest, PrivateAttachmentExistsOnlyForItsOwner) {
    AttachmentStore store(production());
    // The last argument marks the attachment private to the current user.
    const AttachmentOutcome added = store.addContent(kScene, "notes", QStringLiteral("notes.txt"), {}, true);
    ASSERT_TRUE(added.done) << added.message.toStdString();
    ASSERT_EQ(store.list(kScene).size(), 1);
    const std::optional<Record> owner = production().currentUser();
    Record someoneElse = production().newRecord(QStringLiteral("tblParticipant"));
    // A participant record that is never saved is enough to become the current user for the check.
    someoneElse.setUuid(QStringLiteral("11111111-2222-3333-4444-555555555555"));
    production().setCurrentUser(someoneElse);
    EXPECT_TRUE(store.list(kScene).isEmpty());
    EXPECT_FALSE(store.content(added.value));
    // For anyone but the owner, the attachment is hidden from list, its content is empty and
    // removing it fails.
    EXPECT_FALSE(store.remove(added.value).done);
    production().setCurrentUser(owner);
    EXPECT_EQ(store.content(added.value), QByteArray("notes"));
}

class AttachmentsViewTest : public AttachmentTest {
protected:
    // The controller is initialised after the base constructor has created the document that
    // production() reads.
    AttachmentsViewController controller{production(), env.ui, env.notifications, kScene};
};

TEST_F(AttachmentsViewTest, DropsTextAndScalesDroppedPictures) {
    EXPECT_TRUE(controller.dropText(QStringLiteral("Bring the red scarf.")));
    // The dropped 4096x1024 picture is stored at 2048x512, half on each side, and the text drop is
    // stored as text/plain.
    EXPECT_TRUE(controller.dropImage(QImage(4096, 1024, QImage::Format_RGB32)));
    const QList<AttachmentListing> listed = controller.attachments();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].mimeType, QStringLiteral("text/plain"));
    const QImage stored = QImage::fromData(*AttachmentStore(production()).content(listed[1].uuid));
    EXPECT_EQ(stored.size(), QSize(2048, 512));
}

TEST_F(AttachmentsViewTest, DroppedFilesAreAddedOneByOneAndTheRefusedNamed) {
    const QString good = writeFile(QStringLiteral("call sheet.pdf"), "%PDF-1.4");
    // The drop still succeeds with the directory refused. The good file is added and the alert
    // names the refusal.
    EXPECT_TRUE(controller.dropFiles({good, env.dir.path()}));
    EXPECT_EQ(controller.attachments().size(), 1);
    ASSERT_TRUE(env.ui.last());
    EXPECT_TRUE(env.ui.last()->message.contains(QStringLiteral("not a regular file")));
}

TEST_F(AttachmentsViewTest, RemoveAsksFirst) {
    ASSERT_TRUE(controller.dropText(QStringLiteral("x")));
    const QString uuid = controller.attachments().first().uuid;
    // A No answer keeps the attachment, and the exact question asked is checked.
    env.ui.answerButton(QStringLiteral("No"));
    EXPECT_FALSE(controller.removeAttachment(uuid));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Are you sure you want to delete this attachment?"));
    EXPECT_EQ(controller.attachments().size(), 1);
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_TRUE(controller.removeAttachment(uuid));
    EXPECT_TRUE(controller.attachments().isEmpty());
}

// Edit Content reads back our own working copy, never the original path.
TEST_F(AttachmentsViewTest, EditedContentComesFromTheWorkingCopyAndIsKeptWhenItIsGone) {
    const QString original = writeFile(QStringLiteral("plan.txt"), "first");
    ASSERT_TRUE(controller.dropFiles({original}));
    // Deleting the original shows that editContent builds its copy from the stored content.
    QFile::remove(original);
    const QString uuid = controller.attachments().first().uuid;
    const QString copy = controller.editContent(uuid);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(test::TestEnvironment::bytes(copy), QByteArray("first"));
    // The copy is replaced with new content, and contentEdited then stores it.
    QFile::remove(copy);
    QFile edited(copy);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("second");
    edited.close();
    EXPECT_TRUE(controller.contentEdited(uuid));
    EXPECT_EQ(AttachmentStore(production()).content(uuid), QByteArray("second"));
    QFile::remove(copy);
    // With the copy gone, contentEdited fails with an alert and the stored content stays "second".
    EXPECT_FALSE(controller.contentEdited(uuid));
    EXPECT_TRUE(env.ui.last()->message.startsWith(QStringLiteral("The edited copy is gone")));
    EXPECT_EQ(AttachmentStore(production()).content(uuid), QByteArray("second"));
}


TEST_F(AttachmentTest, AHeadShotReplacesTheOldOneAndRefusesWhatIsNoPicture) {
    const QString participant = production().currentUser()->uuid();
    ParticipantHeadShot headShot(production(), participant);
    const QString first = writeFile(QStringLiteral("face.png"), test::pngOf(QImage(600, 800, QImage::Format_RGB32)));
    const AttachmentOutcome set = headShot.setFromFile(first);
    ASSERT_TRUE(set.done) << set.message.toStdString();
    // The 600x800 picture gets a thumbnail 256 high.
    EXPECT_EQ(headShot.thumbnail().height(), 256);
    const AttachmentOutcome replaced = headShot.setFromFile(first);
    ASSERT_TRUE(replaced.done);
    EXPECT_EQ(production().get(u"tblParticipant"_s, participant)->text(u"headShotAttachmentUUID"_s), replaced.value);
    // Setting a head shot again points the participant at the new attachment, and the old one no
    // longer counts as undeleted.
    EXPECT_EQ(production().store().count(u"tblAttachment"_s, u"attachmentUUID = ? AND DeletedFlag = 0"_s, {set.value}), 0)
        << "the old picture goes";

    // A text file and the bomb PNG are each refused, and the participant keeps the head shot set
    // before.
    for (const QString& refused : {writeFile(QStringLiteral("notes.txt"), "not a face"),
                                   writeFile(QStringLiteral("bomb.png"), test::bombPng())}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_FALSE(headShot.setFromFile(refused).done);
        EXPECT_EQ(production().get(u"tblParticipant"_s, participant)->text(u"headShotAttachmentUUID"_s),
                  replaced.value);
    }
}

}  // namespace
}  // namespace kestrix
