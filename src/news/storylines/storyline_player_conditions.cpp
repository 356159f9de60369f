// storyline_player_conditions.cpp - what the player conditions read of a
// player's record, contract, roster place, personality and leagues.
#include "news/storylines/storyline_condition_tests.h"

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Turns one player's record into the values and flags that storyline conditions ask for. The read_
// functions return a CONDITION_VALUE, while the test_ functions take the condition's argument and
// decide the match themselves, because theirs is not one plain comparison. Both get the player
// through the subject, and those that need a team or league look it up by id in the subject's
// database, which may be null. The helpers below hold rules shared by several readers: last
// contract year, free agency league, roster membership, personality type and service limits.
constexpr int PERSONALITY_CAPTAIN = 1;
constexpr int PERSONALITY_CANCER = 2;
constexpr int PERSONALITY_SELFISH = 3;
constexpr int PERSONALITY_HUMBLE = 4;
constexpr int PERSONALITY_FAN_FAVORITE = 5;
// Compared with the throwing hand only; the side he bats from plays no part.
constexpr uint8_t PLAYER_CONDITIONS_THROWS_LEFT = 2;
// Both trade codes are values of the one trade_status field, so a player is never on the block and
// untouchable at once.
constexpr uint8_t TRADE_STATUS_UNTOUCHABLE = 1;
constexpr uint8_t TRADE_STATUS_ON_BLOCK = 2;
constexpr uint8_t AWARD_ALLSTAR = 9;
constexpr int16_t POSITION_ANY_PITCHER = 1;   // the starter's code, and the pitchers' uses 11..13
constexpr int16_t POSITION_ANY_FIELDER = 14;  // the fielders' codes 2..10
constexpr int16_t LAST_POSITION_CODE = 16;

// Dereferences without a check, so a subject must carry a player before any condition here is
// read. The reference is const; readers that go through subject.player directly get the modifiable
// object instead.
const PLAYER &player_of(const STORYLINE_CONDITION_SUBJECT &subject) { return *subject.player; }

// True only for a major contract in its final season. current_year counts from 0, so a three-year
// deal is in its last year when current_year is 2 (2 + 1 == 3). The years > 0 test keeps an empty
// contract from ever matching.
bool in_last_contract_year(const PLAYER &player)
{
    const PLAYER_CONTRACT &contract = player.contract;
    return contract.is_major && contract.years > 0 && contract.current_year + 1 == contract.years;
}

// The league he files for free agency in: his league's parent, else his
// league; null without a league.
const LEAGUE *free_agency_league(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return subject.database ? subject.database->get_parent_league(player_of(subject).league_id) : nullptr;
}

// Looks in the rosters of the organization, not of the team he plays for, so a player assigned to
// an affiliate is still found on the 40-man roster. Without a database or organization the answer
// is a false flag, not CONDITION_FAILS.
CONDITION_VALUE organization_roster_flag(const STORYLINE_CONDITION_SUBJECT &subject, bool forty_man)
{
    const PLAYER &player = player_of(subject);
    const TEAM *organization = subject.database ? subject.database->get_team(player.organization_id) : nullptr;
    if (!organization)
        return condition_flag(false);
    return condition_flag(forty_man ? organization->is_on_40_man_roster(player.player_id)
                                    : organization->is_on_active_roster(player.player_id));
}

// A player has one personality type at a time, so at most one of the five personality readers is
// true for him.
CONDITION_VALUE personality_is(const STORYLINE_CONDITION_SUBJECT &subject, int type)
{
    return condition_flag(player_of(subject).get_personality_type() == type);
}

// With an argument of 0 or below: no service at all; else years at most it.
bool service_at_most(int16_t argument, int years, int days)
{
    // Zero needs its own rule because the days count here: 0 years and 1 day fails an argument of
    // 0. Above zero the days are ignored, so with an argument of 2 a player with 2 years and 100
    // days passes and one with 3 years and 0 days does not.
    if (argument <= 0)
        return years == 0 && days == 0;
    return years <= argument;
}

}  // namespace

CONDITION_VALUE read_player_leadership(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).personality_leader);
}

CONDITION_VALUE read_player_morale(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // Computed at the time of the call, unlike the personality traits around it, which are stored
    // fields.
    return condition_value(subject.player->compute_morale());
}

