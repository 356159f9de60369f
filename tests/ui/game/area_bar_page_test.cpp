// area_bar_page_test.cpp - the top and bottom bar pages: their refresh marks
// give one rebuild however often they are set, and nothing without the bars;
// the band keeps its size when the area is resized.
#include "ui/game/area_bar_page.h"

#include <gtest/gtest.h>

#include "platform/image.h"
#include "support/widget_fixture.h"
#include "ui/game/fixed_size_script.h"
#include "ui/game/lower_area_page.h"
#include "ui/game/page_base.h"
#include "ui/game/upper_area_page.h"

namespace {

template <typename BAR> class COUNTED_BAR : public BAR {
public:
    COUNTED_BAR(PAGE_MANAGER *manager, int32_t id) : BAR(manager, id) {}
    void create(PAGE_MANAGER *manager) override
    {
        ++creates;
        BAR::create(manager);
    }
    int creates = 0;
};
using COUNTED_UPPER = COUNTED_BAR<UPPER_AREA_PAGE>;
using COUNTED_LOWER = COUNTED_BAR<LOWER_AREA_PAGE>;

class EMPTY_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override { ++creates; }
    int creates = 0;
};

class AreaBarPageTest : public WIDGET_TEST {
protected:
    void install_bars()
    {
        content = new EMPTY_PAGE(manager, 20);
        content->install_content_page();
        upper = new COUNTED_UPPER(manager, 30);
        upper->install(0);
        lower = new COUNTED_LOWER(manager, 31);
        lower->install(0);
        manager->frame();
        ASSERT_EQ(upper->creates, 1);
        ASSERT_EQ(lower->creates, 1);
    }

    EMPTY_PAGE *content = nullptr;
    COUNTED_UPPER *upper = nullptr;
    COUNTED_LOWER *lower = nullptr;
};

TEST_F(AreaBarPageTest, ScoreTickerRefreshRebuildsTheTopBarOnceOnTheNextFrame)
{
    install_bars();
    UPPER_AREA_PAGE::refresh_score_ticker();
    manager->frame();
    EXPECT_EQ(upper->creates, 2);

    for (int i = 0; i < 100; ++i)
        UPPER_AREA_PAGE::refresh_score_ticker();
    manager->frame();
    manager->frame();
    EXPECT_EQ(upper->creates, 3);
    EXPECT_EQ(lower->creates, 1);
    EXPECT_EQ(content->creates, 1);
}

TEST_F(AreaBarPageTest, RefreshMarkRebuildsTheBottomBarOnce)
{
    install_bars();
    for (int i = 0; i < 100; ++i)
        LOWER_AREA_PAGE::set_refresh_mark();
    EXPECT_TRUE(lower->is_refresh_marked);
    // Its monitor turns the mark into a change; the frame after rebuilds.
    for (int i = 0; i < 4; ++i)
        manager->frame();
    EXPECT_EQ(lower->creates, 2);
    EXPECT_FALSE(lower->is_refresh_marked);
    EXPECT_EQ(upper->creates, 1);
}

TEST_F(AreaBarPageTest, WithoutTheBarPagesBothMarksDoNothing)
{
    // Other pages in the bar areas are left alone.
    auto *top = new EMPTY_PAGE(manager, 40);
    top->area_index = AREA_TOP_BAR;
    top->install(0);
    auto *bottom = new EMPTY_PAGE(manager, 41);
    bottom->area_index = AREA_BOTTOM_BAR;
    bottom->install(0);
    manager->frame();
    UPPER_AREA_PAGE::refresh_score_ticker();
    LOWER_AREA_PAGE::set_refresh_mark();
    manager->frame();
    manager->frame();
    EXPECT_EQ(top->creates, 1);
    EXPECT_EQ(bottom->creates, 1);
    EXPECT_EQ(manager->areas[AREA_TOP_BAR].recreate, 0);
}

TEST_F(AreaBarPageTest, WithNoPageAtAllBothMarksDoNothing)
{
    UPPER_AREA_PAGE::refresh_score_ticker();
    LOWER_AREA_PAGE::set_refresh_mark();
    EXPECT_EQ(manager->areas[AREA_TOP_BAR].recreate, 0);
    EXPECT_EQ(manager->areas[AREA_BOTTOM_BAR].recreate, 0);
}

