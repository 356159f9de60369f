// active_roster_test.cpp - the computer general manager's active roster:
// an affiliate's plain fill, the top-level team's target, who may be
// chosen, the keep bonus, the expanded roster, and the links installed.
#include "ai/roster/active_roster.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "ai/roster/ghost_players.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/playoff_roster.h"
#include "engine/links/ai.h"
#include "model/links/ai.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "rated_organization.h"

namespace {

class ActiveRoster : public RatedOrganization {
protected:
    // The engine's link is shared by the whole process, so each test leaves it empty and the next
    // fixture starts from nothing.
    ~ActiveRoster() override { set_engine_ai_link(ENGINE_AI_LINK{}); }

    // Gives the filled slots in slot order and drops the empty ones, which hold 0. Gaps in the
    // middle of a list disappear here, so a test about slots has to look at the array itself.
    static std::vector<int32_t> listed(const int32_t (&list)[TEAM_ROSTER_SLOTS])
    {
        std::vector<int32_t> ids;
        for (int32_t id : list)
            if (id)
                ids.push_back(id);
        return ids;
    }
    // The organisation in the working list, valued by the general manager.
    void build(TEAM *team)
    {
        // The order matters: the organization's list has to be gathered before its players can be
        // valued, and the values must be fresh before the roster is built. Building raises them in
        // place, so a second build on old values would add the bonuses twice.
        team->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
        build_active_roster(team, false);
    }
};

TEST_F(ActiveRoster, InstalledForThePlayoffsAndTheEndOfAGame)
{
    // Compares the installed function pointers themselves, without running them.
    EXPECT_EQ(ai_playoff_link.fill_playoff_roster, &set_playoff_roster_from_active);
    EXPECT_EQ(ai_roster_upkeep_link.make_playoff_injury_replacement, &name_playoff_replacement);
    EXPECT_EQ(engine_ai_link().remove_ghost_players, &remove_ghost_players);
}

TEST_F(ActiveRoster, AnAffiliateTakesItsHealthyPlayersInSlotOrderUpToTheLimitInSeason)
{
    std::vector<int32_t> ids;
    // Thirty players fill the farm roster at positions 2 to 9, every other one active beforehand.
    // The fill must not depend on that earlier state, only on slot order and health.
    for (int i = 0; i < 30; ++i)
        ids.push_back(rated(farm, 50, static_cast<uint8_t>(2 + i % 8), i % 2 == 0)->player_id);
    PLAYER *hurt = get_loaded_database()->get_player(ids[3]);
    put(farm->disabled_list, hurt->player_id);
    minor->rules_active_roster_limit = 25;
    struct CASE {
        const char *name;
        uint8_t state;
        size_t active;
    };
    for (const CASE &c : {CASE{"regular season", LEAGUE_STATE_REGULAR_SEASON, 25},
                          CASE{"offseason", LEAGUE_STATE_OFFSEASON, 29}}) {
        SCOPED_TRACE(c.name);
        minor->league_state = c.state;
        build_active_roster(farm, false);
        std::vector<int32_t> expected;
        // The expected list skips the injured fourth player and stops at the limit. In season that
        // gives 25, from slots 0 to 25 without slot 3; in the offseason the limit does not hold
        // and all 29 healthy players go in.
        for (int32_t id : ids)
            if (id != hurt->player_id && expected.size() < c.active)
                expected.push_back(id);
        EXPECT_EQ(listed(farm->active_roster), expected);
        // A player keeps his roster slot number in the active list, so the injured player leaves a
        // gap and nobody moves up to close it.
        for (int slot = 0; slot < 30; ++slot)   // each in his own slot
            EXPECT_TRUE(farm->active_roster[slot] == 0 || farm->active_roster[slot] == farm->roster[slot]);
        // The first player was active before the fill, but an affiliate's fill does not record
        // that, unlike the top team's build.
        EXPECT_FALSE(get_loaded_database()->get_player(ids[0])->was_on_active);
    }
}

// Each fill asks afresh whether any disabled list of the organisation, or
// the team's own, names the player, whatever changed since the fill before.
TEST_F(ActiveRoster, AnAffiliatesFillFollowsEachDisabledListOfItsOrganizationFromOneFillToTheNext)
{
    TEAM *second = add_team(minor, 0, 0, "Second");
    second->level = 3;
    second->parent_team_id = top->team_id;
    top->affiliate_team_ids[1] = second->team_id;
    // This healthy player is on no list throughout. He must stay active at every step, so a step
    // that drops everybody can't pass for a correct one.
    PLAYER *kept = rated(farm, 50, 4, false);
    const int32_t watched = rated(farm, 50, 5, false)->player_id;
    struct STEP {
        const char *name;
        std::function<void()> change;
        bool active;
    };
    // The steps build on one another and have to run in this order, each starting from the lists
    // the one before left. The lambdas hold references and act only when called in the loop below.
    const STEP steps[] = {
        {"on no list", [] {}, true},
        {"on the top team's list", [&] { put(top->disabled_list, watched); }, false},
        {"moved to another affiliate's list",
         [&] {
             remove_id(top->disabled_list, watched);
             put(second->disabled_list, watched);
         },
         false},
        {"that affiliate no longer listed by the top team", [&] { top->affiliate_team_ids[1] = 0; }, true},
        {"listed again", [&] { top->affiliate_team_ids[1] = second->team_id; }, false},
        {"off every list", [&] { remove_id(second->disabled_list, watched); }, true},
        // The team's own list counts also for a team its parent does not list.
        {"on the team's own list", [&] { put(farm->disabled_list, watched); }, false},
        {"that team no longer listed by the top team", [&] { top->affiliate_team_ids[0] = 0; }, false},
        {"off its own list too", [&] { remove_id(farm->disabled_list, watched); }, true},
    };
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        build_active_roster(farm, false);
        EXPECT_TRUE(holds(farm->active_roster, kept->player_id));
        EXPECT_EQ(holds(farm->active_roster, watched), step.active);
    }
}

