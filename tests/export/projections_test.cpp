// projections_test.cpp - projected batting and pitching rows of our own in
// the tables' columns turned into ratings: the running bands, the rows that
// change only body and speed, roles by starts, talents by age, and how a
// row finds its player.
#include "export/data_exchange/projections.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/league_fixture.h"

namespace {

using ROW = std::vector<std::string>;

// Writes projection tables into the custom projections folder and prepares the league's players to
// match their rows, so each test controls both sides of the match.
class ProjectionsTest : public LeagueFixture {
protected:
    // EXPECT_TRUE stands here because the ASSERT forms return from the function, which a
    // constructor cannot do.
    ProjectionsTest()
    {
        FOLDER custom("$MYCUSTDATA");
        EXPECT_TRUE(custom.enter_subfolder("projections", true));
        folder = custom.native_path();
    }
    // A player with a 2011 line in the first league, so that rows reach him.
    PLAYER *projected(int32_t id, const char *first, const char *last, int age)
    {
        PLAYER *player = league.get_player(id);
        player->set_first_name(&league, first);
        player->set_last_name(&league, last);
        player->age = static_cast<int16_t>(age);
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        // Season and league together make the player one that rows can reach. Player 8 in the
        // ratings test gets no such line and stays unchanged.
        line->year = PROJECTION_SEASON;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->team_id = player->team_id;
        player->batting_lines.add(std::move(line));
        return player;
    }
    static ROW batting_row(const std::string &name, int pa, int bb, const char *avg, int d, int t, int hr, int sb,
                           int cs, int32_t external_id = 0)
    {
        // All 37 columns start as "0" and the ones the tests need are filled by index. The average
        // is passed as text, so it reaches the file exactly as written.
        ROW row(37, "0");
        row[1] = name;
        // Height is in inches: 72 times 2.54 is 182.88, which the import stores as 183. The weight
        // of 190 is taken over as it is.
        row[5] = "72";
        row[6] = "190";
        row[11] = std::to_string(pa);
        row[13] = std::to_string(d);
        row[14] = std::to_string(t);
        row[15] = std::to_string(hr);
        row[17] = std::to_string(bb);
        row[18] = "50";
        row[19] = std::to_string(sb);
        row[20] = std::to_string(cs);
        row[21] = avg;
        row[36] = std::to_string(external_id);
        return row;
    }
    static ROW pitching_row(const std::string &name, int games, int starts)
    {
        ROW row(37, "0");
        row[1] = name;
        // Height and weight sit one column earlier than in a batting row. Here 75 inches make
        // 190.5, stored as 191.
        row[4] = "75";
        row[5] = "210";
        row[13] = std::to_string(games);
        row[14] = std::to_string(starts);
        row[15] = "180.1";
        row[16] = "170";
        row[17] = "20";
        row[18] = "50";
        row[19] = "160";
        return row;
    }
    // Replaces any file of that name. One comment line comes before the rows, and each field is
    // followed by a comma, the last one included.
    void write(const char *name, const std::vector<ROW> &rows) const
    {
        std::ofstream out(folder + "/" + name);
        out << "// projection\n";
        for (const ROW &row : rows) {
            std::string line;
            for (const std::string &field : row)
                line += field + ",";
            out << line << "\n";
        }
    }
    std::string folder;
};

// The two added numbers show which of them a band uses: the third argument, 3, below 2 attempts
// and the fourth, 7, from there on. So 1 attempt gives 5 + 3 = 8 and 2 give 10 + 7 = 17. The pairs
// 1 and 2, 14 and 15, and 79 and 80 sit on both sides of an edge, and 200 shows that the top band
// is open.
TEST(ProjectedSpeed, BandsByAttempts)
{
    const struct {
        int attempts;
        int speed;
    } cases[] = {{0, 5 + 3}, {1, 5 + 3}, {2, 10 + 7}, {14, 80 + 7}, {15, 100 + 7}, {59, 200 + 7}, {79, 220 + 7},
                 {80, 230 + 7}, {200, 230 + 7}};
    for (const auto &band : cases)
        EXPECT_EQ(projected_speed_band(band.attempts, 3, 7), band.speed) << band.attempts;
}

// One import covers all the cases, each with a player of its own named in a row. Values that must
// not change are copied beforehand, as the import writes into the same players.
TEST_F(ProjectionsTest, RowsBecomeRatings)
{
    PLAYER *few_attempts = projected(2, "Few", "Tries", 24);
    // Chosen to be recognizable: his row has 3 steals and 2 times caught, and 5 attempts are too
    // few to replace the speed and stealing set here.
    few_attempts->running_ratings = {90, 80, 70};
    // His row is built for round numbers: 700 appearances less 200 walks leave 500 at-bats, .800
    // makes 400 hits, all singles, and the walks bring him to 600 times on first.
    PLAYER *runner = projected(3, "Fast", "Runner", 24);
    PLAYER *idle = projected(4, "No", "Plate", 24);
    PLAYER *veteran = projected(5, "Old", "Hand", 30);
    PLAYER *starter = projected(10, "Sta", "Rter", 30);
    PLAYER *reliever = projected(19, "Re", "Liever", 30);
    PLAYER *by_id = projected(6, "Id", "Match", 24);
    // The row named Name Match carries this id. It must go to player 6 by id and not to player 7,
    // who has the name.
    by_id->set_external_player_id(777);
    PLAYER *by_name = projected(7, "Name", "Match", 24);
    PLAYER *unplayed = league.get_player(8);   // no 2011 line
    unplayed->set_first_name(&league, "Not");
    unplayed->set_last_name(&league, "There");
    const int16_t unplayed_height = unplayed->height;
    const BATTING_RATING_SET idle_batting = idle->true_batting_ratings.overall;
    const int16_t name_height = by_name->height;

    write(PROJECTED_BATTING_FILE,
          {batting_row("Few Tries", 600, 60, ".280", 30, 3, 15, 3, 2),
           // 50 and 10 are counted as 55 and 11: 66 attempts over 600 times on
           // first reach the 15-29 band, which 60 would not.
           batting_row("Fast Runner", 700, 200, ".800", 0, 0, 0, 50, 10),
           batting_row("No Plate", 0, 0, ".000", 0, 0, 0, 10, 2),
           batting_row("Old Hand", 600, 60, ".300", 30, 2, 20, 0, 0),
           batting_row("Name Match", 600, 60, ".280", 30, 3, 15, 0, 0, 777),
           batting_row("Not There", 600, 60, ".280", 30, 3, 15, 0, 0)});
    // Both pitch 30 games. Starting 15, exactly half, still makes a starter with role 11, while 14
    // gives role 12.
    write(PROJECTED_PITCHING_FILE, {pitching_row("Sta Rter", 30, 15), pitching_row("Re Liever", 30, 14)});

    std::string error;
    ASSERT_TRUE(import_projections(&league, &error)) << error;
    EXPECT_EQ(few_attempts->running_ratings.speed, 90);
    EXPECT_EQ(few_attempts->running_ratings.stealing, 80);
    EXPECT_EQ(runner->running_ratings.stealing, 165);

    EXPECT_EQ(idle->height, 183);
    EXPECT_EQ(idle->weight, 190);
    // His 12 attempts would give a higher band by themselves; without at-bats they do not count.
    EXPECT_LE(idle->running_ratings.speed, 10);   // no at-bats: the lowest band
    // A row without plate appearances still sets height, weight and speed but must leave the
    // batting ratings alone.
    EXPECT_EQ(idle->true_batting_ratings.overall, idle_batting);

    // At age 30 there is nothing left to grow into, so talent equals the current rating. The
    // pitchers below, also 30, follow the same rule.
    EXPECT_EQ(veteran->true_batting_ratings.talent, veteran->true_batting_ratings.overall);
    EXPECT_EQ(starter->role, 11);
    EXPECT_EQ(reliever->role, 12);
    EXPECT_EQ(starter->true_pitching_ratings.talent, starter->true_pitching_ratings.overall);
    EXPECT_EQ(starter->height, 191);

    EXPECT_EQ(by_id->height, 183);
    EXPECT_EQ(by_name->height, name_height);
    EXPECT_EQ(unplayed->height, unplayed_height);
    // The import also sets the league's totals. The same field stays 0 in the test of a missing
    // file.
    EXPECT_EQ(league.world->leagues.get(0)->league_totals_ab, 165705);
}

// The pitching file is present and would match the starter, so the import has to fail before it
// applies the half it could read.
TEST_F(ProjectionsTest, AMissingFileChangesNothing)
{
    write(PROJECTED_PITCHING_FILE, {pitching_row("Sta Rter", 30, 15)});
    // Makes sure that no batting file is there; the result is ignored because having nothing to
    // remove is just as good.
    std::remove((folder + "/" + PROJECTED_BATTING_FILE).c_str());
    PLAYER *starter = projected(10, "Sta", "Rter", 30);
    std::string error;
    EXPECT_FALSE(import_projections(&league, &error));
    EXPECT_NE(error.find(PROJECTED_BATTING_FILE), std::string::npos);
    // 191 is what the pitching row's 75 inches would have given him.
    EXPECT_NE(starter->height, 191);
    EXPECT_EQ(league.world->leagues.get(0)->league_totals_ab, 0);
}

}  // namespace
