// year_test.cpp - the same seed always gives the same year: a short year of
// the small league (16 teams, 20 games each, every season event from
// spring training to the next preseason) summed up one fact a line and held
// against its stored summary, played again in the same process and with
// another seed.
#include <sodium.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_state.h"
#include "ai/signings/free_agent_market.h"
#include "app/game_data_install.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/clock_seam.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "support/file_contents.h"
#include "support/saved_league.h"
#include "support/source_data.h"
#include "support/test_home.h"

namespace {

constexpr uint32_t SHORT_YEAR_SEED = 4242;
constexpr int SHORT_YEAR_GAMES = 20;

// What the year does on the 1st of every month besides playing on.
enum class YEAR_TEST_MONTHLY { PLAYS_ON, SAVED, SAVED_AND_LOADED };

std::string expected_path()
{
    return std::string(KVRN_TEST_DATA_DIR) + "/pages/data/short_year_summary.txt";
}

std::string year_read_stream(FILE *file)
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

// The job's report without what the wall clock gives (the times of the
// creation, of each month and of the end), the folder's path and the list
// of links at their defaults, which tells of the program, not the year.
std::string without_times(const std::string &report)
{
    std::istringstream lines(report);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Created in ", 0) == 0 || line.rfind("Times: ", 0) == 0 || line.rfind("League folder: ", 0) == 0
            || line.rfind("Links at their defaults: ", 0) == 0)
            continue;
        if (const size_t time = line.rfind("  ("); time != std::string::npos && line.back() == ')'
                                                 && line.find(" s)", time) != std::string::npos)
            line.erase(time);
        kept += line + "\n";
    }
    return kept;
}

std::string hash_text(const std::string &bytes)
{
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(),
                       nullptr, 0);
    char text[2 * sizeof hash + 1];
    for (size_t i = 0; i < sizeof hash; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", hash[i]);
    return text;
}

// What the saved league holds of the year: the first five picks of each
// draft, the retirees and the Hall of Fame by id.
std::string saved_people(const std::string &league)
{
    auto database = std::make_unique<DATABASE>((league + ".lg").c_str());
    app_state.database = database.get();
    std::string text;
    if (!database->load_database(true)) {
        text = "the saved league does not load\n";
    } else {
        std::vector<const PLAYER *> picks;
        std::string retired;
        std::string inducted;
        for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
            const PLAYER *player = database->players_by_id.get(slot);
            if (!player || player->deleted)
                continue;
            if (player->draft_overall_pick >= 1 && player->draft_overall_pick <= 5)
                picks.push_back(player);
            if (player->retired)
                retired += " " + std::to_string(player->player_id);
            if (player->hall_of_fame)
                inducted += " " + std::to_string(player->player_id);
        }
        std::sort(picks.begin(), picks.end(), [](const PLAYER *a, const PLAYER *b) {
            return std::tie(a->draft_year, a->draft_league_id, a->draft_overall_pick, a->player_id)
                   < std::tie(b->draft_year, b->draft_league_id, b->draft_overall_pick, b->player_id);
        });
        for (const PLAYER *player : picks)
            text += "Draft " + std::to_string(player->draft_year) + " pick " + std::to_string(player->draft_overall_pick)
                    + ": " + std::to_string(player->player_id) + " to team " + std::to_string(player->draft_team_id)
                    + "\n";
        text += "Retired:" + (retired.empty() ? std::string(" none") : retired) + "\n";
        text += "Hall of Fame:" + (inducted.empty() ? std::string(" none") : inducted) + "\n";
    }
    database->initialized = 0;
    app_state.database = nullptr;
    return text;
}

class YearTest : public TestHomeFixture {
protected:
    YearTest()
    {
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        install_all_links();
        // The game data copied into the home as the program's start copies
        // it: the box scores' templates are read from there.
        app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
        install_game_files();
    }

