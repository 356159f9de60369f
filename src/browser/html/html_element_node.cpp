// html_element_node.cpp - the page tree's nodes and the passes the browser
// runs over the tree after parsing.
#include "browser/html/html_element_node.h"

#include <algorithm>
#include <new>

#include "browser/browser_state.h"
#include "browser/layout/html_table.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "ui/game/fixed_size_script.h"
#include "utilities/program_log.h"

namespace {

// Widgets of a node that the page script never took.
template <typename WIDGET>
void delete_unattached(WIDGET *widget)
{
    if (widget && !widget->attached)
        delete widget;
}

// A missing style and a negative padding both count as 0, so a padding can narrow the content but
// never widen it.
int positive_padding(const HTML_STYLE *style, HTML_SIDE side)
{
    return style && style->padding[side] > 0 ? style->padding[side] : 0;
}

// Kinds that hand their alignment down and also keep it. Rows and cells are treated apart in
// propagate_alignment, because they give theirs away.
bool passes_own_alignment(HTML_NODE_TYPE type)
{
    switch (type) {
    case HTML_NODE_TYPE::A: case HTML_NODE_TYPE::SPAN: case HTML_NODE_TYPE::DIV:
    case HTML_NODE_TYPE::IGNORE: case HTML_NODE_TYPE::P:
        return true;
    default:
        return is_heading(type);
    }
}

// Freed nodes of this thread, as blocks ready for the next tree; a block's
// first bytes hold the next free one. The list keeps at most the nodes of a
// page of a few megabytes.
class NODE_BLOCKS {
public:
    // 131,072 blocks; those freed beyond that go back to the allocator.
    static constexpr size_t KEPT_AT_MOST = 1 << 17;

    // Runs when the thread ends. take() reads the link to the next block before the block is
    // released.
    ~NODE_BLOCKS()
    {
        while (first)
            ::operator delete(take());
    }
    bool empty() const { return first == nullptr; }
    // The list must not be empty: first is followed without a test, so callers ask empty()
    // beforehand.
    void *take()
    {
        FREE_BLOCK *block = first;
        first = block->next;
        --count;
        return block;
    }
    // False means the list is full and the block is still the caller's to free.
    bool keep(void *block)
    {
        if (count >= KEPT_AT_MOST)
            return false;
        // The new link is built from the old first before first is overwritten, which puts the
        // block at the head of the list. It writes over the node's bytes, so the node's destructor
        // must have run.
        first = new (block) FREE_BLOCK{first};
        ++count;
        return true;
    }

private:
    struct FREE_BLOCK {
        FREE_BLOCK *next;
    };
    FREE_BLOCK *first = nullptr;
    size_t count = 0;
};

thread_local NODE_BLOCKS free_node_blocks;

}   // namespace

void *HTML_ELEMENT_NODE::operator new(size_t size)
{
    // A derived class would inherit this operator and ask for another size, so blocks are reused
    // for exactly this one. A reused block still holds old bytes; the constructor has to set every
    // field.
    if (size == sizeof(HTML_ELEMENT_NODE) && !free_node_blocks.empty())
        return free_node_blocks.take();
    return ::operator new(size);
}

void HTML_ELEMENT_NODE::operator delete(void *block, size_t size) noexcept
{
    if (size != sizeof(HTML_ELEMENT_NODE) || !free_node_blocks.keep(block))
        ::operator delete(block);
}

bool html_type_has_style(HTML_NODE_TYPE type)
{
    switch (type) {
    case HTML_NODE_TYPE::DOCUMENT: case HTML_NODE_TYPE::HEAD: case HTML_NODE_TYPE::STYLE:
    case HTML_NODE_TYPE::TITLE: case HTML_NODE_TYPE::B: case HTML_NODE_TYPE::I:
    case HTML_NODE_TYPE::U: case HTML_NODE_TYPE::SCRIPT: case HTML_NODE_TYPE::FORM:
        return false;
    default:
        return true;
    }
}

// Kinds without a style record leave the optional empty, so code that handles any node must test
// style before using it.
HTML_ELEMENT_NODE::HTML_ELEMENT_NODE(HTML_NODE_TYPE node_type, const FOLDER *folder)
    : type(node_type), page_folder(folder)
{
    if (html_type_has_style(type))
        style.emplace(type);
}

HTML_ELEMENT_NODE::~HTML_ELEMENT_NODE()
{
    // Left to the members' own destruction, the children would go after this node's widgets.
    children.clear();   // children first
    for (FIXED_SIZE_WM_SCRIPT *widget : text_widgets)
        delete_unattached(widget);
    for (HTML_LINK *widget : link_widgets)
        delete_unattached(widget);
    delete_unattached(list_box);
    delete_unattached(image);
}

// self must be the owner of this very node, already detached from any former parent, whose list is
// not touched here. With a null parent, self still goes out of scope and the node is freed with
// it.
void HTML_ELEMENT_NODE::assign_parent(HTML_ELEMENT_NODE *new_parent,
                                      std::unique_ptr<HTML_ELEMENT_NODE> self)
{
    if (!new_parent) {
        error_msgbox("HTML_ELEMENT_NODE::assign_parent - missing parameter");
        return;
    }
    take_room_from(*new_parent, false);
    parent = new_parent;
    // The allocator's smallest block holds three pointers: rows grow from
    // there instead of from one.
    if (new_parent->children.empty())
        new_parent->children.reserve(3);
    new_parent->children.push_back(std::move(self));
}

