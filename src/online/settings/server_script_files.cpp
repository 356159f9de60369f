// server_script_files.cpp - the server scripts of the MySQL report method.
#include "online/settings/server_script_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/settings/online_settings_fields.h"
#include "platform/file_ops.h"
#include "platform/folder.h"

// Turns the form's eight values into three files in the league's temp folder, working from the
// files in the online_scripts folder. create_server_script_files drives it: it empties temp, reads
// the first template, normalises the values and keeps them in the world, fills the tokens of two
// templates with text escaped for the place it lands in, and copies the third file unchanged.
// Rows, tokens and world fields are matched by index alone, so the order here, in store_values and
// in the two ROW_ constants must agree. The first failure ends the work and leaves the files
// written so far in temp.
const char *const SERVER_SCRIPT_TOKENS[SERVER_SCRIPT_ROW_COUNT] = {
    "[%DB_NAME]",     "[%DB_TABLE_NAME]", "[%DB_HOSTNAME]", "[%DB_PORT]",
    "[%DB_USERNAME]", "[%DB_PASSWORD]",   "[%REPORTS_URL]", "[%REPORTS_URL_PATH]",
};

namespace {

constexpr int ROW_REPORTS_URL = 6, ROW_REPORTS_PATH = 7;

std::string trimmed_value(const std::string &text)
{
    // A text of blanks has no first character to keep, and the early return keeps npos out of the
    // length below. For " my db " the first kept index is 1 and the last is 5, so 5 - 1 + 1 = 5
    // characters are taken.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool read_script_file(const FOLDER &folder, const char *name, std::string *text)
{
    std::ifstream file(folder.native_path(name), std::ios::binary);
    if (!file)
        return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    *text = bytes.str();
    return !file.bad();
}

// Owner-only: dbconfig.php holds the database password in clear.
bool write_private_file(const FOLDER &folder, const char *name, const std::string &text)
{
    const std::string path = folder.native_path(name);
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    // The mode given to open counts only for a file it creates; one that already exists keeps its
    // old mode, so the mode is set again before the first byte is written.
    bool is_written = ::fchmod(descriptor, 0600) == 0;
    size_t done = 0;
    while (is_written && done < text.size()) {
        // write may take fewer bytes than it was offered, so the loop goes on from done until the
        // whole text is out.
        const ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count <= 0)
            is_written = false;
        else
            done += size_t(count);
    }
    // close stands first in the condition so that the descriptor is released after a failed write
    // too; an error it reports also counts as a failed write.
    return ::close(descriptor) == 0 && is_written;
}

void delete_folder_files(const FOLDER &folder)
{
    std::vector<FOLDER_ITEM> files;
    list_folder_entries(folder, &files, false, nullptr, MATCH_ENDS_WITH, true);
    for (const FOLDER_ITEM &file : files)
        folder.delete_file(file.name.c_str());
}

void store_values(WORLD *world, const SERVER_SCRIPT_VALUES &typed, SERVER_SCRIPT_VALUES *stored)
{
    // Rows 0 to 5 are only trimmed; the two address rows get their own normal forms instead.
    for (int row = 0; row < ROW_REPORTS_URL; ++row)
        (*stored)[size_t(row)] = trimmed_value(typed[size_t(row)]);
    (*stored)[ROW_REPORTS_URL] = normalise_reports_url(typed[ROW_REPORTS_URL].c_str());
    (*stored)[ROW_REPORTS_PATH] = normalise_reports_path(typed[ROW_REPORTS_PATH].c_str());
    VOND_STRING *const fields[SERVER_SCRIPT_ROW_COUNT] = {
        &world->mysql_database_name, &world->mysql_reports_table, &world->mysql_host,
        &world->mysql_port,          &world->mysql_user,          &world->mysql_password,
        &world->mysql_reports_url,   &world->mysql_reports_path,
    };
    for (int row = 0; row < SERVER_SCRIPT_ROW_COUNT; ++row)
        fields[row]->set((*stored)[size_t(row)].c_str());
}

// Control characters dropped: a line break in a value would start a
// directive of its own in .htaccess.
std::string without_control_characters(const std::string &text)
{
    std::string kept;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            kept += c;
    return kept;
}

// One argument of an Apache directive: quoted, so a blank stays inside it,
// with its quotes and backslashes escaped.
std::string apache_quoted_argument(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : without_control_characters(text)) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

bool fail(std::string *error_text, const char *text)
{
    if (error_text)
        *error_text = text;
    return false;
}

}  // namespace

