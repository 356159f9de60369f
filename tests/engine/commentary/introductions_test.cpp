// introductions_test.cpp - the welcome by the game's type, time, park and
// series; the starter's and the reliever's announcement; each batter's
// introduction, his line of the day and his streak; the pinch runner.
#include "engine/commentary/introductions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/play_framework.h"
#include "model/leagues/association.h"
#include "model/leagues/league_structure.h"
#include "model/people/small_player_records.h"
#include "model/world/park.h"
#include "radio_fixture.h"
#include "utilities/program_log.h"

namespace {

using LINES = std::vector<std::string>;

// Checks what is said before play and at each change of player: the welcome, the pitcher's
// announcement, and the batter's or pinch runner's introduction. The tests fill in the game,
// teams, league and players first, then call welcome(), pitcher_announced() or
// batter_introduced(). Each of these starts over with fresh(seed), makes one commentary call and
// returns the lines told. Data set beforehand has to outlast fresh(), since a test sets it once
// and then runs many seeds. The welcome is split at the attendance line, so that what comes before
// it and after it can be compared apart.
class Introductions : public RadioFixture {
protected:
    Introductions()
    {
        team(AWAY_TEAM).nickname.set("Rovers");
        team(HOME_TEAM).nickname.set("Hawks");
        made->park->name.set("Korven Field");
        // crowd_line() finds the attendance line by these digits. A new number has to be changed
        // there too, and must not turn up in an earlier line of the welcome.
        made->attendance = 31234;
        made->weather = 1;
        made->temperature = 72;
        // The two names are told joined, as "Engine Circuit East" in the standings. The leader
        // lines use the first one alone.
        league->get_sub_league(0)->name.set("Engine Circuit");
        league->get_division(0, 0)->name.set("East");
    }

    LINES welcome(uint32_t seed)
    {
        fresh(seed);
        comment_welcome(made.get(), PLAY_EVENT());
        return told();
    }
    LINES pitcher_announced(uint32_t seed)
    {
        fresh(seed);
        comment_pitching_change(made.get(), PLAY_EVENT());
        return told();
    }
    // Base 0 introduces the batter; 2 asks for a pinch runner on second.
    LINES batter_introduced(uint32_t seed, int base = 0)
    {
        fresh(seed);
        comment_batter_up(made.get(), play_event(base));
        return told();
    }

    // A played regular-season game; the home team's runs first.
    void played(int32_t home, int32_t away, int home_runs, int away_runs, int16_t type = GT_REGULAR)
    {
        SCHEDULED_GAME &earlier = add_game(type, 6, 1);
        earlier.home_team = home;
        earlier.away_team = away;
        // Index 1 is the home side and 0 the visitors, the reverse of the argument order a reader
        // might expect from the fields. Both are stored in a byte, so runs must stay within 0 to
        // 255.
        earlier.runs1 = static_cast<uint8_t>(home_runs);
        earlier.runs0 = static_cast<uint8_t>(away_runs);
        earlier.played = 1;
    }

    // The welcome's lines before the attendance, and those after it.
    static LINES before_crowd(const LINES &lines) { return {lines.begin(), lines.begin() + crowd_line(lines)}; }
    static LINES after_crowd(const LINES &lines) { return {lines.begin() + crowd_line(lines) + 1, lines.end()}; }
    static long crowd_line(const LINES &lines)
    {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string &line) { return line.find("31234") != std::string::npos; });
        // A function that returns a value can't use ASSERT_NE, which leaves with a bare return.
        EXPECT_NE(found, lines.end());
        return found - lines.begin();
    }

    BASIC_PITCHING_STATS &season_pitching(PLAYER *pitcher, int games, int starts)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        // Year, league and split are set alike in the pitching and the batting line; only the
        // counts differ.
        line->split_id = 1;
        line->g = static_cast<int16_t>(games);
        line->gs = static_cast<int16_t>(starts);
        line->w = 4;
        line->l = 2;
        line->k = 40;
        line->bb = 12;
        line->ip = 45;
        line->ipf = 2;
        line->er = 15;
        // These three belong together: 12 saves and 2 blown make 14 chances, the numbers the
        // closer's test looks for in its three wordings.
        line->s = 12;
        line->svo = 14;
        line->bs = 2;
        // The reference is taken before the move. The list then owns the line, but the object
        // stays where it is on the heap, so a test can still change its counts later.
        BASIC_PITCHING_STATS &kept = *line;
        pitcher->pitching_lines.add(std::move(line));
        return kept;
    }
    void season_batting(PLAYER *batter, int plate_appearances)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->pa = static_cast<int16_t>(plate_appearances);
        // At-bats are always ten fewer than plate appearances, so a caller must pass at least 10;
        // 100 gives 90.
        line->ab = static_cast<int16_t>(plate_appearances - 10);
        line->h = 30;
        line->hr = 7;
        line->rbi = 25;
        line->r = 20;
        line->sb = 4;
        batter->batting_lines.add(std::move(line));
    }
    // Hands out the player's own line for the current game, so what a test writes through the
    // reference is what the next introduction tells.
    BASIC_BATTING_STATS &today(PLAYER *player)
    {
        EXPECT_NE(player->cur_game_batting_line, nullptr);
        return *player->cur_game_batting_line;
    }
    void hitting_streak(PLAYER *player, uint8_t length)
    {
        // Only the league and the length are filled in. The other fields keep their constructed
        // values, and the test takes that for a hitting streak.
        auto streak = std::make_unique<PLAYER_STREAK>();
        streak->league_id = player->league_id;
        streak->value = length;
        player->streaks.add(std::move(streak));
    }
    std::string full_name(const PLAYER *player) const { return player->get_full_name(false).c_str(); }
};

