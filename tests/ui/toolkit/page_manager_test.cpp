// page_manager_test.cpp - pages in the screen areas, a dialog above them,
// the history with its page links, and the codes that rebuild pages.
#include "ui/toolkit/page_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/app_hooks.h"
#include "platform/input.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/page_link.h"

namespace {

struct PAGE_LOG {
    int creates = 0;
    int releases = 0;
};
PAGE_LOG page_log;

// A page with one box at its stored scroll offset. Its state goes into its
// page link when it is taken down and comes back from there.
class TEST_PAGE : public WM_PAGE_BASE {
public:
    TEST_PAGE(PAGE_MANAGER *m, int area, int32_t id, uint32_t colour)
        : WM_PAGE_BASE(m, area, id), box_colour(colour)
    {
        link.page_id = id;
    }
    ~TEST_PAGE() override { ++page_log.releases; }

    void create(PAGE_MANAGER *) override { build(); }
    bool create_page(PAGE_MANAGER *) override
    {
        if (link.size() == 0)
            return false;
        link.rewind();
        int32_t stored = 0;
        if (!link.get_int32(&stored))
            return false;
        scroll = stored;
        build();
        return true;
    }
    void on_destroy() override
    {
        link.clear();
        link.put_int32(scroll);
        scroll = -1;   // only the link remembers
    }
    int monitor() override
    {
        const int code = timer_code;
        timer_code = PMC_NOTHING;
        return code;
    }
    int handle(WM_SCREEN_OBJECT *, intptr_t, intptr_t) override { return handle_code; }

    void build()
    {
        ++creates;
        ++page_log.creates;
        box = new TEST_BOX(10, 20 + scroll, 60, 30, box_colour);
        box->owner_callback = page_owner_callback;
        add_child(box, false);
    }

    PAGE_LINK link;
    int32_t scroll = 0;
    int creates = 0;
    int timer_code = PMC_NOTHING;
    int handle_code = PMC_NOTHING;
    uint32_t box_colour;
    TEST_BOX *box = nullptr;
};

class PageManagerTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        page_log = PAGE_LOG();
    }

    TEST_PAGE *install(int area, int32_t id, uint8_t keep = 1, uint32_t colour = 0xFF00FF00)
    {
        auto *page = new TEST_PAGE(manager, area, id, colour);
        page->install(keep);
        return page;
    }

    // Installs whatever is pending through a code from the shown page.
    void switch_pages(TEST_PAGE *shown)
    {
        shown->timer_code = PMC_INSTALL_PAGES;
        EXPECT_EQ(manager->frame(), PMC_INSTALL_PAGES);
    }

    PAGE_AREA &content() { return manager->areas[AREA_CONTENT]; }
    TEST_PAGE *shown_content() { return static_cast<TEST_PAGE *>(content().current_slot().data); }
};

TEST_F(PageManagerTest, DialogTakesInputAtItsLevelAndClosesWithItsResult)
{
    TEST_PAGE *bar = install(AREA_TOP_BAR, 1);
    TEST_PAGE *page = install(AREA_CONTENT, 2);
    EXPECT_EQ(manager->frame(), PMC_INSTALL_PAGES);
    ASSERT_EQ(bar->creates, 1);
    ASSERT_EQ(page->creates, 1);
    EXPECT_EQ(page->box->input_level, AREA_CONTENT);

    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 64;
    auto *dialog = new WM_DIALOG(nullptr, 100, 60, 120, 100, "Question", nullptr, nullptr,
                                 &settings);
    auto *ok = new TEST_BOX(110, 120, 40, 20, 0xFFFFFFFF);
    dialog->content()->add_child(ok, false);
    int32_t result_seen = -1;
    static int32_t *result_out;
    result_out = &result_seen;
    dialog->close_callback = [](WM_SCREEN_OBJECT *, intptr_t, intptr_t result) {
        *result_out = static_cast<int32_t>(result);
        return PMC_NOTHING;
    };
    ok->owner_callback = [](WM_SCREEN_OBJECT *source, intptr_t, intptr_t) {
        // The box sits in the content holder, which sits in the dialog.
        WM_DIALOG *owner = nullptr;
        for (WM_SCREEN_OBJECT *d : wm_toolkit.dialog_stack)
            if (d->object_at_point(source->x, source->y) == source)
                owner = static_cast<WM_DIALOG *>(d);
        owner->close(7);
        return PMC_HANDLED;
    };
    page->open_dialog(dialog, false);
    dialog->show(true);
    EXPECT_EQ(dialog->input_level, -2 - AREA_CONTENT);
    EXPECT_EQ(ok->input_level, -2 - AREA_CONTENT);

    // While the dialog shows, a click on the page reaches nothing below it.
    page->handle_code = PMC_REBUILD_PAGE;
    const int page_monitors = page->box->monitor_calls;
    press_at(20, 30);
    EXPECT_EQ(manager->frame(), PMC_NOTHING);
    release_left();
    manager->frame();
    EXPECT_EQ(page->box->monitor_calls, page_monitors);
    EXPECT_EQ(page->creates, 1);
    EXPECT_GT(ok->monitor_calls, 0);

    press_at(115, 125);
    manager->frame();
    release_left();
    for (int i = 0; i < 20 && get_dialog_count() > 0; ++i)
        manager->frame();
    EXPECT_EQ(get_dialog_count(), 0);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(result_seen, 7);

    // The page below gets input again.
    press_at(20, 30);
    EXPECT_EQ(manager->frame(), PMC_NOTHING);   // 5 is acted on and ends as 0
    EXPECT_EQ(page->creates, 2);
}

