// human_manager.cpp - the human manager in memory: shortlists, recent
// players, team marks, reminders, season history and career rating.
#include "model/people/human_manager.h"

#include <algorithm>

#include "model/links/id_change_table.h"
#include "model/people/person_history.h"
#include "model/people/person_ids.h"
#include "model/people/person_league.h"
#include "model/world/world.h"
#include "ui/game/pending_notice.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t MAX_SEED = 60000;
constexpr int MARK_DAYS = 90;
constexpr int32_t CAREER_ROW_MIN_GAMES = 10;   // rows of more games count as seasons

// The function-local static is built on first use, so a caller that runs during another file's
// static start-up still finds a ready lookup.
PERSON_ID_LOOKUP &installed_person_id_lookup()
{
    static PERSON_ID_LOOKUP lookup;
    return lookup;
}

bool human_manager_contains(const std::vector<int32_t> &ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes out every copy of the id and keeps the order of the rest; an id that is not in the list
// changes nothing.
void remove_id(std::vector<int32_t> *ids, int32_t id)
{
    ids->erase(std::remove(ids->begin(), ids->end(), id), ids->end());
}

// The world's current date; unset without a world.
CALENDAR_DATE human_manager_world_today()
{
    const WORLD *world = get_person_world();
    return world ? world->current_date : CALENDAR_DATE();
}

// Rewrites the ids in place, so each list keeps its length and order.
void remap_id_list(std::vector<int32_t> *ids, ID_KIND kind, const ID_CHANGE_TABLE *table)
{
    for (int32_t &id : *ids)
        change_id(&id, kind, table);
}

} // namespace

void set_person_id_lookup(const PERSON_ID_LOOKUP &lookup)
{
    installed_person_id_lookup() = lookup;
}

const PERSON_ID_LOOKUP &person_id_lookup()
{
    return installed_person_id_lookup();
}

bool player_id_resolves(int32_t player_id)
{
    const PERSON_ID_LOOKUP &lookup = installed_person_id_lookup();
    // The sign test comes first, so an installed callback is never asked about zero or a negative
    // id. The null test covers a lookup that sets just one of its two callbacks.
    return player_id > 0 && (!lookup.is_player || lookup.is_player(player_id));
}

bool coach_id_resolves(int32_t coach_id)
{
    const PERSON_ID_LOOKUP &lookup = installed_person_id_lookup();
    return coach_id > 0 && (!lookup.is_coach || lookup.is_coach(coach_id));
}

HUMAN_MANAGER::HUMAN_MANAGER()
{
    person_type = PERSON_TYPE_MANAGER;
    weight = 190;
    height = 183;
    personality_loyalty = 150;
    facial_type = 4;
    manager_key = make_random_letters();
    seed_1 = get_random_number(MAX_SEED);
    seed_2 = get_random_number(MAX_SEED);
}

HUMAN_MANAGER::~HUMAN_MANAGER() = default;

void HUMAN_MANAGER::new_key()
{
    manager_key = make_random_letters();
}

bool HUMAN_MANAGER::is_on_shortlist(int32_t player_id) const
{
    return human_manager_contains(player_shortlist, player_id);
}

// An id already listed, or one that does not resolve, is ignored without a word to the caller.
void HUMAN_MANAGER::add_to_shortlist(int32_t player_id)
{
    if (!is_on_shortlist(player_id) && player_id_resolves(player_id))
        player_shortlist.push_back(player_id);
}

// Unlike adding, removal does not ask whether the id resolves, so an id whose player has left the
// league can still be taken off.
void HUMAN_MANAGER::remove_from_shortlist(int32_t player_id)
{
    remove_id(&player_shortlist, player_id);
}

bool HUMAN_MANAGER::is_on_coach_shortlist(int32_t coach_id) const
{
    return human_manager_contains(coach_shortlist, coach_id);
}

void HUMAN_MANAGER::add_to_coach_shortlist(int32_t coach_id)
{
    if (!is_on_coach_shortlist(coach_id) && coach_id_resolves(coach_id))
        coach_shortlist.push_back(coach_id);
}

