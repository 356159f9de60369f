// created_service_time.cpp - talent floor, created service time and juniors.
#include "model/ratings/created_service_time.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Finishes a newly made player in three independent steps that write straight into his PLAYER
// record. Talents are lifted first to the current ratings and then copied to the second talents.
// Service time flows one way: experience and age give days, days give years by division, and the
// gap between the two day counts gives options, so those steps must keep their order. The junior
// step renames the player after an older one and leaves him untouched when it returns false. Draws
// from get_random_number start at 1, not 0.
constexpr int DEFAULT_SERVICE_DAYS = 172;
constexpr int MAX_OPTIONS = 3;

template <typename RATING>
void created_service_time_raise_to(RATING *talent, RATING current)
{
    if (*talent < current)
        *talent = current;
}

// Guesses professional years from age: 19 gives 0 or 1, 20 gives 1 or 2, 21 gives 1 to 3, and 25
// or older 5 or 6. From 19 to 22 a coin flip first sends half the players to 0.
int pro_years_without_experience(const PLAYER &player)
{
    const int age = player.age;
    if (age < 19)
        return 0;
    if (age <= 22 && coin_flip())
        return 0;
    switch (age) {
    case 19: return get_random_number(2) - 1;
    case 20: return get_random_number(2);
    case 21: return get_random_number(3);
    // Parity of the player's own stored numbers picks the branch here and for 23 and 24, so only
    // the small addition is random: 2 or 3 years when odd, else 0.
    case 22: return player.hidden_number_1 % 2 != 0 ? 1 + get_random_number(2) : 0;
    case 23: return player.hidden_number_2 % 2 != 0 ? 2 + get_random_number(2) : 1;
    case 24: return (player.date_of_birth.day + player.hidden_number_1) % 2 != 0 ? 3 + get_random_number(2) : 2;
    default: return 4 + get_random_number(2);
    }
}

// The major-league days of a historical season: games played, or relief
// and starts for a pitcher.
int historical_days(PLAYER *player, const LEAGUE &league)
{
    if (player->position == POSITION_PITCHER) {
        player->calc_pitching_stats_for_year(league.historical_year, league.league_id, 0, -1, 0);
        const PITCHING_STATS &totals = player->pitching_totals;
        // A relief game counts 2.5 days and a start 5: 40 games with 10 starts give 75 + 50 = 125.
        return round_to_int(2.5 * (totals.g - totals.gs)) + 5 * totals.gs;
    }
    player->calc_batting_stats_for_year(league.historical_year, league.league_id, 0, -1, 0);
    return round_to_int(1.2 * player->batting_totals.g);
}

} // namespace

void raise_talent_to_current(PLAYER *player)
{
    BATTING_RATINGS &batting = player->true_batting_ratings;
    created_service_time_raise_to(&batting.talent.contact, batting.overall.contact);
    created_service_time_raise_to(&batting.talent.gap, batting.overall.gap);
    created_service_time_raise_to(&batting.talent.power, batting.overall.power);
    created_service_time_raise_to(&batting.talent.eye, batting.overall.eye);
    created_service_time_raise_to(&batting.talent.strikeouts, batting.overall.strikeouts);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    created_service_time_raise_to(&pitching.talent.stuff, pitching.overall.stuff);
    created_service_time_raise_to(&pitching.talent.movement, pitching.overall.movement);
    created_service_time_raise_to(&pitching.talent.control, pitching.overall.control);
    for (int i = 0; i < PITCH_COUNT; ++i)
        created_service_time_raise_to(&pitching.pitches_talent.rating[i], pitching.pitches.rating[i]);
    // Copied last, so the ceilings take the raised talents and cannot start below the current
    // ratings handled above.
    player->second_batting_talent = batting.talent;
    player->second_pitching_talent = pitching.talent;
    player->second_pitches_talent = pitching.pitches_talent;
}

