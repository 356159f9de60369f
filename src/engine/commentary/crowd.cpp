// crowd.cpp - the home crowd's excitement and the sound cues of its
// reactions.
#include "engine/commentary/crowd.h"

#include <algorithm>
#include <memory>

#include "engine/commentary/game_sound.h"
#include "engine/game.h"
#include "engine/game_replay.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

// Turns the state of a game into one excitement number and into sound cues queued on the game.
// update_crowd_excitement stores the number, crowd_excitement_level adds the crowd's base to it,
// and the reaction functions use that sum as the starting volume of their cues. They judge a play
// from a SITUATION snapshot, and each cue passes through append_cue into the game's
// play_sound_cues. Reactions read the excitement last stored, so update_crowd_excitement has to
// run after a change of score for volumes to reflect it. The crowd loops and their volumes bypass
// the queue and go straight to the sound player.
constexpr int CROWD_VOLUME_LOW = 30;
constexpr int CROWD_VOLUME_HIGH = 80;
// The same amount moves the crowd more while the home side bats: 2 becomes a boost of 16, against
// 10 with the visitors batting.
constexpr int HOME_REACTION_FACTOR = 8;
constexpr int VISITORS_REACTION_FACTOR = 5;

// What the crowd reacts to, read once per call.
struct SITUATION {
    int visitors_lead = 0;   // visitors' runs minus the home side's
    int inning = 0;
    int runners = 0;
    int outs = 0;
    int visitors_hits = 0;
    bool is_home_batting = false;
    bool is_postseason = false;
    bool is_close = false;   // tied or a lead of 3 runs at most
};

// Index 0 of the runs and hits is the visitors and index 1 the home side, so a positive lead means
// the home side trails. The game must have its scheduled game set.
SITUATION situation_of(const GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    SITUATION situation;
    situation.visitors_lead = scheduled->runs0 - scheduled->runs1;
    situation.inning = scheduled->innings;
    situation.runners = count_runners_on_base(game);
    situation.outs = game->outs;
    situation.visitors_hits = scheduled->hits0;
    situation.is_home_batting = game->batting_side == 1;
    situation.is_postseason = scheduled->game_type == GT_PLAYOFF;
    situation.is_close = game_margin_within(game, 3);
    return situation;
}

// Nobody ever reads the cues of a game that shows, records and dumps no
// commentary, so such a game allocates none.
bool keeps_commentary(const GAME *game)
{
    return !game->automatic || game->detailed || game->commentary_dump;
}

// The queue owns the cue; the returned pointer is only borrowed, to fill in further fields. It is
// null when the game keeps no commentary or the queue refuses the cue, so callers must test it.
// Only the top of the volume is capped here.
GAME_PBP_SOUND *append_cue(GAME *game, int sound_id, int volume)
{
    if (!keeps_commentary(game))
        return nullptr;
    auto cue = std::make_unique<GAME_PBP_SOUND>();
    cue->sound_id = sound_id;
    cue->volume = std::min(volume, CROWD_CUE_MAX_VOLUME);
    // Taken before the move, which leaves the unique_ptr empty.
    GAME_PBP_SOUND *queued = cue.get();
    if (!game->play_sound_cues.add(std::move(cue)))
        return nullptr;
    return queued;
}

int held_volume(int volume)
{
    return std::clamp(volume, CROWD_VOLUME_LOW, CROWD_VOLUME_HIGH);
}

