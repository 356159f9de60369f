// created_history.cpp - a prospect's amateur season at college or high school.
#include "model/ratings/created_history.h"

#include <algorithm>
#include <memory>

#include "model/people/person_league.h"
#include "model/people/player.h"
#include "model/people/school.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/rates.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Stored as level_id on the season lines, to tell college seasons from high school ones.
constexpr uint8_t CREATED_HISTORY_LEVEL_COLLEGE = 9;
constexpr uint8_t CREATED_HISTORY_LEVEL_HIGH_SCHOOL = 10;

// Rounds and limits a value to what the field can hold, so a negative count becomes 0 and 300 in a
// one-byte field becomes 255 instead of wrapping round.
template <typename FIELD>
FIELD counted(double value)
{
    const int high = sizeof(FIELD) == 1 ? 255 : 32767;
    return static_cast<FIELD>(std::clamp(round_to_int(value), 0, high));
}

// Keeps a range of 0 or less away from the generator, as happens when no games are left for saves.
int random_or_zero(int n)
{
    return n > 0 ? get_random_number(n) : 0;
}

// Turns an expected earned run average into a winning percentage. The first row whose bound is
// above x applies: 1.8 gives 76..95 in college and 66..95 in high school, and 4.5 or more gives
// 31..40.
int winning_share(double x, bool college)
{
    static constexpr struct { double below; int hs_base, hs_span, college_base, college_span; } SHARES[] = {
        {1, 98, 2, 90, 10},  {1.5, 75, 25, 85, 10}, {2, 65, 30, 75, 20}, {2.5, 60, 30, 70, 15},
        {3, 65, 15, 65, 15}, {3.5, 60, 10, 60, 10}, {4, 55, 10, 55, 10}, {4.5, 45, 10, 45, 10},
    };
    for (const auto &share : SHARES) {
        if (x < share.below)
            return college ? share.college_base + get_random_number(share.college_span)
                           : share.hs_base + get_random_number(share.hs_span);
    }
    return 30 + get_random_number(10);
}

