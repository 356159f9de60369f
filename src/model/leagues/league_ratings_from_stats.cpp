// league_ratings_from_stats.cpp - the league's reference totals from its
// players' real statistics (a line scaled to 550 at-bats, fielding totals
// and the best range factors by position), and each player's pitcher role,
// stamina, running ratings and injury proneness derived from his lines.
// Divisions by a count that can be 0 give a neutral value, never a NaN.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "model/links/history_import.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/fielding_generation.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/rates.h"
#include "model/ratings/stats_role.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Random running ratings as a new player of his position would get them,
// outside any creation in progress.
void draw_running_ratings(PLAYER *player)
{
    // The global state is swapped for a fresh one during the call and put back afterwards, so
    // nothing the call leaves in it reaches a creation already under way.
    const CREATION_STATE saved = creation_state;
    creation_state = CREATION_STATE{};
    generate_speed_and_stealing(player, CREATION_CONTEXT{});
    creation_state = saved;
}

// The slots gather high range factors while the players are entered; afterwards slot 0 holds the
// mean of the three.
constexpr int BEST_RANGE_SLOTS = 3;

// Read by the fielding rating step of the import after each run.
double best_range[LEAGUE_FIELDING_POSITIONS][BEST_RANGE_SLOTS] = {};

int clamp_int(int value, int low, int high) { return std::min(std::max(value, low), high); }

// ipf counts thirds of an inning, so 100 innings and an ipf of 2 make 100.67.
double stats_ratings_innings_of(const FIELDING_STATS &line) { return line.ip + line.ipf / 3.0; }

// A line counts within period years of the stats year.
bool in_window(int year, int32_t stats_year, int period) { return std::abs(year - stats_year) <= period; }

// The callers add a line as many times as its weight, which doubles its games and innings along
// with its other counts.
int line_weight(int year, int32_t stats_year, bool double_current) { return year == stats_year && double_current ? 2 : 1; }

// The callers pass ratings_base != 0 as neutralized, which picks the _3 lists over the _2 lists;
// the two functions below choose the same way.
const OWNED_PTRARRAY<BASIC_BATTING_STATS> &batting_list(const PLAYER &player, bool neutralized)
{
    return neutralized ? player.batting_lines_3 : player.batting_lines_2;
}
const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &pitching_list(const PLAYER &player, bool neutralized)
{
    return neutralized ? player.pitching_lines_3 : player.pitching_lines_2;
}
const OWNED_PTRARRAY<BASIC_FIELDING_STATS> &fielding_list(const PLAYER &player, bool neutralized)
{
    return neutralized ? player.fielding_lines_3 : player.fielding_lines_2;
}

// Several lines of one year, as after a change of team, are added together.
void add_batting_year(BATTING_STATS *sum, const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines, int year)
{
    for (int32_t i = 0; i < lines.count(); ++i)
        if (lines.get(i)->year == year)
            sum->add_basic_stats(*lines.get(i));
}

// position_limit is exclusive, and by_position must have at least that many entries, since the
// line's position is used as the index.
void add_fielding_year(FIELDING_STATS *by_position, const OWNED_PTRARRAY<BASIC_FIELDING_STATS> &lines, int year,
                       int position_limit)
{
    for (int32_t i = 0; i < lines.count(); ++i) {
        const BASIC_FIELDING_STATS &line = *lines.get(i);
        if (line.year == year && line.position >= 0 && line.position < position_limit)
            by_position[line.position].add_basic_stats(line);
    }
}

// A larger value replaces the first slot it beats; the one replaced is not
// moved down.
void enter_best_range(int position, double value)
{
    // The first slot is tested first, so it holds the highest value entered so far.
    for (double &slot : best_range[position])
        if (value > slot) {
            slot = value;
            return;
        }
}

