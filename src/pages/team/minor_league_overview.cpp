// minor_league_overview.cpp - the "Minor League Overview" tab: the farm
// teams and the organisation's top prospects on the left, every player of
// the affiliates' rosters in a table on the right.
#include <new>

#include "app/app_state.h"
#include "app/page_columns.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/team/team_page.h"
#include "panels/player_list/player_list_panel.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Unused affiliate entries hold zero or a negative id, so the first positive one settles the
// answer.
bool has_used_slot(const TEAM &team)
{
    for (int32_t id : team.affiliate_team_ids)
        if (id > 0)
            return true;
    return false;
}

}  // namespace

// For example, a width of 1300 with affiliates gives 1300 / 5 - 2 = 258. At exactly 1200, or
// without affiliates, the page column plus 40 is used instead.
int minor_league_overview_column(int width, int column_width, bool with_affiliates)
{
    return width > 1200 && with_affiliates ? width / 5 - 2 : column_width + 40;
}

// Returns before building anything if the team's league cannot be found.
void TEAM_PAGE::create_minor_league_overview_view()
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || !database->get_league(team->league_id))
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    const int left = minor_league_overview_column(w, get_page_column_width(3), has_used_slot(*team));
    // The two boxes split the height: with h at 600 the upper one is given 297 and the prospects
    // run from 300 to 599.
    create_minor_league_system_box(0, left, h / 2 - 3);
    create_prospects_box(0, h / 2, left, h - 1, true);
    auto *title = new (std::nothrow) WM_SCRIPT(skin_style_set("GRID_TITLE_LEFT"), left + 2, 0, w - 1, 19,
                                               "ALL PLAYERS IN THE MINOR LEAGUE SYSTEM");
    if (title) {
        // Clears the right flag as well as setting the left one, so that the two do not contradict
        // each other.
        title->label_flags = (title->label_flags & ~LABEL_RIGHT) | LABEL_LEFT;
        content->add_child(title, true);
    }
    // Has to run before the panel is constructed, because the panel is handed team->players.
    team->get_affiliates_roster();
    player_list = new (std::nothrow) PLAYER_LIST_PANEL(left + 2, 20, w - 1, h - 1, PLAYER_LIST_MINOR_LEAGUES,
                                                       team->players, team_id, frame, false, 0);
    if (player_list)
        content->add_child(player_list, true);
}
