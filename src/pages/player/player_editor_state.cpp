// player_editor_state.cpp - the player editor's pitching estimate and role
// text.
#include "pages/player/player_editor_state.h"

#include <algorithm>
#include <cmath>

#include "model/people/pitching_lines.h"
#include "model/people/player.h"

namespace {

// Half away from zero, as the shown counts are rounded.
int32_t round_count(double value)
{
    return static_cast<int32_t>(std::round(value));
}

}  // namespace

EDITOR_PITCHER editor_pitcher_of(const PLAYER &player)
{
    EDITOR_PITCHER pitcher;
    pitcher.height_cm = player.height;
    pitcher.groundball_pct = player.true_pitching_ratings.misc.ground_fly;
    pitcher.left_handed = player.throws == 2;
    const PITCH_SET &pitches = player.true_pitching_ratings.pitches;
    // Both conditions must hold: a pitcher who throws a knuckleball as well as a fastball gets the
    // ordinary constants.
    pitcher.knuckleballer = pitches[PITCH::KNUCKLEBALL] != 0 && pitches[PITCH::FASTBALL] == 0;
    return pitcher;
}

double editor_balls_in_play_average(const EDITOR_PITCHER &pitcher)
{
    // A right-hander of 183 cm with 54 percent groundballs gets exactly 0.298. A left-hander of
    // 193 cm with 44 percent gets 0.298 + 0.002 - 0.005 + 0.002 = 0.297.
    return (pitcher.knuckleballer ? 0.288 : 0.298) + 0.0002 * (pitcher.height_cm - 183.0)
           - 0.0005 * (54.0 - pitcher.groundball_pct) + (pitcher.left_handed ? 0.002 : 0.0);
}

bool estimate_editor_pitching_line(const EDITOR_PITCHER &pitcher, PITCHING_STATS *line, double *bip_average)
{
    if (!line || line->ab <= 0)
        return false;
    const double ab = line->ab, k = line->k, bb = line->bb, hp = line->hp, hr = line->hra;
    const double b = editor_balls_in_play_average(pitcher);
    if (bip_average)
        *bip_average = b;
    line->bf = line->ab + line->bb + line->hp;
    const double bf = line->bf;
    // Homers are taken out of the balls in play and added back whole. With AB 600, K 150, HR 20
    // and b 0.298 this is 20 + 430 * 0.298 = 148.14, cut to 148.
    line->ha = static_cast<int32_t>(std::trunc(hr + (ab - k - hr) * b));
    line->avg = line->ha / ab;
    // The factor 1.048 gives more outs than hitless balls in play. The same line has 150 + 1.048 *
    // 302 = 466.5 outs, which become 155 whole innings and one third.
    const double outs = k + 1.048 * (ab - k - line->ha);
    int32_t whole = static_cast<int32_t>(std::trunc(outs / 3.0));
    int32_t thirds = round_count((outs / 3.0 - whole) * 3.0);
    // A remainder of 2.5 outs or more rounds to three thirds, which has to carry into a whole
    // inning.
    if (thirds >= 3) {
        thirds = 0;
        ++whole;
    }
    line->ip = whole;
    line->ipf = thirds;

    // The runs come from the counts again, not from the hits shown.
    const double walks = ab + bb == 0 ? 0.0 : bb / (ab + bb) * (bf - hp);
    const double at_bats = bf - walks - hp;
    const double strikeouts = at_bats * k / ab;
    // When each at-bat was a strikeout there is nothing to divide by, so the rate is 0.
    const double homer_rate = ab - k > 0 ? hr / (ab - k) : 0.0;
    const double in_play_with_homers = bf - hp - walks - strikeouts;
    const double homers = homer_rate * in_play_with_homers;
    const double in_play = bf - homers - walks - hp - strikeouts;
    const double q = (pitcher.knuckleballer ? 0.294396 : 0.304396) + (pitcher.left_handed ? 0.002 : 0.0);
    const double hits = homers + in_play * (q - 0.04782 * k / ab - 0.08095 * homer_rate);
    const double innings = (strikeouts + 1.048 * (at_bats - strikeouts - hits)) / 3.0;
    // A line of strikeouts alone would come out below no runs.
    line->r = std::max(0, round_count(0.49674 * (hits - homers) + 1.294375 * homers + 0.3325 * walks
                                      - 0.084691 * strikeouts + 0.3077 * hp - 0.082927 * (in_play_with_homers - hits)));
    // The ERA uses the rounded runs but the unrounded innings of this second pass, so it can
    // differ slightly from one worked out from ip and ipf.
    line->era = innings > 0 ? line->r * 9.0 / innings : 0.0;
    return true;
}