TEST_F(Introductions, TheHomeOpenerGreetsWithOpeningDayAndLaterGamesDrawTheOtherGreetings)
{
    // No home game has been played yet, so Opening Day is not one draw among several but the
    // greeting on every seed.
    for (uint32_t seed = 1; seed <= 10; ++seed)
        EXPECT_EQ(welcome(seed).front(), "Welcome fans, it's Opening Day here in HOM!");

    // One played home game is enough to end the opener, whatever its score.
    played(HOME_TEAM, AWAY_TEAM, 5, 3);
    std::set<std::string> greetings;
    // Seven greetings have to come up at least once each for the count below, hence far more seeds
    // than elsewhere.
    for (uint32_t seed = 1; seed <= 200; ++seed)
        greetings.insert(welcome(seed).front());
    EXPECT_EQ(greetings.size(), 7u);
    EXPECT_EQ(greetings.count("Welcome fans, it's Opening Day here in HOM!"), 0u);
    EXPECT_EQ(greetings.count("Welcome to HOM!"), 1u);   // no city: the team's name
    EXPECT_EQ(greetings.count("Welcome to Korven Field!"), 1u);
    EXPECT_EQ(greetings.count("Good evening, everyone..."), 1u);
}

TEST_F(Introductions, TheStartTimeSaysTodayOrTonight)
{
    // The two lines change over at different hours. At 1830 the matchup already says Tonight while
    // the crowd line still says today; at 1305 both say today and at 1930 both say tonight.
    const struct {
        uint16_t time;
        const char *matchup_word;   // of the matchups that begin with it
        const char *crowd_word;
        const char *never;
    } cases[] = {
        {1305, "Today", " today.", " tonight."},
        {1830, "Tonight", " today.", " tonight."},
        {1930, "Tonight", " tonight.", " today."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time);
        game->time = c.time;
        bool matchup_said = false, crowd_said = false;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            const LINES lines = welcome(seed);
            const std::string &crowd = lines[crowd_line(lines)];
            // The wanted word needs to appear on just one of the 60 seeds, as not every wording
            // has it. The opposite word must be missing on all of them.
            crowd_said = crowd_said || crowd.find(c.crowd_word) != std::string::npos;
            EXPECT_EQ(crowd.find(c.never), std::string::npos) << crowd;
            for (const std::string &line : before_crowd(lines)) {
                if (line == "Today, the Hawks will host the Rovers!")
                    continue;   // the one matchup that always says it
                // rfind() with position 0 can match only at the very start, so this tests how the
                // line begins and not whether the word occurs in it.
                const bool today = line.rfind("Today", 0) == 0, tonight = line.rfind("Tonight", 0) == 0;
                EXPECT_FALSE(c.time >= 1800 ? today : tonight) << line;
                matchup_said = matchup_said || today || tonight;
            }
        }
        // Without these two flags the loop would also pass if no line ever named the time of day.
        EXPECT_TRUE(matchup_said);
        EXPECT_TRUE(crowd_said);
    }
}

