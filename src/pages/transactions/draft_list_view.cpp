// draft_list_view.cpp - the transactions page's "Draft List": the coming
// draft's pool above, the manager's ranking of one round below (four slots
// a row, each joined to the next by "And" or "Or"), and the drops that edit
// the ranking.
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/draft_page.h"
#include "pages/transactions/transactions_page.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "tables/table/table.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/player_drag.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/wm_manager.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"

namespace {

// Builds the draft list view and keeps the user's ranking of one round in step with what is
// dropped on it. The build picks the league's coming draft, makes its player pool, shows it in the
// upper half and lays out the round's numbered slots in the lower half, remembering the widget of
// each slot. A drop looks for the slot under the mouse among those widgets, edits the team's
// stored entries and marks the area as changed. The slots are then drawn from the stored entries
// again, so the widgets themselves are never the record of the ranking.
constexpr int32_t RULE5_DAY_EVENT = 4;
constexpr int32_t RULE5_LIST_ROUNDS = 10;
// Rows 1 to 100 of four slots reach slot 400 at most, which stays below the 999 used for searching
// and for indexing the widget arrays.
constexpr int32_t FIRST_ROW_LIMIT = 10, LAST_LIST_ROW = 100, SLOTS_PER_ROW = 4;
// The widget arrays are indexed by slot number itself, so they need room for index 999; index 0 is
// unused.
constexpr int32_t LAST_LIST_SLOT = 999;
constexpr int LIST_ROW_HEIGHT = 20;
constexpr uint8_t LIST_CONNECTOR_OR = 1;

const int16_t LIST_ONE_COLUMN[] = {1};
// Three columns for each of the four slots in a row: number, player, connector.
const int16_t LIST_SLOT_COLUMNS[] = {-25, 1, -60, -25, 1, -60, -25, 1, -60, -25, 1, -60};

// The message row of a refused view, and nothing else.
void show_draft_list_refusal(WM_SCREEN_OBJECT *content, const char *text)
{
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, LIST_ROW_HEIGHT, 1,
                                                       LIST_ONE_COLUMN, 1, skin_style_set("GRID_DEFAULT_ONLY_USED"),
                                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->set_cell_text(0, 0, text, skin_style_set("GRID_TITLE"));
}

// Gives null when memory runs out, which callers test. Commands go to the page's owner callback
// with the data value attached.
WM_LIST_BOX *new_draft_list_box(int left, int top, int right, int bottom, int32_t command, intptr_t data)
{
    return new (std::nothrow)
        WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                    skin_style_set("DIALOG_LIST_BOX_READOUT"), left, top, right, bottom, page_owner_callback, command,
                    data, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
}

TEAM *draft_list_user_team()
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    return user ? database->get_team(user->team_id) : nullptr;
}

// Whether the organisation has a scouting director: the parent's slot for
// an affiliate.
bool has_scouting_director(const TEAM &team)
{
    const TEAM *parent = team.parent_team_id > 0 ? app_state.database->get_team(team.parent_team_id) : nullptr;
    // An affiliate whose parent can't be found is judged by its own slot.
    return (parent ? parent->head_scout : team.head_scout) != 0;
}

}  // namespace

// Shows at least 10 rows and grows by two while there are entries further down, so a long list
// keeps room to extend. With nothing from slot 40 on, the answer is 10. An entry in slot 45 raises
// the limit to 12 at row 10; row 12 asks from slot 48, finds none, and the answer is 12 rows or 48
// slots.
int32_t draft_list_row_count(const TEAM &team, int32_t round)
{
    int32_t limit = FIRST_ROW_LIMIT;
    int32_t row = 1;
    // The limit can rise inside the loop, while the second test stops growth at row 100. The loop
    // ends one past the last row, hence the subtraction below.
    for (; row <= limit && row <= LAST_LIST_ROW; ++row)
        if (row >= FIRST_ROW_LIMIT && row % 2 == 0 && team.has_draft_list_position_from(round, SLOTS_PER_ROW * row))
            limit += 2;
    return row - 1;
}

