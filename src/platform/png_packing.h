// png_packing.h - PNG writing that trades file size for speed.
#ifndef PLATFORM_PNG_PACKING_H
#define PLATFORM_PNG_PACKING_H

#include <cstdint>

class DATA_DEVICE;
class FOLDER;
class IMAGE;

// How hard a PNG writer packs: SMALL (IMAGE::write_png's own) for files
// kept and shipped, FAST for the many pictures a season writes (cards and
// faces), BALANCED for a new league's logos and their sized copies (SMALL's
// filters, deflated at a level that takes half the time for about 2 % more
// bytes). The pixels read back are the same every way; only the file's
// bytes and size differ.
enum PNG_PACKING : uint8_t { PNG_PACKING_SMALL, PNG_PACKING_FAST, PNG_PACKING_BALANCED };

bool write_png_packed(const IMAGE *image, DATA_DEVICE *device, PNG_PACKING packing);
bool save_png_file_packed(const IMAGE *image, const FOLDER &folder, const char *name, PNG_PACKING packing);

#endif
