// team_logos_test.cpp - supplied logos found and installed with the colours
// of their names, sized copies, and generated logos with and without
// templates and fonts.
#include "setup/world/team_logos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "platform/font.h"
#include "platform/image.h"
#include "support/loaded_league.h"
#include "support/source_data.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

namespace fs = std::filesystem;

// Covers how a team's or league's logo picture is found, renamed, copied to the smaller sizes or
// drawn from scratch. The fixture points the loaded database's two logo folders at directories
// under the custom data root and names its team Riverton Hawks, which is why riverton_hawks is the
// file name looked for. A test puts pictures in the user's folder or the game's folder, calls the
// code, then reads back the files and the team's fields. Tests that need lettering must call
// load_default_skin first, since without it there is no font; the destructor frees that skin.
class TeamLogos : public LoadedLeagueFixture {
protected:
    TeamLogos()
    {
        // A fixed seed makes the random choices repeat from run to run, so a failure can be
        // reproduced.
        set_game_random_seed(139);
        loaded.team_logos_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/team_logos", true);
        loaded.league_logos_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/league_logos", true);
        team.name.set("Riverton");
        team.nickname.set("Hawks");
        team.abbr.set("RIV");
    }
    ~TeamLogos() override { free_current_skin(); }

    // The shipped default skin with its fonts, compiled in the test home.
    void load_default_skin()
    {
        // The assertions below need a void function, and a failed one leaves this helper, not the
        // test that called it. The folder must be built and made the $MYAPPDATA root before the
        // font system and the skin start.
        const std::string installed = home.path() + "/installed";
        fs::create_directories(installed + "/skins");
        copy_skin_sources(installed + "/skins/default");
        // The fonts are linked, not copied, while the skin sources are copied, so building the
        // skin works on the test's own files.
        fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
        FOLDER installed_folder;
        ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
        set_custom_folder_root("$MYAPPDATA", installed_folder);
        start_font_system();
        ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    }

    // Call it once per test: fs::copy_file without options throws when the target is already
    // there.
    static void install_templates()
    {
        const FOLDER templates("$MYCUSTDATA/logo_templates", true);
        for (const auto &entry : fs::directory_iterator(source_data_folder() + "/logo_templates"))
            fs::copy_file(entry.path(), templates.native_path(entry.path().filename().c_str()));
    }

    static void save_picture(const FOLDER &folder, const char *name, int16_t width, int16_t height)
    {
        IMAGE picture(width, height);
        picture.fill(0xFF336699, true);
        ASSERT_TRUE(picture.save_png_file(folder, name));
    }

    // Writes at the full logo size, so a template made here covers the whole logo with one flat
    // colour.
    static void save_picture_filled(const FOLDER &folder, const char *name, uint32_t colour)
    {
        IMAGE picture(LOGO_SIZE, LOGO_SIZE);
        picture.fill(colour, true);
        ASSERT_TRUE(picture.save_png_file(folder, name));
    }

    static FOLDER custom() { return FOLDER("$MYCUSTDATA/logos", true); }

    // A picture that can't be loaded gives 0, so comparing with the wanted width catches a missing
    // file as well as a wrong size.
    static int16_t stored_width(const FOLDER &folder, const char *name)
    {
        IMAGE picture;
        return picture.load_file(folder, name) ? picture.width : 0;
    }

    // Handed to the logo functions by pointer and not added to the loaded league; the test of the
    // logo pass makes its own teams.
    TEAM team;
};

TEST_F(TeamLogos, SuppliedLogoIsInstalledWithTheColoursOfItsName)
{
    save_picture(custom(), "riverton_hawks_cc0000_002244.png", 150, 150);
    ASSERT_TRUE(find_team_logo(&loaded, &team, false));
    EXPECT_STREQ("riverton_hawks.png", team.logo_file.c_str());
    // The first colour of the name becomes the background and the second the text colour, each
    // with full alpha: cc0000 is stored as 0xFFCC0000.
    EXPECT_EQ(0xFFCC0000u, team.background_color_id);
    EXPECT_EQ(0xFF002244u, team.text_color_id);
    const FOLDER &logos = *loaded.team_logos_folder;
    // The installed name is built from the team's name and nickname, so the colour tokens are gone
    // from it.
    EXPECT_TRUE(logos.file_exists("riverton_hawks.png"));
    EXPECT_TRUE(custom().file_exists("riverton_hawks_cc0000_002244.png"));   // copied, not moved
    for (int16_t size : LOGO_SIZES) {
        const std::string name = "riverton_hawks_" + std::to_string(size) + ".png";
        SCOPED_TRACE(name);
        EXPECT_EQ(size, stored_width(logos, name.c_str()));
    }
    // The team's picture cache holds the full-size logo plus one picture for each entry of
    // LOGO_SIZES.
    EXPECT_EQ(1 + static_cast<int>(std::size(LOGO_SIZES)), team.logo_images.count());
}