// The season is built in order: games and starts from role and stamina, innings from those, events
// from innings, and the decisions from the resulting run average.
void fill_pitching_line(PLAYER *player, bool college, int level, BASIC_PITCHING_STATS *line)
{
    PITCHING_RATES rates;
    convert_pitching_ratings_to_rates(550, false, false, 0.298, player->true_pitching_ratings.talent, &rates, *player);
    // The rates cover 550 at-bats and this many innings, and they are scaled to the season by
    // dividing by it. The 1 prevents a division by zero.
    const double innings = rates.innings > 0 ? rates.innings : 1;
    const int stamina = player->true_pitching_ratings.misc.stamina;
    int games;
    int starts;
    int ip;
    if (!college) {
        // In high school, full stamina means 12 to 16 games, all started. Lesser starters get 6 to
        // 10 starts and 4 to 8 relief games, and relievers start 0 to 3 times.
        if (player->role == ROLE_STARTER || stamina > 50) {
            if (stamina >= 100) {
                starts = 11 + get_random_number(5);
                games = starts;
            } else {
                starts = 5 + get_random_number(5);
                games = starts + get_random_number(5) + 3;
            }
        } else {
            starts = get_random_number(4) - 1;
            games = 12 + get_random_number(8);
        }
        // A start lasts 5 innings plus one for each 60 points of stamina, a relief game 1.6 to
        // 2.5. Stamina 120 with 14 starts and no relief gives 98 innings.
        ip = round_to_int((games - starts) * (get_random_number(10) / 10.0 + 1.5) + (stamina / 60.0 + 5) * starts);
    } else {
        double base = 6;
        // College goes by stamina alone; the role is not read here.
        if (stamina > 49) {
            if (stamina > 99) {
                starts = 13 + get_random_number(7);
                games = starts;
            } else {
                starts = 10 + get_random_number(5);
                games = starts + get_random_number(5);
            }
        } else {
            games = 15 + get_random_number(10);
            starts = stamina > 40 ? get_random_number(3) : 0;
            base = 5.5;
        }
        const double relief = get_random_number(10) == 10 ? 2.5 : 1.5;
        ip = round_to_int((games - starts) * relief + (stamina / 200.0 + base) * starts);
    }
    // Further outs are 0..2; a third would be a whole inning.
    const int ipf = get_random_number(3) - 1;
    const double per_inning = ip / innings;
    // A higher school level adds walks here and takes away strikeouts below, so the same talent
    // shows a weaker line. In college at level 2, 50 walks per 150 innings over 100 innings, at
    // the 0.8 factor, become 56 * 0.8 * 100 / 150, about 30.
    const int walks = round_to_int((3 * level + rates.walks) * (get_random_number(2) / 10.0 + (college ? 0.7 : 0.4))
                                   * per_inning);
    const int strikeouts = college
        ? round_to_int(ip * (rates.strikeouts + 15 - 3 * level) * (get_random_number(2) / 10.0 + 1.1) / innings)
        : round_to_int(ip * (rates.strikeouts + 40 + get_random_number(20) - 7 * level)
                       * (get_random_number(2) / 10.0 + 1.3) / innings);
    const int home_runs = round_to_int(ip * rates.home_runs * (college ? 0.7 : 0.2) / innings);
    const int at_bats_faced = round_to_int(ip * 550 / innings);
    const int balls_in_play = at_bats_faced - strikeouts - home_runs;
    // Home runs are taken out of the balls in play and added back afterwards, so hits are never
    // fewer than home runs. Balls in play fall in for .281 to .320 in college and .241 to .290 in
    // high school.
    const int hits = round_to_int((college ? get_random_number(40) / 1000.0 + 0.28 : get_random_number(50) / 1000.0 + 0.24)
                                  * balls_in_play) + home_runs;
    const int batters = at_bats_faced + walks;
    const int hit_batsmen = get_random_number(4) - 1;
    double x = 0;
    // This has the form of Component ERA, estimating earned runs per nine innings from hits, walks
    // and hit batsmen. It stays 0 without innings and can go below 0, which is why earned runs are
    // floored next.
    if (batters > 0 && ip > 0)
        x = (((hits - home_runs) * 1.255 + 4 * home_runs) * 0.89 + (walks + hit_batsmen) * 0.475)
                * (walks + hit_batsmen + hits) / batters * 9 / ip - 0.56;
    const int earned = std::max(round_to_int(ip * x / 9), 0);
    const int share = winning_share(x, college);

    int wins;
    int losses;
    int saves = 0;
    if (starts < 6) {
        // Decisions are a percentage of games. With 20 games, 15 percent and a share of 80, wins
        // are 15 * 20 * 80 / 10000 = 2.4, so 2, and losses 0.6, so 1.
        const int decisions = 10 + get_random_number(10);
        wins = round_to_int(decisions * games * share / 10000.0);
        losses = round_to_int((100 - share) * games * decisions / 10000.0);
        const double a = player->role == ROLE_CLOSER ? 0.3 * decisions
                                                                     : (get_random_number(2) / 10.0 + 0.5) * decisions;
        saves = std::max(round_to_int(round_to_int(100 - a) * (games - starts - wins - losses) / 100.0), 0);
    } else {
        // Starters get a decision in 55 percent of starts plus one point for each 8 of stamina:
        // 120 gives 70 percent, so 18 starts at a share of 80 bring 10 wins and 3 losses.
        const int decisions = stamina / 8 + 55;
        wins = round_to_int(decisions * starts * share / 10000.0);
        losses = round_to_int((100 - share) * starts * decisions / 10000.0);
        if (starts < games)
            saves = random_or_zero(games - losses - wins - starts - 2);
    }
    line->g = counted<uint8_t>(games);
    line->gs = counted<uint8_t>(starts);
    line->ip = counted<int16_t>(ip);
    line->ipf = static_cast<uint8_t>(ipf);
    line->bb = counted<int16_t>(walks);
    line->k = counted<int16_t>(strikeouts);
    line->hra = counted<uint8_t>(home_runs);
    line->bf = counted<int16_t>(batters);
    line->hp = counted<uint8_t>(hit_batsmen);
    // At-bats are what remains of the batters faced, so ab, bb and hp add up to bf.
    line->ab = counted<int16_t>(batters - hit_batsmen - walks);
    line->ha = counted<int16_t>(hits);
    line->er = counted<int16_t>(earned);
    line->r = counted<int16_t>(earned + get_random_number(4));
    line->w = counted<uint8_t>(wins);
    line->l = counted<uint8_t>(losses);
    line->s = counted<uint8_t>(saves);
}

