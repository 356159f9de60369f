// person_league.cpp - the person rules' view of the loaded league.
#include "model/people/person_league.h"

#include "app/app_state.h"

bool person_league_is_loaded()
{
    return app_state.database != nullptr;
}

bool get_person_world_date(CALENDAR_DATE *)
{
    return false;
}

int16_t get_person_no_beard_share()
{
    return DEFAULT_NO_BEARD_SHARE;
}

bool person_world_allows_beards()
{
    return true;
}

bool person_team_refuses_beards(int32_t)
{
    return false;
}

const FOLDER *get_person_pictures_folder()
{
    return nullptr;
}

const FOLDER *get_profile_pictures_folder()
{
    return nullptr;
}

bool get_person_birth_city_name(int32_t, int32_t, bool, VOND_STRING *)
{
    return false;
}
