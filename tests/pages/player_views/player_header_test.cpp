// player_header_test.cpp - the personal details and status rows of the
// profile header: the age around a birthday, the team and contract rows by
// league rules, the contract status by service time, morale, the injury
// order, a retired player's one row and the rest of a pitcher on the mound.
#include "pages/player_views/player_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/engine_league.h"

namespace {

// The tests edit the player in place and build the rows again, so a later block in a test still
// carries the changes of the blocks before it.
class PlayerHeaderTest : public EngineLeagueFixture {
protected:
    void SetUp() override
    {
        player = database.get_player(team(HOME_TEAM).roster[14]);
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests use the player
        // without a null check.
        ASSERT_NE(player, nullptr);
        context.database = &database;
    }

    std::vector<std::string> labels(const std::vector<PLAYER_VIEW_ROW> &rows) const
    {
        std::vector<std::string> found;
        for (const PLAYER_VIEW_ROW &row : rows)
            found.push_back(row.label);
        return found;
    }
    // Points into the vector passed in, so the result is stale once rows is assigned again.
    // nullptr means that no row has the label, which the tests use to prove a row absent.
    const PLAYER_VIEW_ROW *find(const std::vector<PLAYER_VIEW_ROW> &rows, const std::string &label) const
    {
        for (const PLAYER_VIEW_ROW &row : rows)
            if (row.label == label)
                return &row;
        return nullptr;
    }

    PLAYER *player = nullptr;
    PLAYER_HEADER_CONTEXT context;
};

using LABELS = std::vector<std::string>;

}   // namespace

TEST_F(PlayerHeaderTest, TheAgeCountsTheDaysSinceTheLastBirthday)
{
    // The years come from this field, not from the birth date: born on 16 June 1999 he would be 26
    // on 15 June 2026, yet the text says 27.
    player->age = 27;
    struct CASE {
        int month, day;
        const char *text;
    };
    // Today is 15 June.
    const CASE cases[] = {{6, 15, "27 years, 0 day"}, {6, 14, "27 years, 1 day"}, {6, 13, "27 years, 2 days"},
                          {6, 16, "27 years, 364 days"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        // With today at 15 June, a birthday on the 16th last came round a year ago less one day,
        // which gives 364 days; on the 15th itself the count starts again at 0.
        player->date_of_birth.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(1999), CALENDAR_DAY(c.day));
        EXPECT_EQ(player_age_text(*player, database), c.text);
    }
}

TEST_F(PlayerHeaderTest, TheTeamAndContractRowsFollowTheLeagueRules)
{
    player->contract.is_major = 1;
    player->contract.years = 3;
    player->contract.season_year = 2025;
    player->contract.salary[1] = 2000000;
    // Index into salary: season 2025 + 1 is the current season 2026, so the 2000000 in salary[1]
    // is this year's pay.
    player->contract.current_year = 1;
    player->mlb_service_years = 1;
    std::vector<PLAYER_VIEW_ROW> rows = player_profile_rows(*player, context);
    EXPECT_EQ(labels(rows), (LABELS{"Age", "Date of Birth", "City of Birth", "Nationality", "Bats / Throws", "Team",
                                    "Salary", "Signed through", "Major Service", "Nat. Popularity", "Morale",
                                    "Expectation", "Position"}));
    EXPECT_EQ(rows.size(), 13u) << "15 rows hold them with the title";
    EXPECT_EQ(find(rows, "Team")->kind, PLAYER_VIEW_ROW::KIND::LINK);
    EXPECT_EQ(find(rows, "Team")->command, -1004);
    EXPECT_EQ(find(rows, "Team")->value, "HOM (EL)");
    // Three years from 2025 end in 2025 + 3 - 1 = 2027, and one service year is below the
    // arbitration range, hence the minimum.
    EXPECT_EQ(find(rows, "Signed through")->value, "2027 (minimum)");
    EXPECT_EQ(find(rows, "Nationality")->value, "Unknown");
    EXPECT_EQ(find(rows, "Major Service")->value, "None");

    // The years and salary stay set; is_major alone turns the salary into a text and drops the row
    // for the last season.
    player->contract.is_major = 0;
    rows = player_profile_rows(*player, context);
    EXPECT_EQ(find(rows, "Salary")->value, "Minor League Contract");
    EXPECT_EQ(find(rows, "Signed through"), nullptr);

    league->rules_financials = 0;
    rows = player_profile_rows(*player, context);
    EXPECT_EQ(find(rows, "Salary"), nullptr);
    // With Salary gone as well the rows close up, so Major Service moves to place 6, right behind
    // Team.
    EXPECT_EQ(rows[6].label, "Major Service");

    player->team_id = 0;
    world().morale_system = 0;
    player->expectation = 0;
    rows = player_profile_rows(*player, context);
    EXPECT_EQ(rows[5].value, "No Team");
    EXPECT_EQ(labels(rows), (LABELS{"Age", "Date of Birth", "City of Birth", "Nationality", "Bats / Throws", "Team",
                                    "Major Service", "Nat. Popularity", "Expectation", "Position"}))
        << "no morale row, no gap";
    EXPECT_EQ(find(rows, "Expectation")->value, "");
    // team_id is still 0 here, so Retired has to win over No Team.
    player->retired = 1;
    EXPECT_EQ(player_profile_rows(*player, context)[5].value, "Retired");
}

