// forty_man.cpp - the 40-man roster: the daily rebuild and the dry run
// for a waiver claim share one choice.
#include "ai/roster/forty_man.h"

#include <algorithm>
#include <vector>

#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/levels.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr double REBUILD_TALENT_SHARE = 0.8;   // of the league's average, for a prospect new to the list
constexpr double CLAIM_TALENT_SHARE = 1.0;
constexpr double FORTY_MAN_KEPT_SHARE = 0.1;
constexpr double ACQUIRED_SHARE = 0.1;
constexpr double CLAIM_HANDICAP = -0.15;
constexpr int FORTY_MAN_VETERAN_SERVICE_YEARS = 3;
constexpr int PROSPECTS_PER_TEAM = 4;

// How one choice differs between the rebuild and the claim's dry run.
struct FORTY_MAN_CHOICE {
    bool is_dry_run = false;
    PLAYER *tested = nullptr;   // the waiver player of a dry run
};

bool is_rule_5_draft_day()
{
    const WORLD *world = get_loaded_world();
    return world && world->has_league_event_today(false, LE_RULE5_DRAFT, 0);
}

bool has_major_contract(const PLAYER &player) { return player.contract.is_major != 0; }

// Whether a player off the sure places may be chosen for the 40-man roster.
bool is_candidate(const TEAM &team, const LEAGUE &league, const PLAYER &player, const FORTY_MAN_CHOICE &choice,
                  bool rule_5_day)
{
    const bool known = has_major_contract(player) || player.was_on_secondary || player.was_on_dl
                       || player.newly_acquired;
    if (!known) {
        // A prospect new to the list joins only when the Rule 5 draft
        // would take him otherwise, and only a good one.
        const double share = choice.is_dry_run ? CLAIM_TALENT_SHARE : REBUILD_TALENT_SHARE;
        if (player.is_on_secondary || player.is_on_dl60
            || (player.designated_for_assignment && player.mlb_service_years > FORTY_MAN_VETERAN_SERVICE_YEARS)
            || player.pro_service_years + 1 < player.years_protected_from_rule_5
            || player.values.talent_value < round_to_int(share * league_average_talent(league, player))
            || !rule_5_day)
            return false;
    }
    if (player.is_on_dl60 || is_held_by_waivers(player))
        return false;
    if (!choice.is_dry_run
        && (player.waivers_cleared
            || (player.is_on_waivers && player.claimed_team_id == 0 && player.days_on_waivers_left == 0
                && !player.was_on_secondary && !player.was_on_dl && !player.newly_acquired)))
        return false;
    if (!player.was_on_secondary && player.injury_left > 0 && player.team_id != team.team_id)
        return false;
    return !(league.historical_league && league.block_fictional_players && player.historical_id.is_empty());
}

// One candidate's working fields for the choice: his place, and the
// shares that order him.
void take_shares(PLAYER &player, const FORTY_MAN_CHOICE &choice)
{
    player.roster_slot = player.get_best_position(false);
    player.gm_scratch_value = player.gm_values.overall_value;
    double share =
        player.was_on_secondary || (player.designated_for_assignment && !player.is_on_waivers) ? FORTY_MAN_KEPT_SHARE : 0;
    if (player.newly_acquired)
        share += ACQUIRED_SHARE;
    if (&player == choice.tested)
        share += CLAIM_HANDICAP;
    PLAYER_VALUES &values = player.gm_values;
    values.talent_value = apply_share(values.talent_value, share);
    values.overall_value = apply_share(values.overall_value, share);
    values.offensive_value = apply_share(values.offensive_value, share);
    values.pitching_value = apply_share(values.pitching_value, share);
    // A dry run leaves the roster flags alone: a signing it cleared
    // would go unnoticed by the next day's roster work.
    if (!choice.is_dry_run) {
        player.just_signed = 0;
        player.is_on_secondary = 0;
    }
}

bool ranks_before(const PLAYER *a, const PLAYER *b)
{
    if (a->gm_values.talent_value != b->gm_values.talent_value)
        return a->gm_values.talent_value > b->gm_values.talent_value;
    return a->player_id > b->player_id;
}

