// play_year_test.cpp - the headless year job: its refusals of bad input
// with nothing made, a short run saved and loaded, a run stopped in mid-year,
// a damaged league restored before it is played on, the links left at their
// defaults by name, and a small league's whole year with its events, its
// news and its round trip through the folder.
#include "pages/headless/play_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/game_data_install.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "pages/headless/link_defaults.h"
#include "pages/program_links.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "platform/headless/headless_backend.h"
#include "pages/program_help.h"
#include "platform/text_encoding.h"
#include "support/run_program.h"
#include "support/saved_league.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/txt_file_cache.h"

namespace {

namespace fs = std::filesystem;

// What a run wrote on each stream.
struct CAPTURED {
    int code = -1;
    std::string out;
    std::string err;
    PLAY_YEAR_RESULT result;
};

std::string read_stream(FILE *file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, read);
    std::fclose(file);
    return text;
}

class PlayYearTest : public TestHomeFixture {
protected:
    PlayYearTest()
    {
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        install_all_links();
    }
    ~PlayYearTest() override
    {
        app_state.txt_file_cache.reset();
        if (app_state.database) {
            app_state.database->initialized = 0;
            delete app_state.database;
            app_state.database = nullptr;
        }
    }

    CAPTURED run(const std::vector<std::string> &words, const std::function<bool()> &stop = nullptr,
                 const std::function<void()> &after_day = nullptr)
    {
        CAPTURED captured;
        FILE *out = std::tmpfile();
        FILE *err = std::tmpfile();
        PLAY_YEAR_OPTIONS options;
        std::string error;
        if (!parse_play_year_arguments(words, &options, &error)) {
            std::fputs(error.c_str(), err);
            captured.code = PLAY_YEAR_BAD_INPUT;
        } else {
            options.stop_requested = stop;
            options.after_day = after_day;
            captured.code = play_year(options, out, err, &captured.result);
        }
        captured.out = read_stream(out);
        captured.err = read_stream(err);
        return captured;
    }

    std::string saved_games() const
    {
        FOLDER saved;
        EXPECT_TRUE(saved.set_path("$SAVEDGAMES", true));
        return saved.native_path();
    }
    std::vector<std::string> leagues_saved() const
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const fs::directory_entry &entry : fs::directory_iterator(saved_games(), error))
            if (entry.path().extension() == ".lg")
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(PlayYearTest, BadInputGivesItsLineAndCodeAndMakesNothing)
{
    struct CASE {
        std::vector<std::string> words;
        int code;
        const char *message;
    } cases[] = {
        {{"colour=red"}, PLAY_YEAR_BAD_INPUT, "unknown key \"colour\""},
        {{"presets=small"}, PLAY_YEAR_BAD_INPUT, "unknown key \"presets\""},
        {{"preset=tiny"}, PLAY_YEAR_BAD_INPUT, "unknown preset"},
        {{"seed=19o1"}, PLAY_YEAR_BAD_INPUT, "seed must be a whole number"},
        {{"seed=-4"}, PLAY_YEAR_BAD_INPUT, "seed must be a whole number"},
        {{"days=0"}, PLAY_YEAR_BAD_INPUT, "days must be a whole number from 1 to 3660"},
        {{"days=3661"}, PLAY_YEAR_BAD_INPUT, "days must be a whole number from 1 to 3660"},
        {{"games=1"}, PLAY_YEAR_BAD_INPUT, "2 to 200 games"},
        {{"games=many"}, PLAY_YEAR_BAD_INPUT, "2 to 200 games"},
        {{"website=yes"}, PLAY_YEAR_BAD_INPUT, "website must be 0, 1, full or top"},
        {{"small"}, PLAY_YEAR_BAD_INPUT, "not a key=value argument"},
        {{"league=a/b"}, PLAY_YEAR_BAD_INPUT, "must not be empty nor hold"},
        {{"league=a\\b"}, PLAY_YEAR_BAD_INPUT, "must not be empty nor hold"},
        {{"league=..x"}, PLAY_YEAR_BAD_INPUT, "must not be empty nor hold"},
        {{"league="}, PLAY_YEAR_BAD_INPUT, "must not be empty nor hold"},
        {{"load=Nowhere"}, PLAY_YEAR_FAILED, "there is no league \"Nowhere\" to load"},
    };
    for (const CASE &c : cases) {
        const CAPTURED run_of = run(c.words);
        EXPECT_EQ(c.code, run_of.code) << c.words[0];
        EXPECT_NE(std::string::npos, run_of.err.find(c.message)) << c.words[0] << ": " << run_of.err;
    }
    EXPECT_TRUE(leagues_saved().empty());

    // A league of that name is there: only load= plays it on.
    fs::create_directories(saved_games() + "/Kept.lg");
    const CAPTURED again = run({"league=Kept"});
    EXPECT_EQ(PLAY_YEAR_BAD_INPUT, again.code);
    EXPECT_NE(std::string::npos, again.err.find("exists already")) << again.err;
    EXPECT_EQ(std::vector<std::string>{"Kept.lg"}, leagues_saved());
}