// Sums the player's window by position and enters his range factor, the assists, putouts and
// double plays per nine innings, where he has played enough to be a fair measure.
void enter_player_ranges(const LEAGUE &league, const PLAYER &player)
{
    FIELDING_STATS sums[LEAGUE_FIELDING_POSITIONS];
    const OWNED_PTRARRAY<BASIC_FIELDING_STATS> &lines = fielding_list(player, league.ratings_base != 0);
    for (int32_t i = 0; i < lines.count(); ++i) {
        const BASIC_FIELDING_STATS &line = *lines.get(i);
        if (line.position < 0 || line.position >= LEAGUE_FIELDING_POSITIONS
            || !in_window(line.year, player.ratings_stats_year, league.ratings_recalc_years))
            continue;
        for (int w = line_weight(line.year, player.ratings_stats_year, league.double_weight_current_year); w > 0; --w)
            sums[line.position].add_basic_stats(line);
    }
    const int games = league.rules_schedule_games_per_team;
    for (int position = 1; position < LEAGUE_FIELDING_POSITIONS; ++position) {
        const FIELDING_STATS &sum = sums[position];
        const double innings = stats_ratings_innings_of(sum);
        if (innings <= 0)
            continue;
        // With a 162-game schedule a fielder needs more than 810 innings and a pitcher more than
        // 162. The innings are weighted: 450 in a doubled current year count as 900 and pass.
        if (innings > 5.0 * games || (position == POSITION_PITCHER && innings > games))
            enter_best_range(position, 9.0 * (sum.a + sum.po + sum.dp) / innings);
    }
}

void scale_to_550_at_bats(BATTING_STATS *totals)
{
    // Without at-bats there is no factor to scale by, and the totals stay as they are.
    if (totals->ab <= 0)
        return;
    // For 5500 at-bats the factor is 0.1, so 1430 hits become 143. Plate appearances are then
    // rebuilt from the scaled walks and hit batsmen, so that they agree with the 550.
    const double factor = 550.0 / totals->ab;
    for (int32_t *value : {&totals->h, &totals->d, &totals->t, &totals->hr, &totals->bb, &totals->hp, &totals->k})
        *value = round_to_int(factor * *value);
    totals->ab = 550;
    totals->pa = 550 + totals->bb + totals->hp;
}

// A player can belong through his present league, his last league or his organisation's league, so
// he may belong to more than one league at once. Retired players are not left out here.
bool belongs_to(const PLAYER &player, const LEAGUE &league, const DATABASE &database)
{
    if (player.deleted)
        return false;
    if (player.league_id == league.league_id || player.last_league_id == league.league_id)
        return true;
    const TEAM *organization = player.organization_id ? database.get_team(player.organization_id) : nullptr;
    return organization && organization->league_id == league.league_id;
}

// Looks at the _2 lists whatever the ratings base is, and a later year counts as well as the year
// itself. Fielding lines alone are not enough.
bool has_real_line_from(const PLAYER &player, int32_t year)
{
    for (int32_t i = 0; i < player.batting_lines_2.count(); ++i)
        if (player.batting_lines_2.get(i)->year >= year)
            return true;
    for (int32_t i = 0; i < player.pitching_lines_2.count(); ++i)
        if (player.pitching_lines_2.get(i)->year >= year)
            return true;
    return false;
}

// The true and the shown ratings are kept equal; the value must fit in 8 bits.
void set_stamina(PLAYER *player, int stamina)
{
    player->true_pitching_ratings.misc.stamina = static_cast<uint8_t>(stamina);
    player->pitching_ratings.misc.stamina = static_cast<uint8_t>(stamina);
}

// attempts is the index per 140 times on first, not a plain count. At a success of 0.8, an index
// of 10 gives 148, 40 gives 176 and 80 gives 200. A perfect record in the top band reaches 250,
// which the caller cuts to 230.
int stealing_from_attempts(double attempts, double success)
{
    if (attempts <= 3)
        return static_cast<int>((success + 0.55) * 20);
    if (attempts < 15)
        return static_cast<int>((success + 0.55) * 110);
    if (attempts < 30)
        return static_cast<int>((success + 0.6) * 110);
    if (attempts < 60)
        return round_to_int(success * 220);
    return round_to_int(success * 250);
}

