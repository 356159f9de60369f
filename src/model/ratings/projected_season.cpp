// projected_season.cpp - a season projected from a player's displayed
// ratings against the average pitcher and batter of a league, with the
// engine's rate conversions and odds-ratio rule, in round numbers.
#include "model/people/player.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/people/player_values.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/odds_ratio.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"
#include "utilities/game_random.h"

namespace {

// Both projections run over this many at-bats, and the rating conversions are asked for the same
// volume, so the strikeout, double and home-run limits below are counts per 550 at-bats.
constexpr int AT_BATS = 550;
// projected_count divides by this, reading what odds_ratio_chance returns as a chance out of
// 100000.
constexpr double PROJECTED_SEASON_CHANCE_SCALE = 100000;
constexpr double MAX_STRIKEOUTS = 150;
constexpr double MAX_DOUBLES = 48;
// Applied after rounding to a multiple of 5, so 63 home runs become 65 and are then shown as 60.
constexpr int MAX_SHOWN_HOME_RUNS = 60;

// The league's totals, with the era modifiers taken out, as rates.
struct PROJECTED_SEASON_LEAGUE_RATES {
    double home_runs = 0;     // per at-bat
    double walks = 0;         // per plate appearance
    double hit_by_pitch = 0;  // per plate appearance
    double strikeouts = 0;    // per at-bat
    double doubles_per_hit = 0;
    double triples_per_hit = 0;
    double babip = 0;
    double babip_correction = 1;
    double hit_modifier = 1;
    double double_modifier = 1;
    double triple_modifier = 1;
    double home_run_modifier = 1;
    bool is_historical = false;
    bool is_neutral = false;   // home-run cap without the era modifier
};

// Held as doubles so the rate divisions keep their fractions. Both returns of league_totals fill
// it by position, so a change in field order has to be made in both lists too.
struct TOTALS {
    double at_bats, hits, doubles, triples, home_runs, walks, hit_by_pitch, strikeouts, plate_appearances, babip;
};

// Takes a modifier back out of a total, to a whole count: 5000 with a modifier of 1.25 gives 4000.
// A modifier of 0 or less leaves the total as it is.
double neutral_count(double total, double modifier)
{
    return modifier > 0 ? round_to_int(total / modifier) : total;
}

// A league without totals yet (or with a total a rate divides by at 0)
// would project NaN: it takes its level's default totals instead.
TOTALS league_totals(const LEAGUE &league)
{
    TOTALS totals = {static_cast<double>(league.league_totals_ab), static_cast<double>(league.league_totals_h),
                     static_cast<double>(league.league_totals_d), static_cast<double>(league.league_totals_t),
                     static_cast<double>(league.league_totals_hr), static_cast<double>(league.league_totals_bb),
                     static_cast<double>(league.league_totals_hp), static_cast<double>(league.league_totals_k),
                     static_cast<double>(league.league_totals_pa), league.league_totals_babip};
    // The last two conditions keep both sides of the division in babip_correction above 0. One bad
    // total replaces the whole set, so the rates are not mixed from the league's own figures and
    // its level's defaults.
    const bool usable = totals.at_bats > 0 && totals.plate_appearances > 0 && totals.hits > 0 && totals.doubles > 0
                        && totals.triples > 0 && totals.home_runs > 0 && totals.walks > 0 && totals.hit_by_pitch > 0
                        && totals.strikeouts > 0 && totals.babip > 0 && totals.babip < 1
                        && totals.hits > totals.home_runs
                        && totals.at_bats > totals.home_runs + totals.strikeouts;
    if (usable)
        return totals;
    const LEAGUE_DEFAULT_TOTALS &defaults = default_league_totals(league.league_level);
    return {static_cast<double>(defaults.at_bats), static_cast<double>(defaults.hits),
            static_cast<double>(defaults.doubles), static_cast<double>(defaults.triples),
            static_cast<double>(defaults.home_runs), static_cast<double>(defaults.walks),
            static_cast<double>(defaults.hit_by_pitch), static_cast<double>(defaults.strikeouts),
            static_cast<double>(defaults.plate_appearances()), defaults.babip()};
}

PROJECTED_SEASON_LEAGUE_RATES league_rates(const LEAGUE &league)
{
    const TOTALS totals = league_totals(league);
    // Doubles and triples are divided by these neutral hits, while at-bats and plate appearances
    // are used as they stand because they carry no modifier.
    const double hits = neutral_count(totals.hits, league.league_totals_mod_h);
    PROJECTED_SEASON_LEAGUE_RATES rates;
    rates.home_runs = neutral_count(totals.home_runs, league.league_totals_mod_hr) / totals.at_bats;
    rates.walks = neutral_count(totals.walks, league.league_totals_mod_bb) / totals.plate_appearances;
    rates.hit_by_pitch = neutral_count(totals.hit_by_pitch, league.league_totals_mod_hp) / totals.plate_appearances;
    rates.strikeouts = neutral_count(totals.strikeouts, league.league_totals_mod_k) / totals.at_bats;
    rates.doubles_per_hit = neutral_count(totals.doubles, league.league_totals_mod_d) / hits;
    rates.triples_per_hit = neutral_count(totals.triples, league.league_totals_mod_t) / hits;
    rates.babip = totals.babip;
    // How far the stated babip lies from the one its own counts give. With 1400 hits, 150 home
    // runs, 5500 at-bats and 1000 strikeouts the counts give 1250 / 4350 = .287, so a stated .300
    // makes the correction 1.044. It uses the totals before the modifiers are taken out.
    rates.babip_correction =
        totals.babip / ((totals.hits - totals.home_runs) / (totals.at_bats - totals.home_runs - totals.strikeouts));
    // The hit, double and triple modifiers are multiplied back into the batter's rates when a line
    // is projected; the home-run modifier is read in cap_home_runs alone.
    rates.hit_modifier = league.league_totals_mod_h;
    rates.double_modifier = league.league_totals_mod_d;
    rates.triple_modifier = league.league_totals_mod_t;
    rates.home_run_modifier = league.league_totals_mod_hr;
    rates.is_historical = league.historical_league != 0;
    rates.is_neutral = league.auto_adjust_totals_modifiers != 0;
    return rates;
}

// The opponent's home runs per 550 at-bats held to what the league allows,
// then both it and his strikeouts taken down by 2 %.
void cap_home_runs(const PROJECTED_SEASON_LEAGUE_RATES &league, const PLAYER &player, double *home_runs,
                   double *strikeouts)
{
    // Both projections pass the pitcher's counts here, the average pitcher's or the player's own,
    // but the historical test looks at the player being projected in either case.
    const double rate = league.home_runs * AT_BATS;
    double capped = std::clamp(*home_runs, 3.0, 22.0);
    // Set once a historical bound has decided the count, so that the general limit below does not
    // move it again. With a league rate of 16.5 the bounds are 3.3 and 21.45: a count of 22
    // becomes 21.45, and 21.02 after the 2 %.
    bool is_done = false;
    if (league.is_historical && !player.historical_id.is_empty()) {
        if (capped > 1.3 * rate) {
            capped = 1.3 * rate;
            is_done = true;
        } else if (capped < 0.2 * rate) {
            capped = 0.2 * rate;
            is_done = true;
        }
    }
    if (!is_done) {
        const double limit = league.is_neutral ? rate : rate * league.home_run_modifier;
        if (capped > 2 * limit)
            capped = 2 * rate;
    }
    *home_runs = capped * 0.98;
    *strikeouts *= 0.98;
}

// An empty volume gives a rate of 0 instead of a division by zero.
double ratio(double count, double volume)
{
    return volume > 0 ? count / volume : 0;
}

// The expected count at the matched-up chance: a chance of 9000 over 600 plate appearances gives
// 54.
int projected_count(double batter_rate, double pitcher_rate, double league_rate, double volume)
{
    return round_to_int(odds_ratio_chance(batter_rate, pitcher_rate, league_rate) * volume
                        / PROJECTED_SEASON_CHANCE_SCALE);
}

// The value comes in as a double so that the division keeps its fraction: 23 in steps of 5 is 4.6,
// which rounds to 5 steps and gives 25. Integer division would have given 20.
int to_multiple(double value, int step)
{
    return step * round_to_int(value / step);
}

// Anything but 1 means two decimals: .2764 becomes 27.64, then 28, then .28.
double to_decimals(double value, int decimals)
{
    const double scale = decimals == 1 ? 10 : 100;
    return round_to_int(value * scale) / scale;
}

// as_quoted: rounded as a scout quotes it, with steals; else the raw line.
void project_batting(PLAYER &player, const LEAGUE &league, const PROJECTED_SEASON_LEAGUE_RATES &rates,
                     BATTING_RATING_SET set, bool as_quoted)
{
    BATTING_RATES batter;
    convert_batting_ratings_to_rates(player, &batter, &set, AT_BATS, false);
    // A pitcher at bat keeps his full strikeouts. This is why the kept line's inputs record
    // whether he is a pitcher.
    if (player.position != POSITION_PITCHER)
        batter.strikeouts = std::min(batter.strikeouts, MAX_STRIKEOUTS);

    // The opponent is built from the league's averages, with stuff cut to 95 % and movement to 90
    // %. Each is clamped before the cast because a uint8_t wraps: 300 would turn into 44.
    PITCHING_RATING_SET average_pitcher;
    average_pitcher.stuff = static_cast<uint8_t>(std::clamp(round_to_int(0.95 * league.avg_rating_stuff), 0, 255));
    average_pitcher.control = static_cast<uint8_t>(std::clamp(league.avg_rating_control, 0, 255));
    average_pitcher.movement =
        static_cast<uint8_t>(std::clamp(round_to_int(0.9 * league.avg_rating_movement), 0, 255));
    // These three are fixed and not taken from the league, so read_league_figures has no entry for
    // them.
    average_pitcher.balk = 0;
    average_pitcher.hp = 4;
    average_pitcher.wild_pitch = 3;
    PITCHING_RATES pitcher;
    convert_pitching_ratings_to_rates(AT_BATS, true, false, rates.babip, average_pitcher, &pitcher, player);
    // Has to come before the counts below, which read the pitcher's capped home runs and reduced
    // strikeouts.
    cap_home_runs(rates, player, &pitcher.home_runs, &pitcher.strikeouts);
    batter.doubles = std::min(batter.doubles, MAX_DOUBLES);

    // Written in place, and steals and runs batted in are not touched for a raw line, so the
    // callers reset the totals first.
    BATTING_STATS &line = player.batting_totals;
    line.bb = projected_count(ratio(batter.walks, batter.plate_appearances), ratio(pitcher.walks, pitcher.batters_faced),
                              rates.walks, batter.plate_appearances);
    line.hp = projected_count(ratio(batter.hit_by_pitch, batter.plate_appearances),
                              ratio(pitcher.hit_by_pitch, pitcher.batters_faced), rates.hit_by_pitch,
                              batter.plate_appearances);
    // Walks and hit batsmen are added to a fixed 550 at-bats, so they lengthen the season instead
    // of using up at-bats.
    line.pa = line.bb + line.hp + AT_BATS;
    line.ab = AT_BATS;
    line.k = projected_count(ratio(batter.strikeouts, batter.at_bats), ratio(pitcher.strikeouts, pitcher.at_bats),
                             rates.strikeouts, AT_BATS);
    line.hr = projected_count(ratio(batter.home_runs, batter.at_bats), ratio(pitcher.home_runs, pitcher.at_bats),
                              rates.home_runs, AT_BATS);
    // Needs the home runs and strikeouts already set, since only the remaining at-bats are balls
    // in play. With 20 home runs and 100 strikeouts, 430 are left; a chance of 30000 gives 129
    // hits, and the home runs make it 149.
    line.h = projected_count(rates.hit_modifier * batter.babip, pitcher.babip * rates.babip_correction, rates.babip,
                             AT_BATS - line.hr - line.k)
             + line.hr;
    // The league's share of doubles stands in for the pitcher's, so the pitcher affects doubles
    // only through the number of hits. The count is a share of line.h and must follow it; triples
    // work the same way.
    line.d = projected_count(rates.double_modifier * ratio(batter.doubles, batter.hits), rates.doubles_per_hit,
                             rates.doubles_per_hit, line.h);
    line.t = projected_count(rates.triple_modifier * ratio(batter.triples, batter.hits), rates.triples_per_hit,
                             rates.triples_per_hit, line.h);
    line.calc_averages();
    // The raw line ends here with nothing but counts and what calc_averages derives from them,
    // which is what lets BATTING_PROJECTION_LINE rebuild it from the counts alone.
    if (!as_quoted)
        return;

    line.hr = std::min(MAX_SHOWN_HOME_RUNS, to_multiple(line.hr, 5));
    // Doubles are cut by a tenth before rounding: 33 becomes 29.7 and is quoted as 30.
    line.d = 5 * round_to_int(0.9 * line.d / 5);
    line.bb = to_multiple(line.bb, 10);
    line.k = to_multiple(line.k, 10);
    line.h = to_multiple(line.h, 10);
    // Run again because the hits, doubles, walks and home runs have just been rounded, and the
    // quoted averages should follow the quoted counts.
    line.calc_averages();
    // Estimated from the rounded counts: 30 home runs, 30 doubles and 150 hits give 30 + 15 + 6 +
    // 50 = 101, quoted as 100.
    line.rbi = 10 * round_to_int((line.hr + line.hr / 2 + line.d / 5 + line.h / 3) / 10.0);
    line.avg = to_decimals(line.avg, 2);
    line.obp = to_decimals(line.obp, 2);
    line.slg = to_decimals(line.slg, 2);
    // Added up from the rounded parts so the quoted figures agree: .34 and .46 show .80.
    line.ops = line.obp + line.slg;

    const STEAL_ESTIMATE steals = estimate_steals(player.running_ratings);
    // Up to 5 steals are quoted exactly; above that 7 becomes 5 and 8 becomes 10. Times caught are
    // not rounded.
    line.sb = steals.steals > 5 ? to_multiple(steals.steals, 5) : steals.steals;
    line.cs = steals.caught;
}

// The mirror of project_batting: the player pitches to a batter made of the league's averages,
// which are used without a cut. There is no raw form, so the line is rounded for quoting every
// time.
void project_pitching(PLAYER &player, const LEAGUE &league, const PROJECTED_SEASON_LEAGUE_RATES &rates, bool potential)
{
    BATTING_RATING_SET average_batter;
    average_batter.contact = static_cast<uint8_t>(std::clamp(league.avg_rating_contact, 0, 255));
    average_batter.gap = static_cast<uint8_t>(std::clamp(league.avg_rating_gap, 0, 255));
    average_batter.eye = static_cast<uint8_t>(std::clamp(league.avg_rating_eye, 0, 255));
    average_batter.strikeouts = static_cast<uint8_t>(std::clamp(league.avg_rating_strikeouts, 0, 255));
    average_batter.hp = 4;
    average_batter.babip = league.avg_rating_babip;
    // Power is stored in an int16_t, hence the wider ceiling than the byte ratings above.
    average_batter.power = static_cast<int16_t>(std::clamp(league.avg_rating_power, 0, 32767));
    BATTING_RATES batter;
    convert_batting_ratings_to_rates(player, &batter, &average_batter, AT_BATS, true);
    batter.strikeouts = std::min(batter.strikeouts, MAX_STRIKEOUTS);

    const PITCHING_RATING_SET &set = potential ? player.pitching_ratings.talent : player.pitching_ratings.overall;
    PITCHING_RATES pitcher;
    convert_pitching_ratings_to_rates(AT_BATS, false, true, rates.babip, set, &pitcher, player);
    // Here the cap falls on the player's own home runs allowed, not on those of an average
    // opponent.
    cap_home_runs(rates, player, &pitcher.home_runs, &pitcher.strikeouts);

    PITCHING_STATS &line = player.pitching_totals;
    line.bb = projected_count(ratio(batter.walks, batter.plate_appearances), ratio(pitcher.walks, pitcher.batters_faced),
                              rates.walks, batter.plate_appearances);
    line.hp = projected_count(ratio(batter.hit_by_pitch, batter.plate_appearances),
                              ratio(pitcher.hit_by_pitch, pitcher.batters_faced), rates.hit_by_pitch,
                              batter.plate_appearances);
    line.k = projected_count(ratio(batter.strikeouts, batter.at_bats), ratio(pitcher.strikeouts, pitcher.at_bats),
                             rates.strikeouts, AT_BATS);
    line.hra = projected_count(ratio(batter.home_runs, batter.at_bats), ratio(pitcher.home_runs, pitcher.at_bats),
                               rates.home_runs, AT_BATS);
    line.ha = projected_count(rates.hit_modifier * batter.babip, pitcher.babip * rates.babip_correction, rates.babip,
                              AT_BATS - line.hra - line.k)
              + line.hra;
    line.da = projected_count(rates.double_modifier * ratio(batter.doubles, batter.hits), rates.doubles_per_hit,
                              rates.doubles_per_hit, line.ha);
    line.ta = projected_count(rates.triple_modifier * ratio(batter.triples, batter.hits), rates.triples_per_hit,
                              rates.triples_per_hit, line.ha);
    line.ab = AT_BATS;
    line.bf = AT_BATS + line.bb + line.hp;
    line.avg = static_cast<double>(line.ha) / AT_BATS;
    line.ip = round_to_int((560.0 - line.ha) / 3);
    const double on_base = line.bb + line.hp;
    // Allowing 560 hits or more leaves no inning to divide by: no era then.
    const double era = line.ip > 0 ? (((line.ha - line.hra) * 1.255 + 4.0 * line.hra) * 0.89 + on_base * 0.475)
                                         * (on_base + line.ha) / line.bf * 9 / line.ip
                                         - 0.56
                                   : 0;
    // Every run is projected as earned, and from the era before it is rounded: 140 innings at 3.85
    // give 60.
    line.r = line.er = round_to_int(line.ip * era / 9);
    line.calc_averages();
    // The formula's era stands: the one of the rounded earned runs is coarser.
    line.era = to_decimals(era, 1);
    // Rounding starts only after calc_averages, so unlike a quoted batting line the averages here
    // come from the exact counts. Innings, batters faced, hit batsmen, triples and runs stay
    // unrounded.
    line.kbb = to_decimals(line.kbb, 1);
    line.hra = to_multiple(line.hra, 5);
    line.da = to_multiple(line.da, 5);
    line.bb = to_multiple(line.bb, 10);
    line.k = to_multiple(line.k, 10);
    line.ha = to_multiple(line.ha, 10);
    line.avg = to_decimals(line.avg, 2);
    line.obp = to_decimals(line.obp, 2);
    line.slg = to_decimals(line.slg, 2);
    line.ops = line.obp + line.slg;
}

// What a batting line's projection reads, held bit for bit: the league's
// rates and averages by the number they were kept under, the rating set,
// and the few of his bytes the conversions read (his triples share, speed,
// ground balls, knuckleball and fastball, throwing hand, whether he pitches
// and whether he is fictional). Equal inputs give the line again.
struct BATTING_PROJECTION_INPUTS {
    // Held as the bits of a double, because a double member would fail the assertion below.
    uint64_t triples_ratio = 0;
    uint32_t league_rates = 0;
    BATTING_RATING_SET set;
    uint8_t speed = 0;
    uint8_t ground_fly = 0;
    uint8_t fastball = 0;
    uint8_t knuckleball = 0;
    uint8_t throws = 0;
    uint8_t is_pitcher = 0;
    uint8_t is_fictional = 0;
    // Fills the tail so that the struct has no padding. A new field has to take its bytes from
    // here or keep the size free of gaps in some other way.
    uint8_t unused[5] = {};
};
// The inputs are compared with memcmp. Padding bytes have no set value, so with any present, equal
// inputs could look different and the kept line would be missed.
static_assert(std::has_unique_object_representations_v<BATTING_PROJECTION_INPUTS>);

// The counts a projection sets; the rest of the line is derived from them.
struct BATTING_PROJECTION_LINE {
    BATTING_PROJECTION_INPUTS inputs;
    int32_t bb = 0, hp = 0, pa = 0, ab = 0, k = 0, hr = 0, h = 0, d = 0, t = 0;
    bool filled = false;

