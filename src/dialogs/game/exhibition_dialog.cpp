// exhibition_dialog.cpp - the four lists of the exhibition dialog and the
// scheduling of its game.
#include "dialogs/game/exhibition_dialog.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "dialogs/game/own_buttons.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "dialogs/links/live_game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "platform/ptr_array.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Lets the user choose two teams through four dependent list boxes and starts a game between them.
// The four chosen ids are the real state: setup rebuilds every list from them, clears an id that
// no longer fits and then decides whether "Play" is enabled. A choice reaches handle_callback,
// which stores the id and only sets refresh_requested; the next monitor call runs setup, so the
// grid is not removed while one of its boxes is still in its callback. "Play" hands the ids to
// play, which adds a game to the world's schedule and opens its page.
constexpr int EXHIBITION_WIDTH = 540, EXHIBITION_HEIGHT = 220;
constexpr int EXHIBITION_GRID_BOTTOM = 80, EXHIBITION_ROW_HEIGHT = 20, EXHIBITION_LIST_HEIGHT = 19;

// Null both without a database and for a database without a world, so callers need a single test.
WORLD *exhibition_loaded_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

// Shows the item of the id; an id the list does not hold becomes 0 and the
// first item shows.
void show_or_clear(WM_LIST_BOX *list, int32_t *id)
{
    // Id 0 means nothing chosen. Index 0 is the "No ... Selected" row, which both fill functions
    // append before they call this. The id is written through the pointer, so the dialog's own
    // member changes with the list.
    if (*id == 0 || !list->select_item_by_value(*id, true)) {
        *id = 0;
        list->select_index(0, true);
    }
}

}  // namespace

EXHIBITION_DIALOG::EXHIBITION_DIALOG() : DIALOG_BASE(EXHIBITION_WIDTH, EXHIBITION_HEIGHT, "Play Exhibition Game")
{
    // The ids must be set before setup runs, because it fills the lists from them.
    away_league_id = home_league_id = app_state.current_league_id;
    // "Play" leaves for the game screen: the dialog goes with the others
    // that close then.
    flags |= WMF_AUTO_CLOSE;
    // Both buttons are made before setup, which ends by enabling or disabling play_button without
    // a null test.
    play_button = add_own_bottom_button(this, false, "Play", handle_callback, EXHIBITION_PLAY);
    cancel_button = add_own_bottom_button(this, true, "Cancel", handle_callback, EXHIBITION_CANCEL);
    if (!setup())
        error_msgbox("EXHIBITION_DIALOG::EXHIBITION_DIALOG - unable to setup");
}

EXHIBITION_DIALOG::~EXHIBITION_DIALOG() = default;

WM_LIST_BOX *EXHIBITION_DIALOG::list(intptr_t action) const
{
    // The codes 0 to 3 double as indexes into lists; the codes of "Cancel" (4) and "Play" (5) give
    // null. A slot is also null when the grid refused its box.
    return action >= 0 && action < 4 ? lists[action] : nullptr;
}

WM_LIST_BOX *EXHIBITION_DIALOG::make_list(intptr_t action)
{
    // Right edge of a box that fills half the grid: a width of 500 gives 250 - 1 = 249, less 1 is
    // 248. The max keeps the edge at 0 or more in a very narrow grid.
    const int right = std::max(1, grid->width / 2 - 1) - 1;
    // The action travels as the callback's extra word and comes back as handle_callback's action,
    // which is how one callback tells the four lists apart.
    auto *box = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, right, EXHIBITION_LIST_HEIGHT - 1,
                                handle_callback, reinterpret_cast<intptr_t>(this), action,
                                dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                dialog_style("DIALOG_LIST_BOX_SCROLL_UP"), dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    lists[action] = box;
    return box;
}

