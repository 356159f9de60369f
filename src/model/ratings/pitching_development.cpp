// pitching_development.cpp - the weekly steps of a player's true pitches,
// control, movement, velocity and the other pitching bytes: growth towards
// the ceilings, wandering in his prime, wear in his aging years. Runs for
// every player of the weekly seventh (position players too); a handful of
// draws and byte updates, no allocation.
#include "model/ratings/pitching_development.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/development_context.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/loaded_league.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Moves a player's true pitching bytes by one weekly step, through one of three entry points:
// growth, prime or aging. Each takes the player and his circumstances from the shared development
// context, which must be filled beforehand, and does nothing without a player. Most steps draw a
// number in a range and act when it falls under a threshold, so a wider range means a rarer
// change. Control and movement are judged on the overall set but changed in the vsL and vsR sets.
// The steps report whether they changed a rating, and the entry point then calls
// apply_split_ratios once at the end.
constexpr int PITCHING_DEVELOPMENT_MAX_BYTE_RATING = 255;
// The pitch loops draw random numbers as they go, so another order here would give other results
// from the same generator sequence.
constexpr PITCH PITCH_ORDER[PITCH_COUNT] = {PITCH::FASTBALL, PITCH::SLIDER,   PITCH::CURVEBALL,    PITCH::CHANGEUP,
                                            PITCH::SINKER,   PITCH::SPLITTER, PITCH::CUTTER,       PITCH::SCREWBALL,
                                            PITCH::FORKBALL, PITCH::CIRCLECHANGE, PITCH::KNUCKLECURVE,
                                            PITCH::KNUCKLEBALL};

// A coin leaves a step, else a second coin adds or removes 1.
int growth_speed(const PLAYER &player)
{
    const WORLD *world = get_loaded_world();
    // The threshold for growth rolls: 550 at normal speed, also used when no world is loaded, and
    // 715 up to age 22.
    int speed = round_to_int((world ? world->pitcher_development_speed : 1.0) * 550);
    if (player.age <= 22)
        speed = round_to_int(1.3 * speed);
    return speed;
}

// The threshold for aging rolls, 1000 at normal speed; a higher world setting brings more frequent
// wear.
int aging_threshold()
{
    const WORLD *world = get_loaded_world();
    return round_to_int((world ? world->pitcher_aging_speed : 1.0) * 1000);
}

int rate_step(int range, const DEVELOPMENT_CONTEXT &context)
{
    const int rate = context.development_rate;
    // The second line is steeper and takes over at rate 8: a range of 32000 becomes 29900 at rate
    // 7 and 28400 at rate 10.
    range = rate < 8 ? range - 300 * rate : range - 500 * rate + 1400;
    // The floor of 2000 comes before coaching and stats are taken off, so these can still bring
    // the range below it.
    return std::max(range, 2000) - 3 * context.coaching - 50 * context.stats_value;
}

// Picks the starting range of a growth roll; during the season age plays no part.
int season_base(const PLAYER &player, const DEVELOPMENT_CONTEXT &context, int in_season, int from_20, int younger)
{
    if (context.in_season)
        return in_season;
    return player.age >= 20 ? from_20 : younger;
}

// The floor is 1 because a pitch rated 0 counts as not thrown and is skipped by every later step.
void set_byte(uint8_t *rating, int value, int cap = PITCHING_DEVELOPMENT_MAX_BYTE_RATING)
{
    *rating = static_cast<uint8_t>(std::clamp(value, 1, cap));
}

// Control or movement of the vsL and vsR sets.
void pitching_development_shift_splits(PLAYER *player, uint8_t PITCHING_RATING_SET::*field, int change,
                                       int cap = PITCHING_DEVELOPMENT_MAX_BYTE_RATING)
{
    for (PITCHING_RATING_SET *set : {&player->true_pitching_ratings.vsl, &player->true_pitching_ratings.vsr}) {
        int value = set->*field + change;
        // The cap is applied on a rise only, to each side by itself. With a cap of 120 and a
        // change of 6, sides of 118 and 126 both end at 120.
        if (change > 0)
            value = std::min(value, cap);
        set->*field = static_cast<uint8_t>(std::max(value, 1));
    }
}

