// player_daily_update.cpp - a player's day: his age, his injury's course,
// his fatigue window and day counters, his offers, and the chance of an
// illness, an off-field injury or a failed drug test.
#include "model/people/player.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/injury.h"
#include "model/people/person_league.h"
#include "model/ratings/injury_support.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/off_field_injury.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr uint8_t ROLE_MIDDLE_RELIEVER = 12;
constexpr int ILLNESS_KIND = 5;
constexpr uint8_t UNDISCLOSED_KIND = 6;
constexpr const char *UNDISCLOSED_INJURY = "undisclosed injury";
constexpr int PLAYER_DAILY_UPDATE_INJURY_CATEGORY_LEG = 2;
constexpr uint8_t DRUG_SUSPENSION_POPULARITY = 7;
constexpr int SHORT_INCIDENT_DAYS = 7;

int illness_length()
{
    if (get_random_number(30) == 1)
        return 10 + get_random_number(4);
    if (get_random_number(15) == 1)
        return 4 + get_random_number(6);
    return get_random_number(4);
}

int off_field_length()
{
    const int band = get_random_number(317);
    if (band < 120 || get_random_number(10) <= 6)
        return 2 + get_random_number(13);
    if (band < 207)
        return 15 + get_random_number(15);
    if (band < 254)
        return 30 + get_random_number(30);
    if (band < 280)
        return 60 + get_random_number(30);
    return 120 + get_random_number(240);
}

// A: young and old bodies take long injuries worse.
int injury_age_scale(int age)
{
    if (age <= 18)
        return 300;
    if (age <= 20)
        return 350;
    if (age <= 22)
        return 400;
    if (age <= 25)
        return 450;
    if (age <= 32)
        return 500;
    if (age <= 36)
        return 450;
    if (age <= 38)
        return 425;
    return 400;
}

const INJURY *off_field_injury_record(const DATABASE &database, const OFF_FIELD_INJURY &incident, int length)
{
    if (incident.kind == UNDISCLOSED_KIND)
        return database.find_injury(UNDISCLOSED_INJURY);
    return database.pick_random_injury(incident.kind, length, false);
}

int suspension_games_for(int count, const LEAGUE *league)
{
    if (count == 1)
        return 10;
    if (count == 2)
        return 50;
    return league ? league->rules_schedule_games_per_team : 162;
}

// What falls on him once the day's draws found an illness or an off-field
// incident: out of line, so that the daily check of everyone else takes a
// small frame.
[[gnu::noinline]] void fall_ill_or_hurt(PLAYER &player, const DATABASE &database, const WORLD &world, bool illness)
{
    int length = 0;
    const INJURY *injury = nullptr;
    const OFF_FIELD_INJURY *incident = nullptr;
    if (illness) {
        length = illness_length();
        injury = database.pick_random_injury(ILLNESS_KIND, length, false);
    } else {
        length = off_field_length();
        incident = database.pick_random_off_field_injury(length <= SHORT_INCIDENT_DAYS);
        if (!incident)
            return;
        injury = off_field_injury_record(database, *incident, length);
    }
    if (length < player.injury_left)
        length = player.injury_left + 10;
    if (!injury)
        return;

    player.injury_is_injured = 1;
    player.injury_career_ending = 0;
    player.injury_id = injury->injury_record_id;
    player.dl_date = world.current_date;
    player.off_field_injured = 1;
    player.injury_dtd_injury = 0;
    player.dtd_injury_effect = 0;
    if (injury->value_3 > 0 && length < 15 && (length <= 7 || coin_flip())) {
        player.injury_dtd_injury = 1;
        player.dtd_injury_effect = static_cast<int16_t>(injury->value_3 + get_random_number(5));
    }
    player.injury_left = static_cast<int16_t>(length);
    player.injury_length = static_cast<int16_t>(length);
    player.injury_setbacks = 0;
    player.changed = 1;

    const int age_scale = injury_age_scale(player.age);
    if (length > 30 && get_random_number(2 * age_scale) <= length + 15 && player_development_enabled())
        apply_event_ceiling_setback(&player, false);
    if (injury->value_10 == PLAYER_DAILY_UPDATE_INJURY_CATEGORY_LEG && get_random_number(age_scale / 3) < length
        && player_development_enabled())
        run_forced_speed_decline(&player, player.injury_dtd_injury ? 1 : 3);

    const LEAGUE *league = database.get_league(player.league_id);
    const bool quiet_phase = league
                             && (league->league_state == LEAGUE_STATE_OFFSEASON
                                 || league->league_state == LEAGUE_STATE_PRESEASON);
    if (illness && quiet_phase)
        return;
    player.announce_injury(illness, incident ? incident->text.c_str() : "");
}

} // namespace

// A suspended free agent's games left stay while he is unsigned: only the
// games of a team count them down, so adding one a day would only grow it.
void PLAYER::daily_update()
{
    update_age();
    update_injury();
    shift_fatigue_window();
    if (new_signing_days > 0)
        --new_signing_days;
    if (discovered_days > 0)
        --discovered_days;
    if (strategy_bench_days > 0)
        --strategy_bench_days;
    // Most players of a day have no offer, for which the decision returns
    // at once: its call, which saves and restores a long one's registers,
    // is left out for them.
    if (!offers.empty() || best_contract_offer_id != 0)
        decide_on_contract_offers(nullptr);
    if (team_id > 0)
        if (const WORLD *world = get_person_world()) {
            if (world->injuries_enabled)
                check_off_field_injury();
            if (team_id > 0 && world->drug_suspensions_enabled)
                check_drug_suspension();
        }
    best_position_cache = 0;
    if (suspension_games == 0)
        is_suspended = 0;
    daily_flag = 0;
    if (position == POSITION_PITCHER && role == 0)
        role = ROLE_MIDDLE_RELIEVER;
}

void PLAYER::check_off_field_injury()
{
    const DATABASE *database = app_state.database;
    const WORLD *world = get_person_world();
    if (team_id <= 0 || injury_is_injured || !database || !world)
        return;
    const bool illness = get_random_number(25000) <= 2 * world->injury_frequency + 6;
    if (!illness && get_random_number(100000) > 2)
        return;
    fall_ill_or_hurt(*this, *database, *world, illness);
}

void PLAYER::check_drug_suspension()
{
    if (is_suspended)
        return;
    if (get_random_number(20) != 1)
        return;
    const int character = personality_work_ethic + personality_leader;
    if (character >= 150 || get_random_number(200000) > character / 10)
        return;
    const DATABASE *database = app_state.database;
    ++drug_suspensions;
    const int games = suspension_games_for(drug_suspensions, database ? database->get_league(league_id) : nullptr);
    is_suspended = 1;
    suspension_games = static_cast<int16_t>(games);
    morale_player_performance = static_cast<int16_t>(morale_player_performance - 2 * games);
    changed = 1;
    news_injury_link.send_drug_suspension_message(this, injury_team_of(*this));
    national_pop = DRUG_SUSPENSION_POPULARITY;
    update_local_popularity();
    if (player_development_enabled())
        apply_event_ceiling_setback(this, coin_flip());
}
