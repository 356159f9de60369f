// account_data_files_test.cpp - the online league's account files: what the
// commissioner saves comes back under the same key and world, a wrong key
// or another world reads nothing, older files read what they hold, only
// those who may hold a file read it, and a failed save keeps the old file.
#include "model/world/account_data_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/saved_league.h"
#include "utilities/program_log.h"

namespace {

// Derives the texts from the tag, so that no two accounts share a value and a mix-up between them
// shows. Passwords end in "-secret", the word the first test looks for in the files' bytes.
void fill_account(FTP_SETTINGS *account, const std::string &tag, int32_t port)
{
    account->host.set((tag + ".host.invalid").c_str());
    account->user_name.set((tag + "-user").c_str());
    account->password.set((tag + "-secret").c_str());
    account->remote_path.set(("/" + tag + "/").c_str());
    account->league_file_name.set((tag + "-file").c_str());
    account->url.set(("http://" + tag + ".invalid/").c_str());
    account->port = port;
    account->mode = FTP_SETTINGS::MODE_PASSIVE;
    account->use_ftp = 0;
    account->use_secure_connection = 1;
    // Neither 0 nor 1, so a load that turned the byte into a plain yes or no would be noticed.
    account->spare_switch = 7;
}

// Gives seven entries: the six texts, then port, mode and the three switches joined into one,
// which for the download account ends in "/017". Tests find fields by index, so the number and
// order of entries matter.
std::vector<std::string> account_fields(const FTP_SETTINGS &account)
{
    return {account.host.c_str(),
            account.user_name.c_str(),
            account.password.c_str(),
            account.remote_path.c_str(),
            account.league_file_name.c_str(),
            account.url.c_str(),
            std::to_string(account.port) + "/" + std::to_string(account.mode) + "/" + std::to_string(account.use_ftp)
                + std::to_string(account.use_secure_connection) + std::to_string(account.spare_switch)};
}

// The MySQL report texts in their stored order.
std::vector<VOND_STRING *> mysql_texts(WORLD &world)
{
    return {&world.mysql_database_name, &world.mysql_host,        &world.mysql_port,
            &world.mysql_user,          &world.mysql_password,    &world.mysql_reports_url,
            &world.mysql_reports_path,  &world.mysql_reports_table};
}

// Every field the two files hold, as text.
std::vector<std::string> all_fields(WORLD &world)
{
    // The list has 42 entries: four accounts of seven (0 to 27), five e-mail texts, one entry for
    // the SMTP port and switch (33), and eight MySQL texts (34 to 41). The download and team
    // accounts belong to the managers' file, the rest, from 14 on, to the commissioner's.
    std::vector<std::string> fields;
    for (const FTP_SETTINGS *account :
         {&world.league_file_download, &world.team_file_transfer, &world.league_file_upload, &world.report_upload})
        for (const std::string &field : account_fields(*account))
            fields.push_back(field);
    for (const VOND_STRING *text : {&world.email_user_name, &world.email_password, &world.sender_email_address,
                                    &world.smtp_server, &world.sender_name})
        fields.emplace_back(text->c_str());
    fields.push_back(std::to_string(world.smtp_port) + "/" + std::to_string(world.smtp_use_ssl));
    for (const VOND_STRING *text : mysql_texts(world))
        fields.emplace_back(text->c_str());
    return fields;
}

void fill_all_fields(WORLD &world)
{
    fill_account(&world.league_file_download, "download", 2101);
    fill_account(&world.team_file_transfer, "teams", 2102);
    fill_account(&world.league_file_upload, "upload", 2103);
    fill_account(&world.report_upload, "reports", 2104);
    world.email_user_name.set("mail-user");
    world.email_password.set("mail-secret");
    world.sender_email_address.set("commish@league.invalid");
    world.smtp_server.set("smtp.league.invalid");
    world.sender_name.set("The Commish");
    // Differs from 25, the port a stored 0 turns into, so the two can't be confused.
    world.smtp_port = 587;
    world.smtp_use_ssl = 1;
    // Numbers the texts from mysql-1 to mysql-8, so the seventh, the reports path, holds
    // "mysql-7".
    int n = 0;
    for (VOND_STRING *text : mysql_texts(world))
        text->set(("mysql-" + std::to_string(++n)).c_str());
}

// Starts as a commissioner in an online league with all account fields filled, the state in which
// both files may be written. Tests then take away one of these conditions at a time.
class AccountDataFilesTest : public SavedLeagueFixture {
protected:
    AccountDataFilesTest()
    {
        manager = league.human_managers.get(0);
        league.active_human_manager = manager;
        // Comes after the active manager is set and before the tests save, as a manager without
        // the commissioner's rights is refused the save.
        EXPECT_TRUE(manager->set_rights_code(true, rights_context()));
        league.world->online_league = 1;
        fill_all_fields(*league.world);
    }

