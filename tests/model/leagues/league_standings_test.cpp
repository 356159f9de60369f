// league_standings_test.cpp - division standings, the wild-card race, the
// clinch and elimination marks, split-season halves, the dated and
// predicted tables and the qualifier lookups.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/loaded_league.h"

namespace {

// Builds small leagues from tables of wins and losses, runs the league's standings methods and
// checks the fields they write into the teams. build creates the teams and appends them to a flat
// list in sub league, division and table order, and team() finds them again by counting in that
// order. compute_standings gives the division view, compute_playoff_standings rewrites parts of it
// for the wild-card race, and update_standings sets the playoff marks. The dated, spring and
// split-season tests add single games as well, because those tables are worked out from the
// schedule.
struct RECORD {
    int16_t w;
    int16_t l;
};

// Keeps games and percentage in step with the wins and losses: 60-30 gives 90 games and .667. A
// team without games gets 0 instead of a division by zero.
void set_record(TEAM *team, RECORD record)
{
    team->w = record.w;
    team->l = record.l;
    team->g = static_cast<int16_t>(record.w + record.l);
    team->pct = team->g ? static_cast<double>(team->w) / team->g : 0;
}

} // namespace

class LeagueStandings : public LoadedLeagueFixture {
protected:
    // 162 games is the base of the magic numbers expected below; tests with other season lengths
    // or states overwrite these values.
    LeagueStandings()
    {
        league = add_league();
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    }

    // Sub leagues of divisions of teams with these records, named "T<s><d><i>".
    void build(const std::vector<std::vector<std::vector<RECORD>>> &records)
    {
        for (size_t s = 0; s < records.size(); ++s) {
            // Makes one entry per division in the table, each with the same name, so divisions are
            // told apart by index.
            add_sub_league(league, "Sub", "S", std::vector<const char *>(records[s].size(), "Division"));
            for (size_t d = 0; d < records[s].size(); ++d)
                for (size_t i = 0; i < records[s][d].size(); ++i) {
                    // The names rise with the index, which decides ties: "T001" is greater than
                    // "T000".
                    const std::string name = "T" + std::to_string(s) + std::to_string(d) + std::to_string(i);
                    TEAM *team = add_team(league, static_cast<int32_t>(s), static_cast<int32_t>(d), name.c_str());
                    set_record(team, records[s][d][i]);
                    // team() depends on this order of appending.
                    teams.push_back(team);
                }
        }
    }
    // Turns the three indices into a place in the flat list by adding up the teams of the earlier
    // sub leagues and divisions. In two sub leagues of three divisions of five, team(1, 0, 1) is
    // 15 + 0 + 1 = 16. It counts through the current league, so the list must hold that league's
    // teams alone and their divisions must be as build left them.
    TEAM *team(size_t s, size_t d, size_t i) const
    {
        size_t index = 0;
        for (int32_t sub = 0; sub < static_cast<int32_t>(s); ++sub)
            for (int32_t div = 0; div < league->get_sub_league(sub)->division_count(); ++div)
                index += static_cast<size_t>(league->get_division(sub, div)->team_count());
        for (int32_t div = 0; div < static_cast<int32_t>(d); ++div)
            index += static_cast<size_t>(league->get_division(static_cast<int32_t>(s), div)->team_count());
        return teams[index + i];
    }
    // Takes the away team first, and the runs in the same order. The game is a played one in May
    // 2026; the returned pointer lets a test turn it into an unplayed or spring game afterwards.
    SCHEDULED_GAME *add_game(TEAM *away, TEAM *home, int runs_away, int runs_home, int day)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league->league_id;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        game->runs0 = static_cast<uint8_t>(runs_away);
        game->runs1 = static_cast<uint8_t>(runs_home);
        game->day = static_cast<uint8_t>(day);
        game->month = 5;
        game->year = 2026;
        game->played = 1;
        return loaded.world->add_scheduled_game(std::move(game));
    }

    LEAGUE *league = nullptr;
    // Pointers in the order of build.
    std::vector<TEAM *> teams;
};

