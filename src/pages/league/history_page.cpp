// history_page.cpp - the league history page: its link, tabs, title, the
// two report views, the three player lists and its commands.
#include "pages/league/history_page.h"

#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/record_book.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/player_list/player_list_settings.h"
#include "platform/main_window.h"
#include "platform/vond_string.h"
#include "reports/history/history_report.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

constexpr int32_t LEAGUE_HISTORY_PAGE_NUMBER = 35;

// The number argument is ignored: page number 35 opens on the History tab whatever value is
// passed.
int open_league_history_by_number(int32_t)
{
    return open_league_history_page(HISTORY_TAB_HISTORY);
}

// Sixteen tabs: a main tab with sub tabs carries its first sub tab's id.
const std::vector<PANEL_FRAME_TAB> &history_tabs()
{
    // Built on the first call and kept for the life of the program. create_page hands the panel
    // frame a raw pointer into this vector, so its elements must not move or be changed once
    // filled.
    static std::vector<PANEL_FRAME_TAB> tabs;
    if (!tabs.empty())
        return tabs;
    // sub is 0 for a main tab and 1 for a sub tab of the main tab above it, so the order of the
    // rows matters. "Milestone Watch" and "Hitters" both carry HISTORY_TAB_MILESTONE_HITTERS, so
    // picking either leads to the same view.
    static const struct {
        const char *caption;
        uint8_t sub;
        int32_t id;
    } table[HISTORY_TAB_COUNT] = {
        {"History", 0, HISTORY_TAB_HISTORY},
        {"Champions", 0, HISTORY_TAB_CHAMPIONS},
        {"Milestone Watch", 0, HISTORY_TAB_MILESTONE_HITTERS},
        {"Hitters", 1, HISTORY_TAB_MILESTONE_HITTERS},
        {"Pitchers", 1, HISTORY_TAB_MILESTONE_PITCHERS},
        {"Hall of Fame", 0, HISTORY_TAB_HOF_PLAYERS},
        {"Position Players", 1, HISTORY_TAB_HOF_PLAYERS},
        {"Pitchers", 1, HISTORY_TAB_HOF_PITCHERS},
        {"Sortable HoF", 1, HISTORY_TAB_SORTABLE_HOF},
        {"Players", 0, HISTORY_TAB_RECENTLY_RETIRED},
        {"Recently Retired", 1, HISTORY_TAB_RECENTLY_RETIRED},
        {"Retired Players", 1, HISTORY_TAB_RETIRED},
        {"Retired & Active Players", 1, HISTORY_TAB_ALL_PLAYERS},
        {"Single Game Records", 0, HISTORY_TAB_SINGLE_GAME_RECORDS},
        {"Season & Career Records", 0, HISTORY_TAB_RECORDS_REPORT},
        {"League Evolution", 0, HISTORY_TAB_EVOLUTION},
    };
    // The vector and the table share HISTORY_TAB_COUNT. A new row needs the count raised with it:
    // too many rows would not compile, while too few would leave entries with a null caption.
    tabs.resize(HISTORY_TAB_COUNT);
    for (int i = 0; i < HISTORY_TAB_COUNT; ++i)
        init_panel_frame_tab(&tabs[static_cast<size_t>(i)], table[i].caption, table[i].sub, table[i].id);
    return tabs;
}

// The report views' title, the network the reports come from.
constexpr const char *HISTORY_REPORT_TITLE = "RUV Network";

// The lists' rules: whether a player is listed on a list tab.
bool history_list_takes(const PLAYER &player, int32_t tab, int32_t league_id)
{
    // The two lists that test has_stats_in_league depend on league_id; the Retired list does not,
    // so it takes retired players of the whole database. Deleted players are left out of all
    // three. A tab without a player list takes nobody.
    switch (tab) {
    case HISTORY_TAB_SORTABLE_HOF:
        return player.retired && !player.deleted && player.hall_of_fame && player.has_stats_in_league(league_id);
    case HISTORY_TAB_RETIRED: return player.retired && !player.deleted;
    case HISTORY_TAB_ALL_PLAYERS: return !player.deleted && player.has_stats_in_league(league_id);
    default: return false;
    }
}

}  // namespace

// Takes only the tab. The league is filled in by create_page from the current league, so a page
// made here follows whatever league is current when it is built.
LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(PAGE_MANAGER *page_manager, int32_t tab)
    : PAGE_BASE(page_manager, LEAGUE_HISTORY_PAGE_ID), tab_item_id(tab)
{
    player_list_settings.split = 24;   // career totals
}

