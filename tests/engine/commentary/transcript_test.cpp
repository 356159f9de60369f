// transcript_test.cpp - a seeded game played with the commentary dumped and
// "Short PbP" on writes the stored in_game.txt, and its game log parses as
// HTML with balanced bold marks; told in full with the shipped texts, it
// writes the stored in_game_commentary.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/app_state.h"
#include "engine/game_step.h"
#include "engine/texts/text_handlers.h"
#include "model/world/park.h"
#include "commentary_fixture.h"
#include "support/file_contents.h"
#include "support/run_program.h"
#include "support/source_data.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

namespace {

constexpr uint32_t SEED = 21;

std::string expected_path(const char *name = "in_game.txt")
{
    return std::string(KVRN_TEST_DATA_DIR) + "/engine/data/" + name;
}

// KVRN_WRITE_EXPECTED=1 stores a new transcript after a deliberate change.
void compare_with_stored(const std::string &dumped, const std::string &path)
{
    if (const char *write = std::getenv("KVRN_WRITE_EXPECTED"); write && *write == '1')
        write_file_text(path, dumped);
    EXPECT_EQ(dumped, file_text(path));
}

class Transcript : public CommentaryFixture {
protected:
    Transcript()
    {
        // The stored transcript is told without texts; a league loaded by a
        // suite before this one in the program leaves the shipped ones.
        kept_engine = text_engine;
        text_engine = &no_texts;
        app_state.config.set_for_run("dump_in_game_commentary_to_file", 1);
        world().save_game_logs_from = SAVE_ALL_LEAGUES;
        short_pbp_switch() = true;
        constexpr int16_t FENCES[PARK_DIRECTIONS] = {330, 375, 395, 405, 395, 375, 330};
        std::copy(std::begin(FENCES), std::end(FENCES), database.parks.get(0)->distances);
    }
    ~Transcript() override
    {
        app_state.config.set_for_run("dump_in_game_commentary_to_file", 0);
        text_engine = kept_engine;
    }

    void play()
    {
        set_game_random_seed(SEED);
        start();
        for (int steps = 0; steps < 200000 && !made->game_over; ++steps)
            step_game(made.get(), 0);
        ASSERT_TRUE(made->game_over);
    }

    TEXT_ENGINE no_texts;
    TEXT_ENGINE *kept_engine = nullptr;
};

TEST_F(Transcript, ASeededGameDumpsTheStoredTranscript)
{
    play();
    ASSERT_TRUE(made->keep_game_log);
    std::string dumped;
    for (const std::string &line : dumped_lines())
        dumped += line + "\n";
    compare_with_stored(dumped, expected_path());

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

// The same game told in full with the shipped texts: the commentary's own
// lines, every text found and every token filled.
TEST_F(Transcript, ASeededGameToldInFullDumpsItsStoredCommentary)
{
    short_pbp_switch() = false;
    install_text_handlers();
    TEXT_ENGINE *kept = text_engine;
    TEXT_ENGINE shipped;
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(source_data_folder().c_str()));
    // Loading shuffles every category with the generator, and the game's
    // shuffle starts from that order: seeded, whatever ran before.
    set_game_random_seed(SEED);
    ASSERT_TRUE(shipped.my_load_text_file(&folder));
    text_engine = &shipped;
    play();
    text_engine = kept;
    remove_text_handlers();

    std::string dumped;
    int told = 0;
    for (const std::string &line : dumped_lines()) {
        dumped += line + "\n";
        if (line != COMMENTARY_SEPARATOR)
            ++told;
        EXPECT_EQ(line.find('#'), std::string::npos) << line;
        EXPECT_EQ(line.find("[%"), std::string::npos) << line;
    }
    EXPECT_GT(told, 500);
    compare_with_stored(dumped, expected_path("in_game_commentary.txt"));
}

}   // namespace
