// reports_links_test.cpp - the report area's installer fills every link
// member it owns, and a league set up afterwards gets the standard report
// images and scripts.
#include "reports/reports_links.h"

#include <gtest/gtest.h>

#include "model/links/reports.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"

namespace {

// The links are globals, so the destructor puts back both defaults even after a failed assertion,
// and no later test runs with the installed functions.
class ReportsLinksTest : public LeagueFixture {
protected:
    ~ReportsLinksTest() override
    {
        reset_report_files_link();
        reset_reports_year_link();
    }
};

}   // namespace

TEST_F(ReportsLinksTest, TheInstallerReplacesTheDefaults)
{
    // An earlier suite may have installed its own functions, so the defaults are restored before
    // they are copied for the comparison.
    reset_report_files_link();
    reset_reports_year_link();
    const REPORT_FILES_LINK files_default = report_files_link;
    const REPORTS_YEAR_LINK year_default = reports_year_link;
    install_reports();
    EXPECT_NE(report_files_link.copy_report_images, files_default.copy_report_images);
    EXPECT_NE(report_files_link.copy_report_scripts, files_default.copy_report_scripts);
    EXPECT_NE(reports_year_link.generate_almanac_reports, year_default.generate_almanac_reports);
}

TEST_F(ReportsLinksTest, ALeagueSetUpGetsTheStandardImagesAndScripts)
{
    install_reports();
    // The installer has to run before this call. A failure here ends the test, because the checks
    // below go through the folder pointers.
    ASSERT_TRUE(league.set_up_league_folders());
    for (const char *name : {"star_gold.png", "rating_bar_20.png", "menu.jpg", "menu_wide.jpg"})
        EXPECT_TRUE(path_exists(league.images_folder->native_path(name))) << name;
    EXPECT_TRUE(path_exists(league.scripts_folder->native_path("sorttable.js")));
    EXPECT_TRUE(path_exists(league.scripts_folder->native_path("datecheck.js")));
}
