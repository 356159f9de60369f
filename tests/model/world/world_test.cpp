// world_test.cpp - a fresh world's defaults, its release order and the
// commissioner password.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "support/scoped_record_versions.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// SCOPED_TRACE adds the setting's name to a failure, because EXPECT_EQ alone would print just
// "actual" and "expected" for every row. The trace ends when the function returns, so one
// setting's name can't leak into the next. T is deduced from both values, so they must have the
// same type.
template <typename T> void expect_setting(const char *name, T actual, T expected)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(actual, expected);
}

}   // namespace

TEST(WorldDefaults, FreshWorldHasTheTablesDefaults)
{
    // Declared ahead of the database and the world, so it is destroyed after both of them.
    SCOPED_RECORD_VERSIONS versions;
    // The name matters: the upload file name checked below is derived from it.
    DATABASE database("My League.lg");
    const WORLD world(&database);
    // Fields of different types are widened to int here so that one loop can check them. A field
    // wider than int would not compile in this braced list, and fractional settings are checked
    // separately below. The weights have a row for their sum, so changing one default without
    // balancing the others fails even where that weight has no row of its own.
    struct {
        const char *name;
        int actual;
        int expected;
    } const settings[] = {
        {"use_scouts", world.use_scouts, 1},
        {"scouting_accuracy", world.scouting_accuracy, 0},
        {"use_coaches", world.use_coaches, 1},
        {"talent_change_randomness", world.talent_change_randomness, 100},
        {"hidden_players", world.hidden_players, 1},
        {"keep_career_splits", world.keep_career_splits, 1},
        {"injuries_enabled", world.injuries_enabled, 1},
        {"delayed_injury_diagnosis", world.delayed_injury_diagnosis, 1},
        {"position_player_fatigue", world.position_player_fatigue, 2},
        {"lineup_selection", world.lineup_selection, 1},
        {"eval weights sum", world.eval_current_year_weight + world.eval_previous_year_weight
                                 + world.eval_two_years_ago_weight + world.eval_ratings_weight, 100},
        {"eval_current_year_weight", world.eval_current_year_weight, 50},
        {"player_ratings_scale", world.player_ratings_scale, 4},
        {"coach_ratings_scale", world.coach_ratings_scale, 4},
        {"show_ratings_above_max", world.show_ratings_above_max, 1},
        {"auto_save", world.auto_save, 1},
        {"save_box_scores_from", world.save_box_scores_from, 4},
        {"save_replays_from", world.save_replays_from, 3},
        {"player_pictures_for", world.player_pictures_for, 2},
        {"update_player_pictures", world.update_player_pictures, 1},
        {"coach_pictures_for", world.coach_pictures_for, 1},
        {"facegen_background_mode", world.facegen_background_mode, 1},
        {"no_beard_share", world.no_beard_share, 70},
        {"historical_adjust_hitters_ab", world.historical_adjust_hitters_ab, 250},
        {"historical_weaken_pitchers_ip", world.historical_weaken_pitchers_ip, 10},
        {"historical_draft_pool", world.historical_draft_pool, 1},
        {"broadcast_interval", world.broadcast_interval, 60},
        {"broadcast_box_scores", world.broadcast_box_scores, 1},
        {"automator_numbers[1]", world.automator_numbers[1], 3},
        {"automator_options[9]", world.automator_options[9], 1},
        {"start_year", world.start_year, 2012},
        {"smtp_port", world.smtp_port, 25},
        {"ftp port", world.team_file_transfer.port, 21},
        {"download uses FTP", world.league_file_download.use_ftp, 0},
        {"free_agents_decide_later", world.free_agents_decide_later, 0},
        {"report_upload_mode", world.report_upload_mode, 0},
    };
    // These checks don't stop the test, so one run reports every default that differs.
    for (const auto &setting : settings)
        expect_setting(setting.name, setting.actual, setting.expected);
    EXPECT_DOUBLE_EQ(world.financial_coefficient, 1.0);
    EXPECT_DOUBLE_EQ(world.pitcher_aging_speed, 1.0);
    // The date stays unset even though start_year already holds 2012.
    EXPECT_FALSE(world.current_date.is_set());
    EXPECT_TRUE(world.commish_pass.is_empty());
    // Building the world must leave the record version at -1.
    EXPECT_EQ(get_world_record_version(), -1);

    // "My League.lg" loses its extension and its space becomes an underscore.
    EXPECT_STREQ(world.league_file_upload.league_file_name.c_str(), "My_League");
    EXPECT_STREQ(world.report_upload.remote_path.c_str(), "/http-docs/your-league/reports/");
    EXPECT_STREQ(world.team_file_transfer.remote_path.c_str(), "/http-docs/your-league/team-files/");
    EXPECT_STREQ(world.mysql_port.c_str(), "3306");
    EXPECT_FALSE(world.mysql_host.is_empty());
    // The .invalid domain is reserved and never resolves, so a new league can't mail or upload to
    // a real server before its owner enters one. find_text gives a position, negative when the
    // text is absent, so 0 or more means found.
    for (const VOND_STRING *address : {&world.league_file_upload.host, &world.smtp_server,
                                       &world.sender_email_address, &world.league_file_upload.url}) {
        SCOPED_TRACE(address->c_str());
        EXPECT_GE(address->find_text(".invalid"), 0);
    }
    // ASSERT ends the test at the first filled slot instead of reporting up to LEAGUE_CACHE_SIZE
    // failures.
    for (int id = 0; id < LEAGUE_CACHE_SIZE; ++id)
        ASSERT_EQ(world.league_cache[id], nullptr);
}

