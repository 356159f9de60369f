// image_cache.h - IMAGE_CACHE, the toolkit's one cache of skin images: each
// file is loaded once and shared by counted references, with rescaled
// copies kept per size.
//
// Stream form: byte version (2 written), int32 entry count, then per entry
// the folder path (FOLDER_PATH_BYTES raw bytes, zero-padded; version 1 has a
// platform byte before them), the file name as a text, four int16 sizes and
// the IMAGE record. Entries marked temporary or to be dropped are not written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_device.h"

class IMAGE;

// Load flags.
constexpr uint32_t IMAGE_LOAD_NULL_ON_FAILURE = 0x1;   // a failed load gives null
constexpr uint32_t IMAGE_LOAD_CACHE_ONLY = 0x8;        // never touch the disk

// Entry flags.
constexpr uint8_t IMAGE_ENTRY_TEMPORARY = 0x1;   // a derived copy: never written
constexpr uint8_t IMAGE_ENTRY_DROP = 0x2;        // freed when its last user lets go
constexpr uint8_t IMAGE_ENTRY_MISSING = 0x4;     // a file looked for and not found: never written

constexpr int FOLDER_PATH_BYTES = 2048;
constexpr uint8_t IMAGE_CACHE_STREAM_VERSION_FIRST = 1;
constexpr uint8_t IMAGE_CACHE_STREAM_VERSION_NO_PLATFORM = 2;   // the platform byte is gone
constexpr uint8_t IMAGE_CACHE_STREAM_VERSION = 2;               // what we write

class IMAGE_CACHE_ENTRY {
public:
    IMAGE_CACHE_ENTRY();
    ~IMAGE_CACHE_ENTRY();

    std::string folder;      // symbolic form, e.g. "$DATA/skins/default/images"
    std::string file_name;
    // Current width and height of the image, then the size it had when its
    // file was loaded (-1 until a load succeeds).
    int16_t sizes[4] = {-1, -1, -1, -1};
    std::unique_ptr<IMAGE> image;
    int32_t use_count = 0;
    uint8_t flags = 0;
};

class IMAGE_CACHE : public DATA_DEVICE_CLIENT {
public:
    IMAGE_CACHE();
    ~IMAGE_CACHE() override;
    IMAGE_CACHE(const IMAGE_CACHE &) = delete;
    IMAGE_CACHE &operator=(const IMAGE_CACHE &) = delete;

    // Frees entries nobody uses; the others are marked to be dropped.
    void clear();
    // The shared image of folder/file_name (a reference taken), loading the
    // file into a new entry unless IMAGE_LOAD_CACHE_ONLY. A file that fails
    // to load gives null with IMAGE_LOAD_NULL_ON_FAILURE or in strict mode
    // (remembered, so the disk is asked once), else an empty image entry,
    // logged naming the file. A reused entry with an empty image gives null.
    IMAGE *get_image(const char *folder, const char *file_name, uint32_t flags);
    // As get_image, but null for a missing or empty image in every mode.
    IMAGE *find_image(const char *folder, const char *file_name, uint32_t flags);
    // Replaces *slot by the cache's copy of the same image at width x height
    // (a copy of its own with private_copy). Nothing for negative sizes, an
    // empty slot, an image from outside the cache or an unchanged size.
    void get_resized(IMAGE **slot, int16_t width, int16_t height, bool private_copy);
    // Drops one reference; images from outside the cache are ignored.
    void release_image(IMAGE *image);
    // A new reference to an image already held by the cache.
    IMAGE *add_reference(IMAGE *image);

    int32_t entry_count() const { return static_cast<int32_t>(entries.size()); }
    const IMAGE_CACHE_ENTRY *entry(int32_t index) const { return entries[index].get(); }
    // Loads from disk so far, for tests and benchmarks.
    int32_t file_loads() const { return load_count; }

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    bool strict = false;

private:
    IMAGE_CACHE_ENTRY *find_entry(const char *folder, const char *file_name) const;
    IMAGE_CACHE_ENTRY *find_sized(const IMAGE_CACHE_ENTRY &like, int16_t width,
                                  int16_t height) const;
    void remove_entry(IMAGE_CACHE_ENTRY *entry);

    std::vector<std::unique_ptr<IMAGE_CACHE_ENTRY>> entries;
    int32_t load_count = 0;
};

// The toolkit's one cache of skin images, made on first use.
IMAGE_CACHE *get_image_cache();

// Absolute path of a symbolic folder ("$DATA/...", "$MYCUSTDATA/..."), or
// the text unchanged when it is already a plain path.
std::string skin_absolute_folder(const char *symbolic);
// The symbolic form of an absolute folder, or the path itself when it lies
// under no root.
std::string skin_symbolic_folder(const char *absolute);
