// playoff_dialogs_test.cpp - the league and association playoff dialogs on
// the fixture league: default brackets, bracket edits, what "Confirm" and
// "Reset & Cancel" store, and the playoffs begun today started again.
#include "dialogs/league_setup/association_playoff_dialog.h"
#include "dialogs/league_setup/playoff_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/league_structure.h"
#include "model/world/league_event.h"
#include "support/dialog_league_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"

namespace {

using STRUCTURE = std::vector<std::vector<int>>;   // team counts of each sub league's divisions

// Names of divisions and sub leagues as the captions show them.
const char *const DIVISION_NAMES[] = {"East", "West", "Central Plains"};
// These tables bound the structures a case may use. The function below indexes them by sub league
// and division without a check, so a structure can have at most two sub leagues with three
// divisions each.
const char *const SUB_LEAGUE_ABBRS[] = {"AL", "NL"};

// Replaces the league's structure; teams beyond the fixture's are ids only.
void playoff_dialogs_restructure(LEAGUE *league, const STRUCTURE &structure, int32_t first_team_id = 1)
{
    // Destroys the old sub leagues with their divisions, so a pointer to one taken before this
    // call is dead afterwards. The league object itself stays.
    league->sub_leagues.clear_elements();
    int32_t team_id = first_team_id;
    for (size_t s = 0; s < structure.size(); ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->abbr.set(SUB_LEAGUE_ABBRS[s]);
        sub_league->name.set(s == 0 ? "American" : "National");
        for (size_t d = 0; d < structure[s].size(); ++d) {
            auto division = std::make_unique<DIVISION>();
            division->name.set(DIVISION_NAMES[d]);
            // The id runs on across divisions and sub leagues and never restarts. {{7}, {7}} from
            // 1 gives the first division 1 to 7 and the second 8 to 14.
            for (int t = 0; t < structure[s][d]; ++t)
                division->add_team_id(team_id++);
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
    // Qualifiers are indexed by sub league, row and place, so flags left from the old structure
    // would count as places of the new one. A test that wants qualifiers or pairings therefore
    // writes them after this call.
    league->clear_playoff_qualifiers();
    league->clear_playoff_pairings();
}

// The captions of the bracket, two a pairing.
std::vector<std::string> bracket(const PLAYOFF_BRACKET_DIALOG &dialog, int positions)
{
    // Reads what the dialog shows at the moment, not what the league has stored. Entries 0 and 1
    // are the first pairing, 2 and 3 the second, and so on, so the caller passes an even number of
    // positions.
    std::vector<std::string> shown;
    for (int p = 0; p < positions; ++p)
        shown.push_back(dialog.bracket_choice(p));
    return shown;
}

// Drives the dialog through its static callbacks instead of the mouse. Each helper finds its
// control by id, changes it, calls the callback and runs frames, so the test can look at the
// league and the bracket as soon as the helper returns.
class PlayoffDialogTest : public DialogLeagueTest {
protected:
    PLAYOFF_DIALOG *open_playoffs() { return open(new PLAYOFF_DIALOG(league, &database)); }
    // The box of a place as the user would tick or clear it.
    void set_place(PLAYOFF_DIALOG *dialog, int sub_league, int row, int place, bool checked)
    {
        // The cast gives null for a missing control as well as for one of another type, and the
        // assertion catches both. A failed ASSERT leaves this helper only; the calling test goes
        // on.
        auto *box = dynamic_cast<WM_CHECK_BOX *>(dialog->find_control(playoff_place_box_id(sub_league, row, place)));
        ASSERT_NE(box, nullptr) << sub_league << " " << row << " " << place;
        // The tick is set before the callback is called, so the handler finds the box in its new
        // state, as after a click.
        box->set_checked(checked);
        PLAYOFF_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), box->extra);
        frames();
    }
    // Takes the dialogs' common base and the callback as a parameter, because the league and the
    // association dialog each have a static handler of their own. The value is that of the list
    // item, not its index.
    void choose(PLAYOFF_BRACKET_DIALOG *dialog, intptr_t id, intptr_t value, WM_CALLBACK callback)
    {
        auto *list = dynamic_cast<WM_LIST_BOX *>(dialog->find_control(id));
        ASSERT_NE(list, nullptr) << id;
        ASSERT_TRUE(list->select_item_by_value(value, true));
        callback(list, reinterpret_cast<intptr_t>(dialog), id);
        frames();
    }
};

// Ticks places in a fresh dialog for each case and compares the bracket it makes unaided. The
// league's max_round is checked before any confirm, so the dialog works on the league directly
// while it is open.
TEST_F(PlayoffDialogTest, DefaultBracketsPairTheQualifiersAsTheRulesSay)
{
    // Rows count the divisions first and the wild cards after them. With two divisions, row 2 is
    // the wild card row, so {0, 2, 0} shows as "AL WC #1". Places count from 0, while captions
    // count from 1.
    struct PLACE {
        int sub_league, row, place;
    };
    // The number of positions is the qualifiers rounded up to a power of two, and the rounds are
    // its exponent: 3 qualifiers give 4 positions and 2 rounds, 12 give 16 and 4, 2 give 2 and 1.
    // Byes fill the difference, so twelve qualifiers leave four.
    const struct {
        const char *name;
        STRUCTURE structure;
        bool seeding;
        std::vector<PLACE> places;
        int rounds;
        std::vector<std::string> expected;
    } cases[] = {
        {"three qualifiers: the bye faces seed 1", {{8}}, true, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 2,
         {"Bye", "AL Seed #1", "AL Seed #3", "AL Seed #2"}},
        {"two sub leagues of six: bye-1, 5-4, 6-3, bye-2 in each half",
         {{7}, {7}},
         true,
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5},
          {1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}, {1, 0, 5}},
         4,
         {"Bye", "AL Seed #1", "AL Seed #5", "AL Seed #4", "AL Seed #6", "AL Seed #3", "Bye", "AL Seed #2",
          "Bye", "NL Seed #1", "NL Seed #5", "NL Seed #4", "NL Seed #6", "NL Seed #3", "Bye", "NL Seed #2"}},
        {"unequal counts pair across the sub leagues", {{4}, {4}}, true, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}},
         2, {"AL Seed #2", "AL Seed #3", "AL Seed #1", "NL Seed #1"}},
        {"two qualifiers meet", {{4}}, true, {{0, 0, 0}, {0, 0, 1}}, 1, {"AL Seed #2", "AL Seed #1"}},
        {"position mode: wild cards, then places; the bye meets the last", {{2, 2}}, false,
         {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 2, {"Bye", "AL W #1", "AL WC #1", "AL E #1"}},
        {"division names give their initials", {{3, 3, 3}}, false, {{0, 2, 0}, {0, 0, 0}}, 1,
         {"AL E #1", "AL CP #1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        playoff_dialogs_restructure(league, c.structure);
        // The first round's flag decides how qualifiers are named and paired: by seed ("AL Seed
        // #1") when it is 1, by division place ("AL E #1") when it is 0. It has to be set before
        // the dialog opens.
        league->playoff_first_round_seeding[0] = c.seeding ? 1 : 0;
        PLAYOFF_DIALOG *dialog = open_playoffs();
        // Places are ticked one by one, and the bracket follows the final set. The last case ticks
        // Central Plains before East and still expects East first.
        for (const PLACE &place : c.places)
            set_place(dialog, place.sub_league, place.row, place.place, true);
        EXPECT_EQ(league->max_round, c.rounds);
        EXPECT_EQ(bracket(*dialog, static_cast<int>(c.expected.size())), c.expected);
        EXPECT_TRUE(dialog->confirm_control()->is_enabled());
        // The callback only returns the request to be taken off the stack. Called by hand it
        // closes nothing, so the test removes the dialog itself before the next case restructures
        // the league.
        EXPECT_EQ(PLAYOFF_DIALOG::handle_callback(dialog->reset_control(), reinterpret_cast<intptr_t>(dialog),
                                                  PLAYOFF_RESET),
                  PMC_REMOVE_FROM_DIALOG_STACK);
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }
}

// Covers the way from stored qualifiers to an edited, confirmed and reopened bracket. Opening
// alone does not invent a bracket for a league that has none stored; the first change does.
TEST_F(PlayoffDialogTest, AStoredBracketComesBackAndAnEmptyOneFillsOnTheFirstChange)
{
    playoff_dialogs_restructure(league, {{6}});
    league->playoff_first_round_seeding[0] = 1;
    // Writing the flags straight into the league skips the dialog's handler. The league now has
    // four qualifiers but no pairings, which is the state the empty slots below depend on.
    for (int place = 0; place < 4; ++place)
        league->playoff_qualifiers[0][0][place] = 1;
    PLAYOFF_DIALOG *dialog = open_playoffs();
    EXPECT_TRUE(dialog->slots.empty());
    EXPECT_TRUE(dialog->bracket_items(0).empty());
    EXPECT_EQ(dialog->find_control(PLAYOFF_POSITION + 4), nullptr);   // four places, no byes
    // Five qualifiers need eight positions, since four are too few, and 8 - 5 leaves the three
    // byes.
    set_place(dialog, 0, 0, 4, true);                                  // a fifth: three byes
    ASSERT_EQ(dialog->bracket_items(0).size(), 8u);
    EXPECT_EQ(dialog->bracket_choice(0), "Bye");
    EXPECT_EQ(dialog->bracket_choice(1), "AL Seed #1");

    // Position 0 takes what position 5 showed: the two change places.
    const std::string at_five = dialog->bracket_choice(5);
    // The items of a position's list carry slot values, and order[5] is the one now standing at
    // position 5. Choosing it at position 0 must swap the two; a plain overwrite would show one
    // qualifier twice and lose the bye.
    choose(dialog, PLAYOFF_POSITION + 0, dialog->order[5], PLAYOFF_DIALOG::handle_callback);
    EXPECT_EQ(dialog->bracket_choice(0), at_five);
    EXPECT_EQ(dialog->bracket_choice(5), "Bye");
    // Taken before the dialog closes, to be compared with what a new dialog reads back from the
    // league. The eight positions are stored as four pairings.
    const std::vector<std::string> confirmed = bracket(*dialog, 8);
    EXPECT_EQ(PLAYOFF_DIALOG::handle_callback(dialog->confirm_control(), reinterpret_cast<intptr_t>(dialog),
                                              PLAYOFF_CONFIRM),
              PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(page->area_root(), dialog, true);
    frames();
    EXPECT_EQ(league->count_first_round_pairs(), 4);

    PLAYOFF_DIALOG *again = open_playoffs();
    EXPECT_EQ(bracket(*again, 8), confirmed);

    // Fewer than two qualifiers ask for more and hold "Confirm" back.
    for (int place = 0; place < 5; ++place)
        set_place(again, 0, 0, place, place == 0);
    // The loop ticks place 0 and clears places 1 to 4, so a single qualifier is left and there is
    // no one to pair it with.
    EXPECT_FALSE(again->confirm_control()->is_enabled());
}

// The number of qualifiers may reach the number of teams but not pass it. Three places for three
// teams are accepted; a third place in a league of two is turned down.
TEST_F(PlayoffDialogTest, APlaceIsRefusedOnceEveryTeamQualifies)
{
    playoff_dialogs_restructure(league, {{3}});
    PLAYOFF_DIALOG *dialog = open_playoffs();
    set_place(dialog, 0, 0, 0, true);
    set_place(dialog, 0, 0, 1, true);
    set_place(dialog, 0, 0, 2, true);
    EXPECT_EQ(league->count_playoff_qualifiers(), 3);
    playoff_dialogs_restructure(league, {{2}});
    // Both teams hold a place before the dialog opens, so the league is full from the start. With
    // one division, row 1 is the wild card row, and its first place would be a third qualifier.
    league->playoff_qualifiers[0][0][0] = league->playoff_qualifiers[0][0][1] = 1;
    PLAYOFF_DIALOG *full = open_playoffs();
    set_place(full, 0, 1, 0, true);   // a wild card of a league whose two teams qualify
    EXPECT_EQ(league->count_playoff_qualifiers(), 2);
    EXPECT_EQ(league->count_playoff_qualifiers(0), 2);
    EXPECT_EQ(league->count_playoff_qualifiers(1), 0);
    // Either outcome is accepted: the dialog may drop the box or show it unticked. What matters is
    // that no tick stays for a place the league did not take.
    auto *box = dynamic_cast<WM_CHECK_BOX *>(full->find_control(playoff_place_box_id(0, 1, 0)));
    EXPECT_TRUE(box == nullptr || !box->is_checked());
}

// The home pattern is an index into the patterns of the chosen series length, so an index kept
// from another length would point at an unrelated pattern. A new length sets it back to 0.
TEST_F(PlayoffDialogTest, ANewSeriesLengthStartsFromItsFirstPattern)
{
    playoff_dialogs_restructure(league, {{4}});
    league->playoff_qualifiers[0][0][0] = league->playoff_qualifiers[0][0][1] = 1;
    league->max_round = 1;
    // Starts from a best of seven with pattern 4, a value other than 0, so the reset is visible.
    // Index 4 would also fit the five patterns of a best of five; the reset does not depend on the
    // old index being out of range.
    league->best_of[0] = 7;
    league->playoff_home_pattern[0] = 4;
    PLAYOFF_DIALOG *dialog = open_playoffs();
    choose(dialog, PLAYOFF_SERIES + 0, 2, PLAYOFF_DIALOG::handle_callback);   // "Best Of Five"
    EXPECT_EQ(league->best_of[0], 5);
    EXPECT_EQ(league->playoff_home_pattern[0], 0);
    // Looked up after the series was changed, as the pattern list has to hold the items of the new
    // length: five of them, with index 0 reading "5 home, 0 away".
    auto *pattern = dynamic_cast<WM_LIST_BOX *>(dialog->find_control(PLAYOFF_PATTERN + 0));
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->item_count(), 5);
    EXPECT_STREQ(pattern->get_caption(), "5 home, 0 away");
}

// "Confirm" starts today's playoffs again only if an event of today belongs to this very league.
// The game's played flag shows whether that happened, while the bracket is stored in each case.
TEST_F(PlayoffDialogTest, ConfirmStartsThePlayoffsAgainOnlyForItsOwnEventOfToday)
{
    const struct {
        const char *name;
        int32_t dialog_league_id, event_league_id;
        bool started;
    } cases[] = {
        {"its own event of today", LEAGUE_ID, LEAGUE_ID, true},
        {"another league's event", LEAGUE_ID, LEAGUE_ID + 1, false},
        {"a league of id 0 is no wildcard", 0, LEAGUE_ID, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An event left from the case before would otherwise match this case's league as well and
        // start the playoffs.
        world().league_events.clear_elements();
        playoff_dialogs_restructure(league, {{3}});
        league->playoff_qualifiers[0][0][0] = league->playoff_qualifiers[0][0][1] = 1;
        SCHEDULED_GAME &playoff_game = add_game(GT_PLAYOFF, 6, 16);
        world().add_league_event(world().current_date, 15, c.event_league_id, "Playoffs Begin");
        // The id changes only after the game and the event exist, so they keep the ids they were
        // made with. It is put back right after the confirm, before the checks and the next case.
        league->league_id = c.dialog_league_id;
        PLAYOFF_DIALOG *dialog = open_playoffs();
        // Place 1 is ticked already, but the handler runs all the same, and that counts as the
        // change that fills the empty bracket.
        set_place(dialog, 0, 0, 1, true);   // the first change makes the bracket
        PLAYOFF_DIALOG::handle_callback(dialog->confirm_control(), reinterpret_cast<intptr_t>(dialog), PLAYOFF_CONFIRM);
        league->league_id = LEAGUE_ID;
        EXPECT_EQ(playoff_game.played != 0, c.started);
        // Two qualifiers pair as second against first, so position 2 is the one stored at the
        // start of the first pairing.
        EXPECT_EQ(league->playoff_pairing(0, 0, 0).position, 2);   // the bracket is stored either way
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
        // The game stays in the schedule, and this mark keeps it from counting as a playoff game
        // in the next case.
        playoff_game.deleted = 1;
    }
}

// Reset undoes the choice of qualifiers and pairings along with the custom flag. Round names
// belong to the round settings and survive, so "Final Four" must still be there.
TEST_F(PlayoffDialogTest, ResetDropsTheCustomPlayoffsButKeepsTheRoundSettings)
{
    playoff_dialogs_restructure(league, {{4}});
    league->custom_playoffs = 1;
    league->playoff_qualifiers[0][0][0] = league->playoff_qualifiers[0][0][1] = 1;
    league->playoff_pairing(0, 0, 0).value = 1;
    league->round_names[0].set("Final Four");
    PLAYOFF_DIALOG *dialog = open_playoffs();
    PLAYOFF_DIALOG::handle_callback(dialog->reset_control(), reinterpret_cast<intptr_t>(dialog), PLAYOFF_RESET);
    EXPECT_EQ(league->custom_playoffs, 0);
    EXPECT_EQ(league->count_playoff_qualifiers(), 0);
    EXPECT_EQ(league->playoff_pairing(0, 0, 0).value, 0);
    EXPECT_STREQ(league->round_names[0].c_str(), "Final Four");
}

// Builds on the league fixture for its choose helper, which takes the dialogs' common base. The
// set_place below hides the inherited one, so inside this class the name means the association's
// boxes.
class AssociationPlayoffDialogTest : public PlayoffDialogTest {
protected:
    // The fixture league and two more, each of one sub league of four, in one association.
    void SetUp() override
    {
        PlayoffDialogTest::SetUp();
        // Runs after the base set-up, which makes the league and its world. Two divisions of two
        // give this league an East and a West winner, while the two added below have one division
        // each.
        playoff_dialogs_restructure(league, {{2, 2}});
        for (int32_t id = 2; id <= 3; ++id) {
            auto added = std::make_unique<LEAGUE>();
            added->league_id = id;
            added->world = &world();
            added->abbr.set(id == 2 ? "BL" : "CL");
            added->name.set(id == 2 ? "B League" : "C League");
            // Team ids start at ten times the league id, so league 2 gets 20 to 23 and league 3
            // gets 30 to 33, clear of the fixture league's 1 to 4.
            playoff_dialogs_restructure(added.get(), {{4}}, 10 * id);
            world().leagues.add(std::move(added));
        }
        auto made = std::make_unique<ASSOCIATION>();
        made->world = &world();
        // The order here is the league index that set_place takes: index 0 is the fixture league,
        // 1 is league 2 and 2 is league 3.
        made->member_leagues = {LEAGUE_ID, 2, 3};
        // The plain pointer is taken before the move, because the world owns the association from
        // the next line on and made is null then.
        association = made.get();
        world().associations.add(std::move(made));
    }
    ASSOCIATION_PLAYOFF_DIALOG *open_association() { return open(new ASSOCIATION_PLAYOFF_DIALOG(association)); }
    void set_place(ASSOCIATION_PLAYOFF_DIALOG *dialog, int league_index, int row, int place, bool checked)
    {
        // The sub league is fixed at 0, as each league here has just one. The same id finds the
        // box and is passed to the callback.
        const intptr_t id = association_place_box_id(league_index, 0, row, place);
        auto *box = dynamic_cast<WM_CHECK_BOX *>(dialog->find_control(id));
        ASSERT_NE(box, nullptr) << id;
        box->set_checked(checked);
        ASSOCIATION_PLAYOFF_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), id);
        frames();
    }
    // The seeds of the qualifiers of these leagues and places, in that order.
    static std::vector<int> seeds(const ASSOCIATION_PLAYOFF_DIALOG &dialog,
                                  const std::vector<std::pair<int32_t, int>> &league_and_position)
    {
        // The result follows the order of the argument, not that of the slots. A pair without a
        // slot adds nothing, so the list gets shorter when a qualifier is removed.
        std::vector<int> shown;
        for (const auto &[league_id, position] : league_and_position)
            for (const PLAYOFF_SLOT &slot : dialog.slots)
                if (!slot.bye && slot.league_ref == league_id && slot.position == position)
                    shown.push_back(slot.seed);
        return shown;
    }
    ASSOCIATION *association = nullptr;
};

