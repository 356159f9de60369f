// player_holder_row.cpp - the player page's holder row: the browse buttons,
// "Scouted by", "Action", the position, uniform and picture menus, the note
// or shortlist button and "Compare".
#include "pages/player/player_page.h"

#include <algorithm>
#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/people/person_picture_actions.h"
#include "pages/world_editors/nation_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Builds the row's buttons and menus on the heap and offers them to the panel frame, deleting
// those it refuses. create_page calls create_browse_buttons first, then create_holder_row, then
// fit_browse_buttons, which has to come last because it measures the finished row. Widgets held in
// page members are set to null when refused, so later code can test them. Most controls send their
// command to the page, while "Action" goes to the application-wide handler. The helpers at the top
// size a widget from its caption, and free_uniform_numbers supplies the entries of the uniform
// menu.
constexpr int HOLDER_TEXT_PADDING = 16, HOLDER_HEIGHT_PADDING = 8;
constexpr int BROWSE_BUTTON_WIDTH = 120;

// A positive fixed_width overrides the measured width, which keeps the browse buttons equal
// however long the names are. Returns nullptr when allocation fails, so callers must test the
// result.
WM_BUTTON *holder_button(const char *style_name, const char *caption, intptr_t command, intptr_t extra,
                         int fixed_width = 0, WM_CALLBACK callback = page_owner_callback)
{
    const WM_STYLE_SET *style = get_style_set(nullptr, style_name);
    int text_width = 0, text_height = 0;
    measure_text(style, caption, &text_width, &text_height);
    const int width = fixed_width > 0 ? fixed_width : text_width + HOLDER_TEXT_PADDING;
    // The geometry starts at 0, so the far edges are size minus one: a caption 60 wide and 14 high
    // gives a right edge of 75 and a bottom edge of 21.
    return new (std::nothrow)
        WM_BUTTON(command, callback, 0, 0, width - 1, text_height + HOLDER_HEIGHT_PADDING - 1, style, caption,
                  nullptr, extra);
}

// Sized like holder_button but without a fixed width, so the menu's button grows with its caption.
// It also returns nullptr on a failed allocation, and callers must check before adding items.
WM_MENU *holder_menu(const char *style_name, const char *caption, int direction)
{
    const WM_STYLE_SET *style = get_style_set(nullptr, style_name);
    int text_width = 0, text_height = 0;
    measure_text(style, caption, &text_width, &text_height);
    return new (std::nothrow)
        WM_MENU(0, 0, text_width + HOLDER_TEXT_PADDING - 1, text_height + HOLDER_HEIGHT_PADDING - 1, style, caption,
                direction, get_style_set(nullptr, "PANEL_MENU_POPUP"), get_style_set(nullptr, "PANEL_MENU_ITEM"),
                get_style_set(nullptr, "PANEL_MENU_ITEM_ALTERNATE"), get_style_set(nullptr, "PANEL_MENU_SEPARATOR"),
                nullptr, nullptr, nullptr);
}

// A sub-menu with the right arrow as its icon.
WM_MENU *arrow_submenu(WM_MENU *menu, const char *caption, bool separator_before)
{
    WM_MENU *sub_menu = menu->add_submenu(caption, separator_before);
    if (!sub_menu)
        return nullptr;
    // The arrow is optional: if the skin has no such image, the sub-menu is still returned and
    // usable.
    if (const IMAGE *arrow = get_skin_image("MENU_ARROW_RIGHT")) {
        sub_menu->set_image(arrow);
        // The new flag is added to the present ones, so the flags the sub-menu was created with
        // stay set.
        sub_menu->set_draw_flags(sub_menu->button_flags | BUTTON_ICON_RIGHT);
    }
    return sub_menu;
}

// The value travels with the command, so one command can serve a whole menu: PP_SET_POSITION
// carries 2 to 13, and PP_SET_UNIFORM carries the number itself.
void add_page_item(WM_MENU *menu, const char *caption, intptr_t command, intptr_t value = 0, bool separator = false)
{
    menu->add_command_item(caption, page_owner_callback, command, value, separator);
}

