// element_layout_test.cpp - links, pictures, list boxes and lists of a
// browser page: what a click opens, sizes and places.
#include <gtest/gtest.h>

#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "browser/widgets/browser_element_callback.h"
#include "browser/widgets/html_list_box.h"
#include "layout_fixture.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Checks the widgets that links, pictures, list boxes and list items become when a small page is
// laid out. Each test hands an HTML fragment to lay_out, then finds the results again by widget
// type with on_page, by text with run, or by node type with elements. The expected numbers are
// pixels on the page, or are worked out from the width of a measured text. Every lay_out call
// drops the earlier tree and page script, so a test with several cases fetches its pointers anew
// after each call.
class ElementLayoutTest : public LayoutFixture {};

TEST_F(ElementLayoutTest, LinksOpenTheGamesPagesByTheirFileNames)
{
    // One link and what it must become. A null tooltip leaves the tooltip unchecked, while a
    // right_click of 0 demands that the link has no right-click callback at all.
    struct CASE {
        const char *href, *title;
        int32_t command, data;
        const char *address, *tooltip;
        intptr_t right_click;
    };
    // The number in the file name becomes the link's data, so player_12.html gives 12. The match
    // is strict: capitals, extra words after the number, or the number 0 make it a plain address
    // to open, with data 0. A #x after a page name is cut from the address, but a bare #top is
    // kept whole.
    const CASE cases[] = {
        {"../players/player_12.html", "", HTML_LINK_PLAYER_PAGE, 12, "../players/player_12.html",
         "Right-click to open player action-menu", COMMAND_OPEN_PLAYER_ACTION_MENU},
        {"player_12.html", "Ace", HTML_LINK_PLAYER_PAGE, 12, "player_12.html", "Ace",
         COMMAND_OPEN_PLAYER_ACTION_MENU},
        {"../coaches/coach_3.html", "", HTML_LINK_COACH_PAGE, 3, "../coaches/coach_3.html",
         "Right-click to open coach action-menu", COMMAND_OPEN_COACH_ACTION_MENU},
        {"team_7.html#x", "", HTML_LINK_TEAM_PAGE, 7, "team_7.html", nullptr, 0},
        {"TEAM_7.HTML", "", HTML_LINK_OPEN_ADDRESS, 0, "TEAM_7.HTML", nullptr, 0},
        {"team_7_roster.html", "", HTML_LINK_OPEN_ADDRESS, 0, "team_7_roster.html", nullptr, 0},
        {"coach_0.html", "", HTML_LINK_OPEN_ADDRESS, 0, "coach_0.html", nullptr, 0},
        {"#top", "", HTML_LINK_OPEN_ADDRESS, 0, "#top", nullptr, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.href);
        // The title attribute is written even when it is empty, so the cases also show that an
        // empty title gives the default tooltip.
        lay_out(std::string("<a href=\"") + c.href + "\" title=\"" + c.title + "\">go</a>");
        const auto links = on_page<HTML_LINK>();
        ASSERT_EQ(links.size(), 1u);
        const HTML_LINK *link = links[0];
        EXPECT_EQ(link->data_command, c.command);
        EXPECT_EQ(link->data, c.data);
        EXPECT_STREQ(link->address.c_str(), c.address);
        EXPECT_EQ(link->owner_callback, browser_element_callback);
        // The callback gets the anchor's node as an integer, so the comparison is with the address
        // of the page's only A element.
        EXPECT_EQ(link->user_data, reinterpret_cast<intptr_t>(elements(HTML_NODE_TYPE::A)[0]));
        EXPECT_EQ(link->extra, HTML_LINK_CLICKED);
        if (c.tooltip) {
            ASSERT_NE(link->get_tooltip(), nullptr);
            EXPECT_STREQ(link->get_tooltip()->get_text(), c.tooltip);
        }
        // The menu command and the page's number travel together in the two link words, here for
        // player and coach pages but not for team pages.
        if (c.right_click) {
            EXPECT_EQ(link->link_callback, APP_FRAMEWORK::global_handle_callback);
            EXPECT_EQ(link->link_word_1, c.right_click);
            EXPECT_EQ(link->link_word_2, c.data);
        } else {
            EXPECT_EQ(link->link_callback, nullptr);
        }
    }
}

TEST_F(ElementLayoutTest, ALinkWithoutColourIsBlueAndWrapsLikeText)
{
    // Two pixels more than the first word needs, so both words cannot share a line. One anchor
    // then yields two link widgets, one for each line.
    const int room = text_width("first") + 2;
    lay_out("<a href=\"x.html\">first second</a>", room);
    const auto links = on_page<HTML_LINK>();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_GT(links[1]->page_y, links[0]->page_y);
    // The colour is read from the shared text style after the layout, as opaque blue with the
    // alpha in the top byte.
    EXPECT_EQ(browser_text_style().colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR], 0xFF0000FFu);
}

