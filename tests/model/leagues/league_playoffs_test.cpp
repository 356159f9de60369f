// league_playoffs_test.cpp - rounds from the structure, the first-round
// bracket and its seeds, series games by the home/away patterns, the end of
// a series, the next rounds, the champion and the tie-breaker games.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/leagues/playoff_series.h"
#include "model/leagues/season_events.h"
#include "playoff_test_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

using PAIR = std::pair<const TEAM *, const TEAM *>;
using PAIRS = std::vector<PAIR>;

} // namespace

// Builds small leagues from tables of wins and losses, indexed by sub league, division and team,
// and takes them through the playoffs. setup_playoff_rounds derives the structure,
// run_playoff_round makes the first bracket, win_round ends its series, and advance_playoffs pairs
// the winners or names the champion. Results are read from playoff_fixtures, where the visitor
// comes first and the team with home field second, and from the games in the world's schedule.
// Other tests create single series directly. The tie-breaker tests cover the step before the
// bracket, since run_playoff_round refuses to start while such games are due.
class LeaguePlayoffs : public PlayoffLeagueFixture {};

TEST_F(LeaguePlayoffs, RoundsAndWildCardsFollowTheStructure)
{
    struct CASE {
        int sub_leagues;
        int divisions;
        uint8_t split_season;
        int wild_cards;
        int rounds;
        int mode;
        uint8_t split_after;
    };
    // Wild cards fill the field up to a power of two, which fixes the rounds: 2 x 3 winners plus
    // one wild card each make eight teams and three rounds, and five divisions plus three wild
    // cards make eight as well. In the last row each half sends its own winners, 2 x 2 x 2 = 8.
    // The mode is 1 in the rows with wild cards and 0 in the others.
    const CASE cases[] = {
        {2, 3, 0, 1, 3, 1, 0},   // three divisions need a wild card each
        {2, 2, 0, 0, 2, 0, 0},
        {1, 1, 0, 1, 1, 1, 0},   // the top two teams
        {1, 4, 0, 0, 2, 0, 0},
        {1, 5, 0, 3, 3, 1, 0},
        {2, 3, 1, 1, 3, 1, 0},   // three halved is one, odd: no split season
        {2, 2, 1, 0, 3, 0, 1},   // two halves of two divisions
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.sub_leagues) + " x " + std::to_string(c.divisions) + " split "
                     + std::to_string(c.split_season));
        LEAGUE *made = add_league();
        for (int s = 0; s < c.sub_leagues; ++s)
            add_sub_league(made, "Sub", "S", std::vector<const char *>(static_cast<size_t>(c.divisions), "D"));
        // The flag is both input and result: the setup may clear it, so the value read back below
        // can differ from the one set here.
        made->split_season = c.split_season;
        made->setup_playoff_rounds();
        EXPECT_EQ(made->num_wild_cards, c.wild_cards);
        EXPECT_EQ(made->max_round, c.rounds);
        EXPECT_EQ(made->play_off_mode, c.mode);
        EXPECT_EQ(made->split_season, c.split_after);
    }
}