// With 600 available and side paddings of 10 each, the content gets 580. If from is also fixed at
// 200 wide, 580 is too much and it gets 200 - 20 = 180.
void HTML_ELEMENT_NODE::take_room_from(const HTML_ELEMENT_NODE &from, bool laying_out)
{
    const int32_t padding = positive_padding(from.style ? &*from.style : nullptr, HTML_LEFT)
                            + positive_padding(from.style ? &*from.style : nullptr, HTML_RIGHT);
    if (from.available_width >= 1)
        available_width = from.available_width - padding;
    // A negative width means that from did not know its own room; its fixed width then decides.
    if (from.fixed_width && (available_width < 0 || available_width > from.width))
        available_width = laying_out && is_table_cell(from.type) && from.colspan >= 2
                              ? from.available_width
                              : from.width - padding;
    // Zero stands for not set, so metrics the node already has survive a second call.
    if (space_width == 0)
        space_width = from.space_width;
    if (line_height == 0)
        line_height = from.line_height;
    if (base_line_height == 0)
        base_line_height = from.base_line_height;
}

// The caller becomes the owner, and dropping the result frees the node. A node without a parent
// gives null.
std::unique_ptr<HTML_ELEMENT_NODE> HTML_ELEMENT_NODE::detach()
{
    std::unique_ptr<HTML_ELEMENT_NODE> self;
    if (!parent)
        return self;
    auto &siblings = parent->children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto &child) { return child.get() == this; });
    if (found != siblings.end()) {
        // Moved out before the erase, which would otherwise destroy this node while its method is
        // running.
        self = std::move(*found);
        siblings.erase(found);
    }
    parent = nullptr;
    return self;
}

// Null leaves the old text in place, here and in the other setters below; an empty string clears
// it.
void HTML_ELEMENT_NODE::set_text(const char *value)
{
    if (value)
        text = value;
}

void HTML_ELEMENT_NODE::append_text(const char *value)
{
    if (value)
        text += value;
}

void HTML_ELEMENT_NODE::set_title(const char *value)
{
    if (value)
        title = value;
}

void HTML_ELEMENT_NODE::set_url(const char *value)
{
    if (value)
        url = value;
}

void HTML_ELEMENT_NODE::set_name(const char *value)
{
    if (value)
        name = value;
}

const char *HTML_ELEMENT_NODE::get_type_name() const { return html_node_type_name(type); }

void HTML_ELEMENT_NODE::apply_weight_and_size(int32_t bold_state)
{
    if (!style)
        return;
    // 0 keeps the weight the style already has. The face is then chosen again in either case, so
    // it cannot disagree with the weight.
    if (bold_state != 0)
        style->font_weight = bold_state;
    style->font_face = style->font_weight == HTML_WEIGHT_BOLD ? browser_font_bold
                                                              : browser_font_regular;
    if (style->width > 0) {
        width = style->width;
        fixed_width = true;
    }
    if (style->height > 0) {
        height = style->height;
        fixed_height = true;
    }
}

void HTML_ELEMENT_NODE::fold_image_links()
{
    // Children come first, so a link around a link around a picture folds from the inside out: the
    // inner one becomes an IMG, which the outer one can then take in.
    for (auto &child : children)
        child->fold_image_links();
    if (type != HTML_NODE_TYPE::A || children.size() != 1)
        return;
    HTML_ELEMENT_NODE *picture = children.front().get();
    if (picture->type != HTML_NODE_TYPE::IMG || !picture->children.empty())
        return;
    type = HTML_NODE_TYPE::IMG;
    // A linked picture keeps its link target in text and the picture's address in url. The target
    // must be saved before url is overwritten.
    text = url;
    url = picture->url;
    width = picture->width;
    height = picture->height;
    width_percent = picture->width_percent;
    fixed_width = picture->fixed_width;
    fixed_height = picture->fixed_height;
    if (style && picture->style) {
        style->text_align = picture->style->text_align;
        style->text_align_set = picture->style->text_align_set;
    }
    // Frees the picture node, so everything needed from it has to be copied by now.
    children.clear();
}

// 0 means no alignment to pass on. An element's own alignment wins over the one handed down, and
// kinds that neither pass nor give away theirs send 0 to their children.
void HTML_ELEMENT_NODE::propagate_alignment(int32_t align, int32_t valign)
{
    int32_t pass_align = 0, pass_valign = 0;
    if (style) {
        if (!style->text_align_set && align != 0) {
            style->text_align = align;
            style->text_align_set = true;
        }
        if (!style->vertical_align_set && valign != 0) {
            style->vertical_align = valign;
            style->vertical_align_set = true;
        }
        if (type == HTML_NODE_TYPE::TR || is_table_cell(type)) {
            pass_align = style->text_align;
            pass_valign = style->vertical_align;
            // A row or cell keeps nothing for itself, while its set flags stay up. A second pass
            // over the same tree would therefore find 0 here and hand that down, so the pass
            // belongs once after parsing.
            style->text_align = 0;
            style->vertical_align = 0;
        } else if (passes_own_alignment(type)) {
            pass_align = style->text_align;
            pass_valign = style->vertical_align;
        }
    }
    for (auto &child : children)
        child->propagate_alignment(pass_align, pass_valign);
}

void HTML_ELEMENT_NODE::replace_nbsp()
{
    // The text is treated as one byte per character. The cast matters where char is signed: byte
    // 160 is then stored as -96 and would not equal 160.
    std::replace(text.begin(), text.end(), static_cast<char>(HTML_NBSP), ' ');
}