// A 2 x 3 x 5 league: games behind, places and magic numbers, and the
// wild-card race of the first sub league.
TEST_F(LeagueStandings, DivisionsGiveGamesBehindPlacesAndMagicNumbers)
{
    const std::vector<RECORD> even = {{50, 40}, {48, 42}, {45, 45}, {44, 46}, {40, 50}};
    const std::vector<RECORD> lower = {{45, 45}, {44, 46}, {43, 47}, {42, 48}, {41, 49}};
    build({{{{60, 30}, {60, 30}, {55, 35}, {50, 40}, {30, 60}}, even, lower},
           {{{8, 1}, {12, 4}, {10, 10}, {9, 11}, {5, 15}}, even, even}});
    league->num_wild_cards = 1;
    league->compute_standings();

    // Tied for first: both at 0, place 1, flag 1, magic against the other.
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(team(0, 0, i)->gb, 0);
        EXPECT_EQ(team(0, 0, i)->pos, 1);
        EXPECT_EQ(team(0, 0, i)->standing_flag, 1);
        // Season length plus one, less the team's own wins and the rival's losses: 163 - 60 - 30 =
        // 73.
        EXPECT_EQ(team(0, 0, i)->magic_number, 162 - 30 - 60 + 1);
    }
    // Five fewer wins and five more losses than 60-30 are (5 + 5) / 2 = 5 games.
    EXPECT_EQ(team(0, 0, 2)->gb, 5);
    // Third, not second, as two teams share first place.
    EXPECT_EQ(team(0, 0, 2)->pos, 3);
    // 1000 stands here for a team that is not leading.
    EXPECT_EQ(team(0, 0, 2)->magic_number, 1000);
    EXPECT_EQ(team(0, 0, 4)->gb, 30);
    EXPECT_EQ(team(0, 0, 4)->pos, 5);

    // 8-1 leads by percentage, 12-4 is half a game "ahead": shifted to 0.
    EXPECT_EQ(team(1, 0, 1)->gb, 0);
    EXPECT_EQ(team(1, 0, 1)->pos, 1);
    // 8-1 is .889 and 12-4 is .750, but games behind give (8 - 12 + 4 - 1) / 2 = -0.5 for the
    // latter. Moving the division by half a game puts 12-4 at 0 and 8-1 at 0.5.
    EXPECT_EQ(team(1, 0, 0)->gb, 0.5);
    EXPECT_EQ(team(1, 0, 0)->pos, 2);
    // Own wins are 12 and the rival's losses 1, so 150 remains.
    EXPECT_EQ(team(1, 0, 1)->magic_number, 162 - 1 - 12 + 1);
    // Measured from 8-1, a 10-10 team is (8 - 10 + 10 - 1) / 2 = 3.5 behind; the same half-game
    // shift makes it 4.
    EXPECT_EQ(team(1, 0, 2)->gb, 4);

    // Has to run after the checks above, because it writes the race into the same fields.
    league->compute_playoff_standings();
    // The tied leaders both enter the race; the greater name takes the one
    // wild card, the other stays level with it.
    EXPECT_EQ(team(0, 0, 1)->standing_flag, 2);
    EXPECT_EQ(team(0, 0, 0)->standing_flag, 0);
    EXPECT_EQ(team(0, 0, 0)->gb, 0);
    EXPECT_EQ(team(0, 0, 1)->gb, 0);
    EXPECT_EQ(team(0, 0, 0)->pos, 1);
    EXPECT_EQ(team(0, 0, 1)->pos, 1);
    // An outright leader keeps its division flag with place 0.
    EXPECT_EQ(team(0, 1, 0)->standing_flag, 1);
    EXPECT_EQ(team(0, 1, 0)->pos, 0);
    // Wild-card games behind against the 60-30 holder.
    EXPECT_EQ(team(0, 0, 2)->gb, 5);
    // This team is second in its own division by two games, but 48-42 is (12 + 12) / 2 = 12 behind
    // the wild card.
    EXPECT_EQ(team(0, 1, 1)->gb, 12);
    EXPECT_EQ(team(0, 0, 0)->magic_number, 162 - 30 - 60 + 1);
    EXPECT_EQ(team(0, 0, 1)->magic_number, 162 - 30 - 60 + 1);
    EXPECT_EQ(team(0, 0, 2)->magic_number, 1000);
}