TEST_F(Introductions, TheParkAndTheSkyDecideTheWeatherLines)
{
    // The dome leaves out sky and wind altogether, and a closed roof puts its own line in their
    // place. In the open park a wind of 12 is told and one of 4 is not, with all else equal.
    const struct {
        const char *what;
        int16_t park_type;
        uint8_t roof_closed;
        int weather, temperature, wind_speed;
        LINES told;   // after the attendance, up to the call to play
    } cases[] = {
        {"a dome", PARK_TYPE_DOME, 0, 1, 72, 12, {}},
        {"a closed roof", PARK_TYPE_RETRACTABLE, 1, 1, 72, 12, {"The roof is closed today, as it's raining outside."}},
        {"wind", PARK_TYPE_OPEN, 0, 4, 33, 12,
         {"We have 33 degrees and snow in the forecast!", "The wind is blowing out to right at 12 miles per hour."}},
        {"a breeze", PARK_TYPE_OPEN, 0, 4, 33, 4, {"We have 33 degrees and snow in the forecast!"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        made->park->type = c.park_type;
        made->roof_closed = c.roof_closed;
        made->weather = c.weather;
        made->temperature = c.temperature;
        made->wind_speed = c.wind_speed;
        // Direction 2 is told as "out to right"; it is set for all four cases but heard in just
        // one.
        made->wind_direction = 2;
        const LINES after = after_crowd(welcome(7));
        // Three closing lines follow the weather, so the windy case has 2 + 3 = 5. The size is
        // checked first because the ranges below step back three from the end. Of the three, the
        // first is not compared and the other two are pauses.
        ASSERT_EQ(after.size(), c.told.size() + 3);
        EXPECT_EQ(LINES(after.begin(), after.end() - 3), c.told);
        EXPECT_EQ(LINES(after.end() - 2, after.end()), (LINES{"...", "..."}));
    }
}

TEST_F(Introductions, APlayoffGameTellsItsNumberAndTheSeriesStanding)
{
    game->game_type = GT_PLAYOFF;
    league->best_of[0] = 7;
    league->round_names[0].set("Final");
    auto added = std::make_unique<PLAYOFF_FIXTURE>();
    // The reference is taken before the list takes ownership, so that each case can rewrite the
    // same series.
    PLAYOFF_FIXTURE &series = *added;
    series.team_id0 = HOME_TEAM;
    series.team_id1 = AWAY_TEAM;
    league->playoff_fixtures.add(std::move(added));
    // Four wins take a best of seven, so a side with three is one game away. That makes 3-3 the
    // deciding game, 3-2 all or nothing for the side behind, and 3-0 a sweep. Below that only the
    // lead or the tie is told, and at 0-0 nothing.
    const struct {
        uint8_t home_wins, away_wins;
        const char *number;
        LINES standing;
    } cases[] = {
        {3, 3, "seven", {"This is THE game, there is no tomorrow for the loser!"}},
        {3, 2, "six", {"It's all or nothing for AWY today...", "HOM leads the series, 3-2!"}},
        {2, 3, "six", {"It's all or nothing for HOM today...", "AWY leads the series, 3-2!"}},
        {3, 0, "four", {"HOM is trying to sweep AWY today!"}},
        {1, 2, "four", {"AWY has a 2-1 series lead over HOM!"}},
        {1, 1, "three", {"The series between HOM and AWY is tied at 1!"}},
        {0, 0, "one", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        series.result0 = c.home_wins;
        series.result1 = c.away_wins;
        // The game's number is one more than the games played: 3-2 means five played and game six,
        // while 3-0 and 1-2 both lead to game four.
        series.played = static_cast<uint8_t>(c.home_wins + c.away_wins);
        std::set<std::string> numbers;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            const LINES opening = before_crowd(welcome(seed));
            // One greeting and then the standing, so a series at 0-0 must give exactly one line.
            ASSERT_EQ(opening.size(), c.standing.size() + 1);
            numbers.insert(opening.front());
            EXPECT_EQ(LINES(opening.begin() + 1, opening.end()), c.standing);
        }
        const std::string number(c.number);
        EXPECT_EQ(numbers, (std::set<std::string>{"Welcome to game number " + number + " of the Final!",
                                                  "Lets get ready for game number " + number + " of the Final!"}));
    }
}

TEST_F(Introductions, AnAssociationsSeriesIsNamedWithTheAssociation)
{
    game->game_type = GT_PLAYOFF;
    auto association = std::make_unique<ASSOCIATION>();
    association->name.set("Korven Association");
    association->playoffs_active = 1;
    association->best_of[0] = 5;
    association->round_names[0].set("Series");
    auto series = std::make_unique<PLAYOFF_FIXTURE>();
    series->team_id0 = HOME_TEAM;
    series->team_id1 = AWAY_TEAM;
    // One game played and won by team 0 of the series, the home side: hence game number two and a
    // 1-0 lead.
    series->played = series->result0 = 1;
    association->playoff_fixtures.add(std::move(series));
    world().associations.add(std::move(association));
    // Ties the league to the association. The series and its round name are set up there, and this
    // test gives the league no series of its own.
    league->association_id = 1;
    // Holds whole lists of lines, since the two wordings differ in length: one greets in a single
    // line, the other breaks the same sentence over two.
    std::set<LINES> told_ways;
    for (uint32_t seed = 1; seed <= 8; ++seed)
        told_ways.insert(before_crowd(welcome(seed)));
    EXPECT_EQ(told_ways,
              (std::set<LINES>{
                  {"Welcome to game number two of the Korven Association Series!", "HOM has a 1-0 series lead over AWY!"},
                  {"Lets get ready for game number two", "of the Korven Association Series!",
                   "HOM has a 1-0 series lead over AWY!"}}));
}

TEST_F(Introductions, ExhibitionAndAllStarGamesHaveTheirOwnWelcome)
{
    game->game_type = GT_EXHIBITION;
    team(HOME_TEAM).nickname.set("");
    EXPECT_EQ(before_crowd(welcome(3)),
              (LINES{"Welcome to Korvenfield Baseball.", "HOM meets AWY for an exhibition game today."}));

    // The All-Star welcome is one line and names neither club.
    game->game_type = GT_ALLSTAR;
    EXPECT_EQ(before_crowd(welcome(3)), LINES{"Welcome to the 2026 Engine League Allstar Game!"});
}

TEST_F(Introductions, TheRegularSeasonWelcomeTellsStandingsStreaksAndTheSeasonSeries)
{
    TEAM &visitors = team(AWAY_TEAM);
    TEAM &home = team(HOME_TEAM);
    home.nickname.set("");
    // The records have to agree with each other: 10 wins and 5 losses make 15 games, and the home
    // side's record is the mirror image.
    visitors.g = home.g = 15;
    visitors.w = home.l = 10;
    visitors.l = home.w = 5;
    visitors.pos = 1;
    home.pos = 2;
    // A negative number is a run of losses. Only the home side's four straight wins are looked for
    // by their exact sentence.
    visitors.streak = -5;
    home.streak = 4;
    // The home side's runs come first, so it lost 2-4, won 6-1 and lost 3-5. The first of these
    // also ends Opening Day.
    played(HOME_TEAM, AWAY_TEAM, 2, 4);
    played(HOME_TEAM, AWAY_TEAM, 6, 1);
    played(HOME_TEAM, AWAY_TEAM, 3, 5);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::string text;
        // All lines are joined into one text because the pieces may fall into different lines from
        // seed to seed.
        for (const std::string &line : before_crowd(welcome(seed)))
            text += line + "|";
        for (const char *part : {"AWY", "10-5", "1st", "HOM", "5-10", "last", "Engine Circuit East",
                                 "HOM has won 4 games in a row.", "Rovers"})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        // A percent sign left in the text would be a placeholder that was never filled in.
        EXPECT_EQ(text.find("%"), std::string::npos) << text;
    }

    const struct {
        const char *what;
        std::vector<int> home_runs;   // of each meeting, the visitors scoring 3
        const char *line;
    } series[] = {
        {"none", {}, "Both teams meet for the first time this season."},
        {"one each", {2, 4}, "The season series between the two is tied at 1."},
    };
    for (const auto &c : series) {
        SCOPED_TRACE(c.what);
        // Strikes every other game from the schedule, both the three above and those of the case
        // before, so each case counts its meetings from zero.
        for (int32_t i = 0; i < world().schedule.count(); ++i)
            if (SCHEDULED_GAME *earlier = world().schedule.get(i); earlier != game)
                earlier->deleted = 1;
        // The opponent is team 3, so this does not count as a meeting of tonight's two clubs.
        played(HOME_TEAM, 3, 1, 0);   // no home opener
        // The visitors score 3 each time: 2 is a home loss and 4 a home win, which ties the season
        // series at one.
        for (const int runs : c.home_runs)
            played(HOME_TEAM, AWAY_TEAM, runs, 3);
        const LINES opening = before_crowd(welcome(5));
        EXPECT_NE(std::find(opening.begin(), opening.end(), c.line), opening.end());
    }
}

TEST_F(Introductions, AStarterIsAnnouncedOnlyInTheSeasonAndARelieverAlways)
{
    PLAYER *pitcher = made->pitcher;
    // With one name in the list the pitcher counts as the starter. The test later adds him a
    // second time to turn him into a reliever.
    ASSERT_EQ(made->pitchers_used[made->fielding_side].count(), 1);
    BASIC_PITCHING_STATS &season = season_pitching(pitcher, 0, 0);
    const LINES starter = pitcher_announced(2);
    // The season line has no starts, so the 1 can only come from today's game being added to it.
    EXPECT_EQ(pitcher->pitching_totals.gs, 1);   // today's start, his first
    ASSERT_EQ(starter.size(), 1u);
    EXPECT_NE(starter[0].find(full_name(pitcher)), std::string::npos);

    // Spring training silences the starter. It stays on for the rest of the test, so the
    // reliever's announcement below is also made in spring training.
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    EXPECT_EQ(pitcher_announced(2), LINES{});

    made->pitchers_used[made->fielding_side].add(pitcher);   // now he came on in relief
    // With a season line of zero, the totals hold only what today adds. If that is 1, the season
    // gets 4, and the announcement must bring the total to 4 + 1 = 5.
    season.g = static_cast<int16_t>(5 - pitcher->pitching_totals.g);
    // A value of 2 means he throws left-handed, told as "LHP"; other values give "RHP".
    const std::string hand = pitcher->throws == 2 ? "L" : "R";
    EXPECT_EQ(pitcher_announced(2),
              (LINES{"SUBSTITUTION...", "...", "Now pitching for HOM: " + hand + "HP " + full_name(pitcher) + "."}));
    EXPECT_EQ(pitcher->pitching_totals.g, 5);
}

TEST_F(Introductions, AClosersSaveLineComesInASaveSituationOrWhenItIsDue)
{
    PLAYER *pitcher = made->pitcher;
    season_pitching(pitcher, 10, 0);
    // A second entry in the list makes him a reliever, as a save line needs.
    made->pitchers_used[made->fielding_side].add(pitcher);
    pitcher->game_block.leader_rank[1] = 2;   // saves
    game->innings = 8;
    const std::set<std::string> save_lines = {"In save situations, he is 12 for 14 this season.",
                                              "He has saved 12 games and blown 2 opportunities.",
                                              "He has 12 saves in 14 chances, with 2 blown."};
    // Role and flag are separate ways to the same line: role 13 gets it from the situation alone,
    // role 12 only when the flag says it is due.
    const struct {
        const char *what;
        uint8_t role, due;
        bool told;
    } cases[] = {
        {"a closer in the eighth, the score tied", 13, 0, true},
        {"a set-up man", 12, 0, false},
        {"a set-up man whose line is due", 12, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        pitcher->role = c.role;
        pitcher->game_block.save_line_due = c.due;
        const LINES lines = pitcher_announced(6);
        // The minimum holds for all three cases, told or not, so the last line and the one before
        // it can be read either way.
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines.back() == "Currently he's 2nd in the EL in saves.", c.told) << lines.back();
        // The save line comes just before the leader line. In the case where neither is told, the
        // same position must hold something else.
        EXPECT_EQ(save_lines.count(lines[lines.size() - 2]), c.told ? 1u : 0u);
    }
}

TEST_F(Introductions, AStartersLeaderLineUsesTheLeagueForASubLeagueItDoesNotHave)
{
    PLAYER *pitcher = made->pitcher;
    season_pitching(pitcher, 6, 6);
    league->sub_leagues.add(std::make_unique<SUB_LEAGUE>());
    TEAM &home = team(HOME_TEAM);
    // The league has no sub league with this number, so the announcement can't take a name from
    // it. It should fall back on the league's "EL", put the team in sub league 0 and leave a note
    // in the log.
    home.sub_league_id = 9;
    pitcher->game_block.leader_rank[0] = 1;   // wins
    pitcher->game_block.leader_rank[3] = 2;   // strikeouts
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    // Remembers where the log ends now, so that the search below sees only what this announcement
    // adds and not an earlier mention of the team.
    const int32_t log_start = get_pending_log_text().length();

    const LINES lines = pitcher_announced(4);
    const std::string last = pitcher->get_last_name();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), last + " is 1st in the EL in wins, 2nd in K's...");
    EXPECT_EQ(home.sub_league_id, 0);
    EXPECT_NE(get_pending_log_text().substring(log_start).find_text("HOM"), -1);
    set_logging_switch(was_logging);

    // Repaired, the team's own sub league names it from now on.
    EXPECT_EQ(pitcher_announced(4).back(), last + " is 1st in the Engine Circuit in wins, 2nd in K's...");

    // Ranks 0, 2 and 3 are wins, ERA and strikeouts. First in all three replaces the list of leads
    // with a single sentence.
    pitcher->game_block.leader_rank[2] = 1;   // and ERA: the triple crown
    pitcher->game_block.leader_rank[3] = 1;
    EXPECT_EQ(pitcher_announced(4).back(),
              last + " leads the Engine Circuit in all pitching triple crown categories!");
    // Same ranks, other tense: once the playoffs are on, he no longer "leads" but "has won".
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_EQ(pitcher_announced(4).back(), last + " has won the pitching triple crown in the Engine Circuit this season!");
}

