// honour_news_links.cpp - the award, leader, prospect, league-structure and
// league-event composers, into every link that carries them.
#include "news/honour_news_links.h"

#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/links/news_leaders.h"
#include "model/links/news_owner.h"
#include "news/composers/award_news.h"
#include "news/composers/league_event_news.h"
#include "news/composers/league_structure_news.h"

// Points the news links at the composers, so code that calls through a link reaches the function
// that writes the story. The award and leader links are replaced whole, while the owner and day
// links keep their other entries.
void install_honour_news_links()
{
    // The composers go in by position, so their order must follow the order of the link's fields.
    news_awards_link = {send_player_of_week_message, send_pitcher_of_month_message, send_batter_of_month_message,
                        send_rookie_of_month_message, send_batter_award_message,    send_pitcher_award_message,
                        send_rookie_award_message,    send_fielding_award_message,  send_manager_award_message,
                        send_hall_of_fame_message};
    news_leaders_link = {send_400_season_message, send_pitching_triple_crown_message,
                         send_batting_triple_crown_message, send_batting_title_message};
    const NEWS_PROSPECTS_LINK prospects = {send_top_prospects_message};
    install_news_prospects_link(&prospects);
    // Starts from a copy of the current link, so installing it back changes one entry and keeps
    // the rest.
    NEWS_OWNER_LINK owner = news_owner_link;
    owner.send_league_structure_news = send_league_structure_news;
    install_news_owner_link(&owner);
    news_day_link.send_league_event_message = send_league_event_message;
}
