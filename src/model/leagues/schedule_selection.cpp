// schedule_selection.cpp - a league's schedule from the ready-made schedule
// files of "$MYCUSTDATA/schedules" (the installed folder while that holds
// none), tried in a fixed order of names, and the re-planning of a new
// season. Every step is written to the program log under "Schedule".
#include "model/leagues/schedule_selection.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/schedule_file.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Finds a schedule for a league's season and puts its games into the world. A first load goes from
// the most specific file name to files that merely fit the league's structure and stops at the
// first import that works. For a later season alter_schedule looks for a different file, and
// failing that generates a schedule or reuses the last one with teams swapped inside their
// divisions and dates moved. SCHEDULE_SEARCH does the lookups and imports, and LOADED_FILES
// carries the names back to load_default_schedule, which stores them for the next season's
// comparison.
constexpr const char *SCHEDULE_SELECTION_LOG_TAG = "Schedule";
constexpr const char *SCHEDULE_ENDING = ".lsdl";
constexpr const char *MAJORS_PREFIX = "major_league_ml_c_";
constexpr int SCHEDULE_SELECTION_LOG_DATE_STYLE = 8;
// Historical leagues before this season get a generated schedule; in this season itself
// alter_schedule makes a first load instead of seeking an alternative.
constexpr int32_t FIRST_MODERN_SEASON = 1901;
// Passed as the sub league index; get_schedule_key takes a negative index to mean all sub leagues.
constexpr int32_t WHOLE_LEAGUE = -1;

// The text is joined straight to the league name, so callers begin it with their own " - ".
void schedule_selection_log_line(const LEAGUE &league, const std::string &text)
{
    add_to_log_file(SCHEDULE_SELECTION_LOG_TAG, ("League = " + std::string(league.name.c_str()) + text).c_str());
}

