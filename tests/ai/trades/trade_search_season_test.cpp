// trade_search_season_test.cpp - a small league of organisations whose
// computer general managers search for trades every day between their
// games, at the busiest trading frequency: afterwards nobody is on two
// organisations, every active roster keeps its limit, and every trade the
// search left open is one it may leave.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "ai/front_office.h"
#include "ai/links/news.h"
#include "ai/trades/search.h"
#include "ai/trades/strategies.h"
#include "engine/engine_link.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/world/game_engine_link.h"
#include "support/farm_levels.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

// Runs the computer teams' trade search on generated four-team leagues and checks it from three
// sides: equal seeds close equal trades, several days of searching leave the rosters consistent,
// and an offer to a human-run team waits for its answer. The first two run whole search days, from
// init_ai_trade_search through the numbered steps to free_ai_trade_search, while the third hands
// one prepared offer to close_trade_offer. The search works on the league's own database, so the
// checks read teams, players and the trade table afterwards. The fixture installs the engine and
// front office links these calls go through.
class TradeSearchSeason : public TestHomeFixture {
protected:
    TradeSearchSeason()
    {
        install_game_engine();
        install_front_office();
    }
    // The engine link is global, so it is cleared here and does not outlast the test.
    ~TradeSearchSeason() override { install_game_engine_link(nullptr); }
};

// The closed trades of a few seeded search days, as (proposer, asked,
// first player of each side), in the order of the trade table.
std::vector<std::array<int32_t, 4>> trades_of_seeded_days(uint32_t seed)
{
    // Every call builds its own league from the seed, so two calls share no teams, players or
    // trades.
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = seed});
    // The farm level comes first so that its players exist when the next call signs them.
    add_farm_level(league, LEAGUE_LEVEL_TRIPLE_A);
    sign_farm_players_to_minor_contracts(league);
    DATABASE &database = league.database;
    database.world->ai_trading_frequency = 2;
    league.league().rules_trading = 1;
    for (PLAYER *player : database.active_players)
        player->new_signing_days = 0;
    // No games are played between these searches: a later one differs by the trades already made
    // and the random draws already used.
    for (int day = 0; day < 3; ++day) {
        AI_TRADE_SEARCH search;
        // The steps run only after a successful start, but the search is freed either way. Steps
        // count from 1, so the last one is TRADE_OFFER_STRATEGIES itself.
        if (init_ai_trade_search(&search, league.league().league_id))
            for (int step = 1; step <= TRADE_OFFER_STRATEGIES; ++step)
                run_trade_offer_step(search, step);
        free_ai_trade_search(&search);
    }
    std::vector<std::array<int32_t, 4>> closed;
    for (int32_t i = 0; i < database.trades.count(); ++i) {
        const TRADE *trade = database.trades.get(i);
        // A closed trade stays in the table, marked deleted and still holding its items. Records
        // that are not deleted, or have nothing in them, are passed over.
        if (trade->deleted && trade->has_items())
            closed.push_back({trade->team_a_id, trade->team_b_id, trade->players[0][0], trade->players[1][0]});
    }
    return closed;
}

}   // namespace

TEST_F(TradeSearchSeason, ASeededLeagueMakesTheSameTradesAgain)
{
    // The first league is gone before the second is built. The vectors compare element by element,
    // so the order of the trades must match as well as their content.
    const std::vector<std::array<int32_t, 4>> first = trades_of_seeded_days(1182);
    EXPECT_EQ(trades_of_seeded_days(1182), first);
}

TEST_F(TradeSearchSeason, DailySearchesKeepEveryOrganisationSound)
{
    // The fixed seed makes the check at the end, that somebody was traded, repeatable.
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = 1181});
    ASSERT_TRUE(league.imported_world && league.scheduled);
    add_farm_level(league, LEAGUE_LEVEL_TRIPLE_A);
    add_farm_level(league, LEAGUE_LEVEL_DOUBLE_A);
    sign_farm_players_to_minor_contracts(league);
    DATABASE &database = league.database;
    database.world->ai_trading_frequency = 2;
    LEAGUE &major = league.league();
    major.rules_trading = 1;
    // A built league has just signed everybody; months later nobody is new.
    for (PLAYER *player : database.active_players)
        player->new_signing_days = 0;
    int traded = 0;
    // Each round searches, checks and then plays the day's games, so the checks see the rosters
    // just as the search left them.
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        AI_TRADE_SEARCH search;
        const bool ok = init_ai_trade_search(&search, major.league_id);
        if (ok)
            for (int step = 1; step <= TRADE_OFFER_STRATEGIES; ++step)
                run_trade_offer_step(search, step);
        free_ai_trade_search(&search);
        // This holds after a failed start too, which is why it stands outside the condition.
        EXPECT_EQ(search.state, nullptr);

        // Built anew each day, from player id to the first organisation he was found in.
        std::map<int32_t, int32_t> organisation_of;
        for (int32_t top_id : league.team_ids) {
            TEAM *top = database.get_team(top_id);
            // Fills top->players with the whole organisation, which the loop below then reads.
            top->get_organization_roster();
            for (int32_t i = 0; i < top->players.count(); ++i) {
                const PLAYER *player = top->players.get_as<PLAYER>(i);
                // emplace does not overwrite: if a player listed under team 1 turns up again under
                // team 2, fresh is false and where->second is still 1, so the message names both
                // teams.
                const auto [where, fresh] = organisation_of.emplace(player->player_id, top_id);
                EXPECT_TRUE(fresh) << "player " << player->player_id << " in " << where->second << " and " << top_id;
                EXPECT_EQ(player->organization_id, top_id) << "player " << player->player_id;
            }
            int active = 0;
            // Slots of the active roster holding 0 are empty, so only the other ids count towards
            // the limit.
            for (int32_t id : top->active_roster)
                active += id != 0;
            EXPECT_LE(active, major.rules_active_roster_limit);
            EXPECT_GT(active, 0);
        }
        for (int32_t i = 0; i < database.trades.count(); ++i) {
            const TRADE *trade = database.trades.get(i);
            // Fails only for a trade that is offered and not deleted, an offer left hanging after
            // the search.
            EXPECT_TRUE(trade->deleted || !trade->offered) << "trade " << trade->trade_id;
        }
        league.play_day();
    }
    for (PLAYER *player : database.active_players)
        traded += player->was_traded;
    // Puts the count into the test report, where a change in trading shows even while the check
    // still passes.
    RecordProperty("players_traded", traded);
    EXPECT_GT(traded, 0);   // the seeded days do trade
}