TEST_F(TeamLogos, ColourTokensOfFileNames)
{
    // Six characters are read as hex digits and nine as three decimal parts: 255000000 is 255, 0,
    // 0 and so 0xFFFF0000. Five digits fit neither form. In facade_x the first token is taken too,
    // though no underscore stands before it, because its letters are all hex digits.
    const struct {
        const char *name;
        std::vector<uint32_t> colours;
    } cases[] = {
        {"riverton_hawks_cc0000_002244.png", {0xFFCC0000, 0xFF002244}},
        {"x_255000000.png", {0xFFFF0000}},
        {"x_256000000_00ff00.png", {0xFF00FF00}},   // 256 is no colour and takes no slot
        {"x_12345.png", {}},
        {"facade_x.png", {0xFFFACADE}},
        {"x_0000ff", {}},                            // the last character ends the last token only
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        uint32_t colours[8] = {};
        // The count returned says how many slots are filled; the vector is built from those alone,
        // so an entry without colours compares with an empty list.
        const int count = read_logo_name_colours(entry.name, colours, 8);
        EXPECT_EQ(entry.colours, std::vector<uint32_t>(colours, colours + count));
    }
}

TEST_F(TeamLogos, LargePictureIsStoredAt150)
{
    save_picture(custom(), "riverton_hawks.png", 300, 200);
    ASSERT_TRUE(find_team_logo(&loaded, &team, true));
    // Width 300 comes down to 150 in the stored file, not just in memory, since the width is read
    // back from disk.
    EXPECT_EQ(150, stored_width(*loaded.team_logos_folder, "riverton_hawks.png"));
}

TEST_F(TeamLogos, SizedCopiesAndEmptyNicknamesFindNothing)
{
    save_picture(*loaded.team_logos_folder, "riverton_hawks_60.png", 60, 60);
    // The size suffix marks a copy made from a logo. Were it accepted as a source, a 60 pixel
    // picture would become the team's full logo.
    EXPECT_FALSE(find_team_logo(&loaded, &team, false));
    loaded.team_logos_folder->delete_file("riverton_hawks_60.png");

    // Without a nickname the search ends in the first folder.
    team.nickname.set("");
    save_picture(custom(), "riverton.png", 150, 150);
    EXPECT_FALSE(find_team_logo(&loaded, &team, false));
}

TEST_F(TeamLogos, GameFolderLogoIsRenamedToItsCanonicalName)
{
    // The match ignores case and allows extra text after the nickname. In the game's own folder
    // the file is renamed, where one from the user's folder is copied.
    save_picture(*loaded.team_logos_folder, "Riverton_Hawks_Old.png", 150, 150);
    ASSERT_TRUE(find_team_logo(&loaded, &team, false));
    EXPECT_TRUE(loaded.team_logos_folder->file_exists("riverton_hawks.png"));
    EXPECT_FALSE(loaded.team_logos_folder->file_exists("Riverton_Hawks_Old.png"));
}

