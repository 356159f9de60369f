// addon_catalogue.h - the add-on servers the user knows and the catalogue
// of add-ons their lists publish: "addons.xml" in "$MYUSERDATA/addons"
// (servers and catalogue, read and written here), the lists fetched from
// each server (at most ADDON_LIST_MAX_BYTES, parsed by ADDONS_PARSER), the
// downloads folder and "add-ons.dat", which remembers what was installed,
// per league for the league targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "platform/xml_parser.h"

class CONFIG_FILE;
class DATABASE;

constexpr const char *ADDONS_FOLDER_NAME = "addons";
constexpr const char *ADDON_DOWNLOADS_FOLDER_NAME = "downloads";
constexpr const char *ADDONS_LIST_FILE_NAME = "addons.xml";
constexpr const char *ADDONS_TEMP_FILE_NAME = "temp.xml";
constexpr const char *ADDONS_INSTALLED_FILE_NAME = "add-ons.dat";
constexpr const char *DEFAULT_ADDON_SERVER_NAME = "KVRN Dozeraduzodo";
// The app.cfg setting of the default server's host; its default never
// resolves, so the server shows "*" until a real one is set.
constexpr const char *ADDONS_SERVER_HOST_SETTING = "addons_server_host";
constexpr size_t ADDON_LIST_MAX_BYTES = size_t(4) << 20;
constexpr uint64_t ADDON_RELOAD_LIMIT_MS = 30000;

struct ADDON_SERVER {
    VOND_STRING unique_name;
    VOND_STRING host;           // with or without a scheme
    VOND_STRING add_ons_info;   // the list's path on the host
    bool found = true;          // the last load of its list succeeded
    bool visited = false;       // loaded in the current reload
};

struct ADDON_FILE {
    VOND_STRING title, description, category, host, path, name, target, target2, forumlink;
    bool downloaded = false;   // the archive is in the downloads folder
    bool installed = false;    // "add-ons.dat" says so
    VOND_STRING archive_base;  // the name without ".tar.gz", ".tar" or ".tgz"
    bool gzip = false;
};

// The archive kind and base name from the name.
void set_addon_archive_kind(ADDON_FILE *file);
// "http://" unless the host holds "//", the host, "/" unless it ends so,
// then each part without one leading "/" and joined by "/".
std::string addon_server_address(const char *host, const char *path);
// The archive's name in the downloads folder: the name without one
// leading "/"; empty for a name that is no plain file name.
std::string addon_local_name(const ADDON_FILE &file);
// A league target ("$leaguedata", "$leagueimage", "$leagueimages").
bool is_league_addon_target(const char *target);

class ADDON_CATALOGUE {
public:
    // Makes "addons" and "downloads" in "$MYUSERDATA" and opens
    // "add-ons.dat"; league is the loaded league or null.
    explicit ADDON_CATALOGUE(DATABASE *league);
    ~ADDON_CATALOGUE();
    ADDON_CATALOGUE(const ADDON_CATALOGUE &) = delete;
    ADDON_CATALOGUE &operator=(const ADDON_CATALOGUE &) = delete;

    // False when a folder could not be made (the error box was shown).
    bool is_ready() const { return ready; }

    // Empties both lists (keeping downloaded add-ons), writes the default
    // "addons.xml" when missing, reads it; false only when the default
    // could not be written.
    bool load_local_addons_list();
    // Every server's list, in passes until one adds no server, within
    // ADDON_RELOAD_LIMIT_MS of the program's clock.
    void reload_addons_lists();
    void load_server_list(ADDON_SERVER *server);
    bool load_addons_list_from_server(const char *host, const char *path);
    // "http://" taken out, the host up to the first "/", the rest the path;
    // without a "/" nothing happens.
    void add_server_from_url(const char *address);
    // The parser's rules; false when the record is not taken.
    bool add_server(const ADDON_SERVER &record);
    bool add_addon_file(const ADDON_FILE &record);
    // False for the default server, which stays.
    bool remove_server(size_t index);
    bool save_addons_list();
    // Parses a list (the text of "addons.xml" or of a server's list).
    bool parse_list(const FOLDER &folder, const char *file_name);

    void refresh_addon_states();
    bool is_installed(const ADDON_FILE &file);
    void mark_installed(ADDON_FILE *file);
    // The add-on's key in "add-ons.dat": its name, after the league's
    // folder name and "-" for a league target while a league is loaded.
    std::string installed_key(const ADDON_FILE &file) const;
    void clear_servers();
    void clear_addons_keep_downloaded();
    bool is_downloaded(const ADDON_FILE &file) const;

    DATABASE *league = nullptr;
    std::vector<std::unique_ptr<ADDON_SERVER>> servers;
    std::vector<std::unique_ptr<ADDON_FILE>> files;
    bool servers_dirty = false;
    FOLDER addons_folder;
    FOLDER downloads;

private:
    bool ready = false;
    std::unique_ptr<CONFIG_FILE> installed_settings;
};

// Reads "addons.xml" and the servers' lists into a catalogue.
class ADDONS_PARSER : public XML_PARSER {
public:
    explicit ADDONS_PARSER(ADDON_CATALOGUE *catalogue) : catalogue(catalogue) {}
    void start_tag(const char *name, const char **attributes) override;
    void parse_error(const char *message, const char *context, int32_t line) override;

private:
    ADDON_CATALOGUE *catalogue;
};

// "addons.xml" as the catalogue writes it, one element a line.
std::string format_addons_list(const std::vector<std::unique_ptr<ADDON_SERVER>> &servers,
                               const std::vector<std::unique_ptr<ADDON_FILE>> &files);
// The default list: one server on a single line.
std::string default_addons_list(const char *host);
