// team_colors_test.cpp - team colours from nicknames: the colour words, the
// text colour lists, the uniform table, and teams that have colours.
#include "setup/world/team_colors.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/loaded_league.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_records.h"
#include "utilities/game_random.h"

namespace {

// A skin holding only the nineteen team colours: index i is 0xFF000000 + i + 1
// unless a case gives its own.
class TeamColors : public LoadedLeagueFixture {
protected:
    TeamColors()
    {
        set_game_random_seed(139);
        use_skin({});
    }
    ~TeamColors() override { free_current_skin(); }

    void use_skin(const std::map<int, uint32_t> &own)
    {
        free_current_skin();
        init_current_skin();
        for (int i = 0; i < TEAM_COLOUR_STYLE_COUNT; ++i) {
            WM_DLX_COLOUR_INFO *record = current_skin->add_colour();
            record->name = get_team_colour_style_name(i);
            const auto found = own.find(i);
            record->colour = found != own.end() ? found->second : colour(i);
        }
        current_skin->sort_lists();
    }

    static uint32_t colour(int index) { return 0xFF000000u + static_cast<uint32_t>(index) + 1; }

    static int index_of(uint32_t value) { return static_cast<int>(value - 0xFF000001u); }

    // The background colour indexes a nickname gives over many draws.
    std::set<int> backgrounds_of(const char *nickname)
    {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            TEAM team("Riverton", "RIV", nickname);
            set_team_colors_from_nickname(&team, &loaded);
            seen.insert(index_of(team.background_color_id));
        }
        return seen;
    }
};

enum : int { BLACK, WHITE, BLUE_1, BLUE_2, BLUE_3, CYAN_1, CYAN_2, GREEN_1, GREEN_2, PURPLE_1,
             RED_1, RED_2, RED_3, RED_4, ORANGE_1, YELLOW_1, YELLOW_2, GOLD_1, SILVER_1 };

TEST_F(TeamColors, NicknameWordsChooseTheBackground)
{
    std::set<int> every;
    for (int i = 0; i < TEAM_COLOUR_STYLE_COUNT; ++i)
        every.insert(i);
    const struct {
        const char *nickname;
        std::set<int> backgrounds;
    } cases[] = {
        {"Redbirds", {RED_1, RED_2, RED_3, RED_4}},
        {"Blue Jays", {BLUE_1, BLUE_2, BLUE_3}},
        {"Seals", {CYAN_1, CYAN_2}},
        {"Red and Blue", {RED_1, RED_2, RED_3, RED_4}},
        {"Purple Martins", {PURPLE_1}},
        {"red sox", every},
        {"", every},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.nickname);
        EXPECT_EQ(entry.backgrounds, backgrounds_of(entry.nickname));
    }
}

TEST_F(TeamColors, TextColoursComeFromTheBackgroundsList)
{
    const struct {
        int background;
        std::set<int> texts;
    } cases[] = {
        {WHITE, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1}},
        {YELLOW_1, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2}},
        {CYAN_2, {BLACK, WHITE, BLUE_1, YELLOW_1, YELLOW_2}},
        {RED_4, {BLACK, WHITE, BLUE_1, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.background);
        std::set<int> seen;
        int black = 0;
        for (int draw = 0; draw < 600; ++draw) {
            const int text = index_of(pick_team_text_color(colour(entry.background)));
            seen.insert(text);
            black += text == BLACK;
        }
        EXPECT_EQ(entry.texts, seen);
        if (entry.background == CYAN_2) {   // black stands twice in six
            EXPECT_GT(black, 150);
            EXPECT_LT(black, 250);
        }
    }
    EXPECT_EQ(colour(BLACK), pick_team_text_color(0xFF123456));   // no style's colour
}

TEST_F(TeamColors, EqualStylesTakeTheEarlierList)
{
    // GOLD_1 wears YELLOW_1's colour: the yellow list, which holds no
    // white, where gold's does.
    use_skin({{GOLD_1, colour(YELLOW_1)}});
    for (int draw = 0; draw < 200; ++draw)
        ASSERT_NE(colour(WHITE), pick_team_text_color(colour(YELLOW_1)));
}

TEST_F(TeamColors, ColouredTeamKeepsItsColoursButGetsNewUniforms)
{
    TEAM team("Riverton", "RIV", "Redbirds");
    team.background_color_id = 0xFF102030;
    team.text_color_id = 0xFF405060;
    team.third_color_id = 7;
    team.jersey_style = 5;
    set_team_colors_from_nickname(&team, &loaded);
    EXPECT_EQ(0xFF102030u, team.background_color_id);
    EXPECT_EQ(0xFF405060u, team.text_color_id);
    EXPECT_EQ(0xFF000007u, team.third_color_id);   // opaque, as a load gives it back
    EXPECT_EQ(-1, team.jersey_style);   // the face system gives no styles yet
    EXPECT_NE(0u, team.ballcaps_main_color_id);
    EXPECT_NE(0u, team.jersey_main_color_id);
}

