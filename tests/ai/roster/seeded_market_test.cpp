// seeded_market_test.cpp - a built league's free-agent market over a run
// of days: in the offseason without books and then in season with books,
// nobody ends up on two teams, every signed free agent left the free-agent
// side, every offer a team submitted was one it could afford, and the
// rosters stay within their limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "ai/front_office.h"
#include "ai/money/affordability.h"
#include "ai/signings/free_agent_market.h"
#include "ai/signings/signings.h"
#include "engine/engine_link.h"
#include "model/people/contract_offer.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/world/game_engine_link.h"
#include "support/season_league.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

class SeededMarket : public TestHomeFixture {
protected:
    SeededMarket()
    {
        install_game_engine();
        install_front_office();
    }
    ~SeededMarket() override { install_game_engine_link(nullptr); }

public:
    static void check_rosters(SEASON_LEAGUE &league)
    {
        std::map<int32_t, int32_t> holder;
        for (int32_t team_id : league.team_ids) {
            const TEAM *team = league.database.get_team(team_id);
            int active = 0;
            for (int32_t id : team->active_roster)
                active += id != 0;
            EXPECT_LE(active, league.league().rules_active_roster_limit);
            for (int32_t id : team->roster) {
                if (!id)
                    continue;
                const auto [at, fresh] = holder.emplace(id, team_id);
                EXPECT_TRUE(fresh) << "player " << id << " on teams " << at->second << " and " << team_id;
                const PLAYER *player = league.database.get_player(id);
                ASSERT_NE(player, nullptr);
                EXPECT_EQ(player->free_agent, 0) << "player " << id;
                EXPECT_EQ(player->team_id, team_id) << "player " << id;
            }
        }
    }
};

// Where every player of the league is and which offers were made, after
// the seeded run of days.
struct MARKET_OUTCOME {
    std::map<int32_t, int32_t> teams;
    std::map<int32_t, int32_t> offers;   // offer id -> first-year salary
    bool operator==(const MARKET_OUTCOME &) const = default;
};

MARKET_OUTCOME run_market(void (*check)(SEASON_LEAGUE &))
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = 1113});
    EXPECT_TRUE(league.imported_world);
    LEAGUE &major = league.league();
    set_game_random_seed(1113);
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<PLAYER> created =
            create_player(0, &league.database, CREATED_PRO, &major, nullptr, false, false, false, false);
        if (!created)
            continue;
        PLAYER *player = created.get();
        league.database.add_player(std::move(created));
        player->free_agent = 1;
        major.free_agent_pool.add(player);
    }
    // Money to spend, and some teams short of players, so that there is
    // need.
    for (size_t t = 0; t < league.team_ids.size(); ++t) {
        TEAM *team = league.database.get_team(league.team_ids[t]);
        team->finances.budget = 150000000;
        team->finances.cash = 20000000;
        if (t % 2)
            continue;
        for (int n = 0; n < 6; ++n)
            for (int32_t id : team->roster)
                if (id) {
                    team->release_from_organization(league.database.get_player(id), false);
                    break;
                }
    }

    const auto free_agents_left = [&major] {
        int left = 0;
        for (int32_t i = 0; i < major.free_agent_pool.count(); ++i)
            left += major.free_agent_pool.get_as<PLAYER>(i)->free_agent;
        return left;
    };
    major.rules_financials = 1;
    major.league_state = LEAGUE_STATE_REGULAR_SEASON;
    std::set<int32_t> offers_seen;
    for (int day = 0; day < 5; ++day) {
        SCOPED_TRACE(day);
        for (int32_t team_id : league.team_ids) {
            TEAM *team = league.database.get_team(team_id);
            // Each new offer must have fit the team's money before it was
            // submitted: withdrawn again, it fits once more.
            sign_free_agents(team, false);
            for (int32_t offer_id : league.database.get_team_contract_offer_ids(team_id)) {
                CONTRACT_OFFER *offer = league.database.get_contract_offer(offer_id);
                if (!offer || !offer->submitted || offer->withdrawn || !offers_seen.insert(offer_id).second)
                    continue;
                const int32_t minimum = major.rules_minimum_salary;
                offer->submitted = 0;
                EXPECT_TRUE(offer->salary[0] <= round_to_int(1.5 * minimum) || can_afford_offer(team, *offer))
                    << "offer " << offer_id;
                offer->submitted = 1;
            }
        }
    }
    check(league);
    EXPECT_FALSE(offers_seen.empty());
    const int before = free_agents_left();
    major.rules_financials = 0;
    major.league_state = LEAGUE_STATE_OFFSEASON;
    for (int day = 0; day < 5; ++day)
        for (int32_t team_id : league.team_ids)
            sign_offseason_free_agents(league.database.get_team(team_id));
    check(league);
    const int after_offseason = free_agents_left();
    EXPECT_LT(after_offseason, before);   // the short teams signed
    MARKET_OUTCOME outcome;
    for (const PLAYER *player : league.database.active_players)
        outcome.teams[player->player_id] = player->team_id;
    for (int32_t team_id : league.team_ids)
        for (int32_t offer_id : league.database.get_team_contract_offer_ids(team_id))
            if (const CONTRACT_OFFER *offer = league.database.get_contract_offer(offer_id); offer && offer->submitted)
                outcome.offers[offer_id] = offer->salary[0];
    return outcome;
}

