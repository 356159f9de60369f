// walk_season_gm_steps.cpp - a general manager's regular season by clicks
// and drags: his roster kept legal on its own tabs, the ballot, a free
// agent, and each auto-play stop answered where its box leads, counted.
#include "walk_season_gm_steps.h"

#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player_actions/player_action_base.h"
#include "pages/team/team_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "support/screen_tree_report.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_ids.h"
#include "walk_driver.h"
#include "walk_roster_steps.h"
#include "walk_season_steps.h"

namespace {

using namespace roster_walk;

// The stops the auto-play met, by kind, and what the season's own steps
// left to be seen later.
struct STOPS {
    int count = 0;
    std::map<std::string, int> kinds;
    int32_t free_agent = 0;
    std::string free_agent_name;
    std::string trade;   // how the first computer proposal was answered
    int proposals = 0;   // computer teams' proposals answered in the mailbox
    bool signing_seen = false;
};
STOPS stops;

std::string box_message(WALK_DRIVER *walk)
{
    for (WM_SCREEN_OBJECT *object : walk->reachable_objects())
        if (object->skin_name == "DIALOG_MESSAGE")
            return shown_text(*object);
    return "";
}

// The organisation's player of that full name, or null.
PLAYER *organisation_player(const std::string &name)
{
    const TEAM *team = managed_team();
    if (!team || name.empty())
        return nullptr;
    for (PLAYER *player : app_state.database->active_players)
        if (player && player->organization_id == team->team_id && name == player->get_full_name(false).c_str())
            return player;
    return nullptr;
}

// The name in "... text: NAME. ..." after marker, or in "NAME (Team) ...".
std::string name_after(const std::string &text, const std::string &marker)
{
    const size_t at = text.find(marker);
    if (at == std::string::npos)
        return "";
    const size_t from = at + marker.size();
    const size_t to = text.find(". ", from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

std::string name_before_team(const std::string &text)
{
    const size_t at = text.find(" (");
    return at == std::string::npos ? "" : text.substr(0, at);
}

// The shown team page's list of that kind, or null.
const SMALL_PLAYER_LIST_PANEL *list_of_kind(int kind)
{
    const TEAM_PAGE *page = shown_team_page();
    if (!page)
        return nullptr;
    for (const SMALL_PLAYER_LIST_PANEL *panel : page->roster_panels)
        if (panel && panel->shown_kind() == kind)
            return panel;
    return nullptr;
}

// The highest affiliate's list the overview shows; its slot in *slot.
const SMALL_PLAYER_LIST_PANEL *highest_affiliate_list(int *slot)
{
    for (int s = 0; s < TEAM_AFFILIATE_SLOTS; ++s)
        if (const SMALL_PLAYER_LIST_PANEL *panel = list_of_kind(SMALL_LIST_FIRST_AFFILIATE + s)) {
            *slot = s;
            return panel;
        }
    return nullptr;
}

// The player's row in the list, the list wheeled down a notch at a time
// until it shows (a long active roster shows its first rows only).
WM_BUTTON *scrolled_row(WALK_DRIVER *walk, int kind, int32_t player_id)
{
    for (int notch = 0; notch < 12; ++notch) {
        const SMALL_PLAYER_LIST_PANEL *list = list_of_kind(kind);
        if (!list)
            return nullptr;
        if (WM_BUTTON *row = row_of(walk, *list, player_id))
            return row;
        walk->wheel(middle_x(list), middle_y(list), -1);
        walk->frames(5);
    }
    return nullptr;
}

// A player dragged from his row onto another list of the shown tab (or onto
// the legend strip for a release when to_kind is 0) until done holds.
bool drag_player(WALK_DRIVER *walk, const std::string &what, int from_kind, int to_kind, int32_t player_id,
                 const std::function<bool()> &done)
{
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *points) {
        WM_BUTTON *row = scrolled_row(walk, from_kind, player_id);
        const TEAM_PAGE *page = shown_team_page();
        const WM_SCREEN_OBJECT *target = nullptr;
        if (to_kind != 0)
            target = list_of_kind(to_kind);
        else if (page)
            target = page->roster_legend;
        if (!row || !target)
            return false;
        *points = {middle_x(row), middle_y(row), middle_x(target), middle_y(target)};
        return true;
    };
    return walk->drag_until(what, ends, done);
}

// On the overview, active players dragged down to the highest affiliate
// until the active roster holds at most keep (the last rows first, each
// one whose move down the rules allow).
bool send_down_until(WALK_DRIVER *walk, int keep, const std::string &step)
{
    TEAM *team = managed_team();
    if (!team || !open_transactions_tab(walk, "Overview", step))
        return false;
    walk->answer_modal_boxes(step);
    int slot = 0;
    for (int tries = 0; team->count_active_roster() > keep && tries < 20; ++tries) {
        const SMALL_PLAYER_LIST_PANEL *active = list_of_kind(SMALL_LIST_ACTIVE_ROSTER);
        if (!active || !highest_affiliate_list(&slot)) {
            walk->fail(step, "the overview shows no active roster or affiliate list");
            return false;
        }
        const PLAYER_ACTION_BASE actions(team);
        int32_t down = 0;
        const std::vector<WM_BUTTON *> rows = list_rows(walk, *active);
        for (auto row = rows.rbegin(); !down && row != rows.rend(); ++row) {
            const PLAYER *player = app_state.database->get_player(static_cast<int32_t>((*row)->drag_id));
            if (player && actions.is_applicable(*player, PLAYER_ACTION_SEND_TO_AFFILIATE + slot))
                down = player->player_id;
        }
        if (!down) {
            walk->fail(step, "no shown active player may be sent down");
            return false;
        }
        const std::string name = app_state.database->get_player(down)->get_full_name(false).c_str();
        if (!drag_player(walk, "down", SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_FIRST_AFFILIATE + slot, down,
                         [&] { return !team->is_on_active_roster(down); })) {
            walk->fail(step, name + " stays on the active roster");
            return false;
        }
        walk->report("sent down " + name + ": " + std::to_string(team->count_active_roster()) + " active");
        walk->frames(10);
    }
    return team->count_active_roster() <= keep;
}

// Opening day: spring training left more players active than the roster
// holds, and nothing cuts it for a manager who keeps his roster moves; he
// drags the last of them down to Triple-A.
bool opening_day_roster(WALK_DRIVER *walk)
{
    const std::string step = "opening_day_roster_cut_by_drags";
    TEAM *team = managed_team();
    if (!team)
        return false;
    const int limit = team->get_active_roster_limit();
    walk->report("opening day: " + std::to_string(team->count_active_roster()) + " active of " + std::to_string(limit)
                 + ", 40-man " + std::to_string(team->count_40_man_roster()));
    if (!send_down_until(walk, limit, step))
        return false;
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Overview");
    walk->shot(step);
    return true;
}

// League > Season > All-Star Ballot: the computer's suggestion asked for,
// one of its players taken off by his Remove and a candidate of the list
// dragged onto that side in his place, FINISH and its question answered.
bool allstar_ballot(WALK_DRIVER *walk)
{
    const std::string step = "allstar_ballot";
    if (!walk->click({"PANEL_BUTTON_MENU", "League"}))
        return false;
    walk->frames(20);
    const WM_SCREEN_OBJECT *season = walk->find({"", "Season"});
    if (!season) {
        walk->fail(step, "the League menu has no Season");
        return false;
    }
    walk->move_to(season->x + 8, middle_y(season));
    walk->frames(20);
    if (!walk->click({"", "All-Star Ballot"})
        || !walk->frames_until([&] { return walk->content_page_id() == VOTE_PAGE_ID; }, std::chrono::seconds(30))) {
        walk->fail(step, "the Season menu opened no ballot");
        return false;
    }
    walk->frames(10);
    LEAGUE *league = season_walk::walked_league();
    if (!walk->find({"", "ASK COMPUTER"})) {
        // The game is not held in this league: its settings say why.
        walk->report("no All-Star ballot: allstar_game " + std::to_string(league ? league->allstar_game : -1));
        walk->shot(step + "_closed");
        return true;
    }
    walk->click({"", "ASK COMPUTER"});
    walk->frames(20);
    TEAM *side = league ? app_state.database->get_team(league->allstar_team_id0) : nullptr;
    if (!side || side->count_active_roster() == 0) {
        walk->fail(step, "Ask Computer filled no All-Star team");
        return false;
    }
    walk->shot(step + "_suggested");
    // One Remove of the first side, then a listed candidate on neither
    // team dragged into the first side's box.
    const int before = side->count_active_roster();
    walk->click({"", "Remove"});
    walk->frames_until([&] { return side->count_active_roster() < before; }, std::chrono::seconds(10));
    const TEAM *other = app_state.database->get_team(league->allstar_team_id1);
    int32_t chosen = 0;
    WM_SCREEN_OBJECT *box = walk->find({"", std::string(side->get_name(true).c_str())});
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        auto *button = dynamic_cast<WM_BUTTON *>(object);
        if (!button || button->drag_id <= 0 || button->width <= 0 || !box || button->y >= box->y)
            continue;
        const int32_t id = static_cast<int32_t>(button->drag_id);
        if (!side->is_on_active_roster(id) && !(other && other->is_on_active_roster(id))) {
            chosen = id;
            break;
        }
    }
    if (!chosen || !box) {
        walk->fail(step, "the ballot lists no candidate to vote for");
        return false;
    }
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *points) {
        WM_SCREEN_OBJECT *title = walk->find({"", std::string(side->get_name(true).c_str())});
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (auto *button = dynamic_cast<WM_BUTTON *>(object);
                button && title && static_cast<int32_t>(button->drag_id) == chosen && button->y < title->y) {
                *points = {middle_x(button), middle_y(button), title->x + 60, title->y + 120};
                return true;
            }
        return false;
    };
    if (!walk->drag_until("vote", ends, [&] { return side->is_on_active_roster(chosen); })) {
        walk->fail(step, "the dragged candidate did not join the All-Star team");
        return false;
    }
    walk->frames(10);
    const std::string voted = app_state.database->get_player(chosen)->get_full_name(false).c_str();
    walk->report("voted onto the " + std::string(side->get_name(true).c_str()) + ": " + voted);
    walk->shot(step + "_voted");
    walk->click({"", "FINISH"});
    if (!walk->wait_for({"", "ARE YOU SURE? This will finish the allstar voting*"}, std::chrono::seconds(10))) {
        walk->fail(step, "FINISH asked nothing");
        return false;
    }
    walk->shot(step + "_finish_question");
    walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""});
    walk->frames(20);
    if (walk->has_dialog()) {
        walk->fail(step, "the ballot was not taken: " + box_message(walk));
        return false;
    }
    walk->shot(step + "_finished");
    return true;
}

