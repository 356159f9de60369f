// world_real_time_io.cpp - the real-time state's stored form (inside
// games_in_progress.dat) and the broadcast of the running games' pages.
#include "model/world/world.h"

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/online.h"
#include "model/links/reports.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "platform/folder.h"

namespace {

// The least a stored game entry and a score update take, to bound counts.
constexpr int64_t MIN_GAME_ENTRY_BYTES = 4 + 4 + 1;
// Adds up to 25 bytes, in the order put_score_update writes the fields. The two have to change
// together, or get_real_time_state turns away good counts or lets impossible ones through.
constexpr int64_t MIN_SCORE_UPDATE_BYTES = 4 + 2 + 2 + 2 + 4 + 4 + 2 + 1 + 4;

// Rejects a count that the rest of the stream cannot hold, before a loop relies on it. With 90
// bytes left and 9 bytes per game entry, 10 passes and 11 fails. A negative remaining() is taken
// as an unknown length: any count from zero up then passes, and the reads themselves set the
// limit.
bool count_fits(DATA_DEVICE *device, int32_t count, int64_t min_bytes)
{
    if (count < 0)
        return false;
    const int64_t remaining = device->remaining();
    return remaining < 0 || count <= remaining / min_bytes;
}

// Teams are stored by id, because a pointer has no meaning once the state is read back. A null
// team becomes 0.
int32_t team_id_of(const TEAM *team)
{
    return team ? team->team_id : 0;
}

// The order of these writes is the stored format, and get_score_update reads in the same order.
// The chain stops at the first write that fails.
bool put_score_update(DATA_DEVICE *device, SCORE_UPDATE *update)
{
    return device->put_client(&update->text) && device->put_int16(update->first_team_runs)
           && device->put_int16(update->second_team_runs) && device->put_int16(update->scoring_side)
           && device->put_int32(team_id_of(update->first_team))
           && device->put_int32(team_id_of(update->second_team))
           && device->put_int16(update->game_type) && device->put_uint8(update->flag)
           && device->put_int32(update->league_id);
}

// On false the update may be half filled, so the caller has to drop it, as get_real_time_state
// does.
bool get_score_update(DATA_DEVICE *device, const DATABASE *database, SCORE_UPDATE *update)
{
    int32_t first_team_id = 0;
    int32_t second_team_id = 0;
    if (!(device->get_client(&update->text) && device->get_int16(&update->first_team_runs)
          && device->get_int16(&update->second_team_runs) && device->get_int16(&update->scoring_side)
          && device->get_int32(&first_team_id) && device->get_int32(&second_team_id)
          && device->get_int16(&update->game_type) && device->get_uint8(&update->flag)
          && device->get_int32(&update->league_id)))
        return false;
    // Both ids are looked up only after the whole record has been read. Without a database the
    // update keeps its runs and text but has no teams.
    update->first_team = database ? database->get_team(first_team_id) : nullptr;
    update->second_team = database ? database->get_team(second_team_id) : nullptr;
    return true;
}

// A game read back but not yet joined: the state is taken whole or not at all.
struct RESTORED_GAME {
    std::unique_ptr<GAME_IN_PROGRESS> entry;
    // Not null for an entry in the restored list: entries are pushed only after the scheduled game
    // was found, and the undo step follows this pointer untested.
    SCHEDULED_GAME *scheduled_game = nullptr;
    uint8_t was_in_progress = 0;
};

// Ties the players of one side to the restored game through attach_game_lines. The result of
// get_roster() is dropped; it is called for its effect on the team before team->players is walked.
// A side without a team is skipped.
void link_statistics_lines(TEAM *team, const SCHEDULED_GAME &game)
{
    if (!team)
        return;
    team->get_roster();
    for (int32_t i = 0; i < team->players.count(); ++i)
        team->players.get_as<PLAYER>(i)->attach_game_lines(game);
}

} // namespace

