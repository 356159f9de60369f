// face_test_test.cpp - the face test modes on the shipped face kit: the
// pictures under their names in "$MYCUSTDATA/temp" and the log's line;
// without the face system nothing is written.
#include "pages/start/face_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "faces/face_system.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/headless_platform.h"
#include "support/shipped_face_kit.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace fs = std::filesystem;

namespace {

class FaceTestModeTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        install_headless_platform();
        reset_app_state();
        database.world = std::make_unique<WORLD>(&database);
        database.initialized = 1;
        // A loaded league with its pictures folder and the user's manager.
        const std::string pictures = home.path() + "/league/person_pictures";
        fs::create_directories(pictures);
        database.person_pictures_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(database.person_pictures_folder->set_from_existing_path(pictures.c_str()));
        auto manager = std::make_unique<HUMAN_MANAGER>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // database owns the manager, and active_human_manager points to the same object.
        database.active_human_manager = manager.get();
        database.add_human_manager(std::move(manager));
        app_state.database = &database;
    }
    void TearDown() override
    {
        database.initialized = 0;   // nothing of it is saved
        // The database is a member of the fixture and is destroyed after TearDown, so the global
        // pointer to it is cleared while it is still valid.
        app_state.database = nullptr;
        stop_face_system();
        reset_app_state();
    }
    // The pending log is shared by the whole process, so a test looks just at what was added after
    // "from". substr throws if "from" lies beyond the end, so the log must not get shorter between
    // log_length() and this call.
    std::string log_since(size_t from) const { return std::string(get_pending_log_text().c_str()).substr(from); }
    static size_t log_length() { return static_cast<size_t>(get_pending_log_text().length()); }
    std::string temp() const { return FOLDER::FOLDER_from_path("$MYCUSTDATA/temp", true).native_path(""); }

    DATABASE database{"Face Tests.lg"};
};

TEST_F(FaceTestModeTest, WithoutTheFaceSystemNothingIsWrittenAndItIsLogged)
{
    const size_t from = log_length();
    // The return value is the number of faces drawn, so it is 0 here.
    EXPECT_EQ(run_face_test(2), 0);
    EXPECT_NE(log_since(from).find("Facegen Test: no face system"), std::string::npos) << log_since(from);
    EXPECT_FALSE(fs::exists(temp() + "/test_bmi_160_60_1.png"));
}

TEST_F(FaceTestModeTest, ModeTwoDrawsEveryHeightAndWeightThreeTimes)
{
    start_shipped_face_system();
    // Without an off-screen OpenGL context face_system stays null, and the test is skipped instead
    // of failing.
    if (!face_system)
        GTEST_SKIP() << "no off-screen OpenGL";
    const size_t from = log_length();
    // Six heights from 160 to 210 and eight weights from 60 to 130, both in steps of 10, with
    // three pictures each, make 144. The file name holds height, weight and the number of the
    // picture, which runs from 1 to 3.
    EXPECT_EQ(run_face_test(2), 6 * 8 * 3);
    for (const char *name : {"test_bmi_160_60_1.png", "test_bmi_160_60_3.png", "test_bmi_210_130_3.png",
                             "test_bmi_180_90_2.png"})
        EXPECT_TRUE(fs::exists(temp() + "/" + name)) << name;
    // A height of 220 would be one step past the end of the range.
    EXPECT_FALSE(fs::exists(temp() + "/test_bmi_220_60_1.png"));
    const std::string log = log_since(from);
    // The measured time differs from run to run, so just the words around it are compared.
    EXPECT_NE(log.find("Facegen Test: testmode=2, testing BMI, create faces: time per face = "), std::string::npos)
        << log;
    EXPECT_NE(log.find(" msec."), std::string::npos);
}

}  // namespace
