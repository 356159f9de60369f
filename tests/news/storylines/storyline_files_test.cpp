// storyline_files_test.cpp - storylines.dat written and read, the import of
// the XML folder when the league has none (or an old file), damaged files,
// failed writes and the order the storylines are loaded in.
#include "news/storylines/storyline_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "news/news_links.h"
#include "news/storylines/storyline_engine.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

namespace fs = std::filesystem;

// Writes and reads storylines.dat, both through memory devices and through a database with a
// league folder on disk, and checks what reaches the engine. Bodies made by file_body allow old,
// short or damaged files that the real writer would not produce. On a load, a good file gives its
// storylines in their saved order, while an old one, a missing one or one with an empty chance
// table leads to an import of the user's XML folder. Imported storylines are shuffled by the
// game's random generator and saved, so their order is settled from then on.
void storyline_files_add_storyline(STORYLINE_ENGINE &engine, const char *id, bool has_errors = false)
{
    auto storyline = std::make_unique<STORYLINE>();
    storyline->id.set(id);
    storyline->has_errors = has_errors;
    storyline->random_frequency = 12;
    auto article = std::make_unique<STORYLINE_ARTICLE>();
    article->id = 1;
    article->set_text("Said and done.");
    storyline->articles.add(std::move(article));
    engine.storylines.add(std::move(storyline));
}

std::vector<std::string> ids_of(const STORYLINE_ENGINE &engine)
{
    std::vector<std::string> ids;
    for (int32_t i = 0; i < engine.storylines.count(); ++i)
        ids.push_back(engine.storylines.get(i)->id.c_str());
    return ids;
}

// A storylines.dat of the version with the storylines' bytes and a table
// of (index, chance) pairs, as raw bytes after the byte-order byte.
std::vector<uint8_t> file_body(int32_t version, const std::vector<std::pair<int32_t, int32_t>> &table,
                               int32_t table_count = -1)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(write_data_file_header(&device, STORYLINES_FILE_NAME, version, 0));
    // A table_count above the number of pairs makes a table that ends too early. The default of -1
    // writes the true count.
    device.put_int32(table_count < 0 ? static_cast<int32_t>(table.size()) : table_count);
    for (const auto &[index, chance] : table) {
        device.put_int32(index);
        device.put_int32(chance);
    }
    return device.contents();
}

class StorylineFiles : public TestHomeFixture {
protected:
    StorylineFiles()
    {
        // The links go in before the database is made, because the database gets its storyline
        // engine through them and the cast below needs that to be the news engine.
        install_news_links();
        database = std::make_unique<DATABASE>("North.lg");
        database->league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(database->league_folder->set_path("$SAVEDGAMES/North.lg", true));
        league_path = database->league_folder->native_path();
        engine = dynamic_cast<STORYLINE_ENGINE *>(database->storyline_engine.get());
    }
    // The links are global and would otherwise reach into later tests.
    ~StorylineFiles() override
    {
        install_storyline_engine_link(nullptr);
        install_storyline_files_link(nullptr);
    }

    void write_body(const std::vector<uint8_t> &body)
    {
        // Opening with BYTE_ORDER_HEADER puts the byte-order byte in front, so the body must not
        // contain it.
        std::unique_ptr<DATA_FILE> file =
            open_data_file(*database->league_folder, STORYLINES_FILE_NAME, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        ASSERT_TRUE(file);
        file->write(body.data(), static_cast<int32_t>(body.size()));
        close_data_file(file);
    }

    // The user's storylines folder with one document.
    void write_xml_folder(const std::string &document)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path("$MYCUSTDATA/storylines", true));
        // The upper-case extension checks that the import does not insist on ".xml".
        std::ofstream(folder.native_path("starter.XML"), std::ios::binary) << document;
        // This holds a readable storyline under another extension. Were it imported, the id "no"
        // would turn up in the lists the tests compare.
        std::ofstream(folder.native_path("notes.txt"), std::ios::binary) << "<S><STORYLINE id=\"no\"/></S>";
    }

    SCOPED_RECORD_VERSIONS versions;
    std::unique_ptr<DATABASE> database;
    // Owned by the database; this is only a typed view of its engine.
    STORYLINE_ENGINE *engine = nullptr;
    std::string league_path;
};