// The signature pitch grows at its own pace; for some never by the draw.
int signature_range(const PLAYER &player, int range)
{
    // The tests run in order, so a player who meets both gets the smaller addition. The hidden
    // numbers settle his pace, not a weekly draw.
    if (hidden_mod(player.hidden_number_5, 4) == 1)
        return range + 10000;
    if (hidden_mod(player.hidden_number_5, 5) == 1)
        return range + 25000;
    const int limit = player.college ? 60 : 30;
    // A range this large all but rules out the growth roll, though the coin of BOOST mode can
    // still let the pitch grow. College players have the higher limit, so fewer of them are held
    // back.
    return hidden_mod(player.hidden_number_6, 100) > limit ? 100000000 : range;
}

bool grow_pitches(PLAYER *player, const DEVELOPMENT_CONTEXT &context, DEVELOPMENT_MODE mode, int speed)
{
    PITCH_SET &pitches = player->true_pitching_ratings.pitches;
    const std::optional<PITCH> signature = player->get_signature_pitch();
    const PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    bool changed = false;
    for (PITCH pitch : PITCH_ORDER) {
        const int rating = pitches[pitch];
        // A pitch he does not throw stays at 0; growth never adds one to the repertoire.
        if (rating == 0)
            continue;
        const int ceiling = player->second_pitches_talent[pitch];
        // Growth may run 5 past the ceiling; above 250 the target is fixed at 255 so that it still
        // fits the byte.
        const int target = ceiling > 250 ? PITCHING_DEVELOPMENT_MAX_BYTE_RATING : ceiling + 5;
        if (rating < target) {
            int range = season_base(*player, context, 12000, 32000, 37000);
            // This must come before the reductions below, since it can replace the whole range.
            if (signature && *signature == pitch)
                range = signature_range(*player, range);
            if (misc.ground_fly >= 66)
                range -= 1000;
            if (misc.velocity >= 18)
                range -= 1000;
            range = rate_step(range, context);
            // About a twentieth of the target: 120 gives 6 before the jitter. It is drawn before
            // the growth roll, so the generator advances even when the pitch stays put.
            int step = round_to_int(target / 20.0);
            step = step <= 0 ? 1 : jitter(step);
            int threshold = speed;
            // For players picked by a hidden number the changeups grow twice as readily, 1100 in
            // place of 550.
            if ((pitch == PITCH::CHANGEUP || pitch == PITCH::CIRCLECHANGE) && hidden_mod(player->hidden_number_2, 3) != 2)
                threshold *= 2;
            bool grows = get_random_number(range) < threshold;
            // A failed roll gets a second chance on a coin, so in BOOST mode at least about half
            // of the attempts succeed.
            if (!grows && mode == DEVELOPMENT_MODE::BOOST)
                grows = coin_flip();
            if (grows) {
                pitches[pitch] = static_cast<uint8_t>(std::min(target, rating + step));
                changed = true;
            }
        } else if (target + 5 < rating && context.stats_value <= 0 && get_random_number(20000) < 4000) {
            // Reached only when the rating is over the target by more than 5. With no positive
            // stats value, about one week in five takes 2 off.
            pitches[pitch] = static_cast<uint8_t>(std::max(rating - 2, 1));
            changed = true;
        }
    }
    return changed;
}

// Lets one routine grow both control and movement: the member pointer names the byte, which is
// then read or changed in whichever rating set is at hand.
struct COMMAND_GROWTH {
    uint8_t PITCHING_RATING_SET::*field;
    int cap;   // of the target
    int in_season;
    int from_20;
    int younger;
    bool doubles;   // control doubles its range high up, movement adds 20000
    // From this rating up, a failed roll gets no extra coin in BOOST mode.
    int boost_cap;
};