// Rebuilds a page from a stored link. The reads must keep the order in which write_to_page_link
// puts the values: league, tab, records scope, records game type, champions year. The league
// counts through app_state.current_league_id, because create_page overwrites league_id from there.
LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, LEAGUE_HISTORY_PAGE_ID), league_id(-1), tab_item_id(0)
{
    link.swap_bytes = false;
    // The "user id" of the message is the league id, the first value in the link. The -1 set
    // beforehand stays if nothing can be read.
    if (!link.get_int32(&league_id)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.get_int32(&tab_item_id)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - unable to read tab item id from page link");
        return;
    }
    if (!link.get_int32(&records_scope) || !link.get_int32(&records_game_type) || !link.get_int32(&champions_year))
        return;
    // A league deleted since the link was written leaves the current one.
    if (app_state.database && app_state.database->get_league(league_id))
        app_state.current_league_id = league_id;
    else
        error_msgbox("LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - invalid league ID");
}

LEAGUE_HISTORY_PAGE::~LEAGUE_HISTORY_PAGE()
{
    player_list.clear();
}

// Counterpart of the link constructor: a value added, dropped or moved here needs the same change
// there, or every later value is read into the wrong field. A missing league id ends the program,
// while a missing tab id is reported and writing goes on.
bool LEAGUE_HISTORY_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id))
        fatal_exit_with_message("LEAGUE_HISTORY_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id))
        error_msgbox("Unable to save the page.",
                     "LEAGUE_HISTORY_PAGE::write_to_page_link - unable to write tab item id to page link");
    device->put_int32(records_scope);
    device->put_int32(records_game_type);
    device->put_int32(champions_year);
    return true;
}

// Two pages are equal when they would show the same thing: same league, same tab and same choices
// within the tab. A null pointer or a page of another type fails the cast and compares unequal. A
// new field that changes what is shown belongs in this test and in the link.
bool LEAGUE_HISTORY_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const LEAGUE_HISTORY_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab_item_id == tab_item_id
           && shown->records_scope == records_scope && shown->records_game_type == records_game_type
           && shown->champions_year == champions_year;
}

// Builds the frame, then the title, then the content of the one selected tab. A champions_year of
// 0 means that none has been chosen: with a season_year of 2024 it becomes 2023 before the
// offseason and 2024 from the offseason on. A year that is already set is kept.
bool LEAGUE_HISTORY_PAGE::create_page(PAGE_MANAGER *)
{
    // What an earlier build left behind is reset first, while the tab, records scope, game type
    // and champions year are kept, since they decide what gets built.
    panel_frame = nullptr;
    report_file.clear();
    records_grids = 0;
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_HISTORY_PAGE::create_page - invalid league id");
    // From the offseason on the current season has its champion.
    if (champions_year == 0)
        champions_year = league->season_year - (league->league_state >= LEAGUE_STATE_OFFSEASON ? 0 : 1);
    const std::vector<PANEL_FRAME_TAB> &tabs = history_tabs();
    // The options depend on the tab and can be settled once here, because picking another tab
    // creates a new page with a new frame.
    const uint32_t options = PANEL_FRAME_TAB_TREE_ROWS
                             | (tab_item_id == HISTORY_TAB_RETIRED || tab_item_id == HISTORY_TAB_SINGLE_GAME_RECORDS
                                    ? PANEL_FRAME_HOLDER_ROW
                                    : PANEL_FRAME_HOLDER_IN_TITLE_ROW);
    // The nothrow form returns null when memory runs out, which is what the check below relies on.
    // The frame must exist before the switch, as the views place their content in
    // panel_frame->content().
    panel_frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr,
                                                 tabs.data(), HISTORY_TAB_COUNT, tab_item_id, options, nullptr,
                                                 page_owner_callback, HISTORY_TAB_COMMAND);
    if (!panel_frame)
        fatal_exit_with_message("LEAGUE_HISTORY_PAGE::create_page - unable to create panel frame");
    add_child(panel_frame, true);
    TITLE_LOOK look;
    look.standard_colours = true;
    look.left_logo = look.right_logo = league->get_logo_image(150, 150);
    const std::string title = std::string(league->name.c_str()) + " History";
    // Without a title the page stops here with its empty frame, yet still counts as created.
    if (!set_title(title.c_str(), "", look)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        return true;
    }
    // Main tabs that have sub tabs need no case of their own, since they share the id of their
    // first sub tab. An unknown id leaves the frame empty.
    switch (tab_item_id) {
    case HISTORY_TAB_HISTORY: create_report_view(53); break;
    case HISTORY_TAB_RECORDS_REPORT: create_report_view(54); break;
    case HISTORY_TAB_CHAMPIONS: create_champions_view(); break;
    case HISTORY_TAB_SORTABLE_HOF:
    case HISTORY_TAB_RETIRED:
    case HISTORY_TAB_ALL_PLAYERS: create_player_list_view(); break;
    case HISTORY_TAB_SINGLE_GAME_RECORDS: create_single_game_records_view(); break;
    case HISTORY_TAB_MILESTONE_HITTERS: create_milestone_watch_view(false); break;
    case HISTORY_TAB_MILESTONE_PITCHERS: create_milestone_watch_view(true); break;
    case HISTORY_TAB_HOF_PLAYERS: create_hall_of_fame_view(false); break;
    case HISTORY_TAB_HOF_PITCHERS: create_hall_of_fame_view(true); break;
    case HISTORY_TAB_RECENTLY_RETIRED: create_recently_retired_view(); break;
    case HISTORY_TAB_EVOLUTION: create_league_evolution_view(); break;
    default: break;
    }
    return true;
}

