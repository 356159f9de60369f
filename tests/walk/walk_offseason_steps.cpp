// walk_offseason_steps.cpp - the offseason by clicks: the first-year draft
// with a pick by hand on its draft day, the pick signed, the playoffs to
// their end, the season's bracket and awards, then the days to the next
// opening day, each stop's box pictured, counted and answered, the Rule 5
// draft with a pick by hand, an arbitration figure and an extension offered.
#include "walk_offseason_steps.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/leagues/season_events.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/manager/arbitration_page.h"
#include "pages/manager/draft_negotiation_page.h"
#include "pages/manager/draft_page.h"
#include "pages/team/team_page.h"
#include "pages/transactions/rule5_page.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/input.h"
#include "support/screen_tree_report.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "walk_click_steps.h"
#include "walk_driver.h"
#include "walk_season_steps.h"

namespace {

// The auto-play stops met: each box's kind (its text's start) and count.
struct STOPS {
    int count = 0;
    std::map<std::string, int> kinds;
};
STOPS stops;

LEAGUE *walked_league()
{
    return app_state.database ? first_top_league(*app_state.database) : nullptr;
}

TEAM *managed_team()
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    return human ? database->get_team(human->team_id) : nullptr;
}

template <typename PAGE> PAGE *shown_page()
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    return manager ? dynamic_cast<PAGE *>(area_page(manager, AREA_CONTENT)) : nullptr;
}

std::string today_text()
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!world)
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", world->current_date.year, world->current_date.month,
                  world->current_date.day);
    return text;
}

// The text of the message box on top, or "".
std::string top_box_text()
{
    for (auto dialog = wm_toolkit.dialog_stack.rbegin(); dialog != wm_toolkit.dialog_stack.rend(); ++dialog)
        if (const auto *box = dynamic_cast<const MESSAGE_BOX *>(*dialog))
            return box->message_label() && box->message_label()->get_text() ? box->message_label()->get_text() : "";
    return "";
}

bool page_shown(WALK_DRIVER *walk, int32_t page_id, const std::string &step)
{
    if (walk->frames_until([&] { return walk->content_page_id() == page_id; }, std::chrono::seconds(60)))
        return true;
    walk->fail(step, "page " + std::to_string(page_id) + " did not open (page " + std::to_string(walk->content_page_id())
                         + ")");
    return false;
}

// A box's positive button, OK, or any of its buttons.
bool answer_box(WALK_DRIVER *walk)
{
    for (const WIDGET_QUERY &button : {WIDGET_QUERY{"DIALOG_BUTTON_POSITIVE_ACTION", ""}, WIDGET_QUERY{"", "OK"},
                                       WIDGET_QUERY{"DIALOG_BUTTON", ""}})
        if (walk->find(button))
            return walk->close_box(button);
    return false;
}

