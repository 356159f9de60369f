// nation_page.cpp - the nation page's link values, view state, tabs and the
// commands of its profile.
#include "pages/world_editors/nation_page.h"

#include <algorithm>
#include <new>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "export/kml_export.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "panels/coach_list/coach_list_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/text_services.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

// Builds the page for one nation and answers its commands. Sorting, selecting and filtering write
// to members of the page and ask for a rebuild, and create_page then reads those members back,
// while a change of tab makes a new page object instead. create_page finds the nation and makes
// the frame before it calls a tab's view, because the views use both without testing them. The
// cities are sorted in the nation's own list, so the order outlives the page.
DIALOG_BASE *nation_page_name_filter_dialog = nullptr;
DIALOG_BASE *nation_page_input_dialog = nullptr;

namespace {

// Players the nation's lists and counts leave out besides the retired and
// hidden ones.
bool is_out_of_lists(const PERSON &person)
{
    return person.deleted != 0;
}

// Gives -1, 0 or 1, so a caller can apply the direction by the sign alone. Turning a difference
// into an int would lose fractions: latitudes 40.25 and 40.75 would come out equal.
int compare_numbers(double left, double right)
{
    return left < right ? -1 : left > right ? 1 : 0;
}

}  // namespace

// Without a database or an active manager the answer is false. create_page asks twice, once for
// the tab row and once before it builds the editor, and add_holder_buttons asks for the state and
// city buttons.
bool user_has_commissioner_rights()
{
    const DATABASE *database = app_state.database;
    return database && database->active_human_manager && database->active_human_manager->is_commissioner();
}

NATION_PAGE::NATION_PAGE(PAGE_MANAGER *page_manager, int32_t id, int32_t tab)
    : PAGE_BASE(page_manager, NATION_PAGE_ID), nation_id(id), tab_id(tab)
{
    // Must run after nation_id is set, since it checks the id against the loaded world and may
    // replace it.
    reset_view_state();
}

NATION_PAGE::NATION_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link) : PAGE_BASE(page_manager, NATION_PAGE_ID)
{
    link.swap_bytes = false;
    // The reads follow the order in which write_to_page_link writes. The chain stops at the first
    // failure, so values after it keep their defaults from the class: if nation_id fails, tab_id
    // is still the profile tab.
    if (!link.get_int32(&link_word) || !link.get_int32(&nation_id) || !link.get_int32(&tab_id))
        error_msgbox("NATION_PAGE::NATION_PAGE - unable to read user id from page link");
    reset_view_state();
}

NATION_PAGE::~NATION_PAGE() = default;

// Two pages are equal when nation and tab agree. The link word, the sorting, the selection and the
// filters do not count, and a null pointer or another kind of page fails the cast and gives false.
bool NATION_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const NATION_PAGE *>(other);
    return shown && shown->nation_id == nation_id && shown->tab_id == tab_id;
}

