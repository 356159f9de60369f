// apache_test_server.h - Apache with mod_php on a free loopback port, in
// one process of its own, serving one folder that its .htaccess files may
// configure; stopped when the object goes. Not running where apache2 or
// its PHP module is missing (scripts/packages.txt names them).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/loopback_client.h"
#include "support/spawned_server.h"

class APACHE_TEST_SERVER {
public:
    // The configuration and the logs go to work_folder.
    APACHE_TEST_SERVER(const std::string &document_root, const std::string &work_folder) : port(free_loopback_port())
    {
        const std::string modules = "/usr/lib/apache2/modules/";
        if (!std::filesystem::exists(PROGRAM) || !std::filesystem::exists(modules + "libphp8.2.so"))
            return;
        const std::string config = work_folder + "/httpd.conf";
        std::ofstream(config) << "ServerRoot \"" << work_folder << "\"\nServerName 127.0.0.1\nListen 127.0.0.1:" << port
                              << "\nPidFile \"" << work_folder << "/httpd.pid\"\nErrorLog \"" << work_folder
                              << "/error.log\"\n"
                              << "LoadModule mpm_prefork_module " << modules << "mod_mpm_prefork.so\n"
                              << "LoadModule authz_core_module " << modules << "mod_authz_core.so\n"
                              << "LoadModule rewrite_module " << modules << "mod_rewrite.so\n"
                              << "LoadModule php_module " << modules << "libphp8.2.so\n"
                              << "DocumentRoot \"" << document_root << "\"\n<Directory \"" << document_root
                              << "\">\n    AllowOverride All\n    Require all granted\n</Directory>\n"
                              << "<FilesMatch \"\\.php$\">\n    SetHandler application/x-httpd-php\n</FilesMatch>\n";
        is_running = server.start({PROGRAM, "-X", "-f", config}, port);
    }

    bool running() const { return is_running; }
    std::string url(const std::string &path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // The whole reply to a GET of the path.
    std::string get(const std::string &path) const { return loopback_get(port, path); }

private:
    static constexpr const char *PROGRAM = "/usr/sbin/apache2";
    int32_t port;
    SPAWNED_SERVER server;
    bool is_running = false;
};
