// utility_settings.h - the "app.cfg" settings the utility functions read:
// the six cipher keys, the height and weight units and the tables' sub-sort
// key. Each is read once per run; a key is never logged or shown.
#pragma once

#include <cstdint>

#include "app/app_config.h"
#include "app/cipher_key.h"

// Cipher key settings; a missing or empty value gives the built-in key.
constexpr const char *LEGACY_WORLD_PASS_KEY_SETTING = "legacy_world_pass_key";
constexpr const char *MANAGER_DATA_KEY_SETTING = "manager_data_key";
constexpr const char *ACCOUNTS_KEY_SUFFIX_SETTING = "accounts_key_suffix";
constexpr const char *ACCOUNTS_DEFAULT_KEY_GMS_SETTING = "accounts_default_key_gms";
constexpr const char *ACCOUNTS_DEFAULT_KEY_COMMISH_SETTING = "accounts_default_key_commish";
// The remembered login of the online league server ("online_settings").
constexpr const char *ONLINE_SETTINGS_KEY_SETTING = "online_settings_key";
// The MySQL account password of a league's direct export ("db.cfg").
constexpr const char *MYSQL_SETTINGS_KEY_SETTING = "mysql_settings_key";

// Unit settings; a missing or non-number value gives the default, any other
// number is kept as stored.
constexpr const char *HEIGHT_UNIT_SETTING = "HEIGHT_UNIT";
constexpr const char *WEIGHT_UNIT_SETTING = "WEIGHT_UNIT";
constexpr int32_t HEIGHT_UNIT_FEET_AND_INCHES = 0, HEIGHT_UNIT_INCHES = 1, HEIGHT_UNIT_METRES = 2,
                  HEIGHT_UNIT_CENTIMETRES = 3;
constexpr int32_t WEIGHT_UNIT_KILOGRAMS = 0, WEIGHT_UNIT_STONES = 1, WEIGHT_UNIT_POUNDS = 2;
constexpr int32_t DEFAULT_HEIGHT_UNIT = HEIGHT_UNIT_FEET_AND_INCHES;
constexpr int32_t DEFAULT_WEIGHT_UNIT = WEIGHT_UNIT_POUNDS;

// The virtual-key code that, held during a click on a sortable heading,
// adds a further sort key; a missing value or one outside 1..254 gives
// VK_LSHIFT (160).
constexpr const char *TABLE_SUB_SORT_KEY_SETTING = "TABLE_SUB_SORT_KEY";
constexpr int32_t DEFAULT_TABLE_SUB_SORT_KEY = 160;

// The key of one of the six settings above, read from "app.cfg" in
// "$USERPREFS" on the first call and kept for the run. A changed key makes
// what was enciphered with the old one unreadable.
const CIPHER_KEY &cipher_key_setting(const char *name);

int32_t height_unit();
int32_t table_sub_sort_key();
int32_t weight_unit();
// Hold for the run and are written to "app.cfg"; false when the write failed.
bool set_height_unit(int32_t unit);
bool set_weight_unit(int32_t unit);

// Forgets what was read, so the next call reads "app.cfg" again (tests).
void forget_utility_settings();
