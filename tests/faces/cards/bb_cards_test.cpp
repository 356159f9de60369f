// bb_cards_test.cpp - baseball cards from picture templates: the template
// errors, the elements' order and conditions, the tokens, the text sizing,
// the template choice and file names, a card of the shipped set, and the
// scan that counts the card files.
#include "faces/cards/bb_cards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "faces/cards/picture_builder.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_records.h"

namespace fs = std::filesystem;

namespace {

// Opaque colours as alpha, red, green, blue from the top byte down. A pixel read back can be
// compared with them directly, and shifting it right by 24 gives its alpha, 0 where nothing was
// drawn.
constexpr uint32_t CARD_RED = 0xFFD02020u, CARD_BLUE = 0xFF2040D0u, CARD_GREEN = 0xFF20A040u;

// Gives each test its own home folder with two fonts, the shipped card set, a league and team 1,
// and a builder that reads templates and images from one folder and writes card.png to the
// league's card folder.
class BbCardsTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        install_headless_platform();
        reset_app_state();
        custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
        fs::create_directories(custom + "/fonts");
        // The font files must be in the custom folder before the records below load them from
        // $MYCUSTDATA/fonts.
        for (const char *font : {"vera.ttf", "DejaVuSans-Bold.ttf"})
            fs::copy_file(source_data_folder() + "/fonts/" + font, custom + "/fonts/" + font);
        start_font_system();
        init_current_skin();
        for (const char *font : {"vera", "DejaVuSans-Bold"}) {
            WM_DLX_FONT_INFO *record = current_skin->add_font();
            record->name = font;
            record->file_name = std::string(font) + ".ttf";
            record->folder = "$MYCUSTDATA/fonts";
            record->load();
        }
        current_skin->sort_lists();
        fs::create_directories(custom + "/bb_cards/templates");
        fs::copy(source_data_folder() + "/bb_cards/templates/kvrn13", custom + "/bb_cards/templates/kvrn13",
                 fs::copy_options::recursive);
        database.world = std::make_unique<WORLD>(&database);
        // The date is in July 2012 and the league's season is 2012 as well, which the year tokens
        // are checked against: "2012" in full and "12" in short.
        database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
        database.world->player_pictures_for = 0;
        database.world->coach_pictures_for = 0;
        for (const char *name : {"bb_cards", "team_logos", "hof", "person_pictures"}) {
            fs::create_directories(custom + "/league/" + name);
            auto folder = std::make_unique<FOLDER>();
            ASSERT_TRUE(folder->set_from_existing_path((custom + "/league/" + name).c_str()));
            // A std::string makes the comparisons below compare text, not pointers. The chained
            // conditional picks the database member itself, so the folder is moved straight into
            // it; a name that matches none of the first three lands in person_pictures_folder.
            const std::string key = name;
            (key == "bb_cards"     ? database.bb_cards_folder
             : key == "team_logos" ? database.team_logos_folder
             : key == "hof"        ? database.hof_images_folder
                                   : database.person_pictures_folder) = std::move(folder);
        }
        auto league = std::make_unique<LEAGUE>();
        // Id 1 ties the parts together: team 1 and the players from add_player carry the same
        // league_id.
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2012;
        league->name.set("Coast League");
        database.world->leagues.add(std::move(league));
        database.add_team(std::make_unique<TEAM>("Redford", "RF", "Foxes"));
        database.get_team(1)->league_id = 1;
        app_state.database = &database;
        builder.template_folder.set_path("$MYCUSTDATA/test_templates", true);
        // Images and templates share a folder, so a file saved by write_block can be named in an
        // element's content without a path.
        builder.images_folder.assign(builder.template_folder);
        builder.output_folder.assign(*database.bb_cards_folder);
        builder.output_file_name = "card.png";
    }
    void TearDown() override
    {
        // The database is a member and outlives TearDown, but the global pointer to it must be
        // gone before the next test builds its own.
        app_state.database = nullptr;
        free_current_skin();
        stop_font_system();
        reset_app_state();
    }

    // Adds a player to league 1 and returns a pointer that the database owns. Each name is stored
    // as a separate entry, and the names vector keeps these entries alive because the player is
    // handed bare pointers to them.
    PLAYER *add_player(const char *first, const char *last, int32_t team_id = 1)
    {
        auto player = std::make_unique<PLAYER>();
        // Walks the two names with a flag that tells first from last, so both entries are made by
        // the same steps.
        for (const auto &[text, is_first] : {std::pair{first, true}, std::pair{last, false}}) {
            auto name = std::make_unique<PERSON_NAME>();
            name->set_text(text);
            if (is_first)
                player->set_first_name_entry(name.get());
            else
                player->set_last_name_entry(name.get());
            names.push_back(std::move(name));
        }
        player->team_id = team_id;
        player->league_id = 1;
        player->position = 6;
        player->picture_state = 1;
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        return added;
    }
    // Overwrites a file of the same name, which lets a test run case after case through one t.xml.
    void write_template(const std::string &name, const std::string &body) const
    {
        std::ofstream(builder.template_folder.native_path(name.c_str())) << body;
    }
    // One flat colour over the whole square, so a single pixel inside it tells whether the block
    // was drawn and which one it is.
    void write_block(const char *name, uint32_t colour, int size = 10) const
    {
        IMAGE block(static_cast<int16_t>(size), static_cast<int16_t>(size));
        block.fill(colour, true);
        ASSERT_TRUE(block.save_png_file(builder.images_folder, name));
    }
    // Reads the builder's picture in memory, not the saved PNG, so it shows the latest
    // build_picture call.
    uint32_t pixel(int x, int y) const
    {
        return builder.picture.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
    int card_count_of(const char *file_name) const
    {
        return database.bb_cards_folder->file_exists(file_name) ? 1 : 0;
    }

    DATABASE database{"Cards.lg"};
    std::string custom;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    PICTURE_BUILDER builder;
};

} // namespace

