// xml_parser_fuzz.cpp - arbitrary bytes through the XML reader, whole and in
// two pieces; every converted text must be as long as it says and end in 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/xml_parser.h"

namespace {

class CHECKING_PARSER : public XML_PARSER {
public:
    void start_tag(const char *name, const char **attributes) override
    {
        if (!name)
            std::abort();
        for (int i = 0; attributes[i]; ++i)
            sink += std::strlen(attributes[i]);
    }
    void end_tag(const char *name) override { sink += std::strlen(name); }
    void character_data(const char *text, int32_t length) override
    {
        if (length < 0 || text[length] != 0)
            std::abort();
    }
    void parse_error(const char *message, const char *context, int32_t line) override
    {
        if (!message || !context || line < 0)
            std::abort();
    }
    size_t sink = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const int32_t length = static_cast<int32_t>(size);
    {
        CHECKING_PARSER whole;
        whole.parse_text(bytes, length);
    }
    {
        CHECKING_PARSER split;
        const int32_t half = length / 2;
        if (split.parse_text(bytes, half))
            split.parse_text(bytes + half, length - half);
    }
    return 0;
}
