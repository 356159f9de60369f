// image_file.cpp - image files in folders: choosing the decoder, opening
// and closing the data files around the codecs.
#include "platform/image.h"

#include <cstring>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/png_packing.h"

namespace {

// Each save or load here opens a DATA_FILE, hands it to a codec as its device and closes it again,
// and the result is true only when the steps that matter all succeeded. The PNG, JPEG and PCX
// paths share two templates that open without a byte-order header, while the raw stream opens its
// file itself because it needs one. load_file sits on top and tries decoders in up to three passes
// until one succeeds. Decoders write straight into the image, so a failed load can leave its size
// or pixels changed.
constexpr int LOAD_NAME_BUFFER_SIZE = 256;

enum class DECODER { PNG, JPEG, PCX, RAW };
constexpr DECODER EVERY_DECODER[] = {DECODER::PNG, DECODER::JPEG, DECODER::PCX, DECODER::RAW};
// Parallel to EVERY_DECODER: index i pairs an extension with its decoder. load_file relies on
// there being four entries of exactly four characters.
constexpr const char *EXTENSIONS[] = {".png", ".jpg", ".pcx", ".raw"};

// Folds ASCII letters only, so the locale plays no part. The loop stops at the shorter string's
// end, and the final comparison then rejects a mere prefix.
bool same_ignoring_case(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b) {
        char ca = *a, cb = *b;
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
    }
    return *a == *b;
}

// Runs read on the file opened for reading without a byte-order header.
template <typename READ> bool with_file_read(const FOLDER &folder, const char *name, READ read)
{
    DATA_FILE file;
    if (!file.open(folder, name, DATA_FILE_READ, 0))
        return false;
    const bool ok = read(&file);
    file.close();
    return ok;
}

template <typename WRITE> bool with_file_written(const FOLDER &folder, const char *name, WRITE write)
{
    DATA_FILE file;
    if (!file.open(folder, name, DATA_FILE_WRITE, 0))
        return false;
    const bool ok = write(&file);
    // close comes first in the expression so that it runs even after a failed write; its own
    // failure also makes the save fail.
    return file.close() && ok;
}

}  // namespace

bool IMAGE::save_png_file(const FOLDER &folder, const char *name)
{
    return with_file_written(folder, name, [this](DATA_FILE *file) { return write_png(file); });
}

bool save_png_file_packed(const IMAGE *image, const FOLDER &folder, const char *name, PNG_PACKING packing)
{
    return with_file_written(folder, name,
                             [image, packing](DATA_FILE *file) { return write_png_packed(image, file, packing); });
}

bool IMAGE::read_jpeg_file(const FOLDER &folder, const char *name, int16_t target_width,
                           int16_t target_height, bool skip_existence_check)
{
    // The null test must precede file_exists. load_file skips the existence check because its
    // decode step has just made it.
    if (!name || (!skip_existence_check && !folder.file_exists(name)))
        return false;
    return with_file_read(folder, name, [&](DATA_FILE *file) {
        return read_jpeg(file, target_width, target_height);
    });
}

bool IMAGE::save_jpeg_file(const FOLDER &folder, const char *name, uint8_t quality,
                           bool progressive)
{
    if (quality > 100)
        return false;   // before the file is made
    return with_file_written(folder, name, [&](DATA_FILE *file) {
        return write_jpeg(file, quality, progressive);
    });
}

bool IMAGE::read_pcx_file(const FOLDER &folder, const char *name)
{
    return with_file_read(folder, name, [this](DATA_FILE *file) { return read_pcx(file); });
}

bool IMAGE::read_raw_file(const FOLDER &folder, const char *name)
{
    DATA_FILE file;
    if (!file.open(folder, name, DATA_FILE_READ, BYTE_ORDER_HEADER))
        return false;
    const bool ok = get_from_data_device(&file);
    file.close();
    return ok;
}

bool IMAGE::save_raw_file(const FOLDER &folder, const char *name)
{
    DATA_FILE file;
    if (!file.open(folder, name, DATA_FILE_WRITE, BYTE_ORDER_HEADER))
        return false;
    const bool ok = put_to_data_device(&file);
    return file.close() && ok;
}

bool IMAGE::load_file(const FOLDER &folder, const char *name, int16_t new_width,
                      int16_t new_height)
{
    if (!name || !*name)
        return false;
    auto decode = [&](DECODER decoder, const char *file_name) {
        if (!folder.file_exists(file_name))
            return false;
        switch (decoder) {
        case DECODER::PNG:
            return with_file_read(folder, file_name, [this](DATA_FILE *file) { return read_png_whole(file, this); });
        // JPEG alone gets the wanted size while decoding: a 100 x 50 picture asked for at 40 x -1
        // is decoded as 40 x 50.
        case DECODER::JPEG: return read_jpeg_file(folder, file_name, new_width, new_height, true);
        case DECODER::PCX: return read_pcx_file(folder, file_name);
        default: return read_raw_file(folder, file_name);
        }
    };
    const size_t length = std::strlen(name);
    bool loaded = false;
    // At least one character must precede the extension: "a.png" (5) qualifies, ".png" (4) goes on
    // to the later passes.
    if (length >= 5 && name[length - 4] == '.')
        for (int i = 0; i < 4 && !loaded; ++i)
            if (same_ignoring_case(name + length - 4, EXTENSIONS[i]))
                loaded = decode(EVERY_DECODER[i], name);
    if (!loaded) {
        // Names that leave no room for an extension are refused, not cut.
        if (length + 4 >= LOAD_NAME_BUFFER_SIZE)
            return false;
        char with_extension[LOAD_NAME_BUFFER_SIZE];
        for (int i = 0; i < 4 && !loaded; ++i) {
            std::memcpy(with_extension, name, length);
            // Five bytes take the extension's terminating zero along.
            std::memcpy(with_extension + length, EXTENSIONS[i], 5);
            loaded = decode(EVERY_DECODER[i], with_extension);
        }
    }
    for (int i = 0; i < 4 && !loaded; ++i)
        loaded = decode(EVERY_DECODER[i], name);
    if (!loaded)
        return false;
    scale(new_width, new_height);
    return true;
}
