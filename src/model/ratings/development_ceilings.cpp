// development_ceilings.cpp - breakouts raise a player's development
// ceilings and add a burst of growth; busts lower them and set pending
// stamina and velocity losses. A weekly draw during the season decides,
// scaled by experience, age, value against the league and the world's
// talent change randomness. A handful of draws and byte updates; a
// breakout or bust also leaves a line in the player's team's development
// log.
#include "model/ratings/development_ceilings.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/app_state.h"

#include "model/leagues/league.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/development_context.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/pitching_development.h"
#include "model/ratings/value_grades.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// Draws breakouts and busts and applies them to the second talents, which act as ceilings. The
// weekly check turns experience into chance weights and draws once for each side the player
// develops; a hit calls the raise or lower function. Those two take the player and league from
// development_context(), not from arguments, so the context must be set before any entry point
// runs. Each picks a side, sizes the change from league averages and a random strength, edits the
// ceilings in place and reapplies the split ratios last.
constexpr int DEVELOPMENT_CEILINGS_POSITION_FIRST_BASE = 3;
constexpr int DEVELOPMENT_CEILINGS_POSITION_DESIGNATED_HITTER = 10;
constexpr int CLASS_POOLED_PITCHERS = 1;
// The order matters: the stuff gain or loss carries over from one pitch to the next, so a change
// made at an early pitch also reaches the later ones.
constexpr PITCH CEILING_ORDER[PITCH_COUNT] = {PITCH::FASTBALL, PITCH::SLIDER,   PITCH::CURVEBALL,    PITCH::CHANGEUP,
                                              PITCH::SINKER,   PITCH::SPLITTER, PITCH::CUTTER,       PITCH::SCREWBALL,
                                              PITCH::FORKBALL, PITCH::CIRCLECHANGE, PITCH::KNUCKLECURVE,
                                              PITCH::KNUCKLEBALL};
// Has no knuckleball, so that pitch is never picked as a new one. Its 11 entries must stay in step
// with the 11 in choose_new_pitch.
constexpr PITCH NEW_PITCH_ORDER[] = {PITCH::FASTBALL, PITCH::SLIDER,   PITCH::CURVEBALL, PITCH::CHANGEUP,
                                     PITCH::SINKER,   PITCH::SPLITTER, PITCH::FORKBALL,  PITCH::CUTTER,
                                     PITCH::SCREWBALL, PITCH::CIRCLECHANGE, PITCH::KNUCKLECURVE};

// a chances in n.
bool chances_in(int a, int n)
{
    // The draw starts at 1, so 9 in 10 is true for draws 1 to 9, and a equal to n is always true.
    return get_random_number(n) <= a;
}

// chance(a, b) scaled by the world's talent change randomness.
bool talent_chance(int value, int range)
{
    const WORLD *world = get_loaded_world();
    return random_chance_percent(value, range, world ? world->talent_change_randomness : 100);
}

// The k/10 + 0.7 factor of a gain or loss, k = draw(6).
double step_factor()
{
    // Gives 0.8 to 1.3 in steps of 0.1; callers draw it anew for each rating, so the ratings of
    // one player change by different amounts.
    return get_random_number(6) / 10.0 + 0.7;
}

// The weekly check reads hidden_number_6 as a gate, so a redraw can open or close later breakouts
// and busts for this player.
void redraw_hidden_numbers(PLAYER *player)
{
    player->hidden_number_5 = get_random_in_range(1, HIDDEN_NUMBER_MAX);
    player->hidden_number_6 = get_random_in_range(1, HIDDEN_NUMBER_MAX);
}

// The league's average value of the player's class: pitchers by role,
// position players by position (first base for a designated hitter when
// asked).
int average_value_at(const LEAGUE &league, const PLAYER &player, bool dh_as_first_base)
{
    int position_class = player.position;
    if (player.position == POSITION_PITCHER)
        position_class = player.role >= CLASS_STARTER && player.role <= CLASS_CLOSER ? player.role : CLASS_STARTER;
    else if (dh_as_first_base && player.position == DEVELOPMENT_CEILINGS_POSITION_DESIGNATED_HITTER)
        position_class = DEVELOPMENT_CEILINGS_POSITION_FIRST_BASE;
    // The class indexes the league's value table; out of range gives 0, which the callers treat as
    // no average to compare with.
    if (position_class < 0 || position_class >= LEAGUE_VALUE_TABLE_SIZE)
        return 0;
    return league.position_overall_values[position_class];
}

