// html_layout.cpp - the page layout walk: the dispatcher, the body, blocks,
// spans and the text runs that wrap into their parent's lines.
#include "browser/browser_state.h"
#include "browser/html/html_element_node.h"
#include "browser/layout/html_table.h"
#include "browser/layout/layout_support.h"
#include "browser/layout/page_layout.h"
#include "browser/widgets/html_link.h"
#include "ui/game/fixed_size_script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

using T = HTML_NODE_TYPE;

// Turns a tree of page elements into positioned widgets, starting from the body and recursing
// through layout(), which handles bodies, spans and blocks here and hands the other types to their
// own methods. Text does not flow in the element that holds it: lay_out_runs cuts it into pieces
// and places them at the parent's cursor, and advance_line and break_own_line move that cursor.
// The walk measures with the shared browser_text_style(), so an element's style must be copied
// there before its text is laid out. Children must be visited in order, because each one starts
// where the parent's cursor was left.
int32_t html_page_available_width = 0;

namespace {

int32_t text_width(const std::string &text)
{
    int width = 0, height = 0;
    measure_text(&browser_text_style(), text.c_str(), &width, &height);
    return width;
}

void make_text_piece(HTML_ELEMENT_NODE *element, const std::string &piece, int32_t x, int32_t y,
                     int32_t *width, int32_t *height)
{
    FIXED_SIZE_WM_SCRIPT *widget = element->make_text_widget(piece.c_str());
    widget->line_x = x;
    widget->line_y = y;
    *width = widget->width;
    *height = widget->height;
    element->text_widgets.push_back(widget);
}

// Span runs, steps 2 and 3: the element at the parent's cursor, its text
// in the parent's lines.
int32_t lay_out_own_text(HTML_ELEMENT_NODE *element, HTML_TABLE *record, int row, int column)
{
    // The order matters: the style has to be in the shared set before any piece is measured, and
    // the paddings settled before the element's cursor is set from them. Without text the element
    // is still placed, which the block code in layout() relies on.
    element->table = record;
    element->row_index = static_cast<int16_t>(row);
    element->column_index = static_cast<int16_t>(column);
    element->style->copy_to_style_set(&browser_text_style());
    html_layout::settle_box(element, 0);
    html_layout::place_at_parent_cursor(element);
    return element->text.empty() ? 0 : html_layout::lay_out_runs(element, make_text_piece);
}

}   // namespace

