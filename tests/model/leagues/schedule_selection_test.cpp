// schedule_selection_test.cpp - a league's schedule from the schedule files:
// the order in which names are tried, one file per sub league, the file
// that follows last season's, and last season's games mixed by division.
#include "model/leagues/schedule_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// The key for the league built by the fixture, with two sub leagues of one division and four teams
// each. Tests use it as the file's type and, with a suffix, as its name; changing the fixture's
// teams or rules means changing it too.
const char *const SCHEDULE_SELECTION_WHOLE_KEY = "ILN_BGY_G162_SL1D1T4SL2D1T4";
// The key for one such sub league by itself. It carries no sub-league number, so both halves of
// the fixture's league look for the same files.
const char *const SUB_LEAGUE_KEY = "ILN_BGY_G162_T4";

using GAME_LIST = std::vector<std::tuple<int, int32_t, int32_t>>;   // days after the first, home, away

// Gives each test a loaded world with one league of eight teams and a folder for schedule files. A
// test writes the files it needs, loads or re-plans, and then compares the live games and the file
// names recorded in the league.
class ScheduleSelection : public LoadedLeagueFixture {
protected:
    ScheduleSelection()
    {
        // Collects the texts of message boxes, so that a test can assert that none appeared. The
        // lambda captures nothing and reaches the list through a static function; a null text is
        // kept as an empty string, since a std::string cannot be built from null.
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *text, const char *, const char *) {
            shown_boxes().push_back(text ? text : "");
        });
        // The list is static and outlives the fixture, so texts from an earlier test have to go.
        shown_boxes().clear();
        // The date lies before the season's start on 2 April 2026.
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
        league = make_league("Test", {{"A", "B", "C", "D"}, {"E", "F", "G", "H"}});
        FOLDER folder;
        // The stream in write() creates no folders, so the path is prepared before a test writes
        // its first file.
        folder.set_path("$MYCUSTDATA/schedules", true);
    }
    // The presenter is set outside the fixture and would otherwise stay in place for whatever test
    // runs next.
    ~ScheduleSelection() override { set_message_box_presenter(nullptr); }

    static std::vector<std::string> &shown_boxes()
    {
        static std::vector<std::string> boxes;
        return boxes;
    }

    // A balanced league of 162 games without interleague play, one division
    // per sub league; the names number the teams as their ids run.
    LEAGUE *make_league(const char *name, const std::vector<std::vector<const char *>> &sub_leagues)
    {
        // The league is added to the world first, and its sub leagues before their teams, because
        // add_team() refers to a sub league by its index. The rules set here decide the key under
        // which files are looked for, so they must agree with the key constants above.
        LEAGUE *made = add_league();
        made->name.set(name);
        made->season_year = 2026;
        made->allstar_game = 0;
        made->rules_schedule_balanced = 1;
        made->rules_schedule_games_per_team = 162;
        made->rules_schedule_typical_series = 3;
        made->preferred_start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(2));
        made->start_date = made->preferred_start_date;
        for (size_t s = 0; s < sub_leagues.size(); ++s) {
            add_sub_league(made, "S", "S", {"D"});
            for (const char *team : sub_leagues[s])
                add_team(made, static_cast<int32_t>(s), 0, team);
        }
        return made;
    }

    // games: {day, home, away} by the file's team numbers.
    static void write(const std::string &name, const std::string &key, const std::vector<std::array<int, 3>> &games,
                      bool inter_league = false, bool balanced = true)
    {
        // The key goes into the type attribute separately from the file name, so a test can store
        // a usable schedule under a name that does not contain its key. The two flags are written
        // as given and have to match the key; games_per_team stays 162 however few games are
        // listed.
        std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE type=\"" + key +
                           "\" inter_league=\"" + (inter_league ? "1" : "0") + "\" balanced_games=\"" +
                           (balanced ? "1" : "0") + "\" games_per_team=\"162\">\n\t<GAMES>\n";
        for (const auto &game : games)
            text += "\t\t<GAME day=\"" + std::to_string(game[0]) + "\" home=\"" + std::to_string(game[1]) +
                    "\" away=\"" + std::to_string(game[2]) + "\"/>\n";
        text += "\t</GAMES>\n</SCHEDULE>\n";
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be loaded at once.
        std::ofstream(FOLDER("$MYCUSTDATA/schedules").native_path(name.c_str()), std::ios::binary) << text;
    }

    // Leaves out deleted games, other game types and games the league does not own, since the
    // world keeps the schedules of all leagues in one list. The order is that of the world's list,
    // and the pointers still belong to the world. Callers that take front() must have loaded a
    // schedule first.
    std::vector<SCHEDULED_GAME *> live_games(const LEAGUE *of) const
    {
        std::vector<SCHEDULED_GAME *> games;
        for (int32_t i = 0; i < loaded.world->schedule.count(); ++i) {
            SCHEDULED_GAME *game = loaded.world->schedule.get(i);
            if (!game->deleted && game->game_type == GT_REGULAR && of->owns_game(*game))
                games.push_back(game);
        }
        return games;
    }

    // Sets no time of day, so the differences taken in game_list() count calendar days and are not
    // affected by start times.
    static CALENDAR_DATE date_of(const SCHEDULED_GAME &game)
    {
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(game.month), CALENDAR_YEAR(game.year), CALENDAR_DAY(game.day));
        return date;
    }

    // The live games as days after from, with their teams, in order.
    GAME_LIST game_list(const LEAGUE *of, const CALENDAR_DATE &from) const
    {
        // Sorted by day, then home, then away team, so two lists can be compared without regard to
        // the order in which the games were added. A game on the day of from gets 0.
        GAME_LIST list;
        for (const SCHEDULED_GAME *game : live_games(of))
            list.emplace_back(date_of(*game).days_between(from), game->home_team, game->away_team);
        std::sort(list.begin(), list.end());
        return list;
    }

    // Owned by the world; the fixture only keeps the pointer.
    LEAGUE *league = nullptr;
};

