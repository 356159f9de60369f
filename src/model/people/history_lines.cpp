// history_lines.cpp - a person's dated history lines, appended through the
// league's text-file cache.
#include "model/people/history_lines.h"

#include "app/app_state.h"
#include "model/people/person.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/txt_file_cache.h"

const char *history_tag(int32_t kind)
{
    switch (kind) {
    case HISTORY_ACHIEVEMENT: return "[A";
    case HISTORY_AWARD: return "[W";
    case HISTORY_INJURY: return "[I";
    case HISTORY_SPARE: return "[S";
    default: return "[G";
    }
}

bool PERSON::add_history_entry(const char *text, int32_t kind)
{
    if (!text || text[0] == 0)
        return true;
    // A stand-by made for one game keeps no history.
    if (person_type == PERSON_TYPE_PLAYER && static_cast<const PLAYER *>(this)->temporary_player)
        return true;
    changed = 1;
    // One buffer for every line: the day step writes many.
    static VOND_STRING line;
    line.set(history_tag(kind));
    line.append("]");
    line.append(text);
    if (!app_state.txt_file_cache)
        return true;
    const DATABASE *database = app_state.database;
    const CALENDAR_DATE *today = database && database->world ? &database->world->current_date : nullptr;
    app_state.txt_file_cache->add_line_to_txt_file(line.c_str(), TXT_FILE_PLAYER_HISTORY, player_id, today);
    return true;
}