    // The short year of the seed as its summary. The league's folder goes
    // afterwards, so that the next run makes a league of the same name.
    // days 0: the whole year. Another preset plays its own schedule.
    std::string short_year(uint32_t seed, YEAR_TEST_MONTHLY monthly = YEAR_TEST_MONTHLY::PLAYS_ON, int days = 0,
                           const std::string &preset = "small")
    {
        const std::string league = "Short year";
        PLAY_YEAR_OPTIONS options;
        options.preset = preset;
        options.seed = seed;
        options.games = preset == "small" ? SHORT_YEAR_GAMES : 0;
        options.league = league;
        options.website = false;
        options.days = days;
        options.save_each_month = monthly == YEAR_TEST_MONTHLY::SAVED;
        options.reload_each_month = monthly == YEAR_TEST_MONTHLY::SAVED_AND_LOADED;
        // The date of each change of the main league's state.
        std::string states;
        int last_state = -1;
        options.after_day = [&] {
            const DATABASE *database = app_state.database;
            const LEAGUE *main = database ? first_top_league(*database) : nullptr;
            if (main && main->league_state != last_state) {
                last_state = main->league_state;
                const CALENDAR_DATE &date = database->world->current_date;
                char line[64];
                std::snprintf(line, sizeof line, "State %d from %04d-%02d-%02d\n", last_state, date.year, date.month,
                              date.day);
                states += line;
            }
        };
        FILE *out = std::tmpfile();
        FILE *err = std::tmpfile();
        PLAY_YEAR_RESULT result;
        const int code = play_year(options, out, err, &result);
        std::string summary = "Exit code " + std::to_string(code) + "\n" + states + without_times(year_read_stream(out));
        const std::string problems = year_read_stream(err);
        if (!problems.empty())
            summary += "Problems:\n" + problems;
        summary += "Games " + std::to_string(result.games) + ", days " + std::to_string(result.days) + "\n";
        summary += saved_people(league);
        // One hash a saved record file, its time of writing left out. Two
        // files differ from save to save by design: the managers' file
        // holds each manager's key enciphered under a fresh nonce, and the
        // world's file the wall clock's time and date of the last backup
        // and the play time.
        for (const auto &[name, bytes] : saved_league::dat_files_without_time(result.league_path))
            if (name != "human_managers.dat" && name != "world.dat")
                summary += "File " + name + " " + hash_text(bytes) + "\n";
        std::error_code error;
        std::filesystem::remove_all(result.league_path, error);
        return summary;
    }

    // The plain year of the stored seed, played once a process for the
    // tests that each need it as it is.
    const std::string &plain_short_year()
    {
        static const std::string summary = short_year(SHORT_YEAR_SEED);
        return summary;
    }
};

// Where two summaries first part: the line and the one after it.
std::string first_difference(const std::string &expected, const std::string &actual)
{
    std::istringstream one(expected);
    std::istringstream other(actual);
    std::string a;
    std::string b;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(one, a));
        const bool more_b = static_cast<bool>(std::getline(other, b));
        if (!more_a && !more_b)
            return "none";
        if (!more_a || !more_b || a != b) {
            std::string next_a;
            std::string next_b;
            std::getline(one, next_a);
            std::getline(other, next_b);
            return "line " + std::to_string(line) + ":\n  stored: " + (more_a ? a : "(end)") + "\n          "
                   + next_a + "\n  played: " + (more_b ? b : "(end)") + "\n          " + next_b;
        }
    }
}

bool sanitized_build()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

}   // namespace

TEST_F(YearTest, TheShortYearIsItsStoredSummary)
{
    const std::string &summary = plain_short_year();
    // KVRN_WRITE_EXPECTED=1 stores a new summary after a deliberate change.
    if (const char *write = std::getenv("KVRN_WRITE_EXPECTED"); write && *write == '1')
        write_file_text(expected_path(), summary);
    const std::string stored = file_text(expected_path());
    EXPECT_TRUE(summary == stored) << "first difference at " << first_difference(stored, summary);
}

