// league_season_leaders.cpp - the season's top ten of each leader category
// written into the players' records, and the triple crowns, .400 seasons
// and batting titles it brings to light.
#include <array>
#include <unordered_map>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_accomplishments.h"
#include "model/leagues/league_leader_lists.h"
#include "model/links/news_leaders.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/performance_profiler.h"

namespace {

// A category is a position in this table, and that position is what goes into the players'
// records. Reordering would change the meaning of stored entries and break is_batting_category,
// which takes positions 0 to 26 and 58 as batting and the rest as pitching.
constexpr std::array<int, SEASON_LEADER_CATEGORY_COUNT> CATEGORY_CODES = {
    502, 503, 504, 505, 506, 507, 509, 510, 511, 512, 514, 515, 516, 517, 518, 519, 520, 524, 526, 527,
    528, 529, 530, 531, 532, 533, 536, 601, 602, 603, 604, 605, 607, 611, 612, 613, 619, 624, 625, 630,
    634, 641, 642, 643, 644, 645, 646, 647, 648, 651, 652, 653, 655, 656, 657, 658, 659, 666, 538, 670,
};
constexpr int FIRST_PITCHING_CATEGORY = 27;
constexpr int LAST_BATTING_CATEGORY = 58;
constexpr int LISTED_RANKS = 10;
constexpr uint8_t TRIPLE_CROWN_MILESTONE_KIND = 9;
constexpr int TRIPLE_CROWN_CATEGORIES = 3;
constexpr double FOUR_HUNDRED = 0.4;
constexpr double LOW_SCORING_LEAGUE_AVERAGE = 0.3;

constexpr int HOME_RUNS_CODE = 511;
constexpr int RUNS_BATTED_IN_CODE = 514;
constexpr int AVERAGE_CODE = 526;
constexpr int WINS_CODE = 603;
constexpr int STRIKEOUTS_CODE = 625;
constexpr int ERA_CODE = 634;

bool is_batting_category(int category)
{
    return category < FIRST_PITCHING_CATEGORY || category == LAST_BATTING_CATEGORY;
}

double category_figure(const PLAYER &player, int category)
{
    const int code = CATEGORY_CODES[static_cast<size_t>(category)];
    double value = 0;
    if (is_batting_category(category)) {
        get_batting_statistic(player.batting_totals, code, &value);
        return value;
    }
    if (code == INNINGS_PITCHED_CODE)   // 200 innings and 2 outs read 200.2
        return player.pitching_totals.ip + 0.1 * player.pitching_totals.ipf;
    get_pitching_statistic(player.pitching_totals, code, &value);
    return value;
}

// His team for the news: his team, else his last one, else none.
TEAM *news_team(const PLAYER &player, const DATABASE &database)
{
    const auto slot_team = [&](int32_t id) -> TEAM * {
        // Team ids start at 1 and the list at 0. An id out of range or an empty slot gives null,
        // which sends the search on to the last team.
        return id >= 1 && id <= database.teams.count() ? database.teams.get(id - 1) : nullptr;
    };
    if (TEAM *team = slot_team(player.team_id))
        return team;
    return slot_team(player.last_team_id);
}

// The first-listed player of the six news lists, when he ranks first.
struct SUB_LEAGUE_LEADERS {
    PLAYER *wins = nullptr;
    PLAYER *strikeouts = nullptr;
    PLAYER *era = nullptr;
    PLAYER *average = nullptr;
    PLAYER *home_runs = nullptr;
    PLAYER *runs_batted_in = nullptr;

    // Called with the head of each list. Codes outside the six change nothing, and a category
    // whose list is empty leaves its pointer null.
    void take(int code, PLAYER *player)
    {
        switch (code) {
        case WINS_CODE: wins = player; break;
        case STRIKEOUTS_CODE: strikeouts = player; break;
        case ERA_CODE: era = player; break;
        case AVERAGE_CODE: average = player; break;
        case HOME_RUNS_CODE: home_runs = player; break;
        case RUNS_BATTED_IN_CODE: runs_batted_in = player; break;
        default: break;
        }
    }
};

bool hit_four_hundred(const PLAYER &player, double league_average)
{
    // An average of .405 counts in a league that hit .270 but not in one that hit .310.
    return player.batting_totals.avg >= FOUR_HUNDRED && league_average < LOW_SCORING_LEAGUE_AVERAGE;
}

} // namespace

int season_leader_category_code(int category)
{
    // A category outside the table gives 0 instead of reading past its end.
    return category >= 0 && category < SEASON_LEADER_CATEGORY_COUNT ? CATEGORY_CODES[static_cast<size_t>(category)]
                                                                     : 0;
}

