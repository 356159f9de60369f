// park_page.cpp - the ballpark page's link values, frame, tabs, holder
// menus, park selector and its page-wide commands.
#include "pages/world_editors/park_page.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

namespace {

// Read afresh from app_state on each call and possibly null, so callers test the result before
// using it.
DATABASE *database()
{
    return app_state.database;
}

// The caller has to hand the new menu to the frame or delete it; add_holder_menus does one or the
// other.
WM_MENU *new_holder_menu(const char *caption)
{
    return new WM_MENU(0, 0, 159, 19, skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_ABOVE, skin_style_set("PANEL_MENU_POPUP"),
                       skin_style_set("PANEL_MENU_ITEM"), skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"),
                       nullptr, nullptr, nullptr);
}

}  // namespace

// The park member is not set here; choose_park finds it from park_id when create_page runs.
PARK_PAGE::PARK_PAGE(PAGE_MANAGER *page_manager, int32_t id, int32_t tab, int32_t pictures)
    : PAGE_BASE(page_manager, PARK_PAGE_ID), park_id(id), picture_set(pictures), tab_id(tab)
{
    // Loads with false, the day set, whatever picture_set says. create_page loads again with the
    // set that is really selected.
    if (PARK *shown = database() && park_id > 0 ? database()->get_park(park_id) : nullptr)
        shown->load_picture(false);
    find_weather_nation();
}

// Reads the three values in the order write_to_page_link puts them; change both together. The
// first failed read skips the remaining ones. The tab is not part of the link.
PARK_PAGE::PARK_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link) : PAGE_BASE(page_manager, PARK_PAGE_ID)
{
    link.swap_bytes = false;
    if (!link.get_int32(&link_word) || !link.get_int32(&park_id) || !link.get_int32(&picture_set))
        error_msgbox("PARK_PAGE::PARK_PAGE - unable to read user id from page link");
    // As every caller with arguments does: the profile, and the nation found
    // from the park's teams.
    find_weather_nation();
}

// Two pages are equal when park, tab and picture set all match. A page of another type makes the
// cast null and compares unequal. link_word and the weather nation are left out of the comparison.
bool PARK_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const PARK_PAGE *>(other);
    return shown && shown->park_id == park_id && shown->tab_id == tab_id && shown->picture_set == picture_set;
}

bool PARK_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(link_word) || !device->put_int32(park_id) || !device->put_int32(picture_set))
        fatal_exit_with_message("PARK_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// The nation of the league of the last team that plays in the park.
void PARK_PAGE::find_weather_nation()
{
    // Set first, so that every way out without a league leaves the default in place: no database,
    // no world, no team in the park or an unknown league.
    weather_nation_id = PARK_DEFAULT_WEATHER_NATION;
    DATABASE *shown = database();
    if (!shown || !shown->world)
        return;
    // The loop has no break, so the highest index wins: if teams 2 and 7 both play in the park,
    // the league of team 7 decides.
    const TEAM *last = nullptr;
    for (int32_t i = 0; i < shown->teams.count(); ++i)
        if (const TEAM *team = shown->teams.get(i); team && team->park_id == park_id)
            last = team;
    if (const LEAGUE *league = last ? shown->world->get_league(last->league_id) : nullptr)
        weather_nation_id = league->nation_id;
}

// Looks the park up by id, then falls back to the first slot of the park list. With park_id 40 and
// no such park, slot 0 is shown and park_id takes that park's id. Without a database, or with no
// parks, park stays null, and the rest of the page must cope with that.
void PARK_PAGE::choose_park()
{
    DATABASE *shown = database();
    park = shown ? shown->get_park(park_id) : nullptr;
    if (!park && shown && shown->parks.count() > 0) {
        park = shown->parks.get(0);
        if (park)
            park->load_picture(picture_set == 1);
    }
    // Keeps park_id in step with the park shown, because the selector, the tab change, the page
    // link and equal_values all use the id.
    if (park)
        park_id = park->park_id;
}

// Builds in a fixed order: the park first, since the frame title and the views need it, then the
// frame, the view for the tab, and last the objects of the holder row. A missing park still gives
// a frame with an empty title and the Action menu.
bool PARK_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared first so that a part this build leaves out does not keep a pointer from an earlier
    // build.
    frame = nullptr;
    picture_overlay = nullptr;
    left_grid = right_grid = nullptr;
    action_menu = import_export_menu = nullptr;
    choose_park();
    if (park)
        park->load_picture(picture_set == 1);
    PANEL_FRAME_TAB tabs[4];
    init_panel_frame_tab(&tabs[0], "Park Profile", 0, PARK_TAB_PROFILE);
    init_panel_frame_tab(&tabs[1], "Pictures & Coordinates", 0, PARK_TAB_PICTURES);
    init_panel_frame_tab(&tabs[2], "Ball Locations", 0, PARK_TAB_BALL_LOCATIONS);
    init_panel_frame_tab(&tabs[3], "Weather", 0, PARK_TAB_WEATHER);
    // The nothrow form returns null instead of throwing, which is what lets the check below report
    // the failure. Clicking a tab comes back to handle_page as PARK_TAB_COMMAND.
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(),
                                           park ? park->name.c_str() : "", tabs, 4, tab_id, PANEL_FRAME_HOLDER_ROW,
                                           nullptr, page_owner_callback, PARK_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("PARK_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    if (park) {
        switch (tab_id) {
        case PARK_TAB_WEATHER:
            create_weather_view();
            break;
        case PARK_TAB_PICTURES:
        // Both tabs share one view, and the flag tells it to show the ball locations. A tab id
        // that matches no case gets the profile.
        case PARK_TAB_BALL_LOCATIONS:
            create_coordinates_view(tab_id == PARK_TAB_BALL_LOCATIONS);
            break;
        default:
            create_profile_view();
            break;
        }
    }
    if (park && (tab_id == PARK_TAB_PICTURES || tab_id == PARK_TAB_BALL_LOCATIONS)) {
        auto *pictures = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                         skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 239, 18, page_owner_callback,
                                         PP_PICTURE_SET, 0, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                         skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"), skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
        // The item values are the picture_set values themselves, 0 for day and 1 for night.
        // handle_page reads the selected value straight back.
        pictures->append_item("Day Picture & Coordinates", 0);
        pictures->append_item("Night Picture & Coordinates", 1);
        pictures->select_item_by_value(picture_set, true);
        frame->add_holder_object(pictures);
    }
    if (park) {
        auto *earth = new WM_BUTTON(PP_SHOW_IN_GOOGLE_EARTH, page_owner_callback, 0, 0, 99, 19, skin_style_set("PANEL_BUTTON"),
                                    "SHOW IN GOOGLE EARTH",
                                    "Shows the park in Google Earth (if Google Earth is installed and coordinates "
                                    "are set properly)");
        frame->add_holder_button(earth);
    }
    add_holder_menus();
    // Runs after the list, the button and the menus have been added, so that the layout covers
    // them all.
    frame->layout_holder_objects();
    return true;
}