// The values are matched to the fields by position, so a field added or moved in the struct must
// be followed here and in the next line.
constexpr COMMAND_GROWTH CONTROL_GROWTH{&PITCHING_RATING_SET::control, 200, 15000, 35000, 45000, true, 180};
constexpr COMMAND_GROWTH MOVEMENT_GROWTH{&PITCHING_RATING_SET::movement, 250, 10000, 30000, 50000, false, 170};

bool grow_command(PLAYER *player, const DEVELOPMENT_CONTEXT &context, DEVELOPMENT_MODE mode, int speed,
                  const COMMAND_GROWTH &growth)
{
    const int rating = player->true_pitching_ratings.overall.*growth.field;
    const int target = std::min(player->second_pitching_talent.*growth.field + 5, growth.cap);
    if (rating < target) {
        int range = rate_step(season_base(*player, context, growth.in_season, growth.from_20, growth.younger), context);
        if (growth.doubles) {
            // The two tests add up. A range of 27000 becomes 54000 above 150 and 108000 from 176;
            // for movement it would be 47000 and 67000.
            if (rating > 150)
                range *= 2;
            if (rating >= 176)
                range *= 2;
        } else {
            if (rating > 150)
                range += 20000;
            if (rating >= 176)
                range += 20000;
        }
        int step = round_to_int(target / 20.0);
        step = step <= 0 ? 1 : jitter(step);
        bool grows = get_random_number(range) < speed;
        if (!grows && mode == DEVELOPMENT_MODE::BOOST && rating < growth.boost_cap)
            grows = coin_flip();
        if (!grows)
            return false;
        // The target serves as the cap, so neither side is carried past it by the step.
        pitching_development_shift_splits(player, growth.field, step, target);
        return true;
    }
    // More than 5 over the target, he slips back by 2 in about one week of five, unless his stats
    // value is positive.
    if (target + 5 < rating && context.stats_value <= 0 && get_random_number(20000) < 4000) {
        pitching_development_shift_splits(player, growth.field, -2);
        return true;
    }
    return false;
}

// Ground/fly moves 1..2: up on a coin while below 75, else down while above 35.
void wander_ground_fly(PLAYER *player, bool up)
{
    uint8_t &ground_fly = player->true_pitching_ratings.misc.ground_fly;
    // Drawn before the limits are tested, so the generator advances even if nothing moves. A value
    // of 74 can still end at 76, and 36 at 34.
    const int amount = get_random_number(2);
    if (up) {
        if (ground_fly < 75)
            ground_fly = static_cast<uint8_t>(ground_fly + amount);
    } else if (ground_fly > 35) {
        ground_fly = static_cast<uint8_t>(ground_fly - amount);
    }
}

bool wander_pitches(PLAYER *player, const DEVELOPMENT_CONTEXT &context)
{
    PITCH_SET &pitches = player->true_pitching_ratings.pitches;
    bool changed = false;
    for (PITCH pitch : PITCH_ORDER) {
        const int rating = pitches[pitch];
        if (rating == 0)
            continue;
        // A reference, because the end of the loop may lower the ceiling itself.
        uint8_t &ceiling = player->second_pitches_talent[pitch];
        int change = 0;
        if (ceiling + 5 < rating) {
            change = coin_flip() ? -2 : -3;
        } else if (rating >= ceiling - 15 || context.high_school) {
            // Near the ceiling the rating drifts by -1, 0 or 1, with a slight pull downwards from
            // the one in thirty.
            change = one_in(30) ? -1 : get_random_number(3) - 2;
        } else if (context.develop_pitching) {
            change = one_in(20) ? 2 : 0;
            // For some players this replaces the change just drawn: one group gains 1 on a coin,
            // another gets nothing. The rest keep the draw.
            if (pitch == PITCH::CHANGEUP || pitch == PITCH::CIRCLECHANGE) {
                if (hidden_mod(player->hidden_number_5, 4) == 1)
                    change = coin_flip() ? 1 : 0;
                else if (hidden_mod(player->hidden_number_5, 5) == 1)
                    change = 0;
            }
        }
        // Two in five changes get through, so an ordinary pitch well below its ceiling gains 2 in
        // about one week of fifty.
        if (change != 0 && get_random_number(5000) < 2000) {
            set_byte(&pitches[pitch], rating + change);
            changed = true;
        }
        // Past the growth age an unreached ceiling comes down, more slowly for a player who
        // develops his pitching. The test uses the rating from before this week's change, and a
        // lower ceiling alone does not count as changed.
        if (rating + 5 < ceiling && player->age > context.growth_age_limit && context.stats_value <= 0
            && get_random_number(20000) < 4000)
            set_byte(&ceiling, ceiling - (context.develop_pitching ? 1 : 3));
    }
    return changed;
}