TEST(WorldDefaults, LanguagesAreSortedByNameWithoutId33)
{
    // A world can be built without a database; the tests below do the same.
    const WORLD world(nullptr);
    // Must hold before the fixed positions up to 38 are read.
    ASSERT_EQ(world.languages.count(), 39);
    EXPECT_STREQ(world.languages.get(0)->name.c_str(), "African");
    EXPECT_STREQ(world.languages.get(38)->name.c_str(), "Vietnamese");
    // Case-sensitive: "U.S. ..." sorts before "UK".
    EXPECT_STREQ(world.languages.get(36)->name.c_str(), "U.S. (Modern)");
    EXPECT_STREQ(world.languages.get(37)->name.c_str(), "UK");
    for (int i = 0; i < world.languages.count(); ++i) {
        EXPECT_NE(world.languages.get(i)->language_id, 33);
        if (i > 0) {
            // Strictly below zero, so two languages with equal names fail as well as two in the
            // wrong order.
            EXPECT_LT(world.languages.get(i - 1)->name.compare(world.languages.get(i)->name), 0);
        }
    }
}

TEST(WorldDefaults, WorldIdIsFiftyCharactersFromTheGameGenerator)
{
    // The seed is set just before each world is built, because the constructor draws the id from
    // the shared generator.
    set_game_random_seed(7);
    const WORLD first(nullptr);
    set_game_random_seed(8);
    const WORLD second(nullptr);
    EXPECT_EQ(first.world_id.length(), WORLD_ID_LENGTH);
    EXPECT_EQ(second.world_id.length(), WORLD_ID_LENGTH);
    EXPECT_GE(first.world_id.find_text("_13_10_37_"), 0);
    // Compares only what follows the first 30 characters, so the ids must differ in their tails
    // and not merely near the start.
    EXPECT_STRNE(first.world_id.text_from(30), second.world_id.text_from(30));
}

TEST(WorldLifecycle, DestructorLogsItsStagesInOrder)
{
    // The switch is global, so its old state is kept and put back for the tests that follow.
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    // The pending log may already hold text from earlier tests; remembering its length lets the
    // check look at the new text alone.
    const int32_t start = get_pending_log_text().length();
    {
        // The inner block makes the destructor run here, before the log is read.
        WORLD world(nullptr);
    }
    set_logging_switch(was_logging);
    const VOND_STRING logged = get_pending_log_text().substring(start);
    const char *const stages[] = {
        "Closing world object", "Closing games_in_progress", "Closing languages", "Closing continents",
        "Closing nations", "Closing states", "Closing cities", "Closing regions", "Closing associations",
        "Closing leagues", "Closing schedule", "Closing league_events", "Closing schools",
        "Closing ethnicities", "Running clear_score_updates", "Finished",
    };
    // Each search starts where the last match ended, which is what enforces the order. "Closing
    // games_in_progress" is 25 characters, so if it is found at 100 the next stage is looked for
    // from 125. Other log lines in between are allowed.
    int32_t position = 0;
    for (const char *stage : stages) {
        SCOPED_TRACE(stage);
        const int32_t found = logged.find_text(stage, position);
        // A missing stage gives a negative position and fails even on the first pass, when
        // position is 0.
        ASSERT_GE(found, position);
        EXPECT_GE(logged.find_text("WORLD::~WORLD: ", 0), 0);
        position = found + static_cast<int32_t>(std::strlen(stage));
    }
}

TEST(WorldPassword, EmptyPasswordAcceptsAnything)
{
    const WORLD world(nullptr);
    EXPECT_TRUE(world.check_password(""));
    EXPECT_TRUE(world.check_password("anything"));
    EXPECT_TRUE(world.check_password(nullptr));
}

// Right and wrong passwords alternate to show that an accepted one doesn't unlock later checks and
// a refused one doesn't block them. Case counts, and an empty entry is refused while a password is
// set. Setting an empty password removes the protection again.
TEST(WorldPassword, EveryCheckCompares)
{
    WORLD world(nullptr);
    ASSERT_TRUE(world.set_password("Secret1"));
    EXPECT_TRUE(world.check_password("Secret1"));
    EXPECT_FALSE(world.check_password("wrong"));
    EXPECT_FALSE(world.check_password("secret1"));
    EXPECT_TRUE(world.check_password("Secret1"));
    EXPECT_FALSE(world.check_password(""));
    ASSERT_TRUE(world.set_password(""));
    EXPECT_TRUE(world.check_password("wrong"));
}

TEST(WorldPassword, StoredFormIsASaltedArgon2idHash)
{
    WORLD first(nullptr);
    WORLD second(nullptr);
    ASSERT_TRUE(first.set_password("Secret1"));
    ASSERT_TRUE(second.set_password("Secret1"));
    // The ten characters compared are the algorithm mark that opens an encoded Argon2id hash.
    EXPECT_EQ(std::strncmp(first.commish_pass.c_str(), "$argon2id$", 10), 0);
    EXPECT_LT(first.commish_pass.find_text("Secret1"), 0);
    // Each hash gets its own salt, so the same password is stored differently in two worlds.
    // Stored forms therefore can't be compared with each other; check_password has to do it.
    EXPECT_FALSE(first.commish_pass.equals(second.commish_pass));
}
