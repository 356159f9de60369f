// report_link_test.cpp - a navigation link holds copies of its caption and
// target.
#include "reports/engine/report_link.h"

#include <gtest/gtest.h>

// Each link keeps its own texts: changing the source caption, or the caption of one link, leaves
// the second link reading "Standings". c_str() gives the target, and an empty caption leaves the
// target intact.
TEST(ReportLink, HoldsIndependentCopiesOfItsTexts)
{
    VOND_STRING caption("Standings");
    VOND_STRING target("league_1_standings.html");
    REPORT_LINK first(caption, target);
    REPORT_LINK second(caption, target);
    caption.set("changed");
    first.caption.set("Other");
    EXPECT_STREQ(second.caption.c_str(), "Standings");
    EXPECT_STREQ(second.target().c_str(), "league_1_standings.html");
    EXPECT_STREQ(first.c_str(), "league_1_standings.html");

    const REPORT_LINK empty(VOND_STRING(""), VOND_STRING("home.html"));
    EXPECT_TRUE(empty.caption.is_empty());
    EXPECT_STREQ(empty.c_str(), "home.html");
}
