// player_queries.cpp - small questions asked of a player's statistics
// lines: his age in a season, his service rights, his main position and
// level, his real-life fielding factors and the teams he faced.
#include "model/people/player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Answers questions about a player from his stored statistics lines, his service time and the
// rules of his league. Most methods walk one list of lines and keep the best or count the matches,
// and leave the player unchanged. The rookie, most-played-position and comparison methods instead
// sum into his scratch totals, so each sum overwrites the one before and must be read or copied
// first. The comparison also relies on totals already summed for the other player, and leaves its
// answer in stats_season_count.
constexpr int TEN_FIVE_SERVICE_YEARS = 10;
constexpr int TEN_FIVE_SEASONS_WITH_ORGANIZATION = 5;
constexpr int TEN_FIVE_SOON_DAYS = 14;
constexpr int LEVEL_WITHOUT_LEAGUE = LEAGUE_LEVEL_ROOKIE;
constexpr int ROOKIE_MAX_INNINGS = 25;
constexpr int ROOKIE_MAX_AT_BATS = 130;
constexpr int COMPARABLE_START = 1000;
// The weight of the difference of each position's worth in a comparison.
constexpr int POSITION_WORTH[] = {0, 500, 240, 12, 132, 84, 168, 40, 65, 48};

// Seasons in a row with the team, counting back from first_year.
template <typename LINE>
int count_seasons_in_a_row(const OWNED_PTRARRAY<LINE> &lines, int32_t team_id, int32_t first_year)
{
    // Relies on the lines being stored oldest first. From year 30, lines for 27, 29, 29 and 30
    // give 2: the second line of 29 no longer matches the year sought, and 27 is not the 28 wanted
    // next.
    int32_t sought = first_year;
    int count = 0;
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (line && line->team_id == team_id && line->year == sought) {
            ++count;
            --sought;
        }
    }
    return count;
}

// The league whose 10/5 rule applies to the player: his own, or its parent.
// Null when he has no organization, is retired, or the rule does not apply.
const LEAGUE *ten_five_league(const PLAYER &player)
{
    if (player.organization_id == 0 || player.retired)
        return nullptr;
    const LEAGUE *league = stats_league(player.league_id);
    // A player in a league with a parent is judged by the parent's rule, and the callers then use
    // the parent's season and service days too.
    if (league && league->parent_league_id > 0)
        league = stats_league(league->parent_league_id);
    return league && league->ten_five_rule ? league : nullptr;
}

bool has_five_seasons_with_organization(const PLAYER &player, const LEAGUE &league)
{
    // The season under way does not count. The batting or the pitching lines must reach five
    // seasons by themselves; three of one and two of the other are not added up.
    const int32_t last_season = league.season_year - 1;
    return count_seasons_in_a_row(player.batting_lines, player.organization_id, last_season)
               >= TEN_FIVE_SEASONS_WITH_ORGANIZATION
           || count_seasons_in_a_row(player.pitching_lines, player.team_id, last_season)
                  >= TEN_FIVE_SEASONS_WITH_ORGANIZATION;
}

// Mode 2 takes every year; otherwise only year - mode, mode 1 meaning the
// year itself.
bool is_factor_year(int mode, int32_t year, int32_t entry_year)
{
    if (mode == 2)
        return true;
    // Modes 0 and 1 both give the year itself, while 3 gives the year three back.
    const int back = mode == 1 ? 0 : mode;
    return entry_year == year - back;
}

// The games-weighted average of one factor over the entries the test
// accepts; 1.0 without games.
template <typename TEST>
double average_real_factor(const OWNED_PTRARRAY<REAL_FIELDING_RATINGS> &entries, int factor, int32_t *games,
                           TEST test)
{
    double weighted = 0;
    int32_t total_games = 0;
    for (int32_t i = 0; i < entries.count(); ++i) {
        const REAL_FIELDING_RATINGS *entry = entries.get(i);
        if (!entry || !test(*entry))
            continue;
        // The entry's value is its number of games: 1.10 over 100 games and 0.90 over 50 give 155
        // / 150, about 1.03.
        weighted += entry->value * entry->rating[factor];
        total_games += entry->value;
    }
    // The count is optional, and a caller who passes it can tell a true 1.0 from the 1.0 that
    // means no games.
    if (games)
        *games = total_games;
    return total_games == 0 ? 1.0 : weighted / total_games;
}

// The opponent of the line's team in the line's game: the home team unless
// that is the line's team; 0 when the game is not found.
template <typename LINE> int32_t opponent_of(const LINE &line)
{
    const SCHEDULED_GAME *game = stats_game(line.game_id);
    if (!game)
        return 0;
    return game->home_team != line.team_id ? game->home_team : game->away_team;
}

