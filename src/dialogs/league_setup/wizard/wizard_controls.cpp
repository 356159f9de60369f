// wizard_controls.cpp - what the controls of the first page and of the
// structure, names and minor leagues pages change.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "setup/new_game/new_game_leagues.h"
#include "setup/world/team_names.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// These three readers return a neutral value (0, false or null) when the control is missing or of
// another type, so a handler can call any of them before it knows which control sent the value.
intptr_t chosen_value(WM_SCREEN_OBJECT *source)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    return list ? list->get_selected_value() : 0;
}

bool is_checked(WM_SCREEN_OBJECT *source)
{
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    return box && box->is_checked();
}

// Null means the control is no text field, which is different from a field left empty.
// handle_names_control relies on this to stop before it writes any text.
const char *typed_text(WM_SCREEN_OBJECT *source)
{
    const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source);
    return field ? field->get_text() : nullptr;
}

// The league's teams in structure order, through the wizard's database
// (the new game's or the running game's).
void list_league_teams(const LEAGUE &league, const DATABASE *database, PTRARRAY *teams)
{
    for (int32_t s = 0; s < league.sub_league_count(); ++s)
        list_sub_league_teams(*league.get_sub_league(s), database, teams);
}

// The end is exclusive: with first 100 and count 4, the values 100 to 103 match and 104 does not.
bool in_range(intptr_t value, intptr_t first, intptr_t count)
{
    return value >= first && value < first + count;
}

// Team controls carry a base value plus the team's id, so this is the number of ids that one kind
// of control can cover: 0 to 9999. The bases must lie at least this far apart, or one kind's
// values would be taken for another's.
constexpr intptr_t TEAM_VALUE_SPAN = 10000;

}  // namespace

// ---- Structure counts

void WIZARD_DIALOG::set_predefined_structure(int32_t choice)
{
    // The counts start from the defaults with 4 teams in every slot, including divisions not in
    // use yet, so a division added later by its count alone starts with 4 teams.
    structure = LEAGUE_STRUCTURE_COUNTS{};
    for (auto &sub_league : structure.team_count)
        std::fill(std::begin(sub_league), std::end(sub_league), 4);
    // Stored before the range check, so a choice outside the table is still remembered, while the
    // counts keep the values set above.
    structure_choice = choice;
    struct SHAPE {
        int32_t sub_leagues, divisions, teams;
    };
    // Each row holds the sub-leagues, the divisions in each and the teams in each division.
    // Choices count from 1: choice 10 is row 9, {2, 2, 6}, which makes 2 x 2 x 6 = 24 teams. A new
    // row also needs a higher WIZARD_PREDEFINED_STRUCTURE_COUNT, and a row put before the eleventh
    // would shift the special case for choice 11 below.
    static constexpr SHAPE SHAPES[WIZARD_PREDEFINED_STRUCTURE_COUNT] = {
        {1, 1, 4}, {1, 1, 8}, {1, 1, 12}, {1, 2, 4}, {1, 2, 8}, {1, 3, 8}, {2, 1, 4},
        {2, 1, 8}, {2, 2, 4}, {2, 2, 6}, {2, 3, 5}, {2, 3, 4}, {2, 4, 5}};
    if (choice < 1 || choice > WIZARD_PREDEFINED_STRUCTURE_COUNT)
        return;
    const SHAPE &shape = SHAPES[choice - 1];
    structure.sub_league_count = shape.sub_leagues;
    // Both sub-leagues get the shape even when only one is in use; sub_league_count alone tells
    // how many count.
    for (int s = 0; s < 2; ++s) {
        structure.division_count[s] = shape.divisions;
        for (int d = 0; d < shape.divisions; ++d)
            structure.team_count[s][d] = shape.teams;
    }
    // The table's even 5 per division also gives 30, but the real split is uneven: 14 teams in the
    // first sub-league and 16 in the second.
    if (choice == 11) {   // the major leagues' 30 teams: 4, 5, 5 and 5, 6, 5
        const int32_t east_central_west[2][3] = {{4, 5, 5}, {5, 6, 5}};
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 3; ++d)
                structure.team_count[s][d] = east_central_west[s][d];
    }
}

