// database_exchange_files_test.cpp - the record files of the trades, the
// scouting sets and the messages: empty tables round trip, files holding
// records cut short fail, messages keep their ids through
// empty slots and lose recipients of missing messages, a foreign messages
// file is kept in an incident folder, sets not worth keeping are dropped,
// and the whole database clears.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/links/trade.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/record_file_header.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/record_file_bytes.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

class DatabaseExchangeFilesTest : public TestHomeFixture {
protected:
    DatabaseExchangeFilesTest()
    {
        // The folder is set before the world because the files of every test live in it, and the
        // fixed date gives the records and the files a known day in the league.
        league.league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(league.league_folder->set_path("$SAVEDGAMES/North.lg", true));
        league.world = std::make_unique<WORLD>(&league);
        league.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
    }

    std::string path(const char *name) const { return league.league_folder->native_path(name); }

    // A file of the kind's header with count records, then extra int32s.
    void write_file(const char *name, RECORD_KIND kind, int32_t count, const std::vector<int32_t> &extra)
    {
        // The header's count and the values after it are independent, so a file can promise more
        // than it holds: count 1 with three values announces one record and supplies 12 bytes. A
        // failed ASSERT leaves this helper alone, and the calling test goes on.
        std::unique_ptr<DATA_FILE> file =
            open_data_file(*league.league_folder, name, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        ASSERT_TRUE(file);
        ASSERT_TRUE(write_data_file_header(file.get(), name, current_record_version(kind), count, nullptr));
        for (int32_t value : extra)
            ASSERT_TRUE(file->put_int32(value));
        ASSERT_TRUE(finish_record_file(file, true));
    }

    std::vector<std::string> incident_folders() const
    {
        std::vector<std::string> names;
        // rfind with position 0 is a test for the prefix. Directory iteration has no defined
        // order, so the names are sorted to give a stable list.
        for (const auto &entry : std::filesystem::directory_iterator(league.league_folder->native_path()))
            if (entry.is_directory() && entry.path().filename().string().rfind("incident_", 0) == 0)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before the league, so it is set up first and torn down last; the record versions it
    // scopes are in force for the league's whole life.
    SCOPED_RECORD_VERSIONS versions;
    DATABASE league{"North.lg"};
};

std::unique_ptr<SCOUTING_SET> scouting_set(int32_t coach_id, int report_count, uint8_t deleted)
{
    auto set = std::make_unique<SCOUTING_SET>();
    set->coach_id = coach_id;
    set->deleted = deleted;
    for (int i = 0; i < report_count; ++i) {
        auto report = std::make_unique<SCOUTING_REPORT>();
        // A set without an owner still gets reports with a scout, here 3, so that the missing
        // owner is the one thing wrong with it. An id of -1 is passed on to the reports unchanged.
        // The reports name players 10, 11 and so on.
        report->scout_id = coach_id == 0 ? 3 : coach_id;
        report->player_id = 10 + i;
        set->reports.add(std::move(report));
    }
    return set;
}

}   // namespace

TEST_F(DatabaseExchangeFilesTest, EmptyTablesRoundTrip)
{
    struct KIND {
        const char *file_name;
        bool (DATABASE::*save)(LEAGUE_SAVE_WRITER *);
        bool (DATABASE::*load)();
    };
    const KIND kinds[] = {
        {"trades.dat", &DATABASE::save_trades, &DATABASE::load_trades},
        {"scouting.dat", &DATABASE::save_scouting_sets, &DATABASE::load_scouting_sets},
        {"messages.dat", &DATABASE::save_messages, &DATABASE::load_messages},
    };
    for (const KIND &kind : kinds) {
        SCOPED_TRACE(kind.file_name);
        EXPECT_TRUE((league.*kind.load)());   // missing: optional
        // A call through a member pointer cannot use default arguments, so the writer that the
        // other tests leave out is passed here as null.
        ASSERT_TRUE((league.*kind.save)(nullptr));
        const std::string first = file_text(path(kind.file_name));
        ASSERT_TRUE((league.*kind.load)());
        ASSERT_TRUE((league.*kind.save)(nullptr));
        // The files carry the time they were written, which may differ between the two saves, so
        // it is taken out of both sides before they are compared.
        EXPECT_EQ(without_time_of_writing(file_text(path(kind.file_name))), without_time_of_writing(first));
        // A missing file and an empty one are different answers: the first load above succeeded
        // without a file, but a file of zero bytes fails. Neither opens an incident folder, as the
        // last check shows.
        write_file_text(path(kind.file_name), "");
        EXPECT_FALSE((league.*kind.load)());
    }
    EXPECT_TRUE(incident_folders().empty());
}

TEST_F(DatabaseExchangeFilesTest, RecordsCutShortFailTheLoad)
{
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    write_file("trades.dat", RECORD_KIND::TRADE, 1, {7, 7, 7});
    // The pending log may already hold text from earlier work. Remembering its length and
    // searching from there makes sure the message comes from this load. find_text gives -1 when
    // nothing matches.
    const int32_t start = get_pending_log_text().length();
    EXPECT_FALSE(league.load_trades());
    EXPECT_NE(get_pending_log_text().substring(start).find_text("load_trades: A record could not be read"), -1);
    set_logging_switch(was_logging);

    // Every message and recipient must read whole.
    write_file("messages.dat", RECORD_KIND::MAIL_MESSAGE, 1, {1, 0, 0});
    EXPECT_FALSE(league.load_messages());
    // The header counts messages, and the recipients follow them with a count of their own. With 0
    // messages the first value is therefore that count: {1, 0, 0} promises one recipient and
    // leaves 8 bytes for it.
    write_file("messages.dat", RECORD_KIND::MAIL_MESSAGE, 0, {1, 0, 0});   // one recipient cut short
    EXPECT_FALSE(league.load_messages());
    write_file("messages.dat", RECORD_KIND::MAIL_MESSAGE, 0, {});          // no recipient count
    EXPECT_FALSE(league.load_messages());
    write_file("messages.dat", RECORD_KIND::MAIL_MESSAGE, 0, {0x7fffffff});   // more than the file holds
    EXPECT_FALSE(league.load_messages());
    // After four failed loads no recipient is left in the table, not even from the file that
    // claimed 2147483647 of them.
    EXPECT_EQ(league.message_recipients.count(), 0);
}

TEST_F(DatabaseExchangeFilesTest, MessagesKeepTheirIdsThroughEmptySlots)
{
    auto message = [](int32_t id, int32_t player_id) {
        auto made = std::make_unique<MAIL_MESSAGE>();
        made->id = id;
        made->player_ids[0] = player_id;
        made->text_changed = 0;
        return made;
    };
    auto entry = [](int32_t id, int32_t message_id) {
        auto made = std::make_unique<MESSAGE_RECIPIENT>();
        made->id = id;
        made->message_id = message_id;
        made->human_manager_id = 2;
        return made;
    };
    // A message's id is its slot plus one, so ids 1 and 5 sit in slots 0 and 4 with three empty
    // slots between. Closing the gap would turn message 5 into message 2 and break the recipients
    // that name it.
    league.messages.add(message(1, 11));
    league.messages.add(nullptr);
    league.messages.add(nullptr);
    league.messages.add(nullptr);
    league.messages.add(message(5, 15));
    league.message_recipients.add(entry(1, 5));
    league.message_recipients.add(nullptr);
    league.message_recipients.add(entry(3, 9));   // names no slot
    league.message_recipients.add(entry(4, 0));
    league.message_recipients.add(entry(5, 4));   // a placeholder's: kept like any other
    ASSERT_TRUE(league.save_messages());
    // The placeholders stay in the table.
    ASSERT_NE(league.messages.get(3), nullptr);
    // Saving changes the table in memory as well: empty slot 3 now holds a deleted message with id
    // 4, and the empty recipient slot 1 a deleted one with id 2.
    EXPECT_EQ(league.messages.get(3)->id, 4);
    EXPECT_TRUE(league.messages.get(3)->deleted);
    ASSERT_NE(league.message_recipients.get(1), nullptr);
    EXPECT_EQ(league.message_recipients.get(1)->id, 2);
    EXPECT_TRUE(league.message_recipients.get(1)->deleted);

    ASSERT_TRUE(league.load_messages());
    ASSERT_EQ(league.messages.count(), 5);
    for (int32_t slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(league.messages.get(slot)->id, slot + 1);
        EXPECT_EQ(league.messages.get(slot)->deleted, slot >= 1 && slot <= 3);
        EXPECT_EQ(league.messages.get(slot)->database, &league);
    }
    EXPECT_EQ(league.messages.get(4)->player_ids[0], 15);
    // Those of no message go, placeholders too, and the others close up
    // with ids that are their slots again.
    std::vector<std::pair<int32_t, int32_t>> kept;
    for (int32_t i = 0; i < league.message_recipients.count(); ++i)
        kept.emplace_back(league.message_recipients.get(i)->id, league.message_recipients.get(i)->message_id);
    // Entries 1 to 5 went in naming message 5, nothing, 9, 0 and 4. Messages 5 and 4 exist after
    // the load, so the first and the last entry stay, and the last is renumbered from 5 to 2.
    EXPECT_EQ(kept, (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {2, 4}}));
}

