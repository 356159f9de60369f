// addon_catalogue.cpp - the servers, the catalogue, "addons.xml" and the
// lists fetched from the servers. Lists are outside data: bounded in size
// and read by the XML parser, whose records only ever become texts.
#include "online/addons/addon_catalogue.h"

#include <strings.h>

#include <cstring>

#include "app/app_state.h"
#include "app/replaced_file.h"
#include "model/world/database.h"
#include "online/http/http_progress.h"
#include "platform/config_file.h"
#include "platform/data_device.h"
#include "platform/file_ops.h"
#include "platform/platform_clock.h"
#include "platform/text_encoding.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/xml_parse_error.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Keeps the list of add-on servers and files in memory, in step with a local XML file and with
// lists fetched over HTTP. A fetched list goes to a temporary file, through the parser and into
// add_server and add_addon_file, which drop incomplete records and merge duplicates. Since a list
// may name further servers, a reload works in passes until no unvisited server is left or time
// runs out. The downloaded and installed flags are not part of the XML; they are worked out from
// the downloads folder and a settings file. The servers_dirty flag tracks changes since the local
// list was last loaded or saved.
constexpr const char *ADDONS_LOG_TAG = "ADDONS";

bool same_addon_text(const VOND_STRING &a, const VOND_STRING &b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool addon_name_ends_with(const std::string &text, const char *ending)
{
    const size_t length = std::strlen(ending);
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, ending) == 0;
}

// Blanks inside the text stay; null and all-blank texts both give an empty string.
std::string addon_trimmed(const char *text)
{
    std::string value = text ? text : "";
    const char *blanks = " \t\r\n";
    const size_t first = value.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return value.substr(first, value.find_last_not_of(blanks) - first + 1);
}

// An attribute value in the file's declared ISO-8859-1: the five XML
// characters as entities (as html_escape_text gives them), a character
// beyond Latin-1 (a run of the program's text) and a line break or tab as
// a character reference, and the control characters XML cannot hold left
// out, so that any text a list brought in is written as a file that reads.
std::string addon_attribute(const char *name, const VOND_STRING &value)
{
    std::string text = std::string(" ") + name + "=\"";
    // Escaping comes first, so the ampersands of the character references added below are not
    // escaped again. Code point 0x20AC, for example, is written as "&#8364;".
    for_each_internal_character(html_escape_text(value.c_str()), [&](uint32_t code_point) {
        const bool is_latin1 = (code_point >= 0x20 && code_point <= 0x7E) || (code_point >= 0xA0 && code_point <= 0xFF);
        const bool is_break = code_point == '\t' || code_point == '\n' || code_point == '\r';
        const bool is_unwritable = (code_point < 0x20 && !is_break) || (code_point >= 0xD800 && code_point <= 0xDFFF);
        // One byte per character, matching the ISO-8859-1 declaration that format_addons_list and
        // default_addons_list put at the top.
        if (is_latin1)
            text += char(code_point);
        else if (!is_unwritable)
            text += "&#" + std::to_string(code_point) + ";";
    });
    return text + "\"";
}

bool write_addon_list_text(const FOLDER &folder, const char *name, const std::string &text)
{
    return write_replacing_file(folder, name, [&](DATA_DEVICE *device) {
        // An empty text counts as written without calling the device.
        return text.empty() || device->write_exact(text.data(), int32_t(text.size()));
    });
}

// Attributes alternate name and value and end at a null name, hence the step of two. The first
// match wins, and a missing attribute reads as an empty text, so callers need no null check.
const char *addon_attribute_value(const char **attributes, const char *name)
{
    for (const char **at = attributes; at && at[0]; at += 2)
        if (strcasecmp(at[0], name) == 0)
            return at[1] ? at[1] : "";
    return "";
}

}   // namespace

void set_addon_archive_kind(ADDON_FILE *file)
{
    const std::string name = file->name.c_str();
    // Both fields are reset first, so a name that is no archive leaves no values from an earlier
    // call.
    file->archive_base = "";
    file->gzip = false;
    // Tested before the last dot is looked at, which would only show "gz". Requiring 8 characters
    // leaves at least one for the base: "kit.tar.gz" has 10, and dropping 7 gives "kit".
    if (name.size() >= 8 && addon_name_ends_with(name, ".tar.gz")) {
        file->archive_base = name.substr(0, name.size() - 7).c_str();
        file->gzip = true;
        return;
    }
    const size_t dot = name.rfind('.');
    // A name without a dot is no archive and keeps the empty base.
    if (dot == std::string::npos)
        return;
    const std::string extension = name.substr(dot + 1);
    if (strcasecmp(extension.c_str(), "tar") == 0) {
        file->archive_base = name.substr(0, dot).c_str();
    } else if (strcasecmp(extension.c_str(), "tgz") == 0) {
        file->archive_base = name.substr(0, dot).c_str();
        file->gzip = true;
    }
}

