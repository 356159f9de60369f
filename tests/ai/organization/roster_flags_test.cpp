// roster_flags_test.cpp - the roster status bytes follow the lists, listed
// free agents leave, active players get paid major-league contracts, and a
// roster's morale event fires the storylines of falling morale.
#include "ai/organization/roster_flags.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/front_office.h"
#include "ai/links/news.h"
#include "model/links/ai.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/news.h"
#include "support/organization_league.h"
#include "support/storyline_trigger_recorder.h"

namespace {

// Checks update_roster_flags, which brings players' status bytes, contracts and designations into
// line with the lists of a top team and its affiliates, and apply_morale_event_to_roster, which
// lowers morale and fires storylines. The tests put players on lists, set bytes or contracts that
// disagree with them, run one pass and look at what was corrected. The morale tests share the
// fixture and add a recorder that collects the storyline triggers. Loops over cases remove their
// player at the end, so that the next pass does not meet him again.
constexpr int32_t ROSTER_FLAGS_MINIMUM = 400000;

class RosterFlags : public OrganizationFixture {
protected:
    RosterFlags()
    {
        install_front_office();
        major->rules_minimum_salary = ROSTER_FLAGS_MINIMUM;
        major->season_year = 2025;
        major->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
    }
    // On the organisation's roster only.
    PLAYER *reserve_of(TEAM *team, const char *name)
    {
        PLAYER *player = add_player(name);
        put(team->roster.edit(), player->player_id);
        player->set_team(team->team_id, top->team_id, team->league_id);
        return player;
    }
};

// The two routines are reached through different links: one with the roster upkeep, the other with
// the playoffs. Both are set by install_front_office in the fixture.
TEST_F(RosterFlags, InstalledForTheRosterMovesAndThePlayoffs)
{
    EXPECT_EQ(ai_roster_upkeep_link.update_roster_flags, &update_roster_flags);
    EXPECT_EQ(ai_playoff_link.apply_morale_event_to_roster, &apply_morale_event_to_roster);
}

TEST_F(RosterFlags, TheBytesFollowTheOrganizationsLists)
{
    PLAYER *starter = player_on(top, "Starter");
    put(top->roster_40_man, starter->player_id);
    PLAYER *hurt = player_on(farm, "Hurt");
    // The lists count differently: only the top team's active roster makes a player active, while
    // the disabled list of an affiliate is enough to set is_on_dl.
    hurt->is_active = 1;   // the farm's active roster is not the team's
    put(farm->disabled_list, hurt->player_id);
    hurt->was_on_dl = 1;
    PLAYER *stale = reserve_of(top, "Stale");
    stale->is_active = 1;
    stale->is_on_secondary = 1;
    stale->is_on_dl = 1;

    update_roster_flags(top);
    EXPECT_TRUE(starter->is_active && starter->is_on_secondary);
    EXPECT_FALSE(starter->is_on_dl);
    // Being on the disabled list now also clears was_on_dl, so the two bytes are not both set.
    EXPECT_FALSE(hurt->is_active || hurt->was_on_dl);
    EXPECT_TRUE(hurt->is_on_dl);
    EXPECT_FALSE(stale->is_active || stale->is_on_secondary || stale->is_on_dl);
}

// A call for the farm changes nothing in either direction: the active player's byte stays unset,
// and the disabled byte stays set although no list backs it.
TEST_F(RosterFlags, AnAffiliateIsLeftToItsTopTeam)
{
    PLAYER *player = player_on(farm, "Farmhand");
    player->is_on_dl = 1;
    update_roster_flags(farm);
    EXPECT_FALSE(player->is_active);
    EXPECT_TRUE(player->is_on_dl);
}

TEST_F(RosterFlags, ListedFreeAgentsLeaveEveryListOfTheOrganization)
{
    PLAYER *gone = player_on(top, "Gone");
    put(top->roster_40_man, gone->player_id);
    // Comes after the free agent in the list, so he shows that the walk goes on properly once a
    // player has been dropped from it.
    PLAYER *next = player_on(top, "Next");
    PLAYER *farm_gone = player_on(farm, "FarmGone");
    gone->free_agent = 1;
    farm_gone->free_agent = 1;

    update_roster_flags(top);
    update_roster_flags(top);   // a second pass finds nobody to drop again
    for (const int32_t (*list)[TEAM_ROSTER_SLOTS] : {&top->roster.edit(), &top->active_roster, &top->roster_40_man})
        EXPECT_FALSE(holds(*list, gone->player_id));
    EXPECT_FALSE(holds(farm->roster, farm_gone->player_id));
    EXPECT_FALSE(holds(farm->active_roster, farm_gone->player_id));
    EXPECT_EQ(gone->team_id, 0);
    // Still the old club after two passes, although team_id was already 0 when the second began.
    // The farm's player remembers the farm and not the top team.
    EXPECT_EQ(gone->last_team_id, top->team_id);
    EXPECT_EQ(farm_gone->last_team_id, farm->team_id);
    EXPECT_TRUE(next->is_active);
}

TEST_F(RosterFlags, AnActivePlayerGetsAPaidMajorLeagueContract)
{
    enum class EXPECTED { FRESH, OPTION_USED, UNCHANGED };
    struct CASE {
        const char *name;
        uint8_t ml_option;
        int32_t salary0;
        bool opening_day;
        uint8_t financials;
        uint8_t state;
        EXPECTED expected;
    };
    // A new contract needs financials, a regular season or playoffs, and a day other than opening
    // day. An option is used as it stands if it carries a salary; with a salary of 0 it is
    // replaced like a minor-league contract.
    const CASE cases[] = {
        {"minor-league contract", 0, 50000, false, 1, LEAGUE_STATE_REGULAR_SEASON, EXPECTED::FRESH},
        {"in the playoffs", 0, 50000, false, 1, LEAGUE_STATE_PLAYOFFS, EXPECTED::FRESH},
        {"option", 1, 900000, false, 1, LEAGUE_STATE_REGULAR_SEASON, EXPECTED::OPTION_USED},
        {"option without a salary", 1, 0, false, 1, LEAGUE_STATE_REGULAR_SEASON, EXPECTED::FRESH},
        {"opening day", 0, 50000, true, 1, LEAGUE_STATE_REGULAR_SEASON, EXPECTED::UNCHANGED},
        {"no financials", 0, 50000, false, 0, LEAGUE_STATE_REGULAR_SEASON, EXPECTED::UNCHANGED},
        {"offseason", 0, 50000, false, 1, LEAGUE_STATE_OFFSEASON, EXPECTED::UNCHANGED},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *player = player_on(top, c.name);
        PLAYER_CONTRACT &contract = player->contract;
        contract.is_major = 0;
        contract.ml_option = c.ml_option;
        contract.years = 2;
        contract.salary[0] = c.salary0;
        contract.salary[1] = c.salary0;
        // Tells the outcomes apart: a fresh contract names the top team, while a used option and
        // an untouched contract still name rival.
        contract.contract_team_id = rival->team_id;
        major->rules_financials = c.financials;
        major->league_state = c.state;
        if (c.opening_day)
            major->start_date = loaded.world->current_date;
        else
            major->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2025), CALENDAR_DAY(1));