TEST_F(TeamLogos, WithoutTemplatesTheDiscsAreDrawn)
{
    // Both colours are set beforehand so that the pixels sampled below have known values.
    team.background_color_id = 0xFF102080;
    team.text_color_id = 0xFFE0C020;
    ASSERT_TRUE(create_random_team_logo(&loaded, &team));
    EXPECT_STREQ("riverton_hawks.png", team.logo_file.c_str());
    IMAGE logo;
    ASSERT_TRUE(logo.load_file(*loaded.team_logos_folder, "riverton_hawks.png"));
    ASSERT_EQ(150, logo.width);
    // The corner lies about 106 pixels from the centre at 75, 75, well beyond the largest disc.
    EXPECT_EQ(0u, logo.get_pixel(0, 0) >> 24);                   // outside: transparent
    // Row 3 is 72 pixels above the centre and falls on the outermost rim, which is drawn in white
    // or in silver, so both are accepted. Row 7, at 68 pixels, is already on the ring inside it.
    const uint32_t outer = logo.get_pixel(75, 75 - 72);
    EXPECT_TRUE(outer == 0xFFFFFFFF || outer == 0xFFC0C0C0) << std::hex << outer;
    EXPECT_EQ(0xFFE0C020u, logo.get_pixel(75, 75 - 68));         // ring: text colour
    EXPECT_EQ(0xFF102080u, logo.get_pixel(75, 75 + 50));         // inside: background
    EXPECT_TRUE(loaded.team_logos_folder->file_exists("riverton_hawks_16.png"));
}

TEST_F(TeamLogos, WithoutAFontNothingIsSaved)
{
    // Templates are present but no font system was started, so the missing font alone is what
    // stops both logos.
    install_templates();
    LEAGUE league;
    league.name.set("Fictional Baseball League");
    league.abbr.set("FBL");
    EXPECT_FALSE(create_random_league_logo(&loaded, &league));
    EXPECT_FALSE(create_random_team_logo(&loaded, &team));
    EXPECT_FALSE(loaded.team_logos_folder->file_exists("riverton_hawks.png"));
    EXPECT_TRUE(league.logo_file.is_empty());
}

TEST_F(TeamLogos, GeneratedLogosWithTemplatesAndFonts)
{
    load_default_skin();
    install_templates();
    const uint8_t font = get_skin_font_id("amaze");
    // 255 is the answer for a font the skin doesn't have.
    ASSERT_NE(255, font);
    // The size grows in steps of ten until the text is at least 100 wide. The next two checks pin
    // it from both sides: wide enough at this size, too narrow at ten less.
    const int league_size = league_logo_text_size(font, "FB");
    EXPECT_GE(text_width(false, nullptr, font, league_size, league_size, "FB"), 100);
    EXPECT_LT(text_width(false, nullptr, font, league_size - 10, league_size - 10, "FB"), 100);
    EXPECT_EQ(0, league_size % 10);
    EXPECT_EQ(100, team_logo_text_size(font, "R"));
    EXPECT_EQ(150, league_logo_text_size(font, ""));   // an empty text stops growing

    LEAGUE league;
    league.name.set("Fictional Baseball League");
    league.abbr.set("FBL");
    ASSERT_TRUE(create_random_league_logo(&loaded, &league));
    EXPECT_STREQ("fictional_baseball_league.png", league.logo_file.c_str());
    EXPECT_NE(0u, league.get_background_color());
    for (int draw = 0; draw < 6; ++draw) {
        // White and dark blue backgrounds take turns under black text. The rounds share one file
        // name, so from the second on a logo of that name already exists and has to be replaced.
        team.background_color_id = draw % 2 ? 0xFFFFFFFF : 0xFF102080;
        team.text_color_id = 0xFF000000;
        ASSERT_TRUE(create_random_team_logo(&loaded, &team));
    }
}

// The template's decoding is kept between teams: each logo recolours its
// own copy, and a template rewritten is read as it now is.
TEST_F(TeamLogos, TemplateReadAsTheFileIsForEveryLogo)
{
    load_default_skin();
    const FOLDER templates("$MYCUSTDATA/logo_templates", true);
    team.background_color_id = 0xFF102080;
    team.text_color_id = 0xFF000000;
    // Passing 0 leaves the template file as it is, so the next logo can come from the kept
    // decoding.
    const auto logo_with = [&](uint32_t template_colour, IMAGE *logo) {
        if (template_colour != 0)
            save_picture_filled(templates, "team_logo_only.png", template_colour);
        // Seeding again before each logo repeats the random choices, which leaves the template as
        // the one thing that can change the result.
        set_game_random_seed(139);
        EXPECT_TRUE(create_random_team_logo(&loaded, &team));
        EXPECT_TRUE(logo->load_file(*loaded.team_logos_folder, "riverton_hawks.png"));
    };
    IMAGE first, again, rewritten;
    logo_with(0xFFFF0000, &first);
    logo_with(0, &again);
    ASSERT_EQ(first.width, again.width);
    ASSERT_EQ(first.height, again.height);
    // Had the first logo recoloured the kept picture itself, the second would start from changed
    // pixels and differ somewhere here.
    for (int16_t y = 0; y < first.height; ++y)
        for (int16_t x = 0; x < first.width; ++x)
            ASSERT_EQ(first.get_pixel(x, y), again.get_pixel(x, y)) << "at " << x << "," << y;
    logo_with(0xFF0000FF, &rewritten);
    EXPECT_NE(first.get_pixel(0, 0), rewritten.get_pixel(0, 0));
}

