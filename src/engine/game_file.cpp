// game_file.cpp - loading and saving a game's file in the league folder,
// and taking an unreadable game's lines back before it is played afresh.
#include "engine/game_file.h"

#include <memory>

#include "app/replaced_file.h"
#include "engine/game.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Keeps an unfinished game as one file in the folder of the loaded database, and without a
// database neither loads nor saves. Saving writes the GAME, marks the scheduled game in progress
// and then releases the players' per-game data. Loading reverses this: it reads the GAME,
// reattaches the roster's lines and sets up the league rates. take_back_unfinished_game instead
// removes the game's lines from the active players, ready for a replay from the start.
const FOLDER *league_folder()
{
    const DATABASE *database = get_loaded_database();
    return database ? database->league_folder.get() : nullptr;
}

void attach_side_lines(TEAM *team, const SCHEDULED_GAME &scheduled)
{
    if (!team)
        return;
    // The roster just read has no null entries, because the reader skips ids that find no player.
    for (int32_t i = 0; i < team->game_players.count(); ++i)
        team->game_players.get_as<PLAYER>(i)->attach_game_lines(scheduled);
}

}   // namespace

std::string game_file_name(const SCHEDULED_GAME &scheduled)
{
    return "game_" + std::to_string(scheduled.game_id) + ".gam";
}

bool GAME::load_game_file()
{
    const FOLDER *folder = league_folder();
    const std::string name = game_file_name(*scheduled_game);
    // An absent file returns false without a log entry, unlike a file that cannot be read.
    if (!folder || !folder->file_exists(name.c_str()))
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file_savely(DATA_FILE_READ, *folder, name.c_str(), true,
                                                            BYTE_ORDER_HEADER);
    if (!file)
        return false;
    const bool read = get_from_data_device(file.get());
    file->close();
    if (!read) {
        silent_error_msg("A game left unfinished could not be read; it is played again.", name.c_str());
        return false;
    }
    // Has to wait for the read, which fills the rosters walked here.
    for (TEAM *team : teams)
        attach_side_lines(team, *scheduled_game);
    set_up_league_rates();
    return true;
}

bool GAME::save_game_file()
{
    const FOLDER *folder = league_folder();
    const std::string name = game_file_name(*scheduled_game);
    const bool saved = folder && write_replacing_file(
                                     *folder, name.c_str(),
                                     [this](DATA_DEVICE *device) { return put_to_data_device(device); },
                                     BYTE_ORDER_HEADER);
    if (!saved) {
        silent_error_msg("An unfinished game could not be saved; it stays open.", name.c_str());
        return false;
    }
    // Reached only after a successful write: release_after_save clears the very blocks the file
    // records, and a failed save must leave them in place.
    scheduled_game->in_progress = 1;
    release_after_save();
    return true;
}

void take_back_unfinished_game(const SCHEDULED_GAME &scheduled)
{
    const DATABASE *database = get_loaded_database();
    if (!database)
        return;
    int taken = 0;
    // Counts just the players who had lines of this game to take back.
    for (PLAYER *player : database->active_players)
        if (player && player->take_back_game_lines(scheduled))
            ++taken;
    const std::string note = "game " + std::to_string(scheduled.game_id) + ": lines of "
                             + std::to_string(taken) + " players taken back; the league totals keep it";
    add_to_log_file("take_back_unfinished_game", note.c_str());
}
