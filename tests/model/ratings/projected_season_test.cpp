// projected_season_test.cpp - a season projected from ratings against a
// league's average players: the league it is measured in, its display
// rounding, the talent set and a league without totals yet.
#include "model/people/player.h"

#include <cmath>
#include <gtest/gtest.h>

#include "model/leagues/league_default_totals.h"
#include "values_league.h"

namespace {

// Every average goes to 100, so a rating in these tests reads directly as above or below the
// league: 110 is ten over. Totals are left to set_default_totals, which lets a test build a league
// that has averages but no totals.
void set_averages(LEAGUE *league)
{
    league->avg_rating_contact = 100;
    league->avg_rating_gap = 100;
    league->avg_rating_power = 100;
    league->avg_rating_eye = 100;
    league->avg_rating_strikeouts = 100;
    league->avg_rating_stuff = 100;
    league->avg_rating_movement = 100;
    league->avg_rating_control = 100;
    league->avg_rating_babip = 100;
}

// The figures are picked by the league's level, so two leagues of one level receive identical
// totals. Plate appearances and BABIP come from methods of the same defaults, which keeps them in
// step with the counts. Each listed total is overwritten, so a test that wants its own figure must
// set it after this call, as the constructor does with home runs.
void set_default_totals(LEAGUE *league)
{
    const LEAGUE_DEFAULT_TOTALS &totals = default_league_totals(league->league_level);
    league->league_totals_ab = totals.at_bats;
    league->league_totals_h = totals.hits;
    league->league_totals_d = totals.doubles;
    league->league_totals_t = totals.triples;
    league->league_totals_hr = totals.home_runs;
    league->league_totals_k = totals.strikeouts;
    league->league_totals_bb = totals.walks;
    league->league_totals_hp = totals.hit_by_pitch;
    league->league_totals_pa = totals.plate_appearances();
    league->league_totals_babip = totals.babip();
}

// GoogleTest builds a new fixture for each test, so a test may change the league or the players
// without affecting the next one. It holds one major league with averages and totals, a batter
// whose overall and talent ratings are equal, and a pitcher whose two sets differ.
class ProjectedSeason : public ValuesLeague {
protected:
    ProjectedSeason()
    {
        major = &add_league(LEAGUE_LEVEL_MAJOR);
        set_averages(major);
        set_default_totals(major);
        major->league_totals_hr = 6000;   // not the defaults, so the main league is told apart
        batter = add_player("Ortiz", 3);
        set_batter(batter, {110, 110, 105, 100, 50, 100, 130});
        pitcher = add_player("Kerr", 1);
        set_pitcher(pitcher, {120, 110, 105, 50, 50, 50}, {90, 90, 90, 50, 50, 50});
    }

    // With the same set as overall and talent, the potential flag has nothing to tell apart in
    // this batter. The steal figures expected further down rest on the running ratings given here.
    static void set_batter(PLAYER *player, const BATTING_RATING_SET &set)
    {
        player->batting_ratings.overall = set;
        player->batting_ratings.talent = set;
        player->running_ratings = {120, 130, 100};
    }
    // The two sets are passed separately so that a test can see which one a projection read.
    // Ground/fly goes into the true ratings, a different group from the pitching ratings set above
    // it.
    static void set_pitcher(PLAYER *player, const PITCHING_RATING_SET &overall, const PITCHING_RATING_SET &talent)
    {
        player->pitching_ratings.overall = overall;
        player->pitching_ratings.talent = talent;
        player->true_pitching_ratings.misc.ground_fly = 55;
    }

    // Tests add further leagues while this pointer is in use, so add_league has to leave earlier
    // leagues where they are.
    LEAGUE *major = nullptr;
    PLAYER *batter = nullptr;
    PLAYER *pitcher = nullptr;
};

// The figures a report quotes.
struct QUOTED {
    int h, d, hr, bb, k, sb, rbi, ha, hra, pitching_k, ip;
    double avg, obp, slg, era;

