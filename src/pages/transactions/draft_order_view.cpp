// draft_order_view.cpp - the transactions page's "Draft Order": the picks of
// the league's next draft round by round, two to a row, with the supplemental
// round after the first; opening it brings the order up to date.
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Builds one grid from the league's next draft: a title row, then for each round a heading row
// followed by rows holding two picks. The league drawn is the one transactions_draft_league
// returns, and its draft order is refreshed first unless a first-year draft event falls on the
// current date. One running row index is handed to the helpers, and each row's height and column
// widths are set before its cells are filled.
constexpr int32_t ORDER_FIRST_YEAR_DRAFT_EVENT = 2;
// Later rounds are left out of the grid: a draft of 40 rounds shows rounds 1 to 25.
constexpr int32_t SHOWN_ROUND_LIMIT = 25;
constexpr int ORDER_HEADING_HEIGHT = 20, ORDER_PICK_HEIGHT = 40;
constexpr int ORDER_LOGO_SIZE = 150;

const int16_t ORDER_ONE_COLUMN[] = {1};
// Two halves of three columns each. add_order_pick fills three columns from the one it is given,
// so the right half starts at column 3.
const int16_t ORDER_PICK_COLUMNS[] = {-40, -40, 1, -40, -40, 1};

// Scans the whole pick list; the result decides how many rows the round gets and which pick number
// opens the right half.
int32_t count_round_picks(const DRAFT &draft, int32_t round)
{
    int32_t count = 0;
    for (int32_t i = 0; i < draft.picks.count(); ++i)
        if (draft.picks.get(i)->round == round)
            ++count;
    return count;
}

void add_order_heading(WM_GRID *grid, int row, const std::string &text)
{
    grid->set_row_height(ORDER_HEADING_HEIGHT);
    grid->set_column_widths(1, ORDER_ONE_COLUMN);
    grid->set_cell_text(0, row, text.c_str(), skin_style_set("GRID_TITLE_LEFT"));
}

// One half of a row: number, logo and team button from the first column.
void add_order_pick(WM_GRID *grid, int row, int column, const std::string &number, const char *number_style,
                    TEAM &team, const std::string &team_prefix)
{
    grid->set_cell_text(column, row, number.c_str(), skin_style_set(number_style));
    // Without a logo the cell stays empty, while the number and the button still appear. The
    // widget is deleted here only when set_cell refuses it; once accepted, it must be left to the
    // grid.
    if (IMAGE *logo = team.get_logo_image(ORDER_LOGO_SIZE, ORDER_LOGO_SIZE))
        if (auto *image = new (std::nothrow) WM_IMAGE(0, nullptr, 0, 0, logo, 0, 0, 0, IMAGE_MODE_FIT_CENTRED);
            image && !grid->set_cell(column + 1, row, image))
            delete image;
    const std::string caption = team_prefix + team.get_name_copy(true).c_str();
    grid->set_cell_button(column + 2, row, caption.c_str(),
                          skin_style_set(team.human_team ? "VERDANA_BLUE_BIG_BUTTON" : "VERDANA_BLACK_BIG_BUTTON"),
                          APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team.team_id,
                          BUTTON_ON_RELEASE);
}

// Done or not: the day's draft is under way or over.
bool first_year_draft_today(const WORLD &world, int32_t league_id)
{
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world.league_events.get(i);
        // The event must belong to this very league: another league's draft on the same day does
        // not hold back the refresh of the order.
        if (event && !event->deleted && event->type == ORDER_FIRST_YEAR_DRAFT_EVENT && event->league_id == league_id
            && event->start_date.same_day(world.current_date))
            return true;
    }
    return false;
}

// Ids of 0 and below are never looked up. Null tells the caller that there is no team to draw for
// the pick.
TEAM *existing_team(int32_t team_id)
{
    return team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
}

}  // namespace

