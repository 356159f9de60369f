// team_statistics_test.cpp - a team's split records over a small schedule.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include "model/world/league_event.h"
#include "support/recording_league.h"

namespace {

// Checks a team's split records, uniform numbers, seed keys and affiliate links against results
// counted by hand. The first fixture plays a twelve-game season into the league for each test,
// adds five games that a regular-season split must leave out, and asks for a record by kind,
// opponent, date and game type. The second fixture fills team 1's roster one slot at a time, and
// its tests query or change the team directly. The split counts come from the season table, so a
// changed row alters the expected numbers in several tests.
struct SPLIT_GAME_ROW {
    int month, day;
    bool home;
    int team_runs, opponent_runs, innings;
    bool opponent_starter_left;
};

// Team 1's season, oldest first: even rows against team 2, odd rows against
// team 3. 7 wins and 5 losses; row 2 is a tie.
constexpr SPLIT_GAME_ROW SEASON_ROWS[] = {
    {4, 10, true, 3, 2, 9, false}, {4, 20, false, 1, 4, 9, true},  {5, 5, true, 5, 5, 9, false},
    {5, 15, false, 6, 5, 11, true}, {6, 1, true, 2, 0, 9, false},  {6, 20, true, 0, 1, 10, false},
    {7, 14, false, 7, 3, 9, true},  {7, 20, true, 4, 3, 9, false}, {8, 2, false, 2, 3, 9, false},
    {8, 9, true, 8, 1, 9, true},    {9, 3, false, 3, 0, 9, false}, {9, 28, true, 1, 2, 9, true},
};

// Googletest builds a new fixture object for each test, so the constructor lays down the same
// games every time and no test sees another's changes.
class TeamSplitRecord : public RecordingLeagueFixture {
protected:
    TeamSplitRecord()
    {
        const int32_t lefty = add_player(EAST_RIVAL, 1, 2).player_id;
        const int32_t righty = add_player(WEST_TEAM, 1, 1).player_id;
        int row_number = 0;
        for (const SPLIT_GAME_ROW &row : SEASON_ROWS) {
            // The postfix increment tests the old value, so row 0 counts as even and goes to team
            // 2.
            const int32_t opponent = row_number++ % 2 == 0 ? EAST_RIVAL : WEST_TEAM;
            // Fields ending in 1 belong to the home side and those ending in 0 to the away side.
            // Row 1 is an away game lost 1-4, so team 3 is the home team, runs0 is 1 and runs1 is
            // 4.
            SCHEDULED_GAME &game = played_game(GT_REGULAR, row.month, row.day, row.home ? EAST_TEAM : opponent,
                                               row.home ? opponent : EAST_TEAM);
            (row.home ? game.runs1 : game.runs0) = static_cast<uint8_t>(row.team_runs);
            (row.home ? game.runs0 : game.runs1) = static_cast<uint8_t>(row.opponent_runs);
            // Replaces the nine innings that played_game set. Rows 3 (11 innings) and 5 (10
            // innings) are the ones that kind 3 must find.
            game.innings = static_cast<uint8_t>(row.innings);
            // The team's own starter throws with the other hand.
            const int32_t opposing = row.opponent_starter_left ? lefty : righty;
            // Giving the two starters opposite hands exposes a split that looks at the wrong
            // side's pitcher: kind 19 would then report seven games instead of five, and kind 20
            // five instead of seven.
            const int32_t own = row.opponent_starter_left ? righty : lefty;
            game.starter0 = row.home ? opposing : own;
            game.starter1 = row.home ? own : opposing;
        }
        // Games no split counts, after the season so that they would be the
        // newest ones taken.
        played_game(GT_REGULAR, 9, 30, EAST_TEAM, EAST_RIVAL).played = 0;
        // This game is still marked as played, so the deleted flag alone has to keep it out.
        played_game(GT_REGULAR, 9, 30, EAST_TEAM, EAST_RIVAL).deleted = 1;
        // Team 1 is on neither side here, which checks that the split filters by team.
        played_game(GT_REGULAR, 9, 30, EAST_RIVAL, WEST_TEAM);
        // Both teams and the game type fit; just the league id differs.
        played_game(GT_REGULAR, 9, 30, EAST_TEAM, WEST_TEAM).league_id = LEAGUE_ID + 1;
        SCHEDULED_GAME &spring = played_game(GT_SPRING, 3, 10, EAST_TEAM, WEST_TEAM);
        // A 5-1 home win, so the spring split has exactly one win to report while the
        // regular-season splits stay unchanged.
        spring.runs1 = 5;
        spring.runs0 = 1;
    }