TEST_F(BbCardsTest, TemplateFailuresNameWhatIsWrong)
{
    builder.player = add_player("Ann", "Bell");
    // Each case breaks one thing: a zero width, a negative height, a width over the limit, and a
    // valid size with no elements. The error names the dimension that failed.
    const struct {
        const char *body;
        const char *error;
    } cases[] = {
        {"<PICTURE width=\"0\" height=\"50\"><ELEMENT type=\"text\" content=\"x\"/></PICTURE>",
         "Invalid output image width value"},
        {"<PICTURE width=\"50\" height=\"-3\"><ELEMENT type=\"text\" content=\"x\"/></PICTURE>",
         "Invalid output image height value"},
        {"<PICTURE width=\"50000\" height=\"50\"><ELEMENT type=\"text\" content=\"x\"/></PICTURE>",
         "Invalid output image width value"},
        {"<PICTURE width=\"50\" height=\"50\"></PICTURE>", "No elements after parsing"},
    };
    for (const auto &c : cases) {
        write_template("t.xml", c.body);
        // Set again for each case because a build may change it: the fallback below replaces the
        // name with default.xml.
        builder.template_file_name = "t.xml";
        EXPECT_FALSE(builder.build_picture(nullptr, nullptr)) << c.body;
        EXPECT_EQ(builder.error_text, c.error) << c.body;
    }
    // No template at all: the name falls back to default.xml, which is
    // missing too.
    builder.template_file_name = "missing.xml";
    EXPECT_FALSE(builder.build_picture(nullptr, nullptr));
    EXPECT_EQ(builder.template_file_name, "default.xml");
    EXPECT_EQ(builder.error_text, "Parser failed");
    // A failed build must not count as a card, so five failures leave the count at 0.
    EXPECT_EQ(builder.player->bb_card_count, 0);
}