// A text as the screen tree gives it: one line.
std::string one_line(std::string text)
{
    for (char &c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// A stop's kind: what its box is about, the names left out.
std::string stop_kind(const std::string &text)
{
    static const char *const KINDS[] = {"has not been finished yet", "personal message", "trade proposal",
                                        "suffered an injury", "eligible to come off the DL", "season is over",
                                        "designated for assignment", "too many players"};
    for (const char *kind : KINDS)
        if (text.find(kind) != std::string::npos)
            return kind;
    return text.substr(0, std::min<size_t>(text.find_first_of(".:\n"), 50));
}

// The box met on the way counted under its kind and pictured the first
// time its kind shows.
void count_stop(WALK_DRIVER *walk, const std::string &step)
{
    const std::string text = top_box_text();
    const std::string kind = stop_kind(text);
    ++stops.count;
    walk->report("stop " + std::to_string(stops.count) + " on " + today_text() + ": " + text);
    if (stops.kinds[kind]++ == 0) {
        if (const WM_SCREEN_OBJECT *message = walk->find({"DIALOG_MESSAGE", ""}))
            walk->must_show(message->skin_name, one_line(shown_text(*message)));
        walk->shot(step + "_stop_" + std::to_string(stops.count));
    }
}

// The draggable player rows shown inside an object.
std::vector<WM_BUTTON *> rows_in(WALK_DRIVER *walk, const WM_SCREEN_OBJECT &area)
{
    std::vector<WM_BUTTON *> rows;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        auto *button = dynamic_cast<WM_BUTTON *>(object);
        if (button && button->drag_id > 0 && button->width > 0 && button->x >= area.x
            && button->x < area.x + area.width && button->y >= area.y && button->y < area.y + area.height)
            rows.push_back(button);
    }
    return rows;
}

// The Auto-Draft menu's "Until next Pick by <team>": the computer's picks
// up to the manager's own turn.
bool until_own_pick(WALK_DRIVER *walk, const std::function<bool()> &own_turn, const std::string &step)
{
    if (own_turn())
        return true;
    const TEAM *team = managed_team();
    const std::string entry = std::string("Until next Pick by ") + team->name.c_str();
    if (!walk->click({"", "AUTO-DRAFT"}) || !walk->click({"", entry})) {
        walk->fail(step, "the board's Auto-Draft menu has no \"" + entry + "\"");
        return false;
    }
    if (!walk->frames_until(own_turn, std::chrono::minutes(3))) {
        walk->fail(step, "the draft never came to the manager's pick");
        return false;
    }
    walk->frames(10);
    return true;
}

// The draft page a stop's box led to, pictured, then its Continue Draft
// tab, where the board is.
bool on_continue_draft_tab(WALK_DRIVER *walk, int32_t page_id, const char *tab, const char *page,
                           const std::string &step)
{
    if (!page_shown(walk, page_id, step))
        return false;
    walk->frames(10);
    walk->shot(step + "_page");
    if (!walk->select_tab(tab)) {
        walk->fail(step, std::string("the ") + page + " has no Continue Draft tab");
        return false;
    }
    walk->frames(10);
    return true;
}

// The rest of a draft by the computer, from the board's Auto-Draft menu:
// its question and the boxes at its end answered, each pictured.
bool draft_completed_by_the_computer(WALK_DRIVER *walk, const std::string &step, const DRAFT &draft)
{
    if (!walk->click({"", "AUTO-DRAFT"}) || !walk->click({"", "Complete Draft"})) {
        walk->fail(step, "the board's Auto-Draft menu has no Complete Draft");
        return false;
    }
    walk->frames(10);
    if (walk->has_dialog()) {
        walk->shot(step + "_complete_question");
        answer_box(walk);
    }
    if (!walk->frames_until([&] { return draft.finished != 0 || walk->has_dialog(); }, std::chrono::minutes(10))) {
        walk->fail(step, "the draft did not end");
        return false;
    }
    for (int box = 0; box < 4 && walk->has_dialog(); ++box) {
        walk->shot(step + "_end_box_" + std::to_string(box));
        answer_box(walk);
        walk->frames(10);
    }
    walk->frames_until([&] { return draft.finished != 0; }, std::chrono::minutes(5));
    walk->shot(step + "_finished");
    return true;
}

// The first-year draft's board: the computer's picks to the manager's
// turn, a player dragged from the pool onto the Selected Player box, the
// demand and slot read, Draft Player; then the rest of the draft by the
// Auto-Draft menu. The pick's id in *picked.
bool first_year_draft_by_hand(WALK_DRIVER *walk, int32_t *picked)
{
    const std::string step = "first_year_draft";
    LEAGUE *league = walked_league();
    TEAM *team = managed_team();
    DRAFT &draft = league->first_year_player_draft;
    if (!on_continue_draft_tab(walk, DRAFT_PAGE_ID, "Continue Draft*", "draft page", step))
        return false;
    const auto own_turn = [&] { return !draft.finished && draft.get_current_team_id() == team->team_id; };
    if (!until_own_pick(walk, own_turn, step))
        return false;
    walk->must_show("", "DRAG & DROP A PLAYER HERE");
    walk->shot(step + "_own_turn");
    int32_t chosen = 0;
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *drag) {
        const DRAFT_PAGE *page = shown_page<DRAFT_PAGE>();
        if (!page || !page->player_list || !page->board_label)
            return false;
        const std::vector<WM_BUTTON *> rows = rows_in(walk, *page->player_list);
        if (rows.empty())
            return false;
        // The third row: a pick of his own, not the list's first.
        const WM_BUTTON *row = rows[rows.size() > 2 ? 2 : 0];
        chosen = static_cast<int32_t>(row->drag_id);
        *drag = {middle_x(row), middle_y(row), middle_x(page->board_label), middle_y(page->board_label)};
        return true;
    };
    const auto selected = [&] {
        const DRAFT_PAGE *page = shown_page<DRAFT_PAGE>();
        return page && page->selected_player_id != 0;
    };
    if (!walk->drag_until("draft_pick", ends, selected)) {
        walk->fail(step + "_player_selected", "no player of the pool went onto the Selected Player box");
        return false;
    }
    walk->frames(10);
    const PLAYER *player = app_state.database->get_player(shown_page<DRAFT_PAGE>()->selected_player_id);
    walk->report("first-year pick selected: " + std::string(player->get_full_name().c_str()) + ", demand "
                 + std::to_string(player->draft_bonus_demand) + ", slot " + std::to_string(draft.get_current_slot_bonus()));
    walk->must_show("", player->get_full_name(true).c_str());
    walk->shot(step + "_player_selected");
    if (!walk->click({"", "Draft Player"}) && !walk->click({"", "Draft & Offer Slot"})) {
        walk->fail(step, "the Selected Player box has no Draft Player");
        return false;
    }
    const int32_t id = player->player_id;
    if (!walk->frames_until([&] {
            // A pick stands among the team's unsigned picks until he signs.
            const std::vector<int32_t> &picks = team->unsigned_draft_picks;
            return std::find(picks.begin(), picks.end(), id) != picks.end();
        }, std::chrono::seconds(60))) {
        walk->fail(step + "_pick_made", "the pick did not go to the " + std::string(team->name.c_str()));
        return false;
    }
    walk->frames(10);
    walk->report("first-year pick made: " + std::string(player->get_full_name().c_str()) + " (round "
                 + std::to_string(player->draft_round) + ", pick " + std::to_string(player->draft_pick) + ")");
    walk->shot(step + "_pick_made");
    *picked = id;
    (void)chosen;
    return draft_completed_by_the_computer(walk, step, draft);
}

