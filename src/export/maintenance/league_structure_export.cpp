// league_structure_export.cpp - league_structure.xml and the default team
// colours file.
#include "export/maintenance/league_structure_export.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// The mask drops the top byte and the format pads to six digits: 0xFF1A2B3C gives "#1A2B3C" and
// 0x0000FF gives "#0000FF".
std::string colour_text(uint32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

// One attribute: a blank, the name, and the value in quotes. A stored name
// may hold "&", "<" or a quote, which would end the value or the document.
std::string attribute(const char *name, const std::string &value)
{
    std::string text = std::string(" ") + name + "=\"";
    for (const char c : value) {
        // Each input character is looked at once, so the ampersand of an added entity is not
        // escaped again. An apostrophe can pass unchanged because the value always stands in
        // double quotes.
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        default: text += c; break;
        }
    }
    return text + "\"";
}

std::string attribute(const char *name, const VOND_STRING &value) { return attribute(name, std::string(value.c_str())); }
// The callers cast their ids to long to pick this overload plainly.
std::string attribute(const char *name, long value) { return attribute(name, std::to_string(value)); }

// The count must not be negative: the cast to size_t would turn it into a huge length.
std::string tabs(int count) { return std::string(static_cast<size_t>(count), '\t'); }

std::string affiliate_list(const TEAM &team)
{
    std::string list;
    for (const int32_t id : team.affiliate_team_ids) {
        // Ids of 0 or below name no team and are left out, separator included: 12, 0, 15 gives
        // "12,15". With no affiliates the attribute is written empty.
        if (id <= 0)
            continue;
        if (!list.empty())
            list += ",";
        list += std::to_string(id);
    }
    return list;
}

std::string team_element(TEAM *team)
{
    // The four names are generated before the element is put together, while the team's own logo
    // name goes out as stored, even if empty.
    VOND_STRING caps_logo, caps_texture, jerseys_logo, jerseys_texture;
    team->make_caps_logo_file_name(&caps_logo, true);
    team->make_caps_file_name(&caps_texture, false);
    team->make_jerseys_logo_file_name(&jerseys_logo, true);
    team->make_jerseys_file_name(&jerseys_texture, false);
    // The tab counts follow the nesting: GAME at 0, LEAGUES 1, LEAGUE 2, SUB_LEAGUES 3, SUB_LEAGUE
    // 4, DIVISIONS 5, DIVISION 6, TEAMS 7 and TEAM 8. A new level in between shifts every count
    // below it.
    return tabs(8) + "<TEAM" + attribute("name", team->name) + attribute("nick_name", team->nickname)
           + attribute("abbr", team->abbr) + attribute("id", static_cast<long>(team->team_id))
           + attribute("parent_team_id", static_cast<long>(team->parent_team_id))
           + attribute("affiliated_team_ids", affiliate_list(*team))
           + attribute("bg_color", colour_text(team->get_background_color()))
           + attribute("text_color", colour_text(team->get_text_color()))
           + attribute("ballcaps_main_color", colour_text(team->get_ballcaps_main_color()))
           + attribute("ballcaps_visor_color", colour_text(team->get_ballcaps_visor_color()))
           + attribute("jersey_main_color", colour_text(team->get_jersey_main_color()))
           + attribute("jersey_secondary_color", colour_text(team->get_jersey_secondary_color()))
           + attribute("jersey_pin_stripes_color", colour_text(team->get_jersey_pin_stripes_color()))
           + attribute("logo_file_name", team->logo_file) + attribute("caps_logo_file_name", caps_logo)
           + attribute("caps_texture_file_name", caps_texture) + attribute("jerseys_logo_file_name", jerseys_logo)
           + attribute("jerseys_texture_file_name", jerseys_texture) + " />\n";
}

void append_division(const DATABASE &database, const DIVISION &division, std::string *xml)
{
    *xml += tabs(6) + "<DIVISION" + attribute("name", division.name)
            + attribute("id", static_cast<long>(division.division_id)) + ">\n";
    *xml += tabs(7) + "<TEAMS>\n";
    for (int32_t i = 0; i < division.team_count(); ++i) {
        // A division holds team ids, not teams, so each is looked up. Ids that find nothing and
        // deleted teams are skipped, and a division left without teams still gets its empty TEAMS
        // element.
        TEAM *team = database.get_team(division.get_team_id(i));
        if (team && !team->deleted)
            *xml += team_element(team);
    }
    *xml += tabs(7) + "</TEAMS>\n" + tabs(6) + "</DIVISION>\n";
}

