// schedule_evaluation_page.cpp - the schedule evaluation page of a league.
#include "reports/league/schedule_evaluation_page.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "utilities/program_log.h"

namespace {

// Shows how a league's schedule is spread: a table of each team's games by type, then for each
// team a table of its regular-season games by opponent and weekday. All teams are counted into
// plain records first, the records are sorted by sub league, division and team id, and the tables
// are then written straight to the open page. The records hold ids and indexes, not pointers, so
// the writing step looks the names up again and reports and skips what it can't find.
constexpr int WEEK_DAYS = 7;   // 1 Sunday .. 7 Saturday

// The games on one weekday from one team's side. The sum is worked out on demand, so it can't
// drift from its two parts.
struct WEEKDAY_COUNTS {
    int away = 0;
    int home = 0;
    int all() const { return away + home; }
};

// One opponent's row. The days run from index 0 for Sunday to 6 for Saturday, one less than the
// weekday number of a date. The first three fields carry the same names as in TEAM_RECORD because
// the sort reads them by name from either type.
struct OPPONENT_RECORD {
    int32_t sub_league = 0;
    int32_t division = 0;
    int32_t team_id = 0;
    std::array<WEEKDAY_COUNTS, WEEK_DAYS> days{};
};

struct TEAM_RECORD {
    int32_t sub_league = 0;
    int32_t division = 0;
    int32_t team_id = 0;
    std::vector<OPPONENT_RECORD> opponents;
};

// Compares sub league first, then division, then team id, so division 2 of sub league 0 comes
// before division 0 of sub league 1. One template sorts both the teams and each team's opponents.
template <class RECORD>
void sort_evaluation_records(std::vector<RECORD> *records)
{
    std::sort(records->begin(), records->end(), [](const RECORD &a, const RECORD &b) {
        return std::tie(a.sub_league, a.division, a.team_id) < std::tie(b.sub_league, b.division, b.team_id);
    });
}

// Only shows the message; the caller decides whether to skip the item or give up.
void report_missing(const char *what)
{
    error_msgbox((std::string("evaluate_schedule - could not load ") + what + "!").c_str());
}

// The team's regular-season games against each opponent by weekday; a
// game of two league teams counts for both, from each one's side.
TEAM_RECORD count_team_weekdays(const LEAGUE &league, const TEAM &team, const WORLD &world)
{
    TEAM_RECORD record{team.sub_league_id, league.get_team_division_index(team.sub_league_id, team.team_id),
                       team.team_id, {}};
    // Walks the whole world's schedule once for each team, so the work grows with teams times
    // games: 30 teams and 5,000 games take 150,000 steps.
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (!game) {
            report_missing("scheduled_game");
            continue;
        }
        if (game->deleted || game->game_type != GT_REGULAR)
            continue;
        const bool away = game->away_team == team.team_id;
        if (!away && game->home_team != team.team_id)
            continue;
        const int day = game->get_date().get_day_of_week();
        // The weekday becomes an array index below, so a value outside 1 to 7 must not get past
        // this point.
        if (day < 1 || day > WEEK_DAYS) {
            error_msgbox("evaluate_schedule - invalid i_day!");
            continue;
        }
        const int32_t opponent_id = away ? game->home_team : game->away_team;
        auto found = std::find_if(record.opponents.begin(), record.opponents.end(),
                                  [opponent_id](const OPPONENT_RECORD &o) { return o.team_id == opponent_id; });
        // An opponent's place is looked up only at the first meeting; later games find the record
        // already there. When the team can't be loaded no record is made, so each further game
        // against it brings the message again.
        if (found == record.opponents.end()) {
            const TEAM *opponent = app_state.database->get_team(opponent_id);
            if (!opponent) {
                report_missing("other_team");
                continue;
            }
            record.opponents.push_back({opponent->sub_league_id,
                                        league.get_team_division_index(opponent->sub_league_id, opponent_id),
                                        opponent_id,
                                        {}});
            // Adding a record may move the vector's storage, which makes the old iterator invalid,
            // so it is taken afresh from the end.
            found = record.opponents.end() - 1;
        }
        // An away game on a Sunday, day 1, raises days[0].away.
        ++(away ? found->days[day - 1].away : found->days[day - 1].home);
    }
    sort_evaluation_records(&record.opponents);
    return record;
}

