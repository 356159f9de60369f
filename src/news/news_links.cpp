// news_links.cpp - the news area's link members, installed in one place.
#include "news/news_links.h"

#include <memory>

#include "ai/links/news.h"
#include "engine/links/news.h"
#include "model/leagues/league.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "model/links/news_waivers.h"
#include "model/people/contract_offer.h"
#include "model/ratings/loaded_league.h"
#include "engine/links/post_game_news.h"
#include "news/composers/contract_messages.h"
#include "news/composers/feat_messages.h"
#include "news/composers/game_news.h"
#include "news/composers/injury_messages.h"
#include "news/composers/market_messages.h"
#include "news/composers/player_mail.h"
#include "news/composers/power_rankings.h"
#include "news/composers/scouting_messages.h"
#include "news/composers/staff_messages.h"
#include "news/composers/suspension_messages.h"
#include "news/composers/trade_messages.h"
#include "news/composers/trade_news.h"
#include "news/composers/waiver_messages.h"
#include "news/composers/weekly_columns.h"
#include "news/honour_news_links.h"
#include "news/mail/message_composer.h"
#include "news/storylines/storyline_binding.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_files.h"
#include "news/storylines/storyline_start.h"

namespace {

// Connects the composers and the storyline code to the link records that carry them.
// install_news_links runs the installers in turn; they fill members with functions, either
// directly or through small lambdas that reorder arguments, drop some or add a condition. Some
// links are written in place, while others are copied, extended and installed again, because
// several installers share them and a record started empty would lose what was set before. The
// storyline engine comes through such a callback too: it is created for a database and given the
// binder and that same database before it is handed out.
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
    // Written member by member in the shared record. The contract and player installers set other
    // members of the same link, so none of the three may reset it.
    ai_news_link.send_inaugural_draft_skipper_message = send_inaugural_draft_skipper_message;
    ai_news_link.send_staff_fired_message = send_staff_fired_message;
    ai_news_link.send_promotion_message = send_promotion_message;
    ai_news_link.send_personnel_leaving_message = send_personnel_leaving_message;
    ai_news_link.send_draft_concluded_message = send_draft_concluded_message;

    // Copy, change, install: the copy carries over what the link already holds. The contract
    // installer adds the compensation pick members to this link in the same way.
    NEWS_ROSTER_MAIL_LINK roster_mail = news_roster_mail_link;
    roster_mail.send_gm_fired_message = send_gm_fired_message;
    install_news_roster_mail_link(&roster_mail);

    // Starts from the current record because the contract, player and game installers also add
    // members to this link.
    NEWS_OWNER_LINK owner = news_owner_link;
    owner.send_owner_budget_message = send_owner_budget_message;
    owner.send_owner_expectation_message = send_owner_expectation_message;
    install_news_owner_link(&owner);

    news_day_link.send_job_offer_message = send_job_offer_message;
    news_staff_link.send_offer_reaction_message = send_offer_reaction_message;
    // A null league is allowed here; the summary then uses the player's own.
    news_retirement_link.get_career_summary_text = [](PLAYER *player, LEAGUE *league) {
        return get_player_career_summary_text(player, league);
    };
    news_retirement_link.send_players_retiring_message = send_players_retiring_message;
    news_retirement_link.send_staff_retires_message = send_staff_retires_message;
}

