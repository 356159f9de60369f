// page_positions_test.cpp - alignment inside cells, table panels, borders,
// shadows, panel frames and tiled background pictures on the page script.
#include <gtest/gtest.h>

#include <string>

#include "layout_fixture.h"

namespace {

// Checks where the page script's widgets end up when cells are aligned and when tables have
// colours, borders, shadows, panel frames or tiled backgrounds. Most tests fix a cell's size with
// a pixel.gif of given width and height, then compare positions with those of the table or cell,
// so few numbers depend on the font. Such a spacer is held as a label with empty text, like a
// coloured panel or a border piece, and so it turns up in panels() too. Decoration pictures and
// tiles are found as HTML_IMAGE widgets instead.
class PagePositionsTest : public LayoutFixture {
protected:
    // Panels and pieces the page script holds, empty-text labels only.
    std::vector<FIXED_SIZE_WM_SCRIPT *> panels() const
    {
        // The order in which the widgets were added is kept, and the tests below rely on it when
        // they pick a panel by its index.
        std::vector<FIXED_SIZE_WM_SCRIPT *> found;
        for (FIXED_SIZE_WM_SCRIPT *label : on_page<FIXED_SIZE_WM_SCRIPT>())
            if (!*label->get_text())
                found.push_back(label);
        return found;
    }
};

TEST_F(PagePositionsTest, CentredAndRightAlignedContentMovesInsideItsCell)
{
    lay_out("<table cellpadding=\"4\"><tr><td width=\"100\" align=\"center\"><span>ab</span></td></tr></table>");
    const HTML_ELEMENT_NODE *cell = elements(HTML_NODE_TYPE::TD)[0];
    const FIXED_SIZE_WM_SCRIPT *ab = run("ab");
    ASSERT_NE(ab, nullptr);
    // For a text 20 wide the room left is 100 - 20 - 4 = 76, and half of it plus the padding puts
    // the text 42 from the cell's left edge.
    EXPECT_EQ(ab->page_x - cell->page_x, 4 + (100 - (ab->width) - 4) / 2);

    lay_out("<table cellpadding=\"4\"><tr><td width=\"100\" align=\"center\"><span>ab</span><span>cd</span>"
            "</td></tr></table>");
    const HTML_ELEMENT_NODE *two = elements(HTML_NODE_TYPE::TD)[0];
    const FIXED_SIZE_WM_SCRIPT *first = run("ab"), *second = run("cd");
    ASSERT_TRUE(first && second);
    // With two runs the padding comes off twice: for widths of 20 and 20 the free room is 100 - 4
    // - 40 - 4 = 52, so the first run starts at 4 + 26 = 30.
    const int32_t free_width = 100 - 4 - first->width - second->width - 4;
    EXPECT_EQ(two->free_width, free_width);
    EXPECT_EQ(first->page_x - two->page_x, 4 + free_width / 2);
    // Both runs are moved by the same amount, so no gap opens between them.
    EXPECT_EQ(second->page_x, first->page_x + first->width);

    lay_out("<table cellpadding=\"4\"><tr><td width=\"100\" align=\"right\"><span>ab</span></td></tr></table>");
    const FIXED_SIZE_WM_SCRIPT *right = run("ab");
    const HTML_ELEMENT_NODE *right_cell = elements(HTML_NODE_TYPE::TD)[0];
    // The right edge of the text stops one padding short of the cell's, at 96 of 100.
    EXPECT_EQ(right->page_x + right->width, right_cell->page_x + 100 - 4);
}

TEST_F(PagePositionsTest, CentredLinksOfABlockMoveTogether)
{
    lay_out("<div style=\"text-align: center\"><a href=\"a.html\">Home</a><a href=\"b.html\">Top of page</a></div>");
    const auto links = on_page<HTML_LINK>();
    ASSERT_EQ(links.size(), 2u);
    // The line is centred as a whole. Centring each link by itself would lose this edge-to-edge
    // fit.
    EXPECT_EQ(links[1]->page_x, links[0]->page_x + links[0]->width);
    EXPECT_GT(links[0]->page_x, 0);
}

TEST_F(PagePositionsTest, BottomAlignedContentMovesDownByTheRoomLeftInTheRow)
{
    lay_out("<table cellpadding=\"0\"><tr><td valign=\"bottom\"><span>a</span></td>"
            "<td><img src=\"pixel.gif\" width=\"5\" height=\"60\"></td></tr></table>");
    const HTML_ELEMENT_NODE *cell = elements(HTML_NODE_TYPE::TD)[0];
    // The picture in the neighbouring cell makes the row 60 high, and the text's cell is stretched
    // to match.
    EXPECT_EQ(cell->height, 60);
    const FIXED_SIZE_WM_SCRIPT *a = run("a");
    ASSERT_NE(a, nullptr);
    // The content moves down by the cell's height less its own: content 15 high would move by 45.
    EXPECT_EQ(a->page_y - cell->page_y, cell->height - cell->content_height);
    // Without some room left over, the check above would also pass for text that never moved.
    EXPECT_GT(cell->height - cell->content_height, 0);
}

TEST_F(PagePositionsTest, OnlyAColourDifferentFromTheParentsGetsAPanel)
{
    lay_out("<table bgcolor=\"#112233\" cellpadding=\"0\"><tr><td bgcolor=\"#445566\">"
            "<img src=\"pixel.gif\" width=\"30\" height=\"10\"></td><td>"
            "<img src=\"pixel.gif\" width=\"20\" height=\"10\"></td></tr></table>");
    const HTML_ELEMENT_NODE *table = elements(HTML_NODE_TYPE::TABLE)[0];
    const HTML_ELEMENT_NODE *row = elements(HTML_NODE_TYPE::TR)[0];
    const auto cells = elements(HTML_NODE_TYPE::TD);
    // The table has its own colour and gets a panel. The row and the second cell set none, so the
    // table's panel shows through them.
    EXPECT_EQ(table->text_widgets.size(), 1u);
    EXPECT_TRUE(row->text_widgets.empty());
    ASSERT_EQ(cells[0]->text_widgets.size(), 1u);
    EXPECT_TRUE(cells[1]->text_widgets.empty());
    const FIXED_SIZE_WM_SCRIPT *panel = cells[0]->text_widgets[0];
    EXPECT_EQ(panel->background_colour, 0xFF445566u);
    EXPECT_EQ(panel->width, 30);
    EXPECT_EQ(panel->height, cells[0]->height);   // the row's
    EXPECT_EQ(panel->page_x, cells[0]->page_x);
    EXPECT_EQ(counts.panels, 2);
    // The table's panel is drawn before the cell's.
    const auto drawn = panels();
    // At least two, not exactly two, because the spacers' empty labels are in the list as well.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->background_colour, 0xFF112233u);
}

TEST_F(PagePositionsTest, AShadowTableHasPanelsAboveAndLeftAndShadowsRightAndBelow)
{
    // The borders lie one pixel outside the table, so the body's padding keeps the table away from
    // the page's edge.
    lay_out("<table class=\"shadow\" cellpadding=\"0\"><tr><td><img src=\"pixel.gif\" width=\"80\" height=\"40\">"
            "</td></tr></table>",
            600, "<style>table.shadow { border: 1px solid #000000 }</style>", "padding: 10px");
    const HTML_ELEMENT_NODE *table = elements(HTML_NODE_TYPE::TABLE)[0];
    ASSERT_TRUE(table->style->shadow_border);
    const int32_t x = table->page_x, y = table->page_y;
    const auto borders = panels();
    // The spacer comes first, so the border pieces are added after the cell's content, whereas a
    // background panel goes in ahead of what it lies under.
    ASSERT_EQ(borders.size(), 3u);   // the spacer, top, left
    EXPECT_EQ(borders[1]->page_x, x - 1);
    EXPECT_EQ(borders[1]->page_y, y - 1);
    // The table's 80 plus one pixel on either side. The left piece is 40 + 2 = 42 high for the
    // same reason.
    EXPECT_EQ(borders[1]->width, 82);
    EXPECT_EQ(borders[1]->height, 1);
    EXPECT_EQ(borders[2]->width, 1);
    EXPECT_EQ(borders[2]->height, 42);
    const auto shadows = on_page<HTML_IMAGE>();
    ASSERT_EQ(shadows.size(), 2u);
    const IMAGE &right_piece = decoration_picture("shadow_right.png");
    const IMAGE &corner = decoration_picture("shadow_corner.png");
    // The widths below come from these pictures, so a picture that failed to load must stop the
    // test here.
    ASSERT_TRUE(right_piece.has_pixels() && corner.has_pixels());
    EXPECT_EQ(shadows[0]->page_x, x + 80);
    EXPECT_EQ(shadows[0]->page_y, y - 1);
    EXPECT_EQ(shadows[0]->width, right_piece.width);
    // It runs from y - 1 down to y + 40, where the lower strip begins.
    EXPECT_EQ(shadows[0]->height, 41);
    EXPECT_EQ(shadows[1]->page_x, x - 1);
    EXPECT_EQ(shadows[1]->page_y, y + 40);
    // The strip starts at x - 1 and ends where the corner does, past the table's right edge. With
    // a corner 6 wide it is 87 long and ends at x + 86.
    EXPECT_EQ(shadows[1]->width, 82 + corner.width - 1);
    // The corner fills the strip's right end.
    const IMAGE &strip = shadows[1]->image;
    EXPECT_EQ(strip.get_pixel(static_cast<int16_t>(strip.width - 1), 0),
              corner.get_pixel(static_cast<int16_t>(corner.width - 1), 0));
    EXPECT_EQ(counts.pictures, 2);
}

TEST_F(PagePositionsTest, APanelTableGetsTheNinePiecesAndNoBorder)
{
    // The inline border is there to be ignored: the panel class takes its place.
    lay_out("<table class=\"panel1\" style=\"border: 1px solid #000000\" cellpadding=\"0\"><tr><td>"
            "<img src=\"pixel.gif\" width=\"100\" height=\"50\"></td></tr></table>",
            600, "<style>table.panel1 { color: #000000 }</style>");
    const HTML_ELEMENT_NODE *table = elements(HTML_NODE_TYPE::TABLE)[0];
    ASSERT_EQ(table->style->shadow_panel, 1);
    const auto pieces = on_page<HTML_IMAGE>();
    // The pieces go row by row from the top left, so 1 is the top edge, 4 the middle and 8 the
    // bottom right corner.
    ASSERT_EQ(pieces.size(), 9u);
    const IMAGE &corner = decoration_picture("panel1_tl.png");
    EXPECT_EQ(pieces[0]->page_x, table->page_x);
    EXPECT_EQ(pieces[1]->page_x, table->page_x + corner.width);
    // The edges and the middle fill what the corners leave: with corners 10 wide, 80 of the 100.
    EXPECT_EQ(pieces[1]->width, 100 - 2 * corner.width);
    EXPECT_EQ(pieces[4]->height, 50 - 2 * corner.height);
    EXPECT_EQ(pieces[8]->page_x + pieces[8]->width, table->page_x + 100);
    EXPECT_EQ(pieces[8]->page_y + pieces[8]->height, table->page_y + 50);
    EXPECT_EQ(panels().size(), 1u);   // the spacer only: no border
}

TEST_F(PagePositionsTest, ABackgroundRepeatedAcrossTilesOneRowCutAtTheEdge)
{
    write_picture("tile.png", 16, 8);
    lay_out("<table cellpadding=\"0\" style=\"background-image: url(../images/tile.png); background-repeat: repeat-x\">"
            "<tr><td><img src=\"pixel.gif\" width=\"40\" height=\"20\"></td></tr></table>");
    const HTML_ELEMENT_NODE *table = elements(HTML_NODE_TYPE::TABLE)[0];
    const auto tiles = on_page<HTML_IMAGE>();
    // Tiles 16 wide start at 0, 16 and 32 across a width of 40, so the last is cut to 8. The table
    // is 20 high, but only one row of tiles is laid.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->page_x, table->page_x);
    EXPECT_EQ(tiles[2]->page_x, table->page_x + 32);
    EXPECT_EQ(tiles[2]->width, 8);
    for (const HTML_IMAGE *tile : tiles) {
        EXPECT_EQ(tile->page_y, table->page_y);
        EXPECT_EQ(tile->height, 8);
    }
}

TEST_F(PagePositionsTest, ABackgroundFileIsReadOnceUntilTheCacheIsEmptied)
{
    write_picture("tile.png", 16, 8);
    const std::string page = "<table cellpadding=\"0\" style=\"background-image: url(../images/tile.png); "
                             "background-repeat: no-repeat\"><tr><td>"
                             "<img src=\"pixel.gif\" width=\"10\" height=\"10\"></td></tr></table>";
    // Only differences from this starting count are checked, so reads made earlier do not matter.
    const int32_t before = web_image_cache_reads();
    lay_out(page + page);
    EXPECT_EQ(on_page<HTML_IMAGE>().size(), 2u);
    // Two tables on one page share a single read, and the next layout adds none, as the cache
    // outlives the page. Only emptying it makes the file be read again.
    EXPECT_EQ(web_image_cache_reads() - before, 1);
    lay_out(page);
    EXPECT_EQ(web_image_cache_reads() - before, 1);
    clear_web_image_cache();
    lay_out(page);
    EXPECT_EQ(web_image_cache_reads() - before, 2);
}

}   // namespace
