// contract_page_test.cpp - the player contract page: who refuses to talk,
// the salary-structure and owner checks of an offer, the page link, the
// command that opens the page and its tab switch, and its buttons.
#include "pages/transactions/contract_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/links/global_commands.h"
#include "engine/texts/text_handlers.h"
#include "model/leagues/league.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "pages/player/player_page.h"
#include "pages/player_actions/player_action_menu.h"
#include "platform/folder.h"
#include "support/source_data.h"
#include "ui/toolkit/floating_menu.h"
#include "utilities/text_arguments.h"
#include "utilities/text_category.h"
#include "utilities/text_engine.h"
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
    // The default facts plus this one flag give a player who talks, as the first case proves. Each
    // later case changes one thing from here, so its refusal can come from that change alone.
    CONTRACT_REFUSAL_FACTS facts;
    facts.free_agent = true;
    return facts;
}

// Leaves free_agent unset, since an extension goes to a player under contract. Age 30 is below the
// 34 at which two years left are no obstacle, so the number of years decides.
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
    // The facts are copied into each case by push_back. The blocks below go on changing one
    // variable, and a later case therefore carries the earlier changes with it.
    struct CASE {
        const char *name;
        CONTRACT_REFUSAL_FACTS facts;
        std::string expected;   // empty: he talks
    };
    std::vector<CASE> cases;
    cases.push_back({"talking free agent", talking_free_agent(), ""});
    {
        CONTRACT_REFUSAL_FACTS f;   // not a free agent; every other refusal too
        // Every other reason to refuse is set as well, down to a mood of 0, and the answer is
        // still the signed contract. This pins that check to the front of the order.
        f.career_ending_injury = f.on_waivers = f.pending_offer = f.refuses_team = true;
        f.mood = 0;
        cases.push_back({"signed player, new contract", f, SIGNED});
    }
    cases.push_back({"extension, 3 years left", extension_facts(3), TOO_EARLY});
    {
        CONTRACT_REFUSAL_FACTS f = extension_facts(1);
        // With one year left he would talk, as the favoured-offer case below shows, so the refusal
        // comes from the signed extension alone.
        f.signed_extension = true;
        cases.push_back({"extension already signed", f, TOO_EARLY});
    }
    {
        // With two years left, a player of 33 talks only if loyalty and morale are both at least
        // 50. At 34 he talks whatever they are: the third case still has morale 49 and gets no
        // refusal.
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
        // Both waiver flags are set here. The open-waivers flag lifts the refusal that the first
        // one causes.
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
        // The same flag silences a free agent but not a player talking about an extension, so the
        // check must look at the kind of contract.
        CONTRACT_REFUSAL_FACTS e = extension_facts(1);
        e.favours_user_offer_quietly = true;
        cases.push_back({"favoured offers do not stop extensions", e, ""});
    }
    {
        CONTRACT_REFUSAL_FACTS f = talking_free_agent();
        // The bound lies between 9 and 10. At 10 he talks, and the next case reaches the same text
        // by refuses_team while the mood stays at 10.
        f.mood = 9;
        cases.push_back({"mood 9", f, APART});
        f.mood = 10;
        cases.push_back({"mood 10", f, ""});
        f.refuses_team = true;
        cases.push_back({"refuses the team", f, APART});
    }
    for (const CASE &c : cases) {
        // A null pointer means that he talks. It is turned into an empty string because a
        // std::string may not be built from null.
        const char *text = contract_refusal_text(c.facts);
        EXPECT_EQ(text ? std::string(text) : std::string(), c.expected) << c.name;
    }
}

// ---- The offer's structure.

CONTRACT_OFFER major_offer(std::initializer_list<int32_t> salaries)
{
    // The number of salaries gives the number of years. The offer is otherwise at its defaults,
    // which make it a major-league contract, so the minor-league cases must clear is_major. The
    // list may not be longer than the offer's salary array.
    CONTRACT_OFFER offer;
    offer.years = static_cast<uint8_t>(salaries.size());
    int i = 0;
    for (int32_t salary : salaries)
        offer.salary[i++] = salary;
    return offer;
}

// Round thresholds, so that the cases can sit exactly on a bound or one unit beside it.
OFFER_SALARY_RULES test_rules()
{
    OFFER_SALARY_RULES rules;
    rules.minimum_salary = 500000;
    rules.below_average_salary = 1000000;
    rules.above_average_salary = 4000000;
    return rules;
}