TEST_F(StorylineFiles, WrittenStorylinesReadBackInOrderWithoutTheFaultyOnes)
{
    ASSERT_NE(engine, nullptr);
    storyline_files_add_storyline(*engine, "first");
    storyline_files_add_storyline(*engine, "faulty", true);
    storyline_files_add_storyline(*engine, "second");
    engine->trigger_event_chances[46] = 120;
    engine->trigger_event_chances[119] = 0;
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_storylines_file(*engine, &device, nullptr));

    // The header is read by itself first: its count is 2 although the engine holds 3 storylines,
    // so the faulty one is dropped on writing and not on reading.
    MEMORY_DEVICE header(device.contents());
    int32_t version = 0, count = 0;
    int16_t order = 0;
    ASSERT_TRUE(read_data_file_header(&header, STORYLINES_FILE_NAME, &version, &count, &order));
    EXPECT_EQ(version, 7);
    EXPECT_EQ(count, 2);

    // Reading starts again on a fresh device, since the header read has already moved the first
    // one forward.
    MEMORY_DEVICE reading(device.contents());
    STORYLINE_ENGINE again(nullptr);
    int32_t loaded = 0;
    ASSERT_EQ(read_storylines_file(&again, &reading, &loaded), STORYLINES_FILE_READ::READ);
    // The whole table is written, defaults included, so 120 entries come back though only two were
    // changed.
    EXPECT_EQ(loaded, 120);
    EXPECT_EQ(ids_of(again), (std::vector<std::string>{"first", "second"}));
    EXPECT_STREQ(again.storylines.get(1)->articles.get(0)->text.c_str(), "Said and done.");
    EXPECT_EQ(again.trigger_event_chances[46], 120);
    EXPECT_EQ(again.trigger_event_chances[119], 0);
    EXPECT_EQ(again.trigger_event_chances[1], DEFAULT_TRIGGER_EVENT_CHANCE);
}

TEST_F(StorylineFiles, TableChancesOutOfRangeFallBackAndStrayIndexesAreSkipped)
{
    // Chances run from 0 to 9999, so 12000 and -1 become the default and 9999 stays. Indexes 130
    // and -1 lie outside the table of 120 and are passed over, yet they count among the 5 entries
    // loaded.
    MEMORY_DEVICE device(file_body(7, {{5, 12000}, {6, -1}, {7, 9999}, {130, 40}, {-1, 40}}));
    STORYLINE_ENGINE read(nullptr);
    // Starting from 1 shows that the default is written because of the bad entry and was not
    // simply there before.
    read.trigger_event_chances[5] = 1;
    int32_t loaded = 0;
    ASSERT_EQ(read_storylines_file(&read, &device, &loaded), STORYLINES_FILE_READ::READ);
    EXPECT_EQ(loaded, 5);
    EXPECT_EQ(read.trigger_event_chances[5], DEFAULT_TRIGGER_EVENT_CHANCE);
    EXPECT_EQ(read.trigger_event_chances[6], DEFAULT_TRIGGER_EVENT_CHANCE);
    EXPECT_EQ(read.trigger_event_chances[7], 9999);

    // The table claims 3 pairs and holds one, so the read runs out of bytes and fails.
    MEMORY_DEVICE short_table(file_body(7, {{5, 10}}, 3));
    EXPECT_EQ(read_storylines_file(&read, &short_table, &loaded), STORYLINES_FILE_READ::FAILED);
    MEMORY_DEVICE old(file_body(6, {}));
    EXPECT_EQ(read_storylines_file(&read, &old, &loaded), STORYLINES_FILE_READ::TOO_OLD);
}

TEST_F(StorylineFiles, DamagedFilesFailTheLoadUnlessStorylinesAreOff)
{
    struct CASE {
        const char *name;
        std::vector<uint8_t> body;
    };
    std::vector<uint8_t> bad_header = file_body(7, {});
    bad_header[24] = 'X';   // the stored name no longer matches
    std::vector<uint8_t> bad_record = file_body(7, {});
    bad_record[114] = 1;   // one storyline counted, none there
    const CASE cases[] = {{"empty", {}}, {"header", bad_header}, {"record", bad_record}};
    for (const CASE &c : cases) {
        // The file is made directly here, because write_body would put a byte-order byte into it
        // and it would no longer be empty.
        if (c.body.empty()) {
            std::ofstream(league_path + "/storylines.dat", std::ios::binary | std::ios::trunc);
        } else {
            write_body(c.body);
        }
        // The bytes are compared after the load: a damaged file has to stay as it was and must not
        // be replaced by an import or a save.
        const std::vector<uint8_t> before = file_bytes(league_path + "/storylines.dat");
        database->storylines_enabled = 1;
        EXPECT_FALSE(database->load_storylines()) << c.name;
        EXPECT_EQ(engine->storylines.count(), 0) << c.name;
        EXPECT_EQ(file_bytes(league_path + "/storylines.dat"), before) << c.name;
        // The same damaged file no longer fails the load once storylines are switched off.
        database->storylines_enabled = 0;
        EXPECT_TRUE(database->load_storylines()) << c.name;
    }
}