// Eight games on days 1, 3 and 6, which become 0, 2 and 5 in game_list(). Teams 1 to 4 and 5 to 8
// meet only among themselves, and each team plays twice.
const std::vector<std::array<int, 3>> FIRST_GAMES = {{1, 1, 2}, {1, 3, 4}, {1, 5, 6}, {1, 7, 8},
                                                     {3, 2, 3}, {3, 6, 7}, {6, 4, 1}, {6, 8, 5}};
// Three games instead of eight, so the number of live games alone tells which file was loaded.
const std::vector<std::array<int, 3>> SECOND_GAMES = {{1, 2, 1}, {2, 4, 3}, {2, 6, 5}};

TEST(ScheduleFileBase, CutsBeforeTheCopyMarkOrTheEnding)
{
    // The result is in lower case and loses everything from the copy mark on, including further
    // text such as "1901_ap". A name without the schedule ending gives an empty string, as an
    // empty name and a null pointer do.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5_c_2.lsdl", "ily_bgn_g162_sl1d3t5t5t5sl2d3t5t5t5"},
        {"ILN_BGY_G140_T16.lsdl", "iln_bgy_g140_t16"},
        {"Major_League_ML_c_1901_ap.lsdl", "major_league_ml"},
        {"notes.txt", ""},
        {"", ""},
    };
    for (const auto &[name, base] : cases)
        EXPECT_STREQ(get_schedule_file_base(name).c_str(), base) << name;
    EXPECT_STREQ(get_schedule_file_base(nullptr).c_str(), "");
}

