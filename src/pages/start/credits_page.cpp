// credits_page.cpp - the credits page: two grids of fixed content and the
// logo that leads to the platform maker's site.
#include "pages/start/credits_page.h"

#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "panels/widgets/grid_builders.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Shows the credits as two grids side by side in a titled panel frame, with a clickable logo near
// the bottom. create_page makes the frame, gets each grid from make_grid, fills it from the
// constant tables here and then tries the logo; a grid or logo that cannot be made leaves its
// pointer null and the page still opens. The value kept in a page link is user_id, written by
// write_to_page_link and read back by the constructor that takes a link. A click on the logo
// arrives in handle, which passes it to handle_page to open the configured address.
constexpr int CREDITS_ROW_HEIGHT = 20;
constexpr const char *CREDITS_NOTICE_LINE = "KVRN 13 is original work of its developers.";

// A row of the left grid: its row number and one or two texts; column 0
// only for a single-column line.
struct CREDITS_LINE {
    // A fixed grid row, not a running count, so gaps in the numbers become blank rows. TEAM_ROLES,
    // ATTRIBUTIONS and LIBRARIES share one numbering (1 to 8, 12 to 22, 24 to 29) and row 0 holds
    // the title, so a new line must not reuse a row of another table.
    int row;
    const char *label;   // the role or the line
    const char *entry;   // the name column; null for a single-column line
};

// Roles name no persons: the work is the team's.
constexpr CREDITS_LINE TEAM_ROLES[] = {
    {1, "Lead Developers", "The KVRN 13 team"},
    {4, "Artwork & Design", "The KVRN 13 team"},
    {6, "Manual, In-Game Help", "The KVRN 13 team"},
    {8, "Additional Coding", "The KVRN 13 team"},
};

// The attributions of data/licenses: the world data's source, the names'
// source, the face kit and the platform layer.
constexpr CREDITS_LINE ATTRIBUTIONS[] = {
    {12, CREDITS_NOTICE_LINE, nullptr},
    {14, "Cities and places from the GeoNames geographical database (geonames.org),", nullptr},
    {15, "licensed under Creative Commons Attribution 4.0 (CC BY 4.0).", nullptr},
    {16, "Given and family names from the faker-js project (MIT licence),", nullptr},
    {17, "folded to Latin letters with any-ascii (ISC licence).", nullptr},
    {19, "Face pictures: the KVRN 13 face kit, made by our own script.", nullptr},
    {21, "Platform layer: the KVRN 13 platform layer on SDL2 (zlib licence),", nullptr},
    {22, "OSMesa off-screen rendering and espeak-ng speech.", nullptr},
};

// Only the first row has a label; the others pass an empty one, so the names stand in the right
// column under a single caption.
constexpr CREDITS_LINE LIBRARIES[] = {
    {24, "Platform abstraction uses:", "FreeType font engine (Freeware)"},
    {25, "", "IJG Jpeg image engine (Freeware)"},
    {26, "", "Zlib compression library (Freeware)"},
    {27, "", "libpng Png image engine (Freeware)"},
    {28, "", "expat XML parser (Freeware)"},
    {29, "", "libcurl, MariaDB Connector/C, libsodium, OpenSSL"},
};

