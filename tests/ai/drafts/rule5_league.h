// rule5_league.h - a league for the Rule 5 draft tests: top teams in one
// division, the first with a farm team, a 40-man system, the front office
// installed, and unprotected minor leaguers made on demand. The world's day
// is 10 December 2025, in the offseason.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ai/drafts/rule5.h"
#include "ai/front_office.h"
#include "model/leagues/rule5_draft.h"
#include "model/links/ai.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"

// The fixture builds a small world in which Rule 5 tests can run: a top league, a farm league
// under it, and the links the draft code calls through. The constructor sets up the leagues and
// gives the draft its league and number of rounds, but no picks; a test calls set_order or has the
// draft code make an order. Players made by the helpers are entered both in the team's lists and
// in their own fields, since the two must agree. Pools are not built here, so a test makes its
// players first and builds the pool afterwards.
class Rule5LeagueFixture : public LoadedLeagueFixture {
protected:
    explicit Rule5LeagueFixture(int team_count = 3, uint16_t rounds = 3)
    {
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(2000);
        install_front_office();
        loaded.world->current_date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2025), CALENDAR_DAY(10));
        league = add_league();
        league->name.set("Rule Five League");
        league->season_year = 2025;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rules_financials = 0;
        league->rules_active_roster_limit = 25;
        league->rules_secondary_roster_limit = 40;
        league->rules_dfa_period_length = 10;
        add_sub_league(league, "Only", "O", {"All"});
        for (int i = 0; i < team_count; ++i) {
            TEAM *team = add_team(league, 0, 0, ("Team " + std::to_string(i + 1)).c_str());
            team->level = 1;
            // The farm team is not added to this list, so an order made from it holds top teams
            // alone.
            teams.push_back(team);
        }
        farm_league = add_league();
        farm_league->parent_league_id = league->league_id;
        add_sub_league(farm_league, "Farm", "F", {"All"});
        farm = add_team(farm_league, 0, 0, "Farm");
        farm->level = 2;
        // The affiliation is written in both directions, from the farm to its parent and from the
        // parent to its first affiliate slot.
        farm->parent_team_id = teams[0]->team_id;
        teams[0]->affiliate_team_ids[0] = farm->team_id;
        draft().league_id = league->league_id;
        draft().rounds = rounds;
    }
    ~Rule5LeagueFixture() override
    {
        // The links and the text cache outlive a single test, so they are undone here, before the
        // base fixture is torn down.
        reset_ai_draft_link();
        install_ai_roster_moves_link(nullptr);
        app_state.txt_file_cache.reset();
    }

    RULE5_DRAFT &draft() { return league->rule_5_draft; }

    // On the team's roster (list 1) only, past his protection years.
    PLAYER *unprotected(TEAM *team, const char *name = "Prospect", uint8_t position = 6, int16_t value = 40)
    {
        PLAYER *player = add_player(name, position);
        player->age = 24;
        // Five professional years against four protected ones put him past his protection.
        player->pro_service_years = 5;
        player->years_protected_from_rule_5 = 4;
        player->values.overall_value = value;
        player->values.talent_value = value;
        player->contract.is_major = 0;
        put(team->roster.edit(), player->player_id);
        // A farm player's organisation is the parent team; a top team, whose parent id is zero, is
        // its own organisation.
        player->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id, team->league_id);
        return player;
    }

    // On the team's active and 40-man rosters.
    PLAYER *protected_player(TEAM *team, const char *name = "Regular", uint8_t position = 6, int16_t value = 40)
    {
        // He starts as an unprotected player, so he stands on three lists in the end: the roster,
        // the active roster and the 40-man roster.
        PLAYER *player = unprotected(team, name, position, value);
        put(team->active_roster, player->player_id);
        put(team->roster_40_man, player->player_id);
        player->is_active = 1;
        player->is_on_secondary = 1;
        return player;
    }

    // Every team picks in this order in every round.
    void set_order(const std::vector<TEAM *> &order)
    {
        // Old picks go first, so the function can be called again after teams or rounds change. It
        // also puts the clock back to round 1, pick 1, so a test sets another place after this
        // call.
        draft().clear_picks();
        for (int32_t round = 1; round <= draft().rounds; ++round)
            for (size_t place = 0; place < order.size(); ++place)
                draft().picks.add(std::make_unique<RULE5_DRAFT_PICK>(
                    RULE5_DRAFT_PICK{round, static_cast<int32_t>(place) + 1, order[place]->team_id}));
        draft().current_round = 1;
        draft().current_pick = 1;
    }

    bool in_pool(const PLAYER *player) { return is_in_rule5_pool(draft(), player); }

    static bool holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
    {
        return std::find(std::begin(list), std::end(list), id) != std::end(list);
    }
    static void put(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
    {
        // Zero marks a free slot and the first one is taken. If the list is full, nothing is
        // written and the caller is not told.
        for (int32_t &slot : list)
            if (slot == 0) {
                slot = id;
                return;
            }
    }

    LEAGUE *league = nullptr;
    LEAGUE *farm_league = nullptr;
    TEAM *farm = nullptr;
    std::vector<TEAM *> teams;
};