    SCHEDULED_GAME &played_game(int16_t game_type, int month, int day, int32_t home, int32_t away)
    {
        SCHEDULED_GAME &game = add_game(game_type, month, day);
        game.home_team = home;
        game.away_team = away;
        // Games start out as played, so a test that wants an unplayed one has to clear the flag on
        // the returned reference.
        game.played = 1;
        game.innings = 9;
        return game;
    }

    // With the defaults, opponent 0 accepts games against either rival and no date is passed.
    TEAM_SEASON_RECORD split(int kind, int32_t opponent = 0, const CALENDAR_DATE *date = nullptr,
                             int16_t game_type = GT_REGULAR)
    {
        TEAM_SEASON_RECORD record;
        record.pos = 7;   // stale fields are zeroed
        record.gb = 3.5;
        team(EAST_TEAM).compute_split_record(&record, game_type, kind, opponent, date);
        return record;
    }
};

void expect_record(const TEAM_SEASON_RECORD &record, int games, int wins, int losses)
{
    EXPECT_EQ(record.g, games);
    EXPECT_EQ(record.w, wins);
    EXPECT_EQ(record.l, losses);
    // An empty split has no decisions to divide by, so its percentage is expected to be 0.0. The
    // full season gives 7 / (7 + 5), about 0.583.
    EXPECT_DOUBLE_EQ(record.pct, wins + losses > 0 ? static_cast<double>(wins) / (wins + losses) : 0.0);
    EXPECT_EQ(record.pos, 0);
    EXPECT_EQ(record.gb, 0.0);
    EXPECT_EQ(record.streak, 0);
    EXPECT_EQ(record.magic_number, 0);
}

TEST_F(TeamSplitRecord, EveryKindCountsItsGames)
{
    // Kind 24 counts games up to and including this day. Row 5 is played on 20 June itself, so the
    // result is rows 0 to 5: three wins, two losses and the tie, expected as 6, 3, 3.
    CALENDAR_DATE june_20;
    june_20.set_date_time(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(20), 13, 0, 0);
    // A tie is counted as a loss: the season has four real defeats and the tie of row 2, hence 12,
    // 7, 5 for kind 0. Kinds 5 to 16 are the months January to December, so kind 9 is May, where
    // row 2 is the tie and row 3 a win, giving 2, 1, 1. Kind 4 takes the six games decided by one
    // run. Kinds 21 and 22 take the newest ten and five games. Kinds 26 and -1 lie outside the
    // known range and must give an empty record.
    struct KIND_CASE {
        int kind, games, wins, losses;
    };
    // No all-star event: the split day falls back to 15 July.
    for (const KIND_CASE &test : {KIND_CASE{0, 12, 7, 5},  {1, 7, 4, 3},   {2, 5, 3, 2},  {3, 2, 1, 1},
                                  {4, 6, 3, 3},   {5, 0, 0, 0},   {6, 0, 0, 0},  {7, 0, 0, 0},
                                  {8, 2, 1, 1},   {9, 2, 1, 1},   {10, 2, 1, 1}, {11, 2, 2, 0},
                                  {12, 2, 1, 1},  {13, 2, 1, 1},  {14, 0, 0, 0}, {15, 0, 0, 0},
                                  {16, 0, 0, 0},  {17, 7, 4, 3},  {18, 5, 3, 2}, {19, 5, 3, 2},
                                  {20, 7, 4, 3},  {21, 10, 6, 4}, {22, 5, 3, 2}, {23, 12, 7, 5},
                                  {24, 6, 3, 3},  {25, 1, 0, 1},  {26, 0, 0, 0}, {-1, 0, 0, 0}}) {
        SCOPED_TRACE(test.kind);
        expect_record(split(test.kind, 0, &june_20), test.games, test.wins, test.losses);
    }
    SCOPED_TRACE("without a date");
    // Kind 24 depends on a date, so a null date yields an empty record and not the whole season.
    expect_record(split(24), 0, 0, 0);
}

TEST_F(TeamSplitRecord, AnOpponentKeepsTheCountOfEveryGame)
{
    expect_record(split(0, EAST_RIVAL), 6, 4, 2);
    // Among the last 10 games of any opponent: rows 3, 5, 7, 9, 11.
    expect_record(split(21, WEST_TEAM), 5, 3, 2);
    // The last game was against team 3.
    expect_record(split(25, EAST_RIVAL), 0, 0, 0);
    // The opponent filter is applied after the newest game is picked. That is row 11, so team 3
    // gets the loss and team 2 gets nothing, although team 2 has earlier games.
    expect_record(split(25, WEST_TEAM), 1, 0, 1);
}

TEST_F(TeamSplitRecord, TheGameTypeAndTheAllStarEventChooseTheGames)
{
    expect_record(split(0, 0, nullptr, GT_SPRING), 1, 1, 0);
    expect_record(split(0, 0, nullptr, GT_PLAYOFF), 0, 0, 0);
    CALENDAR_DATE june_1;
    june_1.set_date_time(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1), 19, 0, 0);
    world().add_league_event(june_1, 20, LEAGUE_ID, "All-Star Game");
    // The game of 1 June falls on the all-star day, so after the break.
    expect_record(split(17), 4, 2, 2);
    // The event moves the split day from 15 July to 1 June. Rows 0 to 3 come before it, and rows 4
    // to 11 make up the eight games after it, five of them won.
    expect_record(split(18), 8, 5, 3);
}

} // namespace

