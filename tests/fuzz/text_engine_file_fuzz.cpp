// text_engine_file_fuzz.cpp - arbitrary bytes as the categorised text file: the reader
// must build sound records (or report), and the records must serve requests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/program_log.h"
#include "utilities/text_engine.h"
#include "utilities/text_parser.h"

namespace {

void ignore_box(MESSAGE_BOX_KIND, const char *, const char *, const char *) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int runs = 0;
    // The headless back end records every box; a fresh one now and then
    // keeps the record small.
    if (runs == 0) {
        // A silent log, so reported faults do not pile up as pending lines.
        init_program_log(PROGRAM_LOG_SWITCHES{});
    }
    if (runs++ % 1000 == 0) {
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        set_message_box_presenter(ignore_box);
    }
    TEXT_ENGINE engine;
    {
        TEXT_PARSER parser(&engine.categories, &engine.file_version);
        parser.parse_text(reinterpret_cast<const char *>(data), static_cast<int32_t>(size));
    }
    engine.reset_game_counters();
    VOND_STRING value("[%string]");
    for (int32_t i = 0; i < engine.category_count() && i < 8; ++i) {
        const TEXT_CATEGORY *category = engine.category(i);
        for (int request = 0; request < 3; ++request)
            engine.get_category_text(category->id, &value, TEXT_ARGUMENT_STRING, nullptr, TEXT_ARGUMENT_NONE,
                                     nullptr, TEXT_ARGUMENT_NONE, nullptr, TEXT_ARGUMENT_NONE, nullptr,
                                     TEXT_ARGUMENT_NONE, request);
    }
    return 0;
}
