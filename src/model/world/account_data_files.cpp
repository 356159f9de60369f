// account_data_files.cpp - the online league's account data files: the
// accounts of the world enciphered under a key of the league's settings,
// read back only by a reader holding that key and the same world.
#include "model/world/account_data_files.h"

#include <memory>
#include <string>

#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *ACCOUNT_DATA_FILES_SAVE_TAG = "save_accounts_data";
constexpr const char *ACCOUNT_DATA_FILES_LOAD_TAG = "load_accounts_data";
constexpr int32_t GROUP_END_MARK = 1234;
// Tells the right key from a wrong one; it guards nothing, so it is no secret.
constexpr const char *CHECK_TEXT = "KVAC";

constexpr int32_t GMS_FILE_VERSION = 2;
constexpr int32_t GMS_VERSION_WORLD_ID = 2;
constexpr int32_t COMMISH_FILE_VERSION = 4;
constexpr int32_t COMMISH_VERSION_MYSQL_TEXTS = 2;
constexpr int32_t COMMISH_VERSION_REPORTS_PATH = 3;
constexpr int32_t COMMISH_VERSION_WORLD_ID = 4;
constexpr int32_t DEFAULT_SMTP_PORT = 25;

struct ACCOUNT_FILE_KIND {
    const char *file_name;
    const char *key_setting;
    const char *default_key_setting;
    int32_t version;
    int32_t world_id_version;
};

const ACCOUNT_FILE_KIND GMS_KIND = {GMS_ACCOUNT_FILE_NAME, GMS_ACCOUNT_KEY_SETTING,
                                    ACCOUNTS_DEFAULT_KEY_GMS_SETTING, GMS_FILE_VERSION, GMS_VERSION_WORLD_ID};
const ACCOUNT_FILE_KIND COMMISH_KIND = {COMMISH_ACCOUNT_FILE_NAME, COMMISH_ACCOUNT_KEY_SETTING,
                                        ACCOUNTS_DEFAULT_KEY_COMMISH_SETTING, COMMISH_FILE_VERSION,
                                        COMMISH_VERSION_WORLD_ID};

const ACCOUNT_FILE_KIND &kind_of(ACCOUNT_FILE which)
{
    return which == ACCOUNT_FILE::COMMISSIONER ? COMMISH_KIND : GMS_KIND;
}

// The league's key for the file, blanks trimmed; an empty one is the
// program's default, written into db.cfg so that both sides of an exchange
// name the key they share. The suffix is appended to either.
VOND_STRING account_key_text(const DATABASE &database, const ACCOUNT_FILE_KIND &kind)
{
    CONFIG_FILE *settings = database.settings_file.get();
    VOND_STRING text;
    if (settings)
        settings->read_string(kind.key_setting, &text);
    text.trim();
    if (text.is_empty()) {
        text.set(cipher_key_setting(kind.default_key_setting).text().c_str());
        if (settings)
            settings->write_string(kind.key_setting, text);
    }
    return text;
}

CIPHER_KEY account_file_key(const DATABASE &database, const ACCOUNT_FILE_KIND &kind)
{
    const CIPHER_KEY key(account_key_text(database, kind).c_str());
    return key.joined(cipher_key_setting(ACCOUNTS_KEY_SUFFIX_SETTING));
}

// ---- Writing

class ACCOUNT_WRITER {
public:
    ACCOUNT_WRITER(DATA_DEVICE *device, const CIPHER_KEY &key) : device(device), key(key) {}

    bool text(const VOND_STRING &plain)
    {
        return device->put_client(&UTILITY_FUNCTIONS::get_encrypted_string(key, plain.c_str()));
    }
    bool text(const char *plain)
    {
        return device->put_client(&UTILITY_FUNCTIONS::get_encrypted_string(key, plain));
    }
    bool account(const FTP_SETTINGS &settings)
    {
        return text(settings.host) && text(settings.user_name) && text(settings.password)
            && text(settings.remote_path) && text(settings.league_file_name) && text(settings.url)
            && device->put_int32(settings.port) && device->put_int32(settings.mode)
            && device->put_uint8(settings.use_ftp) && device->put_uint8(settings.use_secure_connection)
            && device->put_uint8(settings.spare_switch) && end_group();
    }
    bool email(const WORLD &world)
    {
        return text(world.email_user_name) && text(world.email_password) && text(world.sender_email_address)
            && text(world.smtp_server) && text(world.sender_name) && device->put_int32(world.smtp_port)
            && device->put_uint8(world.smtp_use_ssl) && end_group();
    }
    bool mysql(const WORLD &world)
    {
        return text(world.mysql_database_name) && text(world.mysql_host) && text(world.mysql_port)
            && text(world.mysql_user) && text(world.mysql_password) && text(world.mysql_reports_url)
            && text(world.mysql_reports_path) && text(world.mysql_reports_table) && end_group();
    }
    bool end_group() { return device->put_int32(GROUP_END_MARK); }

private:
    DATA_DEVICE *device;
    const CIPHER_KEY &key;
};

