// ball_in_play.cpp - the shared description of a batted ball.
#include "engine/commentary/ball_in_play.h"

#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/mechanics.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/model/hit_zones.h"
#include "utilities/game_random.h"

namespace {

// The order of these numbers carries rules, not just the names: is_infielder takes the run from 1
// to 6, so the pitcher and the catcher count as infielders, and tests such as "at least
// FIRST_BASE" or "above FIRST_BASE" pick the fielders behind them. Position 0 falls outside every
// range here.
constexpr int32_t BALL_IN_PLAY_PITCHER = 1, BALL_IN_PLAY_CATCHER = 2, FIRST_BASE = 3, SECOND_BASE = 4, THIRD_BASE = 5, BALL_IN_PLAY_SHORTSTOP = 6;
constexpr int32_t LAST_INFIELDER = BALL_IN_PLAY_SHORTSTOP, LAST_POSITION = 9;
// The contact values double as offsets into runs of commentary categories, so they must stay 0, 1
// and 2 without gaps.
constexpr int32_t WEAK = 0, MEDIUM = 1, HARD = 2;

// The seven phrases of a ball drifting foul: 1, 2 and 7 it curves or
// twists foul, 3 to 6 it heads for foul ground or the seats.
constexpr const char *DRIFT_PHRASES[] = {
    "it's twisting foul...",
    "it's curving away toward foul ground...",
    "it's heading for foul ground...",
    "it's heading for the stands in foul ground...",
    "it's drifting toward the seats...",
    "it's carrying over into foul ground...",
    "it's slicing away, foul side...",
};

// Who else goes for a ball in the air, after his last name (1, 2, 5) or
// before it (3 and 4), by a draw of 1 to 5.
constexpr const char *ALSO_AFTER_IT = " is also after it...";
constexpr const char *ALSO_CLOSING_IN = " is closing in too...";
constexpr const char *ALSO_CALLING_FOR_IT = " is calling for it as well...";
constexpr const char *ALSO_ON_THE_MOVE = "also on the move is ";

// Clamps the speed into the three contact values, so a speed of -1 gives WEAK and one of 5 gives
// HARD. Callers add the result to a category number and rely on it never leaving 0 to 2.
int contact_of(const GAME *game)
{
    return game->ball_speed <= WEAK ? WEAK : game->ball_speed >= HARD ? HARD : MEDIUM;
}

bool is_infielder(int32_t position)
{
    return position >= BALL_IN_PLAY_PITCHER && position <= LAST_INFIELDER;
}

// A soft ball reaches no hole: it goes toward the fielder who takes it.
int32_t weak_contact_point(int32_t point, int32_t fielder)
{
    // Points 3 and 7 are the ones that move, by one step to either side depending on who takes the
    // ball: 7 becomes 8 for the first baseman but 6 for the second baseman. Any other pairing
    // passes through unchanged.
    if (point == 3 && fielder == THIRD_BASE)
        return 2;
    if (point == 3 && fielder == BALL_IN_PLAY_SHORTSTOP)
        return 4;
    if (point == 7 && fielder == FIRST_BASE)
        return 8;
    if (point == 7 && fielder == SECOND_BASE)
        return 6;
    return point;
}

int32_t off_bat_direction_category(const GAME *game)
{
    const int32_t zone = game->hit_zone, fielder = game->fielder;
    const bool near_plate = zone >= 0 && zone <= 11;
    const bool corner_zone = zone >= 0 && zone <= 3;
    // Zones 0 to 3 lead to either answer: with a fielder numbered 3 or more the ball is told by
    // its direction, otherwise as a ball by the plate. Zone 2 with fielder 5 gives a direction,
    // zone 2 with fielder 0 goes to the pitcher, and zone 8 stays near the plate whoever takes it.
    // A negative zone is told by direction too.
    if ((corner_zone && fielder >= FIRST_BASE) || !near_plate) {
        int32_t point = game->ball_column;
        if (contact_of(game) == WEAK)
            point = weak_contact_point(point, fielder);
        // Points 1 to 8 map onto eight consecutive categories, 1 to the first and 8 to the eighth;
        // a column outside that range gets the last category instead of running past them.
        return point >= 1 && point <= 8 ? TC_OFF_BAT_DIRECTION + point - 1 : TC_OFF_BAT_DIRECTION_LAST;
    }
    const bool to_pitcher = fielder == BALL_IN_PLAY_PITCHER || (corner_zone && fielder == 0);
    return to_pitcher ? TC_OFF_BAT_TO_PITCHER : TC_OFF_BAT_NEAR_PLATE;
}

// Each base infielder has one odd column that counts as hit right at him. The pitcher, the catcher
// and the outfielders have none, so for them the answer is false.
bool hit_straight_at_fielder(const GAME *game)
{
    switch (game->fielder) {
    case THIRD_BASE: return game->ball_column == 1;
    case BALL_IN_PLAY_SHORTSTOP: return game->ball_column == 3;
    case SECOND_BASE: return game->ball_column == 5;
    case FIRST_BASE: return game->ball_column == 7;
    default: return false;
    }
}

// A pop-up or fly on the infield, by its zone; null writes no line.
const char *infield_air_phrase(const GAME *game)
{
    // The zone alone decides, apart from the default, which also looks at is_foul. A null answer
    // leaves out just this phrase: comment_ball_direction still goes on to its drift phrase when
    // the zone is foul.
    switch (game->hit_zone) {
    case 5: return "in foul territory, right side...";
    case 7: return "in foul territory, left side...";
    case 8: case 9: case 10: case 11: return "near home plate...";
    case 14: case 16: return coin_flip() ? "on the infield, right side..." : nullptr;
    // The nested flips give the first wording half the time and the two others a quarter each.
    case 17: case 18: case 21:
        if (coin_flip())
            return "on the infield, right side in foul territory...";
        return coin_flip() ? "turning foul, right side..." : "first base side, in foul ground...";
    case 22: case 23: case 25: return "out toward second...";
    case 29: case 30: case 31: return "on the infield, left side...";
    case 33: case 34: case 37:
        if (coin_flip())
            return "on the infield, left side in foul territory...";
        return coin_flip() ? "turning foul, left side..." : "third base side, in foul ground...";
    case 39: case 41: return "out toward short...";
    case 46: return "to shallow left-center...";
    case 53: case 54: return "to shallow left field, down the line...";
    case 56: return "to shallow left field...";
    case 59: return "to shallow right-center...";
    case 63: case 67: return "to shallow center field...";
    case 74: case 75: case 77: return "to shallow right field, down the line...";
    case 86: return "behind home plate...";
    default: return game->is_foul ? "in foul territory..." : "on the infield...";
    }
}

// Sector 0 and 6: along a line toward the corner base.
const char *corner_phrase(GAME *game, const char *toward, const char *near)
{
    if (coin_flip())
        return toward;
    if (coin_flip())
        return near;
    game->toward_fielder_said = 1;
    return toward;
}

// Sectors 1, 2 and 4, 5: the hole or the middle infielder.
const char *hole_phrase(GAME *game, const char *between, const char *hole, const char *toward, int32_t infielder,
                        const char *side)
{
    // Two times in three the neutral phrase is used, and the rest is split evenly between the hole
    // and the fielder. Naming an infielder's base is allowed just when he is the one taking the
    // ball; otherwise the side of the field is named, so that the next lines do not contradict it.
    if (!one_in(3))
        return between;
    if (!one_in(2))
        return hole;
    if (game->fielder != infielder)
        return side;
    // Remembered for comment_fielders_converge and catch_category, which word a liner differently
    // once the listener has heard that it is going at the fielder.
    game->toward_fielder_said = 1;
    return toward;
}

// A ball taken by the pitcher goes up the middle whatever its direction says. A direction outside
// 0 to 6 gives null, and the caller then writes nothing.
const char *infield_ground_phrase(GAME *game)
{
    if (game->fielder == BALL_IN_PLAY_PITCHER)
        return "up the middle...";
    switch (game->ball_direction) {
    case 0: return corner_phrase(game, "toward third...", "near third...");
    case 1:
    case 2:
        return hole_phrase(game, "between third and short...", "to the hole in left...", "toward short...",
                           BALL_IN_PLAY_SHORTSTOP, "to the left side...");
    case 3: return "up the middle...";
    case 4:
    case 5:
        return hole_phrase(game, "between first and second...", "to the hole in right...", "toward second...",
                           SECOND_BASE, "to the right side...");
    case 6: return corner_phrase(game, "toward first...", "near first...");
    default: return nullptr;
    }
}

int32_t outfield_direction_category(const GAME *game)
{
    // Directions 2 and 4 have a second wording that is drawn for deep balls alone. An unknown
    // direction gives 0, which the caller takes as no line.
    const bool deep = game->ball_depth >= BD_DEEP;
    switch (game->ball_direction) {
    case 0: return TC_FLY_LEFT_LINE;
    case 1: return 230;
    case 2: return deep && coin_flip() ? 232 : 231;
    case 3: return 233;
    case 4: return deep && coin_flip() ? 235 : 234;
    case 5: return 236;
    case 6: return 237;
    default: return 0;
    }
}

void write_drift_phrase(GAME *game)
{
    // Both draws give a number from 1 up, hence the 1 taken off for the index. For the catcher the
    // result runs from 3 to 6, which keeps out the phrases of a ball that curves, twists or
    // slices.
    const int phrase = game->fielder == BALL_IN_PLAY_CATCHER ? 2 + get_random_number(4) : get_random_number(7);
    write_phrase(game, DRIFT_PHRASES[phrase - 1]);
}

int32_t converge_category(const GAME *game)
{
    // Outcomes from PA_SINGLE up are tested first because on these fielder_range must not decide:
    // a fielder said to camp under the ball would not fit a hit. Four times in five he races for
    // it.
    if (game->pa_outcome >= PA_SINGLE)
        return one_in(5) ? TC_FIELDER_GOES_BACK : TC_FIELDER_RACES;
    if (home_run_taken_away(game))
        return TC_FIELDER_RACES;
    if (game->batted_ball_type == BB_LINE_DRIVE && game->fielder_range <= 2)
        return TC_FIELDER_GOES_BACK;
    // The harder the play, the more the wording moves from camping to going back to racing, with
    // 1, 2 and 3 mixing two neighbours. At 3, for example, he races one time in three and goes
    // back otherwise.
    switch (game->fielder_range) {
    case 0: return TC_FIELDER_CAMPS;
    case 1: return one_in(3) ? TC_FIELDER_GOES_BACK : TC_FIELDER_CAMPS;
    case 2: return coin_flip() ? TC_FIELDER_CAMPS : TC_FIELDER_GOES_BACK;
    case 3: return one_in(3) ? TC_FIELDER_RACES : TC_FIELDER_GOES_BACK;
    case 4: return TC_FIELDER_RACES;
    default: return TC_FIELDER_GOES_BACK;
    }
}

bool is_infield_fly(const GAME *game)
{
    // Follows the rule of the game: a fair pop-up an infielder can take with ordinary effort,
    // first and second occupied, fewer than two out. A range of up to 2 stands for ordinary
    // effort, and third base is not looked at, so loaded bases qualify as well.
    return game->pa_outcome == PA_FLY_OUT && is_infielder(game->fielder) && game->batted_ball_type == BB_POPUP
           && game->fielder_range <= 2 && !is_foul_zone(game) && game->runner[0] && game->runner[1]
           && game->outs < 2;
}

// The caller must have checked that converging_fielder is set, since his name is looked up without
// a test here.
void write_second_fielder_going(GAME *game)
{
    const char *other = commentary_last_name(fielder_at(game, game->converging_fielder));
    // Draws 3 and 4 both land in the default, so the form with the name at the end comes up two
    // times in five. Every form is followed by the line that gives the ball to the real fielder,
    // as he is the one the catch will name.
    switch (get_random_number(5)) {
    case 1: write_joined(game, {other, ALSO_AFTER_IT}); break;
    case 2: write_joined(game, {other, ALSO_CLOSING_IN}); break;
    case 5: write_joined(game, {other, ALSO_CALLING_FOR_IT}); break;
    default: write_joined(game, {ALSO_ON_THE_MOVE, other, "..."}); break;
    }
    write_joined(game, {"but he's waved off by ", commentary_last_name(fielder_at(game, game->fielder)), "..."});
}

// Relies on the direction having been told before, because toward_fielder_said chooses the wording
// of a liner to an infielder.
int32_t catch_category(const GAME *game)
{
    const int32_t difficulty = game->fielder_range;
    if (game->batted_ball_type == BB_LINE_DRIVE && is_infielder(game->fielder)) {
        if (difficulty >= 3)
            return game->toward_fielder_said ? TC_CATCH_LINER_AT_HIM : TC_CATCH_LINER;
        return game->toward_fielder_said ? TC_CATCH_LINER_AT_HIM : TC_CATCH;
    }
    // This test settles every easy catch and two out of three at difficulty 3, so the robbed home
    // run below can be missed at 3 but not at 4. Of the remaining third at difficulty 3, half
    // become running catches, about one in six overall.
    if (game->batted_ball_type == BB_POPUP || difficulty < 3 || (difficulty == 3 && !one_in(3)))
        return TC_CATCH;
    if (home_run_taken_away(game))
        return TC_CATCH_HOME_RUN_ROBBED;
    if (difficulty == 3)
        return coin_flip() ? TC_CATCH_RUNNING : TC_CATCH;
    if (difficulty == 4)
        return coin_flip() ? TC_CATCH_RUNNING : TC_CATCH_HARDEST;
    // Reached by a difficulty above 4; comment_catch writes no catch line for 0.
    return 0;
}

}   // namespace