namespace {

// What one call of the proposal hook received. The trade is only pointed to; the database owns it.
struct PROPOSAL {
    int32_t computer_team_id;
    int32_t human_team_id;
    TRADE *trade;
};
// Kept outside the test because the hook's lambda captures nothing and needs a place to write to.
std::vector<PROPOSAL> proposals;

}   // namespace

TEST_F(TradeSearchSeason, AnOfferToAHumanRunTeamIsMailedAndNothingMovesBeforeItAnswers)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = 1183});
    ASSERT_TRUE(league.imported_world && league.scheduled);
    DATABASE &database = league.database;
    LEAGUE &major = league.league();
    major.rules_trading = 1;
    for (PLAYER *player : database.active_players)
        player->new_signing_days = 0;
    TEAM *computer = database.get_team(league.team_ids[0]);
    TEAM *human = database.get_team(league.team_ids[1]);
    auto manager = std::make_unique<HUMAN_MANAGER>();   // every decision his own
    // The plain pointer is taken before the manager moves into the database, and his id is read
    // through it afterwards.
    HUMAN_MANAGER *added = manager.get();
    database.add_human_manager(std::move(manager));
    human->human_team = 1;
    human->human_id = added->player_id;

    AI_TRADE_SEARCH search;
    // The search starts only after the second team is marked as human-run, so it never sees that
    // team as a computer's.
    ASSERT_TRUE(init_ai_trade_search(&search, major.league_id));
    // The computer team asks for the human team's best hitter against its
    // own weakest active player: an offer it likes.
    PLAYER *wanted = nullptr;
    PLAYER *given = nullptr;
    for (TEAM *team : {human, computer}) {
        team->get_active_roster(false);
        for (int32_t i = 0; i < team->players.count(); ++i) {
            PLAYER *player = team->players.get_as<PLAYER>(i);
            if (!player || player->position == POSITION_PITCHER)
                continue;
            PLAYER *&pick = team == human ? wanted : given;
            // One test serves both picks. For the human team a higher value wins: 60 replaces 50.
            // For the computer team a value that is not higher wins: 40 replaces 50, 60 does not.
            // On a tie the human team keeps the earlier player and the computer team takes the
            // later.
            if (!pick || (team == human) == (player->values.overall_value > pick->values.overall_value))
                pick = player;
        }
    }
    ASSERT_TRUE(wanted && given);
    auto offered = std::make_unique<TRADE>();
    TRADE *trade = offered.get();
    trade->team_a_id = computer->team_id;
    trade->team_b_id = human->team_id;
    // The first index is the side: 0 holds what team_a gives, 1 what team_b gives.
    trade->players[0][0] = given->player_id;
    trade->players[1][0] = wanted->player_id;
    database.add_trade(std::move(offered));

    proposals.clear();
    // The link is global, so the whole of it is saved here and put back once the offers are done.
    const AI_NEWS_LINK kept = ai_news_link;
    ai_news_link.send_trade_proposal_message = [](TEAM *computer_team, TEAM *human_team, TRADE *proposed) {
        proposals.push_back({computer_team->team_id, human_team->team_id, proposed});
    };
    // With both pick additions off, the offer stays the two players chosen above.
    const TRADE_CLOSE_RULES rules{.proposer_least = 0, .computer_least = 0, .human_least = -1000,
                                  .asked_team_adds_pick = false, .proposer_adds_pick = false};
    // With the human team's roster list full the offer stops before it is
    // valued; with room again it goes ahead.
    std::vector<int32_t *> filled;
    for (int32_t &slot : human->roster.edit())
        if (slot == 0) {
            // The size before the push makes the ids distinct: 900000, 900001 and so on. The slot
            // addresses are kept so that exactly these are emptied again.
            slot = 900000 + static_cast<int32_t>(filled.size());
            filled.push_back(&slot);
        }
    EXPECT_FALSE(close_trade_offer(search, trade, rules));
    EXPECT_TRUE(proposals.empty());
    for (int32_t *slot : filled)
        *slot = 0;
    // The result is kept and asserted only after the link is restored and the search freed, since
    // a failed ASSERT leaves the test at once.
    const bool closed = close_trade_offer(search, trade, rules);
    ai_news_link = kept;
    free_ai_trade_search(&search);

    ASSERT_TRUE(closed);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0].computer_team_id, computer->team_id);
    EXPECT_EQ(proposals[0].human_team_id, human->team_id);
    EXPECT_EQ(proposals[0].trade, trade);
    EXPECT_TRUE(trade->pending_computer_offer);
    // accepted is already set while the offer is pending, so it does not mean that players have
    // moved.
    EXPECT_TRUE(trade->accepted);
    EXPECT_FALSE(trade->deleted);
    // The players wait with their own teams for the answer.
    EXPECT_EQ(given->team_id, computer->team_id);
    EXPECT_EQ(wanted->team_id, human->team_id);
    EXPECT_FALSE(wanted->was_traded);
}