// A holder object the frame would not take is deleted; a frame without a
// holder row keeps nothing.
void add_to_holder(PANEL_FRAME *frame, WM_BUTTON *button, bool as_object)
{
    // The caller is not told of a refusal and must not use the button afterwards. Code that stores
    // a widget in a member therefore does its own add and clears the member.
    if (!(as_object ? frame->add_holder_object(button) : frame->add_holder_button(button)))
        delete button;
}

// Gives an empty string when there is no report, so a caption simply ends after the scout's name.
// A scout_id of -1 looks up the KSA report.
std::string report_date_suffix(const DATABASE &database, int32_t scout_id, int32_t player_id)
{
    const SCOUTING_REPORT *report = database.find_scouting_report(scout_id, player_id);
    if (!report)
        return "";
    return std::string(" - Published: ") + format_date(report->scouting_date, 2, nullptr);
}

const HUMAN_MANAGER *page_user(const DATABASE &database)
{
    return database.active_human_manager;
}

}  // namespace

void PLAYER_PAGE::create_browse_buttons()
{
    // A player who is not in the list has position -1 and gets no browse buttons, although
    // get_next_browse_player would still answer with the first entry.
    if (!browse_list || browse_position < 0)
        return;
    const PLAYER *shown = app_state.database ? app_state.database->get_player(player_id) : nullptr;
    // The browse getters wrap around, so in a list of one the next player is the shown one.
    // Comparing the pointers avoids a button that leads back to the same page.
    if (PLAYER *next = get_next_browse_player(); next && next != shown) {
        const std::string caption = std::string(next->get_initial_and_last_name(true).c_str()) + " >>";
        if (WM_BUTTON *button = holder_button("PANEL_BUTTON_SMALL", caption.c_str(), PP_NEXT_PLAYER, 0,
                                              BROWSE_BUTTON_WIDTH)) {
            button->set_draw_flags(BUTTON_CAPTION_LEFT);
            // The member is set only when the frame accepts the button, so fit_browse_buttons
            // cannot reach a deleted one.
            next_button = frame->add_holder_object(button) ? button : nullptr;
            if (!next_button)
                delete button;
        }
    }
    // In a list of two, both buttons name the same other player, because each direction wraps to
    // the only other entry.
    if (PLAYER *previous = get_previous_browse_player(); previous && previous != shown) {
        const std::string caption = "<< " + std::string(previous->get_initial_and_last_name(true).c_str());
        if (WM_BUTTON *button = holder_button("PANEL_BUTTON_SMALL", caption.c_str(), PP_PREVIOUS_PLAYER, 0,
                                              BROWSE_BUTTON_WIDTH)) {
            button->set_draw_flags(BUTTON_CAPTION_RIGHT);
            previous_button = frame->add_holder_object(button) ? button : nullptr;
            if (!previous_button)
                delete button;
        }
    }
}

void PLAYER_PAGE::fit_browse_buttons()
{
    const WM_SCREEN_OBJECT *row = frame->holder_row();
    if (!row || (!next_button && !previous_button))
        return;
    // Starting from the right edge means an empty row counts as fitting.
    int leftmost = row->x + row->width;
    for (LLIST_NODE *node = row->child_list().first; node; node = node->next)
        leftmost = std::min<int>(leftmost, static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))->x);
    // A child that begins left of the row's own left edge shows that the row has overflowed; only
    // then do the browse buttons move up into the title bar.
    if (leftmost >= row->x)
        return;
    constexpr int GAP = 4;
    const int title_height = style_constant_or("PANEL_FRAME_TITLE_HEIGHT", 26);
    int right = frame->x + frame->width - GAP;
    // The next button is placed first and so ends up rightmost. With a frame at x 0, 1000 wide,
    // and buttons 120 wide, it lands at 876 and the previous one at 752.
    for (WM_BUTTON *button : {next_button, previous_button}) {
        // The row must let go of the button before the frame adopts it as a direct child; a button
        // the row does not release stays where it is.
        if (!button || !frame->remove_holder_object(button))
            continue;
        frame->add_child(button, false);
        button->move_to(right - button->width, frame->y + (title_height - button->height) / 2);
        button->show(false);   // the row hid it when it let go
        right -= button->width + GAP;
    }
}

