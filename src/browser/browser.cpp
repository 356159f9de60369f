// browser.cpp - the in-game browser: opening a page, laying it out into its
// page widget over a scrolling grid, and its lifetime.
#include "browser/browser.h"

#include <algorithm>

#include "app/app_state.h"
#include "browser/browser_navigation.h"
#include "browser/browser_page_script.h"
#include "browser/browser_sort.h"
#include "browser/browser_state.h"
#include "browser/html/html_parser.h"
#include "browser/layout/page_layout.h"
#include "browser/links/browser_outside.h"
#include "reports/engine/error_pages.h"
#include "ui/game/skin_loader.h"
#include "platform/image.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/style_set.h"
#include "utilities/program_log.h"

std::vector<BROWSER *> browser_list;
FOLDER last_browser_folder;
std::string last_browser_address;

namespace {

constexpr const char *LOCAL_FILE_PREFIX = "file://localhost/";
constexpr int SCROLL_BAR_ROOM = 20, LINE_SCROLL_STEP = 20;
// The grid's rows stand for the page's height; a row holds 16 bits.
constexpr int32_t FILLER_ROW_HEIGHT = 30000;
constexpr uint32_t TEXT_STYLE_FLAGS = 0x80040, TEXT_STYLE_EXTENDED = 0x68100, GRID_STYLE_EXTENDED = 0x48000;
constexpr uint32_t TEXT_HOVER_COLOUR = 0xFFFF0000, GRID_TEXT_COLOUR = 0xFF000000, BORDER_BACKGROUND = 0xFFFFFFFF;
constexpr int16_t BROWSER_FONT_SIZE = 14;

int32_t next_browser_id = 0;

int32_t take_browser_id()
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    if (navigation.browser_pending_id >= 0)
        return navigation.browser_pending_id;
    const int32_t id = next_browser_id;
    next_browser_id = next_browser_id == INT32_MAX ? 0 : next_browser_id + 1;
    return id;
}

void set_browser_font(WM_STYLE_SET *style)
{
    style->font_id = browser_font_regular;
    style->font_x_sz = style->font_y_sz = BROWSER_FONT_SIZE;
    style->drawing_flags = TEXT_STYLE_FLAGS;
    style->border_left_gap = style->border_right_gap = style->border_top_gap = style->border_bottom_gap = 0;
}

void reset_browser_text_style()
{
    WM_STYLE_SET &style = browser_text_style();
    style.reset();
    set_browser_font(&style);
    style.colours[WM_STYLE_SET::FG_COLOUR] = HTML_COLOUR_UNSET;
    style.colours[WM_STYLE_SET::BG_COLOUR] = HTML_COLOUR_UNSET;
    style.colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR] = TEXT_HOVER_COLOUR;
    style.extended_flags = TEXT_STYLE_EXTENDED;
    style.x_spacing = style.y_spacing = 0;
}

bool starts_with(const char *text, const char *prefix)
{
    return std::string_view(text).substr(0, std::char_traits<char>::length(prefix)) == prefix;
}

int do_nothing(WM_SCREEN_OBJECT *, intptr_t, intptr_t) { return PMC_NOTHING; }

}   // namespace

BROWSER::BROWSER() : address("") {}

BROWSER::BROWSER(int left, int top, int right, int bottom) : address("")
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    browser_id = take_browser_id();
    navigation.last_browser_id = browser_id;
    left_edge = static_cast<int16_t>(left);
    top_edge = static_cast<int16_t>(top);
    right_edge = static_cast<int16_t>(right);
    bottom_edge = static_cast<int16_t>(bottom);
    x = left_edge;
    y = top_edge;
    width = static_cast<int16_t>(right - left);
    height = static_cast<int16_t>(bottom - top);
    content_width = static_cast<int16_t>(right - left - SCROLL_BAR_ROOM);
    view_height = static_cast<int16_t>(bottom - top);
    initial_scroll = navigation.browser_pending_scroll_position;
    navigation.browser_pending_scroll_position = -1;
    folder.assign(navigation.browser_target_folder);
    address = VOND_STRING(navigation.browser_target_address.c_str());
    refresh_browser_fonts();
    owner_callback = do_nothing;
    parser = std::make_unique<HTML_PARSER>(this);
    reset_browser_text_style();
    browser_list.push_back(this);
    last_browser_address.clear();
    if (!address.is_empty() && open_address()) {
        last_browser_folder.assign(folder);
        last_browser_address = address.c_str();
    }
}

