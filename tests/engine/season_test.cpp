// season_test.cpp - a league built as a user's league is and its season
// played day by day through the game gates: the same seed gives the same
// season (a summary compared with the stored one), the season-end league
// saves and loads again byte for byte, and a cut record file is refused
// with the last good save kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "app/app_state.h"
#include "engine/engine_link.h"
#include "model/world/game_engine_link.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/saved_league.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

using saved_league::box_was_shown;
using saved_league::boxes_seen;
using saved_league::dat_files;
using saved_league::dat_files_without_time;

constexpr int SHORT_SEASON_DAYS = 20;

// Four teams in one division, twenty days from opening day.
SEASON_LEAGUE_SHAPE short_season()
{
    return SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                               .games_per_team = 162, .seed = 4242};
}

std::string season_expected_path()
{
    return std::string(KVRN_TEST_DATA_DIR) + "/engine/data/short_season_summary.txt";
}

class SeasonTest : public TestHomeFixture {
protected:
    SeasonTest()
    {
        install_game_engine();
        // As at start-up, so that a setting made for the run stays.
        app_state.config.load(app_settings_folder());
        set_msgbox_presenter(saved_league::scripted_box);
        set_message_box_presenter(saved_league::scripted_error_box);
        boxes_seen.clear();
        saved_league::cancel_identifier = nullptr;
    }
    ~SeasonTest() override
    {
        install_game_engine_link(nullptr);
        set_msgbox_presenter(nullptr);
        set_message_box_presenter(nullptr);
        saved_league::cancel_identifier = nullptr;
    }

    // Opens the league from its folder, runs then on it when it loaded, and
    // closes it unsaved.
    static bool open_league(const char *name, const std::function<void(DATABASE &)> &then = nullptr)
    {
        DATABASE *before = app_state.database;
        DATABASE opened{name};
        app_state.database = &opened;
        const bool loaded = opened.load_database(true);
        if (loaded && then)
            then(opened);
        opened.initialized = 0;
        app_state.database = before;
        return loaded;
    }
};

}   // namespace

TEST_F(SeasonTest, AShortSeasonOfAFixedSeedMatchesTheStoredSummary)
{
    std::string first;
    {
        SEASON_LEAGUE league(short_season());
        ASSERT_TRUE(league.imported_world);
        ASSERT_TRUE(league.scheduled);
        EXPECT_EQ(league.play_season(SHORT_SEASON_DAYS), SHORT_SEASON_DAYS);
        EXPECT_GT(league.games_played(), 20);
        // Every game's result is posted: the teams' records are those of
        // the games' scores.
        for (const SEASON_RECORD &scored : league.score_records()) {
            const TEAM *team = league.database.get_team(scored.team_id);
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->w, scored.wins) << team->abbr.c_str();
            EXPECT_EQ(team->l, scored.losses) << team->abbr.c_str();
        }
        first = league.summary();
    }
    SEASON_LEAGUE again(short_season());
    again.play_season(SHORT_SEASON_DAYS);
    EXPECT_EQ(again.summary(), first);
    // KVRN_WRITE_EXPECTED=1 stores a new summary after a deliberate change.
    if (const char *write = std::getenv("KVRN_WRITE_EXPECTED"); write && *write == '1')
        write_file_text(season_expected_path(), first);
    EXPECT_EQ(first, file_text(season_expected_path()));
}

TEST_F(SeasonTest, TheSeasonEndLeagueSavesAndLoadsByteForByte)
{
    SEASON_LEAGUE league(short_season(), "Season.lg");
    league.play_season(SHORT_SEASON_DAYS);
    ASSERT_TRUE(league.save());
    const std::string folder = league.database.league_folder->native_path();
    const FOLDER_SNAPSHOT built = dat_files_without_time(folder);
    const auto open_and_save = [] {
        bool saved = false;
        const bool opened = open_league("Season.lg", [&](DATABASE &loaded) {
            loaded.initialized = 1;
            saved = loaded.save_database(false);
        });
        return opened && saved;
    };
    // Every file as the one before, else where it first differs.
    const auto expect_same_files = [](const FOLDER_SNAPSHOT &before, const FOLDER_SNAPSHOT &after) {
        ASSERT_EQ(after.size(), before.size());
        for (const auto &[name, bytes] : before) {
            ASSERT_TRUE(after.count(name)) << name;
            const std::string &again = after.at(name);
            EXPECT_TRUE(again == bytes) << name << " differs at byte "
                                        << std::mismatch(bytes.begin(), bytes.end(), again.begin(), again.end()).first
                                               - bytes.begin()
                                        << " of " << bytes.size() << "/" << again.size();
        }
    };
    // The league as a load reads it, saved from the load: byte for byte
    // the played league's own save (what a load works out afresh, the save
    // works out first), and so again after a second load.
    ASSERT_TRUE(open_and_save());
    const FOLDER_SNAPSHOT first = dat_files_without_time(folder);
    ASSERT_TRUE(first.count("players.dat"));
    expect_same_files(built, first);
    ASSERT_TRUE(open_and_save());
    expect_same_files(first, dat_files_without_time(folder));
    EXPECT_TRUE(open_league("Season.lg", [&](DATABASE &loaded) {
        EXPECT_EQ(loaded.active_players.size(), league.database.active_players.size());
        EXPECT_EQ(loaded.world->schedule.count(), league.database.world->schedule.count());
    }));
}

