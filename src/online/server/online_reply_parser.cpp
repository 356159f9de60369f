// online_reply_parser.cpp - the league server's reply elements, each read
// into the interface's fields or into a new record of one of its lists.
#include "online/server/online_reply_parser.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "online/server/online_league_interface.h"
#include "ui/game/xml_parse_error.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *REPLY_LOG_TAG = "zeftxml";
constexpr const char *MASKED_VALUE = "********";

// The match ignores case, so "World" matches "WORLD"; a null name matches nothing.
bool is_named(const char *name, const char *wanted)
{
    return name && strcasecmp(name, wanted) == 0;
}

// Holds the same two names as the list in mask_reply_secrets; a further secret attribute has to be
// entered in both places.
bool is_secret_attribute(const char *name)
{
    return is_named(name, "sessionkey") || is_named(name, "keydb");
}

// Leading decimal digits (after an optional sign); none give 0. Saturates
// at 64 bits; each field then keeps the low bits of its width.
int64_t reply_integer(const char *text)
{
    // A null text reads as an empty one and gives 0. Reading stops at the first character that is
    // no digit, so "12abc" gives 12.
    return std::strtoll(text ? text : "", nullptr, 10);
}

// Null or text that does not start with a number gives 0.0; "1.25x" gives 1.25.
double reply_number(const char *text)
{
    return std::strtod(text ? text : "", nullptr);
}

void read_reply_date(const char *text, CALENDAR_DATE *date)
{
    // Parsed into a local first, so text that is no date leaves the field at its former value.
    CALENDAR_DATE parsed;
    if (parse_date_text(text, &parsed))
        *date = parsed;
}

// The step through uint64_t makes the narrowing keep the low bits: "70000" put in an int16_t field
// gives 70000 - 65536 = 4464, while "-1" stays -1.
template <typename FIELD> void set_truncated(FIELD *field, const char *text)
{
    *field = static_cast<FIELD>(static_cast<uint64_t>(reply_integer(text)));
}

void log_reply_element(const char *name, const char **attributes)
{
    // The attributes are one array of alternating names and values, closed by a null name. An
    // element without attributes writes no line.
    if (!is_logging_on() || !attributes || !attributes[0])
        return;
    std::string line = std::string(name) + ":";
    // Steps by two, from name to name. A secret attribute keeps its name in the line but shows the
    // mask for its value.
    for (const char **at = attributes; at[0]; at += 2)
        line += std::string(" ") + at[0] + "='" + (is_secret_attribute(at[0]) ? MASKED_VALUE : at[1]) + "'";
    add_to_log_file(REPLY_LOG_TAG, line.c_str());
}