// Fills gaps first: with slots 1, 2 and 4 taken the answer is 3. A result of 0 means that all 999
// slots are taken.
int32_t first_free_draft_list_slot(const TEAM &team, int32_t round)
{
    for (int32_t slot = 1; slot <= LAST_LIST_SLOT; ++slot)
        if (!team.find_draft_list_entry(round, slot))
            return slot;
    return 0;
}

LEAGUE_TRANSACTIONS_PAGE *shown_draft_list_page()
{
    // Null when the content area holds a different page, in which case the tests below stop at the
    // first one.
    auto *page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(wm_toolkit.page_manager, AREA_CONTENT));
    const WORLD *world = get_loaded_world();
    // The grid test leaves out a page that has no ranking on show.
    return page && page->tab_item_id == TT_DRAFT_LIST && page->draft_list_grid && world && world->online_league
               && draft_list_user_team()
               ? page
               : nullptr;
}

int add_to_shown_draft_list(int32_t player_id)
{
    LEAGUE_TRANSACTIONS_PAGE *page = shown_draft_list_page();
    TEAM *team = draft_list_user_team();
    if (!page || !team || !app_state.database->get_player(player_id))
        return PMC_NOTHING;
    // When the list is full nobody is added, though the area is still marked as changed.
    if (const int32_t slot = first_free_draft_list_slot(*team, page->selected_round); slot != 0)
        team->set_draft_list_player(player_id, page->selected_round, slot, 0);
    page->mark_area_changed();
    return PMC_NOTHING;
}

std::string draft_list_player_caption(const PLAYER &player)
{
    return std::string(draft_position_abbreviation(player.position)) + " " + player.get_full_name().c_str();
}