TEST_F(Introductions, TheLineOfTheDayTellsHitsExtrasAndStrikeouts)
{
    PLAYER *batter = made->batter;
    BASIC_BATTING_STATS &line = today(batter);
    const std::set<std::string> perfect = {
        "he's a perfect 2 for 2 today...", "he has 2 hits in as many at-bats today...",
        "Last" + std::to_string(batter->player_id) + " is 2 for 2, a perfect day so far...",
        "he hasn't made an out yet today, 2 for 2..."};
    line.pa = line.ab = line.h = 2;
    // The double and the RBI make up the second sentence. One is written as a word and larger
    // counts as digits.
    line.d = 1;
    line.rbi = 3;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        const LINES lines = batter_introduced(seed);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "#193");
        EXPECT_EQ(perfect.count(lines[1]), 1u) << lines[1];
        EXPECT_EQ(lines[2], "with one double and 3 RBI.");
    }

    // Assigning a blank line clears the old counts in place, so the reference still points at the
    // player's line. One hitless at-bat is then too little to tell.
    line = BASIC_BATTING_STATS();
    line.pa = line.ab = 1;
    EXPECT_EQ(batter_introduced(1), LINES{"#193"});

    // Every at-bat is a strikeout, which opens its own group of six wordings; 60 seeds give each
    // of them a chance to turn up.
    line.pa = line.ab = line.k = 3;
    std::set<std::string> strikeouts;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const LINES lines = batter_introduced(seed);
        ASSERT_GE(lines.size(), 2u);
        strikeouts.insert(lines[1]);
    }
    EXPECT_EQ(strikeouts.size(), 6u);
    EXPECT_EQ(strikeouts.count("3 strikeouts in 3 at-bats,"), 1u);
    EXPECT_EQ(strikeouts.count("all of his at-bats have resulted in K's today..."), 1u);

    line.k = 0;
    line.h = 1;
    line.bb = 1;
    // At-bats stay at 3 from above, so with the walk he has come up four times and is 1 for 3.
    line.pa = 4;
    for (const std::string &said : batter_introduced(2))
        EXPECT_EQ(said.find("%"), std::string::npos) << said;
    EXPECT_EQ(batter_introduced(2).back(), "with one walk.");
}