// Fills Away1 to Away7, Home1 to Home7, Total1 to Total7 and the three sums. The opponent rows and
// the closing total row both go through here, so their templates must use the same token names.
void set_weekday_counts(TEMPLATES_ENGINE &piece, const std::array<WEEKDAY_COUNTS, WEEK_DAYS> &days)
{
    WEEKDAY_COUNTS sum;
    for (int d = 0; d < WEEK_DAYS; ++d) {
        const std::string number = std::to_string(d + 1);
        piece.set_token(("Away" + number).c_str(), std::to_string(days[d].away).c_str());
        piece.set_token(("Home" + number).c_str(), std::to_string(days[d].home).c_str());
        piece.set_token(("Total" + number).c_str(), std::to_string(days[d].all()).c_str());
        sum.away += days[d].away;
        sum.home += days[d].home;
    }
    piece.set_token("AwayTotal", std::to_string(sum.away).c_str());
    piece.set_token("HomeTotal", std::to_string(sum.home).c_str());
    piece.set_token("Total", std::to_string(sum.all()).c_str());
}

// The games of each type at home, away and in all, as the team line shows.
void write_games_by_team(const PTRARRAY &teams, const WORLD &world, DATA_FILE &file)
{
    // ANY is passed to count_team_games both as the game type and as the place, to leave that side
    // of the count open.
    constexpr int ANY = -1;
    constexpr int HOME = 1;
    constexpr int AWAY = 0;
    // Each name is the first part of three tokens, so REGULAR fills REGULAR_H, REGULAR_A and
    // REGULAR_T. TOTAL is counted on its own with any type and is not the sum of the other
    // columns.
    static constexpr std::pair<const char *, int> TYPES[] = {{"SPRING", GT_SPRING},     {"EXHIBITION", 1},
                                                             {"REGULAR", GT_REGULAR},   {"ALLSTAR", 4},
                                                             {"PLAYOFFS", 3},           {"TOTAL", ANY}};
    league_page_template("league_schedule_evaluation_games_team_header.tpl").write_template(&file);
    TEMPLATES_ENGINE &line = league_page_template("league_schedule_evaluation_games_team_line.tpl");
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *teams.get_as<TEAM>(i);
        line.set_token("Team_ID", std::to_string(team.team_id).c_str());
        line.set_text_token("Team_Name", team.get_name_copy(false).c_str());
        // The index starts at 0, the page counts sub leagues from 1.
        line.set_token("SUB_LEAGUE", std::to_string(team.sub_league_id + 1).c_str());
        for (const auto &[name, type] : TYPES) {
            const std::string prefix = name;
            line.set_token((prefix + "_H").c_str(),
                           std::to_string(world.count_team_games(team.team_id, type, HOME)).c_str());
            line.set_token((prefix + "_A").c_str(),
                           std::to_string(world.count_team_games(team.team_id, type, AWAY)).c_str());
            line.set_token((prefix + "_T").c_str(),
                           std::to_string(world.count_team_games(team.team_id, type, ANY)).c_str());
        }
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        line.write_template(&file);
        // The template is used again for the next team, which so starts without values from this
        // one.
        line.clear_token_values();
    }
    league_page_template("league_schedule_evaluation_games_team_footer.tpl").write_template(&file);
}

// "<name>, <sub league>, <division>" of a record's place; false after the
// message box when the place is not in the league.
bool evaluation_place_names(const LEAGUE &league, int32_t sub_league_index, int32_t division_index, bool opponent,
                 std::string *sub_league_name, std::string *division_name)
{
    const SUB_LEAGUE *sub_league = league.get_sub_league(sub_league_index);
    if (!sub_league) {
        report_missing(opponent ? "other_sub_league" : "sub_league");
        return false;
    }
    // The names are handed over only after both lookups have succeeded, so on false the caller's
    // strings are unchanged. The opponent flag affects nothing but the wording of the message.
    const DIVISION *division = sub_league->get_division(division_index);
    if (!division) {
        report_missing(opponent ? "other_division" : "division");
        return false;
    }
    *sub_league_name = sub_league->name.c_str();
    *division_name = division->name.c_str();
    return true;
}

