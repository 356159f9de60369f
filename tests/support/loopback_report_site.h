// loopback_report_site.h - a league's MySQL report site on loopback: the
// site's PHP scripts as the commissioner makes them, reading their own
// table of the test MariaDB server (scripts/services), served from a folder
// by PHP's own web server.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "model/world/database.h"
#include "online/settings/server_script_files.h"
#include "platform/folder.h"
#include "support/run_program.h"
#include "support/source_data.h"
#include "support/spawned_server.h"
#include "support/sqldb_server.h"

// Whether the machine's PHP can run the site's scripts: they read the
// table through mysqli and unpack the uploaded reports through Phar.
inline bool php_runs_report_sites()
{
    return run_program({"/usr/bin/php", "-r", "exit(class_exists('mysqli') && class_exists('PharData') ? 0 : 1);"})
           == 0;
}

class LOOPBACK_REPORT_SITE {
public:
    LOOPBACK_REPORT_SITE() = default;
    LOOPBACK_REPORT_SITE(const LOOPBACK_REPORT_SITE &) = delete;
    LOOPBACK_REPORT_SITE &operator=(const LOOPBACK_REPORT_SITE &) = delete;
    ~LOOPBACK_REPORT_SITE() { stop(); }

    // The scripts put where the commissioner's upload takes them from, the
    // table's "dbconfig.php" and "index.php" written into served, and the
    // web server started there on web_port; site_url is the reports' address.
    // False with the reason in error.
    bool start(DATABASE *database, const std::map<std::string, std::string> &mysql, const std::string &table_name,
               const std::string &served, int32_t web_port, const std::string &site_url, std::string *error)
    {
        FOLDER online_scripts("$MYCUSTDATA/online_scripts", true);
        for (const char *name : {"dbconfig.php", "htaccess.txt", "index.php", "unpackreports.php"})
            std::filesystem::copy_file(source_data_folder() + "/online_scripts/" + name,
                                       online_scripts.native_path(name),
                                       std::filesystem::copy_options::overwrite_existing);
        auto value = [&](const char *key) {
            const auto found = mysql.find(key);
            return found == mysql.end() ? std::string() : found->second;
        };
        table = table_name;
        const SERVER_SCRIPT_VALUES values = {value("KVRN_MYSQL_DATABASE"), table, value("KVRN_MYSQL_HOST"),
                                             value("KVRN_MYSQL_PORT"),     value("KVRN_MYSQL_USER"),
                                             value("KVRN_MYSQL_PASSWORD"), site_url,  "/"};
        if (!create_server_script_files(database, values, error))
            return false;
        for (const char *name : {"dbconfig.php", "index.php"})
            std::filesystem::copy_file(database->temp_folder->native_path(name), served + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        if (!web.start({"/usr/bin/php", "-S", "127.0.0.1:" + std::to_string(web_port), "-t", served}, web_port)) {
            *error = "php -S did not start on port " + std::to_string(web_port);
            return false;
        }
        return true;
    }

    // The table dropped and the web server stopped; nothing when not started.
    void stop()
    {
        std::string skip;
        if (std::unique_ptr<MYSQL_DATABASE> server = table.empty() ? nullptr : open_test_server(&skip))
            server->run_mysql_query(("DROP TABLE IF EXISTS `" + table + "`").c_str(), nullptr, nullptr);
        table.clear();
        web.stop();
    }

private:
    std::string table;
    SPAWNED_SERVER web;
};
