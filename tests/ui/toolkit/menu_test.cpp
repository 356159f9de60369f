// menu_test.cpp - drop-down menus, list boxes and floating menus: opening
// by click and by Enter, keys, type-ahead, Escape, silent selection, wheel
// steps, sub-menus opened by pointing and a menu-bar ring.
#include "ui/toolkit/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// -1 means that no command has run. Menu commands are plain functions, so they report through this
// global, which SetUp clears before each test.
int chosen_value = -1;
// The third argument is the value given when the item was added, which lets one function serve all
// the items.
int choose(WM_SCREEN_OBJECT *, intptr_t, intptr_t value)
{
    chosen_value = static_cast<int>(value);
    return 0;
}

// Counts callbacks apart from the selection itself, so a test can tell a silent change of entry
// from one that was announced.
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

// Widgets are gathered in objects first and become children only when create() runs, so a test has
// to push them before it calls start().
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

// Each test builds its widgets, calls start() to install the page, then drives the screen with
// injected input and a counted number of frames. The widgets are given the addresses of the styles
// and settings below, which is why these are members and not locals of a helper.
class MenuTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        // The base class goes first, since the page built at the end of this method needs its
        // manager.
        SCREEN_TEST::SetUp();
        reset_grid_settings();
        chosen_value = -1;
        list_calls = 0;
        make_style(&button_style, 0xFF404040);
        make_style(&popup_style, 0xFF202020);
        make_style(&item_style, 0xFF303030);
        // With no animation, popups open and close within the few frames the helpers run. Tests
        // about sliding raise this value before they build their menus.
        settings.animation_ms = 0;
        page = new MENU_PAGE(manager);
    }
    void TearDown() override
    {
        // Ownership passes to the manager in start(); deleting the page after that would free it
        // twice.
        if (!started)
            delete page;   // never handed to the manager
        SCREEN_TEST::TearDown();
        reset_grid_settings();
    }
    WM_MENU *make_menu(int left, const char *caption)
    {
        // The corners are inclusive: left 20 gives a button over x 20 to 79 and y 10 to 29, so a
        // click at (40, 20) lands inside it.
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
        // Set before install, so that TearDown leaves the page to the manager from here on.
        started = true;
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
        // Press and release fall in different frames, so the widgets see the button go down before
        // it comes up; the two frames afterwards let the result take effect.
        press_at(px, py);
        frames(1);
        release_left();
        frames(2);
    }
    void tap_key(int key)
    {
        // A key is both an event and a held state. Both are set before the first frame, and the
        // state is cleared before the second, so the next tap counts as a new press.
        headless->inject_key(key);
        headless->set_key_held(key, true);
        pump();
        frames(1);
        headless->set_key_held(key, false);
        frames(1);
    }
    void type(const char *text)
    {
        // Text goes in separately from key presses; this is the route that feeds type-ahead.
        headless->inject_text(text);
        pump();
        frames(1);
    }
    std::string focused_caption()
    {
        auto *object = wm_toolkit.focused_object;
        // The flag is tested before the cast because focus may rest on an object that is not a
        // button; that case, like no focus at all, gives an empty string.
        return object && (object->flags & WMF_BUTTON) ? static_cast<WM_BUTTON *>(object)->get_caption() : "";
    }

    WM_STYLE_SET button_style, popup_style, item_style;
    WM_DIALOG_SETTINGS settings;
    MENU_PAGE *page = nullptr;
    bool started = false;
};

TEST(TypeAhead, CollectsWithinThePauseAndStartsAfresh)
{
    std::string text;
    uint64_t last = 0;
    // The gap from 1000 to 1300 is 300 ms, within the pause, so the letters join. From 1300 to
    // 1800 it is 500 ms, and the text starts again.
    type_ahead_add(&text, &last, 'b', 1000);
    type_ahead_add(&text, &last, 'a', 1300);
    EXPECT_EQ(text, "ba");
    type_ahead_add(&text, &last, 'a', 1800);   // more than 400 ms later
    EXPECT_EQ(text, "a");
    // The text still holds "a" from 1800, only 100 ms earlier, so b, c, d and e fill it up to
    // five, and f and g are dropped.
    for (char c : std::string("bcdefg"))
        type_ahead_add(&text, &last, c, 1900);
    EXPECT_EQ(text, "abcde");   // at most five characters
    // Case is ignored, but a caption shorter than the typed text does not match.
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
    // The button's last row is 29, so the popup starts on the very next one.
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
    // Waiting past the 400 ms pause makes "c" a new search; otherwise the text would be "brc",
    // which no caption begins with.
    headless->advance_clock(500);
    type("c");
    EXPECT_EQ(focused_caption(), "Charlie");
    tap_key(VK_ESCAPE);
    frames(2);
    EXPECT_FALSE(popup->visible);
    // Escape closes the popup without running a command.
    EXPECT_EQ(chosen_value, -1);
}