TEST_F(ActiveRoster, TheTopLevelTarget)
{
    struct CASE {
        const char *name;
        uint16_t limit;
        int16_t feeder;
        uint8_t historical_lineups;
        int target;
    };
    // A limit set by the league is used as it stands. A limit of 0 means none was set: the target
    // is then 25, or 150 when the league feeds another or uses historical lineups. Without a
    // league the answer is also 25.
    const CASE cases[] = {
        {"the league's limit", 26, 0, 0, 26},
        {"no limit", 0, 0, 0, 25},
        {"no limit, fed by another league", 0, 3, 0, 150},
        {"no limit, historical lineups", 0, 0, 1, 150},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        major->rules_active_roster_limit = c.limit;
        major->feeder_for_league_id = c.feeder;
        major->use_historical_lineups = c.historical_lineups;
        EXPECT_EQ(active_roster_target(major), c.target);
    }
    EXPECT_EQ(active_roster_target(nullptr), 25);
}

TEST_F(ActiveRoster, WhoMayBeChosen)
{
    major->rules_active_roster_limit = 40;   // room for every candidate
    // Eleven candidates follow, each with one circumstance that may rule him out. Six are
    // expected. Injury rules out the farm player but not the one already with the top team, and a
    // rehab assignment rules a player out with two days left but not with one.
    PLAYER *healthy = rated(top, 60, 6);
    PLAYER *farm_hand = rated(farm, 60, 7, false);
    PLAYER *own_injured = rated(top, 60, 8);
    own_injured->injury_is_injured = 1;
    own_injured->injury_left = 5;
    PLAYER *farm_injured = rated(farm, 60, 9, false);
    farm_injured->injury_is_injured = 1;
    farm_injured->injury_left = 5;
    PLAYER *disabled = rated(farm, 60, 4, false);
    put(farm->disabled_list, disabled->player_id);
    PLAYER *rehab = rated(top, 60, 5);
    rehab->rehab_days = 2;
    PLAYER *short_rehab = rated(top, 60, 3);
    short_rehab->rehab_days = 1;
    // Three stages of waivers: claimed by a rival, still waiting with two days left, and cleared
    // with no days left and no claim. Only the last may be chosen.
    PLAYER *claimed = rated(top, 60, 2);
    claimed->designated_for_assignment = claimed->is_on_waivers = 1;
    claimed->claimed_team_id = rival->team_id;
    PLAYER *waiting = rated(top, 60, 2);
    waiting->designated_for_assignment = waiting->is_on_waivers = 1;
    waiting->days_on_waivers_left = 2;
    PLAYER *cleared = rated(top, 60, 2);
    cleared->designated_for_assignment = cleared->is_on_waivers = 1;
    PLAYER *fictional = rated(top, 60, 3);
    for (PLAYER *player : {healthy, farm_hand, own_injured, disabled})
        player->just_signed = 1;

    build(top);
    const std::vector<int32_t> active = listed(top->active_roster);
    const std::set<int32_t> chosen(active.begin(), active.end());
    // A set drops duplicates, so equal sizes show that no player was given two slots.
    EXPECT_EQ(chosen.size(), active.size());
    EXPECT_EQ(chosen, (std::set<int32_t>{healthy->player_id, farm_hand->player_id, own_injured->player_id,
                                         short_rehab->player_id, cleared->player_id, fictional->player_id}));
    // The build marks him as disabled from the farm's list, whereas the daily pass sets that mark
    // from a team's own list alone. The new-signing mark is cleared as well, even though he was
    // not chosen.
    EXPECT_TRUE(disabled->is_on_dl);
    for (PLAYER *player : {healthy, farm_hand, own_injured, disabled})
        EXPECT_FALSE(player->just_signed);
    // A historical league keeping fictional players from the majors.
    major->historical_league = major->block_fictional_players = 1;
    // In spite of the variable's name, a historical id makes this player count as a real one. The
    // others have none, so the build that follows keeps him and leaves the healthy player out.
    fictional->historical_id.set("real01");
    build(top);
    EXPECT_FALSE(holds(top->active_roster, healthy->player_id));
    EXPECT_TRUE(holds(top->active_roster, fictional->player_id));
}

