// element_layout.cpp - links, sortable headers, pictures, list boxes and
// lists of a browser page, each placed at its parent's cursor like a run.
#include <cstdlib>
#include <cstring>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "browser/browser_state.h"
#include "browser/html/html_element_node.h"
#include "browser/html/page_folders.h"
#include "browser/layout/layout_support.h"
#include "browser/layout/page_layout.h"
#include "browser/widgets/browser_element_callback.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "faces/picture_files.h"
#include "faces/pictures/person_pictures.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/game/fixed_size_script.h"
#include "ui/toolkit/style_set.h"
#include "utilities/page_link_id.h"
#include "utilities/program_log.h"

using T = HTML_NODE_TYPE;

// Stands in for both the text and the hover colour of a link whose style has no hover colour.
constexpr uint32_t HTML_LINK_DEFAULT_COLOUR = 0xFF0000FF;

namespace {

// The handler gets the command and the id as its two words, so all three fields are set together.
// Callers pass only ids above 0.
void open_action_menu(HTML_LINK *link, intptr_t command, int32_t id)
{
    link->link_callback = APP_FRAMEWORK::global_handle_callback;
    link->link_word_1 = command;
    link->link_word_2 = id;
}

// What a click on the link does: its address, or the page of the player,
// coach or team its file name names.
void set_link_target(HTML_LINK *link, const HTML_ELEMENT_NODE *element)
{
    const std::string &url = element->url;
    const size_t hash = url.find('#');
    // The fragment is cut off, so "player_12.html#stats" becomes "player_12.html". An address that
    // starts with '#' is kept whole, since cutting it would leave nothing.
    const std::string address = hash == std::string::npos || hash == 0 ? url : url.substr(0, hash);
    // The default for ordinary addresses; the branches below replace it when the file name yields
    // an id above 0.
    link->data_command = HTML_LINK_OPEN_ADDRESS;
    link->address.set(address.c_str());
    // The file name of the address: a fragment names no other file.
    const std::string file = std::string(page_file_name(address));
    // make_link_piece has already set the title as tooltip, so the hints below must not replace
    // it.
    const bool titled = !element->title.empty();
    if (const int32_t player = page_link_id(file, "player_", ".html"); player > 0) {
        link->data_command = HTML_LINK_PLAYER_PAGE;
        link->data = player;
        open_action_menu(link, COMMAND_OPEN_PLAYER_ACTION_MENU, player);
        if (!titled)
            link->set_tooltip("Right-click to open player action-menu");
    } else if (const int32_t coach = page_link_id(file, "coach_", ".html"); coach > 0) {
        link->data_command = HTML_LINK_COACH_PAGE;
        link->data = coach;
        open_action_menu(link, COMMAND_OPEN_COACH_ACTION_MENU, coach);
        if (!titled)
            link->set_tooltip("Right-click to open coach action-menu");
    } else if (const int32_t team = page_link_id(file, "team_", ".html"); team > 0) {
        link->data_command = HTML_LINK_TEAM_PAGE;
        link->data = team;
    }
}

// The common start of link and sort pieces. The element keeps each widget in link_widgets, and the
// widget points back at the element through node and user_data, so the element has to stay alive
// as long as its links can call back.
HTML_LINK *begin_link(HTML_ELEMENT_NODE *element, const std::string &piece, int32_t x, int32_t y)
{
    HTML_LINK *link = element->make_link_widget(piece.c_str());
    link->line_x = x;
    link->line_y = y;
    link->node = element;
    if (element->page_folder)
        link->folder = *element->page_folder;
    link->owner_callback = browser_element_callback;
    link->user_data = reinterpret_cast<intptr_t>(element);
    link->extra = HTML_LINK_CLICKED;
    link->callback_mode = BUTTON_ON_RELEASE;
    element->link_widgets.push_back(link);
    return link;
}

void make_link_piece(HTML_ELEMENT_NODE *element, const std::string &piece, int32_t x, int32_t y,
                     int32_t *width, int32_t *height)
{
    WM_STYLE_SET &style = browser_text_style();
    // The text style is shared, so this change stays for the link's later pieces, which then find
    // a hover colour and skip the step. The next copy_to_style_set overwrites it.
    if (style.colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR] == 0) {
        style.colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR] = HTML_LINK_DEFAULT_COLOUR;
        style.colours[WM_STYLE_SET::FG_COLOUR] = HTML_LINK_DEFAULT_COLOUR;
    }
    HTML_LINK *link = begin_link(element, piece, x, y);
    if (!element->title.empty())
        link->set_tooltip(element->title.c_str());
    set_link_target(link, element);
    *width = link->width;
    *height = link->height;
}

