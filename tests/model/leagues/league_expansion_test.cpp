// league_expansion_test.cpp - where the two new teams go, the expansion
// draft's event dates, its record and the computer's protection lists.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/world/league_event.h"
#include "model/world/sim_interrupt.h"
#include "support/loaded_league.h"

namespace {

class LeagueExpansion : public LoadedLeagueFixture {
protected:
    LeagueExpansion() { loaded.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(2030), CALENDAR_DAY(1)); }
    ~LeagueExpansion() override
    {
        install_ai_day_gates_link(nullptr);
        request_sim_interrupt(false, VOND_STRING(""), 0, 0);
        app_state.current_league_id = 0;
    }

    // A league with one sub-league per entry, each division holding that
    // many teams.
    LEAGUE *league_of(const std::vector<std::vector<int>> &sub_leagues)
    {
        LEAGUE *league = add_league();
        for (size_t s = 0; s < sub_leagues.size(); ++s) {
            std::vector<const char *> names(sub_leagues[s].size(), "Division");
            add_sub_league(league, "Sub", "S", names);
            for (size_t d = 0; d < sub_leagues[s].size(); ++d)
                for (int t = 0; t < sub_leagues[s][d]; ++t)
                    add_team(league, static_cast<int32_t>(s), static_cast<int32_t>(d));
        }
        return league;
    }

    CALENDAR_DATE event_date(const LEAGUE *league, int32_t type) const
    {
        const LEAGUE_EVENT *event = loaded.world->find_league_event(league->league_id, type);
        EXPECT_NE(event, nullptr) << type;
        return event ? event->start_date : CALENDAR_DATE();
    }

    CALENDAR_DATE days_from_today(int days) const
    {
        CALENDAR_DATE day = loaded.world->current_date;
        day.add_days(days);
        return day;
    }
};

TEST_F(LeagueExpansion, NewTeamsGoToTheSmallerSubLeagueAndItsSmallestDivisions)
{
    struct CASE {
        std::vector<std::vector<int>> structure;
        int32_t first, second;
    };
    const CASE cases[] = {
        {{{5, 4, 5}, {5, 5, 5}}, 1, 0},     // 14 and 15: both in the 14, fewest first
        {{{5, 5, 5}, {5, 5, 5}}, 0, 100},   // 15 and 15: one each, same division index
        {{{5, 5, 5}}, 0, 1},                // one sub-league of 15: both in sub-league 0
        {{{8, 8}, {8, 6}}, 100, 101},       // two divisions: 0 then 1
        {{{8, 8}, {7, 8}}, 0, 101},         // odd: the second in sub-league 1
        {{{16}, {14}}, 100, 100},           // one division
    };
    for (const CASE &c : cases) {
        const LEAGUE *league = league_of(c.structure);
        int32_t first = -1;
        int32_t second = -1;
        league->get_expansion_team_places(&first, &second);
        EXPECT_EQ(first, c.first) << c.structure[0][0];
        EXPECT_EQ(second, c.second) << c.structure[0][0];
    }
}

TEST_F(LeagueExpansion, DeadlineFollowsFreeAgencyFilingAndTheDraftTheDayAfter)
{
    LEAGUE *league = league_of({{2}});
    loaded.world->add_league_event(days_from_today(10), 17, league->league_id, "Eligible Players file for free agency");
    league->run_expansion_draft();
    EXPECT_TRUE(event_date(league, 6).same_day(days_from_today(11)));
    EXPECT_TRUE(event_date(league, 7).same_day(days_from_today(12)));

    // A filing already past counts as none; running again replaces both.
    LEAGUE *other = league_of({{2}});
    loaded.world->add_league_event(days_from_today(-3), 17, other->league_id, "Eligible Players file for free agency");
    other->run_expansion_draft();
    other->run_expansion_draft();
    EXPECT_TRUE(event_date(other, 6).same_day(days_from_today(0)));
    EXPECT_TRUE(event_date(other, 7).same_day(days_from_today(1)));
    int open_deadlines = 0;
    for (int32_t i = 0; i < loaded.world->league_events.count(); ++i) {
        const LEAGUE_EVENT *event = loaded.world->league_events.get(i);
        open_deadlines += event->league_id == other->league_id && event->type == 6 && !event->deleted;
    }
    EXPECT_EQ(open_deadlines, 1);
}

TEST_F(LeagueExpansion, DraftMovesPastTheFirstYearDraft)
{
    LEAGUE *league = league_of({{2}});
    loaded.world->add_league_event(days_from_today(1), 2, league->league_id, "First-Year Player Draft");
    league->run_expansion_draft();
    EXPECT_TRUE(event_date(league, 6).same_day(days_from_today(0)));
    EXPECT_TRUE(event_date(league, 7).same_day(days_from_today(2)));
}

int protection_lists_made = 0;
std::vector<int32_t> protected_teams;
void record_protection_list(TEAM *team)
{
    ++protection_lists_made;
    protected_teams.push_back(team->team_id);
}