    // Borrows the settings file and the world id's text from the league. Since forget_accounts
    // destroys the world, a context must be built anew for each use and not kept.
    RIGHTS_CONTEXT rights_context() const
    {
        RIGHTS_CONTEXT context;
        context.settings = league.settings_file.get();
        context.world_id = league.world->world_id.c_str();
        return context;
    }
    std::string settings_path(const char *name) const { return league.settings_folder->native_path(name); }
    // The world as a new load has it: defaults, but the same id.
    void forget_accounts()
    {
        // Copied by value, because the old world and its id are destroyed by the assignment below.
        const VOND_STRING world_id = league.world->world_id;
        league.world = std::make_unique<WORLD>(&league);
        league.world->world_id = world_id;
        // A new world doesn't carry the switch over, so it is set again before the load.
        league.world->online_league = 1;
    }
    std::string setting(const char *key) const
    {
        VOND_STRING value;
        league.settings_file->read_string(key, &value);
        return value.c_str();
    }
    // Looks just at text logged from the given position on, so messages from earlier steps don't
    // count.
    bool log_holds(int32_t from, const char *text) const
    {
        return get_pending_log_text().substring(from).find_text(text) != -1;
    }

    // Borrowed from the league's list of managers; the fixture doesn't free it.
    HUMAN_MANAGER *manager = nullptr;
};

// Writes a commissioner file of an older version by hand: no world id, and
// the MySQL texts as that version held them.
void write_old_commish_file(const FOLDER &folder, int32_t version, WORLD &world)
{
    // The key is the commissioner's default with the suffix joined on. It matches what a load uses
    // while no key of its own is set.
    const CIPHER_KEY key = cipher_key_setting(ACCOUNTS_DEFAULT_KEY_COMMISH_SETTING)
                               .joined(cipher_key_setting(ACCOUNTS_KEY_SUFFIX_SETTING));
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, COMMISH_ACCOUNT_FILE_NAME, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    // A failed check here ends this helper but not the test that called it; the test notices at
    // its own check of the load.
    ASSERT_TRUE(file);
    const auto text = [&](const VOND_STRING &plain) {
        file->put_client(&UTILITY_FUNCTIONS::get_encrypted_string(key, plain.c_str()));
    };
    // The fields go out without names or marks, so their order and widths have to match what the
    // load reads: six texts, two 32-bit numbers, three bytes and a closing number.
    const auto account = [&](const FTP_SETTINGS &settings) {
        for (const VOND_STRING *field : {&settings.host, &settings.user_name, &settings.password, &settings.remote_path,
                                         &settings.league_file_name, &settings.url})
            text(*field);
        file->put_int32(settings.port);
        file->put_int32(settings.mode);
        file->put_uint8(settings.use_ftp);
        file->put_uint8(settings.use_secure_connection);
        file->put_uint8(settings.spare_switch);
        file->put_int32(1234);
    };
    write_data_file_header(file.get(), COMMISH_ACCOUNT_FILE_NAME, version, 0);
    text(VOND_STRING("KVAC"));
    account(world.league_file_upload);
    account(world.report_upload);
    for (const VOND_STRING *field : {&world.email_user_name, &world.email_password, &world.sender_email_address,
                                     &world.smtp_server, &world.sender_name})
        text(*field);
    file->put_int32(world.smtp_port);
    file->put_uint8(world.smtp_use_ssl);
    file->put_int32(1234);
    // Version 1 ends with the e-mail group. Version 2 adds the MySQL texts without the reports
    // path, seven of them, and version 3 has all eight.
    if (version >= 2) {
        for (VOND_STRING *field : mysql_texts(world))
            if (version >= 3 || field != &world.mysql_reports_path)
                text(*field);
        file->put_int32(1234);
    }
    ASSERT_TRUE(finish_record_file(file, true));
}

}   // namespace