// The contract, market, waiver, suspension and trade composers.
void install_contract_mail_links()
{
    // The flag is turned round on the way: the link says whether the player signed now, and the
    // composer gets the opposite, so true arrives as false.
    news_contract_link.send_contract_offer_news = [](CONTRACT_OFFER *offer, PLAYER *player, LEAGUE *league,
                                                     bool signed_now) {
        // Tested first because the team's id is read from the offer. A null offer sends nothing.
        if (offer)
            send_free_agent_market_message(get_loaded_team(offer->contract_team_id), offer, player, league,
                                           !signed_now);
    };
    news_contract_link.send_contract_offer_reply_message = send_contract_offer_reply_message;
    news_contract_link.send_outbid_message = send_offer_outbid_message;
    news_contract_link.send_minor_league_thanks_message = send_minor_league_thanks_message;
    news_contract_link.send_player_signed_elsewhere_message = send_player_signed_elsewhere_message;

    news_waivers_link.send_waiver_claim_invalid_message = send_waiver_claim_invalid_message;
    news_waivers_link.send_waiver_claim_withdrawn_message = send_waiver_claim_withdrawn_message;
    news_waivers_link.send_player_claimed_message = send_player_claimed_message;
    news_waivers_link.send_vesting_option_message = send_vesting_option_message;
    news_waivers_link.send_option_executed_message = send_option_executed_message;
    news_waivers_link.send_option_declined_message = send_option_declined_message;
    // The link passes the player first, the composer takes the team first.
    news_waivers_link.send_option_decision_needed_message = [](PLAYER *player, TEAM *team) {
        send_option_decision_needed_message(team, player);
    };

    // The player installer extends this link later with send_player_discovered_message, so both
    // work on a copy of the current record.
    NEWS_PASSES_LINK passes = news_passes_link;
    passes.send_claim_executed_message = send_claim_executed_message;
    passes.send_claim_finished_message = send_claim_finished_message;
    passes.send_waiver_trade_cancelled_message = send_waiver_trade_cancelled_message;
    passes.send_waiver_trade_completed_message = send_waiver_trade_completed_message;
    passes.send_trade_proposal_reaction_message = send_trade_proposal_reaction_message;
    passes.send_signing_bonus_reaction_message = send_signing_bonus_reaction_message;
    passes.send_compensation_picks_message = send_compensation_picks_message;
    install_news_passes_link(&passes);

    // Copying first keeps the send_gm_fired_message that the staff installer, which runs earlier,
    // has put there.
    NEWS_ROSTER_MAIL_LINK roster_mail = news_roster_mail_link;
    roster_mail.send_compensation_pick_lost_message = send_compensation_pick_lost_message;
    roster_mail.send_compensation_pick_received_message = send_compensation_pick_received_message;
    install_news_roster_mail_link(&roster_mail);

    news_league_link.send_international_free_agents_message = send_international_free_agents_message;

    NEWS_OWNER_LINK owner = news_owner_link;
    // The player moves from second to last place, while the three flags keep their order. As the
    // flags are neighbours of one type, swapping two of them would still compile and would send
    // the wrong result.
    owner.send_arbitration_result_message = [](TEAM *team, PLAYER *player, bool player_won,
                                               bool settled_before_hearing, bool declined) {
        send_arbitration_result_message(team, player_won, settled_before_hearing, declined, player);
    };
    install_news_owner_link(&owner);

    ai_news_link.send_lost_in_rule5_draft_message = send_lost_in_rule5_draft_message;
    ai_news_link.send_trade_proposal_message = send_trade_proposal_message;
    ai_news_link.send_retirement_announcement_news = send_retirement_announcement_news;
}

// The players', fans', owner's, scouts' and trade composers.
void install_player_message_links()
{
    ai_news_link.send_player_role_message = send_player_role_message;
    ai_news_link.send_extension_request_message = send_extension_request_message;
    ai_news_link.send_retirement_announcement_message = send_retirement_announcement_message;
    ai_news_link.send_transaction_news_message = send_transaction_news_message;
    ai_news_link.send_fan_reaction_message = send_fan_reaction_message;
    ai_news_link.send_trade_news_message = send_trade_news_message;
    ai_news_link.send_trade_demand_news_message = send_trade_demand_news_message;

    // The request link is served by the demand composer. It is not the
    // send_trade_demand_news_message set just above, which belongs to another link.
    news_trade_request_link.send_trade_request_message = send_trade_demand_message;

    // Copied and installed again like the other shared links, so members set elsewhere in this
    // record are kept.
    NEWS_PLAYOFF_LINK playoff = news_playoff_link;
    playoff.send_set_playoff_roster_message = send_set_playoff_roster_message;
    install_news_playoff_link(&playoff);

    NEWS_OWNER_LINK owner = news_owner_link;
    owner.send_market_size_message = send_market_size_message;
    owner.send_fan_loyalty_message = send_fan_loyalty_message;
    install_news_owner_link(&owner);

    // Adds one member to the record that the contract installer has already extended; without the
    // copy, the waiver, trade and bonus messages would be lost.
    NEWS_PASSES_LINK passes = news_passes_link;
    passes.send_player_discovered_message = send_player_discovered_message;
    install_news_passes_link(&passes);

    news_staff_link.send_scouting_report_message = send_scouting_report_message;
    news_staff_link.send_opponent_scouting_report = send_opponent_scouting_report;
}

