// draft_protection_view.cpp - the expansion draft's protection lists: the
// rules, a team's players on the left and its protected players on the
// right, where players are dropped to protect them.
#include "pages/manager/draft_page.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/star_panel.h"
#include "platform/input.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_random.h"

namespace {

// Gives null while there is no database. Callers therefore test the pointer before asking about
// control, commissioner rights or a league.
const HUMAN_MANAGER *protection_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The list boxes here are wired in two ways: with page_owner_callback the command goes in data and
// extra stays 0, while with DRAFT_PAGE::handle_callback data is the page pointer and extra names
// the event. Allocation does not throw, so callers test for null before filling the box.
WM_LIST_BOX *protection_list_box(int right, intptr_t data, WM_CALLBACK callback, intptr_t extra = 0)
{
    return new (std::nothrow) WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                          skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, right, 18, callback, data,
                                          extra, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
}

// Measures with the font named by the style itself, so the result matches text drawn in that
// style.
int protection_text_width(const WM_STYLE_SET *style, const char *text)
{
    return widget_text_width(resolve_widget_font(style->font_id, style->font_x_sz, style->font_y_sz), text);
}

// Takes over the object: when the grid refuses the cell, the object is deleted here, so callers
// must not touch it afterwards. Null is accepted, which lets the result of a nothrow new be passed
// straight in.
void protection_place(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (object && !grid->set_cell(column, row, object))
        delete object;
}

// The upper bound of each band is inclusive: 30 is still very low, 31 is low, 60 is medium, 61 is
// high, and everything from 76 up is very high.
const char *rating_style_name(int rating)
{
    return rating <= 30   ? "GRID_ENTRY_VERY_LOW_VALUE"
           : rating <= 45 ? "GRID_ENTRY_LOW_VALUE"
           : rating <= 60 ? "GRID_ENTRY_MEDIUM_VALUE"
           : rating <= 75 ? "GRID_ENTRY_HIGH_VALUE"
                          : "GRID_ENTRY_VERY_HIGH_VALUE";
}

}  // namespace

// A setting of 0 switches the rule off. The first test is needed for that, because a player with 0
// years would otherwise pass 0 <= 0 and vanish from the list of players to protect.
bool draft_auto_protected(int32_t pro_service_years, int32_t auto_protect_years)
{
    return auto_protect_years > 0 && pro_service_years <= auto_protect_years;
}

// One test decides about the drop, the Unprotect buttons and the submit and compile buttons, so
// that they agree. It needs a team the active manager controls, whose list is not yet submitted
// and which is not an expansion team.
bool DRAFT_PAGE::may_edit_protection(int32_t team_id) const
{
    const HUMAN_MANAGER *human = protection_human();
    // Team id 0 stands for no team chosen, and is caught before the lookup.
    const TEAM *team = team_id && app_state.database ? app_state.database->get_team(team_id) : nullptr;
    return team && human && human->can_control_team(team_id) && !team->protection_list_submitted
           && !team->expansion_team;
}

// The return value says whether the drop belonged to this view, not whether the player was
// protected. A refused drop inside the area still returns true.
bool DRAFT_PAGE::handle_protection_drop(WM_SCREEN_OBJECT *target, int32_t player_id)
{
    // drop_area is tested first because the later conditions dereference it. The drop counts if
    // the area is the target itself or if the mouse lies within its rectangle, which covers the
    // case of another object being reported as the target.
    if (!drop_area || tab_item_id != DRAFT_TAB_PROTECTION
        || !(target == drop_area || drop_area->point_in_rect(mouse_x, mouse_y)))
        return false;
    // Each lookup passes null on to the next, so a missing database, player, world or league ends
    // in the combined check below and changes nothing.
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    LEAGUE *league = database && database->world ? database->world->get_league(league_id) : nullptr;
    TEAM *team = player ? database->get_team(player->team_id) : nullptr;
    // A player of an affiliate belongs to the list of its parent.
    if (team && team->parent_team_id >= 1)
        team = database->get_team(team->parent_team_id);
    // Control and the open list are checked again: the view may be stale.
    if (!league || !team || team->league_id != league->league_id || !may_edit_protection(team->team_id))
        return true;
    // The limit is compared before the new player is flagged. With a limit of 15, the drop is
    // accepted at 14 protected players and refused at 15; with a limit of 0 every drop is refused,
    // since 0 >= 0.
    if (team->count_protected_players() >= league->expansion_protected_players)
        return true;
    // Protection is a flag on the player and not a separate list. create_protection_view finds the
    // protected players by scanning the roster for it, so the area has to be marked as changed for
    // the new row to appear.
    player->draft_protected = 1;
    mark_area_changed();
    return true;
}

