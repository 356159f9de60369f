// storyline_consequences.cpp - the consequences' stored forms: since
// version 8 every modifier is an int16; before, morale and the popularity,
// fan and market modifiers were stored as pairs of signed bytes.
#include "news/storylines/storyline_consequences.h"

namespace {

using MODIFIER = int16_t STORYLINE_CONSEQUENCES::*;

// In stored order.
constexpr MODIFIER PAIRED_MODIFIERS[] = {
    &STORYLINE_CONSEQUENCES::local_popularity_modifier, &STORYLINE_CONSEQUENCES::national_popularity_modifier,
    &STORYLINE_CONSEQUENCES::weight_modifier,           &STORYLINE_CONSEQUENCES::fan_interest_modifier,
    &STORYLINE_CONSEQUENCES::fan_loyalty_modifier,      &STORYLINE_CONSEQUENCES::market_size_modifier,
};

// The order is the stored order: read and write both walk this table, so moving or inserting an
// entry would put the values of existing records into the wrong fields.
constexpr MODIFIER LATER_MODIFIERS[] = {
    &STORYLINE_CONSEQUENCES::intelligence_modifier, &STORYLINE_CONSEQUENCES::leader_modifier,
    &STORYLINE_CONSEQUENCES::work_ethic_modifier,   &STORYLINE_CONSEQUENCES::greed_modifier,
    &STORYLINE_CONSEQUENCES::loyalty_modifier,      &STORYLINE_CONSEQUENCES::play_for_winner_modifier,
    &STORYLINE_CONSEQUENCES::speed_modifier,        &STORYLINE_CONSEQUENCES::defense_modifier,
    &STORYLINE_CONSEQUENCES::stamina_modifier,      &STORYLINE_CONSEQUENCES::control_modifier,
    &STORYLINE_CONSEQUENCES::movement_modifier,     &STORYLINE_CONSEQUENCES::velocity_modifier,
    &STORYLINE_CONSEQUENCES::contact_modifier,      &STORYLINE_CONSEQUENCES::power_modifier,
    &STORYLINE_CONSEQUENCES::eye_modifier,
};

// Morale before version 8: up, then down, five points each; a down value
// wins over an up value.
bool read_legacy_morale(DATA_DEVICE *device, int16_t *morale)
{
    int8_t up = 0;
    int8_t down = 0;
    // Both bytes are read before either is judged, so the device stands at the next field whatever
    // they hold.
    if (!(device->get_int8(&up) && device->get_int8(&down)))
        return false;
    // Up 3 and down 2 give 15 first and then -10, which stays. When neither is above 0 the field
    // keeps its earlier value.
    if (up > 0)
        *morale = static_cast<int16_t>(5 * up);
    if (down > 0)
        *morale = static_cast<int16_t>(-5 * down);
    return true;
}

// A modifier of versions 5 to 7: down, then up; an up value wins.
bool read_legacy_pair(DATA_DEVICE *device, int16_t *modifier)
{
    int8_t down = 0;
    int8_t up = 0;
    if (!(device->get_int8(&down) && device->get_int8(&up)))
        return false;
    // Down 4 and up 6 give -4 first and then 6. Both the stored order and the winner are the
    // reverse of morale's, and there is no factor of five.
    if (down > 0)
        *modifier = static_cast<int16_t>(-down);
    if (up > 0)
        *modifier = up;
    return true;
}

}  // namespace

bool STORYLINE_CONSEQUENCES::read(DATA_DEVICE *device, int version)
{
    const bool is_wide = version >= ARTICLE_VERSION_WIDE_MODIFIERS;
    // The operands stand in stored order and the chain stops at the first failed read. After a
    // false result the record may be partly filled.
    if (!(device->get_uint8(&retirement) && device->get_uint8(&injury) && device->get_client(&injury_description)
          && device->get_int16(&injury_length) && device->get_uint8(&career_ending_injury)
          && (is_wide ? device->get_int16(&morale_modifier) : read_legacy_morale(device, &morale_modifier))
          && device->get_uint8(&suspension_games) && device->get_uint8(&talent_increase)
          && device->get_uint8(&talent_decrease)))
        return false;
    // Records before version 5 end here; the remaining fields keep the values they had, the
    // defaults in a new object.
    if (version < ARTICLE_VERSION_CONSEQUENCE_EXTRAS)
        return true;
    for (MODIFIER field : PAIRED_MODIFIERS)
        if (!(is_wide ? device->get_int16(&(this->*field)) : read_legacy_pair(device, &(this->*field))))
            return false;
    // Versions 5 and 6 hold no chemistry byte. It is skipped there and stays at -1 in a new
    // object, so such an article leaves chemistry unchanged.
    if (!(device->get_bool(&team_focus_changes) && device->get_bool(&placed_on_trading_block)
          && device->get_bool(&released) && device->get_bool(&waives_no_trade_clause)
          && (version < ARTICLE_VERSION_TEAM_CHEMISTRY || device->get_int8(&team_chemistry))))
        return false;
    // Versions 5 to 7 end here, without the fine and the later ratings.
    if (!is_wide)
        return true;
    if (!device->get_bool(&fine_player))
        return false;
    for (MODIFIER field : LATER_MODIFIERS)
        if (!device->get_int16(&(this->*field)))
            return false;
    return true;
}

bool STORYLINE_CONSEQUENCES::write(DATA_DEVICE *device)
{
    // The modifiers always go out as int16, so the article around this record must carry a version
    // of at least 8 for read to take the matching path.
    if (!(device->put_uint8(retirement) && device->put_uint8(injury) && device->put_client(&injury_description)
          && device->put_int16(injury_length) && device->put_uint8(career_ending_injury)
          && device->put_int16(morale_modifier) && device->put_uint8(suspension_games)
          && device->put_uint8(talent_increase) && device->put_uint8(talent_decrease)))
        return false;
    for (MODIFIER field : PAIRED_MODIFIERS)
        if (!device->put_int16(this->*field))
            return false;
    // The order must follow read: the four flags, chemistry, then the fine, which read takes in a
    // separate step.
    if (!(device->put_bool(team_focus_changes) && device->put_bool(placed_on_trading_block)
          && device->put_bool(released) && device->put_bool(waives_no_trade_clause)
          && device->put_int8(team_chemistry) && device->put_bool(fine_player)))
        return false;
    for (MODIFIER field : LATER_MODIFIERS)
        if (!device->put_int16(this->*field))
            return false;
    return true;
}
