// contract_answer.cpp - the contract page's answer area: a refusal, or the
// player's answer to the offer on the table with his negotiation mood, and
// the sentence that spells a contract out.
#include <iterator>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/contract_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "platform/image.h"
#include "ui/toolkit/script.h"
#include "utilities/text_arguments.h"
#include "utilities/text_engine.h"

namespace {

// Builds the player's reply and lays it out in the right part of the contract page. show_answer
// discards the previous area, then uses either the message it was given or the text from
// compose_answer. compose_answer gathers facts from the page and database, lets
// choose_contract_answer pick the case without touching any widget, and then switches buttons and
// words the reply for that case. Most replies end with the sentence from append_contract_summary,
// so the terms are spelled out alike. The page's last_offer, demand and button pointers are the
// state these steps share, and the buttons change as a side effect of composing the text.
constexpr int ANSWER_ROWS = 10, ANSWER_ROW_HEIGHT = 20;
// ANSWER_TEXT_TOP serves twice: it is the gap above the text and also the margin on its right.
constexpr int ANSWER_TEXT_LEFT = 36, ANSWER_TEXT_TOP = 16, ANSWER_MOOD_ROW = 28;

constexpr int32_t TEXT_WOULD_ACCEPT_OR_COUNTER = 723, TEXT_DEMAND = 724, TEXT_WRONG_KIND = 725,
                  TEXT_REFUSED_TEAM = 726, TEXT_FAVOURS_OTHER_OFFER = 727;

// Swaps the first occurrence for the value and leaves the text alone when there is none, so one
// list of replacements can serve sentences with different placeholders. Each placeholder must be
// exactly two characters, because that length is fixed in the replace call.
void replace_placeholder(std::string *text, const char *placeholder, const std::string &value)
{
    const size_t at = text->find(placeholder);
    if (at != std::string::npos)
        text->replace(at, 2, value);
}

std::string answer_money_text(int32_t amount)
{
    const DATABASE *database = app_state.database;
    // The characters are copied into the returned string before the temporary from format_money
    // goes away. Without a database the bare number is shown.
    return database ? database->format_money(amount).c_str() : std::to_string(amount);
}

// The engine's slots are untyped; its tokens only read what they are given.
std::string answer_category_text(int32_t category, const PLAYER &player, const TEAM *team, const TEAM *other_team,
                          const LEAGUE *league, const CONTRACT_OFFER &contract)
{
    if (!text_engine)
        return TEXT_CATEGORY_NOT_FOUND;
    void *p = const_cast<PLAYER *>(&player);
    void *t = const_cast<TEAM *>(team);
    void *l = const_cast<LEAGUE *>(league);
    void *c = const_cast<CONTRACT_OFFER *>(&contract);
    // The player's hidden number picks the wording, so he keeps to it.
    const int32_t seed = player.hidden_number_1 > 0 ? player.hidden_number_1 : 0;
    // A second team takes the third slot and moves league and contract one place along. Each
    // object must stay paired with the type that follows it, since the slots themselves carry no
    // type.
    if (other_team)
        return text_engine
            ->get_category_text(category, p, TEXT_ARGUMENT_PLAYER, t, TEXT_ARGUMENT_TEAM,
                                const_cast<TEAM *>(other_team), TEXT_ARGUMENT_TEAM, l, TEXT_ARGUMENT_LEAGUE, c,
                                TEXT_ARGUMENT_CONTRACT, seed)
            .c_str();
    return text_engine
        ->get_category_text(category, p, TEXT_ARGUMENT_PLAYER, t, TEXT_ARGUMENT_TEAM, l, TEXT_ARGUMENT_LEAGUE, c,
                            TEXT_ARGUMENT_CONTRACT, nullptr, TEXT_ARGUMENT_NONE, seed)
        .c_str();
}

// What he makes of the offer he looked at: the text's "years worth money"
// reads "1 year worth $0" for a minor league offer, so that offer is named.
std::string offer_seen_text(const PLAYER &player, const TEAM *team, const LEAGUE *league,
                            const CONTRACT_OFFER &offer)
{
    if (!offer.is_major && !offer.ml_option)
        return "I have looked at your offer of a minor league contract.";
    return answer_category_text(TEXT_WOULD_ACCEPT_OR_COUNTER, player, team, nullptr, league, offer);
}

std::string summary_of(const PLAYER_CONTRACT &contract)
{
    std::string text;
    append_contract_summary(contract, &text);
    return text;
}

// Looked up by name once per picture; the index stays valid across pages.
const IMAGE *negotiation_mood_picture(int mood)
{
    static const char *const NAMES[] = {"PLAYER_MOOD_GREAT",   "PLAYER_MOOD_VERY_GOOD",    "PLAYER_MOOD_GOOD",
                                        "PLAYER_MOOD_UNDECIDED", "PLAYER_MOOD_UNHAPPY", "PLAYER_MOOD_VERY_UNHAPPY",
                                        "PLAYER_MOOD_ANGRY"};
    // Needs one -1 for each name. A name added above without its own -1 here would start with
    // index 0 instead.
    static int32_t cached[std::size(NAMES)] = {-1, -1, -1, -1, -1, -1, -1};
    // Matching is by spelling, so a name returned by negotiation_mood_image_name that is not
    // listed above yields a null picture.
    const std::string name = negotiation_mood_image_name(mood);
    for (size_t i = 0; i < std::size(NAMES); ++i)
        if (name == NAMES[i])
            return get_skin_image(NAMES[i], &cached[i]);
    return nullptr;
}

}  // namespace

