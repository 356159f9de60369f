// walk_roster_steps.cpp - the roster chores that stop the auto-play, done
// by a general manager's clicks and drags on their own tabs; each step ends
// in its picture, and a refused drop's box is pictured and answered.
#include "walk_roster_steps.h"

#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/player_actions/player_action_base.h"
#include "pages/team/team_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "support/screen_tree_report.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "walk_driver.h"
#include "walk_season_steps.h"

namespace roster_walk {

// Looked up through app_state at each call and never kept, so a caller that asks after a league
// has been loaded gets the team from the database then in place.
TEAM *managed_team()
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    return human ? database->get_team(human->team_id) : nullptr;
}

// The cast also yields null when the content area holds some other kind of page, so a caller can
// poll this while a page is still opening.
TEAM_PAGE *shown_team_page()
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    return manager ? dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT)) : nullptr;
}

// The page's list at that position, as the screen shows it now.
const SMALL_PLAYER_LIST_PANEL *shown_list(int position)
{
    // What a position means depends on the tab. On Waivers & DFA the steps use 0 for the active
    // roster, 1 for the 40-man roster and 3 for the DFA list; on Disabled List, 0 is the active
    // roster and 1 the disabled list.
    const TEAM_PAGE *page = shown_team_page();
    if (!page || position < 0 || position >= static_cast<int>(std::size(page->roster_panels)))
        return nullptr;
    // The entry itself may be null, as shown_kinds also allows for, so a position within range
    // still needs a null check by the caller.
    return page->roster_panels[position];
}

// The draggable name rows shown inside the list.
std::vector<WM_BUTTON *> list_rows(WALK_DRIVER *walk, const SMALL_PLAYER_LIST_PANEL &list)
{
    std::vector<WM_BUTTON *> rows;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        auto *button = dynamic_cast<WM_BUTTON *>(object);
        // A row counts by its top left corner alone, with the right and bottom edges left out. For
        // a list at x 100 with width 200, a button at x 299 belongs to it and one at x 300 to
        // whatever stands beside it. Buttons without a positive drag id or without width are
        // passed over.
        if (button && button->drag_id > 0 && button->width > 0 && button->x >= list.x
            && button->x < list.x + list.width && button->y >= list.y && button->y < list.y + list.height)
            rows.push_back(button);
    }
    return rows;
}

// A row's drag id is the player's id, so the match needs no names. The pointer is to an object on
// the screen now; the drag steps look it up again each time they need it.
WM_BUTTON *row_of(WALK_DRIVER *walk, const SMALL_PLAYER_LIST_PANEL &list, int32_t player_id)
{
    for (WM_BUTTON *row : list_rows(walk, list))
        if (static_cast<int32_t>(row->drag_id) == player_id)
            return row;
    return nullptr;
}

// The team page of the managed team from the Manager menu, on the tab of
// the Transactions group chosen by its tab.
bool open_transactions_tab(WALK_DRIVER *walk, const std::string &caption, const std::string &step)
{
    // The step's name goes along to menu_command, so a failure there is not reported a second time
    // here.
    if (!season_walk::menu_command(walk, "Manager", "My Team", step))
        return false;
    // The menu command and the page's arrival are separate events, so frames run until the content
    // area really holds the team page; the tabs below exist only on it.
    if (!walk->frames_until([&] { return walk->content_page_id() == TEAM_PAGE_ID; }, std::chrono::seconds(60))) {
        walk->fail(step, "My Team opened no team page");
        return false;
    }
    // The order matters: the group's tab comes first, because the tab named by the caption belongs
    // to that group.
    if (!walk->select_tab("Transactions") || !walk->select_tab(caption)) {
        walk->fail(step, "the team page offers no " + caption + " tab");
        return false;
    }
    // A few more frames let the newly chosen tab settle before the callers read its lists or take
    // a picture.
    walk->frames(10);
    return true;
}

}  // namespace roster_walk