// The sure places of the 40-man roster from the organisation in the team's
// working list (into chosen), and the candidates for the rest with their
// shares taken, in the choice's order. The players off the sure places
// stay in 'rest', in list order.
std::vector<PLAYER *> forty_man_candidates(TEAM &team, const LEAGUE &league, const FORTY_MAN_CHOICE &choice,
                                           std::vector<int32_t> *chosen, std::vector<PLAYER *> *rest)
{
    const int limit = league.rules_secondary_roster_limit;
    chosen->reserve(static_cast<size_t>(std::max(limit, 0)));
    rest->clear();
    rest->reserve(static_cast<size_t>(team.players.count()));
    const SORTED_ROSTER_IDS active(team.active_roster);
    const SORTED_ROSTER_IDS disabled(team.disabled_list);
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        if (!player)
            continue;
        const int32_t id = player->player_id;
        if (static_cast<int>(chosen->size()) < limit
            && (active.holds(id) || (!player->is_on_dl60 && disabled.holds(id))))
            chosen->push_back(id);
        else
            rest->push_back(player);
    }

    const bool rule_5_day = is_rule_5_draft_day();
    std::vector<PLAYER *> candidates;
    candidates.reserve(rest->size() + 1);
    for (PLAYER *player : *rest) {
        player->roster_slot = player->get_best_position(false);
        if (is_candidate(team, league, *player, choice, rule_5_day))
            candidates.push_back(player);
    }
    if (choice.tested && std::find(candidates.begin(), candidates.end(), choice.tested) == candidates.end())
        candidates.push_back(choice.tested);
    for (PLAYER *player : candidates)
        take_shares(*player, choice);
    std::sort(candidates.begin(), candidates.end(), ranks_before);
    return candidates;
}

int ranked_prospects(const LEAGUE &league)
{
    return PROSPECTS_PER_TEAM * league.count_teams(-1);
}

bool is_ranked_prospect(const PLAYER &player, int ranked)
{
    return player.prospect_rank >= 1 && player.prospect_rank <= ranked;
}

// A listed top prospect takes his place before the others, whatever his
// talent.
bool is_listed_prospect(const PLAYER &player, const FORTY_MAN_CHOICE &choice, const SORTED_ROSTER_IDS &forty_man,
                        int ranked)
{
    const bool listed =
        choice.is_dry_run ? forty_man.holds(player.player_id) : player.was_on_secondary || player.newly_acquired;
    return listed && is_ranked_prospect(player, ranked);
}

// The 40-man roster chosen from the organisation in the team's working
// list: the sure places first, then the candidates. The players off the
// sure places stay in 'rest', in list order.
std::vector<int32_t> forty_man_choose(TEAM &team, const LEAGUE &league, const FORTY_MAN_CHOICE &choice,
                                      std::vector<PLAYER *> *rest)
{
    const int limit = league.rules_secondary_roster_limit;
    std::vector<int32_t> chosen;
    const std::vector<PLAYER *> candidates = forty_man_candidates(team, league, choice, &chosen, rest);
    const int ranked = ranked_prospects(league);
    const SORTED_ROSTER_IDS forty_man(team.roster_40_man);
    std::vector<uint8_t> taken(candidates.size(), 0);
    for (size_t i = 0; i < candidates.size() && static_cast<int>(chosen.size()) < limit; ++i)
        if (is_listed_prospect(*candidates[i], choice, forty_man, ranked)) {
            chosen.push_back(candidates[i]->player_id);
            taken[i] = 1;
        }
    for (size_t i = 0; i < candidates.size() && static_cast<int>(chosen.size()) < limit; ++i)
        if (!taken[i])
            chosen.push_back(candidates[i]->player_id);
    return chosen;
}

FORTY_MAN_DRY_RUNS::FIELDS fields_of(PLAYER &player)
{
    const PLAYER_VALUES &values = player.gm_values;
    return {&player,
            player.roster_slot,
            player.best_position_cache,
            player.gm_scratch_value,
            values.talent_value,
            values.overall_value,
            values.offensive_value,
            values.pitching_value,
            player.position};
}

