// team_waivers.cpp - designation for assignment, waivers and waiver claims.
// A designation belongs to the organization's top team; the player waits on
// its team roster only, off every working list, until he is placed, moved,
// traded, released or claimed.
#include "model/teams/team.h"

#include <cmath>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/links/news_waivers.h"
#include "model/people/player.h"
#include "model/teams/roster_placement.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int WAIVERS_EVENT_DESIGNATED = 24;
constexpr int EVENT_PLACED_ON_WAIVERS = 26;
constexpr int PRIORITY_LAST_SEASON_DAYS = 30;

uint8_t dfa_period(const TEAM &team)
{
    const LEAGUE *league = top_level_league_of(team);
    return league ? league->rules_dfa_period_length : 0;
}

uint8_t waiver_period(const TEAM &team)
{
    const LEAGUE *league = top_level_league_of(team);
    return league ? league->rules_waiver_period_length : 0;
}

// Off the top team's lists and those of the affiliate holding him; he then
// belongs to the top team. The affiliate that held him, else null.
TEAM *clear_from_organization(TEAM *top, PLAYER *player)
{
    top->remove_player_from_lists(true, player->player_id, true);
    TEAM *holder = nullptr;
    if (player->team_id != top->team_id) {
        holder = find_roster_team(player->team_id);
        if (holder)
            holder->remove_player_from_lists(true, player->player_id, true);
        player->set_team(top->team_id, top->team_id, top->league_id);
    }
    return holder;
}

void start_waivers(const TEAM &team, PLAYER *player, bool irrevocable)
{
    player->is_on_waivers = 1;
    player->irrevocable_waivers = irrevocable;
    player->days_on_waivers_left = waiver_period(team);
    player->days_on_waivers = 0;
    player->claimed_team_id = 0;
}

void fire_waiver_storyline(TEAM *team, PLAYER *player)
{
    LEAGUE *league = find_roster_league(team->league_id);
    if (!league)
        return;
    const LEAGUE *top = top_level_league_of(*team);
    using TYPE = STORYLINE_DATA_OBJECT_TYPE;
    storyline_trigger_link.trigger_storyline_event(STORYLINE_TRIGGER_EVENT::PLAYER_PLACED_ON_WAIVERS,
                                                   app_state.database, league,
                                                   storyline_subject(top ? top : league, TYPE::HIGHER_LEAGUE),
                                                   storyline_subject(player, TYPE::PLAYER),
                                                   storyline_subject(team, TYPE::TEAM));
}

void clear_waiver_state(PLAYER *player)
{
    player->is_on_waivers = 0;
    player->designated_for_assignment = 0;
    player->designated_during_rehab = 0;
    player->claimed_team_id = 0;
    player->days_on_waivers = 0;
    player->days_on_waivers_left = 0;
    player->days_on_dfa_left = 0;
    player->irrevocable_waivers = 0;
}

// Claim priority: the winning percentage x 1000, last season's early in
// the season (a team drafting as the worst counts 0).
int64_t claim_priority(TEAM *team, bool last_season)
{
    if (!last_season)
        return std::llround(1000.0 * team->pct);
    if (team->draft_as_worst)
        return 0;
    team->update_last_winning_pct();
    return team->seed_key;
}

bool early_in_season(const TEAM &team)
{
    const LEAGUE *league = find_roster_league(team.league_id);
    const DATABASE *database = app_state.database;
    if (!league || !database || !database->world || !league->start_date.is_set())
        return false;
    return database->world->current_date.days_between(league->start_date) <= PRIORITY_LAST_SEASON_DAYS;
}

int32_t waivers_top_league_id(const TEAM &team)
{
    const LEAGUE *league = top_level_league_of(team);
    return league ? league->league_id : 0;
}

} // namespace

