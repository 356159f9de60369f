// search_test.cpp - the computer trade search: who proposes and who is
// asked, the position queries, the shared likeness tests, a search day
// without a partner and a day of no rounds.
#include "ai/trades/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/trades/strategies.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/teams/team_position_queries.h"
#include "support/money_league.h"
#include "utilities/game_random.h"

namespace {

// These tests cover the trade search from its small value, age and answer rules up to whole search
// steps over the fixture's teams. A test fills rosters, lets init_ai_trade_search gather proposers
// and partners into the shared search member, then runs offers or reads the lists. The position
// queries are tested on the team's working list alone, which get_roster must fill before they are
// asked.
class TradeSearch : public MoneyFixture {
protected:
    TradeSearch()
    {
        major->rules_trading = 1;
        // Both leagues get the same average of 100, the yardstick the value comparisons are
        // measured against.
        for (LEAGUE *league : {major, minor})
            league->value_grade_table[5] = 100;
    }
    // This also runs after tests that never set the search up or have already freed it, so freeing
    // has to accept an empty search and a second call.
    ~TradeSearch() override { free_ai_trade_search(&search); }

    static bool listed(const PTRARRAY &teams, const TEAM *team)
    {
        for (int32_t i = 0; i < teams.count(); ++i)
            if (teams.get(i) == team)
                return true;
        return false;
    }
    // The value goes straight into gm_values, the view the queries and comparisons rank by. The
    // team's working list is not refreshed here, so a test that queries it calls get_roster
    // afterwards.
    PLAYER *valued(TEAM *team, uint8_t position, int16_t value, int16_t age)
    {
        PLAYER *player = player_on(team, "Valued", position);
        player->gm_values.overall_value = value;
        player->age = age;
        return player;
    }

    AI_TRADE_SEARCH search;
};

}   // namespace

TEST(TradeSearchRules, AttemptsFollowTheTradingFrequency)
{
    // Each row pairs a frequency setting with its number of attempts.
    const int expected[][2] = {{-2, 1}, {-1, 3}, {0, 4}, {1, 8}, {2, 15}};
    for (const auto &row : expected)
        EXPECT_EQ(trade_search_attempts(row[0]), row[1]) << row[0];
    // A strategy of 2A + 1 rounds: 3 at Very Low, 31 at Very High.
    EXPECT_EQ(2 * trade_search_attempts(-2) + 1, 3);
    EXPECT_EQ(2 * trade_search_attempts(2) + 1, 31);
}

TEST_F(TradeSearch, ValueGapsAreClassedAgainstTheMainLeaguesAverage)
{
    PLAYER *first = add_player("First");
    PLAYER *second = add_player("Second");
    struct CASE {
        int16_t a;
        int16_t b;
        int expected;
    };
    // The sign tells which side is worth more and the number how wide the gap is, 1 being the
    // widest class. Against an average of 100, a gap of 26 gives 1, 16 gives 2, 8 gives 3 and 3
    // gives 4, while a gap of 2 counts as equal and gives 0.
    const CASE cases[] = {{150, 124, 1}, {124, 150, -1}, {150, 134, 2}, {150, 142, 3},
                          {150, 147, 4}, {147, 150, -4}, {150, 148, 0}, {90, 90, 0}};
    for (const CASE &c : cases) {
        first->gm_values.overall_value = c.a;
        second->gm_values.overall_value = c.b;
        EXPECT_EQ(compare_trade_values(*first, *second), c.expected) << c.a << " " << c.b;
    }
}

