// player_contract.h - PLAYER_CONTRACT, a player's employment terms: yearly
// salaries, options on the last two years, bonuses, and their values.
#pragma once

#include <cstdint>

#include "platform/data_device.h"

constexpr int CONTRACT_MAX_YEARS = 10;

// Contract record versions (the record version slot of contracts and offers).
constexpr int CONTRACT_VERSION_OPTIONS = 3;           // ml_option .. promised_role
constexpr int CONTRACT_VERSION_ASK_FOR_RESPONSE = 4;  // the offer's ask_for_response
constexpr int CONTRACT_VERSION_SIGNING_BONUS = 5;     // signing_bonus and a reserved word

// Money is in the league's currency units. Year k (0-based) of the contract
// is season season_year + k; salary entries at or beyond years are 0.
// Option entry 0 belongs to the second-to-last year (years - 2), entry 1 to
// the last (years - 1); a year whose option_type is 0 is guaranteed.
//
// Stored form: 111 bytes in version 5, 107 in versions 3 and 4, 82 before.
// allstar_bonus is not stored.
class PLAYER_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 111;

    PLAYER_CONTRACT() = default;   // no contract: years 0, is_major 1

    // A stored years above 10 is repaired from the salaries.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t get_total_value() const;   // signing bonus and every year's salary
    // Nothing for a minor-league or unguaranteed contract; otherwise the
    // signing bonus, the buyout of each option year and the salary of each
    // other year, less 3 % per year from the first with discount set.
    int32_t get_guaranteed_value(bool discount) const;
    // The total with every incentive bonus earned in every year.
    int32_t get_potential_value() const;
    // The salary of the year being played on a major-league contract, else 0.
    // In the header: each game's payroll asks it of every contracted player.
    int32_t current_salary() const
    {
        // A damaged current_year must not index past the ten salaries.
        return is_major && current_year < CONTRACT_MAX_YEARS ? salary[current_year] : 0;
    }
    int32_t get_average_salary() const;   // the total over the years, rounded
    // The contract's worth in its player's eyes (offer_decisions.cpp):
    // options, incentives and the kind of deal weighed by his tier; the
    // discounted guaranteed value without a loaded player or team.
    int32_t get_value_to_player() const;
    int years_left() const { return years - current_year; }
    // Keeps team and player; every other term as a new contract has it.
    void clear();
    // The terms the record has no bytes for, as a read leaves them.
    void drop_unstored_terms() { allstar_bonus = 0; }

    // What the payrolls, the keep bonus and the kept payroll's key read of
    // every player's contract comes first: with the table pointer, one
    // cache line.
    uint8_t is_major = 1;        // 0: a minor-league contract
    uint8_t no_trade = 0;
    uint8_t ml_option = 0;       // becomes one guaranteed major year at salary[0] when added to the roster
    uint8_t not_guaranteed = 0;  // no fee on release
    uint8_t years = 0;            // 0..10; 0 = no contract
    uint8_t current_year = 0;     // 0-based year being played
    uint8_t promised_role = 0;   // 0 none, 1 starting lineup, else a position or pitcher role 2..13
    int32_t signing_bonus = 0;
    int32_t contract_team_id = 0;
    int32_t salary[CONTRACT_MAX_YEARS] = {};
    int32_t player_id = 0;
    int32_t contract_league_id = 0;   // the team's top league
    int32_t season_year = 0;          // season of year 0
    uint8_t option_flag[2] = {};   // stored and copied; nothing reads it
    uint8_t option_type[2] = {};   // 0 none, 1 player, 2 team, 3 vesting
    uint8_t vesting_stat[2] = {};  // 0 PA, 1 games, 2 GS, 3 IP, 4 GF
    int16_t vesting_minimum[2] = {};
    int32_t option_buyout[2] = {}; // paid when a team option is declined
    int16_t minimum_pa = 0;
    int32_t minimum_pa_bonus = 0;
    int16_t minimum_ip = 0;
    int32_t minimum_ip_bonus = 0;
    int32_t mvp_bonus = 0;        // the league's hitter award
    int32_t tallisk_bonus = 0;    // the league's pitcher award
    int32_t allstar_bonus = 0;    // memory only

private:
    template <typename MOVE> bool move_fields(MOVE &move, int version);
    void repair_years();
};
