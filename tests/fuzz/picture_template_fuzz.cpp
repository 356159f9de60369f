// picture_template_fuzz.cpp - arbitrary bytes as a picture template, whole
// and in two pieces: the parser never fails on its own, the composer keeps
// no more elements than it takes and no text longer than it keeps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "faces/cards/picture_builder.h"

namespace {

class CHECKED_TEMPLATE_PARSER : public PICTURE_BUILDER_PARSER {
public:
    using PICTURE_BUILDER_PARSER::PICTURE_BUILDER_PARSER;
    void parse_error(const char *message, const char *context, int32_t line) override
    {
        if (!message || !context || line < 0)
            std::abort();
    }
};

void check(const PICTURE_BUILDER &builder)
{
    if (builder.elements.size() > PICTURE_TEMPLATE_MAX_ELEMENTS)
        std::abort();
    for (const auto &element : builder.elements)
        for (const std::string *text : {&element->content, &element->default_content, &element->filter,
                                        &element->font_name, &element->font_color, &element->font_bg_color,
                                        &element->trialpha_red, &element->trialpha_green, &element->trialpha_blue})
            if (text->size() > PICTURE_TEMPLATE_MAX_TEXT)
                std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const int32_t length = static_cast<int32_t>(size);
    {
        PICTURE_BUILDER builder;
        CHECKED_TEMPLATE_PARSER parser(&builder);
        if (parser.parse_text(bytes, length))
            parser.parse_end();
        check(builder);
    }
    {
        PICTURE_BUILDER builder;
        CHECKED_TEMPLATE_PARSER parser(&builder);
        const int32_t half = length / 2;
        if (parser.parse_text(bytes, half) && parser.parse_text(bytes + half, length - half))
            parser.parse_end();
        check(builder);
    }
    return 0;
}
