// new_game_state.cpp - the structure counts and the widget callbacks of the
// new-game page: leagues added, shaped, named and selected.
#include "setup/new_game/new_game_state.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "setup/new_game/new_game_leagues.h"
#include "setup/new_game/new_game_options.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "setup/world/team_names.h"
#include "utilities/program_log.h"

namespace {

// Team count held by a division slot past its sub-league's division count. It equals the lowest
// size the team menus accept, so a slot that later comes into use already holds a size in range.
constexpr int32_t UNUSED_DIVISION_TEAMS = 2;
constexpr size_t GAME_NAME_LIMIT = 28;

// Widget ids of the page.
constexpr int32_t ADD_FICTIONAL_LEAGUE_ID = 3;
constexpr int32_t ALL_MINOR_LEVELS_ID = 10;
// Ids 11 to 21 give levels 0 to 10, so the level always fits the uint8_t it is cast to.
constexpr int32_t FIRST_MINOR_LEVEL_ID = 11;   // level = id - 11
constexpr int32_t LAST_MINOR_LEVEL_ID = 21;
constexpr int32_t LEAGUE_LEVEL_ID = 25;
constexpr int32_t LEAGUE_NATION_ID = 26;
constexpr int32_t SUB_LEAGUE_COUNT_ID = 27;
constexpr int32_t FIRST_DIVISION_COUNT_ID = 28;   // 28, 29
constexpr int32_t LEAGUE_REGION_ID = 1074;
constexpr int32_t LEAGUE_NAME_ID = 200;
constexpr int32_t LEAGUE_ABBR_ID = 400;
constexpr int32_t OPEN_WIZARD_ID = 510;
constexpr int32_t CUSTOM_AWARD_ID = 514;
// The four team bases lie TEAM_ID_RANGE apart, so one id carries both the field and the team:
// 20137 is the nickname of team 137. A team id of 10000 or more would run into the next field's
// range.
constexpr int32_t TEAM_NAME_BASE = 10000;
constexpr int32_t TEAM_NICKNAME_BASE = 20000;
constexpr int32_t TEAM_ABBR_BASE = 30000;
constexpr int32_t TEAM_AFFILIATION_BASE = 40000;
constexpr int32_t TEAM_ID_RANGE = 10000;
constexpr int32_t SELECT_LEAGUE_LAST = 100999;

// Reads division_count, so that must be set first. With a count of 2 the slots from index 2 up are
// overwritten and 0 and 1 are kept; a negative count is taken as 0 and fills the whole row.
void fill_unused_divisions(LEAGUE_STRUCTURE_COUNTS *counts, int sub_league)
{
    for (int d = std::max(counts->division_count[sub_league], 0); d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
        counts->team_count[sub_league][d] = UNUSED_DIVISION_TEAMS;
}

int32_t clamp_count(int32_t value, int32_t low, int32_t high)
{
    return std::clamp(value, low, high);
}

// For changes the page has to redraw. The code stays 0 by default, so the dialog remains open and
// the page's area is just marked changed.
NEW_GAME_ANSWER rebuilt(int code = 0)
{
    NEW_GAME_ANSWER answer;
    answer.code = code;
    answer.rebuild = true;
    return answer;
}

// The ids of the structure menus: counts changed, then the league rebuilt.
bool set_structure_count(NEW_GAME_STATE *state, int32_t id, int32_t value)
{
    LEAGUE_STRUCTURE_COUNTS &counts = state->structure;
    if (id == SUB_LEAGUE_COUNT_ID) {
        // The second sub-league takes over the first one's divisions and team counts at each
        // change of this menu, even when 1 is chosen, so going from one sub-league to two starts
        // with equal halves.
        counts.sub_league_count = clamp_count(value, 1, 2);
        counts.division_count[1] = counts.division_count[0];
        std::copy(std::begin(counts.team_count[0]), std::end(counts.team_count[0]), std::begin(counts.team_count[1]));
    } else if (id == FIRST_DIVISION_COUNT_ID || id == FIRST_DIVISION_COUNT_ID + 1) {
        counts.division_count[id - FIRST_DIVISION_COUNT_ID] = clamp_count(value, 1, LEAGUE_STRUCTURE_MAX_DIVISIONS);
    } else if (id >= 50 && id < 50 + LEAGUE_STRUCTURE_MAX_DIVISIONS) {
        // Ids from 50 are the divisions of the first sub-league and ids from 101 those of the
        // second: 52 sets its third division, 103 the third of the other. A size outside 2 to 50
        // is pulled to the nearer end.
        counts.team_count[0][id - 50] = clamp_count(value, 2, 50);
    } else if (id >= 101 && id < 101 + LEAGUE_STRUCTURE_MAX_DIVISIONS) {
        counts.team_count[1][id - 101] = clamp_count(value, 2, 50);
    } else {
        return false;
    }
    // Reached only after one of the counts was stored; a foreign id has already returned false and
    // leaves the league as it was.
    rebuild_selected_league(state);
    return true;
}

}   // namespace

// True means that the id belongs to a league text, not that something was written: a sub-league or
// division that the league lacks leaves field null and the text is dropped. The league's own name,
// id 200, is not handled here, because league_callback must answer it with a rebuild.
bool set_league_text(LEAGUE *league, int32_t id, const char *text)
{
    VOND_STRING *field = nullptr;
    if (id == LEAGUE_ABBR_ID)
        field = &league->abbr;
    else if (id == 201 || id == 202) {
        if (SUB_LEAGUE *sub_league = league->get_sub_league(id - 201))
            field = &sub_league->name;
    } else if (id == 401 || id == 402) {
        if (SUB_LEAGUE *sub_league = league->get_sub_league(id - 401))
            field = &sub_league->abbr;
    } else if (id >= 250 && id <= 299) {
        // Divisions of the first sub-league count from 250 and those of the second from 301, so
        // 252 and 303 both name the third division, each in its own sub-league.
        if (DIVISION *division = league->get_division(0, id - 250))
            field = &division->name;
    } else if (id >= 301 && id <= 350) {
        if (DIVISION *division = league->get_division(1, id - 301))
            field = &division->name;
    } else if (id == 500)
        field = &league->pitcher_award_name;
    else if (id == 501)
        field = &league->hitter_award_name;
    else if (id == 502)
        field = &league->rookie_award_name;
    else if (id == 503)
        field = &league->defense_award_name;
    else if (id == CUSTOM_AWARD_ID)
        field = &league->custom_award_name;
    else
        return false;
    if (field)
        field->set(text);
    return true;
}

// The team edits: name (its city looked up in its nation), nickname,
// abbreviation and affiliation; false for any other id.
bool set_team_value(DATABASE *database, int32_t id, const NEW_GAME_VALUE &value)
{
    if (id < TEAM_NAME_BASE || id >= TEAM_AFFILIATION_BASE + TEAM_ID_RANGE)
        return false;
    TEAM *team = database->get_team(id % TEAM_ID_RANGE);
    // The id is a team edit even when the team is gone, so it counts as handled and
    // new_game_callback does not pass it on to the league.
    if (!team)
        return true;
    const int32_t base = id - id % TEAM_ID_RANGE;
    if (base == TEAM_NAME_BASE) {
        team->name.set(value.text.c_str());
        // The lookup uses the team's present nation, so the same name can give another city once
        // the nation has changed.
        team->city_id = database->world->get_city_id_by_name(value.text.c_str(), team->nation_id);
    } else if (base == TEAM_NICKNAME_BASE) {
        team->nickname.set(value.text.c_str());
    } else if (base == TEAM_ABBR_BASE) {
        team->abbr.set(value.text.c_str());
    } else {
        set_team_affiliation(database, team, value.item);
    }
    return true;
}

namespace {

// Builds from state->structure as it stands, so the caller runs load_structure first; otherwise
// the league would get the shape left by an earlier action. The new league's id is dropped, which
// keeps the parent selected.
void add_minor_league(NEW_GAME_STATE *state, DATABASE *database, const LEAGUE &parent, uint8_t level)
{
    create_fictional_league(database, state->structure, parent.league_id, level, 0, nullptr);
}

// The nation goes into the league and each of its teams before the random cities are created, so
// that call meets the new nation throughout. Direct child leagues get their equivalencies computed
// again but keep their own nation.
void set_league_nation(DATABASE *database, LEAGUE *league, int32_t nation_id)
{
    league->nation_id = nation_id;
    league->set_ml_equivalencies(*database->world);
    PTRARRAY teams;
    league->get_teams_in_new_game(&teams);
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i))
            team->nation_id = nation_id;
    create_random_team_cities(database, league);
    WORLD &world = *database->world;
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *child = world.leagues.get(i); child && child->parent_league_id == league->league_id)
            child->set_ml_equivalencies(world);
}