TEST_F(SeasonTest, ACutRecordFileIsRefusedAndTheLastGoodSaveIsKept)
{
    SEASON_LEAGUE league(short_season(), "Season.lg");
    league.play_season(SHORT_SEASON_DAYS);
    ASSERT_TRUE(league.save());
    ASSERT_TRUE(league.save());   // the first save now waits in "auto-save"
    const std::string folder = league.database.league_folder->native_path();
    const std::string auto_save = folder + "/" + AUTO_SAVE_FOLDER_NAME;
    const FOLDER_SNAPSHOT good = dat_files(folder);
    const FOLDER_SNAPSHOT kept = dat_files(auto_save);
    ASSERT_FALSE(kept.empty());
    // Refusing the offered restore leaves the folder as it was: only the
    // cut file differs from the last good save, and the auto-save copy is
    // whole.
    saved_league::cancel_identifier = "problem_occurred_while_loading_league";
    int cuts = 0;
    for (const auto &[name, bytes] : good) {
        if (name == "games_in_progress.dat")
            continue;   // read after the load, and not part of its result
        // Cuts 997 bytes apart, thinned to a dozen a file on the big ones
        // (each refusal is a load of the whole league).
        const size_t step = 997 * std::max<size_t>(1, bytes.size() / (997 * 12));
        // retired.dat and faces.dat may be missing, and an empty one holds
        // no record to lose.
        const bool optional = name == "retired.dat" || name == "faces.dat";
        for (size_t size = optional ? step : 0; size < bytes.size(); size += step) {
            SCOPED_TRACE(name + " cut at " + std::to_string(size));
            write_file_text(folder + "/" + name, bytes.substr(0, size));
            boxes_seen.clear();
            EXPECT_FALSE(open_league("Season.lg"));
            // world.dat is read first and refused before anything else, with
            // its own message; any other file offers the restore.
            if (name == "world.dat")
                EXPECT_FALSE(boxes_seen.empty());
            else
                EXPECT_TRUE(box_was_shown("problem_occurred_while_loading_league"));
            ++cuts;
        }
        write_file_text(folder + "/" + name, bytes);
    }
    EXPECT_GT(cuts, 10);
    EXPECT_EQ(dat_files(auto_save), kept);
    saved_league::cancel_identifier = nullptr;
    EXPECT_TRUE(open_league("Season.lg"));
}

// Thirty teams in two sub-leagues of fifteen with inter-league play: 162
// games each, half of them at home, one game a day at most, and the
// sub-leagues meeting. Without inter-league play the schedule generator
// would keep the sub-leagues apart and rest one team of fifteen each series.
TEST_F(SeasonTest, TheThirtyTeamLeagueGetsAFullInterLeagueSchedule)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.seed = 1901});
    ASSERT_TRUE(league.scheduled);
    std::map<int32_t, int> played;
    std::map<int32_t, int> at_home;
    std::set<std::tuple<int32_t, int, int, int>> team_days;
    int total = 0;
    int inter_league = 0;
    for (int32_t i = 0; i < league.world().schedule.count(); ++i) {
        const SCHEDULED_GAME *game = league.world().schedule.get(i);
        if (!game || game->deleted || game->game_type != GT_REGULAR)
            continue;
        ++total;
        ++played[game->home_team];
        ++played[game->away_team];
        ++at_home[game->home_team];
        for (int32_t team_id : {game->home_team, game->away_team})
            EXPECT_TRUE(team_days.insert({team_id, game->year, game->month, game->day}).second)
                << "team " << team_id << " twice on " << int(game->month) << "/" << int(game->day);
        const TEAM *home = league.database.get_team(game->home_team);
        const TEAM *away = league.database.get_team(game->away_team);
        ASSERT_TRUE(home && away);
        inter_league += home->sub_league_id != away->sub_league_id ? 1 : 0;
    }
    EXPECT_EQ(total, 2430);
    EXPECT_GT(inter_league, 0);
    ASSERT_EQ(league.team_ids.size(), 30u);
    for (int32_t team_id : league.team_ids) {
        SCOPED_TRACE(team_id);
        EXPECT_EQ(played[team_id], 162);
        EXPECT_EQ(at_home[team_id], 81);
    }
}

// The day's games running on the real-time clock go on after the league is
// saved in the middle of them as if no save had happened: the save writes
// the games in progress and lets go only of what the write used.
TEST_F(SeasonTest, RunningGamesPlayOnAfterALeagueSave)
{
    constexpr int32_t HALF_A_GAME = 90 * 60;
    const auto play = [](bool save_midway) {
        SEASON_LEAGUE league(short_season(), "Season.lg");
        EXPECT_TRUE(league.make_folder());
        league.play_season(2);
        EXPECT_TRUE(league.world().start_real_time_simulation(nullptr));
        EXPECT_GT(league.world().games_in_progress.count(), 0);
        league.world().set_real_time_clock(league.world().real_time_clock + HALF_A_GAME);
        if (save_midway) {
            EXPECT_GT(league.world().games_in_progress.count(), 0);
            EXPECT_TRUE(league.save());
        }
        league.world().finish_real_time_simulation();
        EXPECT_EQ(league.world().games_in_progress.count(), 0);
        league.play_day();
        return league.summary();
    };
    const std::string unsaved = play(false);
    EXPECT_EQ(play(true), unsaved);
}
