// league_news_pages.cpp - the news article pages, the news network's index
// and the social post links.
#include "reports/league/league_news_pages.h"

#include <cctype>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/social_posts.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/news_types.h"
#include "platform/html_entities.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/reports_set.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "utilities/date_text.h"

namespace {

// Slot id - 1 of the database's messages; null for none or a deleted one.
MAIL_MESSAGE *find_message(int32_t message_id)
{
    const DATABASE *database = app_state.database;
    // Ids start at 1 and slots at 0: with ten messages the ids 1 to 10 pass, and id 10 reads slot
    // 9.
    if (!database || message_id < 1 || message_id > database->messages.count())
        return nullptr;
    MAIL_MESSAGE *message = database->messages.get(message_id - 1);
    return message && !message->deleted ? message : nullptr;
}

// The callers here pass 0 for the subject and 1 for the body. The text is returned as a
// std::string of its own, since the local VOND_STRING ends with the call.
std::string plain_text(MAIL_MESSAGE &message, int which)
{
    VOND_STRING text;
    message.get_plain_text(&text, which);
    return text.c_str();
}

// Only the first entry of league_ids counts, so a message naming several leagues is posted under
// the first one. Callers must be ready for null.
const LEAGUE *first_league_of(const MAIL_MESSAGE &message)
{
    return app_state.database && message.league_ids[0] > 0 ? app_state.database->get_league(message.league_ids[0])
                                                           : nullptr;
}

// The league's abbreviation as a hashtag: its letters and digits.
std::string hashtag_of(const LEAGUE *league)
{
    std::string tag;
    if (league)
        for (const char c : std::string(league->abbr.c_str()))
            if (std::isalnum(static_cast<unsigned char>(c)))
                tag += c;
    // The leading space parts the tag from the subject before it: "N.L. 2" becomes " #NL2". An
    // abbreviation without letters or digits gives no tag, not a bare "#".
    return tag.empty() ? std::string() : " #" + tag;
}

void set_post_link_tokens(TEMPLATES_ENGINE &page, MAIL_MESSAGE &message)
{
    VOND_STRING facebook, twitter;
    // With the features switched off both addresses stay empty, and the code below then makes no
    // links.
    if (app_state.config.is_on("social_media_features_enabled")) {
        make_facebook_post_link(app_state.database ? app_state.database->world.get() : nullptr, &message, &facebook);
        make_twitter_post_link(&message, &twitter);
    }
    // A network without its address gets no link at all.
    std::string links;
    const auto add = [&links](const char *name, const VOND_STRING &address) {
        if (address.is_empty())
            return;
        // The space goes before a link only when another stands already, so a lone Twitter link
        // has none in front.
        links += links.empty() ? "<a href=\"" : " <a href=\"";
        // The address stands inside a quoted attribute, so it is escaped before it goes in.
        append_html_escaped(&links, address.c_str());
        links += std::string("\">") + name + "</a>";
    };
    add("Facebook", facebook);
    add("Twitter", twitter);
    page.set_token("POST_LINKS", links.empty() ? "" : ("<div class=\"news_post_links\">" + links + "</div>").c_str());
}

// The league's article written before (step -1) or after (step 1) this
// one, by the messages' order; 0 for none.
int32_t neighbour_article(int32_t league_id, int32_t message_id, int step)
{
    const DATABASE *database = app_state.database;
    if (!database)
        return 0;
    // The search begins beside the article, so it never finds the article itself, and step must
    // not be 0. From id 7 with step -1, if 6 is deleted and 5 belongs to another league, 4 is
    // returned. Running off either end gives 0.
    for (int32_t id = message_id + step; id >= 1 && id <= database->messages.count(); id += step) {
        const MAIL_MESSAGE *message = database->messages.get(id - 1);
        if (message && !message->deleted && message->names_league(league_id))
            return id;
    }
    return 0;
}

// Each article links its neighbours, so a reader reaches every article of
// the league from the newest ones the home page shows.
void set_article_links_token(TEMPLATES_ENGINE &page, int32_t league_id, int32_t message_id)
{
    const auto address = [league_id](int32_t id) {
        // Must build the same name as make_league_news_article_page, or the links lead to no page.
        return league_page_file_name(league_id, ("_news_" + std::to_string(id) + ".html").c_str());
    };
    std::string links;
    // Ids start at 1, so the 0 for no neighbour is false here and leaves the link out.
    if (const int32_t earlier = neighbour_article(league_id, message_id, -1))
        links += "<a href=\"" + address(earlier) + "\">&laquo; Earlier article</a>";
    if (const int32_t later = neighbour_article(league_id, message_id, 1))
        links += std::string(links.empty() ? "" : " | ") + "<a href=\"" + address(later) + "\">Later article &raquo;</a>";
    page.set_token("ARTICLE_LINKS", links.empty() ? "" : ("<p class=\"news_article_links\">" + links + "</p>").c_str());
}

// The head written for pages one folder down, made to suit the root.
std::string root_head_bits()
{
    TEMPLATES_ENGINE *head = TEMPLATES_ENGINE::load_template_from_cache(BT_HEAD_BITS);
    // The text is copied, so the edits below leave the cached template as it is for the pages one
    // folder down.
    std::string text = head ? head->get_template_text() : "";
    // The match begins at the equals sign, so the three characters from at + 2 are the "../"
    // itself: ="../x.css" becomes ="x.css". The search goes on from the same place, so a repeated
    // "../" in one address is removed too.
    for (size_t at = text.find("=\"../"); at != std::string::npos; at = text.find("=\"../", at))
        text.erase(at + 2, 3);
    return text;
}

std::string network_leagues_list()
{
    std::string list;
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!world)
        return list;
    TEMPLATES_ENGINE &row = league_page_template("ruv_home_leagues_list_row.tpl");
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        const LEAGUE *league = world->leagues.get(i);
        // A league needs to pass both tests to get a row, so the index doesn't list one whose
        // pages are not written.
        if (!reports_league_is_live(league) || !report_league_pages_written(league->league_id))
            continue;
        row.set_token("LEAGUE_ID", std::to_string(league->league_id).c_str());
        row.set_text_token("LEAGUE_NAME",
                           (std::string(league->name.c_str()) + " (" + league->abbr.c_str() + ")").c_str());
        // The index lies in the root, beside the images folder.
        row.set_text_token("LEAGUE_LOGO", ("images/league_logos/" + league_logo_file(*league)).c_str());
        append_filled_piece(&row, &list);
    }
    return list;
}