// A bunt gets the direction line alone, without a hit sound or a contact line. Other balls get
// either one complete line or a contact line followed by the direction.
void comment_ball_off_bat(GAME *game)
{
    if (is_home_batting(game))
        queue_crowd_reaction(1, game);
    const int contact = contact_of(game);
    // One time in three the short form is drawn, but a hard ball that is easy to field must also
    // win a one in ten draw, so it nearly always gets the two-line form.
    if (get_random_number(3) == 1 && !game->bunt_this_pitch
        && (contact != HARD || game->fielder_range > 2 || one_in(10))) {
        // The first form says it all in one line.
        queue_hit_sound(game, false);
        // This run of categories starts with the hardest contact and the one used below starts
        // with the weakest, hence the subtraction here: HARD adds 0 and WEAK adds 2, while below
        // WEAK adds 0.
        write_category(game, TC_OFF_BAT_HARD_FIRST_FORM + (HARD - contact));
        return;
    }
    if (!game->bunt_this_pitch) {
        queue_hit_sound(game, false);
        write_category(game, TC_OFF_BAT_WEAK + contact);
    }
    write_category(game, off_bat_direction_category(game));
}

// The first branch that fits wins, so the order matters. The catcher is settled before the soft
// ball, and the soft ball before the bunt, which means a soft bunt to a corner infielder still has
// him charging.
void comment_fielder_play(GAME *game)
{
    const int32_t fielder = game->fielder, difficulty = game->fielder_range;
    if (fielder == BALL_IN_PLAY_CATCHER) {
        write_category(game, TC_FIELDER_GETS_THERE);
    } else if (contact_of(game) == WEAK && fielder != BALL_IN_PLAY_PITCHER) {
        write_category(game, TC_FIELDER_CHARGES);
    } else if (game->bunt_this_pitch) {
        write_category(game, TC_FIELDER_GETS_THERE);
    } else if (contact_of(game) == HARD && difficulty == 4 && game->ball_column % 2 == 1 && fielder >= FIRST_BASE
               && one_in(3)) {
        // Either the ball is knocked down in one line, or the play is drawn out over two lines
        // with the crowd's sound queued between them; the three calls must keep that order.
        if (coin_flip()) {
            write_category(game, TC_FIELDER_KNOCKS_IT_DOWN);
        } else {
            write_category(game, TC_LONG_PLAY_SET_UP);
            queue_ooh_sound(game);
            write_category(game, TC_LONG_PLAY_ONE_HOP);
        }
    } else if (ball_speed_class(game) >= 2 && hit_straight_at_fielder(game) && one_in(4)) {
        write_category(game, TC_RIGHT_AT_FIELDER);
    } else if (difficulty == 4 || (difficulty == 3 && coin_flip())) {
        write_category(game, TC_FIELDER_RANGES);
    } else {
        write_category(game, TC_FIELDER_GETS_THERE);
    }
}

