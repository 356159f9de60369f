// roster_moves.cpp - the strategy and roster-status resets, the position
// abbreviation of transaction lines and the lines of a new signing.
#include "model/teams/roster_moves.h"

#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"

// Resets two groups of a player's fields and produces the wording for a new signing. The resets
// write straight into the player and touch no team list, so taking him off a roster is left to the
// caller. The abbreviation is chosen from position and role, and write_join_lines puts it at the
// head of the team's line before adding an entry to the player's own history.
void clear_strategy_block(PLAYER *player)
{
    player->strategy_override_team = 0;
    player->strategy_stealing = 0;
    player->strategy_running = 0;
    player->strategy_bunt_for_hit = 0;
    player->strategy_sac_bunt = 0;
    player->strategy_hit_run = 0;
    player->strategy_hook_start = 0;
    player->strategy_hook_relief = 0;
    player->strategy_pitch_count = 0;
    player->strategy_only_allow_single_inning_saves = 0;
    player->strategy_pitch_around = 0;
    player->strategy_sticky_lineup = 0;
    player->strategy_sticky_position = 0;
    player->strategy_no_pinch_if_rested = 0;
    player->strategy_never_pinch_hit = 0;
    player->strategy_defensive_sub = 0;
    player->strategy_never_defensive_sub_for = 0;
    player->strategy_bench_days = 0;
    player->strategy_force_position = 0;
    player->strategy_lock_to_team = 0;
}

// Hands on the reference from get_position_name without a copy; write_join_lines and
// player_move_label each start a text of their own from it, so what they append never reaches the
// shared name.
const VOND_STRING &roster_position_abbreviation(const PLAYER &player)
{
    // Only position 1 is looked up by role: position 1 with role 12 asks for name 12, while
    // position 6 asks for name 6 whatever the role. A code outside 1 to 13, such as 14, falls back
    // to name 0.
    const int code = player.position == 1 ? player.role : player.position;
    // Code 1 stands for a pitcher without a role.
    return get_position_name(code >= 1 && code <= 13 ? code : 0, false, false);
}

// Takes the defaults from a freshly constructed PLAYER, so a default changed in the class is
// followed here without an edit. Only the fields named below are copied: a new field of this block
// has to be added by hand, or it keeps its old value through the reset.
void clear_roster_status(PLAYER *player)
{
    const PLAYER blank;
    player->roster_uniform_number = blank.roster_uniform_number;
    player->playing_level = blank.playing_level;
    player->is_active = blank.is_active;
    player->is_on_secondary = blank.is_on_secondary;
    player->is_on_dl = blank.is_on_dl;
    player->is_on_dl60 = blank.is_on_dl60;
    player->just_signed = blank.just_signed;
    player->must_be_active = blank.must_be_active;
    player->designated_for_assignment = blank.designated_for_assignment;
    player->mlb_service_years = blank.mlb_service_years;
    player->secondary_service_years = blank.secondary_service_years;
    player->pro_service_years = blank.pro_service_years;
    player->mlb_service_days = blank.mlb_service_days;
    player->secondary_service_days = blank.secondary_service_days;
    player->pro_service_days = blank.pro_service_days;
    player->mlb_service_days_this_year = blank.mlb_service_days_this_year;
    player->secondary_service_days_this_year = blank.secondary_service_days_this_year;
    player->pro_service_days_this_year = blank.pro_service_days_this_year;
    player->dl_days_this_year = blank.dl_days_this_year;
    player->is_on_waivers = blank.is_on_waivers;
    player->irrevocable_waivers = blank.irrevocable_waivers;
    player->days_on_waivers = blank.days_on_waivers;
    player->days_on_waivers_left = blank.days_on_waivers_left;
    player->days_on_dfa_left = blank.days_on_dfa_left;
    player->claimed_team_id = blank.claimed_team_id;
    player->last_day_on_waivers = blank.last_day_on_waivers;
    player->options_used = blank.options_used;
    player->option_used_this_year = blank.option_used_this_year;
    player->years_protected_from_rule_5 = blank.years_protected_from_rule_5;
}

// Both pointers must be valid, as neither is tested. The two texts are separate because the team's
// line links to the player and the player's entry links to the team.
void write_join_lines(TEAM *team, PLAYER *player)
{
    VOND_STRING line(roster_position_abbreviation(*player).c_str());
    line.append(" ");
    line.append(player->get_html_link());
    line.append(" joins the team.");
    team->add_transaction_line(line.c_str(), true, true);
    VOND_STRING history("Joined the ");
    history.append(team->get_html_link(true));
    history.append(".");
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);
}