bool write_account_fields(DATA_FILE *file, ACCOUNT_FILE which, const WORLD &world, const CIPHER_KEY &key)
{
    ACCOUNT_WRITER writer(file, key);
    if (!writer.text(CHECK_TEXT) || !writer.text(world.world_id))
        return false;
    if (which == ACCOUNT_FILE::GENERAL_MANAGERS)
        return writer.account(world.league_file_download) && writer.account(world.team_file_transfer);
    return writer.account(world.league_file_upload) && writer.account(world.report_upload) && writer.email(world)
        && writer.mysql(world);
}

// ---- Reading

class ACCOUNT_READER {
public:
    ACCOUNT_READER(DATA_DEVICE *device, const CIPHER_KEY &key) : device(device), key(key) {}

    // A stored text that does not decipher is damage, not an empty text:
    // only the empty text enciphers to nothing.
    bool text(VOND_STRING *plain)
    {
        VOND_STRING stored;
        if (!device->get_client(&stored))
            return false;
        const VOND_STRING &deciphered = UTILITY_FUNCTIONS::get_decrypted_string(key, stored.c_str());
        if (!stored.is_empty() && deciphered.is_empty())
            return false;
        plain->assign(deciphered);
        return true;
    }
    bool account(FTP_SETTINGS *settings)
    {
        return text(&settings->host) && text(&settings->user_name) && text(&settings->password)
            && text(&settings->remote_path) && text(&settings->league_file_name) && text(&settings->url)
            && device->get_int32(&settings->port) && device->get_int32(&settings->mode)
            && device->get_uint8(&settings->use_ftp) && device->get_uint8(&settings->use_secure_connection)
            && device->get_uint8(&settings->spare_switch) && end_group();
    }
    bool email(WORLD *world)
    {
        return text(&world->email_user_name) && text(&world->email_password)
            && text(&world->sender_email_address) && text(&world->smtp_server) && text(&world->sender_name)
            && device->get_int32(&world->smtp_port) && device->get_uint8(&world->smtp_use_ssl) && end_group();
    }
    bool mysql(WORLD *world, int32_t version)
    {
        return text(&world->mysql_database_name) && text(&world->mysql_host) && text(&world->mysql_port)
            && text(&world->mysql_user) && text(&world->mysql_password) && text(&world->mysql_reports_url)
            && (version < COMMISH_VERSION_REPORTS_PATH || text(&world->mysql_reports_path))
            && text(&world->mysql_reports_table) && end_group();
    }
    bool end_group()
    {
        int32_t mark = 0;
        return device->get_int32(&mark) && mark == GROUP_END_MARK;
    }

private:
    DATA_DEVICE *device;
    const CIPHER_KEY &key;
};

// An empty league file name is the league's own.
void fill_league_file_name(const DATABASE &database, FTP_SETTINGS *settings)
{
    if (settings->league_file_name.is_empty())
        database.get_saved_game_name(&settings->league_file_name);
}

bool read_account_groups(ACCOUNT_FILE which, int32_t version, DATABASE *database, ACCOUNT_READER *reader)
{
    WORLD *world = database->world.get();
    if (which == ACCOUNT_FILE::GENERAL_MANAGERS) {
        if (!reader->account(&world->league_file_download))
            return false;
        fill_league_file_name(*database, &world->league_file_download);
        return reader->account(&world->team_file_transfer);
    }
    if (!reader->account(&world->league_file_upload))
        return false;
    fill_league_file_name(*database, &world->league_file_upload);
    if (!reader->account(&world->report_upload) || !reader->email(world))
        return false;
    if (world->smtp_port < 1)
        world->smtp_port = DEFAULT_SMTP_PORT;
    return version < COMMISH_VERSION_MYSQL_TEXTS || reader->mysql(world, version);
}

