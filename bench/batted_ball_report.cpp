// batted_ball_report.cpp - a review print of the batted-ball model: over
// 100,000 balls per outcome and batter side, the shares of zones,
// directions, depths and fielders, the ground-out fielder shares beside
// the expected ones, and how often fielders of four qualities turn hits
// into outs and outs into hits. It decides nothing; read it.
#include <array>
#include <cstdio>

#include "engine/model/batted_ball.h"
#include "engine/model/fielder_choice.h"
#include "engine/model/fielder_range.h"
#include "engine/model/fielding_conversion.h"
#include "engine/model/hit_zones.h"
#include "utilities/game_random.h"

namespace {

// Samples the batted-ball model and prints percentages for a person to read; nothing is checked
// against a limit. main seeds the game's random numbers, then report_outcome fills one SHARES per
// outcome and batter side and hands it to print_shares. report_conversions follows with its own
// draws and sends each ball on through the fielding conversion. Both take their balls from
// draw_one, which pairs a ball with the fielder chosen for it.
constexpr int BALLS = 100000;
// Kept in step with OUTCOME_NAMES by index. The home run must stay last, since report_conversions
// cycles through the first four entries.
constexpr int32_t OUTCOMES[] = {BALL_OUT_IN_PLAY, BALL_SINGLE, BALL_DOUBLE, BALL_TRIPLE, BALL_HOME_RUN};
constexpr const char *OUTCOME_NAMES[] = {"out in play", "single", "double", "triple", "home run"};
constexpr const char *POSITION_NAMES[] = {"none", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Raw counts, indexed directly by the model's values with no range check, so an array must grow
// when its range does. The ground_out arrays count a subset of the same balls.
struct SHARES {
    std::array<int, HIT_ZONE_COUNT> zones{};
    std::array<int, 7> directions{};
    std::array<int, 5> depths{};
    std::array<int, 10> fielders{};
    std::array<int, 10> ground_out_fielders{};
    std::array<int, HIT_ZONE_COUNT> ground_out_zones{};
    int ground_outs = 0;
};

// The outcome passed in is a request: BALL_OUT_IN_PLAY can come back as a more exact out such as
// BALL_GROUND_OUT, so callers read the returned ball's outcome. The fielder is left in choice.
BATTED_BALL draw_one(int32_t outcome, bool bats_left, FIELDER_CHOICE *choice)
{
    BATTED_BALL ball;
    ball.bats_left = bats_left;
    ball.pitcher_ground_ball_percent = 45;
    ball.batter_speed = 50;
    ball.outcome = outcome;
    draw_batted_ball(0, &ball);
    // Copied only after the draw, because zone, type and direction are its results and
    // choose_fielder works from them.
    choice->zone = ball.zone;
    choice->type = ball.type;
    choice->bats_left = bats_left;
    choice->direction = ball.direction;
    choose_fielder(choice);
    return ball;
}

double percent(int count, int total)
{
    // An empty total gives 0 instead of a division by zero. Multiplying by 100.0 first keeps the
    // arithmetic in floating point: 21,500 of 100,000 gives 21.5.
    return total ? 100.0 * count / total : 0;
}

void print_shares(const char *title, const SHARES &shares)
{
    std::printf("\n== %s\nzones:", title);
    // Counts the zones printed, not zone numbers, so a new line starts before the 1st, 9th and
    // 17th zone that has any balls.
    int shown = 0;
    for (int zone = 0; zone < HIT_ZONE_COUNT; ++zone)
        if (shares.zones[zone])
            std::printf("%s %s %.1f%%", shown++ % 8 ? "" : "\n ", hit_zone_code(zone), percent(shares.zones[zone], BALLS));
    std::printf("\ndirections:");
    for (size_t d = 0; d < shares.directions.size(); ++d)
        std::printf(" %zu %.1f%%", d, percent(shares.directions[d], BALLS));
    std::printf("\ndepths:");
    for (size_t d = 0; d < shares.depths.size(); ++d)
        std::printf(" %zu %.1f%%", d, percent(shares.depths[d], BALLS));
    std::printf("\nfielders:");
    for (size_t f = 0; f < shares.fielders.size(); ++f)
        std::printf(" %s %.1f%%", POSITION_NAMES[f], percent(shares.fielders[f], BALLS));
    std::printf("\n");
}

void report_outcome(int32_t outcome, const char *name, bool bats_left)
{
    SHARES shares;
    for (int i = 0; i < BALLS; ++i) {
        FIELDER_CHOICE choice;
        const BATTED_BALL ball = draw_one(outcome, bats_left, &choice);
        ++shares.zones[ball.zone];
        ++shares.directions[ball.direction];
        ++shares.depths[ball.depth];
        ++shares.fielders[choice.fielder];
        if (ball.outcome == BALL_GROUND_OUT) {
            ++shares.ground_outs;
            ++shares.ground_out_fielders[choice.fielder];
            ++shares.ground_out_zones[ball.zone];
        }
    }
    char title[96];
    std::snprintf(title, sizeof title, "%s, %s-handed batter", name, bats_left ? "left" : "right");
    print_shares(title, shares);
    // The ground-out figures below are printed for the out-in-play request alone.
    if (outcome != BALL_OUT_IN_PLAY)
        return;
    // Two denominators are in use: ground outs are a share of all balls, their zones a share of
    // ground outs. With 45,000 ground outs, 9,675 in zone 38 print as 21.5%. The indices 38 and 22
    // must follow the zone numbering.
    std::printf("ground outs %.1f%%; their zones \"6\" %.1f%% and \"4\" %.1f%% (expected %s), fielders:",
                percent(shares.ground_outs, BALLS), percent(shares.ground_out_zones[38], shares.ground_outs),
                percent(shares.ground_out_zones[22], shares.ground_outs),
                bats_left ? "\"4\" 23.0%" : "\"6\" 21.5%");
    // Starts at 1 to pass over "none".
    for (size_t f = 1; f < shares.ground_out_fielders.size(); ++f)
        std::printf(" %s %.1f%%", POSITION_NAMES[f], percent(shares.ground_out_fielders[f], shares.ground_outs));
    std::printf("\n");
}

// How often the defence changes an outcome for a fielder of that quality.
void report_conversions()
{
    std::printf("\n== conversions by fielder quality (hits to outs, outs to hits)\n");
    for (int quality : {50, 100, 150, 199}) {
        int hits = 0, hits_to_outs = 0, outs = 0, outs_to_hits = 0;
        for (int i = 0; i < BALLS; ++i) {
            const int32_t outcome = OUTCOMES[i % 4];
            FIELDER_CHOICE choice;
            const BATTED_BALL ball = draw_one(outcome, i % 2 == 1, &choice);
            FIELDING_PLAY play;
            play.zone = ball.zone;
            play.type = ball.type;
            play.depth = ball.depth;
            play.ball_speed = choose_ball_speed(ball.type, ball.zone, ball.depth, ball.row, ball.outcome, 0);
            play.column = ball.column;
            play.row = ball.row;
            play.quality = quality;
            play.bypassed_quality = quality;
            play.batter_speed = 50;
            play.batter_power = 50;
            play.outcome = ball.outcome;
            play.fielder = choice.fielder;
            play.fielder_range = compute_fielder_range(choice.fielder, ball.zone, ball.type, 1);
            // Taken from the drawn ball, before conversion can rewrite play.outcome. The test
            // relies on every hit being numbered from BALL_SINGLE up and every out below it.
            const bool was_hit = ball.outcome >= BALL_SINGLE;
            const bool changed = convert_fielding_play(&play);
            if (was_hit) {
                ++hits;
                // A change alone is not enough: the new outcome must also cross from hit to out,
                // so a hit turned into another hit is not counted.
                hits_to_outs += changed && play.outcome < BALL_SINGLE ? 1 : 0;
            } else {
                ++outs;
                outs_to_hits += changed && play.outcome >= BALL_SINGLE ? 1 : 0;
            }
        }
        std::printf("quality %3d: hits to outs %.2f%%, outs to hits %.2f%%\n", quality, percent(hits_to_outs, hits),
                    percent(outs_to_hits, outs));
    }
}

}   // namespace

int main()
{
    set_game_random_seed(2026);
    for (size_t i = 0; i < std::size(OUTCOMES); ++i)
        for (bool bats_left : {false, true})
            report_outcome(OUTCOMES[i], OUTCOME_NAMES[i], bats_left);
    report_conversions();
    return 0;
}