TEST_F(LeaguePlayoffs, EightDivisionWinnersMeetHighAgainstLowAndTheWinnersInOrder)
{
    RECORDS records(1);
    for (int d = 0; d < 8; ++d)   // winners from .600 down, seeds 1 to 8
        records[0].push_back({{static_cast<int16_t>(60 - d), static_cast<int16_t>(40 + d)}, {30, 70}});
    build(records);
    league->best_of[0] = league->best_of[1] = league->best_of[2] = 5;
    league->setup_playoff_rounds();
    ASSERT_TRUE(league->run_playoff_round());
    // Seeds count from 1 and divisions from 0. Because the records fall from division to division,
    // seed n is the winner of division n - 1.
    const auto seed = [&](int number) { return team(0, static_cast<size_t>(number - 1), 0); };
    EXPECT_EQ(round_pairs(league->playoff_fixtures, 0),
              (PAIRS{{seed(8), seed(1)}, {seed(7), seed(2)}, {seed(6), seed(3)}, {seed(5), seed(4)}}));
    // Every possible game is scheduled at once: four series of best of five make 20 games, before
    // it is known how many will be needed.
    EXPECT_EQ(live_games(GT_PLAYOFF).size(), 20u);
    EXPECT_EQ(morale_of(seed(1)), MORALE_QUALIFIED_FOR_PLAYOFFS);
    EXPECT_EQ(morale_of(team(0, 0, 1)), MORALE_MISSED_PLAYOFFS);

    // Advancing with open series must change nothing and return 0, as the same call has to succeed
    // once the round is won.
    EXPECT_EQ(league->advance_playoffs(), 0);   // nothing decided yet
    win_round(league, false);                  // every higher seed wins
    EXPECT_EQ(league->advance_playoffs(), 1);
    EXPECT_EQ(league->round, 1);
    // 1-8 meets 2-7 and 3-6 meets 4-5; the better record has home field.
    EXPECT_EQ(round_pairs(league->playoff_fixtures, 1), (PAIRS{{seed(2), seed(1)}, {seed(4), seed(3)}}));
    EXPECT_EQ(morale_of(seed(8)), MORALE_LOST_SERIES);
    EXPECT_EQ(morale_of(seed(1)), MORALE_REACHED_NEW_ROUND);
}

TEST_F(LeaguePlayoffs, DivisionWinnersAreSeededAboveWildCards)
{
    // Sub league 0: the .640 leader's division mate at .600 is the wild card.
    build({{{{64, 36}, {60, 40}}, {{55, 45}, {50, 50}}, {{52, 48}, {40, 60}}},
           {{{58, 42}, {30, 70}}, {{57, 43}, {31, 69}}, {{56, 44}, {32, 68}}}});
    league->setup_playoff_rounds();
    ASSERT_EQ(league->num_wild_cards, 1);
    ASSERT_TRUE(league->run_playoff_round());
    TEAM *wild_card = team(0, 0, 1);
    TEAM *second = team(0, 1, 0);
    // Division winners key 1000 + 1000 x pct, the wild card only 1000 x pct.
    EXPECT_EQ(team(0, 0, 0)->seed_key, 1640);
    EXPECT_EQ(second->seed_key, 1550);
    EXPECT_EQ(wild_card->seed_key, 600);
    EXPECT_EQ(wild_card->wild_card_qualifier, 1);
    EXPECT_EQ(wild_card->standing_flag, 1);
    const PAIRS pairs = round_pairs(league->playoff_fixtures, 0);
    // Three division winners and a wild card from each of two sub leagues make eight teams and
    // four series, with those of sub league 0 first.
    ASSERT_EQ(pairs.size(), 4u);
    // By record the order is .640, .600, .550, .520. First meets fourth, so the .520 winner visits
    // the leader.
    EXPECT_EQ(pairs[0], PAIR(team(0, 2, 0), team(0, 0, 0)));
    // By record the wild card is second and meets the .550 winner, whose
    // key gives it home field.
    EXPECT_EQ(pairs[1], PAIR(wild_card, second));
}

TEST_F(LeaguePlayoffs, AWildCardFromTheTopSeedsDivisionMeetsTheSecondSeed)
{
    build({{{{64, 36}, {53, 47}}, {{55, 45}, {50, 50}}, {{54, 46}, {40, 60}}},
           {{{58, 42}, {30, 70}}, {{57, 43}, {31, 69}}, {{56, 44}, {32, 68}}}});
    league->setup_playoff_rounds();
    ASSERT_TRUE(league->run_playoff_round());
    const PAIRS pairs = round_pairs(league->playoff_fixtures, 0);
    ASSERT_EQ(pairs.size(), 4u);
    // By record the wild card at .530 is fourth and would meet the .640 winner of its own
    // division. The two lowest teams therefore swap opponents: the .540 winner visits the leader
    // and the wild card goes to the .550 winner.
    EXPECT_EQ(pairs[0], PAIR(team(0, 2, 0), team(0, 0, 0)));
    EXPECT_EQ(pairs[1], PAIR(team(0, 0, 1), team(0, 1, 0)));
}