// The breakout factor of a value against the league's average; an average
// of 0 or less counts as no league.
double breakout_factor(int value, int average)
{
    if (average <= 0)
        return 1.0;
    // The factor widens the range of the breakout draw, so a high value makes a breakout rarer.
    // Against an average of 100, a value of 90 gives 0.99, 100 gives 1.1 + 10 * 0.1 = 2.1, and 120
    // would give 4.52 but is held at 3.
    double factor = round_to_int(1.1 * value) / static_cast<double>(average);
    if (factor > 1)
        factor += 10 * (factor - 1);
    return std::clamp(factor, 0.3, 3.0);
}

// A breakout or bust in a feeder league mostly passes without effect.
bool feeder_league_spares(const DEVELOPMENT_CONTEXT &context)
{
    // Spares three in four. The weekly draw does not learn of it, so its redraw of the hidden
    // numbers can still follow.
    return context.high_school && !one_in(4);
}

bool pitching_side(const DEVELOPMENT_CONTEXT &context)
{
    // A player developing both ways has his side drawn afresh here, so a hit in either weekly draw
    // may land on the other side. With neither flag set the answer is batting.
    if (context.develop_pitching && context.develop_batting)
        return coin_flip();
    return context.develop_pitching;
}

// A rating already above the cap keeps its value instead of being pulled down: 195 + 10 with cap
// 200 gives 200, while 210 + 5 stays 210. The cap must fit the rating's type.
template <typename RATING> void add_capped(RATING *rating, int gain, int cap)
{
    *rating = static_cast<RATING>(std::clamp(*rating + gain, 1, std::max<int>(cap, *rating)));
}

// Stops at 1 because 0 marks a pitch that is not thrown; a loss must not remove a pitch from the
// set.
template <typename RATING> void subtract_floored(RATING *rating, int loss)
{
    *rating = static_cast<RATING>(std::max(*rating - loss, 1));
}

// The mean of the non-zero entries of a pitch set, 0 when there are none.
double mean_of_thrown(const PITCH_SET &set)
{
    int sum = 0;
    int count = 0;
    for (uint8_t rating : set.rating) {
        if (rating != 0) {
            sum += rating;
            ++count;
        }
    }
    return count ? static_cast<double>(sum) / count : 0;
}

void add_new_pitch(PLAYER *player, const LEAGUE *league, bool strong)
{
    // The choice is made for the context's player, so the player passed in must be the same one.
    const std::optional<PITCH> pitch = choose_new_pitch();
    if (!pitch)
        return;
    const double mean_ceiling = mean_of_thrown(player->second_pitches_talent);
    int talent = 0;
    if (strong && coin_flip())
        talent = round_to_int(mean_ceiling);
    else if (!league)
        talent = round_to_int(mean_ceiling / 2);
    else
        talent = league->avg_rating_stuff + get_random_number(60) - (strong ? 0 : 50);
    talent = std::clamp(talent, 10, 200);
    PITCHING_RATINGS &ratings = player->true_pitching_ratings;
    // Half the mean of the pitches he throws, never above the new pitch's talent.
    const int rating = std::min(round_to_int(mean_of_thrown(ratings.pitches) / 2), talent);
    player->second_pitches_talent[*pitch] = static_cast<uint8_t>(talent);
    // The ceiling keeps the full talent while talent and rating start at a third, which leaves
    // room to grow: talent 90 and rating 60 are stored as 30 and 20. The minimum of 1 makes the
    // pitch count as thrown.
    ratings.pitches_talent[*pitch] = static_cast<uint8_t>(std::max(talent / 3, 1));
    ratings.pitches[*pitch] = static_cast<uint8_t>(std::max(rating / 3, 1));
    int ground_fly_gain = 0;
    if (*pitch == PITCH::CURVEBALL)
        ground_fly_gain = 2 + get_random_number(4);
    else if (*pitch == PITCH::SINKER)
        ground_fly_gain = 10;
    else if (*pitch == PITCH::SCREWBALL)
        ground_fly_gain = 3;
    add_capped(&ratings.misc.ground_fly, ground_fly_gain, 255);
}