template <typename LINE> void add_opponents(const OWNED_PTRARRAY<LINE> &lines, std::vector<int32_t> *team_ids)
{
    for (int32_t i = 0; i < lines.count(); ++i) {
        const LINE *line = lines.get(i);
        if (!line)
            continue;
        const int32_t opponent = opponent_of(*line);
        const TEAM *team = stats_team(opponent);
        // The line must belong to the current year of the opponent's league, so games kept from
        // earlier seasons add nobody.
        if (!team || line->year != stats_league_year(team->league_id))
            continue;
        if (std::find(team_ids->begin(), team_ids->end(), opponent) == team_ids->end())
            team_ids->push_back(opponent);
    }
}

int position_worth(int at_position)
{
    // The range test guards the table; any position outside 1 to 9 is worth 0.
    return at_position >= 1 && at_position <= 9 ? POSITION_WORTH[at_position] : 0;
}

// |a - b| / divisor, the quotient rounded toward zero.
int difference_over(int32_t a, int32_t b, int divisor)
{
    // Hits of 47 and 30 over 15 cost 17 / 15 = 1 point, and a gap smaller than the divisor costs
    // nothing.
    return std::abs((a - b) / divisor);
}

int rate_difference(double a, double b, double scale)
{
    // Averages of .300 and .280 at a scale of 500 cost 10 points.
    return std::abs(round_to_int((a - b) * scale));
}

// More than half of his games in relief.
bool is_mostly_reliever(const PITCHING_STATS &line)
{
    // Exactly half is not enough: 60 games with 30 starts compare 60 > 60. A line without games is
    // no reliever either.
    return 2 * (line.g - line.gs) > line.g;
}

// Adds up the points two batting lines lie apart, 0 for equal lines. A small divisor makes a
// statistic weigh more: two home runs cost as much as 150 strikeouts.
int batting_difference(const BATTING_STATS &a, const BATTING_STATS &b)
{
    return difference_over(a.g, b.g, 20) + difference_over(a.h, b.h, 15) + difference_over(a.ab, b.ab, 75)
           + difference_over(a.r, b.r, 10) + difference_over(a.hr, b.hr, 2) + difference_over(a.d, b.d, 5)
           + difference_over(a.t, b.t, 4) + difference_over(a.k, b.k, 150) + difference_over(a.rbi, b.rbi, 10)
           + difference_over(a.bb, b.bb, 25) + difference_over(a.sb, b.sb, 20) + rate_difference(a.avg, b.avg, 500)
           + rate_difference(a.obp, b.obp, 500) + rate_difference(a.slg, b.slg, 500);
}

int pitching_difference(const PITCHING_STATS &a, const PITCHING_STATS &b, bool both_relievers)
{
    const int wins = difference_over(a.w, b.w, 1);
    const int losses = difference_over(a.l, b.l, 2);
    // Winning percentage is held down by the decisions behind it. At .600 against .500 it would
    // cost 50, but with 10 points from wins and 2 from losses the limit is 12 * 1.5 = 18. Equal
    // records in both therefore cost nothing here, whatever winp says.
    double percentage = std::min(std::fabs((a.winp - b.winp) * 500), 100.0);
    if (both_relievers)
        percentage /= 2;
    percentage = std::min(percentage, (wins + losses) * 1.5);
    const double era = std::min(std::fabs((a.era - b.era) * 50), 100.0);
    return wins + losses + static_cast<int>(percentage) + static_cast<int>(era) + difference_over(a.g, b.g, 10)
           + difference_over(a.gs, b.gs, 20) + difference_over(a.ip, b.ip, 50) + difference_over(a.ha, b.ha, 30)
           + difference_over(a.k, b.k, 40) + difference_over(a.bb, b.bb, 15) + difference_over(a.sho, b.sho, 5)
           + difference_over(a.s, b.s, 3);
}

} // namespace

int PERSON::get_age_in_season(int32_t year) const
{
    // Age is taken on the first of June, so a player born later in the year still counts as the
    // younger age. Negative years are raised to 0 before the date is built.
    CALENDAR_DATE june_first;
    june_first.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(std::max<int32_t>(year, 0)), CALENDAR_DAY(1));
    return years_between(date_of_birth, june_first);
}

bool PLAYER::has_ten_five_rights() const
{
    const LEAGUE *league = ten_five_league(*this);
    return league && mlb_service_years >= TEN_FIVE_SERVICE_YEARS
           && has_five_seasons_with_organization(*this, *league);
}

