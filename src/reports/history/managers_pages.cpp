// managers_pages.cpp - the managers index and leaders pages.
#include "reports/history/managers_pages.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_report.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// Counts the places examined, not the lines written. Deleted people use up places, so three of
// them among the first 50 leave 47 lines.
constexpr int32_t LEADERS_LOOKED_AT = 50;

bool is_coach(const PERSON &person)
{
    // Anyone who is not a coach is treated as a HUMAN_MANAGER and cast to it without a check
    // throughout this file. Only these two kinds may be put in the people list.
    return person.person_type == PERSON_TYPE_COACH;
}

const HISTORY_ROWS &history_rows(const PERSON &person)
{
    // Refers to the rows inside the person, so the result must not outlive him.
    return is_coach(person) ? static_cast<const COACH &>(person).history
                            : static_cast<const HUMAN_MANAGER &>(person).history;
}

// The rows of the league that count for him: every one of a human
// manager, a coach's managing ones.
bool row_counts(const PERSON &person, const TEAM_HISTORY &row, int32_t league_id)
{
    // The league test applies to both kinds; the extra test on the row applies to coaches only.
    return row.league_id == league_id && (!is_coach(person) || is_major_season(row));
}

// His record in the league; a coach's over his managing rows, or over all
// his rows there.
HISTORY_TOTALS manager_totals(const PERSON &person, int32_t league_id, bool coach_managing_only)
{
    HISTORY_TOTALS totals;
    // coach_managing_only affects coaches alone; a human manager's totals are the same either way.
    if (is_coach(person))
        static_cast<const COACH &>(person).sum_history(&totals, coach_managing_only, league_id);
    else
        static_cast<const HUMAN_MANAGER &>(person).sum_history(&totals, league_id);
    return totals;
}

// The human managers in database order, then the coaches, in name order.
// Deleted people are kept: the leaders boxes count them.
void collect_managers(int32_t league_id, PTRARRAY *people)
{
    // Used without a null check, because both pages first go through managers_league, which
    // refuses a missing database.
    const DATABASE &database = *app_state.database;
    for (int32_t i = 0; i < database.human_managers.count(); ++i) {
        HUMAN_MANAGER *manager = database.human_managers.get(i);
        // Two conditions keep a human manager out: acting as general manager only, or having no
        // history in this league.
        if (manager && !manager->act_as_gm_only && manager->has_history_in_league(league_id))
            people->add(manager);
    }
    // Coaches are left out entirely when the world does not use them, even if they have history in
    // the league.
    if (database.world && database.world->use_coaches)
        for (int32_t i = 0; i < database.coaches.count(); ++i) {
            COACH *coach = database.coaches.get(i);
            if (coach && coach->has_major_history(league_id))
                people->add(coach);
        }
    // Sorts both kinds together, so coaches and human managers are mixed on the index page. The
    // leaders page sorts the same list again by value.
    people->sort(compare_persons_in_name_order, 0);
}

std::string winning_pct_text(double pct)
{
    return double_to_string(pct, 3).c_str();
}

int32_t distinct_seasons(const PERSON &person, int32_t league_id)
{
    if (is_coach(person))
        return static_cast<const COACH &>(person).count_seasons_in_league(league_id);
    int32_t seasons = 0;
    // No real year equals -1, so the first row of the league is counted.
    int32_t previous_year = -1;
    // Compares each row only with the one before it in the league, so rows of the same year have
    // to be neighbours. Years 2001, 2001, 2002 give 2, but 2001, 2002, 2001 would give 3. Rows of
    // other leagues are passed over and do not reset the year.
    for (const std::unique_ptr<TEAM_HISTORY> &row : history_rows(person))
        if (row->league_id == league_id) {
            if (row->year != previous_year)
                ++seasons;
            previous_year = row->year;
        }
    return seasons;
}

std::string years_in_league_text(const PERSON &person, int32_t league_id)
{
    const int32_t first = is_coach(person) ? static_cast<const COACH &>(person).first_year_in_league(league_id)
                                           : static_cast<const HUMAN_MANAGER &>(person).first_year_in_league(league_id);
    const int32_t last = is_coach(person) ? static_cast<const COACH &>(person).last_year_in_league(league_id)
                                          : static_cast<const HUMAN_MANAGER &>(person).last_year_in_league(league_id);
    // A single season gives the same year twice, such as 2005-2005.
    return std::to_string(first) + "-" + std::to_string(last);
}