// How a gain is cut: past the ceiling's limit on `over_chances` in
// `over_of` (always when over_of is 0); for a normal breakout above a
// ceiling of 100 on `high_chances` in `high_of`.
struct GAIN_CUT {
    // Compared with gain plus ceiling, that is, with the ceiling the gain would produce.
    int limit = 0;
    // The gain used in place of the computed one when either test hits.
    int cut = 0;
    int over_chances = 0;
    int over_of = 0;
    int high_chances = 0;
    int high_of = 0;
};

int cut_gain(int gain, int ceiling, const GAIN_CUT &rule, bool strong)
{
    // Testing over_of for 0 first avoids a draw from an empty range. With limit 150 and 9 in 10, a
    // gain of 30 on a ceiling of 130 is usually cut; when it escapes, a normal breakout still
    // faces the second test, since 130 is above 100.
    if (gain + ceiling > rule.limit && (rule.over_of == 0 || chances_in(rule.over_chances, rule.over_of)))
        return rule.cut;
    if (!strong && ceiling > 100 && chances_in(rule.high_chances, rule.high_of))
        return rule.cut;
    return gain;
}

void raise_pitching_ceilings(PLAYER *player, const DEVELOPMENT_CONTEXT &context, bool strong, double strength)
{
    const LEAGUE *league = context.league;
    // Without a league the gains come from strength alone; with one they are replaced by shares of
    // its averages. For an average of 100 and strength 1, stuff gains 9 to 14 and movement 16 to
    // 26.
    int stuff_gain = static_cast<int>(20 * strength);
    int movement_gain = stuff_gain;
    int control_gain = stuff_gain;
    if (league) {
        stuff_gain = round_to_int(league->avg_rating_stuff * strength / 9 * step_factor());
        movement_gain = round_to_int(league->avg_rating_movement * strength / 5 * step_factor());
        control_gain = round_to_int(league->avg_rating_control * strength / 5 * step_factor());
    }

    const std::optional<PITCH> signature = player->get_signature_pitch();
    for (PITCH pitch : CEILING_ORDER) {
        uint8_t &ceiling = player->second_pitches_talent[pitch];
        // A ceiling of 0 is a pitch he does not have, and raising it would create one. Each other
        // pitch is raised half the time.
        if (ceiling == 0 || !coin_flip())
            continue;
        // A signature pitch with a modest ceiling can jump by 31 to 80. The jump replaces the
        // running gain, so the pitches after it start from that figure before their own cut.
        if (signature && *signature == pitch && ceiling <= 99 && one_in(5))
            stuff_gain = 30 + get_random_number(50);
        else
            stuff_gain = cut_gain(stuff_gain, ceiling, {150, 10, 9, 10, 2, 3}, strong);
        add_capped(&ceiling, stuff_gain, 255);
    }

    const int thrown = player->count_pitches(false);
    // About 18 percent for a strong breakout, 4 percent for a normal one.
    const bool new_pitch = strong ? one_in(7) || one_in(25) : one_in(25);
    // From age 26 on he needs three or four pitches already; younger pitchers need only fewer than
    // five.
    if (new_pitch && thrown < 5 && (player->age < 26 || thrown > 2))
        add_new_pitch(player, league, strong);

    PITCHING_RATING_SET &ceilings = player->second_pitching_talent;
    control_gain = cut_gain(control_gain, ceilings.control, {150, 5, 99, 100, 2, 3}, strong);
    // The zero odds make this cut certain once movement would pass 140, while control escapes its
    // cut one time in a hundred.
    movement_gain = cut_gain(movement_gain, ceilings.movement, {140, 5, 0, 0, 2, 3}, strong);
    // One time in seven both rise together; otherwise each has its own coin flip, so either, both
    // or neither may rise.
    const bool both = one_in(7);
    if ((both || coin_flip()) && ceilings.movement < 190)
        add_capped(&ceilings.movement, movement_gain, 200);
    if (both || coin_flip())
        add_capped(&ceilings.control, control_gain, 200);

    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    // The flag holds the gain to one step. A normal breakout at velocity 10 tries one in three,
    // then one in five if that failed.
    bool velocity_rose = false;
    if (misc.velocity < 13 && (strong || one_in(3))) {
        ++misc.velocity;
        velocity_rose = true;
    }
    if (!velocity_rose && misc.velocity < 19 && (strong || one_in(5)))
        ++misc.velocity;
    // The limit of 190 keeps the sum at 214 or less, within a byte.
    if (misc.stamina < 190 && player->age < 25 && one_in(5))
        misc.stamina = static_cast<uint8_t>(misc.stamina + 25);

    // Runs after the ceilings are raised. Players at or past the growth age limit get 4 to 6
    // bursts, younger ones a single one.
    const int bursts = player->age < context.growth_age_limit ? 1 : 3 + get_random_number(3);
    for (int burst = 0; burst < bursts; ++burst)
        develop_pitching_growth(DEVELOPMENT_MODE::BOOST);
}

