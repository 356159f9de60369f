// projections.cpp - projected statistics into ratings.
#include "export/data_exchange/projections.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <unordered_map>

#include "export/data_exchange/exchange_csv.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/park_adjustment.h"
#include "model/ratings/rate_conversions.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Replaces true ratings with ones worked out from projected season lines. Both files are read
// completely before anything is changed, so a missing or damaged file leaves the ratings as they
// were. Rows are then matched to players through an index, batting before pitching; their counts
// are adjusted for the park, scaled to 550 at-bats and converted into overall ratings, from which
// splits and talent follow. Speed, starters' stamina and the like use random draws, so importing
// the same files twice can give different results.
constexpr double VOLUME = 550;

int draw_up_to(int top)
{
    // Gives a whole number from 1 to top. With top 5, a draw of 32767 would make 6, which the
    // minimum brings back to 5.
    return std::min(top, 1 + static_cast<int>(game_rand() / 32767.0 * top));
}

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// The players by external id (the first from slot 0) and by full name (the
// last), built once so that each row is found without a walk of the table.
class PLAYER_INDEX {
public:
    explicit PLAYER_INDEX(const DATABASE &database)
    {
        for (int32_t slot = database.players_by_id.count() - 1; slot >= 0; --slot) {
            PLAYER *player = database.players_by_id.get(slot);
            if (!player || player->deleted)
                continue;
            by_external_id[player->external_player_id()] = player;   // lower slots overwrite
            by_name.emplace(player->get_full_name(false).c_str(), player);   // the highest slot stays
        }
    }
    // An external id of 0 names nobody: it is what a player without one holds.
    PLAYER *find(int32_t external_id, const char *name) const
    {
        if (external_id != 0) {
            if (auto found = by_external_id.find(external_id); found != by_external_id.end())
                return found->second;
        }
        // Also reached when a nonzero id matches nobody, so such a row can still be found by its
        // exact full name.
        auto found = by_name.find(name);
        return found != by_name.end() ? found->second : nullptr;
    }

private:
    // The pointers are borrowed from the players table, so the index is valid only while no player
    // is removed from it.
    std::unordered_map<int32_t, PLAYER *> by_external_id;
    std::unordered_map<std::string, PLAYER *> by_name;
};

// Uses the organization's park, not that of the player's current team. Null means no park is
// known, and the callers then skip the park adjustment.
const PARK *organization_park(const DATABASE &database, const PLAYER &player)
{
    const TEAM *team = database.get_team(player.organization_id);
    return team ? database.get_park(team->park_id) : nullptr;
}

// Speed and stealing from stolen bases and caught stealing.
void project_running(PLAYER *player, const BATTING_RATES &rates, double stolen, double caught)
{
    if (stolen >= 40) {
        // Half of the steals above 40 are added again: 60 steals become 70, and the caught count
        // rises by 10 / 4 = 2.
        const int extra = rounded((stolen - 40) * 0.5);
        stolen += extra;
        caught += extra / 4;
    }
    int u = 0;
    double t = 0;
    if (rates.at_bats > 0) {
        const double on_first =
            rates.hits + rates.walks + rates.hit_by_pitch - rates.doubles - rates.triples - rates.home_runs;
        // Attempts per 140 times on first base. With 150 hits, 55 walks, 30 doubles, 5 triples and
        // 20 home runs he is on first 150 times; 20 steals and 5 caught then give u = 23 and t =
        // 0.8. The division for t needs at least one attempt, which the caller's limit of six
        // ensures.
        u = on_first > 0 ? static_cast<int>((stolen + caught) / on_first * 140) : 0;
        t = stolen / (stolen + caught);
    }
    const bool pitcher_band = player->position == 1 && stolen < 5;
    // Pitchers with few steals land in the lowest band, and a perfect success rate from so few
    // tries counts as only one half.
    if (pitcher_band) {
        u = 0;
        if (t == 1)
            t = 0.5;
    }
    // The draws are separate statements because the order in which arguments of one call are
    // evaluated is not fixed, and the random sequence would depend on it.
    const int r5 = draw_up_to(5);
    const int r10 = draw_up_to(10);
    const int band = projected_speed_band(u, r5, r10);
    int speed = band;
    const double extra_bases = rates.doubles + rates.triples;
    if (extra_bases > 0) {
        // Measures triples against doubles and moves the speed by the difference, upwards by 50 at
        // most. With a band value of 125, 30 doubles and 5 triples give w = 128.6 and c = 3, so
        // the speed is 128.
        const double w = rates.triples * 900 / extra_bases;
        int c = std::min(50, static_cast<int>(w - std::min(band, 170)));
        if (c < 0)
            c /= 2;
        if (c < -50)
            c = -25;
        const int s = band + c;
        // Caps the speed at 240 and replaces a result below 3 with a random 3 to 12.
        speed = s >= 241 ? 240 : s >= 3 ? s : 2 + draw_up_to(10);
    }
    player->running_ratings.speed = static_cast<uint8_t>(std::clamp(speed, 1, 255));
    int stealing;
    // The rating rises with the success rate t, on a slope chosen by u. For t = 0.8, u = 23 gives
    // (0.8 + 0.67) * 110, cut to 161, and u = 60 gives 200; a perfect rate at u = 60 would be 250
    // and is held at 230.
    if (u < 4)
        stealing = static_cast<int>((t + 0.55) * 20);
    else if (u < 15)
        stealing = static_cast<int>((t + 0.55) * 110);
    else if (u < 30)
        stealing = static_cast<int>((t + 0.67) * 110);
    else if (u < 60)
        stealing = rounded(t * 220);
    else
        stealing = rounded(t * 250);
    player->running_ratings.stealing = static_cast<uint8_t>(std::clamp(stealing, 0, 230));
}