// Kinds 2 to 4 are consecutive categories. Kind 1 depends on who takes the throw, and any other
// kind writes nothing.
void comment_throw_to_first(GAME *game, int kind)
{
    if (kind >= 2 && kind <= 4) {
        write_category(game, TC_THROW_KIND_2 + kind - 2);
        return;
    }
    if (kind != 1)
        return;
    // The fielder keeps the ball himself just when the first baseman is both fielder and target,
    // which is why this is tested before the plain throw to the first baseman. Beyond him and the
    // pitcher, the covering player is named, provided the number is a real position and a player
    // is found there.
    const int32_t receiver = game->throw_target;
    if (game->fielder == FIRST_BASE && receiver == FIRST_BASE)
        write_phrase(game, coin_flip() ? "takes it to the bag himself..." : "goes to the bag himself...");
    else if (receiver == FIRST_BASE)
        write_category(game, TC_THROW_TO_FIRST_BASEMAN);
    else if (receiver == BALL_IN_PLAY_PITCHER)
        write_category(game, TC_THROW_TO_PITCHER_COVERING);
    else if (const PLAYER *covering = receiver <= LAST_POSITION ? fielder_at(game, receiver) : nullptr)
        write_joined(game, {"the throw to ", commentary_last_name(covering), " who covers first base..."});
}

