// face_test.cpp - the face test modes.
#include "pages/start/face_test.h"

#include <cmath>
#include <string>

#include "faces/face_system.h"
#include "faces/render/make_photo.h"
#include "model/people/player.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"
#include "utilities/program_log.h"

namespace {

// Times face rendering by drawing one made-up player over and over. run_face_test prepares the
// player and the output folder once in a FACE_TEST; each mode then changes the player's fields or
// the picture's options and hands over to picture(), which renders, resets the player's picture
// and adds to the shared counter. That counter is both the divisor of the average and the return
// value.
constexpr double KILOGRAMS_PER_POUND = 0.45359236;

struct FACE_TEST {
    PLAYER player;
    FOLDER folder;
    int32_t pictures = 0;

    // One picture; an empty name keeps no file.
    void picture(int32_t colour_mode, int32_t background_mode, const std::string &file_name)
    {
        PHOTO_REQUEST request;
        request.person = &player;
        request.expression = 3;
        request.colour_mode = colour_mode;
        request.background_mode = background_mode;
        request.folder = &folder;
        // The request keeps a bare pointer to the name's text, so the string must live until
        // make_photo has returned. The name has no extension here, while the deletion below has to
        // spell out ".png".
        request.file_name = file_name.empty() ? "test_face_speed" : file_name.c_str();
        make_photo(face_system.get(), request);
        // The speed run reuses one name and deletes the file after each picture, so the deletion
        // is part of the measured time.
        if (file_name.empty())
            folder.delete_file("test_face_speed.png");
        // The next picture builds the face anew.
        player.clear_picture(nullptr, nullptr);
        ++pictures;
    }
};

}  // namespace

int32_t run_face_test(int32_t mode)
{
    if (!face_system) {
        add_to_log_file(FACE_TEST_LOG_TAG, "no face system", true);
        return 0;
    }
    FACE_TEST test;
    if (!test.folder.set_path("$MYCUSTDATA/temp", true)) {
        add_to_log_file(FACE_TEST_LOG_TAG, "the folder $MYCUSTDATA/temp could not be made", true);
        return 0;
    }
    PLAYER &player = test.player;
    player.date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1977), CALENDAR_DAY(15));
    player.height = 185;
    player.weight = 190;
    // Modes 2 and 3 keep this type, mode 1 overwrites it for each picture.
    player.facial_type = 4;
    // The clock starts after the folder and player are ready, so their set-up does not count
    // towards the average.
    const uint64_t started = get_tick_count_ms();
    const char *what = "";
    if (mode == 1) {
        what = "testmode=1, differenty facial types";
        for (int type = 1; type <= 5; ++type)
            for (int colour = 0; colour < 3; ++colour)
                for (int background = 1; background <= 2; ++background) {
                    player.facial_type = type;
                    test.picture(colour, background,
                                 "test_faces_" + std::to_string(type) + "_" + std::to_string(colour) + "_" +
                                     std::to_string(background));
                }
    } else if (mode == 2) {
        what = "testmode=2, testing BMI";
        // 6 heights by 8 weights by 3 repeats give 144 pictures.
        for (int height = 160; height <= 210; height += 10)
            for (int kilograms = 60; kilograms <= 130; kilograms += 10)
                for (int n = 1; n <= 3; ++n) {
                    player.height = static_cast<int16_t>(height);
                    // The player's weight is held in whole pounds: 60 kg / 0.45359236 = 132.28 is
                    // stored as 132, and 130 kg as 287.
                    player.weight = static_cast<int16_t>(std::lround(kilograms / KILOGRAMS_PER_POUND));
                    test.picture(0, 0,
                                 "test_bmi_" + std::to_string(height) + "_" + std::to_string(kilograms) + "_" +
                                     std::to_string(n));
                }
    } else if (mode == 3) {
        what = "testmode=3, testing speed";
        for (int n = 0; n < 100; ++n)
            test.picture(0, 0, "");
    } else {
        // Another mode leaves before the log line and reports 0 pictures.
        return 0;
    }
    // The cast keeps the fraction until the rounding below: 4250 ms over 100 pictures is 42.5,
    // logged as 43.
    const double per_face = test.pictures > 0
                                ? static_cast<double>(get_tick_count_ms() - started) / test.pictures
                                : 0.0;
    const std::string line = std::string(what) + ", create faces: time per face = " +
                             std::to_string(static_cast<int64_t>(std::lround(per_face))) + " msec.";
    add_to_log_file(FACE_TEST_LOG_TAG, line.c_str(), true);
    return test.pictures;
}