// Before 1951 a line without caught-stealing counts gets an estimate from
// its times on base; with none, or no runs, there is nothing to estimate from.
int estimated_caught_stealing(const BASIC_BATTING_STATS &line)
{
    // Home runs are taken off because they leave nobody on base to steal.
    const double on_base = line.bb + line.h - line.hr;
    const double run_rate = on_base > 0 ? line.r / on_base : 0;
    if (on_base <= 0 || run_rate <= 0)
        return 0;
    if (on_base < 101)
        return round_to_int((1 / (run_rate / 0.34 * 0.57) - 1) * line.sb * 1.2);
    // With 135 times on base and 30 steals this is 30 * (1 - (45 / 135 + 0.4)), which gives 8.
    return round_to_int(line.sb * (1 - (line.sb * 1.5 / on_base + 0.4)));
}

void set_proneness(PLAYER *player, int value)
{
    const uint8_t prone = static_cast<uint8_t>(value);
    player->prone_overall = prone;
    player->prone_back = prone;
    player->prone_arm = prone;
}

} // namespace

// After compute_league_totals slot 0 is the mean and slots 1 and 2 are single values. The table is
// shared by the leagues, so the answer comes from the league computed last. An index out of range
// gives 0.
double LEAGUE::get_best_range(int position, int slot)
{
    if (position < 0 || position >= LEAGUE_FIELDING_POSITIONS || slot < 0 || slot >= BEST_RANGE_SLOTS)
        return 0;
    return best_range[position][slot];
}

// Moves the players' statistics year on by one per world year. A player of 1985 goes to 1986, and
// one with no year yet starts at the year after season_year.
void LEAGUE::advance_ratings_stats_year()
{
    const DATABASE *database = app_state.database;
    if (!database || !database->world)
        return;
    const int32_t world_year = database->world->current_date.year;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player || player->retired || !belongs_to(*player, *this, *database))
            continue;
        // A player can belong to two leagues that both call this; the stored world year keeps the
        // second call from moving him again.
        if (player->ratings_stats_year != 0 && player->ratings_stats_year_set == world_year)
            continue;
        player->ratings_stats_year_set = world_year;
        player->ratings_stats_year = player->ratings_stats_year == 0 ? season_year + 1 : player->ratings_stats_year + 1;
    }
}