BROWSER::~BROWSER()
{
    if (grid)
        store_browser_scroll_in_histories(browser_id, grid->scroll_value());
    page_title.clear();
    page_style_rules.clear();
    // The tree asks each widget whether the page widget took it, so it goes
    // while the page widget still lives.
    parser.reset();
    forget_browser_sort_header();
    std::erase(browser_list, this);
}

bool BROWSER::open_address()
{
    page_title.clear();
    const char *name = address.c_str();
    if (starts_with(name, LOCAL_FILE_PREFIX)) {
        if (const auto open = browser_outside_link().open_local_file)
            open("/" + std::string(name + std::char_traits<char>::length(LOCAL_FILE_PREFIX)));
        return false;
    }
    if (starts_with(name, "http://")) {
        if (const auto open = browser_outside_link().open_web_address)
            open(name);
        return false;
    }
    if (!app_state.keep_report_templates)
        clear_html_styles();
    // The news page converter's flag for a page of more than 2,000 lines: it
    // goes to the web browser under "toolong_" + its name, a short page here.
    if (app_state.page_too_long) {
        app_state.page_too_long = false;
        show_too_big_page_outside();
    }
    if (!parse_page())
        return false;
    return layout_page();   // linked pictures folded first
}

void BROWSER::show_too_big_page_outside()
{
    const std::string long_name = std::string("toolong_") + address.c_str();
    if (folder.file_exists(long_name.c_str()))
        folder.delete_file(long_name.c_str());
    if (!folder.move_file(address.c_str(), folder, long_name.c_str()))
        return;   // the long page stays and is shown here
    if (!make_page_too_big_page(folder, address.c_str()))
        return;
    if (const auto open = browser_outside_link().open_local_file)
        open(folder.native_path(long_name.c_str()));
}

bool BROWSER::parse_page()
{
    parser->reset();
    html = head = style = body = nullptr;
    if (!parser->parse(folder, address.c_str()))
        return false;
    html = parser->document();
    head = parser->head;
    style = parser->style;
    body = parser->body;
    return true;
}