TEST_F(MenuTest, EnterOnTheFocusedButtonOpensAndEnterChooses)
{
    WM_MENU *menu = make_menu(20, "Edit");
    start();
    // The button is made focusable before it takes the focus, so that Enter reaches it without any
    // click.
    menu->focusable = 1;
    menu->take_focus();
    tap_key(VK_RETURN);
    frames(1);
    WM_FLOATING_MENU *popup = menu->get_popup();
    ASSERT_TRUE(popup->visible);
    // This arrow only turns keyboard use on; End then jumps to the last item.
    tap_key(VK_DOWN);
    tap_key(VK_END);
    EXPECT_EQ(focused_caption(), "Delta");
    tap_key(VK_RETURN);
    frames(2);
    EXPECT_EQ(chosen_value, 'D' * 100 + 'e');
    EXPECT_FALSE(popup->visible);
}

// On a slow frame the popup's opening can be due while its last step has
// not run yet (a dialog fading in below it holds the stack's steps back):
// the entry chosen then must still close it for good.
TEST_F(MenuTest, AnEntryChosenWhileThePopupsOpeningIsHeldBackClosesIt)
{
    settings.animation_ms = 200;
    WM_MENU *menu = make_menu(20, "Game");
    start();
    WM_DIALOG_SETTINGS slow;
    // The fade is far longer than the popup's 200 ms, so it is still running when the popup's
    // opening is due.
    slow.animation_ms = 5000;
    auto *below = new WM_DIALOG(&popup_style, 600, 400, 100, 80, "Below", nullptr, nullptr, &slow);
    add_dialog_to_screen(below, nullptr, false);
    below->show(true);
    frames(1);
    WM_FLOATING_MENU *popup = menu->get_popup();
    // Opens the menu directly through its callback, with the menu's own address as the argument,
    // so no mouse click is involved in the opening.
    WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
    frames(1);
    ASSERT_TRUE(popup->visible);
    // 400 ms is past the popup's 200 ms but well short of the dialog's 5000 ms, which is the
    // held-back state this test needs.
    headless->advance_clock(400);
    const WM_BUTTON *bravo = popup->get_item(1);
    ASSERT_NE(bravo, nullptr);
    click(bravo->x + 4, bravo->y + 4);
    EXPECT_EQ(chosen_value, 'B' * 100 + 'r');
    EXPECT_FALSE(popup->visible);
    // The dialog below ends its fade; the popup's held-back steps run.
    headless->advance_clock(6000);
    frames(3);
    EXPECT_FALSE(popup->visible) << "the popup came back after its entry was chosen";
    // The dialog was given the address of the local slow, so it is taken off the screen before
    // this function returns.
    remove_dialog_from_screen(nullptr, below, true);
    frames(1);
}

TEST_F(MenuTest, ListBoxSelectsSilentlyByValueAndLoudlyByMouseAndWheel)
{
    auto *box = new WM_LIST_BOX(&item_style, &popup_style, &button_style, 20, 10, 119, 29,
                                &count_list_call, 0, 0);
    for (int i = 0; i < 4; ++i)
        box->append_item((std::string("Entry ") + char('A' + i)).c_str(), 10 + i);
    page->objects.push_back(box);
    start();
    // The true asks for a silent change: the entry and caption move, but the callback count stays
    // at 0.
    EXPECT_TRUE(box->select_item_by_value(12, true));
    frames(2);
    EXPECT_EQ(box->get_selected_index(), 2);
    EXPECT_STREQ(box->get_caption(), "Entry C");
    EXPECT_EQ(list_calls, 0);
    // No entry has the value 99, so the call reports failure.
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
    // The first step goes from index 1 to 0 and calls back, bringing the count to 2. The second
    // finds no earlier entry and must not call again.
    for (int i = 0; i < 2; ++i) {
        headless->inject_wheel(WHEEL_STEP);
        pump();
        frames(2);
    }
    EXPECT_EQ(box->get_selected_index(), 0);
    EXPECT_EQ(list_calls, 2);
}

