// database_trades.cpp - the league's trade proposals: filing, finding, the
// tradability test, the computer marks and the cancelling of overlapping
// trades.
#include "model/world/database.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/world/world.h"

namespace {

// The league's free-agency rule (at least the league's minimum years of
// major-league service); the league record's own test replaces it once the
// service-time rules are built.
bool is_free_agent_eligible(const PLAYER &player, const LEAGUE &league)
{
    // A minimum of 0 switches the rule off, so nobody is eligible then. With a minimum of 6, a
    // player with 6 service years qualifies and one with 5 does not.
    return league.rules_fa_minimum_years > 0 && player.mlb_service_years >= league.rules_fa_minimum_years;
}

// In the offseason before the league's free-agency filing, a player whose
// major-league contract ends this year without an extension is about to
// leave and may not be traded.
bool is_about_to_become_free_agent(const DATABASE &database, const PLAYER &player)
{
    // Online leagues and leagues without financials skip the rule, so their players are never held
    // back by an ending contract.
    if (!database.world || database.world->online_league)
        return false;
    const LEAGUE *league = database.get_parent_league(player.league_id);
    if (!league || !league->rules_financials)
        return false;
    const PLAYER_CONTRACT &contract = player.contract;
    // current_year counts from 0, so a three-year contract is in its last year at 2, where 2 + 1
    // equals years. The block lifts once season_end_contracts_done is set.
    return player.contract_extension.years == 0 && contract.is_major && is_free_agent_eligible(player, *league)
        && contract.current_year + 1 == contract.years && league->league_state == LEAGUE_STATE_OFFSEASON
        && !league->season_end_contracts_done;
}

}  // namespace

void DATABASE::add_trade(std::unique_ptr<TRADE> trade)
{
    if (!trade)
        return;
    for (int32_t slot = 0; slot < trades.count(); ++slot) {
        const TRADE *held = trades.get(slot);
        // A deleted trade's slot is used again, unless it still carries the computer-offer mark
        // that has_pending_offer_for_player reads. The newcomer also takes over the id, so an id
        // kept from a deleted trade may later name a different one.
        if (held && held->deleted && !held->pending_computer_offer) {
            // An id is always slot + 1, which get_trade relies on. It must be set before the move,
            // after which trade is empty.
            trade->trade_id = slot + 1;
            trades.replace(slot, std::move(trade));
            return;
        }
    }
    trade->trade_id = trades.count() + 1;
    trades.add(std::move(trade));
}

TRADE *DATABASE::get_trade(int32_t trade_id) const
{
    // Deleted trades are returned too; callers that care have to test the deleted field.
    return trade_id >= 1 && trade_id <= trades.count() ? trades.get(trade_id - 1) : nullptr;
}

TRADE *DATABASE::find_or_create_trade(int32_t team_a_id, int32_t team_b_id) const
{
    // The search and the filing both use the loaded database in app_state, not this object, which
    // is how a const method can add a trade.
    DATABASE *loaded = app_state.database;
    if (!loaded || team_b_id == 0)
        return nullptr;
    for (int32_t slot = 0; slot < loaded->trades.count(); ++slot) {
        TRADE *trade = loaded->trades.get(slot);
        // Only an open draft is taken up again, one not yet offered, deleted or marked. The order
        // of the teams matters: a draft between 3 and 7 is not found when asked for 7 and 3.
        if (trade && !trade->deleted && !trade->pending_computer_offer && !trade->offered
            && trade->team_a_id == team_a_id && trade->team_b_id == team_b_id)
            return trade;
    }
    auto trade = std::make_unique<TRADE>();
    trade->team_a_id = team_a_id;
    trade->team_b_id = team_b_id;
    if (loaded->world)
        trade->date = loaded->world->current_date;
    // The raw pointer is taken before ownership moves into the list. The database owns the trade,
    // so the caller must not delete it.
    TRADE *created = trade.get();
    loaded->add_trade(std::move(trade));
    return created;
}

bool DATABASE::is_player_tradable(int32_t player_id) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return true;
    for (int32_t slot = 0; slot < loaded->trades.count(); ++slot) {
        const TRADE *trade = loaded->trades.get(slot);
        // An active trade that names the player blocks him first, whatever his contract says. An
        // unknown player in no active trade counts as tradable.
        if (trade && trade->is_active() && trade->names_player(player_id))
            return false;
    }
    const PLAYER *player = loaded->get_player(player_id);
    return !player || !is_about_to_become_free_agent(*loaded, *player);
}

bool DATABASE::is_player_in_active_trade_with(int32_t player_id, int32_t team_id) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return false;
    for (int32_t slot = 0; slot < loaded->trades.count(); ++slot) {
        const TRADE *trade = loaded->trades.get(slot);
        if (!trade || !trade->is_active())
            continue;
        for (int side = 0; side < TRADE::SIDE_COUNT; ++side)
            for (int32_t id : trade->players[side])
                if (id == player_id && trade->side_team_id(1 - side) == team_id)
                    return true;
    }
    return false;
}

bool DATABASE::has_pending_offer_for_player(int32_t player_id, int32_t team_id) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return false;
    for (int32_t slot = 0; slot < loaded->trades.count(); ++slot) {
        const TRADE *trade = loaded->trades.get(slot);
        // Only the mark is tested and not the deleted field, so an offer still counts after its
        // trade was deleted, until the marks are cleared.
        if (!trade || !trade->pending_computer_offer || trade->team_a_id != team_id)
            continue;
        for (int32_t id : trade->players[1])
            if (id == player_id)
                return true;
    }
    return false;
}

void DATABASE::clear_pending_offer_marks()
{
    // Works on this object's own list. Clearing the mark also frees the slots of deleted trades
    // for add_trade.
    for (int32_t slot = 0; slot < trades.count(); ++slot)
        if (TRADE *trade = trades.get(slot))
            trade->pending_computer_offer = 0;
}

void DATABASE::cancel_trades_sharing_players(const TRADE &trade) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return;
    for (const auto &side : trade.players)
        for (int32_t player_id : side) {
            // Entries of 0 or below name no player, and comparing them could match unrelated
            // trades.
            if (player_id <= 0)
                continue;
            for (int32_t slot = 0; slot < loaded->trades.count(); ++slot) {
                TRADE *other = loaded->trades.get(slot);
                // The given trade is spared by its id. The others are only marked deleted, so
                // slots and ids stay put while the list is being walked, and add_trade can fill
                // the slots later.
                if (other && !other->deleted && other->trade_id != trade.trade_id && other->names_player(player_id))
                    other->deleted = 1;
            }
        }
}
