// rule5_picks.cpp - the picks of the Rule 5 draft: the computer's choice,
// carrying out a pick with its texts, the user's pick, the suggestion, and
// the loops that let the computer finish the draft.
#include "ai/drafts/rule5.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ai/drafts/draft_list_pick.h"
#include "ai/drafts/draft_scope.h"
#include "ai/links/news.h"
#include "ai/money/fans.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/manage_roster.h"
#include "ai/roster/projection.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/injury_support.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int BUCKETS = 14;                 // by position, pitchers by role 11..13
constexpr int LOOKED_AT_PER_BUCKET = 10;
constexpr int FIRST_BUCKET_ENDING_PLACE = 2;   // from the third, a priced-out roster player ends the bucket
constexpr int64_t SALARY_MULTIPLE = 3;
constexpr int64_t SALARY_EXCESS = 1500000;
constexpr uint8_t TRANSACTION_RULE5_DRAFTED = 4;

const char *const NO_TEAM_TO_CHOOSE_FOR = "No team in draft pick!";
const char *const NO_TEAM_TO_PICK_FOR = "No team in rule5 draft pick!";

// The team on the clock and what its picks read.
struct PICK_SCENE {
    DRAFT_SCOPE scope;
    TEAM *team = nullptr;
    LEAGUE *league = nullptr;   // the team's league
};

bool make_scene(const RULE5_DRAFT &draft, PICK_SCENE *scene)
{
    scene->scope = get_draft_scope(draft);
    if (!scene->scope.league)
        return false;
    scene->team = draft.get_current_team();
    scene->league = scene->team ? scene->scope.database->get_league(scene->team->league_id) : nullptr;
    return scene->league != nullptr;
}

bool has_40_man_room(const TEAM &team, const LEAGUE &league)
{
    // A league without a 40-man limit lets every pick through.
    return league.rules_secondary_roster_limit == 0 || team.count_40_man_roster() < league.rules_secondary_roster_limit;
}

bool may_take(const LEAGUE &league, const TEAM &team, const PLAYER &player)
{
    return league.can_sign_player(player.player_id, team.team_id, true, false);
}

int bucket_of(const PLAYER &player)
{
    const int code = player.get_position_or_role();
    return code >= 0 && code < BUCKETS ? code : 0;
}

std::string rule5_short_position(const PLAYER &player)
{
    return get_position_name(player.get_position_or_role(), false, false).c_str();
}

std::unordered_set<const PLAYER *> pool_set(const RULE5_DRAFT &draft)
{
    std::unordered_set<const PLAYER *> players;
    players.reserve(static_cast<size_t>(draft.pool.count()));
    for (int32_t i = 0; i < draft.pool.count(); ++i)
        players.insert(draft.pool.get_as<PLAYER>(i));
    return players;
}

// The yearly value of what he would ask for in the league: the signing
// bonus and every salary over the years.
int32_t demanded_yearly_value(PLAYER *player, const LEAGUE &league)
{
    PLAYER_CONTRACT demand;
    player->make_market_contract(league.league_id, &demand, true);
    return demand.years > 0 ? round_to_int(static_cast<double>(demand.get_total_value()) / demand.years) : 0;
}

bool is_worth(int64_t current_salary, int64_t yearly_value)
{
    return current_salary <= SALARY_MULTIPLE * yearly_value || current_salary - yearly_value <= SALARY_EXCESS;
}

struct SEEN_PLAYER {
    PLAYER *player = nullptr;
    int16_t seen_value = 0;   // overall value as the team's evaluator sees him
};

} // namespace

// Per team: the pool in buckets, each sorted as the team's evaluator sees
// the players, and the players it found would not make its roster while
// its organisation stood as it was. The evaluator's view of a player does
// not change during a draft, so only players new to the pool are valued;
// players gone from it are passed over. Per player: the yearly value of
// his demand.
class RULE5_CHOICES {
public:
    struct TEAM_VIEW {
        std::array<std::vector<SEEN_PLAYER>, BUCKETS> buckets;
        std::unordered_set<const PLAYER *> valued;
        std::unordered_set<const PLAYER *> not_making_roster;
    };

