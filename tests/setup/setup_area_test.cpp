// setup_area_test.cpp - the set-up installs every link member it owns, and
// a reset puts the defaults back.
#include "setup/setup_area.h"

#include <gtest/gtest.h>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "platform/folder.h"
#include "setup/historical/historical_links.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

// Checks the global tables of function pointers through which other code reaches the set-up.
// Installing replaces the default pointers; a reset, or an install with null, brings the defaults
// back. The tables outlive a single test, so both tests finish by restoring defaults, and a new
// test that installs links should do the same. The second test calls through an installed pointer
// and follows a line of a text file into the league's rules.
TEST(SetupArea, InstallsTheTeamIdentityAndWorldDataLinks)
{
    install_setup_area();
    // This refers to the live table and is no copy, so it shows the partial table's effect as soon
    // as that is installed. The pointer wanted from it has to be saved before then.
    const SETUP_TEAM_IDENTITY_LINK &identity = setup_team_identity_link;
    const SETUP_TEAM_IDENTITY_LINK &none = DEFAULT_SETUP_TEAM_IDENTITY_LINK;
    // A member that the install passes over would still equal its default and fail its line here.
    // When the table gains a member, a line for it belongs in this list.
    EXPECT_NE(none.create_random_team_cities, identity.create_random_team_cities);
    EXPECT_NE(none.get_random_team_nickname, identity.get_random_team_nickname);
    EXPECT_NE(none.set_team_colors_from_nickname, identity.set_team_colors_from_nickname);
    EXPECT_NE(none.create_random_team_logo, identity.create_random_team_logo);
    EXPECT_NE(none.find_team_logo, identity.find_team_logo);
    EXPECT_NE(none.find_league_logo, identity.find_league_logo);
    EXPECT_NE(none.create_random_league_logo, identity.create_random_league_logo);
    EXPECT_NE(none.write_logo_files, identity.write_logo_files);
    EXPECT_NE(none.make_random_team_name, identity.make_random_team_name);
    EXPECT_NE(none.set_carried_over_mark, identity.set_carried_over_mark);
    EXPECT_NE(&default_fill_random_team, setup_relocation_link.fill_random_team);
    const SETUP_SEASON_LINK &season = setup_season_link;
    const SETUP_SEASON_LINK &no_season = DEFAULT_SETUP_SEASON_LINK;
    EXPECT_NE(no_season.adjust_total_modifiers, season.adjust_total_modifiers);
    EXPECT_NE(no_season.calibrate_total_modifiers, season.calibrate_total_modifiers);
    EXPECT_NE(no_season.import_historical_totals, season.import_historical_totals);
    EXPECT_NE(no_season.reset_total_modifiers, season.reset_total_modifiers);
    EXPECT_NE(no_season.set_historical_era_settings, season.set_historical_era_settings);
    EXPECT_NE(no_season.import_historical_creation_modifiers, season.import_historical_creation_modifiers);
    EXPECT_NE(no_season.import_ballparks, season.import_ballparks);
    EXPECT_NE(no_season.load_historical_transactions, season.load_historical_transactions);
    EXPECT_NE(no_season.apply_historical_transactions, season.apply_historical_transactions);
    EXPECT_NE(no_season.load_historical_lineups, season.load_historical_lineups);
    EXPECT_NE(no_season.apply_historical_team_changes, season.apply_historical_team_changes);
    EXPECT_NE(no_season.import_historical_players, season.import_historical_players);
    EXPECT_NE(no_season.apply_missed_seasons, season.apply_missed_seasons);
    EXPECT_NE(no_season.import_historical_draft_pool, season.import_historical_draft_pool);
    EXPECT_NE(no_season.clear_free_agent_compensation_types, season.clear_free_agent_compensation_types);
    EXPECT_NE(no_season.run_league_evolution, season.run_league_evolution);
    EXPECT_NE(no_season.set_draft_pool_bonus_demands, season.set_draft_pool_bonus_demands);
    EXPECT_NE(&default_draft_slot_bonus, setup_draft_slot_link.get_draft_slot_bonus);

    // A partial table keeps the defaults of its null members.
    SETUP_TEAM_IDENTITY_LINK partial = {};
    // The empty braces leave the other members null. Installing replaces each such null with the
    // default, not with the pointer installed earlier, as the check of write_logo_files shows.
    partial.find_team_logo = identity.find_team_logo;
    install_setup_team_identity_link(&partial);
    EXPECT_EQ(partial.find_team_logo, setup_team_identity_link.find_team_logo);
    EXPECT_EQ(none.write_logo_files, setup_team_identity_link.write_logo_files);
    reset_setup_team_identity_link();
    reset_setup_relocation_link();
    EXPECT_EQ(none.find_team_logo, setup_team_identity_link.find_team_logo);
    EXPECT_EQ(&default_fill_random_team, setup_relocation_link.fill_random_team);
    reset_setup_schools_link();
    reset_setup_weather_link();
    reset_setup_nations_link();
    reset_setup_new_game_link();
    reset_setup_new_game_database_link();
    // These two links go back to their defaults through a null table instead of a reset function;
    // import_ballparks is compared below as a sample.
    install_setup_season_link(nullptr);
    install_setup_historical_financials_link(nullptr);
    reset_setup_draft_slot_link();
    EXPECT_EQ(no_season.import_ballparks, setup_season_link.import_ballparks);
    EXPECT_EQ(&default_draft_slot_bonus, setup_draft_slot_link.get_draft_slot_bonus);
}

// The offseason's two passes import the money settings, the second also
// the attendance.
TEST(SetupArea, HistoricalFinancialsPassesScaleAttendanceOnlyOnTheSecond)
{
    TEST_HOME home;
    FOLDER era("$MYCUSTDATA/database", true);
    // The first field is the year and has to match the league's historical_year. The one large
    // value, 10000, leads to the attendance of 11000 below, a tenth more.
    write_file_text(era.native_path("financials.txt"), "1950,x,1,1,1,1,1,1,1,1,1,1,1,1,10000,1\n");
    install_historical_links();
    LEAGUE league;
    league.historical_year = 1950;
    // A value of 5 can't come from the file's attendance, so finding it after the first pass
    // proves that the pass left it alone.
    league.rules_average_attendance = 5;
    setup_historical_financials_link.import_historical_financials(&league, 0);
    // The media contract shows that pass 0 did read the line; without this check, a failed import
    // would also leave the attendance at 5.
    EXPECT_EQ(league.rules_national_media_contract_fixed, 1);
    EXPECT_EQ(league.rules_average_attendance, 5);
    setup_historical_financials_link.import_historical_financials(&league, 1);
    EXPECT_EQ(league.rules_average_attendance, 11000);
    install_setup_historical_financials_link(nullptr);
    install_setup_season_link(nullptr);
}

}   // namespace