void set_finish_tokens(TEMPLATES_ENGINE &line, const PERSON &person, int32_t league_id)
{
    // The start values lie outside the expected finishes so that the first counted row replaces
    // both. Finishes of 3, 1 and 5 end as best 1 and worst 5.
    int32_t best = 100;
    int32_t worst = 0;
    int32_t playoffs = 0;
    int32_t championships = 0;
    for (const std::unique_ptr<TEAM_HISTORY> &row : history_rows(person)) {
        // Uses the same rule for coaches as the rest of the index line, so finishes and titles
        // come from managing rows only.
        if (!row_counts(person, *row, league_id))
            continue;
        best = std::min<int32_t>(best, row->position_in_division);
        worst = std::max<int32_t>(worst, row->position_in_division);
        playoffs += row->made_playoffs ? 1 : 0;
        championships += row->won_playoffs ? 1 : 0;
    }
    line.set_token("BestFinish", get_ordinal_text(best).c_str());
    line.set_token("WorstFinish", get_ordinal_text(worst).c_str());
    line.set_token("PlayoffApp", std::to_string(playoffs).c_str());
    line.set_token("Championships", std::to_string(championships).c_str());
}

void write_table_start(const char *name, int32_t league_id, DATA_FILE *file)
{
    TEMPLATES_ENGINE &start = league_page_template(name);
    start.set_token("LEAGUE_ID", std::to_string(league_id).c_str());
    set_history_title_tokens(start);
    start.write_template(file);
}

void write_plain(const char *name, DATA_FILE *file)
{
    league_page_template(name).write_template(file);
}

// A leaders category: its box title, the value it sorts by and the text
// it shows.
struct MANAGER_LEADER_CATEGORY {
    const char *title;
    // Plain function pointers: the lambdas in the table convert to them only as long as they
    // capture nothing.
    double (*sort_value)(const HISTORY_TOTALS &totals);
    std::string (*text)(const HISTORY_TOTALS &totals);
};

std::string won_lost_in_brackets(const HISTORY_TOTALS &totals)
{
    // Begins with a space, because it is joined straight after the main figure.
    return " (" + std::to_string(totals.wins) + "-" + std::to_string(totals.losses) + ")";
}

// The order here is the order of the boxes on the page. Each box sorts descending, so "Losses"
// leads with the most losses. "W > .500" is wins minus losses: 90 wins and 72 losses sort as 18
// and read "18 (90-72)".
const MANAGER_LEADER_CATEGORY MANAGER_LEADER_CATEGORIES[] = {
    {"Wins", [](const HISTORY_TOTALS &t) { return static_cast<double>(t.wins); },
     [](const HISTORY_TOTALS &t) { return std::to_string(t.wins) + " (" + winning_pct_text(t.winning_pct) + ")"; }},
    {"Win%", [](const HISTORY_TOTALS &t) { return t.winning_pct; },
     [](const HISTORY_TOTALS &t) { return winning_pct_text(t.winning_pct) + won_lost_in_brackets(t); }},
    {"Losses", [](const HISTORY_TOTALS &t) { return static_cast<double>(t.losses); },
     [](const HISTORY_TOTALS &t) { return std::to_string(t.losses) + " (" + winning_pct_text(t.winning_pct) + ")"; }},
    {"W > .500", [](const HISTORY_TOTALS &t) { return static_cast<double>(t.wins - t.losses); },
     [](const HISTORY_TOTALS &t) { return std::to_string(t.wins - t.losses) + won_lost_in_brackets(t); }},
};

// For PTRARRAY::sort of PERSONs: the larger sort value first.
int16_t compare_managers_by_sort_value(const void *person_a, const void *person_b, intptr_t)
{
    const double a = static_cast<const PERSON *>(person_a)->sort_value;
    const double b = static_cast<const PERSON *>(person_b)->sort_value;
    // Minus one puts the first person ahead, which gives the descending order. Equal values give
    // 0, leaving their order to the sort.
    return static_cast<int16_t>(a > b ? -1 : a < b ? 1 : 0);
}

