// broadcast_dialog.cpp - the real-time simulation broadcast's settings and
// its test upload.
#include "dialogs/online/broadcast_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/settings/online_settings_fields.h"
#include "online/settings/settings_connection_tests.h"
#include "platform/input.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

// The row height fixes the grid's size in setup, and the gap separates the grid, the explanation
// and the address field below it.
constexpr int BROADCAST_WIDTH = 600, BROADCAST_HEIGHT = 600, BROADCAST_ROW_HEIGHT = 20, BROADCAST_GAP = 6;
// Column weights for the grid: setup switches to one full-width column for the league heading and
// back to two equal ones for captions with controls and for check boxes.
constexpr int16_t BROADCAST_HALVES[] = {1, 1}, BROADCAST_ONE[] = {1};
const char *BROADCAST_EXPLANATION =
    "If activated, KVRN will broadcast the real time simulation report to the league website while a real time "
    "simulation is running. The report will be available at the following URL which was generated using the "
    "settings in Online League Settings/Report Upload Options/Reports URL:";
const char *OPEN_TEST_PAGE_TEXT =
    "KVRN successfully uploaded a test page 'index.html'. Now KVRN will open the page in your web browser. The URL "
    "of the page will be displayed in the browser's address bar. Click on OK to proceed.";

// Returns a borrowed pointer, null while no database is loaded or the database has no world. It is
// looked up afresh on each use, so the dialog keeps no world pointer of its own.
WORLD *broadcast_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

}  // namespace

// A failed setup is only reported: the dialog still exists without its controls, and handle_code
// then answers nothing but OK.
BROADCAST_DIALOG::BROADCAST_DIALOG()
    : DIALOG_BASE(BROADCAST_WIDTH, BROADCAST_HEIGHT, "Real Time Simulation Broadcast Options")
{
    // The dialog's own pointer travels through every control as an integer, and handle_callback
    // casts it back, so the dialog must outlive the controls that carry it.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({"Test Broadcast", self, BROADCAST_TEST, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"OK", self, BROADCAST_OK, DIALOG_BUTTON_POSITIVE}, handle_callback);
    if (!setup())
        error_msgbox("BROADCAST_DIALOG::BROADCAST_DIALOG - unable to setup");
}

BROADCAST_DIALOG::~BROADCAST_DIALOG() = default;

// Derived on each call from the report upload URL and the target path, and never stored. Without a
// world it is empty.
std::string BROADCAST_DIALOG::address()
{
    const WORLD *world = broadcast_world();
    return world ? broadcast_address(world->report_upload.url.c_str(), world->broadcast_target_path.c_str()) : "";
}