bool wander_control(PLAYER *player, const DEVELOPMENT_CONTEXT &context)
{
    PITCHING_RATINGS &ratings = player->true_pitching_ratings;
    const int rating = ratings.overall.control;
    const int talent = ratings.talent.control;
    int change = 0;
    if (talent + 5 < rating)
        change = coin_flip() ? -2 : -3;
    else if (rating >= talent || context.high_school)
        change = one_in(10) ? 1 : get_random_number(5) - 3;
    else if (context.develop_pitching)
        change = one_in(15) ? 2 : 0;
    bool changed = false;
    if (change != 0 && get_random_number(5000) < 2000) {
        pitching_development_shift_splits(player, &PITCHING_RATING_SET::control, change);
        changed = true;
    }
    uint8_t &ceiling = player->second_pitching_talent.control;
    // Unlike pitches and movement, control loses its ceiling here whatever the stats value, in
    // about four weeks of five.
    if (rating + 5 < talent && player->age > context.growth_age_limit) {
        if (get_random_number(5000) < 4000)
            set_byte(&ceiling, ceiling - (context.develop_pitching ? 2 : 4));
    } else if (get_random_number(5000) < 200 && hidden_mod(player->hidden_number_2, 10) < 6 && ceiling < 180) {
        // About one week in 25 a player with a suitable hidden number gains a point of ceiling, as
        // long as it is below 180. The same hidden number opens the late gain in age_control.
        ++ceiling;
        if (ratings.vsl.control < 180)
            ++ratings.vsl.control;
        if (ratings.vsl.control < 180)
            ++ratings.vsr.control;
        changed = true;
    }
    return changed;
}

bool wander_movement(PLAYER *player, const DEVELOPMENT_CONTEXT &context)
{
    const PITCHING_RATINGS &ratings = player->true_pitching_ratings;
    // Rating and talent are copied before any change, so the ceiling test at the end still sees
    // the values from the start of the week.
    const int rating = ratings.overall.movement;
    const int talent = ratings.talent.movement;
    int change = 0;
    if (talent + 5 < rating) {
        change = coin_flip() ? -2 : -3;
    } else if (rating >= talent - 15 || context.high_school) {
        change = coin_flip() ? get_random_number(3) - 2 : 0;
        // This overrides whatever was drawn above, which tilts the drift slightly downwards.
        if (one_in(20))
            change = -1;
    } else if (context.develop_pitching) {
        change = one_in(20) ? 2 : 0;
    }
    bool changed = false;
    if (change != 0 && get_random_number(5000) < 2000) {
        pitching_development_shift_splits(player, &PITCHING_RATING_SET::movement, change);
        changed = true;
    }
    uint8_t &ceiling = player->second_pitching_talent.movement;
    if (rating + 5 < talent && player->age > context.growth_age_limit && context.stats_value <= 0
        && get_random_number(15000) < 4000)
        set_byte(&ceiling, ceiling - (context.develop_pitching ? 1 : 3));
    return changed;
}