TEST_F(PlayYearTest, TheJobWordIsMatchedWhole)
{
    char program[] = "kvrn13";
    char near[] = "play_years";
    char *none[] = {program, near, nullptr};
    EXPECT_EQ(-1, run_headless_job(2, none));
    char job[] = "play_year";
    char bad[] = "days=x";
    char *refused[] = {program, job, bad, nullptr};
    EXPECT_EQ(PLAY_YEAR_BAD_INPUT, run_headless_job(3, refused));
    EXPECT_TRUE(leagues_saved().empty());
}

// The program's back end paces its frames for an idle page server in real
// time; the year's cards and dialogs are not held back by it.
TEST_F(PlayYearTest, TheJobsFramesAreNotHeldBackToTheFrameTime)
{
    auto *headless = dynamic_cast<HEADLESS_BACKEND *>(platform_backend());
    ASSERT_NE(nullptr, headless);
    ASSERT_TRUE(headless->frames_paced());
    char program[] = "kvrn13";
    char job[] = "play_year";
    char bad[] = "days=x";
    char *refused[] = {program, job, bad, nullptr};
    EXPECT_EQ(PLAY_YEAR_BAD_INPUT, run_headless_job(3, refused));
    EXPECT_TRUE(headless->frames_paced());
    char preset[] = "preset=small";
    char days[] = "days=1";
    char website[] = "website=0";
    char *played[] = {program, job, preset, days, website, nullptr};
    EXPECT_EQ(PLAY_YEAR_DONE, run_headless_job(5, played));
    EXPECT_FALSE(headless->frames_paced());
    headless->set_frames_paced(true);
}

// The league as a user opens it: its date, or an unset one when it does not load.
CALENDAR_DATE opened_date(const std::string &league)
{
    auto loaded = std::make_unique<DATABASE>((league + ".lg").c_str());
    app_state.database = loaded.get();
    CALENDAR_DATE date;
    if (loaded->load_database(true))
        date = loaded->world->current_date;
    app_state.database = nullptr;
    loaded->initialized = 0;
    return date;
}

TEST_F(PlayYearTest, AShortRunIsSavedAndOpensOnTheDayReached)
{
    const CAPTURED played = run({"preset=small", "seed=7", "days=12", "website=0", "verbose=1"});
    ASSERT_EQ(PLAY_YEAR_DONE, played.code) << played.err;
    for (const char *shown : {"play_year: preset small, seed 7", "Created in", "Champion:", "League totals",
                              "Times: year", "League folder:", "Links at their defaults:"})
        EXPECT_NE(std::string::npos, played.out.find(shown)) << shown << "\n" << played.out;
    EXPECT_EQ(std::vector<std::string>{"Year 7.lg"}, leagues_saved());
    const CALENDAR_DATE reached = opened_date("Year 7");
    ASSERT_TRUE(reached.is_set());

    // Stopped after two more days: the day reached is saved, with code 130.
    int days = 0;
    const CAPTURED stopped = run({"load=Year 7", "days=30", "website=0"}, [&] { return ++days == 2; });
    EXPECT_EQ(PLAY_YEAR_INTERRUPTED, stopped.code) << stopped.err;
    EXPECT_NE(std::string::npos, stopped.out.find("asked to stop")) << stopped.out;
    CALENDAR_DATE expected = reached;
    expected.add_days(2);
    EXPECT_TRUE(opened_date("Year 7").same_day(expected));
}

// The standard league's players were made for their organisations: the
// first days' roster work designates and waives none of those it leaves off
// a 40-man roster (once every organisation's minor leaguers stood on
// waivers, claimed by others, the rest "CLEARED" and refused a call-up).
TEST_F(PlayYearTest, TheStandardLeaguesMinorLeaguersAreNotWaivedOnItsFirstDays)
{
    int most_waived = 0;
    const auto count = [&] {
        int waived = 0;
        for (const PLAYER *player : app_state.database->active_players)
            waived += player && player->organization_id != 0 && player->is_on_waivers ? 1 : 0;
        most_waived = std::max(most_waived, waived);
    };
    const CAPTURED played = run({"preset=standard", "seed=1901", "days=8", "website=0"}, nullptr, count);
    ASSERT_EQ(PLAY_YEAR_DONE, played.code) << played.err;
    // A team's own waivers, a few in a week: not its minor leagues.
    EXPECT_LT(most_waived, 30);
}

