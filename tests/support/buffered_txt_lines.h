// buffered_txt_lines.h - the lines a test's code left in the text-file
// cache, without their dates, for checking where each went.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "utilities/txt_file_cache.h"

struct BUFFERED_TXT_LINE {
    int32_t file_type;
    int32_t owner_id;
    std::string text;
};

// Installs an empty cache of 200 lines.
inline void install_empty_txt_file_cache()
{
    app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(200);
}

// The buffered lines (the text after the date's TAB, without "\n"); the
// cache is replaced by an empty one.
inline std::vector<BUFFERED_TXT_LINE> take_buffered_txt_lines()
{
    std::vector<BUFFERED_TXT_LINE> lines;
    const TXT_FILE_CACHE &cache = *app_state.txt_file_cache;
    for (int32_t i = 0; i < cache.next_index(); ++i) {
        const TXT_FILE_CACHE_ITEM *item = cache.item(i);
        std::string text = item->line_buffer.get();
        text = text.substr(text.find('\t') + 1);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        lines.push_back({item->file_type, item->owner_id, text});
    }
    install_empty_txt_file_cache();
    return lines;
}
