// player_contract.cpp - the contract's stored form and its values.
#include "model/people/player_contract.h"

#include <algorithm>

#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "utilities/game_random.h"

namespace {

// Taken off linearly, not compounded: with the discount set, year 2 counts at 94 % of its salary
// and year 9 at 73 %.
constexpr double YEARLY_DISCOUNT = 0.03;

// Sums of money are taken in 64 bits and held to the 32-bit range, so a
// damaged contract gives a large value instead of an overflow.
int32_t saturated(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

} // namespace

// Reading and writing both run through this one list, so the order and width of the fields here
// are the record format; a change needs a new version and a gate like those below. The first
// failed move stops the rest.
template <typename MOVE> bool PLAYER_CONTRACT::move_fields(MOVE &move, int version)
{
    if (!(move(is_major)
          && move(no_trade)
          && move.reserved(2)
          && move(contract_team_id)
          && move(player_id)
          && move(contract_league_id)))
        return false;
    for (int32_t &yearly_salary : salary)
        if (!move(yearly_salary))
            return false;
    if (!(move(years)
          && move(current_year)
          && move(season_year)
          && move(minimum_pa)
          && move(minimum_pa_bonus)
          && move(minimum_ip)
          && move(minimum_ip_bonus)
          && move(mvp_bonus)
          && move(tallisk_bonus)))
        return false;
    // The 82-byte form ends here, which is a complete read and not a failure.
    if (version < CONTRACT_VERSION_OPTIONS)
        return true;
    if (!(move(ml_option) && move(not_guaranteed)))
        return false;
    for (int entry = 0; entry < 2; ++entry) {
        if (!(move(option_flag[entry])
              && move(option_type[entry])
              && move(vesting_stat[entry])
              && move(vesting_minimum[entry])
              && move(option_buyout[entry])))
            return false;
    }
    if (!move(promised_role))
        return false;
    // Versions 3 and 4 close with the reserved word alone, 103 + 4 = 107 bytes; version 5 puts
    // signing_bonus in front of it.
    if (version < CONTRACT_VERSION_SIGNING_BONUS)
        return move.reserved(4);
    return move(signing_bonus) && move.reserved(4);
}

bool PLAYER_CONTRACT::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::CONTRACT, device, &version))
        return false;
    // No stored byte overwrites allstar_bonus, so without this a reused object would carry its old
    // bonus into get_potential_value.
    drop_unstored_terms();
    const bool ok = get_plain_stored_fields(device, [&](auto &read) { return move_fields(read, version); });
    // Runs even after a failed read, so a partly filled contract also leaves with years at 10 or
    // less.
    repair_years();
    return ok;
}

bool PLAYER_CONTRACT::put_to_data_device(DATA_DEVICE *device)
{
    const int version = current_record_version(RECORD_KIND::CONTRACT);
    return put_plain_stored_fields(device, [&](auto &write) { return move_fields(write, version); });
}

// More than ten years cannot be: the contract runs as long as its salaries.
void PLAYER_CONTRACT::repair_years()
{
    if (years <= CONTRACT_MAX_YEARS)
        return;
    // The first zero salary ends the count: a stored years of 200 with three leading salaries
    // becomes 3, and with salary[0] at 0 it becomes 1.
    int leading = 0;
    while (leading < CONTRACT_MAX_YEARS && salary[leading] != 0)
        ++leading;
    years = static_cast<uint8_t>(leading == 0 ? 1 : leading);
}

int32_t PLAYER_CONTRACT::get_total_value() const
{
    int64_t total = signing_bonus;
    for (int year = 0; year < std::min<int>(years, CONTRACT_MAX_YEARS); ++year)
        total += salary[year];
    return saturated(total);
}

int32_t PLAYER_CONTRACT::get_guaranteed_value(bool discount) const
{
    if (not_guaranteed || !is_major)
        return 0;
    const double yearly_discount = discount ? YEARLY_DISCOUNT : 0;
    int64_t total = signing_bonus;
    for (int year = 0; year < std::min<int>(years, CONTRACT_MAX_YEARS); ++year) {
        // With years 5, year 3 maps to option entry 0 and year 4 to entry 1; a one-year contract
        // uses entry 1 only. An option year adds its buyout undiscounted, in place of the salary.
        const int entry = year == years - 1 ? 1 : year == years - 2 ? 0 : -1;
        if (entry >= 0 && option_type[entry] != 0)
            total += option_buyout[entry];
        else
            total += round_to_int((1 - yearly_discount * year) * salary[year]);
    }
    return saturated(total);
}

int32_t PLAYER_CONTRACT::get_potential_value() const
{
    // Widened before the first addition, so the bonuses cannot overflow 32 bits.
    const int64_t yearly_bonuses = static_cast<int64_t>(minimum_pa_bonus) + minimum_ip_bonus
        + mvp_bonus + tallisk_bonus + allstar_bonus;
    return saturated(static_cast<int64_t>(get_total_value()) + yearly_bonuses * years);
}

int32_t PLAYER_CONTRACT::get_average_salary() const
{
    if (years == 0)
        return 0;
    return round_to_int(static_cast<double>(get_total_value()) / years);
}

void PLAYER_CONTRACT::clear()
{
    // The assignment below resets every field, so both ids are saved first.
    const int32_t team_id = contract_team_id;
    const int32_t owner_id = player_id;
    *this = PLAYER_CONTRACT();
    contract_team_id = team_id;
    player_id = owner_id;
}