TEST_F(PlayerHeaderTest, TheContractStatusByServiceAgainstArbitrationAndFreeAgency)
{
    struct CASE {
        int years;
        bool super_two;
        const char *text;
    };
    // The limits passed are 3 years for arbitration and 6 for free agency. One year short of a
    // limit reads as possible, as 2 and 5 show, and super_two lifts the 2 to full arbitration. The
    // leading space lets the text follow the year in Signed through.
    const CASE cases[] = {{1, false, " (minimum)"},    {2, false, " (poss. arb.)"},
                          {2, true, " (arbitration)"}, {3, false, " (arbitration)"},
                          {4, false, " (arbitration)"}, {5, false, " (arbitration, poss. FA)"},
                          {6, false, " (free agent)"},  {9, false, " (free agent)"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.years);
        EXPECT_STREQ(contract_status_text(c.years, 3, 6, c.super_two), c.text);
    }
}

TEST_F(PlayerHeaderTest, MoraleIconsAndRestByPercent)
{
    EXPECT_STREQ(mood_image_name(91), "PLAYER_MOOD_GREAT");
    EXPECT_STREQ(mood_image_name(90), "PLAYER_MOOD_VERY_GOOD");
    EXPECT_STREQ(mood_image_name(10), "PLAYER_MOOD_ANGRY");
    struct CASE {
        double rest;
        const char *text, *style;
    };
    // 99 and 100 share the word Rested but not the style. The trailing space belongs to the value.
    const CASE cases[] = {{35, "35% - Tired ", "GRID_ENTRY_LOW_VALUE"},
                          {100, "100% - Rested ", "GRID_ENTRY_VERY_HIGH_VALUE"},
                          {9, "9% - Totally Exhausted ", "GRID_ENTRY_VERY_LOW_VALUE"},
                          {75, "75% - Slightly Tired ", "GRID_ENTRY_MEDIUM_VALUE"},
                          {99, "99% - Rested ", "GRID_ENTRY_HIGH_VALUE"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.rest);
        const PLAYER_VIEW_ROW row = rest_percent_row(c.rest);
        EXPECT_EQ(row.value, c.text);
        EXPECT_EQ(row.style, c.style);
    }
}

TEST_F(PlayerHeaderTest, StatusRowsOfAnInjuredARetiredAndAPitcherOnTheMound)
{
    player->injury_is_injured = 1;
    player->injury_dtd_injury = 1;
    player->injury_left = 3;
    player->dtd_injury_effect = 5;
    std::vector<PLAYER_VIEW_ROW> rows = player_status_rows(*player, context);
    EXPECT_EQ(labels(rows), (LABELS{"Health Status", "Diagnosis", "Recovery Time", "Performance Loss", "Disabled List",
                                    "Injury History", "Rest Status"}));
    EXPECT_EQ(rows[0].value, "Day-to-Day ");
    EXPECT_EQ(rows[3].value, "5%");
    EXPECT_EQ(rows[4].value, "Not on DL");

    player->injury_left = 1000;
    player->injury_dtd_injury = 0;
    rows = player_status_rows(*player, context);
    EXPECT_EQ(rows[0].value, "OUT ");
    EXPECT_EQ(find(rows, "Recovery Time")->value, "Diagnosis pending");
    EXPECT_EQ(find(rows, "Performance Loss"), nullptr);

    // The injury fields stay set, so the single row shows that retirement wins over them.
    player->retired = 1;
    rows = player_status_rows(*player, context);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, "Retired");

    PLAYER *pitcher = database.get_player(team(HOME_TEAM).roster[0]);
    ASSERT_EQ(pitcher->position, 1);
    context.game_pitchers[1] = pitcher;
    // The rest row measures the count against this limit: 100 of 100 is still OK, 120 is Tired and
    // 121 is Exhausted.
    pitcher->game_block.pitch_limit_today = 100;
    struct CASE {
        int pitches;
        const char *text;
    };
    for (const CASE &c : {CASE{121, "Exhausted"}, CASE{120, "Tired"}, CASE{100, "OK "}}) {
        SCOPED_TRACE(c.pitches);
        pitcher->game_block.pitches_today = static_cast<int16_t>(c.pitches);
        rows = player_status_rows(*pitcher, context);
        ASSERT_NE(find(rows, "Rest Status"), nullptr);
        EXPECT_EQ(find(rows, "Rest Status")->value, c.text);
    }
    // The array runs from the oldest day at 0 to today at 5, while the rows run from today back.
    // Pitches Today shows the 31 from here, not the 100 left in pitches_today.
    pitcher->fatigue_pitches[5] = 31;
    pitcher->fatigue_pitches[0] = 7;
    rows = player_status_rows(*pitcher, context);
    // size() is unsigned, so with fewer than six rows size() - 6 would wrap round to a huge index.
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[rows.size() - 6].label, "Pitches Today");
    EXPECT_EQ(rows[rows.size() - 6].value, "31");
    EXPECT_EQ(rows.back().label, "5 Days ago");
    EXPECT_EQ(rows.back().value, "7");
}
