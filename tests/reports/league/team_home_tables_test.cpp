// team_home_tables_test.cpp - the team home page's information and
// rankings boxes and its tables: records and standing, month rows, ties,
// the injury list and its parity into the position groups, the upcoming
// games, the lineups and the pitching staff.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "reports/league/league_page_values.h"
#include "reports/teams/team_page_parts.h"
#include "team_page_fixture.h"

namespace {

// Checks the information boxes and tables of a team's home page by changing the fixture league and
// reading the written page back. A test sets up games, records, injuries or staff in the shared
// league, calls home_page to write the page anew, and cuts one token's text out of it with block.
// The string it gets is a snapshot, so a change to the league needs another home_page call to be
// seen. The "g" or the 1 and 2 at the head of an expected row is its striping, which makes the
// strings sensitive to row order as well.
class TeamHomeTablesTest : public TeamPageFixture {
protected:
    // A played game of team 1 at home against team 2 in the month.
    void played_game(int month, int day, bool won)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = league_fixture::SEASON_YEAR;
        game->played = 1;
        // Index 1 is the home side and index 0 the visitors, so team 1 wins 5-2 or loses 1-4.
        game->runs1 = won ? 5 : 1;
        game->runs0 = won ? 2 : 4;
        // The world takes ownership here; game is null afterwards, so its fields have to be filled
        // before this line.
        league.world->add_scheduled_game(std::move(game));
    }

    // The roster holds player ids, not players, so the slot must be a filled one for the lookup to
    // give a player to refer to.
    PLAYER &roster_player(int32_t team_id, int slot) { return *league.get_player(team(team_id).roster[slot]); }

    // Leaves injury_dl_left alone, so a player who gets nothing more reads "Not on DL" in the last
    // column.
    void injure(PLAYER &player, const char *name, int16_t days)
    {
        player.injury_is_injured = 1;
        player.injury_id = 0;
        player.injury_text.set(name);
        player.injury_left = days;
    }
};

}   // namespace

TEST_F(TeamHomeTablesTest, GamesBehindShowTheOneHalfSign)
{
    // The sign as one Latin-1 byte, which is what the text function returns; the page check below
    // needs the two UTF-8 bytes C2 BD instead.
    const std::string half = "\xBD";
    // The first element spells out the pair type, and the braced ones after it convert to that
    // type.
    for (const auto &[games, text] : {std::pair{0.0, std::string("-")}, {0.5, half}, {3.5, "3" + half},
                                      {4.0, std::string("4")}})
        EXPECT_EQ(standings_games_behind_text(games), text) << games;
    // The page's standings box ranks the division from the records.
    const auto set_records = [this](std::initializer_list<std::tuple<int16_t, int16_t>> records) {
        // Records go to teams 1, 2, 3 and so on in list order, with games played kept equal to
        // wins plus losses.
        int32_t id = 1;
        for (const auto &[w, l] : records) {
            team(id).w = w;
            team(id).l = l;
            team(id).g = static_cast<int16_t>(w + l);
            ++id;
        }
    };
    set_records({{10, 2}, {5, 7}, {1, 11}, {1, 11}});
    EXPECT_NE(block(home_page(1), "BOX_3").find("(|Position in Division|1st, - GB)"), std::string::npos);
    // Team 1 now trails team 2 by ((10 - 7) + (6 - 2)) / 2 = 3.5 games.
    set_records({{7, 6}, {10, 2}, {1, 11}, {1, 11}});
    // Written to the page as UTF-8.
    EXPECT_NE(block(home_page(1), "BOX_3").find("(|Position in Division|2nd, 3\xC2\xBD GB)"), std::string::npos);
}

TEST_F(TeamHomeTablesTest, RecordsShowOnlyTheMonthsPlayedAndRunTheirParityOn)
{
    std::string info = block(home_page(1), "BOX_3");
    EXPECT_NE(info.find("(g|Record overall|0-0, .000 PCT)"), std::string::npos) << info;
    // Nine rows is the box without any month row; an opening bracket starts a row in the line
    // template, so counting brackets counts rows.
    EXPECT_EQ(count_of(info, "("), 9);

    // One win in April, then a loss and a win in May: 2-1 overall is .667, and May alone is 1-1.
    played_game(4, 10, true);
    played_game(5, 3, false);
    played_game(5, 4, true);
    info = block(home_page(1), "BOX_3");
    EXPECT_NE(info.find("(g|Record overall|2-1, .667 PCT)"), std::string::npos) << info;
    EXPECT_NE(info.find("(|Record in April|1-0, 1.000 PCT)(g|Record in May|1-1, .500 PCT)"), std::string::npos)
        << info;
}

