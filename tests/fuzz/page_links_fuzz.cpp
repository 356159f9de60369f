// page_links_fuzz.cpp - reads arbitrary bytes as a page-link file. What
// reads must write back and read again to the same links (a title of no
// text may come back without a buffer).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/page_link_files.h"
#include "platform/message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    MESSAGE input(data, static_cast<int32_t>(size));
    std::vector<PAGE_LINK> links;
    const bool ok = read_page_links(&input, &links, size % 2 ? MAX_RECENT_PAGE_LINKS : -1);
    if (!ok) {
        if (!links.empty())
            std::abort();
        return 0;
    }
    MESSAGE output;
    if (!write_page_links(&output, links))
        std::abort();
    output.rewind();
    std::vector<PAGE_LINK> again;
    if (!read_page_links(&output, &again) || again.size() != links.size())
        std::abort();
    for (size_t i = 0; i < links.size(); i++) {
        if (!same_page_link(links[i], again[i]) || std::strcmp(links[i].title.c_str(), again[i].title.c_str()) != 0)
            std::abort();
    }
    return 0;
}
