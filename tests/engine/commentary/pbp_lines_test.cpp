// pbp_lines_test.cpp - commentary text is cleaned, marked and cut into
// play-by-play lines that carry the queued cues, only for a game someone
// reads, and each line reaches the dump file.
#include "engine/commentary/pbp_lines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "commentary_fixture.h"

namespace {

class PbpLines : public CommentaryFixture {
protected:
    // Every test starts from a watched game, so lines are written unless the test changes the
    // flags itself.
    PbpLines() { watched(); }

    void queue_cue(int sound_id)
    {
        // The game's queue takes ownership of the cue through the move.
        auto cue = std::make_unique<GAME_PBP_SOUND>();
        cue->sound_id = sound_id;
        made->play_sound_cues.add(std::move(cue));
    }
};

TEST_F(PbpLines, ATextIsCleanedMarkedAndCutIntoLines)
{
    // The closing dots are added to the whole text before it is cut: "A(nl) B" gives them to its
    // last line only, and "SUBSTITUTION...(nl)" gets a last line of nothing but dots. A text that
    // already ends in a full stop, comma, exclamation or question mark gets none, and one cleaned
    // down to a single character makes no line.
    const struct {
        const char *text;
        std::vector<std::string> lines;
    } cases[] = {
        {"  Runs  of   spaces go ", {"Runs of spaces go..."}},
        {"Out.", {"Out."}},
        {"And then,", {"And then,"}},
        {"Gone!", {"Gone!"}},
        {"Safe?", {"Safe?"}},
        {"A(nl) B", {"A", " B..."}},
        {"SUBSTITUTION...(nl)", {"SUBSTITUTION...", "..."}},
        {"(nl)Lead(nl)(nl)on", {"Lead", "on..."}},   // empty fragments make no line
        {"x", {}},
        {"  x  ", {}},
        {"    ", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Lines pile up in the game, so each case has to start from an empty list.
        clear_lines();
        write_commentary_line(made.get(), c.text);
        EXPECT_EQ(pbp_lines(), c.lines);
    }
    // The last case left no lines, so one made from the null text would show up here.
    write_commentary_line(made.get(), nullptr);
    EXPECT_TRUE(pbp_lines().empty());
}

TEST_F(PbpLines, OnlyTheFirstLineTakesTheQueuedCues)
{
    // Queued as 9 then 4, so the test would notice cues that were sorted or reversed.
    queue_cue(9);
    queue_cue(4);
    write_commentary_line(made.get(), "One(nl)Two(nl)Three");
    ASSERT_EQ(made->play_pbp_lines.count(), 3);
    const GAME_PBP *first = made->play_pbp_lines.get(0);
    ASSERT_EQ(first->sounds.count(), 2);
    EXPECT_EQ(first->sounds.get(0)->sound_id, 9);
    EXPECT_EQ(first->sounds.get(1)->sound_id, 4);
    EXPECT_EQ(made->play_pbp_lines.get(1)->sounds.count(), 0);
    EXPECT_EQ(made->play_pbp_lines.get(2)->sounds.count(), 0);
    // The queue must be empty afterwards, or the next text would play the same cues again.
    EXPECT_EQ(made->play_sound_cues.count(), 0);
}

TEST_F(PbpLines, AGameNobodyReadsGetsNoLinesButARecordedOrDumpedOneDoes)
{
    const struct {
        uint8_t automatic, detailed, dump;
        // Only an automatic game with neither flag set stays silent; either flag alone is enough
        // to bring the line back.
        size_t lines;
    } cases[] = {{1, 0, 0, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 0, 0, 1}};
    for (const auto &c : cases) {
        // The casts print numbers; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << int(c.automatic) << int(c.detailed) << int(c.dump));
        clear_lines();
        made->automatic = c.automatic;
        made->detailed = c.detailed;
        made->commentary_dump = c.dump;
        write_commentary_line(made.get(), "Here is the pitch");
        EXPECT_EQ(pbp_lines().size(), c.lines);
    }
}

TEST_F(PbpLines, WithTheDumpOnEveryLineIsAppendedToTheFile)
{
    made->commentary_dump = 1;
    write_commentary_line(made.get(), "First(nl)second");
    append_in_game_txt("");   // nothing for an empty text
    write_commentary_line(made.get(), "Third.");
    // The file gets the finished lines, cut and with their dots, and the later text is added below
    // without replacing the earlier ones.
    EXPECT_EQ(dumped_lines(), (std::vector<std::string>{"First", "second...", "Third."}));
}

TEST_F(PbpLines, ADumpFileThatCannotBeWrittenDropsTheLineAndTheGameGoesOn)
{
    // A folder in the file's place can be neither opened nor created.
    ASSERT_EQ(mkdir(database.league_folder->native_path("in_game.txt").c_str(), 0700), 0);
    made->commentary_dump = 1;
    write_commentary_line(made.get(), "Still on the air.");
    // The line is kept in the game's own list even though the write to the file failed.
    EXPECT_EQ(pbp_lines(), (std::vector<std::string>{"Still on the air."}));
}

}   // namespace