void make_sort_piece(HTML_ELEMENT_NODE *element, const std::string &piece, int32_t x, int32_t y,
                     int32_t *width, int32_t *height)
{
    WM_STYLE_SET &style = browser_text_style();
    // Only the hover colour is filled in here; the header keeps its own text colour. The value is
    // still 0 if no hover rule has been applied yet.
    if (style.colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR] == 0)
        style.colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR] = link_hover_colour;
    HTML_LINK *link = begin_link(element, piece, x, y);
    link->sort_kind = element->style->sort_kind;
    link->data_command = HTML_LINK_SORT_TABLE;
    link->address.set(element->url.c_str());
    // The element's own title goes first, then that of the element around it.
    if (!element->title.empty())
        link->set_tooltip(element->title.c_str());
    else if (element->parent && !element->parent->title.empty())
        link->set_tooltip(element->parent->title.c_str());
    // A header whose address names a player page also gets that player's menu, while its
    // data_command remains the sorting one.
    const int32_t player = page_link_id(page_file_name(element->url), "player_", ".html");
    if (player > 0)
        open_action_menu(link, COMMAND_OPEN_PLAYER_ACTION_MENU, player);
    *width = link->width;
    *height = link->height;
}

// An element placed like a span: its record, its style in the text style,
// its box at the parent's cursor.
void prepare_like_span(HTML_ELEMENT_NODE *element)
{
    // The style goes first because it replaces what the previous element left in the shared text
    // style; the widgets made afterwards are given that style.
    element->style->copy_to_style_set(&browser_text_style());
    html_layout::settle_box(element, 0);
    html_layout::place_at_parent_cursor(element);
}

bool ends_with(const std::string &text, const char *tail)
{
    const size_t length = std::strlen(tail);
    // The size test has to come first: with a shorter text the subtraction would wrap around and
    // compare would throw. For "img/pixel.gif" and "pixel.gif" the comparison starts at 13 - 9 =
    // 4.
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// A person's picture by its file name: kind 1 player, 2 coach, 3 manager.
bool load_person_picture_by_name(const std::string &file, IMAGE *picture)
{
    static const struct {
        const char *prefix;
        int kind;
    } persons[] = {{"player_", 1}, {"coach_", 2}, {"manager_", 3}};
    for (const auto &person : persons)
        if (file.rfind(person.prefix, 0) == 0) {
            // The first fitting prefix settles the answer. Without a valid id or a picture the
            // result is false, and load_page_picture goes on to look for an ordinary file of that
            // name.
            const int32_t id = page_link_id(file, person.prefix, ".png");
            return id >= 1 && get_person_from_picture_file_name(person.kind, file.c_str(), picture, id);
        }
    return false;
}

}   // namespace