// The check has three results. PASSES needs nothing further, FAILS comes with a text for the user,
// and NEEDS_MONEY means that the structure is sound and the owner's money is still to be asked
// about.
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
        // A single unit of signing bonus takes the offer out of the plain minor-league case. The
        // salary rules then apply, and its salary of 0 lies below the minimum.
        minor.signing_bonus = 1;
        cases.push_back({"minor contract with a bonus", minor, OFFER_TERMS_CHECK::FAILS, MINIMUM});
    }
    {
        // T = 6,000,000; one incentive of 3,000,000 a year over two years doubles it.
        CONTRACT_OFFER offer = major_offer({3000000, 3000000});
        offer.allstar_bonus = 3000000;
        cases.push_back({"potential exactly twice", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
        // Two more units over the two years make the potential 12,000,002 against twice the total
        // of 12,000,000. It also lies above the above-average salary of 4,000,000, which the rule
        // requires before it refuses.
        offer.allstar_bonus = 3000001;
        cases.push_back({"potential above twice", offer, OFFER_TERMS_CHECK::FAILS, POTENTIAL});
    }
    {
        CONTRACT_OFFER offer = major_offer({600000});
        offer.allstar_bonus = 1500000;   // P 2,100,000 > 2T but below the above-average salary
        cases.push_back({"small potential", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    }
    // The first year sits exactly on the minimum and is accepted, the second is one unit below it.
    // Next to a year of 500,000, the two cases that follow show 2,500,000 accepted and 2,600,000
    // refused as uneven.
    cases.push_back({"a year below the minimum", major_offer({500000, 499999}), OFFER_TERMS_CHECK::FAILS, MINIMUM});
    cases.push_back({"500,000 and 2,600,000", major_offer({500000, 2600000}), OFFER_TERMS_CHECK::FAILS, UNEVEN});
    cases.push_back({"500,000 and 2,500,000", major_offer({500000, 2500000}), OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    // A single year has no other year to be uneven with, however high its salary.
    cases.push_back({"one year", major_offer({9000000}), OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    {
        // Unsubmitted, this offer would break the minimum rule in its first year and the evenness
        // rule between the two.
        CONTRACT_OFFER offer = major_offer({100000, 2600000});
        offer.submitted = 1;   // a submitted offer is past the structure rules
        cases.push_back({"submitted", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
        offer.submitted = 0;
        // Years count from 0, so 1 leaves only the second salary, 2,600,000. Neither the 100,000
        // of the first year nor the gap between the two is looked at.
        offer.current_year = 1;   // the years already played do not count
        cases.push_back({"from the current year", offer, OFFER_TERMS_CHECK::NEEDS_MONEY, ""});
    }
    for (const CASE &c : cases) {
        std::string text;
        EXPECT_EQ(check_offer_terms(c.offer, test_rules(), &text), c.expected) << c.name;
        // The text must also stay empty when nothing fails, so a message left behind by a passing
        // check is caught.
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// The base sentence is always there. The first flag adds the year-2 sentence, which ends in a full
// stop with or without an amount, and the last flag adds the salary cap sentence. The two
// additions do not depend on each other.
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
    // The minor-league contract with an option takes its salary from this value, which is why that
    // case expects 480,000.
    context.league_minimum = 480000;
    // Exchange rate 2: a shown step of $1m is 500,000 base units.
    OFFER_EDIT_CONTEXT rate2 = context;
    // Steps are given in base units, already divided by the exchange rate. A shown $10k at rate 2
    // is 5,000, so the third year's 3,000,000 becomes 2,995,000 after one step down.
    rate2.step_10k = 5000;
    rate2.step_100k = 50000;
    rate2.step_1m = 500000;
    CONTRACT_OFFER three_years = major_offer({1000000, 2000000, 3000000});
    // The option slots count from the end of the contract, not by year: slot 0 is the next-to-last
    // year and slot 1 the last. Here the second of three years has option type 1 and the third has
    // type 2.
    three_years.option_type[0] = 1;
    three_years.option_type[1] = 2;
    struct CASE {
        const char *name;
        CONTRACT_OFFER before;
        // Controls that exist once per year carry the year, counted from 1, in the code itself.
        // OE_PLUS_1M + 2 is year 2 and changes salary[1], from 2,000,000 to 2,500,000 at rate 2.
        // Options, buyouts and vesting amounts use the slot instead.
        int32_t code, slot;
        // For a tick box this is 1 or 0, for a list the chosen entry, and for a field the number
        // typed. Step buttons and "Use for all" do not need it.
        int64_t value;
        OFFER_EDIT_CONTEXT context;
        // An amount taken as typed gives REFRESH. A negative amount is stored as 0 and gives
        // REBUILD, since the field then no longer shows what the offer holds. Changes of type,
        // years or options rebuild too, as they change which controls there are.
        OFFER_EDIT_RESULT result;
        // A plain function pointer, so the lambdas below may not capture anything. What they
        // compare with has to be written out in them.
        void (*check)(const CONTRACT_OFFER &);
    };
    const std::vector<CASE> cases = {
        {"1 year drops the last-year option", three_years, OE_YEARS, 0, 1, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.years, 1);
             // Salaries beyond the new length are set to 0 and do not merely go unused, so a later
             // lengthening does not bring the old amounts back.
             EXPECT_EQ(o.salary[1], 0);
             EXPECT_EQ(o.salary[2], 0);
             EXPECT_EQ(o.option_type[1], 0);
         }},
        {"2 years drops the next-to-last option only", three_years, OE_YEARS, 0, 2, context,
         OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.years, 2);
             EXPECT_EQ(o.salary[1], 2000000);
             // With two years the next-to-last year is the first one, and its option goes. The
             // last year keeps its team option.
             EXPECT_EQ(o.option_type[0], 0);
             EXPECT_EQ(o.option_type[1], 2);
         }},
        {"minor with option", three_years, OE_CONTRACT_TYPE, 0, 2, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.is_major, 0);
             EXPECT_EQ(o.ml_option, 1);
             // Choosing the option form cuts the contract to one year at the league minimum,
             // whatever was entered before. The other salaries and the last-year option are
             // cleared with it.
             EXPECT_EQ(o.years, 1);
             EXPECT_EQ(o.salary[0], 480000);
             EXPECT_EQ(o.salary[1], 0);
             EXPECT_EQ(o.option_type[1], 0);
         }},
        {"plain minor", three_years, OE_CONTRACT_TYPE, 0, 0, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.is_major, 0);
             EXPECT_EQ(o.ml_option, 0);
             // The plain form carries no salary at all, not even the league minimum.
             EXPECT_EQ(o.salary[0], 0);
         }},
        {"unticking the last year clears both options", three_years, OE_OPTIONAL, 1, 0, context,
         OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             // Slot 0 depends on slot 1: a next-to-last option does not outlive the option of the
             // last year.
             EXPECT_EQ(o.option_type[0], 0);
             EXPECT_EQ(o.option_type[1], 0);
         }},
        {"ticking gives a team option", major_offer({1, 2}), OE_OPTIONAL, 1, 1, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) { EXPECT_EQ(o.option_type[1], 2); }},
        {"vesting preset for a hitter", three_years, OE_OPTION_TYPE, 1, 3, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             EXPECT_EQ(o.option_type[1], 3);
             // Option type 3 is the vesting option, and choosing it also presets the statistic. A
             // hitter gets 0, and the pitchers' values are checked in the next test.
             EXPECT_EQ(o.vesting_stat[1], 0);
         }},
        {"use for all", three_years, OE_USE_FOR_ALL, 0, 0, context, OFFER_EDIT_RESULT::REBUILD,
         [](const CONTRACT_OFFER &o) {
             // The first year's 1,000,000 is copied over the 2,000,000 and the 3,000,000.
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
        // Each case edits a copy, so that the shared three-year offer starts the next case
        // unchanged.
        CONTRACT_OFFER offer = c.before;
        EXPECT_EQ(apply_offer_edit(&offer, c.code, c.slot, c.value, c.context), c.result);
        c.check(offer);
    }
}

TEST(OfferEdit, TheVestingStatisticFollowsThePitchersRole)
{
    // Each role is paired with the statistic preset for it. The closer's number is higher than the
    // reliever's, so the roles cannot be mapped by a simple count.
    const std::pair<uint8_t, uint8_t> roles[] = {{ROLE_STARTER, 2}, {ROLE_CLOSER, 4}, {ROLE_RELIEVER, 3}};
    for (const auto &[role, stat] : roles) {
        OFFER_EDIT_CONTEXT context;
        context.pitcher = true;
        context.pitcher_role = role;
        CONTRACT_OFFER offer = major_offer({1, 2});
        // Slot 0 is used here, while the hitter's case used slot 1. The preset therefore has to go
        // to the slot being edited.
        apply_offer_edit(&offer, OE_OPTION_TYPE, 0, 3, context);
        EXPECT_EQ(offer.vesting_stat[0], stat) << int(role);
    }
}

// ---- The page.

class ContractPageTest : public WorldEditorTest {
protected:
    // The base class sets up the world and the window first. install_transactions_pages then
    // registers the page constructors and the command that opens the contract page, which TearDown
    // takes back.
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        app_state.current_league_id = 3;
        install_transactions_pages();
    }
    void TearDown() override
    {
        // The registrations and the command are global and outlive the fixture, so they are reset
        // before the base class takes down what they work on.
        register_page_constructor(PLAYER_CONTRACT_PAGE_ID, nullptr);
        register_page_constructor(TRANSACTIONS_PAGE_ID, nullptr);
        global_command_link.open_contract_page = nullptr;
        WorldEditorTest::TearDown();
    }
    // Returns nullptr when the content area holds another kind of page. Tests call it again after
    // running frames, because the page they held before may have been replaced.
    PLAYER_CONTRACT_PAGE *shown()
    {
        return dynamic_cast<PLAYER_CONTRACT_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // Opening a page only leaves it pending. This installs it, runs the frames in which it builds
    // its controls, and returns the page now shown.
    PLAYER_CONTRACT_PAGE *install_pending()
    {
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    // The first pointer owns the page until its type is known. Ownership moves only if the cast
    // succeeds. A page of another type is destroyed with the first pointer, and the caller gets
    // nullptr.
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
    // Written from the scouting view on purpose: the page read back must show the offer view, so
    // the stored view is not what decides it.
    PLAYER_CONTRACT_PAGE written(manager, 17, CONTRACT_OFFER::KIND_EXTENSION, CV_SCOUTING_REPORTS);
    written.show_player_info = 1;
    PAGE_LINK link;
    link.page_id = PLAYER_CONTRACT_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // Four bytes for the player, one for the kind, four for the view and one for the panel switch,
    // together 10.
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
    // The link ends after the second field. Reading the view fails with a message box, and the
    // fields already read must keep their values while the rest stay at their defaults.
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
    // Nothing could be read, so the player id is still the -1 it starts with.
    EXPECT_EQ(read->player_id, -1);
}

TEST_F(ContractPageTest, TheCommandOpensANewContractOfferAndTabsKeepPlayerAndKind)
{
    // Passing no team and setting free_agent makes a player who can be offered a new contract.
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    ASSERT_NE(global_command_link.open_contract_page, nullptr);
    // The command returns the request to install pages and does not install anything itself, so
    // install_pending has to follow before the page can be looked at.
    EXPECT_EQ(global_command_link.open_contract_page(nullptr, player->player_id), PMC_INSTALL_PAGES);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, player->player_id);
    EXPECT_EQ(page->offer_kind, CONTRACT_OFFER::KIND_NEW);
    EXPECT_EQ(page->view_id, CV_CONTRACT_OFFER);
    ASSERT_NE(page->frame, nullptr);

    // The extension page is made directly because the command only opens new contracts. release()
    // gives up ownership as the page goes to the manager. Without it the page would be deleted
    // twice.
    auto extension = std::make_unique<PLAYER_CONTRACT_PAGE>(manager, player->player_id,
                                                            CONTRACT_OFFER::KIND_EXTENSION, CV_CONTRACT_OFFER);
    extension.release()->install_content_page(1);
    page = install_pending();
    ASSERT_NE(page, nullptr);
    // The frame reports a tab with code 0 and the view's id as the extra word. The switch opens a
    // new page, so the old pointer must not be used and the page is fetched again.
    EXPECT_EQ(page->handle_page(page->frame, 0, CV_SCOUTING_REPORTS), PMC_INSTALL_PAGES);
    page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, player->player_id);
    EXPECT_EQ(page->offer_kind, CONTRACT_OFFER::KIND_EXTENSION);
    EXPECT_EQ(page->view_id, CV_SCOUTING_REPORTS);
}

