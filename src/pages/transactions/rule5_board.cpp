// rule5_board.cpp - the Rule 5 draft page's board: the pool above, the
// holder controls that move the draft on, and the three boxes of the
// selected player, the team due and the state of the draft; and the drop
// that selects a player.
#include <new>
#include <string>

#include "ai/drafts/rule5.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/manager/draft_board_boxes.h"
#include "pages/manager/draft_page.h"
#include "pages/transactions/rule5_page.h"
#include "pages/transactions/transactions_page.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/person_picture.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/text_routines.h"

namespace {

// Lays out the board of the Rule 5 draft and lets a player be picked by drag and drop.
// create_draft_board decides whether the board may be shown, then adds the pool in the upper half,
// the holder controls and three boxes below. A drop on the selection box stores selected_player_id
// and marks the page as changed; the box built for that selection shows the player with a button
// that sends the draft command. The parts share the page's draft, selected_player_id, drop_target
// and auto_draft_menu, and drop_target has to exist before a drop can count.
constexpr int32_t RULE5_BOARD_EVENT = 4;
constexpr int RULE5_BOX_ROW_HEIGHT = 16, RULE5_TEAM_LOGO_SIZE = 150;

// The box titles stand clear of the box's corner.
constexpr DRAFT_BOARD_LAYOUT RULE5_BOARD_LAYOUT{22, RULE5_BOX_ROW_HEIGHT};

HUMAN_MANAGER *rule5_board_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// Returns null if the allocation fails. The frame takes the button over when add_holder_button
// accepts it; if it refuses, the caller still owns the button and must delete it.
WM_BUTTON *new_rule5_holder_button(intptr_t data, WM_CALLBACK callback, const char *caption, intptr_t extra)
{
    return new (std::nothrow) WM_BUTTON(data, callback, 0, 0, -1, -1, skin_style_set("PANEL_BUTTON"),
                                        upper_cased_latin1(caption).c_str(), nullptr, extra);
}

// Whether the player plays for the team or one of its affiliates.
bool is_in_organization(const PLAYER &player, const TEAM &team)
{
    // A player without a team belongs to no organization here, even if organization_id still holds
    // a team.
    if (player.team_id <= 0)
        return false;
    if (player.team_id == team.team_id || player.organization_id == team.team_id)
        return true;
    // Covers a player whose own organization_id does not name the team: one on team 40 whose
    // parent_team_id is 7 counts as part of team 7.
    const TEAM *holder = app_state.database->get_team(player.team_id);
    return holder && holder->parent_team_id == team.team_id;
}

}  // namespace

// The checks run from the widest to the narrowest: online access, real time simulation, then the
// league. Each one returns before any later part is built, so the widgets below can count on a
// league and on a draft that may be worked on.
void RULE5_DRAFT_PAGE::create_draft_board()
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    const HUMAN_MANAGER *human = rule5_board_human();
    // In an online league the board is built for the commissioner alone; other users get an empty
    // content area.
    if (world->online_league && !(human && human->is_commissioner()))
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    // While real time simulation runs, a one-row notice takes the place of the whole board,
    // controls included.
    if (world->real_time_running) {
        static const int16_t ONE[] = {1};
        if (WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, W - 1, 20, 1, ONE, 1,
                                                               skin_style_set("GRID_DEFAULT_ONLY_USED"),
                                                               skin_style_set("TABLE_SCROLLBAR"))) {
            content->add_child(grid, true);
            grid->set_cell_text(0, 0, "The draft is disabled when real time simulation is active!",
                                skin_style_set("GRID_TITLE"));
        }
        return;
    }
    LEAGUE *league = world->get_league(league_id);
    if (!league)
        return;
    // The roster limit used by the controls comes from the league returned here, which need not be
    // the one whose page is open.
    const LEAGUE &rules_league = *rule5_draft_league(*league);
    // A selected player gone since counts as none.
    if (selected_player_id != 0 && !database->get_player(selected_player_id))
        selected_player_id = 0;

    // The list shows draft->pool and ends at half the height; the boxes start two pixels below it.
    // If the allocation fails, the rest of the board is still built.
    player_list = new (std::nothrow)
        PLAYER_LIST_PANEL(0, 0, W - 1, H / 2, PLAYER_LIST_ALL_PLAYERS, draft->pool, league_id, frame, false, 0);
    if (player_list)
        content->add_child(player_list, true);
    // A finished draft needs no controls. Instead the league's draft events of today are closed,
    // and this happens each time the board is built in that state.
    if (draft->finished)
        world->finish_league_events_today(RULE5_BOARD_EVENT, league_id);
    else
        add_board_holder_controls(rules_league);
    // Divides the width into three boxes with a small gap between them. For W = 1002, R is 998 / 3
    // = 332, and the boxes span 0 to 332, 334 to 666 and 668 to 1000.
    const int R = (W - 4) / 3, c = H / 2 + 2;
    add_selected_player_box(0, c, R, H - 1);
    add_team_info_box(R + 2, c, 2 * R + 2, H - 1);
    add_draft_info_box(2 * R + 4, c, 3 * R + 4, H - 1);
}