        update_roster_flags(top);
        switch (c.expected) {
        case EXPECTED::FRESH:
            EXPECT_TRUE(contract.is_major && !contract.ml_option);
            EXPECT_EQ(contract.years, 1);
            EXPECT_EQ(contract.salary[0], ROSTER_FLAGS_MINIMUM);
            EXPECT_EQ(contract.salary[1], 0);
            EXPECT_EQ(contract.contract_team_id, top->team_id);
            EXPECT_EQ(contract.season_year, 2025);
            break;
        // Only the kind of contract changes here. The years, the later salary and the team named
        // in it all stay.
        case EXPECTED::OPTION_USED:
            EXPECT_TRUE(contract.is_major && !contract.ml_option);
            EXPECT_EQ(contract.years, 2);
            EXPECT_EQ(contract.salary[1], c.salary0);
            EXPECT_EQ(contract.contract_team_id, rival->team_id);
            break;
        case EXPECTED::UNCHANGED:
            EXPECT_FALSE(contract.is_major);
            EXPECT_EQ(contract.ml_option, 0);
            EXPECT_EQ(contract.salary[0], c.salary0);
            EXPECT_EQ(contract.contract_team_id, rival->team_id);
            break;
        }
        // Otherwise this player would still be active in the next case, and a pass under other
        // league settings would work on his contract as well.
        top->remove_player_from_lists(true, player->player_id, true);
    }
}

// With current_year at 1, the year already past is raised too: 300000 becomes 400000 in years 0
// and 1. The 500000 of year 2 is above the minimum and stays, and salary[3] lies beyond the three
// years, so it remains 0.
TEST_F(RosterFlags, APaidContractIsRaisedToTheMinimumInEveryYear)
{
    PLAYER *player = player_on(top, "Veteran");
    major->league_state = LEAGUE_STATE_OFFSEASON;   // raises need no season
    PLAYER_CONTRACT &contract = player->contract;
    contract.years = 3;
    contract.current_year = 1;
    for (int year = 0; year < 3; ++year)
        contract.salary[year] = 300000;
    contract.salary[2] = 500000;
    update_roster_flags(top);
    EXPECT_EQ(contract.salary[0], ROSTER_FLAGS_MINIMUM);
    EXPECT_EQ(contract.salary[1], ROSTER_FLAGS_MINIMUM);
    EXPECT_EQ(contract.salary[2], 500000);
    EXPECT_EQ(contract.salary[3], 0);
}

