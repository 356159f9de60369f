// contract_page_test.cpp - the player contract page: who refuses to talk,
// the salary-structure and owner checks of an offer, the page link, the
// command that opens the page and its tab switch, and its buttons.
#include "pages/transactions/contract_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/links/global_commands.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "pages/page_factory.h"
#include "pages/transactions/transactions_page.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// ---- Refusals: the first that holds wins.

CONTRACT_REFUSAL_FACTS talking_free_agent()
{
    CONTRACT_REFUSAL_FACTS facts;
    facts.free_agent = true;
    return facts;
}

CONTRACT_REFUSAL_FACTS extension_facts(int years_left)
{
    CONTRACT_REFUSAL_FACTS facts;
    facts.kind = CONTRACT_OFFER::KIND_EXTENSION;
    facts.years_left = years_left;
    facts.age = 30;
    return facts;
}

const std::string SIGNED = "I have already signed a contract!";
const std::string TOO_EARLY = "Sorry, but it is way too early to talk about an extension. Let's talk next year.";
const std::string LAST_YEAR =
    "Sorry, but I will not listen to any extension offers until I am in my last contract year.";
const std::string INJURY = "Sorry, but I won't be able to play baseball anymore because of my injury.";
const std::string WAIVERS = "Sorry, you cannot offer a contract to a player who is on waivers.";
const std::string PENDING = "You have recently submitted an offer, I am still thinking about it at the moment. I "
                            "will let you know my decision soon.";
const std::string FAVOURED = "Your offer is the best I have received so far. Expect to hear from me if I decide to "
                             "sign or if another team puts a better offer on the table.";
const std::string APART = "Sorry, but I will not negotiate with you any further. We seem to be too far apart.";

TEST(ContractRefusal, TheFirstRefusalThatHoldsIsShown)
{
    struct CASE {
        const char *name;
        CONTRACT_REFUSAL_FACTS facts;
        std::string expected;   // empty: he talks
    };
    std::vector<CASE> cases;
    cases.push_back({"talking free agent", talking_free_agent(), ""});
    {
        CONTRACT_REFUSAL_FACTS f;   // not a free agent; every other refusal too
        f.career_ending_injury = f.on_waivers = f.pending_offer = f.refuses_team = true;
        f.mood = 0;
        cases.push_back({"signed player, new contract", f, SIGNED});
    }
    cases.push_back({"extension, 3 years left", extension_facts(3), TOO_EARLY});
    {
        CONTRACT_REFUSAL_FACTS f = extension_facts(1);
        f.signed_extension = true;
        cases.push_back({"extension already signed", f, TOO_EARLY});
    }
    {
        CONTRACT_REFUSAL_FACTS f = extension_facts(2);
        f.age = 33;
        f.loyalty = 49;
        cases.push_back({"2 years left at 33, low loyalty", f, LAST_YEAR});
        f.loyalty = 50;
        f.morale = 49;
        cases.push_back({"2 years left at 33, low morale", f, LAST_YEAR});
        f.age = 34;
        cases.push_back({"2 years left at 34", f, ""});
        f.age = 33;
        f.morale = 50;
        cases.push_back({"2 years left at 33, content", f, ""});
    }
    {
        CONTRACT_REFUSAL_FACTS f = talking_free_agent();
        f.career_ending_injury = true;
        cases.push_back({"career over", f, INJURY});
    }
    {
        CONTRACT_REFUSAL_FACTS f = talking_free_agent();
        f.on_waivers = true;
        cases.push_back({"on waivers", f, WAIVERS});
        f.on_open_waivers = true;
        cases.push_back({"on open waivers", f, ""});
    }
    {
        CONTRACT_REFUSAL_FACTS f = talking_free_agent();
        f.pending_offer = true;
        cases.push_back({"pending offer", f, PENDING});
    }
    {
        CONTRACT_REFUSAL_FACTS f = talking_free_agent();
        f.favours_user_offer_quietly = true;
        cases.push_back({"favours the user's offer", f, FAVOURED});
        CONTRACT_REFUSAL_FACTS e = extension_facts(1);
        e.favours_user_offer_quietly = true;
        cases.push_back({"favoured offers do not stop extensions", e, ""});
    }
    {
        CONTRACT_REFUSAL_FACTS f = talking_free_agent();
        f.mood = 9;
        cases.push_back({"mood 9", f, APART});
        f.mood = 10;
        cases.push_back({"mood 10", f, ""});
        f.refuses_team = true;
        cases.push_back({"refuses the team", f, APART});
    }
    for (const CASE &c : cases) {
        const char *text = contract_refusal_text(c.facts);
        EXPECT_EQ(text ? std::string(text) : std::string(), c.expected) << c.name;
    }
}

