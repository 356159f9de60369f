// image_jpeg.cpp - JPEG reading (with stretching while decoding) and writing
// through libjpeg over a DATA_DEVICE or a memory buffer.
#include "platform/image.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// A JPEG needs at least one bit per 8 x 8 block of its fullest component,
// so more than 512 pixels per byte of data cannot be a whole picture (libjpeg
// would make up the missing rest as grey). Only arithmetic coding, which
// hardly anything writes, can go below that.
constexpr int64_t JPEG_MAX_PIXELS_PER_BYTE = 512;
constexpr int JPEG_BUFFER_BYTES = 4096;

#if defined(JCS_EXTENSIONS) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool DIRECT_ROWS = true;
constexpr J_COLOR_SPACE DIRECT_COLOUR_SPACE = JCS_EXT_BGRA;
#else
constexpr bool DIRECT_ROWS = false;
constexpr J_COLOR_SPACE DIRECT_COLOUR_SPACE = JCS_RGB;
#endif

// libjpeg leaves by longjmp on any error: nothing between the setjmp calls
// below and the library has a destructor.
struct CODEC_ERROR {
    jpeg_error_mgr manager;
    jmp_buf recovery;
    bool ran_out;   // the data ended before the picture did
};

void jpeg_error_exit(j_common_ptr codec)
{
    longjmp(reinterpret_cast<CODEC_ERROR *>(codec->err)->recovery, 1);
}

