// menu_test.cpp - drop-down menus, list boxes and floating menus: opening
// by click and by Enter, keys, type-ahead, Escape, silent selection, wheel
// steps, sub-menus opened by pointing and a menu-bar ring.
#include "ui/toolkit/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"

namespace {

int chosen_value = -1;
int choose(WM_SCREEN_OBJECT *, intptr_t, intptr_t value)
{
    chosen_value = static_cast<int>(value);
    return 0;
}

int list_calls = 0;
int count_list_call(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    ++list_calls;
    return 0;
}

WM_STYLE_SET *make_style(WM_STYLE_SET *style, uint32_t background)
{
    style->colours[WM_STYLE_SET::BG_COLOUR] = background;
    style->colours[WM_STYLE_SET::FG_COLOUR] = 0xFFFFFFFF;
    style->font_y_sz = 12;
    style->border_left_gap = style->border_right_gap = 2;
    style->border_top_gap = style->border_bottom_gap = 1;
    return style;
}

class MENU_PAGE : public WM_PAGE_BASE {
public:
    MENU_PAGE(PAGE_MANAGER *m) : WM_PAGE_BASE(m, AREA_CONTENT, 1) {}
    void create(PAGE_MANAGER *) override
    {
        for (WM_SCREEN_OBJECT *object : objects)
            add_child(object, false);
    }
    std::vector<WM_SCREEN_OBJECT *> objects;
};

class MenuTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        reset_grid_settings();
        chosen_value = -1;
        list_calls = 0;
        make_style(&button_style, 0xFF404040);
        make_style(&popup_style, 0xFF202020);
        make_style(&item_style, 0xFF303030);
        settings.animation_ms = 0;
        page = new MENU_PAGE(manager);
    }
    void TearDown() override
    {
        SCREEN_TEST::TearDown();
        reset_grid_settings();
    }
    WM_MENU *make_menu(int left, const char *caption)
    {
        auto *menu = new WM_MENU(left, 10, left + 59, 29, &button_style, caption, MENU_BELOW,
                                 &popup_style, &item_style, nullptr, nullptr, nullptr, nullptr,
                                 &settings);
        for (const char *item : {"Alpha", "Bravo", "Brown", "Charlie", "Delta"})
            menu->add_command_item(item, &choose, 0, item[0] * 100 + item[1], false);
        page->objects.push_back(menu);
        return menu;
    }
    void start()
    {
        page->install(1);
        manager->frame();
    }
    void frames(int count = 2)
    {
        for (int i = 0; i < count; ++i)
            manager->frame();
    }
    void click(int px, int py)
    {
        press_at(px, py);
        frames(1);
        release_left();
        frames(2);
    }
    void tap_key(int key)
    {
        headless->inject_key(key);
        headless->set_key_held(key, true);
        pump();
        frames(1);
        headless->set_key_held(key, false);
        frames(1);
    }
    void type(const char *text)
    {
        headless->inject_text(text);
        pump();
        frames(1);
    }
    std::string focused_caption()
    {
        auto *object = wm_toolkit.focused_object;
        return object && (object->flags & WMF_BUTTON) ? static_cast<WM_BUTTON *>(object)->get_caption() : "";
    }

    WM_STYLE_SET button_style, popup_style, item_style;
    WM_DIALOG_SETTINGS settings;
    MENU_PAGE *page = nullptr;
};

TEST(TypeAhead, CollectsWithinThePauseAndStartsAfresh)
{
    std::string text;
    uint64_t last = 0;
    type_ahead_add(&text, &last, 'b', 1000);
    type_ahead_add(&text, &last, 'a', 1300);
    EXPECT_EQ(text, "ba");
    type_ahead_add(&text, &last, 'a', 1800);   // more than 400 ms later
    EXPECT_EQ(text, "a");
    for (char c : std::string("bcdefg"))
        type_ahead_add(&text, &last, c, 1900);
    EXPECT_EQ(text, "abcde");   // at most five characters
    EXPECT_TRUE(caption_begins_with("Bravo", "bR"));
    EXPECT_FALSE(caption_begins_with("B", "br"));
}

