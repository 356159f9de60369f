// error_commentary.cpp - the calls of fielding and throwing errors, and the
// fielder's count of errors this season.
#include "engine/commentary/out_commentary.h"

#include "engine/commentary/ball_in_play.h"
#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/commentary/play_calls.h"
#include "engine/game.h"
#include "engine/manager.h"
#include "engine/model/hit_zones.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Calls a play on which a fielder erred. comment_error picks the routine by values[0]: kinds 0 to
// 4 tell the pitch and the batted ball first, while 5 and 6 start at the throw, and the crowd
// reacts before the error itself is described. values[1] is the fielder's position, but values[2]
// and values[3] change their meaning with the kind. After a known kind, error_count may add the
// fielder's total for the season.
constexpr int FIELDING_ERROR = 0, THROWING_ERROR = 1, FOUL_FLY_DROPPED = 2, CATCHING_ERROR = 3,
              OUTFIELD_ERROR_ON_HIT = 4, OUTFIELD_THROW_ERROR = 5, CATCHER_THROW_ERROR = 6;
constexpr int BUNT_VOLUME = 85;

constexpr const char *INTO_THE_OUTFIELD_PHRASES[] = {
    "The throw is off the mark and bounces into the outfield!",
    "The throw gets past the bag and rolls into the outfield!",
    "It's a wild throw, and it skips into the outfield!",
};
// Each begins with [%game batter], the batter.
constexpr const char *AWARDED_SECOND_PHRASES[] = {
    "[%game batter] ends up at second base...(nl)as the ball bounces out of play.",
    "[%game batter] is awarded second base...(nl)on the throw out of play.",
    "[%game batter] will take second...(nl)the ball went into the dugout.",
    "[%game batter] gets two bases on the wild throw.",
    "[%game batter] is sent on to second by the umpire...(nl)the ball is out of play.",
};
constexpr const char *BAD_THROW_PHRASES[] = {
    "The throw is off the mark!",
    "The throw pulls the first baseman off the bag!",
    "It's a bad throw!",
};
constexpr const char *DROPPED_FOUL_PHRASES[] = {
    "He couldn't make the play in foul territory!",
    "He drops it in foul ground! The batter gets another chance!",
    "It pops out of his glove in foul territory!",
};
constexpr const char *CATCHER_THROWS_IT_AWAY_PHRASES[] = {
    "He throws it away! It's into the outfield...",
    "The throw sails into center field!",
    "It gets by the bag and into the outfield!",
};
// 1 to 3 count by ordinal (%enr), 4 to 6 in digits (%e); %n the fielder,
// %p where he plays.
constexpr const char *ERROR_COUNT_PHRASES[] = {
    "That's the %enr error for %n this year %p.",
    "%n commits his %enr error %p.",
    "It goes down as the %enr error of the season for %n %p.",
    "That miscue gives %n %e errors %p.",
    "%n now has %e errors %p this season.",
    "Make it %e errors for %n %p this year.",
};

// An error by the visitors helps a batting home side, so the crowd reacts as for a good play by
// the offense, at intensity 1. One by the home side draws the ooh, whose floor is 40.
void error_reaction(GAME *game)
{
    if (is_home_batting(game))
        crowd_react_for_offense(game, 1);
    else
        queue_ooh_sound(game);
}

bool is_bunt_call(const GAME *game)
{
    const int32_t call = game->batting_order_call;
    return call == BO_BUNT || call == BO_SQUEEZE_BUNT || call == BO_SAFETY_SQUEEZE_BUNT;
}

// The opening shared by fielding, throwing and catching errors. On a bunt call the sound and the
// squared-around line take the place of comment_swing, since the batter does not swing away.
void ground_ball_lines(GAME *game)
{
    comment_pitch_delivery(game);
    if (is_bunt_call(game)) {
        queue_crowd_sound(BUNT_VOLUME, game, GSC_BUNT);
        write_category(game, TC_BUNT_SQUARED);
    } else {
        comment_swing(game);
    }
    comment_ball_off_bat(game);
    comment_fielder_play(game);
}

// The counterpart for a ball in the air, used by a fielding error on anything but a grounder and
// by a dropped foul. The lines are drawn from the game, so the batted ball has to be set there
// beforehand.
void ball_in_the_air_lines(GAME *game)
{
    comment_pitch_delivery(game);
    comment_swing(game);
    comment_ball_in_air(game);
    comment_ball_direction(game, air_direction_kind(game));
    comment_fielders_converge(game);
}

void fielding_error(GAME *game)
{
    if (game->batted_ball_type == BB_GROUNDBALL) {
        ground_ball_lines(game);
        error_reaction(game);
        write_category(game, TC_BOOTED);
        // The coin is tossed only in the rain, so about half of the booted grounders on a wet day
        // get the extra line.
        if (game->raining && coin_flip())
            write_category(game, TC_WET_FIELD_BOOT);
        return;
    }
    ball_in_the_air_lines(game);
    error_reaction(game);
    write_category(game, TC_DROPPED);
}

