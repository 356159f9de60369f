// rated_sorting_league.h - the sort checks' generated league with ratings,
// pitches, roles, contracts and service time drawn from few values, so that
// raw ratings differ within one display step and many keys tie.
#pragma once

#include <cstdint>
#include <random>

#include "sorting_league.h"

// Overwrites sort-relevant fields of every player already in the league, in place, so it has to
// run after the players exist. A single generator runs through the whole list, and each value
// depends on how many draws came before it. Adding, removing or reordering a draw therefore
// changes everything after it, for that player and for all later ones. Small value ranges make
// ties common, while related fields are kept consistent with each other, such as role with
// position and salaries with contract length.
inline void fill_sort_ratings(SORTING_LEAGUE *league, uint32_t seed = 159)
{
    std::mt19937 random(seed);
    // Steps of 10 with a small offset: raw ratings differ inside a step.
    auto rating = [&random]() { return static_cast<uint8_t>(random() % 20 * 10 + random() % 4); };
    // Gives 0 to count - 1, so few(4) is 0, 1, 2 or 3; count must not be 0, as it is the divisor.
    auto few = [&random](uint32_t count) { return static_cast<int32_t>(random() % count); };
    for (const auto &player : league->players) {
        // The sets are drawn independently, so a talent rating can come out below the overall one.
        for (BATTING_RATING_SET *set : {&player->batting_ratings.overall, &player->batting_ratings.vsl,
                                        &player->batting_ratings.vsr, &player->batting_ratings.talent}) {
            set->contact = rating();
            set->gap = rating();
            set->eye = rating();
            set->strikeouts = rating();
            // The optional 50 takes power up to 193 + 50 = 243.
            set->power = static_cast<int16_t>(rating() + few(2) * 50);
        }
        for (PITCHING_RATING_SET *set : {&player->pitching_ratings.overall, &player->pitching_ratings.vsl,
                                         &player->pitching_ratings.vsr, &player->pitching_ratings.talent}) {
            set->stuff = rating();
            set->movement = rating();
            set->control = rating();
        }
        for (int pitch = 0; pitch < PITCH_COUNT; ++pitch) {
            player->pitching_ratings.pitches.rating[pitch] = static_cast<uint8_t>(few(4) * 50);
            player->pitching_ratings.pitches_talent.rating[pitch] = static_cast<uint8_t>(few(4) * 50);
        }
        PITCHING_MISC_RATINGS &misc = player->pitching_ratings.misc;
        misc.velocity = static_cast<uint8_t>(few(5));
        misc.stamina = static_cast<uint8_t>(few(6) * 20);
        misc.ground_fly = static_cast<uint8_t>(few(6) * 20);
        misc.hold = static_cast<uint8_t>(few(6) * 20);
        FIELDING_RATING_SET &fielding = player->fielding_ratings;
        for (uint8_t *field : {&fielding.infield_range, &fielding.infield_arm, &fielding.turn_doubleplay,
                               &fielding.outfield_range, &fielding.outfield_arm, &fielding.catcher_arm,
                               &fielding.catcher_ability, &fielding.infield_error, &fielding.outfield_error})
            *field = rating();
        for (uint8_t &experience : player->fielding_experience)
            experience = static_cast<uint8_t>(few(3) * 100);
        RUNNING_RATING_SET &running = player->scouted_running_ratings;
        running.speed = rating();
        running.stealing = rating();
        running.baserunning = rating();
        player->position = static_cast<uint8_t>(1 + few(9));
        // Only position 1 gets a role, 11 to 13, and only then is the extra number drawn, so the
        // count of draws varies between players.
        player->role = static_cast<uint8_t>(player->position == 1 ? 11 + few(3) : 0);
        player->roster_uniform_number = static_cast<uint8_t>(few(4) * 10);

        PLAYER_CONTRACT &contract = player->contract;
        contract.years = static_cast<uint8_t>(few(4));
        // The check keeps few() from dividing by 0 when there is no contract; with 3 years the
        // current year is 0, 1 or 2, always below years.
        contract.current_year = static_cast<uint8_t>(contract.years ? few(contract.years) : 0);
        contract.is_major = static_cast<uint8_t>(few(4) != 0);
        contract.signing_bonus = few(3) * 100000;
        // Only the contract's own years get a salary, 250000 to 1000000; later entries keep what
        // they held.
        for (int year = 0; year < contract.years; ++year)
            contract.salary[year] = (1 + few(4)) * 250000;
        player->contract_extension.years = static_cast<uint8_t>(few(3));
        for (int year = 0; year < player->contract_extension.years; ++year)
            player->contract_extension.salary[year] = (1 + few(3)) * 500000;
        player->free_agent_type = few(4);
        player->draft_bonus_demand = few(3) * 50000;
        // Never 2 years: no player is a candidate for early arbitration.
        const int32_t service[] = {0, 1, 3, 4, 5, 6, 8};
        // The 7 is the length of the table above, and the two must change together.
        player->mlb_service_years = static_cast<uint8_t>(service[few(7)]);
        player->mlb_service_days = static_cast<int16_t>(few(3) * 60);
        player->secondary_service_years = static_cast<uint8_t>(few(4));
        player->secondary_service_days = static_cast<int16_t>(few(3) * 40);
        player->pro_service_years = static_cast<uint8_t>(few(5));
        player->options_used = static_cast<int16_t>(few(4));
    }
}