TEST_F(Introductions, AHittingStreakIsToldOnlyInTheRegularSeason)
{
    PLAYER *batter = made->batter;
    hitting_streak(batter, 20);
    const std::string streak_of_20 = full_name(batter);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const LINES lines = batter_introduced(seed);
        ASSERT_FALSE(lines.empty());
        // Position 0 makes this a check of how the line begins: his full name first, then the 20
        // somewhere after it.
        EXPECT_EQ(lines.back().rfind(streak_of_20, 0), 0u) << lines.back();
        EXPECT_NE(lines.back().find("20"), std::string::npos);
    }
    // Now a playoff game with a streak of 15. No line on any seed may carry that number.
    batter->streaks.get(0)->value = 15;
    game->game_type = GT_PLAYOFF;
    for (uint32_t seed = 1; seed <= 20; ++seed)
        for (const std::string &line : batter_introduced(seed))
            EXPECT_EQ(line.find("15"), std::string::npos) << line;
}

TEST_F(Introductions, ASeasonedBatterHearsHisLeadsOrHisRecordAgainstTheOpponent)
{
    PLAYER *batter = made->batter;
    season_batting(batter, 100);
    batter->game_block.leader_rank[6] = 2;   // home runs
    // Adds a scheduled game and the batter's line for it. The shared game_id is what links the
    // two, so the line can be sorted by opponent and by type of game.
    const auto add_game_line = [&](int32_t home, int16_t type, int16_t hits, int16_t at_bats, uint8_t home_runs) {
        SCHEDULED_GAME &earlier = add_game(type, 6, 2);
        earlier.home_team = home;
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = earlier.game_id;
        line->pa = line->ab = at_bats;
        line->h = hits;
        line->hr = home_runs;
        line->rbi = 2;
        batter->game_batting_lines.add(std::move(line));
    };
    // Only these two count: 2 for 4 and 1 for 4 make 3 for 8, or .375, with one home run and 2 + 2
    // = 4 RBI. Had the playoff game counted as well, it would be 6 for 11.
    add_game_line(HOME_TEAM, GT_REGULAR, 2, 4, 1);
    add_game_line(HOME_TEAM, GT_REGULAR, 1, 4, 0);
    add_game_line(HOME_TEAM, GT_PLAYOFF, 3, 3, 0);   // not the season
    add_game_line(3, GT_REGULAR, 4, 4, 0);           // another opponent

    bool leads_told = false, record_told = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const LINES lines = batter_introduced(seed);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "#364");
        // The two stories exclude each other. The leads end the introduction after two lines,
        // while the record always brings a third with the home run and the RBI.
        if (lines[1] == "he is 2nd in the Engine Circuit in home runs with 7...") {
            leads_told = true;
            EXPECT_EQ(lines.size(), 2u);
        } else {
            record_told = true;
            ASSERT_EQ(lines.size(), 3u);
            const bool counts = lines[1].find("3 for 8") != std::string::npos;
            EXPECT_TRUE(counts || lines[1].find(".375") != std::string::npos) << lines[1];
            EXPECT_EQ(lines[2], "with 1 home run and 4 RBI...");
        }
    }
    EXPECT_TRUE(leads_told);
    EXPECT_TRUE(record_told);

    // Ranked in two or more, he gets the plain introduction; with all three
    // of the triple crown, its line instead of the leads.
    for (const int rank : {5, 6, 7})
        batter->game_block.leader_rank[rank] = 1;
    const std::string crown = "Last" + std::to_string(batter->player_id)
                              + " leads the Engine Circuit in all triple crown categories!";
    bool crown_told = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const LINES lines = batter_introduced(seed);
        // Seeds that open with another line are passed over, so the flag has to prove that the
        // crown was heard at least once.
        if (lines[0] == "#193") {
            crown_told = true;
            EXPECT_EQ(lines, (LINES{"#193", crown}));
        }
    }
    EXPECT_TRUE(crown_told);
}

