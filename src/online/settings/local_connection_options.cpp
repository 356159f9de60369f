// local_connection_options.cpp - "db.cfg"'s prefer_html and force_ftp_mode.
#include "online/settings/local_connection_options.h"

#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/config_file.h"

void read_local_connection_options(DATABASE *database)
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    int32_t prefer_html = 0, force_mode = 0;
    if (CONFIG_FILE *settings = database->settings_file.get()) {
        settings->read_int(PREFER_HTML_SETTING, &prefer_html);
        settings->read_int(FORCE_FTP_MODE_SETTING, &force_mode);
    }
    world.prefer_html = prefer_html == 1 ? 1 : 0;
    world.force_ftp_mode = force_mode >= 0 && force_mode <= 2 ? force_mode : 0;
}

bool write_local_connection_option(DATABASE *database, const char *key, int32_t value)
{
    CONFIG_FILE *settings = database ? database->settings_file.get() : nullptr;
    return settings && settings->write_int(key, value);
}