TEST_F(LeaguePlayoffs, OneQualifierPerSubLeagueMeetInASingleSeries)
{
    build({{{{90, 72}, {80, 82}}}, {{{95, 67}, {70, 92}}}});
    league->play_off_mode = 0;
    // Deliberately too many rounds: two qualifiers leave a single series, so starting the playoffs
    // has to bring this down to 1.
    league->max_round = 4;
    league->best_of[0] = 7;
    ASSERT_TRUE(league->run_playoff_round());
    EXPECT_EQ(league->max_round, 1);
    EXPECT_EQ(round_pairs(league->playoff_fixtures, 0), (PAIRS{{team(0, 0, 0), team(1, 0, 0)}}));
}

TEST_F(LeaguePlayoffs, TheSameSeedGivesTheSameBracket)
{
    // Level records everywhere leave home field to the coin.
    build({{{{81, 81}, {70, 92}}}, {{{81, 81}, {70, 92}}}});
    // Each call starts the playoffs again on the same league and reads fixture 0, so the new
    // bracket has to replace the old one. team_id1 is the side with home field.
    const auto home_after = [&](uint32_t seed) {
        set_game_random_seed(seed);
        EXPECT_TRUE(league->run_playoff_round());
        return league->playoff_fixtures.get(0)->team_id1;
    };
    const int32_t first = home_after(4711);
    EXPECT_EQ(home_after(4711), first);
    bool other_seen = false;
    // Repeating one seed would also pass if the home side were fixed. Finding at least one seed
    // with the other result shows that it really is drawn.
    for (uint32_t seed = 1; seed < 40 && !other_seen; ++seed)
        other_seen = home_after(seed * 7919u) != first;
    EXPECT_TRUE(other_seen);
}

TEST_F(LeaguePlayoffs, EveryPatternGivesItsDaysAndParks)
{
    build({{{{90, 72}, {80, 82}}}});
    TEAM *road = team(0, 0, 0);
    TEAM *home = team(0, 0, 1);
    // Each row gives the length, the pattern index and the games expected: H or A for the park,
    // seen from the team with home field, and the number of days after today. Missing numbers are
    // days off. They don't simply follow a change of park: best of five with pattern 0 rests on
    // day 4 without moving, while best of seven with pattern 6 goes from H7 to A8 without a rest.
    const std::vector<std::tuple<int, int, std::string>> patterns = {
        {1, 0, "H1"},
        {3, 0, "H1 H2 H3"}, {3, 1, "A1 H3 H4"}, {3, 2, "H1 A3 H5"},
        {5, 0, "H1 H2 H3 H5 H6"}, {5, 1, "A1 H3 H4 H6 H7"}, {5, 2, "A1 A2 H4 H5 H6"},
        {5, 3, "H1 H2 A4 A5 H7"}, {5, 4, "H1 A3 A4 H6 H7"},
        {7, 0, "H1 H2 H3 H5 H6 H7 H9"}, {7, 1, "A1 A2 H4 H5 H6 H8 H9"}, {7, 2, "A1 A2 A3 H5 H6 H7 H9"},
        {7, 3, "H1 H2 A4 A5 A6 H8 H9"}, {7, 4, "H1 A3 A4 A5 H7 H8 H9"}, {7, 5, "H1 H2 H3 A5 A6 A7 H9"},
        {7, 6, "H1 H2 A4 A5 H7 A8 H10"},
        {9, 0, "H1 H2 H3 H5 H6 H7 H9 H10 H11"}, {9, 1, "A1 A2 H4 H5 H6 H8 H9 H10 H12"},
        {9, 2, "A1 A2 A3 A4 H6 H7 H8 H9 H11"}, {9, 3, "H1 H2 H3 A5 A6 A7 A8 H10 H11"},
        {9, 4, "H1 H2 H3 H4 A6 A7 A8 A9 H11"}, {9, 5, "H1 H2 A4 A5 A6 H8 H9 A11 H12"},
        {9, 6, "H1 H2 A4 A5 H7 H8 A10 A11 H13"},
        {7, 9, "H1 H2 A4 A5 A6 H8 H9"},   // outside its list: the default
        {4, 0, ""},                       // no such length: no games
    };
    league->custom_playoffs = 1;   // keeps the pattern it is given
    const CALENDAR_DATE today = loaded.world->current_date;
    for (const auto &[best_of, index, expected] : patterns) {
        SCOPED_TRACE("best of " + std::to_string(best_of) + " pattern " + std::to_string(index));
        // Both lists are emptied for each row, so that the games collected and fixture 0 belong to
        // this pattern alone.
        loaded.world->schedule.clear_elements();
        league->playoff_fixtures.clear_elements();
        league->best_of[0] = static_cast<uint16_t>(best_of);
        league->playoff_home_pattern[0] = static_cast<uint16_t>(index);
        league->create_playoff_series(road->team_id, home->team_id);
        std::string games;
        for (const SCHEDULED_GAME *game : live_games(GT_PLAYOFF)) {
            EXPECT_EQ(game->time, 1905);
            EXPECT_TRUE(game->extra_game);
            EXPECT_EQ(game->league_id, league->league_id);
            EXPECT_EQ(game->home_team == home->team_id ? road->team_id : home->team_id, game->away_team);
            games += std::string(games.empty() ? "" : " ") + (game->home_team == home->team_id ? "H" : "A")
                     + std::to_string(game->get_date().days_between(today));
        }
        EXPECT_EQ(games, expected);
        // The fixture is created and keeps its length even for the best of four, which gets no
        // games.
        EXPECT_EQ(league->playoff_fixtures.get(0)->best_of, best_of);
    }
    // Without the custom structure a round plays its length's default.
    league->custom_playoffs = 0;
    league->best_of[0] = 9;
    // Index 0 is valid for a best of nine, so the 6 read back shows that the call replaced the
    // index with the default and wrote it into the league.
    league->playoff_home_pattern[0] = 0;
    league->create_playoff_series(road->team_id, home->team_id);
    EXPECT_EQ(league->playoff_home_pattern[0], 6);
    EXPECT_STREQ(get_playoff_pattern_label(5, 3), "2 home, 2 away, 1 home");
}