TEST_F(TradeSearch, AgesAndValuesAreCloseWithinTheirBands)
{
    PLAYER *first = add_player("First");
    PLAYER *second = add_player("Second");
    struct AGES {
        int16_t a;
        int16_t b;
        bool close;
    };
    // The band narrows as the first player gets older: at 22 the second may be five years older,
    // at 25 four, at 29 three, and at 34 three is already too many. Argument order matters, since
    // a second player ten years younger still passes in the last row.
    const AGES ages[] = {{25, 26, true},  {26, 25, true},  {22, 27, true},  {22, 28, false}, {25, 29, true},
                         {25, 30, false}, {29, 32, true},  {29, 33, false}, {33, 35, true},  {34, 37, false},
                         {30, 20, true}};
    for (const AGES &c : ages) {
        first->age = c.a;
        second->age = c.b;
        EXPECT_EQ(are_ages_close(*first, *second), c.close) << c.a << " " << c.b;
    }
    struct VALUES {
        int16_t a;
        int16_t b;
        bool close;
    };
    // The rows fit a band of a tenth of the first value. Against 100 a gap of 11 exceeds 10, but
    // with 111 first the same gap is within 11.1. Two players worth 0 are equal and still not
    // close.
    const VALUES values[] = {{100, 109, true}, {100, 110, true}, {100, 111, false}, {111, 100, true}, {0, 0, false}};
    for (const VALUES &c : values) {
        first->gm_values.overall_value = c.a;
        second->gm_values.overall_value = c.b;
        EXPECT_EQ(are_values_close(*first, *second), c.close) << c.a << " " << c.b;
    }
}

TEST_F(TradeSearch, PositionQueriesRankTheWorkingListAndCountOnlyGrownSpares)
{
    PLAYER *best = valued(top, 2, 120, 24);
    PLAYER *second = valued(top, 2, 110, 30);
    PLAYER *third = valued(top, 2, 110, 26);   // lower id at the same value: after the other
    valued(top, 6, 200, 30);
    top->get_roster();
    EXPECT_EQ(get_top_player_at_position(*top, 2), best);
    // The spare counts players of 25 and more only: the second of them.
    EXPECT_EQ(get_spare_player_at_position(*top, 2), second->player_id > third->player_id ? third : second);
    // One grown player at a position is no spare: the query wants the second and answers null.
    EXPECT_EQ(get_spare_player_at_position(*top, 6), nullptr);
    // Code 10 is not tied to one fielding position. It picks the 200 at position 6 over the
    // catcher at 120.
    EXPECT_EQ(get_top_player_at_position(*top, 10)->position, 6);
    EXPECT_EQ(get_top_player_at_position(*top, 9), nullptr);

    // Kept lists answer from the list the team holds at each ask: one more
    // player, and one in another's place, are seen.
    TEAM_POSITION_LISTS kept;
    EXPECT_EQ(get_top_player_at_position(*top, 2, &kept), best);
    PLAYER *better = valued(top, 2, 130, 30);
    top->get_roster();
    EXPECT_EQ(get_top_player_at_position(*top, 2, &kept), better);
    EXPECT_EQ(get_top_player_at_position(*top, 10, &kept)->gm_values.overall_value, 200);
    PLAYER *shortstop = valued(top, 6, 250, 30);
    // Swapping one entry leaves the number of players unchanged, so kept lists that compared only
    // the count would go on answering with the replaced catcher.
    for (int32_t i = 0; i < top->players.count(); ++i)
        if (top->players.get_as<PLAYER>(i) == better)
            top->players.set(i, shortstop);
    EXPECT_EQ(get_top_player_at_position(*top, 2, &kept), best);
    EXPECT_EQ(get_top_player_at_position(*top, 10, &kept), shortstop);

    // A player moved to another position is seen once the lists are
    // cleared, the split made again in the room the last one left.
    shortstop->position = 2;
    // Changing a position leaves the same players in the same places of the working list, so the
    // kept lists cannot notice it by themselves. Code that changes a position has to clear them.
    kept.clear();
    EXPECT_EQ(get_top_player_at_position(*top, 2, &kept), shortstop);
    EXPECT_EQ(get_top_player_at_position(*top, 6, &kept), get_top_player_at_position(*top, 6));
}

