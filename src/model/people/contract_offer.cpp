// contract_offer.cpp - the offer's own part of its stored form, and an
// offer's identity when a team prepares it.
#include "model/people/contract_offer.h"

#include "model/leagues/league.h"
#include "model/links/id_change_table.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/record_versions.h"
#include "model/world/database.h"
#include "model/world/stored_fields.h"
#include "model/world/world.h"

namespace {

constexpr int32_t CONTRACT_OFFER_EVENT_FREE_AGENCY_FILING = 17;

} // namespace

// Reading and writing share this one field list, so its order is the stored order and must not
// change. The chain stops at the first move that fails, leaving later fields as they were. For a
// version before ask_for_response, the last term succeeds without moving anything.
template <typename MOVE> bool CONTRACT_OFFER::move_offer_fields(MOVE &move, int version)
{
    return move(offer_id)
        && move(withdrawn)
        && move(kind)
        && move(answered)
        && move(submitted)
        && move(response)
        && move(offer_number)
        && move(response_detail)
        && move(response_gap)
        && move(offer_date)
        && (version < CONTRACT_VERSION_ASK_FOR_RESPONSE || move(ask_for_response));
}

// The contract part refuses a later version itself, so the offer's part
// reads under a version already accepted.
bool CONTRACT_OFFER::get_from_data_device(DATA_DEVICE *device)
{
    if (!PLAYER_CONTRACT::get_from_data_device(device))
        return false;
    STORED_FIELD_READER read(device);
    return move_offer_fields(read, get_record_version(RECORD_KIND::CONTRACT));
}

bool CONTRACT_OFFER::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return PLAYER_CONTRACT::put_to_data_device(device)
        && move_offer_fields(write, current_record_version(RECORD_KIND::CONTRACT));
}

// The copy includes offer_id, so both offers then name the same slot in the table.
CONTRACT_OFFER &CONTRACT_OFFER::copy_from(const CONTRACT_OFFER &other)
{
    *this = other;
    return *this;
}

void CONTRACT_OFFER::update()
{
    // Without a loaded world the earlier date stays.
    if (const WORLD *world = get_loaded_world())
        offer_date = world->current_date;
}

// The negotiation fields, such as submitted, answered, response and withdrawn, are not reset here,
// so a reused offer keeps them.
void CONTRACT_OFFER::prepare(uint8_t offer_kind, int32_t team_id, int32_t for_player_id, bool with_defaults)
{
    kind = offer_kind;
    player_id = for_player_id;
    contract_team_id = team_id;
    update();
    const TEAM *team = get_loaded_team(team_id);
    const LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    if (with_defaults) {
        // Only the first year's salary is written; later entries of the array keep their values.
        years = 1;
        salary[0] = league ? league->rules_minimum_salary : 0;
    }
    // Past this point a league is certain. Without one, contract_league_id and season_year keep
    // what they held.
    if (!league)
        return;
    contract_league_id = league->league_id;
    if (kind != CONTRACT_OFFER::KIND_EXTENSION) {
        // With season_year 2024, a new contract starts in 2024 before the offseason and in 2025
        // from then on.
        season_year = league->league_state < LEAGUE_STATE_OFFSEASON ? league->season_year : league->season_year + 1;
        return;
    }
    // For an unknown player the contract league is already set, but season_year stays unchanged.
    const PLAYER *player = get_loaded_database() ? get_loaded_database()->get_player(for_player_id) : nullptr;
    if (!player)
        return;
    // The first season after the running contract; in the offseason once
    // the filing has passed, the running one has ended already.
    season_year = league->season_year + player->contract.years - player->contract.current_year;
    const WORLD *world = get_loaded_world();
    // For example, season 2024 with 3 years and current_year 1 gives 2026, or 2027 in the
    // offseason with no filing pending. Having no world counts as no filing pending.
    if (league->league_state == LEAGUE_STATE_OFFSEASON
        && !(world && world->has_pending_league_event(CONTRACT_OFFER_EVENT_FREE_AGENCY_FILING, 0, 0)))
        ++season_year;
}

void CONTRACT_OFFER::remap_offer_ids(const ID_CHANGE_TABLE *table)
{
    // offer_id is not remapped, being a table slot and not a player, team or league id.
    change_id(&player_id, ID_KIND::PLAYER, table);
    change_id(&contract_team_id, ID_KIND::TEAM, table);
    change_id(&contract_league_id, ID_KIND::LEAGUE, table);
}
