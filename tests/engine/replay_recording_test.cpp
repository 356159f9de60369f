// replay_recording_test.cpp - replays recorded from a game's snapshots,
// their stored form, and their file.
#include "engine/replay_recording.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_replay.h"
#include "engine/game_step.h"
#include "support/engine_league.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/scripted_plays.h"

namespace {

// Plays or builds a game whose snapshots collect in its replay, then checks that replay in memory,
// as bytes and as a file. The fixture makes the league folders and turns on saving for all leagues
// before a test body runs, so a finished game can write its file. The walk-off test goes through
// the whole game path, while the others call record_replay_frame directly and hand the result to
// the save and load functions. The damaged-input tests start from a good replay and change it, so
// a refusal can be traced to the change.
class ReplayRecording : public EngineLeagueFixture {
protected:
    ReplayRecording()
    {
        EXPECT_TRUE(database.set_up_league_folders());
        world().save_replays_from = SAVE_ALL_LEAGUES;
    }

    std::string replay_path() const { return database.replays_folder->native_path(replay_file_name(*game).c_str()); }

    ScriptedPlays plays;
    GAME_OPTIONS options;
};

TEST_F(ReplayRecording, AWalkOffAddsASnapshotWithTheWinningRuns)
{
    // Seventeen hitless half innings bring up the bottom of the ninth with the score level: nine
    // for the visitors, eight for the home side. The home run queued next is plate appearance 52
    // and ends the game.
    for (int i = 0; i < 17 * 3; ++i)
        plays.script().outcomes.push_back(PA_STRIKEOUT);
    plays.script().outcomes.push_back(PA_HOME_RUN);
    {
        GAME played(game, &options);
        ASSERT_TRUE(prepare_game(&played));
        start_game(&played);
        ASSERT_EQ(played.detailed, 1);
        bool renamed = false;
        while (!played.game_over) {
            step_game(&played, 0);
            // The replay does not exist until a step creates it, so the rename has to wait for
            // that. Renaming earlier would put the new name in the header and defeat the check
            // below.
            if (!renamed && played.replay) {
                team(HOME_TEAM).name.set("Renamed");   // the header keeps the first name
                renamed = true;
            }
        }
        finish_game(&played);
        const GAME_REPLAY &replay = *played.replay;
        // One snapshot stands before each of the 52 plate appearances and one more follows the
        // last, 53 in all. Without that extra one the winning run would appear in no entry.
        ASSERT_EQ(replay.entries.count(), 17 * 3 + 2);
        const GAME_REPLAY_ENTRY &before = *replay.entries.get(replay.entries.count() - 2);
        const GAME_REPLAY_ENTRY &after = *replay.entries.get(replay.entries.count() - 1);
        EXPECT_EQ(before.inning, 9);
        EXPECT_EQ(before.batting_side, 1);
        EXPECT_EQ(before.runs[1], 0);
        EXPECT_EQ(after.runs[1], 1);
        EXPECT_STREQ(replay.team_names[1].c_str(), "HOM Club");
        EXPECT_NE(replay.title.find_text("AWY Club vs. HOM Club"), -1);
        EXPECT_EQ(replay.home_team_id, HOME_TEAM);
        EXPECT_EQ(replay.game_id, game->game_id);

        const GAME_REPLAY_ENTRY &first = *replay.entries.get(0);
        for (int base = 0; base < 3; ++base) {
            // Empty bases must be stored as an empty name and id 0, not left unset.
            EXPECT_TRUE(first.runner_names[base].is_empty());
            EXPECT_EQ(first.runner_ids[base], 0);
        }
        EXPECT_TRUE(first.fielder_names[0].is_empty());
        EXPECT_NE(first.fielder_ids[1], 0);
        EXPECT_EQ(first.pbp_lines.count(), 0);
    }
    // The game's end wrote it under its own name.
    EXPECT_FALSE(file_text(replay_path()).empty());
}

TEST_F(ReplayRecording, StoredFormRoundTripsAndCutsFail)
{
    GAME made(game, &options);
    ASSERT_TRUE(prepare_game(&made));
    start_game(&made);
    // The snapshot takes its runners from runner_before, so the player is put there for entry 0 to
    // show id 30.
    made.runner_before[1] = database.get_player(30);
    auto line = std::make_unique<GAME_PBP>();
    line->text.set("Strike one.");
    auto cue = std::make_unique<GAME_PBP_SOUND>();
    cue->sound_id = 9;
    cue->volume = 85;
    line->sounds.add(std::move(cue));
    made.play_pbp_lines.add(std::move(line));
    record_replay_frame(&made);
    record_replay_frame(&made);
    made.replay->description.set("notes");
    const GAME_REPLAY_ENTRY &entry = *made.replay->entries.get(0);
    EXPECT_EQ(entry.runner_ids[1], 30);
    ASSERT_EQ(entry.pbp_lines.count(), 1);
    EXPECT_EQ(entry.pbp_lines.get(0)->sounds.get(0)->volume, 85);

    const std::vector<uint8_t> bytes = saved_bytes(*made.replay);
    GAME_REPLAY copy;
    ASSERT_TRUE(load_from_bytes(copy, bytes));
    // Comparing the bytes of a second save covers every stored field without listing them.
    EXPECT_EQ(saved_bytes(copy), bytes);
    EXPECT_EQ(copy.entries.get(0)->top_half, 1);
    // The result -1 means that no shortened copy loaded. The callback supplies a fresh replay to
    // load into, so nothing carries over from another attempt.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<GAME_REPLAY>(); }), -1);
    made.replay.reset();

    GAME_REPLAY empty;
    empty.title.set("T");
    const std::vector<uint8_t> header = saved_bytes(empty);
    // title (4 + 1), four ints, four empty texts, the game id, the
    // description, and the count 0
    ASSERT_EQ(header.size(), 5u + 4 * 4 + 4 * 4 + 4 + 4 + 4);
    // The entry count is the last field of the 49-byte header, and the entries follow it. The next
    // test relies on this to find the count.
    EXPECT_EQ(std::vector<uint8_t>(header.end() - 4, header.end()), std::vector<uint8_t>(4, 0));
}

TEST_F(ReplayRecording, ABadEntryOrSoundCountIsRefused)
{
    GAME_REPLAY replay;
    replay.entries.add(std::make_unique<GAME_REPLAY_ENTRY>());
    std::vector<uint8_t> bytes = saved_bytes(replay);
    // With a single entry the count sits just ahead of it, 304 bytes from the end. The 300 must
    // follow any change to the size of an empty stored entry, or the loop would overwrite some
    // other field.
    const size_t count_at = bytes.size() - 300 - 4;   // one entry of the smallest size
    // The bytes hold one entry, so these are a negative count, one entry too many, and a count far
    // beyond what the data could hold.
    for (int32_t count : {-1, 2, 1 << 30}) {
        SCOPED_TRACE(count);
        std::memcpy(bytes.data() + count_at, &count, 4);
        GAME_REPLAY read;
        EXPECT_FALSE(load_from_bytes(read, bytes));
    }
}

TEST_F(ReplayRecording, AFailedWriteReportsItAndLeavesNoFile)
{
    GAME made(game, &options);
    EXPECT_FALSE(save_replay_file(&made, true, "none.rpl"));   // no replay
    record_replay_frame(&made);
    ASSERT_TRUE(save_replay_file(&made, true, "kept.rpl"));
    // Passing false refuses a name that is already taken.
    EXPECT_FALSE(save_replay_file(&made, false, "kept.rpl"));   // there already
    const std::string folder = database.replays_folder->native_path();
    // The first callback removes new.rpl, so a file from an earlier attempt cannot be mistaken for
    // one left by the failed save.
    check_each_file_fault(
        [&] { database.replays_folder->delete_file("new.rpl"); },
        [&] { return save_replay_file(&made, true, "new.rpl"); },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            EXPECT_FALSE(ok);
            const FOLDER_SNAPSHOT files = snapshot_folder(folder);
            EXPECT_EQ(files.size(), 1u);   // kept.rpl alone: no partial or temporary file
            for (const auto &[name, bytes] : files)
                EXPECT_EQ(name, "kept.rpl");
        });
    made.replay.reset();
}