// The pitcher codes against a plain reading of their rule: every pitcher of
// the list graded, those of the code (and of 25 or more for a spare) ranked
// by value then id, the place drawn as the query draws it. Starters and
// relievers are mixed through the ranking, two grown relievers share a
// value, and the spare starters run out before the fourth place.
TEST_F(TradeSearch, PitcherQueriesGiveThePlaceOfTheGradedRanking)
{
    major->league_level = LEAGUE_LEVEL_MAJOR;
    major->avg_rating_stuff = 100;   // a good pitch at 65
    major->avg_rating_overall = 100;
    struct ARM {
        int16_t value;
        int16_t age;
        bool starter;
    };
    // Five arms are starters, but those of 22 and 24 are too young to be spares, which leaves 150,
    // 140 and 110. The grown relievers are 130, 120, 120, 90 and 80.
    const ARM arms[] = {{150, 30, true},  {140, 24, false}, {140, 31, true}, {130, 28, false},
                        {125, 22, true},  {120, 33, false}, {110, 29, true}, {120, 26, false},
                        {100, 23, false}, {95, 24, true},   {90, 27, false}, {80, 30, false}};
    for (const ARM &arm : arms) {
        PLAYER *pitcher = valued(top, POSITION_PITCHER, arm.value, arm.age);
        pitcher->true_pitching_ratings.misc.velocity = 10;
        // Every arm has the same velocity and the same three good pitches, so stamina alone
        // decides between starter and reliever.
        pitcher->true_pitching_ratings.misc.stamina = arm.starter ? 80 : 40;
        for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CURVEBALL})
            pitcher->true_pitching_ratings.pitches[pitch] = 90;
    }
    valued(top, 6, 300, 30);   // a hitter above them all
    top->get_roster();

    // Any code but 11 selects the relievers, which makes 12 and 13 share one ranking. Places count
    // from 1, and a place past the end gives null, as the query should.
    const auto expected = [&](int code, bool spare, int place) -> PLAYER * {
        std::vector<PLAYER *> ranked;
        for (int32_t i = 0; i < top->players.count(); ++i) {
            PLAYER *player = top->players.get_as<PLAYER>(i);
            if (player->position != POSITION_PITCHER || (spare && player->age < 25))
                continue;
            const bool starter = player->get_starting_pitcher_grade(top->league_id, false) >= STARTER_GRADE;
            if (starter == (code == 11))
                ranked.push_back(player);
        }
        std::sort(ranked.begin(), ranked.end(), [](const PLAYER *a, const PLAYER *b) {
            return a->gm_values.overall_value != b->gm_values.overall_value
                       ? a->gm_values.overall_value > b->gm_values.overall_value
                       : a->player_id > b->player_id;
        });
        return place <= static_cast<int>(ranked.size()) ? ranked[static_cast<size_t>(place - 1)] : nullptr;
    };
    // If the ratings above stopped producing the intended grades, the comparisons below would test
    // something else, so the leader of each group is checked first.
    ASSERT_EQ(expected(11, false, 1)->gm_values.overall_value, 150);   // the grades are what the arms say
    ASSERT_EQ(expected(12, false, 1)->gm_values.overall_value, 140);
    int spare_starters_missing = 0;
    TEAM_POSITION_LISTS lists;
    // The same queries run without kept lists and then with one set reused through all 72 of them,
    // so an answer left over from another code would show.
    for (TEAM_POSITION_LISTS *kept : {static_cast<TEAM_POSITION_LISTS *>(nullptr), &lists}) {
        for (int code : {11, 12, 13})
            for (bool spare : {false, true})
                for (uint32_t k = 1; k <= 12; ++k) {
                    // Seeds far apart: a small seed's first draw is always low.
                    const uint32_t seed = k * 2654435761u;
                    set_game_random_seed(seed);
                    // Code 13 takes a fixed place and draws nothing. The others draw among the
                    // first three for a top player, or between third and fourth for a spare.
                    const int place = code == 13 ? (spare ? 2 : 1)
                                      : spare    ? get_random_in_range(3, 4)
                                                 : get_random_in_range(1, 3);
                    PLAYER *want = expected(code, spare, place);
                    // The generator is reseeded before the query, which must leave it in this same
                    // state. A query with an extra or missing draw would shift every random result
                    // after it, even when it returns the right player.
                    const uint32_t state_after = get_game_random_state();
                    set_game_random_seed(seed);
                    PLAYER *got = spare ? get_spare_player_at_position(*top, code, kept)
                                        : get_top_player_at_position(*top, code, kept);
                    EXPECT_EQ(got, want) << "code " << code << (spare ? " spare" : " top") << " seed " << seed
                                         << (kept ? " kept" : "");
                    EXPECT_EQ(get_game_random_state(), state_after) << "code " << code << " seed " << seed;
                    spare_starters_missing += code == 11 && spare && !want ? 1 : 0;
                }
    }
    EXPECT_GT(spare_starters_missing, 0);   // the fourth spare starter is asked for and missing
}

