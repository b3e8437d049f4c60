/*
 * Tests the date-and-time question dialog through its widgets, with the clock, language and
 * default locale held fixed for each test. The fixture loads and shows a dialog in Italian dates
 * on a fake clock, so the label and time edit start at that clock's moment; tests then click its
 * buttons or emit the calendar's signal and read back the label, StartDate and result.
 * DateDialogAnswer is checked on its own as the function that turns label text and a time into the
 * answer, with NoDateAnswer meaning no date. The last test types on the open calendar in several
 * locales and accepts only today or the typed date.
 */
#include "data/upload/upload_hooks.h"
#include "shell/dialogs/frm_date.h"
#include "tests/support/calendar_typing.h"
#include "tests/support/default_locale.h"
#include "tests/support/fake_clock.h"
#include "tests/support/language_scope.h"
#include "text/date_math.h"
#include "text/typed_date.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
// The dialog in Italian dates, on a clock standing at 10 December 2026 09:15:20.
class DateDialogTest : public ::testing::Test {
protected:
    // The locale is set before Form_Load because the label is written as the default locale's
    // short date, day first in Italian, as "10/12/2026" shows. The clock is set first for the same
    // reason, since the dialog opens at its moment.
    void SetUp() override {
        QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
        clock.now = NaiveDateTime(2026, 12, 10, 9, 15, 20);
        dialog.Form_Load();
        dialog.show();
    }
    // Restores the system locale so later tests in the run do not inherit Italian dates.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Members are built in this order and destroyed in reverse, so the language and clock exist
    // before the dialog loads and outlive it.
    LanguageScope language;
    FakeClock clock;
    frmDate dialog;
};

TEST_F(DateDialogTest, OpensAtTodayAndNow) {
    EXPECT_EQ(dialog.lblDate->text(), QStringLiteral("10/12/2026"));
    EXPECT_EQ(dialog.dtpTime->time(), QTime(9, 15, 20));
    EXPECT_TRUE(dialog.monDate->isHidden());
    EXPECT_EQ(dialog.windowTitle(), ResString(3827));
    EXPECT_EQ(dialog.btnDate->accessibleName(), ResString(3830));
}

// The dialog says why it asks, and is wide enough for its whole title, in both languages
// (a window manager cuts a title wider than the window).
TEST(DateDialogQuestion, SaysWhyAndHoldsItsTitle) {
    // 0 and 1 are the two languages of the texts. Each pass builds its own scope, clock and
    // dialog, so nothing from one language carries into the other.
    for (int language : {0, 1}) {
        LanguageScope texts(language);
        FakeClock clock;
        clock.now = NaiveDateTime(2026, 12, 10, 9, 15, 20);
        frmDate dialog;
        dialog.Form_Load();
        dialog.show();
        ASSERT_NE(dialog.lblReason, nullptr) << language;
        EXPECT_TRUE(dialog.lblReason->isVisible()) << language;
        EXPECT_EQ(dialog.lblReason->text(), ResString(3991)) << language;
        EXPECT_EQ(dialog.accessibleDescription(), ResString(3991)) << language;
        EXPECT_EQ(dialog.windowTitle(), ResString(3827)) << language;
        const QFontMetrics metrics = dialog.fontMetrics();
        // The width must be at least twice the title's advance in the dialog's own font, a margin
        // well beyond the bare text.
        EXPECT_GE(dialog.width(), 2 * metrics.horizontalAdvance(dialog.windowTitle())) << language;
        // The whole paragraph shows: no line of it is cut off.
        EXPECT_GE(dialog.lblReason->height(),
                  dialog.lblReason->heightForWidth(dialog.lblReason->width()))
            << language;
    }
}

// A screen reader reads the date itself; "Data:" beside it describes it.
TEST_F(DateDialogTest, TheDateReadsOutAsItself) {
    QAccessible::setActive(true);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dialog.lblDate);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("10/12/2026"));
    EXPECT_EQ(face->text(QAccessible::Description), dialog.lblDateText->text());
    EXPECT_FALSE(dialog.lblDateText->text().isEmpty());
    // The buddy link is what ties the caption to the date label it describes.
    EXPECT_EQ(dialog.lblDateText->buddy(), dialog.lblDate);
}

