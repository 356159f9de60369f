// webcast_view_test.cpp - the webcast view: its field size and pictures by
// the holder's size, the weather line, the count's balls, and the rows of
// the pitcher's and batter's boxes by the game's kind, count, bases and
// hands.
#include "pages/live_game/webcast_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_page_fixture.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"

namespace {

// Child lists store untyped pointers, so this cast relies on each entry being a WM_SCREEN_OBJECT.
// Callers find the actual widget kind with dynamic_cast.
WM_SCREEN_OBJECT *webcast_view_child(LLIST_NODE *node)
{
    return static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
}

// Walks the tree depth first and appends to the list without clearing it. Grid cells are fetched
// by row and column as well as through the child list, so a text could be gathered twice. The
// tests only ask whether a text is present, never how often.
void webcast_view_texts(WM_SCREEN_OBJECT *object, std::vector<std::string> *texts)
{
    // A script may have no text yet, and building a std::string from a null pointer is undefined,
    // hence the second test.
    if (auto *script = dynamic_cast<WM_SCRIPT *>(object); script && script->get_text())
        texts->push_back(script->get_text());
    if (auto *button = dynamic_cast<WM_BUTTON *>(object))
        texts->push_back(button->get_caption());
    if (auto *grid = dynamic_cast<WM_GRID *>(object))
        for (int row = 0; row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                    webcast_view_texts(cell, texts);
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        webcast_view_texts(webcast_view_child(node), texts);
}

// The box whose title button begins with the prefix.
WM_SCREEN_OBJECT *webcast_view_box(WM_SCREEN_OBJECT *object, const std::string &prefix)
{
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
        WM_SCREEN_OBJECT *child = webcast_view_child(node);
        // rfind with position 0 can match only at the very start, so a caption that merely
        // contains the prefix further on is not taken.
        if (auto *button = dynamic_cast<WM_BUTTON *>(child);
            button && std::string(button->get_caption()).rfind(prefix, 0) == 0)
            return object;
        // The first match in depth-first order wins. What comes back is the parent of the title
        // button, not the button itself, so that the rows beside the title can be read too.
        if (WM_SCREEN_OBJECT *found = webcast_view_box(child, prefix))
            return found;
    }
    return nullptr;
}

// Compares whole texts, so "Season" is not satisfied by "Last Season", nor "Career" by "Career
// vsL".
bool webcast_view_holds(const std::vector<std::string> &texts, const std::string &text)
{
    for (const std::string &found : texts)
        if (found == text)
            return true;
    return false;
}

// The count's images: 16 x 16 widgets on a label's line, the most beside
// any label of that text (the situation box has its own "Balls").
int webcast_view_balls(WM_SCREEN_OBJECT *object, const std::string &label)
{
    // -1 means that no such label exists below the object, while 0 means a label with no images on
    // its line. An expected count of 0 would therefore still notice a missing label.
    int most = -1;
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
        auto *script = dynamic_cast<WM_SCRIPT *>(webcast_view_child(node));
        if (script && script->get_text() && label == script->get_text()) {
            int count = 0;
            // Goes through all the siblings again, because an image may stand before or after its
            // label in the list. Sharing the label's y is what ties an image to it.
            for (LLIST_NODE *other = object->child_list().first; other; other = other->next)
                if (auto *image = dynamic_cast<WM_IMAGE *>(webcast_view_child(other));
                    image && image->y == script->y && image->width == 16 && image->height == 16)
                    ++count;
            most = std::max(most, count);
        }
        most = std::max(most, webcast_view_balls(webcast_view_child(node), label));
    }
    return most;
}

class WebcastViewTest : public GamePageTest {
protected:
    // The page would otherwise be free to play on and change the very values the tests have just
    // set.
    WebcastViewTest() { hold_live_loop = true; }   // the count and bases stay as set

