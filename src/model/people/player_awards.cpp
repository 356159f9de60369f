// player_awards.cpp - a player's awards with their news, his league-leader
// entries, and the team whose colours he wears on cards and pictures.
#include "model/people/player.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/award_kinds.h"
#include "model/people/history_lines.h"
#include "model/people/person_links.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// Positions 1..10 and the pitcher roles 11..13, short or long; "-" for
// anything else.
const char *position_or_role_name(int position_or_role, bool long_form)
{
    if (position_or_role < 1 || position_or_role > 13)
        return "-";
    return get_position_name(position_or_role, long_form, false).c_str();
}

// The player event each award adds (0 none).
int award_event(uint8_t award_id)
{
    // Awards of similar weight share an event number, and add_award adds no event when the result
    // is 0.
    switch (award_id) {
    case AWARD_PLAYER_OF_THE_WEEK: return 29;
    case AWARD_PITCHER_OF_THE_MONTH:
    case AWARD_BATTER_OF_THE_MONTH:
    case AWARD_ROOKIE_OF_THE_MONTH:
    case AWARD_ALL_STAR: return 30;
    case AWARD_PITCHER_OF_THE_YEAR:
    case AWARD_HITTER_OF_THE_YEAR:
    case AWARD_ROOKIE_OF_THE_YEAR: return 31;
    case AWARD_DEFENSE:
    case AWARD_CUSTOM: return 32;
    case AWARD_SILENT:
    default: return 0;
    }
}

// The league's abbreviation and, when the sub-league has a name, a blank
// and that name.
void append_league_label(VOND_STRING *text, const LEAGUE &league, int32_t sub_league_index)
{
    text->append(league.abbr);
    const SUB_LEAGUE *sub_league = league.get_sub_league(sub_league_index);
    if (sub_league && !sub_league->name.is_empty()) {
        text->append(" ");
        text->append(sub_league->name);
    }
}

// "<season> <label> <name>."
void append_season_award(VOND_STRING *text, const LEAGUE &league, int32_t sub_league_index, const VOND_STRING &name)
{
    text->append_int(league.season_year);
    text->append(" ");
    append_league_label(text, league, sub_league_index);
    text->append(" ");
    text->append(name);
}

// The award's text, empty for the silent award or an unknown id.
void build_award_text(VOND_STRING *text, const LEAGUE &league, const PLAYER_AWARD &award)
{
    // The text is cleared first because add_award takes an empty result as the sign that there is
    // nothing to announce.
    text->set("");
    const int32_t sub_league = award.sub_league_id;
    // The weekly award uses this too. The names passed in begin with a blank, since the label ends
    // without one.
    const auto monthly = [&](const char *name) {
        text->set("Wins the ");
        append_league_label(text, league, sub_league);
        text->append(name);
    };
    switch (award.award_id) {
    case AWARD_PLAYER_OF_THE_WEEK: monthly(" Player of the Week Award."); break;
    case AWARD_PITCHER_OF_THE_MONTH: monthly(" Pitcher of the Month Award."); break;
    case AWARD_BATTER_OF_THE_MONTH: monthly(" Batter of the Month Award."); break;
    case AWARD_ROOKIE_OF_THE_MONTH: monthly(" Rookie of the Month Award."); break;
    case AWARD_PITCHER_OF_THE_YEAR:
    case AWARD_HITTER_OF_THE_YEAR:
    case AWARD_ROOKIE_OF_THE_YEAR:
    case AWARD_CUSTOM: {
        // Four ids reach this point, so the last arm can stand for the custom award without a
        // test. A new id added to the cases above needs its own arm, or it would take the custom
        // name.
        const VOND_STRING &name = award.award_id == AWARD_PITCHER_OF_THE_YEAR ? league.pitcher_award_name
            : award.award_id == AWARD_HITTER_OF_THE_YEAR                      ? league.hitter_award_name
            : award.award_id == AWARD_ROOKIE_OF_THE_YEAR                      ? league.rookie_award_name
                                                                              : league.custom_award_name;
        text->set("Wins the ");
        append_season_award(text, league, sub_league, name);
        text->append(".");
        break;
    }
    case AWARD_DEFENSE:
        text->set("Wins the ");
        append_season_award(text, league, sub_league, league.defense_award_name);
        text->append(" at ");
        text->append(position_or_role_name(award.position, false));
        text->append(".");
        break;
    case AWARD_ALL_STAR:
        text->set("Was selected to the ");
        text->append_int(league.season_year);
        text->append(" ");
        text->append(league.name);
        text->append(" All-Star Game.");
        break;
    default: break;
    }
}

