// team_releases_test.cpp - what a release costs, who pays it, its texts, the
// Rule 5 return, the end of a contract and a coach's pay-off.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/player_contract.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"

namespace {

// The list is taken by reference to a full-length array, so the loop covers all TEAM_ROSTER_SLOTS.
// An empty slot holds 0, so asking for id 0 would report true on any list with a gap.
bool holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
{
    for (int32_t slot : list)
        if (slot == id)
            return true;
    return false;
}

bool has_line(const std::vector<BUFFERED_TXT_LINE> &lines, const std::string &text)
{
    // The whole text has to match. A line with something added at its end, such as the
    // career-ending note, does not count as the plain one.
    for (const BUFFERED_TXT_LINE &line : lines)
        if (line.text == text)
            return true;
    return false;
}

} // namespace

// A top team half way through a 162-game season, with an affiliate, and a
// player on a three-year contract of 1,000,000 a year in its first year.
class TeamReleases : public LoadedLeagueFixture {
protected:
    TeamReleases()
    {
        // The release texts end up in this cache, where take_buffered_txt_lines() picks them up.
        // It belongs to the global app_state, which is why the destructor drops it again.
        install_empty_txt_file_cache();
        loaded.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        league = add_league();
        league->season_year = 2031;
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        add_sub_league(league, "American", "AL", {"East"});
        top = add_team(league, 0, 0, "Top");
        // 81 of 162 games played leaves half of this year's salary owed. A plain release therefore
        // costs 500,000 + 1,000,000 + 1,000,000 = 2,500,000, the figure several tests expect.
        top->g = 81;
        affiliate = add_loose_team();
        // A loose team comes without these links, so both directions are set by hand: the
        // affiliate names its parent, and the parent names the affiliate in a slot.
        affiliate->league_id = league->league_id;
        affiliate->parent_team_id = top->team_id;
        top->affiliate_team_ids[0] = affiliate->team_id;
        player = add_player("Cole", 2);
        player->contract.years = 3;
        for (int year = 0; year < 3; ++year)
            player->contract.salary[year] = 1000000;
        player->contract.season_year = 2031;
        sign_to(top, player);
    }
    ~TeamReleases() override { app_state.txt_file_cache.reset(); }

    // Slot 0 is written whatever it holds, so a team can have one player signed this way at a
    // time. The former team's lists are not touched; a player who moves must be removed there
    // first. The organization passed on is the parent's id, or the team's own if it has no parent.
    static void sign_to(TEAM *team, PLAYER *signed_player)
    {
        team->roster.set(0, signed_player->player_id);
        team->active_roster[0] = signed_player->player_id;
        signed_player->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id,
                                team->league_id);
    }

    LEAGUE *league = nullptr;
    TEAM *top = nullptr;
    TEAM *affiliate = nullptr;
    PLAYER *player = nullptr;
};

