// news_links.cpp - the news area's link members, installed in one place.
#include "news/news_links.h"

#include <memory>

#include "ai/links/news.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "news/composers/staff_messages.h"
#include "news/mail/message_composer.h"
#include "news/storylines/storyline_binding.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_files.h"
#include "news/storylines/storyline_start.h"

namespace {

std::unique_ptr<STORYLINE_ENGINE_BASE> create_storyline_engine(DATABASE *database)
{
    auto engine = std::make_unique<STORYLINE_ENGINE>(database);
    engine->subject_binder = storyline_binding_callback;
    engine->binder_database = database;
    return engine;
}

// The staff, job and owner composers, into every link that carries them.
void install_staff_message_links()
{
    ai_news_link.send_inaugural_draft_skipper_message = send_inaugural_draft_skipper_message;
    ai_news_link.send_staff_fired_message = send_staff_fired_message;
    ai_news_link.send_promotion_message = send_promotion_message;
    ai_news_link.send_personnel_leaving_message = send_personnel_leaving_message;
    ai_news_link.send_draft_concluded_message = send_draft_concluded_message;

    NEWS_ROSTER_MAIL_LINK roster_mail = news_roster_mail_link;
    roster_mail.send_gm_fired_message = send_gm_fired_message;
    install_news_roster_mail_link(&roster_mail);

    NEWS_OWNER_LINK owner = news_owner_link;
    owner.send_owner_budget_message = send_owner_budget_message;
    owner.send_owner_expectation_message = send_owner_expectation_message;
    install_news_owner_link(&owner);

    news_day_link.send_job_offer_message = send_job_offer_message;
    news_staff_link.send_offer_reaction_message = send_offer_reaction_message;
    news_retirement_link.get_career_summary_text = [](PLAYER *player, LEAGUE *league) {
        return get_player_career_summary_text(player, league);
    };
    news_retirement_link.send_players_retiring_message = send_players_retiring_message;
    news_retirement_link.send_staff_retires_message = send_staff_retires_message;
}

}  // namespace

void install_news_links()
{
    const STORYLINE_ENGINE_LINK engine_link = {create_storyline_engine};
    install_storyline_engine_link(&engine_link);
    const STORYLINE_FILES_LINK files_link = {load_storylines, save_storylines};
    install_storyline_files_link(&files_link);
    storyline_trigger_link.trigger_storyline_event = trigger_storyline_event;
    news_day_link.league_event_trigger_code = league_event_trigger_code;
    install_staff_message_links();
}