bool PLAYER::will_have_ten_five_rights_soon() const
{
    const LEAGUE *league = ten_five_league(*this);
    // Only a player in his last year short of the ten can qualify. The test for zero service days
    // must stay ahead of the remainder below, which divides by them.
    if (!league || mlb_service_years != TEN_FIVE_SERVICE_YEARS - 1 || league->rules_min_service_days == 0)
        return false;
    const int days_per_year = league->rules_min_service_days;
    const int days_into_year = mlb_service_days % days_per_year;
    // With 180 days to a year, 1790 days leave 170 into the year and 10 to go, within the 14. The
    // days of this season must be fewer than those 170, so part of them has to come from earlier
    // seasons.
    return mlb_service_days_this_year < days_into_year && days_per_year - days_into_year <= TEN_FIVE_SOON_DAYS
           && has_five_seasons_with_organization(*this, *league);
}

bool PLAYER::has_first_season_service(int32_t league_id) const
{
    const LEAGUE *league = stats_league(league_id);
    if (!league)
        return false;
    const int days_per_year = league->rules_min_service_days;
    // Before the regular season a full year of service last year counts as well, and the lines are
    // then counted for the season before.
    const bool before_season = league->league_state < LEAGUE_STATE_REGULAR_SEASON;
    const bool has_service = mlb_service_days_this_year >= days_per_year
                             || (before_season && mlb_service_days_last_year() >= days_per_year);
    if (!has_service)
        return false;
    const int32_t season = before_season ? league->season_year - 1 : league->season_year;
    return count_season_lines(league_id, season) == 1;
}

// Compares single lines and does not add up several at one position. A league or team of 0 matches
// any, and the answer is 0 when no line fits.
int PLAYER::get_main_position_in_year(int32_t year, int32_t league_id, int32_t team_id) const
{
    const BASIC_FIELDING_STATS *best = nullptr;
    for (int32_t i = fielding_lines.count() - 1; i >= 0; --i) {
        const BASIC_FIELDING_STATS *line = fielding_lines.get(i);
        if (!line || line->year > year)
            continue;
        // The lines run oldest first, so nothing further back can belong to the year.
        if (line->year < year)
            break;
        if ((league_id != 0 && line->league_id != league_id) || (team_id != 0 && line->team_id != team_id))
            continue;
        if (!best || line->g >= best->g)   // walking back, so an older line wins a tie
            best = line;
    }
    return best ? best->position : 0;
}

bool PLAYER::is_main_position_in_year(int32_t year, int32_t league_id, int32_t team_id, int at_position) const
{
    return get_main_position_in_year(year, league_id, team_id) == at_position;
}

// Reads the second set of fielding lines and tests them all, so their order matters only for ties,
// where the later line wins. Without a line for the year his best position stands in.
int PLAYER::get_real_main_position(int32_t year)
{
    const BASIC_FIELDING_STATS *best = nullptr;
    for (int32_t i = fielding_lines_2.count() - 1; i >= 0; --i) {
        const BASIC_FIELDING_STATS *line = fielding_lines_2.get(i);
        if (line && line->year == year && (!best || line->g > best->g))
            best = line;
    }
    return best ? best->position : get_best_position(false);
}

int PLAYER::get_main_level_in_year(int32_t year) const
{
    int level = -1;
    int most = -1;
    const auto consider = [&](const auto &line, int amount) {
        // Since the most starts at -1, a line with no innings or at bats can still set the level.
        // Only a larger amount replaces it, so the earliest of equal lines stays.
        if (line.split_id == 1 && line.year == year && amount > most) {
            most = amount;
            level = line.level_id;
        }
    };
    if (position == POSITION_PITCHER) {
        for (int32_t i = 0; i < pitching_lines.count(); ++i)
            if (const BASIC_PITCHING_STATS *line = pitching_lines.get(i))
                consider(*line, line->ip);
    } else {
        for (int32_t i = 0; i < batting_lines.count(); ++i)
            if (const BASIC_BATTING_STATS *line = batting_lines.get(i))
                consider(*line, line->ab);
    }
    // Without a line for the year the level of his present league is used, then the rookie level.
    if (level >= 0)
        return level;
    const LEAGUE *league = stats_league(league_id);
    return league ? league->league_level : LEVEL_WITHOUT_LEAGUE;
}

double PLAYER::avg_real_fielding_factor(int mode, int32_t year, int at_position, int32_t *games) const
{
    // Mode 1 reads its own slot of the ratings as well as choosing the year; other modes read slot
    // 0.
    const int factor = mode == 1 ? 1 : 0;
    return average_real_factor(real_fielding_ratings, factor, games, [&](const REAL_FIELDING_RATINGS &entry) {
        return entry.position == at_position && is_factor_year(mode, year, entry.year);
    });
}

// The catcher methods take the year before the mode, the other factor methods the mode before the
// year. Both are integers, so a swapped call still compiles.
double PLAYER::avg_real_catcher_factor_a(int32_t year, int mode, int32_t *games) const
{
    return average_real_factor(real_fielding_ratings, 4, games, [&](const REAL_FIELDING_RATINGS &entry) {
        return entry.position == 2 && is_factor_year(mode, year, entry.year);
    });
}