// League > Transactions Center > Free Agents: the first listed free agent's
// page, Offer Contract, his demand met and the offer submitted; he answers
// in the days to come.
bool free_agent_offer(WALK_DRIVER *walk)
{
    const std::string step = "free_agent_list";
    if (!walk->click({"PANEL_BUTTON_MENU", "League"}))
        return false;
    walk->frames(20);
    const WM_SCREEN_OBJECT *centre = walk->find({"", "Transactions Center"});
    if (!centre) {
        walk->fail(step, "the League menu has no Transactions Center");
        return false;
    }
    walk->move_to(centre->x + 8, middle_y(centre));
    walk->frames(20);
    if (!walk->click({"", "Free Agents"})
        || !walk->frames_until([&] { return walk->content_page_id() == TRANSACTIONS_PAGE_ID; },
                               std::chrono::seconds(30))) {
        walk->fail(step, "the menu opened no free-agent list");
        return false;
    }
    WM_BUTTON *row = nullptr;
    walk->frames_until([&] {
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id > 0 && button->width > 0) {
                const PLAYER *player = app_state.database->get_player(static_cast<int32_t>(button->drag_id));
                if (player && player->free_agent && !shown_text(*button).empty()) {
                    row = button;
                    return true;
                }
            }
        return false;
    }, std::chrono::seconds(30));
    if (!row) {
        walk->fail(step, "the Free Agents tab lists no free agent");
        return false;
    }
    stops.free_agent = static_cast<int32_t>(row->drag_id);
    stops.free_agent_name = shown_text(*row);
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Free Agents");
    walk->must_show(row->skin_name, stops.free_agent_name);
    walk->shot(step);
    walk->click_at(middle_x(row), middle_y(row));
    if (!walk->frames_until([&] { return walk->content_page_id() == PLAYER_PAGE_ID; }, std::chrono::seconds(30))) {
        walk->fail(step, "a click on " + stops.free_agent_name + " opened no player page");
        return false;
    }
    walk->frames(10);
    if (!(walk->click({"", "ACTION"}) && walk->click({"", "Offer Contract"}))
        || !walk->frames_until([&] { return walk->content_page_id() == PLAYER_CONTRACT_PAGE_ID; },
                               std::chrono::seconds(30))) {
        walk->fail("free_agent_offer", stops.free_agent_name + "'s page offers no contract");
        return false;
    }
    walk->frames(10);
    if (!walk->click({"", "MEET DEMAND"})) {
        walk->fail("free_agent_offer", "the contract page has no Meet Demand");
        return false;
    }
    walk->frames(10);
    walk->must_show("", "SUBMIT OFFER");
    walk->shot("free_agent_offer");
    walk->click({"", "SUBMIT OFFER"});
    walk->frames(20);
    const std::string answer = walk->has_dialog() ? box_message(walk) : "";
    walk->report("offer to " + stops.free_agent_name + ": " + answer);
    walk->shot("free_agent_offer_submitted");
    return season_walk::answer_boxes(walk, "free_agent_offer");
}

