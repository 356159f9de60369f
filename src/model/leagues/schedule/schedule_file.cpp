// schedule_file.cpp - reading a schedule file, checking it against a league
// and turning its items into the world's games.
#include "model/leagues/schedule/schedule_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <strings.h>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Turns an XML schedule file into a league's games and writes a league's games back to such a
// file. On import the parser collects the header values and game items, the importer checks them
// against the league, and only then is the old regular schedule cleared and the new games added.
// Files carry no team IDs: a team is its 1-based place in the list that schedule_team_list sorts
// by name, so import and export must build that list the same way. Days are numbers too, with 1
// standing for the league's start date. The All-Star date is settled around the adding of the
// games, since the file may give it in the header, as a game item or not at all.
constexpr const char *SCHEDULE_FILE_LOG_TAG = "Import_schedule";
// Length of the gap that import opens in the games when the file leaves no room for the All-Star
// game.
constexpr int SCHEDULE_FILE_ALL_STAR_BREAK_DAYS = 3;
constexpr int SCHEDULE_FILE_MONDAY = 2;

WORLD *schedule_file_loaded_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

// Read like atol, kept as a signed 16-bit value.
int16_t number_of(const char *value)
{
    // Text without a leading number gives 0, and a value beyond 16 bits does not survive: 70000
    // comes out as 4464.
    return static_cast<int16_t>(std::atol(value));
}

bool schedule_file_flag_of(const char *value)
{
    // Only the exact text "1" counts as set; "true" or "01" read as not set.
    return std::string(value) == "1";
}

// A team that can't be looked up still gets a text, so its entry stays in the list and the places
// of the other teams are still counted with it.
VOND_STRING schedule_file_team_name(const WORLD *world, int32_t team_id)
{
    const TEAM *team = world && world->database ? world->database->get_team(team_id) : nullptr;
    return team ? team->get_name_copy(false) : VOND_STRING("");
}

// The Tuesday after the first Monday on or after the day. An unset day
// never reaches a Monday, so it stays unset rather than loop for ever.
CALENDAR_DATE tuesday_after_monday_from(CALENDAR_DATE date)
{
    if (!date.is_set())
        return date;
    // Seven steps reach any weekday, so the bound only guards the loop. From a Wednesday it takes
    // 5 steps to Monday and the result is the Tuesday 6 days on; from a Tuesday the result is the
    // Tuesday one week later.
    for (int step = 0; step < 7 && date.get_day_of_week() != SCHEDULE_FILE_MONDAY; ++step)
        date.add_days(1);
    date.add_days(1);
    return date;
}

std::string schedule_file_date_text(const CALENDAR_DATE &date)
{
    return get_date_text(2, date).c_str();
}

} // namespace

// Orders by sub league, then division, then team ID. Equal entries compare false both ways, as the
// sort requires.
bool compare_team_entries_by_id(const SCHEDULE_TEAM_ENTRY &a, const SCHEDULE_TEAM_ENTRY &b)
{
    if (a.sub_league_index != b.sub_league_index)
        return a.sub_league_index < b.sub_league_index;
    if (a.division_index != b.division_index)
        return a.division_index < b.division_index;
    return a.team_id < b.team_id;
}

// The order behind the team numbers in schedule files. Changing it would make existing files name
// other teams.
bool compare_team_entries_by_name(const SCHEDULE_TEAM_ENTRY &a, const SCHEDULE_TEAM_ENTRY &b)
{
    if (a.sub_league_index != b.sub_league_index)
        return a.sub_league_index < b.sub_league_index;
    if (a.division_index != b.division_index)
        return a.division_index < b.division_index;
    const int order = a.name.compare(b.name, true);
    if (order != 0)
        return order < 0;
    // Two teams of one division may share a name; the ID then decides, so that their numbers don't
    // depend on the order in which the division holds them.
    return a.team_id < b.team_id;
}

// Looks at the day alone, not the time. The stable sort in export_schedule therefore leaves games
// of one day in the order the world holds them.
bool compare_games_by_date(const SCHEDULED_GAME *a, const SCHEDULED_GAME *b)
{
    if (a->year != b->year)
        return a->year < b->year;
    if (a->month != b->month)
        return a->month < b->month;
    return a->day < b->day;
}

