// create_player_dialog.cpp - the five option rows of the create-player
// dialog and the players made at its press.
#include "dialogs/league_setup/create_player_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/app_state.h"
#include "dialogs/game/own_buttons.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Builds a grid of option rows from the dialog's fields, writes changes in the controls back to
// those fields, and makes the players from them at the create press. The fields hold the choices,
// not the controls, so setup() can drop the grid and build it again without losing what was
// chosen. handle_callback() gets the dialog as an integer and routes by action code, and the
// create action ends in create_players(). That adds players to the database one by one while it
// puts together the text for the interrupt.
constexpr int CREATE_PLAYER_WIDTH = 600, CREATE_PLAYER_HEIGHT = 240;
constexpr int CREATE_PLAYER_ROW_HEIGHT = 20, CREATE_PLAYER_LIST_HEIGHT = 19, NUMBER_LENGTH = 10;
constexpr int16_t LABEL_AND_CONTROL[] = {2, 3};

struct CHOICE {
    const char *caption;
    int32_t value;
};

// The values do not follow the order of the rows: the first caption carries 2, the default of
// player_type. Selection therefore goes by value, and rows can be moved without changing what is
// stored.
constexpr CHOICE PLAYER_TYPES[] = {{"Established", 2},
                                   {"Young & slightly established", 1},
                                   {"Very young & raw", 3},
                                   {"Draft eligible Prospect", 0}};
constexpr CHOICE ELIGIBILITIES[] = {{"Not eligible", 0}, {"Eligible for next Draft", 1}};
// 0 is shown as "Random"; the other captions come from get_position_name(). The codes jump from 0
// to 2, so a list index is not a position code.
constexpr int32_t POSITION_CODES[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

}  // namespace

CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG()
    : DIALOG_BASE(CREATE_PLAYER_WIDTH, CREATE_PLAYER_HEIGHT, "Create Fictional Player(s)"),
      destination_league_id(app_state.current_league_id)
{
    // Both buttons must exist before setup(), which asks own_buttons_top() how far down the grid
    // may reach.
    create_button = add_own_bottom_button(this, false, "Create Player(s)", handle_callback,
                                          CREATE_PLAYER_CREATE);
    cancel_button = add_own_bottom_button(this, true, "Cancel", handle_callback, CREATE_PLAYER_CANCEL);
    if (!setup())
        error_msgbox("CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG - unable to setup");
}

CREATE_PLAYER_DIALOG::~CREATE_PLAYER_DIALOG() = default;

// Gives null for an action without a list, such as CREATE_PLAYER_NUMBER, and for a list whose cell
// could not be set.
WM_LIST_BOX *CREATE_PLAYER_DIALOG::list(intptr_t action) const
{
    switch (action) {
    case CREATE_PLAYER_POSITION: return position_list;
    case CREATE_PLAYER_TYPE: return type_list;
    case CREATE_PLAYER_ELIGIBILITY: return eligibility_list;
    case CREATE_PLAYER_LEAGUE: return league_list;
    default: return nullptr;
    }
}

bool CREATE_PLAYER_DIALOG::setup()
{
    WM_MANAGER *holder = content();
    // A repeated setup() first takes the old grid out. The lists and the number field are cells of
    // that grid, so their pointers are cleared along with it.
    if (grid != nullptr) {
        holder->remove_child(grid, true, false);
        grid = nullptr;
        position_list = type_list = eligibility_list = league_list = nullptr;
        number_edit = nullptr;
    }
    // The grid ends one pixel and one gap above the buttons: with buttons at 200 and a gap of 5 it
    // reaches 194. The lower bound keeps at least one row height if the buttons sit very high.
    const int bottom = std::max(CREATE_PLAYER_ROW_HEIGHT, own_buttons_top(this) - vertical_gap() - 1);
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2), bottom, CREATE_PLAYER_ROW_HEIGHT, 1, nullptr,
                       dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    grid->set_cell_text(0, 0, "Create Fictional Player(s)", dialog_style("PANEL_PROFILE_TITLE"));
    grid->set_column_widths(2, LABEL_AND_CONTROL);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const WM_STYLE_SET *label = dialog_style("GRID_ENTRY_LEFT");
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int row = 1;
    // Makes one labelled list row and moves row on, so the order of the calls below is the order
    // on the screen. The cell rectangle is used for the width of the box.
    auto add_list = [&](const char *caption, intptr_t action, auto fill, int32_t shown) {
        grid->set_cell_text(0, row, caption, label);
        grid->get_cell_rectangle(1, row, &x1, &y1, &x2, &y2);
        auto *box = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                    dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, std::max(1, x2 - x1),
                                    CREATE_PLAYER_LIST_HEIGHT - 1, handle_callback, self, action,
                                    dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                    dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                    dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
        // The items must be in before the selection, which searches them for the stored value. If
        // none matches, the first item is shown.
        fill(box);
        if (!box->select_item_by_value(shown, true))
            box->select_index(0, true);
        // Raised before the cell is set, so both ways out of the lambda leave row at the next free
        // line; the cell itself is then row - 1.
        ++row;
        if (grid->set_cell(1, row - 1, box))
            return box;
        // A box the grid refused has no owner, so it is deleted here and the caller stores null.
        delete box;
        return static_cast<WM_LIST_BOX *>(nullptr);
    };
    position_list = add_list("Position / Role", CREATE_PLAYER_POSITION, [](WM_LIST_BOX *box) {
        for (int32_t code : POSITION_CODES)
            box->append_item(code == 0 ? "Random" : get_position_name(code, true, false).c_str(), code);
    }, position);
    type_list = add_list("Player Type", CREATE_PLAYER_TYPE, [](WM_LIST_BOX *box) {
        for (const CHOICE &choice : PLAYER_TYPES)
            box->append_item(choice.caption, choice.value);
    }, player_type);
    eligibility_list = add_list("Draft Eligibility", CREATE_PLAYER_ELIGIBILITY, [](WM_LIST_BOX *box) {
        for (const CHOICE &choice : ELIGIBILITIES)
            box->append_item(choice.caption, choice.value);
    }, draft_eligibility);
    league_list = add_list("Destination League", CREATE_PLAYER_LEAGUE, [](WM_LIST_BOX *box) {
        const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
        // Without a world the loop ends at once and the list stays empty. The item value is the
        // league id, not the index, so skipped null entries do no harm.
        for (int32_t i = 0; world && i < world->leagues.count(); ++i) {
            const LEAGUE *league = world->leagues.get(i);
            if (!league)
                continue;
            VOND_STRING caption(league->name.c_str());
            caption.append(" (");
            caption.append(get_league_level_name(league->league_level, false).c_str());
            caption.append(")");
            box->append_item(caption.c_str(), league->league_id);
        }
    }, destination_league_id);
    // After the four lists row stands at 5, just below the last of them.
    grid->set_cell_text(0, row, "Number of Players", label);
    grid->get_cell_rectangle(1, row, &x1, &y1, &x2, &y2);
    number_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0,
                                   std::max(1, x2 - x1 + 1), NUMBER_LENGTH,
                                   std::to_string(number_of_players).c_str(), CREATE_PLAYER_NUMBER);
    // Edits are reported as they happen, so number_of_players is up to date when the create button
    // is pressed.
    number_edit->notify_on_change = true;
    // As with the lists, a field the grid did not take is freed here and its pointer cleared.
    if (!grid->set_cell(1, row, number_edit)) {
        delete number_edit;
        number_edit = nullptr;
    }
    holder->add_child(grid, true);
    set_usage_id(CREATE_PLAYER_DIALOG_ID);
    return true;
}