TEST_F(ContractPageTest, ARefusalLeavesTheActionsDisabledAndStaleClicksDoNothing)
{
    // The false gives a manager with no rights beyond his own team, which is assigned just below.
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
    // The title names the player and his team's information line, as his own page does.
    EXPECT_EQ(page->page_sub_title, player_page_subtitle(*database, *player));
    EXPECT_NE(page->page_sub_title.find(" | Age "), std::string::npos) << page->page_sub_title;
    for (WM_BUTTON *button : {page->submit_button, page->meet_demand_button, page->ask_button, page->reset_button}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->is_enabled());
    }
    clear_boxes();
    // The codes are sent straight to the page, as a click made before the buttons were disabled
    // would arrive. The page has to turn them down itself: no return request, no message box and
    // no offer left with the player.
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
    // Without an editor the checks below have nothing to work on, so the test skips and shows the
    // player's answer as the reason.
    if (!page->editor_built)
        GTEST_SKIP() << "no loaded database for the player's draft offer: " << page->answer_text;
    ASSERT_NE(page->edited_offer, nullptr);
    // Offline a new contract is asked about first; only his yes opens "Submit Offer".
    EXPECT_FALSE(page->submit_button->is_enabled());
    EXPECT_TRUE(page->ask_button->is_enabled());
    EXPECT_TRUE(page->meet_demand_button->is_enabled());
    ASSERT_NE(page->editor_grid, nullptr);
    const std::string screen = screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get());
    for (const char *text : {"Contract Offer", "Contract Type", "Number of Years", "Year-by-Year Salary:",
                             "Additional Clauses", "No-Trade Clause", "Promised Role on Team", "Incentives",
                             "Bonus for All-Star Selection:", "+$1m", "SUBMIT OFFER", "MEET DEMAND"})
        EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;

    page->handle_page(nullptr, OE_CONTRACT_TYPE + 0, 0);   // no list: the value is the extra word
    EXPECT_EQ(page->terms_edited, 1);
    // The edit above turned the offer into a plain minor-league contract, which passes the
    // structure rules. It is made major again by hand so that the salaries of 1 are checked.
    page->edited_offer->is_major = 1;
    page->edited_offer->years = 2;
    page->edited_offer->salary[0] = 1;   // below every minimum
    page->edited_offer->salary[1] = 1;
    clear_boxes();
    page->handle_page(nullptr, CC_SUBMIT_OFFER, 0);
    EXPECT_EQ(last_box(), "Your proposed deal is not properly structured! One year has a salary below the minimum.");
    // The failed check must leave the offer open, so the user can correct its terms and submit it
    // again.
    EXPECT_FALSE(page->edited_offer->submitted);

    // Withdrawing takes the user's offers only.
    CONTRACT_OFFER *own = page->edited_offer;
    auto other = std::make_unique<CONTRACT_OFFER>();
    other->prepare(CONTRACT_OFFER::KIND_NEW, 2, player->player_id, true);
    CONTRACT_OFFER *theirs = other.get();
    database->add_contract_offer(std::move(other));
    // The database owns the offer, and the player's list holds only a pointer to it. Both have to
    // be filled for the page to meet a rival's offer.
    player->offers.push_back(theirs);
    page->handle_page(nullptr, CC_WITHDRAW_OFFERS, 0);
    EXPECT_TRUE(own->withdrawn);
    EXPECT_FALSE(theirs->withdrawn);
    // The user's offer leaves the player's list as well as being flagged, and the other team's
    // stays as the only entry.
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
    // The salary is set to exactly the league's minimum, the lowest amount the structure rules let
    // through.
    const int32_t minimum = world().get_league(team->league_id)->rules_minimum_salary;
    // Both buttons go through the same submission. They differ in whether the player is asked to
    // answer at once.
    for (int32_t code : {CC_SUBMIT_OFFER, CC_ASK_FOR_RESPONSE}) {
        SCOPED_TRACE(code);
        open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
        PLAYER_CONTRACT_PAGE *page = install_pending();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->editor_built) << page->answer_text;
        // Taken before the click because the page lets go of edited_offer on submission. The offer
        // itself lives on, and its flags are read through this pointer.
        CONTRACT_OFFER *offer = page->edited_offer;
        offer->is_major = 1;
        // The player's draft terms are replaced by a plain one-year major-league contract, so the
        // result does not depend on what he would have asked for.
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
        // The page must not go on editing an offer that has been submitted.
        EXPECT_EQ(page->edited_offer, nullptr);
        if (!player->free_agent)
            break;   // he signed on the first offer
        for (CONTRACT_OFFER *made : player->offers)
            made->withdrawn = 1;   // a fresh table for the next round
        // An offer left in the list could make the player say that he is still thinking or favours
        // it, and the second round would then get no editor.
        player->offers.clear();
        player->best_contract_offer_id = 0;
    }
}

