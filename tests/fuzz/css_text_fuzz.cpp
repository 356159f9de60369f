// css_text_fuzz.cpp - style-sheet text on arbitrary bytes: read as a page's
// sheet and as a linked one, applied as a declaration list, and matched
// against a small page. Each selector makes at most one rule, so there are
// never more rules than the text has commas and braces, plus one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "browser/browser.h"
#include "browser/html/html_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    size_t separators = 1;
    for (const char c : text)
        separators += c == ',' || c == '}';
    clear_html_styles();
    BROWSER browser;
    HTML_PARSER parser(&browser);
    parser.read_css_text(text.c_str(), false, parser.folder());
    parser.read_css_text(text.c_str(), true, parser.folder());
    if (browser.page_style_rules.size() > separators || html_style_list.size() > separators)
        __builtin_trap();
    HTML_STYLE style(HTML_NODE_TYPE::TD);
    style.apply_declarations(text.c_str(), parser.folder());
    static const char PAGE[] = "<html><body class=\"report\"><table class=\"data shadow\"><tr>"
                               "<th class=\"hsn\"><a href=\"x\">h</a></th><td>v</td></tr></table>"
                               "<div class=\"i_x\"><p>t</p></div></body></html>";
    parser.parse_text(PAGE, sizeof PAGE - 1);
    parser.reset();
    clear_html_styles();
    return 0;
}