TEST_F(TradeSearch, ProposersAreTheLeaguesComputerTopTeamsOutsideThePlayoffs)
{
    // The flag stops a team from proposing but not from being asked, so this team is missing from
    // the offering list and present among the partners.
    rival->prevent_any_moves = 1;   // the computer may not act for it
    TEAM *star = add_team(major, 0, 0, "Stars");
    star->allstar_team = 1;
    TEAM *outside = add_team(minor, 0, 0, "Outside");
    ASSERT_TRUE(init_ai_trade_search(&search, major->league_id));
    EXPECT_TRUE(listed(search.offering_teams, top));
    EXPECT_TRUE(listed(search.offering_teams, south));
    EXPECT_FALSE(listed(search.offering_teams, farm));
    EXPECT_FALSE(listed(search.offering_teams, rival));
    EXPECT_FALSE(listed(search.offering_teams, star));
    EXPECT_TRUE(listed(search.partner_teams, rival));
    EXPECT_FALSE(listed(search.partner_teams, star));
    EXPECT_FALSE(listed(search.partner_teams, farm));
    // The two arrays run in parallel, one value for each partner.
    EXPECT_EQ(search.partner_values.count(), search.partner_teams.count());
    (void)outside;

    free_ai_trade_search(&search);
    EXPECT_EQ(search.state, nullptr);
    EXPECT_EQ(search.offering_teams.count(), 0);
    // With the rival barred already, no team is left to propose. The set-up then reports false
    // even though there are still teams that could be asked.
    for (TEAM *team : {top, south})
        team->prevent_any_moves = 1;
    EXPECT_FALSE(init_ai_trade_search(&search, major->league_id));
}

TEST_F(TradeSearch, CatchersNeedThreeForDepthOtherPositionsTwo)
{
    for (int i = 0; i < 2; ++i)
        valued(top, 2, 100, 28);
    valued(top, 6, 100, 28);
    valued(top, 6, 100, 28);
    ASSERT_TRUE(init_ai_trade_search(&search, major->league_id));
    // The count is asked of the prepared search, so init has to succeed first. It gives the plain
    // number of players at the position, 0 for a team with none there.
    EXPECT_EQ(trade_search_count(search, *top, 2), 2);
    EXPECT_EQ(trade_search_count(search, *top, 6), 2);
    EXPECT_EQ(trade_search_count(search, *rival, 6), 0);
}

TEST_F(TradeSearch, ALoneProposerWithoutPartnersMakesNoTrade)
{
    for (TEAM *team : {rival, south})
        team->deleted = 1;
    // Four good players at one position give the proposer plenty to spare, so a lack of players
    // cannot be what prevents the trade.
    for (int i = 0; i < 4; ++i)
        valued(top, 6, 150, 28);
    // The highest frequency gives 15 attempts, or 31 rounds for a strategy, which is the most
    // chances for a wrong trade to appear.
    loaded.world->ai_trading_frequency = 2;
    set_game_random_seed(7);
    // A proposer alone is enough for the set-up to succeed, so the steps below do run and must
    // cope with having nobody to ask.
    ASSERT_TRUE(init_ai_trade_search(&search, major->league_id));
    // This is a copy by value, so the counts before the steps remain for comparison.
    const DATABASE::SEASON_LOG_COUNTERS before = loaded.season_log_counters;
    // Steps are numbered from 1, and the last strategy is included.
    for (int step = 1; step <= TRADE_OFFER_STRATEGIES; ++step)
        run_trade_offer_step(search, step);
    EXPECT_EQ(loaded.season_log_counters.trade_2ndbest, before.trade_2ndbest);
    EXPECT_EQ(loaded.season_log_counters.trade_block_2ndbest, before.trade_block_2ndbest);
    // The list may hold entries as long as none of them was marked as offered.
    for (int32_t i = 0; i < loaded.trades.count(); ++i)
        EXPECT_FALSE(loaded.trades.get(i)->offered);
}

