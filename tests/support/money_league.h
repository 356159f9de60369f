// money_league.h - the organization of the roster move tests with its money
// in place for the front office's money rules: a league minimum of 500,000,
// a 162-game schedule, a money step of 1,000, the front office installed,
// and helpers that sign players and file offers.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/front_office.h"
#include "model/people/contract_offer.h"
#include "support/buffered_txt_lines.h"
#include "support/organization_league.h"

class MoneyFixture : public OrganizationFixture {
protected:
    static constexpr int32_t MINIMUM = 500000;

    MoneyFixture()
    {
        install_front_office();
        for (LEAGUE *league : {major, minor}) {
            league->rules_minimum_salary = MINIMUM;
            league->rules_schedule_games_per_team = 162;
            league->salary_step = 1000;
        }
    }

    // On the team's roster (and active roster unless told), on a major-league
    // contract of that many years at one salary, in its first year.
    PLAYER *signed_player(TEAM *team, int32_t salary, int years = 2, bool active = true)
    {
        PLAYER *player = player_on(team, "Signed");
        if (!active)
            remove_id(team->active_roster, player->player_id);
        PLAYER_CONTRACT &contract = player->contract;
        contract.is_major = 1;
        contract.years = static_cast<uint8_t>(years);
        contract.current_year = 0;
        for (int year = 0; year < std::max(years, 1); ++year)
            contract.salary[year] = salary;
        return player;
    }
    // A free agent with no team.
    PLAYER *free_agent(const char *name = "Free")
    {
        PLAYER *player = add_player(name);
        player->free_agent = 1;
        return player;
    }
    // Every batting rating at that value, his values computed from them.
    static void rate(PLAYER *player, uint8_t rating)
    {
        for (BATTING_RATINGS *ratings : {&player->batting_ratings, &player->true_batting_ratings})
            for (BATTING_RATING_SET *set : {&ratings->overall, &ratings->vsr, &ratings->vsl, &ratings->talent})
                *set = {rating, rating, rating, rating, 50, rating, rating};
        player->compute_values();
    }
    // The lines the code left in the news of that kind (TXT_FILE_TEAM_NEWS or
    // TXT_FILE_LEAGUE_NEWS) of the owner; the cache is emptied.
    static std::vector<std::string> news_lines(int32_t file_type, int32_t owner_id)
    {
        std::vector<std::string> texts;
        for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
            if (line.file_type == file_type && line.owner_id == owner_id)
                texts.push_back(line.text);
        return texts;
    }
    // A submitted offer dated today, filed in the league's offer table; each
    // year's salary 100,000 above the last.
    CONTRACT_OFFER *file_offer(const TEAM *team, const PLAYER *player, int32_t first_salary, uint8_t kind = 0,
                               int years = 1)
    {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->kind = kind;
        offer->contract_team_id = team->team_id;
        offer->player_id = player->player_id;
        offer->submitted = 1;
        offer->update();
        offer->years = static_cast<uint8_t>(years);
        for (int year = 0; year < years; ++year)
            offer->salary[year] = first_salary + year * 100000;
        CONTRACT_OFFER *filed = offer.get();
        loaded.add_contract_offer(std::move(offer));
        return filed;
    }
};