// Adds to whatever text already holds and does not clear it. A major contract is tested first, so
// ml_option matters just for contracts that are not major, and a plain minor contract returns
// early because its sentence has nothing to fill in.
void append_contract_summary(const PLAYER_CONTRACT &contract, std::string *text)
{
    std::string sentence;
    if (contract.is_major) {
        sentence = contract.years == 1
                       ? "A %g%y-year major league contract with a salary of %a."
                       : "A %g%y-year major league contract with an average annual salary of %a, totaling %t.";
    } else if (contract.ml_option) {
        sentence = "A minor league contract which becomes a guaranteed 1-year major league contract worth %a if "
                   "promoted prior to day 30 of the season.";
    } else {
        text->append("A minor league contract.");
        return;
    }
    // The value carries its own trailing space because %g and %y stand next to each other: three
    // years give "A 3-year" when guaranteed and "A non-guaranteed 3-year" when not.
    replace_placeholder(&sentence, "%g", contract.not_guaranteed ? "non-guaranteed " : "");
    replace_placeholder(&sentence, "%y", std::to_string(contract.years));
    replace_placeholder(&sentence, "%a", answer_money_text(contract.get_average_salary()));
    replace_placeholder(&sentence, "%t", answer_money_text(contract.get_total_value()));
    text->append(sentence);
}

// The tests run from the top down, so each one relies on those above having failed. The first is
// strict: 91 is great while 90 is still very good, and 76 is the lowest very good mood. Anything
// under 16, negative values included, ends as angry.
const char *negotiation_mood_image_name(int mood)
{
    if (mood > 90) return "PLAYER_MOOD_GREAT";
    if (mood >= 76) return "PLAYER_MOOD_VERY_GOOD";
    if (mood >= 56) return "PLAYER_MOOD_GOOD";
    if (mood >= 41) return "PLAYER_MOOD_UNDECIDED";
    if (mood >= 31) return "PLAYER_MOOD_UNHAPPY";
    if (mood >= 16) return "PLAYER_MOOD_VERY_UNHAPPY";
    return "PLAYER_MOOD_ANGRY";
}

// With a previous offer, the stored reaction decides: 1 is a yes, or a changed mind if the terms
// were edited, 11 and 3 have answers of their own, and any other code becomes a counter. Without
// one, an extension depends on whether he demands a major contract or option, and other kinds
// depend on a favoured rival offer. For example, a new offer with reaction 5 gives
// COUNTER_AND_LAST_OFFER, but an extension gives COUNTER.
CONTRACT_ANSWER choose_contract_answer(const CONTRACT_ANSWER_FACTS &facts)
{
    const bool extension = facts.kind == CONTRACT_OFFER::KIND_EXTENSION;
    if (facts.has_previous_offer) {
        if (facts.last_reaction == 1)
            return facts.terms_edited ? CONTRACT_ANSWER::CHANGED_MIND : CONTRACT_ANSWER::WOULD_ACCEPT;
        if (facts.last_reaction == 11)
            return CONTRACT_ANSWER::REFUSED_TEAM;
        if (facts.last_reaction == 3)
            return CONTRACT_ANSWER::WRONG_KIND;
        return extension ? CONTRACT_ANSWER::COUNTER : CONTRACT_ANSWER::COUNTER_AND_LAST_OFFER;
    }
    if (extension)
        return facts.demand_major_or_option ? CONTRACT_ANSWER::DEMAND : CONTRACT_ANSWER::MINOR_EXTENSION;
    return facts.favours_other_offer ? CONTRACT_ANSWER::FAVOURED_OFFER_DEMAND : CONTRACT_ANSWER::DEMAND;
}