// The right grid's sections: a heading, its entries, and whether they run
// in two columns.
struct CREDITS_SECTION {
    const char *heading;
    // An empty string is skipped in a two-column section but takes a row in a one-column section.
    std::vector<const char *> entries;
    bool two_columns;
    const char *closing;   // a last line of its own; null for none
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The index is not checked and must lie between 0 and SECTION_COUNT - 1.
const CREDITS_SECTION &section(int index)
{
    static const CREDITS_SECTION SECTIONS[] = {
        {"Services Beyond the Call of Duty", {"The KVRN 13 team", "Everyone who reported a fault"}, true, nullptr},
        {"Special Thanks",
         {"The SDL2 developers - the window, input and sound layer",
          "The Debian project - the libraries this program is built on",
          "The GeoNames contributors - the world's cities"},
         false,
         nullptr},
        {"Roster Set", {"The KVRN 13 team"}, true, "...plus many more from the Beta Team!"},
        {"Beta Testing, Text Team & Tech Support", {"The KVRN 13 team", "Our players"}, true, "...and many more!"},
    };
    return SECTIONS[index];
}
// Must match the number of entries in SECTIONS: a larger value reads past the table, a smaller one
// silently drops the last sections.
constexpr int SECTION_COUNT = 4;

// Returns null when the grid could not be made. The caller fills the grid and adds it to the
// content itself.
WM_GRID *make_grid(WM_SCREEN_OBJECT *content, int left, int right, int column_count, const int16_t *widths)
{
    // As many whole rows as fit: a height of 610 gives 30. An area lower than one row still asks
    // for one.
    const int rows = std::max(1, content->height / CREDITS_ROW_HEIGHT);
    WM_GRID *grid = create_simple_grid_with_background(content, left, 0, right, content->height - 1, column_count,
                                                       widths, static_cast<int16_t>(rows),
                                                       skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (grid) {
        grid->maximum_row_count = -1;
        grid->set_row_height(CREDITS_ROW_HEIGHT);
    }
    return grid;
}

// The column layout is switched before each block, and the column numbers in the set_cell_text
// calls belong to the layout set last. Moving a block without its set_column_widths call would put
// its texts in the wrong columns.
void fill_left_grid(WM_GRID *grid)
{
    const WM_STYLE_SET *header = skin_style_set("GRID_TITLE_LEFT"), *label = skin_style_set("GRID_TITLE"),
                       *text = skin_style_set("GRID_ENTRY_LEFT");
    static constexpr int16_t ONE[] = {1}, ROLES[] = {2, 3, 3, 2}, TWO[] = {1, 1};
    grid->set_column_widths(1, ONE);
    grid->set_cell_text(0, 0, "KVRN Team", header);
    grid->set_column_widths(4, ROLES);
    // Columns 0 and 3 of the four are never written, so they act as margins around the role and
    // its name.
    for (const CREDITS_LINE &line : TEAM_ROLES) {
        grid->set_cell_text(1, line.row, line.label, label);
        grid->set_cell_text(2, line.row, line.entry, text);
    }
    grid->set_column_widths(1, ONE);
    for (const CREDITS_LINE &line : ATTRIBUTIONS)
        grid->set_cell_text(0, line.row, line.label, text);
    grid->set_column_widths(2, TWO);
    for (const CREDITS_LINE &line : LIBRARIES) {
        grid->set_cell_text(0, line.row, line.label, text);
        grid->set_cell_text(1, line.row, line.entry, text);
    }
}

// Here row runs on through all sections instead of coming from a table. The first section puts its
// heading on row 0, its two entries side by side on row 1 and a blank on row 2, so the second
// heading lands on row 3.
void fill_right_grid(WM_GRID *grid)
{
    const WM_STYLE_SET *header = skin_style_set("GRID_TITLE_LEFT"), *text = skin_style_set("GRID_ENTRY_LEFT");
    static constexpr int16_t ONE[] = {1}, TWO[] = {1, 1};
    int row = 0;
    for (int index = 0; index < SECTION_COUNT; ++index) {
        const CREDITS_SECTION &part = section(index);
        grid->set_column_widths(1, ONE);
        grid->set_cell_text(0, row++, part.heading, header);
        if (part.two_columns) {
            // Left cell then right cell, row by row; a row left half full
            // gets a blank on its right.
            grid->set_column_widths(2, TWO);
            // The column flips between 0 and 1, and row moves on only after a right cell. "Roster
            // Set" has one name, on row 9 at the left, so the blank goes to row 9 at the right and
            // the closing line to row 10.
            int column = 0;
            for (const char *name : part.entries) {
                // Skipped before column flips, so the entries after it still pair up left and
                // right.
                if (!*name)
                    continue;
                grid->set_cell_text(column, row, name, text);
                column = 1 - column;
                if (column == 0)
                    ++row;
            }
            if (column == 1)
                grid->set_cell_text(1, row++, " ", text);
        } else {
            for (const char *entry : part.entries)
                grid->set_cell_text(0, row++, entry, text);
        }
        // The closing line and the spacer take the full width, so a two-column section has to
        // switch back first.
        grid->set_column_widths(1, ONE);
        if (part.closing)
            grid->set_cell_text(0, row++, part.closing, text);
        grid->set_cell_text(0, row++, " ", text);
    }
}

// The raw logo the program carries under its installed data; false when it
// is missing or damaged.
bool load_credits_logo(IMAGE *picture)
{
    FOLDER installed;
    if (!installed.set_path("$MYAPPDATA"))
        return false;
    // A file that cannot be opened reads as no bytes at all, so the test for empty bytes below
    // covers it too.
    std::ifstream file(installed.native_path(CREDITS_LOGO_FILE), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The size can be compared only after the load has filled the picture. Any other size is
    // refused, because create_page shows the logo at exactly these dimensions.
    return !bytes.empty() && picture->load_raw_buffer(bytes.data(), static_cast<int32_t>(bytes.size()))
           && picture->width == CREDITS_LOGO_WIDTH && picture->height == CREDITS_LOGO_HEIGHT;
}

}  // namespace

CREDITS_PAGE::CREDITS_PAGE(PAGE_MANAGER *page_manager) : PAGE_BASE(page_manager, CREDITS_PAGE_ID) {}

CREDITS_PAGE::CREDITS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link) : PAGE_BASE(page_manager, CREDITS_PAGE_ID)
{
    // Set before the read below, which it could not affect afterwards.
    link.swap_bytes = false;
    // A failed read is reported, but the page is still made.
    if (!link.get_int32(&user_id))
        error_msgbox("CREDITS_PAGE::CREDITS_PAGE - unable to read user id from page link");
}

// Must write exactly what the constructor taking a link reads, in the same order; a value added to
// one belongs in the other.
bool CREDITS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("CREDITS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

bool CREDITS_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared first, so a part that cannot be made in this call reads as null whatever an earlier
    // call left there.
    left_grid = right_grid = nullptr;
    logo = nullptr;
    panel_frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "KVRN 13 Credits",
                                                 nullptr, 0, 0, 0, nullptr, page_owner_callback, 0);
    if (!panel_frame)
        fatal_exit_with_message("CREDITS_PAGE::create_page - unable to create panel frame");
    add_child(panel_frame, true);
    WM_SCREEN_OBJECT *content = panel_frame->content();
    const int W = content->width, H = content->height;
    static constexpr int16_t ONE[] = {1};
    if ((left_grid = make_grid(content, 0, (W - 3) / 2, 1, ONE)) != nullptr) {
        fill_left_grid(left_grid);
        content->add_child(left_grid, true);
    }
    // With W = 1000 the left grid runs from 0 to 498 and this one from 502 to 999, a gap of three
    // pixels.
    if ((right_grid = make_grid(content, (W - 3) / 2 + 4, W - 1, 1, ONE)) != nullptr) {
        fill_right_grid(right_grid);
        content->add_child(right_grid, true);
    }
    IMAGE picture;
    if (load_credits_logo(&picture)) {
        // Starting at H - 84 with a height of 80 leaves four pixels below the logo.
        logo = new WM_IMAGE(CREDITS_LOGO_COMMAND, page_owner_callback, W / 2 - 200, H - 84, &picture,
                            CREDITS_LOGO_WIDTH, CREDITS_LOGO_HEIGHT);
        content->add_child(logo, true);
    }
    if (!set_title("Credits", "Credits"))
        error_msgbox("CREDITS_PAGE::create_page - unable to set title");
    return true;
}

int CREDITS_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, command, extra);
}

// Every command returns PMC_NOTHING, so the page stays up after a click. An empty address setting
// makes the click do nothing.
int CREDITS_PAGE::handle_page(WM_SCREEN_OBJECT *, intptr_t command, intptr_t)
{
    if (command == CREDITS_LOGO_COMMAND) {
        const std::string &address = app_state.config.get_text(PLATFORM_SITE_SETTING);
        if (!address.empty())
            open_url_in_web_browser(address.c_str());
    }
    return PMC_NOTHING;
}

// Hands back the page without installing it, unlike open_credits_page.
WM_PAGE_BASE *make_credits_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new CREDITS_PAGE(manager, link);
}

// Makes the page without a link, so user_id keeps its default of -1, and installs it before
// returning the code for the transition.
int open_credits_page()
{
    auto *page = new (std::nothrow) CREDITS_PAGE(wm_toolkit.page_manager);
    if (!page)
        fatal_exit_with_message("UPPER_AREA_PAGE::handle - unable to create page");
    page->install(1);
    return PMC_CROSS_FADE;
}