// Whatever alpha the skin's colours carry, the chosen colours end opaque,
// as a load makes them: a league that plays on holds the colours a league
// loaded again holds. A team whose colours were never chosen keeps them.
TEST_F(TeamColors, ChosenColoursEndOpaqueAsALoadGivesThemBack)
{
    std::map<int, uint32_t> transparent;
    for (int i = 0; i < TEAM_COLOUR_STYLE_COUNT; ++i)
        transparent[i] = 0x00102030u + static_cast<uint32_t>(i);
    use_skin(transparent);
    for (int draw = 0; draw < 20; ++draw) {
        TEAM team("Riverton", "RIV", draw % 2 ? "Redbirds" : "");
        set_team_colors_from_nickname(&team, &loaded);
        for (uint32_t colour : {team.background_color_id, team.third_color_id, team.text_color_id,
                                team.ballcaps_main_color_id, team.ballcaps_visor_color_id, team.jersey_main_color_id,
                                team.jersey_secondary_color_id, team.jersey_pin_stripes_color_id})
            EXPECT_EQ(colour >> 24, 0xFFu) << std::hex << colour;
    }
    TEAM untouched("Riverton", "RIV", "");
    untouched.make_chosen_colors_opaque();
    EXPECT_EQ(untouched.background_color_id, 1u);
    EXPECT_EQ(untouched.third_color_id, 2u);
    EXPECT_EQ(untouched.jersey_main_color_id, 0u);
}

TEST_F(TeamColors, SuppliedUniformLogosOverrideTheDrawnUniformColours)
{
    loaded.ballcaps_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/ballcaps", true);
    loaded.jerseys_folder = std::make_unique<FOLDER>("$MYCUSTDATA/game/jerseys", true);
    IMAGE picture(20, 20);
    picture.fill(0xFF808080, true);
    ASSERT_TRUE(
        picture.save_png_file(FOLDER("$MYCUSTDATA/ballcaps", true), "caps_logo_riverton_redbirds_c41e3a_0c2340.png"));
    ASSERT_TRUE(
        picture.save_png_file(*loaded.jerseys_folder, "jerseys_logo_riverton_redbirds_112233_445566_778899.png"));
    // The drawn uniform colours come first; the supplied pictures' names
    // then set theirs.
    TEAM team("Riverton", "RIV", "Redbirds");
    set_team_colors_from_nickname(&team, &loaded);
    EXPECT_EQ(team.ballcaps_main_color_id, 0xFFC41E3Au);
    EXPECT_EQ(team.ballcaps_visor_color_id, 0xFF0C2340u);
    EXPECT_EQ(team.jersey_main_color_id, 0xFF112233u);
    EXPECT_EQ(team.jersey_secondary_color_id, 0xFF445566u);
    EXPECT_EQ(team.jersey_pin_stripes_color_id, 0xFF778899u);
    EXPECT_TRUE(loaded.ballcaps_folder->file_exists("caps_logo_riverton_redbirds.png"));
    EXPECT_TRUE(loaded.jerseys_folder->file_exists("jerseys_logo_riverton_redbirds.png"));
}

TEST_F(TeamColors, UniformColoursFollowTheDraw)
{
    constexpr uint32_t B = 0xFFAA0000, T = 0xFF00AA00, W = 0xFFFFFFFF, K = 0xFF000000;
    // cap main, cap visor, jersey main, jersey secondary, pin stripes.
    const std::set<std::vector<uint32_t>> rows = {
        {K, K, W, T, T}, {B, B, W, B, B}, {K, B, W, B, B}, {B, T, W, B, B}, {B, B, B, T, T}, {B, T, B, T, T}};
    std::map<std::vector<uint32_t>, int> seen;
    for (int draw = 0; draw < 2000; ++draw) {
        TEAM team;
        team.background_color_id = B;
        team.text_color_id = T;
        randomize_uniform_colors(&team);
        ++seen[{team.ballcaps_main_color_id, team.ballcaps_visor_color_id, team.jersey_main_color_id,
                team.jersey_secondary_color_id, team.jersey_pin_stripes_color_id}];
    }
    for (const auto &[row, count] : seen)
        EXPECT_TRUE(rows.count(row)) << count;
    EXPECT_EQ(rows.size(), seen.size());
    // Draws 20 to 39 and 60 to 74: 35 in 100 give the all-background cap.
    const int plain = seen[{B, B, W, B, B}];
    EXPECT_GT(plain, 600);
    EXPECT_LT(plain, 800);
}

}   // namespace