TEST_F(MenuTest, ClickOpensKeysMoveTypeAheadFindsAndEscapeCloses)
{
    WM_MENU *menu = make_menu(20, "File");
    start();
    WM_FLOATING_MENU *popup = menu->get_popup();
    ASSERT_FALSE(popup->visible);
    click(40, 20);
    ASSERT_TRUE(popup->visible);
    EXPECT_EQ(popup->y, 30);   // below the button
    // The first arrow turns keyboard use on; the next ones move.
    tap_key(VK_DOWN);
    EXPECT_EQ(focused_caption(), "Alpha");
    tap_key(VK_DOWN);
    EXPECT_EQ(focused_caption(), "Bravo");
    tap_key(VK_UP);
    EXPECT_EQ(focused_caption(), "Alpha");
    type("b");
    EXPECT_EQ(focused_caption(), "Bravo");
    type("r");   // "br" from Bravo on
    EXPECT_EQ(focused_caption(), "Brown");
    headless->advance_clock(500);
    type("c");
    EXPECT_EQ(focused_caption(), "Charlie");
    tap_key(VK_ESCAPE);
    frames(2);
    EXPECT_FALSE(popup->visible);
    EXPECT_EQ(chosen_value, -1);
}

TEST_F(MenuTest, EnterOnTheFocusedButtonOpensAndEnterChooses)
{
    WM_MENU *menu = make_menu(20, "Edit");
    start();
    menu->focusable = 1;
    menu->take_focus();
    tap_key(VK_RETURN);
    frames(1);
    WM_FLOATING_MENU *popup = menu->get_popup();
    ASSERT_TRUE(popup->visible);
    tap_key(VK_DOWN);
    tap_key(VK_END);
    EXPECT_EQ(focused_caption(), "Delta");
    tap_key(VK_RETURN);
    frames(2);
    EXPECT_EQ(chosen_value, 'D' * 100 + 'e');
    EXPECT_FALSE(popup->visible);
}

TEST_F(MenuTest, ListBoxSelectsSilentlyByValueAndLoudlyByMouseAndWheel)
{
    auto *box = new WM_LIST_BOX(&item_style, &popup_style, &button_style, 20, 10, 119, 29,
                                &count_list_call, 0, 0);
    for (int i = 0; i < 4; ++i)
        box->append_item((std::string("Entry ") + char('A' + i)).c_str(), 10 + i);
    page->objects.push_back(box);
    start();
    EXPECT_TRUE(box->select_item_by_value(12, true));
    frames(2);
    EXPECT_EQ(box->get_selected_index(), 2);
    EXPECT_STREQ(box->get_caption(), "Entry C");
    EXPECT_EQ(list_calls, 0);
    EXPECT_FALSE(box->select_item_by_value(99, true));

    click(60, 20);
    WM_FLOATING_MENU *popup = box->get_popup();
    ASSERT_TRUE(popup->visible);
    WM_BUTTON *item = popup->get_item(1);
    ASSERT_NE(item, nullptr);
    click(item->x + 5, item->y + item->height / 2);
    frames(2);
    EXPECT_FALSE(popup->visible);
    EXPECT_EQ(box->get_selected_index(), 1);
    EXPECT_EQ(box->get_selected_value(), 11);
    EXPECT_EQ(list_calls, 1);

    // One wheel step up over the closed box: the previous entry; at the first it stays.
    headless->inject_mouse_move(60, 20);
    pump();
    frames(2);
    for (int i = 0; i < 2; ++i) {
        headless->inject_wheel(WHEEL_STEP);
        pump();
        frames(2);
    }
    EXPECT_EQ(box->get_selected_index(), 0);
    EXPECT_EQ(list_calls, 2);
}

TEST_F(MenuTest, PointingAtASubMenuItemOpensItsPopup)
{
    WM_MENU *menu = make_menu(20, "View");
    WM_MENU *sub = menu->add_submenu("More", true);
    ASSERT_NE(sub, nullptr);
    sub->add_command_item("Zoom", &choose, 0, 7, false);
    start();
    click(40, 20);
    ASSERT_TRUE(menu->get_popup()->visible);
    frames(2);
    headless->inject_mouse_move(sub->x + 5, sub->y + sub->height / 2);
    pump();
    frames(3);
    ASSERT_TRUE(sub->get_popup()->visible);
    EXPECT_GE(sub->get_popup()->x, sub->x + sub->width);   // to the right
}

TEST_F(MenuTest, AMenuBarRingSwitchesBetweenPopups)
{
    WM_MENU *file = make_menu(20, "File");
    WM_MENU *edit = make_menu(90, "Edit");
    file->link(edit);
    start();
    click(40, 20);
    ASSERT_TRUE(file->get_popup()->visible);
    headless->inject_mouse_move(110, 20);
    pump();
    frames(3);
    EXPECT_FALSE(file->get_popup()->visible);
    EXPECT_TRUE(edit->get_popup()->visible);
    edit->unlink();
    EXPECT_EQ(file->ring_next, nullptr);
}

}   // namespace