// Offers the Auto-Draft menu as long as the draft runs, and beside it a button that depends on
// whose pick is due: a recommendation on the user's own pick, "Continue Draft" on another team's.
void RULE5_DRAFT_PAGE::add_board_holder_controls(const LEAGUE &rules_league)
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = rule5_board_human();
    // Null when no manager is active or the manager has no team. The menu then lacks the "Until
    // next Pick by" entry.
    const TEAM *own = human && human->team_id > 0 ? database->get_team(human->team_id) : nullptr;
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_ACTION_BUTTON"), upper_cased_latin1("Auto-Draft").c_str(),
                MENU_BELOW, skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (menu) {
        menu->add_command_item("Complete Draft", page_owner_callback, R5C_COMPLETE_DRAFT, 0, false);
        menu->add_command_item("Current Round", page_owner_callback, R5C_CURRENT_ROUND, 0, true);
        if (own)
            menu->add_command_item((std::string("Until next Pick by ") + own->name.c_str()).c_str(),
                                   page_owner_callback, R5C_UNTIL_OWN_PICK, 0, false);
        // auto_draft_menu is set only once the frame has accepted the menu, so it does not point
        // at the one deleted in the other branch.
        if (frame->add_holder_button(menu))
            auto_draft_menu = menu;
        else
            delete menu;
    }
    // With no pick due only the menu moves the draft on.
    const int32_t due = draft->get_current_team_id();
    if (due == 0)
        return;
    // A user without a team gets 0 here. As a due team of 0 has already returned, such a user is
    // offered "Continue Draft" on every pick.
    const int32_t own_id = own ? own->team_id : 0;
    WM_BUTTON *button = nullptr;
    // A recommendation makes sense only with room on the roster: with a limit of 40 it is offered
    // at 39 players and not at 40. A limit of 0 or less also leaves it out. The first test ensures
    // own is not null, because due is not 0.
    if (due == own_id && rules_league.rules_secondary_roster_limit > 0
        && own->count_40_man_roster() < rules_league.rules_secondary_roster_limit)
        button = new_rule5_holder_button(R5C_RECOMMEND, page_owner_callback, "Scouting Director Recommendation", 0);
    if (button && !frame->add_holder_button(button))
        delete button;
    if (due != own_id) {
        // This button passes the page itself as its data and calls the page's own handler, unlike
        // the menu items, which go through page_owner_callback with a command.
        button = new_rule5_holder_button(reinterpret_cast<intptr_t>(this), RULE5_DRAFT_PAGE::handle_callback,
                                         "Continue Draft", RULE5_CALLBACK_CONTINUE);
        if (button && !frame->add_holder_button(button))
            delete button;
    }
    // The popup is placed after the layout, since its position depends on where the layout has put
    // the menu button.
    frame->layout_holder_objects();
    if (auto_draft_menu)
        auto_draft_menu->position_popup();
}