namespace html_layout {

// Tries a person's picture first if persons is set, then a file reached from the page's folder.
// The caller owns picture and should use it only when the result is true.
bool load_page_picture(const HTML_ELEMENT_NODE *element, const std::string &url, bool persons,
                       IMAGE *picture)
{
    if (url.empty() || !element->page_folder)
        return false;
    const std::string file = std::string(page_file_name(url));
    const size_t dot = file.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : file.substr(dot + 1);
    // The extension is compared as written, in small letters; a name without a dot has an empty
    // one and is refused here.
    if (extension != "jpg" && extension != "png")
        return false;
    if (persons && extension == "png" && load_person_picture_by_name(file, picture))
        return picture->width >= 1 && picture->height >= 1;
    // A copy, because enter_page_folder moves the folder it is given and the element's own must
    // stay where it is.
    FOLDER folder = *element->page_folder;
    // What precedes the file name: "../pics/a.png" gives "../pics/" and leaves "a.png" to be read.
    const std::string folder_part = url.substr(0, url.size() - file.size());
    if (!folder_part.empty() && !enter_page_folder(&folder, folder_part))
        return false;
    if (!folder.file_exists(file.c_str()))
        return false;
    const bool read = extension == "jpg" ? picture->read_jpeg_file(folder, file.c_str())
                                         : read_png_picture(folder, file.c_str(), picture);
    // An empty picture counts as a failure; layout_picture relies on this when it divides by the
    // width and height.
    return read && picture->width >= 1 && picture->height >= 1;
}

FIXED_SIZE_WM_SCRIPT *make_panel(const WM_STYLE_SET *style, int32_t x, int32_t y, int32_t width,
                                 int32_t height, uint32_t colour)
{
    // A width of 10 passes 9 as the far edge, and a width of 0 passes 0 instead of -1. The caller
    // takes over the new panel.
    auto *panel = new FIXED_SIZE_WM_SCRIPT(style, 0, 0, std::max(width, 1) - 1,
                                           std::max(height, 1) - 1, "");
    // The toolkit's sizes are those asked for: none below 1 otherwise.
    panel->WM_SCRIPT::resize(width, height, false);
    panel->background_colour = colour;
    panel->draw_background = true;
    panel->line_x = panel->page_x = x;
    panel->line_y = panel->page_y = y;
    return panel;
}

}   // namespace html_layout

bool HTML_ELEMENT_NODE::layout_link()
{
    if (text.empty())
        return false;
    prepare_like_span(this);
    // Empty text, or text of which no piece was placed, reports false.
    return html_layout::lay_out_runs(this, make_link_piece) > 0;
}

bool HTML_ELEMENT_NODE::layout_sort_header()
{
    if (text.empty())
        return false;
    prepare_like_span(this);
    const int32_t placed = html_layout::lay_out_runs(this, make_sort_piece);
    // Only the nearest row around the header is marked, so in nested tables the outer table's row
    // stays as it was. Nothing is marked when no piece was placed.
    if (placed > 0)
        for (HTML_ELEMENT_NODE *up = parent; up; up = up->parent)
            if (up->type == T::TR) {
                up->row_kind = 1;
                break;
            }
    return placed > 0;
}

bool HTML_ELEMENT_NODE::layout_picture()
{
    prepare_like_span(this);
    // Spacer pictures are never read from a file: an empty panel of the element's size takes their
    // place.
    if (ends_with(url, "pixel.gif")) {
        FIXED_SIZE_WM_SCRIPT *spacer =
            html_layout::make_panel(&browser_text_style(), parent->cursor_x, parent->cursor_y, width,
                                    height, 0);
        // make_panel switches the background on, and a spacer must take up room without being
        // seen.
        spacer->draw_background = false;
        text_widgets.push_back(spacer);
        html_layout::advance_line(this, width, std::max(height, line_height));
        return true;
    }
    IMAGE picture;
    if (!html_layout::load_page_picture(this, url, true, &picture))
        return false;
    // The original size is saved before scaling, since the proportions are worked out from it.
    const int32_t w = picture.width, h = picture.height;
    // With both sizes fixed the picture is stretched to them. With one, the other follows in
    // proportion: a 200 by 100 picture with a fixed width of 50 becomes 50 by 100 * 50 / 200 = 25.
    if (fixed_width && width >= 1 && fixed_height && height >= 1)
        picture.scale(static_cast<int16_t>(width), static_cast<int16_t>(height));
    else if (fixed_width && width >= 1)
        picture.scale(static_cast<int16_t>(width), static_cast<int16_t>(h * width / w));
    else if (fixed_height && height >= 1)
        picture.scale(static_cast<int16_t>(w * height / h), static_cast<int16_t>(height));
    auto *widget = new HTML_IMAGE(0, 0, picture.width, picture.height);
    // The widget needs its own copy because picture is destroyed on return.
    widget->image.copy(&picture);
    widget->line_x = parent->cursor_x;
    widget->line_y = parent->cursor_y;
    // For a picture, text holds the address it links to; without one the widget gets no callback.
    if (!text.empty()) {
        widget->address.set(text.c_str());
        widget->owner_callback = browser_element_callback;
        widget->user_data = reinterpret_cast<intptr_t>(this);
        widget->extra = HTML_LINKED_IMAGE_CLICKED;
    }
    // A repeated layout replaces the widget of the previous one. It is deleted here only while
    // unattached.
    if (image && !image->attached)
        delete image;
    image = widget;
    html_layout::advance_line(this, picture.width, std::max<int32_t>(picture.height, line_height));
    return true;
}

