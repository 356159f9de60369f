// power_rankings.cpp - power-ranking points from the standings and the last
// ten games, the week's movement, and the rankings news.
#include "news/composers/power_rankings.h"

#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "platform/ptr_array.h"
#include "utilities/number_text.h"

namespace {

// Turns the standings and the latest games into points per team, orders the teams by them and
// posts the list as news. compute_power_rankings writes points and tendency onto each TEAM, and
// send_power_rankings_message only reads them, so the computation has to run first. Both sort with
// the same comparison, so the places in the news match those behind the tendencies.
constexpr int LAST_GAMES = 10;
// A .600 team gets 108 points from its percentage, while the last ten games can add or take away
// at most 10.
constexpr double PERCENTAGE_WEIGHT = 180.0;
constexpr int BIG_MOVE = 3;

// Wins less losses of each team's last ten played regular-season games
// recorded under its league (as the standings page counts them: a game of
// another league against one of its teams is not one), newest first from
// the end of the schedule; a tie is a loss.
// One walk back serves every team: the season's unplayed games lie at the
// schedule's end, and a walk per team passed them all again.
std::vector<int> last_ten_balances(const WORLD &world, const LEAGUE &league, const PTRARRAY &teams)
{
    // ids, balances and counted run parallel to teams, and the result keeps that order.
    const auto count = static_cast<size_t>(teams.count());
    std::vector<int32_t> ids(count);
    for (size_t t = 0; t < count; ++t)
        ids[t] = teams.get_as<TEAM>(static_cast<int32_t>(t))->team_id;
    std::vector<int> balances(count, 0);
    std::vector<int> counted(count, 0);
    // Teams still short of ten games; the walk ends early once it reaches 0. A team that never
    // gets to ten keeps the walk going to the schedule's start.
    size_t open = count;
    for (int32_t i = world.schedule.count() - 1; i >= 0 && open > 0; --i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (!game || !game->played || game->deleted || game->game_type != GT_REGULAR
            || game->league_id != league.league_id)
            continue;
        // When both clubs are in the list, one game counts for both of them.
        for (size_t t = 0; t < count; ++t) {
            if (counted[t] >= LAST_GAMES)
                continue;
            const bool home = game->home_team == ids[t];
            if (!home && game->away_team != ids[t])
                continue;
            // runs1 belongs to the home side and runs0 to the visitors. With runs0 = 5 and runs1 =
            // 3 the home team gets -1 and the visitors +1; at 4 to 4 both get -1.
            const int scored = home ? game->runs1 : game->runs0;
            const int allowed = home ? game->runs0 : game->runs1;
            balances[t] += scored > allowed ? 1 : -1;
            if (++counted[t] == LAST_GAMES)
                --open;
        }
    }
    return balances;
}

const char *tendency(int last_week, int place)
{
    // 0 means that no rank of an earlier week is stored, so there is no movement to show. The news
    // tests for this same single space.
    if (last_week == 0)
        return " ";
    // Positive means a climb, since place 1 is the top: from 7 to 4 is 3, "++"; from 4 to 5 is -1,
    // "-".
    const int moved_up = last_week - place;
    if (moved_up == 0)
        return "o";
    if (moved_up > 0)
        return moved_up >= BIG_MOVE ? "++" : "+";
    return -moved_up >= BIG_MOVE ? "--" : "-";
}

void ranked_teams(const LEAGUE &league, PTRARRAY *teams)
{
    league.get_teams(teams, true);
    sort_teams_by_power_ranking(teams);
}

}   // namespace

void sort_teams_by_power_ranking(PTRARRAY *teams)
{
    teams->sort(
        [](const void *a, const void *b, intptr_t) -> int16_t {
            const TEAM *first = static_cast<const TEAM *>(a);
            const TEAM *second = static_cast<const TEAM *>(b);
            // Points are compared first; the id settles ties, so equal teams keep the same order
            // from one sort to the next.
            if (first->power_ranking_points != second->power_ranking_points)
                return first->power_ranking_points > second->power_ranking_points ? -1 : 1;
            return first->team_id > second->team_id ? -1 : first->team_id < second->team_id ? 1 : 0;
        },
        0);
}

void compute_power_rankings(LEAGUE *league, bool weekly)
{
    const DATABASE *database = get_loaded_database();
    if (!league || !database || !database->world)
        return;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    // Taken before the sort below, because the loop pairs last_ten[i] with the team at index i.
    const std::vector<int> last_ten = last_ten_balances(*database->world, *league, teams);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // A streak of 3, a percentage of .600 and seven wins in the last ten give 3 + 108 + 4 =
        // 115.
        team->power_ranking_points
            = team->streak + team->pct * PERCENTAGE_WEIGHT + last_ten[static_cast<size_t>(i)];
    }
    sort_teams_by_power_ranking(&teams);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        const int place = static_cast<int>(i) + 1;
        // The tendency must be set before last week's rank is overwritten; the other way round, a
        // weekly run would show "o" for every team.
        team->power_ranking_tendency.set(tendency(team->power_ranking_last_week, place));
        if (weekly)
            team->power_ranking_last_week = static_cast<int16_t>(place);
    }
}

void send_power_rankings_message(LEAGUE *league)
{
    DATABASE *database = get_loaded_database();
    if (!league || !database)
        return;
    PTRARRAY teams;
    ranked_teams(*league, &teams);
    // The list is sorted, so index 0 holds the highest points. Only exactly 0 stops the news. A
    // league without teams passes this test and gets a list with no entries.
    if (teams.count() > 0 && teams.get_as<TEAM>(0)->power_ranking_points == 0)
        return;
    auto message = make_news_message(*database, NEWS_TYPE_GENERAL, 2, SENDER_NONE, 0);
    // Only the leading team is attached to the news, though all of them are listed in the body.
    if (teams.count() > 0)
        message->add_team_id(teams.get_as<TEAM>(0)->team_id);
    message->add_league_id(league->league_id);
    message->set_subject("Weekly Team Power Rankings");
    std::string body = "Here are the current team power rankings:\n\nTeams (Total Points, Tendency):\n";
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        body += std::to_string(i + 1) + ") " + team->get_news_link(true, false).c_str() + " ("
                + double_to_string(team->power_ranking_points, 1).c_str();
        // A team without a stored rank shows its points alone, with no comma behind them.
        if (std::string(team->power_ranking_tendency.c_str()) != " ")
            body += std::string(", ") + team->power_ranking_tendency.c_str();
        body += ")\n";
    }
    message->set_body(body.c_str());
    post_composed_message(*database, std::move(message));
}