// Works in a fixed order: sum the league's lines, find the range factors, scale the batting line,
// then rate the players against these totals. Rating earlier would measure players against
// unfinished totals.
void LEAGUE::compute_league_totals(PTRARRAY *players)
{
    saved_avg_rating_movement = avg_rating_movement;
    saved_avg_rating_power = avg_rating_power;
    league_batting_totals = BATTING_STATS();
    for (FIELDING_STATS &line : league_position_fielding)
        line = FIELDING_STATS();

    PTRARRAY collected;
    if (const DATABASE *database = app_state.database)
        for (int32_t i = 0; i < database->players_by_id.count(); ++i)
            if (PLAYER *player = database->players_by_id.get(i); player && belongs_to(*player, *this, *database))
                collected.add(player);

    const bool neutralized = ratings_base != 0;
    for (int32_t i = 0; i < collected.count(); ++i) {
        // Each player adds the lines of his own statistics year, so the totals can mix several
        // calendar years.
        const PLAYER &player = *collected.get_as<PLAYER>(i);
        const int32_t year = player.ratings_stats_year;
        add_batting_year(&league_batting_totals, batting_list(player, neutralized), year);
        add_fielding_year(league_position_fielding, fielding_list(player, neutralized), neutralized ? year + 1 : year,
                          LEAGUE_FIELDING_POSITIONS);
    }
    // With fewer than 1000 at-bats the sample is too thin, so the previous year's lines are added
    // to what is there. They come from the _2 lists even when the ratings use the others.
    if (league_batting_totals.ab < 1000)
        for (int32_t i = 0; i < collected.count(); ++i) {
            const PLAYER &player = *collected.get_as<PLAYER>(i);
            add_batting_year(&league_batting_totals, player.batting_lines_2, player.ratings_stats_year - 1);
            add_fielding_year(league_position_fielding, player.fielding_lines_2, player.ratings_stats_year - 1, 9);
        }
    for (int position = 1; position < LEAGUE_FIELDING_POSITIONS; ++position) {
        FIELDING_STATS &line = league_position_fielding[position];
        // The league's range is set at 80 percent of its average per nine innings: 4000 plays in
        // 9000 innings give 0.8 * 4000 / 9000 * 9 = 3.2.
        if (stats_ratings_innings_of(line) > 0)
            line.range = 0.8 * (line.a + line.po + line.dp) / stats_ratings_innings_of(line) * 9;
    }

    // The table still holds the values of the last run, perhaps from another league, and they
    // would outdo lower ones from this run.
    for (auto &slots : best_range)
        for (double &slot : slots)
            slot = 0;
    for (int32_t i = 0; i < collected.count(); ++i)
        enter_player_ranges(*this, *collected.get_as<PLAYER>(i));
    // Averaging has to wait until the players are entered, because slot 0 is also the slot they
    // compete for. 6.0, 5.4 and 4.8 give 5.4.
    for (auto &slots : best_range)
        slots[0] = (slots[0] + slots[1] + slots[2]) / BEST_RANGE_SLOTS;

    // This must follow the test for 1000 at-bats, which a line scaled to 550 would fail, and come
    // before the rating, which reads the scaled line.
    scale_to_550_at_bats(&league_batting_totals);

    // A list passed in limits who is rated; the totals still come from the whole league.
    const PTRARRAY &rated = players ? *players : collected;
    for (int32_t i = 0; i < rated.count(); ++i) {
        PLAYER *player = rated.get_as<PLAYER>(i);
        // Without a line from his statistics year or later he keeps his role and ratings as they
        // are.
        if (!player || !has_real_line_from(*player, player->ratings_stats_year))
            continue;
        compute_pitcher_role_from_stats(player);
        if (!skip_potential_recalc)
            compute_potential_ratings_from_stats(player);
        // This also sets the position from his games, even when the potential is skipped, and the
        // running ratings and proneness below depend on that position.
        compute_current_ratings_from_stats(player);
        compute_running_ratings_from_stats(player);
        // Games at shortstop, position 6, serve as the sign that the league has fielding totals to
        // rate against.
        if (rookie_fielding_ratings_base != 2 && league_position_fielding[6].g > 0)
            history_import_rates_link.compute_fielding_ratings_from_stats(
                player, player->ratings_stats_year, rookie_fielding_ratings_base, neutralized, league_position_fielding);
        // The values come last so that they rest on the new ratings.
        player->compute_values();
    }
    // The computer managers rearrange their rosters on the new ratings.
    if (world)
        world->manage_all_ai_rosters(1, 0);
}

// The basis picks the lines: 0 takes the statistics year, 1 also the year on either side, 2 the
// whole career. For 1985, basis 1 takes 1984 to 1986. With no games in them, role, stamina and
// ground-ball share stay unchanged.
void LEAGUE::compute_pitcher_role_from_stats(PLAYER *player)
{
    const int32_t year = player->ratings_stats_year;
    const int basis = pitcher_stamina_base;
    PITCHING_STATS sum;
    const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &lines = pitching_list(*player, ratings_base != 0);
    for (int32_t i = 0; i < lines.count(); ++i) {
        const int line_year = lines.get(i)->year;
        if (basis == 2 || (basis == 1 && std::abs(line_year - year) <= 1) || (basis == 0 && line_year == year))
            sum.add_basic_stats(*lines.get(i));
    }
    if (sum.g == 0)
        return;
    const STATS_ROLE shown = role_and_stamina_from_stats(sum, basis);
    player->role = shown.role;
    set_stamina(player, shown.stamina);

    // The ground-ball share comes from the _2 lines of the statistics year alone, whatever the
    // basis. A gbfbp of 0.54 is stored as 54, and 0 counts as not known and changes nothing.
    PITCHING_STATS current;
    for (int32_t i = 0; i < player->pitching_lines_2.count(); ++i)
        if (player->pitching_lines_2.get(i)->year == year)
            current.add_basic_stats(*player->pitching_lines_2.get(i));
    if (current.gbfbp > 0) {
        const uint8_t share = static_cast<uint8_t>(clamp_int(round_to_int(current.gbfbp * 100), 0, 100));
        player->true_pitching_ratings.misc.ground_fly = share;
        player->pitching_ratings.misc.ground_fly = share;
    }
}