void PLAYER_PAGE::create_holder_row()
{
    // create_page has already returned if the database or the player is missing, so neither is
    // tested again here.
    PLAYER *player = app_state.database->get_player(player_id);
    const DATABASE &database = *app_state.database;
    const WORLD *world = database.world.get();
    if ((tab_id == PLAYER_VIEW_PROFILE || tab_id == PLAYER_VIEW_RATINGS) && world && world->use_scouts)
        create_scouting_menu(*player);
    // The player id goes along as the extra value, since the global handler, not this page,
    // receives the command.
    WM_BUTTON *action = holder_button("PANEL_ACTION_BUTTON", "Action", COMMAND_OPEN_PLAYER_ACTION_MENU, player_id,
                                      0, APP_FRAMEWORK::global_handle_callback);
    if (!action)
        fatal_exit_with_message("PLAYER_PAGE::create_page - unable to create a button");
    add_to_holder(frame, action, false);
    create_additional_holder_area_menus(*player);
    create_picture_menu(*player);
    const HUMAN_MANAGER *user = page_user(database);
    const bool has_note = user && std::any_of(user->notes.begin(), user->notes.end(),
                                              [this](const auto &note) { return note->player_id == player_id; });
    const char *caption = "Shortlist";
    int32_t command = PP_SHORTLIST;
    // A note outranks the shortlist: a player who has both shows "View/Edit Note". Caption and
    // command must change together, or the button would do something other than it says.
    if (has_note) {
        caption = "View/Edit Note";
        command = PP_VIEW_NOTE;
    } else if (user && user->is_on_shortlist(player_id)) {
        caption = "Unshortlist";
        command = PP_UNSHORTLIST;
    }
    WM_BUTTON *note = holder_button("PANEL_BUTTON", caption, command, 0);
    WM_BUTTON *compare = holder_button("PANEL_BUTTON", "Compare", PP_COMPARE, 0);
    if (!note || !compare)
        fatal_exit_with_message("PLAYER_PAGE::create_page - unable to create a button");
    // Set before the button is offered to the frame, because add_to_holder may delete it.
    compare->set_tooltip("Compare this player to another player.");
    add_to_holder(frame, note, false);
    add_to_holder(frame, compare, false);
}

void PLAYER_PAGE::create_scouting_menu(PLAYER &player)
{
    const DATABASE &database = *app_state.database;
    const int32_t scout_id = app_state.local_user.ratings_scout;
    // Ids of zero or below, and ids with no coach, are shown as KSA and use its report date.
    // choose_ratings_scout has already settled the id by the time this runs.
    const COACH *scout = scout_id > 0 ? database.get_coach(scout_id) : nullptr;
    std::string caption = "Scouted by: ";
    caption += scout ? scout->get_full_name(false).c_str() : "KSA";
    caption += report_date_suffix(database, scout ? scout_id : -1, player.player_id);
    scouting_menu = holder_menu("PANEL_BUTTON_MENU", caption.c_str(), MENU_BELOW);
    if (!scouting_menu)
        fatal_exit_with_message("TABLE::create_scouting_menu - unable to create filter menu");
    add_page_item(scouting_menu, ("KSA" + report_date_suffix(database, -1, player.player_id)).c_str(),
                  PP_SCOUT_AGENCY);
    const HUMAN_MANAGER *user = page_user(database);
    const TEAM *team = user ? database.get_team(user->team_id) : nullptr;
    const int32_t director_id = team ? get_scouting_director_id(*team) : 0;
    const COACH *director = director_id > 0 ? database.get_coach(director_id) : nullptr;
    // The director is listed only when he has a report on this player, so the item never leads to
    // missing ratings.
    if (director && database.find_scouting_report(director_id, player.player_id)) {
        const std::string item = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)"
                                 + report_date_suffix(database, director_id, player.player_id);
        // The coach id is folded into the command number itself: id 37 sends PP_SCOUT_FIRST + 37.
        add_page_item(scouting_menu, item.c_str(), PP_SCOUT_FIRST + director_id, 0, true);
    }
    if (!frame->add_holder_object(scouting_menu)) {
        delete scouting_menu;
        scouting_menu = nullptr;
    }
}

