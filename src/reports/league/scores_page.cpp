// scores_page.cpp - the scoreboard of a league's day.
#include "reports/league/scores_page.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// The strip shows the page's day in the middle: seven days before it, the day itself at position
// 8, and seven after. Changing one of the two constants alone moves it off centre.
constexpr int STRIP_DAYS = 15;
constexpr int STRIP_BEFORE = 7;
// The box has thirteen inning columns. A longer game shows its last thirteen innings, see
// played_box.
constexpr int SHOWN_INNINGS = 13;
constexpr int SCORES_SPLIT_HOME = 1;
constexpr int SCORES_SPLIT_AWAY = 2;
constexpr int SCORES_GROUP_COUNT = 2;

// Packs a date into one number, so 9 March 2024 becomes 20240309. Comparing two keys compares the
// dates, and dividing by 10000 gives the year back, which last_year relies on. Years up to 32767
// fit an int32_t.
int32_t day_key(int year, int month, int day)
{
    return year * 10000 + month * 100 + day;
}

int32_t day_key(const CALENDAR_DATE &date)
{
    return day_key(date.year, date.month, date.day);
}

int32_t game_day_key(const SCHEDULED_GAME &game)
{
    return day_key(game.year, game.month, game.day);
}

// Pads with a zero, so 4 becomes "04". The dated file names and the links to them both use it, and
// they must agree.
std::string two_digits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// A team's abbreviation as page text.
std::string abbreviation_text(const TEAM &team)
{
    VOND_STRING text(team.abbr);
    text.escape_html();
    return text.c_str();
}

// A game's home-run lines: the player and his line of that game.
using HOME_RUN_LINE = std::pair<PLAYER *, const BASIC_BATTING_STATS *>;

// The two parts follow different rules: games_by_day holds what game_belongs_to_league accepts,
// while the latest game counts only games whose own league_id is this league's.
struct LEAGUE_GAMES_INDEX {
    std::map<int32_t, std::vector<SCHEDULED_GAME *>> games_by_day;   // schedule order
    bool has_latest = false;
    int32_t latest_key = 0;   // of the league's own games
    int latest_time = 0;
};

// Holds plain pointers to the world's games, players and batting lines and owns none of them. The
// index must be freed or rebuilt before any of those are removed or moved.
struct SCORES_INDEX {
    std::map<int32_t, LEAGUE_GAMES_INDEX> leagues;
    std::map<int32_t, std::vector<HOME_RUN_LINE>> home_runs_by_game;   // active player order
};

// Null means that no index is built, and pages then walk the world themselves. It is shared by all
// pages made between build_scores_page_index and free_scores_page_index.
std::unique_ptr<SCORES_INDEX> scores_index;

// Keeps the greatest pair of day and time seen so far. The first game is taken whatever its date,
// because has_latest is still false. After a game on 20240928 at 1305, one that day at 1905
// replaces it, and an equal one does not.
void note_latest(LEAGUE_GAMES_INDEX &league, const SCHEDULED_GAME &game)
{
    const int32_t key = game_day_key(game);
    if (!league.has_latest || key > league.latest_key || (key == league.latest_key && game.time > league.latest_time)) {
        league.has_latest = true;
        league.latest_key = key;
        league.latest_time = game.time;
    }
}

// What a page reads of the schedule and the players' lines: from the run's
// index when there is one, else walked over the world.
class SCORES_SOURCE {
public:
    // A league absent from an existing index gets empty_league rather than null, so it reads as
    // having no games instead of starting a walk. The pointer may thus aim into this very object,
    // and a copy would still point at the original's member.
    SCORES_SOURCE(const DATABASE &database, const WORLD &world, int32_t league_id)
        : database(database), world(world), league_id(league_id)
    {
        if (scores_index) {
            auto found = scores_index->leagues.find(league_id);
            indexed = found != scores_index->leagues.end() ? &found->second : &empty_league;
        }
    }