// The manager home's task link to the negotiation, the pick's Negotiate,
// Meet Demand and Submit Offer; what he asks beside the slot is reported.
bool draftee_signed(WALK_DRIVER *walk, int32_t pick)
{
    const std::string step = "draftee_signing";
    if (!season_walk::menu_command(walk, "Manager", "Manager Home", step) || !page_shown(walk, MANAGER_HOME_PAGE_ID, step))
        return false;
    walk->frames(10);
    int x = 0, y = 0;
    if (!find_text_link(walk, "page", DRAFT_NEGOTIATION_PAGE_NUMBER, &x, &y)) {
        walk->shot(step + "_no_task");
        walk->fail(step, "the home page's tasks have no link to the draft picks' offers");
        return false;
    }
    walk->shot(step + "_home_task");
    walk->click_at(x, y);
    if (!page_shown(walk, DRAFT_NEGOTIATION_PAGE_ID, step))
        return false;
    walk->frames(10);
    PLAYER *player = app_state.database->get_player(pick);
    walk->must_show("", "Negotiate");
    walk->shot(step + "_list");
    // The pick's own Negotiate button (its row's).
    WM_BUTTON *negotiate = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (auto *button = dynamic_cast<WM_BUTTON *>(object);
            button && shown_text(*button) == "Negotiate" && button->extra == pick)
            negotiate = button;
    if (!negotiate) {
        walk->fail(step, "the pick has no Negotiate button");
        return false;
    }
    walk->click_at(middle_x(negotiate), middle_y(negotiate));
    if (!walk->wait_for({"", "Meet Demand"}, std::chrono::seconds(30))) {
        walk->fail(step, "the negotiation shows no Meet Demand");
        return false;
    }
    walk->frames(10);
    const WM_SCREEN_OBJECT *told = walk->find({"", "You are negotiating with*"});
    const std::string told_text = told ? shown_text(*told) : "";
    walk->report("draftee demand: " + told_text);
    if (told)
        walk->must_show(told->skin_name, one_line(told_text));
    walk->shot(step + "_demand");
    walk->click({"", "Meet Demand"});
    walk->frames(10);
    walk->shot(step + "_demand_met");
    walk->click({"", "Submit Offer"});
    walk->frames(30);
    for (int box = 0; box < 3 && walk->has_dialog(); ++box) {
        walk->report("signing box: " + top_box_text());
        walk->shot(step + "_box_" + std::to_string(box));
        answer_box(walk);
        walk->frames(10);
    }
    const TEAM *team = managed_team();
    const bool signed_now = std::find(team->unsigned_draft_picks.begin(), team->unsigned_draft_picks.end(), pick)
                            == team->unsigned_draft_picks.end();
    walk->report(std::string("draftee ") + (signed_now ? "signed" : "offered, not signed yet") + ": "
                 + player->get_full_name().c_str() + ", bonus offered " + std::to_string(player->offer_bonus()));
    walk->shot(step + "_offer_submitted");
    return true;
}

// The Auto-Play menu's entry of the upcoming event whose name ends in
// tail; false when the menu lists none.
bool auto_play_to_event(WALK_DRIVER *walk, const std::string &tail)
{
    if (!walk->click({"PANEL_BUTTON_MENU", "Auto-Play"}))
        return false;
    walk->frames(10);
    for (WM_SCREEN_OBJECT *object : walk->reachable_objects()) {
        const std::string text = shown_text(*object);
        if (object->width > 0 && text.size() > tail.size()
            && text.compare(text.size() - tail.size(), tail.size(), tail) == 0 && text.find(": ") != std::string::npos) {
            walk->click_at(middle_x(object), middle_y(object));
            return true;
        }
    }
    walk->key(VK_ESCAPE);
    return false;
}

// Auto-Play (the event entry ending in event_tail, else a week at a time)
// until reached holds; every box met is a stop: counted, pictured once a
// kind, and handled by handle (which returns false to fail the walk, or
// leaves it to the box's OK when it returns true without closing it).
bool auto_play_until(WALK_DRIVER *walk, const std::string &step, const std::string &event_tail,
                     const std::function<bool()> &reached,
                     const std::function<bool(const std::string &box)> &handle, std::chrono::minutes limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int asked = 0, same_day_stops = 0;
    std::string last_stop_day;
    // The boxes the aim's day brings are answered before the aim counts.
    walk->frames(10);
    for (;;) {
        if (reached() && !walk->has_dialog()) {
            walk->frames(20);
            if (!walk->has_dialog())
                break;
        }
        if (std::chrono::steady_clock::now() > end || walk->program_ended()) {
            walk->fail(step, "auto-play stopped on " + today_text());
            return false;
        }
        if (walk->has_dialog() && !top_box_text().empty()) {
            const std::string text = top_box_text();
            count_stop(walk, step);
            // One day's boxes end: a box that comes back at once is a stop
            // its OK does not settle.
            same_day_stops = today_text() == last_stop_day ? same_day_stops + 1 : 0;
            last_stop_day = today_text();
            if (same_day_stops > 20) {
                walk->fail(step, "the same day stops again and again: " + text);
                return false;
            }
            if (!handle(text))
                return false;
            if (walk->has_dialog() && top_box_text() == text && !answer_box(walk)) {
                walk->fail(step, "a box on " + today_text() + " has no way to close it");
                return false;
            }
            walk->frames(10);
            continue;
        }
        if (walk->has_dialog()) {
            walk->wait_out_progress_box();
            walk->frames(10);
            if (walk->has_dialog() && top_box_text().empty()) {
                walk->shot(step + "_dialog");
                walk->fail(step, "a dialog without a text stands on " + today_text());
                return false;
            }
            continue;
        }
        if (reached())
            break;
        const std::string before = today_text();
        const bool to_event = !event_tail.empty() && auto_play_to_event(walk, event_tail);
        if (!to_event && !season_walk::menu_command(walk, "Auto-Play", "... Next Week", step, asked++ == 0))
            return false;
        walk->frames_until([&] { return walk->has_dialog() || reached() || today_text() != before; },
                           std::chrono::seconds(30));
        // The days run until a box, the aim, or a still date.
        std::string last = today_text();
        auto moved = std::chrono::steady_clock::now();
        walk->frames_until([&] {
            if (today_text() != last) {
                last = today_text();
                moved = std::chrono::steady_clock::now();
            }
            return walk->has_dialog() || reached() || std::chrono::steady_clock::now() - moved > std::chrono::seconds(5);
        }, std::chrono::minutes(10));
    }
    walk->frames(10);
    return true;
}