TEST_F(TeamLogos, WriteProtectedLogoKeepsTheOldFile)
{
    load_default_skin();
    LEAGUE league;
    league.name.set("FBL");
    league.abbr.set("FBL");
    league.league_value_v16_a = 0xFF102080;
    league.league_value_v16_b = 0xFFFFFFFF;
    league.logo_file.set("old.png");
    // A folder of the logo's name can never be deleted as a file.
    fs::create_directory(loaded.league_logos_folder->native_path("fbl.png"));
    // Static, because a lambda without captures can still reach it; it is cleared since a static
    // outlives one run of the test.
    static std::string shown;
    shown.clear();
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *details) {
        shown += std::string(text) + " | " + details;
    });
    EXPECT_FALSE(create_random_league_logo(&loaded, &league));
    // Taken away before the checks, so that messages from later tests don't land in this string.
    set_message_box_presenter(nullptr);
    EXPECT_EQ("DATABASE::create_random_league_logo - could not save league logo, the target file already exists "
              "and seems to be write-protected! | fbl.png",
              shown);
    // The league goes on naming its old logo, since the new one was never written.
    EXPECT_STREQ("old.png", league.logo_file.c_str());
}

TEST_F(TeamLogos, WriteLogoFilesNeedsAPictureAndAKnownKind)
{
    const FOLDER &logos = *loaded.team_logos_folder;
    OWNED_PTRARRAY<IMAGE> cache;
    EXPECT_FALSE(write_logo_files(&loaded, logos, "a.png", nullptr, &cache, false));
    IMAGE picture(150, 150);
    EXPECT_FALSE(write_logo_files(&loaded, logos, "a.gif", &picture, &cache, false));
    // The extension decides the outcome: the same picture is refused as .gif and written as .jpg,
    // with the sized copies keeping that extension.
    EXPECT_TRUE(write_logo_files(&loaded, logos, "a.jpg", &picture, &cache, false));
    EXPECT_TRUE(logos.file_exists("a_25.jpg"));
    // Takes the name of the full-size file and removes the copies made from it, such as a_25.jpg.
    EXPECT_TRUE(delete_sized_logo_files("a.jpg", logos));
    EXPECT_FALSE(logos.file_exists("a_25.jpg"));
    // Comes last because writing needs this pointer set, even though the database is also passed
    // in.
    app_state.database = nullptr;
    EXPECT_FALSE(write_logo_files(&loaded, logos, "a.png", &picture, &cache, false));
}

TEST_F(TeamLogos, LogoPassWithOnlyNewColoursOnlyTheTeamsThatAsk)
{
    LEAGUE *league = add_league();
    league->name.set("FBL");
    league->abbr.set("FBL");
    add_sub_league(league, "", "", {"One"});
    TEAM *asking = add_team(league, 0, 0, "Asking");
    TEAM *settled = add_team(league, 0, 0, "Settled");
    TEAM *removed = add_team(league, 0, 0, "Removed");
    // Gives 1 to the asking and the removed team and 0 to the settled one.
    for (TEAM *each : {asking, settled, removed})
        each->logo_needed = each != settled;
    removed->deleted = 1;
    create_team_logos(&loaded, true);
    EXPECT_EQ(0, asking->logo_needed);
    // 1 is the background value of a team whose colours were never chosen, so any other value
    // shows that the pass chose some.
    EXPECT_NE(1u, asking->background_color_id);
    EXPECT_FALSE(asking->logo_file.is_empty());
    EXPECT_EQ(1u, settled->background_color_id);   // still without colours
    // A deleted team is passed over, so its request stays set.
    EXPECT_EQ(1, removed->logo_needed);
}

}   // namespace