// The custom folder, made when missing; while it holds no schedule file the
// installed folder of the program's data stands in for it.
bool open_schedules_folder(FOLDER *folder)
{
    FOLDER custom;
    if (!custom.set("$MYCUSTDATA", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS)
        || !custom.enter_subfolder("schedules", true))
        return false;
    // The custom folder is set before the check for files, so it stays in use when the installed
    // folder cannot be opened. That case still returns true, and the later searches work on the
    // custom folder.
    folder->assign(custom);
    if (!get_next_file_name_with_prefix(custom, "", SCHEDULE_ENDING, "").is_empty())
        return true;
    FOLDER installed;
    if (installed.set_path("$MYAPPDATA/schedules", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
        folder->assign(installed);
    return true;
}

// For 1998 this gives major_league_ml_c_1998.lsdl, or major_league_ml_c_1998_ap.lsdl with
// historical lineups.
std::string majors_file_name(const LEAGUE &league, int32_t year)
{
    return MAJORS_PREFIX + std::to_string(year) + (league.use_historical_lineups ? "_ap" : "") + SCHEDULE_ENDING;
}

// name + "_" + short level name + "_c_", the file-name faults made "_".
std::string league_file_prefix(const LEAGUE &league)
{
    std::string prefix = std::string(league.name.c_str()) + "_" +
                         get_league_level_name(league.league_level, false).c_str() + "_c_";
    // make_valid_file_name edits a C string in place, so it gets a writable copy with its own
    // terminating zero.
    std::vector<char> text(prefix.begin(), prefix.end());
    text.push_back('\0');
    make_valid_file_name(text.data(), false);
    return text.data();
}

std::string schedule_selection_lower(const std::string &text)
{
    std::string result = text;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may have.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Bundles the league, which it does not own, with its own copy of the opened folder, so the steps
// below can look up and import files without passing both around.
class SCHEDULE_SEARCH {
public:
    SCHEDULE_SEARCH(LEAGUE *searched, const FOLDER &schedules) : league(searched), folder(schedules) {}

    // The file after previous among those beginning with prefix (the first
    // without previous); empty for none.
    std::string next(const std::string &prefix, const std::string &previous) const
    {
        return get_next_file_name_with_prefix(folder, prefix.c_str(), SCHEDULE_ENDING, previous.c_str()).c_str();
    }

    bool exists(const std::string &name) const { return folder.file_exists(name.c_str()); }

    bool import(const std::string &file, int32_t sub_league_index) const
    {
        SCHEDULE_IMPORTER importer(league->league_id, sub_league_index, folder, file.c_str(), league->world);
        return importer.import();
    }

    // The four key forms in order; the file of the first form that has one,
    // searched after previous.
    std::string find_by_key(int32_t sub_league_index, const std::string &previous) const
    {
        // Each pair is separators, then per division. For a balanced key of one sub league the
        // second flag changes nothing, so the last two forms repeat the first two.
        const bool forms[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
        for (const auto &form : forms) {
            const std::string key = league->get_schedule_key(sub_league_index, form[0], form[1]).c_str();
            // The key is used as a prefix, so a file name may carry more text after it.
            const std::string found = next(key, previous);
            if (!found.empty())
                return found;
        }
        return "";
    }

    std::string first_key(int32_t sub_league_index) const
    {
        return league->get_schedule_key(sub_league_index, false, false).c_str();
    }

private:
    LEAGUE *league;
    FOLDER folder;
};

// What a load attempt achieved. file_2 is filled when sub leagues have files of their own; loaded
// means the games are already in the world, not just that a file was found.
struct LOADED_FILES {
    std::string file_1;
    std::string file_2;
    bool loaded = false;
};

std::string sub_text(int32_t sub_league_index)
{
    return ", sub league = " + std::to_string(sub_league_index);
}

// Imports the file for the whole league or a sub league, logging the result.
bool import_logged(const LEAGUE &league, const SCHEDULE_SEARCH &search, const std::string &file,
                   int32_t sub_league_index, bool with_sub_league)
{
    // with_sub_league affects the log text alone; the import always gets the index.
    const bool imported = search.import(file, sub_league_index);
    const std::string tail = with_sub_league ? sub_text(sub_league_index) : "";
    if (imported)
        schedule_selection_log_line(league, " - loaded schedule from " + file + tail);
    else
        schedule_selection_log_line(league, " - tried to load schedule from " + file + ", but failed" + tail);
    return imported;
}

// A different file for the same league, or last season's historical one.
void find_alternative(LEAGUE *league, const SCHEDULE_SEARCH &search, LOADED_FILES *result)
{
    const std::string previous = league->schedule_file_1.c_str();
    const std::string prev_text = ". Previously used file = " + previous;
    // A league whose last schedule came from two files is not given an alternative here, since one
    // whole-league file would have to stand in for both.
    if (!previous.empty() && league->schedule_file_2.is_empty()) {
        // The search covers files sharing the previous name's base, starting after the previous
        // file.
        const std::string base = get_schedule_file_base(previous.c_str()).c_str();
        std::string candidate = search.next(base, previous);
        if (candidate.find("major_league") != std::string::npos)
            candidate = search.next(base, candidate);
        // Getting the previous file back means that there is no other one to switch to.
        if (candidate.empty() || candidate == schedule_selection_lower(previous)) {
            schedule_selection_log_line(*league, " - called by alter_schedule(), found no alternative schedule file" + prev_text);
        } else {
            schedule_selection_log_line(*league, " - called by alter_schedule(), found alternative schedule file " + candidate + prev_text);
            if (search.import(candidate, WHOLE_LEAGUE)) {
                schedule_selection_log_line(*league, " - called by alter_schedule(), loaded schedule from " + candidate + prev_text);
                result->file_1 = candidate;
                result->loaded = true;
            } else {
                schedule_selection_log_line(*league, " - called by alter_schedule(), tried to load schedule from " + candidate +
                                      ", but failed" + prev_text);
            }
        }
    }
    // Historical leagues have a second chance with the file of the season year, also when an
    // alternative was found but failed to import.
    if (result->loaded || !league->historical_league)
        return;
    const std::string name = majors_file_name(*league, league->season_year);
    schedule_selection_log_line(*league, " - called by alter_schedule(), found season year matching schedule file " + name + prev_text);
    if (search.import(name, WHOLE_LEAGUE)) {
        schedule_selection_log_line(*league, " - called by alter_schedule(), loaded schedule from " + name + prev_text);
        result->file_1 = name;
        result->loaded = true;
    } else {
        schedule_selection_log_line(*league, " - called by alter_schedule(), tried to load schedule from " + name + ", but failed" +
                              prev_text);
    }
}

// Tries just the first file with the prefix. If its import fails, the caller moves on to its next
// option instead of to the next file.
bool try_first_file(const LEAGUE &league, const SCHEDULE_SEARCH &search, const std::string &prefix,
                    bool with_sub_league, LOADED_FILES *result)
{
    const std::string file = search.next(prefix, "");
    if (file.empty()) {
        schedule_selection_log_line(league, " - found no schedule file with prefix = " + prefix);
        return false;
    }
    if (!import_logged(league, search, file, WHOLE_LEAGUE, with_sub_league))
        return false;
    result->file_1 = file;
    result->loaded = true;
    return true;
}

// Looks for a file by the structure key of the whole league. The log names the first key form,
// though all four were tried.
bool try_key_file(const LEAGUE &league, const SCHEDULE_SEARCH &search, LOADED_FILES *result)
{
    const std::string file = search.find_by_key(WHOLE_LEAGUE, "");
    if (file.empty()) {
        schedule_selection_log_line(league, " - found no schedule file with prefix = " + search.first_key(WHOLE_LEAGUE));
        return false;
    }
    if (!import_logged(league, search, file, WHOLE_LEAGUE, true))
        return false;
    result->file_1 = file;
    result->loaded = true;
    return true;
}

// Unlike the prefix searches this needs the exact file name, ending included.
bool try_named_file(const LEAGUE &league, const SCHEDULE_SEARCH &search, const std::string &file,
                    LOADED_FILES *result)
{
    if (!search.exists(file)) {
        schedule_selection_log_line(league, " - found no schedule file with prefix = " + file);
        return false;
    }
    if (!import_logged(league, search, file, WHOLE_LEAGUE, false))
        return false;
    result->file_1 = file;
    result->loaded = true;
    return true;
}

std::string two_schedules_text(bool two)
{
    return two ? " - use_two_schedules set to TRUE" : " - use_two_schedules set to FALSE";
}

// One file per sub league, each search starting after the file found for
// the one before, so sub leagues of one structure get different files.
bool try_sub_league_files(LEAGUE *league, const SCHEDULE_SEARCH &search, LOADED_FILES *result)
{
    std::string previous;
    int32_t imported = 0;
    std::vector<int32_t> filled;
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        const std::string file = search.find_by_key(s, previous);
        if (file.empty()) {
            schedule_selection_log_line(*league, " - found no schedule file with prefix = " + search.first_key(s));
            // The remaining sub leagues are still tried, and whatever they import is taken back
            // below if the total falls short.
            continue;
        }
        // Remembered before the import, so a file that fails for one sub league is not picked
        // again for the next.
        previous = file;
        if (!import_logged(*league, search, file, s, true))
            continue;
        ++imported;
        filled.push_back(s);
        (s == 1 ? result->file_2 : result->file_1) = file;
    }
    // With two sub leagues and one failure the count is 1, and control falls through to the
    // clean-up.
    if (imported == 2) {
        result->loaded = true;
        return true;
    }
    // A half-made schedule would be doubled by the next attempt's import.
    for (int32_t s : filled)
        league->clear_regular_schedule(s);
    // The names must go too: a later whole-league attempt sets file_1 alone, and a file_2 left
    // over here would be stored as part of that schedule.
    result->file_1.clear();
    result->file_2.clear();
    return false;
}

// Works through the options in order and returns at the first success. On failure result->loaded
// stays false, and the caller leaves the league's stored file names alone.
void first_load(LEAGUE *league, const SCHEDULE_SEARCH &search, LOADED_FILES *result)
{
    // Separate files per sub league make sense only when the sub leagues do not play each other.
    const bool two_schedules = league->sub_league_count() > 1 && !league->rules_schedule_inter_league;
    if (league->historical_league) {
        schedule_selection_log_line(*league, " - 1st option");
        schedule_selection_log_line(*league, " - use_two_schedules set to FALSE, since this is an historical league");
        // Takes historical_year, while the options below use the year of the start date. As a
        // prefix it also accepts names that go on after the year.
        const std::string prefix = MAJORS_PREFIX + std::to_string(league->historical_year) +
                                   (league->use_historical_lineups ? "_ap" : "");
        if (try_first_file(*league, search, prefix, true, result))
            return;
        schedule_selection_log_line(*league, " - 2nd option");
        if (try_key_file(*league, search, result))
            return;
    }
    const int32_t year = league->start_date.year;
    const std::string year_text = " - " + std::to_string(year);
    schedule_selection_log_line(*league, year_text + " - 3rd option with year");
    schedule_selection_log_line(*league, year_text + two_schedules_text(two_schedules));
    const std::string prefix = league_file_prefix(*league);
    if (try_named_file(*league, search, prefix + std::to_string(year) + SCHEDULE_ENDING, result))
        return;
    schedule_selection_log_line(*league, " - 3rd option without year");
    schedule_selection_log_line(*league, two_schedules_text(two_schedules));
    // Without the year in the prefix, a file made for another season is accepted as well.
    if (try_first_file(*league, search, prefix, false, result))
        return;
    if (league->league_level == LEAGUE_LEVEL_MAJOR) {
        schedule_selection_log_line(*league, year_text + " - option league level = majors, with year");
        schedule_selection_log_line(*league, year_text + two_schedules_text(two_schedules));
        if (try_named_file(*league, search, majors_file_name(*league, year), result))
            return;
    }
    if (league->sub_league_count() < 1)
        return;
    schedule_selection_log_line(*league, " - 4th option");
    // With no sub leagues the key would describe no teams, hence the return above. The loop makes
    // at most one attempt per sub league and ends on success.
    for (int32_t attempt = 1; attempt <= league->sub_league_count() && !result->loaded; ++attempt) {
        // With two separate schedules allowed and two sub leagues, attempt 1 wants a file for each
        // and attempt 2 settles for one file for the whole league. Where they are not allowed,
        // every attempt is for the whole league.
        const bool two = two_schedules && attempt != 2;
        schedule_selection_log_line(*league, " - attempt " + std::to_string(attempt) +
                              (two ? ", use_two_schedules set to TRUE" : ", use_two_schedules set to FALSE"));
        if (two) {
            try_sub_league_files(league, search, result);
        } else {
            if (!two_schedules)
                schedule_selection_log_line(*league, " - use_two_schedules set to FALSE");
            try_key_file(*league, search, result);
        }
    }
}

CALENDAR_DATE date_of(const SCHEDULED_GAME &game)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(game.month), CALENDAR_YEAR(game.year), CALENDAR_DAY(game.day));
    return date;
}

// Keeps the shuffle away from deleted slots, other leagues' games and other kinds of game such as
// spring training or playoffs.
bool is_live_regular_game(const LEAGUE &league, const SCHEDULED_GAME *game)
{
    return game && !game->deleted && game->game_type == GT_REGULAR && league.owns_game(*game);
}

// Each division's teams permuted at random.
std::map<int32_t, int32_t> mix_division_teams(const LEAGUE &league)
{
    // Maps each old team id to the id that takes over its games. Swapping inside a division keeps
    // the schedule's balance between division and other opponents.
    std::map<int32_t, int32_t> mapping;
    const DATABASE *database = league.world ? league.world->database : nullptr;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            std::vector<int32_t> ids;
            for (int32_t t = 0; division && t < division->team_count(); ++t) {
                const int32_t id = division->get_team_id(t);
                // A team the database does not know gets no entry, and shuffle_last_schedule then
                // deletes its games.
                if (database && database->get_team(id))
                    ids.push_back(id);
            }
            std::vector<int32_t> remaining = ids;
            for (int32_t id : ids) {
                const int count = static_cast<int>(remaining.size());
                // Draws a position from 1 to count. With 5 teams left a draw of 0 gives 1, while
                // the top draw would give 6 and is cut to 5.
                const int drawn = std::min(count, count * game_rand() / GAME_RAND_MAX + 1);
                mapping[id] = remaining[static_cast<size_t>(drawn - 1)];
                // Removing the drawn team makes the mapping one to one, so no team gets two
                // schedules. A team may draw itself.
                remaining.erase(remaining.begin() + (drawn - 1));
            }
        }
    }
    return mapping;
}

