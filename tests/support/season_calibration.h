// season_calibration.h - the season league's totals modifiers calibrated to
// the league's own totals by test seasons, as a new league's are before it
// plays. A test season is the league built afresh from its seed with the
// modifiers so far and its regular season played (the game clears its test
// season; a league rebuilt from the seed starts as clean); each round scales
// the modifiers by the league's real rates over the test season's.
//
// The batting rules only: the season's figures the totals are checked on.
#pragma once

#include <chrono>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "season_league.h"

// The "League Totals" modifiers of the batting rules.
struct SEASON_MODIFIERS {
    double hits = 1.0;
    double doubles = 1.0;
    double triples = 1.0;
    double home_runs = 1.0;
    double strikeouts = 1.0;
    double walks = 1.0;
    double hit_by_pitch = 1.0;

    static SEASON_MODIFIERS of(const LEAGUE &league)
    {
        return {league.league_totals_mod_h,  league.league_totals_mod_d, league.league_totals_mod_t,
                league.league_totals_mod_hr, league.league_totals_mod_k, league.league_totals_mod_bb,
                league.league_totals_mod_hp};
    }

    void set_on(LEAGUE &league) const
    {
        league.league_totals_mod_h = hits;
        league.league_totals_mod_d = doubles;
        league.league_totals_mod_t = triples;
        league.league_totals_mod_hr = home_runs;
        league.league_totals_mod_k = strikeouts;
        league.league_totals_mod_bb = walks;
        league.league_totals_mod_hp = hit_by_pitch;
    }
};

// One round of the batting rate rules on a season's league batting line:
// each modifier times real / simulated, the real rates from the league's own
// totals. A rule applies only when its simulated rate is above 0, and not
// when its real rate has nothing to divide by.
inline void apply_batting_rate_rules(LEAGUE &league, const BATTING_STATS &season)
{
    const auto scale = [](double *modifier, double real, double real_volume, double simulated,
                          double simulated_volume) {
        if (real_volume > 0 && simulated_volume > 0 && simulated > 0)
            *modifier *= (real / real_volume) / (simulated / simulated_volume);
    };
    const double ab = league.league_totals_ab, h = league.league_totals_h, hr = league.league_totals_hr;
    const double k = league.league_totals_k, pa = league.league_totals_pa;
    scale(&league.league_totals_mod_h, h - hr, ab - hr - k, season.h - season.hr,
          static_cast<double>(season.ab) - season.hr - season.k);
    scale(&league.league_totals_mod_d, league.league_totals_d, h, season.d, season.h);
    scale(&league.league_totals_mod_t, league.league_totals_t, h, season.t, season.h);
    scale(&league.league_totals_mod_hr, hr, h, season.hr, season.h);
    scale(&league.league_totals_mod_k, k, ab, season.k, season.ab);
    scale(&league.league_totals_mod_bb, league.league_totals_bb, pa, season.bb, season.pa);
    scale(&league.league_totals_mod_hp, league.league_totals_hp, pa, season.hp, season.pa);
}

struct SEASON_CALIBRATION {
    SEASON_MODIFIERS modifiers;
    std::vector<SEASON_LEAGUE::TOTALS> test_seasons;   // each round's, before its rules
    double seconds = 0;
};

// Up to three rounds, each a whole regular season; a test season that plays
// nothing ends the rounds.
inline SEASON_CALIBRATION calibrate_season_league(const SEASON_LEAGUE_SHAPE &shape, int rounds = 3)
{
    const auto start = std::chrono::steady_clock::now();
    SEASON_CALIBRATION calibration;
    for (int round = 0; round < rounds; ++round) {
        SEASON_LEAGUE test_season(shape);
        calibration.modifiers.set_on(test_season.league());
        test_season.play_season();
        const BATTING_STATS &line = test_season.league().league_batting_stats[0];
        if (line.ab <= 0)
            break;
        calibration.test_seasons.push_back(test_season.totals());
        apply_batting_rate_rules(test_season.league(), line);
        calibration.modifiers = SEASON_MODIFIERS::of(test_season.league());
    }
    calibration.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return calibration;
}