TEST_F(BbCardsTest, ElementsDrawInZorderByTeamFilterAndSafeImageNames)
{
    write_block("red.png", CARD_RED);
    write_block("blue.png", CARD_BLUE);
    write_block("green.png", CARD_GREEN);
    // This picture really exists where "../league/bb_cards/x.png" leads from the template folder.
    // If the builder followed that path a green block would appear, so an empty spot shows the
    // name was refused and not merely absent.
    IMAGE outside(10, 10);
    outside.fill(CARD_GREEN, true);
    ASSERT_TRUE(outside.save_png_file(*database.bb_cards_folder, "x.png"));
    VOND_STRING logo;
    database.get_team(1)->make_logo_file_name(&logo, true);
    std::string numbered = logo.c_str();
    // Puts "_2" in front of the extension, so a name such as logo.png becomes logo_2.png.
    // TEAM_LOGO_2 in the template asks for that numbered file.
    numbered.insert(numbered.rfind('.'), "_2");
    IMAGE team_logo(10, 10);
    team_logo.fill(CARD_BLUE, true);
    ASSERT_TRUE(team_logo.save_png_file(*database.team_logos_folder, numbered.c_str()));
    write_template("t.xml", R"(<PICTURE width="100" height="40">
        <ELEMENT type="image" content="red.png" x="0" y="0" zorder="5"/>
        <ELEMENT type="image" content="blue.png" x="0" y="0" zorder="1"/>
        <ELEMENT type="image" content="green.png" x="20" y="0" has_team="0"/>
        <ELEMENT type="image" content="green.png" x="40" y="0" filter="All-Star"/>
        <ELEMENT type="image" content="../league/bb_cards/x.png" x="60" y="0"/>
        <ELEMENT type="image" content="TEAM_LOGO_0" x="0" y="20"/>
        <ELEMENT type="image" content="TEAM_LOGO_1000" x="20" y="20"/>
        <ELEMENT type="image" content="TEAM_LOGO_2" x="40" y="20"/>
        </PICTURE>)");
    // The flags say which blocks must show. Team 1 with "All-Star" gets the filtered block and the
    // logo; team -1 with another text gets only the has_team="0" block, as there is no team to
    // take a logo from.
    struct CASE {
        int32_t team_id;
        const char *card_text;
        bool free_agent_block, filtered_block, logo;
    } cases[] = {{1, "All-Star", false, true, true}, {-1, "Batting Champion", true, false, false}};
    PLAYER *player = add_player("Ann", "Bell");
    builder.player = player;
    for (const CASE &c : cases) {
        builder.team_id = c.team_id;
        builder.card_text = c.card_text;
        builder.template_file_name = "t.xml";
        ASSERT_TRUE(builder.build_picture(nullptr, nullptr)) << builder.error_text;
        // Red stands first in the template but has zorder 5 against blue's 1, so red on top shows
        // that the order comes from zorder and not from the file.
        EXPECT_EQ(pixel(5, 5), CARD_RED) << "the higher zorder is drawn over the lower";
        EXPECT_EQ(pixel(25, 5) == CARD_GREEN, c.free_agent_block) << c.card_text;
        EXPECT_EQ(pixel(45, 5) == CARD_GREEN, c.filtered_block) << c.card_text;
        EXPECT_EQ(pixel(65, 5) >> 24, 0u) << "a name outside the images folder draws nothing";
        // TEAM_LOGO_0 and TEAM_LOGO_1000 have no logo file here; they leave their spots clear and
        // do not fail the build.
        EXPECT_EQ(pixel(5, 25) >> 24, 0u);
        EXPECT_EQ(pixel(25, 25) >> 24, 0u);
        EXPECT_EQ(pixel(45, 25) == CARD_BLUE, c.logo);
    }
    // The first card is new, the second replaces it.
    EXPECT_EQ(player->bb_card_count, 1);
}