TEST_F(ElementLayoutTest, PicturesAreScaledByTheirGivenSizeAndOnlyJpgOrPngShown)
{
    // Both names go through the same picture writer, so the .gif case is about the name's ending
    // and not about a file that does not exist.
    write_picture("wide.png", 200, 100);
    write_picture("wide.gif", 200, 100);
    struct CASE {
        const char *img;
        int width, height;   // 0: not shown
    };
    // With one side given, the other follows the picture's proportions: a width of 50 is a quarter
    // of 200, so the height is 25, and a height of 20 is a fifth of 100, so the width is 40. With
    // both given, the proportions are ignored.
    const CASE cases[] = {
        {"<img src=\"../images/wide.png\">", 200, 100},
        {"<img src=\"../images/wide.png\" width=\"50\">", 50, 25},
        {"<img src=\"../images/wide.png\" height=\"20\">", 40, 20},
        {"<img src=\"../images/wide.png\" width=\"30\" height=\"30\">", 30, 30},
        {"<img src=\"../images/wide.gif\">", 0, 0},
        {"<img src=\"../images/missing.png\">", 0, 0},
        {"<img src=\"../../../outside.png\">", 0, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.img);
        lay_out(std::string("<span>x</span>") + c.img);
        const auto pictures = on_page<HTML_IMAGE>();
        if (c.width == 0) {
            EXPECT_TRUE(pictures.empty());
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->width, c.width);
        EXPECT_EQ(pictures[0]->height, c.height);
        // The picture held by the widget is itself scaled to the new size, not just the widget
        // around it.
        EXPECT_EQ(pictures[0]->image.width, c.width);
        // Placed after the text, in its line.
        EXPECT_EQ(pictures[0]->page_x, run("x")->width);
        EXPECT_EQ(pictures[0]->page_y, 0);
    }
}

TEST_F(ElementLayoutTest, APlayersPictureComesFromTheLeagueNotThePagesFolder)
{
    DATABASE database{"Layout.lg"};
    database.world = std::make_unique<WORLD>(&database);
    auto pictures = std::make_unique<FOLDER>();
    ASSERT_TRUE(pictures->set_path("$MYCUSTDATA/league_pictures", true));
    database.person_pictures_folder = std::move(pictures);
    PLAYER *fifteenth = nullptr;
    // Players are added until one gets the number 15. The check on the number ends the test if the
    // numbering ever skips 15, as the loop would otherwise not stop.
    while (!fifteenth) {
        auto player = std::make_unique<PLAYER>();
        // Taken before the move, which leaves the unique_ptr null.
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        ASSERT_LE(added->player_id, 15);
        if (added->player_id == 15)
            fifteenth = added;
    }
    fifteenth->picture_state = 2;   // his own picture, no face to make
    IMAGE face(30, 40);
    face.fill(0xFF804020, true);
    // Saved only in the league's folder, so a picture that shows up in the cases below cannot have
    // come from beside the page.
    ASSERT_TRUE(face.save_png_file(*database.person_pictures_folder, "player_15.png"));
    app_state.database = &database;
    // Clears the global pointer on every way out, including a failed ASSERT that returns early. It
    // is declared after the database and so is destroyed before it.
    struct LEAGUE_GONE {
        ~LEAGUE_GONE() { app_state.database = nullptr; }
    } gone;
    struct CASE {
        const char *img;
        bool shown;
    };
    const CASE cases[] = {
        {"<img src=\"player_15.png\">", true},            // no such file beside the page
        {"<img src=\"../players/player_15.png\">", true},
        {"<img src=\"player_16.png\">", false},           // nobody
        {"<img src=\"player_15.jpg\">", false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.img);
        lay_out(c.img);
        const auto shown = on_page<HTML_IMAGE>();
        ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(shown[0]->width, 30);
            // The fill colour proves that the league's file was loaded.
            EXPECT_EQ(shown[0]->image.get_pixel(5, 5), 0xFF804020u);
        }
    }
    // The database is a local of this test, while TearDown resets the tree only after the body has
    // returned.
    parser.reset();   // the pictures' nodes go before the league
}

