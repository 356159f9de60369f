// schedule_file_test.cpp - importing schedule files: every rejection leaves
// the world's schedule as it was, team numbers follow the names within each
// division, sub leagues are imported apart, and the All-Star day and times
// are read as the format says.
#include "model/leagues/schedule/schedule_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/schedule_generator.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/memory_device.h"
#include "support/test_home.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Builds a small league of two sub leagues with four teams each, writes schedule files as text
// into the test home and runs them through the importer, then compares the world's schedule and
// the league's dates with what the text asked for. Refused files are checked by comparing the
// stored bytes of the schedule before and after. The export tests reuse that league and go the
// other way, from games to text and back. The last test makes a league of thirty teams of its own
// and imports a schedule file from the data folder. All of them reach the world through the global
// app_state, which has to be set before an import and cleared before the database dies.
constexpr int32_t LEAGUE_ID = 1;
// Agrees with the league the fixture builds: 162 games, and two sub leagues with one division of
// four teams each. The import compares the key with the league's structure, so changing the
// fixture's teams means changing this too.
const char *const WHOLE_KEY = "ILN_BGY_G162_SL1D1T4SL2D1T4";

// The league starts without an All-Star game, so day 1 is 2 April and later days follow without a
// break unless a test turns it on.
class ScheduleFile : public TestHomeFixture {
protected:
    ScheduleFile() : database("Schedule.lg")
    {
        // Replaces the message box with one that does nothing, so a refused import cannot stop the
        // run waiting for an answer.
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *, const char *) {});
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
        auto added = std::make_unique<LEAGUE>();
        added->league_id = LEAGUE_ID;
        added->world = database.world.get();
        added->allstar_game = 0;
        added->rules_schedule_balanced = 1;
        added->rules_schedule_games_per_team = 162;
        added->preferred_start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(2));
        // Taken before the move below, after which the world owns the league and this pointer only
        // borrows it.
        league = added.get();
        database.world->leagues.add(std::move(added));
        // Ids in each sub league's division run against the name order.
        for (const char *const *names : {SUB_LEAGUE_1, SUB_LEAGUE_2}) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            auto division = std::make_unique<DIVISION>();
            for (int t = 0; t < 4; ++t) {
                auto team = std::make_unique<TEAM>(names[t], "T", "Nick");
                team->league_id = LEAGUE_ID;
                database.add_team(std::move(team));
                // Ids are given out from 1 in the order of adding, so the count right after an add
                // is the new team's id.
                division->add_team_id(database.teams.count());
            }
            sub_league->divisions.add(std::move(division));
            league->sub_leagues.add(std::move(sub_league));
        }
        // The pointer is to a member of this fixture, which is why the destructor has to clear it
        // before the database goes.
        app_state.database = &database;
    }
    ~ScheduleFile() override
    {
        app_state.database = nullptr;
        set_message_box_presenter(nullptr);
    }

    // The mixed case matters: the expected order ignores case and puts alpha first, while a plain
    // byte comparison would put Charlie and Delta before alpha and bravo.
    static constexpr const char *SUB_LEAGUE_1[] = {"Delta", "alpha", "Charlie", "bravo"};   // ids 1..4
    static constexpr const char *SUB_LEAGUE_2[] = {"Hotel", "golf", "Echo", "foxtrot"};     // ids 5..8

    static void write(const char *name, const std::string &text)
    {
        // Binary mode keeps the line ends exactly as the test wrote them.
        std::ofstream(FOLDER("$MYCUSTDATA").native_path(name), std::ios::binary) << text;
    }

    static std::string file(const std::string &schedule_attributes, const std::string &games)
    {
        return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE " + schedule_attributes +
               ">\n\t<GAMES>\n" + games + "\t</GAMES>\n</SCHEDULE>\n";
    }

    // The attributes that agree with the fixture's league. An import into a single sub league
    // passes a shorter key that describes only that one.
    static std::string head(const char *key = WHOLE_KEY)
    {
        return std::string("type=\"") + key + "\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"162\"";
    }

    // A sub league of -1 imports for the whole league, 0 or 1 for that sub league alone. The same
    // file is overwritten on each call, and the error text is copied only when asked for.
    bool import(const std::string &text, int32_t sub_league = -1, std::string *error = nullptr,
                int32_t league_id = LEAGUE_ID)
    {
        write("test.lsdl", text);
        SCHEDULE_IMPORTER importer(league_id, sub_league, FOLDER("$MYCUSTDATA"), "test.lsdl");
        const bool imported = importer.import();
        if (error)
            *error = importer.get_error_text().c_str();
        return imported;
    }

    // Goes through the list in order and includes deleted games, so a refused import that only
    // marked or reordered games would show as well.
    std::vector<uint8_t> schedule_bytes()
    {
        std::vector<uint8_t> bytes;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            const std::vector<uint8_t> game = saved_bytes(*database.world->schedule.get(i));
            bytes.insert(bytes.end(), game.begin(), game.end());
        }
        return bytes;
    }

    // (month, day, home, away, type, time) of the live games.
    std::set<std::tuple<int, int, int32_t, int32_t, int, int>> live_games()
    {
        // A set, so tests compare games without depending on their order in the schedule. The year
        // is not part of the tuple.
        std::set<std::tuple<int, int, int32_t, int32_t, int, int>> games;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = database.world->schedule.get(i);
            if (!game->deleted)
                games.insert({game->month, game->day, game->home_team, game->away_team, game->game_type, game->time});
        }
        return games;
    }

    DATABASE database;
    LEAGUE *league = nullptr;
};