    // Returns a list of its own, so the caller may sort or filter it without touching the index. A
    // day without games gives an empty list.
    std::vector<SCHEDULED_GAME *> games_on(const CALENDAR_DATE &date) const
    {
        if (indexed) {
            auto found = indexed->games_by_day.find(day_key(date));
            return found != indexed->games_by_day.end() ? found->second : std::vector<SCHEDULED_GAME *>{};
        }
        PTRARRAY list;
        world.get_scheduled_games_on_date(&list, league_id, date);
        std::vector<SCHEDULED_GAME *> games;
        for (int32_t i = 0; i < list.count(); ++i)
            games.push_back(static_cast<SCHEDULED_GAME *>(list.get(i)));
        return games;
    }

    int count_on(const CALENDAR_DATE &date) const
    {
        if (indexed)
            return static_cast<int>(games_on(date).size());
        return world.count_games_on_date(league_id, date);
    }

    // The year of the later of the league's latest game and the current day.
    int last_year() const
    {
        // Without an index, the league's latest game is gathered here by the same note_latest the
        // index uses, so both ways give the same year.
        LEAGUE_GAMES_INDEX walked;
        const LEAGUE_GAMES_INDEX *latest = indexed;
        if (!latest) {
            for (int32_t i = 0; i < world.schedule.count(); ++i) {
                const SCHEDULED_GAME &game = *world.schedule.get(i);
                if (!game.deleted && game.league_id == league_id)
                    note_latest(walked, game);
            }
            latest = &walked;
        }
        // A league with no games of its own ends at the current year.
        const int current_year = world.current_date.year;
        if (!latest->has_latest)
            return current_year;
        const int32_t current_key = day_key(world.current_date);
        // The clock is put in the form it is compared with, hour times 100 plus minute: 19:05
        // becomes 1905.
        const int current_time = world.current_date.hour * 100 + world.current_date.minute;
        const bool game_later = latest->latest_key > current_key
                                || (latest->latest_key == current_key && latest->latest_time > current_time);
        // With a latest game on 20250330 and a current day in October 2024 the answer is 2025.
        // Once that game has passed, it is the current year.
        return game_later ? latest->latest_key / 10000 : current_year;
    }

    // Both ways go through active_players in order and keep only lines with a home run, so the
    // note lists the hitters in the same order with or without the index. The fallback reads every
    // active player's lines for each game asked about.
    std::vector<HOME_RUN_LINE> home_runs_of(const SCHEDULED_GAME &game) const
    {
        if (scores_index) {
            auto found = scores_index->home_runs_by_game.find(game.game_id);
            return found != scores_index->home_runs_by_game.end() ? found->second : std::vector<HOME_RUN_LINE>{};
        }
        std::vector<HOME_RUN_LINE> lines;
        for (PLAYER *player : database.active_players)
            for (int32_t i = 0; i < player->game_batting_lines.count(); ++i) {
                const BASIC_BATTING_STATS *line = player->game_batting_lines.get(i);
                if (line && line->game_id == game.game_id && line->hr > 0)
                    lines.emplace_back(player, line);
            }
        return lines;
    }

private:
    const DATABASE &database;
    const WORLD &world;
    int32_t league_id;
    // Null only when there is no index at all, which is what the methods above test before walking
    // the world.
    const LEAGUE_GAMES_INDEX *indexed = nullptr;
    LEAGUE_GAMES_INDEX empty_league;
};

// The date along with its parts as plain ints, ready for arithmetic and for building file names.
struct PAGE_DATE {
    CALENDAR_DATE date;
    int year = 0;
    int month = 0;
    int day = 0;
};

// The arguments when they are a calendar date, else the current game day.
PAGE_DATE page_date(const WORLD &world, int32_t year, int32_t month, int32_t day)
{
    PAGE_DATE result;
    // The order of the tests matters: month and year are checked before get_days_in_month is asked
    // about them. 29 February 2023 fails on the day and gives the current date, as do the zeros of
    // a call without a date.
    const bool valid = month >= 1 && month <= 12 && year >= 1 && year <= 32767 && day >= 1
                       && day <= get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month));
    if (valid)
        result.date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    else
        result.date = world.current_date;
    // The parts are read back from the chosen date, not from the arguments, so they agree with it
    // after the fallback too.
    result.year = result.date.year;
    result.month = result.date.month;
    result.day = result.date.day;
    return result;
}