// Template images are kept decoded between cards; a file rewritten, even at
// once and to the same size, or spoilt, is what the next card shows.
TEST_F(BbCardsTest, TemplateImagesKeptBetweenCardsFollowTheirFiles)
{
    builder.player = add_player("Ann", "Bell");
    write_template("t.xml", R"(<PICTURE width="20" height="10">
        <ELEMENT type="image" content="block.png" x="0" y="0"/>
        <ELEMENT type="image" content="BLOCK2.PNG" x="10" y="0"/>
        </PICTURE>)");
    // The second row repeats the first, so the kept images are used unchanged. The third changes
    // one file, the fourth spoils the first file, and the fifth makes it good again, which must
    // bring the block back.
    const struct {
        uint32_t first, second;   // 0: the file is spoilt
        uint32_t shown_first, shown_second;
    } cases[] = {{CARD_RED, CARD_BLUE, CARD_RED, CARD_BLUE},
                 {CARD_RED, CARD_BLUE, CARD_RED, CARD_BLUE},
                 {CARD_GREEN, CARD_BLUE, CARD_GREEN, CARD_BLUE},
                 {0, CARD_RED, 0, CARD_RED},
                 {CARD_BLUE, CARD_GREEN, CARD_BLUE, CARD_GREEN}};
    for (const auto &c : cases) {
        if (c.first)
            write_block("block.png", c.first);
        else
            std::ofstream(builder.images_folder.native_path("block.png"), std::ios::trunc) << "not a picture";
        write_block("BLOCK2.PNG", c.second);
        builder.template_file_name = "t.xml";
        ASSERT_TRUE(builder.build_picture(nullptr, nullptr)) << builder.error_text;
        // The blocks are 10 wide and stand at x 0 and 10, so x 5 falls in the first and x 15 in
        // the second.
        EXPECT_EQ(pixel(5, 5), c.shown_first);
        EXPECT_EQ(pixel(15, 5), c.shown_second);
    }
}

// A kept template picture is drawn as it is, while a filtered or scaled use
// works on a copy: neither shows in the plain use beside it, nor on the next
// card.
TEST_F(BbCardsTest, FilteredAndScaledUsesOfAKeptImageLeaveItAsItWas)
{
    builder.player = add_player("Ann", "Bell");
    write_block("block.png", CARD_RED);
    write_template("t.xml", R"(<PICTURE width="30" height="10">
        <ELEMENT type="image" content="block.png" x="0" y="0" trialpha_red="#20A040"/>
        <ELEMENT type="image" content="block.png" x="10" y="0" width="5" height="5"/>
        <ELEMENT type="image" content="block.png" x="20" y="0"/>
        </PICTURE>)");
    // The expected colour is worked out by running the same filter on one red pixel, so the test
    // doesn't depend on the filter's exact arithmetic. CARD_GREEN is the template's #20A040 with
    // full alpha.
    IMAGE filtered(1, 1);
    filtered.fill(CARD_RED, true);
    filtered.apply_colour_filter(CARD_GREEN, 0xFF000000u, 0xFF000000u, false);
    // Without a visible change by the filter, the checks below could not tell a filtered block
    // from a plain one.
    ASSERT_NE(filtered.get_pixel(0, 0), CARD_RED);
    // The second round starts from images kept by the first, so a filter or a resize that had
    // altered the kept picture would show there.
    for (int card = 0; card < 2; ++card) {
        builder.template_file_name = "t.xml";
        ASSERT_TRUE(builder.build_picture(nullptr, nullptr)) << builder.error_text;
        EXPECT_EQ(pixel(5, 5), filtered.get_pixel(0, 0)) << "card " << card;
        EXPECT_EQ(pixel(12, 2), CARD_RED) << "card " << card;
        // The scaled block covers x 10 to 14 and y 0 to 4. Point (17, 7) would be red at the full
        // 10 x 10 size, so 0 there shows that the scaling took place.
        EXPECT_EQ(pixel(17, 7), 0u) << "card " << card << ": scaled to 5 x 5";
        EXPECT_EQ(pixel(25, 5), CARD_RED) << "card " << card;
    }
}