    bool operator==(const QUOTED &other) const = default;
};

// The result is a copy, which a test needs because the next projection of the same player writes
// over these totals. The values are listed in field order; swapping two of the integers would
// still compile and compare the wrong figures.
QUOTED quoted(const PLAYER &player)
{
    const BATTING_STATS &b = player.batting_totals;
    const PITCHING_STATS &p = player.pitching_totals;
    return {b.h, b.d, b.hr, b.bb, b.k, b.sb, b.rbi, p.ha, p.hra, p.k, p.ip, b.avg, b.obp, b.slg, p.era};
}

} // namespace

TEST_F(ProjectedSeason, WithoutALeagueIdTheMainLeagueIsUsed)
{
    LEAGUE &minor = add_league(LEAGUE_LEVEL_DOUBLE_A, major->league_id);
    set_averages(&minor);
    set_default_totals(&minor);

    // The one batter is projected three times: by the major league's id, by the minor league's id
    // and by 0. Each result is copied before the next call replaces it.
    batter->project_season(major->league_id, false);
    const QUOTED in_major = quoted(*batter);
    batter->project_season(minor.league_id, false);
    const QUOTED in_minor = quoted(*batter);
    batter->project_season(0, false);
    EXPECT_EQ(in_major, quoted(*batter));
    // Without this check the test would also pass if the league id were ignored altogether.
    EXPECT_NE(in_minor, quoted(*batter));
}

TEST_F(ProjectedSeason, FiguresAreRoundedAsAScoutQuotesThem)
{
    batter->project_season(0, false);
    const BATTING_STATS &line = batter->batting_totals;
    EXPECT_EQ(550, line.ab);
    EXPECT_EQ(0, line.hr % 5);
    EXPECT_EQ(0, line.d % 5);
    EXPECT_EQ(0, line.h % 10);
    EXPECT_EQ(0, line.bb % 10);
    EXPECT_EQ(0, line.k % 10);
    EXPECT_EQ(0, line.rbi % 10);
    // A line of zeros would satisfy the remainder checks above, since 0 % 10 is 0, so a real hit
    // total is asked for as well.
    EXPECT_GT(line.h, 100);
    // Two decimals are what is allowed: .29 passes, while .287 would round to .29 and fail.
    EXPECT_DOUBLE_EQ(std::round(line.avg * 100) / 100, line.avg);
    // OPS has to agree with the two parts as they are shown, so any rounding of those parts must
    // be reflected in the sum.
    EXPECT_DOUBLE_EQ(line.obp + line.slg, line.ops);
    // Speed 120, stealing 130: 24 attempts, a quarter of them caught.
    EXPECT_EQ(25, line.sb);
    EXPECT_EQ(6, line.cs);

    // The reference is bound before the projection runs, but it names the player's own totals, so
    // the checks below see the new figures.
    const PITCHING_STATS &pitching = pitcher->pitching_totals;
    pitcher->project_season(0, false);
    EXPECT_EQ(550, pitching.ab);
    EXPECT_EQ(0, pitching.ha % 10);
    EXPECT_EQ(0, pitching.hra % 5);
    EXPECT_DOUBLE_EQ(std::round(pitching.era * 10) / 10, pitching.era);
    // An ERA of 0.0 would pass the rounding check, so these bounds also demand a plausible value.
    EXPECT_GT(pitching.era, 1.0);
    EXPECT_LT(pitching.era, 8.0);
}

TEST_F(ProjectedSeason, ASluggerShowsAtMostSixtyHomeRuns)
{
    // The last value is power. At 350 it would not fit a byte, and together with the raised league
    // total it drives the projection up to its ceiling.
    set_batter(batter, {130, 120, 110, 130, 50, 100, 350});
    major->league_totals_hr = 9000;   // a home-run league
    batter->project_season(0, false);
    // Equality rather than an upper bound shows that the ceiling is actually reached. Inputs too
    // weak to get to 60 would fail here.
    EXPECT_EQ(60, batter->batting_totals.hr);
}