void HUMAN_MANAGER::remove_from_coach_shortlist(int32_t coach_id)
{
    remove_id(&coach_shortlist, coach_id);
}

void HUMAN_MANAGER::add_recent_player(int32_t player_id)
{
    // Removing first turns a repeat into a move: with 4, 7, 9 in the list, adding 4 gives 7, 9, 4.
    remove_id(&recent_players, player_id);
    recent_players.push_back(player_id);
    // One id is added per call, so dropping the single oldest at the front is enough to return to
    // the limit.
    if (recent_players.size() > MANAGER_RECENT_PLAYERS)
        recent_players.erase(recent_players.begin());
}

void HUMAN_MANAGER::mark_team(int32_t team_id)
{
    const CALENDAR_DATE today = human_manager_world_today();
    // A team already marked gets a new date instead of a second entry, so the earlier date is
    // lost.
    for (TEAM_MARK &mark : team_marks) {
        if (mark.team_id == team_id) {
            mark.date = today;
            return;
        }
    }
    team_marks.push_back(TEAM_MARK{today, team_id});
}

bool HUMAN_MANAGER::was_marked_within_90_days(int32_t team_id) const
{
    CALENDAR_DATE limit = human_manager_world_today();
    limit.subtract_days(MARK_DAYS);
    // The comparison is strict: a mark made 89 days ago counts, one made exactly 90 days ago does
    // not.
    for (const TEAM_MARK &mark : team_marks)
        if (mark.team_id == team_id && mark.date.is_after(limit))
            return true;
    return false;
}

// Because mark_team overwrites the date, a team marked again today answers false here even if it
// was first marked last week.
bool HUMAN_MANAGER::has_mark_before_today(int32_t team_id) const
{
    const CALENDAR_DATE today = human_manager_world_today();
    for (const TEAM_MARK &mark : team_marks)
        if (mark.team_id == team_id && mark.date.is_before(today))
            return true;
    return false;
}

void HUMAN_MANAGER::add_transaction(int32_t player_id_moved, int32_t team, int32_t other_team, uint8_t trans_type,
                                    const char *text, uint8_t other_side)
{
    // The line is filled in completely before it moves into the log, which then owns it.
    auto line = std::make_unique<LEAGUE_TRANS>();
    line->date = human_manager_world_today();
    line->player_id = player_id_moved;
    line->team_id = team;
    line->other_team_id = other_team;
    line->trans_type = trans_type;
    line->text.set(text);
    line->other_side = other_side;
    transactions.push_back(std::move(line));
}

void HUMAN_MANAGER::refresh_age_and_status()
{
    update_age();
    shops_left_today = MANAGER_SHOPS_PER_DAY;
}

void HUMAN_MANAGER::daily_update()
{
    refresh_age_and_status();
    daily_flag = 0;
}

VOND_STRING HUMAN_MANAGER::send_reminders()
{
    VOND_STRING fired;
    // The countdown must stand first in the condition: with the test of fired in front, the notes
    // after the first one that fires would miss their day.
    for (std::unique_ptr<MANAGER_NOTE> &note : notes)
        if (note->count_down_reminder() && fired.is_empty()) {
            fired = note->reminder_text();
            // A notice already waiting is not replaced, but the text is still returned to the
            // caller.
            if (!is_notice_pending())
                set_pending_notice(fired.c_str());
        }
    return fired;
}

void HUMAN_MANAGER::clear_notes()
{
    notes.clear();
}

// Gives null when the row is missing and create is false. The row stays owned by history, so
// callers must not delete it.
TEAM_HISTORY *HUMAN_MANAGER::get_history_entry(int32_t team_id, int32_t year, bool create)
{
    TEAM_HISTORY *row = find_history_row(history, year, team_id);
    if (row || !create)
        return row;
    // This must run before the row is appended, or the year would always be found and experience
    // would never rise. A second team in the same year adds no experience, and the count stops at
    // 255 instead of wrapping to 0.
    if (!has_row_of_year(history, year) && experience < UINT8_MAX)
        ++experience;
    row = append_history_row(&history, year, team_id);
    changed = 1;
    return row;
}