TEST_F(ScheduleFile, EveryRejectionNamesItsFaultAndKeepsTheSchedule)
{
    // Puts a game into the schedule first, so that a refused import has something it could lose.
    ASSERT_TRUE(import(file(head(), "<GAME day=\"1\" home=\"1\" away=\"5\"/>\n")));
    league->allstar_game = 1;
    const std::vector<uint8_t> before = schedule_bytes();
    const CALENDAR_DATE start = league->start_date;
    // A game without fault. The cases with a bad game put it after this one, so an importer that
    // added games while still checking would leave this one behind and change the bytes.
    const std::string game = "<GAME day=\"2\" home=\"1\" away=\"2\"/>\n";
    // Only faults in a single game's values carry the file name. Mismatched settings, a different
    // structure and bad start dates are reported without it.
    const std::string prefix = "Error importing schedule file 'test.lsdl' - ";
    struct CASE {
        std::string text;
        std::string message;
    };
    // The limits are tried just past their edge: time 2360 against 2359, type 5 against 4, team 9
    // in a league of 8. A missing attribute is a fault too when the league needs it, as with
    // balanced_games or a game without a day. Of start_day and start_month, either one alone is
    // refused with the missing one named, while month 13 is reported as a bad day. The malformed
    // line is number 3 because that text has no XML header line.
    const std::vector<CASE> cases = {
        {file(head(), ""), "Error while parsing the file."},
        {"<SCHEDULE " + head() + ">\n" + game + "<GAME day=\"3\" home=1 away=\"2\"/>\n</SCHEDULE>",
         "Error while parsing the file. not well-formed (invalid token) at line 3"},
        {file("type=\"" + std::string(WHOLE_KEY) + "\" balanced_games=\"1\" games_per_team=\"160\"", game),
         "The number of 'Games Per Team' is 160. This does not match the number in your league settings, which is "
         "162."},
        {file("type=\"" + std::string(WHOLE_KEY) + "\" games_per_team=\"162\"", game),
         "The loaded schedule has a different setting for 'Balanced Games' as the current league."},
        {file("type=\"" + std::string(WHOLE_KEY) + "\" inter_league=\"1\" balanced_games=\"1\" games_per_team=\"162\"", game),
         "The loaded schedule has a different setting for 'Interleague' as the current league."},
        {file(head("ILN_BGY_G162_SL1D1T4SL2D1T5"), game),
         "The loaded schedule has a different structure as the current league."},
        {file(head() + " start_day=\"5\"", game), "The parameter start_month in the loaded schedule is invalid!"},
        {file(head() + " start_month=\"4\"", game), "The parameter start_day in the loaded schedule is invalid!"},
        {file(head() + " start_day=\"31\" start_month=\"4\"", game),
         "The parameter start_day in the loaded schedule is invalid for the given month!"},
        {file(head() + " start_day=\"1\" start_month=\"13\"", game),
         "The parameter start_day in the loaded schedule is invalid for the given month!"},
        {file(head(), game + "<GAME day=\"2\" home=\"9\" away=\"2\"/>\n"),
         "The greatest team ID in the schedule file is greater than the number of teams in your league or sub "
         "league."},
        {file(head(), game + "<GAME day=\"2\" home=\"1\" away=\"0\"/>\n"), prefix + "Team ID must not be less than 1"},
        {file(head(), game + "<GAME day=\"2\" home=\"-3\" away=\"1\"/>\n"), prefix + "Team ID must not be less than 1"},
        {file(head(), game + "<GAME day=\"2\" home=\"1\" away=\"2\" time=\"-5\"/>\n"),
         prefix + "Time must be greater than or equal to 0"},
        {file(head(), game + "<GAME day=\"2\" home=\"1\" away=\"2\" time=\"2360\"/>\n"),
         prefix + "Time must not be greater than 2359"},
        {file(head(), game + "<GAME day=\"2\" home=\"1\" away=\"2\" type=\"-1\"/>\n"),
         prefix + "Game type must not be less than 0"},
        {file(head(), game + "<GAME day=\"2\" home=\"1\" away=\"2\" type=\"5\"/>\n"),
         prefix + "Game type must not be greater than 4"},
        {file(head(), game + "<GAME home=\"1\" away=\"2\"/>\n"), prefix + "Game day must not be less than 1"},
    };
    // The schedule is not reset between cases: each one is measured against the same first import,
    // so damage done by one also shows in those after it.
    for (const CASE &test : cases) {
        std::string error;
        EXPECT_FALSE(import(test.text, -1, &error)) << test.message;
        EXPECT_EQ(error, test.message);
        EXPECT_EQ(schedule_bytes(), before) << test.message;
        EXPECT_TRUE(league->start_date.same_day(start));
    }
    std::string error;
    // The text is good here and only the league id is unknown.
    EXPECT_FALSE(import(file(head(), game), -1, &error, 99));
    EXPECT_EQ(error, "Invalid league ID.");
    // A file that does not exist gives the same message as one that cannot be parsed.
    SCHEDULE_IMPORTER missing(LEAGUE_ID, -1, FOLDER("$MYCUSTDATA"), "none.lsdl");
    EXPECT_FALSE(missing.import());
    EXPECT_STREQ(missing.get_error_text().c_str(), "Error while parsing the file.");
    EXPECT_EQ(schedule_bytes(), before);
}

