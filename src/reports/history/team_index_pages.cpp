// team_index_pages.cpp - the all-teams index and the team history index.
#include "reports/history/team_index_pages.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// The league's franchises of one kind (active or inactive), all-star
// selections never, in plain-name order.
void collect_franchises(const DATABASE &database, int32_t league_id, bool inactive, PTRARRAY *list)
{
    // The caller passes the same list for active and for inactive franchises, so what the first
    // call left has to go.
    list->clear();
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        TEAM *team = database.teams.get(i);
        // The deleted field is reduced to a yes or no before it is compared with the wanted kind.
        // Membership is tested with played_in_league and not with the team's present league_id,
        // and write_franchise_line allows for a team whose present league is another one.
        if (!team || team->allstar_team || (team->deleted != 0) != inactive || !team->played_in_league(league_id))
            continue;
        list->add(team);
    }
    list->sort(compare_teams_by_plain_name, 0);
}

// Fills the tokens of one franchise and leaves the writing to the caller. Figures and years are
// those of the given league, not of the team's whole existence.
void write_franchise_line(TEMPLATES_ENGINE &line, TEAM &team, const LEAGUE &league, bool shaded)
{
    // This puts the team's record in this league into all_time_record. The reference taken next
    // points into the team, so another compute call on the same team would change the figures
    // under it.
    team.compute_all_time_record(league.league_id);
    const TEAM_SEASON_RECORD &record = team.all_time_record;
    // True only for a team that is active and still in this league. It tells the last-season
    // lookup whether the team's stay is still running.
    const bool plays_here = team.league_id == league.league_id && !team.deleted;
    const std::string years = std::to_string(team.get_first_season_in_league(league.league_id)) + "-" +
                              std::to_string(team.get_last_season_in_league(league.league_id, plays_here));
    VOND_STRING other_names;
    team.get_former_names(&other_names);
    std::string name = team.get_name_copy(true).c_str();
    if (team.deleted)
        name += " (Inactive)";
    line.clear_token_values();
    line.set_token("Years", years.c_str());
    line.set_token("Record", won_lost_text(record.w, record.l).c_str());
    line.set_token("WinPct", rate_to_text_3(record.pct));
    // In this computed record the streak field carries the number of playoff appearances and
    // magic_number the number of championships. They do not have their standings meaning here.
    line.set_token("Playoffs", std::to_string(record.streak).c_str());
    line.set_token("Champion", std::to_string(record.magic_number).c_str());
    line.set_text_token("OtherNames", other_names.c_str());
    line.set_token("TEAM_BG_COLOR", report_colour_text(team.get_background_color()).c_str());
    line.set_token("TEAM_FG_COLOR", report_colour_text(team.get_text_color()).c_str());
    line.set_image_token(REPORT_TEAM_LOGO_FOLDER, team.logo_file.c_str(), "TEAM_LOGO_");
    line.set_token("Team_ID", std::to_string(team.team_id).c_str());
    line.set_text_token("Team_Name", name.c_str());
    if (shaded)
        line.set_token("CLASS", "g");
}

// Writes one complete table, from start piece to end piece. Rows at even positions are shaded, so
// the first franchise always is. An empty list still gives the title and headings, and the caller
// decides whether that is wanted.
void write_franchise_table(DATA_FILE *file, const char *title, PTRARRAY &teams, const LEAGUE &league)
{
    league_page_template("history_all_teams_table_start.tpl").write_template(file);
    TEMPLATES_ENGINE &headline = league_page_template("history_all_teams_headline.tpl");
    headline.set_text_token("Title", title);
    headline.write_template(file);
    TEMPLATES_ENGINE &line = league_page_template("history_all_teams_line.tpl");
    for (int32_t i = 0; i < teams.count(); ++i) {
        write_franchise_line(line, *teams.get_as<TEAM>(i), league, i % 2 == 0);
        line.write_template(file);
    }
    league_page_template("history_all_teams_table_end.tpl").write_template(file);
}

