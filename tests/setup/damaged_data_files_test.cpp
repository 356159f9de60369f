// damaged_data_files_test.cpp - a new league's shipped data files damaged
// in the user's data folder (cut, noise, emptied): each is named with its
// line, and the league gets everything the shipped copy holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "model/people/person_name.h"
#include "model/world/database.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_engine.h"
#include "platform/folder.h"
#include "setup/world/team_names.h"
#include "support/file_contents.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// Damages shipped data files in the user's folder and checks that each loader reports the damage
// once and still delivers as much as the whole file does. A message box presenter collects the
// error texts in one shared list, which must be emptied before each load that is judged by it. For
// every file the test first counts what an intact copy yields, then writes each damaged form over
// it, loads again and compares both the count and the message.
std::vector<std::string> &shown_errors()
{
    // The presenter is a lambda without captures, so it reaches the list through this function.
    // The list outlives each test, which is why the fixture clears it on the way in.
    static std::vector<std::string> texts;
    return texts;
}

enum class DAMAGE { CUT, NOISE, EMPTY };

// The shipped bytes cut inside a line, with noise written over their
// middle, or none at all.
std::string damaged(const std::string &bytes, DAMAGE damage)
{
    if (damage == DAMAGE::EMPTY)
        return "";
    std::string result = bytes;
    const size_t middle = bytes.size() / 2;
    if (damage == DAMAGE::CUT) {
        size_t cut = middle;
        // Moves on until neither neighbour of the cut is a line break, because a cut at a break
        // would leave only whole lines. For "abc\ndefg" the middle is 4, just after the break, so
        // the cut moves to 5 and leaves "abc\nd".
        while (cut < bytes.size() && (bytes[cut - 1] == '\n' || bytes[cut] == '\n'))
            ++cut;
        result.resize(cut);
        return result;
    }
    // The fixed start value gives the same noise on every run; the first byte written is 0xDC.
    // Bits 16 to 23 are used because the low bits of such a generator repeat quickly. At most 64
    // bytes are overwritten and the length stays the same.
    uint32_t state = 12345;
    for (size_t i = 0; i < 64 && middle + i < result.size(); ++i) {
        state = state * 1103515245u + 12345u;
        result[middle + i] = static_cast<char>(state >> 16);
    }
    return result;
}

class DamagedDataFiles : public TestHomeFixture {
protected:
    DamagedDataFiles()
    {
        shown_errors().clear();
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            shown_errors().push_back(text);
        });
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        // The shipped data becomes the installed folder, so the loaders have an intact copy to
        // turn to while the damaged one lies under $MYCUSTDATA.
        set_custom_folder_root("$MYAPPDATA", installed);
    }
    ~DamagedDataFiles() override { set_message_box_presenter(nullptr); }

    // What a new league holds of the file's kind.
    static size_t held(const std::string &folder, const std::string &name)
    {
        // Counts the storylines of the whole folder, not of one file. The other files stay intact,
        // so any loss in the damaged one still shows in the total.
        if (folder == "storylines") {
            FOLDER xml;
            EXPECT_TRUE(xml.set_path("$MYCUSTDATA/storylines", true));
            STORYLINE_ENGINE engine(nullptr);
            engine.import_folder(xml);
            return static_cast<size_t>(engine.storylines.count());
        }
        if (name == "team_nick_names.txt")
            return read_team_nickname_pool().size();
        DATABASE database("names.lg");
        database.load_names_from_text_files();
        // One load brings in first names and the other names together, so they are told apart by
        // their flag: first_names.txt counts the first names, names.txt the rest. Nicknames are
        // left out of both.
        size_t count = 0;
        for (int32_t i = 0; i < database.person_names.count(); ++i)
            if (const PERSON_NAME *entry = database.person_names.get(i);
                entry && !entry->is_nick_name && (entry->is_first_name != 0) == (name == "first_names.txt"))
                ++count;
        return count;
    }
};

}   // namespace

TEST_F(DamagedDataFiles, EachDamagedFileIsNamedAndTheShippedCopyFillsTheLeague)
{
    // The user's storylines folder holds every shipped storyline file, as
    // the game-data install leaves it.
    FOLDER user_storylines;
    ASSERT_TRUE(user_storylines.set_path("$MYCUSTDATA/storylines", true));
    for (const auto &entry : std::filesystem::directory_iterator(source_data_folder() + "/storylines"))
        if (entry.path().extension() == ".xml")
            write_file_text(user_storylines.native_path(entry.path().filename().c_str()),
                            file_text(entry.path().string()));
    const struct {
        const char *folder;
        const char *name;
    } files[] = {
        {"storylines", "fans.xml"},
        {"database", "names.txt"},
        {"database", "first_names.txt"},
        {"database", "team_nick_names.txt"},
    };
    const bool show_table = std::getenv("KVRN_SHOW_DAMAGE_TABLE") != nullptr;
    for (const auto &file : files) {
        const std::string shipped_path = source_data_folder() + "/" + file.folder + "/" + file.name;
        const std::string shipped = file_text(shipped_path);
        FOLDER user;
        ASSERT_TRUE(user.set_path((std::string("$MYCUSTDATA/") + file.folder).c_str(), true));
        write_file_text(user.native_path(file.name), shipped);
        // The yardstick for the three damaged loads. It must be above zero, or a loader that
        // returned nothing would pass the comparison.
        const size_t whole = held(file.folder, file.name);
        ASSERT_GT(whole, 0u) << file.name;
        for (DAMAGE damage : {DAMAGE::CUT, DAMAGE::NOISE, DAMAGE::EMPTY}) {
            const char *kind = damage == DAMAGE::CUT ? "cut" : damage == DAMAGE::NOISE ? "noise" : "empty";
            SCOPED_TRACE(std::string(file.name) + ", " + kind);
            shown_errors().clear();
            write_file_text(user.native_path(file.name), damaged(shipped, damage));
            const size_t count = held(file.folder, file.name);
            EXPECT_EQ(count, whole);
            ASSERT_EQ(shown_errors().size(), 1u);
            const std::string &text = shown_errors()[0];
            EXPECT_NE(text.find(user.native_path(file.name) + " is damaged"), std::string::npos) << text;
            // An empty text file has no line to point at, so the message says "no line"; an empty
            // storyline file still gets a line number. Wrapping "database" in std::string compares
            // the text instead of two pointers.
            EXPECT_NE(text.find(damage == DAMAGE::EMPTY && file.folder == std::string("database") ? "no line" : "at line "),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("The shipped copy"), std::string::npos) << text;
            // A table for the eye: KVRN_SHOW_DAMAGE_TABLE=1.
            if (show_table)
                std::cout << file.name << " | " << kind << " | " << text << " | holds " << count << " of "
                          << whole << "\n";
        }
        // Puts the intact file back before the next one is tried. names.txt and first_names.txt
        // are read by the same load, so a damaged names.txt left behind would add a second message
        // to the first_names.txt round.
        write_file_text(user.native_path(file.name), shipped);
    }
}
