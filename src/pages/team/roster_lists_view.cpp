// roster_lists_view.cpp - the roster tabs of the "Transactions" group: a
// grid of compact organisation lists, the legend strip that is also the
// release drop zone, and the playoff roster rules box.
#include <algorithm>
#include <new>
#include <string>

#include "ai/organization/roster_flags.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/player_actions/player_action_base.h"
#include "pages/team/roster_lists_layout.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"

namespace {

// Builds a roster tab from a grid size, a set of list records and a strip, and holds the rule that
// maps a drag to a move. create_roster_lists_view picks the grid and the static records for the
// selected tab, gives unchosen records a default kind, turns the grid into rectangles and binds
// one panel to each record. The records outlive the panels, so a rebuilt page shows the same lists
// again. The panels left in roster_panels are what a later drop is tested against, and
// roster_drop_move then decides from the two list kinds alone.
constexpr int32_t ROSTER_OVERVIEW_TAB = 5, ROSTER_DISABLED_TAB = 6, ROSTER_MINORS_TAB = 7,
                  ROSTER_WAIVERS_TAB = 8, ROSTER_TRADE_TAB = 9, ROSTER_PLAYOFF_TAB = 41;

// Static for the run: a list picked in a panel stays picked for that
// panel position of that tab, for every team.
SMALL_PLAYER_LIST_STATE overview_states[ROSTER_PANELS + 1][ROSTER_PANELS + 1];
// Each of these arrays is as long as the largest grid its tab can build, because panel i is given
// the address of record i. A tab that gets a bigger grid needs a longer array too.
SMALL_PLAYER_LIST_STATE disabled_states[2];
SMALL_PLAYER_LIST_STATE minors_states[ROSTER_PANELS];
SMALL_PLAYER_LIST_STATE waivers_states[4];
SMALL_PLAYER_LIST_STATE trade_states[4];
SMALL_PLAYER_LIST_STATE playoff_states[3];

// An id of zero or less marks an empty slot. Used slots need not be adjacent, so the whole array
// is searched.
bool roster_slot_used(const TEAM &team)
{
    for (int32_t id : team.affiliate_team_ids)
        if (id > 0)
            return true;
    return false;
}

int used_slot_count(const TEAM &team)
{
    return static_cast<int>(std::count_if(std::begin(team.affiliate_team_ids), std::end(team.affiliate_team_ids),
                                          [](int32_t id) { return id > 0; }));
}

// A team whose league cannot be found counts as not feeding another league.
bool is_feeding_league_team(const TEAM &team)
{
    const LEAGUE *own = find_roster_league(team.league_id);
    return own && own->feeder_for_league_id != 0;
}

// Kind 0 means nothing has been chosen yet, so a list the user picked is left alone. There is no
// bound check: states must have at least kinds.size() records.
void set_default_kinds(SMALL_PLAYER_LIST_STATE *states, const std::vector<int16_t> &kinds)
{
    for (size_t i = 0; i < kinds.size(); ++i)
        if (states[i].kind == 0)
            states[i].kind = kinds[i];
}

// SMALL_LIST_FIRST_AFFILIATE in kinds stands for the whole affiliate range, so a drag from the
// third affiliate's list matches it as well. The other kinds match only themselves.
bool is_source_of(int source, std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        if (source == kind)
            return true;
    return source >= SMALL_LIST_FIRST_AFFILIATE && source <= SMALL_LIST_LAST_AFFILIATE
           && std::find(kinds.begin(), kinds.end(), SMALL_LIST_FIRST_AFFILIATE) != kinds.end();
}

}  // namespace