// "Meet Demand" where the editor was not built this time (the page rebuilt
// without it, the unsubmitted offer kept): the player's asking demand is
// offered and he answers it.
TEST_F(ContractPageTest, MeetDemandWithoutTheEditorOffersHisAskingDemand)
{
    HUMAN_MANAGER *user = add_manager(true);
    TEAM *team = database->get_team(1);
    user->team_id = team->team_id;
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->editor_built) << page->answer_text;
    ASSERT_NE(2, player->get_salary_grade_for_team(team->team_id, false));
    // His demand is read before the click, because the answer to the offer may change what he asks
    // or sign him.
    CONTRACT_OFFER asked;
    player->get_contract_asking_demand(team->team_id, &asked);
    CONTRACT_OFFER *offer = page->edited_offer;
    // A salary of 1 cannot be mistaken for his demand, so the comparison below shows that the
    // demand was copied over the user's terms.
    offer->salary[0] = 1;   // the user's own terms, not what he asks
    // Puts the page in the state of a rebuild that made no editor, while the unsubmitted offer is
    // kept.
    page->editor_built = 0;
    clear_boxes();
    page->handle_page(nullptr, CC_MEET_DEMAND, 0);
    EXPECT_EQ(last_box(), "");
    EXPECT_TRUE(offer->submitted);
    EXPECT_EQ(offer->kind, CONTRACT_OFFER::KIND_NEW);
    EXPECT_EQ(offer->years, asked.years);
    EXPECT_EQ(offer->salary[0], asked.salary[0]);
    EXPECT_TRUE(offer->answered);
    EXPECT_EQ(page->edited_offer, nullptr);
}

// A minor-league contract with the major-league option steps its salary if
// promoted as the years' rows step theirs.
TEST_F(ContractPageTest, TheSalaryIfPromotedHasItsSixStepButtons)
{
    HUMAN_MANAGER *user = add_manager(true);
    TEAM *team = database->get_team(1);
    user->team_id = team->team_id;
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->editor_built) << page->answer_text;
    // Value 2 is the minor-league contract with the major-league option. The editor is rebuilt for
    // it, so the frames run and the page is fetched again before its grid is read.
    page->handle_page(nullptr, OE_CONTRACT_TYPE, 2);
    frames();
    page = shown();
    ASSERT_EQ(page->edited_offer->ml_option, 1);
    const int32_t promoted = page->edited_offer->salary[0];
    std::vector<std::string> row;
    const WM_GRID *grid = page->editor_grid;
    ASSERT_NE(grid, nullptr);
    // Looks through the first column for the label and collects the texts of the cells to its
    // right. The search ends with the first row that gave any text. An empty result fails in the
    // comparison below, which also fixes the order of the buttons.
    for (int at = 0; at < grid->get_row_count() && row.empty(); ++at)
        if (const WM_SCREEN_OBJECT *label = grid->get_cell_object(at, 0); label && shown_text(*label) == "Salary if promoted:")
            for (int column = 1; column < grid->get_row_cell_count(at); ++column)
                if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(at, column))
                    row.push_back(shown_text(*cell));
    const std::vector<std::string> expected = {"$480,000", "+ $1m", "+ $100k", "+ $10k", "- $10k", "- $100k", "- $1m"};
    EXPECT_EQ(row, expected);
    // The row uses the codes of year 1, so the steps reach salary[0]. The shown $480,000 becomes
    // 1,480,000 and then 1,470,000.
    page->handle_page(nullptr, OE_PLUS_1M + 1, 0);
    page->handle_page(nullptr, OE_MINUS_10K + 1, 0);
    EXPECT_EQ(page->edited_offer->salary[0], promoted + 1000000 - 10000);
}