// A zero in any of the three gives the league's undated page. Otherwise 2024, 4, 7 ends in
// "_scores_2024_04_07.html". The name follows the arguments even where page_date falls back to the
// current day.
std::string scores_file_name(int32_t league_id, int32_t year, int32_t month, int32_t day)
{
    if (year == 0 || month == 0 || day == 0)
        return league_page_file_name(league_id, "_scores.html");
    return league_page_file_name(league_id, ("_scores_" + std::to_string(year) + "_" + two_digits(month) + "_"
                                             + two_digits(day) + ".html").c_str());
}

// Fills the page for one league and one day. An object is meant for a single fill, since
// starters_asked keeps counting and a second fill would ask for later starters.
class SCORES_PAGE {
public:
    SCORES_PAGE(DATABASE &database, const WORLD &world, LEAGUE &league, const PAGE_DATE &date)
        : database(database), world(world), league(league), date(date), source(database, world, league.league_id)
    {
    }

    void fill(TEMPLATES_ENGINE &page);

private:
    void set_strip(TEMPLATES_ENGINE &page);
    void set_selectors(TEMPLATES_ENGINE &page);
    std::string options(int first, int last, int current, bool month_names);
    void set_games(TEMPLATES_ENGINE &page);
    void append_group(int group, const std::vector<SCHEDULED_GAME *> &games, std::string *out);
    std::string played_box(const SCHEDULED_GAME &game, TEAM &away, TEAM &home);
    void set_inning_row(TEMPLATES_ENGINE &box, const SCHEDULED_GAME &game, int side, const TEAM &team, int first);
    std::string game_notes(const SCHEDULED_GAME &game, const TEAM &away, const TEAM &home);
    std::string pitcher_note(const SCHEDULED_GAME &game, const char *mark, int32_t player_id);
    std::string home_run_note(const SCHEDULED_GAME &game, const TEAM &away, const TEAM &home);
    std::string scheduled_box(const SCHEDULED_GAME &game, TEAM &away, TEAM &home);
    std::string starter_part(TEAM &team);

    DATABASE &database;
    const WORLD &world;
    LEAGUE &league;
    PAGE_DATE date;
    SCORES_SOURCE source;
    // Each team's games on the page already given a probable starter, so
    // that a team's second game of the day asks for the next day's.
    std::map<int32_t, int> starters_asked;
};

void SCORES_PAGE::fill(TEMPLATES_ENGINE &page)
{
    set_strip(page);
    set_selectors(page);
    const std::string league_id = std::to_string(league.league_id);
    const std::string year = std::to_string(date.year);
    page.set_token("CURRENT_DATE", format_date(date.date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr));
    // In each of the three addresses the word TOKEN stands in place of the one part the selector
    // changes, while the other two parts stay at the page's date. The single quotes belong to the
    // value.
    page.set_token("DAYURL",
                   ("'../leagues/league_" + league_id + "_scores_" + year + "_" + two_digits(date.month)
                    + "_TOKEN.html'").c_str());
    page.set_token("MONTHURL",
                   ("'../leagues/league_" + league_id + "_scores_" + year + "_TOKEN_" + two_digits(date.day)
                    + ".html'").c_str());
    page.set_token("YEARURL", ("'../leagues/league_" + league_id + "_scores_TOKEN_" + two_digits(date.month) + "_"
                               + two_digits(date.day) + ".html'").c_str());
    const std::string title = std::string("Scoreboard: ")
                              + format_date(date.date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr);
    page.set_text_token("TITLE_upper", report_upper_case(title.c_str()).c_str());
    set_games(page);
}