// Stacks several layers on the same rectangle: a base with the picture or a hint, the player's
// data over it, and on top the area that receives drops. The order in which they are added decides
// what covers what.
void RULE5_DRAFT_PAGE::add_selected_player_box(int left, int top, int right, int bottom)
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    WM_SCREEN_OBJECT *content = frame->content();
    WM_SCRIPT *base = add_draft_board_box(content, "BOX_STATS", left, top, right, bottom);
    const int w = base->width, h = base->height;
    PLAYER *player = selected_player_id ? database->get_player(selected_player_id) : nullptr;
    if (!player) {
        // The finished state is tested first, so the box does not invite a drop or speak of turns
        // once the draft is over.
        const char *text = draft->finished  ? "The Draft is finished!"
                           : may_pick_now() ? "DRAG & DROP A PLAYER HERE"
                                            : "Not your turn!";
        base->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK"), 0, 0, w, h, text), true);
        // Skipping sends the same command as drafting, and neither button carries a player. What
        // tells them apart is the selection, which is empty in this branch.
        if (may_pick_now())
            base->add_child(new WM_BUTTON(R5C_DRAFT_PLAYER, page_owner_callback, 8, h - 24, w - 8, h - 4,
                                          skin_style_set("DIALOG_BUTTON"), "Skip this Pick", nullptr, 0),
                            true);
    } else {
        // The picture goes on the base layer, centred at 90 by 135, so the data lines are drawn
        // over it. In a box 330 wide its left edge is at (330 - 90) / 2 = 120. A player without a
        // usable picture just gets the lines.
        IMAGE picture;
        if (load_person_picture_image(player, &picture) && picture.has_pixels())
            base->add_child(new WM_IMAGE(0, nullptr, (w - 90) / 2, (h - 135) / 2, &picture, 90, 135), true);
        WM_SCRIPT *info = add_draft_board_box(content, "BOX_STATS", left, top, right, bottom);
        DRAFT_BOARD_GRID grid(info, RULE5_BOARD_LAYOUT, 1, 1);
        grid.link("Name", player->get_full_name(true).c_str(), COMMAND_OPEN_PLAYER_PAGE, player->player_id);
        if (const NATION *nation = world->get_nation(player->nation_id)) {
            // The line may come back null, so the flag is copied only when there is a cell to take
            // it and the nation has an image.
            WM_SCRIPT *cell = grid.line("Nationality", nation->name.c_str(), "VERDANA_BLUE_BOLD_WITH_ICON");
            if (cell && nation->flag_image.has_pixels())
                copy_image_to_script(&nation->flag_image, cell);
        } else {
            grid.line("Nationality", "Unknown");
        }
        grid.line("Date of Birth",
                  page_date_text_ring.get_date_string(player->date_of_birth, DATE_STYLE_MONTH_DAY_YEAR));
        grid.line("Age", std::to_string(player->age));
        grid.line("Height", UTILITY_FUNCTIONS::get_player_height_string(player->height).c_str());
        grid.line("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player->weight).c_str());
        grid.line("Bats", get_bats_text(player->bats, true).c_str());
        grid.line("Throws", get_bats_text(player->throws, true).c_str());
        grid.line("Position", get_position_name(player->get_position_or_role(), true, false).c_str());
        info->add_child(new WM_BUTTON(R5C_DRAFT_PLAYER, page_owner_callback, 8, h - 24, w - 8, h - 4,
                                      skin_style_set("DIALOG_BUTTON"), "Draft Player", nullptr, 0),
                        true);
    }
    // Added in both cases, so a new player can be dropped on the box to replace the one already
    // selected. handle_player_drop compares the drop with this object.
    drop_target = add_draft_board_box(content, "BLANK", left, top, right, bottom);
    add_draft_board_box_title(drop_target, "Selected Player", RULE5_BOARD_LAYOUT);
}

// Shows the team whose pick is due, counting its own players and those of its whole organization
// by position. When the draft is finished or no team is due, the middle third stays empty.
void RULE5_DRAFT_PAGE::add_team_info_box(int left, int top, int right, int bottom)
{
    TEAM *team = draft->finished ? nullptr : draft->get_current_team();
    if (!team)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    WM_SCRIPT *back = add_draft_board_box(content, "BLANK", left, top, right, bottom);
    // The logo has a layer of its own below the text box, so the lines of the grid stay readable
    // on top of it.
    if (IMAGE *logo = team->get_logo_image(RULE5_TEAM_LOGO_SIZE, RULE5_TEAM_LOGO_SIZE))
        back->add_child(new WM_IMAGE(0, nullptr, (back->width - RULE5_TEAM_LOGO_SIZE) / 2,
                                     (back->height - RULE5_TEAM_LOGO_SIZE) / 2, logo, RULE5_TEAM_LOGO_SIZE,
                                     RULE5_TEAM_LOGO_SIZE),
                        true);
    WM_SCRIPT *box = add_draft_board_box(content, "BOX_STATS", left, top, right, bottom);
    add_draft_board_box_title(box, "Team Info", RULE5_BOARD_LAYOUT);
    // One slot for each position or role code from 0 to 13; the range checks below keep other
    // codes from writing outside the arrays.
    int own[14] = {}, organization[14] = {};
    // get_roster and get_organization_roster fill the same team->players list. The team's own
    // players must be counted before the second call replaces them, and afterwards the list holds
    // the organization.
    team->get_roster();
    const int32_t on_roster = team->players.count();
    for (int32_t i = 0; i < on_roster; ++i)
        if (const auto *player = static_cast<const PLAYER *>(team->players.get(i)))
            if (const int code = player->get_position_or_role(); code >= 0 && code <= 13)
                ++own[code];
    team->get_organization_roster();
    // A player with a code outside 0 to 13 is still part of this total, so the position lines need
    // not add up to it.
    const int32_t in_organization = team->players.count();
    for (int32_t i = 0; i < in_organization; ++i)
        if (const auto *player = static_cast<const PLAYER *>(team->players.get(i)))
            if (const int code = player->get_position_or_role(); code >= 0 && code <= 13)
                ++organization[code];
    DRAFT_BOARD_GRID grid(box, RULE5_BOARD_LAYOUT, 4, 6);
    grid.link("Name", std::string(team->name.c_str()) + " " + team->nickname.c_str(), COMMAND_OPEN_TEAM_PAGE,
              team->team_id);
    grid.line("Total Players",
              std::to_string(on_roster) + " (" + std::to_string(in_organization) + " in Organization)");
    // Codes 0 and 1 are counted above but get no line. Each line reads like "3 (11)": 3 on the
    // team itself and 11 in the organization, the first included in the second.
    for (int code = 2; code <= 13; ++code)
        grid.line(DRAFT_BOARD_POSITION_NAMES[code],
                  std::to_string(own[code]) + " (" + std::to_string(organization[code]) + ")");
}