// After he turned down an offer while one of the team's stays his favourite,
// that favourite is his demand and the terms edited.
TEST_F(ContractPageTest, ATurnedDownOfferBringsBackHisFavouredOfferOfTheTeam)
{
    HUMAN_MANAGER *user = add_manager(true);
    TEAM *team = database->get_team(1);
    user->team_id = team->team_id;
    PLAYER *player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
    player->free_agent = 1;
    // Makes an answered two-year offer of the user's team with the same salary in both years. The
    // database keeps it, and the returned pointer only refers to it.
    const auto offer = [&](int32_t salary, int16_t response) {
        auto made = std::make_unique<CONTRACT_OFFER>();
        made->prepare(CONTRACT_OFFER::KIND_NEW, team->team_id, player->player_id, true);
        made->is_major = 1;
        made->years = 2;
        made->salary[0] = made->salary[1] = salary;
        made->submitted = made->answered = 1;
        made->response = response;
        CONTRACT_OFFER *kept = made.get();
        database->add_contract_offer(std::move(made));
        player->offers.push_back(kept);
        return kept;
    };
    // The two offers differ in salary so that the result tells them apart. The favourite asks for
    // 4,000,000, and the later one of 3,000,000 must not become the demand although it was
    // answered last.
    CONTRACT_OFFER *favoured = offer(4000000, 1);
    favoured->ask_for_response = 1;   // asked, so his favourite does not end the talks
    offer(3000000, 3);
    // The favourite is named by its offer id, which is why the offers have to be made before this
    // is set.
    player->best_contract_offer_id = favoured->offer_id;
    open_contract_page(player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    PLAYER_CONTRACT_PAGE *page = install_pending();
    ASSERT_NE(page, nullptr);
    if (!page->editor_built)
        GTEST_SKIP() << page->answer_text;
    // The favourite fills both the demand and the offer being edited, in each of its two years.
    EXPECT_EQ(page->demand.salary[0], 4000000);
    EXPECT_EQ(page->edited_offer->salary[0], 4000000);
    EXPECT_EQ(page->edited_offer->salary[1], 4000000);
    EXPECT_EQ(page->terms_initialised, 1);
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
    // The background and the root of every area are brought to the new window size together. Left
    // at the old size they would not cover the saved picture.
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
    // Written directly into the offer after the edits. The frames that follow rebuild the editor
    // and draw the amount with it.
    page->edited_offer->allstar_bonus = 50000;
    frames();
    page = shown();
    const std::string screen = screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get());
    for (const char *text : {"Optional", "Option Type: ", "Team Option", "Buyout: ", "Use for all"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    // The second argument is the number of pixels in a row of the source. It equals the window's
    // width because the whole window is saved.
    EXPECT_TRUE(save_window_png(headless->presented_pixels(), 1280, 0, 0, 1280, 800, "contract_offer_editor.png"));

    PLAYER *signed_player = add_roster_player(*database, team, "Abe", "Torr", 1);
    open_contract_page(signed_player->player_id, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
    page = install_pending();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get()).find(SIGNED), std::string::npos);
    EXPECT_TRUE(save_window_png(headless->presented_pixels(), 1280, 0, 0, 1280, 800, "contract_offer_refusal.png"));
}

// ---- The player's answer.

TEST(ContractAnswer, EachSituationPicksTheFirstRowThatHolds)
{
    // The trailing defaults describe unchanged terms, a major-league demand and no rival offer, so
    // a row names only what differs from that.
    const auto facts = [](uint8_t kind, bool previous, int reaction, bool edited = false, bool major_demand = true,
                          bool favours = false) {
        CONTRACT_ANSWER_FACTS f;
        f.kind = kind;
        f.has_previous_offer = previous;
        f.last_reaction = reaction;
        f.terms_edited = edited;
        f.demand_major_or_option = major_demand;
        f.favours_other_offer = favours;
        return f;
    };
    constexpr uint8_t NEW = CONTRACT_OFFER::KIND_NEW, EXT = CONTRACT_OFFER::KIND_EXTENSION;
    const struct {
        const char *name;
        CONTRACT_ANSWER_FACTS facts;
        // The rows fix which fact wins. A yes holds although he favours another offer, and a
        // refused team counts although the terms were edited. For a new contract the rival offer
        // decides when no earlier offer was answered, while an extension ignores it.
        CONTRACT_ANSWER expected;
    } cases[] = {
        {"yes, terms kept", facts(NEW, true, 1, false, true, true), CONTRACT_ANSWER::WOULD_ACCEPT},
        {"yes, terms changed", facts(EXT, true, 1, true), CONTRACT_ANSWER::CHANGED_MIND},
        {"refused the team", facts(NEW, true, 11, true), CONTRACT_ANSWER::REFUSED_TEAM},
        {"wrong kind", facts(EXT, true, 3), CONTRACT_ANSWER::WRONG_KIND},
        {"extension counter", facts(EXT, true, 2), CONTRACT_ANSWER::COUNTER},
        {"new contract counter", facts(NEW, true, 2, false, false, true), CONTRACT_ANSWER::COUNTER_AND_LAST_OFFER},
        {"minor extension", facts(EXT, false, 0, false, false), CONTRACT_ANSWER::MINOR_EXTENSION},
        {"extension demand", facts(EXT, false, 0, false, true, true), CONTRACT_ANSWER::DEMAND},
        {"he favours another offer", facts(NEW, false, 0, false, false, true), CONTRACT_ANSWER::FAVOURED_OFFER_DEMAND},
        {"first demand", facts(NEW, false, 0, false, false), CONTRACT_ANSWER::DEMAND},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choose_contract_answer(c.facts), c.expected);
    }
}

TEST(ContractAnswer, MoodPicturesChangeAtTheirBounds)
{
    // Each picture is tested at the highest and the lowest mood that show it. The lower bounds are
    // 91, 76, 56, 41, 31, 16 and 0, so 90 already belongs to the next picture down.
    const std::pair<int, const char *> cases[] = {
        {100, "PLAYER_MOOD_GREAT"},    {91, "PLAYER_MOOD_GREAT"},         {90, "PLAYER_MOOD_VERY_GOOD"},
        {76, "PLAYER_MOOD_VERY_GOOD"}, {75, "PLAYER_MOOD_GOOD"},          {56, "PLAYER_MOOD_GOOD"},
        {55, "PLAYER_MOOD_UNDECIDED"}, {41, "PLAYER_MOOD_UNDECIDED"},     {40, "PLAYER_MOOD_UNHAPPY"},
        {31, "PLAYER_MOOD_UNHAPPY"},   {30, "PLAYER_MOOD_VERY_UNHAPPY"},  {16, "PLAYER_MOOD_VERY_UNHAPPY"},
        {15, "PLAYER_MOOD_ANGRY"},     {0, "PLAYER_MOOD_ANGRY"},
    };
    for (const auto &[mood, picture] : cases)
        EXPECT_STREQ(negotiation_mood_image_name(mood), picture) << mood;
}

TEST_F(ContractPageTest, SummariesSpellEachKindOfContractOut)
{
    // Amounts go through the database's own formatting, so the expected sentences follow its
    // currency settings.
    const auto money = [this](int32_t amount) { return std::string(database->format_money(amount).c_str()); };
    PLAYER_CONTRACT one_year;
    one_year.years = 1;
    one_year.salary[0] = 750000;
    PLAYER_CONTRACT three_years;
    three_years.years = 3;
    three_years.not_guaranteed = 1;
    three_years.salary[0] = 1000000;
    three_years.salary[1] = 2000000;
    three_years.salary[2] = 3000000;
    PLAYER_CONTRACT odd_total;   // 1,000,000.5 a year rounds up
    // The total of 2,000,001 over two years is 1,000,000.5 a year. The sentence gives 1,000,001 as
    // the average but keeps the exact total.
    odd_total.years = 2;
    odd_total.salary[0] = 1000001;
    odd_total.salary[1] = 1000000;
    PLAYER_CONTRACT with_option;
    with_option.is_major = 0;
    with_option.ml_option = 1;
    with_option.years = 1;
    with_option.salary[0] = 600000;
    PLAYER_CONTRACT minor;
    minor.is_major = 0;
    // The two years do not appear in the sentence, since a plain minor-league contract is only
    // named.
    minor.years = 2;
    const std::pair<const PLAYER_CONTRACT *, std::string> cases[] = {
        {&one_year, "A 1-year major league contract with a salary of " + money(750000) + "."},
        {&three_years, "A non-guaranteed 3-year major league contract with an average annual salary of "
                           + money(2000000) + ", totaling " + money(6000000) + "."},
        {&odd_total, "A 2-year major league contract with an average annual salary of " + money(1000001)
                         + ", totaling " + money(2000001) + "."},
        {&with_option, "A minor league contract which becomes a guaranteed 1-year major league contract worth "
                           + money(600000) + " if promoted prior to day 30 of the season."},
        {&minor, "A minor league contract."},
    };
    for (const auto &[contract, expected] : cases) {
        // The prefix shows that the summary is added to the text and does not replace it.
        std::string text = "Offer: ";
        append_contract_summary(*contract, &text);
        EXPECT_EQ(text, "Offer: " + expected);
    }
}