TEST_F(PlayYearTest, ACutPlayersFileIsRestoredAndTheYearPlayedOnFromTheSave)
{
    ASSERT_EQ(PLAY_YEAR_DONE, run({"preset=small", "league=Cut", "days=2", "website=0"}).code);
    // A second save, so that the last good one is in the auto-save folder.
    ASSERT_EQ(PLAY_YEAR_DONE, run({"load=Cut", "days=1", "website=0"}).code);
    const std::string folder = saved_games() + "/Cut.lg";
    const CALENDAR_DATE saved = opened_date("Cut");
    fs::resize_file(folder + "/players.dat", fs::file_size(folder + "/players.dat") / 2);

    const CAPTURED restored = run({"load=Cut", "days=1", "website=0"});
    ASSERT_EQ(PLAY_YEAR_DONE, restored.code) << restored.err << restored.out;
    // The file and the save that came back, by its date.
    CALENDAR_DATE day_before = saved;
    day_before.subtract_days(1);
    char restored_date[32];
    std::snprintf(restored_date, sizeof restored_date, "%04d-%02d-%02d", static_cast<int>(day_before.year),
                  static_cast<int>(day_before.month), static_cast<int>(day_before.day));
    for (const std::string &shown : {std::string("The league's file players.dat was damaged: the damaged files are kept in"),
                                    "; the league was restored from the save of " + std::string(restored_date)
                                        + ", 1 day before the damaged one.\n"})
        EXPECT_NE(std::string::npos, restored.out.find(shown)) << shown << "\n" << restored.out;
    bool incident = false;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        incident = incident || entry.path().filename().string().rfind("incident", 0) == 0;
    EXPECT_TRUE(incident);
    // The save before the last (a day earlier) came back, and one day was
    // played on from it.
    EXPECT_TRUE(opened_date("Cut").same_day(saved));
}

namespace {

// What one home game books as merchandising for a team of the market and
// fan loyalty, at the popularity given (1..100).
int32_t merchandising_per_game(const LEAGUE &league, int market, int loyalty, int popularity)
{
    double v = ((market - 5) / 50.0 + 1) * (loyalty / 10.0) * 2.5 + 4;
    v *= popularity / 100.0 * 0.07 + 0.03;
    v *= 2.5 * league.average_merchandising_revenue;
    const int games = league.rules_schedule_games_per_team;
    const double rounded = std::round(v);
    return static_cast<int32_t>(games > 0 ? std::round(2.0 * rounded / games) : rounded);
}

// A team's season so far as the day's check sees it.
struct MERCHANDISING_SEEN {
    int loyalty_low = 1000;
    int loyalty_high = -1000;
    bool booked = false;
    bool rolled_over = false;   // the books started a new season
};

}  // namespace

