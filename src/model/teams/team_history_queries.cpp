// team_history_queries.cpp - what a team's season history answers: seasons
// since its last playoff run, championships, its seasons in a league, its
// former names, its all-time record and its rank by runs.
#include "model/teams/team.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"

namespace {

// Answers questions about a team's past by walking its history rows, which are taken to run from
// the oldest season to the newest. Rows carry their own league id, so a team that changed leagues
// can be asked about each one. Where the rows do not settle a question, several methods fall back
// on the league or on the team's current values. The league is looked up by id each time and may
// be null, which each caller handles.
const LEAGUE *history_queries_find_league(int32_t league_id)
{
    const DATABASE *database = app_state.database;
    return database ? database->get_league(league_id) : nullptr;
}

VOND_STRING full_name(const VOND_STRING &name, const VOND_STRING &nickname)
{
    VOND_STRING text(name);
    text.append(" ");
    text.append(nickname);
    return text;
}

} // namespace

// Counts back from the newest row to the last season with a title (won) or a playoff place. If
// that was two rows before the newest the answer is 2, if it was the newest 0, and if it never
// happened the number of rows. A missing row also ends the count.
int TEAM::count_seasons_since(bool won) const
{
    int seasons = 0;
    for (int32_t i = history.count() - 1; i >= 0; --i) {
        const TEAM_HISTORY *row = history.get(i);
        if (!row || (won ? row->won_playoffs : row->made_playoffs))
            break;
        ++seasons;
    }
    return seasons;
}

int TEAM::count_championships() const
{
    int championships = 0;
    for (int32_t i = 0; i < history.count(); ++i)
        if (const TEAM_HISTORY *row = history.get(i); row && row->won_playoffs)
            ++championships;
    return championships;
}

bool TEAM::played_in_league(int32_t in_league_id) const
{
    // A deleted team no longer counts as being in its present league, but its history rows still
    // count.
    if (league_id == in_league_id && !deleted)
        return true;
    for (int32_t i = 0; i < history.count(); ++i)
        if (const TEAM_HISTORY *row = history.get(i); row && row->league_id == in_league_id)
            return true;
    return false;
}

int32_t TEAM::get_first_season_in_league(int32_t in_league_id) const
{
    const TEAM_HISTORY *first = history.get(0);
    // Only the oldest row is tested, and league id 0 accepts any league. A team that came from
    // another league falls through to the first year of the league asked about, not the year it
    // joined.
    if (first && (in_league_id == 0 || first->league_id == in_league_id))
        return first->year;
    const LEAGUE *league = history_queries_find_league(in_league_id != 0 ? in_league_id : league_id);
    if (!league)
        return 0;
    const LEAGUE_HISTORY *league_first = league->histories.get(0);
    return league_first ? league_first->year : league->season_year;
}

int32_t TEAM::get_last_season_in_league(int32_t in_league_id, bool ignore_history) const
{
    // With no history the index is -1; the test on last covers a null result.
    const TEAM_HISTORY *last = history.get(history.count() - 1);
    if (!ignore_history && last && (in_league_id == 0 || last->league_id == in_league_id))
        return last->year;
    const LEAGUE *league = history_queries_find_league(in_league_id != 0 ? in_league_id : league_id);
    return league ? league->season_year : 0;
}

void TEAM::get_former_names(VOND_STRING *result) const
{
    result->clear();
    const VOND_STRING current = full_name(name, nickname);
    VOND_STRING previous(current);
    for (int32_t i = 0; i < history.count(); ++i) {
        const TEAM_HISTORY *row = history.get(i);
        if (!row || row->league_id != league_id)
            continue;
        const VOND_STRING former = full_name(row->name, row->nickname);
        // Only a change of name is added, so names by season of A, A, B, A and now C give "A, B,
        // A". Seasons under the current name are skipped without touching previous, so A, C, A
        // gives A once.
        if (former.equals(previous) || former.equals(current))
            continue;
        previous.assign(former);
        if (!result->is_empty())
            result->append(", ");
        result->append(former);
    }
}

void TEAM::compute_all_time_record(int32_t in_league_id)
{
    all_time_record = TEAM_SEASON_RECORD();
    int32_t wins = 0;
    int32_t losses = 0;
    for (int32_t i = 0; i < history.count(); ++i) {
        const TEAM_HISTORY *row = history.get(i);
        if (!row || row->league_id != in_league_id)
            continue;
        wins += row->w;
        losses += row->l;
        if (row->made_playoffs)
            ++all_time_record.streak;   // playoff appearances
        if (row->won_playoffs)
            ++all_time_record.magic_number;   // championships
    }
    // The running season is added from the team's own w and l unless the newest row already covers
    // it. With season_year 2030 and a 2030 row of 90 wins, adding w as well would count those wins
    // twice.
    if (!deleted && league_id == in_league_id) {
        const TEAM_HISTORY *newest = history.get(history.count() - 1);
        const LEAGUE *league = history_queries_find_league(in_league_id);
        const bool counted = newest && league && newest->year == league->season_year;
        if (!counted) {
            wins += w;
            losses += l;
        }
    }
    all_time_record.w = static_cast<int16_t>(wins);
    all_time_record.l = static_cast<int16_t>(losses);
    // With no games pct keeps its reset value, which avoids dividing by zero.
    if (wins + losses > 0)
        all_time_record.pct = static_cast<double>(wins) / (wins + losses);
}

int TEAM::get_league_rank_by_runs(bool allowed) const
{
    const LEAGUE *league = history_queries_find_league(league_id);
    if (!league)
        return 0;
    PTRARRAY teams(50, 0);
    league->get_teams(&teams, true);
    int place = 0;
    int64_t own_runs = 0;
    bool found = false;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        const TEAM_HISTORY *newest = team ? team->history.get(team->history.count() - 1) : nullptr;
        // A single team without a history row means no ranking at all. This check also lets the
        // second loop use its pointers untested.
        if (!newest)
            return 0;
        if (team == this) {
            own_runs = allowed ? newest->pitching.r : newest->batting.r;
            found = true;
        }
    }
    if (!found)
        return 0;
    // The place a stable sort gives: the teams ahead, and the tied teams
    // before it in the league's walking order.
    bool before_this = true;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        if (team == this) {
            before_this = false;
            continue;
        }
        const TEAM_HISTORY *newest = team->history.get(team->history.count() - 1);
        const int64_t runs = allowed ? newest->pitching.r : newest->batting.r;
        // Fewer runs rank higher when allowed is set, more runs otherwise. For runs scored of 700,
        // 750, 700 (this team) and 700, the 750 and the first 700 count as ahead, so the result is
        // 3.
        if ((allowed ? runs < own_runs : runs > own_runs) || (runs == own_runs && before_this))
            ++place;
    }
    // Ranks start at 1, which leaves 0 to mean that no rank could be given.
    return place + 1;
}

// Clears the running season only; history stays. Afterwards compute_all_time_record can find that
// season's wins and losses only in a history row, so the row has to be stored first.
void TEAM::clear_season_stats()
{
    season_stats = TEAM_STAT_SET();
    g = 0;
    w = 0;
    l = 0;
    pos = 0;
    pct = 0;
    gb = 0;
    streak = 0;
    magic_number = 0;
}