TEST_F(DatabaseExchangeFilesTest, ForeignMessagesFileIsKeptInAnIncidentFolder)
{
    ASSERT_TRUE(league.save_trades());
    const std::string foreign = file_text(path("trades.dat"));
    write_file_text(path("messages.dat"), foreign);
    // A whole file of another kind is no failure, unlike an empty or cut one: the load succeeds
    // with no messages and sets the file aside.
    EXPECT_TRUE(league.load_messages());
    EXPECT_EQ(league.messages.count(), 0);
    EXPECT_TRUE(league.load_messages());   // a second, in the same second or not
    // Both folders hold the foreign file, so the first load must leave the original in place for
    // the second to find. Two loads within one second still need two folders, so a name made from
    // the time alone would not do.
    const std::vector<std::string> folders = incident_folders();
    ASSERT_EQ(folders.size(), 2u);
    for (const std::string &folder : folders) {
        SCOPED_TRACE(folder);
        // Windows does not allow a colon in a folder name, so a time of day cannot be written into
        // it in the usual form.
        EXPECT_EQ(folder.find(':'), std::string::npos);
        EXPECT_EQ(file_text(path((folder + "/dat/messages.dat").c_str())), foreign);
        EXPECT_TRUE(std::filesystem::is_directory(path((folder + "/auto-save").c_str())));
    }
}

