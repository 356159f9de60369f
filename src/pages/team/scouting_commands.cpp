// scouting_commands.cpp - the team page's scouting and budget commands: the
// national budget and its three shares, the development budget, the nations
// scouted abroad, the director's opponent reports, his task list, a scout
// sent to the shown team or organisation, and the organisational depth
// chart's two menus.
#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "ai/money/budget.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/coach_task.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_assignments.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/team/team_page.h"
#include "platform/vond_string.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

// Turns the team page's commands into changes of the team's finances, its scouted nations, the
// scouting director's report flag or a coach's task. handle_scouting_command is the entry: it
// returns true for a command it has consumed and leaves the page manager's next step in *code. An
// assignment takes two passes: ask_scout_assignment stores chosen_scout and opens a question, and
// the OK command of that box comes back here to read it. The budget commands share one permission
// check before they write, and those that alter scouting figures end in refresh_scouting_budget,
// which puts the stored values back on the screen.
ORG_DEPTH_CHART_SETTINGS org_depth_chart_settings;

namespace {

constexpr int32_t NATION_REFUSED_HELP = 20000004;
constexpr int32_t ALREADY_SCOUTED_HELP = 30000030;
constexpr int32_t COACH_PAGE_LINK_ID = 27;
constexpr int32_t COACH_TASK_LIST_TAB = 6;

// The assignment ranges: the command's million gives the kind, the rest the coach.
struct SCOUT_REQUEST {
    int32_t task_type;
    int32_t ok_command;
};

// Leaves both outputs untouched when it returns false, so the caller may try the same command
// against its fixed cases afterwards.
bool scout_request_of(int32_t command, SCOUT_REQUEST *request, int32_t *coach_id)
{
    // The order of the rows is the order of the million ranges, because kind indexes this table
    // directly.
    static const SCOUT_REQUEST REQUESTS[] = {{TASK_SCOUT_TEAM, TP_SCOUT_TEAM_OK},
                                             {TASK_QUICK_SCOUT_TEAM, TP_QUICK_SCOUT_TEAM_OK},
                                             {TASK_SCOUT_ORGANIZATION, TP_SCOUT_ORGANIZATION_OK},
                                             {TASK_QUICK_SCOUT_ORGANIZATION, TP_QUICK_SCOUT_ORGANIZATION_OK}};
    if (command <= TP_SCOUT_TEAM_FIRST || command > TP_SCOUT_TEAM_FIRST + 4 * 1000000 - 1)
        return false;
    // Subtracting 1 first keeps a coach id of exactly 1000000 in its own range: 4000000 gives
    // 3999999 / 1000000 - 3 = 0 and coach 1000000, while 4000001 gives kind 1 and coach 1. The 3
    // counts on the ranges starting at three million, so it has to move together with
    // TP_SCOUT_TEAM_FIRST.
    const int32_t kind = (command - 1) / 1000000 - 3;
    *request = REQUESTS[kind];
    *coach_id = command - (kind + 3) * 1000000;
    return true;
}

bool is_team_kind(int32_t type)
{
    return type == TASK_SCOUT_TEAM || type == TASK_QUICK_SCOUT_TEAM;
}

bool is_quick_kind(int32_t type)
{
    return type == TASK_QUICK_SCOUT_TEAM || type == TASK_QUICK_SCOUT_ORGANIZATION;
}

// What he is busy with, as the question names it first.
std::string scout_task_text(const COACH &coach)
{
    const DATABASE &database = *app_state.database;
    const COACH_TASK &task = coach.current_task;
    std::string target;
    switch (task.type) {
    case TASK_SCOUT_PLAYER:
    case TASK_QUICK_SCOUT_PLAYER:
        if (const PLAYER *player = database.get_player(task.data))
            target = player->get_full_name().c_str();
        break;
    case TASK_SCOUT_TEAM:
    case TASK_QUICK_SCOUT_TEAM:
        target = std::string("the ") + database.get_team_name(task.data, true).c_str();
        break;
    case TASK_SCOUT_ORGANIZATION:
    case TASK_QUICK_SCOUT_ORGANIZATION:
        target = std::string("the ") + database.get_team_name(task.data, true).c_str() + " organization";
        break;
    case TASK_SCOUT_LEAGUE:
    case TASK_QUICK_SCOUT_LEAGUE:
    case TASK_SCOUT_DRAFT_POOL:
        if (const LEAGUE *league = database.get_league(task.data))
            target = std::string("the ") + league->name.c_str() + (task.type == TASK_SCOUT_DRAFT_POOL ? " draft pool" : "");
        break;
    case TASK_SCOUT_NEXT_OPPONENT:
        target = "the next opponent";
        break;
    default:
        break;
    }
    // Reached with an empty target when the player or league is no longer found, or when the task
    // is of a type without a case above. The team cases start with "the " and so do not come here.
    if (target.empty())
        target = "a task";
    return std::string(coach.get_full_name().c_str()) + " is busy scouting " + target + " and needs "
           + std::to_string(task.days_left) + " more day(s).";
}

void show_box(TEAM_PAGE *page, const char *title, const std::string &text, int32_t help_id)
{
    VOND_STRING box_title(title);
    VOND_STRING box_text(text.c_str());
    show_help_ok_box(help_id, page, box_title, box_text);
}

}  // namespace

