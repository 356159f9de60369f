// addon_list_fuzz.cpp - reads arbitrary bytes as an add-on server's list:
// whatever the catalogue takes from it is written as "addons.xml", which
// reads back whole into the same number of servers and add-ons.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "online/addons/addon_catalogue.h"
#include "platform/folder.h"
#include "support/record_file_bytes.h"
#include "utilities/program_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!set_up_fuzz_home("addon_list_fuzz"))
        return 0;
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *, const char *) {});
    ADDON_CATALOGUE catalogue(nullptr);
    if (!catalogue.is_ready())
        return 0;
    FILE *file = catalogue.addons_folder.open_file("wb", ADDONS_TEMP_FILE_NAME);
    if (!file)
        return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return 0;
    catalogue.parse_list(catalogue.addons_folder, ADDONS_TEMP_FILE_NAME);
    if (!catalogue.save_addons_list())
        std::abort();
    ADDON_CATALOGUE reread(nullptr);
    if (!reread.parse_list(reread.addons_folder, ADDONS_LIST_FILE_NAME) || reread.servers.size() != catalogue.servers.size()
        || reread.files.size() != catalogue.files.size())
        std::abort();
    return 0;
}