int CREATE_PLAYER_DIALOG::monitor()
{
    // The key is reset to -1 so that the same F1 press does not open the help page again on the
    // next call.
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, CREATE_PLAYER_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int CREATE_PLAYER_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    // The check has to pass before the integer is turned back into a dialog pointer and used.
    if (!check_callback_arguments("CREATE_PLAYER_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<CREATE_PLAYER_DIALOG *>(dialog);
    // Reads the control that sent the action, not the member pointer. A source that is not a list
    // box gives 0.
    auto chosen = [source] {
        auto *box = dynamic_cast<WM_LIST_BOX *>(source);
        return box ? static_cast<int32_t>(box->get_selected_value()) : 0;
    };
    switch (action) {
    case CREATE_PLAYER_POSITION: self->position = chosen(); return PMC_NOTHING;
    case CREATE_PLAYER_TYPE: self->player_type = chosen(); return PMC_NOTHING;
    case CREATE_PLAYER_ELIGIBILITY: self->draft_eligibility = static_cast<uint8_t>(chosen()); return PMC_NOTHING;
    case CREATE_PLAYER_LEAGUE: self->destination_league_id = chosen(); return PMC_NOTHING;
    // The text is read as long long and clamped because ten digits can exceed the field's type:
    // "9999999999" becomes 2147483647. Text that does not start with a number gives 0, and then
    // the loop in create_players() makes nobody.
    case CREATE_PLAYER_NUMBER:
        // A cleared field keeps the number it showed before.
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source); edit && edit->get_length() > 0)
            self->number_of_players = static_cast<int32_t>(
                std::clamp<long long>(std::atoll(edit->get_text()), INT32_MIN, INT32_MAX));
        return PMC_NOTHING;
    case CREATE_PLAYER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case CREATE_PLAYER_CREATE: return self->create_players();
    default: return PMC_NOTHING;
    }
}

// Runs the whole batch in one call and then asks for a rebuild that also deletes the dialogs. The
// report starts afresh with each press, so it tells of the latest batch.
int CREATE_PLAYER_DIALOG::create_players()
{
    DATABASE *database = app_state.database;
    report = "Created: ";
    // Counting starts at 1 so that i can be compared directly with CREATE_PLAYER_LISTED. A null
    // database or a count below 1 skips the loop.
    for (int32_t i = 1; database && i <= number_of_players; ++i) {
        const LEAGUE *league = database->world ? database->world->get_league(destination_league_id) : nullptr;
        std::unique_ptr<PLAYER> player = create_player(static_cast<uint8_t>(position), database,
                                                       static_cast<uint8_t>(player_type), league, nullptr,
                                                       false, false, false, false);
        if (!player)
            continue;
        // The user's choice replaces whatever eligibility create_player() left, and is set before
        // the player goes into the database.
        player->draft_eligible = draft_eligibility;
        // With 12 players made, numbers 1 to 9 are named, number 10 adds "..." and numbers 11 and
        // 12 add nothing, which keeps the text short for large batches.
        if (i < CREATE_PLAYER_LISTED + 1) {
            if (i > 1)
                report += ", ";
            report += get_position_name(player->get_position_or_role(), false, false).c_str();
            report += " ";
            report += player->get_full_name().c_str();
        } else if (i == CREATE_PLAYER_LISTED + 1) {
            report += "...";
        }
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // Scouting looks the player up by id, so it comes after add_player().
        PLAYER *added = player.get();
        database->add_player(std::move(player));
        database->scout_by_agency(added->player_id);
    }
    report += ".";
    request_sim_interrupt(true, VOND_STRING(report.c_str()), SIM_INTERRUPT_NO_PAGE, 0);
    return PMC_REBUILD_ALL_DELETE_DIALOGS;
}