// Both menus are created first; which ones reach the frame depends on whether there is a park.
void PARK_PAGE::add_holder_menus()
{
    import_export_menu = new_holder_menu("Import / Export");
    struct ITEM {
        const char *caption;
        int32_t command;
        bool separator;
    };
    static constexpr ITEM FILE_ITEMS[] = {{"Export this park's data to a file", PP_EXPORT_PARK, false},
                                          {"Export all ballparks", PP_EXPORT_ALL, false},
                                          {"Manually import data from file into this park", PP_IMPORT_PARK, true},
                                          {"Auto-import data from file into this park", PP_AUTO_IMPORT_PARK, true},
                                          {"Auto-import all ballparks", PP_AUTO_IMPORT_ALL, false}};
    static constexpr ITEM ACTION_ITEMS[] = {
        {"Add new park", PP_ADD_PARK, false},
        {"Assign coordinates & ball locations to all parks", PP_ASSIGN_COORDINATES, true},
        {"Reset coordinates & ball locations", PP_RESET_COORDINATES, false},
        {"Copy coordinates & ball locations", PP_COPY_COORDINATES, false},
        {"Paste coordinates & ball locations", PP_PASTE_COORDINATES, false},
        {"Assign neutral park factors to all parks", PP_NEUTRAL, true},
        {"Randomize park factors of this park", PP_RANDOMIZE, false}};
    action_menu = new_holder_menu("Action");
    if (park) {
        for (const ITEM &item : FILE_ITEMS)
            import_export_menu->add_command_item(item.caption, page_owner_callback, item.command, 0, item.separator);
        for (const ITEM &item : ACTION_ITEMS) {
            WM_BUTTON *entry =
                action_menu->add_command_item(item.caption, page_owner_callback, item.command, 0, item.separator);
            // Paste is greyed out when nothing has been copied, judged at the moment the menu is
            // built.
            if (entry && item.command == PP_PASTE_COORDINATES)
                entry->set_enabled(clipboard_filled);
        }
        frame->add_holder_button(import_export_menu);
    } else {
        // No park to act on: only a new one can be made.
        action_menu->add_command_item("Add new park", page_owner_callback, PP_ADD_PARK, 0, false);
        // The menu was never given to the frame, so it is deleted here, and the member is cleared
        // so that nothing uses it afterwards.
        delete import_export_menu;
        import_export_menu = nullptr;
    }
    frame->add_holder_button(action_menu);
}

