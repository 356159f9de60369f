// image_cache.cpp - IMAGE_CACHE: shared skin images, rescaled copies and the
// cache's stream form.
#include "ui/toolkit/image_cache.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <vector>

#include "platform/image.h"
#include "platform/message.h"
#include "utilities/program_log.h"

namespace {

// The smallest entry the stream can hold: the path, an empty name, the sizes
// and an empty image record (tag, version, two sizes).
constexpr int64_t MIN_ENTRY_BYTES = FOLDER_PATH_BYTES + 4 + 8 + 14;

// Fills bytes only after the whole file was read: fread returns 0 both at the end and on an error,
// and ferror tells the two apart.
bool read_whole_file(const std::string &path, MESSAGE *bytes)
{
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::vector<uint8_t> data;
    uint8_t block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        data.insert(data.end(), block, block + got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (ok)
        bytes->set_bytes(data.data(), static_cast<int32_t>(data.size()));
    return ok;
}

// The file's path in the folder; a name that differs only in case is found
// too, since skins come from a case-blind system.
std::string find_file(const std::string &folder, const char *file_name)
{
    // The exact name is tried first, so the folder is scanned only when that fails to open. With
    // several names that differ only in case, the scan takes the first that readdir returns; an
    // empty result means no match.
    std::string exact = folder + "/" + file_name;
    if (FILE *file = std::fopen(exact.c_str(), "rb")) {
        std::fclose(file);
        return exact;
    }
    std::string found;
    if (DIR *dir = opendir(folder.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (strcasecmp(entry->d_name, file_name) == 0) {
                found = folder + "/" + entry->d_name;
                break;
            }
        }
        closedir(dir);
    }
    return found;
}

bool has_suffix(const char *name, const char *suffix)
{
    const size_t length = std::strlen(name), suffix_length = std::strlen(suffix);
    // The length test comes first, since a name shorter than the suffix would put the pointer
    // before its start.
    return length >= suffix_length && strcasecmp(name + length - suffix_length, suffix) == 0;
}

bool load_image_file(const char *folder, const char *file_name, IMAGE *image)
{
    // A name with a slash is refused, so the lookup stays with direct entries of the folder, which
    // is all that the scan for other spellings can find.
    if (!file_name || !*file_name || std::strchr(file_name, '/'))
        return false;
    const std::string path = find_file(skin_absolute_folder(folder), file_name);
    MESSAGE bytes;
    if (path.empty() || !read_whole_file(path, &bytes))
        return false;
    // The suffix alone picks the decoder, in either case; a name with any other suffix is read as
    // PNG.
    if (has_suffix(file_name, ".jpg") || has_suffix(file_name, ".jpeg"))
        return image->read_jpeg(&bytes);
    if (has_suffix(file_name, ".pcx"))
        return image->read_pcx(&bytes);
    return image->read_png(&bytes);
}

bool put_folder_path(DATA_DEVICE *device, const std::string &folder)
{
    // Zeroed first, so the bytes after the text are written as zeros and equal folders give equal
    // records.
    char path[FOLDER_PATH_BYTES] = {};
    std::snprintf(path, sizeof path, "%s", folder.c_str());
    return device->write_exact(path, sizeof path);
}

bool get_folder_path(DATA_DEVICE *device, std::string *folder)
{
    char path[FOLDER_PATH_BYTES];
    if (!device->read_exact(path, sizeof path))
        return false;
    // The field can arrive with every byte used, so the end is forced before it becomes a string.
    path[FOLDER_PATH_BYTES - 1] = '\0';
    *folder = path;
    return true;
}

}   // namespace

// The entry owns the image, and the image points back to its entry. That link lets the cache find
// the use count from a bare IMAGE pointer. Entries are held by unique_ptr, so both addresses stay
// valid when the vector grows.
IMAGE_CACHE_ENTRY::IMAGE_CACHE_ENTRY() : image(std::make_unique<IMAGE>())
{
    image->cache_entry = this;
}

IMAGE_CACHE_ENTRY::~IMAGE_CACHE_ENTRY() = default;

IMAGE_CACHE::IMAGE_CACHE() = default;

IMAGE_CACHE::~IMAGE_CACHE() = default;

IMAGE_CACHE *get_image_cache()
{
    static IMAGE_CACHE cache;
    return &cache;
}

// Images still in use must outlive the clearing, as their users hold bare pointers. Their entries
// stay, marked as dropped: lookups pass over them, and the last release removes them.
void IMAGE_CACHE::clear()
{
    std::vector<std::unique_ptr<IMAGE_CACHE_ENTRY>> kept;
    for (auto &entry : entries) {
        if (entry->use_count > 0) {
            entry->flags |= IMAGE_ENTRY_DROP;
            kept.push_back(std::move(entry));
        }
    }
    entries = std::move(kept);
}

IMAGE_CACHE_ENTRY *IMAGE_CACHE::find_entry(const char *folder, const char *file_name) const
{
    for (const auto &entry : entries) {
        // Rescaled copies share the name; only the loaded original is found.
        if ((entry->flags & (IMAGE_ENTRY_TEMPORARY | IMAGE_ENTRY_DROP)) == 0
            && entry->file_name == file_name && entry->folder == folder)
            return entry.get();
    }
    return nullptr;
}

// Each non-null result counts one use for the caller, who gives it back through release_image. A
// file that failed to load is remembered as an entry too, so the next request does not go to the
// disk again.
IMAGE *IMAGE_CACHE::get_image(const char *folder, const char *file_name, uint32_t flags)
{
    if (!folder || !file_name)
        return nullptr;
    if (IMAGE_CACHE_ENTRY *entry = find_entry(folder, file_name)) {
        // Applies to a remembered miss when the caller accepts an empty image. Clearing the mark
        // means that the failure is logged here once and that the entry is written to the stream
        // from now on.
        if ((entry->flags & IMAGE_ENTRY_MISSING)
            && !(flags & (IMAGE_LOAD_NULL_ON_FAILURE | IMAGE_LOAD_CACHE_ONLY)) && !strict) {
            // Asked for in earnest now: it becomes a stored empty entry.
            entry->flags &= static_cast<uint8_t>(~IMAGE_ENTRY_MISSING);
            add_to_log_file("image_cache", (std::string("Image file could not be loaded: ")
                                            + folder + "/" + file_name).c_str(),
                            true);
            ++entry->use_count;
            return entry->image.get();
        }
        if (!entry->image->has_pixels())
            return nullptr;
        ++entry->use_count;
        return entry->image.get();
    }
    // Tested after the lookup, so this flag returns what is already held but never reads a file.
    if (flags & IMAGE_LOAD_CACHE_ONLY)
        return nullptr;
    auto entry = std::make_unique<IMAGE_CACHE_ENTRY>();
    entry->folder = folder;
    entry->file_name = file_name;
    ++load_count;
    // An image that decodes without pixels counts as a failure, like a file that cannot be read.
    if (!load_image_file(folder, file_name, entry->image.get()) || !entry->image->has_pixels()) {
        entry->image->create(0, 0);
        if ((flags & IMAGE_LOAD_NULL_ON_FAILURE) || strict) {
            // Optional pieces are probed often; the miss is remembered.
            entry->flags = IMAGE_ENTRY_MISSING;
            entries.push_back(std::move(entry));
            return nullptr;
        }
        add_to_log_file("image_cache", (std::string("Image file could not be loaded: ")
                                        + folder + "/" + file_name).c_str(),
                        true);
        entry->use_count = 1;
        entries.push_back(std::move(entry));
        return entries.back()->image.get();
    }
    // The first two sizes are those of the image held, the last two those of the image as loaded.
    // They are equal here and differ in rescaled copies.
    entry->sizes[0] = entry->sizes[2] = entry->image->width;
    entry->sizes[1] = entry->sizes[3] = entry->image->height;
    entry->use_count = 1;
    entries.push_back(std::move(entry));
    return entries.back()->image.get();
}

IMAGE *IMAGE_CACHE::find_image(const char *folder, const char *file_name, uint32_t flags)
{
    // The added flag makes a failed load return null and be remembered silently, without a log
    // line.
    IMAGE *image = get_image(folder, file_name, flags | IMAGE_LOAD_NULL_ON_FAILURE);
    if (image && !image->has_pixels()) {
        release_image(image);
        return nullptr;
    }
    return image;
}

IMAGE *IMAGE_CACHE::add_reference(IMAGE *image)
{
    // An image made outside the cache has no entry and is passed through uncounted.
    if (image && image->cache_entry)
        ++image->cache_entry->use_count;
    return image;
}

// Matches the present size, so it can return the loaded original as well as a rescaled copy. The
// pixel test leaves out remembered misses.
IMAGE_CACHE_ENTRY *IMAGE_CACHE::find_sized(const IMAGE_CACHE_ENTRY &like, int16_t width,
                                           int16_t height) const
{
    for (const auto &entry : entries) {
        if ((entry->flags & IMAGE_ENTRY_DROP) == 0 && entry->sizes[0] == width
            && entry->sizes[1] == height && entry->file_name == like.file_name
            && entry->folder == like.folder && entry->image->has_pixels())
            return entry.get();
    }
    return nullptr;
}

// Swaps the image in the slot for one of the wanted size and moves the caller's use from the old
// image to the new one. An image without a cache entry, or one that already has the size, stays as
// it is.
void IMAGE_CACHE::get_resized(IMAGE **slot, int16_t width, int16_t height, bool private_copy)
{
    if (width < 0 || height < 0 || !slot || !*slot || !(*slot)->has_pixels())
        return;
    IMAGE *old = *slot;
    IMAGE_CACHE_ENTRY *old_entry = old->cache_entry;
    if (!old_entry || (old->width == width && old->height == height))
        return;
    if (!private_copy) {
        if (IMAGE_CACHE_ENTRY *found = find_sized(*old_entry, width, height)) {
            // The new use is counted before the old one is given back, so the slot points to a
            // held image throughout.
            ++found->use_count;
            *slot = found->image.get();
            release_image(old);
            return;
        }
    }
    // Scale from the loaded original when it is still held: repeated
    // rescaling of a rescaled copy would blur.
    const IMAGE *source = old;
    if (IMAGE_CACHE_ENTRY *original = find_entry(old_entry->folder.c_str(),
                                                 old_entry->file_name.c_str()))
        if (original->image->has_pixels())
            source = original->image.get();
    auto entry = std::make_unique<IMAGE_CACHE_ENTRY>();
    entry->folder = old_entry->folder;
    entry->file_name = old_entry->file_name;
    entry->flags = IMAGE_ENTRY_TEMPORARY;
    entry->image->copy(source);
    // Set after the copy, so the link names this entry whatever the copy does with that field.
    entry->image->cache_entry = entry.get();
    entry->image->scale(width, height);
    entry->sizes[0] = entry->image->width;
    entry->sizes[1] = entry->image->height;
    // Carried over from the old entry, so the loaded size survives repeated rescaling: a 100 by 50
    // original scaled to 40 by 20 and then to 80 by 40 still records 100 and 50.
    entry->sizes[2] = old_entry->sizes[2];
    entry->sizes[3] = old_entry->sizes[3];
    entry->use_count = 1;
    *slot = entry->image.get();
    entries.push_back(std::move(entry));
    // Must come last: the release can delete the old entry, whose names, sizes and perhaps pixels
    // are read above.
    release_image(old);
}

void IMAGE_CACHE::remove_entry(IMAGE_CACHE_ENTRY *entry)
{
    // Found by address, because several entries can share folder and file name. Erasing destroys
    // the entry and its image, so the caller must not touch either afterwards.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].get() == entry) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void IMAGE_CACHE::release_image(IMAGE *image)
{
    if (!image || !image->cache_entry)
        return;
    IMAGE_CACHE_ENTRY *entry = image->cache_entry;
    // The test keeps the count from going below 0 when an image is released more often than it was
    // taken.
    if (entry->use_count > 0)
        --entry->use_count;
    // Derived copies and dropped entries go with their last user; loaded
    // originals stay for the next lookup.
    if (entry->use_count == 0 && (entry->flags & (IMAGE_ENTRY_TEMPORARY | IMAGE_ENTRY_DROP)))
        remove_entry(entry);
}

bool IMAGE_CACHE::put_to_data_device(DATA_DEVICE *device)
{
    // The count goes ahead of the entries, so they are walked twice with the same filter; a filter
    // that differed would make the reader stop too early or run past the end.
    int32_t count = 0;
    constexpr uint8_t NOT_WRITTEN = IMAGE_ENTRY_TEMPORARY | IMAGE_ENTRY_DROP | IMAGE_ENTRY_MISSING;
    for (const auto &entry : entries)
        if ((entry->flags & NOT_WRITTEN) == 0)
            ++count;
    if (!device->put_uint8(IMAGE_CACHE_STREAM_VERSION) || !device->put_int32(count))
        return false;
    for (const auto &entry : entries) {
        if (entry->flags & NOT_WRITTEN)
            continue;
        // The order of path, name, four sizes and image is the stream format, and the reader below
        // takes the fields in the same order.
        bool ok = put_folder_path(device, entry->folder)
            && device->put_string(entry->file_name.c_str());
        for (int i = 0; ok && i < 4; ++i)
            ok = device->put_int16(entry->sizes[i]);
        if (!ok || !device->put_client(entry->image.get()))
            return false;
    }
    return true;
}

bool IMAGE_CACHE::get_from_data_device(DATA_DEVICE *device)
{
    uint8_t version = 0;
    int32_t count = 0;
    if (!device->get_uint8(&version) || version < IMAGE_CACHE_STREAM_VERSION_FIRST
        || version > IMAGE_CACHE_STREAM_VERSION
        || !device->get_int32(&count) || count < 0)
        return false;
    // A damaged count is refused before any entry is built: where three smallest entries would
    // fit, a count of 4 fails. A negative result skips the test.
    const int64_t left = device->remaining();
    if (left >= 0 && count > left / MIN_ENTRY_BYTES)
        return false;   // more entries than the data can hold
    // The old content goes only after the version and count have passed, so a bad header leaves
    // the cache as it was.
    clear();
    for (int32_t n = 0; n < count; ++n) {
        auto entry = std::make_unique<IMAGE_CACHE_ENTRY>();
        uint8_t platform = 0;
        std::unique_ptr<char[]> name;
        // Older versions have a platform byte before each path. It is read only to move past it,
        // and its value is not used.
        bool ok = (version >= IMAGE_CACHE_STREAM_VERSION_NO_PLATFORM || device->get_uint8(&platform))
            && get_folder_path(device, &entry->folder) && device->get_string(&name);
        entry->file_name = name ? name.get() : "";
        for (int i = 0; ok && i < 4; ++i)
            ok = device->get_int16(&entry->sizes[i]);
        if (!ok || !device->get_client(entry->image.get()))
            return false;
        // Set after the image is read, so the link is right whatever reading does to it; without
        // it the image could not be counted or released.
        entry->image->cache_entry = entry.get();
        entries.push_back(std::move(entry));
    }
    return true;
}