void put_fields(const FORTY_MAN_DRY_RUNS::FIELDS &fields)
{
    PLAYER &player = *fields.player;
    PLAYER_VALUES &values = player.gm_values;
    player.roster_slot = fields.roster_slot;
    player.best_position_cache = fields.best_position_cache;
    player.gm_scratch_value = fields.scratch;
    values.talent_value = fields.talent;
    values.overall_value = fields.overall;
    values.offensive_value = fields.offence;
    values.pitching_value = fields.pitching;
    player.position = fields.position;
}

bool key_ranks_before(const FORTY_MAN_DRY_RUNS::KEY &a, const FORTY_MAN_DRY_RUNS::KEY &b)
{
    return a.talent != b.talent ? a.talent > b.talent : a.player_id > b.player_id;
}

// The organisation's part of a dry run, made with the fields its candidates
// would be given; the fields are then put back as they were and owed.
void make_kept_part(TEAM &team, const LEAGUE &league, FORTY_MAN_DRY_RUNS *kept)
{
    kept->order.clear();
    kept->listed_before.assign(1, 0);
    kept->written.clear();
    kept->saved.clear();
    kept->owes_fields = false;
    kept->is_empty = team.players.count() == 0;
    kept->limit = league.rules_secondary_roster_limit;
    kept->sure = 0;
    if (kept->is_empty)
        return;
    kept->saved.reserve(static_cast<size_t>(team.players.count()));
    kept->written.reserve(static_cast<size_t>(team.players.count()));
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (PLAYER *player = team.players.get_as<PLAYER>(i))
            kept->saved.push_back(fields_of(*player));
    const FORTY_MAN_CHOICE choice{true, nullptr};
    std::vector<int32_t> chosen;
    std::vector<PLAYER *> rest;
    const std::vector<PLAYER *> candidates = forty_man_candidates(team, league, choice, &chosen, &rest);
    kept->sure = static_cast<int>(chosen.size());
    const int ranked = ranked_prospects(league);
    const SORTED_ROSTER_IDS forty_man(team.roster_40_man);
    kept->order.reserve(candidates.size());
    kept->listed_before.reserve(candidates.size() + 1);
    for (const PLAYER *player : candidates) {
        kept->order.push_back({player->gm_values.talent_value, player->player_id});
        kept->listed_before.push_back(kept->listed_before.back()
                                      + (is_listed_prospect(*player, choice, forty_man, ranked) ? 1 : 0));
    }
    for (const FORTY_MAN_DRY_RUNS::FIELDS &fields : kept->saved)
        kept->written.push_back(fields_of(*fields.player));
    // Back to front: a player listed twice gets his first fields back.
    for (auto it = kept->saved.rbegin(); it != kept->saved.rend(); ++it)
        put_fields(*it);
}

void forty_man_write_line(TEAM &team, const PLAYER &player, const char *text)
{
    VOND_STRING line(player_move_label(player));
    line.append(text);
    team.add_transaction_line(line.c_str(), player.was_on_active != 0, true);
}

}   // namespace

void trim_40_man_roster(TEAM *team)
{
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league)
        return;
    team->get_organization_roster();
    if (team->players.count() == 0)
        return;
    std::fill(std::begin(team->roster_40_man), std::end(team->roster_40_man), 0);
    std::vector<PLAYER *> rest;
    const std::vector<int32_t> chosen = forty_man_choose(*team, *league, FORTY_MAN_CHOICE{}, &rest);
    for (size_t i = 0; i < chosen.size() && i < std::size(team->roster_40_man); ++i)
        team->roster_40_man[i] = chosen[i];

    const DATABASE *database = get_loaded_database();
    if (database && database->mass_update_in_progress)
        return;
    std::vector<int32_t> sorted = chosen;
    std::sort(sorted.begin(), sorted.end());
    for (PLAYER *player : rest) {
        if (!player->was_on_secondary && !player->was_on_dl && !player->newly_acquired
            && player->contract.current_salary() <= 0)
            continue;
        const bool on_list = std::binary_search(sorted.begin(), sorted.end(), player->player_id);
        if (!on_list && player->rehab_days == 0) {
            if (league->rules_waiver_period_length == 0 || player->is_on_dl60 || player->is_on_waivers
                || player->waivers_cleared) {
                if (player->was_on_secondary)
                    forty_man_write_line(*team, *player, " was removed from the 40-man roster.");
                continue;
            }
            forty_man_write_line(*team, *player,
                       player->was_on_secondary
                           ? " was designated for assignment, placed on waivers and taken off the 40-man roster."
                           : " was designated for assignment and placed on waivers.");
            team->designate_and_waive(player, true, false);
        } else if (on_list && !player->was_on_secondary) {
            forty_man_write_line(*team, *player, " was placed on the 40-man roster.");
        }
    }
}

