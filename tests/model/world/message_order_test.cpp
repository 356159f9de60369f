// message_order_test.cpp - message lists put the newest first, then the
// higher priority and the higher id in either direction.
#include "model/world/mail_message.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ptr_array.h"

TEST(MessageOrder, DateThenPriorityThenIdTheLargerFirst)
{
    MAIL_MESSAGE messages[4];
    // Message 1 is the oldest but has the highest priority, which shows that the date decides
    // first. Messages 2 and 4 tie on both date and priority.
    const int days[] = {3, 5, 5, 5};
    const uint8_t priorities[] = {9, 1, 2, 1};
    PTRARRAY list;
    for (int i = 0; i < 4; ++i) {
        messages[i].id = i + 1;
        messages[i].date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(days[i]));
        messages[i].priority = priorities[i];
        list.add(&messages[i]);
    }
    const auto ids = [&] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count(); ++i)
            out.push_back(list.get_as<MAIL_MESSAGE>(i)->id);
        return out;
    };
    // Day 5 comes first: id 3 by priority 2, then 4 before 2 by id.
    list.sort(compare_messages_by_date, 0);
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 4, 2, 1}));
    // The flag turns round the dates alone, so 3, 4, 2 keep their order.
    list.sort(compare_messages_by_date, 1);
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 3, 4, 2}));
}