bool read_account_file(DATA_FILE *file, ACCOUNT_FILE which, DATABASE *database, const CIPHER_KEY &key)
{
    const ACCOUNT_FILE_KIND &kind = kind_of(which);
    int32_t version = -1;
    if (!read_data_file_header(file, kind.file_name, &version, nullptr, nullptr)) {
        add_to_log_file(ACCOUNT_DATA_FILES_LOAD_TAG, "Could not read file header!");
        return false;
    }
    ACCOUNT_READER reader(file, key);
    VOND_STRING check;
    if (!reader.text(&check) || !check.equals_text(CHECK_TEXT))
        return false;
    if (version >= kind.world_id_version) {
        VOND_STRING world_id;
        if (!reader.text(&world_id))
            return false;
        if (!world_id.equals(database->world->world_id)) {
            add_to_log_file(ACCOUNT_DATA_FILES_LOAD_TAG, "Incorrect file key!");
            return false;
        }
    }
    return read_account_groups(which, version, database, &reader);
}

}   // namespace

bool active_manager_is_commissioner(const DATABASE &database)
{
    const HUMAN_MANAGER *manager = database.active_human_manager;
    if (!manager)
        return false;
    RIGHTS_CONTEXT context;
    context.settings = database.settings_file.get();
    context.world_id = database.world ? database.world->world_id.c_str() : "";
    return manager->is_commissioner(context);
}

VOND_STRING read_account_file_key(const DATABASE &database, ACCOUNT_FILE which)
{
    return account_key_text(database, kind_of(which));
}

bool save_accounts_data(DATABASE *database, ACCOUNT_FILE which)
{
    if (!database || !database->world || !active_manager_is_commissioner(*database))
        return false;
    const ACCOUNT_FILE_KIND &kind = kind_of(which);
    if (!database->settings_folder)
        return false;
    const FOLDER &folder = *database->settings_folder;
    const CIPHER_KEY key = account_file_key(*database, kind);
    // Written whole beside the old file before it takes the old one's place.
    const std::string part_name = unused_name_beside(folder, kind.file_name);
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, part_name.c_str(), DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    if (!file) {
        folder.delete_file(part_name.c_str());   // an open whose first byte failed leaves the file made
        return false;
    }
    if (!write_data_file_header(file.get(), kind.file_name, kind.version, 0, &database->world->current_date)) {
        finish_record_file(file, false);
        folder.delete_file(part_name.c_str());
        add_to_log_file(ACCOUNT_DATA_FILES_SAVE_TAG, "Could not write file header!");
        return false;
    }
    const bool written = write_account_fields(file.get(), which, *database->world, key);
    const bool on_disk = finish_record_file(file, written);
    const std::string real_name = folder.existing_name(kind.file_name);
    if (!on_disk || !folder.move_file(part_name.c_str(), folder, real_name.c_str())) {
        folder.delete_file(part_name.c_str());
        return false;
    }
    sync_folder(folder);
    return true;
}

bool load_accounts_data_file(DATABASE *database, ACCOUNT_FILE which)
{
    if (!database || !database->world)
        return false;
    const bool is_commissioner = active_manager_is_commissioner(*database);
    if (!is_commissioner && (which == ACCOUNT_FILE::COMMISSIONER || database->world->online_world_registered))
        return true;
    const ACCOUNT_FILE_KIND &kind = kind_of(which);
    if (!database->settings_folder || !database->settings_folder->file_exists(kind.file_name))
        return true;
    const CIPHER_KEY key = account_file_key(*database, kind);
    std::unique_ptr<DATA_FILE> file =
        open_data_file(*database->settings_folder, kind.file_name, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return true;
    if (file->size() == 0) {
        add_to_log_file(ACCOUNT_DATA_FILES_LOAD_TAG,
                        "Could not load file. It exists but does not contain any data (file size = 0 bytes).");
        file->close();
        return true;
    }
    const bool read = read_account_file(file.get(), which, database, key);
    file->close();
    return read;
}

void load_accounts_data(DATABASE *database)
{
    if (load_accounts_data_file(database, ACCOUNT_FILE::COMMISSIONER)) {
        add_to_log_file(ACCOUNT_DATA_FILES_LOAD_TAG, "Successfully loaded commish accounts data");
    } else {
        add_to_log_file(ACCOUNT_DATA_FILES_LOAD_TAG, "Could not load commish accounts data");
        error_msgbox("Could not load the commish accounts data file! You might need to delete the file. It's in "
                     "the league folder/settings.");
    }
    if (load_accounts_data_file(database, ACCOUNT_FILE::GENERAL_MANAGERS)) {
        add_to_log_file(ACCOUNT_DATA_FILES_LOAD_TAG, "Successfully loaded GM accounts data");
    } else {
        add_to_log_file(ACCOUNT_DATA_FILES_LOAD_TAG, "Could not load GM accounts data");
        error_msgbox("Could not load the GM accounts data file! You might need to delete the file. It's in the "
                     "league folder/settings.");
    }
}
