// team_staff.cpp - the team's staff lists, the staff's season rows, uniform
// numbers and the two pitching-staff edits the roster moves make.
#include "model/teams/team.h"

#include <iterator>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"

namespace {

// The staff slots in the order of the staff lists; the first seven have
// season rows with the team.
constexpr int STAFF_WITH_SEASON_ROWS = 7;

const DATABASE *staff_main_database()
{
    return app_state.database;
}

COACH *staff_member(const TEAM &team, int slot)
{
    const DATABASE *database = staff_main_database();
    const int32_t id = team.*TEAM_STAFF_SLOTS[slot];
    return database && id > 0 ? database->get_coach(id) : nullptr;
}

// The season whose rows the staff keep: that of the team's league; none
// without a league.
bool current_season(const TEAM &team, int32_t *year)
{
    const DATABASE *database = staff_main_database();
    const LEAGUE *league = database ? database->get_league(team.league_id) : nullptr;
    if (!league)
        return false;
    *year = league->season_year;
    return true;
}

// The counting values of a fielding line; its keys and rates stay.
void copy_fielding_counts(const FIELDING_STATS &from, FIELDING_STATS *to)
{
    to->g = from.g;
    to->gs = from.gs;
    to->tc = from.tc;
    to->a = from.a;
    to->po = from.po;
    to->e = from.e;
    to->dp = from.dp;
    to->tp = from.tp;
    to->pb = from.pb;
    to->sba = from.sba;
    to->rto = from.rto;
    to->er = from.er;
    to->ip = from.ip;
    to->ipf = from.ipf;
    to->plays = from.plays;
    to->plays_base = from.plays_base;
    to->roe = from.roe;
}

void staff_add_game(TEAM_HISTORY *row, bool won)
{
    ++row->g;
    if (won)
        ++row->w;
    else
        ++row->l;
    row->pct = static_cast<double>(row->w) / row->g;
}

// Every slot of the staff whose id the test picks is emptied.
template <typename GONE> void clear_staff_ids(PITCHING_STAFF &staff, GONE gone)
{
    const auto clear = [&](auto &slots) {
        for (int32_t &slot : slots)
            if (gone(slot))
                slot = 0;
    };
    clear(staff.rotation);
    clear(staff.mopup_relievers);
    clear(staff.middle_relievers);
    clear(staff.setup_relievers);
    clear(staff.closers);
    for (SPOT_STARTER &spot : staff.spot_starters)
        if (gone(spot.player_id))
            spot = SPOT_STARTER{};
}

} // namespace

void TEAM::get_staff(PTRARRAY *list) const
{
    for (int slot = 0; slot < static_cast<int>(std::size(TEAM_STAFF_SLOTS)); ++slot)
        if (COACH *coach = staff_member(*this, slot))
            list->add(coach);
}

void TEAM::get_organization_staff(PTRARRAY *list) const
{
    get_staff(list);
    const DATABASE *database = staff_main_database();
    if (!database)
        return;
    for (int32_t id : affiliate_team_ids)
        if (const TEAM *affiliate = id > 0 ? database->get_team(id) : nullptr)
            affiliate->get_staff(list);
}

void TEAM::copy_season_to_staff_histories(const TEAM_HISTORY *season) const
{
    int32_t year = 0;
    if (!current_season(*this, &year))
        return;
    for (int slot = 0; slot < STAFF_WITH_SEASON_ROWS; ++slot) {
        COACH *coach = staff_member(*this, slot);
        TEAM_HISTORY *row = coach ? coach->get_history_entry(year, team_id, false) : nullptr;
        if (!row)
            continue;
        if (season) {
            row->batting = season->batting;
            row->pitching = season->pitching;
            copy_fielding_counts(season->fielding, &row->fielding);
            row->best_hitter_id = season->best_hitter_id;
            row->made_playoffs = season->made_playoffs;
            row->won_playoffs = season->won_playoffs;
            row->season_score = season->season_score;
            row->pos = season->pos;
            row->gb = season->gb;
        } else {
            row->pos = pos;
            row->gb = gb;
        }
        row->occupation = coach->occupation;
    }
}

void TEAM::record_game_for_staff(bool won) const
{
    int32_t year = 0;
    if (!current_season(*this, &year))
        return;
    for (int slot = 0; slot < STAFF_WITH_SEASON_ROWS; ++slot) {
        COACH *coach = staff_member(*this, slot);
        if (TEAM_HISTORY *row = coach ? coach->get_history_entry(year, team_id, false) : nullptr)
            staff_add_game(row, won);
    }
    if (!human_team)
        return;
    HUMAN_MANAGER *manager = staff_main_database()->get_human_manager(human_id);
    if (TEAM_HISTORY *row = manager ? manager->get_history_entry(team_id, year, false) : nullptr)
        staff_add_game(row, won);
}

bool TEAM::is_uniform_number_free(uint8_t number, const PLAYER *player) const
{
    const DATABASE *database = staff_main_database();
    if (!database)
        return true;
    // Every active player counts: the active list is not kept in step with
    // the team roster's slots, so a slot of one says nothing of the other.
    for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        if (active_roster[slot] == 0)
            continue;
        const PLAYER *wearer = database->get_player(active_roster[slot]);
        if (wearer && wearer != player && wearer->uniform_number == number)
            return false;
    }
    return true;
}

void TEAM::remove_from_pitching_staff(int32_t player_id)
{
    if (player_id == 0)
        return;
    clear_staff_ids(pitching_staff, [player_id](int32_t id) { return id == player_id; });
}

void TEAM::remove_from_pitching_staff(const std::vector<uint8_t> &is_gone)
{
    clear_staff_ids(pitching_staff, [&is_gone](int32_t id) {
        return id > 0 && static_cast<size_t>(id) < is_gone.size() && is_gone[static_cast<size_t>(id)] != 0;
    });
}

void TEAM::clear_pitching_staff()
{
    PITCHING_STAFF cleared;
    cleared.rotation_size = pitching_staff.rotation_size;
    cleared.next_starter = pitching_staff.next_starter;
    cleared.rotation_mode = pitching_staff.rotation_mode;
    pitching_staff = cleared;
}