// A row without a league takes its team's; no team table exists yet, so
// such a row counts only when no league is asked for.
void HUMAN_MANAGER::sum_history(HISTORY_TOTALS *totals, int32_t league_id) const
{
    *totals = HISTORY_TOTALS();
    for (const std::unique_ptr<TEAM_HISTORY> &row : history) {
        if (league_id != 0 && row->league_id != league_id)
            continue;
        totals->games += row->g;
        totals->wins += row->w;
        totals->losses += row->l;
    }
    // Without games the percentage keeps its default, which avoids dividing by zero. The cast
    // keeps the fraction: 30 wins in 40 games give 0.75.
    if (totals->games > 0)
        totals->winning_pct = static_cast<double>(totals->wins) / totals->games;
}

bool HUMAN_MANAGER::has_history_in_league(int32_t league_id) const
{
    for (const std::unique_ptr<TEAM_HISTORY> &row : history)
        if (league_id == 0 || row->league_id == league_id)
            return true;
    return false;
}

// Takes the first matching row, so the answer relies on history running from oldest to newest; 0
// means no row matches.
int32_t HUMAN_MANAGER::first_year_in_league(int32_t league_id) const
{
    for (const std::unique_ptr<TEAM_HISTORY> &row : history)
        if (league_id == 0 || row->league_id == league_id)
            return row->year;
    return 0;
}

int32_t HUMAN_MANAGER::last_year_in_league(int32_t league_id) const
{
    for (auto row = history.rbegin(); row != history.rend(); ++row)
        if (league_id == 0 || (*row)->league_id == league_id)
            return (*row)->year;
    return 0;
}

// Counts runs of the same team, not the moves between them: seasons with teams 5, 5, 8, 5 give 3.
// Here league 0 is compared like any other id and does not stand for all leagues.
int32_t HUMAN_MANAGER::count_team_changes(int32_t league_id) const
{
    int32_t stints = 0;
    const TEAM_HISTORY *previous = nullptr;
    for (auto row = history.rbegin(); row != history.rend(); ++row) {
        if ((*row)->league_id != league_id)
            continue;
        if (!previous || previous->team_id != (*row)->team_id)
            ++stints;
        // Set only for rows of the asked league, so a spell in another league between two seasons
        // with one team does not split the run.
        previous = row->get();
    }
    return stints;
}

int HUMAN_MANAGER::calc_career_rating() const
{
    int seasons = 0;
    bool has_top_level_season = false;
    for (const std::unique_ptr<TEAM_HISTORY> &row : history) {
        // A row of exactly 10 games is skipped; 11 games make it a season.
        if (row->g <= CAREER_ROW_MIN_GAMES)
            continue;
        ++seasons;
        const int level = team_level(row->team_id);
        has_top_level_season = has_top_level_season || level == 1 || level == 7;
    }
    // A short career without a season at level 1 or 7 is rated by its season count alone, 0 to 2.
    // An empty history also leaves here, so the division below never meets a size of zero.
    if (seasons < 3 && !has_top_level_season)
        return seasons;
    const int step = career_score_step(running_career_score(history) / static_cast<double>(history.size()));
    // Up to four seasons the step is averaged with 5, which pulls a short career toward the
    // middle: a step of 9 becomes 7.
    return seasons <= 4 ? round_to_int((step + 5) / 2.0) : step;
}

void HUMAN_MANAGER::remap_ids(const ID_CHANGE_TABLE *table)
{
    remap_person_ids(this, table);
    for (std::unique_ptr<TEAM_HISTORY> &row : history)
        remap_history_row_ids(row.get(), table);
    // His lists name players, coaches and teams too: left alone they would
    // point at other records after a renumbering.
    remap_id_list(&player_shortlist, ID_KIND::PLAYER, table);
    remap_id_list(&coach_shortlist, ID_KIND::COACH, table);
    remap_id_list(&recent_players, ID_KIND::PLAYER, table);
    for (TEAM_MARK &mark : team_marks)
        change_id(&mark.team_id, ID_KIND::TEAM, table);
}