// The attributes of a WORLD element, by name.
void read_world_attribute(ONLINE_WORLD_INFO *world, const char *name, const char *value)
{
    // Each table pairs an attribute name with a pointer to the member it fills. A new attribute of
    // one of these three types needs just a row here, provided its name stands in no other table.
    struct TEXT_FIELD {
        const char *name;
        VOND_STRING ONLINE_WORLD_INFO::*field;
    };
    static constexpr TEXT_FIELD TEXTS[] = {
        {"title", &ONLINE_WORLD_INFO::title},
        {"gamename", &ONLINE_WORLD_INFO::gamename},
        {"leaguefilesurl", &ONLINE_WORLD_INFO::leaguefilesurl},
        {"reportsurl", &ONLINE_WORLD_INFO::reportsurl},
        {"league_logo", &ONLINE_WORLD_INFO::league_logo},
        {"league_link", &ONLINE_WORLD_INFO::league_link},
        {"league_description", &ONLINE_WORLD_INFO::league_description},
        {"league_export_deadlines", &ONLINE_WORLD_INFO::league_export_deadlines},
    };
    struct SHORT_FIELD {
        const char *name;
        int16_t ONLINE_WORLD_INFO::*field;
    };
    static constexpr SHORT_FIELD SHORTS[] = {
        {"use_scouts", &ONLINE_WORLD_INFO::use_scouts},
        {"use_coaches", &ONLINE_WORLD_INFO::use_coaches},
        {"injuries", &ONLINE_WORLD_INFO::injuries},
        {"rating_scale", &ONLINE_WORLD_INFO::rating_scale},
        {"talent_rating_scale", &ONLINE_WORLD_INFO::talent_rating_scale},
        {"other_rating_scale", &ONLINE_WORLD_INFO::other_rating_scale},
        {"ratings_weight", &ONLINE_WORLD_INFO::ratings_weight},
        {"current_year_stats_weight", &ONLINE_WORLD_INFO::current_year_stats_weight},
        {"previous_year_stats_weight", &ONLINE_WORLD_INFO::previous_year_stats_weight},
        {"two_years_ago_stats_weight", &ONLINE_WORLD_INFO::two_years_ago_stats_weight},
        {"league_format", &ONLINE_WORLD_INFO::league_format},
        {"league_rosters", &ONLINE_WORLD_INFO::league_rosters},
        {"sims_per_week", &ONLINE_WORLD_INFO::sims_per_week},
        {"days_per_sim", &ONLINE_WORLD_INFO::days_per_sim},
        {"number_of_teams", &ONLINE_WORLD_INFO::number_of_teams},
        {"number_of_openings", &ONLINE_WORLD_INFO::number_of_openings},
        {"financials", &ONLINE_WORLD_INFO::financials},
    };
    struct SPEED_FIELD {
        const char *name;
        double ONLINE_WORLD_INFO::*field;
    };
    static constexpr SPEED_FIELD SPEEDS[] = {
        {"batter_aging_speed", &ONLINE_WORLD_INFO::batter_aging_speed},
        {"batter_dev_speed", &ONLINE_WORLD_INFO::batter_dev_speed},
        {"pitcher_aging_speed", &ONLINE_WORLD_INFO::pitcher_aging_speed},
        {"pitcher_dev_speed", &ONLINE_WORLD_INFO::pitcher_dev_speed},
        {"talent_change_randomness", &ONLINE_WORLD_INFO::talent_change_randomness},
    };
    // The tables are searched one after the other and the first match ends the call. No name
    // stands twice in them, so their order does not affect the result.
    for (const TEXT_FIELD &text : TEXTS)
        if (is_named(name, text.name))
            return (world->*text.field).set(value);
    for (const SHORT_FIELD &number : SHORTS)
        if (is_named(name, number.name))
            return set_truncated(&(world->*number.field), value);
    for (const SPEED_FIELD &speed : SPEEDS)
        if (is_named(name, speed.name)) {
            // Speeds are the attributes read as fractions; the tables above them take text and
            // whole numbers.
            world->*speed.field = reply_number(value);
            return;
        }
    // What the tables do not cover: fields of other types, and flags. A flag is true for the
    // number 1 alone, so "true", which reads as 0, gives false. A name that matches nothing here
    // is passed over without an error.
    if (is_named(name, "worldid"))
        set_truncated(&world->worldid, value);
    else if (is_named(name, "version"))
        set_truncated(&world->version, value);
    else if (is_named(name, "iscommish"))
        world->iscommish = reply_integer(value) == 1;
    else if (is_named(name, "single"))
        world->single = reply_integer(value) == 1;
    else if (is_named(name, "openforgmrequests"))
        set_truncated(&world->openforgmrequests, value);
}

void read_world_file_attribute(ONLINE_WORLD_FILE *file, const char *name, const char *value)
{
    // Fills one record that the caller made just before, so an attribute the element lacks leaves
    // the record's initial value. The three dates go through read_reply_date and likewise stay as
    // they were when the text does not parse.
    if (is_named(name, "filename"))
        file->filename.set(value);
    else if (is_named(name, "crc32"))
        file->crc32.set(value);
    else if (is_named(name, "screenname"))
        file->screenname.set(value);
    else if (is_named(name, "version"))
        set_truncated(&file->version, value);
    else if (is_named(name, "filesize"))
        set_truncated(&file->filesize, value);
    else if (is_named(name, "patchfile"))
        file->patchfile = reply_integer(value) == 1;
    else if (is_named(name, "gamedate"))
        read_reply_date(value, &file->gamedate);
    else if (is_named(name, "filecreated"))
        read_reply_date(value, &file->filecreated);
    else if (is_named(name, "timestamp"))
        read_reply_date(value, &file->timestamp);
}