// Lifts a talent only when it is below the current rating. For a current 100, k = 0.04 and age 24,
// three years short of 27, it becomes 112.
void raise_talent(uint8_t current, uint8_t *talent, double k, int years)
{
    if (*talent < current)
        *talent = static_cast<uint8_t>(std::clamp(rounded(current * (1 + years * k)), 0, 255));
}

void project_batting_row(const DATABASE &database, PLAYER *player, const CSV_FIELD_LIST &row)
{
    // Inches to centimetres: 74 becomes 188.
    player->height = static_cast<int16_t>(rounded(exchange_double(row, 5) * 2.54));
    player->weight = static_cast<int16_t>(exchange_long(row, 6));
    BATTING_RATES rates;
    rates.plate_appearances = exchange_long(row, 11);
    // At-bats are plate appearances less walks, so 600 and 60 give 540, and the hits follow from
    // the average in column 21.
    rates.at_bats = exchange_long(row, 11) - exchange_long(row, 17);
    rates.hits = rates.at_bats * exchange_double(row, 21);
    rates.doubles = exchange_long(row, 13);
    rates.triples = exchange_long(row, 14);
    rates.home_runs = exchange_long(row, 15);
    rates.walks = exchange_long(row, 17);
    rates.strikeouts = exchange_long(row, 18);
    const double stolen = exchange_long(row, 19);
    const double caught = exchange_long(row, 20);
    // Runs before the raises and the scaling below, so it sees the row's own counts. With fewer
    // than six attempts speed and stealing stay as they were.
    if (stolen + caught >= 6)
        project_running(player, rates, stolen, caught);
    rates.hits *= 1.05;
    rates.home_runs *= 1.1;
    rates.walks *= 1.1;
    if (rates.at_bats <= 0)
        return;   // no plate appearances: only the body and the running change
    if (const PARK *park = organization_park(database, *player))
        neutralize_batting_rates(*park, *player, &rates);
    // The scale is taken after the park adjustment. With no park, 20 home runs in 500 at-bats are
    // raised to 22 above and become 24 here.
    const double f = VOLUME / rates.at_bats;
    rates.at_bats = VOLUME;
    for (double *count : {&rates.hits, &rates.doubles, &rates.triples, &rates.home_runs, &rates.strikeouts,
                          &rates.walks})
        *count = rounded(*count * f);
    BATTING_RATINGS &batting = player->true_batting_ratings;
    // No hit-by-pitch count is read from the row, so the present rating serves as the count and is
    // put back after the conversion.
    rates.hit_by_pitch = batting.overall.hp;
    rates.plate_appearances = rates.hit_by_pitch + rates.walks + VOLUME;
    rates.average = rates.hits / VOLUME;
    rates.slugging = (rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs) / VOLUME;
    rates.on_base = (rates.hit_by_pitch + rates.hits + rates.walks) / rates.plate_appearances;
    const uint8_t hit_by_pitch = batting.overall.hp;
    convert_batting_rates_to_ratings(&rates, &batting.overall);
    batting.overall.hp = hit_by_pitch;
    player->split_overall_ratings();
    if (player->age < 27) {
        const int years = 27 - player->age;
        raise_talent(batting.overall.babip, &batting.talent.babip, 0.01, years);
        raise_talent(batting.overall.strikeouts, &batting.talent.strikeouts, 0.025, years);
        raise_talent(batting.overall.gap, &batting.talent.gap, 0.02, years);
        raise_talent(batting.overall.eye, &batting.talent.eye, 0.04, years);
        // The same rule as raise_talent, written out because power is stored wider than the byte
        // that function takes; there is no limit of 255 here.
        if (batting.talent.power < batting.overall.power)
            batting.talent.power = static_cast<int16_t>(rounded(batting.overall.power * (1 + years * 0.035)));
    } else {
        batting.talent = batting.overall;
    }
    player->second_batting_talent = batting.talent;
    player->compute_ratings_from_potential();
    player->show_true_ratings();
    player->compute_values();
}