// Builds three rows side by side, weekday, date and number of games, with one cell per day in
// each. Every pass must add exactly one cell to each row, or the columns no longer line up.
void SCORES_PAGE::set_strip(TEMPLATES_ENGINE &page)
{
    std::string weekdays, dates, counts;
    CALENDAR_DATE day = date.date;
    day.subtract_days(STRIP_BEFORE);
    // Asked once before the loop, because without an index each call walks the whole schedule.
    const int last_year = source.last_year();
    for (int position = 1; position <= STRIP_DAYS; ++position, day.add_days(1)) {
        // Position 8 is the page's own day. It uses the "_current" templates and gets no link
        // values, as the page need not link to itself.
        const bool current = position == STRIP_BEFORE + 1;
        const char *suffix = current ? "_current.tpl" : ".tpl";
        TEMPLATES_ENGINE &weekday =
            league_page_template(("league_scores_page_day_of_week_line" + std::string(suffix)).c_str());
        weekday.set_token("DAY_OF_WEEK", get_weekday_name(day, false).c_str());
        append_filled_piece(&weekday, &weekdays);
        TEMPLATES_ENGINE &date_cell =
            league_page_template(("league_scores_page_date_line" + std::string(suffix)).c_str());
        date_cell.set_token("DATE_VALUE", std::to_string(day.day).c_str());
        if (!current) {
            date_cell.set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
            date_cell.set_token("YEAR", std::to_string(day.year).c_str());
            date_cell.set_token("MONTH", two_digits(day.month).c_str());
            date_cell.set_token("DAY", two_digits(day.day).c_str());
        }
        // The run writes the days from the season's 1 January through the
        // year of the league's last scheduled game (next season's, once it
        // is made): a day outside them links nothing.
        if (!current && (day.year < league.season_year || day.year > last_year)) {
            // The cell is filled into a string of its own first. drop_first_link takes the first
            // link it finds, and in the collected row that would be the link of an earlier day.
            std::string cell;
            append_filled_piece(&date_cell, &cell);
            drop_first_link(&cell);
            dates += cell;
        } else {
            append_filled_piece(&date_cell, &dates);
        }
        TEMPLATES_ENGINE &games = league_page_template(("league_scores_page_games_line" + std::string(suffix)).c_str());
        games.set_token("GAMES_VALUE", std::to_string(source.count_on(day)).c_str());
        append_filled_piece(&games, &counts);
    }
    page.set_token("DAY_OF_WEEK_LINE", weekdays.c_str());
    page.set_token("DATE_LINE", dates.c_str());
    page.set_token("GAMES_LINE", counts.c_str());
}

// Both ends are included. If the current value lies outside the range no item is marked, and if
// first is above last the result is empty.
std::string SCORES_PAGE::options(int first, int last, int current, bool month_names)
{
    std::string out;
    for (int value = first; value <= last; ++value) {
        TEMPLATES_ENGINE &item = league_page_template(value == current ? "league_scores_page_option_item_current.tpl"
                                                                         : "league_scores_page_option_item.tpl");
        item.set_token("VALUE", std::to_string(value).c_str());
        item.set_token("TEXT", month_names ? get_month_name(value, true).c_str() : std::to_string(value).c_str());
        append_filled_piece(&item, &out);
    }
    return out;
}

void SCORES_PAGE::set_selectors(TEMPLATES_ENGINE &page)
{
    // The days run to 31 whatever the page's month is.
    page.set_token("OPTIONS_DATE", options(1, 31, date.day, false).c_str());
    page.set_token("OPTIONS_MONTH", options(1, 12, date.month, true).c_str());
    const int last_year = source.last_year();
    // The smaller of the two years keeps the list from being empty when the season's year lies
    // beyond last_year: season 2025 with last year 2024 gives the single option 2024.
    const int first_year = std::min(static_cast<int>(static_cast<uint16_t>(league.season_year)), last_year);
    page.set_token("OPTIONS_YEAR", options(first_year, last_year, date.year, false).c_str());
}