void read_team_data_attribute(ONLINE_TEAM_DATA *data, const char *name, const char *value)
{
    // The caller looks at datteamid after the last attribute and drops the record unless it is
    // positive, so the attributes may come in any order.
    if (is_named(name, "datteamid"))
        set_truncated(&data->datteamid, value);
    else if (is_named(name, "crc32"))
        data->crc32.set(value);
    else if (is_named(name, "timestamp"))
        read_reply_date(value, &data->timestamp);
    else if (is_named(name, "gm_screenname"))
        data->gm_screenname.set(value);
    else if (is_named(name, "gm_userid"))
        set_truncated(&data->gm_userid, value);
}

void read_user_attribute(ONLINE_LEAGUE_INTERFACE *interface, const char *name, const char *value)
{
    // Serves both GMREQUEST and USERDATA, so either element can fill any of these fields. Here
    // "id" is the request's number and "userid" the user's. An attribute that is absent leaves
    // what an earlier element or reply stored in the interface.
    if (is_named(name, "id"))
        set_truncated(&interface->gm_request_id, value);
    else if (is_named(name, "userid"))
        set_truncated(&interface->user_id, value);
    else if (is_named(name, "message"))
        interface->gm_message.set(value);
    else if (is_named(name, "userinfo"))
        interface->user_info.set(value);
    else if (is_named(name, "username"))
        interface->user_name.set(value);
    else if (is_named(name, "firstname"))
        interface->first_name.set(value);
    else if (is_named(name, "lastname"))
        interface->last_name.set(value);
}

}   // namespace

// Keeps the plain pointer without owning it; the interface has to outlive the parser, for the tag
// handlers write straight into it.
ONLINE_LEAGUE_INTERFACE_PARSER::ONLINE_LEAGUE_INTERFACE_PARSER(ONLINE_LEAGUE_INTERFACE *interface)
    : interface(interface)
{
}

ONLINE_LEAGUE_INTERFACE_PARSER::~ONLINE_LEAGUE_INTERFACE_PARSER() = default;

bool ONLINE_LEAGUE_INTERFACE_PARSER::may_add_record()
{
    // Counts the call itself, so the 100000th record is still taken and the next refused. Callers
    // put it last in their conditions, so that a record dropped for another reason uses up
    // nothing. The count starts at 0 with the parser and parse_reply does not reset it: a parser
    // used for several replies shares one limit among them.
    return ++records_made <= ONLINE_REPLY_MOST_RECORDS;
}

