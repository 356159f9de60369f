// season_calendar_test.cpp - season dates by level and the events of a
// league's calendar on their exact days.
#include "model/leagues/league.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Day, month and year without leading zeros, as in "8.4.2025". As text, a mismatch prints a
// readable date.
std::string day_text(const CALENDAR_DATE &date)
{
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
}

} // namespace

TEST(SeasonDates, DefaultsByLevel)
{
    struct CASE {
        const char *label;
        uint8_t level;
        uint8_t historical;
        int16_t year;
        const char *opening_day;
        const char *allstar;
        const char *draft;
        bool forces_tuesday;
    };
    // The rows share the trade deadline, roster expansion and rule 5 draft dates, which are
    // checked from the year alone. The historical row differs from the major league one in its
    // draft, on 1 November instead of 15 June. The two lowest levels open on 20 June, after the
    // draft.
    const CASE cases[] = {
        {"major league", LEAGUE_LEVEL_MAJOR, 0, 2025, "1.4.2025", "1.7.2025", "15.6.2025", false},
        {"historical", LEAGUE_LEVEL_MAJOR, 1, 1931, "1.4.1931", "1.7.1931", "1.11.1931", false},
        {"triple a", LEAGUE_LEVEL_TRIPLE_A, 0, 2025, "8.4.2025", "7.7.2025", "15.6.2025", true},
        {"single a", LEAGUE_LEVEL_SINGLE_A, 0, 2025, "8.4.2025", "7.7.2025", "15.6.2025", true},
        {"rookie league", LEAGUE_LEVEL_ROOKIE, 0, 2025, "20.6.2025", "10.8.2025", "15.6.2025", true},
        {"short season", LEAGUE_LEVEL_SHORT_SEASON_A, 0, 2025, "20.6.2025", "10.8.2025", "15.6.2025", true},
        {"college", LEAGUE_LEVEL_COLLEGE, 0, 2025, "1.4.2025", "1.7.2025", "15.6.2025", false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.label);
        // A new league for each row, so no date or flag carries over from the level before.
        LEAGUE league;
        // Set before the dates, since both drafts must take over this id during
        // set_season_dates().
        league.league_id = 4;
        league.league_level = c.level;
        league.historical_league = c.historical;
        league.set_season_dates(c.year);
        const std::string year = std::to_string(c.year);
        EXPECT_EQ(c.opening_day, day_text(league.start_date));
        EXPECT_EQ(c.opening_day, day_text(league.preferred_start_date));
        EXPECT_EQ(c.allstar, day_text(league.allstar_date));
        EXPECT_EQ(c.draft, day_text(league.draft_date));
        EXPECT_EQ("31.7." + year, day_text(league.trade_deadline_date));
        EXPECT_EQ("1.9." + year, day_text(league.roster_expand_date));
        EXPECT_EQ("1.12." + year, day_text(league.rule_5_draft_date));
        EXPECT_EQ(c.forces_tuesday, league.rules_schedule_force_start_day == 1);
        // Levels that force the start day expect 3, and the others keep 2 as a preference only.
        EXPECT_EQ(c.forces_tuesday ? 3 : 2, league.rules_schedule_preferred_start_day);
        EXPECT_EQ(4, league.inaugural_draft.league_id);
        EXPECT_EQ(4, league.first_year_player_draft.league_id);
    }
}

// A year below zero is stored as 0, not as a negative number, and a date in year 0 counts as
// unset.
TEST(SeasonDates, NegativeYearCountsAsZero)
{
    LEAGUE league;
    league.set_season_dates(-5);
    EXPECT_EQ(0, league.start_date.year);
    EXPECT_FALSE(league.start_date.is_set());
}
