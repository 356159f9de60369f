// game_log.cpp - the game's log lines and their file.
#include "engine/game_log.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/replaced_file.h"
#include "engine/game.h"
#include "engine/links/commentary.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// The first characters of the text with every "<" .. ">" part removed.
std::string display_text(std::string_view text)
{
    // The cut comes before the markup is removed, so tags use up part of the 2048 characters. Text
    // after an embedded null character is dropped.
    const std::string_view kept = text.substr(0, std::min(text.find('\0'), size_t{GAME_LOG_DISPLAY_LENGTH}));
    std::string plain;
    plain.reserve(kept.size());
    size_t at = 0;
    while (at < kept.size()) {
        const size_t open = kept.find('<', at);
        const size_t close = open == std::string_view::npos ? std::string_view::npos : kept.find('>', open);
        // A "<" with no ">" after it in the kept part is shown as it stands. "<b>Out</b> at 1" has
        // both tags closed and becomes "Out at 1".
        if (close == std::string_view::npos) {
            plain.append(kept, at, std::string_view::npos);
            break;
        }
        plain.append(kept, at, open - at);
        at = close + 1;
    }
    return plain;
}

}   // namespace

bool add_game_log_line(GAME *game, const char *text, int kind)
{
    // A null text becomes an empty line.
    return add_game_log_line(game, std::string_view(text ? text : ""), kind);
}

bool add_game_log_line(GAME *game, std::string_view text, int kind)
{
    // The display path ignores the kind and stores nothing. It reports success even when no
    // display writer is linked.
    if (game->log_line_to_display) {
        if (const auto write = commentary_link().write_commentary_line)
            write(game, display_text(text).c_str());
        return true;
    }
    game->game_log_lines.add(game_log_prefix(kind), text);
    return true;
}

bool write_game_log_file(GAME *game)
{
    const DATABASE *database = get_loaded_database();
    const FOLDER *folder = database ? database->game_logs_folder.get() : nullptr;
    const std::string name = "log_" + std::to_string(game->scheduled_game->game_id) + ".txt";
    // A missing database or folder returns false without a log message; only a failed write is
    // reported.
    if (!folder)
        return false;
    const bool written = write_replacing_file(*folder, name.c_str(), [game](DATA_DEVICE *device) {
        // In pieces a write can take: a log is far smaller than one.
        constexpr size_t MOST_IN_ONE_WRITE = size_t{1} << 30;
        // write_exact takes a 32-bit length, and 1 << 30 fits in it. Returning false from here
        // makes the whole replacement fail.
        for (std::string_view rest = game->game_log_lines.file_text(); !rest.empty();) {
            const size_t length = std::min(rest.size(), MOST_IN_ONE_WRITE);
            if (!device->write_exact(rest.data(), static_cast<int32_t>(length)))
                return false;
            rest.remove_prefix(length);
        }
        return true;
    });
    if (!written)
        silent_error_msg("The game log could not be written.", name.c_str());
    return written;
}
