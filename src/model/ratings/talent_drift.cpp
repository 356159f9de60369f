// talent_drift.cpp - every week a player's true talents move a step towards
// their ceilings, a reliever may lose a pitch he does not use, and running,
// stamina, hold, ground/fly and the rare-event ratings wander a little. A
// handful of draws and byte updates and no allocation; the pitch loss walks
// the pitching lines once.
#include "model/ratings/talent_drift.h"

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/development_context.h"
#include "model/ratings/hidden_dice.h"
#include "utilities/game_random.h"

namespace {

// The order fixes which pitch takes which random draw, since a talent away from its ceiling uses
// one draw and a talent already there uses none. Reordering would change the results of a given
// random sequence.
constexpr PITCH DRIFT_ORDER[PITCH_COUNT] = {PITCH::FASTBALL, PITCH::SLIDER,   PITCH::CURVEBALL,   PITCH::CHANGEUP,
                                            PITCH::SINKER,   PITCH::SPLITTER, PITCH::CUTTER,      PITCH::FORKBALL,
                                            PITCH::SCREWBALL, PITCH::CIRCLECHANGE, PITCH::KNUCKLECURVE,
                                            PITCH::KNUCKLEBALL};
// lose_unused_pitch stops at the first weak pitch it meets here, so an earlier entry shields the
// later ones. Pitches not listed, such as the fastball and sinker, are never lost this way.
constexpr PITCH LOSABLE_ORDER[] = {PITCH::CHANGEUP, PITCH::SCREWBALL, PITCH::FORKBALL, PITCH::CIRCLECHANGE,
                                   PITCH::KNUCKLECURVE, PITCH::SLIDER, PITCH::CURVEBALL, PITCH::SPLITTER};

// Moves the talent one point at most, so it cannot overshoot its ceiling. Work ethic slows a fall
// and speeds a rise: at 100 a fall needs a draw of 350 or less and a rise 250 or less, while at
// 200 both need 300.
template <typename RATING> void drift_towards(RATING *talent, int ceiling, int work_ethic)
{
    if (ceiling < *talent && get_random_number(400) <= 400 - work_ethic / 2.0)
        *talent = static_cast<RATING>(*talent - 1);
    else if (ceiling > *talent && get_random_number(400) <= work_ethic / 2.0 + 200)
        *talent = static_cast<RATING>(*talent + 1);
}

// The second talent sets serve as the ceilings and are only read. Stuff and contact are left out
// because they are worked out from other ratings: stuff from the pitches, contact by the batting
// rates round trip.
void drift_talents(PLAYER *player)
{
    const int work_ethic = player->personality_work_ethic;
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    for (PITCH pitch : DRIFT_ORDER)
        drift_towards(&pitching.pitches_talent[pitch], player->second_pitches_talent[pitch], work_ethic);
    drift_towards(&pitching.talent.control, player->second_pitching_talent.control, work_ethic);
    drift_towards(&pitching.talent.movement, player->second_pitching_talent.movement, work_ethic);
    BATTING_RATING_SET &talent = player->true_batting_ratings.talent;
    const BATTING_RATING_SET &ceiling = player->second_batting_talent;
    drift_towards(&talent.babip, ceiling.babip, work_ethic);
    drift_towards(&talent.gap, ceiling.gap, work_ethic);
    drift_towards(&talent.power, ceiling.power, work_ethic);
    drift_towards(&talent.eye, ceiling.eye, work_ethic);
    drift_towards(&talent.strikeouts, ceiling.strikeouts, work_ethic);
}

// A reliever who never starts loses a weak extra pitch.
void lose_unused_pitch(PLAYER *player, const DEVELOPMENT_CONTEXT &context)
{
    const LEAGUE *top = context.top_league;
    // The null test must come before the league's average stuff is read below.
    if (player->age <= 25 || !top || player->count_pitches(false) <= 2)
        return;
    const int limit = player->college ? 60 : 30;
    // A hidden value of 45 gives a one in 20 chance with the limit of 30, but one in 100 with the
    // college limit of 60.
    if (!one_in(hidden_mod(player->hidden_number_4, 100) > limit ? 20 : 100))
        return;
    PITCH_SET &pitches = player->true_pitching_ratings.pitches;
    // With an average stuff of 120 the bar is 20.0, so a pitch rated 19 is weak and one rated 20
    // is not.
    const double weak = top->avg_rating_stuff / 6.0;
    for (PITCH pitch : LOSABLE_ORDER) {
        if (pitches[pitch] >= weak)
            continue;
        // A rating of 0 is also under the bar, so a pitch he lacks ends the search too.
        if (pitches[pitch] == 0 || player->role == ROLE_STARTER)
            return;
        int games = 0;
        int starts = 0;
        for (int32_t i = 0; i < player->pitching_lines.count(); ++i) {
            const BASIC_PITCHING_STATS *line = player->pitching_lines.get(i);
            // A season may be spread over several lines, so games and starts are summed before
            // they are judged.
            if (line && line->year == context.season_year && line->split_id <= 1) {
                games += line->g;
                starts += line->gs;
            }
        }
        if (games >= 11 && starts == 0) {
            // All three values go to 0 together. If the ceiling stayed above 0, drift_talents
            // would raise the talent again in later weeks.
            pitches[pitch] = 0;
            player->true_pitching_ratings.pitches_talent[pitch] = 0;
            player->second_pitches_talent[pitch] = 0;
        }
        return;
    }
}

// change by draw(3) - 2 on a 1-in-10 draw when the draw is not 2.
void wander(uint8_t *rating, bool down_only = false)
{
    // A draw of 1 lowers, 3 raises and 2 ends the call before the one in 10 draw is made.
    const int draw = get_random_number(3);
    if (draw == 2 || !one_in(10) || (down_only && draw > 2))
        return;
    *rating = static_cast<uint8_t>(std::clamp(*rating + draw - 2, 1, 255));
}

void wander_running(PLAYER *player)
{
    RUNNING_RATING_SET &running = player->running_ratings;
    const int draw = get_random_number(3);
    // From 35 on speed no longer moves here, while bunt for hit below can then only fall.
    if (player->age < 35 && draw != 2 && one_in(10))
        running.speed = static_cast<uint8_t>(std::clamp(running.speed + draw - 2, 1, 255));
    wander(&running.stealing);
    wander(&running.baserunning);
    BATTING_MISC_RATINGS &misc = player->true_batting_ratings.misc;
    wander(&misc.bunt);
    wander(&misc.bunt_for_hit, player->age >= 35);
}

// A rare rating rises on a coin while below its top (always below its
// bottom), else falls by 1.
void shift_rare(uint8_t *rating, int bottom, int top)
{
    if (!one_in(500))
        return;
    // With bottom 3 and top 10, a 2 always rises, 3 to 9 go either way on the coin, and 10 always
    // falls. The floor is 1.
    if (*rating < bottom || (coin_flip() && *rating < top))
        ++*rating;
    else if (*rating > 1)
        --*rating;
}

void wander_pitching_bytes(PLAYER *player)
{
    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    const int stamina_draw = get_random_number(5);
    // Stamina moves by up to 2, but from 91 to 109 a downward draw is ignored: 100 stays at 100 on
    // a draw of 1 and becomes 102 on a 5.
    if (stamina_draw != 3 && one_in(8) && !(stamina_draw < 3 && misc.stamina >= 91 && misc.stamina <= 109))
        misc.stamina = static_cast<uint8_t>(std::clamp(misc.stamina + stamina_draw - 3, 1, 255));
    wander(&misc.hold);
    // No clamp is needed, as a value of 36 to 64 can only reach 35 or 65, where this step stops
    // applying.
    if (misc.ground_fly > 35 && misc.ground_fly < 65 && one_in(100))
        misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + get_random_number(3) - 2);