// Lists that do not fit are cut from the count rather than squeezed in. Seven lists in an area
// 1300 wide and 800 high, with a threshold of 1360, are tall but not wide and give six panels in 2
// columns by 3 rows; at 700 high they give four. The width must exceed the threshold, so 1360
// itself is not wide.
ROSTER_GRID fit_roster_grid(int count, int width, int height, int width_threshold)
{
    const bool wide = width > width_threshold, tall = height > 720;
    // Columns stay at least 1 even for a count of 0, because roster_panel_rects divides by them.
    if (count <= 2)
        return {count, std::max(count, 1), 1};
    if (count <= 4)
        return {count, 2, 2};
    if (count <= 6) {
        if (wide)
            return {count, 3, 2};
        if (tall)
            return {count, 2, 3};
        return {4, 2, 2};
    }
    if (wide && tall)
        return {std::min(count, ROSTER_PANELS), 3, 3};
    if (tall)
        return {6, 2, 3};
    if (wide)
        return {6, 3, 2};
    return {4, 2, 2};
}

// The base numbers match the default kinds: active, secondary or reserve, and disabled make three,
// and a waiver period adds waivers and designated. With a waiver period and two affiliates the
// result is 5 + 2 = 7, which fit_roster_grid may still reduce.
int overview_list_count(const TEAM &team, const LEAGUE *rules)
{
    if (team.parent_team_id > 0 || is_feeding_league_team(team))
        return 2;
    return (rules && rules->rules_waiver_period_length > 0 ? 5 : 3) + used_slot_count(team);
}

std::vector<ROSTER_RECT> roster_panel_rects(const ROSTER_GRID &grid, int width, int height)
{
    // pw and ph are one less than the panel's size because the corners are inclusive. For a 1000
    // by 800 area and a 2 by 2 grid, pw is 998 / 2 - 1 = 498 and ph is 758 / 2 - 1 = 378. The
    // columns span 0 to 498 and 500 to 998, the rows 0 to 378 and 380 to 758, and the strip starts
    // at 762.
    const int pw = (width - 2 * grid.columns + 2) / grid.columns - 1;
    const int ph = (height - 2 * grid.rows - ROSTER_STRIP_HEIGHT) / grid.rows - 1;
    std::vector<ROSTER_RECT> rects;
    int x = 0, y = 0;
    for (int i = 0; i < grid.count; ++i) {
        rects.push_back({x, y, x + pw, y + ph});
        x += pw + 2;
        // Panel i was the last of its row, so the next one starts at the left edge. In a
        // two-column grid this happens after panels 1 and 3.
        if (i > 0 && (i + 1) % grid.columns == 0) {
            y += ph + 2;
            x = 0;
        }
    }
    return rects;
}

// The order is a priority, since the tail is cut when the grid is small. Active, 40-man, two
// affiliates and disabled with a count of 4 lose the disabled list.
std::vector<int16_t> overview_default_kinds(const TEAM &team, const LEAGUE *rules, int count)
{
    std::vector<int16_t> kinds{SMALL_LIST_ACTIVE_ROSTER};
    if (team.parent_team_id > 0) {
        kinds.push_back(SMALL_LIST_DISABLED_LIST);
    } else {
        if (rules && rules->rules_secondary_roster_limit > 0)
            kinds.push_back(SMALL_LIST_40_MAN_ROSTER);
        else if (rules && rules->rules_active_roster_limit > 0)
            kinds.push_back(SMALL_LIST_RESERVE_ROSTER);
        for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
            if (team.affiliate_team_ids[slot] > 0)
                kinds.push_back(static_cast<int16_t>(SMALL_LIST_FIRST_AFFILIATE + slot));
        kinds.push_back(SMALL_LIST_DISABLED_LIST);
        if (rules && rules->rules_waiver_period_length > 0)
            kinds.push_back(SMALL_LIST_WAIVERS);
        if (rules && rules->rules_dfa_period_length > 0)
            kinds.push_back(SMALL_LIST_DESIGNATED);
    }
    // A negative count is raised to 0 before the cast, as it would otherwise become a huge size.
    if (static_cast<int>(kinds.size()) > count)
        kinds.resize(static_cast<size_t>(std::max(count, 0)));
    return kinds;
}