void EXHIBITION_DIALOG::fill_league_list(WM_LIST_BOX *box, int32_t *league_id)
{
    box->append_item("No League Selected", 0);
    if (WORLD *world = exhibition_loaded_world()) {
        for (int32_t i = 0; i < world->leagues.count(); ++i) {
            const LEAGUE *league = world->leagues.get(i);
            // An inactive league gets no row, so an id that still names one is cleared by
            // show_or_clear below.
            if (!league || league->league_inactive)
                continue;
            VOND_STRING caption(league->name.c_str());
            caption.append(" (");
            caption.append(get_league_level_name(league->league_level, true).c_str());
            caption.append(")");
            box->append_item(caption.c_str(), league->league_id);
        }
    }
    show_or_clear(box, league_id);
}

void EXHIBITION_DIALOG::fill_team_list(WM_LIST_BOX *box, int32_t league_id, int32_t left_out,
                                       int32_t *team_id)
{
    box->append_item("No Team Selected", 0);
    WORLD *world = exhibition_loaded_world();
    // Without a league the list keeps only its first row, and show_or_clear then resets the team
    // id to 0.
    const LEAGUE *league = world && league_id != 0 ? world->get_league(league_id) : nullptr;
    if (league) {
        PTRARRAY found;
        league->get_teams(&found, true);
        std::vector<const TEAM *> teams;
        for (int32_t i = 0; i < found.count(); ++i) {
            const TEAM *team = found.get_as<TEAM>(i);
            // A left_out of 0 excludes no real team, as 0 stands for no team.
            if (team && !team->deleted && team->team_id != left_out)
                teams.push_back(team);
        }
        // Sorts by the bytes of the name field, so capitals come before small letters; teams of
        // equal name keep the order get_teams gave them.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
            return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
        });
        for (const TEAM *team : teams)
            box->append_item(team->get_name_copy(true).c_str(), team->team_id);
    }
    show_or_clear(box, team_id);
}

bool EXHIBITION_DIALOG::setup()
{
    set_usage_id(EXHIBITION_DIALOG_ID);
    WM_MANAGER *holder = content();
    // On a rebuild the old list boxes go with the grid that holds them, so the pointers in lists
    // are reset too; otherwise list() would return boxes of the old grid.
    if (grid != nullptr) {
        holder->remove_child(grid, true, false);
        grid = nullptr;
        std::fill(std::begin(lists), std::end(lists), nullptr);
    }
    const int16_t halves[] = {1, 1};
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2), EXHIBITION_GRID_BOTTOM, EXHIBITION_ROW_HEIGHT, 1, nullptr,
                       dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    const WM_STYLE_SET *label = dialog_style("PANEL_PROFILE_LABEL");
    const struct {
        const char *title;
        intptr_t league_action, team_action;
    } sides[] = {{"Select Away Team", EXHIBITION_AWAY_LEAGUE, EXHIBITION_AWAY_TEAM},
                 {"Select Home Team", EXHIBITION_HOME_LEAGUE, EXHIBITION_HOME_TEAM}};
    int row = 0;
    // The away side must come first: its pass may clear away_team_id, and the home pass then uses
    // that id as the team to leave out. With team 7 chosen on both sides, the home list lacks 7,
    // home_team_id becomes 0 and "Play" is disabled.
    for (const auto &side : sides) {
        // The layout changes before each row: one column for the title, two equal ones for the
        // boxes. Titles land in rows 0 and 2, boxes in rows 1 and 3.
        grid->set_column_widths(1, nullptr);
        grid->set_cell_text(0, row++, side.title, label);
        grid->set_column_widths(2, halves);
        const bool away = side.league_action == EXHIBITION_AWAY_LEAGUE;
        WM_LIST_BOX *leagues = make_list(side.league_action);
        // Runs before the team list is filled, since it may set the league id to 0 and the team
        // list depends on that id.
        fill_league_list(leagues, away ? &away_league_id : &home_league_id);
        WM_LIST_BOX *teams = make_list(side.team_action);
        // The home list leaves out the away team, so one team never plays itself.
        if (away)
            fill_team_list(teams, away_league_id, 0, &away_team_id);
        else
            fill_team_list(teams, home_league_id, away_team_id, &home_team_id);
        for (auto [column, box] : {std::pair{0, leagues}, std::pair{1, teams}}) {
            // A refused box has no owner, so it is deleted here and its slot emptied, which keeps
            // list() from returning a dead pointer.
            if (!grid->set_cell(column, row, box)) {
                delete box;
                lists[column == 0 ? side.league_action : side.team_action] = nullptr;
            }
        }
        ++row;
    }
    holder->add_child(grid, true);
    play_button->set_enabled(away_league_id != 0 && home_league_id != 0 && away_team_id != 0
                             && home_team_id != 0);
    return true;
}