namespace {

using namespace roster_walk;

// Null panels are left out, so an index in the result need not be the panel's position on the
// page. Without a team page the result is empty, which matches no expected set of lists.
std::vector<int> shown_kinds()
{
    std::vector<int> kinds;
    if (const TEAM_PAGE *page = shown_team_page())
        for (const SMALL_PLAYER_LIST_PANEL *panel : page->roster_panels)
            if (panel)
                kinds.push_back(panel->shown_kind());
    return kinds;
}

// The Waivers & DFA tab by its tab shows its four lists; an active player
// dragged onto the DFA list is designated, then dragged onto the 40-man
// list he is taken back. The one taken back is returned in *taken_back.
bool designate_and_take_back(WALK_DRIVER *walk, int32_t *taken_back)
{
    const std::string step = "waivers_and_dfa_opened_by_its_tab";
    TEAM *team = managed_team();
    if (!team || !open_transactions_tab(walk, "Waivers & DFA", step))
        return false;
    const std::vector<int> own{SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_40_MAN_ROSTER, SMALL_LIST_WAIVERS,
                               SMALL_LIST_DESIGNATED};
    // Comparing whole vectors checks number, kinds and order at once. The drags below rely on it,
    // since they address the lists by positions 0, 1 and 3.
    if (shown_kinds() != own) {
        walk->fail(step, "the tab does not show the active, 40-man, waivers and DFA lists");
        return false;
    }
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Waivers & DFA");
    walk->must_show("DIALOG_LIST_BOX_READOUT", "Waivers");
    walk->must_show("DIALOG_LIST_BOX_READOUT", "Players Designated for Assignment");
    walk->shot(step);

    // Asked for before the first drag, because a refused drop puts up a box that must be answered
    // before the walk can go on.
    walk->answer_modal_boxes("roster_chores");
    int32_t id = 0;
    // Gives the two ends of the drag and, as a side effect, writes the chosen player's id, which
    // is_designated and the rest of the step read. Rows and lists are read from the screen at each
    // call, so the coordinates fit what is shown then.
    const auto designate_ends = [&](WALK_DRIVER::DRAG_ENDS *ends) {
        const SMALL_PLAYER_LIST_PANEL *active = shown_list(0), *designated = shown_list(3);
        if (!active || !designated)
            return false;
        const PLAYER_ACTION_BASE actions(team);
        const std::vector<WM_BUTTON *> rows = list_rows(walk, *active);
        // The search runs from the last row upwards and takes the first player the team may
        // designate; rows of players for whom the action does not apply are never dragged.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            const PLAYER *player = app_state.database->get_player(static_cast<int32_t>((*row)->drag_id));
            if (!player || !actions.is_applicable(*player, PLAYER_ACTION_DESIGNATE))
                continue;
            id = player->player_id;
            *ends = {middle_x(*row), middle_y(*row), middle_x(designated), middle_y(designated)};
            return true;
        }
        return false;
    };
    const auto is_designated = [&] {
        const PLAYER *player = app_state.database->get_player(id);
        return player && player->designated_for_assignment;
    };
    if (!walk->drag_until("designate", designate_ends, is_designated)) {
        walk->fail("dfa_player_designated_by_a_drag", "no active player went onto the DFA list");
        return false;
    }
    const std::string player_name = app_state.database->get_player(id)->get_full_name().c_str();
    // The player's flag can change before the list shows him, so the picture waits for his row.
    // Running out of time is no failure here: the flag has already proved the designation, and the
    // text check below is made only if the row is there.
    walk->frames_until([&] { return shown_list(3) && row_of(walk, *shown_list(3), id); }, std::chrono::seconds(20));
    if (const WM_BUTTON *row = shown_list(3) ? row_of(walk, *shown_list(3), id) : nullptr)
        walk->must_show(row->skin_name, shown_text(*row));
    walk->shot("dfa_player_designated_by_a_drag");

    // The row is found by the id stored during the first drag, so the same player goes back. His
    // drop point is the middle of the 40-man list.
    const auto back_ends = [&](WALK_DRIVER::DRAG_ENDS *ends) {
        const SMALL_PLAYER_LIST_PANEL *designated = shown_list(3), *forty_man = shown_list(1);
        WM_BUTTON *row = designated && forty_man ? row_of(walk, *designated, id) : nullptr;
        if (!row)
            return false;
        *ends = {middle_x(row), middle_y(row), middle_x(forty_man), middle_y(forty_man)};
        return true;
    };
    // Both halves are needed: a player whose designation is gone might also have left the roster,
    // and only the second test shows that he really came back to it.
    if (!walk->drag_until("take_back", back_ends, [&] { return !is_designated() && team->is_on_40_man_roster(id); })) {
        walk->fail("dfa_player_back_on_the_40_man_roster", player_name + " stays designated for assignment");
        return false;
    }
    walk->frames(10);
    walk->report("designated and taken back: " + player_name);
    walk->shot("dfa_player_back_on_the_40_man_roster");
    *taken_back = id;
    // The id is handed out on this path alone. After any earlier return the caller's variable
    // keeps its value, and the chain of chores stops.
    return true;
}

