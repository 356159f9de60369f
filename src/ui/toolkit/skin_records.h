// skin_records.h - the named records of the skin's lists: fonts, colours,
// images and integer constants, each with its stream form.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data_device.h"
#include "platform/parameter.h"

class IMAGE;

constexpr const char *DEFAULT_FONT_FOLDER = "$MYAPPDATA/fonts";
constexpr const char *DEFAULT_IMAGE_FOLDER = "$MYAPPDATA/images";

// Readers of texts and folder paths shared by the skin records. A text is an
// int32 length and its bytes (0 = none); a path is 2048 zero-padded bytes.
bool put_skin_text(DATA_DEVICE *device, const std::string &text);
bool get_skin_text(DATA_DEVICE *device, std::string *text);
bool put_skin_path(DATA_DEVICE *device, const std::string &path);
bool get_skin_path(DATA_DEVICE *device, std::string *path);
// The path of a stored FOLDER record (platform byte + 2048 bytes).
bool get_skin_folder_record(DATA_DEVICE *device, std::string *path);

class WM_DLX_FONT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_DLX_FONT_INFO();
    // Gives the renderer slot back.
    ~WM_DLX_FONT_INFO() override;
    WM_DLX_FONT_INFO(const WM_DLX_FONT_INFO &) = delete;
    WM_DLX_FONT_INFO &operator=(const WM_DLX_FONT_INFO &) = delete;

    // Loads the file into the renderer (its current slot first, then a new
    // one); font_id is the slot, or 255.
    void load();

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    std::string name;
    std::string folder = DEFAULT_FONT_FOLDER;   // symbolic
    uint8_t font_id = 255;                       // 255 = not loaded
    uint8_t stored_font_id = 255;                // the slot a read file named
    std::string file_name;
};

class WM_DLX_COLOUR_INFO : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    std::string name;
    uint32_t colour = 0xFF000000;
};

class WM_DLX_IMAGE_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_DLX_IMAGE_INFO();
    // Gives the image back to the image cache.
    ~WM_DLX_IMAGE_INFO() override;
    WM_DLX_IMAGE_INFO(const WM_DLX_IMAGE_INFO &) = delete;
    WM_DLX_IMAGE_INFO &operator=(const WM_DLX_IMAGE_INFO &) = delete;

    // Takes the image of folder/file_name from the cache (none for an
    // empty file name).
    void fetch_image(uint32_t flags);

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    std::string name;
    std::string folder = DEFAULT_IMAGE_FOLDER;   // symbolic
    IMAGE *image = nullptr;                       // held by the image cache
    std::string file_name;
};

class WM_DLX_CONSTANT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_DLX_CONSTANT_INFO();

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    std::string name;
    PARAMETER value;   // a text; read as an integer by get_integer
};