// Cash on hand counts in favour of the team, but a debt is not added to the shortfall. With
// -2,000,000 remaining, cash of 3,000,000 gives 1,000,000, while cash of -3,000,000 still gives
// -2,000,000. The sum is made in 64 bits, and team must be set.
int64_t TEAM_PAGE::projected_scouting_balance() const
{
    const int64_t cash = team->finances.cash;
    return static_cast<int64_t>(get_remaining_budget(team, nullptr, true)) + (cash >= 0 ? cash : 0);
}

// Tolerates a missing database, team or league by answering false. Besides control of the team it
// asks for a world that uses scouts and a league with financials that has no parent league.
bool TEAM_PAGE::scouting_controls_shown() const
{
    const DATABASE *database = app_state.database;
    const LEAGUE *league = database && team ? database->get_league(team->league_id) : nullptr;
    return league && database->world && database->world->use_scouts && league->rules_financials
           && league->parent_league_id <= 0 && may_control_team();
}

bool TEAM_PAGE::handle_scouting_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code)
{
    *code = PMC_NOTHING;
    SCOUT_REQUEST request{};
    int32_t coach_id = 0;
    // The chosen menu entry arrives in extra. The settings are a global, so the choice outlives
    // this page object.
    if (command == TP_ORG_DEPTH_CHART_RANKING || command == TP_ORG_DEPTH_CHART_LISTING) {
        int32_t &setting = command == TP_ORG_DEPTH_CHART_RANKING ? org_depth_chart_settings.ranking
                                                                  : org_depth_chart_settings.listing;
        setting = static_cast<int32_t>(extra);
        mark_area_changed();
        return true;
    }
    // The ranges are tried before the fixed commands, since here the command number itself carries
    // the coach id. *code stays PMC_NOTHING because the question box is opened directly.
    if (scout_request_of(command, &request, &coach_id)) {
        ask_scout_assignment(coach_id, request.task_type, request.ok_command);
        return true;
    }
    switch (command) {
    case PAGE_BOX_OK:
    case PAGE_BOX_CANCEL:
        // The boxes the page opened close; nothing else happens.
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case TP_SCOUT_TEAM_OK:
    case TP_QUICK_SCOUT_TEAM_OK:
    case TP_SCOUT_ORGANIZATION_OK:
    case TP_QUICK_SCOUT_ORGANIZATION_OK:
        // The OK command does not say which coach was meant, so chosen_scout is looked up again.
        // If he or the team is gone nothing is assigned, but the box still closes.
        if (team && app_state.database->get_coach(chosen_scout)) {
            const bool quick = command == TP_QUICK_SCOUT_TEAM_OK || command == TP_QUICK_SCOUT_ORGANIZATION_OK;
            // The two assign calls take the quick flag and the team id in opposite order. A bool
            // and an int32_t convert into each other silently, so a mix-up would still compile.
            if (command == TP_SCOUT_TEAM_OK || command == TP_QUICK_SCOUT_TEAM_OK)
                assign_team_scouting(chosen_scout, team_id, quick);
            else
                assign_organization_scouting(chosen_scout, quick, team_id);
            mark_area_changed();
        }
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case TP_VISIT_SCOUT_TASK_LIST:
        *code = team ? open_scout_task_list() : PMC_NOTHING;
        return true;
    // These commands fall out of this switch to the shared check below and are carried out by the
    // second switch. A new one has to be named in both, or it is either reported as unknown here
    // or swallowed there.
    case TP_NATIONAL_SCOUTING_BUDGET:
    case TP_MAJOR_LEAGUE_SCOUTING:
    case TP_MINOR_LEAGUE_SCOUTING:
    case TP_AMATEUR_SCOUTING:
    case TP_SEND_OPPONENT_REPORTS:
    case TP_DEVELOPMENT_BUDGET:
    case TP_SCOUT_NATION:
        break;
    default:
        return false;
    }
    // The controls may be stale: the right to change the budget is checked again.
    DATABASE &database = *app_state.database;
    const LEAGUE *league = team ? database.get_league(team->league_id) : nullptr;
    // The development budget needs the team's control only; the scouting
    // controls show with financials in a top league as well.
    const bool allowed = command == TP_DEVELOPMENT_BUDGET
                             ? league && league->parent_league_id <= 0 && may_control_team()
                             : scouting_controls_shown();
    // A refused command still counts as handled, so the caller does not offer it elsewhere;
    // nothing is changed.
    if (!league || !allowed)
        return true;
    // Gates the two budgets and the three shares. Opponent reports and scouted nations can be
    // changed outside the preseason too.
    const bool preseason = league->league_state == LEAGUE_STATE_PRESEASON;
    TEAM_FINANCES &money = team->finances;
    // Both averages are kept unsigned; half of one is taken so.
    const int64_t average = static_cast<uint32_t>(league->average_scouting_budget);
    const bool short_of_money = projected_scouting_balance() < 0;
    switch (command) {
    case TP_NATIONAL_SCOUTING_BUDGET: {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
        if (!edit || !preseason)
            return true;
        const int64_t international = team->get_international_scouting_cost();
        int64_t national = database.parse_money(edit->get_text());
        // The limit applies to national and international money together. With an average of
        // 10,000,000 and 4,000,000 abroad, typing 30,000,000 is cut to 26,000,000. When the team
        // is short of money the total may reach half the average, so the same entry ends at
        // 1,000,000.
        if (national + international > 3 * average) {
            national = 3 * average - international;
            edit->set_text(database.format_money(static_cast<int32_t>(national)).c_str());
        }
        if (short_of_money && national + international > average / 2)
            national = average / 2 - international;
        // The team stores the total, so the international cost goes in here and is taken out again
        // wherever the national part is shown.
        money.scouting_budget = static_cast<int32_t>(international + national);
        refresh_scouting_budget();
        return true;
    }
    case TP_MAJOR_LEAGUE_SCOUTING:
    case TP_MINOR_LEAGUE_SCOUTING:
    case TP_AMATEUR_SCOUTING: {
        if (!preseason)
            return true;
        const int index = command == TP_MAJOR_LEAGUE_SCOUTING ? 0 : command == TP_MINOR_LEAGUE_SCOUTING ? 1 : 2;
        // The slider has already written its new position into scouting_split, and the stored
        // shares still hold the old one. The moved slider gives way to the other two: with 30 and
        // 20 elsewhere, a move to 70 is stored as 50, and the refresh then draws the slider back
        // to 50.
        int32_t *shares[3] = {&money.scouting_major, &money.scouting_minor, &money.scouting_amateur};
        *shares[index] = scouting_split[index];
        const int32_t others = *shares[(index + 1) % 3] + *shares[(index + 2) % 3];
        if (others + *shares[index] > 100)
            *shares[index] = 100 - others;
        refresh_scouting_budget();
        return true;
    }
    case TP_SEND_OPPONENT_REPORTS: {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        // The flag is kept on the coach who is head scout, not on the team, so without a director
        // the tick has nowhere to go.
        if (COACH *director = database.get_coach(team->head_scout); box && director)
            director->send_opponent_report = box->is_checked() ? 1 : 0;
        return true;
    }
    case TP_DEVELOPMENT_BUDGET: {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
        if (!edit || !preseason)
            return true;
        const int64_t development_average = static_cast<uint32_t>(league->average_player_development_budget);
        int64_t budget = database.parse_money(edit->get_text());
        // The ceiling here is five times the average, against three for scouting. With an average
        // of 4,000,000, an entry of 25,000,000 becomes 20,000,000, or 2,000,000 when the team is
        // short of money.
        if (budget > 5 * development_average) {
            budget = 5 * development_average;
            edit->set_text(database.format_money(static_cast<int32_t>(budget)).c_str());
        }
        if (short_of_money && budget > development_average / 2)
            budget = development_average / 2;
        money.development_budget = static_cast<int32_t>(budget);
        return true;
    }
    case TP_SCOUT_NATION: {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        const auto nation_id = static_cast<int32_t>(extra);
        if (!box)
            return true;
        if (!box->is_checked()) {
            team->remove_scouted_nation(nation_id);
            refresh_scouting_budget();
            return true;
        }
        // Adding can be refused, removing cannot. On a refusal the box on the screen is already
        // ticked although the team does not scout the nation, hence the area is marked as changed
        // after the message.
        if (team->add_scouted_nation(nation_id)) {
            refresh_scouting_budget();
            return true;
        }
        // Both money rules stop at three times the league average.
        show_box(this, "Error",
                 "You can not scout this nation, because either your projected balance does not allow a higher "
                 "total scouting budget, or you have exceeded the maximum scouting budget of 3 times the league "
                 "average budget.",
                 NATION_REFUSED_HELP);
        mark_area_changed();
        return true;
    }
    default:
        return true;
    }
}

