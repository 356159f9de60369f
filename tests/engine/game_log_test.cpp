// game_log_test.cpp - game-log lines stored or shown, and their file.
#include "engine/game_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/links/commentary.h"
#include "support/engine_league.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/scripted_plays.h"

namespace {

// Sends game-log lines to their two destinations, the commentary link that shows them and the
// game's own store that is later written to a file. The fixture installs a callback that collects
// shown lines in this list, and the tests compare the list, the store and the file on disk. The
// list is static because a captureless callback cannot reach the fixture, and it outlives a test,
// so the constructor empties it each time.
std::vector<std::string> &shown_lines()
{
    static std::vector<std::string> lines;
    return lines;
}

class GameLog : public EngineLeagueFixture {
protected:
    GameLog()
    {
        EXPECT_TRUE(database.set_up_league_folders());
        shown_lines().clear();
        COMMENTARY_LINK commentary = commentary_link();
        commentary.write_commentary_line = [](GAME *, const char *text) { shown_lines().push_back(text); };
        set_commentary_link(commentary);
    }

    std::string log_path() const
    {
        return database.game_logs_folder->native_path(("log_" + std::to_string(game->game_id) + ".txt").c_str());
    }

    ScriptedPlays plays;
    GAME_OPTIONS options;
};

TEST_F(GameLog, ADisplayLineIsCutAndPlainWhileTheStoredLineStaysWhole)
{
    GAME made(game, &options);
    std::string long_line = "<b>Smith</b> homers! ";
    while (long_line.size() < 3000)
        long_line += "x";
    made.log_line_to_display = 1;
    add_game_log_line(&made, long_line.c_str(), GAME_LOG_PLAY);
    EXPECT_EQ(made.game_log_lines.count(), 0);
    ASSERT_EQ(shown_lines().size(), 1u);
    // The cut is made on the raw text, before the tags go. The opening is 21 characters, 7 of them
    // tags, so 14 are left of it and the shown line ends up 7 shorter than the display length.
    const std::string first = long_line.substr(0, GAME_LOG_DISPLAY_LENGTH);
    EXPECT_EQ(shown_lines()[0], "Smith homers! " + first.substr(21));
    add_game_log_line(&made, "a <i>x < y", GAME_LOG_PLAY);
    EXPECT_EQ(shown_lines()[1], "a x < y");   // an unclosed "<" stays

    made.log_line_to_display = 0;
    add_game_log_line(&made, long_line.c_str(), GAME_LOG_PLAY);
    ASSERT_EQ(made.game_log_lines.count(), 1);
    EXPECT_EQ(std::string(made.game_log_lines.line(0)), "[%N]\t" + long_line);
}

TEST_F(GameLog, TheFileHoldsEveryLineThatIsNotEmptyWithItsPrefix)
{
    GAME made(game, &options);
    const struct {
        const char *text;
        int kind;
    } lines[] = {{"Top of the 1st", GAME_LOG_HEADING}, {"Now batting", GAME_LOG_BATTER}, {"Ball one", GAME_LOG_PLAY},
                 {"0 runs", GAME_LOG_SUMMARY},         {"plain", 9}};
    for (const auto &line : lines)
        add_game_log_line(&made, line.text, line.kind);
    // Added straight to the store, past the prefix step: it counts as the sixth line, yet the file
    // keeps five.
    made.game_log_lines.add("");
    ASSERT_TRUE(write_game_log_file(&made));
    const std::string expected = "[%T]\tTop of the 1st\n[%B]\tNow batting\n[%N]\tBall one\n[%F]\t0 runs\nplain\n";
    EXPECT_EQ(file_text(log_path()), expected);
    // Writing again must replace the file; appending would double the text.
    ASSERT_TRUE(write_game_log_file(&made));
    EXPECT_EQ(file_text(log_path()), expected);
    EXPECT_EQ(made.game_log_lines.count(), 6);

    // The store now differs from the file, so a failed write that still touched the old log would
    // show.
    add_game_log_line(&made, "one more", GAME_LOG_PLAY);
    check_each_file_fault(
        [] {}, [&] {
            // A write that gets through leaves the longer log on disk, so the old text is put back
            // for the next comparison.
            const bool written = write_game_log_file(&made);
            if (written)
                write_file_text(log_path(), expected);
            return written;
        },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            EXPECT_FALSE(ok);
            EXPECT_EQ(file_text(log_path()), expected);   // the previous log stays
        });
}

TEST_F(GameLog, ABackgroundGameWritesItsLogOnlyWhenItKeepsOne)
{
    COMMENTARY_LINK commentary = commentary_link();
    commentary.write_game_log_event = [](GAME *game, int) {
        if (game->keep_game_log)
            add_game_log_line(game, "event", GAME_LOG_PLAY);
    };
    set_commentary_link(commentary);
    for (uint8_t scope : {SAVE_NONE, SAVE_ALL_LEAGUES}) {
        SCOPED_TRACE(int(scope));
        world().save_game_logs_from = scope;
        // A log left by an earlier write would make the SAVE_NONE pass look as if it had written
        // one.
        database.game_logs_folder->delete_file(("log_" + std::to_string(game->game_id) + ".txt").c_str());
        // Both passes simulate the same scheduled game, so its played mark is taken back first.
        game->played = 0;
        plays.script().outcomes = {PA_HOME_RUN};
        sim_a_game(game);
        EXPECT_EQ(file_text(log_path()).empty(), scope == SAVE_NONE);
    }
}

}   // namespace
