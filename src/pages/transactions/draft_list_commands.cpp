// draft_list_commands.cpp - what the draft list's controls and the scouts'
// assignment questions do on the transactions page: the user's team's
// lists per round (select, clear, copy, renumber, connect, suggest) and
// sending a scout to the page's league or its draft pool.
#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ai/drafts/computer_pick.h"
#include "app/app_state.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/scouting_assignments.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/transactions_page.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Carries out the commands of the draft list's controls and the question-and-confirm steps for
// sending a scout. List commands change the user's team's stored rounds and then mark the page
// area as changed, so the view is built again from the stored data. Sending a scout runs in three
// steps: the menu puts the coach's id into the command number, the question takes it out and keeps
// it on the page, and the confirmation uses the kept id. Which round, league and tab are meant
// comes from the page's own state.
constexpr int32_t ALL_LISTS_LAST_ROUND = 499;
// A Rule 5 draft is shown without a DRAFT object to ask for its rounds, so the number is fixed
// here. It equals the count the draft list view offers in its round list, and the two should
// change together.
constexpr int32_t RULE5_PASTE_ROUNDS = 10;
constexpr int32_t SCOUTING_INFO_HELP_ID = 30000017;
// Stored in the entry's flag; the view's connector boxes use the same numbers as item values.
constexpr uint8_t CONNECTOR_AND = 0, CONNECTOR_OR = 1;

// Null without a database, a user or a team, in which case the callers do nothing.
TEAM *draft_list_team()
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    return user ? database->get_team(user->team_id) : nullptr;
}

// The computer's ranking of the round's pool replaces the round's list;
// neighbours of one position are joined by "Or", so that one of them goes.
void suggest_draft_round(TEAM *team, DRAFT *draft, int32_t round)
{
    // The old entries go first, because the new ones are numbered from 1 again and would otherwise
    // share positions with them.
    team->clear_draft_list_round(round);
    const int mode = choose_draft_strategy(draft, round);
    const int need = choose_position_need(draft, round);
    PTRARRAY ranked;
    // The board fills the array in ranking order; strategy and position need are chosen afresh for
    // the round.
    make_draft_board(team, draft, need, mode, round, &ranked);
    for (int32_t i = 0; i < ranked.count(); ++i) {
        const PLAYER *player = ranked.get_as<PLAYER>(i);
        // A missing player leaves his number unused: a null at index 2 means no entry at position
        // 3.
        if (!player)
            continue;
        // The last player has no neighbour, so he gets "And".
        const PLAYER *next = i + 1 < ranked.count() ? ranked.get_as<PLAYER>(i + 1) : nullptr;
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = player->player_id;
        entry->list_number = round;
        entry->position = i + 1;
        // The flag describes the link to the next entry. Two shortstops followed by a catcher get
        // "Or", "And", "And"; a pitcher is compared by role as well as position through the same
        // call.
        entry->flag = next && next->get_position_or_role() == player->get_position_or_role() ? CONNECTOR_OR
                                                                                             : CONNECTOR_AND;
        // The team's list takes over the entry here; it must not be used through this pointer
        // afterwards.
        team->draft_lists.add(std::move(entry));
    }
    // The entries hold player ids and not these pointers, so emptying the array doesn't affect the
    // lists.
    ranked.clear_elements();
}

void show_scouting_info(WM_PAGE_BASE *page, const std::string &text)
{
    VOND_STRING title("Information");
    VOND_STRING body(text.c_str());
    show_help_ok_box(SCOUTING_INFO_HELP_ID, page, title, body);
}

// Turns "Send him to scout the league?" with 5 days into the same question followed by "This would
// take 5 day(s)."
std::string with_days(std::string question, int32_t days)
{
    return question + " This would take " + std::to_string(days) + " day(s).";
}

}  // namespace