void shuffle_last_schedule(LEAGUE *league)
{
    if (!league->world)
        return;
    const std::map<int32_t, int32_t> mapping = mix_division_teams(*league);
    OWNED_PTRARRAY<SCHEDULED_GAME> &games = league->world->schedule;
    // The old first day must be known before any date is changed, which is why this takes a pass
    // of its own over the games.
    CALENDAR_DATE first_day;
    for (int32_t i = 0; i < games.count(); ++i) {
        const SCHEDULED_GAME *game = games.get(i);
        if (is_live_regular_game(*league, game) && (!first_day.is_set() || date_of(*game).is_before(first_day)))
            first_day = date_of(*game);
    }
    for (int32_t i = 0; i < games.count(); ++i) {
        SCHEDULED_GAME *game = games.get(i);
        if (!is_live_regular_game(*league, game))
            continue;
        const auto home = mapping.find(game->home_team);
        const auto away = mapping.find(game->away_team);
        // A team that has left the league's divisions since the schedule was made has no
        // successor, so the game cannot be kept.
        if (home == mapping.end() || away == mapping.end()) {
            game->deleted = 1;
            continue;
        }
        game->home_team = home->second;
        game->away_team = away->second;
        // Keeps each game's distance from the opening day: one played 10 days after the old first
        // day lands 10 days after the new start date. The start time is not drawn again, even if
        // the weekday changes.
        CALENDAR_DATE date = league->start_date;
        date.add_days(date_of(*game).days_between(first_day));
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
    }
}