void write_news_line(const char *text, int32_t file_type, int32_t owner_id)
{
    // Without a file cache the line is dropped silently. Without a world the line is still
    // written, with a null date.
    if (!app_state.txt_file_cache)
        return;
    const DATABASE *database = app_state.database;
    const CALENDAR_DATE *today = database && database->world ? &database->world->current_date : nullptr;
    app_state.txt_file_cache->add_line_to_txt_file(text, file_type, owner_id, today);
}

// The team's and the league's news lines of an award.
void write_award_news(const PLAYER &player, const PLAYER_AWARD &award, const char *text, TEAM *team)
{
    // A pitcher is shown by his role and others by their position, which is why the name lookup
    // covers both ranges. The team is used below without a test, so the caller must pass a real
    // one.
    const int shown_position = player.position == POSITION_PITCHER ? player.role : player.position;
    VOND_STRING team_line(position_or_role_name(shown_position, false));
    team_line.append(" ");
    team_line.append(get_person_html_link(player));
    team_line.append(" honored: ");
    team_line.append(text);
    // An All-Star selection writes no news line here, neither for the team nor for the league;
    // add_award has already put it in the player's history.
    if (award.award_id != AWARD_ALL_STAR)
        write_news_line(team_line.c_str(), TXT_FILE_TEAM_NEWS, team->team_id);
    // The yearly pitcher and hitter awards also reach the parent team, so a farm player's honour
    // shows up in his organization. The rookie award does not.
    if (award.award_id == AWARD_PITCHER_OF_THE_YEAR || award.award_id == AWARD_HITTER_OF_THE_YEAR)
        if (TEAM *parent = team->get_parent_team())
            parent->add_news_line(team_line.c_str(), true);
    if (award.award_id == AWARD_ALL_STAR)
        return;
    VOND_STRING league_line(position_or_role_name(shown_position, true));
    league_line.append(" ");
    league_line.append(get_person_html_link(player));
    league_line.append(" of the ");
    league_line.append(team->get_html_link(true));
    league_line.append(" honored: ");
    league_line.append(text);
    write_news_line(league_line.c_str(), TXT_FILE_LEAGUE_NEWS, award.league_id);
}

} // namespace

void PLAYER::add_award(int32_t award_league_id, int32_t sub_league_index, uint8_t award_id, uint8_t award_position)
{
    const DATABASE *database = app_state.database;
    const WORLD *world = database ? database->world.get() : nullptr;
    const LEAGUE *league = database ? database->get_league(award_league_id) : nullptr;
    // The team is the one he has in the award's league, which need not be his team_id.
    const int32_t award_team_id = get_team_in_league(award_league_id, -1);

    auto award = std::make_unique<PLAYER_AWARD>();
    award->league_id = award_league_id;
    award->team_id = award_team_id;
    award->sub_league_id = static_cast<uint8_t>(sub_league_index);
    award->award_id = award_id;
    award->position = award_position;
    // The award is stored even without a world or league; the date and season then keep the
    // defaults of a new PLAYER_AWARD.
    if (world) {
        award->year = world->current_date.year;
        award->day = static_cast<uint8_t>(world->current_date.day);
        award->month = static_cast<uint8_t>(world->current_date.month);
    }
    // The season comes from the league and the year from the calendar, so the two can differ.
    if (league)
        award->season = static_cast<int16_t>(league->season_year);
    // The reference is taken before the move because the unique_ptr gives up the object on the
    // next line, while the text and the news still read it.
    const PLAYER_AWARD &added = *award;
    awards.add(std::move(award));

    VOND_STRING text;
    if (league)
        build_award_text(&text, *league, added);
    // The event comes before the early return, so a temporary player gets it as well, though no
    // history entry and no news.
    if (const int event = award_event(award_id); event != 0)
        add_player_event(event);
    if (text.is_empty() || temporary_player)
        return;
    played_flag = 1;
    add_history_entry(text.c_str(), HISTORY_AWARD);
    // A player without a team in that league still has his history entry, but no news line is
    // written.
    if (TEAM *team = database ? database->get_team(award_team_id) : nullptr)
        write_award_news(*this, added, text.c_str(), team);
}