// Can run again on a built dialog: it first takes out the old controls, then builds new ones from
// the world's present settings. Without a world it returns false and leaves the content area
// without them.
bool BROADCAST_DIALOG::setup()
{
    set_usage_id(BROADCAST_DIALOG_ID);
    WM_MANAGER *holder = content();
    for (WM_SCREEN_OBJECT *child : {static_cast<WM_SCREEN_OBJECT *>(rows), static_cast<WM_SCREEN_OBJECT *>(explanation),
                                    static_cast<WM_SCREEN_OBJECT *>(address_edit)})
        if (child)
            holder->remove_child(child, true, false);
    // Cleared before the world is checked, so that the early return below leaves null members
    // instead of pointers to removed controls.
    rows = nullptr;
    explanation = nullptr;
    address_edit = nullptr;
    WORLD *world = broadcast_world();
    if (!world)
        return false;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int width = std::max(1, holder->width - 2);
    // Only active leagues are offered; null entries are skipped too. The list fixes the grid's
    // height, so it is collected before the grid is made.
    std::vector<LEAGUE *> leagues;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (LEAGUE *league = world->leagues.get(i); league && !league->league_inactive)
            leagues.push_back(league);
    // Rows 0 to 7 are fixed: title, five settings, a blank row and the league heading. Leagues
    // follow two to a row, rounded up: five leagues need (5 + 1) / 2 = 3 rows, so 11 rows and 11 *
    // 20 + 1 = 221 for the grid's lower edge.
    const int row_count = 8 + int(leagues.size() + 1) / 2;
    rows = new WM_GRID(0, 0, width - 1, row_count * BROADCAST_ROW_HEIGHT + 1, BROADCAST_ROW_HEIGHT, 1, BROADCAST_ONE,
                       dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(rows, true);
    const WM_STYLE_SET *header = dialog_style("GRID_TITLE_LEFT"), *label = dialog_style("GRID_ENTRY_LEFT");
    rows->set_cell_text(0, 0, "Set up RTS broadcast", header);
    rows->set_column_widths(2, BROADCAST_HALVES);
    // The first entry carries the value 1 and the second 0, the reverse of their indexes.
    // handle_code reads the value, not the index, so 1 has to stay the "yes" entry.
    auto add_list = [&](int row, const char *caption, intptr_t code, const char *first, const char *second,
                        bool is_first) {
        rows->set_cell_text(0, row, caption, label);
        WM_LIST_BOX *list = place_list_in_grid(rows, 1, row, handle_callback, self, code);
        if (!list)
            return;
        list->append_item(first, 1);
        list->append_item(second, 0);
        list->select_index(is_first ? 0 : 1, true);
    };
    auto add_edit = [&](int row, const char *caption, intptr_t code, const char *text, int length) {
        rows->set_cell_text(0, row, caption, label);
        auto *edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1, length, text,
                                      code);
        // Edits reach handle_code as they change, which matters because OK stores nothing.
        edit->notify_on_change = true;
        place_in_grid(rows, 1, row, edit);
    };
    add_list(1, "RTS broadcast status", BROADCAST_STATUS, "ACTIVATED", "Disabled", world->rts_broadcast != 0);
    add_edit(2, "Broadcast every X seconds", BROADCAST_INTERVAL, std::to_string(world->broadcast_interval).c_str(), 20);
    add_list(3, "Broadcast box scores", BROADCAST_BOX_SCORES, "Yes", "No", world->broadcast_box_scores != 0);
    add_list(4, "Broadcast game logs", BROADCAST_GAME_LOGS, "Yes", "No", world->broadcast_game_logs != 0);
    add_edit(5, "Broadcast target path", BROADCAST_TARGET_PATH, world->broadcast_target_path.c_str(), 255);
    rows->set_cell_text(0, 6, "", label);
    rows->set_column_widths(1, BROADCAST_ONE);
    rows->set_cell_text(0, 7, "Please select the broadcasted leagues (less = faster)", header);
    rows->set_column_widths(2, BROADCAST_HALVES);
    // League i goes to column i % 2 of row 8 + i / 2, so index 3 lands in the right column of row
    // 9. The code carries the league's id, not this index, because skipped leagues make the two
    // differ.
    for (size_t i = 0; i < leagues.size(); ++i) {
        LEAGUE *league = leagues[i];
        auto *box = new WM_CHECK_BOX(self, handle_callback, 0, 0, dialog_style("DIALOG_CHECK_BOX"),
                                     league->name.c_str(), BROADCAST_FIRST_LEAGUE + league->league_id);
        box->set_checked(league->broadcast_real_time_sim != 0);
        place_in_grid(rows, int(i % 2), 8 + int(i / 2), box);
    }

    int top = rows->height + BROADCAST_GAP;
    explanation = new HYPER_TEXT("BLACK", width, 0);
    explanation->set_text(BROADCAST_EXPLANATION);
    explanation->move_to(0, top);
    holder->add_child(explanation, true);
    // The explanation's height depends on how its text wraps, so it is measured after the text is
    // set and before the address is placed.
    top += explanation->content_height() + BROADCAST_GAP;
    // Shows the derived address; handle_code has no case that stores what is typed here.
    address_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, top, width - 1, 255,
                                    address().c_str(), BROADCAST_ADDRESS);
    holder->add_child(address_edit, true);
    // Controls rebuilt while the dialog is already on screen have to be shown explicitly.
    if (visible) {
        rows->show(true);
        explanation->show(true);
        address_edit->show(true);
    }
    return true;
}

