// rating_panel_test.cpp - a rating panel builds on its first size and only
// on a new one, draws a bar of at most 16 pixels centred in its height, the
// 20th image for anything above 20 segments, and coloured numbers under
// "Numbers Only"; without an actual scale it shows the potential alone.
#include "panels/widgets/rating_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/widget_fixture.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace {

const char *const STYLE_NAMES[] = {"GRID_ENTRY", "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE",
                                   "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE",
                                   "GRID_ENTRY_VERY_HIGH_VALUE", "VERDANA_WHITE_RATING_BAR"};

uint32_t rating_panel_colour_of(const char *name)
{
    return *get_style_set(nullptr, name)->colour(WM_STYLE_SET::FG_COLOUR);
}

// Collects the direct children of one type in list order, which the tests rely on when they index
// the result. A null object gives an empty list, so a panel can be asked while it has no
// background.
template <typename T>
std::vector<T *> rating_panel_children_of(const WM_SCREEN_OBJECT *object)
{
    std::vector<T *> found;
    if (!object)
        return found;
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        if (auto *child = dynamic_cast<T *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            found.push_back(child);
    return found;
}

class RatingPanelTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        init_current_skin();
        for (const char *name : STYLE_NAMES)
            current_skin->add_style_set()->name = name;
        current_skin->sort_lists();
        uint32_t colour = 0xFF000001;
        // The seven styles get the colours 0xFF000001 to 0xFF000007, so equal text colours mean
        // the same style.
        for (const char *name : STYLE_NAMES)
            *get_style_set(nullptr, name)->colour(WM_STYLE_SET::FG_COLOUR) = colour++;
        // rating_scales is global, so its old value is kept here before it is overwritten and put
        // back in TearDown; show_rating_bars is simply set to 1 again.
        saved_scales = rating_scales;
        rating_scales.actual = RATING_SCALE::TWENTY_TO_EIGHTY;
        rating_scales.potential = RATING_SCALE::TWENTY_TO_EIGHTY;
        app_state.local_user.show_rating_bars = 1;
    }
    void TearDown() override
    {
        rating_scales = saved_scales;
        app_state.local_user.show_rating_bars = 1;
        free_current_skin();
        WIDGET_TEST::TearDown();
    }
    static std::vector<std::string> texts(const RATING_PANEL &panel)
    {
        std::vector<std::string> found;
        for (WM_SCRIPT *script : rating_panel_children_of<WM_SCRIPT>(panel.background))
            found.push_back(script->get_text());
        return found;
    }

    RATING_SCALES saved_scales;
};

TEST_F(RatingPanelTest, BuildsOnItsFirstSizeAndOnlyOnANewOne)
{
    RATING_PANEL panel(120, 5, true, false, 0);
    EXPECT_TRUE(rating_panel_children_of<WM_IMAGE>(panel.background).empty());
    panel.resize(80, 20, false);
    std::vector<WM_IMAGE *> images = rating_panel_children_of<WM_IMAGE>(panel.background);
    ASSERT_EQ(images.size(), 3u);   // empty bar, bar, number box
    images[0]->width = 1;           // a rebuild would make it again
    panel.resize(80, 20, false);
    EXPECT_EQ(rating_panel_children_of<WM_IMAGE>(panel.background)[0]->width, 1);
    panel.resize(81, 20, false);
    // The width of 1 planted above survives a resize to the same size but not one to 81, where the
    // images are made anew. The list is fetched again because the old pointers belong to the
    // images before the rebuild.
    images = rating_panel_children_of<WM_IMAGE>(panel.background);
    ASSERT_EQ(images.size(), 3u);
    // The empty bar is 5 narrower than the panel: 81 gives 76 here and 100 gives 95 in the next
    // test. right and bottom are inclusive, so 81 by 20 ends at 80 and 19.
    EXPECT_EQ(images[0]->width, 76);
    EXPECT_EQ(panel.right, 80);
    EXPECT_EQ(panel.bottom, 19);

    // A scale of 0 still yields a background, but nothing is put on it.
    RATING_PANEL nothing(120, 0, true, false, 0);
    nothing.resize(80, 20, false);
    ASSERT_NE(nothing.background, nullptr);
    EXPECT_EQ(nothing.background->child_list().count, 0);
}

TEST_F(RatingPanelTest, BarIsAtMostSixteenPixelsAndCentred)
{
    struct CASE { int height, bar, top; };
    // top is half of what the bar leaves, rounded down: at 30 it is (30 - 16) / 2 = 7, and at 31
    // the half of 15 is also 7. A panel 12 high is filled by the bar.
    for (const CASE &c : {CASE{12, 12, 0}, CASE{16, 16, 0}, CASE{30, 16, 7}, CASE{31, 16, 7}}) {
        SCOPED_TRACE(c.height);
        RATING_PANEL panel(120, 5, false, false, 0);
        panel.resize(100, c.height, false);
        const std::vector<WM_IMAGE *> images = rating_panel_children_of<WM_IMAGE>(panel.background);
        ASSERT_EQ(images.size(), 2u);
        for (WM_IMAGE *image : images) {
            EXPECT_EQ(image->height, c.bar);
            EXPECT_EQ(image->y - panel.y, c.top);
        }
        EXPECT_EQ(images[0]->x - panel.x, 2);
        EXPECT_EQ(images[0]->width, 95);
        // The bar is nearly as wide as the empty bar behind it, although a rating of 120 is 12
        // segments of 20. The rating shows in which image is chosen, not in the widget's width.
        EXPECT_EQ(images[1]->width, 93);
    }
}