// Called by the base parser for a start tag. Most elements go into the interface at once; WORLD
// alone stays open in current_world until end_tag, so that its TEAM elements can be added to it.
void ONLINE_LEAGUE_INTERFACE_PARSER::start_tag(const char *name, const char **attributes)
{
    if (!name || !attributes)
        return;
    // A TEAM outside an open WORLD is not logged, as read_team ignores it too.
    const bool is_team = is_named(name, "TEAM");
    if (!is_team || current_world) {
        // This list decides only what is logged; the branches below decide what is stored. A new
        // element needs an entry in both.
        static constexpr const char *KNOWN[] = {"SUCCESS", "ERROR", "NEWWORLD", "TEAMFILE", "TEAMDATA",
                                                "WORLDFILES", "WORLDFILE", "WORLD", "TEAM", "GMREQUEST",
                                                "USERDATA"};
        for (const char *known : KNOWN)
            if (is_named(name, known)) {
                log_reply_element(name, attributes);
                break;
            }
    }
    if (is_named(name, "SUCCESS")) {
        // Only the attributes present are stored, so a SUCCESS without a session key leaves the
        // former key in place.
        for (const char **at = attributes; at[0]; at += 2) {
            if (is_named(at[0], "code"))
                interface->success_code.set(at[1]);
            else if (is_named(at[0], "sessionid"))
                set_truncated(&interface->session_id, at[1]);
            else if (is_named(at[0], "sessionkey"))
                interface->session_key.set(at[1]);
        }
    } else if (is_named(name, "ERROR")) {
        // The code is kept as a number and the text as it came; neither is cleared first.
        for (const char **at = attributes; at[0]; at += 2) {
            if (is_named(at[0], "code"))
                set_truncated(&interface->reply_code, at[1]);
            else if (is_named(at[0], "text"))
                interface->reply_text.set(at[1]);
        }
    } else if (is_named(name, "NEWWORLD")) {
        for (const char **at = attributes; at[0]; at += 2) {
            if (is_named(at[0], "id"))
                set_truncated(&interface->new_world_id, at[1]);
            else if (is_named(at[0], "keydb"))
                interface->new_world_key.set(at[1]);
        }
    } else if (is_named(name, "TEAMFILE")) {
        // Both fields are emptied before the attributes are read, so that an element lacking one
        // of them does not leave the checksum or time of an earlier team file standing.
        interface->team_file_crc32.set("");
        interface->team_file_time = CALENDAR_DATE();
        for (const char **at = attributes; at[0]; at += 2) {
            if (is_named(at[0], "crc32"))
                interface->team_file_crc32.set(at[1]);
            else if (is_named(at[0], "timestamp"))
                read_reply_date(at[1], &interface->team_file_time);
        }
    } else if (is_named(name, "TEAMDATA")) {
        // The record is built in full before it is judged, since datteamid may be the last
        // attribute. An id of 0 or less drops it without counting it.
        auto data = std::make_unique<ONLINE_TEAM_DATA>();
        for (const char **at = attributes; at[0]; at += 2)
            read_team_data_attribute(data.get(), at[0], at[1]);
        if (data->datteamid > 0 && may_add_record())
            interface->team_data.add(std::move(data));
    } else if (is_named(name, "WORLDFILES")) {
        // The opening tag of the list empties it, so the WORLDFILE elements that follow make up a
        // fresh list. The records counted so far stay counted.
        interface->clear_world_files();
    } else if (is_named(name, "WORLDFILE")) {
        // No attribute is required here: a file is added even when it has none, as long as the
        // record limit allows it.
        auto file = std::make_unique<ONLINE_WORLD_FILE>();
        for (const char **at = attributes; at[0]; at += 2)
            read_world_file_attribute(file.get(), at[0], at[1]);
        if (may_add_record())
            interface->world_files.add(std::move(file));
    } else if (is_named(name, "WORLD")) {
        read_world(attributes);
    } else if (is_team) {
        read_team(attributes);
    } else if (is_named(name, "GMREQUEST") || is_named(name, "USERDATA")) {
        for (const char **at = attributes; at[0]; at += 2)
            read_user_attribute(interface, at[0], at[1]);
    }
}

void ONLINE_LEAGUE_INTERFACE_PARSER::read_world(const char **attributes)
{
    // An unfinished earlier league (its end tag missing) is dropped.
    current_world = std::make_unique<ONLINE_WORLD_INFO>();
    // Nothing is judged here. The id and title are looked at in end_tag, once the teams have been
    // collected as well.
    for (const char **at = attributes; at[0]; at += 2)
        read_world_attribute(current_world.get(), at[0], at[1]);
}

