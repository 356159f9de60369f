// draft_league.h - a league for the draft tests: teams in one division, a
// first-year player draft of a few rounds, draft-eligible amateurs made on
// demand, and the draft code installed. The world's day is 10 June 2025.
#pragma once

#include <string>
#include <vector>

#include "ai/drafts/draft_links.h"
#include "model/links/ai.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"

// Builds the small world the draft tests run in and takes it down again. The constructor makes the
// league, its one division and its teams, then ties the first-year draft to that league. Since
// draft() reaches through the league pointer, nothing may call it before add_league() has
// returned. Tests put picks in with set_order() or the order code, make players with amateur(),
// and read the outcome back with round_order() and draft_log_lines().
class DraftLeagueFixture : public LoadedLeagueFixture {
protected:
    explicit DraftLeagueFixture(int team_count = 4, int16_t rounds = 3)
    {
        install_empty_txt_file_cache();
        install_draft_links();
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2025), CALENDAR_DAY(10));
        league = add_league();
        league->name.set("Draft League");
        league->season_year = 2025;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->draft_date = loaded.world->current_date;
        league->rules_financials = 0;
        add_sub_league(league, "Only", "O", {"All"});
        for (int i = 0; i < team_count; ++i) {
            TEAM *team = add_team(league, 0, 0, ("Team " + std::to_string(i + 1)).c_str());
            team->level = 1;
            teams.push_back(team);
        }
        draft().league_id = league->league_id;
        draft().owner = league;
        draft().rounds = rounds;
    }
    // The links and the text cache are not members of the fixture, so they are put back here or
    // they would carry over into the next test.
    ~DraftLeagueFixture() override
    {
        reset_ai_draft_link();
        install_ai_roster_moves_link(nullptr);
        app_state.txt_file_cache.reset();
    }

    DRAFT &draft() { return league->first_year_player_draft; }

    // A draft-eligible amateur of the league's draft, without a team.
    PLAYER *amateur(int16_t age = 21, const char *name = "Prospect")
    {
        PLAYER *player = add_player(name, 6);
        player->age = age;
        // Born on 1 January, so by 10 June the birthday has passed and the date agrees with the
        // age: 21 gives 1 January 2004.
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2025 - age), CALENDAR_DAY(1));
        player->draft_eligible = 1;
        player->free_agent = 1;
        player->college = 1;
        return player;
    }

    // Every team picks in this order in every round.
    void set_order(const std::vector<TEAM *> &order)
    {
        // Clearing first lets a second call replace the order; without it the entries would double
        // up.
        draft().clear_picks();
        for (int32_t round = 1; round <= draft().rounds; ++round)
            for (size_t place = 0; place < order.size(); ++place)
                draft().picks.add(std::make_unique<DRAFT_PICK>(
                    DRAFT_PICK{round, static_cast<int32_t>(place) + 1, order[place]->team_id, 0}));
        draft().current_round = 1;
        draft().current_pick = 1;
    }

    // Reads places from 1 until find_pick() returns null, so a gap ends the list early and a round
    // without entries gives an empty one.
    std::vector<int32_t> round_order(int32_t round)
    {
        std::vector<int32_t> order;
        for (int32_t place = 1;; ++place) {
            const DRAFT_PICK *pick = draft().find_pick(round, place);
            if (!pick)
                return order;
            order.push_back(pick->team_id);
        }
    }

    std::vector<std::string> draft_log_lines()
    {
        std::vector<std::string> texts;
        for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
            if (line.file_type == 8)
                texts.push_back(line.text);
        return texts;
    }

    LEAGUE *league = nullptr;
    std::vector<TEAM *> teams;
};
