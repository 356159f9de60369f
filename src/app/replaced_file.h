// replaced_file.h - writing a whole file beside its old one and renaming it
// into place, so a failed write keeps what was saved before.
#pragma once

#include <functional>

class DATA_DEVICE;
class FOLDER;

// Opens a temporary file beside name (no byte-order header unless asked;
// write puts its own), lets write fill it, closes it and renames it over
// name. False, with the temporary file deleted and name untouched, when
// any step fails.
bool write_replacing_file(const FOLDER &folder, const char *name,
                          const std::function<bool(DATA_DEVICE *device)> &write, int byte_order = 0);