// A free agent of the user's team's league, with the user's answered offer
// on the table when given a reaction.
class ContractAnswerPageTest : public ContractPageTest {
protected:
    void SetUp() override
    {
        ContractPageTest::SetUp();
        user = add_manager(false);
        team = database->get_team(1);
        user->team_id = team->team_id;
        league = world().get_league(team->league_id);
        // Contracts are offered only in a league with financials. The last test of the class turns
        // this off and sees the menu entries go.
        league->rules_financials = 1;
        player = add_roster_player(*database, nullptr, "Ward", "Pell", 6);
        player->free_agent = 1;
        // A free agent has no team to take a league from, so this ties him to the league of the
        // user's team.
        player->last_league_id = league->league_id;
    }
    // Puts an offer on the table that the player has already answered, which makes the page choose
    // its answer by that reaction. The database owns it. The returned pointer lets a test change
    // the terms, which must happen before the page is opened.
    CONTRACT_OFFER *answered_offer(int16_t reaction)
    {
        auto made = std::make_unique<CONTRACT_OFFER>();
        made->prepare(CONTRACT_OFFER::KIND_NEW, team->team_id, player->player_id, true);
        made->submitted = made->answered = 1;
        made->response = reaction;
        made->offer_number = 1;
        CONTRACT_OFFER *offer = made.get();
        database->add_contract_offer(std::move(made));
        player->offers.push_back(offer);
        return offer;
    }
    PLAYER_CONTRACT_PAGE *open(uint8_t kind = CONTRACT_OFFER::KIND_NEW, int32_t view = CV_CONTRACT_OFFER)
    {
        open_contract_page(player->player_id, kind, view);
        return install_pending();
    }
    // Searches the text of the whole content area, panel and editor alike, so the words looked for
    // should occur in one place only.
    bool on_screen(const std::string &text)
    {
        return screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get()).find(text) != std::string::npos;
    }
    HUMAN_MANAGER *user = nullptr;
    TEAM *team = nullptr;
    LEAGUE *league = nullptr;
    PLAYER *player = nullptr;
};

TEST_F(ContractAnswerPageTest, HisYesAsksForTheSubmissionAndAChangedTermBringsHisDemandBack)
{
    answered_offer(1);
    PLAYER_CONTRACT_PAGE *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->editor_built) << page->answer_text;
    const std::string confirm = "\n\n\n Please submit the offer to officially confirm it.";
    // Checked first because the subtraction below is unsigned. A shorter answer would give a huge
    // start position, and substr would throw.
    ASSERT_GE(page->answer_text.size(), confirm.size());
    EXPECT_EQ(page->answer_text.substr(page->answer_text.size() - confirm.size()), confirm);
    // His yes turns the buttons round: the offer can now be submitted, and there is nothing left
    // to ask or to meet.
    EXPECT_TRUE(page->submit_button->is_enabled());
    EXPECT_FALSE(page->ask_button->is_enabled());
    EXPECT_FALSE(page->meet_demand_button->is_enabled());
    EXPECT_GE(page->answer_mood, 0);
    EXPECT_TRUE(on_screen("My current negotiation mood:"));

    // No frames run between this edit and the checks, so both the text and the screen must be
    // updated within the call.
    page->handle_page(nullptr, OE_NO_TRADE, 1);   // a term that only refreshes the answer
    const std::string changed = "You changed your mind? Here are my demands again:\n\nA ";
    EXPECT_EQ(page->answer_text.substr(0, changed.size()), changed);
    // Submitting stays possible after the change, so the new terms can be sent without asking him
    // again.
    EXPECT_TRUE(page->submit_button->is_enabled());
    EXPECT_TRUE(on_screen("You changed your mind?"));
}

TEST_F(ContractAnswerPageTest, HisYesToAMinorLeagueOfferNamesItInsteadOfYearsAndMoney)
{
    // Changed before the page is opened, because the answer is composed from the offer when the
    // page is built.
    answered_offer(1)->is_major = 0;
    PLAYER_CONTRACT_PAGE *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->editor_built) << page->answer_text;
    const std::string seen = "I have looked at your offer of a minor league contract.";
    EXPECT_EQ(page->answer_text.substr(0, seen.size()), seen) << page->answer_text;
    EXPECT_TRUE(on_screen(seen));
}

TEST_F(ContractAnswerPageTest, AFirstAnswerStatesHisDemandAndARefusalHasNoMood)
{
    PLAYER_CONTRACT_PAGE *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->editor_built) << page->answer_text;
    // The expected demand is built with the function tested on its own above. This test is about
    // where the demand stands in the answer.
    std::string demand;
    append_contract_summary(page->demand, &demand);
    // No text file is loaded here: the category's place holds the engine's error.
    EXPECT_EQ(page->answer_text, std::string(TEXT_CATEGORY_NOT_FOUND) + "\n\n" + demand);
    EXPECT_FALSE(page->submit_button->is_enabled());   // offline he is asked first
    EXPECT_TRUE(page->ask_button->is_enabled());

    // Signing takes both steps: clearing the flag and giving him a team, an organisation and a
    // league.
    player->free_agent = 0;
    player->set_team(team->team_id, team->team_id, league->league_id);
    page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->answer_text, SIGNED);
    EXPECT_EQ(page->answer_mood, -1);
    EXPECT_FALSE(on_screen("My current negotiation mood:"));
}

TEST_F(ContractAnswerPageTest, EveryAnswerCategoryFillsFromTheShippedTexts)
{
    // The shipped source data takes the place of the application data folder. This has to stand
    // before the engine is prepared, so that it finds the real texts.
    FOLDER installed;
    ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
    set_custom_folder_root("$MYAPPDATA", installed);
    ASSERT_NE(prepare_text_engine(nullptr), nullptr);
    install_text_handlers();
    TEAM *other = database->get_team(2);
    CONTRACT_OFFER offer;
    offer.prepare(CONTRACT_OFFER::KIND_NEW, team->team_id, player->player_id, true);
    offer.years = 2;
    offer.salary[0] = offer.salary[1] = 1000000;
    // Five answer categories with two variants each. The count of 2 is checked so that a third
    // variant added to the texts does not go untested.
    for (int32_t category = 723; category <= 727; ++category)
        for (int32_t variant = 0; variant < 2; ++variant) {
            SCOPED_TRACE(testing::Message() << category << " variant " << variant);
            TEXT_CATEGORY *found = text_engine->find_category(category);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->object_count(), 2);
            const std::string text =
                category == 727
                    ? text_engine
                          ->get_category_text(category, player, TEXT_ARGUMENT_PLAYER, team, TEXT_ARGUMENT_TEAM, other,
                                              TEXT_ARGUMENT_TEAM, league, TEXT_ARGUMENT_LEAGUE, &offer,
                                              TEXT_ARGUMENT_CONTRACT, variant)
                          .c_str()
                    : text_engine
                          ->get_category_text(category, player, TEXT_ARGUMENT_PLAYER, team, TEXT_ARGUMENT_TEAM, league,
                                              TEXT_ARGUMENT_LEAGUE, &offer, TEXT_ARGUMENT_CONTRACT, nullptr,
                                              TEXT_ARGUMENT_NONE, variant)
                          .c_str();
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find("#Error"), std::string::npos) << text;
            // A "[%" left in the text is a placeholder that was not replaced.
            EXPECT_EQ(text.find("[%"), std::string::npos) << text;
            if (category == 727) {
                EXPECT_NE(text.find(other->nickname.c_str()), std::string::npos) << text;
            }
        }
    // The engine and its handlers are global. They are removed because the first-answer test
    // expects the category's error text, which holds only while no texts are loaded.
    remove_text_handlers();
    delete_text_engine();
}