void raise_batting_ceilings(PLAYER *player, const DEVELOPMENT_CONTEXT &context, bool strong, double strength)
{
    const LEAGUE *league = context.league;
    int babip = static_cast<int>(10 * strength);
    int strikeouts = babip;
    int gap = static_cast<int>(20 * strength);
    int power = gap;
    int eye = gap;
    if (league) {
        babip = round_to_int(league->avg_rating_babip * strength / 12 * step_factor());
        gap = round_to_int(league->avg_rating_gap * strength / 5 * step_factor());
        power = round_to_int(league->avg_rating_power * strength / 5 * step_factor());
        eye = round_to_int(league->avg_rating_eye * strength / 6 * step_factor());
        strikeouts = round_to_int(league->avg_rating_strikeouts * strength / 5 * step_factor());
    }
    BATTING_RATING_SET &ceilings = player->second_batting_talent;
    // Cuts come before the ceilings change, so each test sees the old ceiling. Strikeouts have no
    // escape from the cut past their limit; the others slip through one time in twenty.
    babip = cut_gain(babip, ceilings.babip, {160, 5, 19, 20, 2, 3}, strong);
    gap = cut_gain(gap, ceilings.gap, {150, 5, 19, 20, 2, 3}, strong);
    power = cut_gain(power, ceilings.power, {200, 5, 19, 20, 1, 2}, strong);
    eye = cut_gain(eye, ceilings.eye, {170, 5, 19, 20, 3, 4}, strong);
    strikeouts = cut_gain(strikeouts, ceilings.strikeouts, {150, 5, 0, 0, 2, 3}, strong);
    // Halves the power gain after the cut, so a cut gain can be halved as well.
    if (coin_flip())
        power = round_to_int(power / 2.0);

    // Strikeouts and babip exclude each other: one breakout raises one of the two, never both.
    if (coin_flip())
        add_capped(&ceilings.strikeouts, strikeouts, 200);
    else
        add_capped(&ceilings.babip, babip, 200);
    // One in seven raises gap, power and eye together; otherwise each is decided by its own flip.
    const bool together = one_in(7);
    if (together || coin_flip())
        add_capped(&ceilings.gap, gap, 255);
    if (together || coin_flip())
        add_capped(&ceilings.power, power, 220);
    if (together || coin_flip())
        add_capped(&ceilings.eye, eye, 220);

    const int bursts = player->age < context.growth_age_limit ? 1 : 3 + get_random_number(3);
    for (int burst = 0; burst < bursts; ++burst)
        develop_batting_growth(DEVELOPMENT_MODE::BOOST);
}

