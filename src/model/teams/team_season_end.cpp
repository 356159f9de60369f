// team_season_end.cpp - the season's archive row of a team, with its best
// hitter, pitcher and rookie, and the message that tells a human manager
// his season score.
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"

namespace {

constexpr int32_t INTERRUPT_SEASON_SCORE = 5;
constexpr int32_t INTERRUPT_CHAMPION = 19;

// The bonus softens the weight of ops. With 100 rbi, 90 r, 20 sb, a vorp of 40 and an ops of .900,
// the sum is 61; a bonus of 1.0 gives 115.9 and one of 1.5 gives 146.4.
double hitter_score(const BATTING_STATS &b, double ops_bonus)
{
    return (b.rbi / 10 + b.vorp + b.r / 10 + b.sb / 10) * (b.ops + ops_bonus);
}

// An ip of 180 with 60 er, 180 k, 15 w and 8 l, without s or bs, scores 100 - 60 + 15 + 74 = 129.
double pitcher_score(const PITCHING_STATS &p)
{
    return 5.0 * p.ip / 9 - p.er + p.k / 12.0 + 2.5 * p.s + 2.0 * (3 * p.w - p.l) - 2.0 * p.bs;
}

// The candidate with the highest score; on an equal score the later one.
template <typename ACCEPT, typename SCORE>
int32_t best_of_roster(const PTRARRAY &players, int32_t team_id, ACCEPT accept, SCORE score)
{
    // Scoring writes to the players: sort_value is overwritten, and the callers' score functions
    // recalculate the season totals. The accept test therefore runs first, so that rejected
    // players are not touched. The result is 0 when nobody qualifies.
    PLAYER *best = nullptr;
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        if (!player || player->deleted || player->retired || !player->played_for_team_in_year(0, team_id)
            || !accept(*player))
            continue;
        player->sort_value = score(*player);
        if (!best || player->sort_value >= best->sort_value)
            best = player;
    }
    return best ? best->player_id : 0;
}

const char *bracket_sentence(int32_t score)
{
    // The manager is addressed by name, set off by commas.
    static constexpr const char *SENTENCES[] = {
        "This is just a terrible score, %m.",
        "This is a very poor score, %m. Come on, you can do better!",
        "You should do better next year, %m, the score is nothing to be proud of.",
        "This is not a very good score, %m, you can do better!",
        "This is an average score, %m.",
        "This is a very fine score, %m, good job.",
        "A fantastic score indeed, well done %m.",
        "%m, this is a great score, congratulations!",
        "What a fantastic score! You can be proud, %m.",
        "This is an astronomical score, you are a KVRN genius, %m!",
    };
    // The two early returns keep the index within the ten sentences: 1 to 9 takes the first, 57
    // the sixth and 99 the last. The %m is left in for the caller to fill.
    if (score <= 0)
        return "This is the worst score possible, what a shame, %m.";
    if (score >= 100)
        return "THIS IS THE PERFECT SCORE! YOU ARE A KVRN GOD!";
    return SENTENCES[score / 10];
}

// The text with every marker replaced by the value.
VOND_STRING replace_marker(const char *text, const char *marker, const char *value)
{
    std::string result = text;
    const std::string wanted = marker;
    const std::string replacement = value;
    // The search resumes behind the inserted value, so a value that contains the marker is not
    // replaced again and the loop ends. The marker must not be empty, as an empty one matches
    // everywhere and the loop would not finish.
    for (size_t at = result.find(wanted); at != std::string::npos; at = result.find(wanted, at + replacement.size()))
        result.replace(at, wanted.size(), replacement);
    return VOND_STRING(result.c_str());
}

// The message replaces an interrupt that may still be pending.
void raise_message(const VOND_STRING &text, int32_t reason)
{
    request_sim_interrupt(false, VOND_STRING(), 0, 0);
    request_sim_interrupt(true, text, reason, 0);
}

} // namespace