TEST_F(TeamHomeTablesTest, RankingsNameTiesAndTheSubLeague)
{
    // Before any game every team's figures are level.
    for (auto &line : {1, 2, 3, 4})
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            if (league.get_player(id)->team_id == line)
                league.get_player(id)->batting_lines.clear();
    // With the batting lines of teams 1 to 4 cleared, all of them bat .000 and share first place.
    const std::string batting = block(home_page(1), "BOX_4");
    // Copied into a string of its own, because the sub-league's name is blanked further down.
    const std::string sub_league = fixture_league().get_sub_league(team(1).sub_league_id)->name.c_str();
    EXPECT_NE(batting.find("(g|Batting Average|.000 -  tied for 1st  in " + sub_league + ")"), std::string::npos)
        << batting;
    // Without a name the " in ..." part goes, while the blank after "1st" stays.
    fixture_league().get_sub_league(team(1).sub_league_id)->name.set("");
    EXPECT_NE(block(home_page(1), "BOX_4").find("(g|Batting Average|.000 -  tied for 1st )"), std::string::npos);
}

TEST_F(TeamHomeTablesTest, InjuriesListTheInjuredAndHandTheirParityToThePositionGroups)
{
    // Days left on the list without an injury: the table, no row.
    roster_player(1, 5).injury_dl_left = 4;
    EXPECT_EQ(block(home_page(1), "INJURIES"), "<inj></inj>");
    // rfind with position 0 can match only at the very start, so this is a prefix test. With no
    // injury row before it, the first catcher row has number 1.
    EXPECT_EQ(block(home_page(1), "CATCHERS").rfind("Catchers:(1|", 0), 0u);

    // 33 letters, a blank and six more make 40 characters; the page cuts this at the blank and
    // adds three dots.
    const std::string forty = std::string(33, 'a') + " bbbbbb";
    // 35 characters whose one blank comes early, after "Sprained"; the row shows it whole.
    const std::string no_blank = "Sprained " + std::string(26, 'x');
    PLAYER &first = roster_player(1, 0);
    PLAYER &second = roster_player(1, 2);
    PLAYER &third = roster_player(1, 3);
    injure(first, forty.c_str(), 1000);
    injure(second, no_blank.c_str(), 1000);
    // Takes precedence over the 1000 days left, which give "Diagnosis pending" in the other two
    // rows.
    second.injury_career_ending = 1;
    injure(third, "Sore elbow", 1000);
    // On the disabled list of an affiliate.
    team(1).affiliate_team_ids[0] = 2;
    // The affiliation is entered on both teams. The third player stays on team 1's roster while
    // team 2's disabled list names him.
    team(2).parent_team_id = 1;
    team(2).disabled_list[0] = third.player_id;
    third.injury_dl_left = 3;
    third.is_on_dl60 = 1;
    // Both blocks come from one writing of the page, as the parity passes from the injury table to
    // the groups within it.
    const std::string page = home_page(1);
    const std::string id = [](const PLAYER &p) { return std::to_string(p.player_id); }(first);
    EXPECT_EQ(block(page, "INJURIES"),
              "<inj>(g|" + id + "|" + std::string(33, 'a') + "...|Diagnosis pending|Not on DL)(|"
                  + std::to_string(second.player_id) + "|" + no_blank + "|Career Over!|Not on DL)(g|"
                  + std::to_string(third.player_id) + "|Sore elbow|Diagnosis pending|3 day(s) left (60-day DL))</inj>");
    // The first catcher row goes on from the third injury row.
    EXPECT_EQ(block(page, "CATCHERS").rfind("Catchers:(2|", 0), 0u) << block(page, "CATCHERS");
}

TEST_F(TeamHomeTablesTest, PositionGroupsPutTheDesignatedHitterOutAndThePitchersNowhere)
{
    PLAYER &hitter = roster_player(1, 4);
    // Position 10 prints as DH, and the player is then listed with the outfielders.
    hitter.position = 10;
    const std::string page = home_page(1);
    EXPECT_NE(block(page, "OUTFIELDERS").find("|" + std::to_string(hitter.player_id) + "|DH)"), std::string::npos);
    const std::string pitcher = std::to_string(roster_player(1, 0).player_id);
    // The bars on both sides tie the match to the whole id column, so id 1 is not found inside 11.
    for (const char *group : {"CATCHERS", "INFIELDERS", "OUTFIELDERS"})
        EXPECT_EQ(block(page, group).find("|" + pitcher + "|"), std::string::npos) << group;
}

