// sim_interrupt_test.cpp - the first reason to stop stands until it is
// lowered; only then does the next one get in.
#include "model/world/sim_interrupt.h"

#include <gtest/gtest.h>

namespace {

// The record is process-wide: every test leaves it lowered.
void lower_interrupt()
{
    request_sim_interrupt(false, "", SIM_INTERRUPT_NO_PAGE, 0);
}

} // namespace

TEST(SimInterrupt, ASecondRequestWhileRaisedLeavesTheFirst)
{
    lower_interrupt();
    request_sim_interrupt(true, "first", SIM_INTERRUPT_DRAFT_PAGE, 7);
    request_sim_interrupt(true, "second", SIM_INTERRUPT_TEAM_PAGE, 5);

    const SIM_INTERRUPT &interrupt = get_sim_interrupt();
    EXPECT_TRUE(is_sim_interrupt_raised());
    EXPECT_STREQ(interrupt.message.c_str(), "first");
    EXPECT_EQ(interrupt.page, SIM_INTERRUPT_DRAFT_PAGE);
    EXPECT_EQ(interrupt.page_argument, 7);
    lower_interrupt();
}

TEST(SimInterrupt, LoweringLetsTheNextRequestIn)
{
    lower_interrupt();
    request_sim_interrupt(true, "first", SIM_INTERRUPT_DRAFT_PAGE, 7);
    request_sim_interrupt(false, "done", SIM_INTERRUPT_NO_PAGE, 99);

    const SIM_INTERRUPT &interrupt = get_sim_interrupt();
    EXPECT_FALSE(interrupt.raised);
    EXPECT_STREQ(interrupt.message.c_str(), "done");
    EXPECT_EQ(interrupt.page, SIM_INTERRUPT_NO_PAGE);
    EXPECT_EQ(interrupt.page_argument, 7) << "lowering keeps the argument";

    // A lowering while none is raised changes nothing either.
    request_sim_interrupt(false, "again", SIM_INTERRUPT_TEAM_PAGE, 1);
    EXPECT_STREQ(interrupt.message.c_str(), "done");

    request_sim_interrupt(true, "next", SIM_INTERRUPT_SCHEDULE_EDITOR_PAGE, 12);
    EXPECT_TRUE(interrupt.raised);
    EXPECT_STREQ(interrupt.message.c_str(), "next");
    EXPECT_EQ(interrupt.page, SIM_INTERRUPT_SCHEDULE_EDITOR_PAGE);
    EXPECT_EQ(interrupt.page_argument, 12);
    lower_interrupt();
}
