// reports_set_history.cpp - which history pages a report run writes for
// one league, in order: indexes, registers by letter, leaderboards, awards,
// the text archives of every season, team histories, sub-league seasons.
#include "reports/engine/reports_set.h"

#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_page_writers.h"
#include "ui/game/progress_dialog.h"

namespace {

// Turns one league's history into a long series of page requests, each handed to page_step with
// the folder code 'h'. history_pages leads: it asks for the league-wide pages, works out the range
// of seasons, then passes that range to the team and sub-league methods. Two kinds of request are
// built: those with a history type go to the history dispatcher, while the text archives carry
// only a key. The loops don't test whether the run was stopped; page_step calls no writer once it
// has ended, so they simply run out.
constexpr int32_t LEADERBOARD_CATEGORY_COUNT = 12;
// Indexed by category number, so the order of the keys matters: category 0 is switched by key 77,
// category 2 by key 72.
constexpr int32_t LEADERBOARD_CATEGORY_KEYS[LEADERBOARD_CATEGORY_COUNT] = {77, 81, 72, 69, 70, 71,
                                                                           76, 74, 73, 75, 78, 68};
constexpr int32_t TEAMS_CATEGORY = 1;
constexpr int32_t ACCOMPLISHMENT_COUNT = 11;

// A history page of a type; the key is the one that switches it.
REPORT_PAGE_REQUEST history_request(int32_t key, int32_t type, int32_t league_id)
{
    // Fields not set here keep their defaults, mostly -1, and the caller fills in those its page
    // needs. A type of 0 or more makes write_report_page choose the history dispatcher whatever
    // the key is; the key then only decides whether the page is wanted.
    REPORT_PAGE_REQUEST request;
    request.key = key;
    request.history_type = type;
    request.league_id = league_id;
    return request;
}

// The statistic codes of the leaderboards: 101-120, 201-224, 301-315.
template <typename VISIT> void for_each_statistic_code(VISIT visit)
{
    // Both ends are included, which makes 20 + 24 + 15 = 59 codes.
    for (const auto &[first, last] : {std::pair{101, 120}, std::pair{201, 224}, std::pair{301, 315}})
        for (int32_t code = first; code <= last; ++code)
            visit(code);
}

} // namespace

void REPORTS_SET::history_pages(const REPORTS_SET_ITEM &item)
{
    const LEAGUE &league = *item.league;
    const int32_t id = league.league_id;
    step_progress_bar_dialog();
    // Set before show_progress, which puts this text and the listed count into the dialog.
    step_text.set((std::string("History ") + item.name.c_str()).c_str());
    show_progress();

    // Indexes; the index of every league has no league.
    page_step(history_request(9, 52, -1), 'h');
    page_step(history_request(7, 60, id), 'h');
    page_step(history_request(8, 75, id), 'h');
    page_step(history_request(5, 85, id), 'h');
    page_step(history_request(6, 86, id), 'h');

    // One page for each letter and register, 26 times 3 = 78 requests, whether or not a name
    // begins with that letter.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        for (const auto &[key, type] : {std::pair{11, 61}, std::pair{10, 62}, std::pair{87, 63}}) {
            REPORT_PAGE_REQUEST request = history_request(key, type, id);
            request.letter = std::string(1, letter);
            page_step(request, 'h');
        }

    // Category 1 is the teams': its pages are the team leaderboards below,
    // one per sub league.
    for (int32_t category = 0; category < LEADERBOARD_CATEGORY_COUNT; ++category) {
        // A category page needs two keys: the category's own, tested here, and the one in the
        // request, tested by page_step. A page of category 2 with type 54 thus needs keys 72 and
        // 82.
        if (category == TEAMS_CATEGORY || !key_on(LEADERBOARD_CATEGORY_KEYS[category]))
            continue;
        for (int32_t s = 0; s < league.sub_leagues.count(); ++s) {
            REPORT_PAGE_REQUEST request = history_request(82, 54, id);
            request.sub_league = s;
            request.category = category;
            page_step(request, 'h');
        }
        // Two pages for each code, so 118 for a category. With two sub leagues, whose pages come
        // from the loop above, a category that is on asks for 120.
        for_each_statistic_code([&](int32_t code) {
            for (const auto &[key, type] : {std::pair{80, 55}, std::pair{79, 56}}) {
                REPORT_PAGE_REQUEST request = history_request(key, type, id);
                request.category = category;
                request.code = code;
                page_step(request, 'h');
            }
        });
    }
    // Tested once here to spare the loop; page_step looks at the same key again.
    if (key_on(REPORT_KEY_TEAM_LEADERBOARDS))
        for (int32_t s = 0; s < league.sub_leagues.count(); ++s) {
            REPORT_PAGE_REQUEST request = history_request(REPORT_KEY_TEAM_LEADERBOARDS, 87, id);
            request.sub_league = s;
            request.category = TEAMS_CATEGORY;
            page_step(request, 'h');
        }

    page_step(history_request(84, 57, id), 'h');
    // Numbers start at 1 and include the last, since the field's default of -1 means none was
    // given.
    for (int32_t number = 1; number <= ACCOMPLISHMENT_COUNT; ++number) {
        REPORT_PAGE_REQUEST request = history_request(83, 58, id);
        request.number = number;
        page_step(request, 'h');
    }
    page_step(history_request(85, 59, id), 'h');
    page_step(history_request(86, 53, id), 'h');

    // The seasons: from the first stored history season to this one.
    int32_t first_year = league.season_year;
    // Null entries are skipped and the order of the records does not matter. With a current season
    // of 2030 and records for 2027 and 2028 the range is 2027 to 2030, so 2029 is asked for as
    // well. Without records it is the current season alone.
    for (int32_t i = 0; i < league.histories.count(); ++i)
        if (const LEAGUE_HISTORY *season = league.histories.get(i); season && season->year < first_year)
            first_year = season->year;
    const int32_t last_year = league.season_year;
    for (int32_t year = first_year; year <= last_year; ++year)
        for (int32_t key : {99, 98}) {
            // Built without history_request on purpose: history_type must stay -1 so that
            // write_report_page looks the writer up by key and reaches news_page. There key 99
            // becomes kind 0 with month 0, and key 98 kind 1 with month -1.
            REPORT_PAGE_REQUEST request;
            request.key = key;
            request.league_id = id;
            request.year = year;
            page_step(request, 'h');
        }
    history_team_pages(league, first_year, last_year);
    history_sub_league_pages(league, first_year, last_year);
}

