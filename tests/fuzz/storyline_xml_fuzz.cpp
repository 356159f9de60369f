// storyline_xml_fuzz.cpp - arbitrary bytes as a storyline file, whole and in
// two pieces: the reader never fails on its own, every error text stays
// within its 1023 characters, and whatever it built survives a round trip
// through storylines.dat unchanged in count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_files.h"
#include "news/storylines/storyline_parser.h"
#include "support/memory_device.h"
#include "ui/game/xml_parse_error.h"

namespace {

// Turns the parser's error callback into a check, so malformed input is acceptable but a malformed
// error report aborts the run.
class CHECKED_STORYLINE_PARSER : public STORYLINE_ENGINE_PARSER {
public:
    using STORYLINE_ENGINE_PARSER::STORYLINE_ENGINE_PARSER;
    void parse_error(const char *message, const char *context, int32_t line) override
    {
        // The null tests come first so that formatting gets two real strings; a text of 1023
        // characters passes and one of 1024 aborts.
        if (!message || !context || line < 0 || format_xml_parse_error(message, context, line).size() > 1023)
            std::abort();
    }
};

// Compares the number of storylines and each trigger event chance, but not what the storylines
// themselves hold.
void check_round_trip(const STORYLINE_ENGINE &engine)
{
    MEMORY_DEVICE written;
    if (!write_storylines_file(engine, &written, nullptr))
        std::abort();
    const std::vector<uint8_t> bytes = written.contents();
    MEMORY_DEVICE reading(bytes);
    STORYLINE_ENGINE again(nullptr);
    // Starts at 0, so the check below passes only if the reader reports a full set of trigger
    // event slots.
    int32_t loaded = 0;
    if (read_storylines_file(&again, &reading, &loaded) != STORYLINES_FILE_READ::READ
        || again.storylines.count() != engine.storylines.count() || loaded != STORYLINE_TRIGGER_EVENT_SLOTS)
        std::abort();
    for (int32_t code = 0; code < STORYLINE_TRIGGER_EVENT_SLOTS; ++code)
        if (again.trigger_event_chances[code] != engine.trigger_event_chances[code])
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const int32_t length = static_cast<int32_t>(size);
    {
        STORYLINE_ENGINE engine(nullptr);
        {
            // The inner block ends the parser's life before the engine is written out, while the
            // engine outlives the parser pointing to it.
            CHECKED_STORYLINE_PARSER parser(&engine);
            parser.parse_storyline_text(bytes, length);
        }
        check_round_trip(engine);
    }
    {
        STORYLINE_ENGINE engine(nullptr);
        CHECKED_STORYLINE_PARSER parser(&engine);
        // Rounds down, so 7 bytes split into 3 and 4, and a single byte leaves the first piece
        // empty. The cut can fall inside a tag or a multibyte character, and the second piece is
        // parsed only if the first was accepted.
        const int32_t half = length / 2;
        if (parser.parse_text(bytes, half))
            parser.parse_storyline_text(bytes + half, length - half);
    }
    return 0;
}
