// draft_settings_actions.cpp - what the draft page's settings do: the
// expansion protection lists and rules, the inaugural draft's budgets and
// demands, and the first-year draft's signing settings.
#include "pages/manager/draft_page.h"

#include <algorithm>
#include <vector>

#include "ai/money/payroll.h"
#include "ai/roster/protection.h"
#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "setup/historical/draft_slot_bonus.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_random.h"

namespace {

// The leagues a settings change applies to: the page's own, or every member
// of the association whose draft it shares. The widget callbacks also ask
// that the coming draft itself be the association's.
struct SETTINGS_SCOPE {
    // Empty only when the page's league could not be found; otherwise it holds at least that
    // league.
    std::vector<LEAGUE *> leagues;
    LEAGUE *league = nullptr;                  // the one whose rules are shown
    const ASSOCIATION *association = nullptr;  // set for a shared draft
};

// The page's own league is filled in first, and every later early return leaves that as the
// answer. The association's leagues replace it only when all the tests for a shared draft pass. A
// null league in the result means the id was not found, so callers test scope.league before they
// use the rest.
SETTINGS_SCOPE settings_scope(int32_t league_id, bool callback)
{
    SETTINGS_SCOPE scope;
    DATABASE *database = app_state.database;
    LEAGUE *league = database && database->world ? database->world->get_league(league_id) : nullptr;
    if (!league)
        return scope;
    scope.league = league;
    scope.leagues.push_back(league);
    // A league outside any association, or one whose next draft type is 2, keeps its settings to
    // itself.
    if (league->association_id == 0 || league->next_draft_type == 2)
        return scope;
    // Type 1 reads the inaugural draft; any other type that gets this far reads the first-year
    // draft.
    const DRAFT &coming = league->next_draft_type == 1 ? league->inaugural_draft : league->first_year_player_draft;
    // Commands pass false and skip this test, so for the same league a command can reach the whole
    // association while a callback reaches the one league.
    if (callback && coming.association_id == 0)
        return scope;
    const ASSOCIATION *association = database->get_association(league->association_id);
    if (!association || !association->rules_amateur_draft)
        return scope;
    // Gathered apart from scope.leagues so that an association without members leaves the
    // single-league answer intact.
    std::vector<LEAGUE *> members;
    association->get_leagues(&members);
    if (members.empty())
        return scope;
    scope.leagues = members;
    scope.association = association;
    // For a shared draft the rules shown are those of the association's first league, which need
    // not be the page's league.
    if (LEAGUE *first = association->get_first_league())
        scope.league = first;
    return scope;
}

// Returns the teams of the whole association for a shared draft, else those of the one league.
// Null entries are dropped here, so callers use each pointer without a test. An empty scope gives
// an empty vector.
std::vector<TEAM *> scope_teams(const SETTINGS_SCOPE &scope)
{
    PTRARRAY list;
    if (scope.association)
        scope.association->get_teams(&list);
    else if (scope.league)
        scope.league->get_teams(&list, true);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i)
        if (TEAM *team = list.get_as<TEAM>(i))
            teams.push_back(team);
    return teams;
}

// Reads a list box and forces its value into the given range: with 0 to 25, a selected 40 becomes
// 25 and -3 becomes 0. A source that is no list box also returns 0, so only ok tells that case
// from a real 0, and callers must look at it before storing anything.
int32_t list_value(const WM_SCREEN_OBJECT *source, int32_t lowest, int32_t highest, bool *ok)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    *ok = list != nullptr;
    return list ? std::clamp(static_cast<int32_t>(list->get_selected_value()), lowest, highest) : 0;
}

// The money an edit holds; false for a widget that is no edit.
bool edit_money(const WM_SCREEN_OBJECT *source, int32_t *amount)
{
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    // On failure the amount is left untouched. On success it is never negative, because a parsed
    // value below zero is stored as 0.
    if (!edit || !app_state.database)
        return false;
    *amount = std::max(0, app_state.database->parse_money(edit->get_text()));
    return true;
}

// The organisation whose protection list the active manager may edit: one
// he controls whose list is not yet submitted. An affiliate's players are on
// its parent's list.
TEAM *editable_protection_team(int32_t team_id)
{
    // Unprotecting, compiling and submitting all pass through this check, so once the submitted
    // flag is set none of them changes the list again.
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    TEAM *team = team_id > 0 ? database->get_team(team_id) : nullptr;
    // The move to the parent comes before the rights test: for an affiliate whose parent_team_id
    // is 5, control and the submitted flag are both read from team 5. This lookup can fail too,
    // which the null test below covers.
    if (team && team->parent_team_id > 0)
        team = database->get_team(team->parent_team_id);
    if (!team || !human || !human->can_control_team(team->team_id) || team->protection_list_submitted)
        return nullptr;
    return team;
}

void operation_complete()
{
    show_help_box(0, -1, "Information", "Operation complete!");
}

}  // namespace

// Offline anyone may edit, even with no active manager. Online there must be an active manager and
// he must be the commissioner. Commands and widget callbacks both ask this before they touch a
// rule.
bool draft_page_may_edit_rules()
{
    const DATABASE *database = app_state.database;
    if (!database || !database->world)
        return false;
    const HUMAN_MANAGER *human = database->active_human_manager;
    return !database->world->online_league || (human && human->is_commissioner());
}

