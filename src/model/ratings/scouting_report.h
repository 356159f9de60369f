// scouting_report.h - SCOUTING_REPORT, one scout's dated view of one player:
// the player's rating blocks as that scout sees them and three grades.
#pragma once

#include <cstdint>

#include "model/ratings/rating_sets.h"
#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class PLAYER;

// Scouting report record versions (the scouting report slot of the record
// version table).
constexpr int SCOUTING_REPORT_VERSION_PITCHES = 3;       // the pitches and pitch talents but the cutter
constexpr int SCOUTING_REPORT_VERSION_CUTTER = 4;        // the cutter, its talent and velocity
constexpr int SCOUTING_REPORT_VERSION_NO_LEAD_WORD = 5;  // no discarded int32 ahead of the record
constexpr int SCOUTING_REPORT_VERSION_GROUND_FLY = 6;    // ground_fly

// What ground_fly is taken to be for a report stored without it.
constexpr int32_t SCOUTING_REPORT_UNSTORED_GROUND_FLY = 54;

// A report is kept in an organisation's list, in a scouting set or, as a
// copy, in a player's dated history; it is marked deleted rather than
// removed while the league is loaded.
//
// Stored form, always written in the current version: 152 bytes. The babip
// byte of each batting set and the talent wild_pitch are not stored; a read
// report has 0 there until it is computed again. Every other field comes
// back as it was written.
// The world's accuracy scaling of an error width: width x (1 - 0.45 x
// accuracy), rounded, at least 1.
void apply_scouting_accuracy(int *width, int accuracy);

class SCOUTING_REPORT : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 152;
    // The shortest stored form any reader takes: a current-version report
    // of a world with the legacy-format flag, which ends after the running
    // ratings.
    static constexpr int32_t MIN_STORED_SIZE = 112;

    SCOUTING_REPORT() = default;   // everything 0, date unset, not quick, not deleted
    SCOUTING_REPORT(const SCOUTING_REPORT &other) = default;
    SCOUTING_REPORT &operator=(const SCOUTING_REPORT &other) = default;

    // Reads the form of the scouting report slot's version; under the
    // world's legacy-format flag the record ends after the running ratings.
    // The fields a form lacks take their constructed values, ground_fly 54
    // before version 6 (0 under the flag).
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The scout's view of the player (scout -1: the scouting agency's),
    // dated with the world's date, into the report and the player's
    // displayed ratings, with the three grades; it draws no random number.
    // -1 when the player or the scout (or the scout's team) is missing,
    // 0 when the player's own league is unknown, else 20.
    int compute_scouted_ratings(int32_t player, int32_t scout, bool quick_look);
    // Looks again at the report's own player: keeps a dated snapshot in his
    // history (one per organisation within 363 days), hands the report to
    // the organisation's scouting director and recomputes it.
    int scout_player(bool quick_look);
    // Shows the report as the player's displayed ratings (the displayed
    // hold stays the true one), with the display transformations.
    void copy_ratings_to_player(PLAYER *player, bool keep_stuff = true) const;
    // The written report for the current human manager's organisation:
    // labelled paragraphs of summary, tools, defense, speed and makeup. The
    // player is left showing this report's ratings; empty for a player who
    // does not exist.
    VOND_STRING write_report_text() const;

    int32_t player_id = 0;   // the player looked at
    int32_t scout_id = 0;    // the coach who looked; -1 made without a scout
    int32_t team_id = 0;     // the scout's team then: the organisation the view belongs to
    BATTING_RATING_SET batting_overall;
    BATTING_RATING_SET batting_vsr;
    BATTING_RATING_SET batting_vsl;
    BATTING_RATING_SET batting_talent;
    PITCHING_RATING_SET pitching_overall;
    PITCHING_RATING_SET pitching_vsr;
    PITCHING_RATING_SET pitching_vsl;
    PITCHING_RATING_SET pitching_talent;
    FIELDING_RATING_SET fielding;
    RUNNING_RATING_SET running;
    BATTING_MISC_RATINGS batting_misc;
    PITCH_SET pitches;
    PITCH_SET pitch_talents;
    int32_t stamina = 0;          // 0..255 as seen
    int32_t velocity = 0;
    int32_t ground_fly = 0;
    int32_t reserved_value = 0;   // kept, copied and stored only
    int32_t grade_position = 0;   // the position class graded in
    int32_t current_grade = 0;    // 20..80 against the scout's league
    int32_t level_grade = 0;      // 20..80 against the player's own league
    int32_t potential_grade = 0;  // 20..80
    int32_t grade_league_id = 0;  // the league behind level_grade
    uint8_t quick = 0;            // 1: from a quick look
    int32_t times_scouted = 0;    // recomputations by a scout; -15 without a scout
    CALENDAR_DATE scouting_date;  // the world date of the last computation
    uint8_t deleted = 0;          // 1: the slot is free, reused or dropped

private:
    // The report's rating blocks into the player's displayed ones.
    void copy_blocks_to_player(PLAYER *player) const;
    template <typename MOVE> bool move_fields(MOVE &move, int version, bool is_legacy_world);
};
