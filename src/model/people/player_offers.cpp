// player_offers.cpp - the contract offers made to a player: the list the
// negotiation page, the team AI and his own decisions query and change.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/contract_offer.h"
#include "model/people/stats_league.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Inclusive: an offer made 30 days ago is still recent, one made 31 days ago isn't.
constexpr int RECENT_OFFER_DAYS = 30;
constexpr int16_t PLAYER_OFFERS_RESPONSE_NO_INTEREST = 8;
constexpr int STAR_TIER = 5;

bool is_recent(const CONTRACT_OFFER &offer)
{
    const WORLD *world = get_loaded_world();
    return offer.submitted && !offer.withdrawn && world
           && world->current_date.days_between(offer.offer_date) <= RECENT_OFFER_DAYS;
}

// The team before the kind: most offers a player holds are other teams',
// and the team is on the offer's first cache line, the kind two further.
bool is_from(const CONTRACT_OFFER *offer, uint8_t kind, int32_t team_id)
{
    // The null check comes first, so callers can pass list slots as they are and read the offer
    // once this returns true.
    return offer && offer->contract_team_id == team_id && offer->kind == kind;
}

// Latest is by place in the list, which get_draft_offer appends to, not by offer_number or date.
template <typename MATCH> CONTRACT_OFFER *find_latest(const std::vector<CONTRACT_OFFER *> &offers, MATCH match)
{
    for (auto it = offers.rbegin(); it != offers.rend(); ++it)
        if (*it && match(**it))
            return *it;
    return nullptr;
}

} // namespace

// Counts teams, not offers: recent offers from teams 4, 7 and 4 give 2.
int16_t PLAYER::count_offering_teams() const
{
    std::vector<int32_t> teams;
    for (const CONTRACT_OFFER *offer : offers)
        if (offer && is_recent(*offer)
            && std::find(teams.begin(), teams.end(), offer->contract_team_id) == teams.end())
            teams.push_back(offer->contract_team_id);
    return static_cast<int16_t>(teams.size());
}

bool PLAYER::has_recent_offer() const
{
    return std::any_of(offers.begin(), offers.end(), [](const CONTRACT_OFFER *offer) {
        return offer && is_recent(*offer);
    });
}

void PLAYER::submit_contract_offer(CONTRACT_OFFER *offer)
{
    // Numbers run per team across all kinds of offer, answered and withdrawn ones included: with
    // submitted offers 1 and 2 from the team and a new one numbered 0, the new one becomes 3. Its
    // own entry is skipped by offer_id.
    int16_t number = offer->offer_number;
    for (const CONTRACT_OFFER *other : offers)
        if (other && other->submitted && other->contract_team_id == offer->contract_team_id
            && other->offer_id != offer->offer_id)
            number = std::max(number, other->offer_number);
    offer->submitted = 1;
    offer->answered = 0;
    offer->offer_number = static_cast<int16_t>(number + 1);
    offer->update();

    // Now and then a star's first offers make the news.
    if (get_random_number(25) != 1)
        return;
    const int draw = get_random_number(10);
    const int tier = get_ability_tier();
    // number is still the highest from before this offer, so only an offer going out as number 2
    // or lower makes news. The tier must be at least 6, and a tier of 6 needs a draw of 5 or less.
    if (draw < tier && tier > STAR_TIER && number < 2) {
        const TEAM *team = get_loaded_team(offer->contract_team_id);
        news_contract_link.send_contract_offer_news(offer, this, team ? get_loaded_league(team->league_id) : nullptr,
                                                    false);
    }
}

// Answered offers stay in the list; drafts and withdrawn ones don't. The stable sort keeps offers
// with equal numbers in the order the player holds them.
void PLAYER::list_team_offers(std::vector<CONTRACT_OFFER *> *list, uint8_t kind, int32_t from_team_id) const
{
    list->clear();
    for (CONTRACT_OFFER *offer : offers)
        if (is_from(offer, kind, from_team_id) && offer->submitted && !offer->withdrawn)
            list->push_back(offer);
    std::stable_sort(list->begin(), list->end(), [](const CONTRACT_OFFER *a, const CONTRACT_OFFER *b) {
        return a->offer_number < b->offer_number;
    });
}