// gate + media + merchandising + revenue sharing + playoff revenue less
// the three expenses; other revenue stays out.
int64_t season_balance(const TEAM_FINANCES &money)
{
    // Widening the first term makes the whole chain of additions and subtractions run in 64 bits.
    // Without it, several large revenues could overflow before the expenses are taken off.
    return int64_t{money.gate_revenue} + money.media_revenue + money.merchandising_revenue + money.revenue_sharing +
           money.playoff_revenue - money.player_expenses - money.staff_expenses - money.stadium_expenses;
}

// A sum of many seasons may leave the 32-bit range: it is shown whole,
// with cents, rather than wrapped.
const char *money_text(const DATABASE &database, int64_t amount)
{
    // Both limits still count as inside the range: 2147483647 goes through the ordinary formatter,
    // and 2147483648 is the first amount to take the decimal one.
    if (amount < INT32_MIN || amount > INT32_MAX)
        return database.format_money_decimal(static_cast<double>(amount)).c_str();
    // The check above guarantees that this narrowing loses nothing.
    return database.format_money(static_cast<int32_t>(amount)).c_str();
}

// Running sums for the last line of the team index, filled by write_season_line and printed by
// write_totals.
struct TEAM_INDEX_TOTALS {
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t expected_wins = 0;
    int32_t expected_losses = 0;
    int32_t playoffs = 0;
    int32_t championships = 0;
    int64_t attendance = 0;
    // Kept in 64 bits because a sum of many seasons can pass the 32-bit limit; money_text then
    // picks the form that can show it.
    int64_t balance = 0;
    // The seasons' batting and pitching lines are merged here, and the total average, ERA and
    // BABIP are read from the merged lines. Averaging the yearly rates instead would give a short
    // season the same weight as a long one.
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// Fills the line for one season and adds the same figures to the totals. It does not write the
// line. Calling it twice for a year would count that year twice.
void write_season_line(TEMPLATES_ENGINE &line, TEAM &team, const DATABASE &database, int32_t year, bool shaded,
                       TEAM_INDEX_TOTALS *totals)
{
    // Loads the year into the team's record and its two work stat lines. The three references
    // below point into the team, so they describe this year only until the next compute call.
    team.compute_season_totals(year);
    const TEAM_SEASON_RECORD &record = team.all_time_record;
    const BATTING_STATS &batting = team.work_batting_stats;
    const PITCHING_STATS &pitching = team.work_pitching_stats;
    const TEAM_HISTORY *row = team.find_team_history(year);
    // A year without its row (the running season) takes the team's figures now.
    const TEAM_FINANCES &money = row ? row->finances : team.finances;
    // The expected record comes from games played, runs scored (the batting line's r) and runs
    // allowed (the pitching line's r).
    const EXPECTED_RECORD expected = expected_record(record.g, batting.r, pitching.r);
    // Both flags need a history row. A year without one shows neither mark and adds nothing to the
    // playoff and championship counts.
    const bool playoffs = row && row->made_playoffs;
    const bool champion = row && row->won_playoffs;
    line.clear_token_values();
    line.set_token("Year", std::to_string(year).c_str());
    line.set_token("Team_ID", std::to_string(team.team_id).c_str());
    line.set_token("W", std::to_string(record.w).c_str());
    line.set_token("L", std::to_string(record.l).c_str());
    line.set_token("WPct", rate_to_text_3(record.pct));
    line.set_token("Finish", get_ordinal_text(record.pos).c_str());
    line.set_token("GB", standings_games_behind_text(record.gb).c_str());
    line.set_token("ExpRecord", won_lost_text(expected.wins, expected.losses).c_str());
    // Positive when the team won more than its runs suggest: 90 wins against 85 expected gives 5,
    // and 80 against 85 gives -5.
    line.set_token("Diff", std::to_string(record.w - expected.wins).c_str());
    line.set_token("Avg", rate_to_text_3(batting.avg));
    line.set_token("ERA", double_to_text_2(pitching.era));
    line.set_token("BABIP", rate_to_text_3(pitching.babip));
    line.set_token("Playoffs", playoffs ? "X" : " ");
    line.set_token("Champion", champion ? "X" : " ");
    line.set_token("Attendance", get_number_with_commas(money.attendance).c_str());
    // The payroll column is the player expenses alone; staff and stadium expenses appear only
    // through the balance.
    line.set_token("Payroll", money_text(database, money.player_expenses));
    line.set_token("Balance", money_text(database, season_balance(money)));
    if (shaded)
        line.set_token("CLASS", "g");
    totals->wins += record.w;
    totals->losses += record.l;
    // The expected totals are the sum of the yearly expected records, not a new estimate from the
    // summed runs. The bottom line therefore agrees with the rows above it.
    totals->expected_wins += expected.wins;
    totals->expected_losses += expected.losses;
    totals->playoffs += playoffs ? 1 : 0;
    totals->championships += champion ? 1 : 0;
    totals->attendance += money.attendance;
    totals->balance += season_balance(money);
    totals->batting.add_stats(batting);
    totals->pitching.add_stats(pitching);
}

// Needs the totals of all seasons, so it runs after the last season line. It also closes the
// table, since the totals are part of the end piece.
void write_totals(DATA_FILE *file, const TEAM_INDEX_TOTALS &totals, const DATABASE &database)
{
    TEMPLATES_ENGINE &end = league_page_template("history_team_index_table_end.tpl");
    end.set_token("TotalW", std::to_string(totals.wins).c_str());
    end.set_token("TotalL", std::to_string(totals.losses).c_str());
    const int32_t decisions = totals.wins + totals.losses;
    // A team with no decisions yet would divide by zero, so its percentage token is not set. The
    // cast makes the division fractional: 2 wins and 1 loss give 0.667 where whole numbers would
    // give 0.
    if (decisions > 0)
        end.set_token("TotalWPct", rate_to_text_3(static_cast<double>(totals.wins) / decisions));
    end.set_token("TotalExpRecord", won_lost_text(totals.expected_wins, totals.expected_losses).c_str());
    end.set_token("TotalDiff", std::to_string(totals.wins - totals.expected_wins).c_str());
    end.set_token("TotalAvg", rate_to_text_3(totals.batting.avg));
    end.set_token("TotalERA", double_to_text_2(totals.pitching.era));
    end.set_token("TotalBABIP", rate_to_text_3(totals.pitching.babip));
    end.set_token("TotalPlayoffs", std::to_string(totals.playoffs).c_str());
    end.set_token("TotalChampion", std::to_string(totals.championships).c_str());
    end.set_token("TotalAttendance",
                  get_number_with_commas(static_cast<int32_t>(totals.attendance)).c_str());
    // Payroll is not summed over the seasons; a non-breaking space fills its cell.
    end.set_token("TotalPayroll", "&nbsp;");
    end.set_token("TotalBalance", money_text(database, totals.balance));
    end.write_template(file);
}

}   // namespace