TEST_F(BbCardsTest, TokensOfTheDateTheSeasonsAndThePerson)
{
    PLAYER *batter = add_player("Ann", "Bell");
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    // One season, 2011, with the game in 2012, so it is the player's SEASON1. There is no third
    // season, and SEASON3_AVG therefore becomes an empty text.
    line->year = 2011;
    line->team_id = 1;
    line->league_id = 1;
    line->level_id = 1;
    line->g = 12;
    line->ab = 40;
    line->h = 10;
    batter->batting_lines.add(std::move(line));
    builder.player = batter;
    builder.team_id = 1;
    // In the last two cases the input holds a backslash followed by n, not a line break. The pair
    // turns into a real line break, and three in a row shrink to one.
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"[%YEAR2]", "12"},
        {"[%YEAR]", "2012"},
        {"[%SEASON1_YEAR2]", "11"},
        {"[%SEASON1_G] games for [%SEASON1_TEAM]", "12 games for RF"},
        {"[%SEASON3_AVG]", ""},
        {"[%PERSON_NAME] of the [%TEAM_NICK]", "Ann Bell of the Foxes"},
        {"[%LEAGUE_NAME]", "Coast League"},
        {"one\\ntwo", "one\ntwo"},
        {"one\\n\\n\\ntwo", "one\ntwo"},
    };
    for (const auto &c : cases) {
        std::string text = c.text;
        replace_picture_tokens(&builder, &text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
    // A card leaves the totals its caller computed as they were.
    batter->batting_totals.hr = 77;
    write_template("t.xml", R"(<PICTURE width="40" height="20"><ELEMENT type="text" content="[%SEASON1_G]"
        font_name="vera" width="40" height="20"/></PICTURE>)");
    builder.template_file_name = "t.xml";
    ASSERT_TRUE(builder.build_picture(nullptr, nullptr)) << builder.error_text;
    EXPECT_EQ(batter->batting_totals.hr, 77);

    // A coach has no seasons: the token stays, so its element is not drawn.
    auto coach = std::make_unique<COACH>();
    COACH *added = coach.get();
    database.add_coach(std::move(coach));
    // The player is cleared so that the coach is the person the tokens are read from.
    builder.player = nullptr;
    builder.coach = added;
    std::string text = "[%SEASON3_AVG]";
    replace_picture_tokens(&builder, &text);
    // Compare the player above: a missing season gives an empty text there, while for a coach the
    // token itself stays in place.
    EXPECT_EQ(text, "[%SEASON3_AVG]");
}

TEST_F(BbCardsTest, TextSizingEndsAndAMissingFontFallsBack)
{
    const int vera = picture_text_font(&builder, "vera");
    ASSERT_GE(vera, 0);
    // An unknown font gives the index of vera instead of a failure, and error_text is where the
    // caller can see that the fallback was used.
    EXPECT_EQ(picture_text_font(&builder, "No Such Font"), vera);
    EXPECT_EQ(builder.error_text, "Font not found: No Such Font");
    // Each case starts at size and must end between smallest and largest. SHRINK goes down from 40
    // and must not end above 28, FIT goes up from 10 to 28, and empty text must not loop. A box of
    // 0 x 0 can't be met by any size, so the search has to stop at 1.
    const struct {
        const char *text;
        int32_t align, width, height, size;
        int32_t largest, smallest;
    } cases[] = {
        {"A rather long player name", PICTURE_ALIGN_SHRINK, 100, 40, 40, 28, 1},
        {"Bo", PICTURE_ALIGN_FIT, 200, 40, 10, 28, 28},   // grows to the largest size, no further
        {"", PICTURE_ALIGN_SHRINK, 100, 40, 40, 28, 28},   // an empty text ends at once
        {"", PICTURE_ALIGN_FIT, 100, 40, 10, 10, 10},
        {"Wide", PICTURE_ALIGN_SHRINK, 0, 0, 20, 1, 1},   // no size meets the box: ends at 1
    };
    for (const auto &c : cases) {
        // Both sizes start equal and are changed through the pointers; the check that they stay
        // equal guards the letters' proportions.
        int32_t x = c.size, y = c.size;
        fit_picture_text(vera, c.text, c.align, c.width, c.height, &x, &y);
        EXPECT_LE(x, c.largest) << c.text;
        EXPECT_GE(x, c.smallest) << c.text;
        EXPECT_EQ(x, y);
        // The width is measured only where a fit is possible: an empty text has nothing to
        // measure, and a box of width 0 ends at size 1 without fitting.
        if (c.align == PICTURE_ALIGN_SHRINK && *c.text && c.width > 0) {
            EXPECT_LE(text_width(false, nullptr, vera, x, y, c.text), c.width) << c.text;
        }
    }
    // str_length cuts the text: "ABCDEFGH" cut to 3 draws as "ABC" does.
    builder.player = add_player("Ann", "Bell");
    IMAGE first;
    for (const char *element : {R"(content="ABCDEFGH" str_length="3")", R"(content="ABC")"}) {
        write_template("t.xml", std::string("<PICTURE width=\"120\" height=\"30\"><ELEMENT type=\"text\" ")
                                    + element + " font_name=\"vera\" font_x_size=\"16\" font_y_size=\"16\" "
                                    "width=\"120\" height=\"30\"/></PICTURE>");
        builder.template_file_name = "t.xml";
        ASSERT_TRUE(builder.build_picture(nullptr, nullptr)) << builder.error_text;
        // The first round only stores its picture, for the second round to be compared with pixel
        // by pixel.
        if (!first.has_pixels()) {
            first.copy(&builder.picture);
            continue;
        }
        int differing = 0, drawn = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) {
                // The comparison gives 0 or 1, so adding it counts the differing pixels.
                differing += first.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != pixel(x, y);
                drawn += pixel(x, y) >> 24 != 0;
            }
        EXPECT_EQ(differing, 0);
        // Two blank pictures would also be equal, so some drawn pixels are required as well.
        EXPECT_GT(drawn, 20);
    }
}