namespace html_layout {

void settle_box(HTML_ELEMENT_NODE *element, int16_t pad)
{
    if (!element->style)
        return;
    // A negative side means that the page gave no value. An explicit 0 is therefore kept, and a
    // second call changes nothing.
    for (int side = 0; side < HTML_SIDE_COUNT; ++side) {
        if (element->style->padding[side] < 0)
            element->style->padding[side] = pad;
        if (element->style->margin[side] < 0)
            element->style->margin[side] = 0;
    }
}

int32_t line_start(const HTML_ELEMENT_NODE *element)
{
    int32_t left = element->left_padding();
    if (element->type == T::LI && element->style)
        left += element->style->list_indent;
    return left;
}

void place_at_parent_cursor(HTML_ELEMENT_NODE *element)
{
    element->x = element->parent->cursor_x;
    element->y = element->parent->cursor_y;
    element->cursor_x = element->left_padding();
    element->cursor_y = element->top_padding();
}

void break_own_line(HTML_ELEMENT_NODE *element)
{
    const int32_t left = line_start(element);
    // With the cursor still at the line's start, no run has widened this line, so the break itself
    // passes on the height of the blank line. On a line with text, advance_line has already
    // reported the run's height.
    if (element->cursor_x == left)
        element->grow_height_upward(element->line_height + element->height);
    element->cursor_x = left;
    element->cursor_y += element->line_height;
    // The next line starts from the font's own height; otherwise one tall run would stretch the
    // lines below it as well.
    element->line_height = element->base_line_height;
}

void advance_line(HTML_ELEMENT_NODE *element, int32_t run_width, int32_t run_height)
{
    HTML_ELEMENT_NODE *parent = element->parent;
    element->grow_width_upward(run_width);
    element->grow_height_upward(run_height);
    // The bottom margin is added when a run raises the line, not for each run. With a line height
    // of 12, a run of 16 and a margin of 3 the line becomes 19, and a second run of 16 leaves it
    // at 19.
    if (parent->line_height < run_height)
        parent->line_height = run_height + element->bottom_margin();
    if (parent->space_width < element->space_width)
        parent->space_width = element->space_width;
    parent->cursor_x += run_width;
}

// Each pass takes the text up to the next line feed, shortens it word by word until it fits,
// places it and breaks the line if more follows. With room for "one two", the text "one two three"
// is cut at index 7 and used becomes 8, so the next pass starts at "three". The last piece leaves
// the line open for the element that comes next.
int32_t lay_out_runs(HTML_ELEMENT_NODE *element, MAKE_PIECE make)
{
    HTML_ELEMENT_NODE *parent = element->parent;
    if (element->has_nbsp)
        element->replace_nbsp();
    const std::string &text = element->text;
    // The checks of a line's start count a li's indent: a break puts the
    // cursor there, so a word too wide for the item still ends its line.
    size_t pos = parent->cursor_x == line_start(parent) && !text.empty() && text[0] == ' ' ? 1 : 0;
    int32_t placed = 0;
    while (pos < text.size()) {
        if (text[pos] == '\n') {
            break_own_line(parent);
            ++pos;
            continue;
        }
        // Blanks are skipped once some text has been passed. A blank at position 0 stays when the
        // line already holds something, because it separates this run from the one before.
        if (pos > 0)
            while (pos < text.size() && text[pos] == ' ')
                ++pos;
        const size_t feed = text.find('\n', pos);
        const bool ends_with_feed = feed != std::string::npos;
        const std::string segment = text.substr(pos, ends_with_feed ? feed - pos : std::string::npos);
        // used counts the characters of the text that this pass consumes, including the line feed
        // or the blank at a cut, neither of which is drawn.
        size_t used = segment.size() + (ends_with_feed ? 1 : 0);
        std::string piece = segment;
        // An available width of 0 or less turns wrapping off, and the segment is placed whole.
        if (element->available_width > 0 && !segment.empty()) {
            const int32_t right = parent->left_padding() + element->available_width;
            if (parent->cursor_x >= right)
                break_own_line(parent);
            size_t offset = 0;   // where the piece starts in the segment
            // Each step shortens the piece or breaks the line once before
            // it is placed: the bound only guards the walk.
            for (size_t step = 0; step < 2 * segment.size() + 4; ++step) {
                if (right - parent->cursor_x >= text_width(piece))
                    break;
                // Trailing blanks are ignored in the search, so the cut falls before the last word
                // and each round really drops one.
                const size_t last = piece.find_last_not_of(' ');
                const size_t space = last == std::string::npos ? std::string::npos : piece.rfind(' ', last);
                if (space != std::string::npos && space >= 1) {
                    piece.resize(space);
                    used = offset + space + 1;
                    continue;
                }
                // What remains is one word behind a leading blank. The blank is dropped, since it
                // would indent the new line, and the rest of the segment is tried again there.
                // From then on offset is 1, so that used still counts from the segment's start.
                if (space == 0) {
                    offset = 1;
                    piece = segment.substr(1);
                    used = segment.size() + (ends_with_feed ? 1 : 0);
                    break_own_line(parent);
                    continue;
                }
                // A word too wide for an empty line gains nothing from another break, so the rest
                // of the segment is placed as it is and runs past the right edge.
                if (parent->cursor_x == line_start(parent)) {
                    piece = segment.substr(offset);
                    used = segment.size() + (ends_with_feed ? 1 : 0);
                    break;
                }
                // The piece was shortened for the space left on the old line. The new line offers
                // more, so the fitting starts over with the whole segment.
                piece = segment;
                offset = 0;
                used = segment.size() + (ends_with_feed ? 1 : 0);
                break_own_line(parent);
            }
        }
        if (!piece.empty()) {
            int32_t width = 0, height = 0;
            make(element, piece, element->left_padding() + parent->cursor_x,
                 element->top_padding() + parent->cursor_y, &width, &height);
            const int32_t run_height = std::max(height + element->vertical_padding(), element->line_height);
            advance_line(element, width + element->horizontal_padding(), run_height);
            ++placed;
        }
        pos += used;
        const bool whole_segment = used >= segment.size();
        // The end of the text does not break the line unless a line feed was consumed there: "abc"
        // leaves the cursor after the word, "abc\n" moves it to the next line.
        if (pos >= text.size() && !(whole_segment && ends_with_feed))
            break;
        break_own_line(parent);
    }
    return placed;
}

}   // namespace html_layout