// Goes through the three qualifying modes in one dialog. Champions give one qualifier a league and
// finalists two, while the mode by position starts with none because no place has been ticked.
TEST_F(AssociationPlayoffDialogTest, ChampionsAndFinalistsFillTheBracketWithTheFirstLeaguesByes)
{
    ASSOCIATION_PLAYOFF_DIALOG *dialog = open_association();
    EXPECT_EQ(dialog->count_qualifiers(), 3);
    EXPECT_EQ(association->max_round, 2);
    ASSERT_EQ(dialog->slots.size(), 4u);
    int byes = 0;
    for (const PLAYOFF_SLOT &slot : dialog->slots)
        if (slot.bye) {
            // Three qualifiers need four slots, so there is one bye. It is booked under the first
            // member league although it plays the champion of the last one, as the bracket below
            // shows.
            ++byes;
            EXPECT_EQ(slot.league_ref, LEAGUE_ID);
        }
    EXPECT_EQ(byes, 1);
    EXPECT_EQ(bracket(*dialog, 4), (std::vector<std::string>{"Bye", "CL Champion", "EL Champion", "BL Champion"}));

    // Two finalists from each of three leagues make 6 qualifiers, which round up to 8 slots and 3
    // rounds. The bracket is remade at once, without a confirm.
    choose(dialog, ASSOCIATION_QUALIFYING_MODE, ASSOCIATION_QUALIFY_FINALISTS, ASSOCIATION_PLAYOFF_DIALOG::handle_callback);
    EXPECT_EQ(dialog->count_qualifiers(), 6);
    EXPECT_EQ(dialog->slots.size(), 8u);
    EXPECT_EQ(association->max_round, 3);
    EXPECT_EQ(dialog->bracket_choice(0), "Bye");
    EXPECT_EQ(dialog->bracket_choice(1), "CL #1 Qualifier");

    choose(dialog, ASSOCIATION_QUALIFYING_MODE, ASSOCIATION_QUALIFY_BY_POSITION, ASSOCIATION_PLAYOFF_DIALOG::handle_callback);
    EXPECT_TRUE(dialog->slots.empty());
    EXPECT_FALSE(dialog->confirm_control()->is_enabled());
}

