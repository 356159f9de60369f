// html_node_type.cpp - the names of the element kinds.
#include "browser/html/html_node_type.h"

namespace {

// The names stand in the order of HTML_NODE_TYPE, which indexes them: a kind put into the enum
// needs its name at the same place here.
constexpr const char *HTML_NODE_TYPE_NAMES[] = {
    "document", "head", "meta", "style", "title", "body", "table", "tr", "td", "th",
    "a", "img", "span", "b", "i", "u", "div", "ignore", "p", "h1", "h2", "h3", "h4",
    "h5", "h6", "br", "hr", "link", "select", "option", "script", "form", "ul", "li",
    "thead", "tbody", "tfoot", "doctype"};

}   // namespace

const char *html_node_type_name(HTML_NODE_TYPE type)
{
    const auto index = static_cast<unsigned>(type);
    // RULE is 38, one past "doctype", so it has no name.
    if (index < sizeof HTML_NODE_TYPE_NAMES / sizeof HTML_NODE_TYPE_NAMES[0])
        return HTML_NODE_TYPE_NAMES[index];
    return "UNKNOWN";
}
