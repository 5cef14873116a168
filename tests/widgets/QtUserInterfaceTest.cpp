/*
 * Checks how QtUserInterface turns caller-given button names into a real QMessageBox and turns the
 * click back into an answer, how it builds a file name filter, and that FormDialog keeps OK
 * disabled until its required fields are filled. alert runs a modal loop, so each test first
 * queues a zero-delay timer. The timer fires inside that loop, finds the box through
 * activeModalWidget, records the buttons left to right and clicks one. The expected answer is the
 * 1-based position of the clicked button in the list the caller gave, not its position on screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "ui/FormDialog.h"
#include "ui/QtUserInterface.h"

using namespace kestrix;

namespace {

// The message box's buttons from left to right.
QList<QAbstractButton*> buttonsInReadingOrder(QMessageBox* box) {
    // buttons() does not follow screen order, so the buttons are sorted by the x of each button's
    // top-left corner mapped into the box.
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    return buttons;
}

TEST(QtUserInterfaceTest, AlertShowsTheButtonsInTheGivenOrderAndAnswersThePositionClicked) {
    QtUserInterface ui;
    QStringList shown;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        const QList<QAbstractButton*> buttons = buttonsInReadingOrder(box);
        for (QAbstractButton* button : buttons) shown << button->text();
        // Clicks the second button from the left, which shows Yes. YES is second in the given
        // list, so the answer is 2.
        buttons.at(1)->click();
    });
    const int answer = ui.alert(QStringLiteral("Close Production"), QStringLiteral("Close it?"),
                                {QStringLiteral("NO"), QStringLiteral("YES"), QStringLiteral("Later")});
    EXPECT_EQ(title, QStringLiteral("Close Production"));
    // Texts are shown in title case whatever case was given, so NO reads No, and Later keeps its
    // place after Yes.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("No"), QStringLiteral("Yes"), QStringLiteral("Later")}));
    EXPECT_EQ(answer, 2);
}

// Every question shows No before Yes in one case, and answers the position
// the caller gave.
TEST(QtUserInterfaceTest, YesAndNoReadTheSameInEveryAlert) {
    struct Case {
        QStringList given;
        int clickedFromLeft;
        int answer;
    };
    // In the second case, YES,NO is shown as No,Yes, and clicking Yes at screen position 1 answers
    // 1, its place in the given list. In the third case, clicking No at position 0 answers 2.
    const Case cases[] = {
        {{QStringLiteral("NO"), QStringLiteral("YES")}, 1, 2},
        {{QStringLiteral("YES"), QStringLiteral("NO")}, 1, 1},
        {{QStringLiteral("Yes"), QStringLiteral("No")}, 0, 2},
    };
    for (const Case& c : cases) {
        QtUserInterface ui;
        QStringList shown;
        // The lambda captures c and shown by reference, which is sound because alert does not
        // return until the timer has clicked.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QList<QAbstractButton*> buttons = buttonsInReadingOrder(box);
            for (QAbstractButton* button : buttons) shown << button->text();
            buttons.at(c.clickedFromLeft)->click();
        });
        EXPECT_EQ(ui.alert(QStringLiteral("Question"), QStringLiteral("Sure?"), c.given), c.answer) << c.given.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(shown, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")})) << c.given.join(QLatin1Char(',')).toStdString();
    }
}

TEST(QtUserInterfaceTest, EscapeAnswersTheNoButton) {
    QtUserInterface ui;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The escape button is No, which is second in the given YES,NO list, so the answer is 2.
        box->escapeButton()->click();
    });
    EXPECT_EQ(ui.alert(QStringLiteral("Add Episode"), QStringLiteral("Add one?"),
                       {QStringLiteral("YES"), QStringLiteral("NO")}),
              2);
}

TEST(QtUserInterfaceTest, ProductionFilesAreFilteredByTheirExtension) {
    EXPECT_EQ(QtUserInterface::nameFilterFor({QStringLiteral("kestrixss")}),
              QStringLiteral("Kestrix S production (*.kestrixss)"));
}

// Each field lists a key, a label, a default, its choices and whether it is required. The casts
// below assume a field with choices is edited in a combo box and one without choices in a line
// edit.
TEST(FormDialogTest, AnswersTheValuesInFieldOrderOnceTheRequiredFieldsAreFilled) {
    FormRequest request;
    request.title = QStringLiteral("File Owner");
    request.fields = {{QStringLiteral("firstName"), QStringLiteral("First name"), {}, {}, true},
                      {QStringLiteral("department"),
                       QStringLiteral("Department"),
                       QStringLiteral("Camera"),
                       {QStringLiteral("Camera"), QStringLiteral("Continuity")},
                       true},
                      {QStringLiteral("email"), QStringLiteral("E-mail"), {}, {}, false}};
    FormDialog dialog(request);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // OK starts disabled because the required first name is empty, even though the department
    // already holds its default.
    EXPECT_FALSE(ok->isEnabled());
    qobject_cast<QLineEdit*>(dialog.editorAt(0))->setText(QStringLiteral("Ada"));
    qobject_cast<QComboBox*>(dialog.editorAt(1))->setCurrentIndex(1);
    EXPECT_TRUE(ok->isEnabled());
    // Values come back in field order, with the untouched optional e-mail as a null QString.
    EXPECT_EQ(dialog.values(), (std::vector<QString>{QStringLiteral("Ada"), QStringLiteral("Continuity"), QString()}));
}

}  // namespace