void TEAM_PAGE::ask_scout_assignment(int32_t coach_id, int32_t task_type, int32_t ok_command)
{
    DATABASE &database = *app_state.database;
    chosen_scout = coach_id;
    const COACH *coach = database.get_coach(coach_id);
    if (!team || !coach)
        return;
    const int32_t full_kind = is_team_kind(task_type) ? TASK_SCOUT_TEAM : TASK_SCOUT_ORGANIZATION;
    // A full assignment on this team also blocks a quick one, because both are compared with the
    // full kind. A running quick assignment does not block a full one; that case goes on to the
    // question.
    if (coach->current_task.type == full_kind && coach->current_task.data == team_id) {
        show_box(this, "Information",
                 std::string(database.get_team_name(team_id, false).c_str()) + " is already being scouted by "
                     + coach->get_full_name().c_str() + "!",
                 ALREADY_SCOUTED_HELP);
        return;
    }
    std::string text;
    // Being busy does not rule the coach out. The question merely starts with his present task, so
    // the user can decide.
    if (coach->current_task.busy)
        text = scout_task_text(*coach) + " ";
    text += std::string("Send ") + coach->get_full_name().c_str()
            + (is_quick_kind(task_type) ? " to quick-scout the " : " to scout the ")
            + database.get_team_name(team_id, true).c_str() + (is_team_kind(task_type) ? "?" : " organization?");
    std::string days = " This would take %n day(s).";
    // The literal must keep its %n: without it find returns npos and replace throws.
    days.replace(days.find("%n"), 2, std::to_string(get_scouting_task_days(coach_id, task_type, team_id)));
    text += days;
    VOND_STRING title("Question");
    VOND_STRING question(text.c_str());
    show_ok_cancel_box(this, ok_command, title, question, -1, PAGE_BOX_CANCEL);
}

// Expects team to be set, which the caller checks. Without a director, or when no page can be made
// from the link, it answers PMC_NOTHING and the present page stays.
int TEAM_PAGE::open_scout_task_list()
{
    const int32_t director = get_scouting_director_id(*team);
    if (director <= 0 || !app_state.database->get_coach(director))
        return PMC_NOTHING;
    PAGE_LINK link;
    link.page_id = COACH_PAGE_LINK_ID;
    link.swap_bytes = false;
    // The link is a plain sequence of values, so the director's id has to come before the tab.
    link.put_int32(director);
    link.put_int32(COACH_TASK_LIST_TAB);
    WM_PAGE_BASE *page = create_page_from_link(manager, link);
    if (!page)
        return PMC_NOTHING;
    page->install(1);
    return PMC_INSTALL_PAGES;
}