int LEAGUE_TRANSACTIONS_PAGE::handle_draft_list_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Without a team nothing is changed and the area isn't marked for a rebuild.
    TEAM *team = draft_list_team();
    if (!team)
        return PMC_NOTHING;
    switch (command) {
    case TC_DRAFT_ROUND:
        // The cast yields null when the command comes from another kind of widget; the selected
        // round then stays as it was.
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
            selected_round = static_cast<int32_t>(list->get_selected_value());
        break;
    case TC_HIDE_UNAVAILABLE:
        if (const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source))
            hide_unavailable = box->is_checked() ? 1 : 0;
        break;
    case TC_CLEAR_DRAFT_LIST: team->clear_draft_list_round(selected_round); break;
    // Round 0 stands for all rounds here; the numbered rounds start at 1.
    case TC_CLEAR_ALL_DRAFT_LISTS: team->clear_draft_list_round(0); break;
    case TC_SUGGEST_DRAFT_ROUND:
        // Null while a Rule 5 draft is shown, so no suggestion is made for it.
        if (shown_draft)
            suggest_draft_round(team, shown_draft, selected_round);
        break;
    case TC_SUGGEST_ALL_DRAFT_ROUNDS:
        // The draft is tested inside the condition, ahead of reading its round count, so without a
        // draft the loop doesn't start.
        for (int32_t round = 1; shown_draft && round <= shown_draft->rounds; ++round)
            suggest_draft_round(team, shown_draft, round);
        break;
    case TC_CONSOLIDATE_DRAFT_LIST: team->compact_draft_list_round(selected_round); break;
    case TC_CONSOLIDATE_ALL_DRAFT_LISTS:
        // Covers far more rounds than the draft on show needs, without asking a draft for its
        // length.
        for (int32_t round = 1; round <= ALL_LISTS_LAST_ROUND; ++round)
            team->compact_draft_list_round(round);
        break;
    // Remembers the round number and not its entries: edits made to that round between copying and
    // pasting are pasted too.
    case TC_COPY_DRAFT_LIST: copied_round = selected_round; break;
    case TC_PASTE_DRAFT_LIST: team->copy_draft_list_round(copied_round, selected_round); break;
    case TC_PASTE_DRAFT_LIST_TO_ALL: {
        // A Rule 5 draft is checked first because it leaves shown_draft null; with neither draft
        // the count is 0 and nothing is pasted.
        const int32_t rounds = shown_rule5_draft ? RULE5_PASTE_ROUNDS : (shown_draft ? shown_draft->rounds : 0);
        for (int32_t round = 1; round <= rounds; ++round)
            team->copy_draft_list_round(copied_round, round);
        break;
    }
    case TC_DRAFT_CONNECTOR: {
        // The slot's entry rides on the list box as its value.
        const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
        // The address was stored when the list box was built, so it is compared with the team's
        // present entries and not read until a match is found. An empty slot sends 0 and ends up
        // changing nothing.
        auto *entry = reinterpret_cast<DRAFT_LIST *>(extra);
        bool owned = false;
        for (int32_t i = 0; entry && i < team->draft_lists.count(); ++i)
            owned = owned || team->draft_lists.get(i) == entry;
        // Any value other than "Or" is stored as "And".
        if (owned && list)
            entry->flag = list->get_selected_value() == CONNECTOR_OR ? CONNECTOR_OR : CONNECTOR_AND;
        break;
    }
    // An unknown command leaves without marking the area as changed.
    default: return PMC_NOTHING;
    }
    mark_area_changed();
    return PMC_NOTHING;
}

int LEAGUE_TRANSACTIONS_PAGE::ask_scouting_assignment(int32_t command)
{
    // The command is a base number plus the coach's id, and the quick base is the higher one. The
    // base plus 57 therefore means coach 57, as long as ids stay below the distance between the
    // two bases.
    const bool quick = command >= TC_QUICK_SCOUT_LEAGUE;
    const int32_t coach_id = command - (quick ? TC_QUICK_SCOUT_LEAGUE : TC_SCOUT_LEAGUE);
    DATABASE *database = app_state.database;
    const COACH *coach = database ? database->get_coach(coach_id) : nullptr;
    if (!coach)
        return PMC_NOTHING;
    // The OK command that follows carries no id, so confirm_scouting_assignment reads the coach
    // from here.
    scout_assignment_person = coach_id;
    const std::string person = coach->get_full_name(false).c_str();
    const std::string abbreviation = database->get_league_abbr(league_id).c_str();
    const std::string name = database->get_league_name(league_id).c_str();
    const COACH_TASK &task = coach->current_task;
    // The task's data field holds the league id for the scouting tasks tested below.
    const bool on_league = task.data == league_id;
    std::string question;
    int32_t ok_command = 0;
    // A scout who is busy is asked about with his task in front.
    const std::string task_text = coach->get_task_text();
    // An idle scout has an empty task text, and the question then starts with "Send".
    const std::string current = task_text.empty() ? std::string() : task_text + " ";
    if (quick) {
        // A finished scouting of the league (no days left) lets him go again.
        if (task.type == TASK_SCOUT_LEAGUE && task.days_left > 0 && on_league) {
            show_scouting_info(this, name + " is already being scouted by " + person + "!");
            return PMC_NOTHING;
        }
        question = with_days(current + "Send " + person + " to quick-scout the " + abbreviation + "?",
                             get_scouting_task_days(coach_id, TASK_QUICK_SCOUT_LEAGUE, league_id));
        // The OK command picks the branch taken on confirmation, so it has to match the task type
        // whose days were quoted.
        ok_command = TC_QUICK_SCOUT_LEAGUE_OK;
    } else if (tab_item_id == TT_DRAFT_POOL) {
        // Refused when he is still at work on this very pool; a pool task for another league, or
        // one with no days left, can be replaced.
        if (task.type == TASK_SCOUT_DRAFT_POOL && task.days_left > 0 && on_league) {
            show_scouting_info(this, name + " draft pool is already being scouted by " + person + "!");
            return PMC_NOTHING;
        }
        question = with_days(current + "Send " + person + " to scout the " + abbreviation + " draft pool?",
                             get_scouting_task_days(coach_id, TASK_SCOUT_DRAFT_POOL, league_id));
        ok_command = TC_SCOUT_DRAFT_POOL_OK;
    } else {
        if (task.type == TASK_SCOUT_LEAGUE && task.days_left > 0 && on_league) {
            show_scouting_info(this, name + " is already being scouted by " + person + "!");
            return PMC_NOTHING;
        }
        question = with_days(current + "Send " + person + " to scout the " + abbreviation + "?",
                             get_scouting_task_days(coach_id, TASK_SCOUT_LEAGUE, league_id));
        ok_command = TC_SCOUT_LEAGUE_OK;
    }
    return ask(ok_command, question.c_str());
}

