// html_node_type.h - the kinds of element the in-game browser's HTML
// dialect knows, numbered as the page tree stores them.
#pragma once

#include <cstdint>

enum class HTML_NODE_TYPE : uint8_t {
    DOCUMENT = 0, HEAD, META, STYLE, TITLE, BODY, TABLE, TR, TD, TH, A, IMG, SPAN, B, I, U,
    DIV, IGNORE, P, H1, H2, H3, H4, H5, H6, BR, HR, LINK, SELECT, OPTION, SCRIPT, FORM, UL,
    LI, THEAD, TBODY, TFOOT, DOCTYPE,
    RULE   // a style-sheet rule rather than an element
};

// "document", "td", ...; "UNKNOWN" for any other value.
const char *html_node_type_name(HTML_NODE_TYPE type);

inline bool is_heading(HTML_NODE_TYPE type)
{
    return type >= HTML_NODE_TYPE::H1 && type <= HTML_NODE_TYPE::H6;
}

inline bool is_table_cell(HTML_NODE_TYPE type)
{
    return type == HTML_NODE_TYPE::TD || type == HTML_NODE_TYPE::TH;
}