    // Takes a raw line. A count newly set by project_batting before its early return has to be
    // added to the fields, here and in restore, or a restored line will lack it.
    void keep(const BATTING_PROJECTION_INPUTS &from, const BATTING_STATS &line)
    {
        inputs = from;
        bb = line.bb;
        hp = line.hp;
        pa = line.pa;
        ab = line.ab;
        k = line.k;
        hr = line.hr;
        h = line.h;
        d = line.d;
        t = line.t;
        filled = true;
    }
    // As project_batting leaves a reset line.
    void restore(BATTING_STATS &line) const
    {
        line.bb = bb;
        line.hp = hp;
        line.pa = pa;
        line.ab = ab;
        line.k = k;
        line.hr = hr;
        line.h = h;
        line.d = d;
        line.t = t;
        line.calc_averages();
    }
};

// Each league's figures a projection reads, as last seen, with the rates
// they give, under a number no other league or set of its figures ever
// takes.
struct KEPT_LEAGUE_RATES {
    static constexpr size_t FIGURES = 21;
    // Compared by address alone. If another league comes to live at the same address, its
    // differing figures bring new rates and a new number.
    const LEAGUE *league = nullptr;
    uint64_t figures[FIGURES] = {};
    PROJECTED_SEASON_LEAGUE_RATES rates;
    // 0 means not yet filled; the numbers handed out start at 1.
    uint32_t number = 0;
};

// Goes through uint32_t so the sign does not spread into the upper half: -1 becomes 4294967295.
uint64_t figure_bits(int32_t value) { return static_cast<uint32_t>(value); }
// Comparing bits makes a NaN equal to itself, so it does not force new rates at each ask; 0.0 and
// -0.0 count as different, which costs one needless recalculation.
uint64_t figure_bits(double value) { return std::bit_cast<uint64_t>(value); }

// What league_rates and the projection read of the league, bit for bit.
void read_league_figures(const LEAGUE &league, uint64_t (&figures)[KEPT_LEAGUE_RATES::FIGURES])
{
    // Any league figure that league_rates or project_batting starts to read belongs here, or kept
    // lines outlive a change to it. The league's batting averages are absent because only
    // project_pitching reads them. Level and the two flags share one entry: level 2 with both
    // flags at 1 gives 131329.
    const uint64_t read[] = {
        figure_bits(league.league_totals_ab),
        figure_bits(league.league_totals_h),
        figure_bits(league.league_totals_d),
        figure_bits(league.league_totals_t),
        figure_bits(league.league_totals_hr),
        figure_bits(league.league_totals_bb),
        figure_bits(league.league_totals_hp),
        figure_bits(league.league_totals_k),
        figure_bits(league.league_totals_pa),
        figure_bits(league.league_totals_babip),
        figure_bits(league.league_totals_mod_h),
        figure_bits(league.league_totals_mod_d),
        figure_bits(league.league_totals_mod_t),
        figure_bits(league.league_totals_mod_hr),
        figure_bits(league.league_totals_mod_bb),
        figure_bits(league.league_totals_mod_hp),
        figure_bits(league.league_totals_mod_k),
        static_cast<uint64_t>(league.league_level) << 16 | static_cast<uint64_t>(league.historical_league) << 8
            | league.auto_adjust_totals_modifiers,
        figure_bits(league.avg_rating_stuff),
        figure_bits(league.avg_rating_control),
        figure_bits(league.avg_rating_movement),
    };
    static_assert(std::size(read) == KEPT_LEAGUE_RATES::FIGURES);
    std::copy(std::begin(read), std::end(read), std::begin(figures));
}

const KEPT_LEAGUE_RATES &kept_league_rates(const LEAGUE &league)
{
    // A new league can make the vector move its entries, so a returned reference holds only until
    // the next call that adds one.
    static std::vector<KEPT_LEAGUE_RATES> kept;
    static uint32_t last_number = 0;
    uint64_t figures[KEPT_LEAGUE_RATES::FIGURES];
    read_league_figures(league, figures);
    KEPT_LEAGUE_RATES *found = nullptr;
    for (KEPT_LEAGUE_RATES &entry : kept)
        if (entry.league == &league) {
            found = &entry;
            break;
        }
    if (!found) {
        found = &kept.emplace_back();
        found->league = &league;
    }
    if (found->number == 0 || !std::equal(std::begin(figures), std::end(figures), std::begin(found->figures))) {
        std::copy(std::begin(figures), std::end(figures), std::begin(found->figures));
        found->rates = league_rates(league);
        // A new number makes every batting line kept under the old one stop matching, so those
        // lines need no clearing. Going back to earlier figures also takes a new number.
        found->number = ++last_number;
    }
    return *found;
}

BATTING_PROJECTION_INPUTS projection_inputs(const PLAYER &player, uint32_t league_rates_number,
                                            const BATTING_RATING_SET &set)
{
    BATTING_PROJECTION_INPUTS inputs;
    inputs.triples_ratio = std::bit_cast<uint64_t>(player.rating_factors[TRIPLES_RATIO]);
    inputs.league_rates = league_rates_number;
    inputs.set = set;
    inputs.speed = player.running_ratings.speed;
    inputs.ground_fly = player.true_pitching_ratings.misc.ground_fly;
    inputs.fastball = player.true_pitching_ratings.pitches[PITCH::FASTBALL];
    inputs.knuckleball = player.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL];
    inputs.throws = player.throws;
    // Decides whether project_batting caps his strikeouts; is_fictional below decides whether
    // cap_home_runs may use the historical bounds.
    inputs.is_pitcher = player.position == POSITION_PITCHER ? 1 : 0;
    inputs.is_fictional = player.historical_id.is_empty() ? 1 : 0;
    return inputs;
}

