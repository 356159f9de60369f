// team_logos_test.cpp - the team's picture file names, its logo at the
// sizes asked for, the supplied cap and jersey logos with the colours of
// their names, and the logos of a loaded league.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/teams/logo_sizes.h"
#include "model/teams/team_uniform_logos.h"
#include "platform/file_fault_seam.h"
#include "platform/image.h"
#include "support/file_contents.h"
#include "support/loaded_league.h"
#include "support/run_program.h"

namespace {

// Gives each test a loaded league whose four picture folders lie under $MYCUSTDATA/game, plus one
// team whose name holds a dot and blanks, so that file names built from it differ from the text on
// screen. The supplied pictures that tests copy from go in other folders, $MYCUSTDATA/ballcaps and
// $MYCUSTDATA/jerseys.
class TeamLogoFiles : public LoadedLeagueFixture {
protected:
    TeamLogoFiles()
    {
        loaded.team_logos_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/team_logos", true);
        loaded.league_logos_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/league_logos", true);
        loaded.ballcaps_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/ballcaps", true);
        loaded.jerseys_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/jerseys", true);
        team.name.set("Port St. Clair");
        team.nickname.set("Herons");
    }
    // The file fault seam and the identity link outlive a single test, so both are put back here.
    // The destructor runs even when an ASSERT leaves the test body early, which a reset at the end
    // of the body would not.
    ~TeamLogoFiles() override
    {
        disarm_file_fault_seam();
        reset_setup_team_identity_link();
    }

    // Saves a square picture filled with 0xFF336699. Tests rely on that colour to tell a picture
    // read from such a file from one made in memory. A failed ASSERT returns from this helper
    // only, so the calling test goes on and fails later at its own checks.
    static void save_picture(const FOLDER &folder, const char *name, int16_t size)
    {
        IMAGE picture(size, size);
        picture.fill(0xFF336699, true);
        ASSERT_TRUE(picture.save_png_file(folder, name));
    }