void WIZARD_DIALOG::read_structure_from_league()
{
    structure = LEAGUE_STRUCTURE_COUNTS{};
    // Zeroed so that a sub-league the league lacks, or a missing league, reads as having no
    // divisions instead of the default number.
    structure.division_count[0] = structure.division_count[1] = 0;
    const LEAGUE *league = current_league();
    if (!league)
        return;
    // The stored count is at least 1, but the loop below uses the league's own count. A league
    // with no sub-leagues thus reads as one sub-league with 0 divisions, and no sub-league is
    // fetched for it.
    structure.sub_league_count = std::clamp<int32_t>(league->sub_league_count(), 1, 2);
    for (int32_t s = 0; s < std::min<int32_t>(league->sub_league_count(), 2); ++s) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(s);
        // Divisions beyond the maximum are left out, because team_count has no slots for them.
        const int32_t divisions = std::min<int32_t>(sub_league->division_count(),
                                                    LEAGUE_STRUCTURE_MAX_DIVISIONS);
        structure.division_count[s] = divisions;
        for (int32_t d = 0; d < divisions; ++d)
            structure.team_count[s][d] = sub_league->get_division(d)->team_count();
    }
}

// ---- The first page

int WIZARD_DIALOG::handle_first_page_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    switch (value) {
    case WIZARD_ALWAYS_OPEN:
        app_state.local_user.always_open_wizard = is_checked(source) ? 1 : 0;
        // Kept at once: the choice holds even when the wizard is left by Cancel.
        if (!app_state.local_user.save())
            add_to_log_file("WIZARD_DIALOG::handle_callback", "unable to save the local user", true);
        return PMC_NOTHING;
    case WIZARD_CHOOSE_STANDARD:
        kind = WIZARD_STANDARD;
        step = 1;
        rebuild = 1;
        return PMC_NOTHING;
    case WIZARD_CHOOSE_FICTIONAL:
        // The league is made before the page changes. Without a positive league_id the kind and
        // step stay as they were, and only the rebuild is asked for.
        create_default_fictional_league();
        if (league_id > 0) {
            kind = WIZARD_FICTIONAL;
            step = 1;
        }
        rebuild = 1;
        return PMC_NOTHING;
    case WIZARD_CHOOSE_HISTORICAL:
        kind = WIZARD_HISTORICAL;
        step = 1;
        rebuild = 1;
        return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}

// ---- Fictional step 1

int WIZARD_DIALOG::handle_structure_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    const int32_t chosen = static_cast<int32_t>(chosen_value(source));
    if (value == WIZARD_STRUCTURE_LIST) {
        // No check of the choice is needed here, since set_predefined_structure copes with values
        // outside its table.
        set_predefined_structure(chosen);
    } else {
        // Nothing chosen reads as 0. It has to be dropped here, because the clamps below would
        // turn it into 1 division or 2 teams and replace the league for no reason.
        if (chosen < 1)
            return PMC_NOTHING;
        if (value == WIZARD_SUB_LEAGUE_COUNT) {
            structure.sub_league_count = std::clamp(chosen, 1, 2);
            // Any change of the sub-league count copies the first sub-league's shape over the
            // second, so the two start out alike. With 5, 4 and 5 teams in the first, the second
            // also gets 5, 4 and 5, and earlier edits to it are lost.
            structure.division_count[1] = structure.division_count[0];
            for (int32_t d = 0; d < structure.division_count[0]; ++d)
                structure.team_count[1][d] = structure.team_count[0][d];
        } else if (value == WIZARD_DIVISIONS_1 || value == WIZARD_DIVISIONS_2) {
            // Only the number of divisions changes; the team counts stay in their slots, so
            // lowering the number and raising it again brings the old counts back.
            structure.division_count[value == WIZARD_DIVISIONS_1 ? 0 : 1] =
                std::clamp<int32_t>(chosen, 1, LEAGUE_STRUCTURE_MAX_DIVISIONS);
        } else if (in_range(value, WIZARD_TEAMS_1, LEAGUE_STRUCTURE_MAX_DIVISIONS)) {
            structure.team_count[0][value - WIZARD_TEAMS_1] = std::clamp(chosen, 2, 50);
        } else {
            // Every value not matched above lands here as a division of the second sub-league, so
            // a new control on this page needs its own branch before this one.
            structure.team_count[1][value - WIZARD_TEAMS_2] = std::clamp(chosen, 2, 50);
        }
        // An edited count no longer stands for a predefined choice; -1 lies outside the table's 1
        // to 13.
        structure_choice = -1;
    }
    replace_fictional_league();
    rebuild = 1;
    return PMC_NOTHING;
}