TEST_F(LeaguePlayoffs, AWonSeriesLosesOnlyItsRemainingGames)
{
    build({{{{90, 72}, {80, 82}, {70, 92}, {60, 102}}}});
    league->custom_playoffs = 0;
    league->best_of[0] = 7;
    league->create_playoff_series(team(0, 0, 1)->team_id, team(0, 0, 0)->team_id);
    league->create_playoff_series(team(0, 0, 3)->team_id, team(0, 0, 2)->team_id);
    // Two series of seven give 14 games, those of the first series in front. The pointers are kept
    // because removed games are only marked as deleted, and the loop further down reads that mark.
    std::vector<const SCHEDULED_GAME *> games = live_games(GT_PLAYOFF);
    ASSERT_EQ(games.size(), 14u);
    for (int i = 0; i < 4; ++i)
        const_cast<SCHEDULED_GAME *>(games[static_cast<size_t>(i)])->played = 1;
    PLAYOFF_FIXTURE *series = league->playoff_fixtures.get(0);
    // result1 counts the wins of the second team, the one with home field. Three wins leave a best
    // of seven open; the fourth decides it.
    series->result1 = 3;
    EXPECT_FALSE(league->check_series_decided(series));
    series->result1 = 4;
    EXPECT_TRUE(league->check_series_decided(series));
    EXPECT_TRUE(series->finished);
    EXPECT_EQ(series->winner, team(0, 0, 0)->team_id);
    // Games 5 to 7 go; the played four and the other series stay.
    EXPECT_EQ(live_games(GT_PLAYOFF).size(), 11u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(games[static_cast<size_t>(i)]->deleted, i >= 4) << "game " << i + 1;
    // The series was created with these two teams the other way round, so the search must not
    // depend on their order. Two teams from different series give null.
    EXPECT_EQ(league->find_playoff_series(team(0, 0, 2)->team_id, team(0, 0, 3)->team_id),
              league->playoff_fixtures.get(1));
    EXPECT_EQ(league->find_playoff_series(team(0, 0, 0)->team_id, team(0, 0, 2)->team_id), nullptr);
}

TEST_F(LeaguePlayoffs, TheLastWinnerIsChampionOnce)
{
    build({{{{90, 72}, {80, 82}}}, {{{95, 67}, {70, 92}}}});
    league->round_names[0].set("World Series");
    league->best_of[0] = 7;
    // Recording starts before the first round, so a trigger fired by opening or winning the series
    // would break the count of one below.
    const STORYLINE_TRIGGER_RECORDER triggers;
    ASSERT_TRUE(league->run_playoff_round());
    win_round(league);
    EXPECT_EQ(league->advance_playoffs(), 1);
    // win_round without its second argument lets the visitor win, so the champion is team_id0,
    // here the team with the poorer record.
    TEAM *champion = loaded.get_team(league->playoff_fixtures.get(0)->team_id0);
    EXPECT_EQ(league->winner, champion->team_id);
    EXPECT_EQ(morale_of(champion), MORALE_WON_CHAMPIONSHIP);
    // Crowning the champion also puts the start of the offseason on the league's calendar.
    EXPECT_NE(loaded.world->find_league_event(league->league_id, LE_OFFSEASON), nullptr);
    ASSERT_EQ(triggers.calls().size(), 1u);
    EXPECT_EQ(triggers.calls()[0].event_and_types(), (std::vector<int32_t>{42, 12}));
    EXPECT_EQ(triggers.calls()[0].object(0), champion);
    EXPECT_EQ(triggers.calls()[0].league, league);
    morale_events().clear();
    // The call may be repeated after the end: it still returns 1, but sends no morale event and
    // fires no second trigger.
    EXPECT_EQ(league->advance_playoffs(), 1);   // crowned once only
    EXPECT_TRUE(morale_events().empty());
    EXPECT_EQ(triggers.calls().size(), 1u);
    EXPECT_TRUE(league->is_team_in_playoffs(champion->team_id));
}

TEST_F(LeaguePlayoffs, NoPlayoffsWithoutThemOrWithoutQualifyingPlaces)
{
    build({{{{90, 72}, {80, 82}}}});
    league->disable_playoffs = 1;
    EXPECT_FALSE(league->run_playoff_round());
    league->disable_playoffs = 0;
    // Playoffs are enabled again, but the custom structure has no qualifying places filled in, so
    // there is nobody to pair and no fixture may be left behind.
    league->custom_playoffs = 1;
    EXPECT_FALSE(league->run_playoff_round());
    EXPECT_EQ(league->playoff_fixtures.count(), 0);
}

TEST_F(LeaguePlayoffs, CustomSlotsGiveSeriesAndByes)
{
    build({{{{90, 72}, {80, 82}, {70, 92}}}});
    league->custom_playoffs = 1;
    league->best_of[0] = 5;
    for (int place = 0; place < 3; ++place)
        league->playoff_qualifiers[0][0][place] = 1;
    // Three qualifiers fill a bracket of four: the leader has a bye.
    PLAYOFF_PAIRING_SLOT &bye = league->playoff_pairing(0, 0, 0);
    bye.position = 1;
    league->playoff_pairing(0, 0, 1).empty_slot = 1;
    // The first index of a pairing slot is the series and the last the side, 0 for the visitor and
    // 1 for home field: the third team visits the second.
    league->playoff_pairing(1, 0, 0).position = 3;
    league->playoff_pairing(1, 0, 1).position = 2;
    ASSERT_TRUE(league->run_playoff_round());
    ASSERT_EQ(league->playoff_fixtures.count(), 2);
    const PLAYOFF_FIXTURE &free_pass = *league->playoff_fixtures.get(0);
    // A bye is stored as a series already won, with the 3 wins a best of five takes, so the next
    // round finds its winner like any other.
    EXPECT_TRUE(free_pass.finished);
    EXPECT_EQ(free_pass.winner, team(0, 0, 0)->team_id);
    EXPECT_EQ(free_pass.result0, 3);
    EXPECT_EQ(round_pairs(league->playoff_fixtures, 0)[1],
              PAIR(team(0, 0, 2), team(0, 0, 1)));
    // Custom places don't use the key of 1000 plus 1000 times the percentage: all three teams
    // carry the same key of 1 despite their different records.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(team(0, 0, i)->seed_key, 1);

    // The bye's winner meets the series winner; in the final the better
    // record has home field.
    win_round(league);
    league->advance_playoffs();
    EXPECT_EQ(round_pairs(league->playoff_fixtures, 1), (PAIRS{{team(0, 0, 2), team(0, 0, 0)}}));
}

class LeagueTiebreakers : public PlayoffLeagueFixture {};

TEST_F(LeagueTiebreakers, TiesForTheLastPlaceGetTheirGames)
{
    struct CASE {
        const char *name;
        std::vector<PLAYOFF_RECORD> division;
        std::vector<std::pair<int, int>> expected;   // (away, home) team indexes
    };
    // The pairs are (away, home), and the team ranked higher visits. Three level teams get one
    // game, between the first two in the ranking; four level teams get two, first against second
    // and third against fourth.
    const std::vector<CASE> cases = {
        {"no tie", {{90, 72}, {89, 73}, {80, 82}, {70, 92}}, {}},
        // Level teams rank by the greater name: T001 before T000.
        {"two-way", {{89, 73}, {89, 73}, {80, 82}, {70, 92}}, {{1, 0}}},
        {"three-way", {{89, 73}, {89, 73}, {89, 73}, {70, 92}}, {{2, 1}}},
        {"four-way", {{89, 73}, {89, 73}, {89, 73}, {89, 73}}, {{3, 2}, {1, 0}}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The world's schedule outlives the league of the previous case, so its games would be
        // counted again if they stayed.
        loaded.world->schedule.clear_elements();
        league = add_league();
        build({{c.division}});
        EXPECT_EQ(league->schedule_tiebreakers(), !c.expected.empty());
        const std::vector<const SCHEDULED_GAME *> games = live_games(GT_REGULAR);
        ASSERT_EQ(games.size(), c.expected.size());
        for (size_t i = 0; i < games.size(); ++i) {
            EXPECT_EQ(games[i]->away_team, team(0, 0, static_cast<size_t>(c.expected[i].first))->team_id);
            EXPECT_EQ(games[i]->home_team, team(0, 0, static_cast<size_t>(c.expected[i].second))->team_id);
            EXPECT_TRUE(games[i]->extra_game);
            EXPECT_EQ(games[i]->time, 1905);
            EXPECT_TRUE(games[i]->get_date().same_day(loaded.world->current_date));
        }
        // The bracket can't be drawn while tie-breaker games are waiting to be played, so the
        // playoffs start only in the case without a tie.
        EXPECT_EQ(league->run_playoff_round(), c.expected.empty());
    }
}

TEST_F(LeagueTiebreakers, TheSeasonSeriesWinnerIsNamedFirst)
{
    // T001 leads by name; T000 took the season series from it and visits.
    build({{{{89, 73}, {89, 73}}}});
    add_played_game(team(0, 0, 1), team(0, 0, 0), 1, 5);
    EXPECT_TRUE(league->schedule_tiebreakers());
    const std::vector<const SCHEDULED_GAME *> games = live_games(GT_REGULAR);
    // The season game already played is regular too and comes first in the list, so the
    // tie-breaker is entry 1. Its sides are the reverse of the two-way case above, where the name
    // alone decided.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1]->away_team, team(0, 0, 0)->team_id);
    EXPECT_EQ(games[1]->home_team, team(0, 0, 1)->team_id);
}

TEST_F(LeagueTiebreakers, ATieTheWildCardAbsorbsNeedsNoGame)
{
    // With two wild cards the loser at 89-74 stays above the 85-77 cut-off.
    build({{{{89, 73}, {89, 73}}, {{95, 67}, {85, 77}}}});
    league->num_wild_cards = 2;
    EXPECT_FALSE(league->schedule_tiebreakers());
    // With one it would drop below the other's .546 and the two play.
    league->num_wild_cards = 1;
    EXPECT_TRUE(league->schedule_tiebreakers());
    ASSERT_EQ(live_games(GT_REGULAR).size(), 1u);
    // A level race for the one wild card is played off too.
    loaded.world->schedule.clear_elements();
    // This ends the tie for the division: 90-72 leads alone. The runners-up of both divisions now
    // stand at 89-73 with a single place between them.
    set_record(team(0, 0, 0), {90, 72});
    set_record(team(0, 1, 1), {89, 73});
    EXPECT_TRUE(league->schedule_tiebreakers());
    ASSERT_EQ(live_games(GT_REGULAR).size(), 1u);
}

TEST_F(LeaguePlayoffs, PlayoffEligibilityUnderPostSeasonRosterRules)
{
    build({{{{90, 72}}}});
    TEAM *club = team(0, 0, 0);
    TEAM *affiliate = add_team(nullptr, 0, 0, "Farm");
    club->affiliate_team_ids[0] = affiliate->team_id;
    PLAYER *rostered = add_player();
    PLAYER *injured = add_player();
    PLAYER *rehab = add_player();
    PLAYER *farmhand = add_player();
    // The occupied places here and below are mostly not the first of their lists, so the marking
    // has to look past empty ones.
    club->roster.set(4, rostered->player_id);
    club->disabled_list[2] = injured->player_id;
    rehab->rehab_days = 5;
    affiliate->roster.set(0, rehab->player_id);
    affiliate->roster.set(9, farmhand->player_id);

    // With the rules off nobody is marked, not even the players on the club's own roster.
    league->postseason_roster_rules = 0;
    league->mark_playoff_eligible_players();
    for (const PLAYER *player : {rostered, injured, rehab, farmhand}) {
        EXPECT_FALSE(player->playoff_eligible());
        EXPECT_FALSE(player->playoff_replacement_eligible());
    }

    // With the rules on, the club's roster, its disabled list and a player on rehab at the
    // affiliate are eligible. A healthy player of the affiliate can only come in as a replacement,
    // which is why the two marks are separate.
    league->postseason_roster_rules = 1;
    league->mark_playoff_eligible_players();
    EXPECT_TRUE(rostered->playoff_eligible());
    EXPECT_TRUE(rostered->playoff_replacement_eligible());
    EXPECT_TRUE(injured->playoff_eligible());
    EXPECT_TRUE(rehab->playoff_eligible());
    EXPECT_TRUE(rehab->playoff_replacement_eligible());
    EXPECT_FALSE(farmhand->playoff_eligible());
    EXPECT_TRUE(farmhand->playoff_replacement_eligible());
}

TEST_F(LeaguePlayoffs, HumanTeamsGetTheirPlayoffRosterAndTheMail)
{
    build({{{{90, 72}, {80, 82}}}, {{{95, 67}, {70, 92}}}});
    static int fills = 0;
    static std::vector<int32_t> mailed;
    // The link callbacks can't capture, so they count in statics. Those keep their values between
    // runs of the test and have to be reset.
    fills = 0;
    mailed.clear();
    // The fixture's morale recorder is passed along because this link takes the place of the one
    // installed before. The fill reports failure on its first call and success from the second on.
    const AI_PLAYOFF_LINK ai = {record_morale, [](TEAM *) { return ++fills > 1; }};
    install_ai_playoff_link(&ai);
    const NEWS_PLAYOFF_LINK news = {[](TEAM *to, const ASSOCIATION *) { mailed.push_back(to->team_id); }};
    install_news_playoff_link(&news);
    PLAYER *rostered = add_player();
    team(0, 0, 0)->roster.set(0, rostered->player_id);
    team(0, 0, 0)->human_team = 1;
    team(0, 0, 1)->human_team = 1;   // out of the playoffs
    league->postseason_roster_rules = 1;

    // Both fills belong to the first team. The second is run by a human as well but did not
    // qualify, so it adds neither a fill nor a mail.
    ASSERT_TRUE(league->run_playoff_round());
    // The first fill fails: the marks are set and it is tried again.
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(rostered->playoff_eligible());
    EXPECT_EQ(mailed, std::vector<int32_t>{team(0, 0, 0)->team_id});
    install_news_playoff_link(nullptr);
}
