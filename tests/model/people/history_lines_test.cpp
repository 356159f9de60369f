// history_lines_test.cpp - a person's history lines carry the tag of their
// kind; stand-by players keep none; person links share a ring of three.
#include "model/people/history_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"

namespace {

// The constructor installs an empty text cache for the history lines to land in, and the
// destructor drops it so that no buffered line reaches the next test.
class HistoryLines : public LoadedLeagueFixture {
protected:
    HistoryLines() { install_empty_txt_file_cache(); }
    ~HistoryLines() override { app_state.txt_file_cache.reset(); }
};

} // namespace

TEST_F(HistoryLines, EachKindHasItsTag)
{
    PLAYER *player = add_player("Baker");
    // Kinds 0 to 4 each have a letter of their own. 7 and -1 lie outside that range and fall back
    // to the general tag, [G].
    const struct {
        int32_t kind;
        const char *line;
    } kinds[] = {{0, "[G]Signed."}, {1, "[A]Signed."}, {2, "[W]Signed."}, {3, "[I]Signed."},
                 {4, "[S]Signed."}, {7, "[G]Signed."}, {-1, "[G]Signed."}};
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.kind);
        player->changed = 0;
        EXPECT_TRUE(player->add_history_entry("Signed.", kind.kind));
        // Taking the lines must also empty the buffer, or the second kind would find two lines
        // here instead of one.
        const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, kind.line);
        EXPECT_EQ(lines[0].file_type, TXT_FILE_PLAYER_HISTORY);
        EXPECT_EQ(lines[0].owner_id, player->player_id);
        EXPECT_EQ(player->changed, 1);
    }
}

TEST_F(HistoryLines, NoLineForAStandByOrWithoutText)
{
    PLAYER *player = add_player("Baker");
    player->temporary_player = 1;
    player->changed = 0;
    // A skipped entry still returns true, so the caller can't tell it from a kept one. The unset
    // changed mark and the empty buffer show the difference.
    EXPECT_TRUE(player->add_history_entry("Hit a home run.", HISTORY_ACHIEVEMENT));
    EXPECT_EQ(player->changed, 0);
    player->temporary_player = 0;
    EXPECT_TRUE(player->add_history_entry(nullptr, HISTORY_GENERAL));
    EXPECT_TRUE(player->add_history_entry("", HISTORY_GENERAL));
    EXPECT_EQ(player->changed, 0);
    EXPECT_TRUE(take_buffered_txt_lines().empty());
}

TEST_F(HistoryLines, PersonLinksGoToTheirFolderAndTheFourthReusesTheFirst)
{
    PLAYER *player = add_player("Baker");
    player->set_first_name(&loaded, "Al");
    player->set_last_name(&loaded, "Baker");
    COACH *coach = add_coach();
    coach->person_type = PERSON_TYPE_COACH;
    // The reference stays bound to the ring's first slot, while player_link is a copy. Calls two
    // and three fill the other slots and leave the slot alone; call four wraps round and puts the
    // coach's link into it.
    const VOND_STRING &first = get_person_html_link(*player);
    const std::string player_link = first.c_str();
    EXPECT_NE(player_link.find("href=\"../players/player_1.html\""), std::string::npos) << player_link;
    EXPECT_NE(player_link.find(">Al Baker</a>"), std::string::npos) << player_link;
    const std::string coach_link = get_person_html_link(*coach).c_str();
    EXPECT_NE(coach_link.find("href=\"../coaches/"), std::string::npos) << coach_link;
    get_person_html_link(*coach);
    EXPECT_EQ(std::string(first.c_str()), player_link);
    get_person_html_link(*coach);
    EXPECT_EQ(std::string(first.c_str()), coach_link);
}