namespace {

class TeamQueries : public RecordingLeagueFixture {
protected:
    // A player on team 1's roster and active roster wearing the number.
    PLAYER &wearer(uint8_t number)
    {
        PLAYER &player = add_player(EAST_TEAM, 2);
        player.uniform_number = number;
        TEAM &club = team(EAST_TEAM);
        club.roster.set(slot, player.player_id);
        // The player goes into the same slot of both lists, and the slot then moves on so that the
        // next wearer does not overwrite him.
        club.active_roster[slot] = player.player_id;
        ++slot;
        return player;
    }
    int slot = 0;
};

TEST_F(TeamQueries, AJoiningPlayerTakesTheNextFreeNumber)
{
    wearer(99);
    wearer(7);
    wearer(8);
    // The joining player is not put on the roster, so his own number cannot count as taken by
    // himself.
    PLAYER &joining = add_player(EAST_TEAM, 3);
    struct NUMBER_CASE {
        uint8_t own, given;
    };
    // A taken number moves up to the next free one and wraps after 99. From 7, number 8 is also
    // worn, so 9 is given; from 99 the search restarts at 1. Numbers nobody wears, including 0 and
    // 150, stay as they are.
    for (const NUMBER_CASE &test : {NUMBER_CASE{99, 1}, {7, 9}, {150, 150}, {12, 12}, {0, 0}}) {
        SCOPED_TRACE(int(test.own));
        joining.uniform_number = test.own;
        team(EAST_TEAM).assign_uniform_number(&joining);
        EXPECT_EQ(joining.uniform_number, test.given);
    }
}

TEST_F(TeamQueries, AFullTeamKeepsTheOldNumber)
{
    // With all numbers from 1 to 99 worn, the search has to end after one round and leave 40 in
    // place.
    for (int number = 1; number <= 99; ++number)
        wearer(static_cast<uint8_t>(number));
    PLAYER &joining = add_player(EAST_TEAM, 3);
    joining.uniform_number = 40;
    team(EAST_TEAM).assign_uniform_number(&joining);
    EXPECT_EQ(joining.uniform_number, 40);
}

TEST_F(TeamQueries, TheLastSeasonGivesTheSeedKeyAndThePlayoffResult)
{
    TEAM &club = team(EAST_TEAM);
    club.pct = 0.5125;
    club.update_last_winning_pct();
    EXPECT_EQ(club.seed_key, 513);   // 512.5 rounds away from zero
    EXPECT_EQ(club.get_last_season_playoff_result(), 0);
    struct SEASON_CASE {
        double pct;
        bool made, won;
        int64_t seed_key;
        int result;
    };
    // Once there is history, the newest row replaces the team's current percentage, which stays at
    // 0.5125 throughout. Each pass appends a row without removing the earlier ones, so reading the
    // first row would fail from the second pass on. The result is 0 for no playoffs, 1 for
    // reaching them and 2 for winning them.
    for (const SEASON_CASE &test : {SEASON_CASE{0.4994, false, false, 499, 0}, {0.6005, true, false, 601, 1},
                                    {0.625, true, true, 625, 2}}) {
        SCOPED_TRACE(test.pct);
        auto season = std::make_unique<TEAM_HISTORY>();
        season->pct = test.pct;
        season->made_playoffs = test.made;
        season->won_playoffs = test.won;
        club.history.add(std::move(season));
        club.update_last_winning_pct();
        EXPECT_EQ(club.seed_key, test.seed_key);
        EXPECT_EQ(club.get_last_season_playoff_result(), test.result);
    }
}

TEST_F(TeamQueries, TheLowestAffiliateComesLastByLevel)
{
    auto minor = std::make_unique<LEAGUE>();
    minor->league_id = LEAGUE_ID + 1;
    minor->league_level = LEAGUE_LEVEL_DOUBLE_A;
    world().leagues.add(std::move(minor));
    auto upper = std::make_unique<LEAGUE>();
    upper->league_id = LEAGUE_ID + 2;
    upper->league_level = LEAGUE_LEVEL_TRIPLE_A;
    world().leagues.add(std::move(upper));
    // Team 2 plays at double A, team 3 at triple A; both serve team 1.
    team(EAST_RIVAL).league_id = LEAGUE_ID + 1;
    team(WEST_TEAM).league_id = LEAGUE_ID + 2;
    TEAM &club = team(EAST_TEAM);
    club.affiliate_team_ids[0] = EAST_RIVAL;
    // The gap between slots 0 and 3 checks that an empty slot does not end the search through the
    // affiliates.
    club.affiliate_team_ids[3] = WEST_TEAM;
    team(EAST_RIVAL).parent_team_id = EAST_TEAM;
    team(WEST_TEAM).parent_team_id = EAST_TEAM;
    EXPECT_EQ(team(EAST_RIVAL).get_parent_team(), &club);
    EXPECT_EQ(club.get_parent_team(), nullptr);
    EXPECT_TRUE(team(EAST_RIVAL).is_lowest_affiliate());
    EXPECT_FALSE(team(WEST_TEAM).is_lowest_affiliate());
    EXPECT_FALSE(club.is_lowest_affiliate());
    team(WEST_TEAM).parent_team_id = 40;   // names no slot
    EXPECT_EQ(team(WEST_TEAM).get_parent_team(), nullptr);

    PLAYER &minor_player = add_player(EAST_RIVAL, 4);
    minor_player.draft_protected = 1;
    team(EAST_RIVAL).roster.set(5, minor_player.player_id);
    PLAYER &own_player = add_player(EAST_TEAM, 4);
    own_player.draft_protected = 1;
    club.roster.set(0, own_player.player_id);
    club.roster.set(1, add_player(EAST_TEAM, 5).player_id);
    // The count covers the team's own roster and its affiliate's: one protected player on each,
    // while the player in slot 1 was never marked.
    EXPECT_EQ(club.count_protected_players(), 2);
}

} // namespace