TEST_F(Introductions, APinchHitterAndAPinchRunnerAreSubstitutions)
{
    PLAYER *batter = made->batter;
    // Position 11 is what makes him a pinch hitter and brings the substitution call before his
    // introduction.
    batter->game_position = 11;
    auto appearance = std::make_unique<SHORT_BATTING_STATS>();
    // One earlier pinch appearance is his whole record in the role, and its home run and RBI
    // supply the last line.
    appearance->game_id = game->game_id;
    appearance->pinch = 1;
    appearance->result = 9;   // a home run
    appearance->rbi = 1;
    batter->at_bat_lines.add(std::move(appearance));
    const LINES lines = batter_introduced(3);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SUBSTITUTION...");
    EXPECT_EQ(lines[1], "#193");
    EXPECT_NE(lines[2].find("as a pinch hitter"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "with 1 home run and 1 RBI...");

    EXPECT_EQ(batter_introduced(3, 2), LINES{});   // nobody on second
    // The runners are counted from 0, so base 2 in the event is runner[1]. The same call that was
    // silent with the base empty now names the man standing there.
    made->runner[1] = hitter(4);
    EXPECT_EQ(batter_introduced(3, 2),
              (LINES{"SUBSTITUTION...", "We have a pinch runner on second base, " + full_name(hitter(4)) + "..."}));
}

}   // namespace
