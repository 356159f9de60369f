// skin_records.cpp - font, colour, image and constant records of the skin
// with their stream forms of every skin file version.
#include "ui/toolkit/skin_records.h"

#include <cstdio>
#include <cstring>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"

// An empty text goes out as null, the stored length 0, and get_skin_text turns that null back into
// "", so empty texts survive the round trip.
bool put_skin_text(DATA_DEVICE *device, const std::string &text)
{
    return device->put_string(text.empty() ? nullptr : text.c_str());
}

bool get_skin_text(DATA_DEVICE *device, std::string *text)
{
    std::unique_ptr<char[]> read;
    if (!device->get_string(&read))
        return false;
    *text = read ? read.get() : "";
    return true;
}

bool put_skin_path(DATA_DEVICE *device, const std::string &path)
{
    // The zeroed buffer fills the tail of the record, so no stray stack bytes reach the file. A
    // path that does not fit is cut to FOLDER_PATH_BYTES - 1 characters, which keeps the last byte
    // zero.
    char bytes[FOLDER_PATH_BYTES] = {};
    std::snprintf(bytes, sizeof bytes, "%s", path.c_str());
    return device->write_exact(bytes, sizeof bytes);
}

bool get_skin_path(DATA_DEVICE *device, std::string *path)
{
    char bytes[FOLDER_PATH_BYTES];
    if (!device->read_exact(bytes, sizeof bytes))
        return false;
    // The data may fill the whole record without a zero; this one bounds the string before it is
    // copied.
    bytes[FOLDER_PATH_BYTES - 1] = '\0';
    *path = bytes;
    return true;
}

bool get_skin_folder_record(DATA_DEVICE *device, std::string *path)
{
    // The platform byte is read to step over it; its value is not used.
    uint8_t platform = 0;
    return device->get_uint8(&platform) && get_skin_path(device, path);
}

namespace {

// Folder paths of fonts and images: the 2048 bytes from 16 on, a FOLDER
// record from 10 to 15, nothing before.
bool get_record_folder(DATA_DEVICE *device, std::string *folder)
{
    if (skin_file_version >= SKIN_FILE_VERSION_FOLDER_PATHS)
        return get_skin_path(device, folder);
    if (skin_file_version >= SKIN_FILE_VERSION_FOLDER_RECORDS)
        return get_skin_folder_record(device, folder);
    // Reads nothing and leaves the folder as it is, so in a newly made record the default folder
    // of the class stands.
    return true;
}

// The shared fonts folder is the renderer's own (null); any other folder is
// handed over as it lies on disk.
const FOLDER *renderer_folder(const std::string &folder, FOLDER *storage)
{
    if (folder == DEFAULT_FONT_FOLDER)
        return nullptr;
    // The result points to storage, which must outlive its use. A folder that cannot be set gives
    // null as well, so the font is then looked up in the renderer's own folder.
    return storage->set_from_existing_path(skin_absolute_folder(folder.c_str()).c_str())
        ? storage
        : nullptr;
}

}   // namespace

WM_DLX_FONT_INFO::WM_DLX_FONT_INFO() = default;

WM_DLX_FONT_INFO::~WM_DLX_FONT_INFO()
{
    if (font_id != 255)
        unload_font(font_id);
}

void WM_DLX_FONT_INFO::load()
{
    const char *display = name.empty() ? nullptr : name.c_str();
    FOLDER storage;
    const FOLDER *where = renderer_folder(folder, &storage);
    int slot = -1;
    if (font_id != 255) {
        if (font_loaded(font_id))
            unload_font(font_id);
        slot = load_font_file(where, file_name.c_str(), display, font_id);
    }
    // Reached with -1 when there was no slot or the old one did not take the file; the renderer
    // then picks the slot.
    if (slot < 0)
        slot = load_font_file(where, file_name.c_str(), display, -1);
    // 255 is reserved for "not loaded", so 254 is the highest slot kept: 7 gives 7, while -1 or
    // 300 gives 255.
    font_id = slot < 0 || slot > 254 ? 255 : static_cast<uint8_t>(slot);
}