// ---- The offer's structure.

CONTRACT_OFFER major_offer(std::initializer_list<int32_t> salaries)
{
    CONTRACT_OFFER offer;
    offer.years = static_cast<uint8_t>(salaries.size());
    int i = 0;
    for (int32_t salary : salaries)
        offer.salary[i++] = salary;
    return offer;
}

OFFER_SALARY_RULES test_rules()
{
    OFFER_SALARY_RULES rules;
    rules.minimum_salary = 500000;
    rules.below_average_salary = 1000000;
    rules.above_average_salary = 4000000;
    return rules;
}

TEST(OfferTerms, TheStructureRulesInTheirOrder)
{
    const std::string POTENTIAL = "The potential contract value may not be more than twice as high as the total "
                                  "contract value if it surpasses the typical above average player salary!";
    const std::string MINIMUM =
        "Your proposed deal is not properly structured! One year has a salary below the minimum.";
    const std::string UNEVEN = "Your proposed deal is not properly structured! Your owner would not accept this. "
                               "Make sure you distribute the total salary more evenly over the duration of the "
                               "contract.";
    struct CASE {
        const char *name;
        CONTRACT_OFFER offer;
        OFFER_TERMS_CHECK expected;
        std::string text;
    };
    std::vector<CASE> cases;
    {
        CONTRACT_OFFER minor;   // no salary at all, still fine
        minor.is_major = 0;
        cases.push_back({"plain minor contract", minor, OFFER_TERMS_CHECK::PASSES, ""});
        minor.signing_bonus = 1;
        cases.push_back({"minor contract with a bonus", minor, OFFER_TERMS_CHECK::FAILS, MINIMUM});
    }
    {
        // T = 6,000,000; one incentive of 3,000,000 a year over two years doubles it.
        CONTRACT_OFFER offer = major_offer({3000000, 3000000});
        offer.allstar_bonus = 3000000;
        cases.push_back({"potential exactly twice", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
        offer.allstar_bonus = 3000001;
        cases.push_back({"potential above twice", offer, OFFER_TERMS_CHECK::FAILS, POTENTIAL});
    }
    {
        CONTRACT_OFFER offer = major_offer({600000});
        offer.allstar_bonus = 1500000;   // P 2,100,000 > 2T but below the above-average salary
        cases.push_back({"small potential", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    }
    cases.push_back({"a year below the minimum", major_offer({500000, 499999}), OFFER_TERMS_CHECK::FAILS, MINIMUM});
    cases.push_back({"500,000 and 2,600,000", major_offer({500000, 2600000}), OFFER_TERMS_CHECK::FAILS, UNEVEN});
    cases.push_back({"500,000 and 2,500,000", major_offer({500000, 2500000}), OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    cases.push_back({"one year", major_offer({9000000}), OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    {
        CONTRACT_OFFER offer = major_offer({100000, 2600000});
        offer.submitted = 1;   // a submitted offer is past the structure rules
        cases.push_back({"submitted", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
        offer.submitted = 0;
        offer.current_year = 1;   // the years already played do not count
        cases.push_back({"from the current year", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    }
    for (const CASE &c : cases) {
        std::string text;
        EXPECT_EQ(check_offer_terms(c.offer, test_rules(), &text), c.expected) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST(OfferTerms, TheOwnersRefusalNamesTheExcessAndTheCap)
{
    const std::string BASE = "Your owner does NOT approve this deal, you do not have enough money available!";
    const std::string YEAR2 = " Your projected payroll in year 2 of the contract is higher than the projected budget";
    const std::string CAP =
        " Another reason could be that your projected payroll exceeds the salary cap in one of the two future years.";
    EXPECT_EQ(owner_refusal_text(false, "", false), BASE);
    EXPECT_EQ(owner_refusal_text(true, "", false), BASE + YEAR2 + ".");
    EXPECT_EQ(owner_refusal_text(true, "$250,000", false), BASE + YEAR2 + ", by $250,000.");
    EXPECT_EQ(owner_refusal_text(true, "$250,000", true), BASE + YEAR2 + ", by $250,000." + CAP);
    EXPECT_EQ(owner_refusal_text(false, "", true), BASE + CAP);
}

// ---- The editor's controls.

TEST(OfferEdit, EachControlChangesItsTerms)
{
    OFFER_EDIT_CONTEXT context;
    context.league_minimum = 480000;
    // Exchange rate 2: a shown step of $1m is 500,000 base units.
    OFFER_EDIT_CONTEXT rate2 = context;
    rate2.step_10k = 5000;
    rate2.step_100k = 50000;
    rate2.step_1m = 500000;
    CONTRACT_OFFER three_years = major_offer({1000000, 2000000, 3000000});
    three_years.option_type[0] = 1;
    three_years.option_type[1] = 2;
    struct CASE {
        const char *name;
        CONTRACT_OFFER before;
        int32_t code, slot;
        int64_t value;
        OFFER_EDIT_CONTEXT context;
        OFFER_EDIT_RESULT result;
        void (*check)(const CONTRACT_OFFER &);
    };
    const std::vector<CASE> cases = {
        {"1 year drops the last-year option", three_years, OE_YEARS, 0, 1, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.years, 1);
             EXPECT_EQ(o.salary[1], 0);
             EXPECT_EQ(o.salary[2], 0);
             EXPECT_EQ(o.option_type[1], 0);
         }},
        {"2 years drops the next-to-last option only", three_years, OE_YEARS, 0, 2, context,
         OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.years, 2);
             EXPECT_EQ(o.salary[1], 2000000);
             EXPECT_EQ(o.option_type[0], 0);
             EXPECT_EQ(o.option_type[1], 2);
         }},
        {"minor with option", three_years, OE_CONTRACT_TYPE, 0, 2, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.is_major, 0);
             EXPECT_EQ(o.ml_option, 1);
             EXPECT_EQ(o.years, 1);
             EXPECT_EQ(o.salary[0], 480000);
             EXPECT_EQ(o.salary[1], 0);
             EXPECT_EQ(o.option_type[1], 0);
         }},
        {"plain minor", three_years, OE_CONTRACT_TYPE, 0, 0, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.is_major, 0);
             EXPECT_EQ(o.ml_option, 0);
             EXPECT_EQ(o.salary[0], 0);
         }},
        {"unticking the last year clears both options", three_years, OE_OPTIONAL, 1, 0, context,
         OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.option_type[0], 0);
             EXPECT_EQ(o.option_type[1], 0);
         }},
        {"ticking gives a team option", major_offer({1, 2}), OE_OPTIONAL, 1, 1, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.option_type[1], 2); }},
        {"vesting preset for a hitter", three_years, OE_OPTION_TYPE, 1, 3, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.option_type[1], 3);
             EXPECT_EQ(o.vesting_stat[1], 0);
         }},
        {"use for all", three_years, OE_USE_FOR_ALL, 0, 0, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.salary[1], 1000000);
             EXPECT_EQ(o.salary[2], 1000000);
         }},
        {"+$1m at rate 2", three_years, OE_PLUS_1M + 2, 0, 0, rate2, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.salary[1], 2500000); }},
        {"-$10k at rate 2", three_years, OE_MINUS_10K + 3, 0, 0, rate2, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.salary[2], 2995000); }},
        {"typed salary", three_years, OE_SALARY + 3, 0, 777000, context, OFFER_EDIT_RESULT::REFRESH,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.salary[2], 777000); }},
        {"negative salary stored as 0", three_years, OE_SALARY + 1, 0, -5, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.salary[0], 0); }},
        {"vesting amount", three_years, OE_VESTING_AMOUNT, 0, 550, context, OFFER_EDIT_RESULT::REFRESH,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.vesting_minimum[0], 550); }},
        {"negative buyout", three_years, OE_BUYOUT, 1, -1, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.option_buyout[1], 0); }},
        {"plate appearances", three_years, OE_MINIMUM_PA, 0, 500, context, OFFER_EDIT_RESULT::REFRESH,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.minimum_pa, 500); }},
        {"negative all-star bonus", three_years, OE_ALLSTAR_BONUS, 0, -100, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.allstar_bonus, 0); }},
        {"pitcher award bonus", three_years, OE_PITCHER_AWARD_BONUS, 0, 250000, context, OFFER_EDIT_RESULT::REFRESH,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.tallisk_bonus, 250000); }},
        {"guaranteed unticked", three_years, OE_GUARANTEED, 0, 0, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.not_guaranteed, 1); }},
        {"no-trade", three_years, OE_NO_TRADE, 0, 1, context, OFFER_EDIT_RESULT::REFRESH,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.no_trade, 1); }},
        {"a code outside the ranges", three_years, 311, 0, 0, context, OFFER_EDIT_RESULT::IGNORED,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.salary[0], 1000000); }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        CONTRACT_OFFER offer = c.before;
        EXPECT_EQ(apply_offer_edit(&offer, c.code, c.slot, c.value, c.context), c.result);
        c.check(offer);
    }
}