void append_league(const DATABASE &database, const LEAGUE &league, std::string *xml)
{
    // Generated for every league but used only where no logo file is stored.
    VOND_STRING logo;
    league.make_logo_file_name(&logo, true);
    *xml += tabs(2) + "<LEAGUE" + attribute("name", league.name) + attribute("abbr", league.abbr)
            + attribute("id", static_cast<long>(league.league_id))
            + attribute("parent_league_id", static_cast<long>(league.parent_league_id))
            + attribute("feeding_league_id", static_cast<long>(league.feeder_for_league_id))
            + attribute("level_id", static_cast<long>(league.league_level))
            + attribute("level", get_league_level_name(league.league_level, false))
            + attribute("bg_color", colour_text(league.get_background_color()))
            + attribute("text_color", colour_text(league.get_text_color()))
            + attribute("logo_file_name", league.logo_file.is_empty() ? logo : league.logo_file) + ">\n";
    *xml += tabs(3) + "<SUB_LEAGUES>\n";
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        // Skipped before anything of it is written, so no opening tag is left without its closing
        // one.
        if (!sub_league)
            continue;
        *xml += tabs(4) + "<SUB_LEAGUE" + attribute("name", sub_league->name) + attribute("abbr", sub_league->abbr)
                + attribute("id", static_cast<long>(sub_league->sub_league_id)) + ">\n";
        *xml += tabs(5) + "<DIVISIONS>\n";
        for (int32_t d = 0; d < sub_league->division_count(); ++d)
            if (const DIVISION *division = sub_league->get_division(d))
                append_division(database, *division, xml);
        *xml += tabs(5) + "</DIVISIONS>\n" + tabs(4) + "</SUB_LEAGUE>\n";
    }
    *xml += tabs(3) + "</SUB_LEAGUES>\n" + tabs(2) + "</LEAGUE>\n";
}

// The name as the inside of a C++ string literal.
std::string source_text(const char *text)
{
    std::string quoted;
    for (const char *c = text; *c; ++c) {
        // A quote or backslash gets a backslash in front, so a name such as Al "Ace" can't end the
        // literal early. Other characters pass unchanged, and text must not be null because the
        // loop reads it at once.
        if (*c == '"' || *c == '\\')
            quoted += '\\';
        quoted += *c;
    }
    return quoted;
}

// The bytes as they stand: both files are Windows-1252 text with LF ends.
bool write_bytes(const FOLDER &folder, const char *name, const std::string &text)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    // The length is passed as a 32-bit signed number, so the text has to stay below 2 GB.
    const bool written = file->write_exact(text.data(), static_cast<int32_t>(text.size()));
    // Closed first, so the file is closed even after a failed write, and a failure on closing also
    // counts.
    return close_data_file(file) && written;
}

}  // namespace

bool export_league_structure()
{
    DATABASE *database = app_state.database;
    // Having no league loaded, no world or no target folder is reported with the same message as a
    // file that could not be written.
    if (!database || !database->world || !database->import_export_folder) {
        error_msgbox("export_league_structure - could not create xml file");
        return false;
    }
    VOND_STRING game_name;
    database->get_saved_game_name(&game_name);
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n";
    // The document is built completely in memory and written with one call, so the target isn't
    // opened until all leagues are gathered.
    xml += "<GAME" + attribute("name", game_name) + ">\n\t<LEAGUES>\n";
    const WORLD &world = *database->world;
    // Child leagues are not nested in their parents: each active league becomes an element of its
    // own at the same level, and only parent_league_id ties them together.
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *league = world.leagues.get(i); league && !league->league_inactive)
            append_league(*database, *league, &xml);
    xml += "\t</LEAGUES>\n</GAME>\n";
    if (!write_bytes(*database->import_export_folder, "league_structure.xml", xml)) {
        error_msgbox("export_league_structure - could not create xml file");
        return false;
    }
    return true;
}

void write_default_team_colors_file()
{
    DATABASE *database = app_state.database;
    FOLDER folder;
    // There is no result and no message: without a database or the folder, the function just
    // returns.
    if (!database || !folder.set_path("$MYCUSTDATA") || !folder.enter_subfolder("database", true))
        return;
    std::string text;
    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        // Empty slots, deleted teams and all-star teams get no line.
        if (!team || team->deleted || team->allstar_team)
            continue;
        // Each team adds one branch of a C++ if chain that compares the full name and assigns the
        // colour string. Every line ends in "else", which joins it to the next, so whatever
        // follows the last line becomes the final branch.
        text += "if (team->get_name(TRUE) == \"" + source_text(team->get_name_copy(true).c_str()) + "\") string = \"";
        // Nothing in the string names the colours, so their position alone tells them apart: text,
        // background, third, cap, visor, jersey main, jersey secondary, pin stripes. Each is
        // followed by a comma, the last one too, as in "#FFFFFF,#000000,".
        for (const uint32_t colour :
             {team->get_text_color(), team->get_background_color(), team->get_third_color(),
              team->get_ballcaps_main_color(), team->get_ballcaps_visor_color(), team->get_jersey_main_color(),
              team->get_jersey_secondary_color(), team->get_jersey_pin_stripes_color()})
            text += colour_text(colour) + ",";
        text += "\"; else \n";
    }
    // The result is dropped, so a failed write goes unreported, unlike in export_league_structure.
    write_bytes(folder, "default_team_colors.txt", text);
}
