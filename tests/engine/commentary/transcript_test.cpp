// transcript_test.cpp - a seeded game played with the commentary dumped and
// "Short PbP" on writes the stored in_game.txt, and its game log parses as
// HTML with balanced bold marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/app_state.h"
#include "engine/game_step.h"
#include "model/world/park.h"
#include "commentary_fixture.h"
#include "support/file_contents.h"
#include "support/run_program.h"
#include "utilities/game_random.h"

namespace {

constexpr uint32_t SEED = 21;

std::string expected_path()
{
    return std::string(KVRN_TEST_DATA_DIR) + "/engine/data/in_game.txt";
}

class Transcript : public CommentaryFixture {
protected:
    Transcript()
    {
        app_state.config.set_for_run("dump_in_game_commentary_to_file", 1);
        world().save_game_logs_from = SAVE_ALL_LEAGUES;
        short_pbp_switch() = true;
        constexpr int16_t FENCES[PARK_DIRECTIONS] = {330, 375, 395, 405, 395, 375, 330};
        std::copy(std::begin(FENCES), std::end(FENCES), database.parks.get(0)->distances);
    }
    ~Transcript() override { app_state.config.set_for_run("dump_in_game_commentary_to_file", 0); }

    void play()
    {
        set_game_random_seed(SEED);
        start();
        for (int steps = 0; steps < 200000 && !made->game_over; ++steps)
            step_game(made.get(), 0);
        ASSERT_TRUE(made->game_over);
    }
};

TEST_F(Transcript, ASeededGameDumpsTheStoredTranscript)
{
    play();
    ASSERT_TRUE(made->keep_game_log);
    std::string dumped;
    for (const std::string &line : dumped_lines())
        dumped += line + "\n";
    // KVRN_WRITE_EXPECTED=1 stores a new transcript after a deliberate change.
    if (const char *write = std::getenv("KVRN_WRITE_EXPECTED"); write && *write == '1')
        write_file_text(expected_path(), dumped);
    EXPECT_EQ(dumped, file_text(expected_path()));

    std::string log;
    for (const std::string &line : log_lines())
        log += line + "\n";
    ASSERT_GT(log_lines().size(), 100u);
    const std::string log_path = home.path() + "/game_log.txt";
    write_file_text(log_path, log);
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(run_program({"python3", std::string(KVRN_TEST_DATA_DIR) + "/tools/check_game_log_html.py", log_path}), 0);
}

}   // namespace