// Shows how far the draft has come and what the last pick was. The last pick has three states: -1
// for a skipped pick, a positive player id for a selection, and otherwise nothing to show.
void RULE5_DRAFT_PAGE::add_draft_info_box(int left, int top, int right, int bottom)
{
    DATABASE *database = app_state.database;
    WM_SCRIPT *box = add_draft_board_box(frame->content(), "BOX_STATS", left, top, right, bottom);
    add_draft_board_box_title(box, "Draft Info", RULE5_BOARD_LAYOUT);
    DRAFT_BOARD_GRID grid(box, RULE5_BOARD_LAYOUT, 4, 6);
    grid.line("Current Round",
              std::to_string(draft->current_round) + " (" + std::to_string(draft->rounds) + " Total Rounds)");
    grid.line("Current Pick", std::to_string(draft->current_pick));
    grid.line("Players available", std::to_string(draft->pool.count()));
    // Leaves an empty row between the state of the draft and the last pick.
    ++grid.row;
    if (draft->last_drafted_player == -1) {
        grid.line("Last Pick", "NO PICK!");
        return;
    }
    // With no pick made yet, or a player or team that cannot be found, both pointers end up null
    // and the two lines about the last pick are left out.
    PLAYER *last = draft->last_drafted_player > 0 ? database->get_player(draft->last_drafted_player) : nullptr;
    TEAM *team = last ? database->get_team(last->team_id) : nullptr;
    if (!team)
        return;
    // The team is taken from where the player is now. If that is an affiliate, its parent is named
    // instead: a player on team 40 with parent 7 is shown as a pick of team 7.
    if (team->parent_team_id > 0)
        if (TEAM *parent = database->get_team(team->parent_team_id))
            team = parent;
    grid.link("Last Pick", std::string(team->name.c_str()) + " " + team->nickname.c_str(), COMMAND_OPEN_TEAM_PAGE,
              team->team_id);
    grid.link("Selection",
              std::string(draft_position_abbreviation(last->position)) + " " + last->get_full_name(true).c_str(),
              COMMAND_OPEN_PLAYER_PAGE, last->player_id);
}

// Only selects the player; the draft itself waits for the button in the selection box. Every path
// returns PMC_NOTHING, and the redraw is asked for through mark_area_changed.
int RULE5_DRAFT_PAGE::handle_player_drop(WM_BUTTON *, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t,
                                         intptr_t, int, int)
{
    // The reported target may be another object lying over or under the drop area, so the mouse
    // position is tested as well. drop_target is checked first because it may not have been
    // created.
    const bool on_box = drop_target && (target == drop_target || drop_target->point_in_rect(mouse_x, mouse_y));
    // A drop elsewhere, or out of turn, is ignored without a message, since the player list can be
    // dragged from at any time.
    if (!on_box || !may_pick_now())
        return PMC_NOTHING;
    const PLAYER *player = app_state.database->get_player(player_id);
    const TEAM *due = draft->get_current_team();
    // A player already held by the team due, or by one of its affiliates, cannot be selected. An
    // earlier selection stays in place when the drop is refused.
    if (!player || !due || is_in_organization(*player, *due)) {
        show_trade_error(this, "The player is already part of your organization!");
        return PMC_NOTHING;
    }
    selected_player_id = player_id;
    mark_area_changed();
    return PMC_NOTHING;
}
