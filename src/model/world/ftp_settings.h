// ftp_settings.h - FTP_SETTINGS, one account of the online league's file
// transfers, held by the world and stored in the account data files.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// The online subsystem moves the files; the model only keeps the account.
struct FTP_SETTINGS {
    static constexpr int32_t DEFAULT_PORT = 21;

    // FTP modes: the server's default, active or passive.
    static constexpr int32_t MODE_DEFAULT = 0;
    static constexpr int32_t MODE_ACTIVE = 1;
    static constexpr int32_t MODE_PASSIVE = 2;

    VOND_STRING host;
    VOND_STRING user_name;
    VOND_STRING password;           // kept only in the enciphered account files
    VOND_STRING remote_path;
    VOND_STRING league_file_name;
    VOND_STRING url;
    int32_t port = DEFAULT_PORT;
    int32_t mode = MODE_DEFAULT;
    uint8_t use_ftp = 1;            // "Use FTP to download league file" and its like
    uint8_t use_secure_connection = 0;
    uint8_t spare_switch = 0;       // stored, read by nothing yet

    // A new account's values: an example host and web space that reach no
    // real server, passive plain FTP.
    void set_defaults()
    {
        host = "ftp.example.com";
        user_name = "ftp user name";
        password = "lamprest";
        remote_path = "/web-space/your-league/files";
        league_file_name = "league_file_name";
        url = "http://www.example.com/web-space/your-league/files";
        port = DEFAULT_PORT;
        use_ftp = 0;
        mode = MODE_PASSIVE;
        use_secure_connection = 0;
    }
    // The option lists' one entry for mode and security: 0..2 active, 3..5
    // passive, each plain, implicit SSL, AUTH TLS; -1 for any other pair.
    int32_t get_connection_index() const
    {
        if ((mode != MODE_ACTIVE && mode != MODE_PASSIVE) || use_secure_connection > 2)
            return -1;
        return (mode == MODE_ACTIVE ? 0 : 3) + use_secure_connection;
    }
    // An index outside 0..5 changes nothing.
    void set_connection_index(int32_t index)
    {
        if (index < 0 || index > 5)
            return;
        mode = index < 3 ? MODE_ACTIVE : MODE_PASSIVE;
        use_secure_connection = uint8_t(index % 3);
    }
};