// Writes the clock fields, then a count with the games, then a count with the score updates. Both
// counts go ahead of their items because the reader checks them against the bytes left.
bool WORLD::put_real_time_state(DATA_DEVICE *device, bool release_games)
{
    if (!(device->put_uint8(real_time_running) && device->put_int32(real_time_speed)
          && device->put_int32(real_time_saved_speed) && device->put_int32(real_time_clock)
          && device->put_int32(real_time_stored_value) && device->put_client(&real_time_until_date)
          && device->put_int32(games_in_progress.count())))
        return false;
    for (int32_t i = 0; i < games_in_progress.count(); ++i) {
        GAME *game = games_in_progress.get(i)->game;
        SCHEDULED_GAME *scheduled = game_engine_link.get_scheduled_game(game);
        if (scheduled)
            scheduled->in_progress = 1;
        // These three values come before the game's own data because the reader needs them to
        // construct the game that read_game then fills.
        const bool written = device->put_int32(scheduled ? scheduled->game_id : 0)
                             && device->put_int32(game_engine_link.get_park_id(game))
                             && device->put_uint8(game_engine_link.get_uses_dh(game))
                             && game_engine_link.write_game(game, device);
        if (!written)
            return false;
    }
    if (!device->put_int32(score_updates.count()))
        return false;
    for (int32_t i = 0; i < score_updates.count(); ++i)
        if (!put_score_update(device, score_updates.get(i)))
            return false;
    // Only a complete state lets the games' per-game state go, and only
    // when they are not played on: a game still running after a save that
    // keeps the league open would lose its pitch counts, allowances and
    // lines of the game so far.
    if (release_games)
        release_games_after_save();
    return true;
}

void WORLD::release_games_after_save()
{
    for (int32_t i = 0; i < games_in_progress.count(); ++i)
        game_engine_link.clean_up_after_save(games_in_progress.get(i)->game);
}

// Works in two phases: everything is read into locals first, and members are assigned only once
// the last read has succeeded. A truncated stream therefore leaves the world's clock and lists as
// they were.
bool WORLD::get_real_time_state(DATA_DEVICE *device)
{
    uint8_t running = 0;
    int32_t speed = 0;
    int32_t saved_speed = 0;
    int32_t clock = 0;
    int32_t stored_value = 0;
    CALENDAR_DATE until_date;
    int32_t game_count = 0;
    if (!(device->get_uint8(&running) && device->get_int32(&speed) && device->get_int32(&saved_speed)
          && device->get_int32(&clock) && device->get_int32(&stored_value)
          && device->get_client(&until_date) && device->get_int32(&game_count)
          && count_fits(device, game_count, MIN_GAME_ENTRY_BYTES)))
        return false;

    // Games are built aside; a failure undoes their in-progress flags.
    std::vector<RESTORED_GAME> restored;
    // The flags are put back from last to first for the case of a game listed twice. If its flag
    // was 0, the first entry remembers 0 and the second remembers 1; going backwards writes 1 and
    // then 0, which is the value before the load.
    auto undo = [&restored]() {
        for (auto it = restored.rbegin(); it != restored.rend(); ++it)
            it->scheduled_game->in_progress = it->was_in_progress;
        restored.clear();
        return false;
    };
    for (int32_t i = 0; i < game_count; ++i) {
        int32_t game_id = 0;
        int32_t park_id = 0;
        uint8_t uses_dh = 0;
        if (!(device->get_int32(&game_id) && device->get_int32(&park_id) && device->get_uint8(&uses_dh)))
            return undo();
        // Ids start at 1 and are the slot plus 1, so id 5 is slot 4. An id of 0 or one above the
        // schedule's count fails the whole load.
        SCHEDULED_GAME *scheduled = game_id >= 1 && game_id <= schedule.count() ? schedule.get(game_id - 1) : nullptr;
        if (!scheduled)
            return undo();
        RESTORED_GAME entry;
        entry.scheduled_game = scheduled;
        // Has to be read before the next line sets the flag, or undo would have nothing to go back
        // to.
        entry.was_in_progress = scheduled->in_progress;
        scheduled->in_progress = 1;
        GAME *game = game_engine_link.construct_game(scheduled, park_id, uses_dh);
        if (game)
            entry.entry = std::make_unique<GAME_IN_PROGRESS>(game);
        // Pushed before the null test so that undo also resets the flag of a game that could not
        // be constructed.
        restored.push_back(std::move(entry));
        if (!game || !game_engine_link.read_game(game, device))
            return undo();
    }

    int32_t update_count = 0;
    if (!device->get_int32(&update_count) || !count_fits(device, update_count, MIN_SCORE_UPDATE_BYTES))
        return undo();
    std::vector<std::unique_ptr<SCORE_UPDATE>> updates;
    for (int32_t i = 0; i < update_count; ++i) {
        auto update = std::make_unique<SCORE_UPDATE>();
        // A bad update at the very end still discards the games built above, since neither list
        // has been touched yet.
        if (!get_score_update(device, database, update.get()))
            return undo();
        updates.push_back(std::move(update));
    }

    // Nothing from here on returns false, so the new state is taken over as a whole.
    real_time_running = running;
    real_time_speed = 0;   // a restored simulation starts paused
    real_time_saved_speed = saved_speed;
    real_time_clock = clock;
    real_time_stored_value = stored_value;
    real_time_until_date = until_date;
    // The entries are appended; the two lists are not emptied here. Each entry holds a game at
    // this point, because a failed construction has already led to undo.
    for (RESTORED_GAME &entry : restored) {
        GAME *game = entry.entry->game;
        for (int side = 0; side < 2; ++side)
            link_statistics_lines(game_engine_link.get_team(game, side), *entry.scheduled_game);
        game_engine_link.set_up_league_rates(game);
        games_in_progress.add(std::move(entry.entry));
    }
    for (auto &update : updates)
        score_updates.add(std::move(update));
    return true;
}

