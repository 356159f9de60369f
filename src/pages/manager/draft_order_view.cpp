// draft_order_view.cpp - the draft page's full order, round by round, two
// places to a row; before the draft day it follows the current records.
#include "pages/manager/draft_page.h"

#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/association.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Fills the draft page's order tab with a grid that lists the rounds under headings, the places
// running down a left half and on down a right half. create_order_view picks the league that holds
// the draft, refreshes the order unless a first-year draft event is dated today, and counts the
// teams that even serpentine rounds are mirrored over. draft_order_rounds then decides which
// rounds appear, and draft_order_entry_pick turns a shown place into the number of a stored pick.
// Both the draft and the frame must be set before the view is built, as create_page does.
constexpr int32_t ORDER_EVENT_FIRST_YEAR_DRAFT = 2;
constexpr int ORDER_LISTED_ROUNDS = 24;

// A first-year draft event dated today, deleted or over or not.
bool order_draft_day(const WORLD &world, int32_t league_id)
{
    // An event that is over still counts, so the order is not rebuilt from the records later on
    // the same day. League id 0 accepts an event of any league.
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world.league_events.get(i);
        if (event && event->type == ORDER_EVENT_FIRST_YEAR_DRAFT && event->start_date.same_day(world.current_date)
            && (league_id == 0 || event->league_id == league_id))
            return true;
    }
    return false;
}

// One place: its number, the logo and the team's link.
void add_order_place(WM_GRID *grid, int column, int row, int32_t place, TEAM &team)
{
    const std::string number = std::to_string(place) + " ";
    grid->set_cell_text(column, row, number.c_str(), skin_style_set("VERDANA_BLACK_BIG_BOLD"));
    // A team without a logo keeps its number and name, and the logo cell stays empty.
    if (IMAGE *logo = team.get_logo_image(150, 150)) {
        auto *image = new (std::nothrow) WM_IMAGE(0, nullptr, 0, 0, logo, 36, 36);
        // A cell that refuses the image leaves it with this function, so it is freed here; once
        // accepted it belongs to the grid.
        if (image && !grid->set_cell(column + 1, row, image))
            delete image;
    }
    const std::string name = std::string(team.get_name_copy(true).c_str()) + "  ";
    grid->set_cell_button(column + 2, row, name.c_str(),
                          skin_style_set(team.human_team ? "VERDANA_BLUE_BIG_BUTTON" : "VERDANA_BLACK_BIG_BUTTON"),
                          APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team.team_id, BUTTON_ON_RELEASE);
}

}  // namespace

std::vector<DRAFT_ORDER_ROUND> draft_order_rounds(int32_t rounds, bool has_supplemental_picks)
{
    std::vector<DRAFT_ORDER_ROUND> listed;
    for (int32_t round = 1; round <= rounds && round <= ORDER_LISTED_ROUNDS; ++round) {
        // The supplemental round carries number 1 because it follows round 1. Three rounds with
        // supplemental picks list as 1, supplemental 1, 2, 3.
        if (round == 2 && has_supplemental_picks)
            listed.push_back({1, true});
        listed.push_back({round, false});
    }
    return listed;
}

int32_t draft_order_entry_pick(int32_t round, int32_t place, bool serpentine, int32_t team_count)
{
    // With 30 teams, place 1 of round 2 reads pick 30 and place 30 reads pick 1, while round 3
    // runs forwards again.
    return serpentine && round % 2 == 0 ? team_count + 1 - place : place;
}