// Disabled, a list box shows its entry in the style's disabled colours and
// neither the click, the wheel nor the focus reach it; disabled while open,
// its popup closes.
TEST_F(MenuTest, ADisabledListBoxShowsItsEntryAndTakesNoInput)
{
    constexpr uint32_t GREYED = 0xFF909090;
    button_style.colours[WM_STYLE_SET::DISABLED_COLOUR] = GREYED;
    button_style.colours[WM_STYLE_SET::DISABLED_TEXT_COLOUR] = 0xFFC0C0C0;
    auto *box = new WM_LIST_BOX(&item_style, &popup_style, &button_style, 20, 10, 119, 29,
                                &count_list_call, 0, 0);
    for (int i = 0; i < 3; ++i)
        box->append_item((std::string("Entry ") + char('A' + i)).c_str(), 10 + i);
    // The entry is chosen before the box is disabled and installed, so the first drawing already
    // has to show it in the disabled state.
    box->select_item_by_value(11, true);
    box->set_enabled(false);
    page->objects.push_back(box);
    start();
    frames(2);
    EXPECT_STREQ(box->get_caption(), "Entry B");
    // Samples one pixel near the right end of the box, which spans x 20 to 119. Pixels are stored
    // row by row, and the alpha byte is forced on so that only the colour is compared.
    EXPECT_EQ(screen_copy()[20 * SCREEN_WIDTH + 115] | 0xFF000000u, GREYED);

    click(60, 20);
    EXPECT_FALSE(box->get_popup()->visible);
    EXPECT_FALSE(box->can_focus());
    headless->inject_mouse_move(60, 20);
    pump();
    frames(2);
    headless->inject_wheel(WHEEL_STEP);
    pump();
    frames(2);
    EXPECT_EQ(box->get_selected_index(), 1);
    EXPECT_EQ(list_calls, 0);

    // Enabled again, the same click opens the popup, which shows that the earlier refusal came
    // from the disabled state and not from the position.
    box->set_enabled(true);
    click(60, 20);
    ASSERT_TRUE(box->get_popup()->visible);
    // Disabling an open box closes its popup without choosing anything: index 1 stays and no
    // callback runs.
    box->set_enabled(false);
    frames(2);
    EXPECT_FALSE(box->get_popup()->visible);
    EXPECT_EQ(box->get_selected_index(), 1);
    EXPECT_EQ(list_calls, 0);
}

TEST_F(MenuTest, PointingAtASubMenuItemOpensItsPopup)
{
    WM_MENU *menu = make_menu(20, "View");
    // A sub-menu is a WM_MENU itself and also a row of its parent's popup, so its own x and y tell
    // where to point once the parent is open.
    WM_MENU *sub = menu->add_submenu("More", true);
    ASSERT_NE(sub, nullptr);
    sub->add_command_item("Zoom", &choose, 0, 7, false);
    start();
    click(40, 20);
    ASSERT_TRUE(menu->get_popup()->visible);
    frames(2);
    // Only the pointer moves here; a sub-menu opens without a click.
    headless->inject_mouse_move(sub->x + 5, sub->y + sub->height / 2);
    pump();
    frames(3);
    ASSERT_TRUE(sub->get_popup()->visible);
    EXPECT_GE(sub->get_popup()->x, sub->x + sub->width);   // to the right
}

// Moving down from one sub-menu's item straight onto the next opens the
// next one at once, while the first still slides open: it once waited for
// the animation's end, so a person moving on found nothing opened.
TEST_F(MenuTest, PointingFromOneSubMenuToTheNextOpensTheNextAtOnce)
{
    // A real animation time is needed, since at 0 the first popup would be fully open before the
    // pointer moved on.
    settings.animation_ms = 300;
    WM_MENU *menu = make_menu(20, "View");
    WM_MENU *first = menu->add_submenu("More", false);
    WM_MENU *second = menu->add_submenu("Other", false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->add_command_item("Zoom", &choose, 0, 7, false);
    second->add_command_item("Pan", &choose, 0, 8, false);
    start();
    click(40, 20);
    // The parent popup slides as well under this setting, so it gets many more frames than the
    // usual two.
    frames(30);
    ASSERT_TRUE(menu->get_popup()->visible);
    headless->inject_mouse_move(first->x + 5, first->y + first->height / 2);
    pump();
    // Few frames on purpose: the first popup has to be visible but still sliding when the pointer
    // leaves its item.
    frames(2);
    ASSERT_TRUE(first->get_popup()->visible);
    headless->inject_mouse_move(second->x + 5, second->y + second->height / 2);
    pump();
    frames(3);
    EXPECT_FALSE(first->get_popup()->visible);
    EXPECT_TRUE(second->get_popup()->visible);
}

TEST_F(MenuTest, AMenuBarRingSwitchesBetweenPopups)
{
    WM_MENU *file = make_menu(20, "File");
    WM_MENU *edit = make_menu(90, "Edit");
    // Linking joins the two buttons into a ring. While one popup of the ring is open, pointing at
    // the other button switches to it.
    file->link(edit);
    start();
    click(40, 20);
    ASSERT_TRUE(file->get_popup()->visible);
    // x 110 lies in the second button, which spans 90 to 149.
    headless->inject_mouse_move(110, 20);
    pump();
    frames(3);
    EXPECT_FALSE(file->get_popup()->visible);
    EXPECT_TRUE(edit->get_popup()->visible);
    // Taking one of two menus out leaves the other alone, so its ring pointer becomes null instead
    // of pointing at itself.
    edit->unlink();
    EXPECT_EQ(file->ring_next, nullptr);
}

}   // namespace