bool WM_DLX_FONT_INFO::put_to_data_device(DATA_DEVICE *device)
{
    return put_skin_text(device, name) && put_skin_text(device, file_name)
        && put_skin_path(device, folder) && device->put_uint8(font_id);
}

bool WM_DLX_FONT_INFO::get_from_data_device(DATA_DEVICE *device)
{
    // Files from before the lists have no bytes for this record; it succeeds without moving the
    // read position.
    if (skin_file_version < SKIN_FILE_VERSION_LISTS)
        return true;
    // The id read names a slot of the process that wrote the file; the
    // record is not loaded here.
    uint8_t stored_id = 255;
    const bool ok = get_skin_text(device, &name) && get_skin_text(device, &file_name)
        && get_record_folder(device, &folder)
        && (skin_file_version < SKIN_FILE_VERSION_FONT_ID || device->get_uint8(&stored_id));
    // With the stored number here the destructor would unload a slot this record never loaded.
    // stored_font_id stays 255 when the file version has no id.
    font_id = 255;
    stored_font_id = stored_id;
    return ok;
}

bool WM_DLX_COLOUR_INFO::put_to_data_device(DATA_DEVICE *device)
{
    return put_skin_text(device, name) && device->put_colour(colour);
}

bool WM_DLX_COLOUR_INFO::get_from_data_device(DATA_DEVICE *device)
{
    if (skin_file_version < SKIN_FILE_VERSION_LISTS)
        return true;
    return get_skin_text(device, &name) && device->get_colour(&colour);
}

WM_DLX_IMAGE_INFO::WM_DLX_IMAGE_INFO() = default;

WM_DLX_IMAGE_INFO::~WM_DLX_IMAGE_INFO()
{
    get_image_cache()->release_image(image);
}

void WM_DLX_IMAGE_INFO::fetch_image(uint32_t flags)
{
    IMAGE_CACHE *cache = get_image_cache();
    // The earlier image goes back first, so repeated calls leave one image held, the one the
    // destructor releases.
    cache->release_image(image);
    image = file_name.empty() ? nullptr
                              : cache->get_image(folder.c_str(), file_name.c_str(), flags);
}

bool WM_DLX_IMAGE_INFO::put_to_data_device(DATA_DEVICE *device)
{
    return put_skin_text(device, name) && put_skin_text(device, file_name)
        && put_skin_path(device, folder);
}

bool WM_DLX_IMAGE_INFO::get_from_data_device(DATA_DEVICE *device)
{
    if (skin_file_version < SKIN_FILE_VERSION_LISTS)
        return true;
    if (!get_skin_text(device, &name) || !get_skin_text(device, &file_name)
        || !get_record_folder(device, &folder))
        return false;
    // Needs the file name and folder read above, and skin_image_load_flags set beforehand. The
    // outcome is not reported, so an image that cannot be had does not fail the record.
    fetch_image(skin_image_load_flags);
    return true;
}

WM_DLX_CONSTANT_INFO::WM_DLX_CONSTANT_INFO() : value("") {}

bool WM_DLX_CONSTANT_INFO::put_to_data_device(DATA_DEVICE *device)
{
    return put_skin_text(device, name) && value.put_to_data_device(device);
}

bool WM_DLX_CONSTANT_INFO::get_from_data_device(DATA_DEVICE *device)
{
    if (skin_file_version < SKIN_FILE_VERSION_LISTS)
        return true;
    if (!get_skin_text(device, &name))
        return false;
    // Newer files store the whole PARAMETER, older ones a bare int32 that is wrapped in one below.
    if (skin_file_version >= SKIN_FILE_VERSION_REFERENCES)
        return value.get_from_data_device(device);
    int32_t number = 0;
    if (!device->get_int32(&number))
        return false;
    value = PARAMETER("");
    value.set_integer(PARAMETER_SLOT::VALUE, number);
    return true;
}