// Splits the money by city population. Teams, populations and budgets are matched by position
// alone, so none of the three may be filtered or reordered on the way.
void draft_budgets_from_population(const std::vector<TEAM *> &teams, int32_t budget)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!world)
        return;
    std::vector<int64_t> populations;
    for (const TEAM *team : teams) {
        const CITY *city = world->get_city_of_nation(team->nation_id, team->city_id);
        // -1 marks a team whose city was not found. Real populations are held at 0 or more so that
        // they cannot be mistaken for that mark.
        populations.push_back(city ? std::max<int64_t>(0, city->population) : -1);
    }
    const std::vector<int64_t> budgets = draft_budgets_by_population(budget, populations);
    // A negative budget means no share was worked out, and that team keeps its old allowance. The
    // cap at INT32_MAX comes before the cast, since a 64-bit share could otherwise lose its upper
    // bits.
    for (size_t i = 0; i < teams.size(); ++i)
        if (budgets[i] >= 0)
            teams[i]->draft_pool_allowance =
                round_up_money_amount(static_cast<int>(std::min<int64_t>(budgets[i], INT32_MAX) - 1), false);
}

// Returns true when the command belongs here, even if it was refused or changed nothing, and false
// when it is some other code. What the page should do next travels separately in result. The first
// switch handles scouting and protection lists, which need no right to edit league rules; the
// second handles the rules and the money.
bool DRAFT_PAGE::handle_settings_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *result)
{
    DATABASE *database = app_state.database;
    *result = PMC_NOTHING;
    switch (command) {
    case DPC_SET_SCOUT:
        app_state.current_scouting_director_id = static_cast<int32_t>(extra);
        mark_area_changed();
        return true;
    case DPC_UNPROTECT:
        // The player may belong to an affiliate, in which case the parent organisation's rights
        // and submitted flag decide.
        if (PLAYER *player = database->get_player(static_cast<int32_t>(extra)))
            if (editable_protection_team(player->team_id))
                player->draft_protected = 0;
        mark_area_changed();
        return true;
    // Nothing is submitted yet. The box sends DPC_SUBMIT_PROTECTION_YES on agreement, and that
    // case sets the flag.
    case DPC_SUBMIT_PROTECTION: {
        VOND_STRING title, body;
        title.set("Question");
        body.set("Are you sure? This will submit the list to the commissioner. It cannot be edited afterwards! ");
        show_ok_cancel_box(this, DPC_SUBMIT_PROTECTION_YES, title, body, -1, PAGE_BOX_CANCEL);
        return true;
    }
    case DPC_COMPILE_PROTECTION:
        if (TEAM *team = editable_protection_team(selected_team_id))
            make_expansion_protection_list(team);
        mark_area_changed();
        return true;
    case DPC_SUBMIT_PROTECTION_YES:
        // The right is tested again when the answer arrives. A repeated answer finds the flag
        // already set, gets no team and does nothing.
        if (TEAM *team = editable_protection_team(selected_team_id))
            team->protection_list_submitted = 1;
        mark_area_changed();
        *result = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    default:
        break;
    }

    // The rest change league rules and money: refused while an online league
    // keeps them to the commissioner, whatever the control showed.
    switch (command) {
    // This list and the cases of the switch below must be kept in step: a code added only below is
    // turned away here with false and never reaches its case.
    case DPC_RECALCULATE_DEMANDS:
    case DPC_RECALCULATE_BUDGETS:
    case DPC_SET_TEAM_BUDGET:
    case DPC_APPLY_BUDGET_TO_ALL:
    case DPC_BUDGETS_BY_POPULATION:
    case DPC_SET_ADVANCED_SIGNING:
    case DPC_SET_SLOT_BASELINE:
    case DPC_RECALCULATE_BONUS_DEMANDS:
    case DPC_SET_PICK_LIMIT:
    case DPC_SET_AUTO_PROTECT_YEARS:
    case DPC_SET_PROTECTED_PLAYERS:
        break;
    default:
        return false;
    }
    // A refused command still counts as handled.
    if (!draft_page_may_edit_rules())
        return true;
    const SETTINGS_SCOPE scope = settings_scope(league_id, false);
    if (!scope.league)
        return true;
    bool ok = false;
    switch (command) {
    case DPC_RECALCULATE_DEMANDS:
        for (LEAGUE *league : scope.leagues)
            league->update_draft_bonus_demands();
        operation_complete();
        break;
    case DPC_RECALCULATE_BUDGETS:
        for (LEAGUE *league : scope.leagues)
            league->update_draft_budgets();
        operation_complete();
        break;
    // The team id comes in extra and the money from the edit itself. It returns before the area is
    // marked as changed, unlike the cases that break.
    case DPC_SET_TEAM_BUDGET: {
        // Typing changes only the number; the page keeps its edit.
        int32_t amount = 0;
        TEAM *team = database->get_team(static_cast<int32_t>(extra));
        if (team && edit_money(source, &amount))
            team->draft_pool_allowance = amount;
        return true;
    }
    case DPC_APPLY_BUDGET_TO_ALL: {
        // The amount is taken from the page's own league even when the teams are those of a whole
        // association. The lookup succeeds here because settings_scope already found the same id.
        const LEAGUE *own = database->world->get_league(league_id);
        for (TEAM *team : scope_teams(scope))
            team->draft_pool_allowance = own->draft_pool_allowance;
        break;
    }
    case DPC_BUDGETS_BY_POPULATION:
        // Here the sum to divide is that of the league whose rules are shown, which for a shared
        // draft is the association's first.
        draft_budgets_from_population(scope_teams(scope), scope.league->draft_pool_allowance);
        operation_complete();
        break;
    case DPC_SET_ADVANCED_SIGNING: {
        const int32_t on = list_value(source, 0, 1, &ok);
        if (!ok)
            return true;
        // The flag is stored in every league before any demands are worked out, so no
        // recalculation runs while another league of the scope still holds the old setting.
        for (LEAGUE *league : scope.leagues)
            league->advanced_draftee_signing = static_cast<uint8_t>(on == 1);
        for (LEAGUE *league : scope.leagues)
            set_draft_pool_bonus_demands(league);
        break;
    }
    case DPC_SET_SLOT_BASELINE: {
        int32_t amount = 0;
        if (edit_money(source, &amount))
            for (LEAGUE *league : scope.leagues)
                league->slot_bonus_baseline = amount;
        return true;
    }
    case DPC_RECALCULATE_BONUS_DEMANDS:
        for (LEAGUE *league : scope.leagues)
            set_draft_pool_bonus_demands(league);
        break;
    // The three expansion rules are written to the shown league only, not to every league of the
    // scope.
    case DPC_SET_PICK_LIMIT: {
        const int32_t limit = list_value(source, 0, 25, &ok);
        if (ok)
            scope.league->expansion_pick_limit_per_team = static_cast<uint8_t>(limit);
        return true;
    }
    case DPC_SET_AUTO_PROTECT_YEARS: {
        const int32_t years = list_value(source, 0, 6, &ok);
        if (ok)
            scope.league->expansion_auto_protect_years = static_cast<uint8_t>(years);
        break;
    }
    case DPC_SET_PROTECTED_PLAYERS: {
        const int32_t allowed = list_value(source, 0, 60, &ok);
        if (!ok)
            break;
        // The range of 0 to 60 fits the byte this is stored in.
        scope.league->expansion_protected_players = static_cast<uint8_t>(allowed);
        // A list longer than the new number starts again from nothing.
        const HUMAN_MANAGER *human = database->active_human_manager;
        TEAM *team = human && human->team_id > 0 ? database->get_team(human->team_id) : nullptr;
        // With 15 players protected and a new number of 12, all 15 are cleared rather than the
        // last 3. With a new number of 15 or more the list stays as it is.
        if (team && team->count_protected_players() > allowed) {
            team->get_organization_roster();
            for (int32_t i = 0; i < team->players.count(); ++i)
                team->players.get_as<PLAYER>(i)->draft_protected = 0;
        }
        break;
    }
    default:
        break;
    }
    mark_area_changed();
    return true;
}