void comment_ground_ball_fielded(GAME *game, int kind, bool suppress_extra)
{
    int32_t line = 0;
    if (kind == 1) {
        if (game->fielder > FIRST_BASE && !suppress_extra && one_in(20)) {
            // Drawn once and used for both lines, so that the sequel belongs to its set-up. The
            // pair comes before the ordinary fielded line and does not replace it.
            const bool second_pair = one_in(3);
            write_category(game, second_pair ? TC_RARE_FIELDED_SET_UP_2 : TC_RARE_FIELDED_SET_UP);
            write_category(game, second_pair ? TC_RARE_FIELDED_SEQUEL_2 : TC_RARE_FIELDED_SEQUEL);
        }
        const bool hard = game->fielder_range == 4 || (game->fielder_range == 3 && coin_flip());
        line = hard ? TC_FIELDED_HARD : TC_FIELDED;
    } else if (kind >= 2 && kind <= 4) {
        // Kind 2 gives the category after TC_FIELDED and kind 4 the third after it. Kinds outside
        // 1 to 4 leave line at 0, which skips the crowd and the line but not the steps that
        // follow.
        line = TC_FIELDED + kind - 1;
    }
    if (line) {
        crowd_react_for_defense(game, 0);
        write_category(game, line);
    }
    game->commentary_play_kind = ball_speed_class(game) < 2 && game->fielder > BALL_IN_PLAY_CATCHER ? 7 : 1;
    if (game->fielder_range >= 4)
        write_category(game, TC_VERY_HARD_PLAY);
}

