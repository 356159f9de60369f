// start_page.cpp - the start page: the skin's background, title and version.
#include "app/start_page.h"

#include "app/app_area_hooks.h"
#include "app/app_state.h"
#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/program_log.h"

namespace {

// Shows the program's opening page: a backdrop filled from the skin, with title, version and an
// optional notice centred around the middle of the screen. create builds the widgets once from the
// area's size, and START_SCREEN paints the backdrop when drawn. After that monitor offers the
// start dialog on its first call and turns a quit request into the end of the program.
constexpr uint32_t FALLBACK_BACKGROUND = 0xFFE4E6E9;
constexpr uint32_t FALLBACK_TEXT = 0xFF22262B;
constexpr int TITLE_SIZE = 64;
constexpr int VERSION_SIZE = 22;
constexpr int NOTICE_SIZE = 16;

// A colour with a zero alpha byte counts as not set: 0x00FFFFFF gives the fallback, 0x80FFFFFF is
// used as it is.
uint32_t skin_colour_or(const char *name, uint32_t fallback)
{
    const uint32_t colour = get_skin_colour(name);
    return (colour >> 24) ? colour : fallback;
}

// A centred text without a background, in the skin's screen font.
void add_label(START_PAGE *page, int left, int top, int right, int bottom, const char *text,
               uint32_t colour, int size, uint32_t alignment)
{
    auto *label = new WM_SCRIPT(empty_style_set(), left, top, right, bottom, text);
    label->draw_background = false;
    label->text_colour = colour;
    label->font_id = get_screen_image()->font;
    label->font_x_size = static_cast<int16_t>(size);
    // The font is 6 taller than it is wide, so the 64 title is 70 high.
    label->font_y_size = static_cast<int16_t>(size + 6);
    label->label_flags = alignment;
    page->add_child(label, false);
}

} // namespace

void START_SCREEN::draw()
{
    IMAGE *target = wm_toolkit.target_image;
    // Edges are inclusive, hence the - 1: x 0 and width 1024 give right 1023.
    const int16_t right = static_cast<int16_t>(x + width - 1);
    const int16_t bottom = static_cast<int16_t>(y + height - 1);
    target->fill_rect(x, y, right, bottom, skin_colour_or("BACKGROUND", FALLBACK_BACKGROUND), false);
    const IMAGE *tile = get_skin_image("background");
    // The size checks also keep the loops moving: a tile of width or height 0 would never step
    // past the edge.
    if (tile && tile->has_pixels() && tile->width > 0 && tile->height > 0)
        for (int ty = y; ty <= bottom; ty += tile->height)
            for (int tx = x; tx <= right; tx += tile->width)
                tile->draw_to(target, static_cast<int16_t>(tx), static_cast<int16_t>(ty), BLIT_BLEND);
}

START_PAGE::START_PAGE(PAGE_MANAGER *page_manager) : PAGE_BASE(page_manager, START_PAGE_ID) {}

void START_PAGE::create(PAGE_MANAGER *)
{
    // The backdrop is added ahead of the labels that lie over it.
    auto *screen = new START_SCREEN;
    screen->width = static_cast<int16_t>(area_width());
    screen->height = static_cast<int16_t>(area_height());
    add_child(screen, false);

    const int right = screen->width - 1;
    const int middle = screen->height / 2;
    const uint32_t text = skin_colour_or("TEXT", FALLBACK_TEXT);
    // With a height of 768 the middle is 384: the title spans 306 to 376, the version 392 to 422
    // and the notice 430 to 454, so the gaps between them are 16 and 8.
    add_label(this, 0, middle - TITLE_SIZE - 14, right, middle - 8, START_PAGE_TITLE, text,
              TITLE_SIZE, LABEL_BOTTOM);
    // Muted text falls back to the normal text colour, which has its own fallback.
    add_label(this, 0, middle + 8, right, middle + 8 + VERSION_SIZE + 8,
              start_page_version_text(), skin_colour_or("TEXT_MUTED", text), VERSION_SIZE,
              LABEL_TOP);
    if (app_state.config.is_on("dump_in_game_commentary_to_file")) {
        const int top = middle + VERSION_SIZE + 24;
        add_label(this, 0, top, right, top + NOTICE_SIZE + 8, COMMENTARY_DUMP_NOTICE, text,
                  NOTICE_SIZE, LABEL_TOP);
    }
}

int START_PAGE::monitor()
{
    if (!start_dialog_offered) {
        // Set before the hook runs, so the dialog is offered once even if monitor is entered again
        // while it is open.
        start_dialog_offered = true;
        if (app_area_hooks().open_start_dialog != nullptr)
            app_area_hooks().open_start_dialog(this);
    }
    if (quit_request == QUIT_REQUEST::NONE)
        return PMC_NOTHING;
    // The request is used up here, so a later call does not see it again.
    quit_request = QUIT_REQUEST::NONE;
    add_to_log_file("start_page", "quit requested!");
    return PMC_END_PROGRAM;
}

const char *start_page_version_text()
{
    // Two adjacent literals joined by the compiler, so KVRN_VERSION_TEXT must be a string literal.
    return "version " KVRN_VERSION_TEXT;
}