// Opening the view changes the draft as well as showing it, since the calls below work on the
// league's own draft through a reference.
void LEAGUE_TRANSACTIONS_PAGE::create_draft_order_view()
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
    LEAGUE *shown = transactions_draft_league(*league);
    // Any nonzero type takes the inaugural draft. Only type 0 takes the first-year player draft,
    // and only its order is made anew below.
    DRAFT &draft = shown->next_draft_type != 0 ? shown->inaugural_draft : shown->first_year_player_draft;
    // On the draft's own day the order is the one being drafted.
    if (!first_year_draft_today(*world, shown->league_id)) {
        if (shown->next_draft_type == 0)
            draft.make_draft_order();
        // Comes after make_draft_order so that the trades are applied to the order just made.
        draft.apply_traded_picks(false);
    }

    WM_SCREEN_OBJECT *content = frame->content();
    WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width, content->height,
                                                ORDER_HEADING_HEIGHT, 1, ORDER_ONE_COLUMN,
                                                skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    int row = 0;
    add_order_heading(grid, row++, "Current Draft Order...");
    const int32_t supplemental_count = draft.supplemental_picks.count();
    for (int32_t round = 1; round <= draft.rounds && round <= SHOWN_ROUND_LIMIT; ++round) {
        // The supplemental round is drafted between the first and second.
        if (round == 2 && supplemental_count > 0) {
            add_order_heading(grid, row++, "Draft Order in Supplemental Round 1");
            // The left half takes the extra pick of an odd count: 5 picks give half = 3, so the
            // rows pair 1 with 4 and 2 with 5, and 3 stands alone.
            const int32_t half = (supplemental_count + 1) / 2;
            for (int32_t j = 0; j < half; ++j) {
                TEAM *left = existing_team(draft.supplemental_picks.get(j)->team_id);
                if (!left)
                    continue;
                grid->set_row_height(ORDER_PICK_HEIGHT);
                grid->set_column_widths(6, ORDER_PICK_COLUMNS);
                add_order_pick(grid, row, 0, std::to_string(j + 1) + ") ", "PANEL_PROFILE_LABEL", *left, "");
                // Keeps the index inside the list when the last row has no partner.
                if (half + j < supplemental_count)
                    if (TEAM *right = existing_team(draft.supplemental_picks.get(half + j)->team_id))
                        add_order_pick(grid, row, 3, std::to_string(half + j + 1) + ") ", "PANEL_PROFILE_LABEL",
                                       *right, "");
                ++row;
            }
        }
        add_order_heading(grid, row++, "Draft Order in Round " + std::to_string(round));
        const int32_t picks = count_round_picks(draft, round);
        // Pick numbers start at 1, hence the j + 1 below. With 30 picks half is 15, and the first
        // row holds picks 1 and 16.
        const int32_t half = (picks + 1) / 2;
        for (int32_t j = 0; j < half; ++j) {
            const DRAFT_PICK *left_pick = draft.find_pick(round, j + 1);
            TEAM *left = left_pick ? existing_team(left_pick->team_id) : nullptr;
            if (!left)
                continue;
            grid->set_row_height(ORDER_PICK_HEIGHT);
            grid->set_column_widths(6, ORDER_PICK_COLUMNS);
            add_order_pick(grid, row, 0, " " + std::to_string(j + 1) + ")", "VERDANA_BLACK_BIG_BUTTON", *left, "  ");
            // In the last row of an odd round this asks for a number past the count: 5 picks give
            // half = 3, and j = 2 asks for pick 6. A null answer leaves the right half empty.
            const DRAFT_PICK *right_pick = draft.find_pick(round, half + j + 1);
            if (TEAM *right = right_pick ? existing_team(right_pick->team_id) : nullptr)
                add_order_pick(grid, row, 3, std::to_string(half + j + 1), "VERDANA_BLACK_BIG_BUTTON", *right, "  ");
            ++row;
        }
    }
}