// A negative sub_league_index takes the whole league, otherwise only that sub league is listed.
// The result's index plus 1 is the team's number in a file when by_name is set.
std::vector<SCHEDULE_TEAM_ENTRY> schedule_team_list(const LEAGUE &league, int32_t sub_league_index, bool by_name)
{
    std::vector<SCHEDULE_TEAM_ENTRY> list;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        if (!sub_league || (sub_league_index >= 0 && s != sub_league_index))
            continue;
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            // The null test sits in the loop condition, so a missing division simply adds no
            // teams.
            for (int32_t t = 0; division && t < division->team_count(); ++t)
                list.push_back({s, d, division->get_team_id(t), schedule_file_team_name(league.world, division->get_team_id(t))});
        }
    }
    std::stable_sort(list.begin(), list.end(), by_name ? compare_team_entries_by_name : compare_team_entries_by_id);
    return list;
}

// The parser appends to the caller's vector and does not own it, so the vector must outlive the
// parse.
SCHEDULE_PARSER::SCHEDULE_PARSER(std::vector<SCHEDULE_GAME_ITEM> *game_items) : items(game_items) {}

// Handles the SCHEDULE and GAME tags, compared without regard to case, and passes over other tags.
// The attributes come as name and value in turn, ended by a null name, hence the steps of two.
// Unknown attribute names are ignored.
void SCHEDULE_PARSER::start_tag(const char *name, const char **attributes)
{
    if (strcasecmp(name, "SCHEDULE") == 0) {
        for (const char **pair = attributes; pair && pair[0]; pair += 2) {
            const char *key = pair[0];
            const char *value = pair[1];
            if (strcasecmp(key, "type") == 0)
                type.set(value);
            else if (strcasecmp(key, "inter_league") == 0)
                inter_league = schedule_file_flag_of(value);
            else if (strcasecmp(key, "balanced_games") == 0)
                balanced = schedule_file_flag_of(value);
            else if (strcasecmp(key, "games_per_team") == 0)
                games_per_team = number_of(value);
            else if (strcasecmp(key, "start_day_of_week") == 0 || strcasecmp(key, "start_on_weekday") == 0) {
                const int16_t weekday = number_of(value);
                // A weekday outside 1 to 7 becomes 0, which import takes as no weekday given.
                start_weekday = weekday >= 1 && weekday <= 7 ? weekday : 0;
            } else if (strcasecmp(key, "allstar_game_day") == 0)
                allstar_day = number_of(value);
            else if (strcasecmp(key, "start_day") == 0)
                start_day = number_of(value);
            else if (strcasecmp(key, "start_month") == 0)
                start_month = number_of(value);
        }
        return;
    }
    if (strcasecmp(name, "GAME") != 0)
        return;
    SCHEDULE_GAME_ITEM item;
    for (const char **pair = attributes; pair && pair[0]; pair += 2) {
        const char *key = pair[0];
        const int16_t value = number_of(pair[1]);
        if (strcasecmp(key, "day") == 0)
            item.day = value;
        else if (strcasecmp(key, "time") == 0)
            item.time = value;
        else if (strcasecmp(key, "home") == 0)
            item.home = value;
        else if (strcasecmp(key, "away") == 0)
            item.away = value;
        else if (strcasecmp(key, "type") == 0)
            item.type = value;
    }
    // The item is kept even when attributes are missing or out of range; check_items judges it
    // later, when the league's team count is known.
    items->push_back(item);
    // The highest team number lets import refuse a file made for a larger league before it looks
    // at single items, and the highest day later serves to find the middle of the season.
    highest_team = std::max({highest_team, item.home, item.away});
    highest_day = std::max(highest_day, item.day);
}

// Only records the fault. The import reads failed after parse_file returns and then refuses the
// file, whatever items were collected by then.
void SCHEDULE_PARSER::parse_error(const char *message, const char *, int32_t line)
{
    failed = true;
    error_text = std::string(message ? message : "") + " at line " + std::to_string(line);
}

// Without a world of its own the importer uses the loaded one. That can be null as well, so import
// tests it before the first use.
SCHEDULE_IMPORTER::SCHEDULE_IMPORTER(int32_t league, int32_t sub_league, const FOLDER &in_folder, const char *name,
                                     WORLD *in_world)
    : league_id(league), sub_league_index(sub_league), file_name(name ? name : ""),
      world(in_world ? in_world : schedule_file_loaded_world())
{
    folder.assign(in_folder);
}