TEST_F(AreaBarPageTest, BandsSitAtTheirEdgeAndKeepTheirSizeOnResize)
{
    install_bars();
    ASSERT_NE(upper->band, nullptr);
    ASSERT_NE(lower->band, nullptr);
    EXPECT_EQ(upper->band->y, 0);
    EXPECT_EQ(lower->band->y + lower->band->height, SCREEN_HEIGHT);
    EXPECT_EQ(upper->band->width, SCREEN_WIDTH);

    const int width = lower->band->width, height = lower->band->height;
    manager->areas[AREA_BOTTOM_BAR].root->resize(SCREEN_WIDTH + 100, SCREEN_HEIGHT + 50, true);
    EXPECT_EQ(lower->band->width, width);
    EXPECT_EQ(lower->band->height, height);
}

}  // namespace

namespace {

TEST_F(AreaBarPageTest, ATitleLookMarksItsColourAndPlacesItsPictures)
{
    install_bars();
    const uint32_t plain_text_colour = upper->title_text->text_colour;
    IMAGE logo(150, 150), face(40, 60);
    logo.fill(0xFF102030, true);
    face.fill(0xFFC0A080, true);
    TITLE_LOOK look;
    look.text_colour = 0xFFFFFFFF;
    look.background_colour = 0xFF002244;
    look.left_logo = &logo;
    look.face = &face;   // no right logo: its place stays empty
    UPPER_AREA_PAGE::show_title("Boston Club", "7-3", &look);
    manager->frame();
    EXPECT_EQ(upper->creates, 2);   // rebuilt to place the pictures
    ASSERT_NE(upper->title_strip, nullptr);
    // The team's colour is a mark at the strip's start; no box of it behind
    // the texts, which keep the bar's colours.
    EXPECT_FALSE(upper->title_strip->draw_background);
    ASSERT_NE(upper->colour_mark, nullptr);
    EXPECT_TRUE(upper->colour_mark->draw_background);
    EXPECT_EQ(upper->colour_mark->background_colour, 0xFF002244u);
    EXPECT_EQ(upper->colour_mark->x, upper->title_strip->x);
    EXPECT_LT(upper->colour_mark->width, 10);
    EXPECT_EQ(upper->title_text->text_colour, plain_text_colour);
    EXPECT_GT(upper->title_pictures[0]->x, upper->colour_mark->x + upper->colour_mark->width - 1);
    EXPECT_STREQ(upper->title_text->get_text(), "Boston Club");
    ASSERT_NE(upper->title_pictures[0], nullptr);
    ASSERT_NE(upper->title_pictures[1], nullptr);
    EXPECT_EQ(upper->title_pictures[2], nullptr);
    // The texts start right of the left logo, the face ends the strip.
    EXPECT_GT(upper->title_text->x, upper->title_pictures[0]->x + upper->title_pictures[0]->width - 1);
    EXPECT_LE(upper->title_pictures[1]->x + upper->title_pictures[1]->width - 1,
              upper->title_strip->x + upper->title_strip->width);

    // The same logo for both ends shows once, at the start; the face then
    // ends the strip.
    look.right_logo = &logo;
    UPPER_AREA_PAGE::show_title("Boston Club", "7-3", &look);
    manager->frame();
    ASSERT_NE(upper->title_pictures[0], nullptr);
    ASSERT_NE(upper->title_pictures[1], nullptr);
    EXPECT_EQ(upper->title_pictures[2], nullptr);
    EXPECT_EQ(upper->creates, 3);

    // A plain title afterwards gives the skin's strip back.
    UPPER_AREA_PAGE::show_title("League", "");
    manager->frame();
    EXPECT_EQ(upper->title_strip, nullptr);
    EXPECT_EQ(upper->colour_mark, nullptr);
    EXPECT_EQ(upper->title_pictures[0], nullptr);
    EXPECT_STREQ(upper->title_text->get_text(), "League");
    // Texts alone change in place.
    UPPER_AREA_PAGE::show_title("Other", "");
    manager->frame();
    EXPECT_EQ(upper->creates, 4);
    EXPECT_STREQ(upper->title_text->get_text(), "Other");
}

TEST_F(AreaBarPageTest, AStandardColouredLookKeepsTheBarsColoursBesideItsPictures)
{
    install_bars();
    const uint32_t plain_text_colour = upper->title_text->text_colour;
    IMAGE face(40, 60);
    face.fill(0xFFC0A080, true);
    TITLE_LOOK look;
    look.standard_colours = true;
    look.face = &face;
    UPPER_AREA_PAGE::show_title("Ann Boss Home", "", &look);
    manager->frame();
    ASSERT_NE(upper->title_strip, nullptr);
    EXPECT_FALSE(upper->title_strip->draw_background);
    EXPECT_EQ(upper->colour_mark, nullptr);
    EXPECT_EQ(upper->title_text->text_colour, plain_text_colour);
    EXPECT_EQ(upper->title_pictures[0], nullptr);
    EXPECT_NE(upper->title_pictures[1], nullptr);
}

}  // namespace