// Each home game of the season books merchandising by the team's market, its
// fans and the league's base: every day of the year each top team's revenue
// lies between what its home games give at the lowest and the highest
// popularity; once the season is played no team is left in debt.
TEST_F(PlayYearTest, EveryHomeGameBooksMerchandisingForTheTeamsMarket)
{
    std::map<int32_t, MERCHANDISING_SEEN> seen;
    int checked_days = 0;
    const auto check_day = [&] {
        const DATABASE *database = app_state.database;
        const LEAGUE *league = database ? first_top_league(*database) : nullptr;
        // The books roll over when the season ends; the records stay.
        if (!league || !league->rules_financials
            || (league->league_state != LEAGUE_STATE_REGULAR_SEASON && league->league_state != LEAGUE_STATE_PLAYOFFS))
            return;
        PTRARRAY teams;
        league->get_teams(&teams, true);
        for (int32_t i = 0; i < teams.count(); ++i) {
            const TEAM *team = teams.get_as<TEAM>(i);
            MERCHANDISING_SEEN &mine = seen[team->team_id];
            const TEAM_FINANCES &money = team->finances;
            mine.loyalty_low = std::min<int>(mine.loyalty_low, money.fan_loyalty);
            mine.loyalty_high = std::max<int>(mine.loyalty_high, money.fan_loyalty);
            TEAM_SEASON_RECORD home;
            team->compute_split_record(&home, GT_REGULAR, 1, 0, nullptr);
            if (home.g == 0) {
                mine.rolled_over = mine.rolled_over || mine.booked;
                continue;
            }
            ++checked_days;
            mine.booked = mine.booked || money.merchandising_revenue > 0;
            const int64_t low = int64_t{home.g} * merchandising_per_game(*league, money.market, mine.loyalty_low, 1);
            const int64_t high =
                int64_t{home.g} * merchandising_per_game(*league, money.market, mine.loyalty_high, 100);
            EXPECT_GE(money.merchandising_revenue, low) << team->get_name(false).c_str() << " after " << home.g << " home games";
            EXPECT_LE(money.merchandising_revenue, high) << team->get_name(false).c_str() << " after " << home.g << " home games";
        }
    };
    const CAPTURED played = run({"preset=small", "seed=5", "games=30", "days=300", "website=0"}, nullptr, check_day);
    ASSERT_EQ(PLAY_YEAR_DONE, played.code) << played.err;
    EXPECT_GT(checked_days, 0);
    ASSERT_FALSE(seen.empty());
    for (const auto &[team_id, mine] : seen)
        EXPECT_TRUE(mine.booked) << "team " << team_id << " booked no merchandising";

    DATABASE opened("Year 5.lg");
    app_state.database = &opened;
    ASSERT_TRUE(opened.load_database(true));
    const LEAGUE *league = first_top_league(opened);
    ASSERT_NE(nullptr, league);
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        SCOPED_TRACE(team->get_name(false).c_str());
        EXPECT_GT(team->last_finances.merchandising_revenue + team->finances.merchandising_revenue, 0);
        // Cash runs out only where the season's books lost more than the
        // team opened with: the owner covers part of such a loss, not all.
        const TEAM_FINANCES &last = team->last_finances;
        const int64_t closing = int64_t{last.cash} + last.gate_revenue + last.media_revenue
                                + last.merchandising_revenue + last.playoff_revenue - last.player_expenses
                                - last.staff_expenses - last.stadium_expenses - last.scouting_budget
                                - last.development_budget - last.draft_budget + team->finances.revenue_sharing;
        if (team->finances.cash < 0) {
            EXPECT_LT(closing, 0) << "cash " << team->finances.cash << " after a season that closed at " << closing;
        }
    }
    opened.initialized = 0;
    app_state.database = nullptr;
}

// Every member of the tables that the AI, the news, the new league
// generation, the report engine, the game engine and the face system install
// is installed,
// but those left at their default by name, each with its reason. Every
// member of every table has its own name.
TEST_F(PlayYearTest, AfterTheProgramsInstallsNoOwnedLinkMemberKeepsItsDefault)
{
    for (const LINK_TABLE &table : link_tables()) {
        std::set<std::string> names;
        for (int member = 0; member < table.member_count; ++member) {
            const std::string name = table.member_name(member);
            EXPECT_FALSE(name.empty()) << table.name << " member " << member << " has no name";
            EXPECT_TRUE(names.insert(name).second) << table.name << " names " << name << " twice";
        }
    }

    struct LEFT {
        const char *table;
        const char *member;
        const char *reason;
    };
    // The face system and its pictures (39) install their members; the
    // cards and picture batches built on them come later.
    const char *later_faces = "made by the cards and picture batches still to come";
    const std::vector<LEFT> left_at_default = {
        {"BASEBALL_CARD_LINK", "create_bb_card", later_faces},
        {"FACES_CARD_LINK", "create_hall_of_fame_card", later_faces},
        {"FACES_CARD_LINK", "scan_bb_card_files", later_faces},
        {"FACES_CARD_LINK", "create_person_bb_card", later_faces},
        {"FACES_FICTIONAL_PICTURES_LINK", "generate_fictional_pictures", later_faces},
        // The data export (37) installs its styles and uniform numbers; the
        // automatic dumps come with the MySQL output.
        {"EXPORT_DUMPS_LINK", "run_automatic_dumps", "made by the automatic dumps still to come"},
    };
    // The schedule page installs the live scoreboard's table (15).
    const std::set<int> owners = {12, 13, 14, 15, 18, 28, 31, 32, 37, 39};
    for (const LINK_MEMBER &member : links_at_default()) {
        if (!owners.count(member.subsystem) || kept_default_reason(member.table, member.name))
            continue;
        bool named = false;
        for (const LEFT &left : left_at_default)
            named = named || (member.table == std::string(left.table) && member.name == std::string(left.member));
        EXPECT_TRUE(named) << member.table << "::" << member.name << " (subsystem " << member.subsystem
                           << ") keeps its default";
    }
    // The summary's line names the members too.
    const std::string text = links_at_default_text();
    for (const LINK_MEMBER &member : links_at_default())
        EXPECT_NE(text.find(std::string(" ") + member.name), std::string::npos) << member.name << "\n" << text;
}