void generate_new_schedule(LEAGUE *league)
{
    if (league->world)
        league->world->generate_schedule(league->league_id, league->rules_schedule_games_per_team,
                                         league->start_date, league->rules_schedule_typical_series,
                                         league->rules_schedule_balanced, league->rules_schedule_inter_league,
                                         GT_REGULAR, false);
}

// True also for a league directly below a historical one; parents further up are not looked at.
bool is_historical(const LEAGUE &league)
{
    if (league.historical_league)
        return true;
    if (league.parent_league_id <= 0 || !league.world || !league.world->database)
        return false;
    const LEAGUE *parent = league.world->database->get_league(league.parent_league_id);
    return parent && parent->historical_league;
}

} // namespace

VOND_STRING get_schedule_file_base(const char *file_name)
{
    const std::string name = schedule_selection_lower(file_name ? file_name : "");
    // Major_League_ml_c_1998.lsdl gives major_league_ml. A key-named file without "_c_" is cut at
    // its ending instead. A null name, or one with neither mark, gives an empty base.
    size_t cut = name.find("_c_");
    if (cut == std::string::npos)
        cut = name.find(SCHEDULE_ENDING);
    return VOND_STRING(cut == std::string::npos ? "" : name.substr(0, cut).c_str());
}

// Returns true once a file's games are in place and the league's records are updated. A false
// return leaves the stored file names and structure_changed as they were, so alter_schedule can
// fall back to other means.
bool LEAGUE::load_default_schedule(bool called_by_alter_schedule)
{
    FOLDER folder;
    if (!open_schedules_folder(&folder)) {
        error_msgbox("LEAGUE::load_default_schedule - could not create disk manager");
        return false;
    }
    const SCHEDULE_SEARCH search(this, folder);
    LOADED_FILES result;
    if (called_by_alter_schedule)
        find_alternative(this, search, &result);
    else
        first_load(this, search, &result);
    if (!result.loaded)
        return false;
    // Compares with last season's names, so it has to run before they are overwritten below. An
    // alternative load needs no such check, having already sought a different file.
    if (!called_by_alter_schedule &&
        ((!result.file_1.empty() && result.file_1 == schedule_selection_lower(schedule_file_1.c_str())) ||
         (!result.file_2.empty() && result.file_2 == schedule_selection_lower(schedule_file_2.c_str())))) {
        // File loading is switched off here, which stops alter_schedule from calling back into
        // this method. Skipping the historical check keeps an early season from replacing the file
        // just loaded by a generated schedule.
        alter_schedule(this, false, true);
        schedule_selection_log_line(*this, " - loaded same schedule file as prevoious season, had to call alter_schedule to mix teams");
    }
    schedule_file_1.set(result.file_1.c_str());
    schedule_file_2.set(result.file_2.c_str());
    structure_changed = 0;
    // Runs after the import and any mixing, when the games have their final dates.
    create_season_events(this, true);
    return true;
}