// Errors add up in error_text, parted by a space, and each also goes to the log. It does not stop
// the import; the caller has to return false itself.
void SCHEDULE_IMPORTER::add_error(const char *message)
{
    if (error_text.length() > 0)
        error_text.append(" ");
    error_text.append(message);
    add_to_log_file(SCHEDULE_FILE_LOG_TAG, (std::string("Error: ") + message).c_str());
}

void SCHEDULE_IMPORTER::log(const std::string &text) const
{
    add_to_log_file(SCHEDULE_FILE_LOG_TAG, text.c_str());
}

// Clears what an earlier run left but keeps the league, folder, file name and world, so import can
// be called again on the same object. Here -1 as allstar_day differs from 0: import handles a 0
// from the file as a case of its own.
void SCHEDULE_IMPORTER::reset()
{
    teams.clear();
    items.clear();
    error_text.set("");
    games_per_team = 0;
    inter_league = false;
    balanced = false;
    type.set("");
    highest_team = -1;
    start_weekday = 0;
    allstar_day = -1;
    highest_day = 0;
    start_day = 0;
    start_month = 0;
}

// Needs a valid world and league and a filled team list, so import calls it after those steps. It
// stops at the first bad item and reports that one only.
bool SCHEDULE_IMPORTER::check_items()
{
    LEAGUE *league = world->get_league(league_id);
    const int32_t n = league->count_teams(sub_league_index);
    const int32_t m = static_cast<int32_t>(teams.size());
    // Built outside the loop because message may point into its text, which must still exist when
    // the error is put together.
    const std::string greater_n = "Team ID must not be greater than " + std::to_string(n);
    for (const SCHEDULE_GAME_ITEM &item : items) {
        const char *message = nullptr;
        // An All-Star item may have team numbers below 1, as export_schedule writes 0 for both
        // sides. In other items both numbers must lie in 1 to m, which import relies on when it
        // indexes the team list.
        if (item.away > n || item.home > n)
            message = greater_n.c_str();
        else if (item.type != GT_ALLSTAR && item.away < 1)
            message = "Team ID must not be less than 1";
        else if (item.away > m)
            message = "Team ID must not be greater than the number of teams";
        else if (item.type != GT_ALLSTAR && item.home < 1)
            message = "Team ID must not be less than 1";
        else if (item.home > m)
            message = "Team ID must not be greater than the number of teams";
        else if (item.time < 0)
            message = "Time must be greater than or equal to 0";
        else if (item.time > 2359)
            message = "Time must not be greater than 2359";
        else if (item.type < 0)
            message = "Game type must not be less than 0";
        else if (item.type > GT_ALLSTAR)
            message = "Game type must not be greater than 4";
        else if (item.day < 1)
            message = "Game day must not be less than 1";
        if (message) {
            add_error(("Error importing schedule file '" + std::string(file_name.c_str()) + "' - " + message).c_str());
            return false;
        }
    }
    return true;
}