// Called with 53 for the History tab and 54 for the records tab. The report is made first, because
// the browser panel is given the resulting file name together with the history folder.
void LEAGUE_HISTORY_PAGE::create_report_view(int32_t history_type)
{
    const DATABASE *database = app_state.database;
    // The two reports differ in more than their number: the fourth and eighth arguments are -1 for
    // 53 and 0 for 54.
    if (history_type == 53)
        report_file = make_history_report(nullptr, 53, league_id, -1, -1, -1, -1, -1, 0, 0);
    else
        report_file = make_history_report(nullptr, 54, league_id, 0, -1, -1, -1, 0, 0, 0);
    if (!database || !database->history_folder)
        return;
    WM_SCREEN_OBJECT *content = panel_frame->content();
    auto *panel = new (std::nothrow) BROWSER_PANEL(*database->history_folder, static_cast<int16_t>(content->width - 1),
                                                   static_cast<int16_t>(content->height - 1), panel_frame, 0, 0, 0,
                                                   report_file);
    // The panel has no parent yet, so each early exit from here on has to delete it. Deleting a
    // null pointer is harmless, which lets one branch cover both failures.
    if (!panel || !panel->get_browser()) {
        delete panel;
        return;
    }
    // Replaces the league title that create_page has just set. It comes before add_child so that
    // the panel can still be deleted if the title fails.
    if (!set_title(HISTORY_REPORT_TITLE, "")) {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        delete panel;
        return;
    }
    content->add_child(panel, true);
}

void LEAGUE_HISTORY_PAGE::create_player_list_view()
{
    const DATABASE *database = app_state.database;
    // Emptied before filling, so that building the view again does not list players twice. The
    // entries are the same PLAYER pointers that the database holds, not copies.
    player_list.clear();
    if (!database)
        return;
    // Nothing between opening and closing the progress dialog may return early, or the dialog
    // would stay open.
    open_progress_bar_dialog("Please wait...", "Reading Players");
    const int32_t count = database->players_by_id.count();
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *player = database->players_by_id.get(i);
        // Empty slots in players_by_id are skipped before the player is looked at.
        if (player && history_list_takes(*player, tab_item_id, league_id))
            player_list.add(player);
    }
    close_progress_bar_dialog();
    WM_SCREEN_OBJECT *content = panel_frame->content();
    // Created after the loop, so the panel receives the finished list. If no player qualifies it
    // is still created, with an empty list.
    auto *list = new (std::nothrow) PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1,
                                                      PLAYER_LIST_RETIRED, player_list, app_state.current_team_id,
                                                      panel_frame, false, 0);
    if (list)
        content->add_child(list, true);
}

void LEAGUE_HISTORY_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, LEAGUE_HISTORY_PAGE_ID, tab_item_id);
}