// The cheer's strength when the visitors' play went wrong.
int home_defense_strength(const GAME *game, const SITUATION &s, int intensity)
{
    const bool home_not_behind = s.visitors_lead <= 0;
    int strength = 1;
    // The strictest case comes first, since the first match wins: a tie in the 9th gives 4, while
    // trailing by 2 in the 8th falls through to 2.
    if (s.inning >= 9 && s.is_close && home_not_behind)
        strength = 4;
    else if (s.inning >= 9 && s.is_close)
        strength = 3;
    else if (s.inning >= 8 && s.is_close && home_not_behind)
        strength = 3;
    else if (s.inning >= 6 && s.is_close)
        strength = 2;
    // Zeroed before the bonuses below, not after, so a rout can still draw a cheer: 8 runs behind
    // with two outs gives 0 + 1 = 1.
    if (s.visitors_lead > 7)
        strength = 0;
    if (s.outs == 2)
        ++strength;
    const bool is_hitless = s.visitors_hits == 0;
    if (s.inning >= 6 && is_hitless)
        ++strength;
    if (s.inning >= 8 && is_hitless)
        ++strength;
    // Replaces the sum so far instead of adding to it.
    if (s.inning >= 9 && is_hitless)
        strength = 4;
    if (s.runners == 3)
        ++strength;
    if (game->fielder_range == 3)
        strength += 1;
    else if (game->fielder_range >= 4)
        strength += 2;
    // Capped at 4 but with no lower limit; the caller stays silent at 0 or less.
    return std::min(strength + intensity, 4);
}

// The home pitcher has had a bad day: a full inning pitched at least, and
// more earned runs than innings.
bool home_pitcher_is_struggling(const GAME *game)
{
    const BASIC_PITCHING_STATS *line = game->pitcher ? game->pitcher->cur_game_pitching_line : nullptr;
    return line && line->ip >= 1 && line->er > line->ip;
}

}   // namespace

int crowd_excitement_level(const GAME *game)
{
    return game->crowd_base + game->crowd_excitement;
}

void queue_crowd_sound(int volume, GAME *game, int sound_id)
{
    append_cue(game, sound_id, volume);
}

void queue_crowd_sound_at_least(GAME *game, int sound_id, int floor)
{
    queue_crowd_sound(std::max(crowd_excitement_level(game), floor), game, sound_id);
}

void queue_crowd_sound_held(GAME *game, int sound_id, int offset)
{
    // The offset goes in before the limits apply: level 20 with offset 5 is held at 30, level 70
    // with offset 15 at 80.
    queue_crowd_sound(held_volume(crowd_excitement_level(game) + offset), game, sound_id);
}

void queue_crowd_reaction(int amount, GAME *game)
{
    const int factor = game->batting_side == 1 ? HOME_REACTION_FACTOR : VISITORS_REACTION_FACTOR;
    // A cue without a sound, there to carry the boost in its place among the queued sounds.
    if (GAME_PBP_SOUND *cue = append_cue(game, GSC_NONE, 0))
        cue->crowd_boost = amount * factor;
}

namespace {

// The score's part of the excitement, the only part before the 6th inning.
int score_excitement(int lead, bool is_postseason)
{
    int score = 0;
    // The steps add up and never raise the score: a lead of 3 gives -2, of 6 gives -2 - 3 - 5 =
    // -10, of 11 gives -15.
    if (lead > 2)
        score = -2;
    if (lead > 3)
        score -= 3;
    if (lead > 5)
        score -= 5;
    if (lead > 10)
        score -= 5;
    // A rout by the home side quiets a regular-season crowd only.
    if (!is_postseason) {
        if (-lead > 5)
            score -= 3;
        if (-lead > 10)
            score -= 3;
    }
    return score;
}

// From the 6th inning the bases, the outs and the visitors' hits count too.
int late_inning_excitement(const SITUATION &s, int score)
{
    const int lead = s.visitors_lead;
    // Tied in the home 7th with two on: (7 - 2) * 3 + 2 * 2 = 19.
    if (lead == 0 && s.inning >= 7 && s.is_home_batting)
        score += (s.inning - 2) * 3 + s.runners * 2;
    if (s.inning >= 9 && lead > 0 && s.runners + 1 >= lead)   // the tying run is on or at the plate
        score += 10;
    // Visitors still without a hit add 7 in the 6th, 14 in the 7th and 21 in the 8th.
    if (s.inning >= 6 && !s.is_home_batting && s.visitors_hits == 0)
        score += (s.inning - 5) * 7;
    if (s.inning >= 9 && !s.is_home_batting && lead < 0) {
        // The first branch adds to the score, 18 with two outs. The other overwrites it, dropping
        // any rout penalty and hitless bonus: 6 with two outs.
        if (s.is_close || s.is_postseason)
            score += s.outs * 4 + 10;
        else
            score = s.outs * 2 + 2;   // the win is safe: only the last outs count
    }
    return score;
}

// Each test in late_inning_excitement needs the 6th inning or later, so a lower value would only
// cost time, and a higher one would cut off the hitless bonus of the 6th.
constexpr int FIRST_LATE_INNING = 6;

}   // namespace