void write_leaders_box(const MANAGER_LEADER_CATEGORY &category, PTRARRAY &people, int32_t league_id, bool *shaded,
                       DATA_FILE *file)
{
    // A reference to the shared buffer, not a copy. The box grows in it until the end of this
    // function, so nothing called in between may use the buffer for its own text.
    std::string &box = report_piece_buffer();
    TEMPLATES_ENGINE &box_start = league_page_template("history_all_managers_leaders_box_start.tpl");
    box_start.set_text_token("Title", category.title);
    // Assigned, not appended, which drops the box left by the category before.
    box = box_start.get_template_text();
    for (int32_t i = 0; i < people.count(); ++i) {
        PERSON &person = *people.get_as<PERSON>(i);
        // Kept on the person because the comparison sees only two PERSON pointers. Each category
        // overwrites it, and the last category's value remains there afterwards.
        person.sort_value = category.sort_value(manager_totals(person, league_id, false));
    }
    // Must follow the loop that fills every sort_value; otherwise the order would be that of the
    // previous category.
    people.sort(compare_managers_by_sort_value, 0);
    TEMPLATES_ENGINE &manager_line = league_page_template("history_all_managers_leaders_line_manager.tpl");
    TEMPLATES_ENGINE &coach_line = league_page_template("history_all_managers_leaders_line_coach.tpl");
    for (int32_t i = 0; i < people.count() && i < LEADERS_LOOKED_AT; ++i) {
        const PERSON &person = *people.get_as<PERSON>(i);
        // Skipped after sorting and without touching the shading, so the visible lines still
        // alternate.
        if (person.deleted)
            continue;
        const bool coach = is_coach(person);
        TEMPLATES_ENGINE &line = coach ? coach_line : manager_line;
        // The template is reused from line to line and CLASS is set only on shaded lines. Without
        // clearing, a shaded line would pass its class on to the next line of the same kind.
        line.clear_token_values();
        // The coach and manager templates use different token names here, unlike on the index
        // page.
        line.set_token(coach ? "Coach_ID" : "Manager_ID", std::to_string(person.player_id).c_str());
        line.set_text_token(coach ? "Coach_Name" : "Manager_Name", person.get_full_name(false).c_str());
        // Summed again with the same false flag as the sort value, so the text shown agrees with
        // the order.
        line.set_token("VALUE", category.text(manager_totals(person, league_id, false)).c_str());
        if (*shaded)
            line.set_token("CLASS", "g");
        *shaded = !*shaded;
        box += line.get_template_text();
    }
    TEMPLATES_ENGINE &box_end = league_page_template("history_all_managers_leaders_box_end.tpl");
    box += box_end.get_template_text();
    TEMPLATES_ENGINE &cell = league_page_template("history_all_managers_leaders_table_cell.tpl");
    // The finished box goes into the cell as one token, so it has to be complete by now.
    cell.set_token("BOX", box.c_str());
    cell.write_template(file);
}

LEAGUE *managers_league(DATA_FILE *file, int32_t league_id)
{
    // Cleared before the checks, so the shared buffer is emptied even when the page is refused.
    report_piece_buffer().clear();
    // One null result covers a null file, a missing database and an unknown league, so the callers
    // need a single test.
    return file && app_state.database ? app_state.database->get_league(league_id) : nullptr;
}

}   // namespace

bool write_history_all_managers_index(DATA_FILE *file, int32_t league_id)
{
    // Comes before the first write, so a false result leaves the file unwritten.
    if (!managers_league(file, league_id))
        return false;
    write_table_start("history_all_managers_table_start.tpl", league_id, file);
    write_plain("history_all_managers_headline.tpl", file);
    PTRARRAY people;
    collect_managers(league_id, &people);
    TEMPLATES_ENGINE &manager_line = league_page_template("history_all_managers_line.tpl");
    TEMPLATES_ENGINE &coach_line = league_page_template("history_all_managers_coach_line.tpl");
    // Starts true so that the first line written is shaded.
    bool shaded = true;
    for (int32_t i = 0; i < people.count(); ++i) {
        const PERSON &person = *people.get_as<PERSON>(i);
        if (person.deleted)
            continue;
        TEMPLATES_ENGINE &line = is_coach(person) ? coach_line : manager_line;
        line.clear_token_values();
        // Counts only managing rows for a coach, while the leaders boxes count all his rows in the
        // league. His record can therefore differ between the two pages.
        const HISTORY_TOTALS totals = manager_totals(person, league_id, true);
        line.set_token("Manager_ID", std::to_string(person.player_id).c_str());
        line.set_text_token("Manager_Name", person.get_full_name(false).c_str());
        line.set_token("Years", std::to_string(distinct_seasons(person, league_id)).c_str());
        line.set_token("FromTo", years_in_league_text(person, league_id).c_str());
        line.set_token("G", std::to_string(totals.games).c_str());
        line.set_token("W", std::to_string(totals.wins).c_str());
        line.set_token("L", std::to_string(totals.losses).c_str());
        line.set_token("WPct", winning_pct_text(totals.winning_pct).c_str());
        set_finish_tokens(line, person, league_id);
        if (shaded)
            line.set_token("CLASS", "g");
        // Reached only for people who are written, so deleted ones do not break the alternation.
        shaded = !shaded;
        line.write_template(file);
    }
    write_plain("history_all_managers_table_end.tpl", file);
    return true;
}

bool write_history_all_managers_leaders(DATA_FILE *file, int32_t league_id)
{
    if (!managers_league(file, league_id))
        return false;
    write_table_start("history_all_managers_leaders_table_start.tpl", league_id, file);
    PTRARRAY people;
    collect_managers(league_id, &people);
    bool shaded = true;   // runs on through the four boxes
    // The same list is passed to each box and sorted again in place, so the name order from
    // collect_managers is gone after the first one. Each box works out its own sort values and
    // does not depend on the order it receives.
    for (const MANAGER_LEADER_CATEGORY &category : MANAGER_LEADER_CATEGORIES)
        write_leaders_box(category, people, league_id, &shaded, file);
    write_plain("history_all_managers_leaders_table_end.tpl", file);
    return true;
}
