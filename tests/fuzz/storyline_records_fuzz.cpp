// storyline_records_fuzz.cpp - reads storylines and articles from arbitrary
// bytes under every record version: whatever reads writes a current form
// that settles after one rewrite; a storyline version below 6 or above the
// current one, and an article version above the current one, are refused
// before a byte is taken.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/world/record_versions.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_article.h"
#include "support/record_fuzz.h"

namespace {

void check_storyline_refused(const RECORD_FUZZ_INPUT &input, int version)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::STORYLINE, version);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    STORYLINE storyline;
    if (storyline.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    // A storyline holds its articles, so it is read under every article
    // version too.
    for_every_record_version<STORYLINE_ARTICLE>(input, RECORD_KIND::STORYLINE_ARTICLE, [&](int) {
        STORYLINE_ARTICLE article;
        if (read_fuzz_record(input, &article))
            check_current_form(article, input.swap, FORM_CHECK::SETTLES_ONCE);
        check_every_record_version<STORYLINE>(input, RECORD_KIND::STORYLINE, FORM_CHECK::SETTLES_ONCE, 0,
                                              STORYLINE_VERSION_OLDEST_READ);
    });
    check_storyline_refused(input, STORYLINE_VERSION_OLDEST_READ - 1);
    return 0;
}
