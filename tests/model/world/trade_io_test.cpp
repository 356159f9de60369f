// trade_io_test.cpp - trades keep every field through their stored form and
// through trades.dat in either byte order; a record cut short, or one of a
// later version, fails.
#include "model/links/trade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/memory_device.h"
#include "support/record_file_bytes.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"
#include "support/test_home.h"

namespace {

// Every field set, each to a value of its own, and all 20 player slots.
std::unique_ptr<TRADE> sample_trade(int32_t seed)
{
    auto trade = std::make_unique<TRADE>();
    trade->trade_id = seed;
    // The flags vary with the seed so that neighbouring trades differ: seed 3 is deleted, answered
    // and without a pending computer offer; seed 4 is the reverse on all three.
    trade->deleted = seed % 2;
    trade->offered = 1;
    trade->answered = seed % 3 == 0;
    trade->accepted = 1;
    // The seed doubles as the day of the month, so it has to stay a valid July day.
    trade->date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(seed));
    trade->days_pending = 3 + seed;
    trade->team_a_id = 10 + seed;
    trade->team_b_id = 20 + seed;
    trade->cash[0] = 250000 * seed;
    trade->cash[1] = -7;
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        for (int slot = 0; slot < TRADE::PICK_SLOTS; ++slot)
            trade->draft_picks[side][slot] = side * 5 + slot + 1;
        // Seed 3 gives 3001 for side 0, slot 0 and 3101 for side 1, slot 0; a slot or side stored
        // in the wrong place changes the bytes.
        for (int slot = 0; slot < TRADE::PLAYER_SLOTS; ++slot)
            trade->players[side][slot] = 1000 * seed + side * 100 + slot + 1;
    }
    trade->pending_waivers = 1;
    trade->pending_computer_offer = seed % 2 == 0;
    return trade;
}

// Builds the stored form by hand, field by field, without calling the trade's own writer. A field
// moved or resized there then shows as a difference instead of changing both sides of the
// comparison.
std::vector<uint8_t> expected_bytes(const TRADE &trade, bool swapped)
{
    STORED_BYTES bytes(swapped);
    bytes.i32(trade.trade_id).u8(trade.deleted).u8(trade.offered).u8(trade.answered).u8(trade.accepted);
    // The date takes day, month and a two-byte year, followed by three zero bytes, 7 bytes in all.
    bytes.i8(trade.date.day).i8(trade.date.month).i16(trade.date.year).i8(0).i8(0).i8(0);
    bytes.i32(trade.days_pending);
    // One side is written whole, team id, cash, picks and players, before the other begins.
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        bytes.i32(trade.side_team_id(side)).i32(trade.cash[side]);
        for (int32_t pick : trade.draft_picks[side])
            bytes.i32(pick);
        for (int32_t id : trade.players[side])
            bytes.i32(id);
    }
    bytes.u8(trade.pending_waivers).u8(trade.pending_computer_offer).zeros(TRADE::RESERVED_BYTES);
    return bytes.bytes();
}

class TradeFileTest : public TestHomeFixture {
protected:
    // The league needs its folder before a test can save or load, and its world is built with a
    // pointer back to the league.
    TradeFileTest()
    {
        league.league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(league.league_folder->set_path("$SAVEDGAMES/North.lg", true));
        league.world = std::make_unique<WORLD>(&league);
    }

    // Trades are compared through their stored bytes, in table order, so one vector comparison
    // covers the number of trades, their order and every stored field.
    std::vector<std::vector<uint8_t>> table_bytes() const
    {
        std::vector<std::vector<uint8_t>> bytes;
        for (int32_t i = 0; i < league.trades.count(); ++i)
            bytes.push_back(saved_bytes(*league.trades.get(i)));
        return bytes;
    }

    // Declared before the league, so it is constructed first and destroyed last.
    SCOPED_RECORD_VERSIONS versions;
    DATABASE league{"North.lg"};
};

}   // namespace