// The player taken back is hurt and put on the disabled list, and is fit
// again today: the auto-play stops on him, its box leads to the Disabled
// List tab, and there he is dragged onto the active roster.
// Auto-plays a week at a time until the box with the stop's text stands;
// another box met first (the day's own notices) is pictured as
// <shot>_other_box_<n>, answered, and the auto-play asked again. Whether the
// stop came; nothing when the Auto-Play menu failed the step.
std::optional<bool> auto_play_until_stop(WALK_DRIVER *walk, const std::string &step, const std::string &stop,
                                         const std::string &shot)
{
    // Three results are kept apart: true leaves the stop's box standing for the caller, false
    // means five rounds passed without it, and nothing means the menu has already failed the step.
    // With one notice first, round 0 pictures dl_stop_other_box_0 and closes it, and round 1 can
    // meet the stop.
    for (int other = 0; other < 5; ++other) {
        if (!season_walk::menu_command(walk, "Auto-Play", "... Next Week", step))
            return std::nullopt;
        // Waits for any box at all. If a week passes without one, the wait runs out, nothing is
        // closed and the next round asks for a further week.
        walk->frames_until([&] { return walk->has_dialog(); }, std::chrono::minutes(3));
        // Tested before the branch for other boxes, which would otherwise picture the stop as a
        // mere notice and close it.
        if (walk->find({"", stop}) != nullptr)
            return true;
        if (walk->has_dialog()) {
            walk->shot(shot + "_other_box_" + std::to_string(other));
            // Tries the button captioned OK first, then the positive button by its skin name,
            // whatever its caption.
            if (!walk->close_box({"", "OK"}))
                walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""});
        }
    }
    return false;
}

bool disabled_list_stop_and_activation(WALK_DRIVER *walk, int32_t player_id)
{
    const std::string step = "dl_player_activated_from_its_tab";
    TEAM *team = managed_team();
    PLAYER *player = app_state.database->get_player(player_id);
    // The injury is there only for the placement on the list. Once he is placed, the three injury
    // fields are cleared, which leaves a fit player on the disabled list: the state the auto-play
    // stops on.
    player->injury_left = 5;
    player->injury_is_injured = 1;
    if (!team->place_on_disabled_list(player, false)) {
        walk->fail(step, "the walk could not put its player on the disabled list");
        return false;
    }
    player->injury_left = 0;
    player->injury_is_injured = 0;
    player->injury_dl_left = 0;
    const std::string player_name = player->get_full_name().c_str();

    walk->answer_modal_boxes("dl_stop");
    // The text carries the team's and the player's names, so a box about another player does not
    // count as this stop; auto_play_until_stop treats it as one more notice.
    const std::string stop = std::string(team->get_name_copy(true).c_str())
                             + " have a player on the DL who has to be activated: " + player_name
                             + ". Please go to the team transaction screen, select the Disabled List area and drag "
                               "him to the active roster, or release him.";
    const std::optional<bool> stopped = auto_play_until_stop(walk, step, stop, "dl_stop");
    // No failure is added here, since an empty result means the menu command has already failed
    // the step.
    if (!stopped)
        return false;
    // The stop opens the Disabled List tab under its box.
    if (!*stopped || !walk->frames_until([&] { return shown_team_page() && shown_team_page()->tab_id == 6; },
                                        std::chrono::seconds(30))) {
        // Reached either because no stop came or because the tab with id 6 did not appear within
        // thirty seconds. The page id in the message helps to tell the two apart.
        walk->fail(step, "the stop did not lead to the Disabled List tab (page "
                             + std::to_string(walk->content_page_id()) + ")");
        return false;
    }
    walk->frames(10);
    // The stop's box stands over the tab it leads to, naming him and the tab.
    walk->must_show("", stop);
    walk->shot("dl_stop_box_names_the_player_and_the_tab");
    // The box must be gone before the row can be dragged, so a box that stays ends the step.
    if (!walk->close_box({"", "OK"})) {
        walk->fail(step, "the stop's box does not close");
        return false;
    }
    walk->frames(10);
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Disabled List");
    if (const WM_BUTTON *row = shown_list(1) ? row_of(walk, *shown_list(1), player_id) : nullptr)
        walk->must_show(row->skin_name, shown_text(*row));
    walk->shot("dl_stop_led_to_the_disabled_list_tab");

    const auto activate_ends = [&](WALK_DRIVER::DRAG_ENDS *ends) {
        const SMALL_PLAYER_LIST_PANEL *active = shown_list(0), *disabled = shown_list(1);
        WM_BUTTON *row = active && disabled ? row_of(walk, *disabled, player_id) : nullptr;
        if (!row)
            return false;
        *ends = {middle_x(row), middle_y(row), middle_x(active), middle_y(active)};
        return true;
    };
    // The flag on the player and the team's roster are checked together, so leaving the disabled
    // list without reaching the active roster does not pass.
    if (!walk->drag_until("activate", activate_ends,
                          [&] { return !player->is_on_dl && team->is_on_active_roster(player_id); })) {
        walk->fail(step, player_name + " stays on the disabled list");
        return false;
    }
    walk->frames(10);
    walk->report("activated from the disabled list: " + player_name);
    // He is now looked for in list 0, the active roster, instead of list 1 where the drag began.
    if (const WM_BUTTON *row = shown_list(0) ? row_of(walk, *shown_list(0), player_id) : nullptr)
        walk->must_show(row->skin_name, shown_text(*row));
    walk->shot(step);
    return true;
}