// Four players with both designation bytes set, of whom only the one still waiting on the roster
// keeps them. The disabled list that ends a designation may be an affiliate's.
TEST_F(RosterFlags, ADesignationEndsOnceHeIsActiveDisabledOrGone)
{
    PLAYER *waiting = reserve_of(top, "Waiting");
    PLAYER *hurt = reserve_of(top, "Hurt");
    put(farm->disabled_list, hurt->player_id);
    PLAYER *called_up = player_on(top, "CalledUp");
    PLAYER *moved = reserve_of(top, "Moved");
    // The top team's roster still lists him, but his team is now the farm; that mismatch is what
    // counts as gone.
    moved->team_id = farm->team_id;
    for (PLAYER *player : {waiting, hurt, called_up, moved}) {
        player->designated_for_assignment = 1;
        player->designated_during_rehab = 1;
    }
    update_roster_flags(top);
    EXPECT_TRUE(waiting->designated_for_assignment && waiting->designated_during_rehab);
    for (PLAYER *player : {hurt, called_up, moved}) {
        SCOPED_TRACE(player->get_last_name());
        EXPECT_FALSE(player->designated_for_assignment || player->designated_during_rehab);
    }
}

class MoraleEvents : public RosterFlags {
protected:
    STORYLINE_TRIGGER_RECORDER triggers;
};

// Morale is a tenth of 500 plus the player's base, cut down to whole points.
constexpr int16_t base_for(int morale)
{
    // Turns that formula round: for a morale of 31 the base is 310 - 500 = -190, and (500 - 190) /
    // 10 gives 31 again.
    return static_cast<int16_t>(morale * 10 - 500);
}

TEST_F(MoraleEvents, FallingPastALineFiresItsStoryline)
{
    // Event 17 costs a fifth of the play-for-winner trait and 20, event 18
    // the trait and 100 (in tenths of a morale point).
    struct CASE {
        int before;
        int after;
        int event_type;
        uint8_t winner;
        int32_t expected;   // 0: none
    };
    // The lines lie at 30 and 10, and a storyline needs a start above the line. Event 17 without
    // the trait costs 20 tenths, so 31 falls to 29 and fires 40. With a trait of 150 it costs 150
    // / 5 + 20 = 50, so 30 falls to 25 but fires nothing. Event 18 with 200 costs 300: 35 drops to
    // 5 past both lines, yet only 40 fires.
    const CASE cases[] = {
        {31, 29, 17, 0, 40},
        {30, 25, 17, 150, 0},
        {35, 5, 18, 200, 40},
        {11, 9, 17, 0, 41},
        {10, 5, 17, 150, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.after);
        // The recorder lives as long as the test, so triggers of the previous case would otherwise
        // be counted here.
        triggers.calls().clear();
        PLAYER *player = reserve_of(top, "Moody");
        player->morale = base_for(c.before);
        player->personality_play_for_winner = c.winner;
        apply_morale_event_to_roster(top, c.event_type);
        EXPECT_EQ(player->compute_morale(), c.after);
        if (c.expected == 0) {
            EXPECT_TRUE(triggers.calls().empty());
        } else {
            // The player's team, then the player.
            ASSERT_EQ(triggers.calls().size(), 1u);
            const RECORDED_STORYLINE_TRIGGER &fired = triggers.calls()[0];
            EXPECT_EQ(fired.event_and_types(), (std::vector<int32_t>{c.expected, 12, 2}));
            EXPECT_EQ(fired.league, major);
            EXPECT_EQ(fired.object(0), top);
            EXPECT_EQ(fired.object(1), static_cast<PERSON *>(player));
        }
        // The event hits the whole roster, so a player left behind would lose morale again in the
        // next case and could add a trigger of his own.
        top->remove_player_from_lists(true, player->player_id, true);
    }
}

// With morale switched on, the same event would take at least two points and carry him from 31
// past the line at 30. Here neither the morale nor the storylines may move.
TEST_F(MoraleEvents, NothingWhileTheWorldIgnoresMorale)
{
    PLAYER *player = reserve_of(top, "Moody");
    player->morale = base_for(31);
    loaded.world->morale_system = 0;
    apply_morale_event_to_roster(top, 17);
    EXPECT_EQ(player->compute_morale(), 31);
    EXPECT_TRUE(triggers.calls().empty());
}

} // namespace
