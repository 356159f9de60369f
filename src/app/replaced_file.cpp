// replaced_file.cpp - the temporary file renamed over the old one.
#include "app/replaced_file.h"

#include <string>

#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"

bool write_replacing_file(const FOLDER &folder, const char *name,
                          const std::function<bool(DATA_DEVICE *device)> &write, int byte_order)
{
    // The part name is free in every case, and then the file just made: it
    // is opened and moved as it stands, with no case look-up.
    const std::string part_name = unused_name_beside(folder, name);
    DATA_FILE file;
    // An open that fails after making the file (its header byte) leaves it.
    if (!file.open(folder, part_name.c_str(), DATA_FILE_WRITE, byte_order, FOLDER::NAME::EXACT)) {
        folder.delete_file(part_name.c_str());
        return false;
    }
    bool ok = write(&file);
    ok = file.close() && ok;
    ok = ok && folder.move_file(part_name.c_str(), folder, name, FOLDER::NAME::EXACT);
    if (!ok)
        folder.delete_file(part_name.c_str());
    return ok;
}