TEST_F(LeagueExpansion, DraftRecordIsSetAndOnlyComputerTeamsGetLists)
{
    LEAGUE *league = league_of({{3}});
    TEAM *barred = loaded.get_team(league->get_division(0, 0)->get_team_id(1));
    barred->prevent_any_moves = 1;
    league->inaugural_draft.finished = 1;
    league->inaugural_draft.started = 1;
    league->inaugural_draft.current_round = 7;
    AI_DAY_GATES_LINK link{};
    link.make_expansion_protection_list = record_protection_list;
    install_ai_day_gates_link(&link);
    protection_lists_made = 0;
    protected_teams.clear();

    league->run_expansion_draft();
    const DRAFT &draft = league->inaugural_draft;
    EXPECT_EQ(draft.draft_type, DRAFT_TYPE_EXPANSION);
    EXPECT_EQ(draft.rounds, 35);
    EXPECT_EQ(draft.current_round, 1);
    EXPECT_EQ(draft.current_pick, 1);
    EXPECT_EQ(draft.started, 0);
    EXPECT_EQ(draft.finished, 0);
    EXPECT_EQ(league->next_draft_type, 2);
    EXPECT_EQ(protection_lists_made, 2);
    EXPECT_EQ(std::count(protected_teams.begin(), protected_teams.end(), barred->team_id), 0);
}

} // namespace

namespace {

TEST_F(LeagueExpansion, ExpansionAddsTwoTeamsFreeAgentsAndTheDraft)
{
    LEAGUE *league = league_of({{2, 2}, {1, 1}});
    EXPECT_TRUE(league->expand_by_two_teams());
    PTRARRAY teams;
    league->get_teams(&teams, true);
    int expansion_teams = 0;
    for (int32_t i = 0; i < teams.count(); ++i)
        expansion_teams += teams.get_as<TEAM>(i)->expansion_team;
    EXPECT_EQ(expansion_teams, 2);
    EXPECT_EQ(league->count_teams(1), 4);
    PTRARRAY free_agents;
    league->get_free_agents(&free_agents);
    EXPECT_GE(free_agents.count(), 60);
    for (int32_t i = 0; i < free_agents.count(); ++i) {
        const PLAYER *player = free_agents.get_as<PLAYER>(i);
        EXPECT_EQ(player->draft_eligible, 0);
        EXPECT_NE(loaded.find_scouting_report(-1, player->player_id), nullptr);
    }
    EXPECT_NE(loaded.world->find_league_event(league->league_id, 7), nullptr);
}

} // namespace

namespace {

TEST_F(LeagueExpansion, TwoChildLeaguesTopTheFreeAgentsUpToOneHundredEighty)
{
    LEAGUE *league = league_of({{2}, {2}});
    for (int i = 0; i < 2; ++i)
        league_of({{2}})->parent_league_id = league->league_id;
    for (int i = 0; i < 150; ++i) {
        PLAYER *player = add_player();
        player->free_agent = 1;
        player->draft_league_id = league->league_id;
    }
    PTRARRAY free_agents;
    league->get_free_agents(&free_agents);
    ASSERT_EQ(free_agents.count(), 150);
    const size_t players = loaded.active_players.size();

    league->expand_by_two_teams();
    EXPECT_EQ(loaded.active_players.size(), players + 30);
    league->get_free_agents(&free_agents);
    EXPECT_EQ(free_agents.count(), 180);
}

// The computer's list maker as the AI installs it: the list is made and
// handed in.
void make_and_submit_list(TEAM *team)
{
    record_protection_list(team);
    team->protection_list_submitted = 1;
}

TEST_F(LeagueExpansion, DeadlineDayRemakesComputerListsAndWaitsForTheHuman)
{
    LEAGUE *league = league_of({{3}});
    TEAM *human = loaded.get_team(league->get_division(0, 0)->get_team_id(0));
    auto manager = std::make_unique<HUMAN_MANAGER>();
    const HUMAN_MANAGER *added = manager.get();
    loaded.add_human_manager(std::move(manager));
    human->human_team = 1;
    human->human_id = added->player_id;
    AI_DAY_GATES_LINK link{};
    link.make_expansion_protection_list = make_and_submit_list;
    install_ai_day_gates_link(&link);
    WORLD &world = *loaded.world;

    league->run_expansion_draft();
    protected_teams.clear();
    // The deadline is today: the computer's lists are made again and the
    // day waits for the human's.
    EXPECT_FALSE(world.check_pending_human_decisions());
    EXPECT_EQ(protected_teams.size(), 2u);
    EXPECT_EQ(std::count(protected_teams.begin(), protected_teams.end(), human->team_id), 0);
    EXPECT_EQ(get_sim_interrupt().page, SIM_INTERRUPT_DRAFT_PAGE);
    EXPECT_NE(std::string(get_sim_interrupt().message.c_str()).find("Expansion Draft Protection Lists Deadline"),
              std::string::npos);

    // Handed in, the deadline is over; the draft day then waits for the
    // human's picks with no list made again.
    request_sim_interrupt(false, VOND_STRING(""), 0, 0);
    human->protection_list_submitted = 1;
    EXPECT_TRUE(world.check_pending_human_decisions());
    protected_teams.clear();
    world.current_date.add_days(1);
    EXPECT_FALSE(world.check_pending_human_decisions());
    EXPECT_TRUE(protected_teams.empty());
    EXPECT_NE(std::string(get_sim_interrupt().message.c_str()).find("\nExpansion Draft\n"), std::string::npos);

    // A league of computer teams alone: its deadline and draft days pass.
    world.delete_league_events(league->league_id, 7);
    LEAGUE *computer = league_of({{2}});
    computer->run_expansion_draft();
    request_sim_interrupt(false, VOND_STRING(""), 0, 0);
    protected_teams.clear();
    EXPECT_TRUE(world.check_pending_human_decisions());
    EXPECT_EQ(protected_teams.size(), 2u);
    world.current_date.add_days(1);
    EXPECT_TRUE(world.check_pending_human_decisions());
}

} // namespace
