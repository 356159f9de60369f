// news_types.cpp - news type names, name marking and message pictures.
#include "news/mail/news_types.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/file_utilities.h"
#include "utilities/news_markup.h"

namespace {

// Names news types, turns player and team names in a text into links, and chooses the picture,
// address and title shown for a message. The link functions work on a copy of the text, one name
// form after another, so that a link made for a longer form shields the shorter form inside it;
// the ids of the records found can be stored on a message. add_player_links and add_team_links
// apply this to a message's body and write it back. The picture function then relies on the first
// id of each kind and on a manager marker in the body.
constexpr const char *NEWS_TYPE_NAMES[] = {
    "General News", "Transactions", "Contracts", "RUV News", "Game Performance",
    "Accomplishment", "Awards", "Minor Awards", "Injury News",
};

// Inside "<...>" (a tag or link markup) or inside an anchor's label.
bool inside_link(const std::string &text, size_t at)
{
    // rfind also accepts a match that starts at the given position, hence at - 1. At 0 nothing
    // stands in front, and the subtraction would wrap round to the largest size_t.
    const size_t open = at == 0 ? std::string::npos : text.rfind('<', at - 1);
    const size_t close = at == 0 ? std::string::npos : text.rfind('>', at - 1);
    // The nearest opening bracket in front is still open when no closing one comes after it, which
    // means the place lies within a tag or a link.
    if (open != std::string::npos && (close == std::string::npos || open > close))
        return true;
    // An anchor's label lies after the closed opening tag, so the bracket test misses it. A start
    // of an anchor that is later than the last end of one shows it.
    const size_t anchor = at == 0 ? std::string::npos : text.rfind("<a ", at - 1);
    const size_t anchor_end = at == 0 ? std::string::npos : text.rfind("</a>", at - 1);
    return anchor != std::string::npos && (anchor_end == std::string::npos || anchor > anchor_end);
}

// Marks every free occurrence of the form; true when one was marked.
bool mark_form(std::string *text, const std::string &form, const char *marker, const char *page_prefix,
               int32_t id, bool html)
{
    // Tested before the text is touched, so a refused form changes nothing.
    if (!is_markup_label(form))
        return false;
    const std::string id_text = std::to_string(id);
    // As markup, Tom Smith with id 7 becomes Tom Smith:player#7 in angle brackets. As html, the
    // label is escaped and the id goes into the page's file name.
    const std::string replacement = html ? std::string("<a href=\"") + page_prefix + id_text + ".html\">"
                                               + escape_html_label(form) + "</a>"
                                         : "<" + form + marker + id_text + ">";
    bool marked = false;
    for (size_t at = text->find(form); at != std::string::npos;) {
        const size_t after = at + form.size();
        // Position 0 is tested first because the next tests read the character in front. The cheap
        // looks at the neighbours come before the scan back through the text.
        const bool free = at == 0
                          || ((*text)[at - 1] != '<' && (*text)[at - 1] != '>'
                              && (after >= text->size() || (*text)[after] != ':')
                              && !inside_link(*text, at));
        if (free) {
            text->replace(at, form.size(), replacement);
            marked = true;
            // Goes on at the replacement's last character, its closing bracket, so the name inside
            // the new link is not found again. Tom Smith:player#7 in brackets has 20 characters;
            // marked at 0, the search resumes at 19.
            at = text->find(form, at + replacement.size() - 1);
        } else {
            // Only a replacement is skipped over; a name left alone may be
            // followed at once by one that is free.
            at = text->find(form, at + 1);
        }
    }
    return marked;
}

// The team's logo name without size or extension: its logo file's name, or
// for a team without one its name and nickname as a file name.
std::string team_logo_name(const TEAM &team)
{
    std::string name = team.logo_file.c_str();
    if (!name.empty()) {
        // Cuts from the last dot only: old.town.png gives old.town. A name whose only dot is its
        // first character stays whole.
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos && dot > 0)
            name.erase(dot);
        return name;
    }
    VOND_STRING made(team.get_name(true).c_str());
    // Dots are removed before blanks become underscores, so "St. Mary Owls" reads "St_Mary_Owls"
    // when it reaches make_valid_file_name.
    made.replace_all(".", "");
    made.replace_all(" ", "_");
    // The call rewrites the string's own buffer, so it is skipped when there is none.
    if (made.data())
        make_valid_file_name(made.data(), true);
    made.to_lower();
    return made.c_str();
}

}  // namespace

VOND_STRING get_news_type_name(int32_t type)
{
    // The type is the index into NEWS_TYPE_NAMES, so that table must keep the order of the
    // NEWS_TYPE values: 8 gives "Injury News", while 9 and -1 give an empty text.
    if (type < 0 || type >= static_cast<int32_t>(std::size(NEWS_TYPE_NAMES)))
        return VOND_STRING("");
    return VOND_STRING(NEWS_TYPE_NAMES[type]);
}

void add_player_links_to_text(VOND_STRING *text, const PTRARRAY &players, bool html, MAIL_MESSAGE *message)
{
    if (!text || text->is_empty())
        return;
    std::string work = text->c_str();
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER *player = players.get_as<PLAYER>(i);
        if (!player)
            continue;
        // The order matters: with the last name first, "Tom Smith" would get a link on "Smith"
        // alone. Marked last, it skips the names already inside links.
        const std::string forms[] = {
            player->get_full_name(false).c_str(),
            player->get_full_name(true).c_str(),
            player->get_initial_and_last_name(true).c_str(),
            player->get_initial_and_last_name(false).c_str(),
            player->get_last_name(),
        };
        bool found = false;
        // The |= runs mark_form for each form even after one was found, so a text that uses both
        // the full and the last name gets both marked.
        for (const std::string &form : forms)
            found |= mark_form(&work, form, ":player#", "../players/player_", player->player_id, html);
        // List order decides a shared last name: the first Smith takes its free occurrences, and a
        // later Smith finds none left.
        if (found && message && !message->names_player(player->player_id))
            message->add_player_id(player->player_id);
    }
    text->set(work.c_str());
}

