// available_jobs_page.cpp - the jobs page: the teams offering a job, the
// application and its hand-over, and the switch to commissioner mode.
#include "pages/manager/available_jobs_page.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ai/staff/hiring.h"
#include "ai/staff/review.h"
#include "app/app_state.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/team/team_home_cells.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int JOBS_ROW_HEIGHT = 24;
// Six entries, matching the column count given to create_grid_with_background and the headings; a
// new column means changing all three and the cell numbers in create_page.
const int16_t JOBS_WIDTHS[] = {-24, 4, 3, 2, 2, 2};
const int16_t JOBS_ONE_COLUMN[] = {1};
const int16_t COMMISSIONER_ROW_WIDTHS[] = {-200, 1};

HUMAN_MANAGER *jobs_user()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

WORLD *jobs_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

// Without a database or a world the answer is false, so may_apply then lets any existing manager
// through.
bool jobs_online_league()
{
    const WORLD *world = jobs_world();
    return world && world->online_league;
}

// An online league's manager applies only in commissioner mode.
bool may_apply(const HUMAN_MANAGER *manager)
{
    return manager && (!jobs_online_league() || manager->is_commissioner());
}

// Changes the letters a to z and leaves all other bytes alone, so "Fan Interest" becomes "FAN
// INTEREST" while the bytes of accented letters stay as they are. The text must not be null.
std::string jobs_upper(const char *text)
{
    std::string result = text;
    for (char &c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

}  // namespace

// The list is built afresh on each call and holds borrowed pointers into the database. The
// conditions on a team are repeated in accept_chosen_job, so a change to one belongs in the other
// as well.
std::vector<TEAM *> gather_job_offers(const DATABASE &database, const HUMAN_MANAGER *manager)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        TEAM *team = database.teams.get(i);
        if (team && !team->deleted && !team->allstar_team && would_offer_job(manager, team))
            teams.push_back(team);
    }
    // Lower level numbers come first, then names in byte order, then team ids. A level 1 team
    // "Zebras" stands before a level 2 team "Aces", and two teams with the same level and name
    // still get a fixed order.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        if (a->level != b->level)
            return a->level < b->level;
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    return teams;
}

// The sum is held between 1 and 100: 95 with a modifier of 10 gives 100, and 3 with a modifier of
// -8 gives 1.
int job_fan_interest(const TEAM &team)
{
    return std::clamp(team.finances.fan_interest + team.finances.fan_modifier, 1, 100);
}

// Leaves the old team first, then joins the new one, then refreshes the application's current
// selection. A team_id of 0, or one the database does not know, skips the joining, so the manager
// is only taken off the old team.
void accept_manager_job(HUMAN_MANAGER *manager, int32_t team_id)
{
    DATABASE *database = app_state.database;
    if (!database || !manager)
        return;
    // Looked up before make_free_agent is called, so the lookup does not depend on what that call
    // does to the manager's team_id.
    TEAM *old_team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    if (old_team) {
        manager->make_free_agent();
        // The team is cleaned up only if it is marked as run by a human; otherwise its staff and
        // scouting reports are left alone.
        if (old_team->human_team) {
            old_team->human_team = 0;
            old_team->human_id = 0;
            old_team->clear_scouting_reports();
            old_team->fire_general_manager();
            // A team with a parent loses its manager, and a team without one loses its general
            // manager. This is the same split by which create_page offers "Apply as Manager" or
            // "Apply as GM".
            if (old_team->parent_team_id != 0) {
                old_team->manager_fired = 1;
                old_team->manager = 0;
            } else {
                old_team->general_manager_fired = 1;
                old_team->general_manager = 0;
            }
        }
    }
    TEAM *new_team = team_id != 0 ? database->get_team(team_id) : nullptr;
    if (new_team)
        assign_human_manager(new_team, manager);
    // Has to follow both team changes, so that the selection is made from the manager's new
    // position.
    database->select_current_league_and_team();
    // An id of 0 means that there is no director and is stored as -1, as it is when there is no
    // new team; an id such as 512 is stored unchanged.
    const int32_t director = new_team ? get_scouting_director_id(*new_team) : 0;
    app_state.current_scouting_director_id = director != 0 ? director : -1;
}

MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE(PAGE_MANAGER *page_manager)
    : PAGE_BASE(page_manager, MANAGER_JOBS_PAGE_ID)
{
}

// Restores a page from its link by reading the single 32-bit value that write_to_page_link puts
// there. Both sides must keep the same fields in the same order.
MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, MANAGER_JOBS_PAGE_ID)
{
    link.swap_bytes = false;
    // A failed read is not fatal: user_id becomes -1, an error box is shown and the page object
    // still exists.
    if (!link.get_int32(&user_id)) {
        user_id = -1;
        error_msgbox(
            "MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE - unable to read user id from page link");
    }
}