// The Overview keeps a separate set for each panel count, so choices made in a six-panel window do
// not disturb those of a four-panel one. A count outside 0 to 9 gives null there; the other tabs
// ignore count.
SMALL_PLAYER_LIST_STATE *roster_list_states(int32_t tab, int count)
{
    switch (tab) {
    case ROSTER_OVERVIEW_TAB:
        return count >= 0 && count <= ROSTER_PANELS ? overview_states[count] : nullptr;
    case ROSTER_DISABLED_TAB: return disabled_states;
    case ROSTER_MINORS_TAB: return minors_states;
    case ROSTER_WAIVERS_TAB: return waivers_states;
    case ROSTER_TRADE_TAB: return trade_states;
    case ROSTER_PLAYOFF_TAB: return playoff_states;
    default: return nullptr;
    }
}

std::string roster_legend_text(const TEAM &team, const LEAGUE *rules)
{
    std::string items;
    if (rules && rules->rules_secondary_roster_limit > 0)
        items += " ... * = On the secondary (40-man) roster  ";
    if (rules && rules->rules_minor_league_options)
        items += " ... + = Out of minor league options  ";
    if (rules && rules->rules_rule_5)
        items += " ... # = Rule 5 Draft eligible   ... ! = Must be on Active Roster  ";
    if (rules && rules->postseason_roster_rules)
        items += " ... & = Playoff Roster eligible  ";
    // This item depends on the team and not on the rules, so it can appear even when rules is
    // null.
    if (roster_slot_used(team) || team.parent_team_id > 0)
        items += " ... ^ = Has right to refuse minors assignment  ";
    if (!items.empty())
        items = "LEGEND: " + items;
    return items + "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)";
}

// Null rules give false, so a caller that gets true may use the rules without another check.
bool playoff_roster_applies(const TEAM &team, const LEAGUE *rules)
{
    return rules && rules->postseason_roster_rules && rules->league_state == LEAGUE_STATE_PLAYOFFS
           && rules->is_team_in_playoffs(team.team_id);
}

std::string playoff_rules_text(const TEAM &team, const LEAGUE &rules)
{
    DATE_TEXT_RING ring;
    std::string text = std::string("Players are eligible for the playoff roster if they were on the active roster or "
                                   "the DL on the day prior to roster expansion (")
                       + format_date(rules.roster_expand_date, 2, &ring)
                       + "). If a player is placed on the 60-day DL since then or on the 15-day DL during the "
                         "playoffs, he may be replaced by a player who is on the active roster. Moves are not "
                         "allowed when a playoff series is in progress!\n\n";
    // The replacement paragraph is added only while the team has additions left; otherwise the
    // text ends after the general rules.
    if (team.playoff_replacements_allowed > 0)
        text += "You may add " + std::to_string(team.playoff_replacements_allowed)
                + " player(s) to the playoff roster.\n\n To do so, please drag & drop a non-eligible player from "
                  "the active roster to the playoff roster. The player must have been part of your organization "
                  "prior to roster expansion to be eligible as an injury replacement.";
    return text;
}

