// news_markup_fuzz.cpp - news and message texts from arbitrary bytes through
// both link converters, there and back twice, and the plain-text form,
// which keeps no "<".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/world/mail_message.h"
#include "platform/vond_string.h"
#include "utilities/news_markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A text stops at its first NUL, as every text of the program does.
    const std::string text(reinterpret_cast<const char *>(data), size);
    VOND_STRING html(text.c_str());
    convert_news_markup_to_html(&html);
    VOND_STRING markup(html.c_str());
    convert_html_links_to_markup(&markup);
    convert_news_markup_to_html(&markup);
    convert_html_links_to_markup(&markup);

    MAIL_MESSAGE message;
    message.set_subject(text.c_str());
    VOND_STRING plain;
    if (!message.get_plain_text(&plain, 0) || plain.find_text("<") >= 0)
        std::abort();
    return 0;
}