// The news area names a player's team logo and the default photo without a
// folder, leaving it to the page: the logo lies in the team logos, the
// photo in the images folder.
std::string picture_address(const std::string &picture)
{
    // A picture with a slash already names its folder and is kept; an empty one stays empty, so
    // that no address of a bare folder is made.
    if (picture.empty() || picture.find('/') != std::string::npos)
        return picture;
    if (picture == "default_player_photo.png")
        return "../images/" + picture;
    return REPORT_TEAM_LOGO_FOLDER + picture;
}

}   // namespace

void set_message_article_tokens(TEMPLATES_ENGINE &piece, MAIL_MESSAGE &message)
{
    VOND_STRING picture, link, title, subject, body;
    // Fills all three texts from the message. The picture may come without a folder, which
    // picture_address then adds.
    get_message_picture_html(&message, &picture, &link, &title);
    piece.set_text_token("IMAGE", picture_address(picture.c_str()).c_str());
    piece.set_text_token("URL", link.c_str());
    piece.set_text_token("TAGTITLE", title.c_str());
    piece.set_token("DATE", get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, message.date).c_str());
    // The display forms escape their text and make links of the markup.
    message.get_subject_text(&subject);
    message.get_body_text(&body);
    piece.set_token("TITLE", subject.c_str());
    piece.set_token("ARTICLE", body.c_str());
}

