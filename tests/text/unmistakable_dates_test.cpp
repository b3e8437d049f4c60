#include "text/unmistakable_dates.h"

#include "text/file_text_locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

// The one order of day and month for all of a file's dates: the first text that only one
// order reads settles it; texts that both orders read, or neither, and texts without a
// numeric day and month leave it to the form of the file's numeric dates (a date with "."
// is day first, a 12-hour time with AM/PM month first, a 24-hour time day first) and,
// where that says nothing either, to the reader's locale.
TEST(FileDateOrder, TheFileDatesSettleItElseTheirFormElseTheReader) {
    using O = DayMonthOrder;
    const std::optional<O> unsettled;
    const struct {
        std::initializer_list<const char16_t*> texts;
        std::optional<O> settled; // by the dates alone
        O enUs;                   // read under en_US
        O itIt;                   // read under it_IT
    } cases[] = {
        {{}, unsettled, O::MonthFirst, O::DayFirst},
        {{u"13/03/2026 21:15:07"}, O::DayFirst, O::DayFirst, O::DayFirst},
        {{u"3/13/2026 9:15:07 PM"}, O::MonthFirst, O::MonthFirst, O::MonthFirst},
        {{u"04.13.2026"}, O::MonthFirst, O::MonthFirst, O::MonthFirst},
        {{u"13-03-26"}, O::DayFirst, O::DayFirst, O::DayFirst},
        {{u" 04/03/2026 21:15:07", u"13/03/2026 00:00:03"}, O::DayFirst, O::DayFirst, O::DayFirst},
        {{u"03/14/2026", u"13/03/2026"}, O::MonthFirst, O::MonthFirst, O::MonthFirst},
        // The dates outweigh the form of the text before them.
        {{u"03/04/2026 9:15 PM", u"14/03/2026 21:15"}, O::DayFirst, O::DayFirst, O::DayFirst},
        // The form of the first numeric date with a time, or with ".", settles it.
        {{u"04/03/2026 21:15:07"}, unsettled, O::DayFirst, O::DayFirst},
        {{u"04/03/2026 09:15"}, unsettled, O::DayFirst, O::DayFirst},
        {{u"3/4/2026 9:15:07 PM"}, unsettled, O::MonthFirst, O::MonthFirst},
        {{u"3/4/2026 9:15:07 am"}, unsettled, O::MonthFirst, O::MonthFirst},
        {{u"3/4/2026 9:15:07 PM", u"04.03.2026"}, unsettled, O::MonthFirst, O::MonthFirst},
        {{u"04.03.2026"}, unsettled, O::DayFirst, O::DayFirst},
        {{u"04/03/2026", u"05/03/2026 01:00:00"}, unsettled, O::DayFirst, O::DayFirst},
        {{u"2026-03-04 09:15 PM", u"04-03-2026 21:15"}, unsettled, O::DayFirst, O::DayFirst},
        // Nothing to tell: no time, year first, month names, no order gives a date, no date.
        {{u"04/03/2026", u"05/03/2026"}, unsettled, O::MonthFirst, O::DayFirst},
        {{u"2026-03-13 09:15", u"2026/03/13 9:15 PM"}, unsettled, O::MonthFirst, O::DayFirst},
        {{u"13 Mar 2026 21:15:07", u"March 13, 2026 9:15 PM"},
         unsettled,
         O::MonthFirst,
         O::DayFirst},
        {{u"15.30.00", u"04/03/2026"}, unsettled, O::MonthFirst, O::DayFirst},
        {{u"31/04/2026", u"13/13/2026", u"21:15:07", u"yesterday"},
         unsettled,
         O::MonthFirst,
         O::DayFirst},
    };
    for (const auto& c : cases) {
        FileDateOrder order;
        QString texts;
        for (const char16_t* text : c.texts) {
            order.Consider(QStringView(text));
            texts += QString::fromUtf16(text) + u'|';
        }
        EXPECT_EQ(order.Settled(), c.settled) << texts.toStdString();
        EXPECT_EQ(order.Order(QLocale(QStringLiteral("en_US"))), c.enUs) << texts.toStdString();
        EXPECT_EQ(order.Order(QLocale(QStringLiteral("it_IT"))), c.itIt) << texts.toStdString();
    }
}

// A locale that writes day first with a 12-hour time, or month first with a 24-hour one,
// still reads its own files as it wrote them.
TEST(FileDateOrder, EachLocaleReadsItsOwnFileBack) {
    const QDateTime when(QDate(2026, 3, 4), QTime(21, 15, 7), Qt::UTC);
    for (const char* name : {"C", "it_IT", "en_GB", "en_US", "de_DE", "en_AU", "en_IN", "es_US",
                             "nl_NL", "fr_FR", "ru_RU", "ja_JP", "ko_KR", "zh_CN", "ar_EG"}) {
        const FileTextLocale own{QLocale(QLatin1String(name))};
        const QString text = own.DateTimeText(when);
        QDateTime read;
        EXPECT_TRUE(own.ParseDateTime(text, &read)) << name << " " << text.toStdString();
        EXPECT_EQ(read, when) << name << " " << text.toStdString();
    }
}

TEST(FileDateOrder, EachLocaleOwnOrder) {
    const struct {
        const char* locale;
        DayMonthOrder order;
    } cases[] = {
        {"C", DayMonthOrder::DayFirst},     {"it_IT", DayMonthOrder::DayFirst},
        {"en_GB", DayMonthOrder::DayFirst}, {"en_US", DayMonthOrder::MonthFirst},
        {"de_DE", DayMonthOrder::DayFirst}, {"ja_JP", DayMonthOrder::MonthFirst},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleDayMonthOrder(QLocale(QLatin1String(c.locale))), c.order) << c.locale;
}