double batting_average(int hitting_class, bool college)
{
    static constexpr struct { double hs_base; int hs_span; double college_base; int college_span; } AVERAGES[] = {
        {0.37, 40, 0.25, 30}, {0.38, 30, 0.25, 30}, {0.39, 30, 0.25, 30}, {0.41, 35, 0.27, 30},
        {0.43, 35, 0.28, 30}, {0.46, 35, 0.3, 30},  {0.48, 50, 0.31, 30}, {0.51, 50, 0.32, 40},
        {0.54, 50, 0.34, 60}, {0.57, 60, 0.36, 60}, {0.6, 60, 0.4, 60},
    };
    // The clamp keeps weak or outstanding hitters inside the 11 rows. Class 5 bats .461 to .495 in
    // high school and .301 to .330 in college.
    const auto &row = AVERAGES[std::clamp(hitting_class, 0, 10)];
    return college ? row.college_base + get_random_number(row.college_span) / 1000.0
                   : row.hs_base + get_random_number(row.hs_span) / 1000.0;
}

// The speed bands differ by level: a speed of 75 gives 21 to 30 steals in college but only 1 to 10
// in high school.
int stolen_bases(int speed, bool college)
{
    if (college) {
        if (speed < 21) return get_random_number(5);
        if (speed < 41) return 1 + get_random_number(10);
        if (speed < 61) return 10 + get_random_number(5);
        if (speed < 71) return 10 + get_random_number(15);
        if (speed < 81) return 20 + get_random_number(10);
        return 30 + get_random_number(10);
    }
    if (speed < 81) return get_random_number(10);
    if (speed < 121) return 10 + get_random_number(10);
    if (speed < 141) return 10 + get_random_number(15);
    if (speed < 161) return 10 + get_random_number(20);
    return 30 + get_random_number(5);
}

void fill_batting_line(PLAYER *player, bool college, int level, bool plain_pitcher, int pitching_games,
                       int pitching_starts, BASIC_BATTING_STATS *line)
{
    // A copy is handed to the conversion, which takes a non-const pointer, so the player's own
    // talent ratings stay as they are.
    BATTING_RATING_SET talent = player->true_batting_ratings.talent;
    BATTING_RATES rates;
    convert_batting_ratings_to_rates(*player, &rates, &talent, 550, false);
    // Contact 120 at level 2 gives (60 - 10) / 10 + 2 = 7. Each level costs half a class, and a
    // high school pitcher loses one more.
    int hitting_class = static_cast<int>((0.5 * talent.contact - 5 * level) / 10) + 2;
    if (!college && plain_pitcher)
        hitting_class -= 1;
    const double average = batting_average(hitting_class, college);
    int at_bats;
    if (college)
        at_bats = 200 + get_random_number(110) - round_to_int(rates.walks * 0.5);
    else if (plain_pitcher && coin_flip())
        at_bats = pitching_games + 2 * pitching_starts;
    else
        at_bats = 100 + get_random_number(30) - round_to_int(rates.walks * 0.25);
    at_bats = std::max(at_bats, 0);
    // The rates are per 550 at-bats, so this share scales them to the shorter season.
    const double share = at_bats / 550.0;
    const int hits = round_to_int(at_bats * average);
    // The random part adds 1 to 3 doubles in college and 1 to 6 in high school, never taking one
    // away.
    const int doubles = college ? round_to_int(rates.doubles * 0.7 * share) - get_random_number(3) + 4
                                : round_to_int(rates.doubles * 1.7 * share) - get_random_number(6) + 7;
    int triples = rates.triples > 4 ? round_to_int(rates.triples * 1.8 * share) + get_random_number(2)
                                    : round_to_int(rates.triples * 1.1 * share);
    if (!college)
        triples += get_random_number(3) - 1;
    const int power = talent.power;
    int home_runs = round_to_int(rates.home_runs * 0.8 * share);
    if (college)
        home_runs += power >= 85 ? 2 + get_random_number(3) : power >= 65 ? 1 + get_random_number(2)
                   : power >= 50 ? get_random_number(2) : 0;
    else
        home_runs += power >= 160 ? 4 + get_random_number(2) : power >= 130 ? 3 + get_random_number(2)
                   : power >= 100 ? get_random_number(3) : 0;
    // The chance of 1 to 3 extra home runs is 4 in level + 5, so 4 in 6 at level 1 and 4 in 10 at
    // level 5.
    if (get_random_number(level + 5) < 5)
        home_runs += get_random_number(3);
    const int walks = round_to_int(rates.walks * (college ? 1.1 : 1.3) * share);
    const int strikeouts = college
        ? round_to_int((0.8 - 0.05 * get_random_number(3)) * rates.strikeouts * share)
        : round_to_int((0.3 - 0.05 * get_random_number(3)) * rates.strikeouts * share) + get_random_number(5);
    const int runs_batted_in = college ? static_cast<int>(hits * 0.6 + home_runs + 5 - get_random_number(15))
                                       : home_runs + round_to_int(hits * 0.5) - get_random_number(7) + 7;
    const int runs = round_to_int((get_random_number(3) / 10.0 + (college ? 0.5 : 0.6)) * hits) + home_runs;
    const int steals = stolen_bases(player->running_ratings.speed, college);
    // The percentage caught falls as the stealing rating rises: a rating of 110 gives 20 plus a
    // draw of 1 to 10, so 25 percent of 20 steals is 5. At least one is recorded.
    const int caught = std::max(
        round_to_int(((210 - player->running_ratings.stealing) / 5.0 + get_random_number(10)) * steals / 100), 1);
    const int hit_by_pitch = static_cast<int>(rates.hit_by_pitch * 0.5);
    const int sacrifice_flies = get_random_number(4) - 1;
    const int sacrifice_hits = power < 120 ? get_random_number(4) - 1 : 0;
    // Plate appearances are summed from their parts, so the line agrees with itself, and games are
    // derived from them at five each.
    const int appearances = at_bats + walks + hit_by_pitch + sacrifice_flies + sacrifice_hits;

    line->ab = counted<int16_t>(at_bats);
    line->h = counted<int16_t>(hits);
    line->d = counted<uint8_t>(doubles);
    line->t = counted<uint8_t>(triples);
    line->hr = counted<uint8_t>(home_runs);
    line->bb = counted<int16_t>(walks);
    line->k = counted<int16_t>(strikeouts);
    line->rbi = counted<int16_t>(runs_batted_in);
    line->r = counted<int16_t>(runs);
    line->sb = counted<int16_t>(steals);
    line->cs = counted<uint8_t>(caught);
    line->hp = counted<uint8_t>(hit_by_pitch);
    line->sf = counted<uint8_t>(sacrifice_flies);
    line->sh = counted<uint8_t>(sacrifice_hits);
    line->pa = counted<int16_t>(appearances);
    line->g = line->gs = counted<int16_t>(appearances / 5);
}

} // namespace

