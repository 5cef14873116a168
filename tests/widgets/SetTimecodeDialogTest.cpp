/*
 * Exercises SetTimecodeDialog through its named child widgets: the frame-rate combo, the four
 * digit fields, the Set button and the captured-instant label. Each test gets a fresh controller
 * over a temporary settings file and a dialog built on it. The helpers look widgets up by object
 * name, so a renamed widget turns into a null pointer there. Validation messages go through
 * ScriptedUserInterface, so ui.last() shows what the dialog told the user, while the controller's
 * timecode shows whether anything was stored.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppController.h"
#include "settings/UserDefaults.h"
#include "timecode/SetTimecodeDialog.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

class SetTimecodeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        dialog = std::make_unique<SetTimecodeDialog>(*app);
    }

    // findChild returns null when no QLineEdit carries that name.
    QLineEdit* field(const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* setButton() { return dialog->findChild<QPushButton*>(QStringLiteral("set")); }

    // The rate is chosen first, then each field is filled with setText, which, as the Set-button
    // test shows, updates the button as it goes.
    void type(int typeIndex, const QString& hours, const QString& minutes, const QString& seconds,
              const QString& frames) {
        dialog->findChild<QComboBox*>(QStringLiteral("type"))->setCurrentIndex(typeIndex);
        field("hours")->setText(hours);
        field("minutes")->setText(minutes);
        field("seconds")->setText(seconds);
        field("frames")->setText(frames);
    }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
    std::unique_ptr<SetTimecodeDialog> dialog;
};

TEST_F(SetTimecodeDialogTest, OffersTheFiveFrameRatesInTypeOrder) {
    const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("type"));
    QStringList names;
    for (int i = 0; i < types->count(); ++i) names << types->itemText(i);
    EXPECT_EQ(names, (QStringList{QStringLiteral("24 fps"), QStringLiteral("25 fps"), QStringLiteral("30 fps"),
                                  QStringLiteral("30 drop frame"), QStringLiteral("24 drop frame")}));
}

// Typed as read off the slate, the digits move on by themselves from field to field.
TEST_F(SetTimecodeDialogTest, EightDigitsTypedFillAllFourFields) {
    // The dialog is shown so focus can move. Each digit is sent to whichever widget holds focus at
    // that moment, so the fields read 14, 00, 00 and 12 only if focus moves on after every two
    // digits.
    dialog->show();
    field("hours")->setFocus();
    for (const QChar digit : QStringLiteral("14000012")) QTest::keyClicks(dialog->focusWidget(), QString(digit));
    EXPECT_EQ(field("hours")->text(), QStringLiteral("14"));
    EXPECT_EQ(field("minutes")->text(), QStringLiteral("00"));
    EXPECT_EQ(field("seconds")->text(), QStringLiteral("00"));
    EXPECT_EQ(field("frames")->text(), QStringLiteral("12"));
    EXPECT_TRUE(setButton()->isEnabled());
}

TEST_F(SetTimecodeDialogTest, SetIsAvailableOnlyWhileAllFourFieldsHoldDigits) {
    // With the frames field left empty, three filled fields are not enough. A single digit such as
    // 5 counts as filled.
    EXPECT_FALSE(setButton()->isEnabled());
    type(0, QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), QString());
    EXPECT_FALSE(setButton()->isEnabled());
    field("frames")->setText(QStringLiteral("5"));
    EXPECT_TRUE(setButton()->isEnabled());
}

TEST_F(SetTimecodeDialogTest, LeavingAFieldWritesItWithTwoDigits) {
    field("minutes")->setText(QStringLiteral("7"));
    // On editingFinished a single digit is padded, so 7 becomes 07.
    emit field("minutes")->editingFinished();
    EXPECT_EQ(field("minutes")->text(), QStringLiteral("07"));
}

TEST_F(SetTimecodeDialogTest, FieldsAcceptDigitsOnly) {
    EXPECT_FALSE(field("hours")->validator() == nullptr);
    QString text = QStringLiteral("1a");
    int position = 0;
    // 1a is rejected outright as Invalid rather than Intermediate, so a letter can never stay in
    // the field.
    EXPECT_EQ(field("hours")->validator()->validate(text, position), QValidator::Invalid);
}

TEST_F(SetTimecodeDialogTest, Frames24At24FpsIsRefusedAndTheFramesReset) {
    // At 24 fps frames run from 0 to 23, so 24 is refused. The frames field is reset to 00, the
    // controller's timecode type stays 0 and the dialog is not accepted.
    type(0, QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("24"));
    setButton()->click();
    ASSERT_NE(ui.last(), nullptr);
    EXPECT_EQ(ui.last()->title, QStringLiteral("Timecode"));
    EXPECT_EQ(ui.last()->message, QStringLiteral("Frames must be from 0 to 23."));
    EXPECT_EQ(field("frames")->text(), QStringLiteral("00"));
    EXPECT_EQ(app->timecode().timecodeType(), 0);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

TEST_F(SetTimecodeDialogTest, HoursOutOfRangeAreRefusedAndKeptAsTyped) {
    // Hours run from 0 to 24. On an hours error the typed 25 stays, and the frames field keeps its
    // 10; only a frames error resets the frames.
    type(0, QStringLiteral("25"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("10"));
    setButton()->click();
    EXPECT_EQ(ui.last()->message, QStringLiteral("Hours must be from 0 to 24."));
    EXPECT_EQ(field("hours")->text(), QStringLiteral("25"));
    EXPECT_EQ(field("frames")->text(), QStringLiteral("10"));
}

TEST_F(SetTimecodeDialogTest, Frames24At24DropFrameIsStoredWithTheCapturedInstant) {
    // capture() records the current instant and replaces the Not captured label.
    dialog->capture();
    const QDateTime captured = *dialog->capturedInstant();
    EXPECT_NE(dialog->findChild<QLabel*>(QStringLiteral("captured"))->text(), QStringLiteral("Not captured"));
    // Index 4 is 24 drop frame, which the controller stores as type 5. There a frames value of 24
    // is accepted, where at 24 fps it was refused.
    type(4, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("24"));
    setButton()->click();
    EXPECT_EQ(ui.last()->message, QStringLiteral("Timecode has been set."));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(app->timecode().timecodeType(), 5);
    EXPECT_EQ(app->timecode().referenceFields(), (TimecodeFields{1, 2, 3, 24}));
    // The instants are compared in whole seconds, so a difference in milliseconds is not counted.
    EXPECT_EQ(app->timecode().timecodeStart()->toSecsSinceEpoch(), captured.toSecsSinceEpoch());
}

}  // namespace
