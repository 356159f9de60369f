// local_connection_options.h - the player's own connection options of an
// online league, kept in the league's "db.cfg" beside the account keys:
// whether the league file comes by HTML when it can, and the FTP mode this
// machine forces on the league's accounts.
#pragma once

#include <cstdint>

class DATABASE;

constexpr const char *PREFER_HTML_SETTING = "prefer_html";
constexpr const char *FORCE_FTP_MODE_SETTING = "force_ftp_mode";

// Into the world: prefer HTML exactly when the entry is there and 1; the
// forced mode as stored when it is 0, 1 or 2, else 0.
void read_local_connection_options(DATABASE *database);
// The entry written at once; false without a "db.cfg" or when the write
// failed.
bool write_local_connection_option(DATABASE *database, const char *key, int32_t value);
