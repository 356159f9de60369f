// rule5_whole_draft_test.cpp - a Rule 5 draft of a built league of
// organisations, each with two affiliates filled as a new league fills its
// teams, run pick by pick by the computer to its end: nobody is taken
// twice, every player taken was in the pool, and every roster keeps its
// limits.
#include "ai/drafts/rule5.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <unordered_set>

#include "ai/front_office.h"
#include "engine/engine_link.h"
#include "model/leagues/rule5_draft.h"
#include "model/world/game_engine_link.h"
#include "support/farm_levels.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

// Runs a whole computer-made Rule 5 draft over six teams with two farm levels each, then audits
// the result. The fixture installs the engine link and the front office before the league is
// built. The test sets up records and contracts, makes the order, then the pool, and picks in a
// loop that compares the pool before a pick with the player taken by it. The ids gathered there
// are checked again once the draft is over, against rosters rebuilt from the organisations.
class Rule5WholeDraft : public TestHomeFixture {
protected:
    Rule5WholeDraft()
    {
        install_game_engine();
        install_front_office();
    }
    ~Rule5WholeDraft() override { install_game_engine_link(nullptr); }
};

TEST_F(Rule5WholeDraft, NobodyTwiceEveryPickFromThePoolAndEveryRosterWithinItsLimits)
{
    SEASON_LEAGUE built(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 6,
                                            .games_per_team = 162, .seed = 1120});
    ASSERT_TRUE(built.imported_world);
    add_farm_level(built, LEAGUE_LEVEL_TRIPLE_A);
    add_farm_level(built, LEAGUE_LEVEL_DOUBLE_A);
    sign_farm_players_to_minor_contracts(built);
    DATABASE &database = built.database;
    LEAGUE &league = built.league();
    // Every minor leaguer is past his protection years.
    for (PLAYER *player : database.active_players)
        if (player->team_id && !player->is_on_secondary)
            player->years_protected_from_rule_5 = 0;
    // Six different records, 0.400, 0.430 and so on up to 0.550, so no two teams tie on pct.
    for (int i = 0; i < 6; ++i)
        database.get_team(built.team_ids[static_cast<size_t>(i)])->pct = 0.400 + 0.03 * i;
    database.get_team(built.team_ids[1])->human_team = 1;

    RULE5_DRAFT &draft = league.rule_5_draft;
    draft.league_id = league.league_id;
    // Ten rounds of six teams come to 60 turns, which stays under the loop's bound of 100.
    draft.rounds = 10;
    make_draft_order(&draft);
    make_player_pool(&draft);
    ASSERT_GT(draft.pool.count(), 50);

    std::set<int32_t> taken;
    int picks = 0;
    while (!draft.finished && draft.get_current_team() && picks < 100) {
        // The pool is copied afresh before the pick, by pointer, because the pick may change it. A
        // player who left it on an earlier turn is then outside it.
        std::unordered_set<const PLAYER *> pool;
        for (int32_t i = 0; i < draft.pool.count(); ++i)
            pool.insert(draft.pool.get_as<PLAYER>(i));
        // Read before the pick, since the draft may have moved on to the next team afterwards.
        const int32_t team_id = draft.get_current_team_id();
        make_computer_pick(&draft);
        ++picks;
        // An id of zero or less means the team passed. The turn still counts towards the bound,
        // but there is no player to check.
        if (draft.last_drafted_player <= 0)
            continue;
        const PLAYER *player = database.get_player(draft.last_drafted_player);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(pool.count(player)) << "taken from outside the pool: " << player->player_id;
        EXPECT_TRUE(taken.insert(player->player_id).second) << "taken twice: " << player->player_id;
        EXPECT_EQ(player->organization_id, team_id);
        EXPECT_NE(team_id, built.team_ids[1]) << "the human team without a list passes";
    }
    EXPECT_TRUE(draft.finished);
    // A draft of nothing but passes could finish too, and would skip the checks in the loop.
    EXPECT_FALSE(taken.empty());

    std::map<int32_t, int> organisations_of;
    for (int32_t top_id : built.team_ids) {
        TEAM *top = database.get_team(top_id);
        EXPECT_LE(top->count_active_roster(), league.rules_active_roster_limit) << top_id;
        EXPECT_LE(top->count_40_man_roster(), league.rules_secondary_roster_limit) << top_id;
        // This has to run before the loop, which reads the organisation's players from
        // top->players.
        top->get_organization_roster();
        for (int32_t i = 0; i < top->players.count(); ++i)
            ++organisations_of[top->players.get_as<PLAYER>(i)->player_id];
    }
    for (const auto &[id, times] : organisations_of)
        EXPECT_EQ(times, 1) << "player " << id;
    for (const int32_t id : taken) {
        const PLAYER *player = database.get_player(id);
        EXPECT_TRUE(player->must_be_active) << id;
        // A map's count is 0 or 1, so this proves the player is in some organisation. The loop
        // above proves he is in no second one.
        EXPECT_EQ(organisations_of.count(id), 1u) << id;
    }
}

} // namespace
