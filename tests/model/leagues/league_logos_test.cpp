// league_logos_test.cpp - the logo file name, the sized logos made from the
// 150 x 150 picture, and the cache that keeps one image per size.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/test_home.h"

namespace {

// Checks a league's logo naming, sizing and caching against picture files written to a
// league_logos subfolder of the test home. The fixture points app_state at its own database, whose
// logo folder is that subfolder, and derives the league's logo file name from its name. A test
// then saves a full picture under that name and asks get_logo_image for a size, looking at both
// the returned image and the files left in the folder. The destructor clears the global database
// pointer before the member it points to is destroyed.
class LeagueLogos : public TestHomeFixture {
protected:
    LeagueLogos() : database("Logos.lg")
    {
        // The subfolder is entered before the database gets its FOLDER, since that object is built
        // from logos as it stands at that moment.
        logos.enter_subfolder("league_logos", true);
        database.league_logos_folder = std::make_unique<FOLDER>(logos);
        app_state.database = &database;
        league.name.set("St. Louis League");
        league.make_logo_file_name(&league.logo_file, true);
    }
    ~LeagueLogos() override { app_state.database = nullptr; }

    void write_full_logo(const char *name)
    {
        IMAGE full(150, 150);
        full.set_pixel(0, 0, 0xFF112233);
        ASSERT_TRUE(full.save_png_file(logos, name));
    }

    FOLDER logos{home.folder()};
    DATABASE database;
    LEAGUE league;
};

TEST_F(LeagueLogos, FileNameDropsDotsAndBlanksInSmallLetters)
{
    EXPECT_STREQ("st_louis_league.png", league.logo_file.c_str());
    VOND_STRING bare;
    league.make_logo_file_name(&bare, false);
    EXPECT_STREQ("st_louis_league", bare.c_str());
}

TEST_F(LeagueLogos, SmallerSizeIsMadeFromTheFullLogoOnceAndCached)
{
    write_full_logo("st_louis_league_150.png");
    IMAGE *logo = league.get_logo_image(50, 50);
    ASSERT_NE(nullptr, logo);
    EXPECT_EQ(50, logo->width);
    EXPECT_EQ(50, logo->height);
    EXPECT_TRUE(logos.file_exists("st_louis_league_50.png"));
    // The same pointer shows that the second request was answered from the cache and no new image
    // was made.
    EXPECT_EQ(logo, league.get_logo_image(50, 50));
    EXPECT_EQ(2, league.logo_images.count());   // the 150 and the 50
}

TEST_F(LeagueLogos, MissingOrUnsquareOrGifGivesNothing)
{
    EXPECT_EQ(nullptr, league.get_logo_image(150, 150));   // no full logo, nothing made
    EXPECT_EQ(nullptr, league.get_logo_image(50, 50));
    EXPECT_FALSE(logos.file_exists("st_louis_league_50.png"));

    write_full_logo("st_louis_league_150.png");
    // The full picture exists by now, so the null comes from the shape asked for.
    EXPECT_EQ(nullptr, league.get_logo_image(40, 30));

    league.logo_file.set("emblem.gif");
    // PNG data saved under a .gif name: a source picture is present, so the null cannot be put
    // down to a missing file.
    write_full_logo("emblem_150.gif");
    EXPECT_EQ(nullptr, league.get_logo_image(60, 60));
    EXPECT_FALSE(logos.file_exists("emblem_60.gif"));
}

TEST_F(LeagueLogos, AddedImageReplacesTheSameSizeAndEmptyOnesAreIgnored)
{
    league.add_logo_image(std::make_unique<IMAGE>(40, 30));
    auto second = std::make_unique<IMAGE>(40, 30);
    // The raw pointer is taken before ownership moves to the league, so the later check can tell
    // the second image from the first.
    IMAGE *kept = second.get();
    league.add_logo_image(std::move(second));
    league.add_logo_image(std::make_unique<IMAGE>());
    ASSERT_EQ(1, league.logo_images.count());
    // An unsquare size is served here because an image of just that size is already cached.
    EXPECT_EQ(kept, league.get_logo_image(40, 30));
}

} // namespace
