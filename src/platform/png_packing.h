// png_packing.h - PNG writing that trades file size for speed.
#ifndef PLATFORM_PNG_PACKING_H
#define PLATFORM_PNG_PACKING_H

#include <cstdint>

class DATA_DEVICE;
class FOLDER;
class IMAGE;

// How hard a PNG writer packs: SMALL (IMAGE::write_png's own) for files
// kept and shipped, FAST for the many pictures a season writes (cards and
// faces). The pixels read back are the same either way; only the file's
// bytes and size differ.
enum PNG_PACKING : uint8_t { PNG_PACKING_SMALL, PNG_PACKING_FAST };

bool write_png_packed(IMAGE *image, DATA_DEVICE *device, PNG_PACKING packing);
bool save_png_file_packed(IMAGE *image, const FOLDER &folder, const char *name, PNG_PACKING packing);

#endif