// Asked on every pitch of every game: the early innings read the score
// alone, not the whole situation.
void update_crowd_excitement(GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    game->crowd_excitement_2 = 0;
    const int score = score_excitement(scheduled->runs0 - scheduled->runs1, scheduled->game_type == GT_PLAYOFF);
    // Computed afresh on each call, never accumulated, so repeated calls in the same situation
    // give the same value.
    game->crowd_excitement =
        scheduled->innings >= FIRST_LATE_INNING ? late_inning_excitement(situation_of(game), score) : score;
}

void set_crowd_volume(GAME *game)
{
    GAME_SOUND *sound = game_sound();
    if (!sound || !sound->can_play())
        return;
    // Integer division makes the first loop move a third as fast as the second: level 60 gives 70
    // and 55, level 90 gives 80 and 85.
    sound->set_volume(GSC_CROWD_1, game->crowd_level / 3 + 50);
    sound->set_volume(GSC_CROWD_2, game->crowd_level - 5);
}

void start_crowd_loop(int loop, int volume)
{
    if (GAME_SOUND *sound = game_sound())
        sound->play_sound(loop, volume, true);
}

void stop_all_game_sounds()
{
    if (GAME_SOUND *sound = game_sound())
        sound->stop_all();
}

void crowd_react_for_defense(GAME *game, int intensity)
{
    const SITUATION s = situation_of(game);
    const int level = crowd_excitement_level(game);
    if (!s.is_home_batting) {
        const int strength = home_defense_strength(game, s, intensity);
        // Strength sets both loudness and sound: at level 50, strength 2 is a light cheer at 60
        // and strength 3 a heavy one at 65.
        if (strength > 0)
            queue_crowd_sound(held_volume(level + 5 * strength), game,
                              strength <= 2 ? GSC_CHEER_LIGHT : GSC_CHEER_HEAVY);
        return;
    }
    // From here the home side is batting and the play went against it. The tests are independent,
    // so one play can queue several cues.
    const bool last_chance = s.visitors_lead > 0 && s.outs == 2 && s.inning >= 9;
    if (last_chance)
        queue_crowd_sound(held_volume(level + 15), game, GSC_BOO_HEAVY);
    const bool close_late = s.runners >= 2 && s.inning >= 7 && s.visitors_lead >= 0 && s.is_close;
    // Two outs with the bases full, or with exactly as many runners on as the home side is behind.
    const bool two_out_chance = s.outs == 2 && (s.runners == 3 || (s.visitors_lead > 0 && s.runners == s.visitors_lead));
    if (game->fielder_range >= 3 || intensity > 0 || close_late || two_out_chance)
        queue_crowd_sound_at_least(game, GSC_OOH, 40);
    if (intensity > 1)
        queue_crowd_sound(held_volume(level + 15), game, GSC_BOO_HEAVY);
}