// Gathers the whole table in memory and writes it in one go at the end, so leaving early for a
// missing team or division puts no half table on the page.
void write_weekday_table(const LEAGUE &league, const TEAM_RECORD &record, DATA_FILE &file)
{
    const DATABASE &database = *app_state.database;
    const TEAM *team = database.get_team(record.team_id);
    std::string sub_league_name;
    std::string division_name;
    if (!team) {
        report_missing("team");
        return;
    }
    if (!evaluation_place_names(league, record.sub_league, record.division, false, &sub_league_name, &division_name))
        return;
    std::string content;
    TEMPLATES_ENGINE &header = league_page_template("league_schedule_evaluation_data_header.tpl");
    header.set_text_token("TITLE",
                          (std::string(team->name.c_str()) + ", " + sub_league_name + ", " + division_name).c_str());
    append_filled_piece(&header, &content);
    TEMPLATES_ENGINE &line = league_page_template("league_schedule_evaluation_data_line.tpl");
    // The column sums grow only with the rows that are written. A skipped opponent is missing from
    // the total row too, so the total always matches the rows above it.
    std::array<WEEKDAY_COUNTS, WEEK_DAYS> columns{};
    for (const OPPONENT_RECORD &opponent : record.opponents) {
        const TEAM *other = database.get_team(opponent.team_id);
        std::string other_sub_league;
        std::string other_division;
        if (!other) {
            report_missing("other_team");
            continue;
        }
        if (!evaluation_place_names(league, opponent.sub_league, opponent.division, true, &other_sub_league, &other_division))
            continue;
        line.set_text_token("SubLeague", other_sub_league.c_str());
        line.set_text_token("Division", other_division.c_str());
        line.set_text_token("Team", other->name.c_str());
        set_weekday_counts(line, opponent.days);
        for (int d = 0; d < WEEK_DAYS; ++d) {
            columns[d].away += opponent.days[d].away;
            columns[d].home += opponent.days[d].home;
        }
        append_filled_piece(&line, &content);
    }
    TEMPLATES_ENGINE &total = league_page_template("league_schedule_evaluation_data_total.tpl");
    set_weekday_counts(total, columns);
    append_filled_piece(&total, &content);
    append_filled_piece(&league_page_template("league_schedule_evaluation_data_footer.tpl"), &content);
    TEMPLATES_ENGINE &data = league_page_template("league_schedule_evaluation_data.tpl");
    data.set_token("CONTENT", content.c_str());
    data.write_template(&file);
}

}   // namespace

std::string evaluate_schedule(int32_t league_id)
{
    DATABASE *database = app_state.database;
    const LEAGUE *known = database ? database->get_league(league_id) : nullptr;
    // Without a league or a world the result is an empty name, which tells the caller that there
    // is no page.
    if (!known || !database->world) {
        report_missing("league");
        return "";
    }
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_schedule_evaluation.html"),
                           "league_schedule_evaluation_page_header.tpl", "Schedule Evaluation"};
    // Set once the page body is reached. The frame returns a name of its own, so this flag is what
    // tells a written page from one that never got as far as its body.
    bool written = false;
    const std::string name = write_streamed_league_page(
        league_id, page, "league_schedule_evaluation_page_footer.tpl", [](LEAGUE &, TEMPLATES_ENGINE &) {},
        [&written, database](LEAGUE &league, DATA_FILE &file) {
            written = true;
            const WORLD &world = *database->world;
            PTRARRAY teams;
            league.get_teams(&teams, true);
            std::vector<TEAM_RECORD> records;
            for (int32_t i = 0; i < teams.count(); ++i) {
                if (const TEAM *team = teams.get_as<TEAM>(i))
                    records.push_back(count_team_weekdays(league, *team, world));
                else
                    report_missing("team");
            }
            // Only the records are sorted; the games table below still goes through the teams in
            // the order the league gave them, so the two parts of the page may list teams
            // differently.
            sort_evaluation_records(&records);
            write_games_by_team(teams, world, file);
            for (const TEAM_RECORD &record : records)
                write_weekday_table(league, record, file);
        });
    return written ? name : "";
}