TEST_F(ReplayRecording, TheLoaderRefusesEmptyShortAndDamagedFiles)
{
    GAME made(game, &options);
    record_replay_frame(&made);
    record_replay_frame(&made);
    ASSERT_TRUE(save_replay_file(&made, true, "whole.rpl"));
    const std::string whole = file_text(database.replays_folder->native_path("whole.rpl"));
    // The text of whole.rpl was read before this, so clearing the entries affects only the next
    // save. A replay with no entries can be written, but the loader refuses it.
    made.replay->entries.clear_elements();
    ASSERT_TRUE(save_replay_file(&made, true, "no_plays.rpl"));
    made.replay.reset();
    std::string noise;
    for (int i = 0; i < 3000; ++i)
        noise.push_back(static_cast<char>((i * 7919 + 13) % 251));
    const struct {
        const char *name;
        std::string bytes;   // empty: keep the saved file
    } cases[] = {{"no_plays.rpl", ""}, {"short.rpl", whole.substr(0, whole.size() / 2)},
                 {"tail.rpl", whole + "x"}, {"noise.rpl", noise}, {"missing.rpl", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases have no bytes to write: no_plays.rpl is already on disk and missing.rpl must
        // stay absent.
        if (!c.bytes.empty())
            std::ofstream(database.replays_folder->native_path(c.name), std::ios::binary) << c.bytes;
        EXPECT_EQ(load_replay_file(*database.replays_folder, c.name), nullptr);
    }
    // The undamaged file still loads with both entries, which shows that the refusals above come
    // from the damage.
    std::unique_ptr<GAME_REPLAY> loaded = load_replay_file(*database.replays_folder, "whole.rpl");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->entries.count(), 2);
}

}   // namespace
