// park_files_test.cpp - ballpark files written and read with their
// pictures, the all-parks counts, names that could leave their folder, and
// the KML placemark as an XML reader sees it.
#include "export/park_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "export/kml_export.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "support/report_templates.h"
#include "support/test_home.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a database with its own import_export folder and a ballparks folder under
// $MYCUSTDATA, where the parks' pictures live, all inside a temporary home.
class ParkFilesTest : public TestHomeFixture {
protected:
    // This is SetUp and not a constructor because ASSERT_TRUE returns from the function it is in,
    // which a constructor does not allow.
    void SetUp() override
    {
        exports = home.path() + "/league/import_export";
        pictures = home.path() + "/pictures";
        // The folder has to exist before set_from_existing_path is asked to take it.
        fs::create_directories(exports);
        database.import_export_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(database.import_export_folder->set_from_existing_path(exports.c_str()));
        FOLDER custom("$MYCUSTDATA");
        ASSERT_TRUE(custom.enter_subfolder("ballparks", true));
        ballparks = custom.native_path();
    }
    // Sets the picture names alone and creates no picture file; a test that needs one calls touch.
    // Ids follow the order of the calls, starting at 1. The database owns the park.
    PARK *add_park(const char *name, const char *day = "day.png", const char *night = "night.png")
    {
        auto made = std::make_unique<PARK>();
        made->name.set(name);
        made->picture.set(day);
        made->picture_night.set(night);
        made->capacity = 30000;
        PARK *kept = made.get();
        database.add_park(std::move(made));
        return kept;
    }
    // The stream is a temporary, so the file is closed and complete when the call returns.
    static void touch(const std::string &path) { std::ofstream(path) << "picture"; }

    DATABASE database{"Parks.lg"};
    std::string exports, pictures, ballparks;
};

// The export takes both pictures from ballparks and puts them next to the park file. Reading goes
// the other way into a park with different values, to separate what comes from the file from what
// the park keeps.
TEST_F(ParkFilesTest, ExportWritesTheFileBesideBothPicturesAndReadsBackKeepingTheId)
{
    PARK *field = add_park("Field");
    touch(ballparks + "/day.png");
    touch(ballparks + "/night.png");
    EXPECT_EQ(export_park_files(&database), "Exported 1 out of 1 ballparks successfully.");
    EXPECT_TRUE(fs::exists(exports + "/Field.prk"));
    EXPECT_TRUE(fs::exists(exports + "/day.png"));
    EXPECT_TRUE(fs::exists(exports + "/night.png"));

    // Another park reads Field's file: it takes the values and the new
    // picture names, and keeps its own id.
    PARK *other = add_park("Other", "old.png", "old_night.png");
    // Must differ from the 30000 in Field's file, or the check after the read would pass even if
    // nothing had been read.
    other->capacity = 1;
    ASSERT_TRUE(read_park_file(other, *database.import_export_folder, "Field.prk"));
    EXPECT_EQ(other->park_id, 2);
    EXPECT_EQ(other->capacity, 30000);
    EXPECT_STREQ(other->picture.c_str(), "day.png");
    EXPECT_EQ(field->park_id, 1);
    EXPECT_FALSE(read_park_file(other, *database.import_export_folder, "Missing.prk"));
}

// Deleted parks keep their slots: 30 slots less 2 deleted gives 28 out of 30. The import arrives
// at the same numbers, as those two parks never got a file. None of the pictures exist here, so a
// missing picture does not lower the count.
TEST_F(ParkFilesTest, AllParksCountWrittenFilesOverEverySlot)
{
    for (int i = 0; i < 30; ++i)
        add_park(("Park " + std::to_string(i)).c_str());
    database.parks.get(3)->deleted = 1;
    database.parks.get(17)->deleted = 1;
    EXPECT_EQ(export_park_files(&database), "Exported 28 out of 30 ballparks successfully.");
    EXPECT_EQ(import_park_files(&database, *database.import_export_folder),
              "Imported 28 out of 30 ballparks successfully.");
}