// The day of the league's event of that type (the latest one), or an unset
// date when the calendar has none.
CALENDAR_DATE event_day(const LEAGUE &league, int32_t type)
{
    CALENDAR_DATE day;
    const WORLD *world = app_state.database->world.get();
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world->league_events.get(i);
        if (event && !event->deleted && event->league_id == league.league_id && event->type == type
            && (!day.is_set() || day.is_before(event->start_date)))
            day = event->start_date;
    }
    return day;
}

// The expansion draft's protection list handed in as its box asks: OK opens
// the draft page's Protection Lists tab; SUBMIT PROTECTION LIST, its answer.
bool protection_list_submitted(WALK_DRIVER *walk)
{
    const std::string step = "expansion_protection_list";
    walk->shot(step + "_box");
    answer_box(walk);
    walk->frames(20);
    // The box's OK opens the draft page on the tab the box names.
    if (!walk->find({"PANEL_FRAME_TAB_SELECTED", "Protection Lists"})) {
        walk->shot(step + "_no_tab");
        walk->fail(step, "the box's OK did not open the Protection Lists tab on " + today_text());
        return false;
    }
    walk->frames(20);
    walk->shot(step + "_tab");
    // The manager's own choice of whom to keep, handed in as his.
    const TEAM *team = app_state.database->get_team(app_state.database->active_human_manager->team_id);
    if (!walk->click({"", "ASK MANAGER TO COMPILE LIST"})) {
        walk->fail(step, "the protection list has no ASK MANAGER TO COMPILE LIST button on " + today_text());
        return false;
    }
    walk->frames(20);
    int protected_players = 0;
    for (const PLAYER *player : app_state.database->active_players)
        protected_players += player->organization_id == team->team_id && player->draft_protected;
    walk->report("protected by the manager's list: " + std::to_string(protected_players));
    walk->shot(step + "_compiled");
    if (protected_players == 0) {
        walk->fail(step, "the compiled protection list protects nobody");
        return false;
    }
    if (!walk->click({"", "SUBMIT PROTECTION LIST"})) {
        walk->fail(step, "the protection list has no SUBMIT PROTECTION LIST button on " + today_text());
        return false;
    }
    walk->frames(20);
    walk->shot(step + "_submitted");
    for (int boxes = 0; walk->has_dialog() && !top_box_text().empty() && boxes < 3; ++boxes) {
        walk->report("protection list box: " + top_box_text());
        answer_box(walk);
        walk->frames(10);
    }
    walk->report(std::string("protection list of ") + team->name.c_str() + " on " + today_text() + ": "
                 + (team->protection_list_submitted ? "submitted" : "not submitted"));
    if (!team->protection_list_submitted)
        return false;
    // A list handed in is final: the page no longer offers to change it.
    walk->frames(10);
    walk->shot(step + "_handed_in");
    if (walk->find({"", "SUBMIT PROTECTION LIST"}) || walk->find({"", "ASK MANAGER TO COMPILE LIST"})) {
        walk->fail(step, "the handed-in list still offers its submit and compile buttons");
        return false;
    }
    return true;
}

// The expansion draft, which the box leads to: the new teams pick from the
// others' unprotected players, so the manager has no pick of his own; the
// draft page's Continue Draft tab, and its board played to the end by the
// Auto-Draft menu.
bool expansion_draft_completed(WALK_DRIVER *walk)
{
    const std::string step = "expansion_draft";
    const DRAFT &draft = walked_league()->inaugural_draft;
    walk->shot(step + "_box");
    answer_box(walk);
    if (!on_continue_draft_tab(walk, DRAFT_PAGE_ID, "Continue Draft*", "draft page", step))
        return false;
    if (!draft.finished && !draft_completed_by_the_computer(walk, step, draft))
        return false;
    walk->report("expansion draft finished on " + today_text());
    return draft.finished != 0 || (walk->fail(step, "the expansion draft did not end"), false);
}

bool is_draft_stop(const std::string &box, const char *name)
{
    return box.find("has not been finished yet") != std::string::npos && box.find(name) != std::string::npos;
}

// The played season's bracket (League > Season > Playoffs) and its awards
// (League > Season > Award Voting), as the League menu opens them.
bool season_pages(WALK_DRIVER *walk)
{
    struct ENTRY {
        const char *entry;
        int32_t page_id;
        const char *step;
    };
    const LEAGUE *league = walked_league();
    const TEAM *winner = app_state.database->get_team(league->winner);
    for (const ENTRY &entry : {ENTRY{"Playoffs", LEAGUE_STANDINGS_PAGE_ID, "season_playoff_bracket"},
                               ENTRY{"Award Voting", VOTE_PAGE_ID, "season_awards"}}) {
        if (!walk->find({"", "Season"}) && !walk->click({"PANEL_BUTTON_MENU", "League"})) {
            walk->fail(entry.step, "the top bar has no League menu");
            return false;
        }
        walk->frames(20);
        const WM_SCREEN_OBJECT *sub_menu = walk->find({"", "Season"});
        if (!sub_menu) {
            walk->fail(entry.step, "the League menu has no Season");
            return false;
        }
        walk->move_to(sub_menu->x + 8, sub_menu->y + sub_menu->height / 2);
        walk->frames(20);
        if (!walk->click({"", entry.entry})) {
            walk->fail(entry.step, std::string("the Season menu shows no ") + entry.entry);
            return false;
        }
        if (!page_shown(walk, entry.page_id, entry.step))
            return false;
        walk->frames(20);
        if (entry.page_id == LEAGUE_STANDINGS_PAGE_ID && winner)
            walk->must_show("", std::string(winner->name.c_str()) + " " + winner->nickname.c_str());
        walk->shot(entry.step);
    }
    return true;
}

