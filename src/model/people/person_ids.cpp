// person_ids.cpp - new ids for a person's own part.
#include "model/people/person_ids.h"

#include "model/links/id_change_table.h"
#include "model/people/person.h"

// Rewrites a person's stored references in place through the table, each under the kind of list it
// points into: organizations count as teams, and all three names share one kind. The person's own
// id and the name entry pointers are not touched. A new reference field needs its own line here.
void remap_person_ids(PERSON *person, const ID_CHANGE_TABLE *table)
{
    change_id(&person->first_name_id, ID_KIND::PERSON_NAME, table);
    change_id(&person->last_name_id, ID_KIND::PERSON_NAME, table);
    change_id(&person->nick_name_id, ID_KIND::PERSON_NAME, table);
    change_id(&person->team_id, ID_KIND::TEAM, table);
    change_id(&person->last_team_id, ID_KIND::TEAM, table);
    change_id(&person->organization_id, ID_KIND::TEAM, table);
    change_id(&person->last_organization_id, ID_KIND::TEAM, table);
    change_id(&person->league_id, ID_KIND::LEAGUE, table);
    change_id(&person->last_league_id, ID_KIND::LEAGUE, table);
    change_id(&person->nation_id, ID_KIND::NATION, table);
    change_id(&person->second_nation_id, ID_KIND::NATION, table);
    change_id(&person->city_of_birth_id, ID_KIND::CITY, table);
}