TEST(OfferEdit, TheVestingStatisticFollowsThePitchersRole)
{
    const std::pair<uint8_t, uint8_t> roles[] = {{ROLE_STARTER, 2}, {ROLE_CLOSER, 4}, {ROLE_RELIEVER, 3}};
    for (const auto &[role, stat] : roles) {
        OFFER_EDIT_CONTEXT context;
        context.pitcher = true;
        context.pitcher_role = role;
        CONTRACT_OFFER offer = major_offer({1, 2});
        apply_offer_edit(&offer, OE_OPTION_TYPE, 0, 3, context);
        EXPECT_EQ(offer.vesting_stat[0], stat) << int(role);
    }
}

// ---- The page.

class ContractPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        app_state.current_league_id = 3;
        install_transactions_pages();
    }
    void TearDown() override
    {
        register_page_constructor(PLAYER_CONTRACT_PAGE_ID, nullptr);
        register_page_constructor(TRANSACTIONS_PAGE_ID, nullptr);
        global_command_link.open_contract_page = nullptr;
        WorldEditorTest::TearDown();
    }
    PLAYER_CONTRACT_PAGE *shown()
    {
        return dynamic_cast<PLAYER_CONTRACT_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    PLAYER_CONTRACT_PAGE *install_pending()
    {
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    std::unique_ptr<PLAYER_CONTRACT_PAGE> read_back(PAGE_LINK &link)
    {
        std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
        auto *page = dynamic_cast<PLAYER_CONTRACT_PAGE *>(made.get());
        if (page)
            made.release();
        return std::unique_ptr<PLAYER_CONTRACT_PAGE>(page);
    }
};

TEST_F(ContractPageTest, TheLinkKeepsFourFieldsAndAlwaysTheOfferView)
{
    PLAYER_CONTRACT_PAGE written(manager, 17, CONTRACT_OFFER::KIND_EXTENSION, CV_SCOUTING_REPORTS);
    written.show_player_info = 1;
    PAGE_LINK link;
    link.page_id = PLAYER_CONTRACT_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    EXPECT_EQ(link.size(), 4 + 1 + 4 + 1);
    std::unique_ptr<PLAYER_CONTRACT_PAGE> read = read_back(link);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->player_id, 17);
    EXPECT_EQ(read->offer_kind, CONTRACT_OFFER::KIND_EXTENSION);
    EXPECT_EQ(read->view_id, CV_CONTRACT_OFFER);
    EXPECT_EQ(read->show_player_info, 1);
}