TEST_F(TeamReleases, ReleaseCostByContractAndRules)
{
    struct CASE {
        const char *name;
        bool team_option;
        bool reserve_clause;
        bool offseason_last_year;
        int32_t expected;
    };
    // The expected costs build on each other. The option year's 1,000,000 gives way to its 100,000
    // buyout: 500,000 + 100,000 + 1,000,000 = 1,600,000. With the reserve clause 20 % of that is
    // owed, 320,000.
    const CASE cases[] = {
        {"mid-season", false, false, false, 2500000},
        {"team option with buyout", true, false, false, 1600000},
        {"reserve clause, 20 %", true, true, false, 320000},
        {"offseason, last year before filing", false, false, true, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER_CONTRACT &contract = player->contract;
        contract.option_type[1] = c.team_option ? 2 : 0;
        contract.option_buyout[1] = c.team_option ? 100000 : 0;
        league->reserve_clause_era = c.reserve_clause;
        league->cut_salary_owed = c.reserve_clause ? 20 : 0;
        // This case has to stay last. The option and reserve settings are rewritten for each row,
        // but nothing undoes the offseason state, the contract's current year or the added event.
        // The event falls on 1 August, a month after the fixture's date, so the filing still lies
        // ahead and nothing is owed.
        if (c.offseason_last_year) {
            league->league_state = LEAGUE_STATE_OFFSEASON;
            contract.current_year = 2;
            CALENDAR_DATE filing;
            filing.set_date(CALENDAR_MONTH(8), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
            loaded.world->add_league_event(filing, 17, league->league_id, nullptr);
        }
        EXPECT_EQ(top->get_release_cost(player), c.expected);
    }
}

TEST_F(TeamReleases, ReleaseChargesTheTeamAndWritesItsTexts)
{
    top->release_from_organization(player, true);
    EXPECT_EQ(top->finances.player_expenses, 2500000);
    EXPECT_FALSE(holds(top->roster, player->player_id));
    EXPECT_EQ(player->free_agent, 1);
    EXPECT_EQ(player->team_id, 0);
    // The current team is cleared, but the former one stays on record as last_team_id.
    EXPECT_EQ(player->last_team_id, top->team_id);
    EXPECT_EQ(player->contract.years, 0);
    EXPECT_EQ(player->contract.is_major, 0);
    // The same release is worded twice: the team's own text uses the link tag and ends in a
    // newline, while the buffered line uses the HTML link.
    EXPECT_EQ(std::string(top->players_lost_text.c_str()),
              std::string("Lost C ") + player->get_link_tag().c_str() + " (released).\n");
    EXPECT_TRUE(has_line(take_buffered_txt_lines(),
                         std::string("Released C ") + player->get_html_link().c_str() + "."));
}

TEST_F(TeamReleases, CareerEndingInjuryCostsNothingAndIsNamed)
{
    player->injury_career_ending = 1;
    const std::string anchor = player->get_html_link().c_str();
    top->release_from_organization(player, true);
    EXPECT_EQ(top->finances.player_expenses, 0);
    // The note follows the full stop without a space, and the comparison is exact, so the spacing
    // is part of what is checked.
    EXPECT_TRUE(has_line(take_buffered_txt_lines(), "Released C " + anchor + ".(Career-ending injury)"));
}

TEST_F(TeamReleases, SuspendedPlayerReleasedByAnAffiliateCostsTheParentNothing)
{
    // sign_to() leaves the old team's lists alone, so the parent has to let go of him before the
    // affiliate takes him.
    top->remove_player(player->player_id);
    sign_to(affiliate, player);
    player->suspension_games = 20;
    player->drug_suspensions = 1;
    affiliate->release_from_organization(player, true);
    EXPECT_EQ(top->finances.player_expenses, 0);
    EXPECT_EQ(affiliate->finances.player_expenses, 0);
    EXPECT_FALSE(holds(affiliate->roster, player->player_id));
    EXPECT_EQ(player->free_agent, 1);

    // The same suspension does not spare the top team when it releases the player itself: half of
    // a one-year 1,000,000 contract is 500,000. The exact total also relies on the first release
    // having charged nothing.
    PLAYER *second = add_player("Moss", 3);
    second->contract = PLAYER_CONTRACT{};
    second->contract.years = 1;
    second->contract.salary[0] = 1000000;
    second->suspension_games = 20;
    second->drug_suspensions = 1;
    sign_to(top, second);
    top->release_from_organization(second, true);
    EXPECT_EQ(top->finances.player_expenses, 500000);
}

TEST_F(TeamReleases, Rule5PickGoesBackToHisOriginalOrganization)
{
    TEAM *original = add_team(league, 0, 0, "Original");
    // This flag and the earlier organization's id are what turn the release into a return. He
    // lands on the original team's roster instead of becoming a free agent, yet the releasing team
    // still pays the full 2,500,000.
    player->must_be_active = 1;
    player->last_organization_id = original->team_id;
    const std::string anchor = player->get_html_link().c_str();
    top->release_from_organization(player, true);
    EXPECT_EQ(top->finances.player_expenses, 2500000);
    EXPECT_EQ(original->finances.player_expenses, 0);
    EXPECT_TRUE(holds(original->roster, player->player_id));
    EXPECT_FALSE(holds(top->roster, player->player_id));
    EXPECT_EQ(player->team_id, original->team_id);
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    EXPECT_TRUE(has_line(lines, "Released former Rule 5 draft pick C " + anchor
                                    + ", returned to original Organization Original Nine."));
    EXPECT_TRUE(has_line(lines, "Received former Rule 5 draft pick C " + anchor + " from the Top Nine."));
}

TEST_F(TeamReleases, EndOfAContractFreesThePlayerWithHisContractKept)
{
    top->make_free_agent(player, true);
    EXPECT_EQ(player->free_agent, 1);
    EXPECT_FALSE(holds(top->roster, player->player_id));
    // Unlike a release, which sets the years to 0, the end of a contract leaves the three years in
    // place.
    EXPECT_EQ(player->contract.years, 3);
    EXPECT_TRUE(has_line(take_buffered_txt_lines(), std::string("C ") + player->get_html_link().c_str()
                                                          + " was not offered arbitration, becomes a free agent."));

    // A player whose team is gone still leaves this team's lists.
    PLAYER *stray = add_player("Vane", 4);
    top->roster.set(5, stray->player_id);
    // No team has this id, so the player's own team_id cannot lead to the list he is on. The
    // roster slot must be cleared through the team the call is made on.
    stray->team_id = 999;
    top->make_free_agent(stray, false);
    EXPECT_FALSE(holds(top->roster, stray->player_id));
}

TEST_F(TeamReleases, CoachPayOffChargesTheRestOfHisContract)
{
    COACH *coach = add_coach();
    // One coach holds two jobs here. Both posts must be emptied, while his contract is paid off
    // once.
    top->hitting_coach = coach->player_id;
    top->general_manager = coach->player_id;
    top->strategy_values[0] = 7;
    coach->contract_salary = 200000;
    coach->contract_years = 2;
    coach->contract_extension_salary = 300000;
    coach->contract_extension_years = 2;
    top->release_coach(coach, true);
    // Half this season, one more year, and the extension's years less one.
    EXPECT_EQ(top->finances.staff_expenses, 100000 + 200000 + 300000);
    EXPECT_EQ(top->hitting_coach, 0);
    EXPECT_EQ(top->general_manager, 0);
    EXPECT_EQ(top->strategy_values[0], 0);
    EXPECT_EQ(coach->contract_years, 0);
    EXPECT_EQ(coach->contract_extension_years, 0);
}

TEST_F(TeamReleases, FiringInOnlineLeagueModeClearsOnlyTheStrategy)
{
    loaded.world->online_league = 1;
    top->human_team = 1;
    top->human_id = 5;
    top->strategy_values[0] = 3;
    // The strategy is kept in two places, on the team and on each player. Since the fixture signed
    // this player to the team, the call has to reach him as well.
    player->strategy_stealing = 4;
    top->fire_general_manager();
    EXPECT_EQ(top->strategy_values[0], 0);
    EXPECT_EQ(player->strategy_stealing, 0);
    // The human stays in charge of the team in this mode; a firing outside it is not covered here.
    EXPECT_EQ(top->human_id, 5);
    EXPECT_EQ(top->human_team, 1);
}
