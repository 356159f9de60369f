// manager_login.cpp - the manager's password and his commissioner rights.
#include "model/people/human_manager.h"

#include <cstring>

#include "app/utility_functions.h"
#include "app/app_state.h"
#include "model/people/manager_rights.h"
#include "model/people/person_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Checks a human manager's password and settles which teams he may run. Commissioner rights rest
// on a code kept with the manager, compared with one worked out from the league's key, the world's
// id and his player id, so the rights methods need a RIGHTS_CONTEXT. The overloads without one
// build it from the loaded game. hand_online_commissioner_rights looks for a manager who already
// holds the rights before it gives them to the local one.
constexpr const char *PASSWORD_HASH_PREFIX = "$argon2id$";

bool is_password_hash(const VOND_STRING &stored)
{
    return std::strncmp(stored.c_str(), PASSWORD_HASH_PREFIX, std::strlen(PASSWORD_HASH_PREFIX)) == 0;
}

} // namespace

const WORLD *loaded_world()
{
    return get_person_world();
}

// The context borrows its pointers, world_id from the world's own string, so it must not outlive
// the world. Without a database the settings stay unset and nobody counts as commissioner.
RIGHTS_CONTEXT loaded_rights_context()
{
    RIGHTS_CONTEXT context;
    if (app_state.database) {
        context.settings = app_state.database->settings_file.get();
        context.database = app_state.database;
    }
    if (const WORLD *world = loaded_world())
        context.world_id = world->world_id.c_str();
    return context;
}

bool hand_online_commissioner_rights(DATABASE &database)
{
    HUMAN_MANAGER *local = database.active_human_manager;
    if (!local)
        return false;
    RIGHTS_CONTEXT context;
    context.settings = database.settings_file.get();
    context.database = &database;
    if (database.world)
        context.world_id = database.world->world_id.c_str();
    // The first commissioner found ends the search, so rights another manager holds are not taken
    // over.
    for (int32_t i = 0; i < database.human_managers.count(); ++i)
        if (const HUMAN_MANAGER *manager = database.human_managers.get(i);
            manager && manager->is_commissioner(context))
            return manager == local;
    CIPHER_KEY key;
    // The key is only looked up here, not made, so that a downloaded copy is left without one.
    const bool has_key = get_commissioner_key(context.settings, false, &key);
    if (!has_key && is_downloaded_league_copy(context.settings))
        return false;
    return local->set_rights_code(true, context);
}

bool HUMAN_MANAGER::set_password(const char *text)
{
    // Clearing the password lets verify_login accept any text.
    if (!text || !*text) {
        password.set("");
        return true;
    }
    return UTILITY_FUNCTIONS::hash_password(text, &password);
}

bool HUMAN_MANAGER::verify_login(const char *text)
{
    return verify_login(text, loaded_world());
}

bool HUMAN_MANAGER::verify_login(const char *text, const WORLD *world)
{
    if (!use_password || password.is_empty())
        return true;
    const char *typed = text ? text : "";
    if (is_password_hash(password)) {
        if (UTILITY_FUNCTIONS::password_matches(password.c_str(), typed))
            return true;
    } else if (UTILITY_FUNCTIONS::get_encrypted_string(CIPHER_KEY(manager_key.c_str()), typed).equals(password)) {
        // A password of an older league, enciphered with his key: kept from
        // now on as a hash only.
        if (set_password(typed))
            changed = 1;
        // The login counts whether or not the hash could be made; changed is set only when it was.
        return true;
    }
    // The world's password is the last resort and opens this manager's login too.
    return world && world->has_password() && world->check_password(typed);
}

bool HUMAN_MANAGER::set_rights_code(bool commissioner)
{
    return set_rights_code(commissioner, loaded_rights_context());
}

bool HUMAN_MANAGER::set_rights_code(bool commissioner, const RIGHTS_CONTEXT &context)
{
    CIPHER_KEY key;
    // Granting rights may create the key; taking them away does not.
    const bool has_key = get_commissioner_key(context.settings, commissioner, &key);
    const int32_t marking = has_key ? commissioner_rights_code(key, context.world_id, player_id) : DEFAULT_RIGHTS_CODE;
    if (commissioner) {
        if (!has_key)
            return false;
        rights_code = marking;
        return true;
    }
    rights_code = draw_plain_rights_code(marking);
    // His team and league come from the team he runs, once teams can be
    // looked up.
    return true;
}

bool HUMAN_MANAGER::is_commissioner() const
{
    return is_commissioner(loaded_rights_context());
}

bool HUMAN_MANAGER::is_commissioner(const RIGHTS_CONTEXT &context) const
{
    CIPHER_KEY key;
    if (!get_commissioner_key(context.settings, false, &key))
        return false;
    return rights_code_marks_commissioner(rights_code, &key, context.world_id, player_id);
}

bool HUMAN_MANAGER::can_control_team(int32_t team) const
{
    return can_control_team(team, loaded_rights_context());
}

bool HUMAN_MANAGER::can_control_team(int32_t team, const RIGHTS_CONTEXT &context) const
{
    // Team 0 is refused first, even to a commissioner.
    if (team == 0)
        return false;
    if (is_commissioner(context))
        return true;
    // Without this test a manager with no team would match teams whose parent_team_id is 0.
    if (team_id == 0)
        return false;
    if (team == team_id)
        return true;
    const TEAM *affiliate = context.database ? context.database->get_team(team) : nullptr;
    return affiliate && affiliate->parent_team_id == team_id;
}
