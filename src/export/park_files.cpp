// park_files.cpp - ballpark files in and out, and their pictures.
#include "export/park_files.h"

#include <memory>

#include "model/world/database.h"
#include "model/world/park.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Moves ballpark records between the database and single files, with their two pictures alongside.
// Export and import walk the park table by slot and reach a park's file through a name built from
// the park's own name, so both directions meet at the same file only while that name is unchanged.
// Reading goes through a trial object first, and a park's id never comes from the file. Picture
// names are checked before they reach a file copy.
std::string plain_file_name(const char *name, const char *extension)
{
    // A null name has to be replaced first, because a std::string cannot be built from a null
    // pointer.
    std::string text = name ? name : "";
    // The string's own buffer is edited in place, and the extension is added only afterwards, so
    // the clean-up never sees it.
    make_valid_file_name(text.data(), false);
    return text + extension;
}

// A picture name from a file: a bare name within its folder.
bool is_plain_picture_name(const char *name)
{
    if (!name || !*name)
        return false;
    const std::string text = name;
    // "park.png" passes, "../park.png" fails on the slash and "C:park.png" on the colon.
    return text != "." && text != ".." && text.find('/') == std::string::npos
           && text.find('\\') == std::string::npos && text.find(':') == std::string::npos;
}

// The slots figure is the table's size, empty and deleted entries included: 28 files from 30 slots
// reads "28 out of 30".
std::string count_text(const char *format_start, int done, int slots)
{
    return std::string(format_start) + std::to_string(done) + " out of " + std::to_string(slots)
           + " ballparks successfully.";
}

}  // namespace

std::string park_file_name(const PARK &park)
{
    return plain_file_name(park.name.c_str(), PARK_FILE_EXTENSION);
}

bool write_park_file(const PARK &park, const FOLDER &folder)
{
    return write_park_file(park, folder, park.name.c_str());
}

bool write_park_file(const PARK &park, const FOLDER &folder, const char *name)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, plain_file_name(name, PARK_FILE_EXTENSION).c_str(),
                                                     DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    const bool written = const_cast<PARK &>(park).put_to_data_device(file.get());
    // The close comes first in the condition so that it also runs after a failed write; success
    // needs both.
    return close_data_file(file) && written;
}

bool read_park_file(PARK *park, const FOLDER &folder, const char *file_name)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, file_name, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    auto trial = std::make_unique<PARK>();
    bool read = trial->get_from_data_device(file.get());
    if (read) {
        // The stored record carries an id of its own, so the park's id is set aside here and put
        // back after the read.
        const int32_t kept_id = park->park_id;
        // The trial read moved the file position, so the real read must start over.
        file->seek(0, false);
        read = park->get_from_data_device(file.get());
        park->park_id = kept_id;
    }
    close_data_file(file);
    return read;
}

void copy_park_pictures(PARK *park, const FOLDER &from, const FOLDER &to, bool clear_unsafe)
{
    for (VOND_STRING *picture : {&park->picture, &park->picture_night}) {
        if (is_plain_picture_name(picture->c_str())) {
            from.copy_file(picture->c_str(), to);
        } else if (clear_unsafe && picture->length() > 0) {
            // Logged before the clearing, while the rejected name still exists.
            add_to_log_file("park_files", (std::string("A ballpark picture name that names another folder was "
                                                       "dropped: ") + picture->c_str()).c_str());
            picture->set("");
        }
    }
}

std::string export_park_files(DATABASE *database)
{
    int written = 0;
    const int slots = database ? database->parks.count() : 0;
    if (database && database->import_export_folder) {
        FOLDER pictures;
        const bool has_pictures = pictures.set_path(PARK_PICTURE_FOLDER);
        for (int32_t i = 0; i < slots; ++i) {
            PARK *park = database->parks.get(i);
            // Without an import folder this loop is not reached, and the text reports 0 out of the
            // full slot count.
            if (!park || park->deleted || !write_park_file(*park, *database->import_export_folder))
                continue;
            ++written;
            // Passing false leaves the park's picture names as they are: an export does not change
            // the database.
            if (has_pictures)
                copy_park_pictures(park, pictures, *database->import_export_folder, false);
        }
    }
    return count_text("Exported ", written, slots);
}

std::string import_park_files(DATABASE *database, const FOLDER &folder)
{
    int imported = 0;
    const int slots = database ? database->parks.count() : 0;
    FOLDER pictures;
    const bool has_pictures = pictures.set_path(PARK_PICTURE_FOLDER, true);
    for (int32_t i = 0; i < slots; ++i) {
        PARK *park = database->parks.get(i);
        if (!park || park->deleted || !read_park_file(park, folder, park_file_name(*park).c_str()))
            continue;
        // Ids run one above the slot, so the park in slot 0 gets id 1, whatever id it had before.
        park->park_id = i + 1;
        ++imported;
        // This must follow the read, since the picture names now come from the file; names that
        // fail the check are therefore cleared here.
        if (has_pictures)
            copy_park_pictures(park, folder, pictures, true);
    }
    return count_text("Imported ", imported, slots);
}