void lower_pitching_ceilings(PLAYER *player, const DEVELOPMENT_CONTEXT &context, bool severe, bool full,
                             double strength)
{
    const LEAGUE *league = context.league;
    PITCHING_RATING_SET &ceilings = player->second_pitching_talent;
    int stuff_loss = static_cast<int>(20 * strength);
    int movement_loss = stuff_loss;
    int control_loss = stuff_loss;
    if (league) {
        stuff_loss = round_to_int(strength * league->avg_rating_stuff / 5 * step_factor());
        movement_loss = round_to_int(strength * league->avg_rating_movement / 6 * step_factor());
        control_loss = round_to_int(strength * league->avg_rating_control / 6 * step_factor());
        // A movement ceiling that would end under 70 percent of the league average loses only 5:
        // with an average of 100, a ceiling of 80 and a loss of 17, it goes to 75 rather than 63.
        if (ceilings.movement - movement_loss < round_to_int(0.7 * league->avg_rating_movement))
            movement_loss = 5;
    }
    // A normal bust has strength 1, so this brings its stuff and control losses to the level where
    // severe busts begin, 1.5. Movement is left out.
    if (!severe) {
        stuff_loss = round_to_int(1.5 * stuff_loss);
        control_loss = round_to_int(1.5 * control_loss);
    }

    for (PITCH pitch : CEILING_ORDER) {
        uint8_t &ceiling = player->second_pitches_talent[pitch];
        if (ceiling == 0 || !coin_flip())
            continue;
        // No pitch loses more than half its ceiling, and the smaller loss is kept for the rest: a
        // loss of 30 meeting a ceiling of 40 becomes 20 for this pitch and at most 20 for later
        // ones.
        stuff_loss = std::min(ceiling / 2, stuff_loss);
        subtract_floored(&ceiling, stuff_loss);
    }

    control_loss = std::min(control_loss, ceilings.control / 2);
    movement_loss = std::min(movement_loss, ceilings.movement / 2);
    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    // Works on a copy; the player's velocity itself does not change here. A severe bust takes two
    // steps from 15 or more, 16 to 14, and one step from 6 to 14.
    int velocity = misc.velocity;
    if (velocity > 14 && (severe || one_in(3)))
        --velocity;
    if (velocity > 5 && (severe || one_in(5)))
        --velocity;
    // Written on each pitching bust, even when neither step lowered the velocity, so it replaces
    // whatever was stored before.
    player->aux_4 = static_cast<uint8_t>(std::max(velocity, 0));   // velocity to restore
    if (full || coin_flip())
        subtract_floored(&ceilings.movement, movement_loss);
    if (full || coin_flip())
        subtract_floored(&ceilings.control, control_loss);

    // Below 26 the stored stamina is left as it was. From 100, a severe bust stores 70 and a
    // normal one stores 85 half the time.
    if (misc.stamina >= 26) {
        if (severe)
            player->aux_3 = static_cast<uint8_t>(round_to_int(0.7 * misc.stamina));   // stamina to restore
        else if (coin_flip())
            player->aux_3 = static_cast<uint8_t>(round_to_int(0.85 * misc.stamina));
    }
}

void lower_batting_ceilings(PLAYER *player, const DEVELOPMENT_CONTEXT &context, bool full, bool event,
                            double strength)
{
    const LEAGUE *league = context.league;
    int babip = static_cast<int>(15 * strength);
    int gap = static_cast<int>(20 * strength);
    int power = gap;
    int eye = gap;
    int strikeouts = static_cast<int>(10 * strength);
    if (league) {
        babip = round_to_int(strength * league->avg_rating_babip / 5 * step_factor());
        gap = round_to_int(strength * league->avg_rating_gap / 5 * step_factor());
        power = round_to_int(strength * league->avg_rating_power / 5 * step_factor());
        eye = round_to_int(strength * league->avg_rating_eye / 5 * step_factor());
        strikeouts = round_to_int(strength * league->avg_rating_strikeouts / 15 * step_factor());
    }
    BATTING_RATING_SET &ceilings = player->second_batting_talent;
    // No ceiling loses more than half of itself: a loss of 25 on a ceiling of 30 becomes 15.
    babip = std::min(babip, ceilings.babip / 2);
    gap = std::min(gap, ceilings.gap / 2);
    power = std::min(power, ceilings.power / 2);
    eye = std::min(eye, ceilings.eye / 2);
    strikeouts = std::min(strikeouts, ceilings.strikeouts / 2);
    if (coin_flip())
        subtract_floored(&ceilings.strikeouts, strikeouts);
    else
        subtract_floored(&ceilings.babip, babip);
    // A full bust lowers gap and power for certain; otherwise each has its own flip.
    if (full || coin_flip())
        subtract_floored(&ceilings.gap, gap);
    if (full || coin_flip())
        subtract_floored(&ceilings.power, power);
    // Eye is spared when the bust comes from an event, and otherwise falls without a draw.
    if (!event)
        subtract_floored(&ceilings.eye, eye);
}

// The pitching or batting side of the weekly draw.
struct SIDE_DRAW {
    int age = 0;
    bool standalone = false;
    bool star = false;   // older than 23 and above 1.1 times his class's average
};