    TEAM team;
};

TEST_F(TeamLogoFiles, NamesDropDotsAndTurnBlanksAndBadCharactersIntoUnderscores)
{
    struct CASE {
        const char *name;
        const char *nickname;
        const char *logo;
        const char *caps_logo;
        const char *caps_without_name;
    };
    // Letters become lower case, a dot vanishes, and each blank or bad character gives one
    // underscore. Runs are not merged: "New  York" with two blanks becomes "new__york". With the
    // name left out its separator stays, hence the two underscores in "caps__herons.png".
    const CASE cases[] = {
        {"Port St. Clair", "Herons", "port_st_clair_herons", "caps_logo_port_st_clair_herons.png", "caps__herons.png"},
        {"A/B:C", "Star*s", "a_b_c_star_s", "caps_logo_a_b_c_star_s.png", "caps__star_s.png"},
        {"New  York", "Mets", "new__york_mets", "caps_logo_new__york_mets.png", "caps__mets.png"},
    };
    for (const CASE &c : cases) {
        TEAM named(c.name, "X", c.nickname);
        VOND_STRING text;
        named.make_logo_file_name(&text, false);
        EXPECT_STREQ(text.c_str(), c.logo) << c.name;
        named.make_caps_logo_file_name(&text, true);
        EXPECT_STREQ(text.c_str(), c.caps_logo) << c.name;
        // The flag means something else here than in the two calls above. There, true appends
        // ".png"; here, true leaves out the team's name, and the extension is present either way,
        // as the call to make_jerseys_file_name with false shows below.
        named.make_caps_file_name(&text, true);
        EXPECT_STREQ(text.c_str(), c.caps_without_name) << c.name;
    }
    VOND_STRING text;
    team.make_jerseys_logo_file_name(&text, false);
    EXPECT_STREQ(text.c_str(), "jerseys_logo_port_st_clair_herons");
    team.make_jerseys_file_name(&text, false);
    EXPECT_STREQ(text.c_str(), "jerseys_port_st_clair_herons.png");
    team.make_logo_file_name(&text, true);
    EXPECT_STREQ(text.c_str(), "port_st_clair_herons.png");
}

TEST_F(TeamLogoFiles, CustomCapLogoIsCopiedUnderTheStandardNameWithItsColours)
{
    const FOLDER custom("$MYCUSTDATA/ballcaps", true);
    // The colours follow the standard name as two hex groups: the first goes to the cap's main
    // colour, the second to the visor. The stored value gains an opaque top byte, so c41e3a is
    // kept as 0xFFC41E3A.
    save_picture(custom, "caps_logo_port_st_clair_herons_c41e3a_0c2340.png", 40);
    IMAGE picture;
    ASSERT_TRUE(load_caps_logo_image(&team, &picture));
    EXPECT_EQ(picture.width, 40);
    EXPECT_TRUE(loaded.ballcaps_folder->file_exists("caps_logo_port_st_clair_herons.png"));
    EXPECT_EQ(team.ballcaps_main_color_id, 0xFFC41E3Au);
    EXPECT_EQ(team.ballcaps_visor_color_id, 0xFF0C2340u);
}

TEST_F(TeamLogoFiles, ColoursFromUniformLogoNames)
{
    struct CASE {
        std::vector<const char *> files;
        uint32_t main, secondary, stripes;
    };
    // A colour may be written as six hex digits or as nine decimal digits, three per channel.
    // 255255255 gives 0xFFFFFFFF and 000000128 gives 0xFF000080. Places are filled in order, and a
    // place for which the names give no colour keeps its earlier value.
    const CASE cases[] = {
        {{"jerseys_logo_port_st_clair_herons_255255255_000000128.png"}, 0xFFFFFFFF, 0xFF000080, 3},
        // A triple above 255 is no colour and takes no place.
        {{"jerseys_logo_port_st_clair_herons_300000000_00FF00.png"}, 0xFF00FF00, 2, 3},
        // Of two matches the last wins per place; the first keeps the rest.
        {{"jerseys_logo_port_st_clair_herons_a_111111_222222.png", "jerseys_logo_port_st_clair_herons_b_333333.png"},
         0xFF333333, 0xFF222222, 3},
        {{"jerseys_logo_port_st_clair_herons.png"}, 1, 2, 3},
    };
    for (const CASE &c : cases) {
        TEAM named("Port St. Clair", "PSC", "Herons");
        // The values 1, 2 and 3 mark places not yet written. Finding one of them after the load
        // proves that the file names gave no colour for that place.
        named.jersey_main_color_id = 1;
        named.jersey_secondary_color_id = 2;
        named.jersey_pin_stripes_color_id = 3;
        const FOLDER folder("$MYCUSTDATA/jerseys", true);
        for (const char *file : c.files)
            save_picture(folder, file, 10);
        EXPECT_TRUE(load_jerseys_logo_image(&named));
        EXPECT_EQ(named.jersey_main_color_id, c.main) << c.files[0];
        EXPECT_EQ(named.jersey_secondary_color_id, c.secondary) << c.files[0];
        EXPECT_EQ(named.jersey_pin_stripes_color_id, c.stripes) << c.files[0];
        // The supplied files and the standard copy must both go before the next case. All cases
        // use the same team name, so a leftover file would match again and bring its colours
        // along.
        for (const char *file : c.files)
            folder.delete_file(file);
        loaded.jerseys_folder->delete_file("jerseys_logo_port_st_clair_herons.png");
    }
}

TEST_F(TeamLogoFiles, HexNicknameIsTheFirstColourAndAFailedCopyIsNoMatch)
{
    // Each letter of "facade" is a hex digit, so the nickname inside the file name reads as a
    // colour itself. It takes the main place as 0xFFFACADE and pushes 000080 on to the visor.
    TEAM facade("Riverton", "RIV", "Facade");
    const FOLDER custom("$MYCUSTDATA/ballcaps", true);
    save_picture(custom, "caps_logo_riverton_facade_000080.png", 10);

    // A folder standing at the standard name makes the copy fail.
    const std::string blocker = loaded.ballcaps_folder->native_path("caps_logo_riverton_facade.png");
    std::filesystem::create_directory(blocker);
    EXPECT_FALSE(load_caps_logo_image(&facade));
    // The colours are taken only once the copy has worked. After a failed copy the team still has
    // its initial 0, even though the supplied file name matched.
    EXPECT_EQ(facade.ballcaps_main_color_id, 0u);
    // With the blocker gone the same call succeeds, which shows that the folder alone caused the
    // failure and that a failed load does not spoil a later one.
    std::filesystem::remove(blocker);

    ASSERT_TRUE(load_caps_logo_image(&facade));
    EXPECT_EQ(facade.ballcaps_main_color_id, 0xFFFACADEu);
    EXPECT_EQ(facade.ballcaps_visor_color_id, 0xFF000080u);
    EXPECT_FALSE(load_caps_logo_image(nullptr));
}

TEST_F(TeamLogoFiles, SizedLogoIsMadeOnceThenServedFromTheCache)
{
    // logo_file holds the name without a size. The size goes in before the extension, so a request
    // for 50 by 50 looks for herons_50.png, and when that is absent it is scaled from
    // herons_150.png and saved.
    team.logo_file.set("herons.png");
    save_picture(*loaded.team_logos_folder, "herons_150.png", 150);
    IMAGE *small = team.get_logo_image(50, 50);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 50);
    IMAGE on_disk;
    ASSERT_TRUE(on_disk.load_file(*loaded.team_logos_folder, "herons_50.png"));
    EXPECT_EQ(on_disk.width, 50);
    EXPECT_EQ(on_disk.height, 50);

