// kml_export.cpp - the KML file of a selection: the list and file name of
// each kind, then header, one placemark per placed record, footer.
#include "export/kml_export.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/file_utilities.h"

namespace {

// What select_records gathers and write_kml_file writes. One selection holds one kind of content:
// the writer looks at teams first, then players, then the park, and writes the first it finds. The
// pointers are borrowed and nothing here deletes them, so the records have to outlive the export.
struct KML_SELECTION {
    std::vector<TEAM *> teams;
    std::vector<PLAYER *> players;
    const PARK *park = nullptr;
    // Without extension, and possibly with characters a file name can't hold, until export_kml
    // cleans it and adds ".kml".
    std::string file_name;
};

// Accepts null, so the loops below can pass a slot of the league list unchecked.
bool is_live_league(const LEAGUE *league) { return league && !league->league_inactive; }

// Appends without clearing, so calls for several leagues add up in one selection; a team listed
// twice is placed twice.
void add_league_teams(const LEAGUE &league, KML_SELECTION *selection)
{
    PTRARRAY list;
    league.get_teams(&list, true);
    for (int32_t i = 0; i < list.count(); ++i)
        selection->teams.push_back(list.get_as<TEAM>(i));
}

// Copies the pointers as they come, null, deleted and hidden entries included; write_players drops
// those later.
void add_listed_players(const PTRARRAY &list, KML_SELECTION *selection)
{
    for (int32_t i = 0; i < list.count(); ++i)
        selection->players.push_back(list.get_as<PLAYER>(i));
}

// keep takes a reference, so it has to stay last in the condition: the null test before it makes
// the dereference valid, and deleted or hidden players never reach it.
template <typename KEEP> void add_active_players(const DATABASE &database, KEEP keep, KML_SELECTION *selection)
{
    for (PLAYER *player : database.active_players)
        if (player && !player->deleted && !player->hidden && keep(*player))
            selection->players.push_back(player);
}

// The records and the file name of the kind; false for an unknown kind, or
// a league or team the id does not name.
bool select_records(DATABASE &database, int kind, int32_t id, KML_SELECTION *selection)
{
    // This test also covers write_teams and write_players, which use database.world without asking
    // again.
    WORLD *world = database.world.get();
    if (!world)
        return false;
    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    // The lookups come before the switch so that its cases can use league and team unchecked.
    // League and nation players are not looked up here: their id is only a filter, and an id no
    // player carries selects nobody instead of failing at this point.
    if (kind == KML_KIND_LEAGUE_TEAMS || kind == KML_KIND_LEAGUE_SYSTEM_TEAMS) {
        if (!(league = database.get_league(id)))
            return false;
    } else if (kind == KML_KIND_ROSTER_PLAYERS || kind == KML_KIND_ORGANIZATION_PLAYERS) {
        if (!(team = database.get_team(id)))
            return false;
    }
    switch (kind) {
    case KML_KIND_LEAGUE_TEAMS:
        // The named league is taken even when it is inactive; only the loops over the whole league
        // list test for that.
        add_league_teams(*league, selection);
        selection->file_name = std::string("Teams in ") + league->abbr.c_str();
        return true;
    case KML_KIND_MAJOR_LEAGUE_TEAMS:
    case KML_KIND_ALL_TEAMS:
        for (int32_t i = 0; i < world->leagues.count(); ++i) {
            const LEAGUE *each = world->leagues.get(i);
            // A league with parent 0 that feeds league 100 is taken for all teams but not for the
            // major leagues, which need both ids to be 0.
            if (is_live_league(each)
                && (kind == KML_KIND_ALL_TEAMS || (each->parent_league_id == 0 && each->feeder_for_league_id == 0)))
                add_league_teams(*each, selection);
        }
        selection->file_name = kind == KML_KIND_ALL_TEAMS ? "All Teams" : "All Major League Teams";
        return true;
    case KML_KIND_LEAGUE_SYSTEM_TEAMS:
        add_league_teams(*league, selection);
        for (int32_t i = 0; i < world->leagues.count(); ++i) {
            const LEAGUE *child = world->leagues.get(i);
            // Goes one level down only. With league 100 asked for, league 101 whose parent is 100
            // is added, but league 102 whose parent is 101 is not. The test against league itself
            // keeps it from being added a second time.
            if (is_live_league(child) && child != league && child->parent_league_id == league->league_id)
                add_league_teams(*child, selection);
        }
        selection->file_name = std::string("All Teams in ") + league->abbr.c_str();
        return true;
    case KML_KIND_ROSTER_PLAYERS:
        // Called for its effect on team->players, which the next line reads. The organization case
        // reads the same list, so the copy has to follow its own call directly.
        team->get_roster();
        add_listed_players(team->players, selection);
        selection->file_name = std::string("Players of ") + team->get_name_copy(false).c_str();
        return true;
    case KML_KIND_ORGANIZATION_PLAYERS:
        team->get_organization_roster();
        add_listed_players(team->players, selection);
        selection->file_name = std::string("Players of ") + team->get_name_copy(false).c_str() + " Organization";
        return true;
    case KML_KIND_LEAGUE_PLAYERS:
        add_active_players(database, [id](const PLAYER &player) { return player.league_id == id; }, selection);
        selection->file_name = std::string("Players of ") + database.get_league_abbr(id).c_str();
        return true;
    case KML_KIND_GAME_PLAYERS:
        add_active_players(database, [](const PLAYER &) { return true; }, selection);
        selection->file_name = "Players of Game";
        return true;
    case KML_KIND_NATION_PLAYERS: {
        add_active_players(database, [id](const PLAYER &player) { return player.nation_id == id; }, selection);
        const char *nation = world->get_nation_name(id);
        // Adding a null char pointer to a std::string is undefined, so a nation without a name
        // leaves just "Players of ".
        selection->file_name = std::string("Players of ") + (nation ? nation : "");
        return true;
    }
    // KML_KIND_PARK ends here too; export_kml handles it before calling.
    default:
        return false;
    }
}

// The format must consume exactly one double: 12.34567 with "%.4f" gives "12.3457". Text beyond 63
// characters would be cut, not overrun the buffer.
std::string coordinate_text(double value, const char *format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The picture folder's path: the loaded league's, else the one it would
// have under "$HTML", which need not exist yet for the address to be right.
std::string picture_folder_path(const std::unique_ptr<FOLDER> &loaded, const char *below_html)
{
    if (loaded)
        return loaded->file_path();
    // If "$HTML" resolves to "C:/game/html", the team logos give "C:/game/html/images/team_logos";
    // if it can't be resolved, the relative part is returned alone.
    FOLDER html;
    return html.set_path("$HTML") ? std::string(html.file_path()) + "/" + below_html : std::string(below_html);
}

// "file:///" and the path, its blanks as "%20" as map programs want them.
std::string icon_address(const std::string &folder_path, const char *file_name)
{
    std::string path = folder_path + "/" + (file_name ? file_name : "");
    if (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    return std::string("file:///") + encode_spaces_for_url(path.c_str());
}

void fill_place(TEMPLATES_ENGINE *placemark, const char *title, const char *description, const CITY &city,
                const std::string &icon)
{
    // One template object serves all records of a file, so the previous record's values are
    // cleared before the new ones are set.
    placemark->clear_token_values();
    placemark->set_token("TITLE", html_escape_text_b(title));
    placemark->set_token("DESCRIPTION", html_escape_text_b(description));
    placemark->set_token("LONGITUDE", coordinate_text(city.longitude, "%.4f").c_str());
    placemark->set_token("LATITUDE", coordinate_text(city.latitude, "%.4f").c_str());
    placemark->set_token("ICON", icon.c_str());
}

bool write_teams(DATABASE &database, const std::vector<TEAM *> &teams, DATA_FILE *file)
{
    TEMPLATES_ENGINE *placemark = get_template("kml_placemark_team.tpl");
    const std::string logos = picture_folder_path(database.team_logos_folder, "images/team_logos");
    bool written = true;
    for (TEAM *team : teams) {
        // A team without a city, or whose city id finds nothing, is left out and doesn't count as
        // a failure.
        const CITY *city = team && team->city_id != 0 ? database.world->get_city(team->city_id) : nullptr;
        if (!city)
            continue;
        VOND_STRING logo;
        // A logo file set on the team wins; a name is generated only when that is empty.
        logo.set(team->logo_file.c_str());
        if (logo.is_empty())
            team->make_logo_file_name(&logo, true);
        fill_place(placemark, team->get_name_copy(true).c_str(), database.get_league_name(team->league_id).c_str(),
                   *city, icon_address(logos, logo.c_str()));
        // The write stands left of && so that it still runs after an earlier failure; one failed
        // record makes the result false but doesn't stop the rest.
        written = placemark->write_template(file) && written;
    }
    return written;
}

bool write_players(DATABASE &database, const std::vector<PLAYER *> &players, DATA_FILE *file)
{
    TEMPLATES_ENGINE *placemark = get_template("kml_placemark_player.tpl");
    const std::string pictures = picture_folder_path(database.person_pictures_folder, "images/person_pictures");
    bool written = true;
    for (PLAYER *player : players) {
        // Roster lists arrive unfiltered, so deleted and hidden players are dropped here. Players
        // are placed at their city of birth, not at their team's city.
        if (!player || player->deleted || player->hidden || player->city_of_birth_id == 0)
            continue;
        const CITY *city = database.world->get_city(player->city_of_birth_id);
        if (!city)
            continue;
        const std::string description = std::string(database.get_team_name(player->team_id, false).c_str()) + ", "
                                        + database.get_league_name(player->league_id).c_str();
        fill_place(placemark, player->get_full_name(false).c_str(), description.c_str(), *city,
                   icon_address(pictures, player->get_picture_path().c_str()));
        written = placemark->write_template(file) && written;
    }
    return written;
}

bool write_park(const PARK &park, DATA_FILE *file)
{
    // A park brings its own coordinates, so no city is looked up, and they keep 16 decimals
    // against the four used for cities.
    TEMPLATES_ENGINE *placemark = get_template("kml_placemark_park.tpl");
    placemark->clear_token_values();
    placemark->set_token("TITLE", html_escape_text_b(park.name.c_str()));
    placemark->set_token("LONGITUDE", coordinate_text(park.longitude, "%.16f").c_str());
    placemark->set_token("LATITUDE", coordinate_text(park.latitude, "%.16f").c_str());
    return placemark->write_template(file);
}

bool write_kml_file(DATABASE *database, const KML_SELECTION &selection, const FOLDER &folder, const char *name)
{
    // The templates are not freed here; export_kml calls release_page_templates after this
    // function returns, so these pointers must not be kept beyond it.
    TEMPLATES_ENGINE *header = get_template("kml_header.tpl");
    TEMPLATES_ENGINE *footer = get_template("kml_footer.tpl");
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(name, folder);
    if (!file)
        return false;
    header->clear_token_values();
    bool written = header->write_template(file.get());
    // With nothing selected the file consists of header and footer and still counts as written.
    if (!selection.teams.empty())
        written = write_teams(*database, selection.teams, file.get()) && written;
    else if (!selection.players.empty())
        written = write_players(*database, selection.players, file.get()) && written;
    else if (selection.park)
        written = write_park(*selection.park, file.get()) && written;
    footer->clear_token_values();
    written = footer->write_template(file.get()) && written;
    // Closing comes first in the condition so that it also happens after a failed write, and a
    // failure on closing makes the result false as well.
    return close_data_file(file) && written;
}

}  // namespace

bool export_kml(int kind, const void *object, FOLDER *folder, VOND_STRING *file_name, int32_t id)
{
    if (file_name)
        file_name->set("");
    // May be null for a park: write_kml_file dereferences it only for teams or players, and those
    // kinds are refused below without a database.
    DATABASE *database = app_state.database;
    KML_SELECTION selection;
    // The cast is unchecked, so for this kind object has to point to a PARK; the other kinds
    // ignore it and go by id.
    if (kind == KML_KIND_PARK) {
        // A ballpark needs no league: the park page places one from any world.
        selection.park = static_cast<const PARK *>(object);
        if (!selection.park)
            return false;
        selection.file_name = selection.park->name.c_str();
    } else if (!database || !select_records(*database, kind, id, &selection)) {
        return false;
    }
    if (!folder)
        return false;
    std::string name = selection.file_name;
    // Cleaned in place before the extension is added, so ".kml" itself isn't subject to the
    // cleaning.
    make_valid_file_name(name.data(), false);
    name += ".kml";
    // The caller's folder object is itself moved to "kml" and stays there even when writing fails
    // afterwards.
    if (!folder->set_path("$HTML") || !folder->enter_subfolder("kml", true))
        return false;

    // Framing comments before the XML declaration would make the file unreadable.
    const bool was_framed = app_state.debug_report_templates;
    app_state.debug_report_templates = false;
    const bool written = write_kml_file(database, selection, *folder, name.c_str());
    release_page_templates();
    app_state.debug_report_templates = was_framed;
    if (written && file_name)
        file_name->set(name.c_str());
    return written;
}