void LEAGUE::choose_position_from_stats(PLAYER *player) const
{
    // One entry more than the league's table, because the loop below also reads the position
    // numbered LEAGUE_FIELDING_POSITIONS.
    FIELDING_STATS by_position[LEAGUE_FIELDING_POSITIONS + 1];
    add_fielding_year(by_position, fielding_list(*player, ratings_base != 0), player->ratings_stats_year,
                      LEAGUE_FIELDING_POSITIONS + 1);
    int best = 0;
    // More games are needed to replace the best so far, so a tie goes to the lower number: 70
    // games each at 4 and 6 give 4. Without fielding games the position stays.
    for (int position = 1; position <= LEAGUE_FIELDING_POSITIONS; ++position)
        if (by_position[position].g > (best ? by_position[best].g : 0))
            best = position;
    if (best)
        player->position = static_cast<uint8_t>(best);
}

// The rate routines belong to the import; until it gives a rate set the
// player keeps his ratings.
void LEAGUE::compute_potential_ratings_from_stats(PLAYER *player)
{
    choose_position_from_stats(player);
    // The potential and the current ratings are worked out from the same lines and differ in the
    // set they fill. The result is not needed, since a failure leaves the set untouched.
    rate_from_stats(player, &player->true_batting_ratings.talent);
}

void LEAGUE::compute_current_ratings_from_stats(PLAYER *player)
{
    choose_position_from_stats(player);
    rate_from_stats(player, &player->true_batting_ratings.overall);
}

// Adds up the weighted lines of the window, turns them into rates against the league's scaled line
// and converts those into ratings. It returns false, with ratings unwritten, when there are no
// games or no rates.
bool LEAGUE::rate_from_stats(PLAYER *player, BATTING_RATING_SET *ratings)
{
    BATTING_STATS sum;
    const int32_t year = player->ratings_stats_year;
    const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines = batting_list(*player, ratings_base != 0);
    for (int32_t i = 0; i < lines.count(); ++i)
        if (in_window(lines.get(i)->year, year, ratings_recalc_years))
            for (int w = line_weight(lines.get(i)->year, year, double_weight_current_year); w > 0; --w)
                sum.add_basic_stats(*lines.get(i));
    if (sum.g == 0)
        return false;
    // Intentional walks say little about the batter's eye, so they leave the walks before the
    // rates are taken.
    sum.bb -= sum.ibb;
    if (random_rookies_all_eras)
        history_import_rates_link.normalise_batting_line(&sum);
    BATTING_RATES rates;
    if (!history_import_rates_link.compute_batting_rates_from_stats(sum, league_batting_totals, 0, &rates))
        return false;
    convert_batting_rates_to_ratings(&rates, ratings);
    return true;
}

