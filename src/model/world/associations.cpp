// associations.cpp - WORLD::create_association_from_leagues and
// WORLD::dissolve_association: leagues grouped under shared rules and
// drafts, and the group taken apart again.
#include <algorithm>
#include <memory>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/world/world.h"

namespace {

// The value by which leagues rank against each other.
int32_t league_ranking_value(const LEAGUE &league)
{
    return league.avg_rating_overall;
}

}   // namespace

// The first league, the strongest, gives the association its shared rules
// and draft dates; playoffs between the leagues stay off until they are set
// up.
int32_t WORLD::create_association_from_leagues(std::vector<LEAGUE *> members)
{
    auto created = std::make_unique<ASSOCIATION>();
    ASSOCIATION *association = created.get();
    const int32_t association_id = associations.count() + 1;
    association->association_id = association_id;
    association->world = this;
    association->name.set("Pro Baseball Association");
    association->abbr.set("PBA");
    associations.add(std::move(created));
    members.erase(std::remove(members.begin(), members.end(), nullptr), members.end());
    std::stable_sort(members.begin(), members.end(), [](const LEAGUE *a, const LEAGUE *b) {
        return league_ranking_value(*a) > league_ranking_value(*b);
    });
    for (LEAGUE *league : members) {
        if (association->member_leagues.empty()) {
            static_cast<LEAGUE_RULES &>(*association) = *league;
            association->disable_playoffs = 1;
            association->draft_date = league->draft_date;
            association->rule_5_draft_date = league->rule_5_draft_date;
        }
        association->add_league(league->league_id);
    }
    association->sync_leagues();
    for (LEAGUE *league : members) {
        league->first_year_player_draft.association_id = association_id;
        league->rule_5_draft.association_id = association_id;
        league->inaugural_draft.association_id = association_id;
        league->first_year_player_draft.make_draft_order();
        league->rule_5_draft.make_draft_order();
        league->inaugural_draft.make_random_draft_order();
    }
    return association_id;
}

void WORLD::dissolve_association(int32_t association_id)
{
    if (association_id < 1 || association_id > associations.count())
        return;
    ASSOCIATION *association = associations.get(association_id - 1);
    if (!association)
        return;
    association->deleted = 1;
    for (int32_t league_id : association->member_leagues)
        if (LEAGUE *league = get_league(league_id)) {
            league->association_id = 0;
            league->first_year_player_draft.association_id = 0;
            league->inaugural_draft.association_id = 0;
            league->rule_5_draft.association_id = 0;
        }
}