CONDITION_VALUE read_player_in_feeder(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const LEAGUE *league = subject.database ? subject.database->get_league(player_of(subject).league_id) : nullptr;
    // A feeder league is one that names another league in feeder_for_league_id, with 0 meaning
    // none. A player without a league gets a false flag.
    return condition_flag(league && league->feeder_for_league_id != 0);
}

CONDITION_VALUE read_player_draft_eligible(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).draft_eligible != 0);
}

CONDITION_VALUE read_player_last_contract_year(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(in_last_contract_year(player_of(subject)));
}

CONDITION_VALUE read_player_on_active(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return organization_roster_flag(subject, false);
}

CONDITION_VALUE read_player_on_secondary(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return organization_roster_flag(subject, true);
}

CONDITION_VALUE read_player_contract_left(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const PLAYER_CONTRACT &contract = player_of(subject).contract;
    // Counts the seasons after the current one: 5 years with current_year 1 leaves 5 - 1 - 1 = 3.
    // The last season gives 0, and so does having no contract or one already run out, so 0 alone
    // does not prove a last contract year. The comparison also keeps the result from going below
    // 0.
    return condition_value(contract.years > contract.current_year ? contract.years - contract.current_year - 1 : 0);
}

CONDITION_VALUE read_player_mlb_service_years(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // Whole years only; the extra days matter just to the maximum test below.
    return condition_value(player_of(subject).mlb_service_years);
}

bool test_player_mlb_service_max(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    const PLAYER &player = player_of(subject);
    return service_at_most(argument, player.mlb_service_years, player.mlb_service_days);
}

CONDITION_VALUE read_player_season_performance(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.player->get_current_stats_value());
}

CONDITION_VALUE read_player_fa_eligible(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const LEAGUE *league = free_agency_league(subject);
    // Eligibility is decided by the league from free_agency_league, so a minor leaguer is judged
    // by the rules of the parent league. Without a league the condition fails.
    return league ? condition_flag(league->is_free_agent_eligible(player_of(subject).player_id)) : CONDITION_FAILS;
}

CONDITION_VALUE read_player_is_free_agent(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).free_agent != 0);
}

CONDITION_VALUE read_player_is_upcoming_fa(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const LEAGUE *league = free_agency_league(subject);
    if (!league)
        return CONDITION_FAILS;
    const PLAYER &player = player_of(subject);
    // All three must hold: the contract is in its last year, no extension is signed that would
    // keep him, and the league would let him file. A last-year player with an extension of even
    // one year is therefore not upcoming.
    return condition_flag(in_last_contract_year(player) && player.contract_extension.years == 0
                          && league->is_free_agent_eligible(player.player_id));
}

CONDITION_VALUE read_player_work_ethic(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).personality_work_ethic);
}

CONDITION_VALUE read_player_intelligence(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).personality_intelligence);
}

CONDITION_VALUE read_player_desire_for_winner(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).personality_play_for_winner);
}

// Measured against the top league above his league, or above the league
// he last played in while he has none.
CONDITION_VALUE read_player_foreign(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const PLAYER &player = player_of(subject);
    // A free agent has league_id 0, so the league he last played in stands in for it. If that is 0
    // or unknown too, no league is found and the condition fails.
    const int32_t league_id = player.league_id != 0 ? player.league_id : player.last_league_id;
    const LEAGUE *league = subject.database ? subject.database->get_parent_league(league_id) : nullptr;
    return league ? condition_flag(league->nation_id != player.nation_id) : CONDITION_FAILS;
}

CONDITION_VALUE read_player_nationality(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).nation_id);
}

CONDITION_VALUE read_player_quality(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.player->get_ability_tier());
}

CONDITION_VALUE read_player_pro_service_years(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).pro_service_years);
}

bool test_player_pro_service_max(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    const PLAYER &player = player_of(subject);
    return service_at_most(argument, player.pro_service_years, player.pro_service_days);
}

CONDITION_VALUE read_player_in_minors(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // Compares ids only, so this is not the exact opposite of read_player_on_major_league_team:
    // with both ids 0 both answer false.
    return condition_flag(player_of(subject).team_id != player_of(subject).organization_id);
}