void project_pitching_row(const DATABASE &database, PLAYER *player, const CSV_FIELD_LIST &row)
{
    player->height = static_cast<int16_t>(rounded(exchange_double(row, 4) * 2.54));
    player->weight = static_cast<int16_t>(exchange_long(row, 5));
    const int32_t games = exchange_long(row, 13);
    const int32_t starts = exchange_long(row, 14);
    // The half is a whole number, so 15 starts in 31 games make a starter, as do 0 starts in 0
    // games.
    const bool starter = starts >= games / 2;
    player->role = starter ? 11 : 12;
    PITCHING_RATES rates;
    const double innings = exchange_double(row, 15);
    // Three outs an inning, plus column 16 and the walks: 180 innings, 160 and 50 make 750 batters
    // and 700 at-bats.
    rates.batters_faced = 3 * innings + exchange_long(row, 16) + exchange_long(row, 18);
    rates.home_runs = exchange_long(row, 17);
    rates.walks = exchange_long(row, 18);
    rates.strikeouts = exchange_long(row, 19) * (starter ? 1.1 : 1.15);
    rates.at_bats = rates.batters_faced - rates.walks;
    // Height, weight and role have already been changed when a row ends here.
    if (rates.at_bats <= 0)
        return;
    if (const PARK *park = organization_park(database, *player))
        neutralize_pitching_rates(*park, *player, &rates);
    const double f = VOLUME / rates.at_bats;
    rates.at_bats = VOLUME;
    for (double *count : {&rates.home_runs, &rates.walks, &rates.strikeouts})
        *count = rounded(*count * f);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    rates.hit_by_pitch = pitching.overall.hp;
    rates.balks = pitching.overall.balk;
    rates.wild_pitches = pitching.overall.wild_pitch;
    rates.batters_faced = rates.hit_by_pitch + rates.walks + VOLUME;
    // A starter with low stamina is lifted to 111 to 120 before the repertoire is made, because
    // the flags passed there depend on it.
    if (starter && pitching.misc.stamina < 51)
        pitching.misc.stamina = static_cast<uint8_t>(110 + draw_up_to(10));
    const int pitch_count = player->count_pitches(false);
    const bool needs_more = pitch_count < 2 || (starter && pitch_count < 3);
    // The pitches are made from strikeouts per 550 at-bats, and the conversion below then works
    // with these pitches, so the two calls cannot be swapped.
    player->generate_pitch_repertoire(&pitching.pitches, needs_more, player->role, pitching.misc.stamina < 50,
                                      pitching.misc.stamina >= 100, rates.strikeouts);
    convert_pitching_rates_to_ratings(*player, rates, &pitching.overall, &pitching.pitches);
    player->split_overall_ratings();
    player->compute_ratings_from_potential();
    if (player->age < 27) {
        const int years = 27 - player->age;
        if (pitching.talent.stuff < pitching.overall.stuff) {
            // Starts from a copy of the current pitches and raises the strikeouts by 2 percent a
            // year: 150 at age 24 count as 159.
            PITCH_SET talent = pitching.pitches;
            player->generate_pitch_repertoire(&talent, false, player->role, false, false,
                                              rates.strikeouts * (1 + years * 0.02));
            pitching.pitches_talent = talent;
        }
        raise_talent(pitching.overall.movement, &pitching.talent.movement, 0.02, years);
        raise_talent(pitching.overall.control, &pitching.talent.control, 0.035, years);
    } else {
        pitching.talent = pitching.overall;
        pitching.pitches_talent = pitching.pitches;
    }
    player->second_pitching_talent = pitching.talent;
    player->second_pitches_talent = pitching.pitches_talent;
    player->show_true_ratings();
    player->compute_values();
}

}  // namespace