// Once the free agent signed, his mail ("<name>: glad to be here") among
// the mailbox's newest rows is clicked and read (pictured once).
bool free_agent_mail(WALK_DRIVER *walk)
{
    const TEAM *team = managed_team();
    const PLAYER *agent = stops.free_agent ? app_state.database->get_player(stops.free_agent) : nullptr;
    if (stops.signing_seen || !agent || !team || agent->organization_id != team->team_id)
        return true;
    const std::string subject = stops.free_agent_name + ":";
    WM_SCREEN_OBJECT *row = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (object->x < walk->window_width() / 2 && shown_text(*object).rfind(subject, 0) == 0)
            row = object;
    if (!row)
        return true;
    walk->click_at(middle_x(row), middle_y(row));
    walk->frames(20);
    // The message panel, the page's right half, names it as its subject.
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (object->x > walk->window_width() / 2 && shown_text(*object).rfind(subject, 0) == 0) {
            stops.signing_seen = true;
            walk->must_show(object->skin_name, shown_text(*object));
            walk->shot("free_agent_signed_mail");
            break;
        }
    return true;
}

// A mail that stopped the days opens the mailbox on it; a computer team's
// trade proposal is answered there from its Respond menu (the first one
// pictured with its menu and its result).
bool read_mail(WALK_DRIVER *walk, const std::string &shot)
{
    walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""});
    if (!walk->frames_until([&] { return walk->content_page_id() == MANAGER_NEWS_PAGE_ID; },
                            std::chrono::seconds(20)))
        return true;   // the interrupt's page was another: nothing to read
    walk->frames(10);
    if (!walk->click({"", "RESPOND TO MESSAGE"}))
        return free_agent_mail(walk);
    walk->frames(10);
    const bool proposal = walk->find({"", "Reject Trade"}) != nullptr;
    if (!proposal) {
        walk->click({"", "RESPOND TO MESSAGE"});
        walk->frames(10);
        return free_agent_mail(walk);
    }
    ++stops.proposals;
    const bool first = stops.trade.empty();
    if (first) {
        walk->must_show("", "Reject Trade");
        walk->shot("mailbox_trade_proposal");
    }
    walk->click({"", "Reject Trade"});
    if (!walk->wait_for({"", "Are you sure you want to reject this trade?"}, std::chrono::seconds(10))) {
        walk->fail(shot, "Reject Trade asked nothing");
        return false;
    }
    walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""});
    walk->frames(20);
    if (first) {
        stops.trade = "rejected on " + season_walk::bar_date(walk);
        // The message's status reads so; its text ends in "You have
        // REJECTED this trade!" (a text of many lines the picture's check
        // cannot hold to).
        if (const WM_SCREEN_OBJECT *status = walk->find({"", "Responded"}))
            walk->must_show(status->skin_name, "Responded");
        walk->shot("mailbox_trade_proposal_rejected");
    }
    return free_agent_mail(walk);
}