// Rows 0 and 1 of a tab's left grid; the next row.
int PARK_PAGE::add_park_selector(WM_GRID *grid, int row)
{
    // Each row++ uses the current row and then moves on, so a call with row 0 fills rows 0 and 1
    // and returns 2.
    grid->set_cell_text(0, row++, "Select Ballpark to edit", skin_style_set("GRID_TITLE_LEFT"));
    std::vector<PARK *> parks;
    DATABASE *shown = database();
    // Testing shown first keeps a null database from being dereferenced. The limit applies to
    // slots, not to listed parks: empty and deleted slots count towards PARK_SELECTOR_SLOTS, and
    // parks beyond it are not offered.
    for (int32_t i = 0; shown && i < std::min(shown->parks.count(), PARK_SELECTOR_SLOTS); ++i)
        if (PARK *entry = shown->parks.get(i); entry && !entry->deleted)
            parks.push_back(entry);
    std::stable_sort(parks.begin(), parks.end(), [](const PARK *left, const PARK *right) {
        if (left->name.length() == 0 || right->name.length() == 0)
            return false;
        // strcmp goes by character codes, so capitals come before small letters: "Zoo Field" sorts
        // ahead of "arena".
        return std::strcmp(left->name.c_str(), right->name.c_str()) < 0;
    });
    auto *selector = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                     skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 199, 18, page_owner_callback,
                                     PP_SELECT_PARK, 0, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                     skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"), skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
    // Parks without a name are left out. The value of each item is the park id, which
    // PP_SELECT_PARK takes as the new park_id.
    for (const PARK *entry : parks)
        if (entry->name.length() > 0)
            selector->append_item(entry->name.c_str(), entry->park_id);
    selector->select_item_by_value(park_id, true);
    grid->set_cell(0, row++, selector);
    return row;
}

// Passes tab_id along so that the help can differ by tab.
void PARK_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, PARK_PAGE_ID, tab_id);
}

// Commands from 20000000 to 30000100, both included, are help page ids: 20000005 opens that help
// page and never reaches handle_page. Page commands must therefore stay outside this range.
int PARK_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Only opens the box and returns. The action belongs in the case for ok_command, which arrives
// later as a separate command; -5 is the command that merely removes the dialog.
void PARK_PAGE::ask(const char *text, int32_t ok_command)
{
    VOND_STRING title, question;
    title.set("Question");
    question.set(text);
    show_ok_cancel_box(this, ok_command, title, question, -1, -5);
}

// The order of the tests matters. Tab changes, -5 and adding a park work without a park;
// everything after the null check may rely on one. The rest is shared out by numeric ranges, so a
// new command value must be placed inside the range of the handler meant for it.
int PARK_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Here extra holds the id of the clicked tab. A tab change does not alter this page but
    // installs a new one with the same park and picture set.
    if (frame && source == frame && command == PARK_TAB_COMMAND) {
        auto *page = new (std::nothrow) PARK_PAGE(manager, park_id, static_cast<int32_t>(extra), picture_set);
        if (!page)
            fatal_exit_with_message("PARK_PAGE::handle_page - unable to create PARK page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    if (command == -5)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // Must come before the null check, because this is the one menu entry offered when there is no
    // park.
    if (command == PP_ADD_PARK)
        return add_park();
    if (!park)
        return PMC_NOTHING;
    switch (command) {
    case PP_SELECT_PARK:
        // The selector supplies the id as its selected value; from any other source the id is in
        // extra. Only park_id changes here, and park keeps pointing at the old park until
        // choose_park runs in the rebuild.
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
            park_id = static_cast<int32_t>(list->get_selected_value());
        else
            park_id = static_cast<int32_t>(extra);
        return PMC_REBUILD_PAGE;
    case PP_PICTURE_SET:
        // Any value other than 1 becomes 0, so picture_set stays within the two known sets. A
        // source that is not a list leaves it unchanged.
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
            picture_set = list->get_selected_value() == 1 ? 1 : 0;
        mark_area_changed();
        return PMC_NOTHING;
    case PP_SHOW_IN_GOOGLE_EARTH:
        return show_in_google_earth();
    default:
        break;
    }
    if (command >= PP_EXPORT_PARK && command <= PP_EXPORT_ALL_OK)
        return handle_files(command);
    if ((command >= PP_DAY_PICTURE && command <= PP_ASSIGN_COORDINATES_OK) || command == PP_RESET_COORDINATES
        || command == PP_COPY_COORDINATES || command == PP_PASTE_COORDINATES)
        return handle_coordinates(source, command, extra);
    if (command >= PP_TEMPERATURE && command <= PP_REIMPORT_WEATHER_OK)
        return handle_weather(source, command, extra);
    // Takes every command that no test above has claimed.
    return handle_profile(source, command, extra);
}

int PARK_PAGE::add_park()
{
    DATABASE *shown = database();
    if (!shown)
        return PMC_NOTHING;
    auto made = std::make_unique<PARK>();
    made->create_random_park(0, 0, 0, 0, 0, true, shown);
    // Set after create_random_park so that this name is the one that stays. It must not be empty,
    // since the selector leaves out parks without a name.
    made->name.set("New Ballpark");
    // The raw pointer is taken before the move, which leaves made empty. Moving the unique_ptr
    // does not move the PARK itself, so the pointer still refers to the park the database now
    // holds.
    PARK *added = made.get();
    shown->add_park(std::move(made));
    park = added;
    // Read only after add_park, so that an id assigned there is picked up.
    park_id = added->park_id;
    mark_area_changed();
    return PMC_NOTHING;
}

// Builds the page from a stored link rather than from arguments; the caller receives the new page
// as a raw pointer.
WM_PAGE_BASE *make_park_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new PARK_PAGE(manager, link);
}
