// league_files_upload_settings.cpp - "dialog_league_files_upload.cfg".
#include "online/settings/league_files_upload_settings.h"

#include <memory>

#include "online/settings/online_settings_fields.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"

namespace {

bool read_days(DATA_DEVICE *device, int16_t *days)
{
    int16_t value = 0;
    if (!device->get_int16(&value))
        return false;
    *days = value < 0 || value > LEAGUE_FILES_DAYS_MOST ? 0 : value;
    return true;
}

bool read_switch(DATA_DEVICE *device, bool *value)
{
    uint8_t byte = 0;
    if (!device->get_int8(&byte))
        return false;
    *value = byte == 1;
    return true;
}

}  // namespace

int16_t league_files_days_from_text(const char *text)
{
    const int32_t days = parse_decimal_text(text);
    return days < 0 || days > LEAGUE_FILES_DAYS_MOST ? 0 : int16_t(days);
}

bool LEAGUE_FILES_UPLOAD_SETTINGS::read(DATA_DEVICE *device, int32_t entry_count)
{
    int16_t count = 0;
    if (!device || !device->get_int16(&count) || count != entry_count || count < 0
        || !device->can_hold(int64_t(count) * LEAGUE_FILES_ENTRY_SLOTS))
        return false;
    std::vector<std::array<uint8_t, LEAGUE_FILES_ENTRY_SLOTS>> flags(static_cast<size_t>(count));
    for (auto &row : flags)
        if (!device->read_exact(row.data(), LEAGUE_FILES_ENTRY_SLOTS))
            return false;
    entry_flags = std::move(flags);
    if (!read_days(device, &box_score_days) || !read_days(device, &game_log_days)
        || !read_days(device, &message_days) || !read_switch(device, &include_names)
        || !read_switch(device, &include_retired))
        return true;
    std::unique_ptr<char[]> folder;
    if (!device->get_string(&folder))
        return true;
    destination = folder ? folder.get() : "";
    if (read_switch(device, &include_images))
        read_days(device, &replay_days);
    return true;
}

bool LEAGUE_FILES_UPLOAD_SETTINGS::write(DATA_DEVICE *device) const
{
    if (!device || entry_flags.size() > size_t(INT16_MAX) || !device->put_int16(int16_t(entry_flags.size())))
        return false;
    for (const auto &row : entry_flags)
        if (!device->write_exact(row.data(), LEAGUE_FILES_ENTRY_SLOTS))
            return false;
    return device->put_int16(box_score_days) && device->put_int16(game_log_days) && device->put_int16(message_days)
           && device->put_int8(include_names ? 1 : 0) && device->put_int8(include_retired ? 1 : 0)
           && device->put_string(destination.c_str()) && device->put_int8(include_images ? 1 : 0)
           && device->put_int16(replay_days);
}

bool LEAGUE_FILES_UPLOAD_SETTINGS::load(const FOLDER &folder, int32_t entry_count)
{
    std::unique_ptr<DATA_FILE> file =
        open_data_file(folder, LEAGUE_FILES_UPLOAD_SETTINGS_NAME, DATA_FILE_READ, BYTE_ORDER_HEADER);
    return file && read(file.get(), entry_count);
}

bool LEAGUE_FILES_UPLOAD_SETTINGS::save(const FOLDER &folder) const
{
    const std::string part_name = unused_name_beside(folder, LEAGUE_FILES_UPLOAD_SETTINGS_NAME);
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, part_name.c_str(), DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    const bool is_written = write(file.get()) && file->sync() && close_data_file(file);
    if (!is_written) {
        file.reset();
        folder.delete_file(part_name.c_str());
        return false;
    }
    return folder.move_file(part_name.c_str(), folder, LEAGUE_FILES_UPLOAD_SETTINGS_NAME);
}