TEST_F(SeededMarket, NobodySignsTwiceAndEveryOfferFitsTheTeamsMoney)
{
    run_market(check_rosters);
}

TEST_F(SeededMarket, TheSharedFreeAgentListSignsAndOffersAsAFreshOne)
{
    const auto no_check = [](SEASON_LEAGUE &) {};
    const MARKET_OUTCOME shared = run_market(no_check);
    set_free_agent_market_kept(false);
    const MARKET_OUTCOME fresh = run_market(no_check);
    set_free_agent_market_kept(true);
    EXPECT_FALSE(shared.offers.empty());
    EXPECT_TRUE(shared == fresh);
}

// What a market offers: each order's players and keys, and each entry's
// slot and keeper flags. yardstick: the farm view's league, or none.
struct MARKET_KEYS {
    std::vector<std::pair<int32_t, int16_t>> orders[SELECTION_POOL::ORDER_COUNT];
    std::vector<int32_t> slots;
    std::vector<int> flags;   // keeper, must be active, keeper counts
    bool operator==(const MARKET_KEYS &) const = default;
};

// Free agents made for the league and listed in its free-agent pool, each
// marked free and then shaped (given his place in the list) before listing.
template <class SHAPE>
std::vector<PLAYER *> list_free_agents(SEASON_LEAGUE &league, size_t count, SHAPE shape)
{
    LEAGUE &major = league.league();
    std::vector<PLAYER *> listed;
    while (listed.size() < count) {
        std::unique_ptr<PLAYER> created =
            create_player(0, &league.database, CREATED_PRO, &major, nullptr, false, false, false, false);
        if (!created) {
            ADD_FAILURE() << "no player made";
            break;
        }
        created->free_agent = 1;
        shape(*created, listed.size());
        listed.push_back(created.get());
        major.free_agent_pool.add(created.get());
        league.database.add_player(std::move(created));
    }
    return listed;
}

MARKET_KEYS market_keys(LEAGUE &league, const TEAM &team, const LEAGUE *yardstick = nullptr,
                        const SELECTION_POLICY &policy = FREE_AGENT_SELECTION)
{
    const SELECTION_CONTEXT context(team);
    const FREE_AGENT_VIEW view{&policy, 29, yardstick};
    const SELECTION_POOL &pool = free_agent_market(league, team, context, view);
    MARKET_KEYS keys;
    for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind)
        for (uint32_t index : pool.order(static_cast<SELECTION_POOL::ORDER>(kind))) {
            const SELECTION_ENTRY &entry = pool.entry(index);
            const int16_t key[] = {entry.general_key, entry.pitching_key, entry.vs_left_key, entry.hitting_key};
            keys.orders[kind].emplace_back(entry.player_id, key[kind]);
        }
    for (uint32_t i = 0; i < pool.size(); ++i) {
        const SELECTION_ENTRY &entry = pool.entry(i);
        keys.slots.push_back(entry.slot);
        keys.flags.push_back(entry.is_keeper * 4 + entry.must_be_active * 2 + entry.keeper_counts);
    }
    return keys;
}