TEST_F(BbCardsTest, TemplateChoiceByYearKindDefaultAndExactNames)
{
    FOLDER folder("$MYCUSTDATA/choice", true);
    // Empties the folder before writing the named files, so each group of checks sees exactly the
    // files it lists. The content doesn't matter, as only names are compared.
    auto files = [&](std::initializer_list<const char *> names) {
        for (const auto &entry : fs::directory_iterator(folder.native_path("")))
            fs::remove(entry.path());
        for (const char *name : names)
            std::ofstream(folder.native_path(name)) << "<PICTURE/>";
    };
    files({"b_2012.xml", "b_201.xml", "b.xml"});
    // The search goes from the narrowest name to the widest: the full year, then its first three
    // digits, then no year. 2015 has no b_2015.xml and takes b_201.xml; 2020 matches neither
    // b_2020.xml nor b_202.xml and takes b.xml.
    EXPECT_EQ(choose_card_template(folder, 2012, "b", nullptr, false), "b_2012.xml");
    EXPECT_EQ(choose_card_template(folder, 2015, "b", nullptr, false), "b_201.xml");
    EXPECT_EQ(choose_card_template(folder, 2020, "b", nullptr, false), "b.xml");
    EXPECT_EQ(choose_card_template(folder, 2012, "b", nullptr, true), "b.xml") << "exact names first";
    EXPECT_EQ(choose_card_template(folder, 2012, " b ", nullptr, false), "b_2012.xml") << "trimmed";
    files({"hitter_award.xml", "default_2012.xml"});
    // The card's own name has no file, so the kind given as the fourth argument is tried next.
    // When that has none either, as with pitcher_award, the default templates follow, again with
    // the year first.
    EXPECT_EQ(choose_card_template(folder, 2012, "Batting_Champion", "hitter_award", false), "hitter_award.xml");
    EXPECT_EQ(choose_card_template(folder, 2012, "Batting_Champion", "pitcher_award", false), "default_2012.xml");
    files({"default_201.xml", "default.xml"});
    EXPECT_EQ(choose_card_template(folder, 2012, "x", nullptr, false), "default_201.xml");
    files({});
    // The name is returned even when the folder is empty, so a result doesn't prove that the file
    // exists; opening it is where a missing default shows.
    EXPECT_EQ(choose_card_template(folder, 2012, "x", nullptr, false), "default.xml");
    // A name with path parts is not used even when exact names come first; the choice falls to the
    // default.
    EXPECT_EQ(choose_card_template(folder, 2012, "../../x", nullptr, true), "default.xml");

    EXPECT_EQ(card_file_name("first_last", 2012, "All-Star"), "first_last_2012_all-star.png");
    EXPECT_EQ(card_file_name("first_last", 2012, ""), "first_last_2012.png");
    // The text is put in lower case, and colon, blank and slash each become an underscore. "MVP:
    // League/Top" thus gets two underscores after mvp, one for the colon and one for the blank.
    EXPECT_EQ(card_file_name("first_last", 2012, "MVP: League/Top"), "first_last_2012_mvp__league_top.png");
    // Dots are kept, but with the slash replaced the result is a single file name and no longer a
    // path.
    EXPECT_EQ(card_file_name("a", 2012, "../up"), "a_2012_.._up.png");
}