// The lineups project their starters' lines day after day, mostly from
// the same inputs: the last line of each player and pitcher hand is kept.
BATTING_PROJECTION_LINE &kept_projection_line(int32_t player_id, bool right)
{
    // Holds 0 for a player without lines, otherwise his pair's number counted from 1: number 3 has
    // its right line at index 4 and its left at 5. Ids may be sparse, as an unused one costs four
    // bytes and not a pair of lines.
    static std::vector<uint32_t> slot_by_id;
    static std::vector<BATTING_PROJECTION_LINE> lines;   // two a player: right, left
    static BATTING_PROJECTION_LINE unkept;
    // Players without a positive id share one line. It is marked empty at each ask, so what one of
    // them left there is not restored for another.
    if (player_id <= 0) {
        unkept.filled = false;
        return unkept;
    }
    const auto id = static_cast<size_t>(player_id);
    if (id >= slot_by_id.size())
        slot_by_id.resize(id + 1, 0);
    uint32_t &slot = slot_by_id[id];
    if (slot == 0) {
        // Growing may move all lines, so a reference from an earlier call must not be used after a
        // new player is asked for.
        lines.resize(lines.size() + 2);
        slot = static_cast<uint32_t>(lines.size() / 2);
    }
    return lines[(slot - 1) * 2 + (right ? 0 : 1)];
}

} // namespace