// Returns false with the reason in error_text when a check fails. The checks come before
// clear_regular_schedule, so a refused file leaves the league's games in place.
bool SCHEDULE_IMPORTER::import()
{
    reset();
    SCHEDULE_PARSER parser(&items);
    parser.parse_file(folder, file_name.c_str());
    games_per_team = parser.games_per_team;
    inter_league = parser.inter_league;
    balanced = parser.balanced;
    type.set(parser.type.c_str());
    highest_team = parser.highest_team;
    start_weekday = parser.start_weekday;
    // A day too near the season's end is moved to the middle below: with 162 games, day 155
    // exceeds 152 and becomes 162 / 2 + 2 = 83.
    allstar_day = parser.allstar_day;
    highest_day = parser.highest_day;
    start_day = parser.start_day;
    start_month = parser.start_month;
    // Only a day the file gives: a short season must keep "not given".
    if (allstar_day > 0 && allstar_day > games_per_team - 10)
        allstar_day = static_cast<int16_t>(games_per_team / 2 + 2);

    // A damaged file is refused as a whole: a schedule cut short at the
    // fault would replace the league's complete one.
    if (parser.failed) {
        add_error(("Error while parsing the file. " + parser.error_text).c_str());
        return false;
    }
    if (items.empty()) {
        add_error("Error while parsing the file.");
        return false;
    }
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        add_error("Invalid league ID.");
        return false;
    }
    if (games_per_team != league->rules_schedule_games_per_team) {
        add_error(("The number of 'Games Per Team' is " + std::to_string(games_per_team) +
                   ". This does not match the number in your league settings, which is " +
                   std::to_string(league->rules_schedule_games_per_team) + ".")
                      .c_str());
        return false;
    }
    // A differing balance setting refuses the file, except in a historical league, which takes
    // over the file's setting.
    if (balanced != (league->rules_schedule_balanced != 0)) {
        if (!league->historical_league) {
            add_error("The loaded schedule has a different setting for 'Balanced Games' as the current league.");
            return false;
        }
        league->rules_schedule_balanced = balanced ? 1 : 0;
    }
    if (inter_league != (league->rules_schedule_inter_league != 0)) {
        add_error("The loaded schedule has a different setting for 'Interleague' as the current league.");
        return false;
    }
    bool structure_matches = false;
    // Tries the four forms of the league's key, with and without separators and divisions, each
    // also with "_C_" appended. One match is enough.
    for (const bool per_division : {false, true})
        for (const bool separators : {false, true}) {
            const VOND_STRING key = league->get_schedule_key(sub_league_index, separators, per_division);
            structure_matches = structure_matches || type.compare(key, true) == 0 ||
                                type.compare(key.concat_text("_C_"), true) == 0;
        }
    if (!structure_matches) {
        add_error("The loaded schedule has a different structure as the current league.");
        return false;
    }
    const int start_year = league->start_date.year;
    // Start day and month belong together: both given or neither. One without the other is refused
    // here and in the next test.
    if (start_day > 0 && start_month < 1) {
        add_error("The parameter start_month in the loaded schedule is invalid!");
        return false;
    }
    if (start_day < 1 && start_month > 0) {
        add_error("The parameter start_day in the loaded schedule is invalid!");
        return false;
    }
    const bool start_given = start_day > 0 && start_month > 0;
    // The month is tested first, so the days are looked up only for a month up to 12. A start on
    // 31 April is refused here.
    if (start_given &&
        (start_month > 12 || start_day > get_days_in_month(CALENDAR_YEAR(start_year), CALENDAR_MONTH(start_month)))) {
        add_error("The parameter start_day in the loaded schedule is invalid for the given month!");
        return false;
    }
    // Must be sorted by name, since the team numbers in the file are places in that order.
    teams = schedule_team_list(*league, sub_league_index, true);
    if (static_cast<int32_t>(teams.size()) < highest_team) {
        add_error("The greatest team ID in the schedule file is greater than the number of teams in your league or "
                  "sub league.");
        return false;
    }
    if (!check_items())
        return false;

    // From here on the league is being changed and no later step returns false.
    league->clear_regular_schedule(sub_league_index);

    if (league->rules_schedule_auto_adjust_dates) {
        // With no weekday in the file, the league's own start day settings stay as they are.
        if (start_weekday > 0) {
            league->rules_schedule_force_start_day = 1;
            league->rules_schedule_preferred_start_day = static_cast<uint16_t>(start_weekday);
        }
        if (start_given && start_year > 0)
            league->preferred_start_date.set_date(CALENDAR_MONTH(start_month), CALENDAR_YEAR(start_year),
                                                  CALENDAR_DAY(start_day));
    }
    // A preferred start that has already passed becomes the day after the current date. One that
    // falls on the current date is kept.
    if (world->current_date.is_set() && league->preferred_start_date.is_before(world->current_date)) {
        CALENDAR_DATE next = world->current_date;
        next.add_days(1);
        league->preferred_start_date.set_date(CALENDAR_MONTH(next.month), CALENDAR_YEAR(next.year),
                                              CALENDAR_DAY(next.day));
    }
    league->create_spring_training_event();

    // date_needed means that the All-Star date must still be worked out after the games are added;
    // break_needed means that the games must then make room for it. A positive day from the file
    // is taken to have its break already.
    bool date_needed = true;
    bool break_needed = allstar_day <= 0;
    if (allstar_day == 0 && league->allstar_game && !league->rules_schedule_auto_adjust_dates) {
        CALENDAR_DATE from = league->start_date;
        // Aims at the middle of the season: with 180 as the highest day, 89 days are added, which
        // is day 90, and the game goes to the Tuesday after the next Monday.
        from.add_days(highest_day / 2 - 1);
        league->allstar_date = tuesday_after_monday_from(from);
        date_needed = false;
        log("sdl_allstar_game_day == 0 && league->allstar_game && !league->rules.schedule_auto_adjust_dates -> ALG "
            "date = " +
            schedule_file_date_text(league->allstar_date));
    } else if (league->rules_schedule_auto_adjust_dates && allstar_day == 0) {
        // Turning the game off also skips the date and break steps at the end, unless an All-Star
        // item in the file turns it on again.
        league->allstar_game = 0;
        league->allstar_date = CALENDAR_DATE();
        log("league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day == 0 -> No ALG!");
    } else if (league->rules_schedule_auto_adjust_dates && allstar_day > 0 && league->allstar_game) {
        league->allstar_date = league->start_date;
        league->allstar_date.add_days(allstar_day - 1);
        date_needed = false;
        log("league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day > 0 -> ALG date = " +
            schedule_file_date_text(league->allstar_date));
    }

    // The file's games come in one run with nothing deleted between them:
    // each look for a free slot goes on from the last one taken.
    int32_t free_from = 0;
    for (const SCHEDULE_GAME_ITEM &item : items) {
        CALENDAR_DATE date = league->start_date;
        // Day 1 is the start date itself, hence the 1 taken off.
        date.add_days(item.day - 1);
        // An All-Star item creates no SCHEDULED_GAME. It only sets the league's date, overriding
        // any chosen above, and calls off the break.
        if (item.type == GT_ALLSTAR) {
            league->allstar_game = 1;
            league->allstar_date = date;
            date_needed = false;
            break_needed = false;
            log("Schedule file provided a GAME item for the all star game, date = " + schedule_file_date_text(date));
            continue;
        }
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->game_type = item.type;
        game->league_id = league_id;
        // File numbers start at 1 and the list at 0. check_items has already ensured that both
        // indexes fall inside the list.
        game->home_team = teams[item.home - 1].team_id;
        game->away_team = teams[item.away - 1].team_id;
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        game->time = static_cast<uint16_t>(item.time);
        // The world takes over the game. If it can't be added, a message is shown and the import
        // goes on with the next item.
        if (!world->add_scheduled_game(std::move(game), &free_from))
            error_msgbox("SCHEDULE_IMPORTER::import - could not create SCHEDULED_GAME");
    }

    if (league->allstar_game) {
        // Reached when neither the header nor a game item settled the date; uses the same
        // middle-of-season rule as above.
        if (date_needed) {
            CALENDAR_DATE from = league->start_date;
            from.add_days(highest_day / 2 - 1);
            league->allstar_date = tuesday_after_monday_from(from);
            log("No all star game date provided. Set all star game date to " + schedule_file_date_text(league->allstar_date));
        }
        if (break_needed) {
            // The break starts the day before the All-Star game. For a game on Tuesday the 14th,
            // games from Monday the 13th on move 3 days, so the 13th's are played on Thursday the
            // 16th.
            CALENDAR_DATE first = league->allstar_date;
            first.subtract_days(1);
            for (int32_t i = 0; i < world->schedule.count(); ++i) {
                SCHEDULED_GAME *game = world->schedule.get(i);
                // Only unplayed regular games of this league from the break on are moved; the
                // world's schedule also holds entries that must stay put.
                if (!game || game->deleted || game->played || game->game_type != GT_REGULAR ||
                    game->league_id != league_id || game->get_date().is_before(first))
                    continue;
                // The shift goes through a CALENDAR_DATE so that it carries over month and year
                // ends: 30 July becomes 2 August.
                CALENDAR_DATE moved = game->get_date();
                moved.add_days(SCHEDULE_FILE_ALL_STAR_BREAK_DAYS);
                game->day = static_cast<uint8_t>(moved.day);
                game->month = static_cast<uint8_t>(moved.month);
                game->year = static_cast<uint16_t>(moved.year);
            }
            log("Added 3 days all star break starting on " + schedule_file_date_text(first));
        }
    }
    // Cleared only on success, so a refused import leaves the mark as it was.
    league->structure_changed = 0;
    return true;
}