namespace {

TEST_F(MenuTest, ALongMenuScrollsWithArrowsAndNeverEndsOnASeparator)
{
    auto *menu = new WM_MENU(20, 10, 79, 29, &button_style, "Long", MENU_BELOW, &popup_style,
                             &item_style, nullptr, nullptr, nullptr, nullptr, &settings);
    for (int i = 0; i < 40; ++i) {
        // Items 0, 5, 10 and so on up to 35 ask for a separator before them, so the list is far
        // longer than the screen and has separators throughout.
        const std::string caption = "Item " + std::to_string(i);
        menu->add_command_item(caption.c_str(), &choose, 0, i, i % 5 == 0);
    }
    page->objects.push_back(menu);
    start();
    click(40, 20);
    WM_FLOATING_MENU *popup = menu->get_popup();
    ASSERT_TRUE(popup->visible);
    EXPECT_LE(popup->y + popup->height, SCREEN_HEIGHT);
    // Nothing is scrolled yet, so the up arrow may be either absent or hidden.
    ASSERT_EQ(popup->get_up_arrow() && popup->get_up_arrow()->visible, false);
    ASSERT_NE(popup->get_down_arrow(), nullptr);
    // get_item gives null for a separator row, so a non-null result shows that the visible part
    // ends on a real item.
    const int last = popup->get_last_shown_item();
    EXPECT_NE(popup->get_item(last), nullptr);   // an item, not a separator
    // The item under the down arrow is kept and comes back.
    WM_BUTTON *covered = popup->get_item(last);
    ASSERT_NE(covered, nullptr);
    EXPECT_NE(static_cast<WM_SCREEN_OBJECT *>(covered), popup->get_grid()->get_cell_object(last, 0));
    // Pointing at the down arrow scrolls; then the up arrow appears.
    WM_BUTTON *down = popup->get_down_arrow();
    headless->inject_mouse_move(down->x + 3, down->y + down->height / 2);
    pump();
    frames(2);
    EXPECT_GT(popup->get_hidden_item_count(), 0);
    ASSERT_NE(popup->get_up_arrow(), nullptr);
    EXPECT_TRUE(popup->get_up_arrow()->visible);
    // Removing the arrows puts the kept item back into its grid cell; the same pointer is
    // expected, not a new button.
    popup->remove_scroll_arrows();
    EXPECT_EQ(static_cast<WM_SCREEN_OBJECT *>(covered), popup->get_grid()->get_cell_object(last, 0));
}

TEST_F(MenuTest, PopupsFlipWhenTheyDoNotFit)
{
    // Only 10 pixels remain below this button, too few for three rows, so the popup has to go
    // above it.
    auto *low = new WM_MENU(20, SCREEN_HEIGHT - 30, 79, SCREEN_HEIGHT - 11, &button_style, "Low",
                            MENU_BELOW, &popup_style, &item_style, nullptr, nullptr, nullptr,
                            nullptr, &settings);
    // The same squeeze sideways: 10 pixels are left to the right of this button.
    auto *right = new WM_MENU(SCREEN_WIDTH - 70, 10, SCREEN_WIDTH - 11, 29, &button_style, "Right",
                              MENU_RIGHT, &popup_style, &item_style, nullptr, nullptr, nullptr,
                              nullptr, &settings);
    for (WM_MENU *menu : {low, right})
        for (const char *item : {"One", "Two", "Three"})
            menu->add_command_item(item, &choose, 0, 1, false);
    // The page is never started, so the direction and place must be settled by the time the items
    // have been added.
    EXPECT_EQ(low->direction_mode, MENU_ABOVE);
    EXPECT_EQ(low->get_popup()->y + low->get_popup()->height, SCREEN_HEIGHT - 30);
    EXPECT_EQ(right->direction_mode, MENU_LEFT);
    EXPECT_LT(right->get_popup()->x, SCREEN_WIDTH - 70);
    // These menus were never pushed to the page, so the test deletes them itself.
    delete low;
    delete right;
}

TEST_F(MenuTest, ListBoxCaptionsAreCutToTheButton)
{
    WM_LIST_BOX box(&item_style, &popup_style, &button_style, 20, 10, 59, 29, &count_list_call, 0, 0);
    box.append_item("A caption far too wide for forty pixels", 1);
    box.append_item("", 2);
    box.select_index(0, true);
    const std::string shown = box.get_caption();
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), std::string("A caption far too wide for forty pixels").size());
    // The cut caption is a plain beginning of the full text, with no dots or other mark added at
    // the end.
    EXPECT_EQ(shown, std::string("A caption far too wide for forty pixels").substr(0, shown.size()));
    box.select_index(1, true);
    EXPECT_STREQ(box.get_caption(), "");
    // A separator before the first item takes row 0.
    WM_LIST_BOX other(&item_style, &popup_style, &button_style, 20, 40, 59, 59, nullptr, 0, 0);
    other.add_item("First", true, 5);
    EXPECT_EQ(other.get_popup()->get_item(0), nullptr);
    ASSERT_NE(other.get_popup()->get_item(1), nullptr);
    EXPECT_TRUE(other.select_item_by_value(5, true));
    // The selected index counts rows, separators included, so the only item sits at index 1.
    EXPECT_EQ(other.get_selected_index(), 1);
}

}   // namespace