// Numbers 1 to 4 stand for the first division's teams in name order and 5 to 8 for the second's.
// The file also mixes the case of tags and attributes and has an unknown attribute, none of which
// may stop the import.
TEST_F(ScheduleFile, TeamsAreNumberedByNameWithinTheirDivision)
{
    // Name order: alpha 2, bravo 4, Charlie 3, Delta 1, Echo 7, foxtrot 8,
    // golf 6, Hotel 5.
    ASSERT_TRUE(import(file(head() + " start_on_weekday=\"8\"",
                            "<GAME day=\"3\" time=\"1275\" home=\"1\" away=\"2\"/>\n"
                            "<game DAY=\"1\" Home=\"4\" away=\"5\" type=\"2\" extra=\"x\"/>\n"
                            "<GAME day=\"3\" home=\"8\" away=\"6\"/>\n"
                            "<GAME day=\"5\" home=\"0\" away=\"0\" type=\"4\"/>\n")));
    using GAMES = std::set<std::tuple<int, int, int32_t, int32_t, int, int>>;
    // Day 3 is 4 April, and home 1 against away 2 is alpha, id 2, against bravo, id 4. Home 4
    // against away 5 becomes ids 1 and 7 on 2 April, and home 8 against away 6 becomes ids 5 and
    // 8. The type 4 entry does not appear among the games.
    EXPECT_EQ(live_games(), (GAMES{{4, 4, 2, 4, 0, 1275}, {4, 2, 1, 7, 2, 0}, {4, 4, 5, 8, 0, 0}}));
    EXPECT_EQ(league->rules_schedule_force_start_day, 0);
    // The fixture had this at 0: the type 4 entry turned it on, and its day 5 gives 2 April + 4
    // days = 6 April. Team number 0 is accepted for that entry, though an ordinary game with it is
    // refused.
    EXPECT_EQ(league->allstar_game, 1);
    CALENDAR_DATE allstar;
    allstar.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(6));
    EXPECT_TRUE(league->allstar_date.same_day(allstar));
}