TEST_F(ContractPageTest, ALinkCutAfterTheKindKeepsPlayerAndKind)
{
    PAGE_LINK link;
    link.page_id = PLAYER_CONTRACT_PAGE_ID;
    link.put_int32(23);
    link.put_uint8(CONTRACT_OFFER::KIND_EXTENSION);
    clear_boxes();
    std::unique_ptr<PLAYER_CONTRACT_PAGE> read = read_back(link);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(last_box(), "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read tab item id from page link");
    EXPECT_EQ(read->player_id, 23);
    EXPECT_EQ(read->offer_kind, CONTRACT_OFFER::KIND_EXTENSION);
    EXPECT_EQ(read->view_id, CV_CONTRACT_OFFER);

    PAGE_LINK empty;
    empty.page_id = PLAYER_CONTRACT_PAGE_ID;
    clear_boxes();
    read = read_back(empty);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(last_box(), "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link");
    EXPECT_EQ(read->player_id, -1);
}

TEST_F(ContractPageTest, TheCommandOpensANewContractOfferAndTabsKeepPlayerAndKind)
{
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    ASSERT_NE(global_command_link.open_contract_page, nullptr);
    EXPECT_EQ(global_command_link.open_contract_page(nullptr, player->player_id), PMC_INSTALL_PAGES);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, player->player_id);
    EXPECT_EQ(page->offer_kind, CONTRACT_OFFER::KIND_NEW);
    EXPECT_EQ(page->view_id, CV_CONTRACT_OFFER);
    ASSERT_NE(page->frame, nullptr);

    auto extension = std::make_unique<PLAYER_CONTRACT_PAGE>(manager, player->player_id,
                                                            CONTRACT_OFFER::KIND_EXTENSION, CV_CONTRACT_OFFER);
    extension.release()->install_content_page(1);
    page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(page->frame, 0, CV_SCOUTING_REPORTS), PMC_INSTALL_PAGES);
    page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, player->player_id);
    EXPECT_EQ(page->offer_kind, CONTRACT_OFFER::KIND_EXTENSION);
    EXPECT_EQ(page->view_id, CV_SCOUTING_REPORTS);
}