void crowd_react_for_offense(GAME *game, int intensity)
{
    const SITUATION s = situation_of(game);
    const int level = crowd_excitement_level(game);
    int strength = intensity;
    if (s.is_home_batting) {
        // In the 9th this also holds when the home side leads; the 8th inning test excludes that.
        // Down 1 in the 9th with one on, intensity 1 becomes 1 + 2 + 1 = 4, a heavy cheer.
        if (s.inning >= 9 && s.visitors_lead <= s.runners)
            strength += 2;
        else if (s.inning >= 8 && s.visitors_lead <= s.runners && s.visitors_lead >= 0)
            strength += 1;
        if (s.runners > 0)
            ++strength;
        if (s.visitors_lead >= 5)
            --strength;
        if (s.visitors_lead >= 10)
            --strength;
        // Unlike the defensive cheer, this is queued even at zero or negative strength, which
        // merely lowers the volume as far as the limit of 30.
        queue_crowd_sound(held_volume(level + 5 * strength), game,
                          strength <= 2 ? GSC_CHEER_LIGHT : GSC_CHEER_HEAVY);
        return;
    }
    // The visitors' success is booed one step less unless the game is late and close: intensity 3
    // in the 2nd inning becomes 2, a light boo.
    if (!(s.inning >= 7 && s.is_close))
        --strength;
    if (s.inning > 3 && home_pitcher_is_struggling(game))
        ++strength;
    if (s.inning >= 6 && s.visitors_hits == 0)
        queue_crowd_sound_at_least(game, GSC_OOH, 40);
    queue_crowd_sound(held_volume(level + 5 * strength), game, strength <= 2 ? GSC_BOO_LIGHT : GSC_BOO_HEAVY);
}

void queue_ooh_sound(GAME *game)
{
    queue_crowd_sound_at_least(game, GSC_OOH, 40);
}

void queue_out_sound(GAME *game)
{
    queue_crowd_sound_at_least(game, GSC_OUT, 70);
}

void queue_safe_sound(GAME *game)
{
    queue_crowd_sound_at_least(game, GSC_SAFE, 70);
}

void queue_catch_sound(GAME *game)
{
    queue_crowd_sound_at_least(game, GSC_CATCH_BALL, 70);
}

void queue_slide_sound(GAME *game)
{
    queue_crowd_sound_at_least(game, GSC_SLIDE, 70);
}

void queue_strike_three_sound(GAME *game)
{
    queue_crowd_sound_at_least(game, GSC_STRIKE_THREE, 70);
}

void queue_hit_sound(GAME *game, bool hard)
{
    // The floor of 80 keeps the bat audible over a quiet crowd; a hard hit then starts from 85,
    // subject to the cap in append_cue.
    const int volume = std::max(crowd_excitement_level(game), 80);
    if (hard)
        queue_crowd_sound(volume + 5, game, GSC_HIT_HARD);
    else
        queue_crowd_sound(volume, game, GSC_HIT_NORMAL);
}

void queue_player_sound(PLAYER *player, GAME *game)
{
    if (!player)
        return;
    const SITUATION s = situation_of(game);
    // A star in a tight spot gets any custom sound; never the pitcher.
    const bool is_tight_spot = (s.is_close && s.inning >= 7 && s.runners >= 1) || s.runners == 3;
    const bool is_random = player != game->pitcher && player->get_ability_tier() >= 5 && is_tight_spot;
    // Without a cue only the name is skipped; the rally part below still runs and makes its random
    // draws.
    if (GAME_PBP_SOUND *cue = append_cue(game, GSC_CUSTOM, GAME_SOUND_CUSTOM_VOLUME)) {
        cue->play_named_effect = 1;
        cue->effect_variant = is_random ? 1 : 0;
        cue->effect_name.set(player->get_full_name(false).c_str());
    }
    if (!s.is_home_batting || is_random)
        return;
    const bool is_rally_time = s.visitors_lead == 0 || (s.visitors_lead >= 1 && s.visitors_lead <= 5 && s.runners > 0)
                               || (s.is_close && s.runners > 0);
    if (is_rally_time && s.inning >= 3) {
        queue_crowd_sound_at_least(game, GSC_RALLY, 60);
        // The coin is flipped before the inning is looked at, so a draw is used up even from the
        // 7th on; swapping the operands would shift the random numbers that follow. Before the
        // 7th, a failed flip goes on to the test below, which can queue a second rally cue.
        if (coin_flip() || s.inning >= 7)
            return;
    }
    // Two runners need a draw below one third; bases full always plays, though the draw is made
    // then too.
    if ((s.runners >= 2 && game_random_unit() * 3 < 1) || s.runners == 3)
        queue_crowd_sound_at_least(game, GSC_RALLY, 60);
}
