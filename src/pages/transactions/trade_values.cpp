// trade_values.cpp - the values the trade screen's lists and cash fields
// store, the page's callback that takes them and the historical import's
// buttons, and the scroll positions the page keeps across rebuilds.
#include <algorithm>

#include "app/app_state.h"
#include "model/links/trade.h"
#include "model/world/database.h"
#include "pages/transactions/transactions_page.h"
#include "ui/game/page_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Takes the values chosen in the trade screen's lists and cash fields and stores them in the
// page's selection or directly in current_trade. handle_callback answers the import codes first
// and returns; the other codes fall through to a shared ending that marks the area changed. Pick
// and cash codes carry their slot or side as an offset from a first code. monitor copies the
// grids' scroll positions into the page while those grids exist.
constexpr int32_t FOLDER_HELP_TOPIC = 1026;

bool is_pick_code(int32_t code, int32_t first)
{
    // Each pick list has its own code, first + slot, so the range ends before first + PICK_SLOTS.
    return code >= first && code < first + TRADE::PICK_SLOTS;
}

int32_t chosen_value(WM_SCREEN_OBJECT *source)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    // Anything that is not a list box counts as 0, the value that the "No ... Selected" items
    // carry.
    return list ? static_cast<int32_t>(list->get_selected_value()) : 0;
}

}  // namespace

bool LEAGUE_TRANSACTIONS_PAGE::is_callback_code(int32_t code)
{
    // The import codes are tested as one range, so a code placed between TC_IMPORT_CANCEL and
    // TC_IMPORT_RUN is claimed by this page too.
    return code == TC_TRADE_LEAGUE || code == TC_TRADE_PARTNER || code == TC_CASH_SIDE_0 || code == TC_CASH_SIDE_1
           || is_pick_code(code, TC_FIRST_SIDE_0_PICK) || is_pick_code(code, TC_FIRST_SIDE_1_PICK)
           || (code >= TC_IMPORT_CANCEL && code <= TC_IMPORT_RUN);
}

int LEAGUE_TRANSACTIONS_PAGE::handle_callback(WM_SCREEN_OBJECT *source, int32_t code)
{
    if (!source) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    switch (code) {
    case TC_IMPORT_HISTORICAL: return start_historical_import();
    case TC_FOLDER_CONFIRM: return take_historical_folder();
    case TC_FOLDER_CANCEL:
    case TC_IMPORT_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case TC_FOLDER_HELP: open_help_page(nullptr, 2, FOLDER_HELP_TOPIC); return PMC_NOTHING;
    case TC_IMPORT_RUN: return run_historical_import();
    default: break;
    }
    if (code == TC_TRADE_LEAGUE) {
        selected_trade_league_id = chosen_value(source);
        // A new league makes the old partner meaningless. The opened trade's id must go as well,
        // because create_trade_view prefers that trade and would set its partner again.
        partner_team_id = selected_trade_partner_id = 0;
        trade_id_to_open = 0;
    } else if (code == TC_TRADE_PARTNER) {
        partner_team_id = selected_trade_partner_id = chosen_value(source);
        trade_id_to_open = 0;
    } else if (current_trade && is_pick_code(code, TC_FIRST_SIDE_0_PICK)) {
        // The offset is the slot: the third list sends first + 2 and writes index 2. The stored
        // value is the round, with 0 for no pick.
        current_trade->draft_picks[0][code - TC_FIRST_SIDE_0_PICK] = std::max(0, chosen_value(source));
    } else if (current_trade && is_pick_code(code, TC_FIRST_SIDE_1_PICK)) {
        current_trade->draft_picks[1][code - TC_FIRST_SIDE_1_PICK] = std::max(0, chosen_value(source));
    } else if (current_trade && (code == TC_CASH_SIDE_0 || code == TC_CASH_SIDE_1)) {
        const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source);
        // A side sends money or none: "-500" is no cash, not money it gets.
        const int32_t amount = field ? app_state.database->parse_money(field->get_text()) : 0;
        // Indexing by the difference needs TC_CASH_SIDE_1 to follow directly after TC_CASH_SIDE_0.
        current_trade->cash[code - TC_CASH_SIDE_0] = std::max(0, amount);
    }
    find_a_player = 0;
    mark_area_changed();
    return PMC_NOTHING;
}

int LEAGUE_TRANSACTIONS_PAGE::monitor()
{
    // The grid pointers are null when their view is not shown; the last stored position is then
    // kept.
    if (offers_grid)
        offers_scroll_position = offers_grid->scroll_value();
    if (draft_list_grid)
        list_scroll_position = draft_list_grid->scroll_value();
    return PAGE_BASE::monitor();
}