// Every way out without a date gives 1 January 2001, the answer the caller takes as none.
TEST(DateDialogAnswer, NoDateGivesTheFirstOfJanuary2001) {
    LanguageScope language;
    FakeClock clock;
    clock.now = NaiveDateTime(2026, 12, 10, 9, 15, 20);
    const QDateTime none = NaiveDateTime(2001, 1, 1);
    // The no-date answer is a fixed naive date. It is checked once here so that each case below
    // can compare against it.
    ASSERT_EQ(NoDateAnswer(), none);
    const struct {
        const char* name;
        std::function<void(frmDate&)> leave;
    } cases[] = {
        {"Annulla", [](frmDate& d) { d.btnAnnulla->click(); }},
        {"Escape", [](frmDate& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](frmDate& d) { d.close(); }},
        {"OK with no date",
         [](frmDate& d) {
             // Text that reads as no date makes OK answer as Annulla does; the "" and 31/02/2014
             // rows of the next test show the same rule.
             d.lblDate->setText(QStringLiteral("no date"));
             d.btnOk->click();
         }},
    };
    for (const auto& c : cases) {
        // A fresh dialog for each case, since every way out closes the one before.
        frmDate dialog;
        dialog.Form_Load();
        dialog.show();
        c.leave(dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_EQ(dialog.StartDate(), none) << c.name;
    }
}

// DateDialogAnswer reads the label in the given locale and puts the picked time on that day. An
// impossible day such as 31 February, or an empty label, gives the no-date answer rather than a
// rolled-over date. The leap day 29/02/2012 is accepted.
TEST(DateDialogAnswer, TheLabelsDateAtThePickedTime) {
    const QLocale italian(QStringLiteral("it_IT"));
    const struct {
        const char* label;
        QTime time;
        QDateTime answer;
    } cases[] = {
        {"15/03/2014", QTime(8, 30, 5), NaiveDateTime(2014, 3, 15, 8, 30, 5)},
        {"29/02/2012", QTime(0, 0), NaiveDateTime(2012, 2, 29)},
        {"31/12/2099", QTime(23, 59, 59), NaiveDateTime(2099, 12, 31, 23, 59, 59)},
        {"31/02/2014", QTime(8, 30, 5), NoDateAnswer()},
        {"", QTime(8, 30, 5), NoDateAnswer()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateDialogAnswer(QString::fromLatin1(c.label), c.time, italian), c.answer)
            << c.label;
}

TEST_F(DateDialogTest, APickedDayAndTimeAreTheAnswer) {
    dialog.btnDate->click();
    ASSERT_FALSE(dialog.monDate->isHidden());
    EXPECT_EQ(dialog.monDate->selectedDate(), QDate(2026, 12, 10));
    // The calendar's clicked signal is emitted directly, as a click on a day would emit it. A
    // choice hides the calendar and writes the label in the Italian short form.
    emit dialog.monDate->clicked(QDate(2014, 3, 15));
    EXPECT_TRUE(dialog.monDate->isHidden());
    EXPECT_EQ(dialog.lblDate->text(), QStringLiteral("15/03/2014"));
    dialog.dtpTime->setTime(QTime(8, 30, 5));
    dialog.btnOk->click();
    EXPECT_EQ(dialog.StartDate(), NaiveDateTime(2014, 3, 15, 8, 30, 5));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Reopening the calendar starts at the chosen date; closing it without a choice keeps it.
TEST_F(DateDialogTest, ClosingTheCalendarWithoutAChoiceKeepsTheDate) {
    dialog.btnDate->click();
    emit dialog.monDate->clicked(QDate(2014, 3, 15));
    dialog.btnDate->click();
    EXPECT_FALSE(dialog.monDate->isHidden());
    EXPECT_EQ(dialog.monDate->selectedDate(), QDate(2014, 3, 15));
    // setSelectedDate moves the selection without emitting clicked, so the label must stay at
    // 15/03/2014 when the button closes the calendar.
    dialog.monDate->setSelectedDate(QDate(2014, 4, 1)); // browsing is no choice
    dialog.btnDate->click();
    EXPECT_TRUE(dialog.monDate->isHidden());
    EXPECT_EQ(dialog.lblDate->text(), QStringLiteral("15/03/2014"));
}
} // namespace

// A date typed on the open calendar is the typed date or none at all: OK never hands a date
// misread from the typed text to the download.
TEST(DateDialogCalendar, ADateTypedOnTheCalendarIsReadRightOrNotAtAll) {
    LanguageScope language;
    FakeClock clock;
    clock.now = NaiveDateTime(2026, 12, 10, 9, 15, 20);
    const QDate today(2026, 12, 10);
    const QDate typed = CalendarTypedDate;
    for (const auto& c : CalendarTypings) {
        // The default locale is set for this pass only, so each typing meets the date format of
        // its own locale.
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        frmDate dialog;
        dialog.Form_Load();
        dialog.show();
        dialog.btnDate->click();
        ASSERT_FALSE(dialog.monDate->isHidden());
        TypeOnCalendar(dialog.monDate, QLatin1String(c.typed));
        const QDate label = ReadTypedDate(dialog.lblDate->text());
        // Either the calendar took nothing and the label still shows today, or it took exactly the
        // typed date; any third date would be a misreading.
        EXPECT_TRUE(label == today || label == typed)
            << c.locale << " " << c.typed << ": " << dialog.lblDate->text().toStdString();
        dialog.btnOk->click();
        const QDate answer = dialog.StartDate().date();
        // The same rule holds for what OK hands on, read back through StartDate.
        EXPECT_TRUE(answer == today || answer == typed)
            << c.locale << " " << c.typed << ": " << answer.toString(Qt::ISODate).toStdString();
    }
}