int32_t HTML_ELEMENT_NODE::left_padding() const
{
    return style && style->padding[HTML_LEFT] > 0 ? style->padding[HTML_LEFT] : 0;
}
int32_t HTML_ELEMENT_NODE::right_padding() const
{
    return style && style->padding[HTML_RIGHT] > 0 ? style->padding[HTML_RIGHT] : 0;
}
int32_t HTML_ELEMENT_NODE::top_padding() const
{
    return style && style->padding[HTML_TOP] > 0 ? style->padding[HTML_TOP] : 0;
}
int32_t HTML_ELEMENT_NODE::bottom_padding() const
{
    return style && style->padding[HTML_BOTTOM] > 0 ? style->padding[HTML_BOTTOM] : 0;
}
int32_t HTML_ELEMENT_NODE::bottom_margin() const
{
    return style && style->margin[HTML_BOTTOM] > 0 ? style->margin[HTML_BOTTOM] : 0;
}

void HTML_ELEMENT_NODE::break_line()
{
    if (parent)
        html_layout::break_own_line(parent);
}

// Repeated calls add no blank lines, because the first one leaves the cursor at the left padding.
// Unlike break_own_line, it does not touch the parent's height.
void HTML_ELEMENT_NODE::break_line_if_needed()
{
    if (!parent || parent->cursor_x == parent->left_padding())
        return;
    parent->cursor_x = parent->left_padding();
    parent->cursor_y += parent->line_height;
    parent->line_height = parent->base_line_height;
}

namespace {

// Space width and line height follow the font of the widget just made.
void take_font_metrics(HTML_ELEMENT_NODE *element)
{
    if (!element->style)
        return;
    int width = 0, height = 0;
    measure_text(&browser_text_style(), " ", &width, &height);
    element->space_width = width - 1;
    element->base_line_height = height;
    element->line_height = height;
}

// The widget's text sits a quarter of the font lower in its box.
struct TOP_GAP_FOR_FONT {
    // The style set is shared by the whole walk, so the old gap is saved here and put back by the
    // destructor. A font size of 18 gives a gap of 4, as the division drops the remainder.
    explicit TOP_GAP_FOR_FONT(const HTML_ELEMENT_NODE *element)
        : saved(browser_text_style().border_top_gap)
    {
        browser_text_style().border_top_gap =
            static_cast<int16_t>(element->style ? element->style->font_size / 4 : 0);
    }
    ~TOP_GAP_FOR_FONT() { browser_text_style().border_top_gap = saved; }
    int16_t saved;
};

template <typename WIDGET>
WIDGET *make_run_widget(HTML_ELEMENT_NODE *element, const char *piece)
{
    WIDGET *widget;
    {
        const TOP_GAP_FOR_FONT gap(element);
        widget = new WIDGET(&browser_text_style(), piece);
    }
    take_font_metrics(element);
    return widget;
}

}   // namespace