bool would_keep_in_organization(TEAM *team, PLAYER *player)
{
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league || !player)
        return false;
    team->get_organization_roster();
    if (team->players.count() == 0)
        return true;
    std::vector<PLAYER *> rest;
    const std::vector<int32_t> chosen = forty_man_choose(*team, *league, FORTY_MAN_CHOICE{true, player}, &rest);
    return std::find(chosen.begin(), chosen.end(), player->player_id) != chosen.end();
}

bool would_keep_in_organization(TEAM *team, PLAYER *player, uint64_t standing, FORTY_MAN_DRY_RUNS *kept)
{
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league || !player)
        return false;
    if (standing == 0 || kept->made_on != standing || kept->team != team) {
        // Owed fields of an organisation gathered again since are written
        // over already.
        kept->owes_fields = false;
        kept->made_on = 0;
        if (standing == 0) {
            kept->organization_stands = false;
            return would_keep_in_organization(team, player);
        }
        team->get_organization_roster();
        make_kept_part(*team, *league, kept);
        kept->made_on = standing;
        kept->team = team;
    }
    kept->organization_stands = true;
    if (kept->is_empty)
        return true;
    // One of the working list's own is placed among the others as a
    // candidate of theirs: that is a dry run of its own.
    const bool in_list = std::any_of(kept->written.begin(), kept->written.end(),
                                     [player](const FORTY_MAN_DRY_RUNS::FIELDS &fields) { return fields.player == player; });
    if (in_list) {
        // The fields a dry run owes are the ones this run writes first.
        kept->owes_fields = false;
        kept->made_on = 0;
        kept->organization_stands = false;
        return would_keep_in_organization(team, player);
    }
    const FORTY_MAN_CHOICE choice{true, player};
    take_shares(*player, choice);
    kept->owes_fields = true;
    const FORTY_MAN_DRY_RUNS::KEY key{player->gm_values.talent_value, player->player_id};
    const auto before = static_cast<size_t>(
        std::lower_bound(kept->order.begin(), kept->order.end(), key, key_ranks_before) - kept->order.begin());
    // The listed top prospects go first, up to the places the sure ones
    // leave; then the rest in order.
    const int open = std::max(0, kept->limit - kept->sure);
    const int listed_ahead = kept->listed_before[before];
    // The 40-man list is sorted for a ranked prospect only.
    const int ranked = ranked_prospects(*league);
    if (is_ranked_prospect(*player, ranked)
        && is_listed_prospect(*player, choice, SORTED_ROSTER_IDS(team->roster_40_man), ranked))
        return listed_ahead < open;
    const int listed_taken = std::min(kept->listed_before.back(), open);
    const int others_ahead = static_cast<int>(before) - std::min(listed_ahead, open);
    return kept->sure + listed_taken + others_ahead < kept->limit;
}

void write_owed_dry_run_fields(FORTY_MAN_DRY_RUNS *kept, uint64_t standing)
{
    if (kept->owes_fields && standing != 0 && kept->made_on == standing)
        for (const FORTY_MAN_DRY_RUNS::FIELDS &fields : kept->written)
            put_fields(fields);
    kept->owes_fields = false;
}
