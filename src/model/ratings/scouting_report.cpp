// scouting_report.cpp - the scouting report's stored form in every version.
#include "model/ratings/scouting_report.h"

#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

// Stored without babip, power after gap: 7 bytes.
template <typename MOVE> bool scouting_report_move_batting_set(MOVE &move, BATTING_RATING_SET &set)
{
    return move(set.contact)
        && move(set.gap)
        && move(set.power)
        && move(set.eye)
        && move(set.strikeouts)
        && move(set.hp);
}

// The talent set is stored without wild_pitch.
template <typename MOVE>
bool scouting_report_move_pitching_set(MOVE &move, PITCHING_RATING_SET &set, bool with_wild_pitch)
{
    // wild_pitch comes last, so leaving it out for the talent set does not shift the other five
    // fields.
    return move(set.stuff)
        && move(set.control)
        && move(set.movement)
        && move(set.balk)
        && move(set.hp)
        && (!with_wild_pitch || move(set.wild_pitch));
}

template <typename MOVE> bool scouting_report_move_fielding_set(MOVE &move, FIELDING_RATING_SET &set)
{
    return move(set.infield_range)
        && move(set.infield_arm)
        && move(set.turn_doubleplay)
        && move(set.outfield_range)
        && move(set.outfield_arm)
        && move(set.catcher_arm)
        && move(set.catcher_ability)
        && move(set.infield_error)
        && move(set.outfield_error);
}

// The cutter came into the form later than the other eleven and is stored
// after both runs.
template <typename MOVE> bool move_pitches_but_cutter(MOVE &move, PITCH_SET &set)
{
    // Walks the set in index order, which makes the numbering of PITCH part of the stored form:
    // renumbering the pitches would load old ratings into the wrong ones.
    for (int index = 0; index < PITCH_COUNT; ++index)
        if (index != static_cast<int>(PITCH::CUTTER) && !move(set.rating[index]))
            return false;
    return true;
}

} // namespace

// Field order on disk: the bookkeeping and grades, the rating blocks up to
// the running ratings (the whole record of a legacy world), then the fields
// later versions added, each after the last.
template <typename MOVE>
bool SCOUTING_REPORT::move_fields(MOVE &move, int version, bool is_legacy_world)
{
    // Reader and writer both run through this function, so a field added here is loaded and saved
    // in the same place. The version tests decide which parts a given record has.
    if (version < SCOUTING_REPORT_VERSION_NO_LEAD_WORD && !move.reserved(4))
        return false;
    // The moves run left to right and stop at the first failure. This sequence is the stored
    // layout and differs from the order of the class members, so tidying it to match the class
    // would break existing records.
    if (!(move(player_id)
          && move(scout_id)
          && move(quick)
          && move(reserved_value)
          && move(scouting_date)
          && move(deleted)
          && move(grade_league_id)
          && move(grade_position)
          && move(current_grade)
          && move(level_grade)
          && move(potential_grade)
          && scouting_report_move_batting_set(move, batting_overall)
          && scouting_report_move_batting_set(move, batting_vsr)
          && scouting_report_move_batting_set(move, batting_vsl)
          && scouting_report_move_batting_set(move, batting_talent)
          && move(batting_misc.bunt)
          && move(batting_misc.bunt_for_hit)
          && move(batting_misc.hitter_type)
          && move(batting_misc.groundball_pct)
          && scouting_report_move_pitching_set(move, pitching_overall, true)
          && scouting_report_move_pitching_set(move, pitching_vsr, true)
          && scouting_report_move_pitching_set(move, pitching_vsl, true)
          && scouting_report_move_pitching_set(move, pitching_talent, false)
          && move(stamina)
          && scouting_report_move_fielding_set(move, fielding)
          && move(running.speed)
          && move(running.stealing)
          && move(running.baserunning)))
        return false;
    // Stands ahead of the later version tests, so under the flag even a version 6 record ends
    // here.
    if (is_legacy_world)
        return true;
    if (!(move(times_scouted) && move(team_id)))
        return false;
    if (version >= SCOUTING_REPORT_VERSION_PITCHES
        && !(move_pitches_but_cutter(move, pitches) && move_pitches_but_cutter(move, pitch_talents)))
        return false;
    // A version 3 record has the other eleven pitches but leaves the cutter, its talent and
    // velocity at 0. A version 4 record fills these too, and still starts with the four discarded
    // bytes.
    if (version >= SCOUTING_REPORT_VERSION_CUTTER
        && !(move(pitches[PITCH::CUTTER]) && move(pitch_talents[PITCH::CUTTER]) && move(velocity)))
        return false;
    // The value is set by hand because the constructed 0 would otherwise stand for a report that
    // simply lacks the field.
    if (version < SCOUTING_REPORT_VERSION_GROUND_FLY) {
        ground_fly = SCOUTING_REPORT_UNSTORED_GROUND_FLY;
        return true;
    }
    return move(ground_fly);
}

// The version is read first, and a failure there leaves the report untouched. After that the
// object is reset, so fields the record lacks do not keep values from its earlier use; a failure
// further on leaves it partly filled.
bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::SCOUTING_REPORT, device, &version))
        return false;
    *this = SCOUTING_REPORT();
    STORED_FIELD_READER read(device);
    return move_fields(read, version, get_world_legacy_format());
}

bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    // Passes false whatever the world's legacy flag says, so a written record goes on past the
    // running ratings.
    return move_fields(write, current_record_version(RECORD_KIND::SCOUTING_REPORT), false);
}