FIXED_SIZE_WM_SCRIPT *HTML_ELEMENT_NODE::make_text_widget(const char *piece)
{
    return make_run_widget<FIXED_SIZE_WM_SCRIPT>(this, piece);
}

HTML_LINK *HTML_ELEMENT_NODE::make_link_widget(const char *piece)
{
    return make_run_widget<HTML_LINK>(this, piece);
}

bool HTML_ELEMENT_NODE::layout(HTML_TABLE *record, int row, int column)
{
    if (parent) {
        take_room_from(*parent, true);
        // An element without a sort kind inherits its parent's. This must come before the switch,
        // where a span chooses between a sort header and plain text by it.
        if (style && parent->style && style->sort_kind == 0)
            style->sort_kind = parent->style->sort_kind;
    }
    if (!style)
        return false;
    switch (type) {
    case T::BODY: {
        style->copy_to_style_set(&browser_text_style());
        x = y = 0;
        html_layout::settle_box(this, 5);
        cursor_x = left_padding();
        cursor_y = top_padding();
        // An empty run gives the body its space width and line height; the
        // body's own widgets are never shown.
        text_widgets.push_back(make_text_widget(""));
        width -= horizontal_padding();
        // This shrinks a shared value, so it must be set anew before each page; otherwise the
        // paddings would be taken off again.
        html_page_available_width -= horizontal_padding();
        for (auto &child : children)
            child->layout(record, row, column);
        return true;
    }
    case T::TABLE:
        layout_table();
        return true;
    case T::TR:
        layout_row(record, row);
        return true;
    case T::TD: case T::TH:
        layout_cell(record, row, column);
        return true;
    case T::A:
        return layout_link();
    case T::IMG:
        // The position in the table is stored first because the methods called here take no
        // arguments.
        table = record;
        row_index = static_cast<int16_t>(row);
        column_index = static_cast<int16_t>(column);
        return layout_picture();
    case T::SELECT:
        table = record;
        row_index = static_cast<int16_t>(row);
        column_index = static_cast<int16_t>(column);
        return create_element_select();
    case T::UL:
        table = record;
        row_index = static_cast<int16_t>(row);
        return layout_list();
    case T::LI:
        table = record;
        row_index = static_cast<int16_t>(row);
        return layout_list_item();
    case T::SPAN:
        if (style->sort_kind > 0) {
            table = record;
            row_index = static_cast<int16_t>(row);
            column_index = static_cast<int16_t>(column);
            return layout_sort_header();
        }
        if (text.empty())
            return false;
        return lay_out_own_text(this, record, row, column) > 0;
    case T::DIV: case T::IGNORE: case T::P:
        break;
    default:
        if (!is_heading(type))
            return false;
        break;
    }
    // Blocks: their own text first, in the parent's lines.
    if (style->sort_kind > 0 || (text.empty() && children.empty()))
        return false;
    lay_out_own_text(this, record, row, column);
    // The children follow the own text inside the block, and what follows
    // the block starts below it, so that blocks stack instead of overlapping.
    cursor_x = std::max(parent->cursor_x - x, left_padding());
    cursor_y = std::max(parent->cursor_y - y, top_padding());
    line_height = std::max(line_height, parent->cursor_x != html_layout::line_start(parent)
                                            ? parent->line_height : 0);
    for (auto &child : children)
        child->layout(record, row, column);
    if (cursor_x != left_padding())
        html_layout::break_own_line(this);
    parent->cursor_x = parent->left_padding();
    parent->line_height = parent->base_line_height;
    // The larger value keeps the cursor from moving back up when the own text wrapped further down
    // than the block's height. With y 40, height 30 and margin 5, the next element starts at 75 or
    // lower.
    parent->cursor_y = std::max(parent->cursor_y, y + height + bottom_margin());
    return true;
}