// The first matching test wins, so the order carries meaning: exceptions for a source list stand
// before the broader tests that would swallow them. Moving a test can change the result of drags
// that seem unrelated to it.
int32_t roster_drop_move(int s, int t)
{
    constexpr int NONE = 0, AFFILIATE = SMALL_LIST_FIRST_AFFILIATE;
    const bool to_affiliate = t >= SMALL_LIST_FIRST_AFFILIATE && t <= SMALL_LIST_LAST_AFFILIATE;
    if (s == t)
        return ROSTER_DROP_NOTHING;
    // The target does not matter here: dragging off either of these lists, even onto the strip,
    // only makes the player available again.
    if (s == SMALL_LIST_TRADING_BLOCK || s == SMALL_LIST_UNTOUCHABLE)
        return PLAYER_ACTION_SET_AVAILABLE;
    // These three targets are allowed straight from the 40-man list and must be tested before the
    // refusal below, which catches its remaining lists.
    if (s == SMALL_LIST_40_MAN_ROSTER) {
        if (t == SMALL_LIST_ACTIVE_ROSTER)
            return PLAYER_ACTION_PLACE_ON_ACTIVE;
        if (t == SMALL_LIST_WAIVERS)
            return PLAYER_ACTION_WAIVE;
        if (t == SMALL_LIST_DESIGNATED)
            return PLAYER_ACTION_DESIGNATE;
    }
    // From here on a player from waivers or the 40-man list can only have been dropped on no list,
    // which is why the two removal tests further down do not look at the target.
    if ((s == SMALL_LIST_WAIVERS || s == SMALL_LIST_40_MAN_ROSTER) && t != NONE)
        return s == SMALL_LIST_WAIVERS ? ROSTER_DROP_OFF_WAIVERS_FIRST : ROSTER_DROP_OFF_SECONDARY_FIRST;
    if (s == SMALL_LIST_PLAYOFF_ROSTER)
        return PLAYER_ACTION_REMOVE_FROM_PLAYOFF;
    if ((s == SMALL_LIST_ACTIVE_ROSTER || s == SMALL_LIST_PLAYOFF_ELIGIBLE) && t == SMALL_LIST_PLAYOFF_ROSTER)
        return PLAYER_ACTION_PLACE_ON_PLAYOFF;
    if (s == SMALL_LIST_WAIVERS)
        return PLAYER_ACTION_REMOVE_FROM_WAIVERS;
    if (s == SMALL_LIST_40_MAN_ROSTER)
        return PLAYER_ACTION_REMOVE_FROM_40_MAN;
    // Applies to each source still left, including the disabled list, which is not among the
    // movable ones below.
    if (t == SMALL_LIST_WAIVERS)
        return PLAYER_ACTION_WAIVE;
    // The disabled list is left out on purpose of the tests that use this: its players can go to
    // the active roster or be released, but a drop on the 40-man, reserve or an affiliate list
    // does nothing.
    const bool movable = is_source_of(s, {SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_RESERVE_ROSTER, SMALL_LIST_DESIGNATED,
                                          AFFILIATE});
    if (t == SMALL_LIST_ACTIVE_ROSTER
        && is_source_of(s, {SMALL_LIST_DISABLED_LIST, SMALL_LIST_RESERVE_ROSTER, SMALL_LIST_DESIGNATED, AFFILIATE}))
        return PLAYER_ACTION_PLACE_ON_ACTIVE;
    if (movable) {
        if (t == SMALL_LIST_40_MAN_ROSTER)
            return PLAYER_ACTION_PLACE_ON_40_MAN;
        if (t == SMALL_LIST_DISABLED_LIST)
            return PLAYER_ACTION_PLACE_ON_DL;
        // The action codes follow the affiliate slots from zero, in the same order as the list
        // kinds. A drop on the third affiliate's list gives PLAYER_ACTION_SEND_TO_AFFILIATE + 2.
        if (to_affiliate)
            return PLAYER_ACTION_SEND_TO_AFFILIATE + (t - SMALL_LIST_FIRST_AFFILIATE);
        if (t == SMALL_LIST_RESERVE_ROSTER)
            return PLAYER_ACTION_SEND_TO_RESERVE;
        if (t == SMALL_LIST_DESIGNATED)
            return PLAYER_ACTION_DESIGNATE;
    }
    if (t == SMALL_LIST_TRADING_BLOCK)
        return PLAYER_ACTION_SET_ON_THE_BLOCK;
    if (t == SMALL_LIST_UNTOUCHABLE)
        return PLAYER_ACTION_SET_UNTOUCHABLE;
    if (t == NONE && (movable || s == SMALL_LIST_DISABLED_LIST))
        return PLAYER_ACTION_RELEASE;
    // These lists only present players, so a drop outside the lists gets a message instead of a
    // release.
    if (t == NONE && (s == SMALL_LIST_PLAYOFF_ELIGIBLE || s == SMALL_LIST_PROSPECTS))
        return ROSTER_DROP_INVALID;
    return ROSTER_DROP_NOTHING;
}

