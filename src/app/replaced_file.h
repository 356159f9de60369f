// replaced_file.h - writing a whole file beside its old one and renaming it
// into place, so a failed write keeps what was saved before.
#pragma once

#include <functional>

class DATA_DEVICE;
class FOLDER;

// Opens a temporary file (no byte-order header unless asked; write puts its
// own), lets write fill it, closes it and gives it the name: a file of no
// name yet is linked under a name not in use, and renamed over an old file
// from a part name beside it. A kill leaves the old file or the new whole.
// False, with no temporary file left and name untouched, when any step
// fails.
bool write_replacing_file(const FOLDER &folder, const char *name,
                          const std::function<bool(DATA_DEVICE *device)> &write, int byte_order = 0);
