// team_names.cpp - the team's names now and in past seasons, its colours
// with the uniform colours fixed on first use, and the renumbering of every
// id it holds after a purge or a template load.
#include "model/teams/team.h"

#include "model/links/id_change_table.h"
#include "model/ratings/scouting_report.h"
#include "utilities/game_random.h"
#include "utilities/string_ring.h"

namespace {

// The name, a single blank when it is empty, and the nickname after a
// blank when asked and there is one: the first piece handed to start, the
// others to add.
template <typename START, typename ADD>
void compose_name(const VOND_STRING &name, const VOND_STRING &nickname, bool with_nickname, START start, ADD add)
{
    // An empty name still gives one blank, so a caller gets text to show: empty name with nickname
    // "Bears" comes out as two blanks and then "Bears", the second being the separator.
    start(name.is_empty() ? " " : name.c_str());
    if (with_nickname && !nickname.is_empty()) {
        add(" ");
        add(nickname.c_str());
    }
}

void compose_name(VOND_STRING *text, const VOND_STRING &name, const VOND_STRING &nickname, bool with_nickname)
{
    // The first piece goes through set, which replaces what text held, so a string used for an
    // earlier name doesn't keep its old words in front.
    compose_name(
        name, nickname, with_nickname, [text](const char *piece) { text->set(piece); },
        [text](const char *piece) { text->append(piece); });
}

const VOND_STRING &single_blank()
{
    // Static because the function returns a reference, which has to outlive the call.
    static const VOND_STRING blank(" ");
    return blank;
}

// A uniform colour still 0 takes its default once and keeps it.
uint32_t fix_colour(uint32_t *colour, uint32_t default_colour)
{
    // 0 stands for "not chosen yet". If the default is itself 0 the field stays 0, and the next
    // call tries again with the default of that moment.
    if (*colour == 0)
        *colour = default_colour;
    return *colour;
}

template <size_t N> void renumber_list(int32_t (&ids)[N], ID_KIND kind, const ID_CHANGE_TABLE *table)
{
    // The length comes from the array's type, so the whole array is walked, empty slots included.
    for (int32_t &id : ids)
        change_id(&id, kind, table);
}

} // namespace

const VOND_STRING &TEAM::get_name(bool with_nickname) const
{
    // The returned reference points into a ring shared by all teams. Later calls reuse its
    // strings, so a caller that needs the name for longer must copy it.
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    compose_name(&text, name, nickname, with_nickname);
    return text;
}

void TEAM::append_name(std::string *text, bool with_nickname) const
{
    // The same append serves as start and as add, so what text already holds is kept and the name
    // follows it with no separator.
    const auto add = [text](const char *piece) { text->append(piece); };
    compose_name(name, nickname, with_nickname, add, add);
}

const VOND_STRING &TEAM::get_name_copy(bool with_nickname) const
{
    // This ring is separate from the one in get_name, so names fetched there don't overwrite the
    // ones handed out here.
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    compose_name(&text, name, nickname, with_nickname);
    return text;
}

const VOND_STRING &TEAM::get_name_in_year(int32_t year, bool with_nickname) const
{
    // A season of the right year but without a name is passed over, and the search goes on. When
    // no season fits, the team's current name answers.
    for (int32_t i = 0; i < history.count(); ++i) {
        const TEAM_HISTORY *season = history.get(i);
        if (season->year != year || season->name.is_empty())
            continue;
        static STRING_RING<3> ring;
        VOND_STRING &text = ring.next();
        compose_name(&text, season->name, season->nickname, with_nickname);
        return text;
    }
    return get_name(with_nickname);
}

const VOND_STRING &TEAM::get_abbr_in_year(int32_t year) const
{
    // No ring is needed here: the reference is to the season's own string or the team's own, and
    // holds only as long as that string does.
    for (int32_t i = 0; i < history.count(); ++i) {
        const TEAM_HISTORY *season = history.get(i);
        if (season->year == year && !season->abbr.is_empty())
            return season->abbr;
    }
    // Both sides are const references, so the result refers to a lasting string and not to a
    // temporary copy.
    return abbr.is_empty() ? single_blank() : abbr;
}

TEAM_HISTORY *TEAM::find_team_history(int32_t year) const
{
    // The first season of that year wins, and nullptr means there is none. The entry can be edited
    // through the pointer although the method is const.
    for (int32_t i = 0; i < history.count(); ++i)
        if (history.get(i)->year == year)
            return history.get(i);
    return nullptr;
}

uint32_t TEAM::get_ballcaps_main_color()
{
    // The getter may write the field, which is why it isn't const. Once fixed, the colour no
    // longer follows a change of background_color_id.
    return fix_colour(&ballcaps_main_color_id, background_color_id);
}