TEST_F(PageManagerTest, OutsideClickClosesADialogWithoutResult)
{
    install(AREA_CONTENT, 2);
    manager->frame();
    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 0;
    settings.close_on_outside_click = true;
    auto *dialog = new WM_DIALOG(nullptr, 100, 60, 120, 100, "", nullptr, nullptr, &settings);
    dialog->result = 9;
    add_dialog_to_screen(dialog, content().root.get(), false);
    dialog->show(true);
    press_at(5, 5);
    manager->frame();
    manager->frame();
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
}

TEST_F(PageManagerTest, BackAndForwardRestorePagesFromTheirLinks)
{
    TEST_PAGE *first = install(AREA_CONTENT, 11);
    manager->frame();
    first->scroll = 40;
    TEST_PAGE *second = install(AREA_CONTENT, 12);
    switch_pages(first);
    EXPECT_EQ(content().count, 2);
    EXPECT_EQ(shown_content(), second);
    EXPECT_EQ(first->scroll, -1);   // taken down: the link holds it

    ASSERT_TRUE(manager->go_to_history_entry(0));
    switch_pages(second);
    EXPECT_EQ(shown_content(), first);
    EXPECT_EQ(content().count, 2);
    EXPECT_EQ(first->scroll, 40);
    EXPECT_EQ(first->box->y, 60);   // rebuilt from the link
    EXPECT_EQ(first->creates, 2);

    ASSERT_TRUE(manager->go_to_history_entry(1));
    switch_pages(first);
    EXPECT_EQ(shown_content(), second);
    EXPECT_EQ(second->creates, 2);

    // A new page after going back drops the entries ahead of it.
    ASSERT_TRUE(manager->go_to_history_entry(0));
    switch_pages(second);
    TEST_PAGE *third = install(AREA_CONTENT, 13);
    switch_pages(first);
    EXPECT_EQ(content().count, 2);
    EXPECT_EQ(content().current, 1);
    EXPECT_EQ(shown_content(), third);
    EXPECT_EQ(page_log.releases, 1);   // the second page

    // Truncating keeps only the page shown, no longer kept.
    manager->make_current(AREA_CONTENT);
    manager->truncate_page_history();
    EXPECT_EQ(content().count, 1);
    EXPECT_EQ(content().current, 0);
    EXPECT_EQ(shown_content(), third);
    EXPECT_EQ(content().history[0].keep, 0);
    EXPECT_EQ(page_log.releases, 2);
}