void DRAFT_PAGE::create_order_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    LEAGUE *league = world->get_league(league_id);
    if (!league)
        fatal_exit_with_message("DRAFT_PAGE::create_page - invalid league id");
    const ASSOCIATION *association = nullptr;
    // A shared draft needs a draft tied to an association, a league whose next draft is not type
    // 2, and an association that runs the amateur draft. Otherwise association stays null and the
    // league's own teams are counted.
    if (draft->association_id != 0 && league->next_draft_type != 2)
        if (const ASSOCIATION *found = database->get_association(league->association_id))
            if (found->rules_amateur_draft) {
                association = found;
                // From here on league is the association's first league, so the draft-day test and
                // the draft type below are read from the league that holds the shared draft.
                if (LEAGUE *first = found->get_first_league())
                    league = first;
            }
    // Until the draft day the order follows the records.
    if (!order_draft_day(*world, league->league_id)) {
        // The order is made anew for type 0 alone; for other types the stored order stands and
        // just the traded picks are applied.
        if (league->next_draft_type == 0)
            draft->make_draft_order();
        // Comes after the order is made, so that the trades are laid over the new order and not
        // overwritten by it.
        draft->apply_traded_picks(false);
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    static const int16_t ONE[] = {1};
    WM_GRID *grid = create_grid_with_background(content, 0, 0, W, H - 1, 20, 1, ONE,
                                                skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    grid->set_cell_text(0, 0, "Current Draft Order...", skin_style_set("GRID_TITLE_LEFT"));
    PTRARRAY teams;
    league->get_teams(&teams, true);
    // The N that even serpentine rounds are mirrored over. An expansion draft counts its expansion
    // teams alone: with 2 of them, place 1 of round 2 reads pick 2.
    int32_t counted = 0;
    if (draft->draft_type == DRAFT_TYPE_EXPANSION) {
        for (int32_t i = 0; i < teams.count(); ++i)
            if (const TEAM *team = teams.get_as<TEAM>(i); team && team->expansion_team)
                ++counted;
    } else {
        if (association)
            association->get_teams(&teams);
        counted = teams.count();
    }
    const int spacing = grid->get_cell_style().y_spacing;
    // Three columns for a place, twice over: number, logo and name. The right half therefore
    // starts at column 3.
    static const int16_t PLACES[] = {-40, -40, 1, -40, -40, 1};
    int row = 1;
    for (const DRAFT_ORDER_ROUND &listed : draft_order_rounds(draft->rounds, draft->supplemental_picks.count() > 0)) {
        // A heading needs one column and the places need six, so the layout is switched twice in a
        // round. The heights leave out the style's vertical gap, which makes a heading 20 and a
        // place row 40 with the gap included.
        grid->set_column_widths(1, ONE);
        grid->set_row_height(20 - spacing);
        const std::string heading = std::string(listed.supplemental ? "Draft Order in Supplemental Round "
                                                                    : "Draft Order in Round ")
                                    + std::to_string(listed.number);
        grid->set_cell_text(0, row++, heading.c_str(), skin_style_set("GRID_TITLE_LEFT"));
        grid->set_column_widths(6, PLACES);
        grid->set_row_height(40 - spacing);
        // The team of a place, or null.
        auto team_of = [&](int32_t place) -> TEAM * {
            int32_t team_id = 0;
            // Supplemental picks are one flat list without a serpentine turn: place 1 is index 0.
            if (listed.supplemental) {
                if (const DRAFT_SUPPLEMENTAL_PICK *entry = draft->supplemental_picks.get(place - 1))
                    team_id = entry->team_id;
            } else {
                const int32_t pick = draft_order_entry_pick(listed.number, place,
                                                            draft->draft_mode == DRAFT_MODE_SERPENTINE, counted);
                if (const DRAFT_PICK *entry = draft->find_pick(listed.number, pick))
                    team_id = entry->team_id;
            }
            return team_id ? database->get_team(team_id) : nullptr;
        };
        const int32_t places = listed.supplemental ? draft->supplemental_picks.count()
                                                   : draft->count_picks_in_round(listed.number, false);
        // Five places give a half of 3: the left side shows 1 to 3, the right side 4 and 5, and
        // the third row has no right place.
        const int32_t half = draft_order_left_places(places);
        for (int32_t place = 1; place <= half; ++place) {
            TEAM *left = team_of(place);
            if (!left)
                continue;
            add_order_place(grid, 0, row, place, *left);
            if (place + half <= places)
                if (TEAM *right = team_of(place + half))
                    add_order_place(grid, 3, row, place + half, *right);
            ++row;
        }
    }
    content->add_child(grid, true);
    // A random order is offered only until the draft starts. The button carries the page's
    // address, from which the static callback finds its page.
    if (!draft->started) {
        VOND_STRING caption;
        caption.set("Assign Random Draft Order");
        caption.to_upper();
        auto *button = new WM_BUTTON(reinterpret_cast<intptr_t>(this), DRAFT_PAGE::handle_callback, 0, 0, -1, 19,
                                     skin_style_set("PANEL_BUTTON"), caption.c_str(), nullptr,
                                     DRAFT_CALLBACK_RANDOM_ORDER);
        if (!frame->add_holder_button(button))
            delete button;
        frame->layout_holder_objects();
    }
}
