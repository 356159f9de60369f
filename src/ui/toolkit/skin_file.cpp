// skin_file.cpp - reading and writing skin.bin.
#include "ui/toolkit/skin_file.h"

#include <cstdio>
#include <vector>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"

namespace {

bool read_file_bytes(const std::string &path, std::vector<uint8_t> *bytes)
{
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    uint8_t block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes->insert(bytes->end(), block, block + got);
    // A zero from fread means either the end or an error, so ferror tells a whole file from one
    // cut short.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// Puts the version back to the current one however the read ends, so that
// later record readers do not apply an old file's differences.
struct VERSION_RESTORE {
    ~VERSION_RESTORE() { skin_file_version = SKIN_FILE_VERSION; }
};

}   // namespace

bool read_skin_file(WM_DLX_APP_INFO *skin, const char *folder)
{
    std::vector<uint8_t> bytes;
    return skin && folder
        && read_file_bytes(std::string(folder) + "/" + SKIN_FILE_NAME, &bytes)
        && read_skin_data(skin, bytes.data(), bytes.size());
}

bool read_skin_data(WM_DLX_APP_INFO *skin, const uint8_t *bytes, size_t length)
{
    // One byte is taken off the front before the MESSAGE is made, and its length is passed as
    // int32, hence both limits.
    if (!skin || !bytes || length == 0 || length > INT32_MAX)
        return false;
    MESSAGE device(bytes + 1, static_cast<int32_t>(length - 1));
    // Must be set before the first number is read, because the version itself is stored in the
    // file's byte order.
    device.swap_bytes = bytes[0] != 0;
    uint16_t version = 0;
    if (!device.get_uint16(&version) || version > SKIN_FILE_VERSION)
        return false;
    VERSION_RESTORE restore;
    skin_file_version = version;
    call_skin_progress();
    uint8_t has_cache = 0;
    // Below version 15 there is no such byte; has_cache stays 0 and the description follows the
    // version directly.
    if (version >= SKIN_FILE_VERSION_IMAGE_CACHE && !device.get_uint8(&has_cache))
        return false;
    if (has_cache && !get_image_cache()->get_from_data_device(&device))
        return false;
    call_skin_progress();
    // Set before the description is read, since records fetch their images with these flags while
    // they are being read.
    skin_image_load_flags = has_cache ? IMAGE_LOAD_CACHE_ONLY : IMAGE_LOAD_NULL_ON_FAILURE;
    const bool ok = skin->get_from_data_device(&device);
    call_skin_progress();
    call_skin_progress();
    // Runs after a failed read too, so that the binary searches work on whatever arrived. It must
    // not move before the read: objects and pages refer to style sets and images by their position
    // in the file's lists.
    skin->sort_lists();
    call_skin_progress();
    return ok;
}

bool write_skin_file(const char *folder, WM_DLX_APP_INFO *skin)
{
    if (!folder || !skin)
        return false;
    MESSAGE device;
    const uint16_t saved_version = skin_file_version;
    skin_file_version = SKIN_FILE_VERSION;
    // The cache byte is always 1, so a skin read back from this file gets IMAGE_LOAD_CACHE_ONLY.
    bool ok = device.put_uint8(0) && device.put_uint16(SKIN_FILE_VERSION) && device.put_uint8(1)
        && get_image_cache()->put_to_data_device(&device) && skin->put_to_data_device(&device);
    skin_file_version = saved_version;
    if (!ok)
        return false;
    FOLDER target;
    if (!target.set_from_existing_path(folder))
        return false;
    const std::string temporary = std::string(SKIN_FILE_NAME) + ".tmp";
    DATA_FILE file;
    ok = file.open(target, temporary.c_str(), DATA_FILE_WRITE, 0)
        && file.write(device.bytes(), device.size()) == device.size();
    // The file is closed even after a failed write, and a failing close counts as a failed write.
    ok = file.close() && ok;
    if (!ok || !target.move_file(temporary.c_str(), target, SKIN_FILE_NAME)) {
        target.delete_file(temporary.c_str());
        return false;
    }
    return true;
}