TEST(TradeSearchRules, AnOfferGoesAheadOnBothAnswersAndNeverToAHumanOnline)
{
    const TRADE_CLOSE_RULES regular{-1, -1, -3, true, true};
    const TRADE_CLOSE_RULES similar{0, 0, -4, false, false};
    struct CASE {
        const char *name;
        const TRADE_CLOSE_RULES *rules;
        int proposer;
        int asked;
        bool human;
        bool online;
        bool goes;
    };
    // Under the regular rules -1 is the least answer for the proposer and for a computer team,
    // while a human may go down to -3. A proposer at -1 is good enough for a computer team but not
    // for a human, who needs 0. Online, even 5 and 5 do not reach a human, though a computer team
    // is still dealt with. The similar rules raise the first two limits to 0 and lower the human's
    // to -4.
    const CASE cases[] = {
        {"both at the least", &regular, -1, -1, false, false, true},
        {"proposer below", &regular, -2, 5, false, false, false},
        {"computer below", &regular, 3, -2, false, false, false},
        {"human at his least", &regular, 0, -3, true, false, true},
        {"human below his least", &regular, 0, -4, true, false, false},
        {"human needs the proposer at 0", &regular, -1, 5, true, false, false},
        {"online human", &regular, 5, 5, true, true, false},
        {"online computer", &regular, 5, 5, false, true, true},
        {"similar wants 0", &similar, -1, 0, false, false, false},
        {"similar human", &similar, 0, -4, true, false, true},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(trade_offer_goes_ahead(*c.rules, c.proposer, c.asked, c.human, c.online), c.goes) << c.name;
}

TEST(TradeSearchRules, SimilarPlayersRarelyAsksAComputerTeamMoreOftenAHuman)
{
    // A fixed seed makes the counts the same in every run. Both questions draw in turn from the
    // one generator, so an added draw in either changes both totals.
    set_game_random_seed(118);
    constexpr int RUNS = 20000;
    int computer = 0;
    int human = 0;
    for (int i = 0; i < RUNS; ++i) {
        computer += similar_players_asks(false);
        human += similar_players_asks(true);
    }
    // About 200 of the 20000 are expected for a computer team, give or take 66.
    EXPECT_NEAR(computer, RUNS / 100, RUNS / 100 / 3);
    // For a human 2180 are expected, give or take 400. The rate of 10.9% equals 0.01 + 0.99 * 0.1.
    EXPECT_NEAR(human, RUNS * 109 / 1000, RUNS / 10 / 5);
}

TEST(TradeSearchRules, ABlockPlayerBelowEightyPercentOnBothValuesIsKept)
{
    // The third number is the value to measure against and the fourth the expected answer. At 100
    // the limit is 80, and reaching it on either value is enough. With 0 as the measure a value of
    // 0 is not below the limit, so the player may be offered.
    const int cases[][4] = {{79, 79, 100, 0}, {80, 0, 100, 1}, {0, 80, 100, 1}, {79, 85, 100, 1}, {0, 0, 0, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(block_player_worth_offering(c[0], c[1], c[2]), c[3] != 0) << c[0] << " " << c[1];
}

TEST_F(TradeSearch, TheFrontOfficeInstallsTheTradeMembers)
{
    install_ai_passes_link(nullptr);
    // The defaults have to be copied before the front office is installed, because installing
    // overwrites the global link. The checks show that each member was replaced, not by which
    // function.
    const AI_PASSES_LINK defaults = ai_passes_link;
    install_front_office();
    EXPECT_NE(ai_passes_link.execute_trade, defaults.execute_trade);
    EXPECT_NE(ai_passes_link.trade_is_blocked_by_deadline, defaults.trade_is_blocked_by_deadline);
    EXPECT_NE(ai_passes_link.transfer_trade_assets, defaults.transfer_trade_assets);
    EXPECT_NE(ai_passes_link.init_ai_trade_search, defaults.init_ai_trade_search);
    EXPECT_NE(ai_passes_link.run_offer_step, defaults.run_offer_step);
    EXPECT_NE(ai_passes_link.free_ai_trade_search, defaults.free_ai_trade_search);
}

TEST_F(TradeSearch, TheStarForProspectsOfferNeedsFinances)
{
    major->rules_financials = 0;
    // The teams get a rebuilding focus, a poor record, enough games and good players, so that
    // switched-off finances remain as the reason for no offer.
    for (TEAM *team : {top, rival, south}) {
        team->team_focus = 2;
        team->g = 60;
        team->pct = 0.3;
        for (int i = 0; i < 3; ++i)
            valued(team, 6, 150, 28);
    }
    loaded.world->ai_trading_frequency = 2;
    ASSERT_TRUE(init_ai_trade_search(&search, major->league_id));
    const int32_t before = loaded.season_log_counters.trade_star_prospect;
    // Repeating the offer keeps a single run that happened to find no match from passing for the
    // rule.
    for (int run = 0; run < 20; ++run)
        make_trade_star_prospect_offer(search);
    EXPECT_EQ(loaded.season_log_counters.trade_star_prospect, before);
    EXPECT_EQ(loaded.trades.count(), 0);
}

// A day of no rounds grades nothing, but leaves the partners' players as a
// full set-up would for what reads them before the next day's upkeep: the
// active players' own values afresh, the working list as the organisation,
// and the evaluator's view of a player whose statistics parts were still to
// be worked out (working them out moves his own block's inputs). Nobody
// else's view is taken.
TEST_F(TradeSearch, ADayOfNoRoundsLeavesThePartnersAsAFullSetUpDoes)
{
    PLAYER *active = player_on(rival, "Active", 6);
    rate(active, 80);
    // The rating is changed after rate has worked out the values, and that order is what makes
    // them out of date.
    active->true_batting_ratings.overall.power = 150;   // his block now stale
    ASSERT_FALSE(active->own_values_hold());
    PLAYER *farmhand = player_on(farm, "Farmhand", 6);   // of the top team's organisation, not its active roster
    farmhand->stats_value_valid = 0;
    PLAYER *settled = player_on(farm, "Settled", 6);
    rate(settled, 70);
    ASSERT_TRUE(settled->stats_value_valid);
    // The value of -7 is a marker: if the set-up took a fresh view of this player, it would be
    // overwritten and the last check would fail.
    settled->gm_values.overall_value = -7;

    search.values_only = true;
    // In this mode false does not mean that nothing was done. The search stays empty, but the
    // players have been worked on.
    EXPECT_FALSE(init_ai_trade_search(&search, major->league_id));
    EXPECT_EQ(search.state, nullptr);
    EXPECT_EQ(search.partner_teams.count(), 0);

    EXPECT_TRUE(active->own_values_hold());
    std::vector<void *> left;
    // The list has to be copied now, because the organisation call below rebuilds the same list in
    // place. The comparison covers the order as well as the players.
    for (int32_t i = 0; i < top->players.count(); ++i)
        left.push_back(top->players.get(i));
    top->get_organization_roster();
    std::vector<void *> organization;
    for (int32_t i = 0; i < top->players.count(); ++i)
        organization.push_back(top->players.get(i));
    EXPECT_EQ(left, organization);
    // The two are the farmhand and the settled player, as the farm club belongs to the top team's
    // organisation. Without the count, two empty lists would also compare equal.
    EXPECT_EQ(left.size(), 2U);
    EXPECT_TRUE(farmhand->stats_value_valid);
    EXPECT_TRUE(farmhand->gm_values_seen.is_valid);
    EXPECT_EQ(settled->gm_values.overall_value, -7);
}