// The sanitizer builds play the stored year once, above; the repeats are
// the optimised build's. The second year follows a whole league's life in
// the process: whatever outlives a league shows here. It builds the AI's
// free-agent markets afresh at every ask, so that keeping them (the first
// year) must change nothing that is played either.
TEST_F(YearTest, TheSameSeedGivesTheSameYearAndAnotherSeedAnother)
{
    if (sanitized_build())
        GTEST_SKIP() << "played once under the sanitizers";
    const std::string &first = plain_short_year();
    set_free_agent_market_kept(false);
    const std::string again = short_year(SHORT_YEAR_SEED);
    set_free_agent_market_kept(true);
    EXPECT_TRUE(again == first) << "first difference at " << first_difference(first, again);
    EXPECT_NE(short_year(SHORT_YEAR_SEED + 1), first);
}

// Saved and loaded again on the 1st of every month, the random source left
// where the day put it, the year is the stored one: nothing the game plays
// by is lost or changed by a save and a load (a pitcher's stuff, which his
// velocity and role move between development steps, is kept as he played
// by it). The standard league's whole year (243 teams, every minor league)
// is held against its plain year too: its waiver claims, 40-man rosters,
// drafted players' nations, storylines' rating changes and All-Star teams
// reach what the small year never does.
TEST_F(YearTest, TheYearSavedAndLoadedEachMonthIsThePlainYear)
{
    if (sanitized_build())
        GTEST_SKIP() << "played once under the sanitizers";
    const std::string summary = short_year(SHORT_YEAR_SEED, YEAR_TEST_MONTHLY::SAVED_AND_LOADED);
    const std::string stored = file_text(expected_path());
    EXPECT_TRUE(summary == stored) << "first difference at " << first_difference(stored, summary);

    constexpr uint32_t STANDARD_YEAR_SEED = 1901;
    const std::string plain = short_year(STANDARD_YEAR_SEED, YEAR_TEST_MONTHLY::PLAYS_ON, 0, "standard");
    const std::string reloaded = short_year(STANDARD_YEAR_SEED, YEAR_TEST_MONTHLY::SAVED_AND_LOADED, 0, "standard");
    EXPECT_NE(plain.find("File teams.dat "), std::string::npos);
    EXPECT_TRUE(reloaded == plain) << "first difference at " << first_difference(plain, reloaded);
}

// A load gives back all that a save leaves in play: the year saved on the
// 1st of each month and the year saved and loaded again then play as one,
// every saved file the same, over the whole year. KVRN_YEAR_TEST_DAYS plays
// a shorter span when a change is looked into.
TEST_F(YearTest, TheYearSavedEachMonthIsTheYearSavedAndLoadedEachMonth)
{
    if (sanitized_build())
        GTEST_SKIP() << "played once under the sanitizers";
    const char *asked = std::getenv("KVRN_YEAR_TEST_DAYS");
    const int days = asked ? std::atoi(asked) : 0;
    const std::string saved = short_year(SHORT_YEAR_SEED, YEAR_TEST_MONTHLY::SAVED, days);
    const std::string reloaded = short_year(SHORT_YEAR_SEED, YEAR_TEST_MONTHLY::SAVED_AND_LOADED, days);
    EXPECT_NE(saved.find("File players.dat "), std::string::npos);
    EXPECT_NE(saved.find("File teams.dat "), std::string::npos);
    EXPECT_NE(saved.find("File storylines.dat "), std::string::npos);
    EXPECT_TRUE(reloaded == saved) << "first difference at " << first_difference(saved, reloaded);
}

// Nothing waits on the wall clock: on a slow machine, where every read of
// the ticks comes 40 ms after the one before and every pump of messages
// waits a millisecond first, the progress pumps run all through the year
// (the test's own clock never moves without the seam) and the year is
// still the stored one.
TEST_F(YearTest, TheYearOnASlowedClockIsTheStoredYear)
{
    if (sanitized_build())
        GTEST_SKIP() << "played once under the sanitizers";
    slow_clock(40, 1);
    const std::string summary = short_year(SHORT_YEAR_SEED);
    const int64_t pumps = slowed_pumps_counted();
    disarm_clock_seam();
    EXPECT_GT(pumps, 100);
    const std::string stored = file_text(expected_path());
    EXPECT_TRUE(summary == stored) << "first difference at " << first_difference(stored, summary);
}