void TEAM::designate_for_assignment(PLAYER *player)
{
    if (!player)
        return;
    if (parent_team_id != 0) {
        if (TEAM *parent = get_parent_team())
            parent->designate_for_assignment(player);
        return;
    }
    // Without a slot on the team roster nothing changes: clearing him first
    // would leave him on no list at all.
    if (!has_room_for(roster.read(), player->player_id))
        return;
    const bool major = is_on_active_roster(player->player_id);
    const VOND_STRING label = player_move_label(*player);
    if (TEAM *holder = clear_from_organization(this, player)) {
        VOND_STRING text(label);
        text.append(" was designated for assignment.");
        holder->add_transaction_line(text.c_str(), major, true);
    }
    put_in_roster_slot(roster.edit(), player->player_id);
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = dfa_period(*this);
    if (player->rehab_days > 0) {
        player->designated_during_rehab = 1;
        player->rehab_days = 0;
    }
    VOND_STRING text("Designated ");
    text.append(label);
    text.append(" for assignment.");
    add_transaction_line(text.c_str(), major, true);
    player->add_player_event(WAIVERS_EVENT_DESIGNATED);
}

void TEAM::place_on_waivers(PLAYER *player, bool irrevocable)
{
    if (!player)
        return;
    const bool major = is_on_active_roster(player->player_id);
    start_waivers(*this, player, irrevocable);
    VOND_STRING text("Placed ");
    text.append(player_move_label(*player));
    text.append(irrevocable ? " on irrevocable waivers." : " on waivers.");
    add_transaction_line(text.c_str(), major, true);
    player->add_player_event(EVENT_PLACED_ON_WAIVERS);
    fire_waiver_storyline(this, player);
}

void TEAM::designate_and_waive(PLAYER *player, bool irrevocable, bool write_text)
{
    if (!player)
        return;
    if (player->team_id == 0) {
        remove_player_from_lists(true, player->player_id, true);
        player->make_free_agent();
        return;
    }
    if (parent_team_id != 0) {
        if (TEAM *parent = get_parent_team())
            parent->designate_and_waive(player, irrevocable, write_text);
        return;
    }
    if (!has_room_for(roster.read(), player->player_id))
        return;
    const bool major = is_on_active_roster(player->player_id);
    clear_from_organization(this, player);
    put_in_roster_slot(roster.edit(), player->player_id);
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = dfa_period(*this);
    start_waivers(*this, player, irrevocable);
    player->rehab_days = 0;
    player->add_player_event(WAIVERS_EVENT_DESIGNATED);
    if (write_text) {
        VOND_STRING text(player_move_label(*player));
        text.append(" was designated for assignment and placed on waivers.");
        add_transaction_line(text.c_str(), major, true);
    }
    fire_waiver_storyline(this, player);
}

bool TEAM::claim_off_waivers(PLAYER *player)
{
    if (!player)
        return false;
    TEAM *holder = find_roster_team(player->team_id);
    if (!holder) {
        mark_just_signed(this, player);
        player->newly_acquired = 1;
        clear_waiver_state(player);
        return false;
    }
    if (!player->irrevocable_waivers && player->pull_back_on_claim()) {
        player->is_on_waivers = 0;
        player->claimed_team_id = 0;
        player->days_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->pull_back_on_claim() = 0;
        player->pulled_back = 1;
        return false;
    }
    if (!ai_roster_moves_link.can_afford_contract(this, &player->contract))
        return false;
    TEAM *organization = organization_of(holder);
    TEAM *current = find_roster_team(player->claimed_team_id);
    if (current == this)
        return true;
    if (current) {
        if (waivers_top_league_id(*current) != waivers_top_league_id(*this))
            return false;
        // A claimant of the waiving team's own sub league keeps priority.
        const TEAM *waiving = find_roster_team(player->organization_id);
        if (waiving && waiving->sub_league_id == current->sub_league_id && sub_league_id != waiving->sub_league_id)
            return false;
        const bool last_season = early_in_season(*this);
        if (claim_priority(current, last_season) <= claim_priority(this, last_season))
            return false;   // a tie keeps the earlier claim
    }
    if (!player->is_on_waivers)
        return false;
    if (current && is_run_by_human(*current))
        news_waivers_link.send_waiver_claim_invalid_message(current, player);
    player->claimed_team_id = team_id;
    if (organization && is_run_by_human(*organization))
        news_waivers_link.send_player_claimed_message(organization, this, player);
    return true;
}
