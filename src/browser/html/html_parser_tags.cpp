// html_parser_tags.cpp - the tokenizer's events: elements made and placed
// under their parent kinds, closed, and text put into them.
#include "browser/html/html_parser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <strings.h>

#include "browser/browser.h"
#include "browser/html/css_text.h"
#include "browser/html/page_folders.h"
#include "platform/colour.h"

namespace {

using T = HTML_NODE_TYPE;

// The most cells one cell may span: each spanned column is a node.
constexpr int HTML_MAX_COLSPAN = 256;
// The deepest nesting of elements: the tree passes and the tree's deletion
// recurse once a level, so a damaged page must not run the stack out.
constexpr int HTML_MAX_DEPTH = 512;

// Whether a child of the node would still be within HTML_MAX_DEPTH.
bool has_room_below(const HTML_ELEMENT_NODE *node)
{
    // Starts at 1 for the child itself and adds one for the node and each ancestor. A node on
    // level 510 gives 511 and has room, one on level 511 gives 512 and has none. The count stops
    // at the limit.
    int depth = 1;
    for (; node && depth < HTML_MAX_DEPTH; node = node->parent)
        ++depth;
    return depth < HTML_MAX_DEPTH;
}

std::string lower_case(const std::string &text)
{
    std::string lower = text;
    // tolower takes values of unsigned char; a high byte passed as a negative char would be
    // outside its range.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The kind a tag name stands for; "ol" is read as "ul".
std::optional<T> tag_type(const std::string &lower)
{
    // The keys are in small letters, so the caller has to lower the name first. The views point to
    // literals, which last as long as the table.
    static const std::unordered_map<std::string_view, T> TAGS = {
        {"html", T::DOCUMENT}, {"head", T::HEAD}, {"meta", T::META}, {"style", T::STYLE},
        {"title", T::TITLE}, {"body", T::BODY}, {"table", T::TABLE}, {"tr", T::TR},
        {"td", T::TD}, {"th", T::TH}, {"a", T::A}, {"img", T::IMG}, {"span", T::SPAN},
        {"b", T::B}, {"i", T::I}, {"u", T::U}, {"div", T::DIV}, {"p", T::P}, {"h1", T::H1},
        {"h2", T::H2}, {"h3", T::H3}, {"h4", T::H4}, {"h5", T::H5}, {"h6", T::H6},
        {"br", T::BR}, {"hr", T::HR}, {"link", T::LINK}, {"select", T::SELECT},
        {"option", T::OPTION}, {"script", T::SCRIPT}, {"form", T::FORM}, {"ul", T::UL},
        {"ol", T::UL}, {"li", T::LI}, {"thead", T::THEAD}, {"tbody", T::TBODY},
        {"tfoot", T::TFOOT}, {"!doctype", T::DOCTYPE}};
    const auto found = TAGS.find(lower);
    if (found == TAGS.end())
        return std::nullopt;
    return found->second;
}

bool makes_no_element(T type)
{
    // These tags are passed over, so what they enclose belongs to the element around them: a tr
    // inside a tbody finds the table as its parent.
    switch (type) {
    case T::HR: case T::FORM: case T::META: case T::THEAD: case T::TBODY: case T::TFOOT:
    case T::DOCTYPE:
        return true;
    default:
        return false;
    }
}

// A link or img holds nothing and close_element may never be asked to end it. On the stack it
// would stay innermost and receive the text that follows.
bool is_pushed(T type) { return type != T::LINK && type != T::IMG; }

// What the box names when an element finds no parent.
const char *parent_kind_name(T type)
{
    switch (type) {
    case T::TABLE: return "table";
    case T::TR: return "tr";
    case T::TD: case T::TH: return "td/th";
    case T::IMG: return "img";
    case T::A: return "a";
    case T::SPAN: return "span";
    case T::UL: return "ul";
    case T::LI: return "li";
    case T::SELECT: return "select";
    case T::OPTION: return "option";
    default: return "p/h";
    }
}

std::string first_attribute(const HTML_ATTRIBUTES &attributes, const char *name)
{
    // The first of several equal names counts. A missing attribute and an empty one both give an
    // empty string; has_attribute tells them apart.
    for (const auto &[attribute, value] : attributes)
        if (attribute == name)
            return value;
    return std::string();
}

bool has_attribute(const HTML_ATTRIBUTES &attributes, const char *name)
{
    return std::any_of(attributes.begin(), attributes.end(), [name](const auto &attribute) {
        return attribute.first == name;
    });
}

// A p, div or heading with any "class" beginning "i_" is an ignore element.
bool has_ignore_class(const HTML_ATTRIBUTES &attributes)
{
    // Looks at the start of each class value as written: "i_note" counts, "I_note" and "big
    // i_note" do not. A value shorter than two letters simply compares unequal.
    return std::any_of(attributes.begin(), attributes.end(), [](const auto &attribute) {
        return attribute.first == "class" && attribute.second.compare(0, 2, "i_") == 0;
    });
}

// Elements that sit in their parent's line like a word.
bool is_inline_type(T type) { return type == T::A || type == T::SPAN || type == T::IMG; }

bool is_inline_node(const HTML_ELEMENT_NODE &node) { return is_inline_type(node.type); }

int16_t heading_size(T type)
{
    // Indexed from H1, so H3 gives 16; valid for headings only, which the caller checks with
    // is_heading.
    static const int16_t SIZES[] = {20, 18, 16, 14, 12, 12};
    return SIZES[static_cast<int>(type) - static_cast<int>(T::H1)];
}

}   // namespace

bool HTML_PARSER::has_open(HTML_NODE_TYPE type) const
{
    return std::any_of(open_stack.begin(), open_stack.end(),
                       [type](const HTML_ELEMENT_NODE *node) { return node->type == type; });
}

// Text ends in one of four ways: dropped, remembered as a possible blank, put into a span of its
// own, or appended to the open element. While an implicit span is open it is the innermost
// element, so further text joins it.
void HTML_PARSER::add_text(bool is_white_space, const char *text)
{
    HTML_ELEMENT_NODE *open = innermost_open();
    if (in_comment || ignore_mode || !open || !text)
        return;
    const T type = open->type;
    space_before_inline = nullptr;
    // A block lays its own text out before its children, so text that
    // follows a child goes into a span of its own and keeps its place
    // between the links ("<a>R1-R9</a> | <a>R10-R19</a>"); the line end a
    // closing block adds stays its own.
    const bool follows_child = (type == T::DIV || type == T::IGNORE) && !open->children.empty()
                               && std::strcmp(text, "\n") != 0;
    if (is_white_space && follows_child && is_inline_node(*open->children.back())) {
        space_before_inline = open;   // a space only if an inline element comes next
        return;
    }
    // Cells, paragraphs, list items and the body put their text into a span even when they have no
    // child yet. Without room for one more level the text goes on to the switch, where a p or div
    // takes it itself and a cell drops it.
    if (!is_white_space && has_room_below(open)
        && (is_table_cell(type) || type == T::P || type == T::LI || type == T::BODY || follows_child)) {
        open_implicit_span(open, text);
        return;
    }
    // Kinds not named here hold no text, so white space between the rows of a table or straight
    // inside a cell vanishes.
    switch (type) {
    case T::SPAN: case T::DIV: case T::IGNORE: case T::P: case T::A: case T::STYLE:
    case T::SCRIPT: case T::OPTION: case T::FORM: case T::TITLE:
        break;
    default:
        if (!is_heading(type))
            return;
    }
    // White space of whatever length becomes one blank.
    open->append_text(is_white_space ? " " : text);
}

// The span goes on the stack like one from a tag; implicit_span_open marks that no end tag will
// come for it, so that start_tag or close_element ends it.
void HTML_PARSER::open_implicit_span(HTML_ELEMENT_NODE *open, const char *text)
{
    auto span = std::make_unique<HTML_ELEMENT_NODE>(T::SPAN, &page_folder);
    // Taken before the move, which leaves the unique_ptr empty.
    HTML_ELEMENT_NODE *element = span.get();
    element->assign_parent(open, std::move(span));
    open_stack.push_back(element);
    implicit_span_open = true;
    element->set_text(text);
    // Styles are inherited from the parent, so this has to follow assign_parent. The weight comes
    // after it, so that text behind a b tag gets the current bold_state.
    apply_styles(element, nullptr);
    element->apply_weight_and_size(bold_state);
}

// A break after a block's child stands between its children, in a span of
// its own: the block's own text is laid out before them all
// ("<b>BASERUNNING</b><br><b>SB:</b>").
void HTML_PARSER::add_line_break()
{
    HTML_ELEMENT_NODE *open = innermost_open();
    // In a div without children the break joins the div's own text through add_text. If an
    // implicit span is innermost, add_text puts the break into that span.
    if (!in_comment && !ignore_mode && open && (open->type == T::DIV || open->type == T::IGNORE)
        && !open->children.empty() && has_room_below(open)) {
        space_before_inline = nullptr;
        open_implicit_span(open, "\n");
        return;
    }
    add_text(false, "\n");
}

// The order matters: the pending blank is settled first, then breaks and passed-over tags return
// before the implicit span is closed, and only then do the tags follow that change the weight or
// make an element.
void HTML_PARSER::start_tag(const std::string &tag_name, const HTML_ATTRIBUTES &attributes)
{
    if (ignore_mode)
        return;
    const std::string lower = lower_case(tag_name);
    const std::optional<T> known = tag_type(lower);
    // White space between two inline elements of a block is one blank
    // ("<span>MAL</span> <a>MAJOR AMERICAN LEAGUE</a>").
    if (HTML_ELEMENT_NODE *open = space_before_inline; open) {
        // Cleared for whatever tag comes, so the blank can only stand directly before the next
        // one.
        space_before_inline = nullptr;
        if (known && is_inline_type(*known) && open == innermost_open() && has_room_below(open)) {
            open_implicit_span(open, " ");
            // Lowered before the call: close_element would otherwise close this span because of
            // the flag and then search for a second span to close.
            implicit_span_open = false;
            close_element(T::SPAN);
        }
    }
    // Handled before the implicit span is closed, so "one<br>two" in a cell stays in a single
    // span.
    if (known == T::BR) {
        add_line_break();
        return;
    }
    if (known && makes_no_element(*known))
        return;
    if (!known) {
        report_box("Parse Error", "HTML_PARSER::start_tag - unknown tag_type found: " + tag_name);
        return;
    }
    T type = *known;
    // Text before this tag is finished here. In a cell with "one <b>two", the span of "one" is
    // closed before bold_state changes, and "two" opens a new, bold span.
    if (implicit_span_open) {
        implicit_span_open = false;
        close_element(T::SPAN);
    }
    // The three tags make no element and share one state, which affects the elements set up after
    // them.
    if (type == T::B || type == T::I || type == T::U) {
        bold_state = HTML_WEIGHT_BOLD;
        return;
    }
    // A new item or list ends the open item, so li needs no end tag. has_open is asked first
    // because close_element shows a box when it finds nothing to close.
    if ((type == T::LI || type == T::UL) && has_open(T::LI))
        close_element(T::LI);
    if (type != T::DOCUMENT && !document_node) {
        report_log("HTML_PARSER::start_tag - document not set!");
        return;
    }
    // The change of kind comes before create_element, so parent, styles and text handling all
    // follow IGNORE. The end tag of a div finds it again because close_element accepts IGNORE for
    // DIV.
    if ((type == T::P || type == T::DIV || is_heading(type)) && has_ignore_class(attributes))
        type = T::IGNORE;
    create_element(type, lower, attributes);
}

HTML_ELEMENT_NODE *HTML_PARSER::create_element(T type, const std::string &tag_name,
                                               const HTML_ATTRIBUTES &attributes)
{
    // The root has no parent to search for and belongs to the parser itself.
    if (type == T::DOCUMENT) {
        if (document_node)
            return nullptr;   // one root: a second html tag is passed over
        document_node = std::make_unique<HTML_ELEMENT_NODE>(T::DOCUMENT, &page_folder);
        open_stack.push_back(document_node.get());
        set_up_element(document_node.get(), attributes);
        return document_node.get();
    }
    // Elements of the head need a head and the others a body before a parent is looked for; head
    // and body themselves need only the root.
    const bool in_head = type == T::LINK || type == T::STYLE || type == T::SCRIPT || type == T::TITLE;
    const bool at_top = type == T::HEAD || type == T::BODY;
    if (in_head && !head) {
        report_log("HTML_PARSER::start_tag - head not set!");
        return nullptr;
    }
    if (!in_head && !at_top && !body) {
        report_log("HTML_PARSER::start_tag - body not set!");
        return nullptr;
    }
    HTML_ELEMENT_NODE *parent = find_parent_node(type);
    if (parent && !has_room_below(parent)) {
        report_log("HTML_PARSER::start_tag - elements nested too deeply: " + tag_name);
        return nullptr;
    }
    // head and body stay set after their end tags, so a link behind the closed head passes the
    // tests above and is turned away here, as no HEAD is on the stack.
    if (!parent) {
        if (in_head || at_top) {
            std::string upper = tag_name;
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            report_log("HTML_PARSER::start_tag - no valid parent node found for " + upper + "!");
        } else {
            report_box("HTML_PARSER::start_tag",
                       std::string("No valid parent node found for ") + parent_kind_name(type) + "!");
        }
        return nullptr;
    }
    auto owned = std::make_unique<HTML_ELEMENT_NODE>(type, &page_folder);
    HTML_ELEMENT_NODE *element = owned.get();
    // Placed in the tree before it is set up, since apply_styles inherits from the parent.
    element->assign_parent(parent, std::move(owned));
    if (is_pushed(type))
        open_stack.push_back(element);
    if (type == T::HEAD)
        head = element;
    else if (type == T::BODY)
        body = element;
    else if (type == T::STYLE)
        style = element;
    set_up_element(element, attributes);
    return element;
}

// Later steps override earlier ones: inherited styles and rules first, then the heading's size,
// then the attributes in their written order, and last the style attribute.
void HTML_PARSER::set_up_element(HTML_ELEMENT_NODE *element, const HTML_ATTRIBUTES &attributes)
{
    const T type = element->type;
    // The body starts with the browser's content width; a width attribute read further down can
    // still replace it.
    if (type == T::BODY && owner_browser) {
        element->width = owner_browser->content_width;
        element->fixed_width = true;
    }
    if (type == T::LI)
        element->set_url(is_help_page_folder(page_folder) ? "../images/dot1.png"
                                                         : "../templates/images/dot1.png");
    const std::string element_class = trim_css(first_attribute(attributes, "class"));
    if (element->style && !element_class.empty()) {
        element->style->selector_class = element_class;
        // Only elements that go on the stack are counted, because close_element takes the digest
        // away again when it removes them; a link or img would stay in the sum for good. This
        // precedes apply_styles, so the element's own class is already included.
        if (is_pushed(type))
            open_class_state += open_class_digest(element_class);
    }
    apply_styles(element, element_class.empty() ? nullptr : element_class.c_str());
    if (type == T::TR) {
        if (strcasecmp(element_class.c_str(), "hsx") == 0)
            element->row_kind = HTML_ROW_HSX;
        else if (strcasecmp(element_class.c_str(), "hsi") == 0)
            element->row_kind = HTML_ROW_HSI;
    }
    if (is_heading(type)) {
        // Stays bold for what is set up inside the heading, until finish_closed sets it back to 0.
        bold_state = HTML_WEIGHT_BOLD;
        element->style->font_size = element->style->second_font_size = heading_size(type);
        element->style->font_size_given = true;
    }
    for (const auto &[name, value] : attributes)
        apply_attribute(element, name, value);
    if (element->style && has_attribute(attributes, "style"))
        element->style->apply_declarations(first_attribute(attributes, "style").c_str(),
                                           page_folder);
    // The address comes from href, so the sheet can be read only after the attributes have been
    // applied.
    if (type == T::LINK)
        read_css_file(element->get_url());
    element->apply_weight_and_size(bold_state);
}

void HTML_PARSER::apply_attribute(HTML_ELEMENT_NODE *element, const std::string &name,
                                  const std::string &value)
{
    HTML_STYLE *style = element->style ? &*element->style : nullptr;
    const T type = element->type;
    // Text that does not begin with a number gives 0.
    const int number = std::atoi(value.c_str());
    if (name == "width") {
        // "80%" sets width_percent to 80, "80" sets a fixed width of 80; "0" and "wide" leave the
        // width as it was.
        if (number >= 1 && value.find('%') != std::string::npos) {
            element->width_percent = static_cast<int16_t>(number);
        } else if (number >= 1) {
            element->width = static_cast<int16_t>(number);
            element->fixed_width = true;
        }
    } else if (name == "height") {
        element->height = static_cast<int16_t>(number);
        element->fixed_height = true;
    } else if (name == "align" && style) {
        style->set_text_align(value.c_str());
    } else if (name == "valign" && style) {
        style->set_vertical_align(value.c_str());
    } else if ((name == "href" && (type == T::A || type == T::LINK))
               || (name == "onchange" && type == T::SELECT)
               || (name == "value" && type == T::OPTION) || (name == "src" && type == T::IMG)) {
        // One field serves for the link target, the picture, the action of a select and the value
        // of an option; which it is depends on the element's kind.
        element->set_url(value.c_str());
    } else if (name == "selected" && type == T::OPTION) {
        element->selected = true;
    } else if (name == "background" && style) {
        style->set_background_picture(value.c_str(), page_folder);
    } else if (name == "id" || name == "name") {
        element->set_name(value.c_str());
    } else if (name == "title") {
        element->set_title(value.c_str());
    } else if (name == "bgcolor" && style) {
        uint32_t colour = 0;
        // The top eight bits are set whatever was parsed; a value that parse_colour refuses leaves
        // the background the rules gave.
        if (parse_colour(value.c_str(), &colour))
            style->background_colour = colour | 0xFF000000u;
    } else if (name == "colspan") {
        // "0" or a word gives 1 and 1000 gives 256. finish_closed adds a node for each further
        // column, so this also bounds their number.
        element->colspan = static_cast<int16_t>(std::clamp(number, 1, HTML_MAX_COLSPAN));
    } else if (name == "cellpadding" && style) {
        // The value goes to every side as well, replacing paddings set by a rule; cellspacing does
        // the same with the margins.
        style->cell_padding = static_cast<int16_t>(number);
        std::fill(std::begin(style->padding), std::end(style->padding), style->cell_padding);
    } else if (name == "cellspacing" && style) {
        style->cell_spacing = static_cast<int16_t>(number);
        std::fill(std::begin(style->margin), std::end(style->margin), style->cell_spacing);
    }
}

void HTML_PARSER::end_tag(const std::string &tag_name)
{
    if (in_comment || ignore_mode)
        return;
    const std::optional<T> type = tag_type(lower_case(tag_name));
    if (!type) {
        report_box("Parse Error", "HTML_PARSER::end_tag - unknown tag_type found: " + tag_name);
        return;
    }
    close_element(*type);
}

// Ends an element by its kind, for end tags as well as for the parser's own closing of implicit
// spans and list items. The innermost match is closed, wherever it lies on the stack.
void HTML_PARSER::close_element(T type)
{
    if (in_comment || ignore_mode)
        return;
    space_before_inline = nullptr;
    switch (type) {
    // These kinds are never on the stack, so their end tags return here instead of reaching the
    // box for a missing start tag.
    case T::HR: case T::LINK: case T::META: case T::THEAD: case T::TBODY: case T::TFOOT:
    case T::DOCTYPE: case T::FORM: case T::BR:
        return;
    default:
        break;
    }
    // A block ends its line.
    if (type == T::DIV || type == T::P || is_heading(type))
        add_text(false, "\n");
    // The line end above had to come first, so that it joins the running span. The flag is lowered
    // before the call, which keeps the nested call from entering this branch again.
    if (implicit_span_open) {
        implicit_span_open = false;
        close_element(T::SPAN);
    }
    // The last item of a list may lack its end tag; it is closed before its list.
    if (type == T::UL && has_open(T::LI))
        close_element(T::LI);
    if (type == T::B || type == T::I || type == T::U) {
        // Nothing is counted: the end of a b, i or u sets the weight back whichever of the three
        // began it.
        bold_state = 0;
        return;
    }
    const auto open = std::find_if(open_stack.rbegin(), open_stack.rend(), [type](const auto *node) {
        return node->type == type || (type == T::DIV && node->type == T::IGNORE);
    });
    if (open == open_stack.rend()) {
        report_box("Parse Error",
                   "HTML_PARSER::end_tag - no open tag found for the tag which is to be closed",
                       html_node_type_name(type));
        return;
    }
    HTML_ELEMENT_NODE *element = *open;
    // next(open).base() is the forward iterator to the element that open points to. Only this one
    // entry is removed, so elements opened inside it and not yet closed stay on the stack.
    open_stack.erase(std::next(open).base());
    // Has to be the digest that set_up_element added, so selector_class must not change while the
    // element is open.
    if (element->style && !element->style->selector_class.empty())
        open_class_state -= open_class_digest(element->style->selector_class);
    finish_closed(element);
}

void HTML_PARSER::finish_closed(HTML_ELEMENT_NODE *element)
{
    const T type = element->type;
    if (type == T::SPAN || type == T::DIV || type == T::IGNORE || type == T::P || is_heading(type)) {
        element->trim_text();
        if (is_heading(type))
            bold_state = 0;
        // Both must be empty: a child may still be on open_stack, and its parent has to live on.
        // After detach the element is not touched again, hence the return below.
        if (element->text.empty() && element->children.empty())
            element->detach();   // and gone with the returned owner
        return;
    }
    switch (type) {
    case T::TITLE:
        element->trim_text();
        if (owner_browser)
            owner_browser->page_title = element->text;
        break;
    case T::A:
        element->trim_text();
        break;
    case T::STYLE:
        // The sheet is read at the end tag, when its whole text has been collected; its rules go
        // to the page and not to the global list.
        if (style)
            read_css_text(style->get_text(), false, page_folder);
        break;
    // A cell with a colspan of 3 adds two placeholders to its row, each pointing back to it by
    // spanned_by, so the row has one node for each column. They never go on the stack.
    case T::TD: case T::TH:
        if (element->parent)
            for (int placeholder = 1; placeholder < element->colspan; ++placeholder) {
                auto owned = std::make_unique<HTML_ELEMENT_NODE>(type, &page_folder);
                HTML_ELEMENT_NODE *cell = owned.get();
                cell->spanned_by = element;
                cell->assign_parent(element->parent, std::move(owned));
            }
        break;
    default:
        break;
    }
}