namespace {

TEST_F(MenuTest, AContextMenuWithATitleStaysOnTheScreen)
{
    // Placed 10 pixels from the bottom right corner, the menu cannot fit where it is asked to open
    // and has to shift as it grows.
    WM_FLOATING_MENU menu(&button_style, "Player", SCREEN_WIDTH - 10, SCREEN_HEIGHT - 10,
                          &popup_style, &item_style, nullptr, true, false, nullptr, nullptr,
                          nullptr, &settings);
    menu.add_item("Open", &choose, 0, 1, false);
    menu.add_item("Shortlist", &choose, 0, 2, true);
    // An item without a caption is refused: null comes back, and the rows checked below do not
    // change.
    EXPECT_EQ(menu.add_item(nullptr, &choose, 0, 3, false), nullptr);
    EXPECT_LE(menu.x + menu.width, SCREEN_WIDTH);
    EXPECT_LE(menu.y + menu.height, SCREEN_HEIGHT);
    // "Shortlist" asked for a separator, which takes row 1 and moves the item itself to row 2.
    EXPECT_EQ(menu.get_item(1), nullptr);   // the separator
    ASSERT_NE(menu.get_item(2), nullptr);
    int title_width = 0, title_height = 0;
    // Measured with the style passed for the title, so the limits below follow the font in use
    // instead of fixed pixels.
    measure_text(&button_style, "Player", &title_width, &title_height);
    EXPECT_GE(menu.get_item(0)->y, menu.y + title_height);   // below the title
    EXPECT_GE(menu.width, title_width);
    EXPECT_STREQ(menu.get_title(), "Player");
    menu.clear_items();
    EXPECT_EQ(menu.get_row_count(), 0);
    EXPECT_EQ(menu.get_item(0), nullptr);
}

// A popup style that sets no border gaps still keeps a frame round its rows:
// items over a page's text sit inside the menu's box, never on its edge.
TEST_F(MenuTest, APopupWithoutBorderGapsKeepsItsFrameRoundTheRows)
{
    // Unlike make_style, this leaves the border gaps unset, so any space round the rows must come
    // from the menu itself.
    WM_STYLE_SET bare_popup;
    bare_popup.colours[WM_STYLE_SET::BG_COLOUR] = 0xFFFFFFFF;
    bare_popup.font_y_sz = 12;
    WM_FLOATING_MENU menu(nullptr, nullptr, 100, 100, &bare_popup, &item_style, nullptr, true, false,
                          nullptr, nullptr, nullptr, &settings);
    menu.add_item("Complete Trade", &choose, 0, 1, false);
    menu.add_item("Reject Trade", &choose, 0, 2, false);
    const WM_BUTTON *first = menu.get_item(0), *last = menu.get_item(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // At least one pixel must stay free on all four sides: the first item is checked at the left,
    // top and right, the last one at the bottom.
    EXPECT_GE(first->x, menu.x + 1);
    EXPECT_GE(first->y, menu.y + 1);
    EXPECT_LE(first->x + first->width, menu.x + menu.width - 1);
    EXPECT_LE(last->y + last->height, menu.y + menu.height - 1);
}

}   // namespace