TEST_F(AccountDataFilesTest, TheSaveWritesBothFilesThatLoadBackUnderTheDefaultKeys)
{
    // An offline league saves without writing the managers' file, which also shows that the file
    // checked later comes from the second save.
    league.world->online_league = 0;
    ASSERT_TRUE(league.save_database(false));
    EXPECT_FALSE(league.settings_folder->file_exists(GMS_ACCOUNT_FILE_NAME));

    league.world->online_league = 1;
    const std::vector<std::string> saved = all_fields(*league.world);
    ASSERT_TRUE(league.save_database(false));
    // The test sets no keys itself; after the save both settings hold the default ones.
    EXPECT_EQ(setting(GMS_ACCOUNT_KEY_SETTING), cipher_key_setting(ACCOUNTS_DEFAULT_KEY_GMS_SETTING).text());
    EXPECT_EQ(setting(COMMISH_ACCOUNT_KEY_SETTING), cipher_key_setting(ACCOUNTS_DEFAULT_KEY_COMMISH_SETTING).text());
    for (const char *name : {GMS_ACCOUNT_FILE_NAME, COMMISH_ACCOUNT_FILE_NAME}) {
        const std::string bytes = file_text(settings_path(name));
        // More than a header's worth of bytes, so the file has contents and the search for
        // "secret" below means something.
        EXPECT_GT(bytes.size(), static_cast<size_t>(RECORD_FILE_HEADER_SIZE)) << name;
        EXPECT_EQ(bytes.find("secret"), std::string::npos) << name;   // nothing in clear
    }

    forget_accounts();
    // Makes sure the fields really were lost. Otherwise a load that did nothing would pass the
    // last comparison.
    ASSERT_NE(all_fields(*league.world), saved);
    EXPECT_TRUE(load_accounts_data_file(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
    EXPECT_TRUE(load_accounts_data_file(&league, ACCOUNT_FILE::COMMISSIONER));
    EXPECT_EQ(all_fields(*league.world), saved);
}

TEST_F(AccountDataFilesTest, AWrongKeyReadsNothingAndAnotherWorldIsNamed)
{
    ASSERT_TRUE(save_accounts_data(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
    // The test reads the log, so logging must be on; the former state is put back at the end. The
    // checks in between don't leave the test early, so that last line is reached.
    const bool was_logging = is_logging_on();
    set_logging_switch(true);

    league.settings_file->write(GMS_ACCOUNT_KEY_SETTING, "  another key  ");
    forget_accounts();
    // Taken from the new world, so the comparisons after each failed load prove that not a single
    // field was touched.
    const std::vector<std::string> defaults = all_fields(*league.world);
    int32_t start = get_pending_log_text().length();
    EXPECT_FALSE(load_accounts_data_file(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
    // With a wrong key the load fails without this message, which is kept for a file whose key
    // fits but whose world doesn't.
    EXPECT_FALSE(log_holds(start, "Incorrect file key!"));
    EXPECT_EQ(all_fields(*league.world), defaults);

    league.settings_file->write(GMS_ACCOUNT_KEY_SETTING, "");
    // The file on disk was saved under the former id, so now the world differs and no longer the
    // key.
    league.world->world_id.set("another world");
    // Moved up to the present end of the log, so the search covers the second load alone.
    start = get_pending_log_text().length();
    EXPECT_FALSE(load_accounts_data_file(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
    EXPECT_TRUE(log_holds(start, "Incorrect file key!"));
    EXPECT_EQ(all_fields(*league.world), defaults);
    set_logging_switch(was_logging);
}

TEST_F(AccountDataFilesTest, OlderCommissionerFilesReadWhatTheyHold)
{
    const std::vector<std::string> written = all_fields(*league.world);
    struct CASE {
        int32_t version;
        // Version 2 reads seven texts, but not the first seven: the gap is at index 6 and the
        // eighth is read.
        size_t mysql_texts_read;   // of the eight, in order; v2 lacks the seventh
    };
    for (const CASE &old : {CASE{1, 0}, CASE{2, 7}, CASE{3, 8}}) {
        SCOPED_TRACE(old.version);
        // The turn before left a world with loaded and "kept" values, so the fields are filled
        // again before the old file is written from them.
        fill_all_fields(*league.world);
        write_old_commish_file(*league.settings_folder, old.version, *league.world);
        forget_accounts();
        // Marks the texts before the load. "kept" equals none of mysql-1 to mysql-8, so a text
        // that still has it was not read from the file.
        for (VOND_STRING *text : mysql_texts(*league.world))
            text->set("kept");
        ASSERT_TRUE(load_accounts_data_file(&league, ACCOUNT_FILE::COMMISSIONER));
        const std::vector<std::string> loaded = all_fields(*league.world);
        // 42 entries less 8 gives 34. The comparison below runs from 14 to 33, leaving out the two
        // accounts of the managers' file, which isn't loaded here.
        const size_t first_mysql = loaded.size() - 8;
        // The upload, report and e-mail groups always.
        EXPECT_TRUE(std::equal(loaded.begin() + 14, loaded.begin() + first_mysql, written.begin() + 14));
        // Adds 1 for each text that equals the written one, so version 1 gives 0, version 2 gives
        // 7 and version 3 gives 8.
        size_t read = 0;
        for (size_t i = 0; i < 8; ++i)
            read += loaded[first_mysql + i] == written[first_mysql + i];
        EXPECT_EQ(read, old.mysql_texts_read);
        if (old.version == 2) {
            EXPECT_EQ(loaded[first_mysql + 6], "kept");
        }
    }
}

TEST_F(AccountDataFilesTest, EmptyLeagueFileNamesAndPortZeroTakeTheirDefaults)
{
    league.world->league_file_download.league_file_name.set("");
    league.world->league_file_upload.league_file_name.set("");
    league.world->team_file_transfer.league_file_name.set("");
    league.world->smtp_port = 0;
    ASSERT_TRUE(save_accounts_data(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
    ASSERT_TRUE(save_accounts_data(&league, ACCOUNT_FILE::COMMISSIONER));
    forget_accounts();
    ASSERT_TRUE(load_accounts_data_file(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
    ASSERT_TRUE(load_accounts_data_file(&league, ACCOUNT_FILE::COMMISSIONER));
    VOND_STRING folder_name;
    league.get_saved_game_name(&folder_name);
    // The first account in each file falls back to the saved game's name, the download in one and
    // the upload in the other.
    EXPECT_STREQ(league.world->league_file_download.league_file_name.c_str(), folder_name.c_str());
    EXPECT_STREQ(league.world->league_file_upload.league_file_name.c_str(), folder_name.c_str());
    EXPECT_STREQ(league.world->team_file_transfer.league_file_name.c_str(), "");   // not the first group
    // The port was saved as 0, and the load puts the usual SMTP port in its place.
    EXPECT_EQ(league.world->smtp_port, 25);
}

TEST_F(AccountDataFilesTest, OnlyThoseWhoMayHoldAFileReadOrWriteIt)
{
    ASSERT_TRUE(save_accounts_data(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
    ASSERT_TRUE(save_accounts_data(&league, ACCOUNT_FILE::COMMISSIONER));
    // Has to be taken while the fields are filled, since each case below starts from a new world.
    const std::vector<std::string> saved = all_fields(*league.world);
    // From here on the manager is no commissioner. Both files were written before, so the loads
    // below find something they could read.
    ASSERT_TRUE(manager->set_rights_code(false, rights_context()));
    // The rights are checked on saving too, and the refusal is reported as false.
    EXPECT_FALSE(save_accounts_data(&league, ACCOUNT_FILE::GENERAL_MANAGERS));

    struct CASE {
        const char *name;
        uint8_t registered;
        bool reads_gms_file;
    };
    for (const CASE &reader : {CASE{"offline world", 0, true}, CASE{"registered world", 1, false}}) {
        SCOPED_TRACE(reader.name);
        forget_accounts();
        // Set after forget_accounts, which would replace it along with the world.
        league.world->online_world_registered = reader.registered;
        const std::vector<std::string> defaults = all_fields(*league.world);
        // Returns true in both cases, even where the file is passed over. Whether it was read
        // shows just in the fields compared below.
        EXPECT_TRUE(load_accounts_data_file(&league, ACCOUNT_FILE::GENERAL_MANAGERS));
        EXPECT_TRUE(load_accounts_data_file(&league, ACCOUNT_FILE::COMMISSIONER));   // never read
        const std::vector<std::string> loaded = all_fields(*league.world);
        // Entry 0 is the download host, the first field of the managers' file:
        // "download.host.invalid" if it was read, the default if not.
        EXPECT_EQ(loaded[0], reader.reads_gms_file ? saved[0] : defaults[0]);
        EXPECT_EQ(loaded[14], defaults[14]);   // the commissioner's upload host
    }
}

TEST_F(AccountDataFilesTest, AFailedSaveKeepsTheFileSavedBefore)
{
    ASSERT_TRUE(save_accounts_data(&league, ACCOUNT_FILE::COMMISSIONER));
    // Holds the names and bytes of the whole folder, so the test can both restore it and notice
    // any file left over.
    const FOLDER_SNAPSHOT before = snapshot_folder(league.settings_folder->native_path());
    // Makes the new contents differ from the old, so a failed save that had replaced the file
    // would show up in the comparison.
    league.world->report_upload.password.set("changed");
    check_each_file_fault(
        [&] {
            // Puts the folder back to the snapshot: files that weren't there are removed, then the
            // old bytes are written again. The loop runs over a fresh snapshot, so removing files
            // doesn't disturb it.
            for (const auto &[name, bytes] : snapshot_folder(league.settings_folder->native_path()))
                if (!before.count(name))
                    std::remove(settings_path(name.c_str()).c_str());
            for (const auto &[name, bytes] : before)
                write_file_text(settings_path(name.c_str()), bytes);
        },
        [&] { return save_accounts_data(&league, ACCOUNT_FILE::COMMISSIONER); },
        [&](bool ok, const FILE_FAULT &fault) {
            const FOLDER_SNAPSHOT after = snapshot_folder(league.settings_folder->native_path());
            // Checked after a successful save as well, since that too must leave just the files
            // that were there before.
            EXPECT_EQ(after.size(), before.size()) << describe_file_fault(fault);   // no part file left
            if (!ok) {
                // Applies to failed saves alone: a save that succeeds stores the changed password,
                // so its bytes may differ.
                EXPECT_EQ(after, before) << describe_file_fault(fault);
            }
        });
}