// Decides which years the team pages walk. An active team with rows from 1990 on gets 1990 to its
// league's current season. An inactive one whose last row is 1995 stops at 1995.
TEAM_SEASON_RANGE team_season_range(const TEAM &team)
{
    TEAM_SEASON_RANGE range;
    const LEAGUE *league = app_state.database ? app_state.database->get_league(team.league_id) : nullptr;
    // With no database or no league the current season counts as 0, and a team without history
    // then gets the range 0 to 0.
    const int32_t current = league ? league->season_year : 0;
    const TEAM_HISTORY *first = team.history.get(0);
    // For an empty history the index is -1, and the code relies on get() answering null for it, as
    // it does for index 0 just above.
    const TEAM_HISTORY *last = team.history.get(team.history.count() - 1);
    if (first)
        range.first = first->year;
    else if (const LEAGUE_HISTORY *league_first = league ? league->histories.get(0) : nullptr)
        range.first = league_first->year;
    else
        range.first = current;
    // An inactive team without any history row has no last year to stop at, so it falls back to
    // the current season as an active one does.
    range.last = team.deleted && last ? last->year : current;
    return range;
}

// Both ways of finding the players give the same form of result: non-null players, no one twice,
// lowest id first.
std::vector<PLAYER *> team_year_players(const TEAM &team, int32_t year)
{
    const DATABASE &database = *app_state.database;
    std::vector<PLAYER *> players;
    // A cache that is not marked sorted is passed over. The loop drops duplicates by looking only
    // at the last player added, which works only when a player's entries for the year follow one
    // another.
    if (const PLAYER_INVOLVEMENT_CACHE *cache = team.player_involvement_cache.get(); cache && cache->is_sorted) {
        for (const PLAYER_INVOLVEMENT_ENTRY &entry : cache->entries)
            if (entry.year == year && (players.empty() || players.back()->player_id != entry.player_id))
                if (PLAYER *player = database.get_player(entry.player_id))
                    players.push_back(player);
        return players;
    }
    // The slow way round, through every player in the database. Each slot is tested once, so
    // duplicates need no check here, but the order still has to be made.
    for (int32_t slot = 0; slot < database.players_by_id.count(); ++slot) {
        PLAYER *player = database.players_by_id.get(slot);
        if (player && player->has_line_with_team_in_year(year, team.team_id))
            players.push_back(player);
    }
    // Sorting by id gives callers the same order whichever source was used.
    std::sort(players.begin(), players.end(),
              [](const PLAYER *a, const PLAYER *b) { return a->player_id < b->player_id; });
    return players;
}