    TEAM_VIEW &view_of(const PICK_SCENE &scene, const RULE5_DRAFT &draft)
    {
        TEAM_VIEW &view = views[scene.team->team_id];
        const TEAM &team = *scene.team;
        const bool scouted = team.human_team != 0;
        const int32_t evaluator_id = scouted ? get_scouting_director_id(team) : team.general_manager;
        const COACH *evaluator = scene.scope.database->get_coach(evaluator_id);
        std::array<bool, BUCKETS> grown{};
        for (int32_t i = 0; i < draft.pool.count(); ++i) {
            PLAYER *player = draft.pool.get_as<PLAYER>(i);
            if (!view.valued.insert(player).second)
                continue;
            if (evaluator && scouted) {
                PLAYER::load_scouted_ratings(player->player_id, evaluator_id);
                player->compute_values(evaluator, &player->gm_values, true);
            } else if (evaluator) {
                // Kept with him, so the roster projection need not value him again.
                compute_player_values_seen_by(evaluator_id, player);
            } else {
                player->gm_values = player->values;
            }
            const int bucket = bucket_of(*player);
            view.buckets[static_cast<size_t>(bucket)].push_back(SEEN_PLAYER{player, player->gm_values.overall_value});
            grown[static_cast<size_t>(bucket)] = true;
        }
        // Best seen first; then best true value, then the higher id.
        for (int bucket = 0; bucket < BUCKETS; ++bucket)
            if (grown[static_cast<size_t>(bucket)])
                std::stable_sort(view.buckets[static_cast<size_t>(bucket)].begin(),
                                 view.buckets[static_cast<size_t>(bucket)].end(),
                                 [](const SEEN_PLAYER &a, const SEEN_PLAYER &b) {
                                     if (a.seen_value != b.seen_value)
                                         return a.seen_value > b.seen_value;
                                     if (a.player->values.overall_value != b.player->values.overall_value)
                                         return a.player->values.overall_value > b.player->values.overall_value;
                                     return a.player->player_id > b.player->player_id;
                                 });
        return view;
    }

    int32_t yearly_value(PLAYER *player, const LEAGUE &league)
    {
        const auto found = demands.find(player);
        if (found != demands.end())
            return found->second;
        return demands[player] = demanded_yearly_value(player, league);
    }

    // A pick changed these organisations: their roster projections no
    // longer hold.
    void organizations_changed(const std::vector<int32_t> &team_ids)
    {
        for (const int32_t id : team_ids) {
            const auto found = views.find(id);
            if (found != views.end())
                found->second.not_making_roster.clear();
        }
    }

private:
    std::unordered_map<int32_t, TEAM_VIEW> views;
    std::unordered_map<const PLAYER *, int32_t> demands;
};

void RULE5_CHOICES_DELETER::operator()(RULE5_CHOICES *choices) const
{
    delete choices;
}

RULE5_CHOICES_PTR make_rule5_choices()
{
    return RULE5_CHOICES_PTR(new RULE5_CHOICES);
}

bool is_worth_current_salary(int32_t current_salary, const PLAYER_CONTRACT &demand)
{
    const int32_t yearly =
        demand.years > 0 ? round_to_int(static_cast<double>(demand.get_total_value()) / demand.years) : 0;
    return is_worth(current_salary, yearly);
}