// Collects the day's games into two groups by the home team's sub-league, sorts them by start and
// writes each group that has games. Games without a record, or with an unknown team, are logged
// and left out here, so append_group can look up both teams without a test.
void SCORES_PAGE::set_games(TEMPLATES_ENGINE &page)
{
    std::vector<SCHEDULED_GAME *> groups[SCORES_GROUP_COUNT];
    for (SCHEDULED_GAME *game : source.games_on(date.date)) {
        if (!game) {
            silent_error_msg("make_league_scores_page - game not found");
            continue;
        }
        const TEAM *home = database.get_team(game->home_team);
        if (!home || !database.get_team(game->away_team)) {
            silent_error_msg("make_league_scores_page - team not found");
            continue;
        }
        // Sub-league 0 is the first group, and any other id goes to the second. Only the home team
        // decides, so a game between sub-leagues appears once.
        groups[home->sub_league_id == 0 ? 0 : 1].push_back(game);
    }
    // All games of the list share the page's date.
    for (std::vector<SCHEDULED_GAME *> &group : groups)
        std::stable_sort(group.begin(), group.end(), [](const SCHEDULED_GAME *a, const SCHEDULED_GAME *b) {
            return a->get_start_time_in_zone(0) < b->get_start_time_in_zone(0);
        });
    // A group is shown only if the league has a sub-league for it. With one sub-league the second
    // group is emptied, and with none both are.
    if (league.sub_league_count() < 2)
        groups[1].clear();
    if (league.sub_league_count() < 1)
        groups[0].clear();
    std::string content;
    for (int group = 0; group < SCORES_GROUP_COUNT; ++group)
        if (!groups[group].empty())
            append_group(group, groups[group], &content);
    page.set_token("CONTENT", content.c_str());
}

// Writes a header, the games two to a row, and a footer. Five games make two full rows and a third
// with only its first place filled.
void SCORES_PAGE::append_group(int group, const std::vector<SCHEDULED_GAME *> &games, std::string *out)
{
    const SUB_LEAGUE *sub_league = league.get_sub_league(group);
    if (!sub_league) {
        silent_error_msg("make_league_scores_page - sub_league not found");
        return;
    }
    TEMPLATES_ENGINE &header = league_page_template("league_scores_page_sub_league_header.tpl");
    header.set_text_token("SUBLEAGUE_TITLE", sub_league->name.c_str());
    header.set_text_token("SUBLEAGUE_TITLE_UPPER", report_upper_case(sub_league->name.c_str()).c_str());
    append_filled_piece(&header, out);
    TEMPLATES_ENGINE &line = league_page_template("league_scores_page_sub_league_line.tpl");
    // The place last filled in the current row: 0 for a fresh row, 1 or 2 after a game. It picks
    // the GAME_ and LINKS_ tokens.
    int slot = 0;
    for (const SCHEDULED_GAME *game : games) {
        ++slot;
        TEAM &away = *database.get_team(game->away_team);
        TEAM &home = *database.get_team(game->home_team);
        const std::string number = std::to_string(slot);
        if (game->played) {
            line.set_token(("GAME_" + number).c_str(), played_box(*game, away, home).c_str());
            TEMPLATES_ENGINE &links = league_page_template("league_scores_page_sub_league_line_links.tpl");
            links.set_token("GAME_ID", std::to_string(game->game_id).c_str());
            std::string links_text;
            append_filled_piece(&links, &links_text);
            line.set_token(("LINKS_" + number).c_str(), links_text.c_str());
        } else {
            line.set_token(("GAME_" + number).c_str(), scheduled_box(*game, away, home).c_str());
        }
        if (slot == 2) {
            append_filled_piece(&line, out);
            // Without clearing, a half-filled last row would repeat the second game of the row
            // before, and a game not yet played, which sets no LINKS_ token, would show an earlier
            // game's links.
            line.clear_token_values();
            slot = 0;
        }
    }
    if (slot == 1)
        append_filled_piece(&line, out);
    // Cleared once more because the same template is fetched again for the next group.
    line.clear_token_values();
    append_filled_piece(&league_page_template("league_scores_page_sub_league_footer.tpl"), out);
}

