// pitcher_ratings_test.cpp - pitch potentials from the person row's grades,
// and a pitcher's role, stamina, experience and ground/fly share from his
// lines of the stamina basis.
#include <gtest/gtest.h>

#include "history_import/historical_importer.h"
#include "model/people/pitching_lines.h"
#include "support/loaded_league.h"

namespace {

// Checks how the importer's steps turn a player's rows into ratings: pitch grades into potentials,
// pitching lines into role, stamina, experience and ground share, and batting or pitching lines
// into speed and proneness. A test builds a bare PLAYER, sets the season to be rated, adds lines,
// runs one step and reads the result back from the player. FIELDS presents a list of strings as a
// database row and answers an empty string past its end. The season and the lines must be in place
// before the step runs, since the step works from them.
class FIELDS : public ROW_FIELDS {
public:
    explicit FIELDS(std::vector<std::string> texts) : texts(std::move(texts)) {}
    int field_count() const override { return static_cast<int>(texts.size()); }
    const char *field(int n) const override { return has_field(n) ? texts[n].c_str() : ""; }

private:
    std::vector<std::string> texts;
};

class PitcherRatings : public LoadedLeagueFixture {
protected:
    // Basis 0 rates a pitcher on the lines of his ratings_stats_year, which is why the role cases
    // can add a line of another year without changing the result.
    PitcherRatings() { loaded.historical_stamina_basis = 0; }

    static void add_line(PLAYER *player, int16_t year, uint8_t games, uint8_t starts, uint8_t saves, int16_t innings,
                         int16_t ground = 0, int16_t fly = 0)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = year;
        line->g = games;
        line->gs = starts;
        line->s = saves;
        line->ip = innings;
        line->gb = ground;
        line->fb = fly;
        player->pitching_lines.add(std::move(line));
    }

    HISTORICAL_IMPORTER importer{&loaded};
};

TEST_F(PitcherRatings, GradesBecomePitchPotentialsInTheRowsOrder)
{
    // The filler occupies fields 0 to 33, so the first grade is field 34. Eleven grades end the
    // row at field 44, and the twelfth pitch reads past the end and gets an empty string.
    std::vector<std::string> row(34, "x");
    for (const char *grade : {"1", "2", "3", "4", "5", "0", "", "6", "-1", "2", "3"})
        row.push_back(grade);   // the screwball's column is missing
    PLAYER player;
    // Set beforehand so that the 0 expected below proves a missing column overwrites the old
    // potential instead of leaving it.
    player.true_pitching_ratings.pitches_talent[PITCH::SCREWBALL] = 99;
    importer.import_pitch_grades(&player, FIELDS(row));
    const PITCH_SET &p = player.true_pitching_ratings.pitches_talent;
    // Grades 1 to 5 become 200, 170, 130, 80 and 40. Zero, an empty field, 6 and -1 lie outside
    // that scale and give 0.
    EXPECT_EQ((std::vector<int>{200, 170, 130, 80, 40, 0, 0, 0, 0, 170, 130, 0}),
              (std::vector<int>{p[PITCH::FASTBALL], p[PITCH::CHANGEUP], p[PITCH::CURVEBALL], p[PITCH::SLIDER],
                                p[PITCH::SINKER], p[PITCH::SPLITTER], p[PITCH::FORKBALL], p[PITCH::CUTTER],
                                p[PITCH::KNUCKLEBALL], p[PITCH::KNUCKLECURVE], p[PITCH::CIRCLECHANGE],
                                p[PITCH::SCREWBALL]}));
}

TEST_F(PitcherRatings, RoleAndStaminaFromStartsSavesAndOuts)
{
    struct CASE {
        const char *name;
        uint8_t games, starts, saves;
        int16_t innings;
        uint8_t role;
        int stamina;
    };
    // Stamina follows outs per game or per start. 200 innings in 30 starts are 20 outs a start,
    // and 185 is 9.25 for each of them, twice the part-time factor. The floor row has 6 outs a
    // start, about 56, and is raised to 100, yet the part-time starter stays at 53. His 162
    // deducted outs are 9 for each of 18 relief games. Three outs a game give 10.5, rounded to 11.
    // Without games the result is 1 and nothing is divided.
    const CASE cases[] = {
        {"reliever without a start", 40, 0, 0, 60, ROLE_RELIEVER, 16},   // round(180 / 40 x 3.5)
        {"long reliever capped", 10, 0, 0, 40, ROLE_RELIEVER, 24},
        {"thirty starts in thirty games", 30, 30, 0, 200, ROLE_STARTER, 185},
        {"starter floor", 30, 30, 0, 60, ROLE_STARTER, 100},
        {"part-time starter", 30, 12, 0, 100, ROLE_STARTER, 53},         // round((300 - 162) / 12 x 4.625)
        {"12 saves in 12 games", 12, 0, 12, 12, ROLE_CLOSER, 11},
        {"40 saves in 60 games", 60, 0, 40, 60, ROLE_RELIEVER, 11},
        {"no games", 0, 0, 0, 0, ROLE_RELIEVER, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        player.ratings_stats_year = 1950;
        add_line(&player, 1950, c.games, c.starts, c.saves, c.innings);
        add_line(&player, 1949, 30, 30, 0, 250);   // outside the season basis
        importer.compute_pitcher_role_and_stamina(&player);
        EXPECT_EQ(c.role, player.role);
        EXPECT_EQ(c.stamina, player.true_pitching_ratings.misc.stamina);
    }
}

TEST_F(PitcherRatings, ExperienceFieldingExperienceAndGroundFly)
{
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.ratings_stats_year = 1927;
    // The year 1925 appears twice, as for two stints, and counts as one season. The rated season
    // and the later one add nothing, so six lines make 3 years.
    for (int16_t year : {1924, 1925, 1925, 1926, 1927, 1928})
        add_line(&pitcher, year, 30, 30, 0, 200, 60, 40);
    importer.compute_pitcher_role_and_stamina(&pitcher);
    EXPECT_EQ(3, pitcher.experience);   // 1924, 1925 and 1926
    EXPECT_EQ(100, pitcher.fielding_experience[1]);
    // 60 ground balls out of 60 + 40 give a share of 0.6, stored as 60.
    EXPECT_EQ(60, pitcher.true_pitching_ratings.misc.ground_fly);

    PLAYER fly_baller;
    fly_baller.position = 3;
    fly_baller.ratings_stats_year = 1927;
    // A marker value: these lines would give 10 / (10 + 90), stored as 10, so 44 at the end shows
    // the field was not written.
    fly_baller.true_pitching_ratings.misc.ground_fly = 44;
    add_line(&fly_baller, 1926, 5, 0, 0, 0, 10, 90);
    add_line(&fly_baller, 1927, 5, 0, 0, 0, 10, 90);
    importer.compute_pitcher_role_and_stamina(&fly_baller);
    EXPECT_EQ(0, fly_baller.experience);                      // not a pitcher
    EXPECT_EQ(0, fly_baller.fielding_experience[1]);          // no outs
    EXPECT_EQ(44, fly_baller.true_pitching_ratings.misc.ground_fly);   // a share of 0.1 is kept out
}

} // namespace