int LEAGUE_HISTORY_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Tab changes are recognised by their source and handled before the command is looked at. The
// return value tells the caller what to do next: install pages, rebuild this one, close a dialog
// or nothing.
int LEAGUE_HISTORY_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    if (panel_frame && source == panel_frame) {
        // The new page receives just the tab, so the records scope, game type and year chosen on
        // this page do not carry over to it.
        auto *page = new (std::nothrow)
            LEAGUE_HISTORY_PAGE(manager, static_cast<int32_t>(panel_frame->get_selected_item_id()));
        if (!page)
            fatal_exit_with_message("LEAGUE_HISTORY_PAGE::handle_page - unable to create history page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    switch (command) {
    // The scope, game type and year commands work alike: extra carries the new value, it is stored
    // in the page, and the rebuild shows the result.
    case HISTORY_RECORDS_SCOPE:
        records_scope = static_cast<int32_t>(extra);
        return PMC_REBUILD_PAGE;
    case HISTORY_RECORDS_GAME_TYPE:
        records_game_type = static_cast<int32_t>(extra);
        return PMC_REBUILD_PAGE;
    case HISTORY_CHAMPIONS_YEAR:
        champions_year = static_cast<int32_t>(extra);
        return PMC_REBUILD_PAGE;
    // Clearing takes two steps. This one changes nothing; it opens a box that sends
    // HISTORY_CLEAR_RECORDS_OK to this page when the user agrees.
    case HISTORY_CLEAR_RECORDS: {
        if (!may_clear_records())
            return PMC_NOTHING;
        VOND_STRING title("Question"), text("Are you sure? This will erase the entire record book!");
        show_ok_cancel_box(this, HISTORY_CLEAR_RECORDS_OK, title, text, -1, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    case HISTORY_CLEAR_RECORDS_OK: {
        DATABASE *database = app_state.database;
        LEAGUE *league = database ? database->get_league(app_state.current_league_id) : nullptr;
        // The permission is tested again because this command arrives separately, after the box
        // was answered.
        if (!league || !may_clear_records())
            return PMC_NOTHING;
        // The league's own books and those of its teams are cleared together, so that team records
        // do not outlive the league records. Teams of other leagues keep theirs.
        for (RECORD_BOOK &book : league->record_books)
            book.clear();
        for (int32_t i = 0; i < database->teams.count(); ++i)
            if (TEAM *team = database->teams.get(i); team && team->league_id == league->league_id)
                team->record_book.clear();
        // Other pages may have been built from the old records, so all of them are marked, not
        // just this one.
        if (manager)
            manager->mark_all_pages_for_recreation();
        // Takes the question box off the dialog stack.
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    // For these three commands extra is the index of the note's row.
    case HISTORY_NOTE_DATE:
    case HISTORY_NOTE_TEXT:
    case HISTORY_NOTE_DELETE:
        return handle_note_command(source, command, extra);
    case HISTORY_NOTE_ADD: {
        DATABASE *database = app_state.database;
        LEAGUE *league = database ? database->get_league(app_state.current_league_id) : nullptr;
        if (!league)
            return PMC_NOTHING;
        league->add_dated_note("Enter Description...", 0, 0);
        mark_area_changed();
        return PMC_NOTHING;
    }
    default: return PMC_NOTHING;
    }
}

// The note at the row's index: its date, its description (500 characters
// at most) or its removal.
int LEAGUE_HISTORY_PAGE::handle_note_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t index)
{
    // The index comes from the control that sent the command, so it is checked against the present
    // number of notes before use. The test is made on the full intptr_t, which makes the later
    // narrowing to 32 bits lossless.
    DATABASE *database = app_state.database;
    LEAGUE *league = database ? database->get_league(app_state.current_league_id) : nullptr;
    if (!league || index < 0 || index >= league->league_notes.count())
        return PMC_NOTHING;
    LEAGUE_NOTE *note = league->league_notes.get(static_cast<int32_t>(index));
    if (!note)
        return PMC_NOTHING;
    if (command == HISTORY_NOTE_DATE) {
        // The new date is read from the control itself. If the source is not a date selector the
        // note stays as it was.
        if (const auto *picker = dynamic_cast<const DATE_SELECTOR *>(source))
            note->date = picker->get_date();
    } else if (command == HISTORY_NOTE_TEXT) {
        // A text of 600 characters keeps its first 500, and a shorter one is taken whole, since
        // substr stops at the end of the string.
        if (const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source))
            note->description.set(std::string(edit->get_text()).substr(0, 500).c_str());
    } else {
        // Removal changes the number of rows, so the area is marked as changed. The date and text
        // edits need no such mark, as their controls already show the new value.
        league->league_notes.remove(static_cast<int32_t>(index));
        mark_area_changed();
    }
    return PMC_NOTHING;
}

// Shared record books may only be erased by the commissioner of an online
// league; offline every user may.
bool LEAGUE_HISTORY_PAGE::may_clear_records() const
{
    // With no database or no world loaded the answer is true, as for an offline game. In an online
    // league without an active human manager it is false.
    const DATABASE *database = app_state.database;
    const WORLD *world = database ? database->world.get() : nullptr;
    if (!world || !world->online_league)
        return true;
    return database->active_human_manager && database->active_human_manager->is_commissioner();
}

WM_PAGE_BASE *make_league_history_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_HISTORY_PAGE(manager, link);
}

// Shared way in for opening the page on a given tab; without a page manager it does nothing. The
// caller has to pass on the returned code, which asks for the installed page to be shown.
int open_league_history_page(int32_t tab)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) LEAGUE_HISTORY_PAGE(manager, tab);
    if (!page)
        fatal_exit_with_message("LEAGUE_HISTORY_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Ties the page to its two ways in: stored links go through make_league_history_page, and page
// number 35 goes through open_league_history_by_number.
void install_history_page()
{
    register_page_constructor(LEAGUE_HISTORY_PAGE_ID, make_league_history_page);
    register_page_number_opener(LEAGUE_HISTORY_PAGE_NUMBER, open_league_history_by_number);
}
