// record_versions_test.cpp - the version slots start at what this program
// writes, and every versioned reader refuses data of a later version.
#include "model/world/record_versions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/people/batting_lines.h"
#include "model/people/contract_offer.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

TEST(RecordVersions, SlotsStartAtTheCurrentVersionsUntilAWorldIsRead)
{
    SCOPED_RECORD_VERSIONS versions;
    // The slots are shared by the whole program, so the test first puts them in a known state
    // instead of relying on what ran earlier.
    reset_record_versions();
    EXPECT_EQ(get_record_version(RECORD_KIND::BASIC_BATTING_LINE), 3);
    EXPECT_EQ(get_record_version(RECORD_KIND::BASIC_PITCHING_LINE), 3);
    EXPECT_EQ(get_record_version(RECORD_KIND::FIELDING_LINE), 4);
    EXPECT_EQ(get_record_version(RECORD_KIND::CONTRACT), 5);
    EXPECT_EQ(get_record_version(RECORD_KIND::LEAGUE), 64);

    // A world record older than the table sets every slot to 1.
    set_every_record_version(1);
    // Two kinds stand in for the whole table here; PLAYER is 45 by default, so reading 1 shows
    // that the slot was really overwritten.
    EXPECT_EQ(get_record_version(RECORD_KIND::PLAYER), 1);
    EXPECT_EQ(get_record_version(RECORD_KIND::GEOGRAPHIC_BASE), 1);
    reset_record_versions();
    EXPECT_EQ(get_record_version(RECORD_KIND::PLAYER), 45);
}

TEST(RecordVersions, ALaterVersionIsRefusedNotReadAsTheCurrentLayout)
{
    // Save yields the bytes of a default object and load reads them into a fresh one, so one loop
    // can test unrelated record types.
    struct CASE {
        const char *name;
        RECORD_KIND kind;
        std::function<std::vector<uint8_t>()> save;
        std::function<bool(DATA_DEVICE *)> load;
    };
    // Some readers share a slot: both fielding lines use FIELDING_LINE, and contracts and offers
    // both use CONTRACT.
    const CASE cases[] = {
        {"compact batting line", RECORD_KIND::BASIC_BATTING_LINE,
         [] { BASIC_BATTING_STATS line; return saved_bytes(line); },
         [](DATA_DEVICE *device) { BASIC_BATTING_STATS line; return line.get_from_data_device(device); }},
        {"compact pitching line", RECORD_KIND::BASIC_PITCHING_LINE,
         [] { BASIC_PITCHING_STATS line; return saved_bytes(line); },
         [](DATA_DEVICE *device) { BASIC_PITCHING_STATS line; return line.get_from_data_device(device); }},
        {"compact fielding line", RECORD_KIND::FIELDING_LINE,
         [] { BASIC_FIELDING_STATS line; return saved_bytes(line); },
         [](DATA_DEVICE *device) { BASIC_FIELDING_STATS line; return line.get_from_data_device(device); }},
        {"full fielding line", RECORD_KIND::FIELDING_LINE,
         [] { FIELDING_STATS line; return saved_bytes(line); },
         [](DATA_DEVICE *device) { FIELDING_STATS line; return line.get_from_data_device(device); }},
        {"contract", RECORD_KIND::CONTRACT,
         [] { PLAYER_CONTRACT contract; return saved_bytes(contract); },
         [](DATA_DEVICE *device) { PLAYER_CONTRACT contract; return contract.get_from_data_device(device); }},
        {"offer", RECORD_KIND::CONTRACT,
         [] { CONTRACT_OFFER offer; return saved_bytes(offer); },
         [](DATA_DEVICE *device) { CONTRACT_OFFER offer; return offer.get_from_data_device(device); }},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        // Declared inside the loop so that a slot raised by one case is back in place for the
        // next. Otherwise the full fielding line would fail its first load after the compact one
        // had raised their common slot.
        SCOPED_RECORD_VERSIONS versions;
        // Saved before the slot is raised, so the same bytes serve both loads and only the version
        // differs.
        const std::vector<uint8_t> bytes = test.save();
        const int current = current_record_version(test.kind);
        {
            // This load must succeed first; otherwise the refusal below could be due to bad bytes
            // and not to the version.
            MEMORY_DEVICE device(bytes);
            EXPECT_TRUE(test.load(&device));
        }
        // One above the current version is the nearest that must be refused, for example 5 for a
        // fielding line, whose current version is 4.
        set_record_version(test.kind, current + 1);
        MEMORY_DEVICE device(bytes);
        EXPECT_FALSE(test.load(&device));
        EXPECT_TRUE(device.failed);
        // Position 0 shows that the version is checked before the first field is read.
        EXPECT_EQ(device.tell(), 0);   // nothing was taken as a field
    }
}