// The order matters: the row is filled from the team, then from its rosters and the playoffs, and
// only then copied to the manager's entry, filed in the history and used for the message. Without
// a league nothing is archived at all.
void TEAM::make_season_end_message()
{
    DATABASE *main = app_state.database;
    LEAGUE *league = main ? main->get_league(league_id) : nullptr;
    if (!league)
        return;
    auto row = std::make_unique<TEAM_HISTORY>(team_id);
    row->name = name;
    row->nickname = nickname;
    row->abbr = abbr;
    row->league_id = league_id;
    row->finances = last_finances;
    row->g = g;
    row->w = w;
    row->l = l;
    row->pos = pos;
    row->pct = pct;
    row->gb = gb;
    row->streak = streak;
    row->magic_number = magic_number;
    row->batting = season_stats.batting;
    row->pitching = season_stats.pitching;
    row->fielding = season_stats.fielding;
    row->year = league->season_year;

    // Both the flag and a valid id are needed for a human manager. His history entry is tested
    // separately from him further down, since either pointer can be null.
    HUMAN_MANAGER *human = human_team && human_id > 0 ? main->get_human_manager(human_id) : nullptr;
    TEAM_HISTORY *manager_row = human ? human->get_history_entry(team_id, league->season_year, true) : nullptr;
    if (human) {
        row->manager_id = human->player_id;
        row->human_season = 1;
    }
    if (manager_row) {
        manager_row->finances = row->finances;
        manager_row->gb = gb;
        manager_row->pos = pos;
    }

    // The three choices below share this full roster, so it must stay in players until the last of
    // them is made. Each score function calculates the totals for this team and reads them at
    // once, because the next calculation for the same player may replace them.
    get_roster();
    const int32_t league_of_team = league_id;
    row->best_hitter_id = best_of_roster(
        players, team_id, [](const PLAYER &p) { return p.position != POSITION_PITCHER; },
        [this](PLAYER &p) {
            p.calc_season_batting_stats(0, 0, team_id, SPLIT_OVERALL, -1);
            return hitter_score(p.batting_totals, 1.0);
        });
    row->best_pitcher_id = best_of_roster(
        players, team_id, [](const PLAYER &p) { return p.position == POSITION_PITCHER; },
        [this](PLAYER &p) {
            p.calc_season_pitching_stats(0, 0, team_id, SPLIT_OVERALL, -1);
            return pitcher_score(p.pitching_totals);
        });
    // Rookie hitters and pitchers compete on one scale, and the higher bonus lifts the hitters.
    // The hitter with a sum of 61 and an ops of .900 gets 146.4 and beats a pitcher at 129; with
    // the bonus of 1.0 he would have lost at 115.9. A rookie can also be the best hitter or
    // pitcher.
    row->best_rookie_id = best_of_roster(
        players, team_id, [league_of_team](PLAYER &p) { return p.is_rookie(league_of_team); },
        [this](PLAYER &p) {
            if (p.position == POSITION_PITCHER) {
                p.calc_season_pitching_stats(0, 0, team_id, SPLIT_OVERALL, -1);
                return pitcher_score(p.pitching_totals);
            }
            p.calc_season_batting_stats(0, 0, team_id, SPLIT_OVERALL, -1);
            return hitter_score(p.batting_totals, 1.5);
        });
    players.clear_elements();
    // While post-season roster rules apply to the team, this call gives the playoff roster instead
    // of the active one, so the archived ids follow that list.
    get_active_roster(false);
    for (int32_t i = 0; i < players.count(); ++i)
        if (const PLAYER *player = players.get_as<PLAYER>(i))
            row->roster_ids.push_back(player->player_id);
    // The shared list is left empty, so callers that need players must fill it again.
    players.clear_elements();

    int series = 0;
    for (int32_t i = 0; i < league->playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = league->playoff_fixtures.get(i);
        if (!fixture || (fixture->team_id0 != team_id && fixture->team_id1 != team_id))
            continue;
        // Any fixture with the team counts as a playoff appearance, even when the series slots are
        // used up; further series are then not recorded.
        row->made_playoffs = 1;
        if (series < TEAM_HISTORY_SERIES_COUNT) {
            // Results are stored by side, so they are swapped for the second team: as team_id1 in
            // a series that ended 4 to 2, the team gets 2 won and 4 lost.
            const bool first = fixture->team_id0 == team_id;
            TEAM_HISTORY_SERIES &entry = row->series[series++];
            entry.opponent_team_id = first ? fixture->team_id1 : fixture->team_id0;
            entry.round = static_cast<int16_t>(fixture->round);
            entry.games_won = static_cast<uint8_t>(first ? fixture->result0 : fixture->result1);
            entry.games_lost = static_cast<uint8_t>(first ? fixture->result1 : fixture->result0);
        }
    }
    row->won_playoffs = league->winner == team_id ? 1 : 0;
    row->season_score = static_cast<int16_t>(compute_season_score());
    // This second part of the copy waits until here because its values did not exist when the
    // entry was fetched. All series slots are copied, so unused ones replace whatever the entry
    // held.
    if (manager_row) {
        manager_row->best_hitter_id = row->best_hitter_id;
        manager_row->best_pitcher_id = row->best_pitcher_id;
        manager_row->best_rookie_id = row->best_rookie_id;
        manager_row->made_playoffs = row->made_playoffs;
        manager_row->won_playoffs = row->won_playoffs;
        manager_row->season_score = row->season_score;
        for (int s = 0; s < TEAM_HISTORY_SERIES_COUNT; ++s)
            manager_row->series[s] = row->series[s];
    }
    // The pointer is taken before the move, which leaves row empty; the message and the staff copy
    // still read the season through it.
    TEAM_HISTORY *season = row.get();
    history.add(std::move(row));

    const WORLD *world = main->world.get();
    // Only the message depends on this test: the manager must be the world's current one and not
    // on vacation. The archive row is already filed for every team that gets this far.
    if (human && world && world->current_manager_id == human_id && !human->on_vacation) {
        const VOND_STRING manager_name(human->get_full_name().c_str());
        if (league->winner == team_id) {
            VOND_STRING text = replace_marker(
                "Congratulations, you have won it all! You and your players join the immortals in the %l Champions "
                "section. Well done, %m!",
                "%l", league->name.c_str());
            raise_message(replace_marker(text.c_str(), "%m", manager_name.c_str()), INTERRUPT_CHAMPION);
        } else {
            VOND_STRING score;
            score.set_int(season->season_score);
            VOND_STRING text("The season is over! Your season score this year is ");
            text.append(score);
            text.append(" out of 100. ");
            // Only the sentence passes through the marker replacement. A score of 57 reads "57 out
            // of 100." followed by the "very fine score" sentence with the manager's name.
            text.append(replace_marker(bracket_sentence(season->season_score), "%m", manager_name.c_str()));
            raise_message(text, INTERRUPT_SEASON_SCORE);
        }
    }
    // This stands outside the message test, so staff histories are also updated for teams without
    // a human manager.
    copy_season_to_staff_histories(season);
}