void LEAGUE_TRANSACTIONS_PAGE::add_send_scout_menu()
{
    const WORLD *world = get_loaded_world();
    DATABASE *database = app_state.database;
    const TEAM *team = draft_list_team();
    // The menu needs the scouting system switched on, a team to take scouts from and a holder row
    // to sit in.
    if (!world || !world->use_scouts || !team || !frame || !frame->holder_row())
        return;
    PTRARRAY staff;
    team->get_organization_staff(&staff);
    std::vector<const COACH *> scouts;
    for (int32_t i = 0; i < staff.count(); ++i) {
        const COACH *coach = staff.get_as<COACH>(i);
        // The organisation's staff can name the same coach more than once; the search keeps him
        // from getting two submenus.
        if (coach && (coach->position == COACH_SCOUT || coach->position == COACH_SCOUTING_DIRECTOR)
            && std::find(scouts.begin(), scouts.end(), coach) == scouts.end())
            scouts.push_back(coach);
    }
    if (scouts.empty())
        return;
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_BUTTON_MENU"), "Send Scout", MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        return;
    const std::string abbreviation = database->get_league_abbr(league_id).c_str();
    for (const COACH *scout : scouts) {
        WM_MENU *entries = menu->add_submenu(scout->get_full_name(false).c_str(), false);
        if (!entries)
            continue;
        // The pool entry sends the same command as a league entry. ask_scouting_assignment tells
        // them apart by the open tab, and there is no quick version for the pool.
        if (tab_item_id == TT_DRAFT_POOL) {
            entries->add_command_item(("Scout " + abbreviation + " draft pool").c_str(), page_owner_callback,
                                      TC_SCOUT_LEAGUE + scout->player_id, 0, false);
        } else {
            entries->add_command_item(("Scout " + abbreviation).c_str(), page_owner_callback,
                                      TC_SCOUT_LEAGUE + scout->player_id, 0, false);
            entries->add_command_item(("Quick-scout " + abbreviation).c_str(), page_owner_callback,
                                      TC_QUICK_SCOUT_LEAGUE + scout->player_id, 0, false);
        }
    }
    // A menu the frame didn't accept still belongs to this method and is deleted here.
    if (!frame->add_holder_object(menu))
        delete menu;
}

int LEAGUE_TRANSACTIONS_PAGE::confirm_scouting_assignment(int32_t command)
{
    DATABASE *database = app_state.database;
    // Looked up again from the stored id when the answer arrives; if he can't be found the dialog
    // closes with nothing assigned.
    const COACH *coach = database ? database->get_coach(scout_assignment_person) : nullptr;
    if (!coach)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    switch (command) {
    case TC_SCOUT_LEAGUE_OK: assign_league_scouting(scout_assignment_person, false, league_id); break;
    case TC_QUICK_SCOUT_LEAGUE_OK: assign_league_scouting(scout_assignment_person, true, league_id); break;
    // Covers the draft pool's OK command. Note the order of arguments: league first, then coach,
    // the reverse of the league call.
    default: assign_draft_class_scouting(league_id, scout_assignment_person); break;
    }
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}