void REPORTS_SET::history_team_pages(const LEAGUE &league, int32_t first_year, int32_t last_year)
{
    const DATABASE *league_data = app_state.database;
    // Goes through the teams of the whole database, not just the league's present ones.
    for (int32_t t = 0; t < league_data->teams.count(); ++t) {
        const TEAM *team = league_data->teams.get(t);
        // A team that left keeps the history of its seasons here.
        if (!team || !team->played_in_league(league.league_id))
            continue;
        // Only fills in a request; nothing is written until page_step gets it. The team id is what
        // separates these pages from the league's.
        auto step = [&](int32_t key, int32_t type) {
            REPORT_PAGE_REQUEST request = history_request(key, type, league.league_id);
            request.team_id = team->team_id;
            return request;
        };
        for (const auto &[key, type] : {std::pair{92, 76}, std::pair{91, 78}, std::pair{96, 79}, std::pair{95, 80},
                                        std::pair{90, 81}, std::pair{94, 82}, std::pair{89, 83}, std::pair{93, 84}})
            page_step(step(key, type), 'h');
        // The league's whole range is used for every team, including seasons it did not play here.
        // Over ten seasons a team asks for 8 + 10 * 3 = 38 pages.
        for (int32_t year = first_year; year <= last_year; ++year) {
            REPORT_PAGE_REQUEST season = step(97, 77);
            season.year = year;
            page_step(season, 'h');
            for (int32_t key : {101, 100}) {
                // Again without a history type, so news_page gets it. Keys 101 and 100 become
                // kinds 2 and 3, for which the owner is team_id, so that field must be set.
                REPORT_PAGE_REQUEST archive;
                archive.key = key;
                archive.league_id = league.league_id;
                archive.team_id = team->team_id;
                archive.year = year;
                page_step(archive, 'h');
            }
        }
    }
}

void REPORTS_SET::history_sub_league_pages(const LEAGUE &league, int32_t first_year, int32_t last_year)
{
    for (int32_t s = 0; s < league.sub_leagues.count(); ++s) {
        const SUB_LEAGUE *sub_league = league.sub_leagues.get(s);
        auto step = [&](int32_t key, int32_t type) {
            REPORT_PAGE_REQUEST request = history_request(key, type, league.league_id);
            // The position in the league's list, not an id; the division below is also given by
            // position.
            request.sub_league = s;
            return request;
        };
        for (int32_t year = first_year; year <= last_year; ++year) {
            for (const auto &[key, type] : {std::pair{88, 64}, std::pair{104, 65}, std::pair{109, 66},
                                            std::pair{107, 67}, std::pair{110, 68}, std::pair{111, 69},
                                            std::pair{106, 70}}) {
                REPORT_PAGE_REQUEST request = step(key, type);
                request.year = year;
                page_step(request, 'h');
            }
            // A null sub league counts as having no divisions, but its other pages are still asked
            // for.
            const int32_t division_count = sub_league ? sub_league->divisions.count() : 0;
            for (int32_t d = 0; d < division_count; ++d) {
                REPORT_PAGE_REQUEST request = step(105, 71);
                request.division = d;
                request.year = year;
                page_step(request, 'h');
            }
        }
        // These three cover all seasons and stay outside the year loop, with year left at 0. Ten
        // seasons and three divisions give 10 * (7 + 3) + 3 = 103 pages for a sub league.
        page_step(step(102, 72), 'h');
        page_step(step(103, 74), 'h');
        page_step(step(108, 73), 'h');
    }
}