// The shared entry check of the team history pages. The page-result text is emptied even when null
// is returned, so a refused page does not leave an earlier page's text behind.
TEAM *history_page_team(DATA_FILE *file, int32_t team_id, LEAGUE **league)
{
    report_piece_buffer().clear();
    const DATABASE *database = app_state.database;
    // The id is tested against 1 to the table's count before any lookup. This return leaves
    // *league untouched, which is why callers set their pointer to null beforehand.
    if (!file || !database || team_id < 1 || team_id > database->teams.count())
        return nullptr;
    TEAM *team = database->get_team(team_id);
    *league = team ? database->get_league(team->league_id) : nullptr;
    return *league ? team : nullptr;
}

bool write_history_all_teams_index(DATA_FILE *file, int32_t league_id)
{
    report_piece_buffer().clear();
    const DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    if (!file || !league)
        return false;
    // One list serves both tables. The first must be written before the second collect call
    // empties it.
    PTRARRAY teams;
    collect_franchises(*database, league_id, false, &teams);
    // The active table is written even when it has no rows, while the earlier one appears only if
    // there is at least one inactive franchise.
    write_franchise_table(file, "Active Franchises", teams, *league);
    collect_franchises(*database, league_id, true, &teams);
    if (teams.count() > 0)
        write_franchise_table(file, "Earlier Franchises", teams, *league);
    return true;
}

bool write_history_team_index(DATA_FILE *file, int32_t team_id)
{
    LEAGUE *league = nullptr;
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    const DATABASE *database = app_state.database;
    const TEAM_SEASON_RANGE range = team_season_range(*team);
    add_team_menu(file, league, team, TEAM_PAGE_INDEX, 0);
    // The sub menu gets the first year of the range as a suffix, such as "_1990".
    add_team_sub_menu(file, team, TEAM_PAGE_INDEX, false, "_" + std::to_string(range.first));
    TEMPLATES_ENGINE &start = league_page_template("history_team_index_table_start.tpl");
    set_history_title_tokens(start);
    start.write_template(file);
    league_page_template("history_team_index_headline.tpl").write_template(file);
    TEMPLATES_ENGINE &line = league_page_template("history_team_index_line.tpl");
    TEAM_INDEX_TOTALS totals;
    for (int32_t year = range.first; year <= range.last; ++year) {
        // Shading counts from the first year of the range, so the top row is shaded whether that
        // year is odd or even.
        write_season_line(line, *team, *database, year, (year - range.first) % 2 == 0, &totals);
        line.write_template(file);
    }
    write_totals(file, totals, *database);
    return true;
}
