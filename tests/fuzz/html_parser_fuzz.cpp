// html_parser_fuzz.cpp - the browser's HTML parser on arbitrary bytes as a
// page: the tree it builds hangs together (each child names its parent, the
// head, style and body pointers lie in it), the tree passes run over it, and
// a reset leaves nothing behind.
#include <cstddef>
#include <cstdint>

#include "browser/browser.h"
#include "browser/html/html_parser.h"
#include "utilities/program_log.h"

namespace {

int answer_parse_box(const MSGBOX_REQUEST &) { return MSGBOX_ANSWER_OK; }

// Nodes below and at node whose parent link is right; traps on a wrong one.
size_t check_links(const HTML_ELEMENT_NODE *node, const HTML_ELEMENT_NODE *wanted,
                   size_t *found)
{
    size_t count = 1;
    if (node == wanted)
        ++*found;
    for (const auto &child : node->children) {
        if (child->parent != node)
            __builtin_trap();
        count += check_links(child.get(), wanted, found);
    }
    return count;
}

void expect_in_tree(const HTML_ELEMENT_NODE *document, const HTML_ELEMENT_NODE *node)
{
    if (!node)
        return;
    size_t found = 0;
    if (!document)
        __builtin_trap();
    check_links(document, node, &found);
    if (found != 1)
        __builtin_trap();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    set_msgbox_presenter(answer_parse_box);
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *, const char *) {});
    clear_html_styles();
    BROWSER browser;
    browser.content_width = 780;
    HTML_PARSER parser(&browser);
    parser.reset();
    parser.parse_text(reinterpret_cast<const char *>(data), size);
    for (const HTML_ELEMENT_NODE *node : {parser.head, parser.style, parser.body})
        expect_in_tree(parser.document(), node);
    if (parser.body) {
        parser.body->fold_image_links();
        parser.body->propagate_alignment(0, 0);
    }
    parser.reset();
    if (parser.document() || parser.head || parser.body)
        __builtin_trap();
    clear_html_styles();
    set_msgbox_presenter(nullptr);
    set_message_box_presenter(nullptr);
    return 0;
}