// Both sources report running out of data as this warning and go on with a
// made-up end marker; the picture is then damaged.
void codec_emit_message(j_common_ptr codec, int level)
{
    if (level == -1 && codec->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<CODEC_ERROR *>(codec->err)->ran_out = true;
}

void codec_output_message(j_common_ptr) {}

struct DEVICE_SOURCE {
    jpeg_source_mgr manager;
    DATA_DEVICE *device;
    JOCTET buffer[JPEG_BUFFER_BYTES];
};

const JOCTET FAKE_END[2] = {0xFF, JPEG_EOI};

void init_source(j_decompress_ptr) {}

boolean fill_from_device(j_decompress_ptr codec)
{
    auto *source = reinterpret_cast<DEVICE_SOURCE *>(codec->src);
    const int32_t got = source->device->read(source->buffer, JPEG_BUFFER_BYTES);
    if (got <= 0) {
        WARNMS(codec, JWRN_JPEG_EOF);
        source->manager.next_input_byte = FAKE_END;
        source->manager.bytes_in_buffer = 2;
        return TRUE;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = static_cast<size_t>(got);
    return TRUE;
}

void skip_input(j_decompress_ptr codec, long count)
{
    jpeg_source_mgr *manager = codec->src;
    while (count > static_cast<long>(manager->bytes_in_buffer)) {
        count -= static_cast<long>(manager->bytes_in_buffer);
        manager->bytes_in_buffer = 0;
        manager->fill_input_buffer(codec);
    }
    if (count > 0) {
        manager->next_input_byte += count;
        manager->bytes_in_buffer -= static_cast<size_t>(count);
    }
}

void term_source(j_decompress_ptr) {}

struct DEVICE_DESTINATION {
    jpeg_destination_mgr manager;
    DATA_DEVICE *device;
    JOCTET buffer[JPEG_BUFFER_BYTES];
};

void init_destination(j_compress_ptr codec)
{
    auto *destination = reinterpret_cast<DEVICE_DESTINATION *>(codec->dest);
    destination->manager.next_output_byte = destination->buffer;
    destination->manager.free_in_buffer = JPEG_BUFFER_BYTES;
}

boolean empty_to_device(j_compress_ptr codec)
{
    auto *destination = reinterpret_cast<DEVICE_DESTINATION *>(codec->dest);
    if (!destination->device->write_exact(destination->buffer, JPEG_BUFFER_BYTES))
        ERREXIT(codec, JERR_FILE_WRITE);
    init_destination(codec);
    return TRUE;
}

void term_destination(j_compress_ptr codec)
{
    auto *destination = reinterpret_cast<DEVICE_DESTINATION *>(codec->dest);
    const int32_t count
        = JPEG_BUFFER_BYTES - static_cast<int32_t>(destination->manager.free_in_buffer);
    if (count > 0 && !destination->device->write_exact(destination->buffer, count))
        ERREXIT(codec, JERR_FILE_WRITE);
}

// Target index of source index k when source_size items are spread over
// target_size; a single source item maps to 0 (the rest is filled by
// repetition), so no division by zero.
int stretched_index(int k, int source_size, int target_size)
{
    if (source_size <= 1)
        return 0;
    return static_cast<int>(static_cast<int64_t>(target_size - 1) * k / (source_size - 1));
}

// One decoded scanline into a row of the image, spread over its width;
// columns skipped over repeat the pixel to their left, and when several
// source columns fall on one target column the first wins.
void spread_scanline(const JSAMPLE *samples, int components, int jpeg_width, uint32_t *row,
                     int target_width)
{
    int last = -1;
    for (int k = 0; k < jpeg_width; ++k) {
        const int column = stretched_index(k, jpeg_width, target_width);
        if (column == last)
            continue;
        const JSAMPLE *s = samples + k * components;
        const uint32_t pixel = components >= 3
            ? 0xFF000000u | static_cast<uint32_t>(s[0]) << 16 | static_cast<uint32_t>(s[1]) << 8 | s[2]
            : 0xFF000000u | static_cast<uint32_t>(s[0]) * 0x010101u;
        for (int c = last + 1; c < column; ++c)
            row[c] = row[last];
        row[column] = pixel;
        last = column;
    }
    for (int c = last + 1; c < target_width; ++c)
        row[c] = row[last];
}

bool decode_jpeg(jpeg_decompress_struct *codec, CODEC_ERROR *error, IMAGE *image,
                 int target_width, int target_height, int64_t data_bytes)
{
    // Set once the picture's block waits for its rows: one left short by
    // an error is cleared.
    volatile bool rows_unset = false;
    if (setjmp(error->recovery)) {
        if (rows_unset)
            image->fill(0, true);
        return false;
    }
    jpeg_read_header(codec, TRUE);
    const int jpeg_width = static_cast<int>(codec->image_width);
    const int jpeg_height = static_cast<int>(codec->image_height);
    if (jpeg_width <= 0 || jpeg_height <= 0 || jpeg_width > INT16_MAX || jpeg_height > INT16_MAX)
        return false;
    if (data_bytes >= 0
        && static_cast<int64_t>(jpeg_width) * jpeg_height > data_bytes * JPEG_MAX_PIXELS_PER_BYTE)
        return false;
    const int wanted_width = target_width > 0 ? target_width : jpeg_width;
    const int wanted_height = target_height > 0 ? target_height : jpeg_height;
    // A colour picture read at its own size is decoded straight into the
    // image's rows: blue, green, red and an opaque alpha byte are a pixel
    // word as the image keeps it, converted by the same arithmetic as RGB.
    const bool direct = DIRECT_ROWS && codec->num_components == 3 && wanted_width == jpeg_width
                     && wanted_height == jpeg_height;
    if (codec->num_components == 1)
        codec->out_color_space = JCS_GRAYSCALE;
    else
        codec->out_color_space = direct ? DIRECT_COLOUR_SPACE : JCS_RGB;
    jpeg_start_decompress(codec);
    const int components = codec->output_components;
    if (direct ? components != 4 : components != 1 && components != 3)
        return false;
    // The rows read straight in cover the picture; a stretched read's
    // block is cleared first.
    if (direct)
        image->create_for_overwrite(static_cast<int16_t>(wanted_width), static_cast<int16_t>(wanted_height));
    else
        image->create(static_cast<int16_t>(wanted_width), static_cast<int16_t>(wanted_height));
    if (image->width != wanted_width || image->height != wanted_height)
        return false;
    rows_unset = direct;
    if (direct) {
        constexpr int ROWS_AT_ONCE = 16;
        JSAMPROW rows[ROWS_AT_ONCE];
        while (codec->output_scanline < codec->output_height) {
            const int first = static_cast<int>(codec->output_scanline);
            const int count = std::min(ROWS_AT_ONCE, jpeg_height - first);
            for (int r = 0; r < count; ++r)
                rows[r] = reinterpret_cast<JSAMPROW>(image->pixel_address(image->x, image->y + first + r));
            if (jpeg_read_scanlines(codec, rows, static_cast<JDIMENSION>(count)) == 0) {
                image->fill(0, true);
                return false;
            }
        }
        jpeg_finish_decompress(codec);
        return true;
    }
    JSAMPARRAY scanline = (*codec->mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(codec), JPOOL_IMAGE,
        static_cast<JDIMENSION>(jpeg_width * components), 1);
    int last_row = -1;
    while (codec->output_scanline < codec->output_height) {
        const int s = static_cast<int>(codec->output_scanline);
        jpeg_read_scanlines(codec, scanline, 1);
        const int row = stretched_index(s, jpeg_height, wanted_height);
        if (row == last_row)
            continue;
        for (int r = last_row + 1; r < row; ++r)
            std::memcpy(image->pixel_address(image->x, image->y + r),
                        image->pixel_address(image->x, image->y + r - 1),
                        static_cast<size_t>(wanted_width) * 4);
        spread_scanline(scanline[0], components, jpeg_width,
                        image->pixel_address(image->x, image->y + row), wanted_width);
        last_row = row;
    }
    for (int r = last_row + 1; r < wanted_height; ++r)
        std::memcpy(image->pixel_address(image->x, image->y + r),
                    image->pixel_address(image->x, image->y + r - 1),
                    static_cast<size_t>(wanted_width) * 4);
    jpeg_finish_decompress(codec);
    return true;
}

bool encode_jpeg(jpeg_compress_struct *codec, CODEC_ERROR *error, IMAGE *image, int quality,
                 bool progressive)
{
    if (setjmp(error->recovery))
        return false;
    codec->image_width = static_cast<JDIMENSION>(image->width);
    codec->image_height = static_cast<JDIMENSION>(image->height);
    codec->input_components = 3;
    codec->in_color_space = JCS_RGB;
    jpeg_set_defaults(codec);
    jpeg_set_quality(codec, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(codec);
    jpeg_start_compress(codec, TRUE);
    JSAMPARRAY scanline = (*codec->mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(codec), JPOOL_IMAGE,
        static_cast<JDIMENSION>(image->width * 3), 1);
    while (codec->next_scanline < codec->image_height) {
        const uint32_t *p = image->pixel_address(image->x, image->y + static_cast<int>(codec->next_scanline));
        JSAMPLE *out = scanline[0];
        for (int column = 0; column < image->width; ++column, out += 3) {
            out[0] = static_cast<JSAMPLE>(p[column] >> 16);
            out[1] = static_cast<JSAMPLE>(p[column] >> 8);
            out[2] = static_cast<JSAMPLE>(p[column]);
        }
        jpeg_write_scanlines(codec, scanline, 1);
    }
    jpeg_finish_compress(codec);
    return true;
}

void set_error_manager(j_common_ptr codec, CODEC_ERROR *error)
{
    codec->err = jpeg_std_error(&error->manager);
    error->manager.error_exit = jpeg_error_exit;
    error->manager.emit_message = codec_emit_message;
    error->manager.output_message = codec_output_message;
    error->ran_out = false;
}

// Sets up a decompression, lets set_source give it its input and decodes
// into image; the setjmp stays here so that any libjpeg error, while the
// source is set up as well, ends in this frame.
template <typename SET_SOURCE>
bool decompress(IMAGE *image, int16_t target_width, int16_t target_height, int64_t available,
                SET_SOURCE set_source)
{
    jpeg_decompress_struct codec;
    std::memset(&codec, 0, sizeof codec);
    CODEC_ERROR error;
    set_error_manager(reinterpret_cast<j_common_ptr>(&codec), &error);
    if (setjmp(error.recovery)) {
        jpeg_destroy_decompress(&codec);   // the codec could not be set up
        return false;
    }
    jpeg_create_decompress(&codec);
    set_source(&codec);
    const bool ok = decode_jpeg(&codec, &error, image, target_width, target_height, available);
    jpeg_destroy_decompress(&codec);
    return ok && !error.ran_out;
}

}  // namespace

bool IMAGE::read_jpeg(DATA_DEVICE *device, int16_t target_width, int16_t target_height)
{
    if (!device)
        return false;
    const auto set_device_source = [device](jpeg_decompress_struct *codec) {
        auto *source = static_cast<DEVICE_SOURCE *>((*codec->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(codec), JPOOL_PERMANENT, sizeof(DEVICE_SOURCE)));
        source->manager.init_source = init_source;
        source->manager.fill_input_buffer = fill_from_device;
        source->manager.skip_input_data = skip_input;
        source->manager.resync_to_restart = jpeg_resync_to_restart;
        source->manager.term_source = term_source;
        source->manager.bytes_in_buffer = 0;
        source->manager.next_input_byte = nullptr;
        source->device = device;
        codec->src = &source->manager;
    };
    return decompress(this, target_width, target_height, device->remaining(), set_device_source);
}

bool IMAGE::read_jpeg_buffer(const uint8_t *data, int32_t length)
{
    if (!data || length < 1)
        return false;
    return decompress(this, 0, 0, length, [data, length](jpeg_decompress_struct *codec) {
        jpeg_mem_src(codec, data, static_cast<unsigned long>(length));
    });
}

bool IMAGE::write_jpeg(DATA_DEVICE *device, uint8_t quality, bool progressive)
{
    if (!device || quality > 100 || !pixels || width <= 0 || height <= 0)
        return false;
    jpeg_compress_struct codec;
    std::memset(&codec, 0, sizeof codec);
    CODEC_ERROR error;
    set_error_manager(reinterpret_cast<j_common_ptr>(&codec), &error);
    if (setjmp(error.recovery)) {
        jpeg_destroy_compress(&codec);
        return false;
    }
    jpeg_create_compress(&codec);
    auto *destination = static_cast<DEVICE_DESTINATION *>((*codec.mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(&codec), JPOOL_PERMANENT, sizeof(DEVICE_DESTINATION)));
    destination->manager.init_destination = init_destination;
    destination->manager.empty_output_buffer = empty_to_device;
    destination->manager.term_destination = term_destination;
    destination->device = device;
    codec.dest = &destination->manager;
    const bool ok = encode_jpeg(&codec, &error, this, quality, progressive);
    jpeg_destroy_compress(&codec);
    return ok;
}
