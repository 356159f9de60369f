// league_save_writer.cpp - opening, ending and listing the files of one
// league save.
#include "model/world/league_save_writer.h"

#include <algorithm>
#include <cerrno>

#include "model/world/record_file_header.h"
#include "platform/crc32.h"
#include "platform/file_fault_seam.h"
#include "platform/file_ops.h"
#include "utilities/program_log.h"

LEAGUE_SAVE_WRITER::LEAGUE_SAVE_WRITER(const FOLDER *target_folder, bool in_place)
    : target(target_folder ? *target_folder : FOLDER()), has_target(target_folder != nullptr),
      writes_in_place(in_place), target_folders(target, true)
{
}

bool LEAGUE_SAVE_WRITER::open_folder_of(const std::string &name, FOLDER *folder, std::string *file_name)
{
    return has_target && is_save_file_name(name) && target_folders.place_of(name, folder, file_name);
}

std::unique_ptr<DATA_FILE> LEAGUE_SAVE_WRITER::open_file(const char *name, int byte_order)
{
    FOLDER folder;
    std::string file_name;
    if (!name || !open_folder_of(name, &folder, &file_name))
        return nullptr;
    // The staging folder is made empty for each save and gets each name
    // once, as given: there no other case of a name is looked for, so the
    // thousands of message texts of a save keep no listing of their folder
    // and cost it no stat before and after each create and each move.
    const FOLDER::NAME given = writes_in_place ? FOLDER::NAME::LOOKED_UP : FOLDER::NAME::EXACT;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, file_name.c_str(), DATA_FILE_WRITE, byte_order, given);
    if (file) {
        file->sum_writes();   // listed with the sum its bytes take on their way out
        open_names.emplace_back(file.get(), name);
    }
    else
        note_failure(name, errno);
    return file;
}

bool LEAGUE_SAVE_WRITER::finish_file(std::unique_ptr<DATA_FILE> &file, bool writes_succeeded)
{
    if (!file)
        return false;
    const auto found = std::find_if(open_names.begin(), open_names.end(),
                                    [&file](const auto &open) { return open.first == file.get(); });
    if (found == open_names.end()) {
        finish_record_file(file, false);
        return false;
    }
    const std::string name = found->second;
    open_names.erase(found);
    const FOLDER folder = file->folder();
    const std::string file_name = file->name();
    if (defers_disk_waits) {
        const bool on_its_way = writes_succeeded && file->start_write_back() && !file->has_write_error();
        // A file written in one run from its start is listed with the sum
        // taken as its bytes went out (the close and the disk wait still
        // answer for them); any other is read back.
        SAVE_MANIFEST_ENTRY entry;
        const bool summed = on_its_way && file->written_size_and_crc(&entry.size, &entry.crc);
        if (!close_data_file(file) || !on_its_way) {
            leave_out(name, folder, file_name);
            return false;
        }
        if (summed) {
            entry.name = name;
            list_entry(std::move(entry));
        } else if (!list_written(name, folder, file_name)) {
            return false;
        }
        unwaited.push_back(UNSYNCED_FILE{name, folder, file_name});
        return true;
    }
    if (!finish_record_file(file, writes_succeeded)) {
        leave_out(name, folder, file_name);
        return false;
    }
    return list_written(name, folder, file_name);
}

bool LEAGUE_SAVE_WRITER::sync_finished_files()
{
    bool all_synced = true;
    for (const UNSYNCED_FILE &made : unwaited) {
        if (sync_file_by_name(made.folder, made.file_name.c_str()))
            continue;
        all_synced = false;
        leave_out(made.name, made.folder, made.file_name);
        listed.erase(std::remove_if(listed.begin(), listed.end(),
                                    [&made](const SAVE_MANIFEST_ENTRY &entry) { return entry.name == made.name; }),
                     listed.end());
    }
    unwaited.clear();
    if (!all_synced)
        index_listed();
    return all_synced;
}