void LEAGUE_TRANSACTIONS_PAGE::create_draft_list_view()
{
    // The old pointers belong to widgets of the previous build. They are cleared before the first
    // possible return, so a refused view leaves no slot for a drop to find.
    draft_slot_buttons.fill(nullptr);
    draft_slot_labels.fill(nullptr);
    draft_action_menu = nullptr;
    // One of these two is set further down, depending on the draft. The command handlers rely on
    // the other being null.
    shown_draft = nullptr;
    shown_rule5_draft = nullptr;
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    // Also reached when no world is loaded, so both can be used freely below.
    if (!league)
        fatal_exit_with_message("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
    if (!world->online_league) {
        show_draft_list_refusal(content, "Draft lists are only available in online leagues!");
        return;
    }
    TEAM *team = draft_list_user_team();
    if (!team) {
        show_draft_list_refusal(content, "You do not control a team!");
        return;
    }
    // Type 2 is the expansion draft, whose lists are open to expansion teams alone.
    if (league->next_draft_type == 2 && !team->expansion_team) {
        show_draft_list_refusal(content, "You do not control an expansion team!");
        return;
    }

    // The draft can belong to a different league than the page's: pool and rounds come from this
    // one, while today's event and the right to sign are checked against the page's league.
    LEAGUE *shown = transactions_draft_league(*league);
    const bool rule5_day = world->has_league_event_today(false, RULE5_DAY_EVENT, league->league_id);
    PTRARRAY *pool = nullptr;
    const char *list_name = " First-Year Player Draft List";
    uint8_t list_kind = PLAYER_LIST_ALL_PLAYERS;
    // The Rule 5 day takes precedence over whatever draft type comes next.
    if (rule5_day) {
        shown_rule5_draft = &shown->rule_5_draft;
        // The pool is made anew before its address is taken, as the loops below read it directly.
        shown_rule5_draft->make_player_pool();
        pool = &shown_rule5_draft->pool;
        list_name = " Rule 5 Draft List";
    } else if (shown->start_fantasy_draft || shown->next_draft_type == 2) {
        shown_draft = &shown->inaugural_draft;
        shown_draft->make_player_pool();
        pool = &shown_draft->pool;
        list_name = shown->next_draft_type == 2 ? " Expansion Draft List" : " Inaugural Draft List";
    } else {
        shown_draft = &shown->first_year_player_draft;
        shown_draft->make_player_pool();
        pool = &shown_draft->pool;
        // The first-year draft uses its own list kind; the other drafts keep the general one.
        list_kind = PLAYER_LIST_DRAFT_POOL;
    }
    // The marks are the last build's: every build sets them afresh.
    for (int32_t i = 0; i < pool->count(); ++i)
        static_cast<PLAYER *>(pool->get(i))->in_lineup = 0;
    // Hidden: players marked unavailable in the editor, and those the team
    // may not sign.
    if (hide_unavailable)
        for (int32_t i = pool->count() - 1; i >= 0; --i) {
            const PLAYER *player = static_cast<PLAYER *>(pool->get(i));
            if (player->unavailable_for_draft_lists
                || !league->can_sign_player(player->player_id, team->team_id, false, false))
                pool->remove(i);
        }

    // The page's list is refilled from the filtered pool, which is what the panel below is given.
    player_list.clear_elements();
    for (int32_t i = 0; i < pool->count(); ++i)
        player_list.add(pool->get(i));
    player_list_panel = new (std::nothrow)
        PLAYER_LIST_PANEL(0, 0, W - 1, H / 2 - 4, list_kind, player_list, league_id, frame, false, 0);
    if (player_list_panel)
        content->add_child(player_list_panel, true);

    draft_list_grid = create_grid_with_background(content, 0, H / 2, W - 1, H - 1, LIST_ROW_HEIGHT, 1,
                                                  LIST_ONE_COLUMN, skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                  skin_style_set("TABLE_SCROLLBAR"));
    if (draft_list_grid) {
        WM_GRID *grid = draft_list_grid;
        grid->set_cell_text(0, 0, (std::string(team->get_name_copy(true).c_str()) + list_name).c_str(),
                            skin_style_set("GRID_TITLE_LEFT"));
        // The title was written in a one-column layout; the slots need twelve, so the change comes
        // between the two.
        grid->set_column_widths(12, LIST_SLOT_COLUMNS);
        const int32_t rows = draft_list_row_count(*team, selected_round);
        // Remembers whether the last filled slot is joined to its successor by "Or".
        bool after_or = false;
        for (int32_t row = 1; row <= rows; ++row)
            for (int32_t place = 0; place < SLOTS_PER_ROW; ++place) {
                // Row 2, place 1 gives 4 * 1 + 1 + 1 = slot 6, whose number goes in column 3, name
                // in column 4 and connector in column 5.
                const int32_t slot = SLOTS_PER_ROW * (row - 1) + place + 1;
                const int column = 3 * place;
                grid->set_cell_text(column, row, std::to_string(slot).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
                DRAFT_LIST *entry = team->find_draft_list_entry(selected_round, slot);
                PLAYER *player = entry ? app_state.database->get_player(entry->player_id) : nullptr;
                // An entry whose player no longer exists is drawn as an empty slot, and its
                // connector gets no entry either.
                if (!player)
                    entry = nullptr;
                // The entry's address travels as the box's data; handle_draft_list_command looks
                // it up in the team's lists before writing to it.
                WM_LIST_BOX *connector = new_draft_list_box(0, 0, 59, LIST_ROW_HEIGHT - 4, TC_DRAFT_CONNECTOR,
                                                            reinterpret_cast<intptr_t>(entry));
                if (entry) {
                    const bool is_or = entry->flag == LIST_CONNECTOR_OR;
                    // Both sides of an "Or" are cyan. Flags "Or", "And", "And" give cyan, cyan,
                    // red: the second is coloured by the link before it. An empty slot in between
                    // doesn't reset that link.
                    WM_BUTTON *button = grid->set_cell_button(
                        column + 1, row, draft_list_player_caption(*player).c_str(),
                        skin_style_set(is_or || after_or ? "GRID_ENTRY_BUTTON_CYAN" : "GRID_ENTRY_BUTTON_RED"),
                        APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE, player->player_id,
                        BUTTON_ON_RELEASE);
                    after_or = is_or;
                    // Marks him as already ranked; the marks of the whole pool were cleared above.
                    player->in_lineup = 1;
                    if (button) {
                        button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
                        button->link_word_2 = player->player_id;
                        // The slot number goes along as the drag's origin, which is how the drop
                        // tells a ranked player from one out of the pool.
                        enable_player_drag(button, player->player_id, slot, 0);
                        draft_slot_buttons[static_cast<size_t>(slot)] = button;
                    }
                } else {
                    // Empty slots keep their label so that a player can be dropped on them.
                    draft_slot_labels[static_cast<size_t>(slot)] =
                        grid->set_cell_text(column + 1, row, "", skin_style_set("GRID_ENTRY"));
                }
                if (connector) {
                    connector->add_item("And", false, 0);
                    connector->add_item("Or", false, 1);
                    // The item values 0 and 1 are the numbers stored in the flag. An empty slot
                    // shows "And" and is disabled, there being no entry to change.
                    connector->select_item_by_value(entry ? entry->flag : 0, true);
                    connector->set_enabled(entry != nullptr);
                    // The readout fits its caption to its width: again once the
                    // cell has sized it.
                    if (grid->set_cell(column + 2, row, connector))
                        connector->update_caption();
                    else
                        delete connector;
                }
            }
        content->add_child(grid, true);
        // -1 means that there is no position to return to.
        if (list_scroll_position != -1)
            grid->set_parameter(list_scroll_position);
    }

    // On a Rule 5 day shown_draft is null, so its rounds can't be read and the fixed number is
    // used.
    const int32_t rounds = rule5_day ? RULE5_LIST_ROUNDS : shown_draft->rounds;
    // Sits over the right end of the grid's title row.
    if (WM_LIST_BOX *round_list = new_draft_list_box(W - 120, H / 2, W - 1, H / 2 + 16, TC_DRAFT_ROUND, 0)) {
        for (int32_t round = 1; round <= rounds; ++round)
            round_list->add_item(("Round " + std::to_string(round)).c_str(), false, round);
        round_list->select_item_by_value(selected_round, true);
        content->add_child(round_list, true);
    }
    add_draft_list_holder_controls(rule5_day, *team, rounds);
    // The panel was made before the slots were filled, so its table has to be rebuilt to take in
    // the marks set on ranked players since.
    if (player_list_panel && player_list_panel->table)
        player_list_panel->table->request_rebuild();
}

void LEAGUE_TRANSACTIONS_PAGE::add_draft_list_holder_controls(bool rule5_day, const TEAM &team, int32_t)
{
    // Without a holder row there is nowhere to put the controls, and the action menu pointer stays
    // null.
    if (!frame->holder_row())
        return;
    // Clears the row of what was shown there before the list's own controls are added.
    frame->hide_holder_objects();
    if (auto *box = new (std::nothrow) WM_CHECK_BOX(TC_HIDE_UNAVAILABLE, page_owner_callback, 0, 0,
                                                    skin_style_set("GAME_CHECK_BOX"), "Hide unavailable players")) {
        box->set_checked(hide_unavailable != 0);
        // The box is deleted here if the frame doesn't take it.
        if (!frame->add_holder_object(box))
            delete box;
    }
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_ACTION_BUTTON"), "Action", MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::create_draft_list_view - unable to create menu");
    // Returns the new item's button, so that the paste items can be switched on or off below.
    auto item = [&](const char *caption, int32_t command, bool separator) {
        return menu->add_command_item(caption, page_owner_callback, command, 0, separator);
    };
    item("Clear this list", TC_CLEAR_DRAFT_LIST, true);
    item("Clear ALL lists", TC_CLEAR_ALL_DRAFT_LISTS, false);
    // Suggestions work on shown_draft, which a Rule 5 draft leaves null, so they aren't offered
    // then.
    if (!rule5_day) {
        const bool director = has_scouting_director(team);
        item(director ? "Ask Scouting Director for this round" : "Ask AI for this round", TC_SUGGEST_DRAFT_ROUND,
             true);
        item(director ? "Ask Scouting Director for ALL rounds" : "Ask AI for ALL rounds", TC_SUGGEST_ALL_DRAFT_ROUNDS,
             false);
    }
    item("Copy list", TC_COPY_DRAFT_LIST, true);
    WM_BUTTON *paste = item("Paste list", TC_PASTE_DRAFT_LIST, false);
    WM_BUTTON *paste_all = item("Paste list to all rounds", TC_PASTE_DRAFT_LIST_TO_ALL, false);
    for (WM_BUTTON *button : {paste, paste_all})
        if (button)
            button->set_enabled(copied_round != 0);
    item("Consolidate list", TC_CONSOLIDATE_DRAFT_LIST, true);
    item("Consolidate all lists", TC_CONSOLIDATE_ALL_DRAFT_LISTS, false);
    if (!frame->add_holder_object(menu)) {
        delete menu;
        return;
    }
    // Stored after the frame has taken the menu, so the pointer never refers to the one deleted
    // above.
    draft_action_menu = menu;
    frame->layout_holder_objects();
}

// Pool onto a slot: he takes it. Slot onto an empty slot: he moves; onto a
// filled one: the two swap. Anywhere else: he leaves the round's list.
int LEAGUE_TRANSACTIONS_PAGE::handle_draft_list_drop(WM_SCREEN_OBJECT *target, int32_t player_id,
                                                     intptr_t from_slot)
{
    TEAM *team = draft_list_user_team();
    if (!team || !app_state.database->get_player(player_id))
        return PMC_NOTHING;
    // 0 means that no slot was hit, which works because slots are numbered from 1.
    int32_t onto = 0;
    for (int32_t slot = 1; slot <= LAST_LIST_SLOT && onto == 0; ++slot) {
        WM_SCREEN_OBJECT *widgets[] = {draft_slot_buttons[static_cast<size_t>(slot)],
                                       draft_slot_labels[static_cast<size_t>(slot)]};
        // A slot counts as hit if its widget is the drop target itself or is visible with the
        // mouse inside it. A slot has a button or a label from the build, and null ones are passed
        // over.
        for (WM_SCREEN_OBJECT *widget : widgets)
            if (widget && (widget == target || (widget->visible && widget->point_in_rect(mouse_x, mouse_y))))
                onto = slot;
    }
    const int32_t round = selected_round;
    const auto from = static_cast<int32_t>(from_slot);
    if (onto == 0) {
        // A player dragged from a slot loses that slot's entry. One dragged from the pool has no
        // origin, so the round is searched for his id and each entry with it is removed.
        if (from >= 1 && from <= LAST_LIST_SLOT)
            team->remove_draft_list_entry(round, from);
        else
            for (int32_t slot = 1; slot <= LAST_LIST_SLOT; ++slot)
                if (const DRAFT_LIST *entry = team->find_draft_list_entry(round, slot);
                    entry && entry->player_id == player_id)
                    team->remove_draft_list_entry(round, slot);
    } else if (from < 1 || from > LAST_LIST_SLOT) {
        team->set_draft_list_player(player_id, round, onto, 0);
    } else if (onto != from) {
        // A swap exchanges the two positions; a move to an empty slot rewrites the entry's
        // position in place, so the entry keeps its "And" or "Or". Dropped on its own slot, a
        // player stays where he was.
        if (team->find_draft_list_entry(round, onto))
            team->swap_draft_list_positions(round, from, onto);
        else if (DRAFT_LIST *moved = team->find_draft_list_entry(round, from))
            moved->position = onto;
    }
    // Reached after any drop by a valid player, even one that changed nothing, so the view is
    // drawn again in each case.
    mark_area_changed();
    return PMC_NOTHING;
}
