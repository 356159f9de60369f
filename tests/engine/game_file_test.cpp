// game_file_test.cpp - an unfinished game saved and resumed from the same
// pitch; damaged files are refused and the game played afresh without
// counting twice; a failed save keeps the old file and the game.
#include "engine/game_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_replay.h"
#include "engine/game_step.h"
#include "model/people/fielding_lines.h"
#include "support/engine_league.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/scripted_plays.h"

namespace {

class GameFile : public EngineLeagueFixture {
protected:
    GameFile() { EXPECT_TRUE(database.set_up_league_folders()); }

    std::string file_path() const { return database.league_folder->native_path(game_file_name(*game).c_str()); }

    // A started game in the 1st inning's bottom half, count 2-1, runners
    // on first and third, the double decided and its second pitch thrown.
    std::unique_ptr<GAME> game_in_the_middle()
    {
        auto made = std::make_unique<GAME>(game, &options);
        EXPECT_TRUE(prepare_game(made.get()));
        start_game(made.get());
        GAME &g = *made;
        g.batting_side = 1;
        g.fielding_side = 0;
        game->innings = 4;
        game->runs0 = 2;
        g.balls = 2;
        g.strikes = 1;
        g.outs = 1;
        g.runner[0] = database.get_player(30);
        g.runner[2] = database.get_player(31);
        g.runner_before[0] = g.runner[0];
        g.pitcher = team(AWAY_TEAM).position_player[1];
        g.batter = database.get_player(32);
        g.pa_outcome = PA_DOUBLE;
        g.outcome_pending = 0;
        g.pitch = g.pitch_store.acquire();
        g.pitch->pitch_type = 5;
        g.pitch->location_x_cell = 2;
        g.pitch->speed = 88;
        g.pitch->result = PR_CALLED_STRIKE;
        g.pitchers_used[0].add(g.pitcher);
        g.runners_scored.add(database.get_player(33));
        g.game_notes.set("Rain delay of 20 minutes in the 2nd inning. ");
        g.weather = 3;
        g.temperature = 81;
        g.pitcher->game_block.pitches_today = 37;
        g.pitcher->game_block.responsible_pitcher = g.pitcher;
        g.pitcher->cur_game_fielding_line = std::make_unique<BASIC_FIELDING_STATS>();
        g.pitcher->cur_game_fielding_line->po = 2;
        g.pitcher->set_game_position(1);
        g.game_log_lines.add("[%T]\tTop of the 1st");
        g.replay = std::make_unique<GAME_REPLAY>();
        g.replay->title.set("A replay");
        g.replay->entries.add(std::make_unique<GAME_REPLAY_ENTRY>());
        return made;
    }