TEST_F(ContractPageTest, ARefusalLeavesTheActionsDisabledAndStaleClicksDoNothing)
{
    HUMAN_MANAGER *user = add_manager(false);
    TEAM *team = database->get_team(1);
    ASSERT_NE(team, nullptr);
    user->team_id = team->team_id;
    PLAYER *player = add_roster_player(*database, team, "Ward", "Pell", 6);   // signed: no new contract
    open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->answer_text, SIGNED);
    EXPECT_EQ(page->editor_built, 0);
    for (WM_BUTTON *button : {page->submit_button, page->meet_demand_button, page->ask_button, page->reset_button}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->is_enabled());
    }
    clear_boxes();
    for (int32_t code : {CC_SUBMIT_OFFER, CC_ASK_FOR_RESPONSE, CC_MEET_DEMAND})
        EXPECT_EQ(page->handle_page(nullptr, code, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "");
    EXPECT_FALSE(player->has_offer_from_team(CONTRACT_OFFER::KIND_NEW, team->team_id));
}

TEST_F(ContractPageTest, AFreeAgentGetsTheEditorAndABadOfferStaysUnsubmitted)
{
    HUMAN_MANAGER *user = add_manager(false);
    TEAM *team = database->get_team(1);
    ASSERT_NE(team, nullptr);
    user->team_id = team->team_id;
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    if (!page->editor_built)
        GTEST_SKIP() << "no loaded database for the player's draft offer: " << page->answer_text;
    ASSERT_NE(page->edited_offer, nullptr);
    EXPECT_TRUE(page->submit_button->is_enabled());
    EXPECT_TRUE(page->meet_demand_button->is_enabled());
    ASSERT_NE(page->editor_grid, nullptr);
    const std::string screen = screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get());
    for (const char *text : {"Contract Offer", "Contract Type", "Number of Years", "Year-by-Year Salary:",
                             "Additional Clauses", "No-Trade Clause", "Promised Role on Team", "Incentives",
                             "Bonus for All-Star Selection:", "+$1m", "SUBMIT OFFER", "MEET DEMAND"})
        EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;

    page->handle_page(nullptr, OE_CONTRACT_TYPE + 0, 0);   // no list: the value is the extra word
    EXPECT_EQ(page->terms_edited, 1);
    page->edited_offer->is_major = 1;
    page->edited_offer->years = 2;
    page->edited_offer->salary[0] = 1;   // below every minimum
    page->edited_offer->salary[1] = 1;
    clear_boxes();
    page->handle_page(nullptr, CC_SUBMIT_OFFER, 0);
    EXPECT_EQ(last_box(), "Your proposed deal is not properly structured! One year has a salary below the minimum.");
    EXPECT_FALSE(page->edited_offer->submitted);

    // Withdrawing takes the user's offers only.
    CONTRACT_OFFER *own = page->edited_offer;
    auto other = std::make_unique<CONTRACT_OFFER>();
    other->prepare(CONTRACT_OFFER::KIND_NEW, 2, player->player_id, true);
    CONTRACT_OFFER *theirs = other.get();
    database->add_contract_offer(std::move(other));
    player->offers.push_back(theirs);
    page->handle_page(nullptr, CC_WITHDRAW_OFFERS, 0);
    EXPECT_TRUE(own->withdrawn);
    EXPECT_FALSE(theirs->withdrawn);
    ASSERT_EQ(player->offers.size(), 1u);
    EXPECT_EQ(player->offers[0], theirs);
}