// Writes link word, nation and tab in the order the link constructor reads them, so a change here
// needs the same change there. The view state is not written, so a page made from a link starts
// with default sorting and no filter.
bool NATION_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(link_word) || !device->put_int32(nation_id) || !device->put_int32(tab_id))
        fatal_exit_with_message("NATION_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

void NATION_PAGE::reset_view_state()
{
    // An id the loaded world does not know is replaced by the USA's, and if that nation is missing
    // too, by the first nation in the list. With no world loaded the id stays as given, because it
    // can't be checked.
    if (WORLD *shown = get_loaded_world(); shown && !shown->get_nation(nation_id)) {
        nation_id = shown->get_usa_nation_id();
        if (!shown->get_nation(nation_id) && shown->nations.count() > 0 && shown->get_nation_at(0))
            nation_id = shown->get_nation_at(0)->id;
    }
    filter_by_state = false;
    sort_direction = NATION_SORT_ASCENDING;
    // 255 matches none of the columns 0 to 4, which is how create_page sees that the default sort
    // has not been done yet.
    sort_column = NATION_SORT_NONE;
    selected_city = nullptr;
    selected_state = nullptr;
    // -1 means that no scroll position is saved, since restore_scroll takes 0 and above as real
    // positions.
    city_table_position = -1;
    state_table_position = -1;
    city_name_filter.clear();
    // Without its flags folder the page works on and shows no flag.
    has_flags_folder = flags_folder.set_path("$MYCUSTDATA") && flags_folder.enter_subfolder("database")
                       && flags_folder.enter_subfolder("nation_flags_large");
}

// Fills both lists from the database for the player and coach tabs. It clears them first because
// create_page can run again on the same page object, and the people would otherwise be listed
// twice. Players must pass a test for hidden ones that coaches do not have.
void NATION_PAGE::gather_people()
{
    players.clear_elements();
    coaches.clear_elements();
    const DATABASE *database = app_state.database;
    // The test for a database sits in the loop condition, so without one both loops end at once
    // and the lists stay empty.
    for (int32_t i = 0; database && i < database->players_by_id.count(); ++i) {
        const PLAYER *player = database->players_by_id.get(i);
        if (player && player->nation_id == nation_id && !player->retired && !player->hidden
            && !is_out_of_lists(*player))
            players.add(const_cast<PLAYER *>(player));
    }
    for (int32_t i = 0; database && i < database->coaches.count(); ++i) {
        const COACH *coach = database->coaches.get(i);
        if (coach && coach->nation_id == nation_id && !coach->retired && !is_out_of_lists(*coach))
            coaches.add(const_cast<COACH *>(coach));
    }
}

bool NATION_PAGE::create_page(PAGE_MANAGER *)
{
    // Pointers from an earlier build are dropped before anything new is made. The handlers test
    // city_table and state_table for null, so on a tab without tables they must not find old grids
    // here.
    frame = nullptr;
    city_table = state_table = nullptr;
    profile = nullptr;
    holder_buttons.clear();
    WORLD *shown = get_loaded_world();
    // Looked up again by id on each build. It may be null, and then the page consists of the bare
    // frame.
    nation = shown ? shown->get_nation(nation_id) : nullptr;
    if (!selected_state)
        filter_by_state = false;
    // On the first build column 2 differs from NATION_SORT_NONE, so sort_cities does not flip the
    // direction set here and the largest city comes first. Later builds skip this and keep the
    // order the user chose.
    if (nation && sort_column == NATION_SORT_NONE) {
        sort_direction = NATION_SORT_DESCENDING;
        sort_cities(2);
    }
    const std::string name = nation ? nation->name.c_str() : "";
    // Four entries are the most that can be filled: three fixed tabs and the editor for a
    // commissioner.
    PANEL_FRAME_TAB tabs[4];
    int tab_count = 0;
    init_panel_frame_tab(&tabs[tab_count++], "Nation Profile", 0, NATION_TAB_PROFILE);
    init_panel_frame_tab(&tabs[tab_count++], ("Players from " + name).c_str(), 0, NATION_TAB_PLAYERS);
    init_panel_frame_tab(&tabs[tab_count++], ("Coaches from " + name).c_str(), 0, NATION_TAB_COACHES);
    if (user_has_commissioner_rights())
        init_panel_frame_tab(&tabs[tab_count++], "Nation Editor", 0, NATION_TAB_EDITOR);
    this->tab_count = tab_count;
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), name.c_str(), tabs,
                                           tab_count, tab_id, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback,
                                           NATION_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("NATION_PAGE::create_page - unable to create panel frame");
    // Added before the nation is tested, so a page without a nation still shows its frame and tabs
    // over an empty content area.
    add_child(frame, true);
    if (!nation)
        return true;
    WM_SCREEN_OBJECT *content = frame->content();
    switch (tab_id) {
    case NATION_TAB_EDITOR:
        // Asked again although the tab is hidden from others, because tab_id can also come from a
        // page link. Without the rights the content stays empty.
        if (user_has_commissioner_rights())
            create_editor_view();
        break;
    case NATION_TAB_PLAYERS:
        // Has to come before the panel is made, which is handed the filled list.
        gather_people();
        content->add_child(new PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1,
                                                 PLAYER_LIST_SEARCH, players, nation_id, frame, false, 0),
                           true);
        break;
    case NATION_TAB_COACHES:
        gather_people();
        content->add_child(new COACH_LIST_PANEL(content->width - 1, content->height - 1, COACH_LIST_SEARCH,
                                                coaches, nation_id, frame),
                           true);
        break;
    // A tab id outside the known ones, such as 0, also ends up on the profile.
    default:
        create_profile_view();
        break;
    }
    load_flag(&flag);
    return true;
}