void PLAYER::project_season(int32_t league_id, bool potential)
{
    // Both lines are reset before the league is looked up, so without a league they are left empty
    // and do not show an older projection.
    batting_totals = BATTING_STATS();
    pitching_totals = PITCHING_STATS();
    // The parameter hides the player's own league_id. 0 or less asks for the main league; a
    // positive id that is not loaded ends the projection without falling back.
    const LEAGUE *league = league_id > 0 ? get_loaded_league(league_id) : get_loaded_main_league();
    if (!league)
        return;
    const PROJECTED_SEASON_LEAGUE_RATES rates = league_rates(*league);
    project_batting(*this, *league, rates, potential ? batting_ratings.talent : batting_ratings.overall, true);
    project_pitching(*this, *league, rates, potential);
}

void PLAYER::project_batting_line(int pitcher_hand, bool traditional)
{
    // Only the batting line is reset; pitching_totals keeps what it held.
    batting_totals = BATTING_STATS();
    // Here league_id is the player's own, and unlike project_season a league that is not loaded
    // falls back to the main one.
    const LEAGUE *league = league_id > 0 ? get_loaded_league(league_id) : nullptr;
    if (!league)
        league = get_loaded_main_league();
    if (!league)
        return;
    // Any hand other than 2 counts as right.
    const bool right = pitcher_hand != 2;
    // The blended and plain sets share the kept line for a hand. Since the set is part of the
    // inputs, switching between them projects again and does not return the wrong line.
    const BATTING_RATING_SET set =
        traditional ? blend_batting_sets(true_batting_ratings.vsr, true_batting_ratings.vsl, right)
                    : (right ? true_batting_ratings.vsr : true_batting_ratings.vsl);
    const KEPT_LEAGUE_RATES &rates = kept_league_rates(*league);
    const BATTING_PROJECTION_INPUTS inputs = projection_inputs(*this, rates.number, set);
    BATTING_PROJECTION_LINE &kept = kept_projection_line(player_id, right);
    // The filled flag is tested first because a new line's inputs are just defaults and hold no
    // projection.
    if (kept.filled && std::memcmp(&kept.inputs, &inputs, sizeof inputs) == 0) {
        kept.restore(batting_totals);
        return;
    }
    project_batting(*this, *league, rates.rates, set, false);
    // Stored only after project_batting has finished the raw line. The reference is still good, as
    // nothing since kept_projection_line has added a player.
    kept.keep(inputs, batting_totals);
}