namespace {

// Adds a league with a 162-game schedule and gives the importer its id, so that games played can
// be judged against a full season.
class RunningRatings : public LoadedLeagueFixture {
protected:
    RunningRatings()
    {
        LEAGUE *league = add_league();
        league->rules_schedule_games_per_team = 162;
        importer.league_id = league->league_id;
    }

    // A hitter of one season with 280 times on first base.
    static void add_hitter_line(PLAYER *player, int16_t year, int16_t games, int16_t steals, uint8_t caught)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->g = games;
        line->ab = 500;
        line->h = 230;
        line->bb = 50;
        line->pa = 550;
        line->r = 100;
        line->sb = steals;
        line->cs = caught;
        // The running step reads this second list of batting lines; the first one stays empty
        // here.
        player->batting_lines_2.add(std::move(line));
    }

    HISTORICAL_IMPORTER importer{&loaded};
};

TEST_F(RunningRatings, SpeedFromTheAttemptIndexWithTheEarlyCaughtStealingEstimate)
{
    struct CASE {
        const char *name;
        int16_t year;
        int16_t steals;
        uint8_t caught;
        int speed;
    };
    // With this hitter the index comes to half the attempts: 75 gives 37.5, 150 + 30 gives 90, and
    // 75 + 14 gives 44.5. The first and last rows differ in the year alone, which shows that 1951
    // takes a caught stealing count of 0 as it stands.
    const CASE cases[] = {
        {"index 37.5", 1951, 75, 0, 170},
        {"index 90 cut above 180", 1951, 150, 30, 228},
        // 14 caught stealing estimated: index 44.5, speed 184 cut to 175.
        {"1950 estimates caught stealing", 1950, 75, 0, 175},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        player.position = 6;
        player.ratings_stats_year = c.year;
        add_hitter_line(&player, c.year, 150, c.steals, c.caught);
        importer.compute_running_ratings(&player);
        EXPECT_EQ(c.speed, player.running_ratings.speed);
        // Stealing is held to a band instead of one value; at speed 170 it has to lie between 150
        // and 230.
        EXPECT_GE(player.running_ratings.stealing, c.speed - 20);
        EXPECT_LE(player.running_ratings.stealing, 230);
        EXPECT_GE(player.running_ratings.baserunning, 10);
        EXPECT_LE(player.running_ratings.baserunning, 200);
        EXPECT_EQ(10, player.true_batting_ratings.misc.bunt);   // no sacrifices in 550 appearances
    }
}

TEST_F(RunningRatings, PronenessFromTheSeasonsGames)
{
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.ratings_stats_year = 1950;
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->year = 1950;
    line->g = 10;
    line->gs = 10;
    pitcher.pitching_lines_2.add(std::move(line));
    importer.compute_running_ratings(&pitcher);
    EXPECT_EQ(160, pitcher.prone_overall);
    EXPECT_EQ(160, pitcher.prone_arm);

    PLAYER iron_man;
    iron_man.position = 5;
    iron_man.ratings_stats_year = 1950;
    // Marks the field so that the check below can show this step leaves it alone for him.
    iron_man.prone_leg = 99;
    // All 162 scheduled games played bring proneness down to 1, while the pitcher's 10 games gave
    // 160. The line is of the rated season itself and so adds no experience.
    add_hitter_line(&iron_man, 1950, 162, 0, 0);
    importer.compute_running_ratings(&iron_man);
    EXPECT_EQ(1, iron_man.prone_overall);
    EXPECT_EQ(1, iron_man.prone_back);
    EXPECT_EQ(99, iron_man.prone_leg);
    EXPECT_EQ(0, iron_man.experience);
}

} // namespace