std::string SCORES_PAGE::played_box(const SCHEDULED_GAME &game, TEAM &away, TEAM &home)
{
    TEMPLATES_ENGINE &box = league_page_template("league_scores_page_game_table_small.tpl");
    const int innings = game.innings;
    // A game of 15 innings starts at 15 - 12 = 3 and shows innings 3 to 15. One of 9 starts at 1
    // and leaves columns 10 to 13 blank. Both team rows get the same start, so they match the
    // header.
    const int first = innings > SHOWN_INNINGS ? innings - (SHOWN_INNINGS - 1) : 1;
    set_inning_row(box, game, 0, away, first);
    set_inning_row(box, game, 1, home, first);
    for (int column = 1; column <= SHOWN_INNINGS; ++column) {
        const int inning = first + column - 1;
        box.set_token(("INNING_T_" + std::to_string(column)).c_str(),
                      inning <= innings ? std::to_string(inning).c_str() : "&#160;");
    }
    box.set_token("INNING_T_R", "R");
    box.set_token("INNING_T_H", "H");
    box.set_token("INNING_T_E", "E");
    box.set_token("GAME_NOTES", game_notes(game, away, home).c_str());
    std::string text;
    append_filled_piece(&box, &text);
    return text;
}

// Writes one team's row of the line score, side 0 for the away team and 1 for the home team. The
// side also indexes inning_runs, so it must agree with the team passed in.
void SCORES_PAGE::set_inning_row(TEMPLATES_ENGINE &box, const SCHEDULED_GAME &game, int side, const TEAM &team,
                                 int first)
{
    const char *side_name = side == 0 ? "AWAY" : "HOME";
    box.set_image_token(REPORT_TEAM_LOGO_FOLDER, team.logo_file.c_str(),
                        (std::string("TEAM_LOGO_") + side_name + "_").c_str());
    const int runs = side == 0 ? game.runs0 : game.runs1;
    const int other_runs = side == 0 ? game.runs1 : game.runs0;
    // True for the winning side only. It chooses the row's template and is also needed for the "X"
    // below; in a tie both rows use the first template.
    const bool more = runs > other_runs;
    TEMPLATES_ENGINE &row =
        league_page_template(more ? "league_scores_page_inning_line2.tpl" : "league_scores_page_inning_line1.tpl");
    row.set_token("TEAM_ID", std::to_string(team.team_id).c_str());
    row.set_text_token("TEAM_ABBR", team.name.c_str());
    const int innings = game.innings;
    for (int column = 1; column <= SHOWN_INNINGS; ++column) {
        const int inning = first + column - 1;
        const std::string number = std::to_string(column);
        row.set_token(("INNING_C_" + number).c_str(), "");
        std::string value = "&#160;";
        // The second test keeps the index inside the innings the game record stores. Innings
        // played beyond that number show a blank, while their runs still count in the total.
        if (inning <= innings && inning <= SCHEDULED_GAME_INNINGS) {
            const int scored = game.inning_runs[side][inning - 1];
            // The home team that won without batting in the last inning.
            value = side == 1 && inning == innings && more && scored == 0 ? "X" : std::to_string(scored);
        }
        row.set_token(("INNING_" + number).c_str(), value.c_str());
    }
    row.set_token("INNING_C_R", " grey bold");
    row.set_token("INNING_C_H", "");
    row.set_token("INNING_C_E", "");
    row.set_token("INNING_R", std::to_string(runs).c_str());
    row.set_token("INNING_H", std::to_string(side == 0 ? game.hits0 : game.hits1).c_str());
    row.set_token("INNING_E", std::to_string(side == 0 ? game.errors0 : game.errors1).c_str());
    std::string text;
    // The row is filled into its own string so that the link dropped for an All-Star team is this
    // row's.
    append_filled_piece(&row, &text);
    // The All-Star teams have no team pages.
    if (team.allstar_team)
        drop_first_link(&text);
    box.set_token((std::string("INNING_LINE1_") + side_name + "_TEAM").c_str(), text.c_str());
}

// Gives the mark, the pitcher's link and his record, or an empty string when there is no such
// pitcher, as in a game without a save. Leagues with stats_detail below 1 get the name without the
// record.
std::string SCORES_PAGE::pitcher_note(const SCHEDULED_GAME &game, const char *mark, int32_t player_id)
{
    PLAYER *pitcher = player_id > 0 ? database.get_player(player_id) : nullptr;
    if (!pitcher)
        return "";
    std::string note = std::string(mark) + ": " + get_person_html_link(*pitcher).c_str();
    const bool save = mark[0] == 'S';
    if (league.stats_detail >= 1) {
        // This call sets the pitcher's shared pitching_totals, so they must be read at once,
        // before another calculation replaces them.
        pitcher->sum_game_pitching_lines_until(game, game.league_id);
        const PITCHING_STATS &totals = pitcher->pitching_totals;
        note += " (" + (save ? std::to_string(totals.s) : won_lost_text(totals.w, totals.l)) + ")";
    }
    // The save comes last in game_notes and needs no space after it; the other two do.
    return save ? note : note + " ";
}

