// local_user.cpp - the local user record and "user.dat".
#include "app/local_user.h"

#include <string>

#include "app/app_state.h"
#include "app/replaced_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

void LOCAL_USER::set_defaults()
{
    first_name = "Jim";
    last_name = "Smith";
    nation_id = 0;
    birth_date = CALENDAR_DATE();
    birth_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1977), CALENDAR_DAY(15));
}

bool LOCAL_USER::read(DATA_DEVICE *device)
{
    uint8_t byte_order = 0;
    int32_t version = 0;
    bool ok = device->get_uint8(&byte_order);
    device->swap_bytes = byte_order != 0;
    ok = ok && device->get_int32(&version) && version >= 1;
    ok = ok && first_name.get_from_data_device(device) && last_name.get_from_data_device(device)
         && device->get_int32(&nation_id) && birth_date.get_from_data_device(device);
    if (!ok)
        set_defaults();
    return ok;
}

bool LOCAL_USER::write(DATA_DEVICE *device) const
{
    // The stream calls take non-const records; writing changes neither.
    LOCAL_USER copy(*this);
    device->swap_bytes = false;
    return device->put_uint8(0) && device->put_int32(LOCAL_USER_VERSION)
           && copy.first_name.put_to_data_device(device)
           && copy.last_name.put_to_data_device(device) && device->put_int32(nation_id)
           && copy.birth_date.put_to_data_device(device);
}

bool LOCAL_USER::load(const FOLDER &folder)
{
    set_defaults();
    if (!folder.file_exists(LOCAL_USER_FILE_NAME))
        return true;
    DATA_FILE file;
    const bool opened = file.open(folder, LOCAL_USER_FILE_NAME, DATA_FILE_READ, 0);
    const bool ok = opened && read(&file);
    file.close();
    if (ok)
        return true;
    std::string line = std::string("LOCAL_USER::load - ") + folder.file_path(LOCAL_USER_FILE_NAME)
                       + (opened ? " is damaged or cut short" : " cannot be opened");
    if (folder.move_file(LOCAL_USER_FILE_NAME, folder, LOCAL_USER_BAD_FILE_NAME))
        line += "; kept as " "user.dat.bad";
    line += "; the defaults are used.\n";
    append_to_pending_log_text(line.c_str());
    return false;
}

bool LOCAL_USER::save(const FOLDER &folder) const
{
    return write_replacing_file(folder, LOCAL_USER_FILE_NAME,
                                [this](DATA_DEVICE *device) { return write(device); });
}

bool LOCAL_USER::load()
{
    return load(app_settings_folder());
}

bool LOCAL_USER::save() const
{
    return save(app_settings_folder());
}

bool LOCAL_USER::same_as(const LOCAL_USER &other) const
{
    return first_name.equals(other.first_name) && last_name.equals(other.last_name)
           && nation_id == other.nation_id && birth_date.same_day(other.birth_date);
}