void throwing_error(GAME *game, const PLAY_EVENT &event)
{
    ground_ball_lines(game);
    // The value is passed on one higher, so 1 goes in as 2. The same 1 then selects the
    // into-the-outfield phrases, and it takes precedence over the out-of-play flag in values[3].
    comment_throw_to_first(game, event.values[2] + 1);
    error_reaction(game);
    if (event.values[2] == 1) {
        write_phrase(game, drawn(INTO_THE_OUTFIELD_PHRASES));
    } else if (event.values[3]) {
        if (one_in(3)) {
            // Drawn once and used for both lines, so that the set-up and its sequel belong
            // together. Of nine throws out of play, on average one gets the first pair, two get
            // the second and six get the plain line.
            const bool first_pair = one_in(3);
            write_category(game, first_pair ? TC_RARE_FIELDED_SET_UP : TC_RARE_FIELDED_SET_UP_2);
            write_category(game, first_pair ? TC_OUT_OF_PLAY_SEQUEL : TC_OUT_OF_PLAY_SEQUEL_2);
        } else {
            write_category(game, TC_THROWN_OUT_OF_PLAY);
        }
        write_phrase_with(game, drawn(AWARDED_SECOND_PHRASES), "[%game batter]", commentary_last_name(game->batter));
    } else {
        write_phrase(game, drawn(BAD_THROW_PHRASES));
        write_phrase_with(game, "%n is safe at first...", "%n", commentary_last_name(game->batter));
    }
}

void foul_fly_dropped(GAME *game)
{
    ball_in_the_air_lines(game);
    error_reaction(game);
    // The drop is told twice: first with the line shared with other dropped flies, then with a
    // phrase that places it in foul ground.
    write_category(game, TC_DROPPED);
    write_phrase(game, drawn(DROPPED_FOUL_PHRASES));
}

void outfield_error_on_hit(GAME *game)
{
    comment_pitch_delivery(game);
    comment_swing(game);
    queue_hit_sound(game, false);
    // Told as a short fly single whatever batted ball the game holds. The hit comes first and the
    // error after it, which explains how the batter reaches second.
    write_category(game, TC_SHORT_FLY_SINGLE);
    error_reaction(game);
    write_category(game, TC_OUTFIELD_ERROR);
    const char *name = game->batter ? game->batter->get_full_name().c_str() : "";
    write_joined(game, {name, " ends up at second base..."});
}

// Where he plays, as the count says it: "at shortstop", "in left field".
VOND_STRING where_he_plays(int position)
{
    VOND_STRING text(position <= FP_SHORTSTOP ? "at " : "in ");
    VOND_STRING name = get_position_name(position, true, false);
    // The name lands in the middle of a sentence, so its capitals go.
    name.to_lower();
    text.append(name.c_str());
    return text;
}

void error_count(GAME *game, int position)
{
    if (position < 1 || position > 9)
        return;
    PLAYER *fielder = fielder_at(game, position);
    // Only regular-season games are counted, and then about one error in three. one_in stands
    // last, so no random number is used up when an earlier test already ends the call.
    if (!fielder || !game->scheduled_game || game->scheduled_game->game_type != GT_REGULAR || !one_in(3))
        return;
    fielder->calc_season_fielding_stats(game->league ? game->league->league_id : 0, 0, 0,
                                        static_cast<int16_t>(position), -1);
    // The season's totals do not yet hold the error being called: a fielder with 4 so far is
    // announced with 5.
    const int32_t errors = fielder->fielding_totals.e + 1;
    VOND_STRING text(drawn(ERROR_COUNT_PHRASES));
    int32_t at = 0;
    // %enr must be replaced before %e, which is how it begins; the other way round, 5 errors would
    // turn it into "5nr". Each phrase holds just one of the two. The search position returns to 0
    // before each marker because their order differs: the fourth phrase has %n before %e.
    text.replace_next("%enr", long_to_ordinal_text(errors), &at);
    at = 0;
    text.replace_next("%e", long_to_text(errors), &at);
    at = 0;
    text.replace_next("%n", commentary_last_name(fielder), &at);
    at = 0;
    text.replace_next("%p", where_he_plays(position).c_str(), &at);
    write_phrase(game, text.c_str());
}

}   // namespace

void comment_error(GAME *game, const PLAY_EVENT &event)
{
    // This runs before the kind is looked at, so even an unknown kind can bring the situation
    // lines. Strikes play no part in the test.
    if (game->balls == 0)
        comment_situation(game);
    const int kind = event.values[0];
    switch (kind) {
    case FIELDING_ERROR: fielding_error(game); break;
    case THROWING_ERROR: throwing_error(game, event); break;
    case FOUL_FLY_DROPPED: foul_fly_dropped(game); break;
    case CATCHING_ERROR:
        ground_ball_lines(game);
        // The number comes from values[3] for this kind; a throwing error takes it from values[2]
        // and reads values[3] as a flag.
        comment_throw_to_first(game, event.values[3] + 1);
        error_reaction(game);
        write_category(game, TC_THROWING_ERROR);
        break;
    case OUTFIELD_ERROR_ON_HIT: outfield_error_on_hit(game); break;
    case OUTFIELD_THROW_ERROR:
        // The four throw categories must stay consecutive, because the value is added to the
        // first: 2 selects the third of them. Outside 0..3 the throw's own line is left out and
        // the error is still told.
        if (event.values[2] >= 0 && event.values[2] <= 3)
            write_category(game, TC_OUTFIELD_THROW_TO_FIRST + event.values[2]);
        error_reaction(game);
        write_category(game, TC_OUTFIELD_THROW_ERROR);
        break;
    case CATCHER_THROW_ERROR:
        // Bases count from 0 here, so 1 is second and 2 is third. With another value the call
        // starts at the crowd's reaction.
        if (event.values[2] == 1)
            write_category(game, TC_CATCHER_THROW_TO_SECOND);
        else if (event.values[2] == 2)
            write_category(game, TC_CATCHER_THROW_TO_THIRD);
        error_reaction(game);
        write_phrase(game, drawn(CATCHER_THROWS_IT_AWAY_PHRASES));
        break;
    // Leaves before the season's count, so an unknown kind adds no error line.
    default: return;
    }
    error_count(game, event.values[1]);
}