// The ids that need a selected league.
NEW_GAME_ANSWER league_callback(NEW_GAME_STATE *state, DATABASE *database, LEAGUE *league, int32_t id,
                                const NEW_GAME_VALUE &value)
{
    if (id == ALL_MINOR_LEVELS_ID) {
        // Loaded once for all five leagues, levels 2 to 6, since they share the selected league's
        // shape.
        load_structure(state);
        for (uint8_t level = 2; level <= 6; ++level)
            add_minor_league(state, database, *league, level);
        return rebuilt();
    }
    if (id >= FIRST_MINOR_LEVEL_ID && id <= LAST_MINOR_LEVEL_ID) {
        load_structure(state);
        add_minor_league(state, database, *league, static_cast<uint8_t>(id - FIRST_MINOR_LEVEL_ID));
        return rebuilt();
    }
    if (id == LEAGUE_LEVEL_ID) {
        league->league_level = static_cast<uint8_t>(clamp_count(value.item, 1, 10));
        league->set_ml_equivalencies(*database->world);
        return {};
    }
    if (id == LEAGUE_NATION_ID) {
        set_league_nation(database, league, value.item);
        // Code 5 has the page manager rebuild the whole page, so the separate area mark stays
        // false.
        return NEW_GAME_ANSWER{5, false, false};
    }
    if (id == LEAGUE_REGION_ID) {
        set_league_region(database, league, value.item);
        return NEW_GAME_ANSWER{5, false, false};
    }
    // Comes before the text ids and claims just the structure menus. For other ids it returns
    // false without touching the counts, and the checks below go on.
    if (set_structure_count(state, id, value.item))
        return rebuilt();
    if (id == LEAGUE_NAME_ID) {
        league->name.set(value.text.c_str());
        return rebuilt();
    }
    // The result is ignored: by now an id is either a league text or nothing this page edits, and
    // both answer 0.
    set_league_text(league, id, value.text.c_str());
    return {};
}

}   // namespace

