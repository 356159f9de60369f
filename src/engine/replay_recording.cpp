// replay_recording.cpp - snapshots of a detailed game and its replay file.
#include "engine/replay_recording.h"

#include <memory>

#include "app/replaced_file.h"
#include "engine/game.h"
#include "engine/game_replay.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Builds a game's replay one snapshot at a time and moves replays to and from disk. The first
// recorded frame creates the replay on the game with its header; each frame then fills one fresh
// entry with the spoken lines, the situation and the people, and the replay takes that entry over.
// Both save functions end in one writer, which finds its folder through the loaded database, while
// loading gets its folder from the caller and hands back a replay the caller owns.
constexpr int REPLAY_DATE_STYLE = 8;

int32_t team_id_of(const TEAM *team)
{
    return team ? team->team_id : 0;
}

// Teams, park and world may each be missing, but game->scheduled_game must be set, since its id is
// read without a test. A missing team or park is stored as id 0.
void fill_header(GAME_REPLAY *replay, const GAME *game)
{
    replay->away_team_id = team_id_of(game->teams[0]);
    replay->home_team_id = team_id_of(game->teams[1]);
    replay->crowd_base = game->crowd_base;
    replay->park_id = game->park ? game->park->park_id : 0;
    for (int side = 0; side < GAME_SIDES; ++side) {
        if (const TEAM *team = game->teams[side]) {
            replay->team_names[side].assign(team->get_name_copy(true));
            replay->team_abbrs[side].assign(team->abbr);
        }
    }
    const WORLD *world = get_loaded_world();
    if (world)
        replay->title = get_date_text(REPLAY_DATE_STYLE, world->current_date);
    // The title is built from the replay's own team names, so the loop above has to run first. It
    // reads as the date, then "Away vs. Home"; with no world loaded the date is left out.
    replay->title.append(", ");
    replay->title.append(replay->team_names[0]);
    replay->title.append(" vs. ");
    replay->title.append(replay->team_names[1]);
    replay->game_id = game->scheduled_game->game_id;
}

// Builds new lines and new cues owned by the entry, so later changes to the game's lines cannot
// reach the replay. Null lines are skipped and the rest keep their order; the cues inside a line
// must not be null.
void copy_lines(const GAME *game, GAME_REPLAY_ENTRY *entry)
{
    for (int32_t i = 0; i < game->play_pbp_lines.count(); ++i) {
        const GAME_PBP *line = game->play_pbp_lines.get(i);
        if (!line)
            continue;
        auto copy = std::make_unique<GAME_PBP>();
        copy->text.assign(line->text);
        for (int32_t j = 0; j < line->sounds.count(); ++j) {
            const GAME_PBP_SOUND *sound = line->sounds.get(j);
            auto cue = std::make_unique<GAME_PBP_SOUND>();
            cue->sound_id = sound->sound_id;
            cue->volume = sound->volume;
            cue->crowd_boost = sound->crowd_boost;
            copy->sounds.add(std::move(cue));
        }
        entry->pbp_lines.add(std::move(copy));
    }
}

// Name and id are always written as a pair, so an empty place reads as an empty name with id 0.
void set_person(VOND_STRING *name, int32_t *id, const PLAYER *player)
{
    name->set(player ? player->get_initial_and_last_name(true).c_str() : "");
    *id = player ? player->player_id : 0;
}

void fill_people(const GAME *game, GAME_REPLAY_ENTRY *entry)
{
    const DATABASE *database = get_loaded_database();
    if (const TEAM *batting = game->teams[game->batting_side]) {
        for (int slot = 0; slot < REPLAY_BATTERS; ++slot) {
            const LINEUP_SPOT &spot = batting->batting_order[slot];
            // The batting order holds ids, not pointers, so batters are looked up in the database.
            // Without a database, or with an id below 1, the slot is stored as nobody at position
            // 0.
            const PLAYER *player = database && spot.player_id >= 1 ? database->get_player(spot.player_id) : nullptr;
            set_person(&entry->batter_names[slot], &entry->batter_ids[slot], player);
            entry->batter_positions[slot] = static_cast<int8_t>(player ? spot.position : 0);
        }
    }
    // The index is the fielding position itself, 1 to 9; entry 0 is not written here.
    if (const TEAM *fielding = game->teams[game->fielding_side])
        for (int position = 1; position <= 9; ++position)
            set_person(&entry->fielder_names[position], &entry->fielder_ids[position], fielding->position_player[position]);
    for (int base = 0; base < REPLAY_RUNNERS; ++base)
        set_person(&entry->runner_names[base], &entry->runner_ids[base], game->runner_before[base]);
}

