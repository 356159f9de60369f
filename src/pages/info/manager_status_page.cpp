// manager_status_page.cpp - the human managers' table and the resignation.
#include "pages/info/manager_status_page.h"

#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/human_manager.h"
#include "model/people/person_history.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/dialog_base.h"
#include "ui/game/message_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Lists the human managers in a table and lets a commissioner make one of them resign. A Resign
// button sends the manager's id to handle_page, which asks first; the Yes button carries the same
// id back, and only then does resign_human_manager change the database. Afterwards the pages are
// marked for rebuilding, so the table is read anew. The record, permission and resignation
// functions take their data as arguments and do not touch the page.
constexpr int STATUS_ROWS = 30;

// The team gives up its human manager and goes back to the computer.
void hand_team_to_computer(TEAM *team)
{
    team->human_team = 0;
    // Clearing the id also keeps the scan in resign_human_manager from handling the same team a
    // second time.
    team->human_id = 0;
    team->fire_general_manager();
}

}  // namespace

std::string manager_record_text(const HUMAN_MANAGER &manager)
{
    HISTORY_TOTALS totals;
    manager.sum_history(&totals, 0);
    std::string percent = double_to_string(totals.winning_pct, 3).c_str();
    // Baseball style drops the leading zero: 0.543 becomes ".543", while 1.000 does not start with
    // "0." and stays whole. With 88 wins and 74 losses the text is "88-74, .543 PCT".
    if (percent.rfind("0.", 0) == 0)
        percent.erase(0, 1);
    return std::to_string(totals.wins) + "-" + std::to_string(totals.losses) + ", " + percent + " PCT";
}

// Needs an active manager who is also commissioner. The same test decides whether the buttons are
// shown and whether a confirmed answer is carried out, so both follow one rule.
bool can_make_managers_resign(const DATABASE &database)
{
    return database.active_human_manager != nullptr && database.active_human_manager->is_commissioner();
}

// Ids run from 1 to the number of managers. One outside that range, or one without a manager
// behind it, returns false with nothing changed; otherwise the result is true, even if he had no
// team.
bool resign_human_manager(DATABASE &database, int32_t manager_id)
{
    if (manager_id < 1 || manager_id > database.human_managers.count())
        return false;
    HUMAN_MANAGER *manager = database.get_human_manager(manager_id);
    if (manager == nullptr)
        return false;
    if (manager->team_id > 0)
        if (TEAM *team = database.get_team(manager->team_id)) {
            manager->make_free_agent();
            hand_team_to_computer(team);
        }
    // The link between manager and team is stored on both sides. The step above follows the
    // manager's team_id; this scan follows each team's human_id and frees any further team that
    // still names him.
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        TEAM *team = database.teams.get(i);
        if (team && team->human_id == manager_id)
            hand_team_to_computer(team);
    }
    return true;
}

GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_MANAGER *page_manager)
    : PAGE_BASE(page_manager, MANAGER_STATUS_PAGE_ID)
{
}

GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, MANAGER_STATUS_PAGE_ID)
{
    link.swap_bytes = false;
    user_id = -1;
    if (!link.get_int32(&user_id))
        error_msgbox("GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE - unable to read user id "
                     "from page link");
}

GAME_GENERAL_MANAGER_STATUS_PAGE::~GAME_GENERAL_MANAGER_STATUS_PAGE() = default;