// Changes made by widgets arrive here instead of as commands. Each path returns PMC_NOTHING, and a
// redraw is asked for only by marking the area.
int DRAFT_PAGE::handle_settings_callback(WM_SCREEN_OBJECT *source, intptr_t callback_id)
{
    if (!draft_page_may_edit_rules())
        return PMC_NOTHING;
    const SETTINGS_SCOPE scope = settings_scope(league_id, true);
    if (!scope.league)
        return PMC_NOTHING;
    if (callback_id == DRAFT_CALLBACK_FIXED_BUDGET) {
        bool ok = false;
        // A source that is no list box reads as off, so the ok test must come before the flag is
        // stored.
        const bool on = list_value(source, 0, 1, &ok) == 1;
        if (!ok)
            return PMC_NOTHING;
        for (LEAGUE *league : scope.leagues)
            league->inaugural_draft_salaries = static_cast<uint8_t>(on);
        // Switching on works out the demands of all leagues first and the budgets after them.
        // Switching off only zeroes the demands in this page's own pool; team budgets keep their
        // numbers.
        if (on) {
            for (LEAGUE *league : scope.leagues)
                league->update_draft_bonus_demands();
            for (LEAGUE *league : scope.leagues)
                league->update_draft_budgets();
        } else if (draft) {
            for (int32_t i = 0; i < draft->pool.count(); ++i)
                static_cast<PLAYER *>(draft->pool.get(i))->draft_bonus_demand = 0;
        }
        // The budget rows come and go with the switch.
        mark_area_changed();
    } else if (callback_id == DRAFT_CALLBACK_LEAGUE_BUDGET) {
        // This stores the league's figure and changes no team. The commands that apply it to all
        // teams or divide it by population hand it on.
        int32_t amount = 0;
        if (edit_money(source, &amount))
            for (LEAGUE *league : scope.leagues)
                league->draft_pool_allowance = amount;
    }
    return PMC_NOTHING;
}
