// global_find.cpp - the matching of the search page, apart from its widgets.
#include "pages/info/global_find.h"

#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_value_text.h"
#include "utilities/text_routines.h"

namespace {

// Searches the loaded database's tables for a text and supplies the wording of the result rows.
// Persons are tested by name or id through one helper shared by players and coaches, teams by
// their full name only. The result holds plain pointers to the database's own objects, so it must
// be used before any of them is removed.
bool name_or_id_matches(const PERSON &person, const std::string &text)
{
    // The name needs only to contain the text, but the id must equal it as a whole: id 123 is
    // found by "123", not by "12" or "0123".
    return find_text_position_ignore_case(person.get_full_name(false).c_str(), text.c_str()) >= 0
           || std::to_string(person.player_id) == text;
}

}  // namespace

GLOBAL_FIND_MATCHES find_in_league(const DATABASE &database, const std::string &text)
{
    GLOBAL_FIND_MATCHES matches;
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        const PLAYER *player = database.players_by_id.get(i);
        // Table slots can be null, so the pointer is tested before the flags.
        if (player && !player->deleted && !player->hidden && name_or_id_matches(*player, text))
            matches.players.push_back(player);
    }
    for (int32_t i = 0; i < database.coaches.count(); ++i) {
        const COACH *coach = database.coaches.get(i);
        if (coach && !coach->deleted && name_or_id_matches(*coach, text))
            matches.coaches.push_back(coach);
    }
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        if (!team || team->deleted || team->allstar_team)
            continue;
        // Joined with a space so that a search can run across both parts: name "Alpha" and
        // nickname "Bears" are found by "pha bea".
        const std::string name = std::string(team->name.c_str()) + " " + team->nickname.c_str();
        if (find_text_position_ignore_case(name.c_str(), text.c_str()) >= 0)
            matches.teams.push_back(team);
    }
    return matches;
}

const char *global_find_position_text(const PLAYER &player)
{
    static const char *const POSITIONS[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    if (player.position == POSITION_PITCHER)
        switch (player.role) {
        case ROLE_STARTER:
            return "SP";
        case ROLE_RELIEVER:
            return "MR";
        case ROLE_CLOSER:
            return "CL";
        default:
            return "-";
        }
    // Positions count from 1 and the array from 0: 6 reads index 5, "SS", and 10 reads the last
    // entry, "DH". The range test keeps 0 or 11 from reading outside the array; they give "-".
    if (player.position >= 1 && player.position <= 10)
        return POSITIONS[player.position - 1];
    return "-";
}

const char *global_find_no_team_text(bool is_retired)
{
    return is_retired ? "Retired" : "No Team";
}

std::string global_find_league_level_text(const DATABASE &database, const TEAM &team)
{
    return std::string(database.get_league_name(team.league_id).c_str()) + "("
           + get_league_level_name(team.level, false).c_str() + ")";
}
