// association.cpp - the association's stored head and its member leagues.
#include "model/leagues/association.h"

#include <algorithm>

#include "model/world/geographic_base.h"

bool ASSOCIATION::get_from_data_device(DATA_DEVICE *device)
{
    int32_t count = 0;
    if (!(device->get_int32(&association_id) && device->get_client(&name) && device->get_client(&abbr)
          && get_record_count(device, 4, &count)))
        return false;
    member_leagues.clear();
    for (int32_t i = 0; i < count; ++i) {
        int32_t league_id = 0;
        if (!device->get_int32(&league_id))
            return false;
        member_leagues.push_back(league_id);
    }
    return true;
}

bool ASSOCIATION::put_to_data_device(DATA_DEVICE *device)
{
    if (!(device->put_int32(association_id) && device->put_client(&name) && device->put_client(&abbr)
          && device->put_int32(static_cast<int32_t>(member_leagues.size()))))
        return false;
    for (int32_t league_id : member_leagues)
        if (!device->put_int32(league_id))
            return false;
    return true;
}

bool ASSOCIATION::has_league(int32_t league_id) const
{
    return std::find(member_leagues.begin(), member_leagues.end(), league_id) != member_leagues.end();
}