TEST_F(ScheduleFile, EachSubLeagueImportKeepsTheOthersGames)
{
    const std::string games = "<GAME day=\"1\" home=\"1\" away=\"2\"/>\n<GAME day=\"2\" home=\"3\" away=\"4\"/>\n";
    ASSERT_TRUE(import(file(head("ILN_BGY_G162_T4"), games), 0));
    // Missing last end tags are forgiven.
    std::string cut = file(head("ILN_BGY_G162_T4"), games);
    // Cuts off both closing tags, of GAMES and of SCHEDULE.
    cut.erase(cut.find("\t</GAMES>"));
    ASSERT_TRUE(import(cut, 1));
    using GAMES = std::set<std::tuple<int, int, int32_t, int32_t, int, int>>;
    // The same numbers mean other teams in each import: 1 and 2 are ids 2 and 4 in the first sub
    // league but 7 and 8 in the second. The first import's games are still there after the second.
    EXPECT_EQ(live_games(), (GAMES{{4, 2, 2, 4, 0, 0}, {4, 3, 3, 1, 0, 0}, {4, 2, 7, 8, 0, 0}, {4, 3, 6, 5, 0, 0}}));
    ASSERT_TRUE(import(file(head("ILN_BGY_G162_T4"), games), 0));   // again: no doubles
    EXPECT_EQ(live_games().size(), 4u);
}

TEST_F(ScheduleFile, AllStarDayAndBreak)
{
    league->allstar_game = 1;
    // A late day becomes the season's middle (162 / 2 + 2); no break then.
    ASSERT_TRUE(import(file(head() + " allstar_game_day=\"160\"", "<GAME day=\"100\" home=\"1\" away=\"2\"/>\n")));
    CALENDAR_DATE expected = league->start_date;
    // The middle is day 83 and opening day is day 1, so it lies 82 days later, on 23 June.
    expected.add_days(82);
    EXPECT_TRUE(league->allstar_date.same_day(expected));
    EXPECT_EQ(std::get<1>(*live_games().begin()), 10);   // 2 April + 99 days = 10 July, not moved

    // No day given: the Tuesday after the middle's Monday and a break of
    // three days for the games from the day before.
    ASSERT_TRUE(import(file(head(), "<GAME day=\"1\" home=\"1\" away=\"2\"/>\n<GAME day=\"20\" home=\"1\" "
                                    "away=\"2\"/>\n")));
    // Middle: 2 April + 9 days = 11 April (a Saturday), Monday 13, Tuesday 14.
    EXPECT_EQ(league->allstar_date.day, 14);
    using GAMES = std::set<std::tuple<int, int, int32_t, int32_t, int, int>>;
    // Day 20 would be 21 April and moves by the three days to 24 April. The game on 2 April comes
    // before the break and keeps its date.
    EXPECT_EQ(live_games(), (GAMES{{4, 2, 2, 4, 0, 0}, {4, 24, 2, 4, 0, 0}}));
}

TEST_F(ScheduleFile, ALeagueWithoutAnyDateStillEndsItsImport)
{
    // Neither the league nor the world has a date: the all-star search
    // for a Monday must end, leaving the date unset.
    database.world->current_date = CALENDAR_DATE();
    league->preferred_start_date = CALENDAR_DATE();
    league->start_date = CALENDAR_DATE();
    league->allstar_game = 1;
    // Coming back from this call is itself part of the check, since a search without an end would
    // hang the test here.
    ASSERT_TRUE(import(file(head(), "<GAME day=\"1\" home=\"1\" away=\"2\"/>\n")));
    EXPECT_FALSE(league->allstar_date.is_set());
}

} // namespace