// What a league opened from its folder holds, in a form two opens compare.
struct LEAGUE_PICTURE {
    std::vector<std::vector<int32_t>> teams;   // id, wins, losses, then the roster
    size_t players = 0;
    int32_t history_rows = 0;
    std::vector<std::vector<int32_t>> events;   // league, type, date, over

    bool operator==(const LEAGUE_PICTURE &) const = default;
};

LEAGUE_PICTURE picture_of(const DATABASE &database)
{
    LEAGUE_PICTURE picture;
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        std::vector<int32_t> row = {team->team_id, team->w, team->l};
        row.insert(row.end(), std::begin(team->roster), std::end(team->roster));
        picture.teams.push_back(row);
        picture.history_rows += team->history.count();
    }
    for (int32_t i = 0; i < database.world->leagues.count(); ++i)
        picture.history_rows += database.world->leagues.get(i)->histories.count();
    picture.players = database.active_players.size();
    for (int32_t i = 0; i < database.world->league_events.count(); ++i) {
        const LEAGUE_EVENT *event = database.world->league_events.get(i);
        picture.events.push_back({event->league_id, event->type, event->start_date.year * 10000
                                  + event->start_date.month * 100 + event->start_date.day, event->event_over});
    }
    return picture;
}

// The news of the year in the opened league: the subjects of its messages
// and its draft log.
struct PLAY_YEAR_TEST_NEWS {
    std::vector<std::string> subjects;
    std::string draft_log;
};

PLAY_YEAR_TEST_NEWS play_year_test_news_of(DATABASE &database, int32_t league_id)
{
    PLAY_YEAR_TEST_NEWS news;
    for (int32_t i = 0; i < database.messages.count(); ++i)
        if (MAIL_MESSAGE *message = database.messages.get(i)) {
            VOND_STRING subject;
            message->get_subject(&subject);
            news.subjects.push_back(subject.c_str());
        }
    std::ifstream log(database.league_folder->native_path(
        ("news/txt/leagues/league_" + std::to_string(league_id) + "_draft_log.txt").c_str()));
    news.draft_log.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    return news;
}

bool play_year_test_subject_holds(const PLAY_YEAR_TEST_NEWS &news, const std::string &first, const std::string &second)
{
    for (const std::string &subject : news.subjects)
        if (subject.find(first) != std::string::npos && subject.find(second) != std::string::npos)
            return true;
    return false;
}

// The year-end league: the next season's preseason, the news of the year
// (the champion's title, an award winner, the draft log's first pick, by
// the name the summary gave).
void play_year_test_check_year_end(DATABASE &opened, const std::string &first_pick)
{
    const LEAGUE *main = first_top_league(opened);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->league_state, LEAGUE_STATE_PRESEASON);
    EXPECT_EQ(main->season_year, 2013);
    const int32_t year = 2012;
    const PLAY_YEAR_TEST_NEWS news = play_year_test_news_of(opened, main->league_id);
    const TEAM *champion = opened.get_team(main->get_champion(year));
    ASSERT_NE(champion, nullptr);
    // Either of the champion's texts, whichever the day's order chose.
    EXPECT_TRUE(play_year_test_subject_holds(news, champion->name.c_str(), "Title")
                || play_year_test_subject_holds(news, champion->name.c_str(), "Championship"))
        << "the champion's news";
    const LEAGUE_HISTORY *history = main->find_league_history(year);
    ASSERT_NE(history, nullptr);
    bool award_news = false;
    for (const int32_t winner : {history->best_hitter_id[0], history->best_hitter_id[1],
                                 history->best_pitcher_id[0], history->best_pitcher_id[1]})
        if (const PLAYER *player = opened.get_player(winner))
            award_news = award_news || play_year_test_subject_holds(news, player->get_last_name(), "Award");
    EXPECT_TRUE(award_news) << "an award winner's news";
    // The summary's first pick heads the draft log.
    EXPECT_NE(first_pick.size(), 0u);
    EXPECT_NE(news.draft_log.find("Round 1, Pick 1 - "), std::string::npos) << news.draft_log.substr(0, 500);
    // The summary prints UTF-8; the log keeps the league's own text.
    EXPECT_NE(news.draft_log.find(internal_from_utf8(first_pick)), std::string::npos) << first_pick;
}