// The named player dragged from the disabled list onto the active roster,
// room made first on the overview when the roster is full.
bool activate(WALK_DRIVER *walk, PLAYER *player, const std::string &shot)
{
    TEAM *team = managed_team();
    if (!team || !player)
        return true;
    // No roster move in the middle of a playoff series: he waits.
    if (const LEAGUE *league = season_walk::walked_league();
        league && league->league_state == LEAGUE_STATE_PLAYOFFS && league->is_team_in_playoffs(team->team_id)) {
        walk->report("left on the DL in the playoffs: " + std::string(player->get_full_name(false).c_str()));
        return true;
    }
    const int limit = team->get_active_roster_limit();
    if (team->count_active_roster() >= limit && !send_down_until(walk, limit - 1, shot))
        return false;
    if (!(shown_team_page() && shown_team_page()->tab_id == 6) && !open_transactions_tab(walk, "Disabled List", shot))
        return false;
    walk->answer_modal_boxes(shot);
    const int32_t id = player->player_id;
    if (!drag_player(walk, "activate", SMALL_LIST_DISABLED_LIST, SMALL_LIST_ACTIVE_ROSTER, id,
                     [&] { return !player->is_on_dl && team->is_on_active_roster(id); })) {
        walk->fail(shot, std::string(player->get_full_name(false).c_str()) + " stays on the disabled list");
        return false;
    }
    walk->report("activated " + std::string(player->get_full_name(false).c_str()));
    return true;
}

