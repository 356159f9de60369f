// setup_area_test.cpp - the set-up installs every link member it owns, and
// a reset puts the defaults back.
#include "setup/setup_area.h"

#include <gtest/gtest.h>

#include "model/links/setup.h"

namespace {

TEST(SetupArea, InstallsTheTeamIdentityAndWorldDataLinks)
{
    install_setup_area();
    const SETUP_TEAM_IDENTITY_LINK &identity = setup_team_identity_link;
    const SETUP_TEAM_IDENTITY_LINK &none = DEFAULT_SETUP_TEAM_IDENTITY_LINK;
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

    // A partial table keeps the defaults of its null members.
    SETUP_TEAM_IDENTITY_LINK partial = {};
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
}

}   // namespace