// Joins host and path with one slash between them: the path loses one leading slash and the host
// gains a trailing one if it has none. A host that already contains "//" keeps its own scheme.
std::string addon_server_address(const char *host, const char *path)
{
    std::string address = host ? host : "";
    if (address.find("//") == std::string::npos)
        address = "http://" + address;
    std::string rest = path ? path : "";
    if (!rest.empty() && rest[0] == '/')
        rest.erase(0, 1);
    if (address.empty() || address.back() != '/')
        address += "/";
    return address + rest;
}

// Gives the name a file has in the downloads folder, or an empty text if it cannot be a single
// name there. "/kit.tar" becomes "kit.tar", but "a/kit.tar" and ".." are refused. Callers must
// treat the empty result as no file.
std::string addon_local_name(const ADDON_FILE &file)
{
    std::string name = file.name.c_str();
    if (!name.empty() && name[0] == '/')
        name.erase(0, 1);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos
        || name.find('\\') != std::string::npos)
        return "";
    return name;
}

// Decides whether installed_key ties the add-on to the loaded league; a null target does not.
bool is_league_addon_target(const char *target)
{
    for (const char *league_target : {"$leaguedata", "$leagueimage", "$leagueimages"})
        if (target && strcasecmp(target, league_target) == 0)
            return true;
    return false;
}

// The attribute names must match those ADDONS_PARSER::start_tag reads, or values are lost on the
// next load. Servers are written before files because add_addon_file can only mark servers that
// are already in the list.
std::string format_addons_list(const std::vector<std::unique_ptr<ADDON_SERVER>> &servers,
                               const std::vector<std::unique_ptr<ADDON_FILE>> &files)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<ADDONS>\n\t<SERVERS>\n";
    for (const auto &server : servers)
        text += "\t\t<SERVER" + addon_attribute("unique_name", server->unique_name) + addon_attribute("host", server->host)
                + addon_attribute("add_ons_info", server->add_ons_info) + "/>\n";
    text += "\t</SERVERS>\n\t<FILES>\n";
    for (const auto &file : files)
        text += "\t\t<FILE" + addon_attribute("title", file->title) + addon_attribute("description", file->description)
                + addon_attribute("category", file->category) + addon_attribute("host", file->host)
                + addon_attribute("path", file->path) + addon_attribute("name", file->name) + addon_attribute("target", file->target)
                + addon_attribute("target2", file->target2) + addon_attribute("forumlink", file->forumlink) + "/>\n";
    return text + "\t</FILES>\n</ADDONS>\n";
}

// The starting list holds one server and no files. A null or empty host still gives well-formed
// XML, but add_server then refuses the record and the list stays empty.
std::string default_addons_list(const char *host)
{
    ADDON_SERVER server;
    server.unique_name = DEFAULT_ADDON_SERVER_NAME;
    server.host = host ? host : "";
    server.add_ons_info = "kvrn/addons/kvrn13.xml";
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ADDONS>\t<SERVERS>\t\t<SERVER"
           + addon_attribute("unique_name", server.unique_name) + addon_attribute("host", server.host)
           + addon_attribute("add_ons_info", server.add_ons_info) + "/>\t</SERVERS></ADDONS>";
}

// ---- The parser.

void ADDONS_PARSER::start_tag(const char *name, const char **attributes)
{
    // Only the tag name counts, not its place in the tree. Other tags, such as the enclosing
    // SERVERS and FILES, are passed over.
    if (strcasecmp(name, "SERVER") == 0) {
        ADDON_SERVER server;
        server.unique_name = addon_attribute_value(attributes, "unique_name");
        server.host = addon_attribute_value(attributes, "host");
        server.add_ons_info = addon_attribute_value(attributes, "add_ons_info");
        // A refused or duplicate record is dropped without stopping the parse, as the result is
        // not looked at.
        catalogue->add_server(server);
    } else if (strcasecmp(name, "FILE") == 0) {
        ADDON_FILE file;
        file.title = addon_attribute_value(attributes, "title");
        file.description = addon_attribute_value(attributes, "description");
        file.category = addon_attribute_value(attributes, "category");
        file.host = addon_attribute_value(attributes, "host");
        file.path = addon_attribute_value(attributes, "path");
        file.name = addon_attribute_value(attributes, "name");
        file.target = addon_attribute_value(attributes, "target");
        file.target2 = addon_attribute_value(attributes, "target2");
        file.forumlink = addon_attribute_value(attributes, "forumlink");
        catalogue->add_addon_file(file);
    }
}