// Two teams without a game are given the full season of 162 as games behind, while their places
// are left alone.
TEST_F(LeagueStandings, OffseasonBeforeAnyGameAndOneTeamDivisions)
{
    build({{{{0, 0}, {0, 0}}, {{5, 5}}}});
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->num_wild_cards = 1;
    TEAM *alone = team(0, 1, 0);
    // Marker values that the standings would not give a lone team, so a write to any of these
    // fields would show.
    alone->pos = 7;
    alone->gb = 3.5;
    alone->magic_number = 42;
    // Does not fit the 0-0 record on purpose: the call has to bring it back to 0.
    team(0, 0, 0)->pct = 0.5;
    team(0, 0, 0)->pos = 9;
    league->compute_playoff_standings();
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(team(0, 0, i)->pct, 0);
        EXPECT_EQ(team(0, 0, i)->gb, 162);
        EXPECT_EQ(team(0, 0, i)->standing_flag, 0);
    }
    EXPECT_EQ(team(0, 0, 0)->pos, 9);
    // The race stopped at the empty first division; the lone team is untouched.
    EXPECT_EQ(alone->pos, 7);
    EXPECT_EQ(alone->gb, 3.5);
    EXPECT_EQ(alone->magic_number, 42);
    EXPECT_EQ(alone->standing_flag, 0);
}

// With 130 games to a season and 120 played, each team has ten left. The 90-30 team can reach 100
// wins, short of the leader's 105, but the 38-82 team can reach just 48, so the wild card is
// settled. That same limit of 48 leaves the 50-70 leader out of reach.
TEST_F(LeagueStandings, ClinchAndEliminationMarks)
{
    league->rules_schedule_games_per_team = 130;
    league->num_wild_cards = 1;
    build({{{{105, 15}, {90, 30}}, {{50, 70}, {38, 82}}}});
    league->update_standings(true, false);
    EXPECT_EQ(team(0, 0, 0)->standings_prefix.c_str(), std::string("x-"));
    EXPECT_EQ(team(0, 0, 0)->playoff_mark, 1);
    // Fifteen games behind with ten to play, yet a clinched wild card.
    EXPECT_EQ(team(0, 0, 1)->standings_prefix.c_str(), std::string("z-"));
    EXPECT_EQ(team(0, 0, 1)->playoff_mark, 2);
    EXPECT_EQ(team(0, 0, 1)->gb, 15);
    EXPECT_EQ(team(0, 1, 0)->playoff_mark, 1);
    EXPECT_EQ(team(0, 1, 1)->playoff_mark, 3);
    // (50 - 38 + 82 - 70) / 2 = 12 games behind with ten left, hence the elimination mark 3.
    EXPECT_EQ(team(0, 1, 1)->games_back_rounded, 12);
    EXPECT_EQ(team(0, 1, 1)->standings_prefix.c_str(), std::string(""));

    // A leader by three with 50 to play: "x-" only when not clinched-only.
    set_record(team(0, 0, 0), {43, 37});
    set_record(team(0, 0, 1), {40, 40});
    // Set by hand to show that the update takes back an announced mark when the clinch no longer
    // holds.
    team(0, 0, 0)->announced_playoff_mark = 1;
    league->update_standings(true, true);
    EXPECT_EQ(team(0, 0, 0)->playoff_mark, 0);
    EXPECT_EQ(team(0, 0, 0)->announced_playoff_mark, 0);
    EXPECT_EQ(team(0, 0, 0)->games_back_rounded, 0);
    // With the first argument false the current leader is marked without having clinched: same
    // records, different mark.
    league->update_standings(false, false);
    EXPECT_EQ(team(0, 0, 0)->standings_prefix.c_str(), std::string("x-"));
    EXPECT_EQ(team(0, 0, 0)->playoff_mark, 1);
}