// Opening day's roster is the whole 40-man roster: the computer sets the
// organisation up from the Action menu, and what it left is reported (the
// injured on the active roster, each lineup's batters, the rotation).
bool organisation_set_up_by_the_computer(WALK_DRIVER *walk)
{
    const std::string step = "organisation_set_up_by_the_computer";
    TEAM *team = managed_team();
    if (!team || !open_transactions_tab(walk, "Overview", step))
        return false;
    // The second click needs the menu that the first one opens, so it is tried only when the first
    // succeeds.
    if (!walk->click({"", "ACTION"}) || !walk->click({"", "Ask AI to set up complete*"})) {
        walk->fail(step, "the Action menu offers no computer set-up");
        return false;
    }
    // A limit of zero or less counts as no limit: the wait below ends at once and the closing
    // check is skipped.
    const int limit = team->get_active_roster_limit();
    // The result of the wait is not used. The count is taken again after the report, so what the
    // computer left behind is written down even when the step then fails.
    walk->frames_until([&] { return limit <= 0 || team->count_active_roster() <= limit; }, std::chrono::seconds(60));
    walk->frames(10);
    std::string injured;
    // An id of 0 marks an empty roster slot and is skipped before the player is looked up.
    for (int32_t id : team->active_roster)
        if (const PLAYER *player = id ? app_state.database->get_player(id) : nullptr; player && player->injury_left > 0)
            injured += std::string(" ") + player->get_full_name().c_str() + " (" + std::to_string(player->injury_left)
                       + " days)";
    std::string lineups;
    // Counts the filled spots of each lineup kind, so two kinds with nine and eight batters would
    // be reported as " 9 8".
    for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
        int batters = 0;
        for (const LINEUP_SPOT &spot : team->lineups[kind])
            batters += spot.player_id != 0 ? 1 : 0;
        lineups += " " + std::to_string(batters);
    }
    std::string rotation;
    // Bounded by the staff's own size and by the array's, so a larger size cannot read past the
    // end. Five slots with the fourth empty give " x x x - x".
    for (int slot = 0; slot < team->pitching_staff.rotation_size && slot < STAFF_MAX_ROTATION; ++slot)
        rotation += team->pitching_staff.rotation[slot] != 0 ? " x" : " -";
    walk->report("set-up: " + std::to_string(team->count_active_roster()) + " active; injured active:"
                 + (injured.empty() ? std::string(" none") : injured) + "; lineup batters:" + lineups
                 + "; rotation:" + rotation);
    if (limit > 0 && team->count_active_roster() > limit) {
        walk->fail(step, "the set-up left " + std::to_string(team->count_active_roster()) + " active");
        return false;
    }
    walk->shot(step);
    return true;
}