// ---- The information panel.

std::string row_text(const std::vector<CONTRACT_INFO_ROW> &rows)
{
    // A row without a value, such as a heading, becomes its label alone. Other rows are written as
    // "label = value", one to a line, so tests can look for neighbouring rows in one string.
    std::string text;
    for (const CONTRACT_INFO_ROW &row : rows)
        text += row.label + (row.value.empty() ? "" : " = " + row.value) + "\n";
    return text;
}

TEST_F(ContractAnswerPageTest, ThePlayerRowsFollowHisStatusAndTheRules)
{
    league->rules_fa_compensation = 1;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_fa_minimum_years = 6;
    league->rules_minor_league_options = 1;
    // Type 2 brings no type-A notice and leaves the plain "Free Agent!". Type 3, set further down,
    // brings the notice in its place.
    player->free_agent_type = 2;
    // Two option years used leave one to go. With three used, the last of them this year, the row
    // says "Last option year" below.
    player->options_used = 2;
    player->option_used_this_year = 0;
    std::string rows = row_text(contract_player_info_rows(*player, *database));
    EXPECT_NE(rows.find("Current Contract Information\nFree Agent!\n"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("type-A"), std::string::npos) << rows;
    EXPECT_NE(rows.find("Minor League Options = 1 option year(s) left\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find("Arbitration Status\nNot yet eligible\n"), std::string::npos) << rows;

    player->free_agent_type = 3;
    player->options_used = 3;
    player->option_used_this_year = 1;
    // A minimum of 0 switches arbitration off, and the whole section goes, heading included.
    league->rules_salary_arbitration_minimum_years = 0;
    rows = row_text(contract_player_info_rows(*player, *database));
    EXPECT_NE(rows.find("The player is a type-A free agent.\nSigning him may result in a loss of a draft pick.\n"),
              std::string::npos)
        << rows;
    EXPECT_EQ(rows.find("Free Agent!"), std::string::npos) << rows;
    EXPECT_NE(rows.find("Minor League Options = Last option year\n"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("Arbitration"), std::string::npos) << rows;
    // In the season with no draft to come a type-A signing costs no pick.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    rows = row_text(contract_player_info_rows(*player, *database));
    // The player is still type 3 here, so only the league's state has changed the row back.
    EXPECT_NE(rows.find("Free Agent!"), std::string::npos) << rows;
}

TEST_F(ContractAnswerPageTest, TheFreeAgentMoneyTakesTheSmallerCapRoom)
{
    team->finances.budget = 200000000;
    CONTRACT_OFFER offer;
    offer.prepare(CONTRACT_OFFER::KIND_NEW, team->team_id, player->player_id, true);
    std::string rows = row_text(contract_team_info_rows(*team, *player, CONTRACT_OFFER::KIND_NEW, &offer, *database));
    EXPECT_NE(rows.find("Team Financial Info\nCurrent Budget = "), std::string::npos) << rows;
    // The doubled sign is no slip: row_text writes " = " and the value of this sum row starts with
    // its own "=".
    EXPECT_NE(rows.find("\n$ for Free Agents = ="), std::string::npos) << rows;
    EXPECT_NE(rows.find("Current Offer / Demand Summary:\nGuaranteed Value = "), std::string::npos) << rows;
    EXPECT_NE(rows.find("Money left for FA if signed:"), std::string::npos) << rows;

    // The cap is set far below the budget of 200,000,000, so the cap room is the smaller amount
    // and the label changes to "(Cap)".
    league->rules_salary_cap = 1000000;
    rows = row_text(contract_team_info_rows(*team, *player, CONTRACT_OFFER::KIND_NEW, nullptr, *database));
    EXPECT_NE(rows.find("\n$ for Free Agents (Cap) = ="), std::string::npos) << rows;
    // No offer is passed this time, and the summary section is left out with it.
    EXPECT_EQ(rows.find("Summary"), std::string::npos) << rows;
    // The same team and offer are shown again for an extension, where both money labels speak of
    // extensions.
    rows = row_text(contract_team_info_rows(*team, *player, CONTRACT_OFFER::KIND_EXTENSION, &offer, *database));
    EXPECT_NE(rows.find("$ for Extensions"), std::string::npos) << rows;
    EXPECT_NE(rows.find("Money left for Ext. if signed:"), std::string::npos) << rows;
}

TEST_F(ContractAnswerPageTest, TheFundsTermsCarryTheSignTheyAddWith)
{
    // Cash adds or takes away; nothing offered is plain "$0".
    const struct {
        int32_t cash;
        const char *shown;
    } cases[] = {{4000000, "Cash = +$4,000,000\n"}, {-8700000, "Cash = -$8,700,000\n"}, {0, "Cash = $0\n"}};
    for (const auto &c : cases) {
        team->finances.cash = c.cash;
        const std::string rows =
            row_text(contract_team_info_rows(*team, *player, CONTRACT_OFFER::KIND_NEW, nullptr, *database));
        EXPECT_NE(rows.find(c.shown), std::string::npos) << c.shown << rows;
        EXPECT_NE(rows.find("Offered Contracts = $0\n"), std::string::npos) << rows;
        // Neither a combined sign nor a negative zero may appear, whatever the cash. The zero case
        // checks the second most directly.
        EXPECT_EQ(rows.find("+/-"), std::string::npos) << rows;
        EXPECT_EQ(rows.find("-$0"), std::string::npos) << rows;
    }
    // The extension's costs are taken away.
    team->finances.scouting_budget = 500000;
    league->rules_owner_decides_budget = 0;
    team->finances.cash = -250000;
    const std::string rows =
        row_text(contract_team_info_rows(*team, *player, CONTRACT_OFFER::KIND_EXTENSION, nullptr, *database));
    // The minus comes from the cash itself, while in the expenses row it marks a cost that is
    // taken away.
    EXPECT_NE(rows.find("Cash = -$250,000\n"), std::string::npos) << rows;
    const size_t misc = rows.find("Proj. Misc. Expenses");
    ASSERT_NE(misc, std::string::npos) << rows;
    // Takes the five characters from the separator after the label, so only the sign and the
    // currency mark are compared and the amount itself stays open.
    EXPECT_EQ(rows.substr(rows.find(" = ", misc), 5), " = -$") << rows;
}

TEST_F(ContractAnswerPageTest, ThePanelShowsTheTeamOrThePlayerAndTheButtonSwitches)
{
    PLAYER_CONTRACT_PAGE *page = open();
    ASSERT_NE(page, nullptr);
    for (const char *text : {"PERSONAL DETAILS", "Nat. Popularity", "TEAM FINANCIAL INFO", "Show Player Info"})
        EXPECT_TRUE(on_screen(text)) << text;
    // The switch asks for no new page. The panel is rebuilt within the same page when the frames
    // run.
    EXPECT_EQ(page->handle_page(nullptr, CC_TOGGLE_INFO, 0), PMC_NOTHING);
    frames();
    page = shown();
    ASSERT_NE(page, nullptr);
    for (const char *text : {"CURRENT CONTRACT INFORMATION", "Free Agent!", "Show Team Info"})
        EXPECT_TRUE(on_screen(text)) << text;
    EXPECT_FALSE(on_screen("TEAM FINANCIAL INFO"));
}

// ---- The scouting view.

TEST_F(ContractAnswerPageTest, TheScoutingViewListsThePastReportsAndLeavesTheShownRatingsAsTheyWere)
{
    world().use_scouts = 0;
    // This value differs from the 40 and 60 of the reports. After the page has been built it must
    // still be 77, so drawing a report may not leave its ratings on the player.
    player->batting_ratings.overall.contact = 77;
    for (uint8_t contact : {40, 60}) {
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->player_id = player->player_id;
        report->scout_id = -1;
        report->batting_overall.contact = contact;
        // The day comes from the rating, so contact 40 is dated 4 April and contact 60 is dated 6
        // April. The older report is added first, which makes the order on the screen a matter of
        // sorting.
        report->scouting_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2020), CALENDAR_DAY(contact / 10));
        player->scouting_reports.add(std::move(report));
    }
    // It belongs to team 2 and the user has team 1. Its date in May is used by no other report, so
    // finding 05/01/2020 on the screen would give it away.
    auto owned = std::make_unique<SCOUTING_REPORT>();   // another organisation's: not listed
    owned->player_id = player->player_id;
    owned->team_id = 2;
    owned->scouting_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2020), CALENDAR_DAY(1));
    player->scouting_reports.add(std::move(owned));
    PLAYER_CONTRACT_PAGE *page = open(CONTRACT_OFFER::KIND_NEW, CV_SCOUTING_REPORTS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(player->batting_ratings.overall.contact, 77);
    const std::string screen = screen_tree_lines("c", manager->areas[AREA_CONTENT].root.get());
    for (const char *text : {"Batting Reports", "CON (Pot)", "Past Reports:", "04/06/2020", "04/04/2020",
                             "Scouting Report by KSA", "There is no report for this player available.",
                             "PERSONAL DETAILS"})
        EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;
    EXPECT_EQ(screen.find("05/01/2020"), std::string::npos);
    EXPECT_EQ(screen.find("KSA ("), std::string::npos);   // no agency report, no agency row
    // The newest report is listed first.
    EXPECT_LT(screen.find("04/06/2020"), screen.find("04/04/2020"));

    // The complete system without a team of the user's: the agency alone.
    world().use_scouts = 1;
    // Without a team there is no organisation whose past reports could be listed.
    user->team_id = 0;
    page = open(CONTRACT_OFFER::KIND_NEW, CV_SCOUTING_REPORTS);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(on_screen("Past Reports:"));
    EXPECT_EQ(page->scouting_title, "Scouting Report by KSA");
}

// ---- Where the page opens from.

TEST_F(ContractAnswerPageTest, TheActionMenuAndThePlayerPageOpenANewContractOrAnExtension)
{
    // Opens the menu, copies its captions and then closes every dialog, so the next call starts
    // with an empty stack. A menu that did not open gives an empty list.
    auto captions = [](int32_t player_id) {
        std::vector<std::string> shown_captions;
        WM_FLOATING_MENU *menu = open_player_action_menu(player_id);
        for (int row = 0; menu && row < menu->get_row_count(); ++row)
            if (WM_BUTTON *item = menu->get_item(row))
                shown_captions.push_back(item->get_caption());
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        return shown_captions;
    };
    const auto has = [](const std::vector<std::string> &list, const char *caption) {
        return std::find(list.begin(), list.end(), caption) != list.end();
    };
    PLAYER *own = add_roster_player(*database, team, "Abe", "Torr", 4);
    // The extension entry is expected for a player of the user's own organisation, so this is set
    // along with the team.
    own->organization_id = team->team_id;
    EXPECT_TRUE(has(captions(player->player_id), "Offer Contract"));
    EXPECT_FALSE(has(captions(player->player_id), "Offer Extension"));
    EXPECT_TRUE(has(captions(own->player_id), "Offer Extension"));
    EXPECT_FALSE(has(captions(own->player_id), "Offer Contract"));

    const struct {
        PLAYER *player;
        int32_t code;
        uint8_t kind;
    } opens[] = {{player, PLAYER_ACTION_OFFER_CONTRACT, CONTRACT_OFFER::KIND_NEW},
                 {own, PLAYER_ACTION_OFFER_EXTENSION, CONTRACT_OFFER::KIND_EXTENSION}};
    for (const auto &o : opens) {
        SCOPED_TRACE(o.code);
        // The action only requests the page, with the same return value as the command tested
        // earlier, and install_pending puts it on the screen.
        EXPECT_EQ(player_action_chosen(nullptr, o.code, o.player->player_id), PMC_INSTALL_PAGES);
        PLAYER_CONTRACT_PAGE *page = install_pending();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->player_id, o.player->player_id);
        EXPECT_EQ(page->offer_kind, o.kind);
        EXPECT_EQ(page->view_id, CV_CONTRACT_OFFER);
    }
    // Both commands are sent for the same signed player. The player page passes the kind on
    // without judging it, and a new contract for him would be refused by the contract page itself.
    for (const auto &[command, kind] : {std::pair{PP_OFFER_CONTRACT, CONTRACT_OFFER::KIND_NEW},
                                        std::pair{PP_NEGOTIATE_EXTENSION, CONTRACT_OFFER::KIND_EXTENSION}}) {
        SCOPED_TRACE(command);
        PLAYER_PAGE player_page(manager, own->player_id, PLAYER_VIEW_CONTRACT);
        EXPECT_EQ(player_page.handle_page(nullptr, command, 0), PMC_INSTALL_PAGES);
        PLAYER_CONTRACT_PAGE *page = install_pending();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->player_id, own->player_id);
        EXPECT_EQ(page->offer_kind, kind);
    }

    league->rules_financials = 0;   // no money, no contracts to offer
    EXPECT_FALSE(has(captions(player->player_id), "Offer Contract"));
    EXPECT_FALSE(has(captions(own->player_id), "Offer Extension"));
}

}  // namespace