// The market kept for the day is made again when one of its members
// changes what the entries read, his value revision unmoved or not: each
// change leaves it as a fresh market would be.
TEST_F(SeededMarket, TheKeptMarketOfTheDayFollowsEachChangeOfItsMembers)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 2,
                                             .games_per_team = 162, .seed = 1114});
    LEAGUE &major = league.league();
    set_game_random_seed(1114);
    const std::vector<PLAYER *> free_agents = list_free_agents(league, 12, [](PLAYER &, size_t) {});
    ASSERT_EQ(free_agents.size(), 12u);
    const TEAM &team = *league.database.get_team(league.team_ids[0]);
    struct CHANGE {
        const char *name;
        void (*apply)(LEAGUE &, PLAYER &);
    };
    const CHANGE changes[] = {
        {"overall value, same revision", [](LEAGUE &, PLAYER &p) { p.values.overall_value += 37; }},
        {"season performance only", [](LEAGUE &, PLAYER &p) { p.values.season_performance += 1; }},
        {"each other key, same revision",
         [](LEAGUE &, PLAYER &p) {
             p.values.pitching_value += 29;
             p.values.pitching_value_vsl += 31;
             p.values.offensive_value += 41;
         }},
        {"value revision", [](LEAGUE &, PLAYER &p) { ++p.value_revision; p.values.overall_value -= 11; }},
        {"hurt past the view", [](LEAGUE &, PLAYER &p) { p.injury_left = 45; }},
        {"off the list",
         [](LEAGUE &l, PLAYER &p) {
             for (int32_t at = 0; at < l.free_agent_pool.count(); ++at)
                 if (l.free_agent_pool.get(at) == &p)
                     l.free_agent_pool.remove(at);
         }},
        {"the last one off the list",
         [](LEAGUE &l, PLAYER &) { l.free_agent_pool.remove(l.free_agent_pool.count() - 1); }},
        {"listed twice", [](LEAGUE &l, PLAYER &p) { l.free_agent_pool.add(&p); }},
        // Each key alone: the kept walk reads every one of them.
        {"pitching value alone, same revision", [](LEAGUE &, PLAYER &p) { p.values.pitching_value += 23; }},
        {"pitching value against lefties alone, same revision",
         [](LEAGUE &, PLAYER &p) { p.values.pitching_value_vsl += 19; }},
        {"offensive value alone, same revision", [](LEAGUE &, PLAYER &p) { p.values.offensive_value += 17; }},
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(changes[i].name);
        PLAYER &player = *free_agents[i];
        const auto before = market_keys(major, team);
        EXPECT_EQ(before, market_keys(major, team));   // kept, unchanged
        changes[i].apply(major, player);
        const auto kept = market_keys(major, team);
        set_free_agent_market_kept(false);
        const auto fresh = market_keys(major, team);
        set_free_agent_market_kept(true);
        EXPECT_EQ(kept, fresh);
        if (i != 1) {
            EXPECT_NE(before, fresh);   // the change shows
        }
        if (i == 2) {   // in the three other orders
            for (int kind = SELECTION_POOL::BY_PITCHING; kind < SELECTION_POOL::ORDER_COUNT; ++kind) {
                SCOPED_TRACE(kind);
                EXPECT_NE(before.orders[kind], fresh.orders[kind]);
            }
        }
    }
}