    // Counting starts only now, after the first request has read and written its files. The second
    // request must return the same pointer without a single file call.
    count_file_calls();
    EXPECT_EQ(team.get_logo_image(50, 50), small);
    EXPECT_EQ(file_calls_counted(), 0);
    disarm_file_fault_seam();

    // Sized logos are square, so unequal sides give null. A logo_file that leads out of the team
    // logo folder gives null too, whatever size is asked for.
    EXPECT_EQ(team.get_logo_image(100, 50), nullptr);
    team.logo_file.set("../herons.png");
    EXPECT_EQ(team.get_logo_image(60, 60), nullptr);
}

TEST_F(TeamLogoFiles, SizedLogoFileOpensInImageMagickAtItsSize)
{
    if (!program_exists("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    // Two halves and a clear corner, so that scaling and alpha show.
    IMAGE full(150, 150);
    full.fill(0xFF336699, true);
    full.fill_rect(75, 0, 149, 149, 0xFFE0C020, false);
    full.fill_rect(0, 0, 29, 29, 0x00000000, false);
    ASSERT_TRUE(full.save_png_file(*loaded.team_logos_folder, "herons_150.png"));
    team.logo_file.set("herons.png");
    const IMAGE *small = team.get_logo_image(50, 50);
    ASSERT_NE(small, nullptr);

    const std::string written = loaded.team_logos_folder->native_path("herons_50.png");
    // The RGBA output is raw bytes without a header, four to a pixel at depth 8, row by row from
    // the top. That makes the file comparable byte for byte with the picture in memory.
    ASSERT_EQ(run_program({"convert", written, "-depth", "8", "RGBA:" + written + ".rgba"}), 0);
    std::string expected;
    for (int y = 0; y < small->height; ++y)
        for (int x = 0; x < small->width; ++x) {
            // A pixel in memory is one 32-bit number with alpha in the top byte, while the raw
            // file wants red, green, blue, alpha. 0xFF336699 is thus written as the bytes 33 66 99
            // FF.
            const uint32_t p = *small->pixel_address(x, y);
            expected += {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p),
                         static_cast<char>(p >> 24)};
        }
    EXPECT_EQ(expected.size(), 50u * 50u * 4u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 10000 binary
    // bytes.
    EXPECT_TRUE(file_text(written + ".rgba") == expected);
}

TEST_F(TeamLogoFiles, JpegLogoIsScaledIntoAJpegFile)
{
    team.logo_file.set("herons.jpg");
    IMAGE full(150, 150);
    full.fill(0xFF336699, true);
    ASSERT_TRUE(full.save_jpeg_file(*loaded.team_logos_folder, "herons_150.jpg", 90, false));
    // The scaled copy keeps the kind of its source: a .jpg name yields herons_25.jpg, not a PNG
    // file.
    IMAGE *small = team.get_logo_image(25, 25);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(loaded.team_logos_folder->file_exists("herons_25.jpg"));
    // Another kind is never scaled.
    TEAM gif("Gif", "G", "Town");
    gif.logo_file.set("gif.gif");
    EXPECT_EQ(gif.get_logo_image(25, 25), nullptr);
}

// Records the finder and generator calls of the logo load.
struct LOGO_CALLS {
    int finds = 0;
    int generations = 0;
    bool generate_succeeds = false;
};
// The link holds plain functions, which cannot carry state of their own, so the counts live in a
// global. Set it anew before each load, or the counts of earlier cases add up.
LOGO_CALLS logo_calls;

// Never finds a logo, so that control passes on to the generator.
bool recording_find(DATABASE *, TEAM *, bool)
{
    ++logo_calls.finds;
    return false;
}

// On success it names the logo and hands a green 150 by 150 picture to the team, which then owns
// it. Nothing is written to the disk.
bool recording_generate(DATABASE *, TEAM *team)
{
    ++logo_calls.generations;
    if (!logo_calls.generate_succeeds)
        return false;
    auto picture = std::make_unique<IMAGE>(150, 150);
    picture->fill(0xFF00FF00, true);
    team->logo_file.set("made.png");
    team->add_logo_image(std::move(picture));
    return true;
}

TEST_F(TeamLogoFiles, LoadAsksFinderThenGeneratorOnlyWhenGenerationIsOn)
{
    SETUP_TEAM_IDENTITY_LINK link{};
    link.find_team_logo = recording_find;
    link.create_random_team_logo = recording_generate;
    install_setup_team_identity_link(&link);

    struct CASE {
        const char *logo_file;
        bool generate;
        int finds, generations;
    };
    // An empty name, an absent file, a path out of the folder and a GIF all count as no logo, the
    // GIF even though its file exists. Finder and generator then run once each, but neither runs
    // when generation is off or the PNG can be used.
    const CASE cases[] = {
        {"", true, 1, 1},           {"missing.png", true, 1, 1}, {"../outside.png", true, 1, 1},
        {"stored.gif", true, 1, 1}, {"missing.png", false, 0, 0}, {"stored.png", true, 0, 0},
    };
    save_picture(*loaded.team_logos_folder, "stored.png", 150);
    save_picture(*loaded.team_logos_folder, "stored.gif", 150);
    for (const CASE &c : cases) {
        logo_calls = {};
        TEAM loading("Riverton", "RIV", "Owls");
        loading.logo_file.set(c.logo_file);
        loading.create_logo(*loaded.team_logos_folder, c.generate);
        EXPECT_EQ(logo_calls.finds, c.finds) << c.logo_file;
        EXPECT_EQ(logo_calls.generations, c.generations) << c.logo_file;
        EXPECT_EQ(loading.get_logo_image(150, 150) != nullptr, std::string(c.logo_file) == "stored.png")
            << c.logo_file;
    }

    logo_calls = {};
    logo_calls.generate_succeeds = true;
    TEAM generated("Riverton", "RIV", "Owls");
    generated.create_logo(*loaded.team_logos_folder, true);
    ASSERT_NE(generated.get_logo_image(150, 150), nullptr);
    EXPECT_EQ(generated.get_logo_image(150, 150)->get_pixel(0, 0), 0xFF00FF00u);
}

TEST_F(TeamLogoFiles, FullSizeLogoWithEveryCopyIsReadWhenFirstDrawn)
{
    SETUP_TEAM_IDENTITY_LINK link{};
    link.find_team_logo = recording_find;
    link.create_random_team_logo = recording_generate;
    install_setup_team_identity_link(&link);
    const FOLDER &folder = *loaded.team_logos_folder;
    IMAGE full(150, 150);
    full.fill(0xFF224466, true);
    ASSERT_TRUE(full.save_png_file(folder, "owls.png"));
    ASSERT_TRUE(full.save_png_file(folder, "wide.png"));
    save_picture(folder, "big.png", 200);
    // The text is 38 bytes long. A PNG states its width and height within its first 24 bytes, so
    // this file is refused for what it holds and not for being too short.
    write_file_text(folder.native_path("junk.png"), "not a picture at all, 24 bytes or more");
    for (const char *base : {"owls", "wide", "big", "junk"}) {
        for (int16_t size : LOGO_SIZED_COPY_SIZES) {
            if (std::string(base) != "wide" || size != 16)   // one copy missing
                save_picture(folder, (std::string(base) + "_" + std::to_string(size) + ".png").c_str(), size);
        }
    }

    // The picture is left on the disk only when nothing has to be made from
    // it (a missing copy, another size); a damaged file still goes to the
    // finder at once.
    struct CASE {
        const char *logo_file;
        int cached_after_open;
        int finds;
        bool has_full_logo;
    };
    // owls has each copy and the right size, so nothing is cached yet. wide lacks its copy of size
    // 16 and big is 200 wide, so both are read at once, but big yields no picture of 150. junk
    // cannot be read and goes to the finder, which finds nothing.
    const CASE cases[] = {
        {"owls.png", 0, 0, true}, {"wide.png", 1, 0, true}, {"big.png", 1, 0, false}, {"junk.png", 0, 1, false}};
    for (const CASE &c : cases) {
        logo_calls = {};
        TEAM loading("Riverton", "RIV", "Owls");
        loading.logo_file.set(c.logo_file);
        loading.create_logo(folder, true);
        // Count before asking for the picture: the request below reads a waiting logo and would
        // hide the difference between the cases.
        EXPECT_EQ(loading.logo_images.count(), c.cached_after_open) << c.logo_file;
        EXPECT_EQ(logo_calls.finds, c.finds) << c.logo_file;
        const IMAGE *drawn = loading.get_logo_image(150, 150);
        ASSERT_EQ(drawn != nullptr, c.has_full_logo) << c.logo_file;
        if (drawn) {
            EXPECT_EQ(drawn->get_pixel(7, 7), 0xFF224466u) << c.logo_file;
        }
    }

    // A cleared cache forgets the waiting picture as it forgets a read one.
    TEAM cleared("Riverton", "RIV", "Owls");
    cleared.logo_file.set("owls.png");
    cleared.create_logo(folder, false);
    cleared.clear_logo_images();
    EXPECT_EQ(cleared.get_logo_image(150, 150), nullptr);
}

// A new league's team lets go of its pictures once every file stands on
// the disk, and each size is read back from its own file; with a copy
// missing the pictures stay.
TEST_F(TeamLogoFiles, LogoLeftOnTheDiskIsReadBackFromItsFiles)
{
    const FOLDER &folder = *loaded.team_logos_folder;
    IMAGE full(150, 150);
    full.fill(0xFF224466, true);
    ASSERT_TRUE(full.save_png_file(folder, "owls.png"));
    ASSERT_TRUE(full.save_png_file(folder, "wide.png"));
    for (int16_t size : LOGO_SIZED_COPY_SIZES) {
        save_picture(folder, ("owls_" + std::to_string(size) + ".png").c_str(), size);
        if (size != 16)
            save_picture(folder, ("wide_" + std::to_string(size) + ".png").c_str(), size);
    }
    for (const char *logo_file : {"owls.png", "wide.png"}) {
        SCOPED_TRACE(logo_file);
        const bool is_whole = std::string(logo_file) == "owls.png";
        TEAM made("Riverton", "RIV", "Owls");
        made.logo_file.set(logo_file);
        auto drawn = std::make_unique<IMAGE>(150, 150);
        drawn->fill(0xFF224466, true);
        made.add_logo_image(std::move(drawn));
        // A blank picture has pixels of 0, while the 50 file on the disk is filled with
        // 0xFF336699. The pixel checked below therefore tells which of the two was served.
        made.add_logo_image(std::make_unique<IMAGE>(50, 50));   // blank: not the file's
        EXPECT_EQ(made.leave_logo_on_disk(), is_whole);
        // When the logo is left on the disk both cached pictures go, the full one and the 50 one.
        // When a copy is missing neither goes.
        EXPECT_EQ(made.logo_images.count(), is_whole ? 0 : 2);
        const IMAGE *large = made.get_logo_image(150, 150);
        ASSERT_NE(large, nullptr);
        EXPECT_EQ(large->get_pixel(7, 7), 0xFF224466u);
        const IMAGE *small = made.get_logo_image(50, 50);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->get_pixel(7, 7), is_whole ? 0xFF336699u : 0u);
    }
}

TEST_F(TeamLogoFiles, LoadedLeagueMakesOnlyChosenColoursOpaque)
{
    LEAGUE *league = add_league();
    add_sub_league(league, "A", "A", {"East"});
    TEAM *initial = add_team(league, 0, 0, "Initial");
    TEAM *chosen = add_team(league, 0, 0, "Chosen");
    // The top byte of these colours is 0, so they are fully clear until the load makes them
    // opaque.
    chosen->background_color_id = 0x00123456;
    chosen->text_color_id = 0x00FFFFFF;
    chosen->jersey_main_color_id = 0x00ABCDEF;
    loaded.logo_flag = 0;
    loaded.load_team_logos();
    // A team with nothing but initial colours keeps them as they are: 1 and 2 gain no opaque top
    // byte, and the jersey colour stays 0.
    EXPECT_EQ(initial->background_color_id, 1u);
    EXPECT_EQ(initial->third_color_id, 2u);
    EXPECT_EQ(initial->jersey_main_color_id, 0u);
    EXPECT_EQ(chosen->background_color_id, 0xFF123456u);
    // This colour was not set above, yet it turns opaque with the others of the team: the initial
    // 2 becomes 0xFF000002.
    EXPECT_EQ(chosen->third_color_id, 0xFF000002u);
    EXPECT_EQ(chosen->text_color_id, 0xFFFFFFFFu);
    EXPECT_EQ(chosen->jersey_main_color_id, 0xFFABCDEFu);
    // The cap colour was never set either. It takes over the team's background colour, already
    // opaque, instead of staying 0.
    EXPECT_EQ(chosen->ballcaps_main_color_id, 0xFF123456u);
}

} // namespace