void LEAGUE::compute_running_ratings_from_stats(PLAYER *player)
{
    const int32_t year = player->ratings_stats_year;
    const bool is_pitcher = player->position == POSITION_PITCHER;
    BATTING_STATS sum;
    int estimated_cs = 0;
    const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines = batting_list(*player, ratings_base != 0);
    for (int32_t i = 0; i < lines.count(); ++i) {
        const BASIC_BATTING_STATS &line = *lines.get(i);
        if (!in_window(line.year, year, ratings_recalc_years))
            continue;
        for (int w = line_weight(line.year, year, double_weight_current_year); w > 0; --w) {
            sum.add_basic_stats(line);
            // The estimate is made inside the weight loop, so a doubled line doubles its estimated
            // failures along with its steals and the success rate keeps its proportion.
            if (line.year < 1951 && line.cs == 0)
                estimated_cs += estimated_caught_stealing(line);
        }
    }
    sum.cs += estimated_cs;

    // Before 1895, or without bunts or a full season's plate appearances,
    // the lines say too little: the running ratings are drawn afresh.
    if (year < 1895) {
        draw_running_ratings(player);
    } else if (sum.sh < 1 && sum.pa <= 200) {
        // 10 is also the lowest bunt rating the measured branch below can give.
        player->batting_ratings.misc.bunt = 10;
        player->true_batting_ratings.misc.bunt = 10;
        draw_running_ratings(player);
    } else {
        // 10 sacrifices in 600 plate appearances give 10 / 600 * 6 * 666, or 67, for a fielder and
        // 50 for a pitcher, who is expected to bunt more often.
        const int sacrifice = sum.pa > 0 ? round_to_int(static_cast<double>(sum.sh) / sum.pa * 6 * (is_pitcher ? 500 : 666)) : 10;
        const uint8_t bunt = static_cast<uint8_t>(clamp_int(sacrifice, 10, 200));
        player->batting_ratings.misc.bunt = bunt;
        player->true_batting_ratings.misc.bunt = bunt;

        // Singles, walks and hit batsmen put him on first. With 160 such times, 30 steals and 10
        // failures, attempts is 40 / 160 * 140 = 35 and success 0.75, which makes a stealing
        // rating of 165.
        const double times_on_first = sum.hp + sum.h + sum.bb - sum.hr - sum.t - sum.d;
        const int tries = sum.sb + sum.cs;
        double attempts = times_on_first > 0 ? tries / times_on_first * 140 : 0;
        double success = tries > 0 ? static_cast<double>(sum.sb) / tries : 0;
        // A pitcher's few steals are not taken as a habit, and a perfect record from them counts
        // as an even chance.
        if (is_pitcher && sum.sb < 5) {
            attempts = 0;
            if (success == 1)
                success = 0.5;
        }
        // Under 300 at-bats a handful of tries can inflate the index, so it is held to 30.
        const bool few_at_bats = sum.ab < 300;
        if (few_at_bats && attempts > 30)
            attempts = 30;
        int speed = speed_from_attempt_index(attempts);
        int stealing = stealing_from_attempts(attempts, success);
        // For years before 1921 a fast runner's stealing is lifted above his speed: speed 140 with
        // stealing 110 gives 161.
        if (year < 1921 && speed > 120 && stealing < speed)
            stealing = std::min(round_to_int(speed * 1.15), 230);
        if (speed > 120)
            stealing = std::max(stealing, speed - 20);
        stealing = std::min(stealing, 230);
        // The stealing floor above has already used the measured speed, so this new draw lowers
        // the speed and not the stealing.
        if (few_at_bats && speed > 150)
            speed = 120 + get_random_number(40);
        // The mean of speed and stealing is shifted by up to about 50 either way: 120 and 100 with
        // a draw of 30 give 110 - 30 + 50 = 130.
        int running = clamp_int((speed + stealing) / 2 - get_random_number(100) + 50, 10, 200);
        // Now and then a fielder's baserunning is drawn without regard to his speed, unless he is
        // very slow.
        if (get_random_number(5) == 1 && !is_pitcher && speed > 30)
            running = 50 + get_random_number(150);
        player->running_ratings.speed = static_cast<uint8_t>(speed);
        player->running_ratings.stealing = static_cast<uint8_t>(stealing);
        player->running_ratings.baserunning = static_cast<uint8_t>(running);
    }
    compute_proneness_from_stats(player);
}

// Without a schedule length or a rotation there is nothing to measure
// against, and the proneness stays.
void LEAGUE::compute_proneness_from_stats(PLAYER *player) const
{
    const int schedule = rules_schedule_games_per_team;
    const int32_t year = player->ratings_stats_year;
    if (schedule <= 0)
        return;
    if (player->position != POSITION_PITCHER) {
        BATTING_STATS line;
        // Proneness looks at the statistics year alone, without the wider window or double weight
        // of the ratings. A year without lines passes 0 games on.
        add_batting_year(&line, batting_list(*player, ratings_base != 0), year);
        const int prone = batter_proneness_from_games(line.g, schedule);
        set_proneness(player, prone);
        return;
    }
    // A pitcher's workload depends on how often his turn comes round, so his starts and the
    // rotation size go in as well as his games.
    const int rotation = strategy.strategy_rotation_size;
    if (rotation <= 0)
        return;
    PITCHING_STATS line;
    const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &lines = pitching_list(*player, ratings_base != 0);
    for (int32_t i = 0; i < lines.count(); ++i)
        if (lines.get(i)->year == year)
            line.add_basic_stats(*lines.get(i));
    const int prone = pitcher_proneness_from_games(line.g, line.gs, schedule, rotation);
    set_proneness(player, prone);
}