void add_team_links_to_text(VOND_STRING *text, const PTRARRAY &teams, bool html, MAIL_MESSAGE *message)
{
    if (!text || text->is_empty())
        return;
    std::string work = text->c_str();
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        if (!team || team->allstar_team || team->deleted)
            continue;
        // The joined name goes first, so "Springfield Owls" becomes one link and not one for the
        // town and another for the nickname.
        const std::string forms[] = {
            team->get_name(true).c_str(),
            team->name.c_str(),
            team->nickname.c_str(),
        };
        bool found = false;
        for (const std::string &form : forms)
            found |= mark_form(&work, form, ":team#", "../teams/team_", team->team_id, html);
        if (found && message && !message->names_team(team->team_id))
            message->add_team_id(team->team_id);
    }
    text->set(work.c_str());
}

// Copies the body out, marks it and sets it again. The message is passed along too, so the players
// found are stored on it; it must not be null.
void add_player_links(MAIL_MESSAGE *message, const PTRARRAY &players)
{
    VOND_STRING body;
    message->get_body(&body);
    add_player_links_to_text(&body, players, false, message);
    message->set_body(body.c_str());
}

// May follow add_player_links on the same message, since names already inside a player's link are
// left alone.
void add_team_links(MAIL_MESSAGE *message, const PTRARRAY &teams)
{
    VOND_STRING body;
    message->get_body(&body);
    add_team_links_to_text(&body, teams, false, message);
    message->set_body(body.c_str());
}

void get_message_picture_html(MAIL_MESSAGE *message, VOND_STRING *picture, VOND_STRING *link, VOND_STRING *title)
{
    // Emptied first, so nothing from an earlier call remains when a later branch leaves one of
    // them unset.
    picture->set("");
    link->set("");
    title->set("");
    DATABASE *database = get_loaded_database();
    VOND_STRING body;
    message->get_body(&body);
    // Only the first slot of each list counts. Without a database all three records stay null.
    PLAYER *player = database && message->player_ids[0] > 0 ? database->get_player(message->player_ids[0]) : nullptr;
    TEAM *team = database && message->team_ids[0] > 0 ? database->get_team(message->team_ids[0]) : nullptr;
    LEAGUE *league = database && message->league_ids[0] > 0 ? database->get_league(message->league_ids[0]) : nullptr;
    if (player) {
        const std::string file = player->get_picture_path().c_str();
        if (file.empty() || file == "default_player_photo.png") {
            // His team's logo stands in for the missing face, while link and title remain the
            // player's.
            TEAM *own = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
            if (own) {
                picture->set(team_logo_name(*own).c_str());
                picture->append("_90.png");
            } else {
                picture->set("default_player_photo.png");
            }
        } else if (database->person_pictures_folder && database->person_pictures_folder->file_exists(file.c_str())) {
            picture->set(("../images/person_pictures/" + file).c_str());
        } else {
            // No face drawn for him: the site's default picture.
            picture->set("../images/default_player_photo.png");
        }
        link->set(("../players/player_" + std::to_string(player->player_id) + ".html").c_str());
        title->set(player->get_full_name(true).c_str());
        return;
    }
    if (team) {
        picture->set(("../images/team_logos/" + team_logo_name(*team) + "_90.png").c_str());
        link->set(("../teams/team_" + std::to_string(team->team_id) + ".html").c_str());
        title->set(team->get_name(true).c_str());
        return;
    }
    // The marker has nine characters, so atoi starts at the digits behind it: ":manager#12" found
    // at 30 is read from 39 and gives 12. Without digits it gives 0, which finds no manager.
    const int32_t marker = body.find_text(":manager#");
    if (marker >= 0 && database) {
        const int32_t id = std::atoi(body.c_str() + marker + 9);
        HUMAN_MANAGER *manager = id > 0 ? database->get_human_manager(id) : nullptr;
        const std::string file = manager ? manager->get_picture_path().c_str() : "";
        // A manager without a picture name does not end the search; control goes on to the league.
        if (!file.empty()) {
            const bool drawn = database->person_pictures_folder
                               && database->person_pictures_folder->file_exists(file.c_str());
            // The joined path is a temporary that lasts until the end of this statement, so its
            // c_str() must not be kept beyond it.
            picture->set(drawn ? ("../images/person_pictures/" + file).c_str() : "../images/default_profile_picture.png");
            link->set(("../coaches/human_manager_" + std::to_string(id) + ".html").c_str());
            title->set(manager->get_full_name(true).c_str());
            return;
        }
    }
    if (league) {
        VOND_STRING logo;
        league->make_logo_file_name(&logo, false);
        picture->set(("../images/league_logos/" + std::string(logo.c_str()) + "_90.png").c_str());
        link->set(("../leagues/league_" + std::to_string(league->league_id) + "_home.html").c_str());
        title->set(league->name.c_str());
    }
    if (picture->is_empty())
        picture->set("../images/pixel.gif");
}