void NATION_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, NATION_PAGE_ID, tab_id);
}

int NATION_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // Commands in this range open the help page that has the command as its id. The page's own
    // commands end at 1000, so the two can't collide, and the test is made on the wide value
    // before it is narrowed to 32 bits.
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Moves to another tab by installing a new page for the same nation. Sorting, selection and
// filters are not handed over, so the new page begins with the defaults of reset_view_state.
int NATION_PAGE::change_tab(int32_t tab)
{
    auto *page = new (std::nothrow) NATION_PAGE(manager, nation_id, tab);
    if (!page)
        fatal_exit_with_message("NATION_PAGE::handle_page - unable to create NATION page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

void NATION_PAGE::open_name_filter()
{
    const DIALOG_BUTTON_SPEC ok = {"OK", NP_NAME_FILTER_OK, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_SPEC cancel = {"Cancel", NP_NAME_FILTER_CANCEL, 0, DIALOG_BUTTON_NEGATIVE};
    auto *dialog = new ENTER_TEXT_DIALOG(current_skin, "Filter cities by name",
                                         "Enter a city name or a part of it. Leave empty to disable filter.",
                                         "Search text:", "", 50, ENTER_TEXT_ALLOW_EMPTY, ok, cancel,
                                         page_owner_callback);
    // The global keeps the dialog reachable for NP_NAME_FILTER_OK, which arrives later as a
    // separate command and reads the text from it.
    dialog->remember_in(&nation_page_name_filter_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
}

int NATION_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // The source is compared as well, so the same number sent by another widget goes on to the
    // switch and is not taken for a tab change.
    if (frame && source == frame && command == NATION_TAB_COMMAND)
        return change_tab(static_cast<int32_t>(extra));
    if (command == -5)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    switch (command) {
    case NP_SORT_BY_NAME:
    case NP_SORT_BY_STATE:
    case NP_SORT_BY_POPULATION:
    case NP_SORT_BY_LATITUDE:
    case NP_SORT_BY_LONGITUDE:
        // Turns the command into a column number, for example NP_SORT_BY_LATITUDE, 124 - 121 = 3.
        // The five sort commands must therefore stay consecutive and in the column order of
        // sort_cities.
        sort_cities(static_cast<uint8_t>(command - NP_SORT_BY_NAME));
        return PMC_REBUILD_PAGE;
    case NP_SELECT_CITY:
        selected_city = reinterpret_cast<CITY *>(extra);
        // The position is read before the rebuild replaces the grid. create_city_table then
        // restores it, so the table does not jump under the clicked row.
        if (city_table)
            city_table_position = city_table->scroll_value();
        return PMC_REBUILD_PAGE;
    case NP_SELECT_STATE:
        selected_state = reinterpret_cast<STATE *>(extra);
        if (state_table)
            state_table_position = state_table->scroll_value();
        return PMC_REBUILD_PAGE;
    case NP_FILTER_BY_STATE:
        // Switches the filter on only when a state is selected, and switches it off in either
        // case.
        filter_by_state = selected_state && !filter_by_state;
        return PMC_REBUILD_PAGE;
    case NP_NAME_FILTER:
        open_name_filter();
        return PMC_NOTHING;
    case NP_NAME_FILTER_OK:
        if (auto *dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(nation_page_name_filter_dialog)) {
            VOND_STRING text;
            text.set(dialog->get_text());
            // Text made of spaces becomes empty here, and is_listed takes an empty filter as no
            // filter.
            text.trim();
            city_name_filter = text.c_str();
        }
        selected_city = nullptr;
        return PMC_REBUILD_ALL_DELETE_DIALOGS;
    case NP_NAME_FILTER_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case NP_PLAYERS_KML: {
        FOLDER folder;
        VOND_STRING file_name;
        // The folder and the file name are filled in by the export, so they are opened only after
        // it reports success.
        if (export_kml(KML_KIND_NATION_PLAYERS, nullptr, &folder, &file_name, static_cast<int32_t>(extra)))
            shell_open(&folder, file_name.c_str());
        return PMC_NOTHING;
    }
    // These two column heads do not sort. They are answered here so that they don't reach the
    // editor's handler through the default case.
    case NP_TIME_HEADER:
    case NP_ALTITUDE_HEADER:
        return PMC_NOTHING;
    default:
        return handle_editor(source, command, extra);
    }
}

// Sorts the list in place. A new column keeps the current direction: from population descending, a
// second click on population gives ascending, and a click on the name then sorts by name
// ascending. With no nation or a column above 4 nothing changes, not even the direction.
void NATION_PAGE::sort_cities(uint8_t column)
{
    if (!nation || column > 4)
        return;
    if (column == sort_column)
        sort_direction = sort_direction == NATION_SORT_ASCENDING ? NATION_SORT_DESCENDING : NATION_SORT_ASCENDING;
    sort_column = column;
    const bool ascending = sort_direction == NATION_SORT_ASCENDING;
    auto by_name = [ascending](const CITY *left, const CITY *right) {
        const int order = compare_text_accent_folded(left->name.c_str(), right->name.c_str(), true);
        if (order != 0)
            return ascending ? order < 0 : order > 0;
        return left->id > right->id;   // equal names: the larger id first either way
    };
    auto before = [&](const CITY *left, const CITY *right) {
        switch (column) {
        case 0:
            return by_name(left, right);
        case 1: {
            // Cities without a state form a group of their own, first when ascending and last when
            // descending. Settling this here means that below, either both cities have a state or
            // neither has.
            if ((left->state == nullptr) != (right->state == nullptr))
                return ascending ? left->state == nullptr : right->state == nullptr;
            if (left->state && right->state) {
                const int order = compare_text_accent_folded(left->state->name.c_str(),
                                                             right->state->name.c_str(), true);
                if (order != 0)
                    return ascending ? order < 0 : order > 0;
            }
            // Within one state the names run from A to Z in both directions, so only the order of
            // the states is reversed.
            const int order = compare_text_accent_folded(left->name.c_str(), right->name.c_str(), true);
            return order < 0;
        }
        // Equal numbers give false in both directions, so the stable sort leaves such cities in
        // their previous order. Sorting by name and then by population keeps cities of equal size
        // in name order.
        default: {
            const int order = column == 2   ? compare_numbers(left->population, right->population)
                              : column == 3 ? compare_numbers(left->latitude, right->latitude)
                                            : compare_numbers(left->longitude, right->longitude);
            return ascending ? order < 0 : order > 0;
        }
        }
    };
    std::stable_sort(nation->cities.begin(), nation->cities.end(), before);
    // Must follow each sort, because the flag tells whether the list now runs from the largest
    // population to the smallest. It is 1 for that one order and 0 for all others.
    nation->cities_sorted_by_population = column == 2 && !ascending ? 1 : 0;
}

void NATION_PAGE::load_flag(IMAGE *picture) const
{
    // The picture gets its size and is cleared before the first return, so without a nation or a
    // flag file the caller still has an empty 150 x 150 picture.
    picture->create(NATION_FLAG_SIZE, NATION_FLAG_SIZE);
    picture->fill(0, true);
    if (!nation || !has_flags_folder)
        return;
    VOND_STRING file_name;
    file_name.set(nation->abbreviation.c_str());
    // Lowers the letters A to Z and leaves other bytes as they are, so an abbreviation "USA" looks
    // for "usa.png".
    for (char *c = file_name.data(); c && *c; ++c)
        if (*c >= 'A' && *c <= 'Z')
            *c = static_cast<char>(*c - 'A' + 'a');
    file_name.append(".png");
    IMAGE loaded;
    if (!loaded.load_file(flags_folder, file_name.c_str()) && !loaded.load_file(flags_folder, "unknown.png"))
        return;
    // A flag of 120 x 80 goes to x = (150 - 120) / 2 = 15 and y = (150 - 80) / 2 = 35. A side of
    // 150 or more starts at 0, which keeps the offset from going negative.
    const int x = loaded.width < NATION_FLAG_SIZE ? (NATION_FLAG_SIZE - loaded.width) / 2 : 0;
    const int y = loaded.height < NATION_FLAG_SIZE ? (NATION_FLAG_SIZE - loaded.height) / 2 : 0;
    picture->blit(static_cast<int16_t>(x), static_cast<int16_t>(y), &loaded, 0, 0, loaded.width, loaded.height,
                  BLIT_COPY);
}

WM_PAGE_BASE *make_nation_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new NATION_PAGE(manager, link);
}