int BROADCAST_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code)
{
    if (!check_callback_arguments("BROADCAST_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    return reinterpret_cast<BROADCAST_DIALOG *>(dialog)->handle_code(source, code);
}

// Writes each change straight to the world or a league. The result tells the caller whether to
// close: without a world OK still closes, and every other code is ignored.
int BROADCAST_DIALOG::handle_code(WM_SCREEN_OBJECT *source, intptr_t code)
{
    WORLD *world = broadcast_world();
    if (!world)
        return code == BROADCAST_OK ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    // The casts give null when the source is another kind of control, so a missing list counts as
    // "no" and a missing edit as empty text below.
    auto *list = dynamic_cast<WM_LIST_BOX *>(source);
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
    const bool is_yes = list && list->get_selected_value() == 1;
    switch (code) {
    case BROADCAST_STATUS: world->rts_broadcast = is_yes ? 1 : 0; break;
    case BROADCAST_BOX_SCORES: world->broadcast_box_scores = is_yes ? 1 : 0; break;
    case BROADCAST_GAME_LOGS: world->broadcast_game_logs = is_yes ? 1 : 0; break;
    case BROADCAST_TARGET_PATH:
        // The path is stored first because address() reads it back from the world when the field
        // is refreshed.
        world->broadcast_target_path.set(edit ? edit->get_text() : "");
        if (address_edit)
            address_edit->set_text(address().c_str());
        break;
    case BROADCAST_INTERVAL: world->broadcast_interval = broadcast_interval_from_text(edit ? edit->get_text() : ""); break;
    case BROADCAST_TEST: run_test_upload(); break;
    case BROADCAST_OK: return PMC_REMOVE_FROM_DIALOG_STACK;
    // Sent by the message box that run_test_upload opens, not by a control of this dialog.
    case BROADCAST_OPEN_TEST_PAGE:
        open_url_in_web_browser(address().c_str());
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        // The offset is taken off again to find the league: code 103 means league id 3. Nothing is
        // written if the league is no longer found or the source is not a check box.
        if (code >= BROADCAST_FIRST_LEAGUE && code <= BROADCAST_LAST_LEAGUE) {
            auto *box = dynamic_cast<WM_CHECK_BOX *>(source);
            if (LEAGUE *league = world->get_league(int32_t(code - BROADCAST_FIRST_LEAGUE)); league && box)
                league->broadcast_real_time_sim = box->is_checked() ? 1 : 0;
        } else if (is_help_topic_code(code)) {
            show_help_page(int32_t(code));
        }
        break;
    }
    return PMC_NOTHING;
}

// Relies on handle_code having checked that a world exists. The extended folder and URL go into a
// local account, so the world's own upload settings stay as they are.
void BROADCAST_DIALOG::run_test_upload()
{
    const WORLD *world = broadcast_world();
    FTP_SETTINGS account = world->report_upload;
    std::string folder = account.remote_path.c_str();
    std::string url = account.url.c_str();
    const std::string target = world->broadcast_target_path.c_str();
    // Folder and URL are extended in step, so the tested address matches the tested folder. A
    // target of "live" adds live and then real_time_sim to both; an empty target adds only
    // real_time_sim.
    for (const char *component : {target.c_str(), "real_time_sim"}) {
        if (!*component)
            continue;
        VOND_STRING path(folder.c_str());
        append_url_path(&path, component, true);
        folder = path.c_str();
        url = append_address_path(url, component, true);
    }
    account.remote_path.set(folder.c_str());
    account.url.set(url.c_str());
    if (!run_ftp_account_test(account))
        return;
    const DIALOG_BUTTON_SPEC ok = {"OK", reinterpret_cast<intptr_t>(this), BROADCAST_OPEN_TEST_PAGE,
                                   DIALOG_BUTTON_POSITIVE};
    // The box's button calls back into this dialog through its pointer, so the dialog must still
    // exist when the button is pressed.
    auto *box = new MESSAGE_BOX("Open test page", OPEN_TEST_PAGE_TEXT, nullptr, &ok, 1, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

int BROADCAST_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        // Resetting the key consumes it, so one press does not open the help again on the next
        // frame.
        last_key = -1;
        open_help_page(this, 1, BROADCAST_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}