void comment_ball_in_air(GAME *game)
{
    queue_crowd_reaction(2, game);
    const int32_t type = game->batted_ball_type, depth = game->ball_depth;
    int32_t category = TC_OFF_THE_BAT_OTHER;
    if (type == BB_LINE_DRIVE && depth >= BD_DEEP && coin_flip()) {
        category = TC_IN_THE_AIR_HIGH;
    } else if (type == BB_FLYBALL) {
        // An extra deep fly carries every time and a deep one half the time, yet the high wording
        // also needs a play of difficulty 3 or more.
        const bool carries = depth == BD_EXTRA_DEEP || (depth == BD_DEEP && coin_flip());
        if (carries && game->fielder_range >= 3) {
            category = TC_IN_THE_AIR_HIGH;
        } else {
            category = TC_IN_THE_AIR;
            const bool short_ball =
                depth == 0 || (depth == 1 && coin_flip()) || (depth == 2 && one_in(4));
            // A fly of depth 0 is short, depth 1 is short half the time and depth 2 one time in
            // four. Outcomes above PA_SINGLE keep the neutral line, so that an extra-base hit is
            // not announced as a short ball.
            if (game->pa_outcome <= PA_SINGLE && short_ball)
                category = TC_IN_THE_AIR_SHORT;
        }
    } else if (type == BB_POPUP) {
        category = depth >= 2 ? TC_IN_THE_AIR_SHORT : TC_POP_UP;
    }
    queue_hit_sound(game, true);
    write_category(game, category);
}