namespace {

// Adds the way out to the import fixture: exported() writes the league's schedule and returns the
// text, and add_game puts games straight into the world by team id, past the importer and its
// checks.
class ScheduleExport : public ScheduleFile {
protected:
    std::string exported()
    {
        const FOLDER folder("$MYCUSTDATA");
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(export_schedule(LEAGUE_ID, &folder, "out.lsdl"));
        // Read in binary, so the search for carriage returns sees the bytes really written.
        std::ifstream in(folder.native_path("out.lsdl"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void add_game(int month, int day, int year, int32_t home, int32_t away, int16_t type = GT_REGULAR)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = LEAGUE_ID;
        game->home_team = home;
        game->away_team = away;
        game->game_type = type;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = static_cast<uint16_t>(year);
        database.world->add_scheduled_game(std::move(game));
    }
};

TEST_F(ScheduleExport, GeneratedScheduleComesBackAsTheSameGames)
{
    // No import has run to set the opening day, and both the generator and the export's day
    // numbers count from it.
    league->start_date = league->preferred_start_date;
    league->rules_schedule_typical_series = 3;
    // A fixed seed gives the generator the same draws on each run.
    set_game_random_seed(11);
    SCHEDULE_GENERATOR2 generator(LEAGUE_ID, 162, league->start_date, 3, GT_REGULAR);
    ASSERT_TRUE(generator.generate());
    add_game(3, 20, 2026, 3, 1, GT_SPRING);     // before opening day: left out
    add_game(4, 20, 2026, 3, 1, GT_SPRING);
    add_game(10, 20, 2026, 3, 1, GT_PLAYOFF);   // left out
    const std::set<std::tuple<int, int, int32_t, int32_t, int, int>> before = live_games();
    // Eight teams with 162 games each make 8 * 162 / 2 = 648, so this confirms that the generator
    // filled the season before the round trip is judged.
    ASSERT_GT(before.size(), 600u);

    const std::string text = exported();
    // A search backwards from position 0 can only match at the very start, so this checks that the
    // text begins with the header.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE type=\"" +
                             std::string(WHOLE_KEY) + "\" inter_league=\"0\" balanced_games=\"1\" "
                                                      "games_per_team=\"162\">\n\t<GAMES>\n",
                         0),
              0u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::vector<SCHEDULE_GAME_ITEM> items;
    SCHEDULE_PARSER parser(&items);
    EXPECT_TRUE(parser.parse_text(text.data(), static_cast<int32_t>(text.size())));
    // Two fewer: the spring game before opening day and the playoff game are not written, while
    // the spring game of 20 April is.
    EXPECT_EQ(items.size(), before.size() - 2);

    std::string error;
    // The import replaces the games the world held, so the two that were not exported are gone
    // afterwards.
    ASSERT_TRUE(import(text, -1, &error)) << error;
    std::set<std::tuple<int, int, int32_t, int32_t, int, int>> expected = before;
    expected.erase({10, 20, 3, 1, GT_PLAYOFF, 0});
    expected.erase({3, 20, 3, 1, GT_SPRING, 0});
    EXPECT_EQ(live_games(), expected);
}

TEST_F(ScheduleExport, DayNumbersCountDaysFromOpeningDay)
{
    struct CASE {
        int start_month, start_day, start_year, month, day, year, expected;
    };
    // Opening day counts as 1: from 28 March, the 31st is day 4 and 2 April is day 6. From 20
    // December, the 31st is day 12 and 3 January is day 15. The two winters end a year of 365 and
    // one of 366 days, so a count that took the wrong year's length would be off by one.
    for (const CASE &test : {CASE{3, 28, 2026, 4, 2, 2026, 6}, CASE{12, 20, 2023, 1, 3, 2024, 15},
                             CASE{12, 20, 2024, 1, 3, 2025, 15}}) {
        database.world->schedule.clear();
        league->start_date.set_date(CALENDAR_MONTH(test.start_month), CALENDAR_YEAR(test.start_year),
                                    CALENDAR_DAY(test.start_day));
        // Ids 3 and 1 are Charlie and Delta, third and fourth by name, so the file has home 3 and
        // away 4.
        add_game(test.month, test.day, test.year, 3, 1);
        add_game(test.month, test.day, test.year, 0, 0, GT_ALLSTAR);
        league->rules_schedule_force_start_day = 1;
        const std::string text = exported();
        EXPECT_NE(text.find(" preferred_start_day=\"2\">"), std::string::npos);
        const std::string day = "day=\"" + std::to_string(test.expected) + "\"";
        EXPECT_NE(text.find("\t\t<GAME " + day + " time=\"0\" away=\"4\" home=\"3\" />\n"), std::string::npos) << text;
        // An All-Star entry keeps 0 for both teams and names its type, which the regular game's
        // line leaves out.
        EXPECT_NE(text.find("\t\t<GAME " + day + " time=\"0\" away=\"0\" home=\"0\" type=\"4\" />\n"),
                  std::string::npos);
    }
}

// In turn: an unknown league, no folder, no file name, a name that leads out of the folder, and a
// folder whose directory has been removed.
TEST_F(ScheduleExport, RefusesWhatItCannotWrite)
{
    const FOLDER folder("$MYCUSTDATA");
    EXPECT_FALSE(export_schedule(99, &folder, "out.lsdl"));
    EXPECT_FALSE(export_schedule(LEAGUE_ID, nullptr, "out.lsdl"));
    EXPECT_FALSE(export_schedule(LEAGUE_ID, &folder, ""));
    EXPECT_FALSE(export_schedule(LEAGUE_ID, &folder, "../out.lsdl"));
    FOLDER gone("$MYCUSTDATA/gone", true);
    std::filesystem::remove(gone.path());
    EXPECT_FALSE(export_schedule(LEAGUE_ID, &gone, "out.lsdl"));
    // An empty schedule writes an empty list, which the import refuses.
    std::string error;
    EXPECT_FALSE(import(exported(), -1, &error));
    EXPECT_EQ(error, "Error while parsing the file.");
}

} // namespace

namespace {

TEST_F(TestHomeFixture, ShippedInterleagueFileFillsAFullSeason)
{
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *, const char *) {});
    DATABASE database("Shipped.lg");
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
    auto added = std::make_unique<LEAGUE>();
    LEAGUE *league = added.get();
    league->league_id = LEAGUE_ID;
    league->world = database.world.get();
    league->rules_schedule_inter_league = 1;
    league->rules_schedule_games_per_team = 162;
    league->preferred_start_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2026), CALENDAR_DAY(31));
    database.world->leagues.add(std::move(added));
    for (int s = 0; s < 2; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        for (int d = 0; d < 3; ++d) {
            auto division = std::make_unique<DIVISION>();
            for (int t = 0; t < 5; ++t) {
                // Counts down from "Team 30" for id 1 to "Team 1" for id 30, so names and ids do
                // not run in the same order.
                const std::string name = "Team " + std::to_string(30 - database.teams.count());
                auto team = std::make_unique<TEAM>(name.c_str(), "T", "");
                team->league_id = LEAGUE_ID;
                database.add_team(std::move(team));
                division->add_team_id(database.teams.count());
            }
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
    app_state.database = &database;

    // The key decides the file name, so the league's settings above have to match a file in the
    // data folder.
    const std::string name = league->get_schedule_key(-1, false, false).c_str() + std::string(".lsdl");
    EXPECT_EQ(name, "ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5.lsdl");
    FOLDER shipped;
    ASSERT_TRUE(shipped.set_from_existing_path(KVRN_TEST_DATA_DIR "/../data/schedules"));
    SCHEDULE_IMPORTER importer(LEAGUE_ID, -1, shipped, name.c_str());
    EXPECT_TRUE(importer.import()) << importer.get_error_text().c_str();
    std::map<int32_t, int> games;
    std::map<int32_t, int> home_games;
    // An insert that finds its entry already there reports false, so a team with two games on one
    // day fails the check below.
    std::set<std::tuple<int32_t, int, int>> team_days;
    int interleague = 0;
    for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = database.world->schedule.get(i);
        ++games[game->home_team];
        ++games[game->away_team];
        ++home_games[game->home_team];
        EXPECT_TRUE(team_days.insert({game->home_team, game->month, game->day}).second);
        EXPECT_TRUE(team_days.insert({game->away_team, game->month, game->day}).second);
        // Teams were added one sub league after the other, 3 * 5 = 15 in each, so ids up to 15 are
        // the first. The sum grows by 1 when exactly one of the two teams is among them.
        interleague += (game->home_team <= 15) != (game->away_team <= 15);
    }
    EXPECT_EQ(games.size(), 30u);
    for (const auto &[team, count] : games) {
        EXPECT_EQ(count, 162) << team;
        EXPECT_EQ(home_games[team], 81) << team;
    }
    EXPECT_GT(interleague, 0);
    // The database is local to this test, so the global pointer is cleared before it goes out of
    // scope.
    app_state.database = nullptr;
    set_message_box_presenter(nullptr);
}

} // namespace
