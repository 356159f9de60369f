// http_cdata_fuzz.cpp - the CDATA cut of a reply body and the address
// helpers on arbitrary bytes: a cut keeps every byte outside the section.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/http/http_text.h"
#include "platform/vond_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const std::string original(reinterpret_cast<const char *>(data), size);
    std::string body = original;
    std::string cdata = "before";
    if (cut_cdata_section(&body, &cdata)) {
        if (body.size() + cdata.size() + 12 != original.size())
            std::abort();
        if (original.find("<![CDATA[" + cdata + "]]>") == std::string::npos)
            std::abort();
    } else if (body != original || cdata != "before") {
        std::abort();
    }
    const std::string text = original.substr(0, original.find('\0'));
    VOND_STRING out;
    url_encode(&out, text.c_str());
    get_host_from_url(text.c_str(), &out);
    (void)join_url(text.c_str(), text.c_str());
    (void)mask_address_keys(text.c_str());
    return 0;
}