bool BROWSER::layout_page()
{
    if (!body)
        return true;   // parsed, nothing to show
    const int32_t grid_height = view_height - 1;
    // Laid out, aligned and placed on the page first; the page widget takes
    // the body's look, so it is made after.
    const PAGE_LAYOUT_COUNTS counts = lay_out_page(body, content_width, nullptr);
    if (is_logging_on())
        add_to_log_file("Browser", ("add_panel_script added " + std::to_string(counts.panels) + " panel scripts").c_str());
    body_height = body->height;
    tall = body_height >= grid_height;
    const int32_t page_height = std::max(body_height, grid_height);

    WM_STYLE_SET grid_style;
    set_browser_font(&grid_style);
    grid_style.colours[WM_STYLE_SET::FG_COLOUR] = GRID_TEXT_COLOUR;
    grid_style.colours[WM_STYLE_SET::BG_COLOUR] = browser_background_colour;
    grid_style.extended_flags = GRID_STYLE_EXTENDED;
    grid = new WM_GRID(1, 0, content_width + 18, grid_height - 1, 0, 1, nullptr, &grid_style,
                       skin_style_set("TABLE_SCROLLBAR"), do_nothing, reinterpret_cast<intptr_t>(this));
    add_child(grid, true);
    grid->maximum_row_count = -1;
    // Empty rows as tall as the page give the scroll range; the page widget
    // lies over them and shows the part scrolled to.
    int row = 0;
    for (int32_t left = page_height; left > 0; left -= FILLER_ROW_HEIGHT, ++row) {
        grid->set_row_height(static_cast<int>(std::min(left, FILLER_ROW_HEIGHT)));
        grid->set_cell_text(0, row, "", skin_style_set("BLANK"));
    }
    if (tall) {
        grid->set_row_height(std::max(1, grid->height / 6));
        grid->set_cell_text(0, row, "", skin_style_set("BLANK"));
        grid->line_step = LINE_SCROLL_STEP;
        grid->page_step = view_height;
    }
    if (initial_scroll >= 0) {
        grid->set_parameter(initial_scroll);
        if (grid->visible)
            grid->update_visible_rows();
    }

    body->style->copy_to_style_set(&browser_text_style());
    if (body->style->background_colour == HTML_COLOUR_UNSET)
        browser_text_style().colours[WM_STYLE_SET::BG_COLOUR] = HTML_COLOUR_UNSET;
    // Over the grid's rows, left of its scroll bar.
    page_script = new BROWSER_PAGE_SCRIPT(&browser_text_style(), x + 1, y, content_width, grid_height, page_height);
    if (body->style->background_colour != HTML_COLOUR_UNSET)
        page_script->background = body->style->background_colour;
    add_child(page_script, false);
    body->attach_widgets(page_script);
    WM_STYLE_SET border_style;
    set_browser_font(&border_style);
    border_style.colours[WM_STYLE_SET::FG_COLOUR] = GRID_TEXT_COLOUR;
    border_style.colours[WM_STYLE_SET::BG_COLOUR] = BORDER_BACKGROUND;
    border_style.extended_flags = GRID_STYLE_EXTENDED;
    int32_t pictures = 0, borders = 0;
    body->add_border_scripts(&border_style, page_script, &pictures, &borders);
    if (is_logging_on())
        add_to_log_file("Browser", ("add_border_script added " + std::to_string(pictures) + " images to this page and "
                                    + std::to_string(borders) + " border scripts").c_str());
    page_script->scroll_page_to(grid->top_offset());
    return true;
}

int BROWSER::monitor()
{
    const int code = WM_SCREEN_OBJECT::monitor();
    if (grid && page_script)
        page_script->scroll_page_to(grid->top_offset());
    return code;
}

void BROWSER::draw()
{
    IMAGE *image = wm_toolkit.target_image;
    if (!image || width <= 0 || height <= 0)
        return;
    const uint32_t colour = page_script ? page_script->background : BROWSER_PAGE_SCRIPT::BLANK_PAGE;
    image->fill_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1), colour, false);
}

HTML_STYLE *BROWSER::add_style_rule(bool global)
{
    HTML_STYLE_RULES &rules = global ? html_style_list : page_style_rules;
    rules.push_back(std::make_unique<HTML_STYLE>(HTML_NODE_TYPE::RULE));
    return rules.back().get();
}

BROWSER *get_active_browser()
{
    return browser_list.empty() ? nullptr : browser_list.back();
}

bool sort_active_browser_table(HTML_LINK *header_link)
{
    BROWSER *browser = get_active_browser();
    if (!browser || !sort_browser_table(header_link))
        return false;
    if (BROWSER_PAGE_SCRIPT *script = browser->get_page_script())
        script->place_widgets();
    return true;
}

BROWSER_HISTORY_ENTRY *add_page_history_entry(const PAGE_LINK &link, const BROWSER *browser,
                                              const WM_PAGE_BASE *page)
{
    BROWSER_HISTORY_ENTRY entry;
    entry.page_id = link.page_id;
    entry.title = link.title.c_str();
    entry.page_state.assign(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
    entry.page = page;
    if (browser) {
        entry.has_browser = true;
        entry.browser_id = browser->get_browser_id();
        entry.folder.assign(browser->folder);
        entry.address = browser->address.c_str();
        entry.browser_title = browser->page_title;
        entry.scroll_position = browser->page_grid() ? browser->page_grid()->scroll_value() : -1;
    }
    return browser_navigation().main_history.add_page_entry(std::move(entry));
}
