// rookie_import_test.cpp - the import year's debuts: onto the season or into
// the draft pool a year younger, and their photos under a safe name.
#include "history_import/historical_importer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "history_fixture.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "platform/folder.h"

namespace {

// Runs the import of a year's debuting players and checks what it sets on them and which photo it
// copies. Flag 1 places the rookies on the season and flag 0 puts them in the draft pool, where
// their birth year is one later. The helper runs one import, collects birth years by historical id
// and renames the ids, so two runs can be compared player by player. The photo test adds its own
// rookie to the database files and sets up both folders before it creates the importer.
class HistoricalRookieImport : public HistoricalDatabaseFixture {
protected:
    HistoricalRookieImport()
    {
        league = add_league();
        loaded.historical_import_league_id = league->league_id;
        loaded.world->current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2010), CALENDAR_DAY(1));
    }

    // The rookies' birth years by id; their ids are then changed so the
    // next run selects the same rows again.
    std::map<std::string, int> import_rookies(int flag)
    {
        HISTORICAL_IMPORTER importer(&loaded);
        EXPECT_TRUE(importer.import_rookies(flag));
        std::map<std::string, int> born;
        for (PLAYER *player : loaded.active_players) {
            const std::string id = player->historical_id.c_str();
            // Passes over players without a historical id and those renamed after an earlier run,
            // so the map holds this run's rookies alone.
            if (id.empty() || id[0] == '~')
                continue;
            born[id] = player->date_of_birth.year;
            // Flag 0 makes a rookie eligible for this league's draft. Otherwise he is not eligible
            // and has at least 4 protected years.
            EXPECT_EQ(player->draft_eligible, flag == 0 ? 1 : 0) << id;
            if (flag == 0)
                EXPECT_EQ(player->draft_league_id, league->league_id);
            else
                EXPECT_GE(player->years_protected_from_rule_5, 4);
            player->historical_id.set(("~" + id).c_str());
        }
        return born;
    }

    LEAGUE *league = nullptr;
};

TEST_F(HistoricalRookieImport, DraftPoolRookiesAreAYearYounger)
{
    const std::map<std::string, int> season_start = import_rookies(1);
    const std::map<std::string, int> draft_pool = import_rookies(0);
    ASSERT_EQ(season_start.size(), 32u);   // two debuts a team in 1927
    // Equal sizes show that the second run picked the same debuts again. The at() below throws if
    // an id is missing.
    ASSERT_EQ(draft_pool.size(), season_start.size());
    for (const auto &[id, year] : season_start)
        EXPECT_EQ(draft_pool.at(id), year + 1) << id;
}

TEST_F(HistoricalRookieImport, PictureNamesAndTheirCopy)
{
    struct CASE {
        const char *first, *last, *name;
    };
    // Letters become lower case, dots vanish, and spaces and slashes turn into underscores. In the
    // second name one underscore joins the parts and another replaces the backslash. An empty
    // first name still leaves the joining underscore.
    const CASE cases[] = {
        {"A. B.", "Cde Fgh", "a_b_cde_fgh"},
        {"Jo/e", "..\\X", "jo_e__x"},   // no folder part survives
        {"", "Solo", "_solo"},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(rookie_picture_name(c.first, c.last), c.name) << c.name;

    // The debut date in 1927 makes him a rookie of the import year. The same id in both files ties
    // his batting row to him.
    std::ofstream(file_path("Master.csv"), std::ios::app)
        << "998,fghcd01,,,1905,3,3,USA,IN,Springfield,,,,,,,A. B.,Cde Fgh,,A,,175,71,R,R,4/13/1927,,,,,,,\n";
    std::ofstream(file_path("Batting.csv"), std::ios::app)
        << "fghcd01,1927,1,NYA,AL,10,10,30,3,8,1,0,0,2,0,0,2,3,0,0,0,0,0,0\n";
    const std::string photos = home.path() + "/photos", pictures = home.path() + "/pictures";
    std::filesystem::create_directories(photos);
    std::filesystem::create_directories(pictures);
    // The content is no real picture, since the test asks only whether the file arrives under its
    // name.
    std::ofstream(photos + "/a_b_cde_fgh.jpg") << "jpeg";
    loaded.photos_folder = std::make_unique<FOLDER>();
    loaded.person_pictures_folder = std::make_unique<FOLDER>();
    ASSERT_TRUE(loaded.photos_folder->set_from_existing_path(photos.c_str()));
    ASSERT_TRUE(loaded.person_pictures_folder->set_from_existing_path(pictures.c_str()));
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.import_rookies(1));
    const PLAYER *rookie = loaded.find_player_by_historical_id("fghcd01");
    ASSERT_NE(rookie, nullptr);
    EXPECT_STREQ(rookie->get_first_name(), "A. B.");
    EXPECT_TRUE(std::filesystem::exists(pictures + "/a_b_cde_fgh.jpg"));
    // The source exists as a jpg alone, so no file with another extension may appear.
    EXPECT_FALSE(std::filesystem::exists(pictures + "/a_b_cde_fgh.png"));
}

}   // namespace