void LEAGUE_SAVE_WRITER::leave_out(const std::string &name, const FOLDER &folder, const std::string &file_name)
{
    note_failure(name, errno);
    add_to_log_file("save_database", ("Could not write the file " + name).c_str());
    if (!writes_in_place)
        folder.delete_file(file_name.c_str());
}

bool LEAGUE_SAVE_WRITER::list_written(const std::string &name, const FOLDER &folder, const std::string &file_name)
{
    SAVE_MANIFEST_ENTRY entry;
    entry.name = name;
    // The size and CRC are what the disk gives back, not what was meant.
    if (!read_file_size_and_crc32(folder, file_name.c_str(), &entry.size, &entry.crc)) {
        leave_out(name, folder, file_name);
        return false;
    }
    list_entry(std::move(entry));
    return true;
}

void LEAGUE_SAVE_WRITER::list_entry(SAVE_MANIFEST_ENTRY entry)
{
    const auto [at, is_new] = listed_at.try_emplace(entry.name, listed.size());
    if (is_new)
        listed.push_back(std::move(entry));
    else
        listed[at->second] = std::move(entry);
}

void LEAGUE_SAVE_WRITER::index_listed()
{
    listed_at.clear();
    for (size_t i = 0; i < listed.size(); ++i)
        listed_at.emplace(listed[i].name, i);
}

void LEAGUE_SAVE_WRITER::note_failure(const std::string &name, int error_number)
{
    // The last one: a save goes on past a message text that fails, and
    // stops at the record file that fails.
    failed_name = name;
    failed_error = error_number;
}

std::string LEAGUE_SAVE_WRITER::failure_reason() const
{
    if (failed_name.empty())
        return std::string();
    return "The file " + failed_name + " could not be written: " + file_error_reason(failed_error) + ".";
}

bool LEAGUE_SAVE_WRITER::write_file(const char *name, const void *bytes, size_t length)
{
    std::unique_ptr<DATA_FILE> file = open_file(name, 0);
    if (!file)
        return false;
    bool written = true;
    uint32_t crc = 0;
    const char *next = static_cast<const char *>(bytes);
    for (size_t left = length; written && left > 0;) {
        const int32_t chunk = static_cast<int32_t>(std::min<size_t>(left, DATA_FILE_BUFFER_SIZE));
        written = file->write(next, chunk) == chunk;
        crc = crc32_sum(crc, next, static_cast<size_t>(chunk));
        next += chunk;
        left -= static_cast<size_t>(chunk);
    }
    const auto found = std::find_if(open_names.begin(), open_names.end(),
                                    [&file](const auto &open) { return open.first == file.get(); });
    UNSYNCED_FILE made{found->second, file->folder(), file->name(), static_cast<int64_t>(length), crc};
    open_names.erase(found);
    if (!close_data_file(file) || !written) {
        leave_out(made.name, made.folder, made.file_name);
        return false;
    }
    unsynced.push_back(std::move(made));
    return true;
}

std::vector<std::string> LEAGUE_SAVE_WRITER::sync_written_files()
{
    std::vector<std::string> left_out;
    if (unsynced.empty())
        return left_out;
    const bool synced = !file_call_fails(FILE_CALL::FLUSH) && sync_file_system(target);
    // Each file's bytes went whole through a write, a close and the wait
    // that answered for them, so they are what the disk holds: listed as
    // handed over, with no second open and read of each of the thousands.
    for (const UNSYNCED_FILE &made : unsynced) {
        if (!synced) {
            leave_out(made.name, made.folder, made.file_name);
            left_out.push_back(made.name);
            continue;
        }
        SAVE_MANIFEST_ENTRY entry;
        entry.name = made.name;
        entry.size = made.size;
        entry.crc = made.crc;
        list_entry(std::move(entry));
    }
    unsynced.clear();
    return left_out;
}