int aging_range(const DEVELOPMENT_CONTEXT &context, bool with_doctor, int base)
{
    const int doctor = with_doctor ? 2 * context.doctor_value : 0;
    // Coaching, good stats and the doctor widen the range and slow the wear; each point of decline
    // rate takes off 300. Base 14000 with coaching 100, stats 20, doctor 50 and decline 5 gives
    // 14500, about a 7 percent chance at a threshold of 1000.
    return 5 * (context.coaching + 10 * context.stats_value + doctor - 60 * context.decline_rate) + base;
}

bool age_pitches(PLAYER *player, const DEVELOPMENT_CONTEXT &context, int threshold)
{
    PITCHING_RATINGS &ratings = player->true_pitching_ratings;
    const LEAGUE *league = context.league;
    // Without a league there is no average to compare with, and the pitches wear as usual.
    const bool stuff_too_low = league && ratings.overall.stuff < league->avg_rating_stuff / 3.0;
    bool changed = false;
    for (PITCH pitch : PITCH_ORDER) {
        const int rating = ratings.pitches[pitch];
        if (rating < 3)
            continue;
        const int range = aging_range(context, true, context.in_season ? 9000 : 14000);
        int step = round_to_int(rating / 22.0);
        step = step < 2 ? 2 : jitter(step);
        // Stuff below a third of the league average is spared further loss, but the roll still
        // goes on because it can cost stamina.
        if (stuff_too_low)
            step = 0;
        if (get_random_number(range) >= threshold)
            continue;
        uint8_t &stamina = ratings.misc.stamina;
        // Tested once for each pitch whose roll succeeds, so a wide repertoire can cost stamina
        // several times in a week. With work ethic 100 the range is 1500, and stamina 150 loses 2
        // in about one case of ten.
        if (get_random_number(10 * player->personality_work_ethic + 500) < stamina && stamina > 30)
            stamina = static_cast<uint8_t>(stamina - 2);
        if (step > 0) {
            set_byte(&ratings.pitches[pitch], rating - step);
            changed = true;
        }
    }
    return changed;
}

bool age_control(PLAYER *player, const DEVELOPMENT_CONTEXT &context, int threshold)
{
    PITCHING_RATINGS &ratings = player->true_pitching_ratings;
    const int control = ratings.overall.control;
    const int talent = ratings.talent.control;
    if (control <= 2)
        return false;
    // Control declines unless the hidden number allows a late gain and he is still at least 5
    // below his talent.
    if (hidden_mod(player->hidden_number_2, 10) >= 6 || control > talent - 5) {
        // More than 10 below his talent, the short range makes the loss far more frequent, in
        // season or out.
        const int base = control < talent - 10 ? 5000 : context.in_season ? 10000 : 20000;
        const int range = aging_range(context, false, base);
        int step = std::max(round_to_int(control / 20.0), 2);
        step = jitter(step);
        if (get_random_number(range) >= threshold)
            return false;
        pitching_development_shift_splits(player, &PITCHING_RATING_SET::control, -step);
        return true;
    }
    if (get_random_number(5 * context.coaching + (context.in_season ? 35000 : 85000)) >= threshold)
        return false;
    pitching_development_shift_splits(player, &PITCHING_RATING_SET::control, 2, 180);
    // The talent rises along with the sides, so below 180 the gain does not use up the gap that
    // allowed it.
    set_byte(&ratings.talent.control, std::min(talent + 2, 180));
    return true;
}

