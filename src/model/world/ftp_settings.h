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
};