// 1 asks for any pitcher, 14 for any fielder; 0, negative arguments and
// those above 16 ask for nothing.
bool test_player_position(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    const int code = player_of(subject).position;
    // These arguments put no limit on the position, so they pass for every player, whatever his
    // code.
    if (argument <= 0 || argument > LAST_POSITION_CODE)
        return true;
    // The group arguments must be handled before the exact comparison. Argument 1 accepts code 12,
    // for example, while argument 12 falls through to the last line and accepts only code 12.
    if (argument == POSITION_ANY_PITCHER)
        return code == 1 || (code >= 11 && code <= 13);
    if (argument == POSITION_ANY_FIELDER)
        return code == POSITION_ANY_FIELDER || (code >= 2 && code <= 10);
    return code == argument;
}

CONDITION_VALUE read_player_is_captain(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return personality_is(subject, PERSONALITY_CAPTAIN);
}

CONDITION_VALUE read_player_is_cancer(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return personality_is(subject, PERSONALITY_CANCER);
}

CONDITION_VALUE read_player_is_selfish(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return personality_is(subject, PERSONALITY_SELFISH);
}

CONDITION_VALUE read_player_is_humble(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return personality_is(subject, PERSONALITY_HUMBLE);
}

CONDITION_VALUE read_player_is_fan_favorite(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return personality_is(subject, PERSONALITY_FAN_FAVORITE);
}

CONDITION_VALUE read_player_local_popularity(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).local_pop);
}

CONDITION_VALUE read_player_national_popularity(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).national_pop);
}

CONDITION_VALUE read_player_injury_proneness(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).prone_overall);
}

CONDITION_VALUE read_player_is_injured(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).injury_is_injured != 0);
}

CONDITION_VALUE read_player_has_cei(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // Read on its own, without asking whether he is injured at the moment.
    return condition_flag(player_of(subject).injury_career_ending != 0);
}

CONDITION_VALUE read_player_has_ntc(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).contract.no_trade != 0);
}

CONDITION_VALUE read_player_is_retired(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).retired != 0);
}

CONDITION_VALUE read_player_is_hall_of_famer(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).hall_of_fame != 0);
}

CONDITION_VALUE read_player_is_lefthanded(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).throws == PLAYER_CONDITIONS_THROWS_LEFT);
}

CONDITION_VALUE read_player_attended_college(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).college != 0);
}

CONDITION_VALUE read_player_on_major_league_team(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const PLAYER &player = player_of(subject);
    // The team_id test is needed because a player without team and organization has 0 in both, and
    // the equal ids would otherwise count as a major league team.
    return condition_flag(player.team_id != 0 && player.team_id == player.organization_id);
}

CONDITION_VALUE read_player_on_waivers(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).is_on_waivers != 0);
}

CONDITION_VALUE read_player_is_dfa(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).designated_for_assignment != 0);
}

CONDITION_VALUE read_player_on_trade_block(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).trade_status == TRADE_STATUS_ON_BLOCK);
}

CONDITION_VALUE read_player_on_untouchable_list(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).trade_status == TRADE_STATUS_UNTOUCHABLE);
}

CONDITION_VALUE read_player_is_hidden_talent(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).hidden != 0);
}

CONDITION_VALUE read_player_is_allstar(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const LEAGUE *main_league = subject.database ? subject.database->get_main_league() : nullptr;
    // Awards are counted in the main league, whichever league he plays in now, and a single one is
    // enough. Without a main league the flag is false.
    return condition_flag(main_league && player_of(subject).count_awards(main_league->league_id, AWARD_ALLSTAR) > 0);
}

bool test_player_year_in_college(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    const PLAYER &player = player_of(subject);
    // The year must match exactly: argument 2 accepts experience 2 but not 3. Experience alone is
    // not enough, since it must be gained by a player whose present league is at college level.
    // Without a database the test fails.
    return subject.database && player.experience == argument
           && subject.database->get_league_level(player.league_id) == LEAGUE_LEVEL_COLLEGE;
}

CONDITION_VALUE read_player_contract_value(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(player_of(subject).contract.current_salary());
}

CONDITION_VALUE read_player_has_recent_offer(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(player_of(subject).has_recent_offer());
}