TEST_F(StorylineFiles, AnOldFileIsKeptAsideAndTheXmlFolderImported)
{
    write_xml_folder("<S><STORYLINE id=\"imported\"/><STORYLINE_EVENT event_id=\"3\" frequency=\"7\"/></S>");
    write_body(file_body(6, {}));
    ASSERT_TRUE(database->load_storylines());
    EXPECT_EQ(ids_of(*engine), (std::vector<std::string>{"imported"}));
    EXPECT_TRUE(fs::exists(league_path + "/storylines.dat.old"));

    MEMORY_DEVICE saved(file_bytes(league_path + "/storylines.dat"));
    // A file on disk begins with the byte-order byte, which read_storylines_file does not expect.
    // It is taken off first, or the header would be read one byte out of place.
    int8_t byte_order = 0;
    saved.get_int8(&byte_order);
    STORYLINE_ENGINE again(nullptr);
    int32_t loaded = 0;
    ASSERT_EQ(read_storylines_file(&again, &saved, &loaded), STORYLINES_FILE_READ::READ);
    EXPECT_EQ(ids_of(again), (std::vector<std::string>{"imported"}));
    // The chance set by the XML event is saved along with the storylines.
    EXPECT_EQ(again.trigger_event_chances[3], 7);
}

TEST_F(StorylineFiles, OnlyAnEmptyTableBringsTheImport)
{
    write_xml_folder("<S><STORYLINE id=\"imported\"/></S>");
    // A full table with no storylines stands for a league that has none. It loads as it is, and
    // the waiting XML folder is left alone.
    std::vector<std::pair<int32_t, int32_t>> full;
    for (int32_t code = 0; code < 120; ++code)
        full.push_back({code, 5000});
    write_body(file_body(7, full));
    ASSERT_TRUE(database->load_storylines());
    EXPECT_EQ(engine->storylines.count(), 0);

    write_body(file_body(7, {}));
    ASSERT_TRUE(database->load_storylines());
    EXPECT_EQ(ids_of(*engine), (std::vector<std::string>{"imported"}));
}

TEST_F(StorylineFiles, ASaveThatFailsAnywhereSaysSo)
{
    storyline_files_add_storyline(*engine, "one");
    storyline_files_add_storyline(*engine, "two");
    check_each_file_fault([] {}, [&] { return database->save_storylines(); },
                          [&](bool ok, const FILE_FAULT &fault) {
                              EXPECT_FALSE(ok) << describe_file_fault(fault);
                          });
    // After all the failed saves a plain one still works and loads both storylines, so the
    // failures have not harmed the engine's list.
    ASSERT_TRUE(database->save_storylines());
    ASSERT_TRUE(database->load_storylines());
    EXPECT_EQ(engine->storylines.count(), 2);
}

// The order a league plays its storylines by is its own: a load keeps it,
// whatever the generator gives, so that a league saved and loaded tries
// them as the one that played on.
TEST_F(StorylineFiles, LoadedStorylinesKeepTheSavedOrder)
{
    // The ids are deliberately not in alphabetical order, so a load that sorted them would fail
    // too.
    for (const char *id : {"c", "a", "b"})
        storyline_files_add_storyline(*engine, id);
    ASSERT_TRUE(database->save_storylines());
    for (uint32_t i = 1; i <= 20; ++i) {
        // The product wraps at 32 bits and so spreads neighbouring values of i far apart: 1 gives
        // 2654435761 and 2 gives 1013904226. The seeds are fixed, so a run can be repeated
        // exactly.
        set_game_random_seed(i * 2654435761u);
        ASSERT_TRUE(database->load_storylines());
        EXPECT_EQ(ids_of(*engine), (std::vector<std::string>{"c", "a", "b"})) << "seed " << i;
    }
}

TEST_F(StorylineFiles, ImportedStorylinesComeInEveryOrderAndOneSeedGivesOne)
{
    write_xml_folder("<S><STORYLINE id=\"a\"/><STORYLINE id=\"b\"/><STORYLINE id=\"c\"/></S>");
    const std::string stored = league_path + "/storylines.dat";
    std::set<std::vector<std::string>> orders;
    for (uint32_t i = 1; i <= 60; ++i) {
        const uint32_t seed = i * 2654435761u;
        set_game_random_seed(seed);
        // Without the removal the load would read the file saved by the previous import and keep
        // its order instead of shuffling again.
        fs::remove(stored);
        ASSERT_TRUE(database->load_storylines());
        const std::vector<std::string> order = ids_of(*engine);
        orders.insert(order);
        // The same seed is set again before a second import, which has to give the same order.
        set_game_random_seed(seed);
        fs::remove(stored);
        ASSERT_TRUE(database->load_storylines());
        EXPECT_EQ(ids_of(*engine), order);
    }
    // Three storylines have 3 * 2 * 1 = 6 orders, and the 60 seeds have to reach all of them.
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