    BATTING_RATINGS &batting = player->true_batting_ratings;
    shift_rare(&batting.overall.hp, 3, 10);
    // No split ratio sets this byte, so both splits copy the overall value to stay equal to it.
    batting.vsl.hp = batting.vsr.hp = batting.overall.hp;
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    shift_rare(&pitching.overall.hp, 3, 10);
    shift_rare(&pitching.overall.balk, 2, 6);
    shift_rare(&pitching.overall.wild_pitch, 3, 6);
    for (PITCHING_RATING_SET *set : {&pitching.vsl, &pitching.vsr}) {
        set->hp = pitching.overall.hp;
        set->balk = pitching.overall.balk;
        set->wild_pitch = pitching.overall.wild_pitch;
    }
    if (one_in(400)) {
        if (coin_flip()) {
            if (misc.ground_fly > 35)
                --misc.ground_fly;
        } else if (misc.ground_fly < 75) {
            ++misc.ground_fly;
        }
    }
}

}   // namespace

void drift_talent()
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    // One or two passes in season, none or one outside it.
    const int passes = context.in_season ? get_random_number(2) : get_random_number(2) - 1;
    for (int pass = 0; pass < passes; ++pass) {
        // A zero spare byte means nothing is pending. Clearing both after the restore keeps a
        // later pass or week from writing the old values over newer ones. An injured player keeps
        // them pending, though his talents still drift.
        if (!player->injury_is_injured) {
            // The stored spare bytes aux_3 and aux_4 hold the pending restores.
            if (player->aux_3)
                player->true_pitching_ratings.misc.stamina = player->aux_3;
            if (player->aux_4)
                player->true_pitching_ratings.misc.velocity = player->aux_4;
            player->aux_3 = 0;
            player->aux_4 = 0;
        }
        drift_talents(player);
    }
    // Runs once however many passes were made, and after them, so a pitch dropped now is not
    // drifted again in this call.
    lose_unused_pitch(player, context);
    wander_running(player);
    if (context.develop_pitching)
        wander_pitching_bytes(player);
}