void PLAYER_PAGE::create_additional_holder_area_menus(PLAYER &player)
{
    const DATABASE &database = *app_state.database;
    const HUMAN_MANAGER *user = page_user(database);
    const bool may_control = user && (user->can_control_team(player.team_id) || user_has_commissioner_rights());
    if (!may_control)
        return;
    WM_MENU *positions = holder_menu("PANEL_ACTION_BUTTON", "Set Position to...", MENU_ABOVE);
    if (!positions)
        fatal_exit_with_message(
            "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    static const char *const POSITION_CODES[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // Code 1 is left out, so code 2 maps to index 0, "C", and code 13 to index 11, "CL". The
    // separator at 11 sets the pitching roles apart.
    for (int code = 2; code <= 13; ++code)
        add_page_item(positions, POSITION_CODES[code - 2], PP_SET_POSITION, code, code == 11);
    holder_area_menu = positions;
    if (!frame->add_holder_button(positions)) {
        delete positions;
        holder_area_menu = nullptr;
    }
    // Free numbers are worked out from a roster, so a player without a team gets no uniform menu.
    const TEAM *team = player.team_id >= 1 ? database.get_team(player.team_id) : nullptr;
    if (!team)
        return;
    WM_MENU *uniforms = holder_menu("PANEL_ACTION_BUTTON", "Set Uniform #", MENU_ABOVE);
    if (!uniforms)
        fatal_exit_with_message(
            "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    // Ten sub-menus cover 0 to 99, which keeps each list to ten entries or fewer.
    for (int first = 0; first < 100; first += 10) {
        const std::string caption =
            "Range " + std::to_string(first) + " to " + std::to_string(first + 9) + " ... ";
        WM_MENU *range = arrow_submenu(uniforms, caption.c_str(), false);
        if (!range)
            continue;
        for (int number : free_uniform_numbers(database, *team, player, first))
            add_page_item(range, std::to_string(number).c_str(), PP_SET_UNIFORM, number);
    }
    // From here the member refers to the uniform menu; the position menu, if accepted, stays in
    // the row without it.
    holder_area_menu = uniforms;
    if (!frame->add_holder_button(uniforms)) {
        delete uniforms;
        holder_area_menu = nullptr;
    }
}

// Offered without the control test that guards the position and uniform menus.
void PLAYER_PAGE::create_picture_menu(PLAYER &player)
{
    picture_menu = make_person_picture_menu(player, PLAYER_PICTURE_PAGE);
    if (!frame->add_holder_button(picture_menu)) {
        delete picture_menu;
        picture_menu = nullptr;
    }
}

// Lists the numbers from first to first + 9 that no teammate wears. With first 20 and teammates
// wearing 21 and 27, the result is 20, 22 to 26, 28 and 29.
std::vector<int> free_uniform_numbers(const DATABASE &database, const TEAM &team, const PLAYER &player, int first)
{
    bool is_worn[10] = {};
    for (int32_t id : team.roster) {
        const PLAYER *wearer = id > 0 ? database.get_player(id) : nullptr;
        // The player's own number is not counted as worn, so it remains on offer. The range test
        // also keeps the index within the ten flags.
        if (wearer && wearer != &player && wearer->uniform_number >= first && wearer->uniform_number < first + 10)
            is_worn[wearer->uniform_number - first] = true;
    }
    std::vector<int> numbers;
    for (int i = 0; i < 10; ++i)
        if (!is_worn[i])
            numbers.push_back(first + i);
    return numbers;
}