// Hands back the team's open draft of the kind if there is one, so repeated calls don't pile up
// drafts; created tells the caller which case it was. Without a database it returns nullptr with
// created false.
CONTRACT_OFFER *PLAYER::get_draft_offer(uint8_t kind, int32_t from_team_id, bool *created)
{
    *created = false;
    if (CONTRACT_OFFER *draft = find_latest(offers, [&](const CONTRACT_OFFER &offer) {
            return is_from(&offer, kind, from_team_id) && !offer.submitted && !offer.withdrawn;
        }))
        return draft;
    DATABASE *database = get_loaded_database();
    if (!database)
        return nullptr;
    auto offer = std::make_unique<CONTRACT_OFFER>();
    offer->prepare(kind, from_team_id, player_id, true);
    // Taken before the move below, which leaves the unique_ptr empty. The player's list keeps only
    // this raw pointer; ownership is handed to the database.
    CONTRACT_OFFER *added = offer.get();
    // Read before the database takes the offer, because note_offer_list_growth is given the stamp
    // from before the growth.
    const uint64_t stamp_before = database->offer_lists_stamp;
    database->add_contract_offer(std::move(offer));
    offers.push_back(added);
    database->note_offer_list_growth(stamp_before, this);
    *created = true;
    return added;
}

CONTRACT_OFFER *PLAYER::find_open_extension_offer(int32_t from_team_id) const
{
    return find_latest(offers, [&](const CONTRACT_OFFER &offer) {
        return is_from(&offer, CONTRACT_OFFER::KIND_EXTENSION, from_team_id) && offer.submitted && !offer.answered;
    });
}

CONTRACT_OFFER *PLAYER::find_answered_offer(uint8_t kind, int32_t from_team_id) const
{
    return find_latest(offers, [&](const CONTRACT_OFFER &offer) {
        return is_from(&offer, kind, from_team_id) && offer.submitted && offer.answered;
    });
}

bool PLAYER::has_offer_from_team(uint8_t kind, int32_t from_team_id) const
{
    return std::any_of(offers.begin(), offers.end(), [&](const CONTRACT_OFFER *offer) {
        return is_from(offer, kind, from_team_id) && offer->submitted && !offer->answered;
    });
}

// An offer with ask_for_response set isn't counted as waiting for his decision.
bool PLAYER::has_offer_awaiting_decision(uint8_t kind) const
{
    return std::any_of(offers.begin(), offers.end(), [&](const CONTRACT_OFFER *offer) {
        return offer && offer->kind == kind && offer->submitted && !offer->answered && !offer->ask_for_response;
    });
}

// Gathers what depends on the team alone, so one ask can serve many players. this_season_year is
// set only in the regular season, and refuses_team tests in_regular_season before reading it.
REFUSAL_ASK::REFUSAL_ASK(int32_t asking_team_id) : team_id(asking_team_id)
{
    const TEAM *team = get_loaded_team(team_id);
    const LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    in_regular_season = league && league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    if (in_regular_season) {
        const TEAM *stats = stats_team(team_id);
        this_season_year = stats_league_year(stats ? stats->league_id : 0);
    }
}

bool PLAYER::refuses_team(int32_t from_team_id)
{
    return refuses_team(REFUSAL_ASK(from_team_id));
}

// A no-interest answer to an offer of any kind from the team is enough by itself, and so is a
// release by it as his last organization; free agency and the season matter only for the last
// ground.
bool PLAYER::refuses_team(const REFUSAL_ASK &ask)
{
    const int32_t from_team_id = ask.team_id;
    for (const CONTRACT_OFFER *offer : offers)
        if (offer && offer->contract_team_id == from_team_id && offer->answered
            && offer->response == PLAYER_OFFERS_RESPONSE_NO_INTEREST)
            return true;
    if (from_team_id == last_organization_id && was_released)
        return true;
    // This season's lines before the loyalty: few free agents played for the
    // asking team this season, and the loyalty counts the whole career.
    return free_agent && ask.in_regular_season && played_for_team_this_season(ask.this_season_year, from_team_id)
           && get_loyalty_to_team(from_team_id) < 50;
}

bool PLAYER::best_offer_is_from(int32_t from_team_id) const
{
    const DATABASE *database = get_loaded_database();
    // An id of 0 means no best offer, and an id the database doesn't find is treated the same.
    const CONTRACT_OFFER *best =
        database && best_contract_offer_id ? database->get_contract_offer(best_contract_offer_id) : nullptr;
    return best && best->contract_team_id == from_team_id && !best->ask_for_response;
}