bool age_movement(PLAYER *player, const DEVELOPMENT_CONTEXT &context, int threshold)
{
    const int movement = player->true_pitching_ratings.overall.movement;
    if (movement <= 2)
        return false;
    const int range = aging_range(context, true, context.in_season ? 9000 : 14000);
    int step = round_to_int(movement / 20.0);
    if (coin_flip())
        step /= 2;
    // Restores the minimum after the halving: movement 120 gives 6, or 3 on the coin, while 40
    // gives 2 either way.
    step = step < 2 ? 2 : jitter(step);
    const LEAGUE *league = context.league;
    // Two times in three a very low movement loses only a third of the step. A step of 2 then
    // becomes 0, and a successful roll takes nothing off.
    if (league && movement < league->avg_rating_movement / 2.0 && get_random_number(3) <= 2)
        step /= 3;
    if (get_random_number(range) >= threshold)
        return false;
    pitching_development_shift_splits(player, &PITCHING_RATING_SET::movement, -step);
    return true;
}

}   // namespace

void develop_pitching_growth(DEVELOPMENT_MODE mode)
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    // High school players take a growth step in only about one week of five.
    if (context.high_school && !one_in(5))
        return;
    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    // The slower he throws, the likelier the gain: velocity 10 has 15 chances in 500, velocity 18
    // has 7. The weight goes up with it.
    if (player->age <= 20 && context.develop_pitching && get_random_number(500) <= 25 - misc.velocity
        && misc.velocity < 19) {
        ++misc.velocity;
        player->weight = static_cast<int16_t>(player->weight + 5);
    }
    const int speed = growth_speed(*player);
    bool changed = grow_pitches(player, context, mode, speed);
    // The call stands before changed, because the other way round a changed pitch would skip the
    // control step altogether.
    changed = grow_command(player, context, mode, speed, CONTROL_GROWTH) || changed;
    changed = grow_command(player, context, mode, speed, MOVEMENT_GROWTH) || changed;
    // The test is on the old value, so hold can pass 200 by a few points but then stops growing.
    if (one_in(100) && misc.hold < 200)
        misc.hold = static_cast<uint8_t>(std::min(misc.hold + get_random_number(10), 255));
    if (one_in(20))
        wander_ground_fly(player, coin_flip());
    if (changed)
        player->apply_split_ratios();
}

void develop_pitching_prime()
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    if (one_in(50))
        player->weight = static_cast<int16_t>(player->weight + (coin_flip() ? 2 : -2));
    bool changed = wander_pitches(player, context);
    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    // From age 35 on, harder throwers lose speed sooner: velocity 20 drops in 9 weeks of 150. At
    // 12 the loss stops.
    if (misc.velocity > 12 && player->age > 34 && get_random_number(150) < misc.velocity - 10)
        --misc.velocity;
    changed = wander_control(player, context) || changed;
    changed = wander_movement(player, context) || changed;
    if (context.develop_pitching) {
        if (one_in(20))
            wander_ground_fly(player, coin_flip());
        if (one_in(20)) {
            const int amount = get_random_number(2);
            // Up or down by 1 or 2 with equal chance; each limit blocks its own direction only.
            if (coin_flip()) {
                if (misc.stamina < 198)
                    misc.stamina = static_cast<uint8_t>(misc.stamina + amount);
            } else if (misc.stamina > 2) {
                misc.stamina = static_cast<uint8_t>(misc.stamina - amount);
            }
        }
    }
    if (changed)
        player->apply_split_ratios();
}

void develop_pitching_aging()
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    // Read once, so pitches, control and movement all age against the same threshold this week.
    const int threshold = aging_threshold();
    bool changed = age_pitches(player, context, threshold);
    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    if (get_random_number(100) < misc.velocity + context.aging_age - player->age + 1 && misc.velocity > 5)
        --misc.velocity;
    changed = age_control(player, context, threshold) || changed;
    changed = age_movement(player, context, threshold) || changed;
    // Up needs both the coin and the second draw, two chances in five, so ground/fly tends
    // downwards with age.
    if (one_in(15))
        wander_ground_fly(player, coin_flip() && get_random_number(5) <= 4);
    if (changed)
        player->apply_split_ratios();
}