// A listed player whose flags change in place between two teams' calls of
// a day, his value revision unmoved (signed from the list and released
// back to it, say), leaves the second team's kept market as a fresh one.
TEST_F(SeededMarket, TheKeptMarketFollowsAListedPlayersFlagsChangedInPlace)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 2,
                                             .games_per_team = 162, .seed = 1116});
    LEAGUE &major = league.league();
    set_game_random_seed(1116);
    const std::vector<PLAYER *> listed = list_free_agents(league, 10, [](PLAYER &p, size_t) {
        p.injury_left = 0;
        p.injury_is_injured = 0;
        p.was_on_active = 1;
    });
    ASSERT_EQ(listed.size(), 10u);
    const TEAM &first = *league.database.get_team(league.team_ids[0]);
    const TEAM &second = *league.database.get_team(league.team_ids[1]);
    struct CHANGE {
        const char *name;
        const SELECTION_POLICY *policy;
        void (*before)(PLAYER &);   // as the first team's call finds him
        void (*apply)(PLAYER &);
    };
    const CHANGE changes[] = {
        {"signed, still listed", &FREE_AGENT_SELECTION, [](PLAYER &) {}, [](PLAYER &p) { p.free_agent = 0; }},
        {"released back in place", &FREE_AGENT_SELECTION, [](PLAYER &p) { p.free_agent = 0; },
         [](PLAYER &p) { p.free_agent = 1; }},
        {"must be active", &FREE_AGENT_SELECTION, [](PLAYER &) {}, [](PLAYER &p) { p.must_be_active = 1; }},
        {"injured, was active", &OFFSEASON_SELECTION, [](PLAYER &) {}, [](PLAYER &p) { p.injury_is_injured = 1; }},
        {"a pitcher made a hitter", &FREE_AGENT_SELECTION, [](PLAYER &p) { p.position = POSITION_PITCHER; },
         [](PLAYER &p) {
             p.position = 2;
             p.best_position_cache = 2;
         }},
        {"moved from the active roster to the disabled list", &OFFSEASON_SELECTION,
         [](PLAYER &p) { p.injury_is_injured = 1; },
         [](PLAYER &p) {
             p.was_on_active = 0;
             p.was_on_dl = 1;
         }},
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(changes[i].name);
        PLAYER &player = *listed[i];
        changes[i].before(player);
        const auto made = market_keys(major, first, nullptr, *changes[i].policy);
        changes[i].apply(player);
        const auto kept = market_keys(major, second, nullptr, *changes[i].policy);
        set_free_agent_market_kept(false);
        const auto fresh = market_keys(major, second, nullptr, *changes[i].policy);
        set_free_agent_market_kept(true);
        EXPECT_NE(made, fresh);   // the change shows
        EXPECT_EQ(kept, fresh);
    }
}

// Listed players who leave the view in place between two calls of a day
// (signed, one of them listed twice; hurt past the view) leave the kept
// market as a fresh one, and so does a change to one already out of it.
TEST_F(SeededMarket, TheKeptMarketFollowsListedPlayersLeavingTheViewInPlace)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 2,
                                             .games_per_team = 162, .seed = 1118});
    LEAGUE &major = league.league();
    set_game_random_seed(1118);
    const std::vector<PLAYER *> listed = list_free_agents(league, 12, [](PLAYER &p, size_t) { p.injury_left = 0; });
    ASSERT_EQ(listed.size(), 12u);
    major.free_agent_pool.add(listed[7]);   // listed twice
    const TEAM &first = *league.database.get_team(league.team_ids[0]);
    const TEAM &second = *league.database.get_team(league.team_ids[1]);
    const MARKET_KEYS made = market_keys(major, first);
    for (PLAYER *signed_in_place : {listed[0], listed[7], listed[11]}) {
        signed_in_place->free_agent = 0;
        signed_in_place->team_id = first.team_id;
    }
    listed[4]->injury_left = 60;
    const MARKET_KEYS kept = market_keys(major, second);
    // Out of the view already: nothing of theirs is in the market.
    listed[7]->values.overall_value = static_cast<int16_t>(listed[7]->values.overall_value + 50);
    listed[4]->injury_left = 70;
    const MARKET_KEYS kept_again = market_keys(major, first);
    set_free_agent_market_kept(false);
    const MARKET_KEYS fresh = market_keys(major, second);
    set_free_agent_market_kept(true);
    EXPECT_EQ(kept, fresh);
    EXPECT_EQ(kept_again, fresh);
    EXPECT_EQ(fresh.slots.size() + 5, made.slots.size());
}