// ---- Step 2 of every kind

int WIZARD_DIALOG::handle_names_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    LEAGUE *league = current_league();
    if (!league || !database->world)
        return PMC_NOTHING;
    WORLD &world = *database->world;
    // Null for lists and buttons, which is why the branches that do not need text come before the
    // check for it.
    const char *text = typed_text(source);
    if (value == WIZARD_LEAGUE_NATION || value == WIZARD_LEAGUE_REGION) {
        if (value == WIZARD_LEAGUE_NATION) {
            league->nation_id = static_cast<int32_t>(chosen_value(source));
            league->set_ml_equivalencies(world);
            // The teams take the league's new nation before the cities are drawn again, so the
            // draw finds league and teams in agreement.
            PTRARRAY teams;
            list_league_teams(*league, database, &teams);
            for (int32_t i = 0; i < teams.count(); ++i)
                if (TEAM *team = teams.get_as<TEAM>(i))
                    team->nation_id = league->nation_id;
            create_random_team_cities(database, league);
        } else {
            set_league_region(database, league, static_cast<int32_t>(chosen_value(source)));
        }
        // Runs after a change of nation or region alike: the leagues that name this one as their
        // parent have their equivalencies set again, after the parent's own change is complete.
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            if (LEAGUE *minor = world.leagues.get(i); minor && minor->parent_league_id == league->league_id)
                minor->set_ml_equivalencies(world);
        rebuild = 1;
        return PMC_NOTHING;
    }
    if (value == WIZARD_RANDOM_CITIES || value == WIZARD_RANDOM_NICKNAMES) {
        if (value == WIZARD_RANDOM_CITIES)
            create_random_team_cities(database, league);
        else
            get_random_team_nickname(database, league);
        rebuild = 1;
        return PMC_NOTHING;
    }
    if (in_range(value, WIZARD_TEAM_NATION, TEAM_VALUE_SPAN)) {
        if (TEAM *team = database->get_team(static_cast<int32_t>(value - WIZARD_TEAM_NATION))) {
            team->nation_id = static_cast<int32_t>(chosen_value(source));
            // The name stays, but the city is looked up by name and nation together, so a new
            // nation needs a new lookup. Typing a team name below does the same from the other
            // side.
            team->city_id = world.get_city_id_by_name(team->name.c_str(), team->nation_id);
        }
        return PMC_NOTHING;
    }
    if (!text)
        return PMC_NOTHING;
    if (value == WIZARD_LEAGUE_NAME || value == WIZARD_LEAGUE_ABBR) {
        (value == WIZARD_LEAGUE_NAME ? league->name : league->abbr).set(text);
    } else if (value == WIZARD_SUB_LEAGUE_NAME || value == WIZARD_SUB_LEAGUE_NAME + 1) {
        // The offset from the base is the sub-league's index, 0 or 1; the null check covers a
        // league without that sub-league.
        if (SUB_LEAGUE *sub_league = league->get_sub_league(static_cast<int32_t>(value - WIZARD_SUB_LEAGUE_NAME)))
            sub_league->name.set(text);
    } else if (value == WIZARD_SUB_LEAGUE_ABBR || value == WIZARD_SUB_LEAGUE_ABBR + 1) {
        if (SUB_LEAGUE *sub_league = league->get_sub_league(static_cast<int32_t>(value - WIZARD_SUB_LEAGUE_ABBR)))
            sub_league->abbr.set(text);
    } else if (in_range(value, WIZARD_DIVISION_NAME_1, LEAGUE_STRUCTURE_MAX_DIVISIONS)
               || in_range(value, WIZARD_DIVISION_NAME_2, LEAGUE_STRUCTURE_MAX_DIVISIONS)) {
        // One flag picks both the sub-league and the base to subtract: WIZARD_DIVISION_NAME_2 + 2
        // becomes sub-league 1, division 2.
        const bool first = in_range(value, WIZARD_DIVISION_NAME_1, LEAGUE_STRUCTURE_MAX_DIVISIONS);
        const auto index = static_cast<int32_t>(value - (first ? WIZARD_DIVISION_NAME_1 : WIZARD_DIVISION_NAME_2));
        if (DIVISION *division = league->get_division(first ? 0 : 1, index))
            division->name.set(text);
    } else if (in_range(value, WIZARD_TEAM_NAME, TEAM_VALUE_SPAN)) {
        if (TEAM *team = database->get_team(static_cast<int32_t>(value - WIZARD_TEAM_NAME))) {
            team->name.set(text);
            team->city_id = world.get_city_id_by_name(text, team->nation_id);
        }
    } else if (in_range(value, WIZARD_TEAM_NICKNAME, TEAM_VALUE_SPAN)) {
        if (TEAM *team = database->get_team(static_cast<int32_t>(value - WIZARD_TEAM_NICKNAME)))
            team->nickname.set(text);
    } else if (in_range(value, WIZARD_TEAM_ABBR, TEAM_VALUE_SPAN)) {
        if (TEAM *team = database->get_team(static_cast<int32_t>(value - WIZARD_TEAM_ABBR)))
            team->abbr.set(text);
    }
    // Typed text ends here without asking for a rebuild, unlike the nation, region and random
    // buttons, which change what other fields show.
    return PMC_NOTHING;
}

