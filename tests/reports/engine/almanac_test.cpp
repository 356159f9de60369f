// almanac_test.cpp - a season's site moved into its almanac folder: the
// profiles, a cancelled run, a second run of the same year, the titled
// menu, and the standard images.
#include "reports/engine/almanac.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/reports_set.h"
#include "reports_set_fixture.h"

namespace {

using reports_set_fixture::ReportsSetFixture;
using reports_set_fixture::script;

constexpr uint32_t MENU_COLOUR = 0xFF203040;

class AlmanacTest : public ReportsSetFixture {
protected:
    AlmanacTest()
    {
        almanac_path = league.league_folder->native_path("news") + "/almanac_2031";
    }

    std::string almanac(const std::string &name) const { return almanac_path + "/" + name; }
    // The league folder's path is the same for every test of a run, and
    // earlier tests copy the standard images into it: a test of what a copy
    // leaves in place starts from an images folder without its names.
    void clear_league_images(std::initializer_list<const char *> names) const
    {
        for (const char *name : names)
            std::filesystem::remove_all(league.images_folder->native_path(name));
    }
    int32_t calls(int32_t key) const
    {
        const auto found = script().calls.find(key);
        return found == script().calls.end() ? 0 : found->second;
    }
    static std::string page_of(int32_t key, int32_t league_id)
    {
        // The scripted writer's name: the key, no history type, the league,
        // then the request's other fields at their defaults.
        return "k" + std::to_string(key) + "_t-1_" + std::to_string(league_id)
             + "_-1_-1_-1_-1_0_0_0_1_0_0_0_-1_-1_-1_-1_-1";
    }
    void write_menu(const char *name) const
    {
        IMAGE menu(200, 80);
        menu.fill(MENU_COLOUR, true);
        ASSERT_TRUE(menu.save_jpeg_file(*league.images_folder, name, 95, false));
    }

    std::string almanac_path;
};

// Roughly the colour: JPEG moves it a little.
bool is_menu_colour(uint32_t pixel)
{
    auto near = [](uint32_t a, uint32_t b) { return (a > b ? a - b : b - a) < 24; };
    return near(pixel >> 16 & 0xFF, MENU_COLOUR >> 16 & 0xFF) && near(pixel >> 8 & 0xFF, MENU_COLOUR >> 8 & 0xFF)
        && near(pixel & 0xFF, MENU_COLOUR & 0xFF);
}

}   // namespace

TEST_F(AlmanacTest, TheSecondProfileWritesLeaguePagesBoxScoresLogsAndDailyScoresOnly)
{
    const int32_t game = add_played_game(6, 1);
    add_news(6, 1);
    {
        REPORTS_SET set;
        set.make_season_almanac_set(ALMANAC_PROFILE_BOX_SCORES_AND_LOGS);
    }
    REPORTS_SET saved;
    ASSERT_TRUE(saved.load(ALMANAC_SET_NAME));
    EXPECT_EQ(saved.days, 0);
    EXPECT_EQ(saved.report_level, 0);
    EXPECT_EQ(saved.options->get_value(REPORT_KEY_RETIRED_PLAYERS), 0);
    EXPECT_EQ(saved.options->get_value(9), 1);
    const uint8_t expected[REPORTS_SET_FLAG_COUNT] = {0, 0, 0, 1, 1, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(saved.items.get(0)->flags, expected, REPORTS_SET_FLAG_COUNT), 0);

    generate_almanac_reports(2031);
    EXPECT_GT(calls(18), 0);
    EXPECT_GT(calls(27), 2);   // the daily scores
    EXPECT_EQ(calls(52) + calls(40) + calls(1) + calls(20), 0);
    EXPECT_EQ(script().requests.end(),
              std::find_if(script().requests.begin(), script().requests.end(),
                           [](const REPORT_PAGE_REQUEST &request) { return request.history_type >= 0; }));
    const std::string box = "game_box_" + std::to_string(game) + ".html";
    const std::string log_page = "k4_t-1_1_-1_-1_-1_" + std::to_string(game) + "_0_0_0_1_0_0_0_-1_-1_-1_-1_-1.html";
    EXPECT_TRUE(path_exists(almanac("box_scores/" + box)));
    EXPECT_TRUE(path_exists(league.box_scores_folder->native_path(box.c_str())));   // copied
    EXPECT_TRUE(path_exists(almanac("game_logs/" + log_page)));
    EXPECT_FALSE(path_exists(league.game_logs_folder->native_path(log_page.c_str())));   // moved
    EXPECT_TRUE(path_exists(almanac("styles.css")));
    EXPECT_TRUE(path_exists(almanac("leagues/" + page_of(18, 1) + ".html")));
    ASSERT_EQ(league.almanac_files.count(), 1);
    EXPECT_STREQ(league.almanac_files.get(0)->c_str(), "almanac_2031");
}