// A small league's whole year, 20 games a team: the main league passes
// every event of its season, from spring training to the next preseason;
// the year's news tells of the champion, an award winner and the draft; the
// year-end league opened from its folder, saved and opened again is the
// same league with the same record files; and it plays on from there,
// its summary telling of its own season.
TEST_F(PlayYearTest, ASmallLeaguesYearPassesItsSeasonAndOpensAndSavesAsItWasSaved)
{
    // The game data copied into the home as the program's start copies it:
    // the box scores' templates are read from there.
    app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
    install_game_files();
    // The news text files are written through the program's cache.
    app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(app_state.config.get_int("max_txt_file_cache_size"));
    std::set<int32_t> over;   // the main league's events handled, by type
    const auto note_events = [&over] {
        const DATABASE *database = app_state.database;
        const LEAGUE *main = database ? first_top_league(*database) : nullptr;
        for (int32_t i = 0; main && i < database->world->league_events.count(); ++i)
            if (const LEAGUE_EVENT *event = database->world->league_events.get(i);
                event && !event->deleted && event->league_id == main->league_id
                && (event->event_over || event->start_date.is_before(database->world->current_date)))
                over.insert(event->type);
    };
    const CAPTURED played = run({"preset=small", "seed=3", "games=20", "website=0"}, nullptr, note_events);
    ASSERT_EQ(PLAY_YEAR_DONE, played.code) << played.err;
    EXPECT_EQ(std::string::npos, played.out.find("Champion: none yet")) << played.out;
    EXPECT_EQ(std::string::npos, played.out.find("First pick of the draft: none")) << played.out;
    // The pick's name, before his team or the note that he did not sign.
    const size_t pick_at = played.out.find("First pick of the draft: ");
    std::string first_pick = pick_at == std::string::npos ? "" : played.out.substr(pick_at + 25);
    first_pick = first_pick.substr(0, first_pick.find_first_of("(,\n"));
    while (!first_pick.empty() && first_pick.back() == ' ')
        first_pick.pop_back();
    EXPECT_EQ(std::string::npos, played.out.find("The regular season did not end")) << played.out;
    EXPECT_GT(played.result.retirements, 0) << "1 January retires players";
    const struct {
        int32_t type;
        const char *name;
    } season[] = {{LE_SPRING_TRAINING, "spring training"},   {LE_OPENING_DAY, "opening day"},
                  {LE_ALLSTAR_GAME, "All-Star game"},        {LE_FIRST_YEAR_DRAFT, "draft"},
                  {LE_SEASON_ENDS, "season end"},            {LE_PLAYOFFS, "playoffs"},
                  {LE_OFFSEASON, "offseason"},               {LE_HITTER_AWARD, "hitter award"},
                  {LE_PITCHER_AWARD, "pitcher award"},       {LE_ROOKIE_AWARD, "rookie award"},
                  {LE_FREE_AGENCY_FILING, "free agency"},    {LE_WINTER_MEETINGS_END, "winter meetings"}};
    for (const auto &event : season)
        EXPECT_TRUE(over.count(event.type)) << event.name << " never passed";

    const std::string folder = saved_games() + "/Year 3.lg";
    LEAGUE_PICTURE first;
    {
        DATABASE opened("Year 3.lg");
        app_state.database = &opened;
        ASSERT_TRUE(opened.load_database(true));
        first = picture_of(opened);
        EXPECT_GT(first.history_rows, 0);
        play_year_test_check_year_end(opened, first_pick);
        EXPECT_TRUE(opened.save_database(false));
        opened.initialized = 0;
        app_state.database = nullptr;
    }
    const FOLDER_SNAPSHOT saved = saved_league::dat_files_without_time(folder);
    {
        DATABASE opened("Year 3.lg");
        app_state.database = &opened;
        ASSERT_TRUE(opened.load_database(true));
        EXPECT_TRUE(picture_of(opened) == first);
        ASSERT_TRUE(opened.save_database(false));
        opened.initialized = 0;
        app_state.database = nullptr;
    }
    // Equal record files, but for the storylines: every load shuffles them
    // with the game's random source (so that no story always comes first),
    // and the save writes the new order of the same records.
    const FOLDER_SNAPSHOT again_saved = saved_league::dat_files_without_time(folder);
    std::vector<std::string> differing = saved_league::names_differing(saved, again_saved);
    std::erase(differing, std::string("storylines.dat"));
    EXPECT_EQ(std::vector<std::string>{}, differing);
    ASSERT_TRUE(saved.count("storylines.dat") && again_saved.count("storylines.dat"));
    EXPECT_EQ(saved.at("storylines.dat").size(), again_saved.at("storylines.dat").size());

    // Played on for a few days of its preseason: the summary tells of the
    // loaded league's own season, not of a season 0.
    const CAPTURED again = run({"load=Year 3", "days=3", "website=0"});
    ASSERT_EQ(PLAY_YEAR_DONE, again.code) << again.err;
    for (const char *shown : {"play_year: league \"Year 3\" loaded, played on with seed 1901",
                              "preseason of season 2013", ", season 2013\n", "The regular season did not end"})
        EXPECT_NE(std::string::npos, again.out.find(shown)) << shown << "\n" << again.out;
    // The events passed are this run's, not the loaded year's.
    EXPECT_EQ(std::string::npos, again.out.find("\n  2012-")) << again.out;
}