// The first entry whose limit is above u decides, so the table must stay in rising order. A u of
// 23 stops at 25 and gives 120 plus r10; 80 or more passes them all and gives 230 plus r10. Below
// 2 the smaller draw r5 is used.
int projected_speed_band(int u, int r5, int r10)
{
    if (u < 2)
        return 5 + r5;
    static const struct {
        int below;
        int base;
    } BANDS[] = {{3, 10},   {5, 20},   {7, 30},   {9, 40},   {12, 60},  {15, 80},  {18, 100},
                 {22, 110}, {25, 120}, {30, 135}, {32, 145}, {35, 155}, {40, 165}, {45, 175},
                 {50, 185}, {55, 195}, {60, 200}, {70, 210}, {80, 220}};
    for (const auto &band : BANDS) {
        if (u < band.below)
            return band.base + r10;
    }
    return 230 + r10;
}

bool import_projections(DATABASE *database, std::string *error)
{
    FOLDER folder("$MYCUSTDATA");
    if (!database || !folder.enter_subfolder("projections", true)) {
        error_msgbox("DATABASE::import_projections - Could not open stats folder");
        return exchange_failure("import_projections", error,
                                "DATABASE::import_projections - Could not open stats folder");
    }
    EXCHANGE_ROWS pitching;
    EXCHANGE_ROWS batting;
    std::string damage;
    for (auto [name, rows, progress] : {std::tuple{PROJECTED_PITCHING_FILE, &pitching, "Reading Pitching"},
                                        std::tuple{PROJECTED_BATTING_FILE, &batting, "Reading Batting"}}) {
        open_progress_bar_dialog("Please wait...", progress);
        const EXCHANGE_READ read = read_exchange_rows(folder, name, true, false, rows, &damage);
        // Closed before the result is examined, so neither failure return leaves the dialog open.
        close_progress_bar_dialog();
        if (read == EXCHANGE_READ::NOT_OPENED)
            return exchange_failure("import_projections", error,
                                    std::string("Could not open ") + folder.file_path(name));
        if (read == EXCHANGE_READ::DAMAGED)
            return exchange_failure("import_projections", error, damage);
    }
    WORLD *world = database->world.get();
    LEAGUE *first = world && world->leagues.count() > 0 ? world->leagues.get(0) : nullptr;
    // These totals belong together: pa is ab + bb + hp, and babip is (h - hr) / (ab - k - hr),
    // here 37715 / 126665. Changing one count means recomputing both.
    if (first) {
        first->league_totals_ab = 165705;
        first->league_totals_h = 42267;
        first->league_totals_d = 8399;
        first->league_totals_t = 898;
        first->league_totals_hr = 4552;
        first->league_totals_bb = 15018;
        first->league_totals_hp = 1554;
        first->league_totals_k = 34488;
        first->league_totals_pa = 182277;
        first->league_totals_babip = 0.2977539178147081;
    }
    const PLAYER_INDEX index(*database);
    const int32_t first_league_id = first ? first->league_id : 0;
    // Looks up by the id in column 36, then the name in column 1. Pitching rows pass the same
    // batting-line test, and rows that fail it are skipped without affecting the result.
    auto found = [&](const CSV_FIELD_LIST &row) -> PLAYER * {
        PLAYER *player = index.find(exchange_long(row, 36), get_csv_field(&row, 1).c_str());
        return player && player->has_batting_stats_for_year(PROJECTION_SEASON, -1, first_league_id) ? player
                                                                                                     : nullptr;
    };
    for (const std::unique_ptr<CSV_FIELD_LIST> &row : batting.rows) {
        if (PLAYER *player = found(*row))
            project_batting_row(*database, player, *row);
    }
    for (const std::unique_ptr<CSV_FIELD_LIST> &row : pitching.rows) {
        if (PLAYER *player = found(*row))
            project_pitching_row(*database, player, *row);
    }
    return true;
}