void draw_pitching_side(PLAYER *player, const DEVELOPMENT_CONTEXT &context, const SIDE_DRAW &side, int u)
{
    const int age = side.age;
    // A roll of 559 or less takes the bust path, which returns whether or not the bust happens, so
    // one week brings this side a bust or a breakout, not both.
    if (get_random_number(1000) < 560) {
        int v = 2000;
        if (age <= 20)
            v = round_to_int(v * 0.4);
        else if (age <= 23)
            v = round_to_int(v * 0.6);
        if (age >= 27)
            v *= 7;
        else if (age >= 25)
            v *= 3;
        if (side.standalone && age > 23)
            v *= 4;
        int range = round_to_int(3.0 * v);
        if (side.star)
            range *= 10;
        // A larger range means a rarer bust. A pitcher of 20 with no experience has 184 in 2400;
        // at 24 the range is 6000, and at 27 it is 42000, before the standalone and star factors.
        if (talent_chance(2 * u, range)) {
            // Only players under 27 can suffer a severe bust, one time in five.
            lower_development_ceilings(age < 27 && one_in(5), false);
            if (one_in(3))
                redraw_hidden_numbers(player);
        }
        return;
    }
    int v = 2000;
    if (age > 28)
        v *= 3;
    const int velocity = player->true_pitching_ratings.misc.velocity;
    // Hard throwers break out more often: velocity 13 adds 8 to the weight and 20 adds 22.
    if (velocity >= 13)
        u += 2 * velocity - 18;
    if (const LEAGUE *league = context.league)
        v = round_to_int(v * breakout_factor(player->values.pitching_value_talent,
                                             league->position_overall_values[CLASS_POOLED_PITCHERS]));
    if (side.standalone && age > 23)
        v *= 2;
    if (talent_chance(u, v)) {
        raise_development_ceilings(age < 27 && one_in(3));
        if (one_in(3))
            redraw_hidden_numbers(player);
    }
}

void draw_batting_side(PLAYER *player, const DEVELOPMENT_CONTEXT &context, const SIDE_DRAW &side, int w)
{
    const int age = side.age;
    if (get_random_number(1000) < 600) {
        int v = age <= 20 ? 1500 : age <= 23 ? 2100 : 3000;
        // Ages are tested from the oldest down so the first match wins: 30 gives 3000 * 15 =
        // 45000, and 27 gives 24000.
        if (age >= 30)
            v *= 15;
        else if (age >= 27)
            v *= 8;
        else if (age >= 25)
            v *= 3;
        int range = round_to_int(1.4 * v);
        if (side.standalone && age > 23)
            range *= 4;
        if (side.star)
            range *= 10;
        if (talent_chance(w, range)) {
            lower_development_ceilings(age < 27 && one_in(5), false);
            if (one_in(10))
                redraw_hidden_numbers(player);
        }
        return;
    }
    int v = age > 30 ? 9000 : 3000;
    if (const LEAGUE *league = context.league)
        v = round_to_int(v * breakout_factor(player->values.talent_value, average_value_at(*league, *player, true)));
    if (side.standalone && age > 23)
        v *= 2;
    // With no experience the weight is 1.4 * 88, rounded to 123, against a range of 3000 before
    // the league and standalone factors.
    if (talent_chance(round_to_int(1.4 * w), v)) {
        raise_development_ceilings(age < 27 && one_in(3));
        if (one_in(10))
            redraw_hidden_numbers(player);
    }
}

// The team's development log tells of a breakout or a bust of one of its
// players, as its scouts would see it: which side, how big, no figures.
void tell_team_of_development(const PLAYER &player, bool pitching, bool raised, bool big)
{
    // Players without a team, or a run without a text cache, leave no line.
    if (player.team_id <= 0 || !app_state.txt_file_cache)
        return;
    const char *side = pitching ? "on the mound" : "at the plate";
    // Each phrase ends in a space because the side is appended directly after it.
    const char *what = raised ? (big ? " has broken out " : " is showing real improvement ")
                              : (big ? " has regressed badly " : " has taken a step back ");
    std::string line = get_position_name(player.position, false, false).c_str();
    line += " ";
    append_person_html_link(&line, player);
    line += what;
    line += side;
    line += ".";
    const DATABASE *database = app_state.database;
    // Stays null when there is no database or world, and the line is then added with a null date.
    const CALENDAR_DATE *today = database && database->world ? &database->world->current_date : nullptr;
    app_state.txt_file_cache->add_line_to_txt_file(line.c_str(), TXT_FILE_TEAM_DEVELOPMENT, player.team_id, today);
}

} // namespace