// Lists the hitters by team, each with his home runs in this game if more than one, then his total
// in brackets. Two in the game and a total of 15 read "2 (15)" after the name.
std::string SCORES_PAGE::home_run_note(const SCHEDULED_GAME &game, const TEAM &away, const TEAM &home)
{
    if (league.stats_detail < 1)
        return "None";
    std::string lists[2];
    for (const auto &[player, line] : source.home_runs_of(game)) {
        // Sets the player's shared batting_totals, which are read a few lines below for the number
        // in brackets.
        player->sum_game_batting_lines_until(game, league.league_id);
        // A line whose team is not the away team counts for the home team.
        const int side = line->team_id == away.team_id ? 0 : 1;
        std::string &list = lists[side];
        // The first hitter of a side brings the team's abbreviation, and later ones only a comma.
        list += list.empty() ? abbreviation_text(side == 0 ? away : home) + ": " : ", ";
        list += get_person_html_link(*player).c_str();
        list += " ";
        if (line->hr > 1)
            list += std::to_string(line->hr) + " ";
        list += "(" + std::to_string(player->batting_totals.hr) + ")";
    }
    // With one side empty, joining the two strings gives just the other side, without the
    // separating spaces.
    if (lists[0].empty() || lists[1].empty())
        return lists[0].empty() && lists[1].empty() ? "None" : lists[0] + lists[1];
    return lists[0] + "  " + lists[1];
}

// Puts the recap, if there is one, on its own line, then the pitchers, then the home runs. The
// order of the three pitcher calls fixes the spacing, since only the save adds no space.
std::string SCORES_PAGE::game_notes(const SCHEDULED_GAME &game, const TEAM &away, const TEAM &home)
{
    std::string notes;
    if (!game.recap.is_empty())
        notes += std::string(game.recap.c_str()) + "<br>";
    notes += pitcher_note(game, "W", game.winning_pitcher);
    notes += pitcher_note(game, "L", game.losing_pitcher);
    notes += pitcher_note(game, "S", game.save_pitcher);
    return notes + "<br>HR - " + home_run_note(game, away, home);
}

std::string SCORES_PAGE::starter_part(TEAM &team)
{
    // A team seen for the first time starts at 0. Its first unplayed game on the page asks for
    // starter 0 and its second for starter 1. Played games do not come here and do not count.
    int &asked = starters_asked[team.team_id];
    const int32_t starter_id = team.get_probable_starter(asked++);
    std::string part = abbreviation_text(team) + ": ";
    PLAYER *starter = starter_id > 0 ? database.get_player(starter_id) : nullptr;
    // Without a starter the line ends after the abbreviation and colon, so the team still has its
    // place in the notes.
    if (!starter)
        return part;
    // Fills pitching_totals, from which the won-lost record and the ERA are taken straight after.
    starter->calc_season_pitching_stats(league.league_id, 0, 0, 1, -1);
    const PITCHING_STATS &totals = starter->pitching_totals;
    return part + get_person_html_link(*starter).c_str() + " (" + won_lost_text(totals.w, totals.l) + ", "
           + double_to_string(totals.era, 2).c_str() + " ERA)";
}