// The user id is all that a link stores; the table is not part of it, because create_page reads
// the managers from the loaded database.
bool GAME_GENERAL_MANAGER_STATUS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message(
            "GAME_GENERAL_MANAGER_STATUS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

bool GAME_GENERAL_MANAGER_STATUS_PAGE::create_page(PAGE_MANAGER *)
{
    // Reset before the early returns below, so that a rebuild which stops there does not keep a
    // pointer to an earlier grid.
    grid = nullptr;
    auto *frame = new (std::nothrow)
        PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "Human General Managers in this Baseball World",
                    nullptr, 0, 0, 0, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("GAME_GENERAL_MANAGER_STATUS_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    // A title that cannot be set ends the build with the empty frame, but still counts as a
    // created page.
    if (!set_title("Human Managers", "Human Managers Status")) {
        error_msgbox("GAME_GENERAL_MANAGER_STATUS_PAGE::create_page - unable to set title");
        return true;
    }
    DATABASE *database = app_state.database;
    if (!database)
        return true;
    WM_SCREEN_OBJECT *content = frame->content();
    static constexpr int16_t WIDTHS[] = {3, 1, 3, 4, 3, 2, 2};
    // The row count allows 20 pixels a row and is never below 1: a height of 610 gives 30 rows.
    // The seven widths must match the seven headers below.
    grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 7, WIDTHS,
                                              static_cast<int16_t>(std::max(1, content->height / 20)),
                                              skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return true;
    grid->maximum_row_count = -1;
    const WM_STYLE_SET *header = skin_style_set("GRID_TITLE_LEFT"), *text = skin_style_set("GRID_ENTRY_LEFT"),
                       *link = skin_style_set("hyperlink");
    const char *const HEADERS[] = {"Manager", "Age", "Nationality", "Current Team", "Lifetime Record", "Reputation", ""};
    for (int column = 0; column < 7; ++column)
        grid->set_cell_text(column, 0, HEADERS[column], header);
    // Asked once, as the answer depends on the active manager and not on the manager of a row.
    const bool can_resign = can_make_managers_resign(*database);
    int row = 1;
    for (int32_t i = 0; i < database->human_managers.count(); ++i) {
        const HUMAN_MANAGER *manager = database->human_managers.get(i);
        // Skipped entries leave the row number alone, so the table has no gaps; it moves on only
        // at the end of a filled row.
        if (!manager || manager->deleted)
            continue;
        grid->set_cell_text(0, row, manager->get_full_name(false).c_str(), text);
        grid->set_cell_text(1, row, std::to_string(manager->age).c_str(), text);
        // The text may be null, or empty when no world is loaded; the cell gets an empty caption
        // in either case.
        const char *demonym = database->world ? database->world->get_nation_demonym(manager->nation_id) : "";
        WM_BUTTON *nation = grid->set_cell_button(2, row, demonym ? demonym : "", link,
                                                  APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_NATION_PAGE,
                                                  manager->nation_id, BUTTON_ON_RELEASE);
        // The flag is optional: without a button, a world or an image the cell keeps its text
        // alone.
        if (nation && database->world)
            if (const IMAGE *flag = database->world->get_nation_flag_image(manager->nation_id))
                nation->icon.copy(flag);
        if (manager->team_id < 1) {
            grid->set_cell_text(3, row, "Unemployed", text);
        } else {
            const std::string team = std::string(database->get_team_name(manager->team_id, true).c_str()) + " ("
                                     + database->get_league_abbr(manager->league_id).c_str() + ")";
            grid->set_cell_button(3, row, team.c_str(), link, APP_FRAMEWORK::global_handle_callback,
                                  COMMAND_OPEN_TEAM_PAGE, manager->team_id, BUTTON_ON_RELEASE);
        }
        grid->set_cell_text(4, row, manager_record_text(*manager).c_str(), text);
        grid->set_cell_text(5, row, get_gm_reputation_text(manager->calc_career_rating()).c_str(), text);
        // His player_id travels as the command's extra value through the question box and arrives
        // in resign_human_manager as manager_id.
        if (can_resign && manager->team_id != 0)
            grid->set_cell_button(6, row, "Resign", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                  MANAGER_STATUS_RESIGN, manager->player_id, BUTTON_ON_RELEASE);
        ++row;
    }
    content->add_child(grid, true);
    return true;
}

int GAME_GENERAL_MANAGER_STATUS_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // The No button of the question sends this. It is answered here, before handle_page, by taking
    // the box off the dialog stack, so nothing is changed.
    if (command == PAGE_BOX_CANCEL)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    return handle_page(source, command, extra);
}

// Called twice for one resignation: first for the button in the table, which only opens the
// question, then for its Yes button, which acts.
int GAME_GENERAL_MANAGER_STATUS_PAGE::handle_page(WM_SCREEN_OBJECT *, intptr_t command, intptr_t extra)
{
    DATABASE *database = app_state.database;
    if (command == MANAGER_STATUS_RESIGN) {
        // The manager's id is passed on in the Yes button, so the page need not remember whom the
        // question is about.
        const DIALOG_BUTTON_SPEC specs[] = {{"Help", MANAGER_STATUS_RESIGN_HELP, 0, DIALOG_BUTTON_HELP},
                                            {"Yes", MANAGER_STATUS_RESIGN_CONFIRMED, extra, DIALOG_BUTTON_POSITIVE},
                                            {"No", PAGE_BOX_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}};
        auto *box = new (std::nothrow)
            MESSAGE_BOX("Quit", "Are you sure you want this manager to resign?", nullptr, specs, 3, page_owner_callback);
        if (!box)
            fatal_exit_with_message("PAGE_BASE::monitor - unable to create message box");
        open_dialog(box, false);
        box->show(true);
        // Returns while the question is still open; the answer comes later as a command of its
        // own.
        return PMC_NOTHING;
    }
    if (command != MANAGER_STATUS_RESIGN_CONFIRMED)
        return PMC_NOTHING;
    // The button was only shown to a commissioner; the answer is checked
    // again, since rights can change while the question waits.
    if (database && can_make_managers_resign(*database))
        resign_human_manager(*database, static_cast<int32_t>(extra));
    // Here manager is the page's page manager, not a human one. Other pages may show the manager
    // or his team too, so all are marked. This happens even if the second check refused the
    // resignation.
    manager->mark_all_pages_for_recreation();
    return PMC_CLOSE_AUTO_CLOSE_DIALOGS;
}

WM_PAGE_BASE *make_manager_status_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new GAME_GENERAL_MANAGER_STATUS_PAGE(manager, link);
}

// Opens the page with its default user id; make_manager_status_page above reads the id from a link
// and leaves installing to its caller.
int open_manager_status_page()
{
    auto *page = new GAME_GENERAL_MANAGER_STATUS_PAGE(wm_toolkit.page_manager);
    page->install(1);
    return PMC_INSTALL_PAGES;
}