// File names come from park names, so two parks called Twin write to the same Twin.prk, and the
// second, with capacity 20, overwrites the first.
TEST_F(ParkFilesTest, ParksOfOneNameShareOneFileAndUnsafeNamesStayInside)
{
    PARK *first = add_park("Twin");
    PARK *second = add_park("Twin");
    first->capacity = 10;
    second->capacity = 20;
    export_park_files(&database);   // the later park's record remains
    // With both at 0, the 20 found afterwards can only have come from the file.
    first->capacity = second->capacity = 0;
    EXPECT_EQ(import_park_files(&database, *database.import_export_folder),
              "Imported 2 out of 2 ballparks successfully.");
    EXPECT_EQ(first->capacity, 20);
    EXPECT_EQ(second->capacity, 20);
    // Both parks read one record, yet each keeps its own id; sharing the record's id would leave
    // two parks with the same one.
    EXPECT_EQ(first->park_id, 1);
    EXPECT_EQ(second->park_id, 2);

    PARK *slashed = add_park("a/b");
    EXPECT_EQ(park_file_name(*slashed), "a_b.prk");
    ASSERT_TRUE(write_park_file(*slashed, *database.import_export_folder));
    EXPECT_TRUE(fs::exists(exports + "/a_b.prk"));

    // A file whose picture names climb out of the folder imports, the names
    // cleared and nothing written outside "ballparks".
    PARK *climber = add_park("Climber", "../x.png", "sub/y.png");
    ASSERT_TRUE(write_park_file(*climber, *database.import_export_folder));
    // Puts a file exactly where ../x.png leads from the import folder. A copy would thus have a
    // source, and its absence beside ballparks means that none was made.
    touch(exports + "/../x.png");
    // The four are the two Twins, a/b and Climber. Ten characters reach just past the count, which
    // leaves the total unchecked.
    EXPECT_EQ(import_park_files(&database, *database.import_export_folder).substr(0, 10), "Imported 4");
    EXPECT_STREQ(climber->picture.c_str(), "");
    EXPECT_STREQ(climber->picture_night.c_str(), "");
    EXPECT_FALSE(fs::exists(ballparks + "/../x.png"));
}

// The park's name holds an ampersand and angle brackets, which break the XML unless they are
// escaped. A real parser reads the file, so the name must come back exactly as it was set.
TEST_F(ParkFilesTest, KmlPlacemarkParsesWithItsNameAndLongitudeFirst)
{
    REPORT_TEMPLATES_SCOPE templates;
    report_templates::install_shipped_templates();
    FOLDER html_root;
    fs::create_directories(home.path() + "/html");
    ASSERT_TRUE(html_root.set_from_existing_path((home.path() + "/html").c_str()));
    // $HTML is pointed into the test home before the export, so that anything written under that
    // root stays there.
    set_custom_folder_root("$HTML", html_root);
    PARK *park = add_park("Fenway & Co <1>");
    park->latitude = 42.3467;
    park->longitude = -71.0972;
    FOLDER folder;
    VOND_STRING name;
    ASSERT_TRUE(export_kml(KML_KIND_PARK, park, &folder, &name));
    const std::string path = folder.native_path(name.c_str());
    if (std::system("command -v xmllint > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint missing";
    // local-name() matches elements whatever their namespace; a plain name in XPath would miss
    // those in KML's default namespace.
    const std::string command = "xmllint --xpath \"concat(count(//*[local-name()='Placemark']),'|',"
                                "//*[local-name()='name'],'|',//*[local-name()='coordinates'])\" '" + path + "'";
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char output[512] = {};
    // One byte of the buffer is left out, so at most 511 are read, and fread's return value gives
    // the string its length.
    std::string text(output, fread(output, 1, sizeof output - 1, pipe));
    EXPECT_EQ(pclose(pipe), 0);
    // The tool ends its output with a line break, which is not part of the value.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    // KML wants longitude before latitude. The long decimals are the doubles nearest to -71.0972
    // and 42.3467 written with 16 places.
    EXPECT_EQ(text, "1|Fenway & Co <1>|-71.0972000000000008,42.3466999999999985,0");
}

}  // namespace