TEST_F(ElementLayoutTest, ALinkedPictureReportsToTheElementCallback)
{
    write_picture("logo.png", 20, 10);
    lay_out("<a href=\"team_4.html\"><img src=\"../images/logo.png\"></a>");
    const auto pictures = on_page<HTML_IMAGE>();
    ASSERT_EQ(pictures.size(), 1u);
    // The address comes from the anchor around the picture, but the user data below is the IMG
    // node, where a text link carries its A node. The extra value tells the callback which of the
    // two was clicked.
    EXPECT_STREQ(pictures[0]->address.c_str(), "team_4.html");
    EXPECT_EQ(pictures[0]->owner_callback, browser_element_callback);
    EXPECT_EQ(pictures[0]->extra, HTML_LINKED_IMAGE_CLICKED);
    EXPECT_EQ(pictures[0]->user_data, reinterpret_cast<intptr_t>(elements(HTML_NODE_TYPE::IMG)[0]));
    // The link cursor while the pointer is on it.
    manager->cursor_request = 0;
    // Two pixels in from the corner is inside the 20 by 10 picture. The request was zeroed first,
    // so the value checked comes from this monitor call.
    move_to(pictures[0]->x + 2, pictures[0]->y + 2);
    pictures[0]->monitor();
    EXPECT_EQ(manager->cursor_request, BUTTON_CURSOR_HOVER);
}

TEST_F(ElementLayoutTest, AListBoxHasItsDefaultSizeAndItsItems)
{
    lay_out("<select onchange=\"go\"><option value=\"x\">X</option><option value=\"7\" selected>Seven</option>"
            "<option value=\"9\"></option></select>");
    const auto boxes = on_page<HTML_LIST_BOX>();
    ASSERT_EQ(boxes.size(), 1u);
    HTML_LIST_BOX *box = boxes[0];
    // Without a style the box is 100 by 20, whatever its items are.
    EXPECT_EQ(box->width, 100);
    EXPECT_EQ(box->height, 20);
    EXPECT_EQ(box->item_count(), 2);   // the option without text is left out
    EXPECT_EQ(box->get_selected_value(), 7);
    EXPECT_TRUE(box->select_item_by_value(0, true));   // "x" reads as 0
    EXPECT_STREQ(box->address.c_str(), "go");

    // This replaces the page, so box must not be used from here on.
    lay_out("<span>a</span><select style=\"width: 60px; height: 30px\"><option value=\"1\">One</option></select>");
    const auto sized = on_page<HTML_LIST_BOX>();
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_EQ(sized[0]->width, 60);
    EXPECT_EQ(sized[0]->height, 30);
    EXPECT_EQ(sized[0]->page_x, run("a")->width);
}

TEST_F(ElementLayoutTest, ListItemsTakeALineEachWithTheBulletLeftOfTheText)
{
    // Outside the help pages a bullet comes from the report templates.
    FOLDER bullets_folder;
    ASSERT_TRUE(bullets_folder.set_path("$MYCUSTDATA/help/templates/images", true));
    IMAGE dot(4, 4);
    dot.fill(0xFF000000, true);
    ASSERT_TRUE(dot.save_png_file(bullets_folder, "dot1.png"));
    lay_out("<span>before</span><ul><li>one</li><li>two</li></ul>");
    const auto bullets = on_page<HTML_IMAGE>();
    ASSERT_EQ(bullets.size(), 2u);
    const FIXED_SIZE_WM_SCRIPT *one = run("one"), *two = run("two"), *before = run("before");
    // A run that is not found comes back null, so stop before the positions are read.
    ASSERT_TRUE(one && two && before);
    EXPECT_EQ(bullets[0]->page_x, 0);
    // The text starts a fixed 12 pixels after the bullet's left edge; the dot itself is only 4
    // wide.
    EXPECT_EQ(one->page_x, bullets[0]->page_x + 12);
    EXPECT_EQ(two->page_x, one->page_x);
    EXPECT_EQ(bullets[0]->page_y, one->page_y);
    EXPECT_EQ(bullets[1]->page_y, two->page_y);
    EXPECT_GT(one->page_y, before->page_y);
    EXPECT_GT(two->page_y, one->page_y);
}

TEST_F(ElementLayoutTest, AWordTooWideForAListItemEndsItsLine)
{
    // A break puts the cursor at the item's indent: the run must see that
    // as its line start, not break for ever.
    lay_out("<ul><li>x abcdefghijklmnop</li></ul>", text_width("abcd"));
    // The room is four letters wide and the word has sixteen, yet it stays one run and is not
    // split. Getting here at all shows that the layout came to an end.
    EXPECT_NE(run("abcdefghijklmnop"), nullptr);
}

TEST_F(ElementLayoutTest, SortHeadersAreLinksOfTheirColumn)
{
    lay_out("<table><tr title=\"Sort it\"><td><span class=\"hsn\">AVG</span></td></tr></table>", 600,
            "<style>span.hsn { color: #000000 }</style>");
    // The fragment has no anchor: the link is made from the header's span.
    const auto links = on_page<HTML_LINK>();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->data_command, HTML_LINK_SORT_TABLE);
    EXPECT_EQ(links[0]->sort_kind, 1);
    EXPECT_EQ(elements(HTML_NODE_TYPE::TR)[0]->row_kind, 1);
}

}   // namespace
