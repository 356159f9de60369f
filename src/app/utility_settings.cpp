// utility_settings.cpp - the cipher keys and the units, read once from the
// application's "app.cfg" settings. The keys are the only place built-in key
// texts live.
#include "app/utility_settings.h"

#include <cassert>
#include <cstring>
#include <memory>
#include <string_view>

#include "app/app_config.h"
#include "app/app_state.h"
#include "platform/folder.h"

namespace {

struct KEY_SETTING {
    const char *name;
    const char *default_text;
    size_t default_length;
};

// Built-in keys of this program, at the lengths the stored files were
// designed around; "app.cfg" may replace each.
constexpr KEY_SETTING KEY_SETTINGS[] = {
    {LEGACY_WORLD_PASS_KEY_SETTING, "Kv13wPassK3y", 12},
    {MANAGER_DATA_KEY_SETTING, "MgrD4taKey", 10},
    {ACCOUNTS_KEY_SUFFIX_SETTING, "AcctSfx913", 10},
    {ACCOUNTS_DEFAULT_KEY_GMS_SETTING, "GmAccountsDefault20k", 20},
    {ACCOUNTS_DEFAULT_KEY_COMMISH_SETTING, "CommishAcctsDefault1", 20},
    {ONLINE_SETTINGS_KEY_SETTING, "OnlineLoginKey13", 16},
    {MYSQL_SETTINGS_KEY_SETTING, "MySqlExportKey13", 16},
};
constexpr size_t KEY_COUNT = sizeof KEY_SETTINGS / sizeof KEY_SETTINGS[0];

constexpr bool default_lengths_hold()
{
    for (const KEY_SETTING &setting : KEY_SETTINGS)
        if (std::string_view(setting.default_text).size() != setting.default_length)
            return false;
    return true;
}
static_assert(default_lengths_hold());

struct UTILITY_SETTINGS {
    bool is_read = false;
    CIPHER_KEY keys[KEY_COUNT];
    int32_t height_unit = DEFAULT_HEIGHT_UNIT;
    int32_t weight_unit = DEFAULT_WEIGHT_UNIT;
    int32_t table_sub_sort_key = DEFAULT_TABLE_SUB_SORT_KEY;
};

UTILITY_SETTINGS &settings()
{
    static UTILITY_SETTINGS state;
    return state;
}

// The one "app.cfg" of the application state, read here when start-up has
// not read it yet (tests, tools).
APP_CONFIG &app_config()
{
    if (!app_state.config.is_loaded())
        app_state.config.load(app_settings_folder());
    return app_state.config;
}

UTILITY_SETTINGS &read_settings()
{
    UTILITY_SETTINGS &state = settings();
    if (state.is_read)
        return state;
    const APP_CONFIG &config = app_config();
    for (size_t i = 0; i < KEY_COUNT; ++i) {
        const std::string &value = config.get_text(KEY_SETTINGS[i].name);
        state.keys[i] = CIPHER_KEY(value.empty() ? KEY_SETTINGS[i].default_text : value.c_str());
    }
    state.height_unit = config.get_int(HEIGHT_UNIT_SETTING);
    state.weight_unit = config.get_int(WEIGHT_UNIT_SETTING);
    const int32_t key = config.get_int(TABLE_SUB_SORT_KEY_SETTING);
    state.table_sub_sort_key = key >= 1 && key <= 254 ? key : DEFAULT_TABLE_SUB_SORT_KEY;
    state.is_read = true;
    return state;
}

bool write_unit(const char *name, int32_t unit, int32_t UTILITY_SETTINGS::*field)
{
    read_settings().*field = unit;
    return app_config().store(name, unit);
}

}   // namespace

const CIPHER_KEY &cipher_key_setting(const char *name)
{
    UTILITY_SETTINGS &state = read_settings();
    for (size_t i = 0; i < KEY_COUNT; ++i)
        if (std::strcmp(KEY_SETTINGS[i].name, name) == 0)
            return state.keys[i];
    assert(!"cipher_key_setting: not a key setting");
    return state.keys[0];
}

int32_t height_unit()
{
    return read_settings().height_unit;
}

int32_t table_sub_sort_key()
{
    return read_settings().table_sub_sort_key;
}

int32_t weight_unit()
{
    return read_settings().weight_unit;
}

bool set_height_unit(int32_t unit)
{
    return write_unit(HEIGHT_UNIT_SETTING, unit, &UTILITY_SETTINGS::height_unit);
}

bool set_weight_unit(int32_t unit)
{
    return write_unit(WEIGHT_UNIT_SETTING, unit, &UTILITY_SETTINGS::weight_unit);
}

void forget_utility_settings()
{
    settings() = UTILITY_SETTINGS();
    app_state.config = APP_CONFIG();
}