// Gives the structure menus a usable shape before any league is selected.
NEW_GAME_STATE::NEW_GAME_STATE()
{
    reset_structure(this);
}

void reset_structure(NEW_GAME_STATE *state)
{
    LEAGUE_STRUCTURE_COUNTS &counts = state->structure;
    counts.sub_league_count = 2;
    for (int s = 0; s < 2; ++s) {
        counts.division_count[s] = 2;
        // Runs after the division count is set, so it starts at slot 2; the two slots in use then
        // get 4 teams each, 16 in the whole league.
        fill_unused_divisions(&counts, s);
        counts.team_count[s][0] = 4;
        counts.team_count[s][1] = 4;
    }
}

// Works on selected_league_id, so a new selection has to be stored before the call.
void load_structure(NEW_GAME_STATE *state)
{
    load_league_structure_counts(get_selected_new_game_league(*state), &state->structure);
}

// Ids are tried from the most general to the most particular: built-in boxes, page actions, league
// selection, option rows, team edits, and last those that need a selected league. Team edits thus
// work with no league selected. The world is checked here once, and the helpers below use it
// without a test of their own.
NEW_GAME_ANSWER new_game_callback(NEW_GAME_STATE *state, int32_t id, const NEW_GAME_VALUE *value)
{
    if (!state || !value) {
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object");
        return {};
    }
    DATABASE *database = get_new_game_database();
    if (!database || !database->world)
        return {};
    if (const STANDARD_SETUP *setup = find_standard_setup(id)) {
        set_built_in_league_box(state, *setup, value->checked);
        return rebuilt();
    }
    switch (id) {
    case ADD_FICTIONAL_LEAGUE_ID:
        // A new top league starts from the default shape, not from that of the league selected
        // before, and becomes the selection itself.
        reset_structure(state);
        state->selected_league_id = create_fictional_league(database, state->structure, 0, 1, 0, nullptr);
        return rebuilt();
    case NEW_GAME_GAME_NAME_ID: {
        // Cuts at 28 bytes, so a 30-letter name loses its last two letters; a shorter or empty one
        // passes whole.
        const std::string name = value->text.substr(0, GAME_NAME_LIMIT);
        database->set_game_name(name.c_str());
        return {};
    }
    case NEW_GAME_START_YEAR_ID:
        set_new_game_start_year(database, value->text.c_str());
        return {};
    case OPEN_WIZARD_ID:
        state->wizard_kind = 0;
        state->open_wizard = 1;
        return {};
    case NEW_GAME_START_GAME_ID:
        return new_game_start_game(state, nullptr, nullptr, nullptr);
    case 7:     // the file chooser's cancel
    case 9:     // the import options' cancel
    case 512:   // the add-manager dialog's cancel
        return NEW_GAME_ANSWER{4, false, false};
    default:
        break;
    }
    if (id >= NEW_GAME_SELECT_LEAGUE_COMMAND && id <= SELECT_LEAGUE_LAST) {
        state->selected_league_id = id - NEW_GAME_SELECT_LEAGUE_COMMAND;
        // Structure edits start from these counts, so without the reload the first edit would
        // carry over the shape of the league shown before.
        load_structure(state);
        return rebuilt();
    }
    if (const NEW_GAME_OPTION_ROW *row = find_new_game_option_row(id))
        return apply_new_game_option(*row, id, database, get_selected_new_game_league(*state), *value);
    if (set_team_value(database, id, *value))
        return {};
    // Edits that name no league are ignored.
    if (LEAGUE *league = get_selected_new_game_league(*state))
        return league_callback(state, database, league, id, *value);
    return {};
}