namespace {

bool makes_roster(RULE5_CHOICES::TEAM_VIEW &view, TEAM *team, PLAYER *player)
{
    if (view.not_making_roster.count(player) != 0)
        return false;
    if (would_make_active_roster(team, player, false, true))
        return true;
    view.not_making_roster.insert(player);
    return false;
}

PLAYER *choose_in(const PICK_SCENE &scene, const RULE5_DRAFT &draft, RULE5_CHOICES &choices)
{
    TEAM *team = scene.team;
    const LEAGUE &league = *scene.league;
    RULE5_CHOICES::TEAM_VIEW &view = choices.view_of(scene, draft);
    const std::unordered_set<const PLAYER *> pool = pool_set(draft);
    team->get_organization_roster();
    for (const std::vector<SEEN_PLAYER> &bucket : view.buckets) {
        int looked_at = 0;
        for (const SEEN_PLAYER &seen : bucket) {
            PLAYER *player = seen.player;
            if (pool.count(player) == 0 || player->organization_id == team->team_id || !may_take(league, *team, *player))
                continue;
            const int place = looked_at++;
            if (place >= LOOKED_AT_PER_BUCKET)
                break;
            // The price comes first: it is cheaper than the roster projection.
            if (is_worth(player->contract.current_salary(), choices.yearly_value(player, league))) {
                if (makes_roster(view, team, player))
                    return player;
            } else if (place >= FIRST_BUCKET_ENDING_PLACE && makes_roster(view, team, player)) {
                break;
            }
        }
    }
    return nullptr;
}

TEAM *losing_organization(const DATABASE &database, const PLAYER &player)
{
    TEAM *holder = database.get_team(player.team_id);
    if (!holder)
        return database.get_team(player.organization_id);
    TEAM *parent = holder->parent_team_id != 0 ? database.get_team(holder->parent_team_id) : nullptr;
    return parent ? parent : holder;
}

std::string pick_place_text(const RULE5_DRAFT &draft, int32_t overall)
{
    return "(Round " + std::to_string(draft.current_round) + ", Pick " + std::to_string(draft.current_pick) + ", "
           + long_to_ordinal_text(overall) + " overall Pick)";
}

// The player changes organisation and every text of the pick is written.
void take_player(RULE5_DRAFT *draft, const PICK_SCENE &scene, PLAYER *player, TEAM *losing)
{
    TEAM *team = scene.team;
    const std::string position_and_link = rule5_short_position(*player) + " " + player->get_html_link().c_str();
    if (losing) {
        losing->release_player(player, true, false);
        const std::string lost = "Lost " + position_and_link + " in the Rule 5 Draft to the "
                                 + team->get_html_link(true).c_str() + ".";
        losing->add_transaction_line(lost.c_str(), true, true);
        if (losing->human_team)
            ai_news_link.send_lost_in_rule5_draft_message(losing, player);
    }
    // Straight onto the active and 40-man rosters, where a Rule 5 pick must
    // stay: a plain signing would list him designated for assignment or
    // pass him down to an affiliate.
    team->sign_free_agent(player, nullptr, 0, true, true, true, true);
    react_to_player_move(team, player, false, false);
    player->must_be_active = 1;
    manage_roster(team, true, false, false);

    draft->last_drafted_player = player->player_id;
    const int32_t overall = draft->current_pick + scene.scope.count_teams() * (draft->current_round - 1);
    const std::string place = pick_place_text(*draft, overall);
    const std::string from = losing ? std::string(", from the ") + losing->get_html_link(true).c_str() + "." : ".";
    const std::string drafted = "Drafted " + position_and_link + " in the " + std::to_string(scene.league->season_year)
                                + " Rule 5 Draft " + place + from;
    team->add_transaction_line(drafted.c_str(), true, true);
    const std::string history =
        "Drafted in the rule 5 draft " + place + " by the " + team->get_html_link(true).c_str() + from;
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);
    const std::string transaction =
        "Round " + std::to_string(draft->current_round) + ", Pick " + std::to_string(draft->current_pick);
    scene.league->add_transaction(player->player_id, team->team_id, TRANSACTION_RULE5_DRAFTED,
                                  losing ? losing->team_id : 0, transaction.c_str());
}

void pass_pick(RULE5_DRAFT *draft)
{
    draft->last_drafted_player = -1;
    advance_after_pick(draft, {});
}

void make_pick_in(RULE5_DRAFT *draft, const PICK_SCENE &scene, PLAYER *player, RULE5_CHOICES *choices)
{
    // Signing him must not fail once his organisation has let him go.
    if (!player || !has_40_man_room(*scene.team, *scene.league)
        || !scene.team->can_sign_free_agent(player, nullptr, true, true, true)) {
        pass_pick(draft);
        return;
    }
    draft->pick_made_this_round = 1;
    TEAM *losing = losing_organization(*scene.scope.database, *player);
    take_player(draft, scene, player, losing);
    std::vector<int32_t> changed{scene.team->team_id};
    if (losing && losing != scene.team)
        changed.push_back(losing->team_id);
    if (choices)
        choices->organizations_changed(changed);
    advance_after_pick(draft, changed);
}

} // namespace