TEST_F(ActiveRoster, APlayerLockedToHisFarmTeamIsNoCandidate)
{
    // With a single place the two players compete directly, 90 against 20. Free to move, the star
    // is called up and changes teams; locked, he stays on the farm and the weaker player gets the
    // place.
    major->rules_active_roster_limit = 1;
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        PLAYER *own = rated(top, 20, 7);
        PLAYER *star = rated(farm, 90, 7, false);
        star->strategy_lock_to_team = locked ? 1 : 0;
        build(top);
        EXPECT_EQ(listed(top->active_roster), std::vector<int32_t>{locked ? own->player_id : star->player_id});
        EXPECT_EQ(star->team_id, locked ? farm->team_id : top->team_id);
        for (PLAYER *player : {own, star}) {   // out of the way of the next case
            for (TEAM *team : {top, farm})
                team->remove_player(player->player_id);
            player->team_id = 0;
        }
    }
}

TEST_F(ActiveRoster, TheKeepBonusRaisesTheValuesOfTheWayTheyWere)
{
    struct CASE {
        const char *name;
        bool active;
        uint8_t signing_days;
        uint8_t is_major;
        double share;
    };
    const CASE cases[] = {
        {"not active", false, 0, 0, 0},
        {"was active", true, 0, 0, 0.1},
        {"was active, newly signed to a major contract", true, 10, 1, 0.15},
        {"was active, newly signed to a minor contract", true, 10, 0, 0.1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *player = rated(top, 60, 6, c.active);
        player->new_signing_days = c.signing_days;
        player->contract.is_major = c.is_major;
        top->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*top), nullptr, top);
        // The values are copied and the share is worked out before the build, since the build
        // overwrites gm_values. The unraised overall value stays available in gm_scratch_value.
        const PLAYER_VALUES seen = player->gm_values;
        const double share = c.share + compute_roster_keep_bonus(*major, *player) + compute_focus_bonus(*top, *player);
        build_active_roster(top, false);
        EXPECT_EQ(player->gm_scratch_value, seen.overall_value);
        EXPECT_EQ(player->gm_values.overall_value, apply_share(seen.overall_value, share));
        EXPECT_EQ(player->gm_values.offensive_value, apply_share(seen.offensive_value, share));
        EXPECT_EQ(player->gm_values.pitching_value, apply_share(seen.pitching_value, share));
        // The value against left-handers gets no share, while the overall, offensive and pitching
        // values do.
        EXPECT_EQ(player->gm_values.pitching_value_vsl, seen.pitching_value_vsl);
        EXPECT_EQ(player->was_on_active, c.active ? 1 : 0);
    }
}

