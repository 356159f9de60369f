// team.cpp - the team's construction and destruction, its list clearers and
// the helpers that work on the whole record.
#include "model/teams/team.h"

#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/world/database.h"
#include "platform/image.h"

namespace {

// Builds and tears down a team record and answers small questions computed from its fields.
// Construction gives three pointer lists their first block and leaves them empty; destruction runs
// the clearers that can also be called singly. The lookups that need another team or a league go
// through app_state.database and allow for its being absent.
constexpr int32_t RESULT_LIST_CAPACITY = 200;

// Gives an empty list its first block now, so later appends up to that
// size allocate nothing.
void reserve_first_block(PTRARRAY *list)
{
    if (list->add(nullptr))
        list->clear_elements();
}

} // namespace

TEAM::TEAM()
    : game_results(RESULT_LIST_CAPACITY, RESULT_LIST_CAPACITY),
      players(RESULT_LIST_CAPACITY, RESULT_LIST_CAPACITY),
      game_players(RESULT_LIST_CAPACITY, RESULT_LIST_CAPACITY)
{
    if (game_results.add(nullptr))
        game_results.clear_elements();
    reserve_first_block(&players);
    reserve_first_block(&game_players);
}

// The default constructor runs first, so the lists have their blocks before the names are set.
TEAM::TEAM(const char *team_name, const char *abbreviation, const char *team_nickname) : TEAM()
{
    name.set(team_name);
    abbr.set(abbreviation);
    nickname.set(team_nickname);
}

// The owned lists go in the record's order before the members themselves.
TEAM::~TEAM()
{
    clear_unsigned_draft_picks();
    clear_history();
    clear_game_results();
    clear_scouting_report_list();
    clear_draft_lists();
    clear_scouted_nations();
    record_book.clear();
    clear_logo_images();
    free_uniform_image();
    free_logo_picture();
    leader_cache.reset();
}

void TEAM::clear_history()
{
    history.clear_elements();
}

void TEAM::clear_game_results()
{
    game_results.clear_elements();
}

void TEAM::clear_scouting_report_list()
{
    scouting_reports.clear_elements();
}

void TEAM::clear_draft_lists()
{
    draft_lists.clear_elements();
}

void TEAM::clear_scouted_nations()
{
    scouted_nations.clear();
}

void TEAM::clear_unsigned_draft_picks()
{
    unsigned_draft_picks.clear();
}

void TEAM::free_uniform_image()
{
    uniform_picture.reset();
}

void TEAM::free_logo_picture()
{
    logo_picture.reset();
}

// Empties this team's reports and then those of its direct parent, unless a human runs the parent.
// The comparison with this covers a team whose parent id is its own.
void TEAM::clear_scouting_reports()
{
    clear_scouting_report_list();
    const DATABASE *database = app_state.database;
    TEAM *parent = database && parent_team_id > 0 ? database->get_team(parent_team_id) : nullptr;
    if (parent && parent != this && !parent->human_team)
        parent->clear_scouting_report_list();
}

// Returns the first match in list order, or null. List entries may be null or marked deleted, and
// both are passed over. The comparison is exact, case included.
PLAYER *TEAM::find_player_by_historical_id(const char *text) const
{
    // strcmp must not be given a null pointer, so null is replaced before the loop.
    const char *wanted = text ? text : "";
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        if (player && !player->deleted && std::strcmp(player->historical_id.c_str(), wanted) == 0)
            return player;
    }
    return nullptr;
}

double TEAM::get_defensive_efficiency() const
{
    const PITCHING_STATS &pitching = season_stats.pitching;
    // Batters faced less those hit, walked, struck out or homering, as none of these gave the
    // fielders a ball to play. The first operand is widened so that the whole chain is worked out
    // in 64 bits. With 6000 faced, 50 hit, 500 walks, 1200 strikeouts and 150 home runs, 4100
    // remain.
    const int64_t in_play = static_cast<int64_t>(pitching.bf) - pitching.hp - pitching.bb - pitching.k - pitching.hra;
    // Keeps the division below from a zero or negative divisor, as for a team that has not pitched
    // yet.
    if (in_play < 1)
        return 0.0;
    // Home runs come off the hits too, to match the divisor. With 1350 hits, 70 reached on error
    // and 150 home runs this is 1270, and 1 - 1270 / 4100 gives about 0.690.
    const int64_t reached = static_cast<int64_t>(pitching.ha) + season_stats.fielding.roe - pitching.hra;
    return 1.0 - static_cast<double>(reached) / static_cast<double>(in_play);
}

// Also false when there is no database or the league is not found.
bool TEAM::uses_dh() const
{
    const DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    return league && league->sub_league_uses_dh(sub_league_id);
}

// Counts filled slots of this team alone: affiliates of affiliates are left out, unlike in
// walk_organization, and an id is not checked against the loaded teams.
int TEAM::count_affiliates() const
{
    int count = 0;
    for (int32_t id : affiliate_team_ids)
        if (id > 0)
            ++count;
    return count;
}