TEST_F(PageManagerTest, HistoryIndexesOutsideTheHistoryAreRefused)
{
    TEST_PAGE *first = install(AREA_CONTENT, 11);
    manager->frame();
    install(AREA_CONTENT, 12);
    switch_pages(first);
    for (int index : {-1, 2, 20, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(manager->go_to_history_entry(index));
        EXPECT_FALSE(manager->remove_history_entry(index));
    }
    EXPECT_EQ(content().count, 2);
    EXPECT_EQ(content().history_target, -1);

    // The current entry only loses its keep flag; an earlier one goes.
    EXPECT_TRUE(manager->remove_history_entry(1));
    EXPECT_EQ(content().count, 2);
    EXPECT_EQ(content().history[1].keep, 0);
    EXPECT_TRUE(manager->remove_history_entry(0));
    EXPECT_EQ(content().count, 1);
    EXPECT_EQ(content().current, 0);
    EXPECT_EQ(page_log.releases, 1);
}

TEST_F(PageManagerTest, InstallingReplacesRepeatsAndKeepsTwentyEntries)
{
    // Out of range and null create change nothing.
    manager->set_area_page(5, [](PAGE_MANAGER *) {}, nullptr, nullptr, nullptr, 1, 1, nullptr);
    manager->set_area_page(2, nullptr, nullptr, nullptr, nullptr, 1, 1, nullptr);
    EXPECT_EQ(content().pending.create, nullptr);

    // Two requests in one frame: the first is released, the second shown.
    install(AREA_CONTENT, 1);
    TEST_PAGE *second = install(AREA_CONTENT, 2);
    EXPECT_EQ(page_log.releases, 1);
    manager->frame();
    EXPECT_EQ(shown_content(), second);

    // The page already shown (same identity, compare true) replaces itself.
    TEST_PAGE *again = install(AREA_CONTENT, 2);
    switch_pages(second);
    EXPECT_EQ(content().count, 1);
    EXPECT_EQ(shown_content(), again);
    EXPECT_EQ(page_log.releases, 2);

    for (int id = 3; id <= 23; ++id) {
        TEST_PAGE *shown = shown_content();
        install(AREA_CONTENT, id);
        switch_pages(shown);
    }
    EXPECT_EQ(content().count, PAGE_HISTORY_SIZE);
    EXPECT_EQ(content().current, PAGE_HISTORY_SIZE - 1);
    EXPECT_EQ(static_cast<TEST_PAGE *>(content().history[0].data)->page_id, 4);
    EXPECT_EQ(shown_content()->page_id, 23);
}

TEST_F(PageManagerTest, PageCodesRebuildWhatTheySay)
{
    struct CASE {
        int code;
        int content_creates, bar_creates;   // added by the code
        bool dialogs_left;
    };
    const CASE cases[] = {
        {PMC_REBUILD_PAGE, 1, 0, true},
        {PMC_REBUILD_ALL_PAGES, 1, 1, true},
        {PMC_REBUILD_PAGE_DELETE_DIALOGS, 1, 0, false},
        {PMC_REBUILD_ALL_DELETE_DIALOGS, 1, 1, false},
        {PMC_DELETE_DIALOGS, 0, 0, false},
    };
    TEST_PAGE *bar = install(AREA_TOP_BAR, 1);
    TEST_PAGE *page = install(AREA_CONTENT, 2);
    manager->frame();
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.code);
        // A hidden dialog: it neither takes input nor closes itself.
        auto *dialog = new WM_DIALOG(nullptr, 0, 0, 10, 10, "", nullptr, nullptr);
        add_dialog_to_screen(dialog, content().root.get(), false);
        const int content_before = page->creates, bar_before = bar->creates;
        page->timer_code = c.code;
        EXPECT_EQ(manager->frame(), PMC_NOTHING);
        EXPECT_EQ(page->creates - content_before, c.content_creates);
        EXPECT_EQ(bar->creates - bar_before, c.bar_creates);
        EXPECT_EQ(!wm_toolkit.dialog_stack.empty(), c.dialogs_left);
        remove_all_children(manager->areas[0].root.get(), true, false);
    }
}

TEST_F(PageManagerTest, AutoCloseDialogsCloseOnCodeThree)
{
    TEST_PAGE *page = install(AREA_CONTENT, 2);
    manager->frame();
    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 0;
    settings.flags = WMF_AUTO_CLOSE;
    auto *closing = new WM_DIALOG(nullptr, 0, 0, 50, 50, "", nullptr, nullptr, &settings);
    settings.flags = 0;
    auto *staying = new WM_DIALOG(nullptr, 60, 0, 50, 50, "", nullptr, nullptr, &settings);
    page->open_dialog(staying, false);
    page->open_dialog(closing, false);
    staying->show(true);
    closing->show(true);
    // The top dialog's area serves the code.
    page->timer_code = PMC_CLOSE_AUTO_CLOSE_DIALOGS;
    EXPECT_EQ(manager->frame(), PMC_CLOSE_AUTO_CLOSE_DIALOGS);
    EXPECT_EQ(closing->result, 1);
    manager->frame();
    ASSERT_EQ(wm_toolkit.dialog_stack.size(), 1u);
    EXPECT_EQ(wm_toolkit.dialog_stack[0], staying);
}