std::string PLAYER_CONTRACT_PAGE::compose_answer(PLAYER &player)
{
    // Dereferenced unchecked, so the caller must have made sure a database is loaded, as
    // show_answer does by finding the player first.
    DATABASE &database = *app_state.database;
    const HUMAN_MANAGER *user = database.active_human_manager;
    const TEAM *team = user ? database.get_team(user->team_id) : nullptr;
    WORLD *world = get_loaded_world();
    const LEAGUE *league = team && world ? world->get_league(team->league_id) : nullptr;
    const bool online = world && world->online_league;

    CONTRACT_ANSWER_FACTS facts;
    facts.kind = offer_kind;
    // Both parts must hold. The answers that read last_offer below are chosen only when this is
    // true, which is what lets them dereference the pointer.
    facts.has_previous_offer = previous_offers.count() > 0 && last_offer;
    facts.last_reaction = last_offer ? last_offer->response : 0;
    facts.terms_edited = terms_edited != 0;
    facts.demand_major_or_option = demand.is_major || demand.ml_option;
    const CONTRACT_OFFER *favoured = database.get_contract_offer(player.best_contract_offer_id);
    // Requires the offer to be found as well as named by a nonzero id, so the
    // FAVOURED_OFFER_DEMAND case can read its team.
    facts.favours_other_offer = player.best_contract_offer_id != 0 && favoured;
    const auto demand_text = [&](int32_t category) {
        return answer_category_text(category, player, team, nullptr, league, demand) + "\n\n" + summary_of(demand);
    };
    const CONTRACT_ANSWER answer = choose_contract_answer(facts);
    // A changed mind keeps the buttons his yes opened until the next rebuild.
    if (answer != CONTRACT_ANSWER::CHANGED_MIND) {
        // These are the defaults for an open negotiation and must come before the switch, because
        // an acceptance overrides them. A new offer can be submitted at this stage only in an
        // online league.
        if (ask_button)
            ask_button->set_enabled(true);
        if (offer_kind == CONTRACT_OFFER::KIND_NEW && submit_button)
            submit_button->set_enabled(online);
    }
    switch (answer) {
    case CONTRACT_ANSWER::WOULD_ACCEPT:
        // After a yes there is nothing left to ask or meet, so submitting is the one step opened,
        // online or not.
        if (ask_button)
            ask_button->set_enabled(false);
        if (meet_demand_button)
            meet_demand_button->set_enabled(false);
        if (submit_button)
            submit_button->set_enabled(true);
        return offer_seen_text(player, team, league, *last_offer)
               + "\n\n\n Please submit the offer to officially confirm it.";
    case CONTRACT_ANSWER::CHANGED_MIND: return "You changed your mind? Here are my demands again:\n\n" + summary_of(demand);
    case CONTRACT_ANSWER::REFUSED_TEAM:
        return answer_category_text(TEXT_REFUSED_TEAM, player, team, nullptr, league, *last_offer) + "\n\n"
               + summary_of(demand);
    case CONTRACT_ANSWER::WRONG_KIND:
        return answer_category_text(TEXT_WRONG_KIND, player, team, nullptr, league, *last_offer) + "\n\n" + summary_of(demand);
    case CONTRACT_ANSWER::COUNTER:
        return offer_seen_text(player, team, league, *last_offer) + "\n\n"
               + summary_of(demand);
    case CONTRACT_ANSWER::COUNTER_AND_LAST_OFFER:
        return offer_seen_text(player, team, league, *last_offer) + "\n\n"
               + summary_of(demand) + "\n\nYour previous offer was: " + summary_of(*last_offer);
    case CONTRACT_ANSWER::MINOR_EXTENSION: return "I would accept a minor league contract extension.";
    case CONTRACT_ANSWER::FAVOURED_OFFER_DEMAND:
        return answer_category_text(TEXT_FAVOURS_OTHER_OFFER, player, team, database.get_team(favoured->contract_team_id),
                             league, demand)
               + "\n\n" + summary_of(demand);
    // Leaves the switch for the shared return below, which also gives the function a value after
    // the last case.
    case CONTRACT_ANSWER::DEMAND: break;
    }
    return demand_text(TEXT_DEMAND);
}