// The marks come from the wild-card race, yet each team's standing is left
// as computing the standings alone leaves it (the race moves games behind,
// flags, magic numbers and places): ties at the top, wild cards more than
// the race, a one-team division, a second sub league.
TEST_F(LeagueStandings, UpdatingLeavesEachStandingAsTheDivisionsGiveIt)
{
    struct CASE {
        int wild_cards;
        std::vector<std::vector<std::vector<RECORD>>> records;
    };
    // The first case ties two leaders, the second has a division of one team, and the third offers
    // five wild cards when two teams are not division leaders.
    const std::vector<CASE> cases = {
        {1, {{{{60, 30}, {60, 30}, {55, 35}}, {{58, 32}, {40, 50}}}}},
        {2, {{{{70, 20}, {50, 40}, {49, 41}}, {{45, 45}}, {{60, 30}, {59, 31}, {20, 70}}},
             {{{40, 50}, {41, 49}}, {{80, 10}, {10, 80}}}}},
        {5, {{{{50, 40}, {45, 45}}, {{44, 46}, {43, 47}}}}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.wild_cards);
        league = add_league();
        // The constructor prepared just its own league, so each new one needs the same season
        // length and state.
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // Drops the teams of the previous case, so that the loops below compare the current league
        // alone.
        teams.clear();
        build(c.records);
        league->num_wild_cards = c.wild_cards;
        league->update_standings(true, false);
        // A copy is needed because compute_standings writes into the same team fields that
        // update_standings filled.
        struct SEEN {
            double gb;
            int32_t flag;
            int16_t magic;
            int16_t pos;
        };
        std::vector<SEEN> updated;
        for (const TEAM *t : teams)
            updated.push_back({t->gb, t->standing_flag, t->magic_number, t->pos});
        // Gives the reference values; it runs second so that it cannot prepare the fields for the
        // update under test.
        league->compute_standings();
        for (size_t i = 0; i < teams.size(); ++i) {
            SCOPED_TRACE(teams[i]->name.c_str());
            EXPECT_EQ(updated[i].gb, teams[i]->gb);
            EXPECT_EQ(updated[i].flag, teams[i]->standing_flag);
            EXPECT_EQ(updated[i].magic, teams[i]->magic_number);
            EXPECT_EQ(updated[i].pos, teams[i]->pos);
        }
    }
}

// The pairings name both division winners and the second wild card. The better runner-up, at
// 55-35, is the first wild card, but no slot names it, so it stays unmarked while the 50-40 team
// is marked.
TEST_F(LeagueStandings, CustomStructureMarksItsFirstRoundSlots)
{
    build({{{{60, 30}, {55, 35}, {50, 40}}, {{58, 32}, {40, 50}}}});
    league->custom_playoffs = 1;
    league->playoff_qualifiers[0][0][0] = 1;
    league->playoff_qualifiers[0][1][0] = 1;
    // Rows 0 and 1 belong to the two divisions, so the sub league's wild cards follow in row 2;
    // two entries give two wild cards.
    league->playoff_qualifiers[0][2][0] = 1;   // the wild-card row
    league->playoff_qualifiers[0][2][1] = 1;
    // A reference into the league's own table, so the assignments below set up the bracket
    // directly.
    PLAYOFF_PAIRING_SLOT &a = league->playoff_pairing(0, 0, 0);
    a.division = 0;
    a.position = 1;
    PLAYOFF_PAIRING_SLOT &b = league->playoff_pairing(0, 0, 1);
    b.wild_card = 2;
    PLAYOFF_PAIRING_SLOT &c = league->playoff_pairing(1, 0, 0);
    c.division = 1;
    c.position = 1;
    league->playoff_pairing(1, 0, 1).empty_slot = 1;
    league->update_standings(false, false);
    EXPECT_EQ(team(0, 0, 0)->playoff_mark, 1);
    EXPECT_EQ(team(0, 1, 0)->playoff_mark, 1);
    EXPECT_EQ(team(0, 0, 2)->playoff_mark, 2);   // the second wild card
    EXPECT_EQ(team(0, 0, 1)->playoff_mark, 0);
    EXPECT_EQ(team(0, 1, 1)->playoff_mark, 0);
    // Clinched-only leaves the custom structure to the ordinary marks.
    league->update_standings(true, false);
    EXPECT_EQ(team(0, 0, 2)->playoff_mark, 0);
}