TEST_F(ActiveRoster, ExpandedRostersAddTheBestTalentsOfTheFortyManRoster)
{
    major->rules_active_roster_limit = 2;
    major->rosters_expanded = 1;
    major->rules_expanded_roster_limit = 5;
    major->rules_secondary_roster_limit = 40;
    std::vector<PLAYER *> forty_man;
    // Eight players from 10 to 80 are added, and those at 20, 40, 60 and 80 go on the 40-man
    // roster. Talent and membership are mixed this way so that the extra places can't be filled by
    // talent alone.
    for (uint8_t level = 10; level <= 80; level += 10) {
        PLAYER *player = rated(top, level, 7, false);
        if (level % 20 == 0) {
            put(top->roster_40_man, player->player_id);
            forty_man.push_back(player);
        }
    }
    // The best player of all is hurt. He can't be chosen, yet he takes up one of the five expanded
    // places, which leaves four.
    PLAYER *hurt = rated(top, 90, 8, false);
    put(top->disabled_list, hurt->player_id);
    put(top->roster_40_man, hurt->player_id);
    build(top);
    // Two by the passes, then the 40-man players by talent up to 5 less the
    // one on the disabled list.
    const std::vector<int32_t> active = listed(top->active_roster);
    ASSERT_EQ(active.size(), 4u);
    for (size_t i = 2; i < active.size(); ++i)
        EXPECT_TRUE(holds(top->roster_40_man, active[i]));
    EXPECT_FALSE(holds(top->active_roster, hurt->player_id));

    major->rosters_expanded = 0;
    build(top);
    EXPECT_EQ(listed(top->active_roster).size(), 2u);
}

TEST_F(ActiveRoster, GhostsLeaveAfterTheGame)
{
    PLAYER *regular = rated(farm, 50, 6);
    PLAYER *ghost = rated(farm, 50, 7);
    ghost->temporary_player = 1;
    farm->game_players.add(regular);
    farm->game_players.add(ghost);
    // Called through the installed link, as the engine would do it after a game.
    engine_ai_link().remove_ghost_players(farm);
    EXPECT_FALSE(holds(farm->roster, ghost->player_id));
    EXPECT_FALSE(holds(farm->active_roster, ghost->player_id));
    // The ghost is flagged as deleted but can still be read here, so leaving the lists does not
    // free the object. The regular keeps his places and is the only one left in the game's list.
    EXPECT_TRUE(ghost->deleted);
    ASSERT_EQ(farm->game_players.count(), 1);
    EXPECT_EQ(farm->game_players.get(0), regular);
    EXPECT_TRUE(holds(farm->roster, regular->player_id));
    EXPECT_FALSE(regular->deleted);
}

}   // namespace