void ONLINE_LEAGUE_INTERFACE_PARSER::read_team(const char **attributes)
{
    // A team belongs to the league whose WORLD element is open; without one there is nowhere to
    // put it.
    if (!current_world)
        return;
    auto team = std::make_unique<ONLINE_TEAM_INFO>();
    for (const char **at = attributes; at[0]; at += 2) {
        if (is_named(at[0], "datteamid"))
            set_truncated(&team->datteamid, at[1]);
        else if (is_named(at[0], "name"))
            team->name.set(at[1]);
        else if (is_named(at[0], "nickname"))
            team->nickname.set(at[1]);
        else if (is_named(at[0], "record"))
            team->record.set(at[1]);
    }
    // A team needs an id of at least 1 and a name. It counts as a record now, even if its league
    // is dropped later: a league with 20 teams takes 20 records here and one more in end_tag.
    if (team->datteamid >= 1 && !team->name.is_empty() && may_add_record())
        current_world->teams.add(std::move(team));
}

void ONLINE_LEAGUE_INTERFACE_PARSER::end_tag(const char *name)
{
    // WORLD is the one element with work left at its end tag.
    if (!is_named(name, "WORLD") || !current_world)
        return;
    // Moved out before the checks, so that current_world is null on every way out and a later TEAM
    // cannot join a finished league.
    std::unique_ptr<ONLINE_WORLD_INFO> world = std::move(current_world);
    // A league without a positive id or without a title goes, and its teams go with it. The count
    // comes last, so such a league does not use up a record.
    if (world->worldid <= 0 || world->title.is_empty() || !may_add_record())
        return;
    // A league marked single takes the place of the one held before; the others are appended to
    // the list.
    if (world->single)
        interface->single_world = std::move(world);
    else
        interface->worlds.add(std::move(world));
}

void ONLINE_LEAGUE_INTERFACE_PARSER::parse_error(const char *message, const char *context, int32_t line)
{
    // The box is shown only when there is both a message and a context.
    if (!message || !context)
        return;
    show_xml_parse_error(message, context, line);
}

bool ONLINE_LEAGUE_INTERFACE_PARSER::parse_reply(const char *text, int32_t length)
{
    // Refused before any parsing, so the interface's fields stay untouched.
    if (!text || length <= 0 || length > ONLINE_REPLY_MOST_BYTES)
        return false;
    // parse_end is called only when parse_text has succeeded; both have to succeed for the reply
    // to count as whole.
    const bool is_whole = parse_text(text, length) && parse_end();
    // A league still open when the text ends is freed here, so it neither reaches the lists nor
    // lives on into the next parse.
    current_world.reset();
    return is_whole;
}

std::string mask_reply_secrets(const std::string &reply)
{
    // Works on a copy and on plain text rather than on parsed elements, so it does not depend on
    // the reply being well formed. The attribute sessionkey="abc" comes out as
    // sessionkey="********".
    std::string text = reply;
    for (const char *name : {"sessionkey", "keydb"}) {
        const size_t name_length = std::strlen(name);
        // Written as a sum so that a text shorter than the name ends the loop at once; size minus
        // name length would wrap round to a huge number.
        for (size_t at = 0; at + name_length <= text.size(); ++at) {
            if (strncasecmp(text.c_str() + at, name, name_length) != 0)
                continue;
            size_t position = at + name_length;
            while (position < text.size() && (text[position] == ' ' || text[position] == '\t'))
                ++position;
            if (position >= text.size() || text[position] != '=')
                continue;
            ++position;
            while (position < text.size() && (text[position] == ' ' || text[position] == '\t'))
                ++position;
            if (position >= text.size() || (text[position] != '"' && text[position] != '\''))
                continue;
            // The value runs to the next quote of the same kind, so "it's" in double quotes is
            // taken as one value.
            const char quote = text[position];
            const size_t end = text.find(quote, position + 1);
            if (end == std::string::npos)
                break;
            // The mask has a fixed length, so it does not show how long the value was.
            text.replace(position + 1, end - position - 1, MASKED_VALUE);
            // Goes on from the opening quote, as the old end position no longer fits once the
            // length of the text has changed.
            at = position;
        }
    }
    return text;
}