// The arbitration page from the home page's task: the first eligible
// player's figure typed in (his demand) and submitted.
bool arbitration_offered(WALK_DRIVER *walk)
{
    const std::string step = "arbitration";
    if (!season_walk::menu_command(walk, "Manager", "Manager Home", step) || !page_shown(walk, MANAGER_HOME_PAGE_ID, step))
        return false;
    walk->frames(10);
    int x = 0, y = 0;
    if (!find_text_link(walk, "page", ARBITRATION_PAGE_ID, &x, &y)) {
        walk->shot(step + "_no_task");
        walk->fail(step, "the home page's tasks have no link to the arbitration offers on " + today_text());
        return false;
    }
    walk->shot(step + "_home_task");
    walk->click_at(x, y);
    if (!page_shown(walk, ARBITRATION_PAGE_ID, step))
        return false;
    walk->frames(10);
    walk->must_show("", "Arbitration Eligible Players");
    walk->shot(step + "_page");
    // The first eligible player's figure: the computer's estimate stands
    // as the offer; the manager offers less, halfway to his salary.
    WM_BUTTON *submit = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (auto *button = dynamic_cast<WM_BUTTON *>(object); !submit && button && button->width > 0
            && (shown_text(*button) == "Submit" || shown_text(*button) == "Change")
            && button->user_data > ARBITRATION_SUBMIT_BASE && button->user_data < ARBITRATION_WITHDRAW_BASE)
            submit = button;
    if (!submit) {
        walk->report("arbitration: no eligible player on " + today_text());
        return true;
    }
    const int32_t id = static_cast<int32_t>(submit->user_data - ARBITRATION_SUBMIT_BASE);
    PLAYER *player = app_state.database->get_player(id);
    const auto *field = reinterpret_cast<const WM_SCREEN_OBJECT *>(submit->extra);
    const int32_t salary = player->contract.current_salary();
    const int32_t before = player->arbitration_offer;
    const int32_t figure = std::max(salary, (salary + std::max(before, salary)) / 2 / 10000 * 10000);
    walk->click_at(middle_x(field), middle_y(field));
    walk->key(VK_END);
    for (int typed = 0; typed < 16; ++typed)
        walk->key(VK_BACK);
    walk->type(std::to_string(figure));
    walk->frames(5);
    walk->shot(step + "_figure_typed");
    walk->click_at(middle_x(submit), middle_y(submit));
    walk->frames(20);
    for (int box = 0; box < 2 && walk->has_dialog(); ++box) {
        walk->report("arbitration box: " + top_box_text());
        walk->shot(step + "_box_" + std::to_string(box));
        answer_box(walk);
        walk->frames(10);
    }
    walk->report("arbitration figure for " + std::string(player->get_full_name().c_str()) + ": "
                 + std::to_string(player->arbitration_offer) + " (was " + std::to_string(before) + ", salary "
                 + std::to_string(salary) + ")");
    if (player->arbitration_offer != figure) {
        walk->fail(step, "the figure typed was not taken");
        return false;
    }
    // A departing free agent offered arbitration by his check box.
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(object); box && box->width > 0 && !box->is_checked()) {
            const auto *agent = reinterpret_cast<const PLAYER *>(box->extra);
            walk->click_at(middle_x(box), middle_y(box));
            walk->frames(10);
            walk->report("arbitration offered to the free agent " + std::string(agent->get_full_name().c_str()) + ": "
                         + std::to_string(agent->offered_arbitration));
            break;
        }
    walk->frames(10);
    walk->shot(step + "_offered");
    return true;
}

// The season's award winners as announced: League > League News, its News
// Listing with the filter "Major Awards", a winner named in what it shows.
bool award_winners_listed(WALK_DRIVER *walk)
{
    const std::string step = "season_award_winners";
    if (!season_walk::menu_command(walk, "League", "League News", step)
        || !page_shown(walk, LEAGUE_NEWS_PAGE_ID, step))
        return false;
    walk->frames(20);
    if (!walk->select_tab("News Listing")) {
        walk->fail(step, "the league news page has no News Listing tab");
        return false;
    }
    walk->frames(20);
    if (!walk->click({"PANEL_BUTTON_MENU", "Select Filter"})) {
        walk->fail(step, "the news listing has no filter menu");
        return false;
    }
    walk->frames(20);
    if (!walk->click({"", "Major Awards"})) {
        walk->fail(step, "the news listing's filter menu has no Major Awards");
        return false;
    }
    walk->frames(30);
    // The hitter, pitcher and rookie award winners of the played season.
    const LEAGUE *league = walked_league();
    std::vector<std::string> winners;
    const OWNED_PTRARRAY<PLAYER> &players = app_state.database->players_by_id;
    for (int32_t i = 0; i < players.count(); ++i)
        if (const PLAYER *player = players.get(i))
            for (int32_t a = 0; a < player->awards.count(); ++a)
                if (const PLAYER_AWARD *award = player->awards.get(a); award && award->league_id == league->league_id
                    && award->year == league->season_year && award->award_id >= 4 && award->award_id <= 6)
                    winners.push_back(player->get_full_name().c_str());
    const auto naming = [&](std::string *winner) -> const WM_SCREEN_OBJECT * {
        for (const WM_SCREEN_OBJECT *object : walk->shown_objects())
            for (const std::string &name : winners)
                if (shown_text(*object).find(name) != std::string::npos) {
                    *winner = name;
                    return object;
                }
        return nullptr;
    };
    std::string winner;
    const WM_SCREEN_OBJECT *named = naming(&winner);
    if (winners.empty() || !named) {
        walk->shot(step + "_without_a_winner");
        walk->fail(step, "the Major Awards news name none of the " + std::to_string(winners.size())
                             + " award winners on " + today_text());
        return false;
    }
    walk->must_show(named->skin_name, shown_text(*named));
    walk->shot(step);
    walk->report("award winner shown in the league news: " + winner);
    return true;
}