// Under the returning players' keeper test a listed player back from the
// disabled list is a keeper for his own team only: the second team of the
// day is answered as a fresh market, not with the first team's entries.
TEST_F(SeededMarket, AMarketWhoseKeepersAreTheAskingTeamsIsMadeForEachTeam)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 2,
                                             .games_per_team = 162, .seed = 1117});
    LEAGUE &major = league.league();
    set_game_random_seed(1117);
    const TEAM &first = *league.database.get_team(league.team_ids[0]);
    const TEAM &second = *league.database.get_team(league.team_ids[1]);
    const std::vector<PLAYER *> listed = list_free_agents(league, 6, [&first](PLAYER &p, size_t n) {
        p.injury_left = 0;
        p.injury_is_injured = 0;
        p.was_on_dl = static_cast<uint8_t>(n % 2);
        p.team_id = first.team_id;
    });
    ASSERT_EQ(listed.size(), 6u);
    const MARKET_KEYS of_first = market_keys(major, first, nullptr, ACTIVE_ROSTER_SELECTION);
    const MARKET_KEYS of_second = market_keys(major, second, nullptr, ACTIVE_ROSTER_SELECTION);
    set_free_agent_market_kept(false);
    const MARKET_KEYS fresh_second = market_keys(major, second, nullptr, ACTIVE_ROSTER_SELECTION);
    const MARKET_KEYS fresh_first = market_keys(major, first, nullptr, ACTIVE_ROSTER_SELECTION);
    set_free_agent_market_kept(true);
    EXPECT_EQ(of_first, fresh_first);
    EXPECT_EQ(of_second, fresh_second);
    EXPECT_NE(of_first.flags, of_second.flags);   // the keepers differ
}

// A farm view's kept market writes its slot and values into its free
// agents again on every call, over whatever another evaluation left there,
// and is made again when a free agent's talent crosses the yardstick with
// his revision unmoved.
TEST_F(SeededMarket, AKeptFarmMarketWritesItsViewAgainAndFollowsTheTalentItWeighs)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 2,
                                             .games_per_team = 162, .seed = 1115});
    LEAGUE &major = league.league();
    set_game_random_seed(1115);
    const std::vector<PLAYER *> free_agents = list_free_agents(league, 8, [](PLAYER &p, size_t n) {
        p.injury_left = 0;
        p.values.talent_value = static_cast<int16_t>(n % 2 ? 50 : 200);
    });
    ASSERT_EQ(free_agents.size(), 8u);
    // Half of them fall under 1.2 times a table of 100.
    std::fill(std::begin(major.value_grade_table), std::end(major.value_grade_table), 100);
    const TEAM &team = *league.database.get_team(league.team_ids[0]);
    struct VIEW_WRITTEN {
        int32_t slot;
        PLAYER_VALUES values;
        bool operator==(const VIEW_WRITTEN &) const = default;
    };
    const auto written = [&free_agents] {
        std::vector<VIEW_WRITTEN> views;
        for (const PLAYER *player : free_agents)
            views.push_back({player->roster_slot, player->gm_values});
        return views;
    };

    const MARKET_KEYS made = market_keys(major, team, &major);
    const std::vector<VIEW_WRITTEN> view = written();
    EXPECT_EQ(view[1].values.overall_value, -1);
    EXPECT_NE(view[0].values.overall_value, -1);
    for (PLAYER *player : free_agents) {
        player->roster_slot = 11;
        player->gm_values.overall_value = 777;
        player->gm_values.pitching_value_vsl = 777;
    }
    EXPECT_EQ(made, market_keys(major, team, &major));   // kept
    EXPECT_EQ(view, written());

    free_agents[0]->values.talent_value = 10;
    const MARKET_KEYS kept = market_keys(major, team, &major);
    set_free_agent_market_kept(false);
    const MARKET_KEYS fresh = market_keys(major, team, &major);
    set_free_agent_market_kept(true);
    EXPECT_EQ(kept, fresh);
    EXPECT_NE(made, fresh);
    EXPECT_EQ(free_agents[0]->gm_values.overall_value, -1);
}

}   // namespace