bool HTML_ELEMENT_NODE::create_element_select()
{
    prepare_like_span(this);
    auto *box = new HTML_LIST_BOX(this);
    if (list_box && !list_box->attached)
        delete list_box;
    list_box = box;
    box->address.set(url.c_str());
    bool any_selected = false;
    intptr_t selected_value = 0;
    for (const auto &option : children) {
        // Options lacking a value or a text are left out of the box, even if marked selected.
        if (option->type != T::OPTION || option->url.empty() || option->text.empty())
            continue;
        // A value that does not start with a number becomes 0.
        const intptr_t value = std::atoi(option->url.c_str());
        box->append_item(option->text.c_str(), value);
        if (option->selected) {
            any_selected = true;
            selected_value = value;
        }
    }
    // Done once all items are in the box, as the choice is made by value. If several options are
    // marked, the last one wins.
    if (any_selected)
        box->select_item_by_value(selected_value, true);
    // Sizes that are not given become 100 by 20, and are stored in the element itself.
    if (width < 1)
        width = 100;
    if (height < 1)
        height = 20;
    if (box->width != width || box->height != height)
        box->WM_LIST_BOX::resize(width, height, true);
    box->line_x = left_padding() + parent->cursor_x;
    box->line_y = top_padding() + parent->cursor_y;
    // The padding shifts the box above and is counted again here on both sides, so what follows
    // starts beyond it.
    html_layout::advance_line(this, box->width + horizontal_padding(),
                              std::max(box->height + vertical_padding(), line_height));
    return true;
}

bool HTML_ELEMENT_NODE::layout_list()
{
    html_layout::settle_box(this, 0);
    break_line_if_needed();
    // Placed after the line break, so that the list starts from the cursor as the break left it.
    html_layout::place_at_parent_cursor(this);
    for (auto &child : children)
        child->layout(table, row_index, column_index);
    if (parent->line_height < height)
        parent->line_height = height + bottom_margin();
    if (parent->space_width < space_width)
        parent->space_width = space_width;
    // If the cursor has moved off the left padding, the parent's line is ended, so what comes next
    // starts below the list. A list of no width at the start of a line causes no break.
    parent->cursor_x += width;
    if (parent->cursor_x != parent->left_padding())
        html_layout::break_own_line(parent);
    return true;
}

bool HTML_ELEMENT_NODE::layout_list_item()
{
    html_layout::settle_box(this, 0);
    x = parent->cursor_x;
    y = parent->cursor_y;
    // The indent leaves room for the bullet: with a left padding of 5 and the item's default
    // indent of 12, the content starts at 17.
    cursor_x = left_padding() + style->list_indent;
    cursor_y = top_padding();
    IMAGE bullet;
    // persons is false, so a bullet is always read as an ordinary file, whatever its name. Without
    // a readable one the item is laid out all the same.
    if (html_layout::load_page_picture(this, url, false, &bullet)) {
        auto *widget = new HTML_IMAGE(0, 0, bullet.width, bullet.height);
        widget->image.copy(&bullet);
        // The bullet sits at the parent's cursor, to the left of the indented content.
        widget->line_x = parent->cursor_x;
        widget->line_y = parent->cursor_y;
        if (image && !image->attached)
            delete image;
        image = widget;
    }
    for (auto &child : children)
        child->layout(table, row_index, column_index);
    // The line has to hold the item and the margin below it: a height of 20 with a margin of 4
    // needs 24. A taller line is left alone.
    if (parent->line_height < height + bottom_margin())
        parent->line_height = height + bottom_margin();
    if (parent->space_width < space_width)
        parent->space_width = space_width;
    parent->cursor_x += width;
    // Ends the line after the item, so the next one starts below it.
    break_line();
    return true;
}