// The season's awards as announced: League > League History.
bool awards_results(WALK_DRIVER *walk)
{
    const std::string step = "season_awards_announced";
    if (!season_walk::menu_command(walk, "League", "League History", step)
        || !page_shown(walk, LEAGUE_HISTORY_PAGE_ID, step))
        return false;
    walk->frames(20);
    walk->shot(step);
    // The played season of a conference.
    const WM_SCREEN_OBJECT *conference = walk->find({"", "AC"});
    if (!conference) {
        walk->fail(step, "the history index links no season of the AC");
        return false;
    }
    walk->click_at(middle_x(conference), middle_y(conference));
    walk->frames_until([&] { return walk->find({"", "AC"}) == nullptr; }, std::chrono::seconds(30));
    walk->frames(20);
    walk->shot(step + "_season_of_the_ac");
    // The season page shows its award winners once the season is closed,
    // in the spring; until then the league's news lists them.
    return award_winners_listed(walk);
}

// A player of the team in his contract's last year (or one before it, at
// 34 or older) offered an extension: his page from the roster, the Action
// menu's Offer Extension, the contract page's Submit Offer; his answer is
// reported.
bool extension_offered(WALK_DRIVER *walk)
{
    const std::string step = "extension";
    TEAM *team = managed_team();
    PLAYER *chosen = nullptr;
    for (int32_t id : team->active_roster)
        if (PLAYER *player = id ? app_state.database->get_player(id) : nullptr;
            !chosen && player && player->contract_extension.years == 0 && player->contract.years_left() == 1)
            chosen = player;
    if (!chosen) {
        walk->fail(step, "no active player is in his contract's last year on " + today_text());
        return false;
    }
    const std::string name = chosen->get_full_name().c_str();
    if (!season_walk::menu_command(walk, "Manager", "My Team", step) || !page_shown(walk, TEAM_PAGE_ID, step)
        || !walk->select_tab("Roster")) {
        walk->fail(step, "My Team opened no Roster tab");
        return false;
    }
    walk->frames(20);
    WM_BUTTON *row = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (auto *button = dynamic_cast<WM_BUTTON *>(object);
            !row && button && button->width > 0 && button->drag_id == chosen->player_id)
            row = button;
    if (!row) {
        walk->shot(step + "_team_page");
        walk->fail(step, "the team page shows no row of " + name);
        return false;
    }
    walk->click_at(middle_x(row), middle_y(row));
    if (!page_shown(walk, PLAYER_PAGE_ID, step))
        return false;
    walk->frames(10);
    if (!walk->click({"PANEL_ACTION_BUTTON", "ACTION"}) || !walk->click({"", "Offer Extension"})) {
        walk->fail(step, "the player page's Action menu has no Offer Extension");
        return false;
    }
    if (!page_shown(walk, PLAYER_CONTRACT_PAGE_ID, step))
        return false;
    walk->frames(20);
    walk->must_show("", "Contract Offer");
    walk->shot(step + "_contract_page");
    if (!walk->click({"", "SUBMIT OFFER"})) {
        walk->fail(step, "the contract page has no Submit Offer");
        return false;
    }
    walk->frames(30);
    for (int box = 0; box < 3 && walk->has_dialog(); ++box) {
        walk->report("extension box: " + top_box_text());
        walk->shot(step + "_box_" + std::to_string(box));
        answer_box(walk);
        walk->frames(10);
    }
    walk->report("extension offered to " + name + " (" + std::to_string(chosen->contract.years_left())
                 + " year left): extension years " + std::to_string(chosen->contract_extension.years));
    walk->shot(step + "_offered");
    return true;
}

