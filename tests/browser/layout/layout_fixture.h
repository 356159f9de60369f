// layout_fixture.h - the browser's layout tests: a page written into the
// help tree, parsed, laid out onto a page script of its own, and the
// elements and widgets found again by their text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/browser_state.h"
#include "browser/html/html_element_node.h"
#include "browser/html/html_parser.h"
#include "browser/layout/page_layout.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/fixed_size_script.h"
#include "utilities/program_log.h"

namespace layout_fixture {
inline std::vector<std::string> boxes_seen;
inline void record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes_seen.push_back(text ? text : "");
}
}   // namespace layout_fixture

class LayoutFixture : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        home.emplace();
        layout_fixture::boxes_seen.clear();
        set_message_box_presenter(layout_fixture::record_box);
        clear_html_styles();
        ASSERT_TRUE(pages.set_path("$MYCUSTDATA/help/pages", true));
        ASSERT_TRUE(images.set_path("$MYCUSTDATA/help/images", true));
    }
    void TearDown() override
    {
        // The tree before the script: a node asks its widgets whether the
        // script took them.
        parser.reset();
        page.reset();
        clear_html_styles();
        clear_web_image_cache();
        set_message_box_presenter(nullptr);
        home.reset();
        WIDGET_TEST::TearDown();
    }

    // A page of the fragment as its body (with head inside the head),
    // laid out at the width; the body's padding is 0 unless body_style
    // says otherwise, so the content's room is the width itself.
    HTML_ELEMENT_NODE *lay_out(const std::string &fragment, int width = 600,
                               const std::string &head = "",
                               const char *body_style = "padding: 0")
    {
        write_file_text(pages.native_path("page.html"),
                        "<html><head>" + head + "</head><body style=\"" + body_style + "\">"
                            + fragment + "</body></html>");
        return lay_out_written(width);
    }
    HTML_ELEMENT_NODE *lay_out_written(int width, const char *name = "page.html")
    {
        parser.reset();
        page.reset();
        browser.content_width = static_cast<int16_t>(width);
        EXPECT_TRUE(parser.parse(pages, name));
        if (before_layout)
            before_layout();
        page = std::make_unique<WM_SCREEN_OBJECT>();
        counts = lay_out_page(parser.body, width, page.get());
        return parser.body;
    }
    // A picture file of the help tree's images, one colour.
    void write_picture(const char *name, int width, int height, uint32_t colour = 0xFF336699)
    {
        IMAGE picture(static_cast<int16_t>(width), static_cast<int16_t>(height));
        picture.fill(colour, true);
        ASSERT_TRUE(picture.save_png_file(images, name));
    }

    // Every element of the subtree, document order.
    static void each_element(HTML_ELEMENT_NODE *node, const std::function<void(HTML_ELEMENT_NODE *)> &visit)
    {
        visit(node);
        for (auto &child : node->children)
            each_element(child.get(), visit);
    }
    // The elements of a type, document order.
    std::vector<HTML_ELEMENT_NODE *> elements(HTML_NODE_TYPE type) const
    {
        std::vector<HTML_ELEMENT_NODE *> found;
        if (parser.body)
            each_element(parser.body, [&](HTML_ELEMENT_NODE *node) {
                if (node->type == type)
                    found.push_back(node);
            });
        return found;
    }
    // The text runs of the page with their text, document order.
    std::vector<FIXED_SIZE_WM_SCRIPT *> runs() const
    {
        std::vector<FIXED_SIZE_WM_SCRIPT *> found;
        each_element(parser.body, [&](HTML_ELEMENT_NODE *node) {
            if (node->type == HTML_NODE_TYPE::BODY)
                return;
            for (FIXED_SIZE_WM_SCRIPT *widget : node->text_widgets)
                if (*widget->get_text())
                    found.push_back(widget);
        });
        return found;
    }
    FIXED_SIZE_WM_SCRIPT *run(const char *text) const
    {
        for (FIXED_SIZE_WM_SCRIPT *widget : runs())
            if (std::string(widget->get_text()) == text)
                return widget;
        ADD_FAILURE() << "no run " << text;
        return nullptr;
    }
    // The widgets the page script holds, in the order they were added.
    template <typename WIDGET>
    std::vector<WIDGET *> on_page() const
    {
        std::vector<WIDGET *> found;
        for (LLIST_NODE *node = page->child_list().first; node; node = node->next)
            if (auto *widget = dynamic_cast<WIDGET *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found.push_back(widget);
        return found;
    }
    bool saw_box(const std::string &text) const
    {
        for (const std::string &box : layout_fixture::boxes_seen)
            if (box == text)
                return true;
        return false;
    }
    static int text_width(const char *text)
    {
        FIXED_SIZE_WM_SCRIPT widget(&browser_text_style(), text);
        return widget.width;
    }

    std::optional<TEST_HOME> home;
    FOLDER pages, images;
    BROWSER browser;
    HTML_PARSER parser{&browser};
    std::unique_ptr<WM_SCREEN_OBJECT> page;
    PAGE_LAYOUT_COUNTS counts;
    // Changes the parsed tree before it is laid out.
    std::function<void()> before_layout;
};