// Whether the text is whole UTF-8, every sequence complete.
bool play_year_test_is_utf8(const std::string &text)
{
    for (size_t at = 0; at < text.size();)
        if (decode_utf8(text, &at) < 0)
            return false;
    return true;
}

// A fresh small league's year as a fan reads it in a UTF-8 terminal: the
// names with their accents (a generated one with two acute accents; the teams named
// with an n-tilde once the games are over),
// each personal message by sender and subject, the events by date, no
// list of link members, the website's page named; and the website's every
// page UTF-8, as the outside HTML checker reads it.
TEST_F(PlayYearTest, TheYearReadsInUtf8AndItsWebsitePassesTheHtmlChecker)
{
    app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
    install_game_files();
    app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(app_state.config.get_int("max_txt_file_cache_size"));
    PLAY_YEAR_OPTIONS options;
    options.preset = "small";
    options.seed = 5;
    options.games = 20;
    options.after_day = [] {
        // The champion named with an n-tilde once the year's games are over.
        if (app_state.database->world->current_date.year == 2013)
            for (int32_t i = 0; i < app_state.database->teams.count(); ++i)
                app_state.database->teams.get(i)->name.set("Pe\xF1" "asco");
    };
    FILE *out = std::tmpfile();
    FILE *err = std::tmpfile();
    PLAY_YEAR_RESULT result;
    const int code = play_year(options, out, err, &result);
    const std::string text = read_stream(out);
    const std::string problems = read_stream(err);
    ASSERT_EQ(PLAY_YEAR_DONE, code) << problems;
    EXPECT_TRUE(play_year_test_is_utf8(text)) << text;
    // Some generated name holds a letter beyond ASCII (the seed's league has
    // several), printed as UTF-8; the champion's renamed team aside.
    std::string names = text;
    for (size_t at; (at = names.find("Pe\xC3\xB1" "asco")) != std::string::npos;)
        names.erase(at, 8);
    EXPECT_NE(names.find('\xC3'), std::string::npos) << text;
    EXPECT_NE(text.find("Champion: Pe\xC3\xB1" "asco "), std::string::npos) << text;
    EXPECT_NE(text.find("2012-01-01: a personal message from "), std::string::npos) << text;
    EXPECT_EQ(text.find("You have received"), std::string::npos) << text;
    EXPECT_EQ(text.find("Links at their defaults"), std::string::npos) << text;

    // The events one a line, their dates in order.
    const size_t events_at = text.find("Events passed:\n");
    ASSERT_NE(events_at, std::string::npos) << text;
    std::istringstream events(text.substr(events_at + 15));
    std::vector<std::string> dates;
    for (std::string line; std::getline(events, line) && line.rfind("  2", 0) == 0;)
        dates.push_back(line.substr(2, 10));
    EXPECT_GE(dates.size(), 12u) << text;
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end())) << text;
    EXPECT_EQ(dates.front().substr(0, 4), "2012");

    // The website's index page, once the report run has written it.
    const std::string html = result.league_path + "/news/html";
    EXPECT_NE(text.find("Website: " + html + "/index.html ("), std::string::npos) << text;
    EXPECT_EQ(run_program({"python3", std::string(KVRN_TEST_DATA_DIR) + "/tools/check_page_encoding.py", html}), 0);

    // The year ends in the next preseason, its news archived by the new
    // season: the league's page and every team's still show the year's.
    int news_pages = 0;
    std::error_code error;
    for (const char *folder : {"/leagues", "/teams"})
        for (const fs::directory_entry &entry : fs::directory_iterator(html + folder, error))
            if (const std::string name = entry.path().filename().string(); name.ends_with("_news.html")) {
                ++news_pages;
                std::ifstream page(entry.path());
                const std::string shown_page((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
                EXPECT_EQ(shown_page.find("No news found"), std::string::npos) << name;
            }
    EXPECT_EQ(news_pages, 17) << "the league and its 16 teams";

    // The site is written on the day of the season's last game, before the
    // rollover: the standings show every team's 20 games (a tie-break game
    // adds one to the two teams it decides; in a tie of three, one team
    // plays two), and every played game's box
    // score and play-by-play page is on the upload list.
    EXPECT_NE(text.find("the season's last game is played; its website is written"), std::string::npos) << text;
    const std::regex team_line("<td class=\"standings_report_name\"><a [^>]*>[^<]*</a></td><td>(\\d+)</td><td>(\\d+)</td>");
    int teams_standing = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(html + "/leagues", error))
        if (entry.path().filename().string().ends_with("_standings.html")) {
            std::ifstream page(entry.path());
            const std::string standings((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator at(standings.begin(), standings.end(), team_line), end; at != end;
                 ++at, ++teams_standing)
                EXPECT_TRUE(std::stoi((*at)[1]) + std::stoi((*at)[2]) >= 20
                            && std::stoi((*at)[1]) + std::stoi((*at)[2]) <= 22)
                    << (*at)[0];
        }
    EXPECT_EQ(teams_standing, 16);
    std::ifstream listed(result.league_path + "/import_export/play_year_files.txt");
    int box_scores = 0;
    int logs = 0;
    for (std::string line; std::getline(listed, line);) {
        box_scores += line.rfind("e\tgame_box_", 0) == 0;
        logs += line.rfind("f\tlog_", 0) == 0;
    }
    int box_score_files = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(html + "/box_scores", error))
        box_score_files += entry.path().filename().string().rfind("game_box_", 0) == 0;
    EXPECT_GE(box_scores, result.season_games);
    EXPECT_EQ(box_scores, box_score_files);
    EXPECT_EQ(logs, box_scores);

    // Written again after the rollover, before the new season's first game,
    // the site shows the finished season in its history section.
    EXPECT_FALSE(fs::exists(html + "/history/sl_division_100_0_0_2012.html"));
    const CAPTURED again = run({"load=Year 5", "days=1", "website=1"});
    ASSERT_EQ(PLAY_YEAR_DONE, again.code) << again.err;
    EXPECT_TRUE(fs::exists(html + "/history/sl_division_100_0_0_2012.html")) << again.out;
    EXPECT_TRUE(fs::exists(html + "/leagues/league_100_history.html"));

    // The teams' development pages tell of the season's breakouts and busts
    // (the new season has none yet: the finished one shows), each a dated
    // line naming the player.
    int development_pages = 0;
    int with_updates = 0;
    const std::regex update("<a href=\"\\.\\./players/player_\\d+\\.html\">[^<]+</a> (has broken out|is showing "
                            "real improvement|has regressed badly|has taken a step back) (at the plate|on the mound)\\.");
    for (const fs::directory_entry &entry : fs::directory_iterator(html + "/teams", error))
        if (entry.path().filename().string().ends_with("_development.html")) {
            ++development_pages;
            std::ifstream page(entry.path());
            const std::string shown_page((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
            with_updates += std::regex_search(shown_page, update);
        }
    EXPECT_EQ(development_pages, 16);
    EXPECT_GE(with_updates, 4) << "of 16 teams' development pages";
}

TEST(ProgramHelp, TheProgramAndEachJobTellTheirUsage)
{
    const struct {
        std::vector<const char *> words;
        int status;
        std::vector<std::string> shown;
    } cases[] = {
        {{"kvrn13", "--help"}, 0, {"usage: kvrn13 ", "usage: kvrn13 play_year", "usage: kvrn13 make_quickstart"}},
        {{"kvrn13", "-h"}, 0, {"usage: kvrn13 play_year"}},
        {{"kvrn13", "play_year", "help"}, 0, {"preset=standard|major|small", "verbose=0|1", "games=20"}},
        {{"kvrn13", "play_year", "preset=small", "--help"}, 0, {"load=NAME"}},
        {{"kvrn13", "make_quickstart", "help"}, 0, {"out=FOLDER"}},
        {{"kvrn13"}, -1, {}},
        {{"kvrn13", "play_year", "preset=small"}, -1, {}},
        {{"kvrn13", "--vond-info"}, -1, {}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.words.back());
        std::vector<char *> arguments;
        for (const char *word : entry.words)
            arguments.push_back(const_cast<char *>(word));
        FILE *out = std::tmpfile();
        EXPECT_EQ(run_program_help(static_cast<int>(arguments.size()), arguments.data(), out), entry.status);
        const std::string text = read_stream(out);
        EXPECT_EQ(text.empty(), entry.status != 0) << text;
        for (const std::string &shown : entry.shown)
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
}

}   // namespace