// The Rule 5 draft's board: to the manager's turn, a player dragged onto
// the Selected Player box and drafted (or, with the 40-man roster full,
// the refusal told and the pick skipped); the rest by the computer.
bool rule5_draft_by_hand(WALK_DRIVER *walk)
{
    const std::string step = "rule5_draft";
    LEAGUE *league = walked_league();
    TEAM *team = managed_team();
    RULE5_DRAFT &draft = rule5_draft_league(*league)->rule_5_draft;
    if (!on_continue_draft_tab(walk, RULE_5_DRAFT_PAGE_ID, "Continue Draft", "Rule 5 page", step))
        return false;
    const auto own_turn = [&] { return !draft.finished && draft.get_current_team_id() == team->team_id; };
    if (!until_own_pick(walk, own_turn, step))
        return false;
    walk->shot(step + "_own_turn");
    int32_t chosen = 0;
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *drag) {
        const RULE5_DRAFT_PAGE *page = shown_page<RULE5_DRAFT_PAGE>();
        if (!page || !page->player_list || !page->drop_target)
            return false;
        const std::vector<WM_BUTTON *> rows = rows_in(walk, *page->player_list);
        if (rows.empty())
            return false;
        chosen = static_cast<int32_t>(rows.front()->drag_id);
        *drag = {middle_x(rows.front()), middle_y(rows.front()), middle_x(page->drop_target),
                 middle_y(page->drop_target)};
        return true;
    };
    const auto selected = [&] {
        const RULE5_DRAFT_PAGE *page = shown_page<RULE5_DRAFT_PAGE>();
        return page && page->selected_player_id != 0;
    };
    if (!walk->drag_until("rule5_pick", ends, selected)) {
        walk->fail(step + "_player_selected", "no player went onto the Selected Player box");
        return false;
    }
    walk->frames(10);
    walk->shot(step + "_player_selected");
    walk->click({"", "Draft Player"});
    walk->frames(20);
    for (int box = 0; box < 2 && walk->has_dialog(); ++box) {
        walk->report("rule 5 box: " + top_box_text());
        walk->shot(step + "_box_" + std::to_string(box));
        answer_box(walk);
        walk->frames(10);
    }
    const PLAYER *player = app_state.database->get_player(chosen);
    const bool taken = player && player->organization_id == team->team_id;
    walk->report(std::string("rule 5 pick ") + (taken ? "made: " : "refused: ")
                 + (player ? player->get_full_name().c_str() : "?") + "; 40-man "
                 + std::to_string(team->count_40_man_roster()));
    walk->shot(step + "_pick_made");
    if (!draft.finished) {
        if (!walk->click({"", "AUTO-DRAFT"}) || !walk->click({"", "Complete Draft"})) {
            walk->fail(step, "the board's Auto-Draft menu has no Complete Draft");
            return false;
        }
        walk->frames_until([&] { return draft.finished != 0 || walk->has_dialog(); }, std::chrono::minutes(5));
        for (int box = 0; box < 3 && walk->has_dialog(); ++box) {
            walk->shot(step + "_end_box_" + std::to_string(box));
            answer_box(walk);
            walk->frames(10);
        }
    }
    walk->shot(step + "_finished");
    return taken || (walk->fail(step, "the hand's pick was not taken"), false);
}

// The front office's finances in the offseason: the new year's books (its
// media contracts paid ahead, nothing played yet), and the played
// season's by the Show Last Year button.
bool offseason_finances(WALK_DRIVER *walk)
{
    const std::string step = "offseason_finances";
    if (!season_walk::menu_command(walk, "Manager", "My Team", step) || !page_shown(walk, TEAM_PAGE_ID, step)
        || !walk->select_tab("Front Office") || !walk->select_tab("Finances")) {
        walk->fail(step, "My Team opened no Finances tab");
        return false;
    }
    walk->frames(20);
    const TEAM *team = managed_team();
    walk->report("offseason finances: gate " + std::to_string(team->finances.gate_revenue) + ", media "
                 + std::to_string(team->finances.media_revenue) + ", player expenses "
                 + std::to_string(team->finances.player_expenses) + "; last season gate "
                 + std::to_string(team->last_finances.gate_revenue) + ", player expenses "
                 + std::to_string(team->last_finances.player_expenses));
    walk->must_show("", "CURRENT FINANCIAL OVERVIEW");
    walk->shot(step + "_current_year");
    if (!walk->click({"", "Show Last Year"})
        || !walk->wait_for({"", "LAST SEASON OVERVIEW"}, std::chrono::seconds(30))) {
        walk->fail(step, "Show Last Year shows no last season");
        return false;
    }
    walk->frames(10);
    walk->must_show("", "LAST SEASON OVERVIEW");
    walk->shot(step + "_last_year");
    return true;
}

}  // namespace

