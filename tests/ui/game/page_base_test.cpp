// page_base_test.cpp - content pages install in area 2 and answer quit
// requests; the cursor shape the frame asks for.
#include "ui/game/page_base.h"

#include <gtest/gtest.h>

#include "platform/main_window.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/cursor_shape.h"

namespace {

// Installs a bare page and serves frames by hand to see how it answers quit requests, then checks
// how cursor shapes reach the platform. Installing only fills the area's pending entry; the next
// frame creates the page, and the frames after it answer quit_request.
class PAGE_BASE_EMPTY_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override { ++creates; }
    int creates = 0;
};

class PageBaseTest : public SCREEN_TEST {};

TEST_F(PageBaseTest, InstallsInTheContentAreaAndEndsOnAForcedQuit)
{
    auto *page = new PAGE_BASE_EMPTY_PAGE(manager, 42);
    page->install_content_page();
    PAGE_AREA &area = manager->areas[AREA_CONTENT];
    EXPECT_EQ(area.pending.identity, 42);
    EXPECT_EQ(area.pending.keep, 0);
    EXPECT_NE(area.pending.compare, nullptr);
    EXPECT_EQ(manager->frame(), PMC_INSTALL_PAGES);
    EXPECT_EQ(page->creates, 1);

    // A plain request does not end the program, while a forced one does and is cleared by the same
    // frame.
    quit_request = QUIT_REQUEST::PLAIN;
    EXPECT_EQ(manager->frame(), PMC_NOTHING);
    quit_request = QUIT_REQUEST::FORCED;
    EXPECT_EQ(manager->frame(), PMC_END_PROGRAM);
    EXPECT_EQ(quit_request, QUIT_REQUEST::NONE);
}

TEST_F(PageBaseTest, CursorShapesAreCheckedAndSetOnce)
{
    EXPECT_FALSE(set_cursor_shape(7));
    EXPECT_TRUE(set_cursor_shape(5));
    // Asking for the shape already set succeeds without another call to the platform, so this
    // count must not grow.
    const size_t sets = headless->cursors_set().size();
    EXPECT_TRUE(set_cursor_shape(5));
    EXPECT_EQ(headless->cursors_set().size(), sets);
    // The frame puts the arrow back.
    manager->frame();
    EXPECT_EQ(headless->current_cursor(), 0);
}

}  // namespace