uint32_t TEAM::get_ballcaps_visor_color()
{
    // The draw happens only while the field is 0, so the 5 in 100 chance of a visor in the text
    // colour is settled once and not on each display.
    if (ballcaps_visor_color_id == 0)
        ballcaps_visor_color_id = chance_in_100(5) ? text_color_id : background_color_id;
    return ballcaps_visor_color_id;
}

uint32_t TEAM::get_jersey_main_color()
{
    return fix_colour(&jersey_main_color_id, background_color_id);
}

uint32_t TEAM::get_jersey_secondary_color()
{
    // The secondary colour and the pin stripes both start from the text colour but are kept in
    // fields of their own, so one can change without the other.
    return fix_colour(&jersey_secondary_color_id, text_color_id);
}

uint32_t TEAM::get_jersey_pin_stripes_color()
{
    return fix_colour(&jersey_pin_stripes_color_id, text_color_id);
}

// The draft list and the scouted nations are mapped too: left as they were,
// a purge would make a draft list name other players and a budget scout
// other nations.
void TEAM::renumber_ids(const ID_CHANGE_TABLE *table)
{
    // Each id goes with its kind, since the same number can mean a league in one field and a park
    // in another. A new field that holds an id needs its own line in this method.
    change_id(&nation_id, ID_KIND::NATION, table);
    change_id(&league_id, ID_KIND::LEAGUE, table);
    change_id(&park_id, ID_KIND::PARK, table);
    change_id(&city_id, ID_KIND::CITY, table);
    change_id(&parent_team_id, ID_KIND::TEAM, table);
    renumber_list(affiliate_team_ids, ID_KIND::TEAM, table);
    for (int32_t i = 0; i < history.count(); ++i)
        history.get(i)->renumber_ids(table);
    for (int32_t i = 0; i < game_results.count(); ++i)
        change_id(&game_results.get(i)->opponent, ID_KIND::TEAM, table);
    record_book.renumber_ids(table);

    // The five lists share one loop because they have the same array type. A list of another
    // length wouldn't compile here and needs its own call.
    for (auto *list : {&roster.edit(), &active_roster, &roster_40_man, &disabled_list, &playoff_roster})
        renumber_list(*list, ID_KIND::PLAYER, table);
    // The loops go by reference down to the backups, because a copy would take the new id and
    // leave the chart unchanged.
    for (auto &kind : depth_chart)
        for (DEPTH_CHART_ENTRY &entry : kind) {
            change_id(&entry.starter, ID_KIND::PLAYER, table);
            for (DEPTH_CHART_BACKUP &backup : entry.backups)
                change_id(&backup.player_id, ID_KIND::PLAYER, table);
        }
    for (auto &kind : lineups)
        for (LINEUP_SPOT &spot : kind)
            change_id(&spot.player_id, ID_KIND::PLAYER, table);
    for (auto &day : daily_lineups)
        for (LINEUP_SPOT &spot : day)
            change_id(&spot.player_id, ID_KIND::PLAYER, table);
    renumber_list(daily_starting_pitchers, ID_KIND::PLAYER, table);
    renumber_list(pitching_staff.rotation, ID_KIND::PLAYER, table);
    renumber_list(pitching_staff.mopup_relievers, ID_KIND::PLAYER, table);
    renumber_list(pitching_staff.middle_relievers, ID_KIND::PLAYER, table);
    renumber_list(pitching_staff.setup_relievers, ID_KIND::PLAYER, table);
    renumber_list(pitching_staff.closers, ID_KIND::PLAYER, table);
    // Only the id changes, so a spot starter keeps his start percentage.
    for (SPOT_STARTER &spot : pitching_staff.spot_starters)
        change_id(&spot.player_id, ID_KIND::PLAYER, table);

    for (int32_t *slot : {&head_scout, &manager, &general_manager, &pitching_coach, &hitting_coach, &bench_coach,
                          &owner, &doctor, &scouts0, &scouts1, &scouts2, &scouts3, &scouts4})
        change_id(slot, ID_KIND::COACH, table);
    for (int32_t &id : unsigned_draft_picks)
        change_id(&id, ID_KIND::PLAYER, table);
    for (int32_t i = 0; i < scouting_reports.count(); ++i) {
        SCOUTING_REPORT *report = scouting_reports.get(i);
        // A scout id of -1 is left as it is and never looked up in the table, while the report's
        // player and team are mapped regardless.
        if (report->scout_id != -1)
            change_id(&report->scout_id, ID_KIND::COACH, table);
        change_id(&report->player_id, ID_KIND::PLAYER, table);
        change_id(&report->team_id, ID_KIND::TEAM, table);
    }
    for (int32_t i = 0; i < draft_lists.count(); ++i)
        change_id(&draft_lists.get(i)->player_id, ID_KIND::PLAYER, table);
    for (int32_t &id : scouted_nations)
        change_id(&id, ID_KIND::NATION, table);
}