double PLAYER::avg_real_catcher_factor_b(int32_t year, int mode, int32_t *games) const
{
    return average_real_factor(real_fielding_ratings, 3, games, [&](const REAL_FIELDING_RATINGS &entry) {
        return entry.position == 2 && is_factor_year(mode, year, entry.year);
    });
}

double PLAYER::avg_real_outfield_factor(int mode, int32_t year, int32_t *games) const
{
    // Positions 7 to 9 are pooled into one average, so an outfielder's games at the three corners
    // of the range weigh together.
    return average_real_factor(real_fielding_ratings, 2, games, [&](const REAL_FIELDING_RATINGS &entry) {
        return entry.position >= 7 && entry.position <= 9 && is_factor_year(mode, year, entry.year);
    });
}

double PLAYER::avg_real_position_factor(int mode, int32_t year, int at_position, int32_t *games) const
{
    return average_real_factor(real_fielding_ratings, 5, games, [&](const REAL_FIELDING_RATINGS &entry) {
        return entry.position == at_position && is_factor_year(mode, year, entry.year);
    });
}

void PLAYER::get_opponent_teams_this_season(std::vector<int32_t> *team_ids) const
{
    team_ids->clear();
    // Both calls add to one list, so a team he both batted and pitched against is entered once.
    add_opponents(game_batting_lines, team_ids);
    add_opponents(game_pitching_lines, team_ids);
}

bool PLAYER::is_rookie(int32_t league_id)
{
    const LEAGUE *rules = stats_league(league_id);
    // Only the rules fall back to the main league; the season and the sums below still use the
    // league id as passed.
    if (!rules && stats_database())
        rules = stats_database()->get_main_league();
    if (!rules)
        return false;
    // The service days settle most players without the two sums; the sums'
    // totals are left in his scratch only when they are made, and every
    // caller sums again what it reads of a player it takes.
    if (mlb_service_days - mlb_service_days_this_year >= rules->rules_min_service_days)
        return false;
    const int32_t season = stats_league_year(league_id);
    bool is_new = false;
    if (position == POSITION_PITCHER) {
        calc_career_pitching_stats(league_id, 1, 0, 0);
        // The career figure must be copied before the year's sum replaces the totals. With 40
        // career innings and 18 this season, 22 came earlier, and 22 is within the 25.
        const int32_t career = pitching_totals.ip;
        calc_pitching_stats_for_year(season, league_id, 0, -1, 0);
        is_new = career - pitching_totals.ip <= ROOKIE_MAX_INNINGS;
    } else {
        calc_career_batting_stats(league_id, 1, 0, 0, 0);
        const int32_t career = batting_totals.ab;
        calc_batting_stats_for_year(season, league_id, 0, -1, 0);
        is_new = career - batting_totals.ab <= ROOKIE_MAX_AT_BATS;
    }
    return is_new;
}

// Makes a fresh career sum per position, so fielding_totals is left holding position 9. The lowest
// position wins a tie, and a player without games gets his listed position.
int PLAYER::get_most_played_position(int32_t league_id, int age_limit)
{
    int most_played = 0;
    int32_t most_games = 0;
    for (int16_t at = 1; at <= 9; ++at) {
        calc_career_fielding_stats(league_id, at, age_limit);
        if (fielding_totals.g > most_games) {
            most_games = fielding_totals.g;
            most_played = at;
        }
    }
    return most_played > 0 ? most_played : position;
}

void PLAYER::calc_comparable_score(PLAYER *other, int32_t league_id, int age_limit)
{
    // The score is cleared first, so a missing player, the player himself, or a pitcher against a
    // batter reads as 0.
    stats_season_count = 0;
    const bool is_pitcher = position == POSITION_PITCHER;
    if (!other || other == this || is_pitcher != (other->position == POSITION_PITCHER))
        return;
    int score = COMPARABLE_START;
    if (is_pitcher) {
        // Only his own totals are summed here. The caller must have summed the other player's
        // beforehand, over the same league and age limit for a fair comparison.
        calc_career_pitching_stats(league_id, 1, 0, age_limit);
        const bool both_relievers = is_mostly_reliever(pitching_totals) && is_mostly_reliever(other->pitching_totals);
        score -= pitching_difference(pitching_totals, other->pitching_totals, both_relievers);
        if (throws != other->throws)
            score -= both_relievers ? 25 : 10;
    } else {
        calc_career_batting_stats(league_id, 1, 0, 0, age_limit);
        score -= batting_difference(batting_totals, other->batting_totals);
        const int own_position = get_most_played_position(league_id, age_limit);
        // The other player's best position is set against the one this player played most: 6
        // against 4 costs 168 - 132 = 36.
        score -= std::abs(position_worth(other->get_best_position(false)) - position_worth(own_position));
    }
    stats_season_count = std::max(score, 0);
}