// A nonempty message is shown as it stands and skips compose_answer, so the buttons keep their
// state and no mood appears. With neither a message nor an edited offer the area is drawn with
// empty text.
void PLAYER_CONTRACT_PAGE::show_answer(const char *message)
{
    PLAYER *player = app_state.database ? app_state.database->get_player(player_id) : nullptr;
    if (!player || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    if (answer_area)
        content->remove_child(answer_area, true, true);
    // Cleared at once so that an early return below does not leave the page pointing at the
    // removed area. A mood of -1 records that none is shown.
    answer_area = nullptr;
    answer_text.clear();
    answer_mood = -1;
    const int width = content->get_width();
    // Two fifths of the width belong to the info panel. At a width of 1000 this area starts at
    // 404, while that panel ends before 398.
    const int left = width * 2 / 5;
    const int height = ANSWER_ROWS * ANSWER_ROW_HEIGHT;
    answer_area = new (std::nothrow)
        WM_SCRIPT(skin_style_set("BOX_STATS"), left + 4, 0, width - 1, height - 1, "");
    if (!answer_area)
        return;
    content->add_child(answer_area, true);
    const int area_width = answer_area->get_width();
    const int text_width = area_width - ANSWER_TEXT_LEFT - ANSWER_TEXT_TOP;
    // Leaves 200 - 16 - 28 = 156 for the text, with the mood row kept free beneath it.
    const int text_height = height - ANSWER_TEXT_TOP - ANSWER_MOOD_ROW;
    auto *text_area = new (std::nothrow) HYPER_TEXT("BLACK", text_width, 0);
    if (!text_area)
        fatal_exit_with_message("PLAYER_CONTRACT_PAGE::show_answer - unable to create text area");

    if (message && *message) {
        answer_text = message;
    } else if (edited_offer) {
        answer_text = compose_answer(*player);
        const HUMAN_MANAGER *user = app_state.database->active_human_manager;
        answer_mood = player->get_negotiation_mood(user ? user->team_id : 0);
        auto *label = new (std::nothrow) WM_SCRIPT(skin_style_set("VERDANA_BLACK"), ANSWER_TEXT_LEFT,
                                                   height - ANSWER_MOOD_ROW + 4, 0, 0,
                                                   "My current negotiation mood:       ");
        if (label) {
            answer_area->add_child(label, true);
            // The picture follows the label's measured width, so it stays behind the words if the
            // font changes. Without a picture the label stands alone.
            if (const IMAGE *picture = negotiation_mood_picture(answer_mood); picture && picture->width > 0)
                answer_area->add_child(new (std::nothrow) WM_IMAGE(0, nullptr, label->x - answer_area->x + label->get_width(),
                                                                   height - ANSWER_MOOD_ROW, picture),
                                       true);
        }
    }
    text_area->set_text(answer_text.c_str());
    // Can be measured only once the text is set. The result decides between a scrolling grid and
    // placing the text directly.
    const int laid_out = text_area->content_height();
    if (laid_out > text_height) {
        auto *grid = new (std::nothrow)
            WM_GRID(ANSWER_TEXT_LEFT, ANSWER_TEXT_TOP, area_width - ANSWER_TEXT_TOP, ANSWER_TEXT_TOP + text_height,
                    laid_out, 1, nullptr, skin_style_set("BLANK"), skin_style_set("HTML_SCROLLBAR"));
        // Neither object has been handed to answer_area yet, so both are deleted here.
        if (!grid || !grid->set_cell(0, 0, text_area)) {
            delete text_area;
            delete grid;
            return;
        }
        // One line step moves a quarter of the visible height, 39 of 156, and a page step moves
        // all of it.
        grid->line_step = text_height / 4;
        grid->page_step = text_height;
        grid->set_parameter(grid->scroll_range());
        answer_area->add_child(grid, true);
    } else {
        text_area->x = static_cast<int16_t>(ANSWER_TEXT_LEFT);
        text_area->y = static_cast<int16_t>(ANSWER_TEXT_TOP);
        text_area->resize(text_width, text_height, false);
        answer_area->add_child(text_area, true);
    }
}
