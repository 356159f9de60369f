// daily_status_test.cpp - the daily pass counts service time within the
// season's limit, uses options on the farm, and ends rehab assignments.
#include "ai/players/daily_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/front_office.h"
#include "support/organization_league.h"

namespace {

class DailyStatus : public OrganizationFixture {
protected:
    DailyStatus()
    {
        install_front_office();
        // Sets the length of a service year, so the tests can write career totals as multiples of
        // 172: six full years are 6 * 172 = 1032 days.
        major->rules_min_service_days = 172;
    }
};

TEST_F(DailyStatus, ServiceStopsAddingToTheTotalAtTheSeasonsLimit)
{
    PLAYER *regular = player_on(top, "Regular");
    put(top->roster_40_man, regular->player_id);
    regular->mlb_service_days_this_year = 171;
    // The career total already holds this season's 171 days on top of five full years. One more
    // day makes 1032, which also completes the sixth year, so the count of years has to move in
    // the same pass as the days.
    regular->mlb_service_days = 5 * 172 + 171;
    regular->secondary_service_days_this_year = 10;
    update_daily_player_status(top);
    EXPECT_EQ(regular->mlb_service_days_this_year, 172);
    EXPECT_EQ(regular->mlb_service_days, 6 * 172);
    EXPECT_EQ(regular->mlb_service_years, 6);
    EXPECT_EQ(regular->secondary_service_days_this_year, 11);
    EXPECT_EQ(regular->pro_service_days, 1);

    // A day past the limit still raises the season's counter, to 173, while the career total stays
    // at 1032. The two counters part here, so neither can be worked out from the other once the
    // limit is passed.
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
        // No season rollover runs in this test, so the season's mark is cleared by hand. The three
        // passes that follow may use one option between them, and the totals after each season are
        // 1, 2, 3, 3, 3.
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
    // The spring day uses up an option but adds nothing to professional service.
    EXPECT_EQ(late->pro_service_days, 0);
}

TEST_F(DailyStatus, RehabStopsAtOneDayForAHumanTeamAndEndsInThePlayoffs)
{
    PLAYER *rehab = player_on(farm, "Mending");
    put(top->roster_40_man, rehab->player_id);
    rehab->rehab_days = 2;
    top->human_team = 1;
    // Three passes are more than the two days left, yet the count stops at one and he stays on the
    // farm roster: the pass does not bring a human team's player back by itself.
    for (int day = 0; day < 3; ++day)
        update_daily_player_status(top);
    EXPECT_EQ(rehab->rehab_days, 1);
    EXPECT_TRUE(holds(farm->roster, rehab->player_id));

    top->human_team = 0;
    // With five days left, one pass of counting down could not end the assignment. The playoffs
    // end it at once, whatever is left, and move him from the farm's roster to the top team's.
    rehab->rehab_days = 5;
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    update_daily_player_status(top);
    EXPECT_EQ(rehab->rehab_days, 0);
    EXPECT_FALSE(holds(farm->roster, rehab->player_id));
    EXPECT_TRUE(holds(top->roster, rehab->player_id));
    EXPECT_NE(major_lines(top).find(rehab->get_html_link().c_str() + std::string(" returns from his rehab assignment.")),
              std::string::npos);
}

// The day's marks follow the lists whatever the marks were: active and
// 40-man from the team's own lists, the disabled mark from the team's own
// disabled list alone (not the farm's), and the service counted by them.
TEST_F(DailyStatus, TheMarksFollowTheTeamsListsAndCountTheService)
{
    struct CASE {
        const char *name;
        TEAM *team;
        bool forty_man;
        bool disabled;   // on the holding team's disabled list instead of its active roster
        bool active_after;
        bool secondary_after;
        bool dl_after;
        int mlb_days;
        int secondary_days;
    };
    // Two rows show that the service counts are independent. The farmhand on the 40-man roster
    // earns a secondary day and no major-league day; the player on the top team's disabled list
    // earns a major-league day without being active, and no secondary day.
    const CASE cases[] = {
        {"a regular", top, true, false, true, true, false, 1, 1},
        {"a farmhand on the 40-man", farm, true, false, false, true, false, 0, 1},
        {"hurt on the team's disabled list", top, false, true, false, false, true, 1, 0},
        {"hurt on the farm's disabled list", farm, false, true, false, false, false, 0, 0},
        {"a farmhand", farm, false, false, false, false, false, 0, 0},
    };
    std::vector<PLAYER *> players;
    for (const CASE &c : cases) {
        PLAYER *player = player_on(c.team, c.name);
        if (c.forty_man)
            put(top->roster_40_man, player->player_id);
        if (c.disabled) {
            // The player starts on the active roster, so he has to leave it before he goes on the
            // disabled list, or both lists would name him.
            remove_id(c.team->active_roster, player->player_id);
            put(c.team->disabled_list, player->player_id);
        }
        // Marks from another day, each the opposite of what the lists say.
        player->is_active = !c.active_after;
        player->is_on_secondary = !c.secondary_after;
        player->is_on_dl = !c.dl_after;
        players.push_back(player);
    }
    update_daily_player_status(top);
    for (size_t i = 0; i < players.size(); ++i) {
        const CASE &c = cases[i];
        const PLAYER &player = *players[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(player.is_active != 0, c.active_after);
        EXPECT_EQ(player.is_on_secondary != 0, c.secondary_after);
        EXPECT_EQ(player.is_on_dl != 0, c.dl_after);
        EXPECT_EQ(player.mlb_service_days_this_year, c.mlb_days);
        EXPECT_EQ(player.secondary_service_days_this_year, c.secondary_days);
    }
}

// The pass works from the top team down, so calling it for an affiliate changes nothing. A top
// team whose league feeds another league is passed over as well, marks included: the regular's
// is_active stays false although he is on the active roster.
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