// Four games make halves of two. The first team wins on days 1 and 2 and again on days 3 and 4, so
// it takes both halves and leaves the second playoff place to be filled.
TEST_F(LeagueStandings, SplitSeasonHalvesAndTheSameWinnerTwice)
{
    league->rules_schedule_games_per_team = 4;
    league->split_season = 1;
    build({{{{4, 0}, {0, 2}, {0, 2}}}});
    TEAM *a = team(0, 0, 0);
    TEAM *b = team(0, 0, 1);
    TEAM *c = team(0, 0, 2);
    add_game(a, b, 5, 1, 1);
    add_game(c, a, 2, 3, 2);
    add_game(b, a, 0, 1, 3);
    add_game(a, c, 4, 2, 4);
    EXPECT_EQ(league->get_split_season_half_winner(0, 0, 1), a);
    EXPECT_EQ(league->get_split_season_half_winner(0, 0, 2), a);
    EXPECT_EQ(b->seed_key, 0);
    // The same team twice: the next of the division's record order.
    c->pct = 0.6;
    b->pct = 0.5;
    league->update_standings(false, false);
    EXPECT_EQ(a->playoff_mark, 1);
    EXPECT_EQ(c->playoff_mark, 1);
    EXPECT_EQ(b->playoff_mark, 0);
    // Clinched-only gives the half winner no mark.
    league->update_standings(true, false);
    EXPECT_EQ(a->playoff_mark, 0);

    // Without a split season there is no half to win, and the lookup returns null.
    league->split_season = 0;
    EXPECT_EQ(league->get_split_season_half_winner(0, 0, 1), nullptr);
}

// After May 3 each team is 1-1. The May 10 game then makes the teams 2-1, 1-2 and 1-1. sort_value
// holds the percentage and sort_value_2 the games behind.
TEST_F(LeagueStandings, DatedStandingsCountPlayedRegularGamesUpToTheDate)
{
    build({{{{0, 0}, {0, 0}, {0, 0}}}});
    TEAM *a = team(0, 0, 0);
    TEAM *b = team(0, 0, 1);
    TEAM *c = team(0, 0, 2);
    add_game(a, b, 1, 5, 1);
    add_game(b, c, 2, 3, 2);
    add_game(c, a, 0, 9, 3);
    add_game(a, b, 9, 0, 10);
    // Neither this game nor the spring game below may count; with both, the first team would stand
    // at 4-1 on May 10 instead of 2-1.
    add_game(a, c, 9, 0, 4)->played = 0;
    add_game(a, c, 9, 0, 4)->game_type = GT_SPRING;
    CALENDAR_DATE day_three;
    day_three.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2026), CALENDAR_DAY(3));
    // The limit is inclusive: without the game of May 3 itself the first team would be 0-1, not
    // .500.
    league->compute_standings_up_to_date(&day_three);
    EXPECT_DOUBLE_EQ(a->sort_value, 0.5);
    EXPECT_DOUBLE_EQ(b->sort_value, 0.5);
    EXPECT_DOUBLE_EQ(c->sort_value, 0.5);
    EXPECT_EQ(a->sort_value_2, 0);

    CALENDAR_DATE day_ten;
    day_ten.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
    league->compute_standings_up_to_date(&day_ten);
    EXPECT_NEAR(a->sort_value, 2.0 / 3, 1e-9);
    EXPECT_EQ(a->sort_value_2, 0);
    EXPECT_EQ(b->sort_value_2, 1);     // 1-2 against 2-1
    EXPECT_EQ(c->sort_value_2, 0.5);   // 1-1, a game fewer

    // A null date clears both values, which still hold the results for May 10.
    league->compute_standings_up_to_date(nullptr);
    for (TEAM *each : {a, b, c}) {
        EXPECT_EQ(each->sort_value, 0);
        EXPECT_EQ(each->sort_value_2, 0);
    }
}

TEST_F(LeagueStandings, PredictedStandingsFromTheRecordsSet)
{
    build({{{{0, 0}, {0, 0}, {0, 0}}}});
    // The best record stands second, so the leader has to be found by record and not by position:
    // 95 wins against 90 and 80 over 162 games give 5 and 15 games behind.
    const struct {
        int16_t w, l;
    } predicted[] = {{90, 72}, {95, 67}, {80, 82}};
    for (size_t i = 0; i < 3; ++i) {
        TEAM_SEASON_RECORD &record = team(0, 0, i)->predicted_record;
        record.w = predicted[i].w;
        record.l = predicted[i].l;
        record.g = static_cast<int16_t>(record.w + record.l);
        record.pct = static_cast<double>(record.w) / record.g;
    }
    league->compute_predicted_standings();
    EXPECT_EQ(team(0, 0, 1)->predicted_record.gb, 0);
    EXPECT_EQ(team(0, 0, 0)->predicted_record.gb, 5);
    EXPECT_EQ(team(0, 0, 2)->predicted_record.gb, 15);
}

