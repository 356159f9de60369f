// online_options.h - the "Online Options" tab of the league options page:
// online league mode, the commissioner password, the online league
// functions by commissioner and registration, and the league's listing.
#pragma once

#include <cstdint>

constexpr int32_t ONLINE_MODE_SWITCH = 4056, ONLINE_SET_PASSWORD = 5013, ONLINE_OLD_PASSWORD_OK = 5012,
                  ONLINE_NEW_PASSWORD_OK = 5010, ONLINE_PASSWORD_CANCEL = 5011, ONLINE_SETTINGS_COMMAND = 37;
constexpr int32_t ONLINE_CREATE_REPORTS = 530, ONLINE_FTP_TEAMS = 533, ONLINE_FOLDER_TEAMS = 534,
                  ONLINE_UPLOAD_FILES = 537, ONLINE_SERVICE_TEAMS = 552, ONLINE_UPDATE_LISTING = 556,
                  ONLINE_GM_REQUESTS = 561, ONLINE_MAKE_CO_COMMISH = 562, ONLINE_RELEASE_CO_COMMISH = 563,
                  ONLINE_NEW_OWNER = 566, ONLINE_DEACTIVATE = 568, ONLINE_CLEAR_VERSIONS = 570,
                  ONLINE_CLEAR_VERSIONS_OK = 571, ONLINE_NAME_CANCEL = -5;

// The rows' views and the commands' effects on the league options page.
void register_online_options();