    ScriptedPlays plays;
    GAME_OPTIONS options;
};

TEST_F(GameFile, AGameSavedMidPlateAppearanceResumesFromTheSamePitch)
{
    std::unique_ptr<GAME> saved = game_in_the_middle();
    const int32_t pitcher_id = saved->pitcher->player_id;
    ASSERT_TRUE(saved->save_game_file());
    EXPECT_EQ(game->in_progress, 1);
    const std::vector<uint8_t> first = file_bytes(file_path());
    // The save lets the players' per-game state go: only the file holds it.
    EXPECT_EQ(database.get_player(pitcher_id)->game_block.pitches_today, 0);
    saved->replay.reset();
    saved.reset();

    GAME_OPTIONS resumed_options;
    GAME resumed(game, &resumed_options);
    ASSERT_TRUE(resumed.load_game_file());
    EXPECT_EQ(resumed.balls, 2);
    EXPECT_EQ(resumed.strikes, 1);
    EXPECT_EQ(resumed.outs, 1);
    EXPECT_EQ(resumed.batting_side, 1);
    EXPECT_EQ(resumed.runner[0], database.get_player(30));
    EXPECT_EQ(resumed.runner[1], nullptr);
    EXPECT_EQ(resumed.runner[2], database.get_player(31));
    EXPECT_EQ(resumed.pa_outcome, PA_DOUBLE);
    EXPECT_EQ(resumed.outcome_pending, 0);
    ASSERT_NE(resumed.pitch, nullptr);
    EXPECT_EQ(resumed.pitch->pitch_type, 5);
    EXPECT_EQ(resumed.pitch->speed, 88);
    EXPECT_EQ(resumed.pitch->result, PR_CALLED_STRIKE);
    EXPECT_EQ(resumed.pitcher->player_id, pitcher_id);
    EXPECT_EQ(resumed.pitcher->game_block.pitches_today, 37);
    EXPECT_EQ(resumed.pitcher->game_block.responsible_pitcher, resumed.pitcher);
    EXPECT_EQ(resumed.pitcher->game_position, 1);
    EXPECT_EQ(resumed.pitcher->game_positions_played[0], 1);   // kept through the lines' attachment
    ASSERT_NE(resumed.pitcher->cur_game_fielding_line, nullptr);
    EXPECT_EQ(resumed.pitcher->cur_game_fielding_line->po, 2);
    EXPECT_EQ(resumed.pitchers_used[0].count(), 2);   // the starter and the one added
    EXPECT_EQ(resumed.runners_scored.count(), 1);
    EXPECT_STREQ(resumed.game_notes.c_str(), "Rain delay of 20 minutes in the 2nd inning. ");
    EXPECT_EQ(resumed.weather, 3);
    ASSERT_EQ(resumed.game_log_lines.count(), 1);
    ASSERT_NE(resumed.replay, nullptr);
    EXPECT_EQ(resumed.replay->entries.count(), 1);
    EXPECT_EQ(team(HOME_TEAM).game_players.count(), 26);

    ASSERT_TRUE(resumed.save_game_file());
    EXPECT_EQ(file_bytes(file_path()), first);
    resumed.replay.reset();
}

TEST_F(GameFile, NoReplayAndNoPitchWriteTheirTwoZeroFlags)
{
    std::unique_ptr<GAME> with = game_in_the_middle();
    const std::vector<uint8_t> full = saved_bytes(*with);
    const std::vector<uint8_t> replay_bytes = saved_bytes(*with->replay);
    with->replay.reset();
    with->pitch = nullptr;
    const std::vector<uint8_t> bare = saved_bytes(*with);
    ASSERT_FALSE(bare.empty());
    const size_t pitch_fields = 6 * 4 + 2;
    EXPECT_EQ(full.size() - bare.size(), replay_bytes.size() + pitch_fields);

    GAME_OPTIONS read_options;
    GAME read(game, &read_options);
    ASSERT_TRUE(load_from_bytes(read, bare));
    EXPECT_EQ(read.replay, nullptr);
    EXPECT_EQ(read.pitch, nullptr);
}

TEST_F(GameFile, AGameSavedAfterItsLastOutIsOnlyFinished)
{
    {
        std::unique_ptr<GAME> over = game_in_the_middle();
        over->replay.reset();
        over->game_over = 1;
        game->runs0 = 3;
        game->innings = 9;
        ASSERT_TRUE(over->save_game_file());
    }
    plays.script().outcomes = {PA_HOME_RUN, PA_HOME_RUN};
    sim_a_game(game);
    EXPECT_EQ(plays.script().decide_calls, 0);   // not a pitch more
    EXPECT_EQ(game->played, 1);
    EXPECT_EQ(game->in_progress, 0);
    EXPECT_EQ(game->runs0, 3);
}

// A partial game's lines: the pitcher started and gave up two hits, the
// batter had an at-bat; both in their season and game lines. A player the
// game's start has registered already holds his appearance.
void record_partial_game(PLAYER *pitcher, PLAYER *batter, const SCHEDULED_GAME &scheduled)
{
    pitcher->prepare_game_lines(scheduled);
    if (!pitcher->cur_game_pitching_line)
        pitcher->record_pitching_appearance(scheduled, true);
    BASIC_PITCHING_STATS pitching;
    pitching.ip = 1;
    pitching.ipf = 2;
    pitching.ha = 2;
    pitching.bf = 6;
    pitcher->record_game_pitching(pitching, scheduled, false);
    batter->prepare_game_lines(scheduled);
    if (!batter->cur_game_batting_line)
        batter->record_batting_appearance(scheduled, true);
    BASIC_BATTING_STATS batting;
    batting.ab = 1;
    batting.h = 1;
    batting.pa = 1;
    batter->record_game_batting(batting, scheduled);
}

TEST_F(GameFile, EveryCutFileIsRefusedAndTheGameIsPlayedAfreshCountingOnce)
{
    PLAYER *pitcher = database.get_player(1);
    PLAYER *batter = database.get_player(20);
    // Earlier games of the season, so the partial one lands in lines that
    // already hold something.
    SCHEDULED_GAME &earlier = add_game(GT_REGULAR, 6, 10);
    record_partial_game(pitcher, batter, earlier);
    pitcher->end_game_lines();
    batter->end_game_lines();
    BASIC_PITCHING_STATS *season_pitching_line = pitcher->find_season_pitching_line(LEAGUE_ID, LEAGUE_LEVEL_MAJOR, AWAY_TEAM, 1);
    BASIC_BATTING_STATS *season_batting_line = batter->find_season_batting_line(LEAGUE_ID, LEAGUE_LEVEL_MAJOR, AWAY_TEAM, 1);
    ASSERT_NE(season_pitching_line, nullptr);
    ASSERT_NE(season_batting_line, nullptr);
    const BASIC_PITCHING_STATS season_pitching = *season_pitching_line;
    const BASIC_BATTING_STATS season_batting = *season_batting_line;

    std::vector<uint8_t> bytes;
    {
        std::unique_ptr<GAME> left = game_in_the_middle();
        left->replay.reset();
        record_partial_game(pitcher, batter, *game);
        ASSERT_TRUE(left->save_game_file());
        bytes = file_bytes(file_path());
    }
    ASSERT_EQ(season_pitching_line->ip, 3);   // the partial game counts: 1.2 + 1.2
    ASSERT_EQ(season_pitching_line->ipf, 1);
    ASSERT_EQ(season_pitching_line->g, season_pitching.g + 1);
    ASSERT_EQ(season_batting_line->g, season_batting.g + 1);

    // Every cut fails to read; the whole record reads.
    {
        const std::vector<uint8_t> record(bytes.begin() + 1, bytes.end());   // past the byte-order byte
        GAME_OPTIONS read_options;
        GAME read(game, &read_options);
        EXPECT_TRUE(load_from_bytes(read, record));
        read.replay.reset();
        for (size_t cut = 0; cut < record.size(); ++cut) {
            for (bool knows_size : {true, false}) {
                MEMORY_DEVICE device(record.data(), cut, knows_size);
                ASSERT_FALSE(read.get_from_data_device(&device)) << "cut at " << cut;
            }
        }
    }

    // Cut on disk: the resume fails, the partial lines go, the game is
    // played from its first pitch and its own lines count once: the
    // season holds the earlier game and the fresh one, nothing of the
    // partial.
    write_file_text(file_path(), std::string(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)));
    plays.script().outcomes = {PA_HOME_RUN};
    sim_a_game(game);
    EXPECT_EQ(game->in_progress, 0);
    EXPECT_EQ(game->played, 1);
    EXPECT_GT(plays.script().decide_calls, 0);
    ASSERT_EQ(pitcher->game_pitching_lines.count(), 2);   // the earlier game's and the fresh one's
    ASSERT_EQ(batter->game_batting_lines.count(), 2);
    const BASIC_PITCHING_STATS &fresh_pitching = *pitcher->game_pitching_lines.get(1);
    const BASIC_BATTING_STATS &fresh_batting = *batter->game_batting_lines.get(1);
    ASSERT_EQ(fresh_pitching.game_id, game->game_id);
    ASSERT_EQ(fresh_batting.game_id, game->game_id);
    EXPECT_EQ(fresh_pitching.g, 1);
    EXPECT_EQ(fresh_pitching.gs, 1);
    EXPECT_GT(fresh_pitching.ip, 1);   // a game of its own, not the partial's 1.2 again
    EXPECT_EQ(fresh_batting.g, 1);
    EXPECT_GT(fresh_batting.ab, 1);
    BASIC_PITCHING_STATS pitching = season_pitching;
    pitching.add(fresh_pitching);
    EXPECT_EQ(season_pitching_line->ip, pitching.ip);
    EXPECT_EQ(season_pitching_line->ipf, pitching.ipf);
    EXPECT_EQ(season_pitching_line->ha, pitching.ha);
    EXPECT_EQ(season_pitching_line->bf, pitching.bf);
    EXPECT_EQ(season_pitching_line->g, pitching.g);
    EXPECT_EQ(season_pitching_line->gs, pitching.gs);
    BASIC_BATTING_STATS batting = season_batting;
    batting.add(fresh_batting);
    EXPECT_EQ(season_batting_line->ab, batting.ab);
    EXPECT_EQ(season_batting_line->h, batting.h);
    EXPECT_EQ(season_batting_line->pa, batting.pa);
    EXPECT_EQ(season_batting_line->g, batting.g);
}

