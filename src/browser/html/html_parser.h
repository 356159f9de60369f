// html_parser.h - HTML_PARSER, which reads one page of the program's own
// HTML dialect into a tree of HTML_ELEMENT_NODEs with resolved styles.
//
// It knows a fixed set of tags, accepts each element only under a fixed
// set of parent kinds and keeps one stack of open elements. Problems are
// shown in boxes with OK and Cancel until the user cancels, then only
// logged; a page is always read as far as it was understood.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browser/html/html_element_node.h"
#include "browser/html/html_rule_index.h"
#include "platform/folder.h"

class BROWSER;

// One tag's attributes, name (in small letters) and value; at most
// HTML_MAX_ATTRIBUTES.
using HTML_ATTRIBUTES = std::vector<std::pair<std::string, std::string>>;
constexpr size_t HTML_MAX_ATTRIBUTES = 50;

class HTML_PARSER {
public:
    explicit HTML_PARSER(BROWSER *owner_browser);
    ~HTML_PARSER();
    HTML_PARSER(const HTML_PARSER &) = delete;
    HTML_PARSER &operator=(const HTML_PARSER &) = delete;

    // Reads the file and builds the tree. False only when neither the page
    // nor a not-found page in its place could be read.
    bool parse(const FOLDER &page_folder, const char *file_name);
    // The tokenizer over text already in memory (a page file's bytes).
    void parse_text(const char *text, size_t length);
    // Forgets the tree and every state of the last parse.
    void reset();

    // The tokenizer's events.
    void start_tag(const std::string &tag_name, const HTML_ATTRIBUTES &attributes);
    void end_tag(const std::string &tag_name);
    void close_element(HTML_NODE_TYPE type);
    void add_text(bool is_white_space, const char *text);
    // The innermost open element that may hold an element of the type.
    HTML_ELEMENT_NODE *find_parent_node(HTML_NODE_TYPE type);

    // Style sheets: a linked sheet into html_style_list, sheet text into it
    // or into the owner's page rules.
    void read_css_file(const char *address);
    void read_css_text(const char *text, bool to_global_list, const FOLDER &base_folder);
    // Inherits from the parent, then applies the matching rules.
    void apply_styles(HTML_ELEMENT_NODE *element, const char *element_class);

    BROWSER *owner() const { return owner_browser; }
    const FOLDER &folder() const { return page_folder; }

    HTML_ELEMENT_NODE *document() const { return document_node.get(); }
    HTML_ELEMENT_NODE *head = nullptr, *style = nullptr, *body = nullptr;

private:
    void tokenize(const char *text, size_t length);
    bool parse_missing_page(const FOLDER &page_folder, const char *file_name);
    bool parse_file(const char *file_name);
    // A problem: a box while messages are on and not cancelled, else a log line.
    void report_box(const char *title, const std::string &text, const char *detail = nullptr);
    void report_log(const std::string &text);
    HTML_ELEMENT_NODE *innermost_open() const;
    bool has_open(HTML_NODE_TYPE type) const;
    HTML_ELEMENT_NODE *create_element(HTML_NODE_TYPE type, const std::string &tag_name,
                                      const HTML_ATTRIBUTES &attributes);
    void set_up_element(HTML_ELEMENT_NODE *element, const HTML_ATTRIBUTES &attributes);
    void apply_attribute(HTML_ELEMENT_NODE *element, const std::string &name,
                         const std::string &value);
    void finish_closed(HTML_ELEMENT_NODE *element);
    // A span for text the open element does not hold itself, left open
    // until the next tag.
    void open_implicit_span(HTML_ELEMENT_NODE *open, const char *text);
    void add_line_break();
    bool rule_matches(const HTML_STYLE &rule, const char *element_class) const;
    bool context_open(const std::string &context_class) const;
    void apply_matching_rules(HTML_ELEMENT_NODE *element, const HTML_STYLE_RULES &rules,
                              HTML_RULE_INDEX *index, const char *element_class);

    BROWSER *owner_browser;
    std::unique_ptr<HTML_ELEMENT_NODE> document_node;
    std::vector<HTML_ELEMENT_NODE *> open_stack;   // innermost last
    bool implicit_span_open = false;
    // The block whose inline child white space followed, until the next tag.
    HTML_ELEMENT_NODE *space_before_inline = nullptr;
    bool in_comment = false;
    bool in_visible_comment = false;
    bool ignore_mode = false;
    bool in_script = false;
    int32_t bold_state = 0;
    bool messages_on = true;
    FOLDER page_folder;
    HTML_RULE_INDEX page_rule_index, linked_rule_index;
    // The sum of open_class_digest over the open elements with a class: the
    // context rules match alike while it stays.
    uint64_t open_class_state = 0;
};
