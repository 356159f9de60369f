// league_transactions.cpp - the league's transaction log, copied to the
// human managers of the teams a move names, and the league's text-file lines.
#include "model/leagues/league.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league_trans.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/txt_file_cache.h"

namespace {

// Text-file kinds of the news text cache.
constexpr int32_t LEAGUE_LINE_TRANSACTIONS = 4;
constexpr int32_t LEAGUE_LINE_ALL_TRANSACTIONS = 5;
constexpr int32_t LEAGUE_DRAFT_LOG = 8;

// The pointer leads into the world itself and is null when no world is loaded, so it is for use at
// once and not for keeping.
const CALENDAR_DATE *league_transactions_world_today()
{
    const DATABASE *database = app_state.database;
    return database && database->world ? &database->world->current_date : nullptr;
}

// Null covers an id of 0, an unknown team and a team without a human manager, so callers test only
// the result.
HUMAN_MANAGER *human_manager_of(int32_t team_id)
{
    const DATABASE *database = app_state.database;
    const TEAM *team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
    if (!team || team->human_id == 0)
        return nullptr;
    return database->get_human_manager(team->human_id);
}

bool write_league_line(const char *text, int32_t kind, int32_t league_id, const CALENDAR_DATE *date)
{
    if (text && app_state.txt_file_cache)
        app_state.txt_file_cache->add_line_to_txt_file(text, kind, league_id, date);
    // The answer is true even when there was no text or no cache and nothing was written.
    return true;
}

} // namespace

// The league's own log gets the line first, then each human manager involved gets a copy. If one
// manager runs both teams, he gets two copies that differ in the last argument.
void LEAGUE::add_transaction(int32_t player_id, int32_t team_id, uint8_t trans_type,
                             int32_t other_team_id, const char *text)
{
    auto entry = std::make_unique<LEAGUE_TRANS>();
    if (const CALENDAR_DATE *today = league_transactions_world_today())
        entry->date = *today;
    entry->trans_type = trans_type;
    entry->player_id = player_id;
    entry->team_id = team_id;
    entry->other_team_id = other_team_id;
    // Null text is stored as empty here, but the managers are handed the pointer as it came.
    entry->text.set(text ? text : "");
    transactions.add(std::move(entry));

    if (HUMAN_MANAGER *manager = human_manager_of(team_id))
        manager->add_transaction(player_id, team_id, other_team_id, trans_type, text, 0);
    // A move of kind 0 is copied only to the manager of team_id, even when other_team_id names a
    // team.
    if (trans_type != 0)
        if (HUMAN_MANAGER *manager = human_manager_of(other_team_id))
            manager->add_transaction(player_id, team_id, other_team_id, trans_type, text, 1);
}

// Empties the league's log only; the copies given to managers stay.
void LEAGUE::clear_transactions() { transactions.clear(); }

bool LEAGUE::add_transactions_txt_line(const char *text)
{
    return write_league_line(text, LEAGUE_LINE_TRANSACTIONS, league_id, league_transactions_world_today());
}

bool LEAGUE::add_all_transactions_txt_line(const char *text)
{
    return write_league_line(text, LEAGUE_LINE_ALL_TRANSACTIONS, league_id, league_transactions_world_today());
}

bool LEAGUE::add_draft_log_txt_line(const char *text)
{
    // Draft log lines are passed on without a date, unlike the two transaction files.
    return write_league_line(text, LEAGUE_DRAFT_LOG, league_id, nullptr);
}