void set_created_service_time(const LEAGUE *league, PLAYER *player)
{
    if (!league || league->fed_league_id != 0)
        return;
    // A rule of 0 means unset; the fallback also keeps the divisions by days below from dividing
    // by zero.
    const int days = league->rules_min_service_days ? league->rules_min_service_days : DEFAULT_SERVICE_DAYS;
    if (player->experience < 0 || (league->parent_league_id != 0 && league->league_level > 2))
        player->experience = 0;
    const int experience = player->experience;
    const int age = player->age;
    if (experience > 0) {
        int major_days = days * experience + get_random_number(50);
        // A historical season replaces the last year with the days really played, at most one full
        // year: 150 games for a hitter make 180, cut to 172.
        if (league->historical_league)
            major_days = days * (experience - 1) + std::min(days, historical_days(player, *league));
        const int spread = age < 20 ? 0 : age <= 22 ? 100 : 350;
        const int secondary_days =
            one_in(4) ? major_days : days * experience + (spread > 0 ? get_random_number(spread) : 0);
        // The day fields are 16 bits wide, so long careers are capped before the cast.
        player->mlb_service_days = static_cast<int16_t>(std::min(major_days, 32767));
        player->secondary_service_days = static_cast<int16_t>(std::min(secondary_days, 32767));
        player->pro_service_years = static_cast<uint8_t>(get_random_number(2) + secondary_days / days);
    } else {
        player->pro_service_years = static_cast<uint8_t>(std::max(pro_years_without_experience(*player), 0));
    }
    // Older players get a minimum: at 30, fewer than 6 years becomes 6 or 7.
    if (age > 24 && player->pro_service_years < age - 24)
        player->pro_service_years = static_cast<uint8_t>(age - 25 + get_random_number(2));
    player->secondary_service_years = static_cast<uint8_t>(player->secondary_service_days / days);
    player->mlb_service_years = static_cast<uint8_t>(player->mlb_service_days / days);
    // A gap of 280 days at 172 a year is 1.63, so 2 options; a negative gap ends at 0 through the
    // clamp.
    int options = round_to_int(static_cast<double>(player->secondary_service_days - player->mlb_service_days) / days);
    if (player->mlb_service_days < player->secondary_service_days && coin_flip() && age > 23)
        ++options;
    if (player->secondary_service_years > 3 && coin_flip() && coin_flip() && age > 23)
        ++options;
    player->options_used = static_cast<int16_t>(std::clamp(options, 0, MAX_OPTIONS));
    player->years_protected_from_rule_5 = 4;
}

bool make_prospect_a_junior(DATABASE *database, PLAYER *player, const LEAGUE *league)
{
    if (!database || !league)
        return false;
    std::vector<PLAYER *> candidates;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *candidate = database->players_by_id.get(i);
        if (!candidate || candidate->deleted)
            continue;
        const int older = candidate->age - player->age;
        // The age gap also keeps the player himself, at 0 years, out of the list.
        if (older >= 18 && older <= 43 && candidate->has_stats_in_league(league->league_id))
            candidates.push_back(candidate);
    }
    if (candidates.size() <= 10)
        return false;
    // The draw runs from 1 to the list size, hence the minus 1 for the index.
    const PLAYER *father = candidates[get_random_number(static_cast<int>(candidates.size())) - 1];
    const std::string last_name = std::string(father->get_last_name()) + " Jr.";
    player->set_last_name(database, last_name.c_str());
    player->set_first_name(database, father->get_first_name());
    player->facial_type = father->facial_type;
    player->nation_id = league->nation_id;
    if (father->language_ids[0] >= 0)
        player->add_language(father->language_ids[0]);
    const NATION *nation = database->world ? database->world->get_nation(league->nation_id) : nullptr;
    int32_t first = 0;
    int32_t second = 0;
    choose_languages(nation, &first, &second);
    if (nation)
        player->add_language(first);
    if (nation && !nation->cities.empty()) {
        const CITY *city = draw_nation_city_by_population(*nation);
        // The first city stands in when the draw yields none; the check for an empty list makes
        // front() valid.
        player->city_of_birth_id = (city ? city : nation->cities.front())->id;
    }
    return true;
}