void ADDONS_PARSER::parse_error(const char *message, const char *context, int32_t line)
{
    show_xml_parse_error(message, context, line);
}

// ---- The catalogue.

ADDON_CATALOGUE::ADDON_CATALOGUE(DATABASE *loaded_league) : league(loaded_league)
{
    if (!addons_folder.set_path("$MYUSERDATA", true) || !addons_folder.enter_subfolder(ADDONS_FOLDER_NAME, true)) {
        error_msgbox("ADDONS_DIALOG::download_file - could not open folder /addons");
        return;
    }
    // A copy is moved into the subfolder, so addons_folder itself stays at the parent, where the
    // XML files and the installed settings live.
    downloads = addons_folder;
    if (!downloads.enter_subfolder(ADDON_DOWNLOADS_FOLDER_NAME, true)) {
        error_msgbox("ADDONS_DIALOG::download_file - could not open folder /downloads");
        return;
    }
    installed_settings = std::make_unique<CONFIG_FILE>(addons_folder, ADDONS_INSTALLED_FILE_NAME, true);
    // Reached only when both folders opened and the settings object exists; either early return
    // above skips it.
    ready = true;
}

ADDON_CATALOGUE::~ADDON_CATALOGUE() = default;

// Rebuilds the catalogue from the local file, first writing a default list if there is none. True
// means the file was there or could be written; the result of the parse is not part of it.
bool ADDON_CATALOGUE::load_local_addons_list()
{
    clear_servers();
    // Entries whose archive is on disk survive even if the local list no longer names them.
    clear_addons_keep_downloaded();
    if (!addons_folder.file_exists(ADDONS_LIST_FILE_NAME)
        && !write_addon_list_text(addons_folder, ADDONS_LIST_FILE_NAME,
                       default_addons_list(app_state.config.get_text(ADDONS_SERVER_HOST_SETTING).c_str()))) {
        add_to_log_file("load_local_addons_list", "Error, could not write local addons.xml file.");
        clear_servers();
        // This also drops the downloaded entries kept above, so a failure leaves the catalogue
        // empty.
        files.clear();
        return false;
    }
    parse_list(addons_folder, ADDONS_LIST_FILE_NAME);
    // Kept entries that the list names again take the duplicate path of add_addon_file, which does
    // not touch their flags, so they are worked out afresh here.
    refresh_addon_states();
    servers_dirty = false;
    return true;
}

bool ADDON_CATALOGUE::parse_list(const FOLDER &folder, const char *file_name)
{
    FILE_INFO info;
    // The size is checked before the parser opens the file; a list of exactly ADDON_LIST_MAX_BYTES
    // is still accepted.
    if (!folder.get_file_info(file_name, &info) || info.size > int64_t(ADDON_LIST_MAX_BYTES)) {
        add_to_log_file(ADDONS_LOG_TAG, (std::string("The add-ons list is missing or too large: ") + file_name).c_str());
        return false;
    }
    ADDONS_PARSER parser(this);
    return parser.parse_file(folder, file_name);
}

// Suppose two servers are known and the first one's list names a third. The first pass visits two,
// the second pass visits the new one, and the third finds nothing unvisited and ends the loop.
void ADDON_CATALOGUE::reload_addons_lists()
{
    open_progress_bar_dialog("Loading add-ons lists", "Please wait...", int32_t(servers.size()));
    for (const auto &server : servers)
        server->visited = false;
    const uint64_t started = get_tick_count_ms();
    bool visited_any = true;
    while (!servers.empty() && visited_any && get_tick_count_ms() - started < ADDON_RELOAD_LIMIT_MS) {
        visited_any = false;
        // By index: a list may add servers, which the next pass visits.
        const size_t count = servers.size();
        for (size_t i = 0; i < count && i < servers.size(); ++i) {
            // The pointer stays valid while load_server_list adds servers: the vector may move its
            // unique_ptr elements, but not the objects they own.
            ADDON_SERVER *server = servers[i].get();
            if (server->visited)
                continue;
            // Time is checked between servers, so a download already running is not cut short by
            // this limit.
            if (get_tick_count_ms() - started >= ADDON_RELOAD_LIMIT_MS)
                break;
            // Set before loading, so a server whose list fails is not tried again in the next
            // pass.
            server->visited = true;
            visited_any = true;
            step_progress_bar_dialog();
            update_progress_bar_dialog(server->unique_name.c_str());
            load_server_list(server);
        }
    }
    close_progress_bar_dialog();
}

