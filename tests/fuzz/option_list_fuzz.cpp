// option_list_fuzz.cpp - the option list reader on arbitrary bytes, then a
// save and a second load of what it kept.
#include <cstdint>
#include <cstdio>

#include "platform/folder.h"
#include "reports/engine/option_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FOLDER folder("$TEMP", true);
    FILE *out = folder.open_file("wb", "fuzz_options.cfg");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    OPTION_LIST list;
    list.set_file(folder, "fuzz_options.cfg");
    if (!list.load())
        return 0;
    // A triple takes at least four bytes: one for each field and a TAB.
    if (static_cast<size_t>(list.options.count()) > size / 4 + 1)
        __builtin_trap();
    list.add_option(1, "known", 1);
    if (!list.set_value(1, 0) || list.get_value(1) != 0 || !list.find_option(1)->used)
        __builtin_trap();   // the first option of the id is the one reached
    list.set_file(folder, "fuzz_options_saved.cfg");
    if (list.save()) {
        OPTION_LIST again;
        again.set_file(folder, "fuzz_options_saved.cfg");
        if (!again.load())
            __builtin_trap();   // a saved list must read back
    }
    return 0;
}