// Backslash and single quote are the two characters PHP treats specially inside such a literal, so
// it's becomes it\'s. The enclosing quotes are not added here.
std::string php_single_quoted_body(const std::string &text)
{
    std::string body;
    for (const char c : text) {
        if (c == '\\' || c == '\'')
            body += '\\';
        body += c;
    }
    return body;
}

void replace_every_token(std::string *text, const char *token, const std::string &replacement)
{
    // An empty token would be found at every position and the loop would never end.
    const std::string wanted = token;
    if (wanted.empty())
        return;
    size_t position = 0;
    while ((position = text->find(wanted, position)) != std::string::npos) {
        text->replace(position, wanted.size(), replacement);
        // Stepping over the inserted text keeps it from being searched again: replacing a by aa
        // turns aba into aabaa and then stops.
        position += replacement.size();
    }
}

bool create_server_script_files(DATABASE *database, const SERVER_SCRIPT_VALUES &values, std::string *error_text)
{
    if (!database || !database->world || !database->temp_folder)
        return fail(error_text, "Could not open folder temp");
    const FOLDER &temp = *database->temp_folder;
    delete_folder_files(temp);
    FOLDER scripts;
    if (!scripts.set_path("$MYCUSTDATA") || !scripts.enter_subfolder("online_scripts", false))
        return fail(error_text, "Could not open folder online_scripts");
    std::string config;
    if (!read_script_file(scripts, "dbconfig.php", &config))
        return fail(error_text, "Could not read file dbconfig.php");
    // The world is changed only after dbconfig.php could be read. From here on the new values stay
    // in the world even when a later file fails.
    SERVER_SCRIPT_VALUES stored;
    store_values(database->world.get(), values, &stored);
    save_accounts_data(database, ACCOUNT_FILE::COMMISSIONER);
    for (int row = 0; row < SERVER_SCRIPT_ROW_COUNT; ++row)
        replace_every_token(&config, SERVER_SCRIPT_TOKENS[row], php_single_quoted_body(stored[size_t(row)]));
    if (!write_private_file(temp, "dbconfig.php", config))
        return fail(error_text, "Could not write file dbconfig.php");

    std::string access;
    if (!read_script_file(scripts, "htaccess.txt", &access))
        return fail(error_text, "Could not read file .htaccess");
    // The address goes in without quotes, unlike the path, so a blank would split it into two
    // arguments: "my site/" becomes "my%20site/".
    std::string spaced_url = without_control_characters(stored[ROW_REPORTS_URL]);
    replace_every_token(&spaced_url, " ", "%20");
    replace_every_token(&access, SERVER_SCRIPT_TOKENS[ROW_REPORTS_PATH], apache_quoted_argument(stored[ROW_REPORTS_PATH]));
    replace_every_token(&access, SERVER_SCRIPT_TOKENS[ROW_REPORTS_URL], spaced_url);
    if (!write_private_file(temp, "htaccess", access))
        return fail(error_text, "Could not write file .htaccess");

    std::string index;
    if (!read_script_file(scripts, "index.php", &index) || !write_private_file(temp, "index.php", index))
        return fail(error_text, "Could not copy file index.php");
    // The dotted name is given last, once the other two files are in place.
    if (!temp.move_file("htaccess", temp, ".htaccess"))
        return fail(error_text, "Could not write file .htaccess");
    return true;
}