int EXHIBITION_DIALOG::monitor()
{
    // The key is consumed by setting it to -1, so F1 opens the help page once and is not seen
    // again on the next call.
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, EXHIBITION_DIALOG_ID);
        return PMC_NOTHING;
    }
    if (refresh_requested) {
        refresh_requested = false;
        setup();
    }
    return DIALOG_BASE::monitor();
}

int EXHIBITION_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("EXHIBITION_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<EXHIBITION_DIALOG *>(dialog);
    // A source that is not a list box counts as no choice, 0.
    auto chosen = [source] {
        auto *box = dynamic_cast<WM_LIST_BOX *>(source);
        return box ? static_cast<int32_t>(box->get_selected_value()) : 0;
    };
    switch (action) {
    // A new league leaves the old team id in place; the coming setup clears it when the new
    // league's list does not offer that team.
    case EXHIBITION_AWAY_LEAGUE: self->away_league_id = chosen(); break;
    case EXHIBITION_HOME_LEAGUE: self->home_league_id = chosen(); break;
    case EXHIBITION_AWAY_TEAM: self->away_team_id = chosen(); break;
    case EXHIBITION_HOME_TEAM: self->home_team_id = chosen(); break;
    case EXHIBITION_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case EXHIBITION_PLAY: return self->play();
    default: return PMC_NOTHING;
    }
    // Reached only by the four list choices; the other codes have returned above.
    self->refresh_requested = true;
    return PMC_NOTHING;
}

int EXHIBITION_DIALOG::play()
{
    DATABASE *database = app_state.database;
    WORLD *world = exhibition_loaded_world();
    const TEAM *home = database ? database->get_team(home_team_id) : nullptr;
    // Checks the ids again at the moment of use. The database is not null when it is dereferenced
    // here, because home is null without one.
    if (!world || !home || !database->get_team(away_team_id) || home_team_id == away_team_id)
        return PMC_NOTHING;
    auto game = std::make_unique<SCHEDULED_GAME>();
    // The game counts under the home team's league even when the away team comes from another; the
    // designated hitter setting below follows the home team as well.
    game->league_id = home_league_id;
    game->home_team = home_team_id;
    game->away_team = away_team_id;
    game->day = static_cast<uint8_t>(world->current_date.day);
    game->month = static_cast<uint8_t>(world->current_date.month);
    game->year = static_cast<uint16_t>(world->current_date.year);
    game->time = EXHIBITION_START_TIME;
    game->game_type = GT_EXHIBITION;
    game->exhibition_flag_a = game->exhibition_flag_b = 1;
    game->dh = home->uses_dh() ? 1 : 0;
    // Ownership moves to the world here; the dialog keeps only a plain pointer for
    // scheduled_game().
    scheduled = world->add_scheduled_game(std::move(game));
    if (!scheduled || !dialogs_live_game_link().open_game_page(scheduled, LIVE_GAME_OPTIONS_VIEW))
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // This dialog carries WMF_AUTO_CLOSE and so is among those closed here, which is why the
    // success path does not return the code that removes it. No member is read after this call.
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->close_auto_close_dialogs();
    return PMC_CROSS_FADE;
}