TEST_F(DatabaseExchangeFilesTest, ScoutingSetsNotWorthKeepingAreDropped)
{
    league.scouting_sets.add(scouting_set(4, 2, 0));   // kept
    league.scouting_sets.add(scouting_set(0, 1, 0));   // no owner
    league.scouting_sets.add(scouting_set(5, 0, 0));   // no report
    league.scouting_sets.add(scouting_set(6, 1, 1));   // deleted: not even stored
    league.scouting_sets.add(scouting_set(-1, 1, 0));  // reports made without a scout: kept
    ASSERT_TRUE(league.save_scouting_sets());
    ASSERT_TRUE(league.load_scouting_sets());
    // Five sets go in and two come back. The survivors close up, so the set of coach -1 moves from
    // slot 4 to slot 1. An owner id of 0 drops a set, while a negative one does not.
    ASSERT_EQ(league.scouting_sets.count(), 2);
    EXPECT_EQ(league.scouting_sets.get(0)->coach_id, 4);
    EXPECT_EQ(league.scouting_sets.get(0)->reports.count(), 2);
    EXPECT_EQ(league.scouting_sets.get(1)->coach_id, -1);
}

TEST_F(DatabaseExchangeFilesTest, ClearDatabaseEmptiesEveryTableAndTheWorld)
{
    league.teams.add(std::make_unique<TEAM>());
    league.parks.add(std::make_unique<PARK>());
    league.trades.add(std::make_unique<TRADE>());
    league.scouting_sets.add(scouting_set(4, 1, 0));
    league.messages.add(std::make_unique<MAIL_MESSAGE>());
    league.message_recipients.add(std::make_unique<MESSAGE_RECIPIENT>());
    // Set by hand so that the check at the end sees it change. Clearing also destroys the world
    // the fixture made, so code that uses the league afterwards has to give it a new one first.
    league.initialized = 1;
    league.clear_database();
    EXPECT_EQ(league.teams.count(), 0);
    EXPECT_EQ(league.parks.count(), 0);
    EXPECT_EQ(league.trades.count(), 0);
    EXPECT_EQ(league.scouting_sets.count(), 0);
    EXPECT_EQ(league.messages.count(), 0);
    EXPECT_EQ(league.message_recipients.count(), 0);
    EXPECT_EQ(league.world, nullptr);
    EXPECT_FALSE(league.initialized);
}