std::string SCORES_PAGE::scheduled_box(const SCHEDULED_GAME &game, TEAM &away, TEAM &home)
{
    TEMPLATES_ENGINE &box = league_page_template("league_scores_page_scheduled_game_table.tpl");
    box.set_token("GAME_TIME", get_game_time_text(static_cast<int16_t>(game.time), true).c_str());
    // One pass per team. Each ties the token ending to the team and its split, so the away team
    // shows its overall record with its road record, and the home team its own with the home
    // record.
    for (const auto &[side, team, split, label] : {std::tuple{"AWAY", &away, SCORES_SPLIT_AWAY, ", On Road: "},
                                                   std::tuple{"HOME", &home, SCORES_SPLIT_HOME, ", At Home: "}}) {
        box.set_image_token(REPORT_TEAM_LOGO_FOLDER, team->logo_file.c_str(),
                            (std::string("TEAM_LOGO_") + side + "_").c_str());
        box.set_token((std::string("TEAM_NAME_") + side).c_str(), team->get_html_link(true).c_str());
        TEAM_SEASON_RECORD record;
        team->compute_split_record(&record, GT_REGULAR, split, 0, nullptr);
        box.set_token((std::string("TEAM_STATS_") + side).c_str(),
                      (won_lost_text(team->w, team->l) + label + won_lost_text(record.w, record.l)).c_str());
    }
    const std::string notes = starter_part(away) + "<br>" + starter_part(home);
    // Probable starters appear only when the game falls on the world's current day. For other days
    // the GAME_NOTES token is not set.
    if (game.get_date().same_day(world.current_date))
        box.set_token("GAME_NOTES", notes.c_str());
    std::string text;
    append_filled_piece(&box, &text);
    return text;
}

}   // namespace

// Makes one page. The name comes from the arguments and the content from the date page_date
// settles on. Without a database or world the piece buffer is emptied and the name is returned,
// though nothing was written.
std::string make_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day)
{
    std::string file_name = scores_file_name(league_id, year, month, day);
    DATABASE *database = app_state.database;
    const WORLD *world = database ? database->world.get() : nullptr;
    if (!world) {
        report_piece_buffer().clear();
        return file_name;
    }
    const PAGE_DATE date = page_date(*world, year, month, day);
    const LEAGUE_PAGE page{file_name, "league_scores_page.tpl",
                           std::string("Scoreboard: ")
                               + format_date(date.date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr)};
    // The page object lives only for this callback, so its count of starters begins afresh with
    // every page.
    return write_league_page(league_id, page, [&](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        SCORES_PAGE(*database, *world, league, date).fill(engine);
    });
}

// Walks the schedule once per league and the batting lines once, so that pages made afterwards
// only look things up. Later changes to games or lines do not reach the index until it is built
// again.
void build_scores_page_index()
{
    // The old index goes first, so when there is no world none is left behind pointing at old
    // data.
    free_scores_page_index();
    DATABASE *database = app_state.database;
    const WORLD *world = database ? database->world.get() : nullptr;
    if (!world)
        return;
    auto index = std::make_unique<SCORES_INDEX>();
    for (int32_t l = 0; l < world->leagues.count(); ++l) {
        const LEAGUE *league = world->leagues.get(l);
        if (!league)
            continue;
        // Makes the entry even if the league turns out to have no games.
        LEAGUE_GAMES_INDEX &games = index->leagues[league->league_id];
        for (int32_t i = 0; i < world->schedule.count(); ++i) {
            SCHEDULED_GAME *game = world->schedule.get(i);
            if (game->deleted)
                continue;
            // The two tests are separate on purpose of the data: a game may be listed on a
            // league's day without carrying that league's id, and then it does not move the
            // league's latest game.
            if (game->league_id == league->league_id)
                note_latest(games, *game);
            if (world->game_belongs_to_league(*game, league->league_id))
                games.games_by_day[game_day_key(*game)].push_back(game);
        }
    }
    for (PLAYER *player : database->active_players)
        for (int32_t i = 0; i < player->game_batting_lines.count(); ++i) {
            const BASIC_BATTING_STATS *line = player->game_batting_lines.get(i);
            if (line && line->hr > 0)
                index->home_runs_by_game[line->game_id].emplace_back(player, line);
        }
    // Put in place only when complete, so a page never reads a half-built index.
    scores_index = std::move(index);
}

// Afterwards pages walk the world again. Calling it with no index does nothing.
void free_scores_page_index()
{
    scores_index.reset();
}

bool has_scores_page_index()
{
    return scores_index != nullptr;
}