// A player designated on the Waivers & DFA tab whose DFA time runs out
// today stops the auto-play; its box leads back to that tab, where he is
// dropped on the strip below the lists and released (the question answered
// yes).
bool dfa_stop_and_release(WALK_DRIVER *walk)
{
    const std::string step = "dfa_player_released_from_its_tab";
    TEAM *team = managed_team();
    if (!team || !open_transactions_tab(walk, "Waivers & DFA", step))
        return false;
    walk->answer_modal_boxes("dfa_stop");
    int32_t id = 0;
    // Picks the player as the first chore does, from the bottom of the active list, but keeps an
    // id of its own; he need not be the one taken back earlier.
    const auto designate_ends = [&](WALK_DRIVER::DRAG_ENDS *ends) {
        const SMALL_PLAYER_LIST_PANEL *active = shown_list(0), *designated = shown_list(3);
        if (!active || !designated)
            return false;
        const PLAYER_ACTION_BASE actions(team);
        const std::vector<WM_BUTTON *> rows = list_rows(walk, *active);
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            const PLAYER *player = app_state.database->get_player(static_cast<int32_t>((*row)->drag_id));
            if (!player || !actions.is_applicable(*player, PLAYER_ACTION_DESIGNATE))
                continue;
            id = player->player_id;
            *ends = {middle_x(*row), middle_y(*row), middle_x(designated), middle_y(designated)};
            return true;
        }
        return false;
    };
    // Filled by the condition of the drag below, which looks the player up at each test. Once the
    // drag has succeeded it holds the designated player, and the rest of the step works on him.
    PLAYER *player = nullptr;
    if (!walk->drag_until("designate_for_the_stop", designate_ends, [&] {
            player = app_state.database->get_player(id);
            return player && player->designated_for_assignment;
        })) {
        walk->fail(step, "no active player went onto the DFA list");
        return false;
    }
    // His time runs out with the next day.
    player->days_on_dfa_left = 1;
    const std::string player_name = player->get_full_name(false).c_str();
    // These words have to agree with the box, names included. If they did not,
    // auto_play_until_stop would take the stop for another notice, close it and play on.
    const std::string stop_start = "The " + std::string(team->get_name(true).c_str())
                                   + " have a player designated for assignment whose DFA time runs out today: "
                                   + player_name + ". He must be assigned or released.*";
    const std::optional<bool> stopped = auto_play_until_stop(walk, step, stop_start, "dfa_stop");
    if (!stopped)
        return false;
    // The first test guards the second: without a stop there is no point in waiting for the tab,
    // which has id 8 here.
    if (!*stopped || !walk->frames_until([&] { return shown_team_page() && shown_team_page()->tab_id == 8; },
                                        std::chrono::seconds(30))) {
        walk->fail(step, "the DFA stop did not lead to the Waivers & DFA tab (page "
                             + std::to_string(walk->content_page_id()) + ")");
        return false;
    }
    walk->frames(10);
    // The box is found by the start of its text, but the picture is checked against the full text
    // the box itself holds.
    if (const WM_SCREEN_OBJECT *box = walk->find({"", stop_start}))
        walk->must_show(box->skin_name, shown_text(*box));
    walk->shot("dfa_stop_box_names_the_player_and_the_tab");
    if (!walk->close_box({"", "OK"})) {
        walk->fail(step, "the DFA stop's box does not close");
        return false;
    }
    walk->frames(10);
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Waivers & DFA");
    walk->shot("dfa_stop_led_to_the_waivers_and_dfa_tab");
    // The drop goes to the page's roster_legend, the strip below the lists, so that object must be
    // present as well as his row.
    const auto release_ends = [&](WALK_DRIVER::DRAG_ENDS *ends) {
        const SMALL_PLAYER_LIST_PANEL *designated = shown_list(3);
        const TEAM_PAGE *page = shown_team_page();
        WM_BUTTON *row = designated ? row_of(walk, *designated, id) : nullptr;
        if (!row || !page || !page->roster_legend)
            return false;
        *ends = {middle_x(row), middle_y(row), middle_x(page->roster_legend), middle_y(page->roster_legend)};
        return true;
    };
    // A release shows in the player's own record: his organization_id no longer equals the team's
    // id.
    if (!walk->drag_until("release", release_ends, [&] { return player->organization_id != team->team_id; })) {
        walk->fail(step, player_name + " stays in the organisation");
        return false;
    }
    walk->frames(10);
    walk->report("released after the DFA stop: " + player_name);
    walk->shot(step);
    return true;
}

}  // namespace

void run_walk_roster_chores(WALK_DRIVER *walk)
{
    int32_t player_id = 0;
    // The chain stops at the first step that returns false, because each builds on the state left
    // before it: the set-up trims the roster, and the second chore supplies the player for the
    // third. The result is dropped, as the steps report their own failures.
    load_league_from_start_screen(walk, "New Game", "roster_") && organisation_set_up_by_the_computer(walk)
        && designate_and_take_back(walk, &player_id)
        && disabled_list_stop_and_activation(walk, player_id) && dfa_stop_and_release(walk);
}