TEST_F(ProjectedSeason, ThePotentialFlagUsesTheTalentSetExactly)
{
    // The twin is added with the same arguments as the fixture's pitcher, then gets that pitcher's
    // talents as its overall set. Projected without the flag, it must give what the pitcher gives
    // with the flag.
    PLAYER *twin = add_player("Kerr", 1);
    set_pitcher(twin, pitcher->pitching_ratings.talent, pitcher->pitching_ratings.talent);
    pitcher->project_season(0, true);
    const QUOTED with_talent = quoted(*pitcher);
    twin->project_season(0, false);
    EXPECT_EQ(with_talent, quoted(*twin));
    pitcher->project_season(0, false);
    // The overall set starts at 120, 110, 105 and the talents at 90 each, so a flag without effect
    // would show up here as equal quotes.
    EXPECT_NE(with_talent, quoted(*pitcher));
}

TEST_F(ProjectedSeason, ANewLeagueWithoutTotalsProjectsFromItsLevelsDefaults)
{
    // Both leagues have the same level and averages, and only the second gets its totals written
    // in. Equal projections therefore mean that missing totals were replaced by the defaults of
    // that level.
    LEAGUE &fresh = add_league(LEAGUE_LEVEL_SINGLE_A);
    set_averages(&fresh);
    LEAGUE &filled = add_league(LEAGUE_LEVEL_SINGLE_A);
    set_averages(&filled);
    set_default_totals(&filled);

    for (PLAYER *player : {batter, pitcher}) {
        player->project_season(fresh.league_id, false);
        const QUOTED from_defaults = quoted(*player);
        // Totals of zero could end up as divisors. A NaN would also fail the equality below,
        // because it never equals itself, but this check names the cause.
        for (const double value : {from_defaults.avg, from_defaults.obp, from_defaults.slg, from_defaults.era})
            EXPECT_TRUE(std::isfinite(value));
        player->project_season(filled.league_id, false);
        EXPECT_EQ(from_defaults, quoted(*player));
    }
}

namespace {

constexpr int AGAINST_RIGHT = 1;   // the pitcher hand of a lineup's line
constexpr int AGAINST_LEFT = 2;

// The counts and averages of a lineup's projected batting line.
struct RAW_LINE {
    int pa, ab, h, d, t, hr, bb, hp, k;
    double avg, obp, slg;

    bool operator==(const RAW_LINE &other) const = default;
};

RAW_LINE raw_line(const PLAYER &player)
{
    const BATTING_STATS &b = player.batting_totals;
    return {b.pa, b.ab, b.h, b.d, b.t, b.hr, b.bb, b.hp, b.k, b.avg, b.obp, b.slg};
}

} // namespace