TEST_F(TeamHomeTablesTest, UpcomingGamesCountFromTodayAndNameTheProbableStarter)
{
    league.world->current_date.hour = 23;   // later than any game's start today
    // The arguments are home team, away team and days from today. Yesterday's game must not
    // appear, so today's takes the first place.
    add_game(1, 2, -1);
    add_game(1, 2, 0);
    add_game(3, 1, 1);
    add_game(1, 4, 2);
    PLAYER &ace = roster_player(2, 0);
    ace.throws = 1;
    TEAM &opponent = team(2);
    // A strict rotation of one man leaves no doubt about the starter expected for team 2.
    opponent.pitching_staff.rotation[0] = ace.player_id;
    opponent.pitching_staff.rotation_size = 1;
    opponent.pitching_staff.rotation_mode = ROTATION_MODE_STRICT;
    const std::string page = home_page(1);
    EXPECT_EQ(block(page, "UPCOMINGGAME1"), "vs|2|player_" + std::to_string(ace.player_id) + ".html|RHP "
                                                + ace.get_initial_and_last_name(true).c_str() + "|0-0, 0.00");
    // An away game against team 3, for which the test names no starter: link, name and information
    // stay empty.
    EXPECT_EQ(block(page, "UPCOMINGGAME2"), "@|3|||");
    EXPECT_EQ(block(page, "UPCOMINGGAME3").rfind("vs|4|", 0), 0u);
    // One of the four games is past, so the fourth place has nothing to show.
    EXPECT_EQ(block(page, "UPCOMINGGAME4"), "");
}

TEST_F(TeamHomeTablesTest, UpcomingGamesWithNoneLeftLeaveTheTableOut)
{
    add_game(1, 2, 1);
    EXPECT_EQ(block(home_page(1), "UPCOMINGGAME1").rfind("vs|2|", 0), 0u);
    // The offseason: the schedule's last game is behind, the table goes.
    league.world->current_date.add_days(2);
    // The token's tags are still in the page, so block gives an empty string here and not its
    // missing marker.
    EXPECT_EQ(block(home_page(1), "UPCOMING_GAMES"), "");
}

TEST_F(TeamHomeTablesTest, LineupsFollowTheDesignatedHitterRuleAndShowEmptySpots)
{
    TEAM &own = team(1);
    // Lineup 2 is the one shown against right-handers with the designated hitter; position 2
    // prints as C.
    own.lineups[2][0] = {own.roster[1], 2};
    std::string page = home_page(1);
    EXPECT_EQ(block(page, "LINEUP1").rfind("Lineup vs RHP:", 0), 0u);
    EXPECT_EQ(block(page, "LINEUP2").rfind("Lineup vs LHP:", 0), 0u);
    // Switched on in all sub-leagues, so it does not matter which one team 1 plays in.
    for (int32_t s = 0; s < fixture_league().sub_league_count(); ++s)
        fixture_league().get_sub_league(s)->designated_hitter = 1;
    page = home_page(1);
    const std::string lineup = block(page, "LINEUP1");
    EXPECT_EQ(lineup.rfind("Lineup vs RHP+DH:(1|1|" + std::string(league.get_player(own.roster[1])->get_full_name(false).c_str())
                               + "|C)(2|2|-|)",
                           0),
              0u)
        << lineup;
    // One spot is filled, yet nine rows appear, the others with a dash for the name.
    EXPECT_EQ(count_of(lineup, "("), 9);
}

TEST_F(TeamHomeTablesTest, ThePitchingStaffSkipsEmptySlotsAndReadsRest)
{
    TEAM &own = team(1);
    // Starts from an empty staff, so the two slots set below account for both expected rows.
    own.pitching_staff = PITCHING_STAFF();
    own.pitching_staff.rotation[0] = own.roster[0];
    // Slot 0 of the closers stays empty on purpose: it must neither print a row nor advance the
    // striping, which runs from "g" straight to blank.
    own.pitching_staff.closers[1] = own.roster[9];
    PLAYER &injured = *league.get_player(own.roster[9]);
    injured.injury_is_injured = 1;
    injured.injury_dtd_injury = 1;
    const std::string staff = block(home_page(1), "PITCHING_STAFF");
    EXPECT_NE(staff.find("(g|Starter|" + std::to_string(own.roster[0]) + "|"), std::string::npos) << staff;
    EXPECT_NE(staff.find("(|Closer|" + std::to_string(own.roster[9]) + "|Day-to-Day)"), std::string::npos) << staff;
    EXPECT_EQ(count_of(staff, "("), 2);
    // The values probe the edges: 50 is still "Tired" and 75 still "Slightly Tired", while 76 is
    // "Rested".
    for (const auto &[rest, text] : {std::pair{5.0, "Totally Exhausted"}, {10.0, "Exhausted"}, {35.0, "Tired"},
                                     {50.0, "Tired"}, {75.0, "Slightly Tired"}, {76.0, "Rested"}})
        EXPECT_STREQ(pitcher_rest_text(rest), text) << rest;
}
