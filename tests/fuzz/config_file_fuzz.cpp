// config_file_fuzz.cpp - the settings-file reader, with and without its
// cache, and a direct write that copies the damaged file through.
#include <cstdint>
#include <cstdio>

#include "platform/config_file.h"
#include "platform/folder.h"

namespace {

void visit(const char *, const char *, void *count)
{
    ++*static_cast<size_t *>(count);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FOLDER folder("$TEMP", true);
    FILE *out = folder.open_file("wb", "fuzz.cfg");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    char value[CONFIG_VALUE_SIZE];
    for (bool cached : {false, true}) {
        CONFIG_FILE file(folder, "fuzz.cfg", cached);
        size_t count = 0;
        file.for_each_entry(visit, &count);
        file.read("width", value);
        file.read("", value);
    }
    CONFIG_FILE direct(folder, "fuzz.cfg", false);
    direct.write("width", "1024");
    if (!direct.read("width", value))
        __builtin_trap();   // a write must leave its key readable
    return 0;
}