    // Returns an empty list when there is no page, no frame or no box with that title, so a test
    // should check for emptiness before looking for rows.
    std::vector<std::string> box_texts(const std::string &prefix)
    {
        std::vector<std::string> texts;
        if (page() && page()->frame)
            if (WM_SCREEN_OBJECT *box = webcast_view_box(page()->frame->content(), prefix))
                webcast_view_texts(box, &texts);
        return texts;
    }
};

}   // namespace

TEST(WebcastView, TheFieldAreaKeepsFourByThreeInsideTheHolderAndThePicturesGrowWithIt)
{
    struct CASE {
        int holder_width, holder_height, width, height;
    };
    // Each height is three quarters of the width with the fraction dropped: 667 gives 500.25, so
    // 500. At 1024 and 900 wide the width is the limit and 357 pixels remain beside the field (667
    // and 543). With only 620 of height, the same 1024 gives just 632 x 474.
    for (const CASE &c : {CASE{1024, 620, 632, 474}, CASE{1024, 768, 667, 500}, CASE{900, 700, 543, 407}}) {
        const WEBCAST_FIELD_SIZE size = webcast_field_size(c.holder_width, c.holder_height);
        EXPECT_EQ(size.width, c.width) << c.holder_width << "x" << c.holder_height;
        EXPECT_EQ(size.height, c.height) << c.holder_width << "x" << c.holder_height;
    }
    // The pairs 520/521 and 560/561 sit on both sides of each step, so moving a threshold by one
    // pixel fails here.
    EXPECT_EQ(webcast_picture_margin(520), 0);    // 32 x 48
    EXPECT_EQ(webcast_picture_margin(521), 20);   // 52 x 78
    EXPECT_EQ(webcast_picture_margin(560), 20);
    EXPECT_EQ(webcast_picture_margin(561), 32);
}

TEST_F(WebcastViewTest, TheWeatherLineReadsTheRoofTheSkyAndTheWind)
{
    GAME *shown = show_page(GAME_VIEW_WEBCAST, 0, true);
    ASSERT_NE(shown, nullptr);
    struct CASE {
        uint8_t roof;
        int sky, degrees, wind;
        const char *text;
    };
    // The roof case also sets a sky and a wind of 9, and neither may appear in its text. The next
    // two share sky 5 and differ by one degree: 33 reads as snow, 34 as rain.
    const CASE cases[] = {{1, 2, 68, 9, "Weather: Roof closed, 68 degrees"},
                          {0, 5, 33, 0, "Snow (33 degrees), no wind"},
                          {0, 5, 34, 0, "Rain (34 degrees), no wind"},
                          {0, 1, 75, 0, "Clear skies (75 degrees), no wind"}};
    for (const CASE &c : cases) {
        shown->roof_closed = c.roof;
        shown->weather = c.sky;
        shown->temperature = c.degrees;
        shown->wind_speed = c.wind;
        EXPECT_EQ(webcast_weather_text(*shown), c.text);
    }
    // The temperature is still 75 from the last case in the table, which is where the "75 degrees"
    // below comes from.
    shown->roof_closed = 0;
    shown->weather = 3;
    shown->wind_speed = 12;
    const std::string windy = webcast_weather_text(*shown);
    // Only the start and the speed are pinned; the wind's direction between them is left open.
    EXPECT_EQ(windy.rfind("Cloudy (75 degrees), wind ", 0), 0u) << windy;
    EXPECT_NE(windy.find(" at 12 mph"), std::string::npos) << windy;
}

TEST_F(WebcastViewTest, AFullCountWithTwoOutsShowsThreeGreenTwoRedAndTwoBlue)
{
    show_page(GAME_VIEW_WEBCAST, 0, true, [](GAME *g) {
        g->balls = 3;
        g->strikes = 2;
        g->outs = 2;
    });
    ASSERT_NE(page(), nullptr);
    WM_SCREEN_OBJECT *content = page()->frame->content();
    EXPECT_EQ(webcast_view_balls(content, "Balls"), 3);
    EXPECT_EQ(webcast_view_balls(content, "Strikes"), 2);
    EXPECT_EQ(webcast_view_balls(content, "Outs"), 2);
    // The expected width is computed from the content's real size, so the test does not depend on
    // how large the fixture makes the window.
    EXPECT_EQ(page()->field_width, webcast_field_size(content->width, content->height).width);
    // Integer division: a field 667 wide gives (667 - 2) / 2 = 332.
    EXPECT_EQ(page()->pitch_sequence_rect[2], (page()->field_width - 2) / 2);
    EXPECT_EQ(page()->pitch_sequence_rect[3], page()->field_height - 159);
}