TEST_F(ScheduleSelection, ADefaultFileKeepsItsCalendarAndNeverReachesTheGenerator)
{
    write(std::string(SCHEDULE_SELECTION_WHOLE_KEY) + "_c_1.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, FIRST_GAMES);
    // Set beforehand so that the check below proves that a successful load clears it.
    league->structure_changed = 1;
    // Strict with interleague play: the generator would refuse with a box.
    EXPECT_TRUE(loaded.world->generate_schedule(league->league_id, 162, league->start_date, 3, true, true,
                                                GT_REGULAR, true));
    EXPECT_TRUE(shown_boxes().empty());
    // Eight games mean that the file was used: 162 games for each of eight teams would make 162 *
    // 8 / 2 = 648. The file is taken although the call asks for interleague play and the file has
    // none.
    EXPECT_EQ(live_games(league).size(), FIRST_GAMES.size());
    // The name is recorded in lower case although the file was written with capitals.
    EXPECT_STREQ(league->schedule_file_1.c_str(), "iln_bgy_g162_sl1d1t4sl2d1t4_c_1.lsdl");
    EXPECT_STREQ(league->schedule_file_2.c_str(), "");
    EXPECT_EQ(league->structure_changed, 0);
    EXPECT_TRUE(loaded.world->find_league_event(league->league_id, LE_OPENING_DAY) != nullptr);
}

TEST_F(ScheduleSelection, ReplanningTakesTheNextFileAndWrapsRound)
{
    write(std::string(SCHEDULE_SELECTION_WHOLE_KEY) + "_c_1.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, FIRST_GAMES);
    write(std::string(SCHEDULE_SELECTION_WHOLE_KEY) + "_c_2.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, SECOND_GAMES);
    ASSERT_TRUE(league->load_default_schedule(false));
    EXPECT_STREQ(league->schedule_file_1.c_str(), "iln_bgy_g162_sl1d1t4sl2d1t4_c_1.lsdl");
    // The first pass moves from copy 1 to copy 2, the second finds nothing after copy 2 and
    // returns to copy 1. The exact game counts also show that the replaced schedule leaves no live
    // games behind.
    for (const auto &[file, games] : {std::pair{"_c_2.lsdl", SECOND_GAMES.size()}, {"_c_1.lsdl", FIRST_GAMES.size()}}) {
        alter_schedule(league, true, false);
        EXPECT_EQ(std::string(league->schedule_file_1.c_str()), "iln_bgy_g162_sl1d1t4sl2d1t4" + std::string(file));
        EXPECT_EQ(live_games(league).size(), games);
    }
}

TEST_F(ScheduleSelection, WithOneFileEachDivisionIsMixedAndMovedToTheNewOpeningDay)
{
    write(std::string(SCHEDULE_SELECTION_WHOLE_KEY) + "_c_1.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, FIRST_GAMES);
    ASSERT_TRUE(league->load_default_schedule(false));
    // Taken before the stray game is added, so that both lists hold just the eight games of the
    // file.
    const GAME_LIST before = game_list(league, date_of(*live_games(league).front()));
    // A game of a team the league no longer has.
    auto stray = std::make_unique<SCHEDULED_GAME>();
    *stray = *live_games(league).front();
    // The away team stays a real one; a single unknown team is enough for the game to be dropped.
    // The world takes over the object, and the returned pointer is kept to look at it after
    // re-planning.
    stray->home_team = 99;
    SCHEDULED_GAME *stray_game = loaded.world->add_scheduled_game(std::move(stray));

    CALENDAR_DATE opening;
    opening.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2027), CALENDAR_DAY(6));
    // Only the start date moves. With a single file there is no next one, so last season's games
    // are used again from this day.
    league->start_date = opening;
    // A fixed seed keeps the mix repeatable. A random one could now and then leave every team in
    // its place and fail the comparison with the old list.
    set_game_random_seed(11);
    alter_schedule(league, true, false);

    EXPECT_EQ(stray_game->deleted, 1);
    EXPECT_STREQ(league->schedule_file_1.c_str(), "iln_bgy_g162_sl1d1t4sl2d1t4_c_1.lsdl");
    const GAME_LIST after = game_list(league, opening);
    ASSERT_EQ(after.size(), before.size());
    // The same days with other teams: without this check, an unmixed copy would pass all the
    // checks that follow.
    EXPECT_NE(after, before);
    // Comparing by index works because the lists are sorted and the first division has the lower
    // ids. On the first day both lists hold two games of teams 1 to 4, then two of 5 to 8. For the
    // division, (4 - 1) / 4 is 0 and (5 - 1) / 4 is 1.
    for (size_t i = 0; i < after.size(); ++i) {
        // The spacing of the days stays, from the new opening day.
        EXPECT_EQ(std::get<0>(after[i]), std::get<0>(before[i]));
        // A team stays in its division.
        EXPECT_EQ((std::get<1>(after[i]) - 1) / 4, (std::get<1>(before[i]) - 1) / 4);
        EXPECT_EQ((std::get<2>(after[i]) - 1) / 4, (std::get<2>(before[i]) - 1) / 4);
    }
    // Each team plays as many games as one team did before: a permutation.
    auto games_of = [](const GAME_LIST &list) {
        // Nine slots, so that team ids 1 to 8 serve as indexes; slot 0 stays 0 and is left out of
        // the sorting.
        std::vector<int> counts(9, 0);
        for (const auto &game : list) {
            ++counts[static_cast<size_t>(std::get<1>(game))];
            ++counts[static_cast<size_t>(std::get<2>(game))];
        }
        // Each division is sorted by itself. Which team has how many games may change, but the set
        // of counts within a division may not, and games may not pass from one division to the
        // other.
        std::sort(counts.begin() + 1, counts.begin() + 5);
        std::sort(counts.begin() + 5, counts.end());
        return counts;
    };
    EXPECT_EQ(games_of(after), games_of(before));
}

TEST_F(ScheduleSelection, AddedTeamsGetANewScheduleInsteadOfLastSeasons)
{
    write(std::string(SCHEDULE_SELECTION_WHOLE_KEY) + "_c_1.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, FIRST_GAMES);
    ASSERT_TRUE(league->load_default_schedule(false));
    // With the file gone, the only choices left are last season's eight games and the generator.
    std::filesystem::remove(
        FOLDER("$MYCUSTDATA/schedules").native_path((std::string(SCHEDULE_SELECTION_WHOLE_KEY) + "_c_1.lsdl").c_str()));
    league->needs_new_schedule = 1;
    alter_schedule(league, true, false);
    EXPECT_EQ(league->needs_new_schedule, 0);
    // More than 80 games can only come from the generator here; the mixed games of last season
    // would again be eight.
    EXPECT_GT(live_games(league).size(), FIRST_GAMES.size() * 10);
}

TEST_F(ScheduleSelection, AFirstLoadOfLastSeasonsFileMixesItsTeams)
{
    write(std::string(SCHEDULE_SELECTION_WHOLE_KEY) + "_c_1.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, FIRST_GAMES);
    ASSERT_TRUE(league->load_default_schedule(false));
    const CALENDAR_DATE first_day = date_of(*live_games(league).front());
    const GAME_LIST plain = game_list(league, first_day);

    set_game_random_seed(11);
    // The second load finds the same single file already recorded in schedule_file_1 and mixes the
    // teams, whereas the first load took them as written. Both lists count from the same first
    // day, so only the teams can differ.
    ASSERT_TRUE(league->load_default_schedule(false));
    const GAME_LIST mixed = game_list(league, first_day);
    ASSERT_EQ(mixed.size(), plain.size());
    EXPECT_NE(mixed, plain);
    EXPECT_STREQ(league->schedule_file_1.c_str(), "iln_bgy_g162_sl1d1t4sl2d1t4_c_1.lsdl");
}

TEST_F(ScheduleSelection, SubLeaguesOfOneStructureGetDifferentFiles)
{
    // No file for the whole league exists, so each sub league looks for its own. Both have the
    // same key, and the second must not take the file that the first has used.
    write(std::string(SUB_LEAGUE_KEY) + "_c_1.lsdl", SUB_LEAGUE_KEY, {{1, 1, 2}});
    write(std::string(SUB_LEAGUE_KEY) + "_c_2.lsdl", SUB_LEAGUE_KEY, {{1, 3, 4}, {2, 4, 3}});
    ASSERT_TRUE(league->load_default_schedule(false));
    EXPECT_STREQ(league->schedule_file_1.c_str(), "iln_bgy_g162_t4_c_1.lsdl");
    EXPECT_STREQ(league->schedule_file_2.c_str(), "iln_bgy_g162_t4_c_2.lsdl");
    // Team numbers start at 1 in each file and are moved on by the teams of the earlier sub
    // leagues: in the second file 3 and 4 become 7 and 8. Its days 1 and 2 become 0 and 1.
    EXPECT_EQ(game_list(league, date_of(*live_games(league).front())),
              (GAME_LIST{{0, 1, 2}, {0, 7, 8}, {1, 8, 7}}));
}

TEST_F(ScheduleSelection, InterleaguePlayOrOneSubLeagueLoadsOneFile)
{
    // A second league in the same world. The interleague rule is set on the first league alone, so
    // this one still looks under the ILN key.
    LEAGUE *single = make_league("Single", {{"I", "J", "K", "L"}});
    league->rules_schedule_inter_league = 1;
    const std::string inter_whole = "ILY_BGY_G162_SL1D1T4SL2D1T4";
    write(inter_whole + "_c_1.lsdl", inter_whole, FIRST_GAMES, true);
    // A decoy: if the league with interleague play were split by sub league, this file would match
    // and the recorded name and number of games would differ.
    write("ILY_BGY_G162_T4_c_1.lsdl", "ILY_BGY_G162_T4", {{1, 1, 2}}, true);
    // For the single sub league the sub-league key is the whole key.
    write(std::string(SUB_LEAGUE_KEY) + "_c_1.lsdl", SUB_LEAGUE_KEY, {{1, 1, 2}});
    // A second copy under the same key must not end up in schedule_file_2, because there is no
    // second sub league to use it.
    write(std::string(SUB_LEAGUE_KEY) + "_c_2.lsdl", SUB_LEAGUE_KEY, {{1, 3, 4}});
    struct CASE {
        LEAGUE *league;
        const char *file;
        size_t games;
    } const cases[] = {
        {league, "ily_bgy_g162_sl1d1t4sl2d1t4_c_1.lsdl", FIRST_GAMES.size()},
        {single, "iln_bgy_g162_t4_c_1.lsdl", 1},
    };
    for (const CASE &test : cases) {
        ASSERT_TRUE(test.league->load_default_schedule(false)) << test.file;
        EXPECT_STREQ(test.league->schedule_file_1.c_str(), test.file);
        EXPECT_STREQ(test.league->schedule_file_2.c_str(), "");
        EXPECT_EQ(live_games(test.league).size(), test.games);
    }
}

TEST_F(ScheduleSelection, AHistoricalSeasonBefore1901IsGenerated)
{
    // Names no first load looks for, so only re-planning could find them.
    write("custom_c_1.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, FIRST_GAMES);
    write("custom_c_2.lsdl", SCHEDULE_SELECTION_WHOLE_KEY, SECOND_GAMES);
    struct CASE {
        uint8_t historical;
        int32_t year;
        const char *file;
        bool generated;
    } const cases[] = {
        {1, 1890, "custom_c_1.lsdl", true},
        {0, 1890, "custom_c_2.lsdl", false},
    };
    for (const CASE &test : cases) {
        league->historical_league = test.historical;
        league->season_year = test.year;
        // Set again for each case, because re-planning starts from this name and the previous case
        // may have changed it.
        league->schedule_file_1.set("custom_c_1.lsdl");
        alter_schedule(league, true, false);
        EXPECT_STREQ(league->schedule_file_1.c_str(), test.file);
        EXPECT_EQ(live_games(league).size() > FIRST_GAMES.size() * 10, test.generated);
    }
}

TEST_F(ScheduleSelection, AFailedSubLeagueAttemptLeavesNoGamesBehind)
{
    // Without balanced play, the key changes to BGN and names the sub league by number, so one
    // file can no longer serve both halves.
    league->rules_schedule_balanced = 0;
    league->schedule_file_1.set("old.lsdl");
    // A file for the first sub league only, and none for the whole league.
    write("ILN_BGN_G162_SL1D1T4.lsdl", "ILN_BGN_G162_SL1D1T4", {{1, 1, 2}, {2, 3, 4}}, false, false);
    // The first sub league finds its file but the second does not, so the load fails as a whole.
    // The two games of the first must not stay, and the recorded names keep their old values
    // instead of pointing to half a schedule.
    EXPECT_FALSE(league->load_default_schedule(false));
    EXPECT_TRUE(live_games(league).empty());
    EXPECT_STREQ(league->schedule_file_1.c_str(), "old.lsdl");
    EXPECT_STREQ(league->schedule_file_2.c_str(), "");
}

} // namespace