TEST_F(GameFile, ARosterCountBeyondTheFileFailsBeforeAnythingIsMade)
{
    std::unique_ptr<GAME> saved = game_in_the_middle();
    std::vector<uint8_t> bytes = saved_bytes(*saved);
    saved->replay.reset();
    for (int32_t count : {-1, 100000, 0x7fffffff}) {
        SCOPED_TRACE(count);
        std::memcpy(bytes.data(), &count, 4);
        GAME_OPTIONS read_options;
        GAME read(game, &read_options);
        MEMORY_DEVICE device(bytes);
        EXPECT_FALSE(read.get_from_data_device(&device));
    }
}

TEST_F(GameFile, ABlockOfAPlayerNoLongerInTheLeagueIsReadAndDropped)
{
    std::unique_ptr<GAME> saved = game_in_the_middle();
    saved->replay.reset();
    TEAM &away = team(AWAY_TEAM);
    const int32_t count = away.game_players.count();
    PLAYER *dropped = away.game_players.get_as<PLAYER>(0);
    PLAYER *kept = away.game_players.get_as<PLAYER>(1);
    dropped->game_block.pitches_seen_today = 55;
    kept->game_block.pitches_seen_today = 66;
    std::vector<uint8_t> bytes = saved_bytes(*saved);
    // The player's id in the roster list and at the head of his block
    // (after the list, the 11 positions, the 9 batting slots and the value).
    const int32_t gone = 9999;
    const size_t block_at = 4 + 4 * static_cast<size_t>(count) + 11 * 4 + 9 * 5 + 4;
    for (size_t at : {size_t{4}, block_at}) {
        int32_t id = 0;
        std::memcpy(&id, bytes.data() + at, 4);
        ASSERT_EQ(id, dropped->player_id);
        std::memcpy(bytes.data() + at, &gone, 4);
    }
    GAME_OPTIONS read_options;
    GAME read(game, &read_options);
    ASSERT_TRUE(load_from_bytes(read, bytes));
    EXPECT_EQ(away.game_players.count(), count - 1);
    EXPECT_EQ(dropped->game_block.pitches_seen_today, 0);
    EXPECT_EQ(kept->game_block.pitches_seen_today, 66);   // the rest stayed in step
    EXPECT_EQ(read.balls, 2);
}

TEST_F(GameFile, AFailedSaveReportsItKeepsTheOldFileAndTheGame)
{
    std::unique_ptr<GAME> first = game_in_the_middle();
    first->replay.reset();
    ASSERT_TRUE(first->save_game_file());
    const std::vector<uint8_t> before = file_bytes(file_path());
    game->in_progress = 0;
    first.reset();

    std::unique_ptr<GAME> next = game_in_the_middle();
    next->replay.reset();
    next->balls = 3;
    PLAYER *pitcher = next->pitcher;
    check_each_file_fault(
        [] {},
        [&] {
            const bool saved = next->save_game_file();
            if (saved) {   // the run without a fault: put the old file back for the next
                write_file_text(file_path(), std::string(before.begin(), before.end()));
                game->in_progress = 0;
                pitcher->game_block.pitches_today = 37;
            }
            return saved;
        },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            EXPECT_FALSE(ok);
            EXPECT_EQ(file_bytes(file_path()), before);
            EXPECT_EQ(game->in_progress, 0);
            EXPECT_EQ(pitcher->game_block.pitches_today, 37);   // the game is whole
            EXPECT_EQ(next->balls, 3);
        });
}

}   // namespace