// ---- Fictional and historical step 3

int WIZARD_DIALOG::handle_minor_league_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    const bool checked = is_checked(source);
    // Levels 2 to 6 go into slots 0 to 4, so level 4 sets minor_levels[2]. This comes before the
    // league lookup because the choice is kept in the wizard and needs no league.
    if (value >= WIZARD_MINOR_LEVEL + 2 && value <= WIZARD_MINOR_LEVEL + 6) {
        minor_levels[value - WIZARD_MINOR_LEVEL - 2] = checked ? 1 : 0;
        return PMC_NOTHING;
    }
    LEAGUE *league = current_league();
    if (!league)
        return PMC_NOTHING;
    switch (value) {
    case WIZARD_REAL_TRANSACTIONS:
        league->use_historical_transactions = checked ? 1 : 0;
        // Switching real transactions on clears all the chosen minor levels; switching them off
        // also switches off the real lineups. Either way other boxes change too, hence the
        // rebuild.
        if (checked)
            std::fill(std::begin(minor_levels), std::end(minor_levels), 0);
        else
            league->use_historical_lineups = 0;
        rebuild = 1;
        break;
    case WIZARD_REAL_LINEUPS: league->use_historical_lineups = checked ? 1 : 0; break;
    case WIZARD_FULL_MINOR_ROSTERS:
        // The box is the reverse of the stored flag: full rosters checked means ghost players are
        // not allowed.
        league->allow_ghost_players = checked ? 0 : 1;
        rebuild = 1;
        break;
    case WIZARD_BLOCK_FICTIONAL: league->block_fictional_players = checked ? 1 : 0; break;
    default: break;
    }
    return PMC_NOTHING;
}