// Works in two passes: the first ranks each sub league's lists, writes the entries and remembers
// who heads the six news lists; the second compares those heads for triple crowns and batting
// titles. Without a database nothing is recorded.
void LEAGUE::record_season_leaders()
{
    const PERFORMANCE_TIMER_SCOPE timed("record_season_leaders");
    LEAGUE &league = *this;
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    const double league_average = league.league_batting_stats[0].avg;
    // How many of home runs, runs batted in and average each player leads.
    std::unordered_map<int32_t, int> triple_crown_categories_led;
    std::vector<SUB_LEAGUE_LEADERS> leaders(static_cast<size_t>(league.sub_league_count()));
    // The lists only read the season's lines: one walk for all of them,
    // and each player's season summed once a sub league for its lists.
    const SEASON_CANDIDATES_SCOPE candidates(*database);
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        PTRARRAY lists[SEASON_LEADER_CATEGORY_COUNT];
        league.gather_leader_lists(CATEGORY_CODES, lists, s, 0, 0, 0, false, 1);
        // Sorted and read before any news: a news text may sum other lines
        // into a player's totals.
        std::array<std::vector<double>, SEASON_LEADER_CATEGORY_COUNT> figures;
        for (int category = 0; category < SEASON_LEADER_CATEGORY_COUNT; ++category) {
            PTRARRAY &list = lists[category];
            sort_players_by_statistic(&list, CATEGORY_CODES[static_cast<size_t>(category)]);
            // figures runs parallel to the sorted list, so position p in one is the same player in
            // the other.
            for (int32_t p = 0; p < list.count(); ++p)
                figures[static_cast<size_t>(category)].push_back(category_figure(*list.get_as<PLAYER>(p), category));
        }
        for (int category = 0; category < SEASON_LEADER_CATEGORY_COUNT; ++category) {
            const int code = CATEGORY_CODES[static_cast<size_t>(category)];
            const PTRARRAY &list = lists[category];
            int rank = 1;
            double previous = 0;
            for (int32_t p = 0; p < list.count(); ++p) {
                PLAYER *player = list.get_as<PLAYER>(p);
                const double value = figures[static_cast<size_t>(category)][static_cast<size_t>(p)];
                // Equal values share a rank and the next value skips ahead: 40, 38, 38 and 35 rank
                // 1, 2, 2 and 4.
                if (p == 0 || value != previous)
                    rank = p + 1;
                previous = value;
                // Players tied for first all count here, unlike in the news, which looks only at
                // the first listed. The test for exactly three makes the milestone check run once
                // for a player, when his third lead is found.
                if (rank == 1 && (code == HOME_RUNS_CODE || code == RUNS_BATTED_IN_CODE || code == AVERAGE_CODE)
                    && ++triple_crown_categories_led[player->player_id] == TRIPLE_CROWN_CATEGORIES)
                    check_player_milestones(player->player_id, &league, TRIPLE_CROWN_MILESTONE_KIND,
                                            player->get_team_in_league(league.league_id, -1),
                                            static_cast<int16_t>(league.season_year), 0, 0, 0, 0, 0);
                // The rank is tested, not the position, so players tied for tenth are all recorded
                // even if the list runs past ten.
                if (rank > LISTED_RANKS)
                    break;
                player->add_league_leader_entry(s, static_cast<uint8_t>(category), static_cast<uint8_t>(rank),
                                                value, league.league_id);
                // Sent for any ranked player who qualifies, not just the leader.
                if (code == AVERAGE_CODE && hit_four_hundred(*player, league_average))
                    if (TEAM *team = news_team(*player, *database)) {
                        // The season's sums stand again after the news, as
                        // the next list's sum of him would leave them.
                        const BATTING_STATS batting = player->batting_totals;
                        const PITCHING_STATS pitching = player->pitching_totals;
                        news_leaders_link.send_four_hundred_season_news(player, team, &league, s);
                        player->batting_totals = batting;
                        player->pitching_totals = pitching;
                    }
                if (p == 0)
                    leaders[static_cast<size_t>(s)].take(code, player);
            }
        }
    }
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE_LEADERS &led = leaders[static_cast<size_t>(s)];
        // The first test is needed because three empty lists would leave three null pointers that
        // compare equal.
        if (led.wins && led.wins == led.era && led.wins == led.strikeouts)
            if (TEAM *team = news_team(*led.wins, *database))
                news_leaders_link.send_pitching_triple_crown_news(led.wins, team, &league, s);
        PLAYER *batter = led.average;
        // The average leader is the only candidate for either batting story, so an empty average
        // list ends the matter for this sub league.
        if (!batter)
            continue;
        TEAM *team = news_team(*batter, *database);
        if (!team)
            continue;
        // The triple crown takes the place of the title news. A .400 hitter gets no title news
        // either, as the first pass already reported his season.
        if (batter == led.home_runs && batter == led.runs_batted_in)
            news_leaders_link.send_batting_triple_crown_news(batter, team, &league, s);
        else if (!hit_four_hundred(*batter, league_average))
            news_leaders_link.send_batting_title_news(batter, team, &league, s);
    }
}