// An injured active player dragged onto the disabled list.
bool disable(WALK_DRIVER *walk, PLAYER *player, const std::string &shot)
{
    TEAM *team = managed_team();
    if (!team || !player || !team->is_on_active_roster(player->player_id))
        return true;
    if (!open_transactions_tab(walk, "Disabled List", shot))
        return false;
    walk->answer_modal_boxes(shot);
    const int32_t id = player->player_id;
    if (!drag_player(walk, "disable", SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_DISABLED_LIST, id,
                     [&] { return player->is_on_dl != 0; })) {
        // Refused (a day-to-day injury the list does not take): its box said why.
        walk->report("not put on the DL: " + std::string(player->get_full_name(false).c_str()));
        return true;
    }
    walk->report("put on the DL " + std::string(player->get_full_name(false).c_str()));
    return true;
}

// A designated player whose time ran out, released on the Waivers & DFA
// tab the stop opened: dropped on the strip below the lists, Yes.
bool release_designated(WALK_DRIVER *walk, PLAYER *player, const std::string &shot)
{
    TEAM *team = managed_team();
    if (!team || !player)
        return true;
    if (!(shown_team_page() && shown_team_page()->tab_id == 8) && !open_transactions_tab(walk, "Waivers & DFA", shot))
        return false;
    walk->answer_modal_boxes(shot);
    if (!drag_player(walk, "release", SMALL_LIST_DESIGNATED, 0, player->player_id,
                     [&] { return player->organization_id != team->team_id; })) {
        walk->fail(shot, std::string(player->get_full_name(false).c_str()) + " stays in the organisation");
        return false;
    }
    walk->report("released " + std::string(player->get_full_name(false).c_str()));
    return true;
}

// A box the auto-play stopped on: pictured (each kind's first), counted,
// and answered as its text asks, on the tab it leads to.
bool handle_stop(WALK_DRIVER *walk, const std::string &step)
{
    const std::string text = box_message(walk);
    std::string kind = "notice";
    if (text.find("You have received a personal message!") != std::string::npos
        || text.find("You have received a trade proposal!") != std::string::npos)
        kind = "mail";
    else if (text.find("who has to be activated: ") != std::string::npos
             || text.find("is eligible to come off the DL") != std::string::npos)
        kind = "DL activation";
    else if (text.find("designated for assignment whose DFA time runs out") != std::string::npos)
        kind = "DFA";
    else if (text.find("illegal number of players") != std::string::npos)
        kind = "illegal roster";
    else if (text.find("suffered an injury") != std::string::npos)
        kind = "injury";
    ++stops.count;
    const bool first = stops.kinds[kind]++ == 0;
    std::string slug = kind;
    for (char &c : slug)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string shot = step + "_stop_" + slug;
    walk->report("stop " + std::to_string(stops.count) + " on " + season_walk::bar_date(walk) + ": " + kind + ": "
                 + text);
    if (first) {
        walk->must_show("DIALOG_MESSAGE", text);
        walk->shot(shot);
    }
    if (kind == "mail")
        return read_mail(walk, shot);
    walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""}) || walk->close_box({"", "OK"});
    walk->frames(10);
    bool done = true;
    if (kind == "DL activation") {
        const std::string name = text.find("who has to be activated: ") != std::string::npos
                                     ? name_after(text, "who has to be activated: ")
                                     : name_before_team(text);
        done = activate(walk, organisation_player(name), shot);
    } else if (kind == "DFA") {
        done = release_designated(walk, organisation_player(name_after(text, "whose DFA time runs out today: ")), shot);
    } else if (kind == "illegal roster") {
        const TEAM *team = managed_team();
        done = team && send_down_until(walk, team->get_active_roster_limit(), shot);
    } else if (kind == "injury") {
        done = disable(walk, organisation_player(name_before_team(text)), shot);
    }
    if (done && first && kind != "notice") {
        walk->frames(10);
        walk->shot(shot + "_handled");
    }
    // From the team page back home: its own Schedule tab would be taken
    // for the League menu's entry when the auto-play is asked again.
    if (done && walk->content_page_id() == TEAM_PAGE_ID)
        done = season_walk::menu_command(walk, "Manager", "Manager Home", shot)
               && walk->frames_until([&] { return walk->content_page_id() == MANAGER_HOME_PAGE_ID; },
                                     std::chrono::seconds(30));
    return done;
}