TEST_F(RatingPanelTest, SegmentsAndTheirImages)
{
    // Internal ratings through each display scale into 0..20 segments.
    struct CASE { int32_t scale, internal, segments; };
    // The count is not limited here: 220 on scale 4 gives 23. rating_bar_image_name applies the
    // limit and turns 23 into the image ending in 20.
    for (const CASE &c : {CASE{1, 100, 12}, CASE{2, 100, 12}, CASE{3, 100, 12}, CASE{4, 100, 11},
                          CASE{5, 120, 12}, CASE{6, 100, 10}, CASE{5, 0, 0}, CASE{4, 220, 23}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " rating " << c.internal);
        EXPECT_EQ(rating_bar_segments(c.scale, c.internal), c.segments);
    }
    EXPECT_EQ(rating_bar_image_name("RATING_BAR_", 0), "");
    EXPECT_EQ(rating_bar_image_name("RATING_BAR_", 7), "RATING_BAR_7");
    EXPECT_EQ(rating_bar_image_name("RATING_BAR_POTENTIAL_", 23), "RATING_BAR_POTENTIAL_20");
}

TEST_F(RatingPanelTest, ZeroIsVeryLowAndNumbersTakeTheirGrades)
{
    RATING_PANEL panel(0, 5, true, false, 0);
    EXPECT_EQ(panel.get_value_style(0), get_style_set(nullptr, "GRID_ENTRY_VERY_LOW_VALUE"));
    EXPECT_EQ(rating_bar_segments(5, 0), 0);
    // 180 is 75 on the 20-80 scale (high), 200 is 80 (very high).
    EXPECT_EQ(panel.get_value_style(180), get_style_set(nullptr, "GRID_ENTRY_HIGH_VALUE"));
    EXPECT_EQ(panel.get_value_style(200), get_style_set(nullptr, "GRID_ENTRY_VERY_HIGH_VALUE"));

    // With the bars off, a lone rating becomes one text as wide as the panel less 4, so 60 leaves
    // 56.
    app_state.local_user.show_rating_bars = 0;
    RATING_PANEL alone(180, 5, true, false, 0);
    alone.resize(60, 20, false);
    std::vector<WM_SCRIPT *> scripts = rating_panel_children_of<WM_SCRIPT>(alone.background);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_STREQ(scripts[0]->get_text(), "75");
    EXPECT_EQ(scripts[0]->text_colour, rating_panel_colour_of("GRID_ENTRY_HIGH_VALUE"));
    EXPECT_EQ(scripts[0]->width, 56);

    // The fourth argument asks for the potential and the fifth gives it: 120 reads 55 and 200
    // reads 80 on this scale, with the separator as a script of its own between them.
    RATING_PANEL pair(120, 5, true, true, 200);
    pair.resize(100, 20, false);
    EXPECT_EQ(texts(pair), (std::vector<std::string>{"55", " / ", "80"}));
    scripts = rating_panel_children_of<WM_SCRIPT>(pair.background);
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_EQ(scripts[2]->text_colour, rating_panel_colour_of("GRID_ENTRY_VERY_HIGH_VALUE"));
    EXPECT_EQ(scripts[2]->x + scripts[2]->width, pair.x + 100 - 4);   // ends 4 inside
}

TEST_F(RatingPanelTest, WithoutAnActualScaleThePotentialStandsAlone)
{
    // The constructor reads the scales, so this has to be set before the panel is made. It then
    // moves the potential of 184 into rating and leaves potential at 0, even though the fourth
    // argument is false.
    rating_scales.actual = RATING_SCALE::NONE;
    app_state.local_user.show_rating_bars = 0;
    // 60 and 75 on the 20-80 scale are internal 134 and 184.
    RATING_PANEL panel(134, 5, true, false, 184);
    EXPECT_EQ(panel.rating, 184);
    EXPECT_EQ(panel.potential, 0);
    EXPECT_EQ(panel.scale, 5);
    panel.resize(60, 20, false);
    EXPECT_EQ(texts(panel), std::vector<std::string>{"75"});

    app_state.local_user.show_rating_bars = 1;
    RATING_PANEL bar(134, 5, true, false, 184);
    bar.resize(100, 20, false);
    EXPECT_EQ(texts(bar), std::vector<std::string>{"75"});
}

}  // namespace