// Plans the league's next schedule. Control goes from a generated one for early historical
// seasons, through a file if allowed, to a generated one on request, and last to reshuffling the
// games already there.
void alter_schedule(LEAGUE *league, bool allow_file_load, bool skip_historical_check)
{
    if (!league)
        return;
    if (!skip_historical_check && is_historical(*league) && league->season_year < FIRST_MODERN_SEASON) {
        generate_new_schedule(league);
        return;
    }
    schedule_selection_log_line(*league, std::string(" - alter_schedule() has been called, loading schedule from file is ") +
                          (allow_file_load ? "ALLOWED" : "NOT allowed") + ", start_date = " +
                          get_date_text(SCHEDULE_SELECTION_LOG_DATE_STYLE, league->start_date).c_str());
    if (allow_file_load) {
        // Seasons before this one were generated, so there is no earlier file to find an
        // alternative to; the negated flag asks for a first load.
        const bool first = league->historical_league && league->season_year == FIRST_MODERN_SEASON;
        if (league->load_default_schedule(!first)) {
            schedule_selection_log_line(*league, " - alter_schedule() called load_default_schedule() which loaded an alternative "
                              "schedule file. Teams of each division will NOT be mixed randomly.");
            return;
        }
    }
    if (league->needs_new_schedule) {
        // The request holds for one schedule; with the flag cleared, the next call can reuse this
        // one by shuffling.
        league->needs_new_schedule = 0;
        generate_new_schedule(league);
        return;
    }
    schedule_selection_log_line(*league, " - alter_schedule() could not load default schedule (load_default_schedule() returned "
                      "FALSE). Teams of each division have been mixed randomly now.");
    shuffle_last_schedule(league);
    // The shuffle has moved the games to new dates, so the season's events are made again after
    // it.
    create_season_events(league, true);
}
