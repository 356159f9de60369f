// playoff_test_league.h - leagues of teams with scripted records for the
// playoff tests, the games they have in the world's schedule, and scripted
// morale and mail hooks that record what they were asked.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "support/loaded_league.h"

// Sets up one league in its regular season on 30 September 2026 and fills it with teams whose wins
// and losses a test spells out. The nested records given to build become sub leagues, divisions
// and teams, and team() finds them again by the same three indexes, so build has to run first.
// Series are played by writing results into the league's fixtures and asking the league to decide
// them. Morale calls made meanwhile land in one static list, which tests read back per team.
struct PLAYOFF_RECORD {
    int16_t w;
    int16_t l;
};

class PlayoffLeagueFixture : public LoadedLeagueFixture {
protected:
    PlayoffLeagueFixture()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(2026), CALENDAR_DAY(30));
        league = add_league();
        league->name.set("Test League");
        league->season_year = 2026;
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->postseason_roster_rules = 0;
        // The list is static and outlives each fixture, so events of an earlier test would
        // otherwise still be in it.
        morale_events().clear();
        // Static because its address is handed out and must stay valid after the constructor
        // returns.
        static const AI_PLAYOFF_LINK scripted = {record_morale, nullptr};
        install_ai_playoff_link(&scripted);
    }
    // Takes the recording hook out again, so later tests in the process do not run with it.
    ~PlayoffLeagueFixture() override { install_ai_playoff_link(nullptr); }

    using RECORDS = std::vector<std::vector<std::vector<PLAYOFF_RECORD>>>;

    static void set_record(TEAM *team, PLAYOFF_RECORD record)
    {
        team->w = record.w;
        team->l = record.l;
        team->g = static_cast<int16_t>(record.w + record.l);
        // The cast keeps this from being an integer division: 81-81 gives 81 / 162 = 0.5, not 0. A
        // 0-0 record skips the division.
        team->pct = team->g ? static_cast<double>(team->w) / team->g : 0;
    }

    // Sub leagues of divisions of teams with these records into the league,
    // named "T<s><d><i>".
    void build(LEAGUE *into, const RECORDS &records)
    {
        for (size_t s = 0; s < records.size(); ++s) {
            add_sub_league(into, "Sub", "S", std::vector<const char *>(records[s].size(), "Division"));
            for (size_t d = 0; d < records[s].size(); ++d)
                for (size_t i = 0; i < records[s][d].size(); ++i) {
                    // The third team of the second division in the first sub league is "T012".
                    // Indexes above 9 would make the names ambiguous.
                    const std::string name = "T" + std::to_string(s) + std::to_string(d) + std::to_string(i);
                    TEAM *made = add_team(into, static_cast<int32_t>(s), static_cast<int32_t>(d), name.c_str());
                    set_record(made, records[s][d][i]);
                }
        }
    }
    void build(const RECORDS &records) { build(league, records); }

    // The index is the team's place in its division's id list, and the id then leads to the team.
    // Without a league given, the fixture's own is searched.
    TEAM *team(size_t s, size_t d, size_t i, const LEAGUE *of = nullptr) const
    {
        const LEAGUE *owner = of ? of : league;
        return loaded.get_team(owner->get_division(static_cast<int32_t>(s), static_cast<int32_t>(d))
                                   ->get_team_id(static_cast<int32_t>(i)));
    }

    SCHEDULED_GAME *add_played_game(TEAM *away, TEAM *home, int runs_away, int runs_home)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = home->league_id;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        game->runs0 = static_cast<uint8_t>(runs_away);
        game->runs1 = static_cast<uint8_t>(runs_home);
        game->day = 1;
        game->month = 9;
        game->year = 2026;
        game->played = 1;
        return loaded.world->add_scheduled_game(std::move(game));
    }

    // The live games of a type, in list order.
    std::vector<const SCHEDULED_GAME *> live_games(int16_t type) const
    {
        std::vector<const SCHEDULED_GAME *> games;
        for (int32_t i = 0; i < loaded.world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = loaded.world->schedule.get(i);
            // Deleted games stay in the schedule list, so they have to be skipped here.
            if (!game->deleted && game->game_type == type)
                games.push_back(game);
        }
        return games;
    }

    // (team 0, team 1) of the fixtures of a round.
    std::vector<std::pair<const TEAM *, const TEAM *>> round_pairs(const OWNED_PTRARRAY<PLAYOFF_FIXTURE> &fixtures,
                                                                   int round) const
    {
        std::vector<std::pair<const TEAM *, const TEAM *>> pairs;
        for (int32_t i = 0; i < fixtures.count(); ++i)
            if (fixtures.get(i)->round == round)
                pairs.push_back({loaded.get_team(fixtures.get(i)->team_id0),
                                 loaded.get_team(fixtures.get(i)->team_id1)});
        return pairs;
    }

    // Team 0 wins every open fixture of the league's round.
    static void win_round(LEAGUE *of, bool team0_wins = true)
    {
        for (int32_t i = 0; i < of->playoff_fixtures.count(); ++i) {
            PLAYOFF_FIXTURE *fixture = of->playoff_fixtures.get(i);
            if (fixture->round != of->round || fixture->finished)
                continue;
            (team0_wins ? fixture->result0 : fixture->result1) = static_cast<uint8_t>(fixture->best_of / 2 + 1);
            // The winner's result was just set to the fewest wins that decide the series, 4 in a
            // best of 7 or 3 in a best of 5, so the league can now settle it. The other side's
            // result is left as it was.
            of->check_series_decided(fixture);
        }
    }

    static std::vector<std::pair<int32_t, int>> &morale_events()
    {
        // Local to a static function because the hook is a plain function without a fixture to
        // store into.
        static std::vector<std::pair<int32_t, int>> events;
        return events;
    }
    static void record_morale(TEAM *to, int kind) { morale_events().push_back({to->team_id, kind}); }
    static int morale_of(const TEAM *of)
    {
        // The latest event wins. A team without events gives 0, the same as a last event of kind
        // 0.
        int last = 0;
        for (const auto &[team_id, kind] : morale_events())
            if (team_id == of->team_id)
                last = kind;
        return last;
    }

    LEAGUE *league = nullptr;
};