TEST_F(PageManagerTest, UpdateCodeWinsOverInput)
{
    TEST_PAGE *page = install(AREA_CONTENT, 2);
    manager->frame();
    page->box->update_code = PMC_REBUILD_PAGE;
    EXPECT_EQ(manager->frame(), PMC_NOTHING);
    EXPECT_EQ(page->creates, 2);
    EXPECT_EQ(page->box->monitor_calls, 0);   // the new box: no input pass ran
}

TEST_F(PageManagerTest, TeardownEmptiesEveryAreaAndKeepsTheScreen)
{
    install(AREA_CONTENT, 2, 1, 0xFFFF0000);
    manager->frame();
    auto *dialog = new WM_DIALOG(nullptr, 0, 0, 10, 10, "", nullptr, nullptr);
    add_dialog_to_screen(dialog, content().root.get(), false);
    ASSERT_NE(exit_hook, nullptr);
    exit_hook();
    EXPECT_EQ(page_log.releases, 1);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_FALSE(content().root->visible);
    EXPECT_EQ(manager->background_images[0].get_pixel(20, 30), 0xFFFF0000u);
}

}  // namespace

TEST_F(PageManagerTest, AreaPageGettersAnswerForTheNamedOrCurrentArea)
{
    TEST_PAGE *content_page = install(AREA_CONTENT, 3);
    TEST_PAGE *top_page = install(AREA_TOP_BAR, 7);
    manager->frame();

    manager->make_current(AREA_TOP_BAR);
    EXPECT_EQ(manager->get_area_page(-1), top_page);
    EXPECT_EQ(manager->get_area_page_id(-1), 7);
    EXPECT_EQ(manager->get_area_page(AREA_CONTENT), content_page);
    EXPECT_EQ(manager->get_area_page_id(AREA_CONTENT), 3);

    manager->make_current(AREA_CONTENT);
    EXPECT_EQ(manager->get_area_page(-1), content_page);
    EXPECT_EQ(manager->get_area_page_id(-1), 3);
    EXPECT_EQ(manager->get_area_page(AREA_TOP_BAR), top_page);
}

namespace {

struct NEST_LOG {
    bool asked = false;
    bool still_shown_after_inner_frame = false;
    TEST_PAGE *next = nullptr;
};
NEST_LOG nest_log;

// A page whose monitor runs a frame of its own once (as a question box or
// a step that draws while it loops does); inside it, the page's monitor
// asks for a new page, marks its area changed and returns 10.
class NESTING_PAGE : public TEST_PAGE {
public:
    using TEST_PAGE::TEST_PAGE;

    int monitor() override
    {
        if (nest_once) {
            nest_once = false;
            inside = true;
            manager->frame();
            inside = false;
            nest_log.still_shown_after_inner_frame =
                manager->areas[AREA_CONTENT].current_slot().data == this && page_log.releases == 0;
            return PMC_NOTHING;
        }
        if (inside && !nest_log.asked) {
            nest_log.asked = true;
            nest_log.next = new TEST_PAGE(manager, AREA_CONTENT, 9, 0xFF0000FF);
            nest_log.next->install(1);
            mark_area_changed();
            return PMC_INSTALL_PAGES;
        }
        return PMC_NOTHING;
    }

    bool nest_once = true, inside = false;
};

}   // namespace

TEST_F(PageManagerTest, AFrameInsideAFrameLeavesThePageUntilTheOuterMonitorReturns)
{
    nest_log = NEST_LOG();
    (new NESTING_PAGE(manager, AREA_CONTENT, 2, 0xFF00FF00))->install(1);
    for (int i = 0; i < 3 && !nest_log.asked; ++i)
        manager->frame();   // installs it; its first monitor runs the inner frame
    ASSERT_TRUE(nest_log.asked);
    EXPECT_TRUE(nest_log.still_shown_after_inner_frame);
    // The outer frame acted on the inner frame's switch, once.
    EXPECT_EQ(shown_content(), nest_log.next);
    EXPECT_EQ(nest_log.next->creates, 1);
    manager->frame();
    EXPECT_EQ(shown_content(), nest_log.next);
}