// Here seeds come from the order in which places are ticked, whatever league they belong to.
// League 2 has its own playoffs switched off, so its ticks are also written into its own qualifier
// flags.
TEST_F(AssociationPlayoffDialogTest, PlacesBySeedInAddingOrderAndALeagueWithoutPlayoffsTakesThem)
{
    // Set before opening, so the dialog comes up with its place boxes and set_place can find them.
    association->qualifying_mode = ASSOCIATION_QUALIFY_BY_POSITION;
    database.world->get_league(2)->disable_playoffs = 1;
    ASSOCIATION_PLAYOFF_DIALOG *dialog = open_association();
    set_place(dialog, 1, 0, 0, true);   // B League's first
    set_place(dialog, 0, 0, 0, true);   // the fixture league's East winner
    set_place(dialog, 1, 1, 1, true);   // B League's second wild card
    set_place(dialog, 2, 0, 1, true);   // C League's runner-up
    // Listed in the order of ticking. A division place is stored as its index plus 1, so place 0
    // is position 1 and C League's place 1 is position 2; a wild card has a position constant of
    // its own.
    const std::vector<std::pair<int32_t, int>> added = {{2, 1}, {LEAGUE_ID, 1}, {2, PLAYOFF_WILD_CARD_POSITION}, {3, 2}};
    EXPECT_EQ(seeds(*dialog, added), (std::vector<int>{1, 2, 3, 4}));
    // Takes away seed 2. The later two move up from 3 and 4 to 2 and 3, so seeds stay without a
    // gap.
    set_place(dialog, 0, 0, 0, false);
    EXPECT_EQ(dialog->count_qualifiers(), 3);
    EXPECT_EQ(seeds(*dialog, added), (std::vector<int>{1, 2, 3}));
    const LEAGUE &without = *database.world->get_league(2);
    EXPECT_EQ(without.playoff_qualifiers[0][1][1], 1);
    EXPECT_EQ(without.playoff_qualifiers[0][0][0], 1);
    // With seeds 1 to 3 this reads second against first, then the bye against third. The captions
    // name places, not seeds.
    EXPECT_EQ(bracket(*dialog, 4), (std::vector<std::string>{"BL AL WC #2", "BL AL E #1", "Bye", "CL AL E #2"}));
    const std::vector<std::string> confirmed = bracket(*dialog, 4);

    ASSOCIATION_PLAYOFF_DIALOG::handle_callback(dialog->confirm_control(), reinterpret_cast<intptr_t>(dialog),
                                                PLAYOFF_CONFIRM);
    EXPECT_EQ(association->playoff_slots.count(), 4);
    EXPECT_EQ(association->playoffs_active, 1);
    // The count is of ticked wild cards, not the highest place: only the second one, at index 1,
    // is ticked, and the league gets 1, not 2.
    EXPECT_EQ(without.num_wild_cards, 1);
    remove_dialog_from_screen(page->area_root(), dialog, true);
    frames();

    // A second dialog has to rebuild both the bracket and the ticks from what was stored. Its
    // reset then empties the stored slots and switches the association's playoffs off.
    ASSOCIATION_PLAYOFF_DIALOG *again = open_association();
    EXPECT_EQ(bracket(*again, 4), confirmed);
    auto *box = dynamic_cast<WM_CHECK_BOX *>(again->find_control(association_place_box_id(1, 0, 1, 1)));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_checked());
    ASSOCIATION_PLAYOFF_DIALOG::handle_callback(again->reset_control(), reinterpret_cast<intptr_t>(again), PLAYOFF_RESET);
    EXPECT_EQ(association->playoff_slots.count(), 0);
    EXPECT_EQ(association->playoffs_active, 0);
}

}  // namespace