// The tab's switch must settle both grid and states before any panel is made, and the two must
// agree, since the panel loop indexes states by rectangle. The strip comes last and is skipped
// when the playoff tab shows just its message.
void TEAM_PAGE::create_roster_lists_view()
{
    update_roster_flags(team);
    const LEAGUE *rules = top_level_league_of(*team);
    if (roster_slot_used(*team)) {
        auto *report = new (std::nothrow) WM_BUTTON(TP_MINOR_LEAGUE_SYSTEM_REPORT, page_owner_callback, 0, 0, -1, -1,
                                                    team_style("PANEL_BUTTON"), "Minor League System Report");
        // When the frame refuses the button, it still belongs to this method and has to be deleted
        // here.
        if (report && !frame->add_holder_button(report))
            delete report;
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    const int32_t tab = frame->get_selected_item_id();
    ROSTER_GRID grid{2, 2, 1};
    SMALL_PLAYER_LIST_STATE *states = nullptr;
    switch (tab) {
    case ROSTER_OVERVIEW_TAB:
        grid = fit_roster_grid(overview_list_count(*team, rules), w, h, 1360);
        // The count before fitting is at least two and fitting caps it at nine, so the lookup
        // cannot return null and states[0] can be read at once.
        states = roster_list_states(tab, grid.count);
        // A set is filled once, while its first record is still unchosen.
        if (states[0].kind == 0)
            set_default_kinds(states, overview_default_kinds(*team, rules, grid.count));
        break;
    case ROSTER_DISABLED_TAB:
        states = disabled_states;
        set_default_kinds(states, {SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_DISABLED_LIST});
        break;
    case ROSTER_MINORS_TAB: {
        // Without affiliates the grid has a count of 0, so no panel is made and the tab holds just
        // the strip.
        grid = fit_roster_grid(used_slot_count(*team), w, h, 1400);
        states = minors_states;
        std::vector<int16_t> kinds;
        for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
            if (team->affiliate_team_ids[slot] > 0)
                kinds.push_back(static_cast<int16_t>(SMALL_LIST_FIRST_AFFILIATE + slot));
        // Keeps set_default_kinds inside minors_states, which has ROSTER_PANELS records. The list
        // may still be longer than the fitted grid; the extra records are filled but get no panel.
        kinds.resize(std::min<size_t>(kinds.size(), ROSTER_PANELS));
        set_default_kinds(states, kinds);
        break;
    }
    // Both tabs share one layout and the first two lists; only the lower row differs.
    case ROSTER_WAIVERS_TAB:
    case ROSTER_TRADE_TAB:
        grid = {4, 2, 2};
        states = tab == ROSTER_WAIVERS_TAB ? waivers_states : trade_states;
        set_default_kinds(states, {SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_40_MAN_ROSTER,
                                   tab == ROSTER_WAIVERS_TAB ? SMALL_LIST_WAIVERS : SMALL_LIST_TRADING_BLOCK,
                                   tab == ROSTER_WAIVERS_TAB ? SMALL_LIST_DESIGNATED : SMALL_LIST_UNTOUCHABLE});
        break;
    default:
        if (!playoff_roster_applies(*team, rules)) {
            create_playoff_message_grid(w);
            return;
        }
        // Three panels in a 2 by 2 grid leave the bottom right cell free for the rules box.
        grid = {3, 2, 2};
        states = playoff_states;
        set_default_kinds(states, {SMALL_LIST_PLAYOFF_ROSTER, SMALL_LIST_PLAYOFF_ELIGIBLE, SMALL_LIST_ACTIVE_ROSTER});
        break;
    }
    const std::vector<ROSTER_RECT> rects = roster_panel_rects(grid, w, h);
    for (size_t i = 0; i < rects.size() && i < ROSTER_PANELS; ++i) {
        const ROSTER_RECT &r = rects[i];
        auto *panel = new (std::nothrow) SMALL_PLAYER_LIST_PANEL(r.x1, r.y1, r.x2, r.y2, team,
                                                                 app_state.local_user.ratings_scout, &states[i], true);
        // Stored even when the allocation failed, so the slot holds null and not an old pointer;
        // handle_roster_drop skips null entries.
        roster_panels[i] = panel;
        if (panel)
            content->add_child(panel, true);
    }
    // Asks for the same 2 by 2 layout with all four cells and takes the last, so the box lines up
    // with the three panels.
    if (tab == ROSTER_PLAYOFF_TAB && rules)
        create_playoff_rules_box(roster_panel_rects({4, 2, 2}, w, h)[3], *rules);
    create_roster_legend_strip(w, h, rules);
}

void TEAM_PAGE::create_playoff_message_grid(int width)
{
    static const int16_t widths[] = {1};
    WM_GRID *grid = create_simple_grid_with_background(frame->content(), 0, 0, width - 1, 40, 1, widths, 1,
                                                       skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    frame->content()->add_child(grid, true);
    grid->maximum_row_count = -1;
    auto *message = new WM_SCRIPT(skin_style_set("GRID_TITLE_LEFT"), 0, 0, 0, 0,
                                  "The league does not have playoff roster rules or this team is not in the playoffs.");
    // A cell that is not accepted leaves the message owned here, so it is deleted.
    if (!grid->set_cell(0, 0, message))
        delete message;
}

void TEAM_PAGE::create_playoff_rules_box(const ROSTER_RECT &cell, const LEAGUE &rules)
{
    auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS"), cell.x1, cell.y1, cell.x2, cell.y2, "");
    frame->content()->add_child(box, true);
    auto *title = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 0, -1, 20, "Playoff Roster Rules & Info");
    // Both alignment bits are cleared before the left one is set, so no right alignment from the
    // style remains.
    title->label_flags = (title->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    box->add_child(title, true);
    // The text starts at 4, 24, below the title, which leaves margins of 4 at the sides and
    // bottom: hence 8 off the width and 28 off the height. The minimum of 1 keeps the size
    // positive in a very small cell.
    auto *text = new HYPER_TEXT("BLACK", std::max(1, box->width - 8), std::max(1, box->height - 28));
    text->move_to(4, 24);
    text->set_text(playoff_rules_text(*team, rules).c_str());
    box->add_child(text, true);
}

// Covers the bottom ROSTER_STRIP_HEIGHT pixels that roster_panel_rects leaves free; at a height of
// 800 that is 762 to 799. Changing one without the other would make the panels overlap the strip.
void TEAM_PAGE::create_roster_legend_strip(int width, int height, const LEAGUE *rules)
{
    auto *outline = new WM_SCRIPT(skin_style_set("BLACK_BACKGROUND"), 0, height - ROSTER_STRIP_HEIGHT, width - 1,
                                  height - 1, "");
    frame->content()->add_child(outline, true);
    // Inset by one pixel on each side, so the black outline behind it shows as a thin border.
    auto *inside = new WM_SCRIPT(skin_style_set("WHITE_BACKGROUND"), 1, 1, outline->width - 2, outline->height - 2, "");
    outline->add_child(inside, true);
    roster_legend = new HYPER_TEXT("BLACK", std::max(1, inside->width - 8), std::max(1, inside->height - 4));
    roster_legend->move_to(4, 2);
    roster_legend->set_text(roster_legend_text(*team, rules).c_str());
    inside->add_child(roster_legend, true);
}
