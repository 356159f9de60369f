// foul_ball_commentary.cpp - a foul ball: the long drive down a line, the
// batted foul on the ground or in the air, and any other foul.
#include "engine/commentary/ball_in_play.h"
#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/model/hit_zones.h"
#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

// Describes a foul ball in one of five ways. comment_foul_ball tells the pitch, gives the batter's
// power a chance at a long drive down a line, and otherwise goes by whether the event marks the
// ball as batted and whether it is a grounder. The long drive overwrites direction, fielder and
// hit zone on the game, so whatever reads them afterwards sees the drive and not the earlier ball.
constexpr int32_t LEFT_FIELD = 7, RIGHT_FIELD = 9;
constexpr int32_t DOWN_THE_LINE_ZONE = 50;
constexpr int LONG_FOUL_DRAW = 2000;      // against the batter's power, 1..250
constexpr int TIP_VOLUME = 85;
constexpr int16_t OUT_OF_THE_PICTURE_Y = 639;
constexpr int WINDY = 4;

constexpr const char *GROUND_FOUL_PHRASES[] = {
    "but it rolls foul...",
    "it kicks off the chalk and away, foul...",
    "it's a foul ball...",
    "it bounces over the bag in foul ground...",
    "and it skips foul...",
};

// 1 and 2 the ball goes toward the seats; 3 it leaves play; 4 to 6 it lands
// foul.
constexpr const char *AIR_FOUL_PHRASES[] = {
    "it hooks toward the seats, foul ball...",
    "it sails into the seats, foul ball...",
    "out of play, foul ball...",
    "foul ball...",
    "it lands foul...",
    "it comes down on the wrong side of the line, foul...",
};
// Counts from 1, as the draw does, so it stands for AIR_FOUL_PHRASES[2]. Reordering that list
// means changing this number too.
constexpr int OUT_OF_PLAY_PHRASE = 3;

// The batter's power as the pitcher throws.
int power_against_pitcher(const GAME *game)
{
    const PLAYER *batter = game->batter;
    // Without a batter the power is 0, which is below the lowest draw of 1 and so rules out the
    // long foul.
    if (!batter)
        return 0;
    const bool left_hander = game->pitcher && game->pitcher->throws == 2;
    const BATTING_RATINGS &ratings = batter->true_batting_ratings;
    return left_hander ? ratings.vsl.power : ratings.vsr.power;
}

bool wind_carries_it_foul(const GAME *game, bool left_line)
{
    const int32_t wind = game->wind_direction;
    const bool toward_the_line = left_line ? (wind == 6 || wind == 7) : (wind == 3 || wind == 4);
    // The draw of 1 to 10 must come in under the wind speed: at 4 three draws in ten pass, at 7
    // six in ten, and from 11 on all of them.
    return toward_the_line && game->wind_speed >= WINDY && get_random_number(10) < game->wind_speed;
}

void comment_long_foul(GAME *game)
{
    comment_swing(game);
    // The coin alone picks the line, whatever direction the ball had. The fields set next must
    // agree with each other: 0 with left field, 6 with right. They are stored before the
    // coordinates and the lines, which work from the game.
    const bool left_line = coin_flip();
    game->ball_direction = left_line ? 0 : 6;
    game->fielder = game->retrieving_outfielder = left_line ? LEFT_FIELD : RIGHT_FIELD;
    game->hit_zone = DOWN_THE_LINE_ZONE;
    compute_ball_coordinates(game, true, DOWN_THE_LINE_ZONE);
    comment_ball_in_air(game);
    comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
    write_category(game, TC_LONG_FOUL);
    if (is_home_batting(game))
        queue_ooh_sound(game);
    write_category(game, TC_LONG_FOUL_SEQUEL);
    if (wind_carries_it_foul(game, left_line))
        write_category(game, TC_WIND_TOOK_IT_FOUL);
}

void comment_foul_in_the_air(GAME *game)
{
    comment_swing(game);
    comment_ball_in_air(game);
    comment_ball_direction(game, air_direction_kind(game));
    if (coin_flip())
        write_category(game, TC_FIELDER_RACES);
    // Only for balls that belong to an outfielder, about once in thirty. The return keeps the ball
    // from being called foul a second time below.
    if (game->fielder >= LEFT_FIELD && one_in(30)) {
        write_category(game, TC_LONG_PLAY_SET_UP);
        write_category(game, TC_LONG_PLAY_SEQUEL);
        write_phrase(game, "Foul ball!");
        return;
    }
    // A pop-up comes down near where it went up: it never lands away foul.
    const int phrase = get_random_number(game->batted_ball_type == BB_POPUP ? 3 : 6);
    if (phrase == OUT_OF_PLAY_PHRASE)
        game->ball_flight.ball_y = OUT_OF_THE_PICTURE_Y;
    write_phrase(game, AIR_FOUL_PHRASES[phrase - 1]);
}

}   // namespace

void comment_foul_ball(GAME *game, const PLAY_EVENT &event)
{
    comment_pitch_set_up(game);
    const bool batted = event.values[0] == 1;
    // A power of 100 passes on 100 of the 2000 draws, or 5 percent, and 250 on 12.5 percent. The
    // test comes before batted is considered, so a deep ball can become a long foul even when the
    // event does not mark it as batted.
    if (power_against_pitcher(game) >= get_random_number(LONG_FOUL_DRAW) && game->ball_depth >= BD_DEEP) {
        comment_long_foul(game);
    } else if (batted && game->batted_ball_type == BB_GROUNDBALL) {
        comment_swing(game);
        comment_ball_off_bat(game);
        // The 5 is the length of GROUND_FOUL_PHRASES and must change along with it.
        write_phrase(game, GROUND_FOUL_PHRASES[get_random_number(5) - 1]);
    } else if (batted) {
        comment_foul_in_the_air(game);
    } else if (coin_flip()) {
        comment_swing(game);
        queue_crowd_sound(TIP_VOLUME, game, GSC_BUNT);
        write_category(game, TC_FOUL_TIP);
    } else {
        queue_hit_sound(game, false);
        write_category(game, TC_FOULED_OFF);
    }
}