bool play_offseason(WALK_DRIVER *walk)
{
    LEAGUE *league = walked_league();
    TEAM *team = managed_team();
    if (!league || !team) {
        walk->fail("offseason", "no league or managed team");
        return false;
    }
    const int played_year = league->season_year;
    // The draft day: its stop leads to the draft page.
    int32_t pick = 0;
    bool drafted = false;
    const auto in_draft = [&](const std::string &box) {
        if (!is_draft_stop(box, "First-Year Player Draft"))
            return true;
        answer_box(walk);
        drafted = first_year_draft_by_hand(walk, &pick);
        return drafted;
    };
    if (!auto_play_until(walk, "first_year_draft_day", "", [&] { return drafted; }, in_draft, std::chrono::minutes(5))
        || !draftee_signed(walk, pick))
        return false;
    const auto playoffs_over = [&] { return league->winner != 0 && league->league_state == LEAGUE_STATE_OFFSEASON; };
    // A stop answered by its OK; a draft's is the walk's own to make.
    const auto any_box = [&](const std::string &box) {
        if (box.find("has not been finished yet") == std::string::npos)
            return true;
        walk->fail("offseason", "a draft stands where the walk does not expect one: " + box);
        return false;
    };
    if (!auto_play_until(walk, "playoffs", "", playoffs_over, any_box, std::chrono::minutes(15)))
        return false;
    const PLAYER *draftee = app_state.database->get_player(pick);
    walk->report("playoffs over on " + today_text() + ", champion "
                 + std::string(app_state.database->get_team(league->winner)->name.c_str()) + "; the first-year pick "
                 + (draftee && draftee->organization_id == team->team_id ? "signed" : "not signed"));
    if (!season_pages(walk))
        return false;
    // Into the week before the hearings, while the offers are open: the
    // home page lists them then. A week's auto-play runs its seven days
    // through, so it is only started eight or more days before them, and
    // the aim counts once the days stand still.
    const auto days_to_hearings = [&] {
        return event_day(*league, LE_ARBITRATION_HEARINGS).days_between(app_state.database->world->current_date);
    };
    std::string still_day = today_text();
    auto still_since = std::chrono::steady_clock::now() - std::chrono::seconds(10);
    const auto hearings_week = [&] {
        if (today_text() != still_day) {
            still_day = today_text();
            still_since = std::chrono::steady_clock::now();
        }
        return league->league_state == LEAGUE_STATE_OFFSEASON && days_to_hearings() <= 7
               && std::chrono::steady_clock::now() - still_since > std::chrono::seconds(4);
    };
    // The day after the last award (the hitters') is announced.
    const auto awarded = [&] {
        CALENDAR_DATE day = event_day(*league, LE_HITTER_AWARD);
        day.add_days(1);
        return league->league_state == LEAGUE_STATE_OFFSEASON && day.is_set()
               && !app_state.database->world->current_date.is_before(day);
    };
    // Played to by the Auto-Play menu's entry of the last award, a week
    // before the hearings (a week's auto-play could run past the week).
    std::string last_award;
    {
        const WORLD *world = app_state.database->world.get();
        const CALENDAR_DATE day = event_day(*league, LE_HITTER_AWARD);
        for (int32_t i = 0; i < world->league_events.count(); ++i)
            if (const LEAGUE_EVENT *event = world->league_events.get(i); event && !event->deleted
                && event->league_id == league->league_id && event->type == LE_HITTER_AWARD
                && event->start_date.same_day(day))
                last_award = std::string(": ") + event->name.c_str();
    }
    if (!auto_play_until(walk, "to_arbitration", last_award, hearings_week, any_box, std::chrono::minutes(10))
        || !arbitration_offered(walk)
        || !auto_play_until(walk, "to_the_awards", "", awarded, any_box, std::chrono::minutes(10))
        || !awards_results(walk))
        return false;
    // The day after the filing: the players have filed.
    const auto filed = [&] {
        const CALENDAR_DATE filing = event_day(*league, LE_FREE_AGENCY_FILING);
        return filing.is_set() && app_state.database->world->current_date.days_between(filing) >= 1;
    };
    if (!auto_play_until(walk, "to_free_agency", "", filed, any_box, std::chrono::minutes(10))
        || !extension_offered(walk) || !offseason_finances(walk))
        return false;
    bool rule5_done = false;
    const auto offseason_box = [&](const std::string &box) {
        // A league that expands asks each team for its protection list:
        // the box leads to the draft page, the list is handed in there.
        if (box.find("Expansion Draft Protection Lists Deadline") != std::string::npos)
            return protection_list_submitted(walk);
        if (is_draft_stop(box, "Expansion Draft"))
            return expansion_draft_completed(walk);
        if (!is_draft_stop(box, "Rule 5 Draft"))
            return true;
        answer_box(walk);
        rule5_done = rule5_draft_by_hand(walk);
        return rule5_done;
    };
    const auto opening_day = [&] {
        return league->season_year > played_year && league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    };
    if (!auto_play_until(walk, "offseason", "", opening_day, offseason_box, std::chrono::minutes(20)))
        return false;
    std::string kinds;
    for (const auto &[kind, count] : stops.kinds)
        kinds += " " + std::to_string(count) + "x \"" + kind + "\";";
    walk->report("stops " + std::to_string(stops.count) + ":" + kinds);
    walk->report("opening day " + today_text() + (rule5_done ? "" : "; no Rule 5 draft met"));
    // The manager's home page on the day, its task the opening day's.
    if (!season_walk::menu_command(walk, "Manager", "Manager Home", "next_opening_day")
        || !page_shown(walk, MANAGER_HOME_PAGE_ID, "next_opening_day"))
        return false;
    walk->frames(20);
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Manager Home");
    walk->shot("next_opening_day");
    return true;
}

bool play_expansion_draft(WALK_DRIVER *walk)
{
    LEAGUE *league = walked_league();
    if (!league || !managed_team()) {
        walk->fail("expansion", "no league or managed team");
        return false;
    }
    const DRAFT &draft = league->inaugural_draft;
    if (draft.draft_type != DRAFT_TYPE_EXPANSION) {
        walk->fail("expansion", "the league has no expansion draft coming");
        return false;
    }
    // The draft's end makes the new teams ordinary ones: they are known by
    // their ids.
    std::vector<int32_t> new_teams;
    for (int32_t i = 0; i < app_state.database->teams.count(); ++i)
        if (const TEAM *team = app_state.database->teams.get(i); team && team->expansion_team)
            new_teams.push_back(team->team_id);
    bool listed = false, drafted = false;
    const auto expansion_box = [&](const std::string &box) {
        if (box.find("Expansion Draft Protection Lists Deadline") != std::string::npos)
            return listed = protection_list_submitted(walk);
        if (is_draft_stop(box, "Expansion Draft")) {
            if (!listed) {
                walk->fail("expansion", "the expansion draft came before the protection list was asked for");
                return false;
            }
            return drafted = expansion_draft_completed(walk);
        }
        if (box.find("has not been finished yet") == std::string::npos)
            return true;
        walk->fail("expansion", "a draft stands where the walk does not expect one: " + box);
        return false;
    };
    if (!auto_play_until(walk, "expansion", "", [&] { return drafted; }, expansion_box, std::chrono::minutes(5)))
        return false;
    for (const int32_t team_id : new_teams) {
        int players = 0;
        for (const PLAYER *player : app_state.database->active_players)
            players += player->organization_id == team_id;
        walk->report(std::string("new team ") + app_state.database->get_team(team_id)->name.c_str() + ": "
                     + std::to_string(players) + " players after the draft");
    }
    walk->report("expansion draft: " + std::to_string(draft.current_round) + " rounds reached, pick "
                 + std::to_string(draft.current_pick));
    return true;
}