// Creates the upload engine once and reuses it later. The settings are loaded again on each call,
// but not when no engine could be made.
void WORLD::start_broadcast_engine()
{
    if (!online_upload_link.has_upload_engine() && !online_upload_link.create_upload_engine())
        return;
    online_upload_link.load_upload_settings(report_upload, broadcast_target_path.c_str());
}

// True also means there was nothing to do, as with an offline league or broadcasting turned off.
// False means that the main page could not be made or that no upload engine exists.
bool WORLD::broadcast_real_time_report(bool final)
{
    if (!online_league || !rts_broadcast)
        return true;
    VOND_STRING page_file;
    // The page is made before the engine is tested, so it is attempted even when there is nothing
    // to upload it with.
    if (!real_time_reports_link.make_real_time_sim_page(final, &page_file)
        || !online_upload_link.has_upload_engine())
        return false;
    if (database && database->real_time_sim_folder)
        online_upload_link.add_upload_file(*database->real_time_sim_folder, page_file.c_str(),
                                           "real_time_sim");
    if ((broadcast_box_scores || broadcast_game_logs) && database) {
        for (int32_t i = 0; i < games_in_progress.count(); ++i) {
            GAME *game = games_in_progress.get(i)->game;
            const SCHEDULED_GAME *scheduled = game_engine_link.get_scheduled_game(game);
            if (!scheduled || scheduled->played || scheduled->deleted)
                continue;
            const LEAGUE *league = get_league(scheduled->league_id);
            if (!league || !league->broadcast_real_time_sim)
                continue;
            const std::string id = std::to_string(scheduled->game_id);
            // The box score is written before the folder is tested, so a missing folder prevents
            // only the upload.
            if (broadcast_box_scores && game_engine_link.write_box_score(game) && database->box_scores_folder)
                online_upload_link.add_upload_file(*database->box_scores_folder,
                                                   ("game_box_" + id + ".html").c_str(), "box_scores");
            // The order matters: the log file is written first, and only if that succeeds is the
            // page made for the same game id.
            if (broadcast_game_logs && game_engine_link.write_game_log_file(game)
                && real_time_reports_link.make_game_log_page(scheduled->game_id)
                && database->game_logs_folder)
                online_upload_link.add_upload_file(*database->game_logs_folder,
                                                   ("log_" + id + ".html").c_str(), "game_logs");
        }
    }
    // Files are only queued above; one run at the end handles the page, box scores and logs
    // together.
    online_upload_link.run_uploads();
    return true;
}