void ADDON_CATALOGUE::load_server_list(ADDON_SERVER *server)
{
    // The assignment happens after the list is parsed, so it replaces any value add_addon_file
    // gave this server's flag meanwhile.
    server->found = !server->host.is_empty() && !server->add_ons_info.is_empty()
                    && load_addons_list_from_server(server->host.c_str(), server->add_ons_info.c_str());
}

bool ADDON_CATALOGUE::load_addons_list_from_server(const char *host, const char *path)
{
    if (!host || !host[0] || !path || !path[0]) {
        add_to_log_file(ADDONS_LOG_TAG, "ADDONS_DIALOG::load_addons_list_from_server - invalid server data");
        return false;
    }
    // An old temporary file must go first: an empty reply writes nothing, and the existence check
    // further down would otherwise take the previous server's list for this one.
    if (addons_folder.file_exists(ADDONS_TEMP_FILE_NAME) && !addons_folder.delete_file(ADDONS_TEMP_FILE_NAME)) {
        add_to_log_file(ADDONS_LOG_TAG, "ADDONS_DIALOG::load_addons_list_from_server - could not delete old temp.xml");
        return false;
    }
    const std::string address = addon_server_address(host, path);
    bool is_loaded = false;
    {
        HTTP_PROGRESS client;
        client.max_download_bytes = ADDON_LIST_MAX_BYTES;
        if (!client.load_file(nullptr, address.c_str(), nullptr)) {
            add_to_log_file(ADDONS_LOG_TAG,
                            ("ADDONS_DIALOG::load_addons_list_from_server - could not load file " + address).c_str());
            return false;
        }
        const std::vector<uint8_t> &bytes = client.download_buffer;
        // An empty reply counts as loaded although no file is written.
        is_loaded = bytes.empty()
                    || write_replacing_file(addons_folder, ADDONS_TEMP_FILE_NAME, [&](DATA_DEVICE *device) {
                           return device->write_exact(bytes.data(), int32_t(bytes.size()));
                       });
        if (!is_loaded)
            add_to_log_file(ADDONS_LOG_TAG, "ADDONS_DIALOG::load_addons_list_from_server - error writing data to temp.xml");
    }
    // With an empty reply there is no file, so this returns true without parsing or marking the
    // servers as changed.
    if (!is_loaded || !addons_folder.file_exists(ADDONS_TEMP_FILE_NAME))
        return is_loaded;
    // Set before parsing, so it holds even if the parse fails partway after adding records.
    servers_dirty = true;
    return parse_list(addons_folder, ADDONS_TEMP_FILE_NAME);
}

// Splits an address at its first slash once the scheme is removed: "host/dir/list.xml" gives
// "host" and "dir/list.xml". The server itself is not added; it joins the catalogue only if the
// fetched list names it. Text without a slash is ignored.
void ADDON_CATALOGUE::add_server_from_url(const char *address)
{
    std::string text = address ? address : "";
    if (text.empty())
        return;
    // Adding 7 on the left, rather than subtracting it from the unsigned size, keeps short texts
    // from wrapping around.
    for (size_t i = 0; i + 7 <= text.size(); ++i)
        if (strncasecmp(text.c_str() + i, "http://", 7) == 0) {
            text.erase(i, 7);
            break;
        }
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return;
    load_addons_list_from_server(text.substr(0, slash).c_str(), text.substr(slash + 1).c_str());
}

// Host and list path together identify a server, ignoring case; the name only has to be unique.
// False means the record was incomplete or already known.
bool ADDON_CATALOGUE::add_server(const ADDON_SERVER &record)
{
    if (record.host.is_empty() || record.add_ons_info.is_empty())
        return false;
    const std::string base = record.unique_name.is_empty() ? "Server" : record.unique_name.c_str();
    VOND_STRING name(base.c_str());
    // After each rename the scan starts over, since the new name may clash with a server already
    // passed. If "Server" and "Server1" exist, a nameless record tries both and ends as "Server2".
    // The restart also lets a duplicate further down the list still be found.
    for (int counter = 1;; ++counter) {
        bool is_renamed = false;
        for (const auto &server : servers) {
            if (same_addon_text(server->host, record.host)
                && same_addon_text(server->add_ons_info, record.add_ons_info))
                return false;
            if (same_addon_text(server->unique_name, name)) {
                name = (base + std::to_string(counter)).c_str();
                is_renamed = true;
                break;
            }
        }
        if (!is_renamed)
            break;
    }
    auto server = std::make_unique<ADDON_SERVER>();
    server->unique_name = name;
    server->host = record.host;
    server->add_ons_info = record.add_ons_info;
    servers.push_back(std::move(server));
    return true;
}