TEST_F(BbCardsTest, AnAllStarCardOfTheShippedSet)
{
    PLAYER *player = add_player("First", "Last");
    player->uniform_number = 12;
    // The switch is tested first, while the folder has no such card, so a file found here could
    // only come from this call.
    database.bb_cards_enabled = 0;
    create_bb_card(2012, player, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr);
    EXPECT_FALSE(database.bb_cards_folder->file_exists("first_last_2012_all-star.png")) << "cards are off";
    database.bb_cards_enabled = 1;
    create_bb_card(2012, player, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr);
    ASSERT_TRUE(database.bb_cards_folder->file_exists("first_last_2012_all-star.png"));
    EXPECT_EQ(player->bb_card_count, 1);
    create_bb_card(2012, player, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr);
    EXPECT_EQ(player->bb_card_count, 1) << "the same card written again is no new card";

    const std::string path = database.bb_cards_folder->native_path("first_last_2012_all-star.png");
    // Python with PIL gives a second reading of the PNG, independent of the game's own image code.
    // Where it isn't installed, this check is left out and the comparison below still runs.
    if (std::system("/usr/bin/python3 -c 'import PIL' 2>/dev/null") == 0) {
        // The command exits with 0 when size and mode both match and with 1 otherwise, which
        // std::system passes back as zero or nonzero.
        const std::string check = "/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + path
                                + "'); raise SystemExit(0 if (i.size, i.mode) == ((250, 350), 'RGBA') else 1)\"";
        EXPECT_EQ(std::system(check.c_str()), 0) << "a 250 x 350 RGBA PNG";
    }
    IMAGE card, reference;
    ASSERT_TRUE(card.load_file(*database.bb_cards_folder, "first_last_2012_all-star.png"));
    FOLDER data;
    ASSERT_TRUE(data.set_from_existing_path((std::string(KVRN_TEST_DATA_DIR) + "/faces/data").c_str()));
    ASSERT_TRUE(reference.load_file(data, "all_star_card.png"));
    // Equal sizes are required before the loop, since it reads both pictures at the same
    // coordinates.
    ASSERT_EQ(card.width, reference.width);
    ASSERT_EQ(card.height, reference.height);
    int64_t difference = 0;
    for (int y = 0; y < card.height; ++y)
        for (int x = 0; x < card.width; ++x) {
            const uint32_t a = card.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
            const uint32_t b = reference.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
            // Takes the four bytes of the pixel in turn and adds up their distances. They are
            // widened to int first, because an unsigned subtraction would wrap when b is the
            // larger.
            for (int shift = 0; shift < 32; shift += 8)
                difference += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
        }
    // An integer division, so the limit means a total below 3 times the pixel count. For 250 x 350
    // = 87500 pixels the sum over all channels must stay under 262500, which allows small drawing
    // differences but not a missing element.
    EXPECT_LT(difference / (card.width * card.height), 3) << "mean difference per pixel";
}

