// page_pictures_test.cpp - fixture pages drawn from their page script,
// compared with the committed pictures: text wrapped, columns aligned,
// borders, panels and shadows in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "layout_fixture.h"
#include "ui/toolkit/screen_object.h"

namespace {

FOLDER existing_folder(const char *path)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_from_existing_path(path)) << path;
    return folder;
}

class PagePicturesTest : public LayoutFixture {
protected:
    // The page script's widgets drawn in their order onto a page of the
    // body's colour.
    void draw_page(IMAGE *canvas, int width, int height)
    {
        canvas->create(static_cast<int16_t>(width), static_cast<int16_t>(height));
        canvas->fill(browser_background_colour != HTML_COLOUR_UNSET ? browser_background_colour : 0xFFFFFFFF,
                     true);
        canvas->drawable = true;
        canvas->reset_clip_rect();
        IMAGE *saved = wm_toolkit.target_image;
        wm_toolkit.target_image = canvas;
        for (LLIST_NODE *node = page->child_list().first; node; node = node->next) {
            auto *widget = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            widget->visible = 1;
            widget->draw();
        }
        wm_toolkit.target_image = saved;
    }
    // Pixels differing by more than a few levels in a channel, per mille.
    static int differing_per_mille(const IMAGE &a, const IMAGE &b)
    {
        if (a.width != b.width || a.height != b.height)
            return 1000;
        int differing = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const uint32_t p = *a.pixel_address(x, y), q = *b.pixel_address(x, y);
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 6) {
                        ++differing;
                        break;
                    }
            }
        return differing * 1000 / (a.width * a.height);
    }
    // Lays the fixture page out, draws it into the build folder and
    // compares it with its reference.
    void check_page(const char *name, int width)
    {
        const FOLDER fixtures = existing_folder(KVRN_TEST_DATA_DIR "/browser/layout/pages");
        write_file_text(pages.native_path(name), file_text(fixtures.native_path(name)));
        lay_out_written(width, name);
        IMAGE drawn;
        draw_page(&drawn, width, parser.body->height + 10);
        const std::string picture = std::string(name).substr(0, std::string(name).rfind('.')) + ".png";
        const FOLDER output = existing_folder(KVRN_TEST_BINARY_DIR);
        EXPECT_TRUE(drawn.save_png_file(output, picture.c_str()));
        const FOLDER references = existing_folder(KVRN_TEST_DATA_DIR "/browser/layout/references");
        IMAGE reference;
        ASSERT_TRUE(reference.load_file(references, picture.c_str())) << picture;
        EXPECT_LE(differing_per_mille(drawn, reference), 5) << "see " << output.native_path(picture.c_str());
    }
};

TEST_F(PagePicturesTest, APlayerPageLooksAsDrawnBefore)
{
    write_picture("face.png", 120, 150, 0xFF8899AA);
    check_page("player_page.html", 600);
}

TEST_F(PagePicturesTest, APanelFrameAndAShadowedTableLookAsDrawnBefore)
{
    check_page("panels_page.html", 400);
}

}   // namespace

// A page whose stylesheet is missing (a league folder without its styles)
// still shows its plain words, in black; only the link keeps the link blue.
TEST_F(PagePicturesTest, PlainTextWithoutAStylesheetIsDrawnInBlack)
{
    lay_out("<h3>Round 1</h3><table><tr><td>Pick 3 - <a href=\"team_1.html\">Red Sox</a>: SP Joe Pryor</td></tr></table>");
    ASSERT_NE(parser.body, nullptr);
    IMAGE drawn;
    draw_page(&drawn, 600, parser.body->height + 10);
    int black = 0, blue = 0;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x) {
            const uint32_t p = *drawn.pixel_address(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            black += r < 80 && g < 80 && b < 80;
            blue += b > 150 && r < 80 && g < 80;
        }
    EXPECT_GT(black, 150) << "the heading and the cell's plain words";
    EXPECT_GT(blue, 20) << "the link";
}

// A block's background covers its whole box, under its own words and its
// children's: the report pages' title blocks are white words on a dark
// ground, their words in nested blocks and spans (which inherit the
// colour but not the ground).
TEST_F(PagePicturesTest, ABlocksBackgroundIsDrawnUnderItsWordsAndItsChildren)
{
    const char *const SHEET = "<style>.banner { background-color: #23344d; color: #ffffff; padding: 10px 16px; }"
                              "</style>";
    const struct {
        const char *name, *fragment;
    } cases[] = {
        {"words in a nested block", "<div class=\"banner\"><div><div>ALPHA LEAGUE</div><h1>HISTORY</h1></div></div>"},
        {"own words and a span", "<div class=\"banner\">ALPHA LEAGUE<br><span>HISTORY INDEX</span></div>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        lay_out(c.fragment, 600, SHEET);
        ASSERT_NE(parser.body, nullptr);
        const HTML_ELEMENT_NODE *banner = elements(HTML_NODE_TYPE::DIV)[0];
        ASSERT_GT(banner->height, 20);
        IMAGE drawn;
        draw_page(&drawn, 600, parser.body->height + 10);
        // The padding's corner holds no word: only the ground is there.
        EXPECT_EQ(*drawn.pixel_address(banner->page_x + 3, banner->page_y + 3) & 0xFFFFFF, 0x23344Du);
        int white = 0;
        for (int y = banner->page_y; y < banner->page_y + banner->height; ++y)
            for (int x = banner->page_x; x < banner->page_x + banner->width; ++x)
                white += (*drawn.pixel_address(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_GT(white, 60) << "the words drawn over the ground";
    }
}