TEST(TradeIo, StoredFormIsTheRecordsFieldsInOrderInEitherByteOrder)
{
    const std::unique_ptr<TRADE> trade = sample_trade(3);
    for (bool swapped : {false, true}) {
        const std::vector<uint8_t> expected = expected_bytes(*trade, swapped);
        ASSERT_EQ(expected.size(), static_cast<size_t>(TRADE::STORED_SIZE));
        expect_golden_bytes(*trade, expected, swapped);
    }
}

TEST(TradeIo, ARecordCutShortOrOfALaterVersionFails)
{
    const std::vector<uint8_t> bytes = saved_bytes(*sample_trade(4));
    // -1 says that no shortened length was read as a whole trade.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<TRADE>(); }), -1);

    // The bytes themselves are complete, so only the raised version can make the read fail. The
    // position still at 0 shows that the refusal comes before anything is consumed.
    SCOPED_RECORD_VERSIONS later(RECORD_KIND::TRADE, current_record_version(RECORD_KIND::TRADE) + 1);
    MEMORY_DEVICE device(bytes);
    TRADE trade;
    EXPECT_FALSE(trade.get_from_data_device(&device));
    EXPECT_EQ(device.tell(), 0);
}

TEST_F(TradeFileTest, ATableRoundTripsThroughTheFileByteForByte)
{
    for (int32_t seed = 1; seed <= 3; ++seed)
        league.trades.add(sample_trade(seed));
    league.trades.add(std::make_unique<TRADE>());   // a fresh one, date unset
    // Taken before the load, which fills the same table. Had the load added to the four trades
    // instead of replacing them, eight would be compared with four.
    const std::vector<std::vector<uint8_t>> before = table_bytes();
    ASSERT_TRUE(league.save_trades());
    const std::string first = record_file_bytes(*league.league_folder, "trades.dat");

    ASSERT_TRUE(league.load_trades());
    EXPECT_EQ(table_bytes(), before);
    // Saving what was loaded must give the same file again, header included.
    ASSERT_TRUE(league.save_trades());
    EXPECT_EQ(record_file_bytes(*league.league_folder, "trades.dat"), first);
}

TEST_F(TradeFileTest, AFileOfTheOtherByteOrderReadsTheSameTrades)
{
    std::vector<std::vector<uint8_t>> expected;
    {
        // No header byte from the file: it is written by hand, non-zero.
        std::unique_ptr<DATA_FILE> file = open_data_file(*league.league_folder, "trades.dat", DATA_FILE_WRITE, 0);
        ASSERT_TRUE(file);
        // This byte goes in ahead of the header and before swapping is turned on; the header and
        // trades after it are written swapped.
        ASSERT_TRUE(file->put_uint8(1));
        file->swap_bytes = true;
        bool written = write_data_file_header(file.get(), "trades.dat", 2, 2, nullptr);
        for (int32_t seed = 5; seed <= 6; ++seed) {
            const std::unique_ptr<TRADE> trade = sample_trade(seed);
            // Expected bytes are taken in the same unswapped form that table_bytes gives, so
            // equality means the load turned the values back.
            expected.push_back(saved_bytes(*trade));
            // After a failed write nothing more is put, and the failure is carried to
            // finish_record_file.
            written = written && trade->put_to_data_device(file.get());
        }
        ASSERT_TRUE(finish_record_file(file, written));
    }
    ASSERT_TRUE(league.load_trades());
    EXPECT_EQ(table_bytes(), expected);
}

TEST_F(TradeFileTest, AFileCutInsideARecordFailsItsLoad)
{
    league.trades.add(sample_trade(1));
    league.trades.add(sample_trade(2));
    ASSERT_TRUE(league.save_trades());
    const std::string path = league.league_folder->native_path("trades.dat");
    // Each pass overwrites the file, so the cuts are made from this full copy and not from the
    // previous, shorter file.
    const std::string whole = file_text(path);
    // The cuts fall one byte before the end, halfway through the last trade, and three bytes
    // before the end of the first, where the second is missing altogether.
    for (size_t cut : {whole.size() - 1, whole.size() - TRADE::STORED_SIZE / 2, whole.size() - TRADE::STORED_SIZE - 3}) {
        SCOPED_TRACE(cut);
        write_file_text(path, whole.substr(0, cut));
        EXPECT_FALSE(league.load_trades());
    }
}