bool MANAGER_AVAILABLE_JOBS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("MANAGER_AVAILABLE_JOBS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Has three outcomes: a one-line refusal for an online manager outside commissioner mode, a table
// of offers, or a message that there are none. A missing frame ends the program, while a failed
// title or table still returns true with less on the page.
bool MANAGER_AVAILABLE_JOBS_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared first because the page can be built again, and an early return below must not leave
    // the member pointing at an earlier grid.
    grid = nullptr;
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(),
                                           "Available Manager Jobs", nullptr, 0, -1, 0, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("MANAGER_AVAILABLE_JOBS_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    HUMAN_MANAGER *user = jobs_user();
    // A non-null user came out of app_state.database, so the database needs no test of its own
    // here.
    TEAM *own = user && user->team_id != 0 ? app_state.database->get_team(user->team_id) : nullptr;
    if (own) {
        TITLE_LOOK look;
        look.standard_colours = true;
        look.left_logo = own->get_logo_image(150, 150);
        set_title("Manager Jobs", "", look);
    } else if (!set_title("Manager Jobs", " ")) {
        error_msgbox("MANAGER_AVAILABLE_JOBS_PAGE::create_page - unable to set title");
        return true;
    }
    WM_SCREEN_OBJECT *content = frame->content();
    // may_apply is also false when there is no manager at all. The second test keeps that case out
    // of the refusal, so it runs on to the empty table with "No teams are offering you a job".
    if (!may_apply(user) && user) {
        std::unique_ptr<WM_GRID> message = WM_GRID::WM_GRID_simple(skin_style_set("GRID_DEFAULT_FIXED_TOP"), 0, 0,
                                                                   content->width - 1, 40, 1, JOBS_ONE_COLUMN, 2,
                                                                   skin_style_set("TABLE_SCROLLBAR"));
        // The grid leaves the unique_ptr here because it goes on to content as a child; keeping it
        // in message would delete it at the end of this block.
        grid = message.release();
        grid->set_cell_text(0, 0, "Cannot apply for a new job in an online league when not in commish mode!",
                            skin_style_set("GRID_TITLE_LEFT"));
        content->add_child(grid, true);
        return true;
    }
    grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, JOBS_ROW_HEIGHT, 6,
                                       JOBS_WIDTHS, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return true;
    grid->maximum_row_count = -1;
    static const char *const HEADINGS[] = {"", "Teams Offering a Job", "League", "Market Size", "Fan Interest", "Action"};
    // Cells are addressed by column first, then row. The headings take row 0, so the teams start
    // at row 1.
    for (int column = 0; column < 6; ++column)
        grid->set_cell_text(column, 0, jobs_upper(HEADINGS[column]).c_str(),
                            skin_style_set(column == 3 || column == 4 ? "GRID_TITLE" : "GRID_TITLE_LEFT"));
    int row = 1;
    const WORLD *world = jobs_world();
    const bool registered = world && world->online_world_registered;
    // Without a user the loop runs over an empty list and would_offer_job is never asked about a
    // null manager. The temporary vector lives until the loop ends.
    for (TEAM *team : user ? gather_job_offers(*app_state.database, user) : std::vector<TEAM *>()) {
        set_logo_cell(grid, 0, row, *team);
        set_team_link_cell(grid, 1, row, *team, team->get_name(true).c_str());
        grid->set_cell_text(2, row, app_state.database->get_league_name(team->league_id).c_str(),
                            skin_style_set("GRID_ENTRY_LEFT"));
        // A team without a parent offers the general manager's job. For the other teams, market
        // size and fan interest are left blank.
        const bool general_manager_job = team->parent_team_id == 0;
        if (general_manager_job) {
            const int market = team->finances.market;
            grid->set_cell_text(3, row, get_magnitude_text(market).c_str(),
                                get_ten_point_grid_entry_style(static_cast<int16_t>(market)));
            const int interest = job_fan_interest(*team);
            // The style works on a ten-point scale, so the interest is divided by ten and rounded:
            // 73 is shown as 73 but styled as 7.
            grid->set_cell_text(4, row, std::to_string(interest).c_str(),
                                get_ten_point_grid_entry_style(static_cast<int16_t>(round_to_int(interest / 10.0))));
        }
        // The team id travels as the button's extra value, which handle reads back when JOBS_APPLY
        // arrives.
        WM_BUTTON *apply = grid->set_cell_button(5, row, general_manager_job ? "Apply as GM" : "Apply as Manager",
                                                 skin_style_set("PANEL_BUTTON"), page_owner_callback, JOBS_APPLY,
                                                 team->team_id, BUTTON_ON_RELEASE);
        // In a registered online world the general manager jobs are listed but cannot be clicked;
        // buttons for teams with a parent stay usable.
        if (apply && general_manager_job && registered)
            apply->set_enabled(false);
        ++row;
    }
    // Row is still 1 only if the loop added no team. The message takes that row, and the increment
    // leaves row 2 for the commissioner button.
    if (row == 1) {
        grid->set_column_widths(1, JOBS_ONE_COLUMN);
        grid->set_cell_text(0, row++, "No teams are offering you a job", skin_style_set("GRID_ENTRY_LEFT"));
        if (!jobs_online_league()) {
            grid->set_column_widths(2, COMMISSIONER_ROW_WIDTHS);
            grid->set_cell_button(0, row, "Switch to commish mode now", skin_style_set("PANEL_BUTTON"),
                                  page_owner_callback, JOBS_COMMISSIONER_MODE, 0, BUTTON_ON_RELEASE);
            grid->set_cell_text(1, row, "When switching to commish mode, you can take control of every team here.",
                                skin_style_set("GRID_ENTRY_LEFT"));
        }
    }
    content->add_child(grid, true);
    return true;
}

// Applying takes two commands. JOBS_APPLY notes the team and asks for confirmation, and the OK
// comes back later as JOBS_ACCEPT, which does the work.
int MANAGER_AVAILABLE_JOBS_PAGE::handle(WM_SCREEN_OBJECT *, intptr_t command, intptr_t extra)
{
    switch (command) {
    case JOBS_APPLY: {
        // Kept in a member because the confirmation box is given only a command, not the team, and
        // accept_chosen_job needs the id after this call has returned.
        chosen_team_id = static_cast<int32_t>(extra);
        VOND_STRING title("Question");
        const std::string question = std::string("Are you sure you want to work for the ")
                                     + (app_state.database ? app_state.database->get_team_name(chosen_team_id, true).c_str() : "")
                                     + "?";
        VOND_STRING text(question.c_str());
        show_ok_cancel_box(this, JOBS_ACCEPT, title, text, -1, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    case JOBS_ACCEPT: return accept_chosen_job();
    case JOBS_COMMISSIONER_MODE: return switch_to_commissioner_mode();
    default: return PMC_NOTHING;
    }
}

int MANAGER_AVAILABLE_JOBS_PAGE::accept_chosen_job()
{
    HUMAN_MANAGER *user = jobs_user();
    // A stale or forged OK: the team must still offer the job, to a manager
    // who may apply.
    TEAM *team = app_state.database ? app_state.database->get_team(chosen_team_id) : nullptr;
    // All conditions are tested again because the world may have changed since the table was
    // drawn. If one fails, the job is dropped without a message and the page stays as it is.
    if (!may_apply(user) || !team || team->deleted || team->allstar_team || !would_offer_job(user, team))
        return PMC_NOTHING;
    // Done before the home page is created, so that the new page is built with the new team
    // already in place.
    accept_manager_job(user, chosen_team_id);
    // This is the page manager, not the human manager, who is called user in this method. Without
    // it the job is still taken, but no home page is installed.
    if (manager) {
        manager->close_auto_close_dialogs();
        // Pages built earlier may still show the old team, so all are marked to be made again
        // before the home page goes in.
        manager->mark_all_pages_for_recreation();
        auto *home = new (std::nothrow) MANAGER_HOME_PAGE(manager, MANAGER_VIEW_HOME);
        if (!home)
            fatal_exit_with_message("MANAGER_AVAILABLE_JOBS_PAGE::handle_page - unable to create MANAGER_HOME_PAGE");
        home->install(1);
    }
    return PMC_CROSS_FADE;
}

int MANAGER_AVAILABLE_JOBS_PAGE::switch_to_commissioner_mode()
{
    // Never in an online league: there it would hand the manager every team.
    HUMAN_MANAGER *user = jobs_user();
    if (!user || jobs_online_league())
        return PMC_NOTHING;
    user->set_rights_code(true);
    // The change of rights can affect what any page offers, so all pages are rebuilt, not just
    // this one.
    return PMC_REBUILD_ALL_PAGES;
}

void MANAGER_AVAILABLE_JOBS_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, MANAGER_JOBS_PAGE_ID, 0);
}

// The counterpart of write_to_page_link: it builds the page from a stored link. Plain new throws
// when memory runs out, so there is no null test as in open_available_jobs_page.
WM_PAGE_BASE *make_available_jobs_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new MANAGER_AVAILABLE_JOBS_PAGE(manager, link);
}

// Opens a new page without a link. With no page manager nothing is created and the caller gets
// PMC_NOTHING; otherwise the page is installed first and PMC_INSTALL_PAGES is returned.
int open_available_jobs_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_AVAILABLE_JOBS_PAGE(manager);
    if (!page)
        fatal_exit_with_message("MANAGER_AVAILABLE_JOBS_PAGE - unable to create the page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
