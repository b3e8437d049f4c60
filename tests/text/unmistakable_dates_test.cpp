#include "text/unmistakable_dates.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

// The one order of day and month for all of a file's dates: the first text that only one
// order reads settles it; texts that both orders read, or neither, and texts without a
// numeric day and month say nothing, and the reader's locale decides.
TEST(FileDateOrder, TheFirstTextThatOnlyOneOrderReadsSettlesIt) {
    using O = DayMonthOrder;
    const std::optional<O> unsettled;
    const struct {
        std::initializer_list<const char16_t*> texts;
        std::optional<O> settled;
    } cases[] = {
        {{}, unsettled},
        {{u"04/03/2026 21:15:07"}, unsettled},
        {{u"3/4/2026 9:15:07 PM", u"04.03.2026"}, unsettled},
        {{u"13/03/2026 21:15:07"}, O::DayFirst},
        {{u"3/13/2026 9:15:07 PM"}, O::MonthFirst},
        {{u"04.13.2026"}, O::MonthFirst},
        {{u"13-03-26"}, O::DayFirst},
        {{u" 04/03/2026 21:15:07", u"13/03/2026 00:00:03"}, O::DayFirst},
        {{u"03/14/2026", u"13/03/2026"}, O::MonthFirst},
        // Nothing to tell: year first, month names, no order gives a date, no date.
        {{u"2026-03-13 09:15", u"2026/03/13"}, unsettled},
        {{u"13 Mar 2026 21:15:07", u"March 13, 2026"}, unsettled},
        {{u"31/04/2026", u"13/13/2026", u"21:15:07", u"yesterday"}, unsettled},
    };
    for (const auto& c : cases) {
        FileDateOrder order;
        for (const char16_t* text : c.texts)
            order.Consider(QStringView(text));
        EXPECT_EQ(order.Settled(), c.settled) << c.texts.size();
        EXPECT_EQ(order.Order(QLocale(QStringLiteral("en_US"))), c.settled.value_or(O::MonthFirst))
            << c.texts.size();
        EXPECT_EQ(order.Order(QLocale(QStringLiteral("it_IT"))), c.settled.value_or(O::DayFirst))
            << c.texts.size();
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