PLAYER *choose_player(RULE5_DRAFT *draft, RULE5_CHOICES *choices)
{
    PICK_SCENE scene;
    if (!make_scene(*draft, &scene)) {
        error_msgbox(NO_TEAM_TO_CHOOSE_FOR);
        return nullptr;
    }
    RULE5_CHOICES_PTR own;
    if (!choices) {
        own = make_rule5_choices();
        choices = own.get();
    }
    return choose_in(scene, *draft, *choices);
}

void make_pick(RULE5_DRAFT *draft, PLAYER *player)
{
    PICK_SCENE scene;
    if (!make_scene(*draft, &scene)) {
        error_msgbox(NO_TEAM_TO_PICK_FOR);
        return;
    }
    make_pick_in(draft, scene, player, nullptr);
}

void make_computer_pick(RULE5_DRAFT *draft, RULE5_CHOICES *choices)
{
    PICK_SCENE scene;
    if (!make_scene(*draft, &scene))
        return;
    TEAM *team = scene.team;
    if (team->draft_lists.count() > 0)
        if (PLAYER *listed = take_from_draft_list(team, draft->current_round, draft->pool, *scene.scope.database)) {
            make_pick_in(draft, scene, listed, choices);
            return;
        }
    // A full 40-man roster passes whatever the choice, so none is made.
    if (team->human_team || !has_40_man_room(*team, *scene.league)) {
        pass_pick(draft);
        return;
    }
    RULE5_CHOICES_PTR own;
    if (!choices) {
        own = make_rule5_choices();
        choices = own.get();
    }
    make_pick_in(draft, scene, choose_in(scene, *draft, *choices), choices);
}

bool draft_player(RULE5_DRAFT *draft, int32_t player_id)
{
    PICK_SCENE scene;
    if (!make_scene(*draft, &scene)) {
        error_msgbox(NO_TEAM_TO_PICK_FOR);
        return false;
    }
    if (player_id == 0) {
        pass_pick(draft);
        return true;
    }
    if (!has_40_man_room(*scene.team, *scene.league))
        return false;
    if (!draft->pool_made)
        make_player_pool(draft);
    // Only a player of the pool: anyone else would be taken from an
    // organisation that protects him.
    PLAYER *player = scene.scope.database->get_player(player_id);
    if (!player || !is_in_rule5_pool(*draft, player) || !may_take(*scene.league, *scene.team, *player)
        || !scene.team->can_sign_free_agent(player, nullptr, true, true, true))
        return false;
    make_pick_in(draft, scene, player, nullptr);
    return true;
}

int32_t suggest_pick(RULE5_DRAFT *draft)
{
    const PLAYER *player = choose_player(draft);
    return player ? player->player_id : 0;
}

namespace {

// Picks until stop says so; the loop also ends when nobody is on the
// clock, as no pick can then be made.
template <typename STOP> void pick_until(RULE5_DRAFT *draft, const char *text, int32_t steps, STOP stop)
{
    if (draft->finished || !draft->get_current_team())
        return;
    make_player_pool(draft);
    open_progress_bar_dialog("Please wait...", text, steps);
    RULE5_CHOICES_PTR choices = make_rule5_choices();
    uint16_t round = draft->current_round;
    while (!draft->finished && draft->get_current_team() && !stop()) {
        make_computer_pick(draft, choices.get());
        if (draft->current_round != round) {
            round = draft->current_round;
            step_progress_bar_dialog();
        }
    }
    close_progress_bar_dialog();
}

} // namespace

void auto_complete(RULE5_DRAFT *draft)
{
    const int32_t rounds_left = std::max(1, draft->rounds - draft->current_round + 1);
    pick_until(draft, "Rule 5 Draft", rounds_left, [] { return false; });
}

void auto_complete_round(RULE5_DRAFT *draft)
{
    const uint16_t round = draft->current_round;
    pick_until(draft, "Drafting", 1, [draft, round] { return draft->current_round != round; });
}

void auto_pick_until_user(RULE5_DRAFT *draft)
{
    pick_until(draft, "Drafting", 1, [draft] {
        const TEAM *team = draft->get_current_team();
        return team && manager_running(*team) != nullptr;
    });
}