// Builds the view from the current state each time: scout menu, rules, player list, protected
// players, drop area, then the holder buttons. The database and its world must exist; a team need
// not be selected, and the parts that depend on one are then left out or replaced by a notice.
void DRAFT_PAGE::create_protection_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    LEAGUE *league = world->get_league(league_id);
    if (!league)
        fatal_exit_with_message("DRAFT_PAGE::create_page - invalid league id");
    const HUMAN_MANAGER *human = protection_human();
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    // The division comes first and drops the remainder. For a width of 1000, 1000 / 3 is 333, so L
    // is 664; the player list ends there and the protected box runs from 666 to 999.
    const int L = (W / 3) * 2 - 2;

    // Scout menu.
    const int32_t scout_id = app_state.current_scouting_director_id;
    // Ids of 0 or less are not looked up, and the caption then falls back to "KSA".
    const COACH *scout = scout_id > 0 ? database->get_coach(scout_id) : nullptr;
    const std::string caption = std::string("Scouted by: ") + (scout ? scout->get_full_name().c_str() : "KSA");
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, 19, skin_style_set("PANEL_BUTTON_MENU"), caption.c_str(), MENU_BELOW,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        fatal_exit_with_message("TABLE::create_scouting_menu - unable to create filter menu");
    // The menu item carries -1 as its scout id, the same value the rating columns below compare
    // with scout_id.
    menu->add_command_item("KSA", page_owner_callback, DPC_SET_SCOUT, -1, false);
    const TEAM *own = human && human->team_id ? database->get_team(human->team_id) : nullptr;
    // The director comes from the active manager's own team, not from the team selected in the
    // view. Without such a team the id is 0 and the second menu item is left out.
    const int32_t director_id = own ? get_scouting_director_id(*own) : 0;
    if (const COACH *director = director_id > 0 ? database->get_coach(director_id) : nullptr)
        menu->add_command_item((std::string(director->get_full_name().c_str()) + " (Scouting Director)").c_str(),
                               page_owner_callback, DPC_SET_SCOUT, director_id, false);
    // Comes before the menu is added, so that it acts on what the holder row held until now and
    // not on the new menu.
    frame->hide_holder_objects();
    if (!frame->add_holder_object(menu)) {
        // The pointer is cleared along with the object, because the end of the method uses it
        // again to position the popup.
        delete menu;
        menu = nullptr;
    }

    // Rules grid.
    static const int16_t ONE[] = {1}, EVEN[] = {1, 1};
    WM_GRID *rules = create_grid_with_background(content, 0, 0, L, 104, 20, 1, ONE,
                                                 skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                 skin_style_set("TABLE_SCROLLBAR"));
    TEAM *team = selected_team_id ? database->get_team(selected_team_id) : nullptr;
    if (rules) {
        content->add_child(rules, true);
        rules->set_cell_text(0, 0, "Select Team:", skin_style_set("GRID_TITLE_LEFT"));
        // The column layout is changed several times while this grid is filled, each time before
        // the rows that need it. Moving a set_cell call across one of these changes would place it
        // under another layout.
        rules->set_column_widths(2, EVEN);
        if (WM_LIST_BOX *list = protection_list_box(0, reinterpret_cast<intptr_t>(this), DRAFT_PAGE::handle_callback,
                                                    DRAFT_CALLBACK_SELECT_TEAM)) {
            // Value 0 matches selected_team_id when nothing is chosen, so the same select call
            // below serves both cases.
            list->append_item("Select Team", 0);
            PTRARRAY teams;
            league->get_teams(&teams, true);
            // Expansion teams are left out because may_edit_protection refuses them as well.
            for (int32_t i = 0; i < teams.count(); ++i)
                if (const TEAM *entry = teams.get_as<TEAM>(i); entry && !entry->expansion_team)
                    list->append_item(entry->get_name(true).c_str(), entry->team_id);
            // Goes by the team that was found, not by the stored id: an id that no longer leads to
            // a team shows "Select Team".
            list->select_item_by_value(team ? selected_team_id : 0, true);
            protection_place(rules, 0, 1, list);
        }
        rules->set_column_widths(1, ONE);
        rules->set_cell_text(0, 2, "Expansion Draft Protection Rules", skin_style_set("GRID_TITLE_LEFT"));
        // The rules' long labels take the wider share.
        static const int16_t LABELLED[] = {3, 2};
        rules->set_column_widths(2, LABELLED);
        // Outside an online league the rules are open to everyone. In an online league the boxes
        // still show the values, but only a commissioner can change them.
        const bool enabled = !world->online_league || (human && human->is_commissioner());
        rules->set_cell_text(0, 3, "Number of protected Players per Team", skin_style_set("PANEL_PROFILE_LABEL"));
        if (WM_LIST_BOX *list = protection_list_box(0, DPC_SET_PROTECTED_PLAYERS, page_owner_callback)) {
            // The item values are the rule values themselves: "1 Player" carries 1 and "No
            // Players" carries 0, so the stored setting can be selected directly.
            list->append_item("No Players", 0);
            for (int n = 1; n <= 60; ++n)
                list->append_item((std::to_string(n) + (n == 1 ? " Player" : " Players")).c_str(), n);
            list->select_item_by_value(league->expansion_protected_players, true);
            list->set_enabled(enabled);
            protection_place(rules, 1, 3, list);
        }
        rules->set_cell_text(0, 4, "Auto-protect Players w/ less than X Pro Service Years",
                             skin_style_set("PANEL_PROFILE_LABEL"));
        if (WM_LIST_BOX *list = protection_list_box(0, DPC_SET_AUTO_PROTECT_YEARS, page_owner_callback)) {
            list->append_item("No Auto-Protect", 0);
            for (int n = 1; n <= 6; ++n)
                list->append_item((std::to_string(n) + (n == 1 ? " Year" : " Years")).c_str(), n);
            list->select_item_by_value(league->expansion_auto_protect_years, true);
            list->set_enabled(enabled);
            protection_place(rules, 1, 4, list);
        }
    }

    // The team's players, less those the auto-protection covers.
    if (team) {
        // Called before team->players is read, here and again for the protected box below. Keep
        // this order in both places.
        team->get_organization_roster();
        PTRARRAY shown;
        for (int32_t i = 0; i < team->players.count(); ++i)
            if (auto *player = team->players.get_as<PLAYER>(i))
                if (!draft_auto_protected(player->pro_service_years, league->expansion_auto_protect_years))
                    shown.add(player);
        // player_list is set only when a team is selected. The panel starts at 108, just below the
        // rules grid that ends at 104.
        player_list = new (std::nothrow)
            PLAYER_LIST_PANEL(0, 108, L, H - 1, PLAYER_LIST_MINOR_LEAGUES, shown, league_id, frame, false, 0);
        if (player_list)
            content->add_child(player_list, true);
    }

    // Protected players box.
    auto *back = new WM_SCRIPT(skin_style_set("BOX_STATS"), L + 2, 0, W - 1, H - 1, "");
    content->add_child(back, true);
    auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS"), L + 2, 0, W - 1, H - 1, "");
    content->add_child(box, true);
    VOND_STRING title;
    title.set((std::string(team ? team->get_name(true).c_str() : "") + " Protected Players").c_str());
    title.to_upper();
    auto *title_label = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 0, -1, 20, title.c_str());
    // Clears both alignment bits before setting the left one, so the label cannot end up with
    // both; the other flags keep their values.
    title_label->label_flags = (title_label->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    box->add_child(title_label, true);
    static const int16_t FIRST[] = {1};
    auto *grid = new WM_GRID(4, 24, box->width - 4, box->height - 2, 20, 1, FIRST, skin_style_set("GRID_BLANK"),
                             skin_style_set("TABLE_SCROLLBAR"));
    grid->maximum_row_count = -1;
    box->add_child(grid, true);
    if (!team) {
        grid->set_cell_text(0, 0, "No team!", skin_style_set("VERDANA_BLACK"));
    } else {
        grid->set_cell_text(0, 0, "DRAG & DROP PLAYERS BELOW TO PROTECT THEM!",
                            skin_style_set("GRID_ENTRY_BUTTON_BOLD_RED"));
        grid->set_row_height(20 - grid->get_cell_style().y_spacing);
        // The button column is wide enough for "Unprotect" in the narrow
        // box of a 1024 pixel screen.
        static const int16_t COLUMNS[] = {4, 1, -4, 2, 2, 3};
        // Six columns are laid out, but column 2 gets no cell. That is why the headings and cells
        // below jump from 1 to 3, with the button in column 5.
        grid->set_column_widths(6, COLUMNS);
        grid->set_cell_text(0, 1, "Player", skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
        grid->set_cell_text(1, 1, "Pos", skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
        grid->set_cell_text(3, 1, "Overall", skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
        grid->set_cell_text(4, 1, "Potential", skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
        const bool editable = may_edit_protection(team->team_id);
        // Ratings are relative to a league. The manager's own league is used if there is one,
        // otherwise the league of this draft.
        const int32_t rating_league = human && human->league_id ? human->league_id : league->league_id;
        team->get_organization_roster();
        // Rows 0 and 1 hold the hint and the headings. The counter moves on only for players that
        // are listed, so skipped ones leave no gaps.
        int row = 2;
        for (int32_t i = 0; i < team->players.count(); ++i) {
            auto *player = team->players.get_as<PLAYER>(i);
            if (!player || !player->draft_protected)
                continue;
            // The style is kept in a variable because the name is also measured with it. A button
            // 120 wide with gaps of 4 and -1 leaves 120 - 4 - 0 - 2 = 114 for text, so a name 115
            // wide is shortened; a negative gap counts as 0.
            const WM_STYLE_SET *name_style = skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON");
            WM_BUTTON *name = grid->set_cell_button(0, row, player->get_full_name().c_str(), name_style,
                                                    APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                                    player->player_id, BUTTON_ON_RELEASE);
            // A name too long for the narrow box gives way to the initial
            // and last name, which a person still reads, rather than being cut.
            if (name && name_style
                && protection_text_width(name_style, name->get_caption())
                       > name->width - std::max<int>(0, name->left_gap) - std::max<int>(0, name->right_gap) - 2)
                name->set_caption(player->get_initial_and_last_name(true).c_str());
            grid->set_cell_text(1, row, draft_position_abbreviation(player->get_position_or_role()),
                                skin_style_set("VERDANA_BLACK"));
            // Tells the button below whether columns 3 and 4 are occupied.
            bool rated = true;
            // With scouting in use and the scout id at -1, dashes take the place of both ratings,
            // whatever the display setting.
            if (world->use_scouts && scout_id == -1) {
                grid->set_cell_text(3, row, "-", skin_style_set("VERDANA_BLACK"));
                grid->set_cell_text(4, row, "-", skin_style_set("VERDANA_BLACK"));
            } else if (world->overall_rating_display == 1 || world->overall_rating_display == 0) {
                // The second argument separates the two values: true gives the overall rating and
                // false the potential.
                const int overall = player->get_ability_rating(rating_league, true);
                const int potential = player->get_ability_rating(rating_league, false);
                // Display setting 1 writes numbers coloured by band, and 0 draws stars. Other
                // settings never reach this point.
                if (world->overall_rating_display == 1) {
                    grid->set_cell_text(3, row, std::to_string(overall).c_str(),
                                        get_style_set("", rating_style_name(overall), nullptr));
                    grid->set_cell_text(4, row, std::to_string(potential).c_str(),
                                        get_style_set("", rating_style_name(potential), nullptr));
                } else {
                    protection_place(grid, 3, row,
                                     new (std::nothrow) STAR_PANEL(true, skin_style_set("VERDANA_BLACK"), false,
                                                                   rating_to_stars(overall)));
                    protection_place(grid, 4, row,
                                     new (std::nothrow) STAR_PANEL(false, skin_style_set("VERDANA_BLACK"), false,
                                                                   rating_to_stars(potential)));
                }
            } else {
                // Without rating cells the Unprotect button moves forward to column 3.
                rated = false;
            }
            // The player id travels with the command, so the owner knows whom to unprotect.
            if (editable)
                grid->set_cell_button(rated ? 5 : 3, row, "Unprotect", skin_style_set("PANEL_BUTTON_SMALL"),
                                      page_owner_callback, DPC_UNPROTECT, player->player_id, BUTTON_ON_RELEASE);
            ++row;
        }
        // Back to one column, so that the sentence below has the full width.
        grid->set_column_widths(1, FIRST);
        std::string count = "%n players protected. Maximum is %m!";
        // Both markers are in the literal, so find succeeds each time, and the digits put in first
        // cannot be mistaken for the second marker. With 3 players and a limit of 15 the text
        // reads "3 players protected. Maximum is 15!".
        count.replace(count.find("%n"), 2, std::to_string(team->count_protected_players()));
        count.replace(count.find("%m"), 2, std::to_string(league->expansion_protected_players));
        // Goes into the row after the last listed player, or into row 2 when nobody is protected.
        grid->set_cell_text(0, row, count.c_str(), skin_style_set("VERDANA_BLACK"));
    }

    // The drop area lies over the box.
    auto *area = new WM_SCRIPT(skin_style_set("BLANK"), L + 2, 0, W - 1, H - 1, "");
    // Has the same rectangle as the box and is added after it. It is made even without a team, and
    // handle_protection_drop uses this pointer both as a possible target and for the mouse
    // position.
    content->add_child(area, true);
    drop_area = area;

    if (team && may_edit_protection(team->team_id)) {
        // Both buttons differ only in text and command, so one loop makes them. A button the frame
        // does not accept still belongs to this method and is deleted.
        for (auto [text, command] : {std::pair<const char *, int32_t>{"SUBMIT PROTECTION LIST", DPC_SUBMIT_PROTECTION},
                                     {"Ask Manager to compile list", DPC_COMPILE_PROTECTION}}) {
            auto *button = new WM_BUTTON(command, page_owner_callback, 0, 0, -1, 19, skin_style_set("PANEL_BUTTON"),
                                         text, nullptr, 0);
            if (!frame->add_holder_button(button))
                delete button;
        }
    }
    // The layout runs once, after the menu and the buttons are all in the row.
    frame->layout_holder_objects();
    // Follows the layout, because the popup opens below the menu and the menu's place is settled
    // only then.
    if (menu)
        menu->position_popup();
}