TEST_F(WebcastViewTest, TheBoxesFollowTheCountTheBasesAndTheGamesKind)
{
    struct CASE {
        int16_t game_type;
        int balls, strikes;
        bool first, third;
        std::vector<std::string> pitcher_rows, batter_rows;
    };
    // At 0-2 the pitcher is ahead and the batter behind; at 3-1 it is the other way round. Runners
    // on first and third count as scoring position, a lone runner on first gets his own row. The
    // pitcher's "Home" and the batter's "Away" hold because the visitors are batting.
    const CASE cases[] = {
        {GT_PLAYOFF, 0, 2, true, true,
         {"Career", "Playoffs", "Season", "Home", "Today", "Scoring Pos.", "Ahead in Count"},
         {"Behind in Count", "Scoring Pos."}},
        {GT_SPRING, 3, 1, true, false,
         {"Career", "Spring", "Last Season", "Home", "Today", "Runner on 1st", "Behind in Count"},
         {"Ahead in Count", "Runner on 1st", "Away"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.game_type);
        game->game_type = c.game_type;
        // The lambda below captures nothing, and such a lambda can still name a static local but
        // not the loop's own variable. The case is therefore copied here before each show_page.
        static CASE shown_case;
        shown_case = c;
        show_page(GAME_VIEW_WEBCAST, 0, true, [](GAME *g) {
            g->balls = static_cast<int16_t>(shown_case.balls);
            g->strikes = static_cast<int16_t>(shown_case.strikes);
            // The runners come from the batting side, and two different positions are used so that
            // one player never stands on both bases.
            PLAYER *runner = g->teams[g->batting_side]->position_player[8];
            g->runner[0] = shown_case.first ? runner : nullptr;
            g->runner[2] = shown_case.third ? g->teams[g->batting_side]->position_player[7] : nullptr;
        });
        ASSERT_NE(page(), nullptr);
        const std::vector<std::string> pitcher = box_texts("PITCHING: ");
        const std::vector<std::string> batter = box_texts("BATTING: ");
        ASSERT_FALSE(pitcher.empty());
        ASSERT_FALSE(batter.empty());
        for (const std::string &row : c.pitcher_rows)
            EXPECT_TRUE(webcast_view_holds(pitcher, row)) << row;
        for (const std::string &row : c.batter_rows)
            EXPECT_TRUE(webcast_view_holds(batter, row)) << row;
    }
}

TEST_F(WebcastViewTest, ASwitchHitterFacingARightHanderBatsLeft)
{
    show_page(GAME_VIEW_WEBCAST, 0, true, [](GAME *g) {
        // A bats value of 3 names no side by itself, so the side has to come from
        // batter_bats_left.
        g->batter->bats = 3;
        g->pitcher->throws = 1;
        g->batter_bats_left = 1;   // the engine's choice for this plate appearance
    });
    ASSERT_NE(page(), nullptr);
    const std::vector<std::string> pitcher = box_texts("PITCHING: ");
    // Each box names the opponent's hand: the pitcher's shows his record against left-handed
    // batters, the batter's his record against right-handed pitchers.
    EXPECT_TRUE(webcast_view_holds(pitcher, "Career vsL"));
    EXPECT_FALSE(webcast_view_holds(pitcher, "Career vsR"));
    EXPECT_TRUE(webcast_view_holds(box_texts("BATTING: "), "Career vsR")) << "against the right-hander";
}
