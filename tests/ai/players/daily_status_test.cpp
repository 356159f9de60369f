// daily_status_test.cpp - the daily pass counts service time within the
// season's limit, uses options on the farm, and ends rehab assignments.
#include "ai/players/daily_status.h"

#include <gtest/gtest.h>

#include <string>

#include "ai/front_office.h"
#include "support/organization_league.h"

namespace {

class DailyStatus : public OrganizationFixture {
protected:
    DailyStatus()
    {
        install_front_office();
        major->rules_min_service_days = 172;
    }
};

TEST_F(DailyStatus, ServiceStopsAddingToTheTotalAtTheSeasonsLimit)
{
    PLAYER *regular = player_on(top, "Regular");
    put(top->roster_40_man, regular->player_id);
    regular->mlb_service_days_this_year = 171;
    regular->mlb_service_days = 5 * 172 + 171;
    regular->secondary_service_days_this_year = 10;
    update_daily_player_status(top);
    EXPECT_EQ(regular->mlb_service_days_this_year, 172);
    EXPECT_EQ(regular->mlb_service_days, 6 * 172);
    EXPECT_EQ(regular->mlb_service_years, 6);
    EXPECT_EQ(regular->secondary_service_days_this_year, 11);
    EXPECT_EQ(regular->pro_service_days, 1);

    update_daily_player_status(top);
    EXPECT_EQ(regular->mlb_service_days_this_year, 173);
    EXPECT_EQ(regular->mlb_service_days, 6 * 172);
    EXPECT_TRUE(regular->is_active && regular->is_on_secondary);
}

TEST_F(DailyStatus, AFortyManPlayerOnTheFarmUsesOneOptionASeasonAtMostThree)
{
    PLAYER *optioned = player_on(farm, "Shuttle");
    put(top->roster_40_man, optioned->player_id);
    for (int season = 0; season < 5; ++season) {
        SCOPED_TRACE(season);
        optioned->option_used_this_year = 0;
        for (int day = 0; day < 3; ++day)
            update_daily_player_status(top);
        EXPECT_EQ(optioned->options_used, std::min(season + 1, 3));
    }
    // In spring training too, except on its first day.
    PLAYER *late = player_on(farm, "Late");
    put(top->roster_40_man, late->player_id);
    major->league_state = LEAGUE_STATE_SPRING_TRAINING;
    update_daily_player_status(top);
    EXPECT_EQ(late->options_used, 1);
    EXPECT_EQ(late->pro_service_days, 0);
}

TEST_F(DailyStatus, RehabStopsAtOneDayForAHumanTeamAndEndsInThePlayoffs)
{
    PLAYER *rehab = player_on(farm, "Mending");
    put(top->roster_40_man, rehab->player_id);
    rehab->rehab_days = 2;
    top->human_team = 1;
    for (int day = 0; day < 3; ++day)
        update_daily_player_status(top);
    EXPECT_EQ(rehab->rehab_days, 1);
    EXPECT_TRUE(holds(farm->roster, rehab->player_id));

    top->human_team = 0;
    rehab->rehab_days = 5;
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    update_daily_player_status(top);
    EXPECT_EQ(rehab->rehab_days, 0);
    EXPECT_FALSE(holds(farm->roster, rehab->player_id));
    EXPECT_TRUE(holds(top->roster, rehab->player_id));
    EXPECT_NE(major_lines(top).find(rehab->get_html_link().c_str() + std::string(" returns from his rehab assignment.")),
              std::string::npos);
}

TEST_F(DailyStatus, AnAffiliateAndAFeedingLeaguesTeamAreSkipped)
{
    PLAYER *farmhand = player_on(farm, "Farmhand");
    update_daily_player_status(farm);
    EXPECT_EQ(farmhand->pro_service_days, 0);

    PLAYER *regular = player_on(top, "Regular");
    major->feeder_for_league_id = minor->league_id;
    update_daily_player_status(top);
    EXPECT_EQ(regular->pro_service_days, 0);
    EXPECT_FALSE(regular->is_active);
}

} // namespace