void PLAYER::add_league_leader_entry(int32_t sub_league_index, uint8_t category, uint8_t place, double value,
                                     int32_t leader_league_id)
{
    // The sub-league index is narrowed to 8 bits, so -1 would be stored as 255. The year is set
    // when the league is found and otherwise keeps its default.
    auto entry = std::make_unique<PLAYER_LEAGUE_LEADER>();
    entry->league_id = leader_league_id;
    entry->sub_league = static_cast<uint8_t>(sub_league_index);
    entry->category = category;
    entry->rank = place;
    entry->value = value;
    const DATABASE *database = app_state.database;
    if (const LEAGUE *league = database ? database->get_league(leader_league_id) : nullptr)
        entry->year = static_cast<int16_t>(league->season_year);
    league_leaders.add(std::move(entry));
}

// Farm seasons count one each, so a long minor-league career does not
// outweigh a major-league season; equal weights keep the team weighed first.
int32_t PLAYER::get_signature_team() const
{
    const DATABASE *database = app_state.database;
    std::vector<std::pair<int32_t, double>> weights;
    // Adds a line's weight to its team's sum, so several seasons and both batting and pitching
    // lines build up one figure per team. Lines whose team is not in the database are left out.
    const auto weigh = [&](int32_t line_team_id, double weight_if_major) {
        const TEAM *team = database ? database->get_team(line_team_id) : nullptr;
        if (!team)
            return;
        // A team with a parent is a farm team: ten lines there weigh 10 together, less than one
        // major-league batting line of 100 games and a vorp of 20, which weighs 120.
        const double weight = team->parent_team_id != 0 ? 1.0 : weight_if_major;
        for (auto &[weighed_id, sum] : weights)
            if (weighed_id == line_team_id) {
                sum += weight;
                return;
            }
        weights.emplace_back(line_team_id, weight);
    };
    // Batting lines are weighed before pitching lines, and this order matters for ties, since a
    // team's place in the list is set by its first line.
    for (int32_t i = 0; i < batting_lines.count(); ++i)
        if (const BASIC_BATTING_STATS *line = batting_lines.get(i))
            weigh(line->team_id, line->g + line->vorp);
    // Wins count five times: 30 games, a vorp of 25 and 15 wins weigh 30 + 25 + 75 = 130.
    for (int32_t i = 0; i < pitching_lines.count(); ++i)
        if (const BASIC_PITCHING_STATS *line = pitching_lines.get(i))
            weigh(line->team_id, line->g + line->vorp + 5.0 * line->w);
    // The first entry is taken whatever its weight, so a team with a negative sum can still be
    // chosen when no other does better. On equal sums the earlier entry stays.
    const std::pair<int32_t, double> *best = nullptr;
    for (const auto &entry : weights)
        if (!best || entry.second > best->second)
            best = &entry;
    if (best)
        return best->first;
    // With no weighed line the present team is used, then the last one; 0 means no team at all.
    if (team_id > 0)
        return team_id;
    return last_team_id > 0 ? last_team_id : 0;
}