// Two division winners, 70-30 and 40-60, and one wild card qualify. The runners-up are 60-40 and
// 35-65, in that order the wild-card candidates.
TEST_F(LeagueStandings, QualifierLookups)
{
    build({{{{40, 60}, {35, 65}}, {{70, 30}, {60, 40}}}});
    league->playoff_qualifiers[0][0][0] = 1;
    league->playoff_qualifiers[0][1][0] = 1;
    league->playoff_qualifiers[0][2][0] = 1;
    EXPECT_EQ(league->count_playoff_qualifiers(), 3);
    // Positions count from 1, whereas sub leagues and divisions count from 0.
    EXPECT_EQ(league->get_team_at_division_position(0, 1, 2), team(0, 1, 1));
    // A position past the division's two teams gives null, and so does a division that does not
    // exist in the next check.
    EXPECT_EQ(league->get_team_at_division_position(0, 1, 3), nullptr);
    EXPECT_EQ(league->get_team_at_division_position(0, 2, 1), nullptr);
    EXPECT_EQ(league->get_wild_card_team(0, 1), team(0, 1, 1));
    EXPECT_EQ(league->get_wild_card_team(0, 2), team(0, 0, 1));
    EXPECT_EQ(league->get_wild_card_team(0, 3), nullptr);

    // Seeded by record a .600 wild card is second; seeded lowest the .400
    // division winner is.
    EXPECT_EQ(league->get_seeded_qualifier(0, 2), team(0, 1, 1));
    // Puts division winners ahead of wild cards: the order .700, .600, .400 becomes .700, .400,
    // .600.
    league->playoff_wildcards_seeded_lowest = 1;
    EXPECT_EQ(league->get_seeded_qualifier(0, 1), team(0, 1, 0));
    EXPECT_EQ(league->get_seeded_qualifier(0, 2), team(0, 0, 0));
    EXPECT_EQ(league->get_seeded_qualifier(0, 3), team(0, 1, 1));
    // With three qualifiers a fourth seed gives null, like the far larger number and the absent
    // sub league below.
    EXPECT_EQ(league->get_seeded_qualifier(0, 4), nullptr);
    EXPECT_EQ(league->get_seeded_qualifier(0, 255), nullptr);
    EXPECT_EQ(league->get_seeded_qualifier(1, 1), nullptr);

    // The rank goes over the whole league by wins, from 1: 70, 60, 40, 35.
    EXPECT_EQ(league->get_team_by_wins_rank(1), team(0, 1, 0));
    EXPECT_EQ(league->get_team_by_wins_rank(4), team(0, 0, 1));
    EXPECT_EQ(league->get_team_by_wins_rank(5), nullptr);

    // No wild cards have been set up in this test so far, and the cutoff is 1.0, above each team's
    // percentage. One card gives the best runner-up's .600 and two give .350; a third has no
    // candidate left, so 1.0 returns.
    EXPECT_EQ(league->get_wild_card_cutoff_pct(0), 1.0);
    league->num_wild_cards = 1;
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(0), 0.6);
    league->num_wild_cards = 2;
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(0), 0.35);
    league->num_wild_cards = 3;
    EXPECT_EQ(league->get_wild_card_cutoff_pct(0), 1.0);
}

// Computing the standings also writes place and games behind into the manager's history row for
// the team and season; the test reads them from there and not from the team.
TEST_F(LeagueStandings, StaffAndHumanManagerRowsTakePlaceAndGamesBehind)
{
    build({{{{60, 30}, {55, 35}}}});
    TEAM *second = team(0, 0, 1);
    auto manager = std::make_unique<HUMAN_MANAGER>();
    // Kept because the unique_ptr is empty once the manager has been handed over.
    HUMAN_MANAGER *added = manager.get();
    loaded.add_human_manager(std::move(manager));
    // Flag and id together tie the team to the manager.
    second->human_team = 1;
    second->human_id = added->player_id;
    // The row is looked up under this year below.
    league->season_year = 2026;
    league->compute_standings();
    const TEAM_HISTORY *row = added->get_history_entry(second->team_id, 2026, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pos, 2);
    EXPECT_EQ(row->gb, 5);
}