// A line projected again from unchanged inputs is given back as it was kept;
// a change to any input the projection reads gives the line a player who was
// never projected gets from the same inputs.
TEST_F(ProjectedSeason, ABattingLineProjectedAgainFollowsEveryInputItReads)
{
    // Each call adds a new player with the same inputs, which supplies both the player projected
    // before a change and the one never projected. The batting ratings set here are the true
    // splits, not the overall and talent sets of the fixture.
    const auto make_batter = [this] {
        PLAYER *player = add_player("Lowe", 3);
        player->true_batting_ratings.vsr = {110, 110, 105, 100, 50, 100, 130};
        player->true_batting_ratings.vsl = {90, 100, 95, 80, 50, 90, 100};
        player->running_ratings = {120, 130, 100};
        // A pitching rating is set on a batter because the ground ball case moves it from 55 to 5
        // and expects the batting line to follow.
        player->true_pitching_ratings.misc.ground_fly = 55;
        return player;
    };
    // A case leaves null the change it does not need. The changes are plain function pointers, so
    // their lambdas cannot capture and must work through the argument they receive.
    struct CASE {
        const char *input;
        void (*change_player)(PLAYER &);
        void (*change_league)(LEAGUE &);
    };
    // Each change must be large enough to move the line, as the loop demands a difference. The
    // second case alters the left-hand split although the line is projected against right, so that
    // line must depend on both splits.
    const CASE cases[] = {
        {"rating", [](PLAYER &p) { p.true_batting_ratings.vsr.power = 200; }, nullptr},
        {"other side's rating", [](PLAYER &p) { p.true_batting_ratings.vsl.eye = 200; }, nullptr},
        {"triples share", [](PLAYER &p) { p.rating_factors[TRIPLES_RATIO] = 0.6; }, nullptr},
        {"speed", [](PLAYER &p) { p.running_ratings.speed = 250; }, nullptr},
        {"ground balls", [](PLAYER &p) { p.true_pitching_ratings.misc.ground_fly = 5; }, nullptr},
        {"pitcher",
         [](PLAYER &p) {
             p.position = POSITION_PITCHER;
             p.true_batting_ratings.vsr.strikeouts = 1;
         },
         nullptr},
        {"league average", nullptr, [](LEAGUE &l) { l.avg_rating_control = 40; }},
        {"league totals", nullptr, [](LEAGUE &l) { l.league_totals_bb *= 3; }},
        {"league modifier", nullptr, [](LEAGUE &l) { l.league_totals_mod_h = 1.3; }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.input);
        // The league is shared by the cases, so what an earlier case changed is undone first. The
        // hit modifier is touched by neither helper and needs its own reset.
        set_averages(major);
        set_default_totals(major);
        major->league_totals_mod_h = 1.0;
        PLAYER *kept = make_batter();
        kept->project_batting_line(AGAINST_RIGHT, true);
        const RAW_LINE before = raw_line(*kept);
        // Clearing the totals makes sure the second call writes the line again, instead of the
        // comparison finding what the first call left behind.
        kept->batting_totals = BATTING_STATS();
        kept->project_batting_line(AGAINST_RIGHT, true);
        EXPECT_EQ(before, raw_line(*kept));

        // The change is applied after one player has been projected and before the other ever is.
        // Both then face the same inputs, with different histories.
        PLAYER *fresh = make_batter();
        for (PLAYER *player : {kept, fresh})
            if (c.change_player)
                c.change_player(*player);
        if (c.change_league)
            c.change_league(*major);
        kept->project_batting_line(AGAINST_RIGHT, true);
        fresh->project_batting_line(AGAINST_RIGHT, true);
        // The first check catches an old line handed back after the change. The second catches one
        // that was updated only in part.
        EXPECT_NE(before, raw_line(*kept));
        EXPECT_EQ(raw_line(*fresh), raw_line(*kept));
    }
}

TEST_F(ProjectedSeason, EachPitcherHandKeepsItsOwnBattingLine)
{
    for (const bool traditional : {true, false}) {
        batter->true_batting_ratings.vsr = {110, 110, 105, 100, 50, 100, 130};
        // These ratings are well below the right-hand ones, so the two lines cannot be mistaken
        // for each other.
        batter->true_batting_ratings.vsl = {60, 80, 60, 60, 50, 80, 60};
        batter->project_batting_line(AGAINST_RIGHT, traditional);
        const RAW_LINE right = raw_line(*batter);
        batter->project_batting_line(AGAINST_LEFT, traditional);
        const RAW_LINE left = raw_line(*batter);
        EXPECT_NE(right, left);
        // Each hand is asked for again after the other has been projected, so a line overwritten
        // by the opposite hand would show up here.
        batter->project_batting_line(AGAINST_RIGHT, traditional);
        EXPECT_EQ(right, raw_line(*batter));
        batter->project_batting_line(AGAINST_LEFT, traditional);
        EXPECT_EQ(left, raw_line(*batter));
    }
}