// Host, path and trimmed name identify a file. A repeated record refreshes only the descriptive
// fields and returns false; target, target2 and the flags stay as they were.
bool ADDON_CATALOGUE::add_addon_file(const ADDON_FILE &record)
{
    const std::string name = addon_trimmed(record.name.c_str());
    if (record.host.is_empty() || name.empty())
        return false;
    for (const auto &file : files) {
        if (same_addon_text(file->host, record.host) && same_addon_text(file->path, record.path)
            && strcasecmp(file->name.c_str(), name.c_str()) == 0) {
            file->title = record.title;
            file->description = record.description;
            file->category = record.category;
            file->forumlink = record.forumlink;
            return false;
        }
    }
    auto file = std::make_unique<ADDON_FILE>(record);
    // The trimmed name must be stored before the next three calls, which all derive their results
    // from it.
    file->name = name.c_str();
    set_addon_archive_kind(file.get());
    file->downloaded = is_downloaded(*file);
    file->installed = is_installed(*file);
    for (const auto &server : servers)
        if (std::strcmp(server->host.c_str(), file->host.c_str()) == 0)
            server->found = true;
    files.push_back(std::move(file));
    return true;
}

// An index past the end counts as success, since nothing is left to remove. False is kept for the
// default server, recognised by its exact name. Later indexes shift down by one after a removal.
bool ADDON_CATALOGUE::remove_server(size_t index)
{
    if (index >= servers.size())
        return true;
    if (std::strcmp(servers[index]->unique_name.c_str(), DEFAULT_ADDON_SERVER_NAME) == 0)
        return false;
    servers.erase(servers.begin() + std::ptrdiff_t(index));
    servers_dirty = true;
    return true;
}

bool ADDON_CATALOGUE::save_addons_list()
{
    if (!write_addon_list_text(addons_folder, ADDONS_LIST_FILE_NAME, format_addons_list(servers, files))) {
        error_msgbox("Unable to open file for writing", addons_folder.native_path(ADDONS_LIST_FILE_NAME).c_str());
        return false;
    }
    // Cleared only after a successful write, so a failed save leaves the changes marked as
    // unsaved.
    servers_dirty = false;
    return true;
}

// Looks only for a file of that name in the downloads folder, so entries from different hosts that
// share a name also share this state.
bool ADDON_CATALOGUE::is_downloaded(const ADDON_FILE &file) const
{
    const std::string name = addon_local_name(file);
    return !name.empty() && downloads.file_exists(name.c_str());
}

void ADDON_CATALOGUE::refresh_addon_states()
{
    for (const auto &file : files) {
        file->downloaded = is_downloaded(*file);
        file->installed = is_installed(*file);
    }
}

// League add-ons are recorded per league: with league folder "alpha", "kit.tar" gets the key
// "alpha-kit.tar". Other targets, or no loaded league, use the plain name. Reading and marking
// must both go through this key to agree.
std::string ADDON_CATALOGUE::installed_key(const ADDON_FILE &file) const
{
    if (league && is_league_addon_target(file.target.c_str()))
        return std::string(league->folder_name.c_str()) + "-" + file.name.c_str();
    return file.name.c_str();
}

// Only a stored value of exactly 1 counts; a missing entry or missing settings object means not
// installed.
bool ADDON_CATALOGUE::is_installed(const ADDON_FILE &file)
{
    int32_t value = 0;
    return installed_settings && !file.name.is_empty()
           && installed_settings->read_int(installed_key(file).c_str(), &value) && value == 1;
}

// Updates the flag in memory and the stored entry together, so a later refresh_addon_states gives
// the same answer. Without a name or settings object neither changes.
void ADDON_CATALOGUE::mark_installed(ADDON_FILE *file)
{
    if (file->name.is_empty() || !installed_settings)
        return;
    file->installed = true;
    installed_settings->write(installed_key(*file).c_str(), "1");
}

void ADDON_CATALOGUE::clear_servers()
{
    servers.clear();
}

// Asks the disk rather than the downloaded flag, which may be out of date. Kept entries change
// owner without being copied, so pointers to them stay valid, while dropped ones are destroyed
// when files is replaced.
void ADDON_CATALOGUE::clear_addons_keep_downloaded()
{
    std::vector<std::unique_ptr<ADDON_FILE>> kept;
    for (auto &file : files)
        if (is_downloaded(*file))
            kept.push_back(std::move(file));
    files = std::move(kept);
}