// Two member leagues whose own playoffs are off; the association holds its own.
TEST_F(LeagueStandings, AssociationQualifiersAreMarkedByTheQualifyingMode)
{
    build({{{{60, 30}, {55, 35}, {50, 40}}}});
    LEAGUE *other = league;
    LEAGUE *first = league;
    // The fixture's league now points to the second league, but the flat list goes on: places 0 to
    // 2 are the first league's teams, 3 and 4 the second's. The test therefore indexes teams
    // directly, since team() expects one league.
    league = add_league();
    build({{{{52, 38}, {58, 32}}}});
    auto made = std::make_unique<ASSOCIATION>();
    ASSOCIATION *association = made.get();
    association->world = loaded.world.get();
    association->association_id = 1;
    association->disable_playoffs = 0;
    loaded.world->associations.add(std::move(made));
    for (LEAGUE *member : {first, league}) {
        member->association_id = 1;
        member->disable_playoffs = 1;
        association->member_leagues.push_back(member->league_id);
        for (uint8_t position : {1, 2}) {
            auto slot = std::make_unique<ASSOCIATION_SLOT>();
            slot->league_id = member->league_id;
            slot->position = position;
            // The count grows with each added slot, so the seeds run 1 and 2 for the first league,
            // 3 and 4 for the second.
            slot->seed = static_cast<int16_t>(association->playoff_slots.count() + 1);
            association->playoff_slots.add(std::move(slot));
        }
    }
    // Finalists: the champion by wins rank without a winner, and the loser
    // of the last series (team 0, who won fewer).
    association->qualifying_mode = ASSOCIATION_QUALIFY_FINALISTS;
    auto series = std::make_unique<PLAYOFF_FIXTURE>();
    series->team_id0 = teams[2]->team_id;
    series->team_id1 = teams[0]->team_id;
    // The first team of the series won one game and the second four, so teams[2] lost the final to
    // teams[0]. Both are marked, and the 55-35 team between them is passed over despite its better
    // record than the loser.
    series->result0 = 1;
    series->result1 = 4;
    other->playoff_fixtures.add(std::move(series));
    other->update_standings(false, false);
    EXPECT_EQ(teams[0]->playoff_mark, 1);
    EXPECT_EQ(teams[1]->playoff_mark, 0);
    EXPECT_EQ(teams[2]->playoff_mark, 1);
    EXPECT_EQ(teams[4]->playoff_mark, 0);   // another league's qualifier

    // Seeding: every slot resolved through the association, in record order.
    association->playoff_first_round_seeding[0] = 1;
    // The four slots sort to 60-30, 58-32, 55-35 and 52-38. Seed 2 thus comes from the second
    // league, and seed 5 has no slot.
    EXPECT_EQ(association->get_seeded_team(1), teams[0]);
    EXPECT_EQ(association->get_seeded_team(2), teams[4]);
    EXPECT_EQ(association->get_seeded_team(5), nullptr);
    // Updating one member league now marks the other league's qualifiers too.
    other->update_standings(false, false);
    EXPECT_EQ(teams[4]->playoff_mark, 1);
    EXPECT_EQ(teams[3]->playoff_mark, 1);

    // A missing league ends the list.
    association->playoff_slots.get(0)->league_id = 99;
    EXPECT_EQ(association->get_seeded_team(1), nullptr);
}

// The second team wins both spring games, 2-1 and 3-1, and so leads at 1.000 with the other two
// games behind. The 9-0 and 0-9 records and the regular game would turn the order round if they
// were used.
TEST_F(LeagueStandings, SpringTrainingStandingsCountOnlySpringGames)
{
    build({{{{9, 0}, {0, 9}}, {{1, 1}}}});
    TEAM *a = team(0, 0, 0);
    TEAM *b = team(0, 0, 1);
    add_game(a, b, 1, 2, 1)->game_type = GT_SPRING;
    add_game(b, a, 3, 1, 2)->game_type = GT_SPRING;
    add_game(a, b, 5, 0, 3);   // regular season
    // A marker value that has to survive, as a division with one team is skipped.
    team(0, 1, 0)->sort_value = 7;
    league->compute_spring_training_standings();
    EXPECT_EQ(b->sort_value, 1);
    EXPECT_EQ(b->sort_value_2, 0);
    EXPECT_EQ(a->sort_value, 0);
    EXPECT_EQ(a->sort_value_2, 2);
    EXPECT_EQ(team(0, 1, 0)->sort_value, 7);   // a one-team division
}