// The injury, game feat, suspension and owner-change composers. The
// engine's news link is set as a whole, so every member is filled here.
void install_game_news_links()
{
    // The link's number, its third argument, is ignored. This route knows no opponent and no game,
    // so both go in as null; the description is the caller's.
    news_injury_link.send_injury_report_message = [](PLAYER *player, TEAM *team, int32_t, bool standard,
                                                     const char *description) {
        send_injury_report_message(player, team, nullptr, standard, description, nullptr);
    };
    // The news members take the functions ending in _news and the others those ending in _message,
    // although the link's own names all end in _message.
    news_injury_link.send_injury_news_message = send_injury_diagnosis_news;
    news_injury_link.send_injury_diagnosis_message = send_injury_diagnosis_message;
    news_injury_link.send_injury_setback_news_message = send_injury_setback_news;
    news_injury_link.send_injury_setback_message = send_injury_setback_message;
    news_injury_link.send_drug_suspension_message = send_drug_suspension_message;

    ENGINE_NEWS_LINK engine;
    engine.send_brawl_suspension_message = send_brawl_suspension_message;
    engine.send_arguing_suspension_message = send_arguing_suspension_message;
    // Any kind but 0 is a failed drug test.
    engine.send_suspension_message = [](PLAYER *player, int kind) { send_suspension_message(player, kind != 0); };
    // The engine's route is the reverse of the one above: it brings the opponent and the game, but
    // has no description, so the text is empty and standard is false.
    engine.send_injury_report_message = [](PLAYER *player, TEAM *team, TEAM *opponent, GAME *game) {
        send_injury_report_message(player, team, opponent, false, "", game);
    };
    set_engine_news_link(engine);

    // Sets send on a copy of the current record. The weekly installer adds the record and champion
    // members to the same link afterwards.
    POST_GAME_NEWS_LINK post_game = post_game_news_link();
    post_game.send = send_post_game_mail;
    set_post_game_news_link(post_game);

    // The last of the four additions to the owner link; the copy holds the budget, expectation,
    // arbitration, market and loyalty members set before.
    NEWS_OWNER_LINK owner = news_owner_link;
    owner.send_owner_change_message = send_owner_change_message;
    install_news_owner_link(&owner);
}

// Monday's rankings and statistics column, and the records and champions
// told after a game.
void install_weekly_news_links()
{
    news_day_link.send_power_rankings_message = [](LEAGUE *league) {
        // The null test must come before the state is read. Spring training and the regular season
        // pass; in any other state nothing is sent.
        if (!league || (league->league_state != LEAGUE_STATE_SPRING_TRAINING
                        && league->league_state != LEAGUE_STATE_REGULAR_SEASON))
            return;
        // The reports' weekly page has ranked the teams just before.
        send_power_rankings_message(league);
    };
    news_day_link.send_ruv_stats_message = [](LEAGUE *league) {
        // Wider than the rankings' condition: the preseason alone is shut out, so in the offseason
        // this column is still sent while the rankings are not.
        if (league && league->league_state != LEAGUE_STATE_PRESEASON)
            send_ruv_stats_message(league);
    };
    // Fetched anew so that the copy contains the send member from the game installer, which has
    // run by now.
    POST_GAME_NEWS_LINK post_game = post_game_news_link();
    post_game.send_league_record_message = send_league_record_message;
    post_game.send_league_champion_message = send_league_champion_message;
    post_game.send_association_champion_message = send_association_champion_message;
    set_post_game_news_link(post_game);
}

}  // namespace

void install_news_links()
{
    // Both storyline links are filled by position, so the order in the braces must follow the
    // members: in the second one the loader comes first and the saver after it.
    const STORYLINE_ENGINE_LINK engine_link = {create_storyline_engine};
    install_storyline_engine_link(&engine_link);
    const STORYLINE_FILES_LINK files_link = {load_storylines, save_storylines};
    install_storyline_files_link(&files_link);
    // Set directly in the shared records; the staff and weekly installers below add further
    // members to news_day_link.
    storyline_trigger_link.trigger_storyline_event = trigger_storyline_event;
    news_day_link.league_event_trigger_code = league_event_trigger_code;
    // The shared links grow from call to call. The owner link, for example, gains two members from
    // the staff installer, one from the contract, two from the player and one from the game
    // installer, six in the end.
    install_staff_message_links();
    install_contract_mail_links();
    install_player_message_links();
    install_game_news_links();
    install_weekly_news_links();
    install_honour_news_links();
}
