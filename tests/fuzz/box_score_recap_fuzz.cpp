// box_score_recap_fuzz.cpp - the recap reader on arbitrary page bytes: the
// subject and text never outgrow the page, and a text read back, escaped
// and put between markers again, reads back the same.
#include <cstdint>
#include <string>

#include "platform/vond_string.h"
#include "reports/engine/box_score_recap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string page(reinterpret_cast<const char *>(data), size);
    std::string subject;
    std::string text;
    parse_box_score_recap(page, &subject, &text);
    if (subject.size() > size || text.size() > size)
        __builtin_trap();
    if (text.find('\0') != std::string::npos)
        return 0;   // a C string cannot carry it back
    VOND_STRING escaped(text.c_str());
    escaped.escape_html();
    std::string html;
    for (const char *c = escaped.c_str(); *c; ++c)
        html += *c == '\n' ? std::string("<br>") : std::string(1, *c);
    std::string again;
    parse_box_score_recap("<!--RECAP_TEXT_START-->" + html + "<!--RECAP_TEXT_END-->", &subject, &again);
    if (again != text)
        __builtin_trap();
    return 0;
}
