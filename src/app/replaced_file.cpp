// replaced_file.cpp - the temporary file renamed over the old one.
#include "app/replaced_file.h"

#include <string>

#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"

namespace {

// The whole part file moved over the name; where it cannot be, it goes.
bool rename_part_over(const FOLDER &folder, const std::string &part_name, const char *name)
{
    if (folder.move_file(part_name.c_str(), folder, name, FOLDER::NAME::EXACT))
        return true;
    folder.delete_file(part_name.c_str());
    return false;
}

// The whole file first made under a part name beside the old one, then
// renamed over it.
bool write_beside_and_rename(const FOLDER &folder, const char *name,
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
    if (!ok)
        folder.delete_file(part_name.c_str());
    return ok && rename_part_over(folder, part_name, name);
}

}   // namespace

bool write_replacing_file(const FOLDER &folder, const char *name,
                          const std::function<bool(DATA_DEVICE *device)> &write, int byte_order)
{
    // Most files (a year's game logs) are new: written with no name and
    // given theirs whole, one entry made where a part file and its rename
    // make two and take one away.
    DATA_FILE file;
    bool unsupported = false;
    if (!file.open_unnamed(folder, byte_order, &unsupported))
        return unsupported && write_beside_and_rename(folder, name, write, byte_order);
    bool ok = write(&file);
    ok = file.close() && ok;
    if (!ok)
        return false;   // the file goes unnamed with its object
    bool taken = false;
    if (file.give_name(name, &taken))
        return true;
    if (!taken)
        return false;
    // An old file under the name is renamed over: the new one takes a part
    // name beside it first.
    const std::string part_name = unused_name_beside(folder, name);
    return file.give_name(part_name.c_str(), &taken) && rename_part_over(folder, part_name, name);
}