TEST_F(AlmanacTest, EscapeLeavesTheSiteAndMakesNoAlmanac)
{
    {
        REPORTS_SET set;
        set.make_season_almanac_set(ALMANAC_PROFILE_COMPLETE);
    }
    script().after = [](const REPORT_PAGE_REQUEST &request) {
        if (request.key == 18) {
            add_key_to_buffer(27);
            static_cast<HEADLESS_BACKEND *>(platform_backend())->advance_clock(400);
        }
    };
    generate_almanac_reports(2031);
    EXPECT_FALSE(path_exists(almanac_path));
    EXPECT_TRUE(path_exists(league.html_leagues_folder->native_path((page_of(18, 1) + ".html").c_str())));
    EXPECT_EQ(league.almanac_files.count(), 0);
}

TEST_F(AlmanacTest, TheSameYearAgainLeavesTheSecondRunsPages)
{
    {
        REPORTS_SET set;
        set.make_season_almanac_set(ALMANAC_PROFILE_BOX_SCORES_AND_LOGS);
    }
    generate_almanac_reports(2031);
    const std::string page = almanac("leagues/" + page_of(18, 1) + ".html");
    ASSERT_EQ(file_text(page), "page");
    script().after = [](const REPORT_PAGE_REQUEST &request) {
        if (const FOLDER *folder = report_code_folder('b'); folder && request.key == 18)
            write_file_text(folder->native_path((page_of(18, request.league_id) + ".html").c_str()), "second");
    };
    generate_almanac_reports(2031);
    EXPECT_EQ(file_text(page), "second");
}

TEST_F(AlmanacTest, TheMenuIsTitledWithTheAlmanacsYear)
{
    start_font_system();
    write_menu("menu.jpg");
    write_file_text(league.images_folder->native_path("star_gold.png"), "star");
    ASSERT_TRUE(prepare_almanac_folder(*league.images_folder, 2031));
    IMAGE stamped;
    FOLDER images;
    ASSERT_TRUE(images.set_from_existing_path((almanac_path + "/images").c_str()));
    ASSERT_TRUE(stamped.read_jpeg_file(images, "menu.jpg"));
    int32_t changed = 0;
    for (int16_t y = 48; y < 72; ++y)
        for (int16_t x = 10; x < 150; ++x)
            changed += is_menu_colour(stamped.get_pixel(x, y)) ? 0 : 1;
    EXPECT_GT(changed, 100);
    EXPECT_TRUE(is_menu_colour(stamped.get_pixel(190, 10)));
    EXPECT_TRUE(path_exists(almanac("images/star_gold.png")));
}

TEST_F(AlmanacTest, MenusAreStampedOnlyWhenThere)
{
    start_font_system();
    FOLDER empty;
    ASSERT_TRUE(empty.set_from_existing_path(league.html_temp_folder->path()));
    EXPECT_FALSE(write_menu_images(empty, "Almanac 2031"));
    write_menu("menu.jpg");
    EXPECT_TRUE(write_menu_images(*league.images_folder, "Almanac 2031"));
}

TEST(AlmanacImages, ImageNamesGoByTheirEndingInAnyCase)
{
    struct CASE {
        const char *name;
        bool is_image;
    };
    const CASE cases[] = {{"PHOTO.JPG", true}, {"a.jpeg", true}, {"logo.png", true}, {"x.gif", true},
                          {".png", false},     {"notes.txt", false}, {"png", false}, {nullptr, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name ? c.name : "null");
        EXPECT_EQ(is_image_file_name(c.name), c.is_image);
    }
}

TEST_F(AlmanacTest, ImagesAreCopiedOverOnlyWhenForced)
{
    clear_league_images({"star_gold.png", "bplogo.jpg"});
    FOLDER source;
    ASSERT_TRUE(source.set_from_existing_path(league.html_temp_folder->path()));
    write_file_text(source.native_path("star_gold.png"), "new star");
    write_file_text(source.native_path("bplogo.jpg"), "logo");
    write_file_text(league.images_folder->native_path("star_gold.png"), "mine");
    EXPECT_TRUE(copy_report_images(false, *league.images_folder, source));
    EXPECT_EQ(file_text(league.images_folder->native_path("star_gold.png")), "mine");
    EXPECT_EQ(file_text(league.images_folder->native_path("bplogo.jpg")), "logo");
    EXPECT_TRUE(copy_report_images(true, *league.images_folder, source));
    EXPECT_EQ(file_text(league.images_folder->native_path("star_gold.png")), "new star");
}

// The copies are synced together at the end: one that cannot be made (a
// folder in the way) still fails the whole, and leaves the others copied.
TEST_F(AlmanacTest, AnImageThatCannotBeCopiedFailsTheCopyingButNotTheOthers)
{
    clear_league_images({"star_gold.png", "bplogo.jpg"});
    FOLDER source;
    ASSERT_TRUE(source.set_from_existing_path(league.html_temp_folder->path()));
    write_file_text(source.native_path("star_gold.png"), "new star");
    write_file_text(source.native_path("bplogo.jpg"), "logo");
    FOLDER in_the_way;
    in_the_way.assign(*league.images_folder);
    ASSERT_TRUE(in_the_way.enter_subfolder("bplogo.jpg", true));
    EXPECT_FALSE(copy_report_images(true, *league.images_folder, source));
    EXPECT_EQ(file_text(league.images_folder->native_path("star_gold.png")), "new star");
}