TEST_F(ContractPageTest, ASoundOfferIsSubmittedAndAnAskedOneAnswered)
{
    HUMAN_MANAGER *user = add_manager(true);   // rights over every team: the owner's money is not asked
    TEAM *team = database->get_team(1);
    user->team_id = team->team_id;
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    const int32_t minimum = world().get_league(team->league_id)->rules_minimum_salary;
    for (int32_t code : {CC_SUBMIT_OFFER, CC_ASK_FOR_RESPONSE}) {
        SCOPED_TRACE(code);
        open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
        PLAYER_CONTRACT_PAGE *page = install_pending();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->editor_built) << page->answer_text;
        CONTRACT_OFFER *offer = page->edited_offer;
        offer->is_major = 1;
        offer->ml_option = 0;
        offer->years = 1;
        offer->salary[0] = minimum;
        clear_boxes();
        page->handle_page(nullptr, code, 0);
        EXPECT_EQ(last_box(), "");
        EXPECT_TRUE(offer->submitted);
        EXPECT_EQ(offer->ask_for_response, code == CC_ASK_FOR_RESPONSE ? 1 : 0);
        if (code == CC_ASK_FOR_RESPONSE) {
            EXPECT_TRUE(offer->answered);
        }
        EXPECT_EQ(page->edited_offer, nullptr);
        if (!player->free_agent)
            break;   // he signed on the first offer
        for (CONTRACT_OFFER *made : player->offers)
            made->withdrawn = 1;   // a fresh table for the next round
        player->offers.clear();
        player->best_contract_offer_id = 0;
    }
}

// The headless window at 1280 x 800, saved for a person to look at: the
// editor for a free agent with three years, a team option on the last year
// and an all-star bonus, and a signed player's refusal.
TEST_F(ContractPageTest, TheOfferViewAsShownAt1280x800)
{
    // The skin stays installed; only the window and the areas grow.
    close_main_window();
    SCREEN_MODE mode;
    mode.width = 1280;
    mode.height = 800;
    ASSERT_TRUE(create_main_window(mode));
    manager->background_images[0].create(1280, 800);
    manager->background_images[0].fill(0xFF203040, true);
    for (int k = 0; k < manager->area_count; ++k)
        manager->areas[k].root->resize(1280, 800, false);
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    for (int32_t id : {1, 2, 3})
        if (LEAGUE *league = world().get_league(id))
            league->season_year = 2031;
    HUMAN_MANAGER *user = add_manager(false);
    TEAM *team = database->get_team(1);
    user->team_id = team->team_id;
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->editor_built);
    page->handle_page(nullptr, OE_CONTRACT_TYPE, 1);
    page->handle_page(nullptr, OE_YEARS, 3);
    page->handle_page(nullptr, OE_OPTIONAL, 1);
    page->edited_offer->allstar_bonus = 50000;
    frames();
    page = shown();
    const std::string screen = screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get());
    for (const char *text : {"Optional", "Option Type: ", "Team Option", "Buyout: ", "Use for all"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    EXPECT_TRUE(save_window_png(headless->presented_pixels(), 1280, 0, 0, 1280, 800, "contract_offer_editor.png"));

    PLAYER *signed_player = add_roster_player(*database, team, "Abe", "Torr", 1);
    open_contract_page(signed_player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get()).find(SIGNED), std::string::npos);
    EXPECT_TRUE(save_window_png(headless->presented_pixels(), 1280, 0, 0, 1280, 800, "contract_offer_refusal.png"));
}

}  // namespace
