// pitcher_ratings.cpp - a historical pitcher's pitch potentials from the
// grades of his person row, and his role and stamina from his lines.
#include "history_import/historical_importer_base.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/stats_role.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// The Master row's grade columns, fastball first.
constexpr int FIRST_GRADE_COLUMN = 34;
// The order must match the columns: entry i is read from column 34 + i, so the changeup comes from
// 35 and the screwball from 45.
constexpr PITCH GRADE_ORDER[PITCH_COUNT] = {PITCH::FASTBALL, PITCH::CHANGEUP,     PITCH::CURVEBALL, PITCH::SLIDER,
                                            PITCH::SINKER,   PITCH::SPLITTER,     PITCH::FORKBALL,  PITCH::CUTTER,
                                            PITCH::KNUCKLEBALL, PITCH::KNUCKLECURVE, PITCH::CIRCLECHANGE,
                                            PITCH::SCREWBALL};

bool in_stamina_basis(int32_t year, int32_t season, int basis)
{
    return basis == 2 || (basis == 1 ? year >= season - 1 && year <= season + 1 : year == season);
}

} // namespace

int pitch_grade_to_rating(int grade)
{
    static constexpr int RATINGS[] = {200, 170, 130, 80, 40};
    // Grade 1 is the best and gives 200, grade 3 gives 130. A number outside 1 to 5 gives 0.
    return grade >= 1 && grade <= 5 ? RATINGS[grade - 1] : 0;
}

void HISTORICAL_IMPORTER_BASE::import_pitch_grades(PLAYER *player, const ROW_FIELDS &master_row)
{
    for (int i = 0; i < PITCH_COUNT; ++i)
        player->true_pitching_ratings.pitches_talent[GRADE_ORDER[i]] =
            static_cast<uint8_t>(pitch_grade_to_rating(master_row.number(FIRST_GRADE_COLUMN + i)));
}

void HISTORICAL_IMPORTER_BASE::compute_pitcher_role_and_stamina(PLAYER *player)
{
    const int32_t season = player->ratings_stats_year;
    const int basis = database->historical_stamina_basis;
    const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &lines =
        use_neutralized_stats ? player->pitching_lines_3 : player->pitching_lines;
    PITCHING_STATS sum;
    for (int32_t i = 0; i < lines.count(); ++i)
        if (in_stamina_basis(lines.get(i)->year, season, basis))
            sum.add_basic_stats(*lines.get(i));
    // Counts outs, so a part of an inning is enough to make him a pitcher by experience. A value
    // already set is left alone.
    if (3 * sum.ip + sum.ipf > 0 && player->fielding_experience[1] == 0)
        player->fielding_experience[1] = 100;
    const STATS_ROLE shown = role_and_stamina_from_stats(sum, basis);
    player->role = shown.role;
    player->true_pitching_ratings.misc.stamina = static_cast<uint8_t>(shown.stamina);

    // A pitcher's experience: his seasons before this one.
    if (player->position == 1) {
        // Lines of one year are counted once as long as they stand next to each other: two for
        // 1950 and one for 1951 add 2 when the season is 1952. The count is added to the
        // experience he already has.
        int32_t last_year = 0;
        for (int32_t i = 0; i < player->pitching_lines.count(); ++i) {
            const int32_t year = player->pitching_lines.get(i)->year;
            if (year < season && year != last_year) {
                ++player->experience;
                last_year = year;
            }
        }
    }
    // A ratio strictly between 0.25 and 0.8 is stored as a whole percentage, 0.55 as 55. Otherwise
    // the present value stays.
    if (sum.gbfbp > 0.25 && sum.gbfbp < 0.8)
        player->true_pitching_ratings.misc.ground_fly = static_cast<uint8_t>(round_to_int(sum.gbfbp * 100));
}