// A set of the user's own, made here in the card template format, is the
// one the setting names: its template and images draw the card, whatever
// the shipped set holds. A set named to reach out of the templates folder
// makes no card.
TEST_F(BbCardsTest, ACardSetOfTheUsersOwnIsReadFromItsFolder)
{
    const std::string set = custom + "/bb_cards/templates/my_set";
    fs::create_directories(set + "/images");
    IMAGE block(20, 20);
    block.fill(CARD_GREEN, true);
    FOLDER images;
    ASSERT_TRUE(images.set_from_existing_path((set + "/images").c_str()));
    ASSERT_TRUE(block.save_png_file(images, "field.png"));
    // The set has no rookie_award template, so the card asked for below has to fall back to this
    // default.xml.
    std::ofstream(set + "/default.xml") << R"(<PICTURE width="60" height="80">
        <ELEMENT type="image" content="field.png" x="10" y="10"/>
        </PICTURE>)";
    PLAYER *player = add_player("Own", "Set");
    database.bb_cards_enabled = 1;
    app_state.config.set_text_for_run("bb_cards_template_set", "my_set");
    create_bb_card(2012, player, nullptr, nullptr, "", "rookie_award", nullptr, false, nullptr, nullptr);
    IMAGE card;
    // The card text is empty, so the file name ends after the year.
    ASSERT_TRUE(card.load_file(*database.bb_cards_folder, "own_set_2012.png"));
    EXPECT_EQ(card.width, 60);
    EXPECT_EQ(card.height, 80);
    // The 20 x 20 block stands at (10, 10) and covers 10 to 29 both ways: (15, 15) lies inside it
    // and (5, 5) outside.
    EXPECT_EQ(card.get_pixel(15, 15), CARD_GREEN);
    EXPECT_EQ(card.get_pixel(5, 5) >> 24, 0u) << "only what the set's template draws";

    // The earlier card must go first, or the check that no card was made would find the old file.
    fs::remove(database.bb_cards_folder->native_path("own_set_2012.png"));
    // This path leads to the very set that worked above, so the missing card is due to the form of
    // the name and not to a missing folder.
    app_state.config.set_text_for_run("bb_cards_template_set", "../templates/my_set");
    create_bb_card(2012, player, nullptr, nullptr, "", nullptr, nullptr, false, nullptr, nullptr);
    EXPECT_FALSE(database.bb_cards_folder->file_exists("own_set_2012.png"));
    app_state.config.set_text_for_run("bb_cards_template_set", "kvrn13");
}

TEST_F(BbCardsTest, TheScanCountsCardsBelowTheLimitInBothFolders)
{
    PLAYER *plain = add_player("First", "Last");
    // Blanks and dots drop out of the file name: "A. B." and "Cde Fgh" give ab_cdefgh, which the
    // scan must match to this player.
    PLAYER *dotted = add_player("A. B.", "Cde Fgh");
    IMAGE card(4, 4);
    card.fill(CARD_RED, true);
    ASSERT_TRUE(card.save_png_file(*database.bb_cards_folder, "first_last_2012_all-star.png"));
    ASSERT_TRUE(card.save_png_file(*database.bb_cards_folder, "ab_cdefgh_2012.png"));
    // This card matches no player and the next has no year; the scan must pass over both without
    // changing a count.
    ASSERT_TRUE(card.save_png_file(*database.bb_cards_folder, "nobody_here_2012.png"));
    ASSERT_TRUE(card.save_png_file(*database.bb_cards_folder, "first_last_.png"));
    // A card counts when its year is below the limit: the 2012 cards don't count at 2012 but do at
    // 2013. A limit of -1 counts every year.
    const struct {
        int32_t limit;
        int16_t expected;
    } cases[] = {{2012, 0}, {2013, 1}, {-1, 1}};
    for (const auto &c : cases) {
        // Each scan sets the counts afresh. If it added to the old ones, the third case would give
        // 2 and not 1.
        scan_bb_card_files(c.limit);
        EXPECT_EQ(plain->bb_card_count, c.expected) << c.limit;
        EXPECT_EQ(dotted->bb_card_count, c.expected) << "names with blanks and dots, limit " << c.limit;
    }
    // A card the user keeps is copied into the league and counted in both.
    FOLDER user("$MYCUSTDATA/bb_cards", true);
    ASSERT_TRUE(card.save_png_file(user, "first_last_2011_mvp.png"));
    scan_bb_card_files(-1);
    EXPECT_TRUE(database.bb_cards_folder->file_exists("first_last_2011_mvp.png"));
    // One from the 2012 card in the league folder, plus two from the 2011 card, which now lies in
    // both the user's folder and the league's.
    EXPECT_EQ(plain->bb_card_count, 3);
    // The files are all still there, so a count of 0 shows that the scan clears a deleted player's
    // count and then gives him no cards.
    plain->deleted = 1;
    scan_bb_card_files(-1);
    EXPECT_EQ(plain->bb_card_count, 0);
}