bool make_facebook_post_link(const WORLD *world, MAIL_MESSAGE *message, VOND_STRING *address)
{
    // Emptied before any test, so a false return leaves no earlier address in the caller's text.
    address->set("");
    const char *relay = social_relay_address(SOCIAL_NETWORK_FACEBOOK);
    // No relay is told by an empty text, not by null: the first character is read directly.
    if (!message || !*relay)
        return false;
    VOND_STRING picture, link, title;
    // Only the picture is passed on. The link sent is the article's own page, built below.
    get_message_picture_html(message, &picture, &link, &title);
    const LEAGUE *league = first_league_of(*message);
    const std::string page =
        league ? league_page_file_name(league->league_id, ("_news_" + std::to_string(message->id) + ".html").c_str())
               : std::string();
    // The caption is the name of the message's league, failing that the name of the world's first
    // league, and otherwise empty.
    std::string caption = league ? league->name.c_str() : "";
    if (caption.empty() && world && world->leagues.count() > 0)
        caption = world->leagues.get(0)->name.c_str();
    address->set(social_relay_query(relay, {{"subject", plain_text(*message, 0)},
                                            {"news", plain_text(*message, 1)},
                                            {"picture", picture.c_str()},
                                            {"link", page},
                                            {"caption", caption}})
                     .c_str());
    return true;
}

bool make_twitter_post_link(MAIL_MESSAGE *message, VOND_STRING *address)
{
    address->set("");
    const char *relay = social_relay_address(SOCIAL_NETWORK_TWITTER);
    if (!message || !*relay)
        return false;
    // Only the subject and the league's hashtag are sent, as in "Trade made #NL2"; without a
    // league the subject goes alone.
    const std::string subject = plain_text(*message, 0) + hashtag_of(first_league_of(*message));
    address->set(social_relay_query(relay, {{"subject", subject}}).c_str());
    return true;
}

std::string make_league_news_article_page(int32_t league_id, int32_t message_id)
{
    LEAGUE_PAGE page;
    page.file_name = league_page_file_name(league_id, ("_news_" + std::to_string(message_id) + ".html").c_str());
    page.template_name = "league_news_article_page.tpl";
    MAIL_MESSAGE *message = find_message(message_id);
    // This path never reaches write_league_page, which otherwise frees the templates, so it frees
    // them itself. The file name is returned all the same, as for an unknown league.
    if (!message) {
        release_page_templates();
        return page.file_name;
    }
    page.title = plain_text(*message, 0);
    return write_league_page(league_id, page, [message](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        engine.set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
        set_message_article_tokens(engine, *message);
        set_post_link_tokens(engine, *message);
        // The neighbours are searched from message->id, which therefore has to be the message's
        // slot plus 1, as find_message takes it.
        set_article_links_token(engine, league.league_id, message->id);
    });
}

// Does by hand what write_league_page does for league pages, because that frame needs a league and
// writes into the leagues folder, while the index goes into the root.
std::string make_news_network_home_page()
{
    const std::string name = "index.html";
    const DATABASE *database = app_state.database;
    std::unique_ptr<DATA_FILE> file =
        database && database->html_folder ? TEMPLATES_ENGINE::open_target_file(name.c_str(), *database->html_folder)
                                          : nullptr;
    if (file) {
        TEMPLATES_ENGINE &page = league_page_template("ruv_home_page.tpl");
        set_head_bits_token(&page);
        // Set after set_head_bits_token, so that the head made for the root is the one that
        // stands. In the other order the "../" addresses could come back.
        page.set_token("HEAD_BITS", root_head_bits().c_str());
        page.set_token("TITLE", "RUV Home Page");
        page.set_token("LEAGUES_LIST", network_leagues_list().c_str());
        page.set_token("PAGE_HEADER_RUV", league_page_template("page_header_ruv.tpl").get_template_text());
        page.write_buffer_to_target_file(file.get());
        close_template_target_file(file);
    }
    // Runs also when no file was opened, and only after the last use of page, a reference to a
    // template that may be freed here.
    release_page_templates();
    return name;
}
