// save_manifest_fuzz.cpp - reads a save's file list from arbitrary text: a
// list that reads holds only names inside the league folder, each once,
// and its written form reads back to the same list and writes the same
// text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/world/save_manifest.h"

namespace {

bool same_lists(const SAVE_MANIFEST &one, const SAVE_MANIFEST &other)
{
    if (one.started != other.started || one.is_restore != other.is_restore || one.files.size() != other.files.size())
        return false;
    for (size_t i = 0; i < one.files.size(); ++i)
        if (one.files[i].name != other.files[i].name || one.files[i].size != other.files[i].size
            || one.files[i].crc != other.files[i].crc)
            return false;
    return true;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    SAVE_MANIFEST manifest;
    if (!parse_save_manifest(text, &manifest)) {
        if (!manifest.files.empty() || !manifest.started.empty() || manifest.is_restore)
            std::abort();
        return 0;
    }
    for (size_t i = 0; i < manifest.files.size(); ++i) {
        const SAVE_MANIFEST_ENTRY &entry = manifest.files[i];
        if (!is_save_file_name(entry.name) || entry.size < 0 || manifest.find(entry.name) != &entry)
            std::abort();
    }
    const std::string written = format_save_manifest(manifest);
    SAVE_MANIFEST again;
    if (!parse_save_manifest(written, &again) || !same_lists(manifest, again) || format_save_manifest(again) != written)
        std::abort();
    return 0;
}