// Needs the player's position, college flag, ratings and school_id to be final, and creation_state
// must still be that of this player.
void fill_created_player_history(PLAYER *player)
{
    const WORLD *world = get_person_world();
    int level = get_random_number(5);
    // Half of the time the even draw of 1..5 is replaced by 3..5, which favours the higher levels.
    // A known school overrides either draw.
    if (coin_flip())
        level = 2 + get_random_number(3);
    if (world && player->school_id != 0) {
        if (const SCHOOL *school = world->get_school(player->school_id))
            level = school->school_level;
    }
    player->school_level = static_cast<uint8_t>(level);

    const bool college = player->college != 0;
    const int16_t year = world ? world->current_date.year : 0;
    const uint8_t level_id = college ? CREATED_HISTORY_LEVEL_COLLEGE : CREATED_HISTORY_LEVEL_HIGH_SCHOOL;
    const bool two_way = creation_state.creation_two_way;
    const bool pitcher = player->position == POSITION_PITCHER;
    int pitching_games = 0;
    int pitching_starts = 0;
    if (pitcher || two_way) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = year;
        line->level_id = level_id;
        line->split_id = 1;
        fill_pitching_line(player, college, level, line.get());
        // The batting line may need these to size a pitcher's at-bats, so the pitching line is
        // filled first.
        pitching_games = line->g;
        pitching_starts = line->gs;
        player->pitching_lines.add(std::move(line));
    }
    const bool plain_pitcher = pitcher && !two_way;
    // Pitchers without a second position get no batting line in college, and one in four gets none
    // in high school. Two-way players always get both lines.
    if (plain_pitcher && (college || one_in(4)))
        return;
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = year;
    line->level_id = level_id;
    line->split_id = 1;
    fill_batting_line(player, college, level, plain_pitcher, pitching_games, pitching_starts, line.get());
    player->batting_lines.add(std::move(line));
}