// Writes the whole league, not a single sub league. Returns true only if the file was both written
// and closed without error.
bool export_schedule(int32_t league_id, const FOLDER *folder, const char *file_name, WORLD *in_world)
{
    WORLD *world = in_world ? in_world : schedule_file_loaded_world();
    const LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        error_msgbox("export_schedule - invalid league_id");
        return false;
    }
    if (!folder) {
        error_msgbox("export_schedule - invalid path");
        return false;
    }
    // A plain name only: the file stays inside the folder the user chose.
    if (!file_name || !*file_name || std::strpbrk(file_name, "/\\") || std::strcmp(file_name, "..") == 0) {
        error_msgbox("export_schedule - invalid file name");
        return false;
    }
    const std::vector<SCHEDULE_TEAM_ENTRY> teams = schedule_team_list(*league, -1, true);
    // Gives the team's number as the import counts it, or 0 for a team outside the league's list.
    auto number_of_team = [&](int32_t team_id) {
        for (size_t i = 0; i < teams.size(); ++i)
            if (teams[i].team_id == team_id)
                return static_cast<int32_t>(i + 1);
        return 0;
    };
    // Borrowed pointers: the world keeps the games, so its schedule must not change while the text
    // is built.
    std::vector<const SCHEDULED_GAME *> games;
    for (int32_t i = 0; i < world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world->schedule.get(i);
        if (game && !game->deleted && world->game_belongs_to_league(*game, league_id) &&
            game->game_type != GT_EXHIBITION &&
            game->game_type != GT_PLAYOFF && !game->extra_game)
            games.push_back(game);
    }
    std::stable_sort(games.begin(), games.end(), compare_games_by_date);
    CALENDAR_DATE opening_day;
    opening_day.set_date(CALENDAR_MONTH(league->start_date.month), CALENDAR_YEAR(league->start_date.year),
                         CALENDAR_DAY(league->start_date.day));

    std::unique_ptr<DATA_FILE> file = open_data_file(*folder, file_name, DATA_FILE_WRITE, 0);
    if (!file) {
        error_msgbox("export_schedule - could not create text file");
        return false;
    }
    auto attribute = [](const char *name, const std::string &value) {
        return std::string(" ") + name + "=\"" + value + "\"";
    };
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE";
    // This is one of the key forms that import tries, so the file matches a league of the same
    // structure.
    text += attribute("type", league->get_schedule_key(-1, false, false).c_str());
    text += attribute("inter_league", league->rules_schedule_inter_league ? "1" : "0");
    text += attribute("balanced_games", league->rules_schedule_balanced ? "1" : "0");
    text += attribute("games_per_team", std::to_string(league->rules_schedule_games_per_team));
    if (league->rules_schedule_force_start_day)
        text += attribute("preferred_start_day", std::to_string(league->rules_schedule_preferred_start_day));
    text += ">\n\t<GAMES>\n";
    for (const SCHEDULED_GAME *game : games) {
        // Both stay 0 for an All-Star game, which has no team numbers to look up; check_items
        // accepts that for this type.
        int32_t away = 0;
        int32_t home = 0;
        if (game->game_type != GT_ALLSTAR) {
            away = number_of_team(game->away_team);
            home = number_of_team(game->home_team);
            // A game with an unknown team is reported and left out, and the rest of the file is
            // still written.
            if (away == 0 || home == 0) {
                error_msgbox("export_schedule - could not find team id");
                continue;
            }
        }
        // Counted in days, not by day of the year, so a season crossing the
        // new year from a leap year keeps its day numbers.
        const int32_t day = game->get_date().days_between(opening_day) + 1;
        if (day < 1)
            continue;   // before opening day (spring training): no day number an import takes
        text += "\t\t<GAME" + attribute("day", std::to_string(day)) + attribute("time", std::to_string(game->time)) +
                attribute("away", std::to_string(away)) + attribute("home", std::to_string(home));
        // The type is written only when it differs from a regular game, which keeps the common
        // lines short.
        if (game->game_type != GT_REGULAR)
            text += attribute("type", std::to_string(game->game_type));
        text += " />\n";
    }
    text += "\t</GAMES>\n</SCHEDULE>\n";
    const bool written = file->write_exact(text.data(), static_cast<int32_t>(text.size()));
    // The close stands first so that it also runs after a failed write; the other way round, &&
    // would skip it.
    return close_data_file(file) && written;
}