// Must come before comment_fielders_converge and comment_catch, which read the flag reset here.
// The ground branch returns early, so it adds no drift phrase; the two others fall through to the
// foul test.
void comment_ball_direction(GAME *game, BALL_DIRECTION_KIND kind)
{
    // Each direction told decides anew whether it named the fielder's base.
    game->toward_fielder_said = 0;
    switch (kind) {
    case BALL_DIRECTION_KIND::INFIELD_ON_THE_GROUND:
        if (const char *phrase = infield_ground_phrase(game))
            write_phrase(game, phrase);
        return;
    case BALL_DIRECTION_KIND::INFIELD_IN_THE_AIR:
        if (const char *phrase = infield_air_phrase(game))
            write_phrase(game, phrase);
        break;
    case BALL_DIRECTION_KIND::OUTFIELD:
        if (game->ball_depth >= BD_DEEP && is_home_batting(game))
            queue_crowd_reaction(1, game);
        if (const int32_t category = outfield_direction_category(game))
            write_category(game, category);
        break;
    }
    if (is_foul_zone(game))
        write_drift_phrase(game);
}

BALL_DIRECTION_KIND air_direction_kind(const GAME *game)
{
    if (!is_infielder(game->fielder))
        return BALL_DIRECTION_KIND::OUTFIELD;
    // A liner to an infielder uses the phrases of a ground ball, which are the ones that can set
    // toward_fielder_said for the lines after it.
    if (game->batted_ball_type == BB_LINE_DRIVE)
        return BALL_DIRECTION_KIND::INFIELD_ON_THE_GROUND;
    if (game->batted_ball_type == BB_FLYBALL || game->batted_ball_type == BB_POPUP)
        return BALL_DIRECTION_KIND::INFIELD_IN_THE_AIR;
    return BALL_DIRECTION_KIND::OUTFIELD;
}

// An infield fly or a liner to an infielder is told in a single line and ends here. Other balls
// get who goes for it, perhaps a line on the depth, and perhaps a second fielder.
void comment_fielders_converge(GAME *game)
{
    if (is_infield_fly(game)) {
        write_category(game, TC_INFIELD_FLY);
        return;
    }
    if (game->batted_ball_type == BB_LINE_DRIVE && is_infielder(game->fielder)) {
        if (game->toward_fielder_said)
            write_category(game, TC_FIELDER_ON_IT);
        else if (game->fielder_range < 3 || game->fielder == BALL_IN_PLAY_PITCHER)
            write_joined(game, {commentary_last_name(fielder_at(game, game->fielder)),
                                one_in(3) ? " reaches out..." : " is there..."});
        else
            write_category(game, TC_LONG_PLAY_SET_UP);
        return;
    }
    write_category(game, converge_category(game));
    const bool taken_away = home_run_taken_away(game);
    // A home run taken away gets this line for certain and an extra deep ball one time in three,
    // unless deep_drive_said shows that it was told already.
    if ((taken_away || (game->ball_depth == BD_EXTRA_DEEP && one_in(3))) && !game->deep_drive_said) {
        write_category(game, TC_HIT_DEEP);
        game->deep_drive_said = 1;
    }
    // Sets the flag without a line having been written: for a short fly or pop-up, whoever tests
    // it afterwards will leave out the deep drive.
    if (game->ball_depth < 2 && game->batted_ball_type != BB_LINE_DRIVE)
        game->deep_drive_said = 1;
    // A second fielder makes sense on an easy ball alone, since he has to have time to call for it
    // and be waved off; a home run has nobody to wave him off.
    if (game->converging_fielder > 0 && game->pa_outcome != PA_HOME_RUN && game->fielder_range <= 1)
        write_second_fielder_going(game);
}

void comment_catch(GAME *game)
{
    crowd_react_for_defense(game, 0);
    game->commentary_play_kind = 2;
    // A liner caught by the pitcher has its own sentence, so catch_category is not asked for one.
    if (game->batted_ball_type == BB_LINE_DRIVE && game->fielder == BALL_IN_PLAY_PITCHER) {
        queue_ooh_sound(game);
        write_phrase_with(game, "and %n catches it! Good reaction!", "%n",
                          commentary_last_name(fielder_at(game, BALL_IN_PLAY_PITCHER)));
    } else if (const int32_t category = catch_category(game)) {
        write_category(game, category);
    }
    // Written after the catch, whichever wording that took.
    if (game->wind_changed_outcome)
        write_category(game, TC_OVERRIDDEN_CATCH);
}
