// offer_editor.cpp - the contract page's offer view: whether the player
// talks at all, the negotiation state and his answer area.
#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/contract_page.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"

namespace {

constexpr int ANSWER_ROWS = 10, ANSWER_ROW_HEIGHT = 20;

// Option years on the running contract's last years: 0, 1 or 2.
int optional_years(const PLAYER_CONTRACT &contract)
{
    if (!contract.is_major || contract.years < 1 || contract.option_type[1] == 0)
        return 0;
    return contract.option_type[0] != 0 ? 2 : 1;
}

}  // namespace

const char *contract_refusal_text(const CONTRACT_REFUSAL_FACTS &facts)
{
    const bool extension = facts.kind == CONTRACT_OFFER::KIND_EXTENSION;
    if (!extension && !facts.free_agent)
        return "I have already signed a contract!";
    if (extension && (facts.years_left > 2 || facts.signed_extension))
        return "Sorry, but it is way too early to talk about an extension. Let's talk next year.";
    if (extension && facts.years_left == 2 && facts.age < 34 && (facts.loyalty < 50 || facts.morale < 50))
        return "Sorry, but I will not listen to any extension offers until I am in my last contract year.";
    if (facts.career_ending_injury)
        return "Sorry, but I won't be able to play baseball anymore because of my injury.";
    if (facts.on_waivers && !facts.on_open_waivers)
        return "Sorry, you cannot offer a contract to a player who is on waivers.";
    if (facts.pending_offer)
        return "You have recently submitted an offer, I am still thinking about it at the moment. I will let you "
               "know my decision soon.";
    if (!extension && facts.favours_user_offer_quietly)
        return "Your offer is the best I have received so far. Expect to hear from me if I decide to sign or if "
               "another team puts a better offer on the table.";
    if (facts.refuses_team || facts.mood < 10)
        return "Sorry, but I will not negotiate with you any further. We seem to be too far apart.";
    return nullptr;
}

void PLAYER_CONTRACT_PAGE::show_answer(const char *text)
{
    answer_text = text ? text : "";
    if (answer_area)
        answer_area->set_text(answer_text.c_str());
}

void PLAYER_CONTRACT_PAGE::create_offer_view(PLAYER &player, TEAM &team)
{
    DATABASE &database = *app_state.database;
    const WORLD *world = get_loaded_world();
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->get_width();
    const int panel_width = width * 2 / 5;
    answer_area = new (std::nothrow) WM_SCRIPT(skin_style_set("BOX_STATS"), panel_width + 4, 0, width - 1,
                                               ANSWER_ROWS * ANSWER_ROW_HEIGHT - 1, "");
    if (answer_area)
        content->add_child(answer_area, true);

    CONTRACT_REFUSAL_FACTS facts;
    facts.kind = offer_kind;
    facts.free_agent = player.free_agent != 0;
    facts.years_left = player.contract.years - player.contract.current_year - optional_years(player.contract);
    facts.signed_extension = player.contract_extension.years > 0;
    facts.age = player.get_age_in_season(world ? world->current_date.year : 0);
    facts.loyalty = player.get_loyalty_to_team(team.team_id);
    facts.morale = player.compute_morale();
    facts.career_ending_injury = player.injury_is_injured && player.injury_career_ending;
    facts.on_waivers = player.is_on_waivers != 0;
    facts.on_open_waivers = player.is_on_open_waivers();
    facts.pending_offer = player.has_offer_from_team(offer_kind, team.team_id);
    if (offer_kind == CONTRACT_OFFER::KIND_NEW && !(world && world->online_league)
        && player.best_offer_is_from(team.team_id))
        if (const CONTRACT_OFFER *best = database.get_contract_offer(player.best_contract_offer_id))
            facts.favours_user_offer_quietly = !best->ask_for_response;
    facts.refuses_team = player.refuses_team(team.team_id);
    facts.mood = player.get_negotiation_mood(team.team_id);
    if (const char *refusal = contract_refusal_text(facts)) {
        show_answer(refusal);
        return;
    }

    if (meet_demand_button)
        meet_demand_button->set_enabled(true);
    std::vector<CONTRACT_OFFER *> offers;
    player.list_team_offers(&offers, offer_kind, team.team_id);
    previous_offers.clear_elements();
    for (CONTRACT_OFFER *offer : offers)
        previous_offers.add(offer);
    bool created = false;
    edited_offer = player.get_draft_offer(offer_kind, team.team_id, &created);
    if (!edited_offer)
        return;
    const auto take_terms = [this](const CONTRACT_OFFER &from) {
        const int32_t offer_id = edited_offer->offer_id;
        const uint8_t kind = edited_offer->kind;
        edited_offer->copy_from(from);
        edited_offer->offer_id = offer_id;
        edited_offer->kind = kind;
        edited_offer->submitted = 0;
        edited_offer->answered = 0;
    };
    last_offer = offers.empty() ? nullptr : offers.back();
    if (!last_offer) {
        if (offer_kind == CONTRACT_OFFER::KIND_EXTENSION) {
            player.get_extension_demand(team.team_id, &demand);
        } else if (player.best_contract_offer_id != 0) {
            CONTRACT_OFFER base;
            player.get_contract_demand(team.team_id, &base);
            player.make_counter_demand(&demand, base, false);
        } else {
            player.get_contract_asking_demand(team.team_id, &demand);
        }
        if (!terms_initialised && !terms_edited) {
            terms_initialised = 1;
            take_terms(demand);
        }
    } else {
        player.make_counter_demand(&demand, *last_offer, offer_kind == CONTRACT_OFFER::KIND_EXTENSION);
        if (terms_edited) {
            if (reset_button)
                reset_button->set_enabled(true);
        } else {
            take_terms(*last_offer);
        }
        terms_snapshot.copy_from(*edited_offer);
    }
    editor_built = 1;
    if (submit_button)
        submit_button->set_enabled(true);
    if (ask_button)
        ask_button->set_enabled(true);
    show_answer("");
}