// Outs, count, hits, errors and runners come from the values kept from before the play, while
// score, inning and line score are read from the scheduled game as they stand at the call. Numbers
// cast to int8_t keep their value only from -128 to 127.
void fill_situation(const GAME *game, GAME_REPLAY_ENTRY *entry)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    entry->ball_x = game->ball_x;
    entry->ball_y = game->ball_y;
    entry->batted_ball_type = static_cast<int8_t>(game->batted_ball_type);
    entry->ball_speed = static_cast<int8_t>(game->ball_speed);
    entry->crowd_excitement = static_cast<int8_t>(game->crowd_excitement);
    entry->batting_side = static_cast<int8_t>(game->batting_side);
    // Side 0 is the away team, as in the header, so batting_side 0 gives the top half and 1 the
    // bottom.
    entry->top_half = game->batting_side != 1;
    entry->inning = static_cast<int8_t>(scheduled->innings);
    entry->batter_bats_left = static_cast<int8_t>(game->batter_bats_left);
    entry->batting_order_pos = static_cast<int8_t>(game->batting_order_pos[game->batting_side]);
    entry->foul_ball = static_cast<int8_t>(game->foul_ball_shown);
    entry->outs = static_cast<int8_t>(game->outs_before);
    entry->balls = static_cast<int8_t>(game->balls_before);
    entry->strikes = static_cast<int8_t>(game->strikes_before);
    entry->runs[0] = static_cast<int8_t>(scheduled->runs0);
    entry->runs[1] = static_cast<int8_t>(scheduled->runs1);
    for (int side = 0; side < GAME_SIDES; ++side) {
        entry->hits[side] = static_cast<int8_t>(game->hits_before[side]);
        entry->errors[side] = static_cast<int8_t>(game->errors_before[side]);
        for (int inning = 0; inning < REPLAY_INNINGS; ++inning)
            entry->line_score[side][inning] = static_cast<int8_t>(scheduled->inning_runs[side][inning]);
    }
}

}   // namespace

void record_replay_frame(GAME *game)
{
    // The header is filled only here, so title and team names stay as they were at the first
    // recorded frame.
    if (!game->replay) {
        game->replay = std::make_unique<GAME_REPLAY>();
        fill_header(game->replay.get(), game);
    }
    auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
    copy_lines(game, entry.get());
    fill_situation(game, entry.get());
    fill_people(game, entry.get());
    game->replay->entries.add(std::move(entry));
}

bool save_replay_file(GAME *game, bool overwrite, const char *name)
{
    // The test comes first because the replay is dereferenced in the call; without one, nothing on
    // disk is touched.
    return game->replay && save_replay(*game->replay, overwrite, name);
}

bool save_replay(const GAME_REPLAY &replay, bool overwrite, const char *name)
{
    const DATABASE *database = get_loaded_database();
    const FOLDER *folder = database ? database->replays_folder.get() : nullptr;
    // A missing folder or a name already taken returns false without a log entry; only a failed
    // write is logged.
    if (!folder || (!overwrite && folder->file_exists(name)))
        return false;
    // The stored form is written by a non-const put; it changes nothing.
    auto *written_replay = const_cast<GAME_REPLAY *>(&replay);
    // The byte order argument has to match the one load_replay_file opens with.
    const bool written = write_replacing_file(
        *folder, name,
        [written_replay](DATA_DEVICE *device) { return written_replay->put_to_data_device(device); },
        BYTE_ORDER_HEADER);
    if (!written)
        silent_error_msg("The replay could not be saved.", name);
    return written;
}

std::unique_ptr<GAME_REPLAY> load_replay_file(const FOLDER &folder, const char *name)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return nullptr;
    auto replay = std::make_unique<GAME_REPLAY>();
    // The remaining bytes are counted only after a complete read, since the count means nothing
    // after a failed one.
    const bool read = replay->get_from_data_device(file.get()) && file->remaining() == 0;
    // Closing comes before the result is judged, so a rejected file is closed too.
    close_data_file(file);
    if (!read || replay->entries.count() == 0)
        return nullptr;
    return replay;
}

// Game 42 gives "replay_42.rpl". The name depends on the id alone, so a second save of the same
// game meets the first file and the overwrite flag decides.
std::string replay_file_name(const SCHEDULED_GAME &scheduled)
{
    return "replay_" + std::to_string(scheduled.game_id) + ".rpl";
}
