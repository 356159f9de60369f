// roster_drop.cpp - a player dragged between the roster tabs' lists, or
// onto their strip, becomes the roster move the drop rule names.
#include "ai/organization/roster_flags.h"
#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/player_actions/player_action_base.h"
#include "pages/team/roster_lists_layout.h"
#include "pages/team/team_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "ui/game/page_base.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Turns the end of a drag into a roster move in three stages. The drop point is matched to a list
// kind, roster_drop_move maps the source and target kinds to a code, and that code is shown as a
// message or performed on the player. Every path returns PMC_NOTHING, and only a performed move
// reaches the refresh at the end.
constexpr int32_t ROSTER_MOVE_HELP = 30000071;

}  // namespace

int TEAM_PAGE::handle_roster_drop(int32_t player_id, int source_kind, int drop_x, int drop_y)
{
    if (!may_control_team()) {
        show_player_action_information("You are not allowed to control this team.");
        return PMC_NOTHING;
    }
    // Stays 0 when the point lies in no panel that has a state. roster_drop_move takes 0 as the
    // strip, so the legend strip needs no hit test of its own.
    int target_kind = 0;
    for (SMALL_PLAYER_LIST_PANEL *panel : roster_panels)
        if (panel && panel->state && panel->point_in_rect(drop_x, drop_y)) {
            target_kind = panel->shown_kind();
            break;
        }
    const int32_t move = roster_drop_move(source_kind, target_kind);
    if (move == ROSTER_DROP_OFF_WAIVERS_FIRST || move == ROSTER_DROP_OFF_SECONDARY_FIRST) {
        VOND_STRING title("Information");
        VOND_STRING text("Move Players to the lower section of this page in order to remove him from ");
        text.append(move == ROSTER_DROP_OFF_WAIVERS_FIRST ? "waivers." : "the secondary roster.");
        show_help_ok_box(ROSTER_MOVE_HELP, this, title, text);
        return PMC_NOTHING;
    }
    if (move == ROSTER_DROP_INVALID) {
        show_player_action_information(INVALID_TRANSACTION_TEXT);
        return PMC_NOTHING;
    }
    PLAYER *player = app_state.database->get_player(player_id);
    // The three negative codes have returned by here and zero returns now, so perform is given
    // only player action codes.
    if (move == ROSTER_DROP_NOTHING || !player)
        return PMC_NOTHING;
    PLAYER_ACTION_BASE actions(team);
    if (!actions.perform(player, move))
        return PMC_NOTHING;
    keep_list_view = true;
    update_roster_flags(team);
    mark_area_changed();
    return PMC_NOTHING;
}