void check_breakout_and_bust()
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player || !context.in_season || player->injury_is_injured || player->injury_dl_left > 0)
        return;
    // One remainder in four marks a player who gets through only one week in 25, until a redraw
    // changes the number.
    if (hidden_mod(player->hidden_number_6, 4) == 3 && !one_in(25))
        return;
    const int experience = player->experience;
    // The weight falls by 20 a year, 92, 72, 52, 32, and stays at 12 from the fourth year; batting
    // runs from 88 to 8 the same way. Newcomers therefore swing most.
    const int u = experience >= 4 ? 12 : 92 - 20 * experience;
    const int w = experience >= 4 ? 8 : 88 - 20 * experience;
    SIDE_DRAW side;
    side.age = player->age;
    side.standalone = context.top_league && !context.top_league->has_child_leagues();
    if (const LEAGUE *league = context.league) {
        // An average of 0 (no values computed yet) makes nobody a star.
        const int average = average_value_at(*league, *player, false);
        side.star = side.age > 23 && average > 0 && player->values.overall_value > 1.1 * average;
    }
    // The pitching side runs first; each may change the player the other reads.
    if (context.develop_pitching)
        draw_pitching_side(player, context, side, u);
    if (context.develop_batting)
        draw_batting_side(player, context, side, w);
}

void raise_development_ceilings(bool strong)
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player || feeder_league_spares(context))
        return;
    const bool pitching = pitching_side(context);
    // A strong breakout has a strength of 1.5 to 3.4, since the draw takes 0.1 to 2.0 off 3.5.
    const double strength = strong ? 3.5 - get_random_number(20) / 10.0 : 1.0;
    const LEAGUE *league = context.league;
    // An average of 0 (no values computed yet) caps nobody.
    const int average = league ? average_value_at(*league, *player, false) : 0;
    // A player at twice his class's average or more gets no raise, no growth and no log line: with
    // an average of 60 that starts at 120.
    const bool capped = average > 0 && player->values.overall_value >= 2 * average;
    if (!capped) {
        if (pitching)
            raise_pitching_ceilings(player, context, strong, strength);
        else
            raise_batting_ceilings(player, context, strong, strength);
        tell_team_of_development(*player, pitching, true, strong);
    }
    // Runs on the capped path too, after any ceilings have changed.
    player->apply_split_ratios();
}

void lower_development_ceilings(bool severe, bool event)
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player || feeder_league_spares(context))
        return;
    const bool pitching = pitching_side(context);
    // Drawn before the side function and passed in, so one roll decides for all the ratings that
    // depend on it.
    const bool full = one_in(4);
    const double strength = severe ? 3.5 - get_random_number(20) / 10.0 : 1.0;
    if (pitching)
        lower_pitching_ceilings(player, context, severe, full, strength);
    else
        lower_batting_ceilings(player, context, full, event, strength);
    // A bust an injury, illness or suspension causes is told with it.
    if (!event)
        tell_team_of_development(*player, pitching, false, severe);
    player->apply_split_ratios();
}

std::optional<PITCH> choose_new_pitch()
{
    const PLAYER *player = development_context().player;
    if (!player)
        return std::nullopt;
    const PITCH_SET &pitches = player->true_pitching_ratings.pitches;
    // Draws a place among the pitches he lacks, and the loop counts down to it. With fastball,
    // slider and changeup thrown, the draw is 1 to 8, and a 2 passes curveball and lands on
    // sinker. add_new_pitch is reached with fewer than five pitches, so its range is at least 7.
    int wanted = get_random_number(11 - player->count_pitches(false));
    for (PITCH pitch : NEW_PITCH_ORDER) {
        if (pitches[pitch] != 0)
            continue;
        if (--wanted == 0)
            return pitch;
    }
    // Reached when the list runs out before the count does; the caller then adds nothing.
    return std::nullopt;
}
