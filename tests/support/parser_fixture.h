// parser_fixture.h - the browser's parser tests: a browser owning a parser,
// the boxes and log lines a parse gives, and a tree written out compactly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/html/html_parser.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace parser_fixture {

inline std::vector<std::string> boxes_seen;

inline int record_parse_box(const MSGBOX_REQUEST &request)
{
    boxes_seen.push_back(std::string(request.text) + (request.detail ? std::string(" | ") + request.detail : ""));
    return MSGBOX_ANSWER_OK;
}

inline void record_error_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes_seen.push_back(text ? text : "");
}

// type, .class, 'text', @url, *colspan, ^ for a placeholder, ! for bold,
// then the children in brackets.
inline std::string describe_tree(const HTML_ELEMENT_NODE *node)
{
    if (!node)
        return "-";
    std::string text = node->get_type_name();
    if (node->style && !node->style->selector_class.empty())
        text += "." + node->style->selector_class;
    if (node->style && node->style->font_weight == HTML_WEIGHT_BOLD)
        text += "!";
    if (!node->text.empty())
        text += "'" + node->text + "'";
    if (!node->url.empty())
        text += "@" + node->url;
    if (node->colspan > 1)
        text += "*" + std::to_string(node->colspan);
    if (node->spanned_by)
        text += "^";
    if (!node->children.empty()) {
        text += "(";
        for (size_t i = 0; i < node->children.size(); ++i)
            text += (i ? "," : "") + describe_tree(node->children[i].get());
        text += ")";
    }
    return text;
}

}   // namespace parser_fixture

class ParserFixture : public TestHomeFixture {
protected:
    ParserFixture()
    {
        parser_fixture::boxes_seen.clear();
        set_msgbox_presenter(parser_fixture::record_parse_box);
        set_message_box_presenter(parser_fixture::record_error_box);
        set_logging_switch(true);
        browser.content_width = 780;
        clear_html_styles();
    }
    ~ParserFixture() override
    {
        set_logging_switch(false);
        set_msgbox_presenter(nullptr);
        set_message_box_presenter(nullptr);
        clear_html_styles();
    }

    // Parses the bytes as a page; the log lines it wrote are in logged.
    void parse_bytes(const std::string &bytes)
    {
        const auto before = static_cast<size_t>(get_pending_log_text().length());
        parser.reset();
        parser.parse_text(bytes.data(), bytes.size());
        logged = std::string(get_pending_log_text().c_str()).substr(before);
    }
    // The body's children of a page made of the fragment.
    std::string body_of(const std::string &fragment)
    {
        parse_bytes("<html><body>" + fragment + "</body></html>");
        std::string tree = parser_fixture::describe_tree(parser.body);
        const size_t open = tree.find('(');
        return open == std::string::npos ? "" : tree.substr(open + 1, tree.size() - open - 2);
    }
    const std::vector<std::string> &boxes() const { return parser_fixture::boxes_seen; }

    BROWSER browser;
    HTML_PARSER parser{&browser};
    std::string logged;
};