CALENDAR_DATE today()
{
    return app_state.database->world->current_date;
}

// The Auto-Play menu's week, asked again where a stop answered left the
// days standing, until a week has passed.
bool play_a_week(WALK_DRIVER *walk)
{
    const std::string step = "first_week";
    CALENDAR_DATE target = today();
    target.add_days(7);
    const auto reached = [&] { return !today().is_before(target); };
    for (int asked = 0; !reached() && asked < 20 && !walk->program_ended(); ++asked) {
        if (!walk->has_dialog() && !season_walk::menu_command(walk, "Auto-Play", "... Next Week", step, asked == 0)) {
            if (asked == 0)
                return false;
            walk->frames(30);
            continue;
        }
        std::string last = season_walk::bar_date(walk);
        auto moved = std::chrono::steady_clock::now();
        walk->frames_until([&] {
            if (season_walk::bar_date(walk) != last) {
                last = season_walk::bar_date(walk);
                moved = std::chrono::steady_clock::now();
            }
            return walk->has_dialog() || reached() || std::chrono::steady_clock::now() - moved > std::chrono::seconds(5);
        }, std::chrono::minutes(3));
        walk->wait_out_progress_box();
        for (int box = 0; box < 5 && walk->has_dialog(); ++box)
            if (!handle_stop(walk, step))
                return false;
    }
    if (!reached()) {
        walk->fail(step, "the week was not played (" + season_walk::bar_date(walk) + ")");
        return false;
    }
    // The last day's boxes are stops of their own.
    for (int box = 0; box < 5 && walk->frames(10) && walk->has_dialog(); ++box)
        if (!handle_stop(walk, step))
            return false;
    return true;
}

}  // namespace

bool general_manager_opening_day(WALK_DRIVER *walk)
{
    stops = STOPS{};
    season_walk::auto_play_box_handler = handle_stop;
    return opening_day_roster(walk) && free_agent_offer(walk) && play_a_week(walk) && allstar_ballot(walk);
}

void report_auto_play_stops(WALK_DRIVER *walk)
{
    std::string kinds;
    for (const auto &[kind, count] : stops.kinds)
        kinds += (kinds.empty() ? "" : ", ") + kind + " " + std::to_string(count);
    walk->report("stops " + std::to_string(stops.count) + ": " + kinds + "; trade proposals answered in the mailbox "
                 + std::to_string(stops.proposals));
    const PLAYER *agent = stops.free_agent ? app_state.database->get_player(stops.free_agent) : nullptr;
    const TEAM *team = managed_team();
    const TEAM *holder = agent ? app_state.database->get_team(agent->team_id) : nullptr;
    walk->report("free agent " + stops.free_agent_name + ": "
                 + (agent && team && agent->organization_id == team->team_id
                        ? std::string("signed, with ") + (holder ? holder->abbr.c_str() : "?")
                              + (stops.signing_seen ? ", his mail pictured" : "")
                        : std::string("not signed")));
    walk->report("trade proposal: " + (stops.trade.empty() ? std::string("none came") : stops.trade));
}
