// offscreen_gl_test.cpp - each off-screen variant the machine has makes a
// 360 x 540 frame that clears and reads back, and draws the shipped base
// head like the committed reference picture; one the machine lacks is
// skipped with its reason.
#include "faces/opengl/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "faces/fg_image_copy.h"
#include "faces/kit/kit_part.h"
#include "faces/opengl/face_gl.h"
#include "faces/picture_files.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/face_frame.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "utilities/program_log.h"

namespace {

struct VARIANT {
    int number;
    const char *name;
    bool (*init)();
};

const VARIANT VARIANTS[] = {
    {FACE_GL_OSMESA, "OSMesa", fg_opengl_init_osmesa},
    {FACE_GL_EGL_PBUFFER, "EglPbuffer", fg_opengl_init_egl_pbuffer},
    {FACE_GL_HIDDEN_WINDOW, "HiddenWindow", fg_opengl_init_hidden_window},
    {FACE_GL_SOFTWARE, "Software", fg_opengl_init_software},
};

FOLDER shipped(const char *sub)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_from_existing_path((source_data_folder() + sub).c_str()));
    return folder;
}

// The mean head, textured, in the frame; lend: its texture lent where the
// variant samples lent textures.
void draw_base_head(bool lend = false)
{
    IMAGE picture;
    ASSERT_TRUE(read_png_picture(shipped("/faces"), "facehi.png", &picture));
    FG_IMAGE texture;
    copy_image_to_fg_image(&texture, picture);
    FACE_KIT_PART part;
    ASSERT_TRUE(part.load(texture, shipped("/faces/little_endian"), "facehi.kmesh", "facehi.kshape", "", ""));

    draw_face_part_plainly(part.mesh(), texture, lend);
}

class OffscreenGlVariantTest : public ::testing::TestWithParam<VARIANT> {
protected:
    void SetUp() override
    {
        install_headless_platform();
        if (!GetParam().init()) {
            fg_opengl_shutdown();
            GTEST_SKIP() << GetParam().name << " is not available on this machine"
                         << (is_logging_on() ? "" : " (run with logging on for the reason)");
        }
    }
    void TearDown() override { fg_opengl_shutdown(); }
};

} // namespace

TEST_P(OffscreenGlVariantTest, ClearsAndReadsBackTheWholeFrame)
{
    ASSERT_TRUE(fg_opengl_has_context());
    GLint viewport[4] = {};
    face_gl.GetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], FACE_FRAME_WIDTH);
    EXPECT_EQ(viewport[3], FACE_FRAME_HEIGHT);
    face_gl.ClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    face_gl.Clear(GL_COLOR_BUFFER_BIT);
    face_gl.Finish();
    const std::vector<uint8_t> frame = read_face_frame();
    EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (size_t i = 0; i < frame.size(); i += 4) {
        ASSERT_NEAR(frame[i], 64, 1) << "pixel " << i / 4;
        ASSERT_NEAR(frame[i + 1], 128, 1);
        ASSERT_NEAR(frame[i + 2], 191, 1);
    }
}

TEST_P(OffscreenGlVariantTest, DrawsTheBaseHeadLikeTheReference)
{
    draw_base_head();
    const std::vector<uint8_t> frame = read_face_frame();
    IMAGE drawn(FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT);
    size_t head_pixels = 0;
    for (int y = 0; y < FACE_FRAME_HEIGHT; ++y)
        for (int x = 0; x < FACE_FRAME_WIDTH; ++x) {
            const uint8_t *p = &frame[(static_cast<size_t>(y) * FACE_FRAME_WIDTH + x) * 4];
            drawn.set_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y),
                            0xFF000000u | p[0] << 16 | p[1] << 8 | p[2]);
            if (std::abs(p[0] - 51) + std::abs(p[1] - 77) + std::abs(p[2] - 102) > 30)
                ++head_pixels;
        }
    // Not blank: the head fills a good part of the frame.
    EXPECT_GT(head_pixels, static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT / 5);
    if (const char *folder = std::getenv("KVRN_WRITE_FACE_REFERENCE")) {
        FOLDER target;
        ASSERT_TRUE(target.set_from_existing_path(folder));
        ASSERT_TRUE(drawn.save_png_file(target, "base_head.png"));
    }
    IMAGE reference;
    FOLDER data;
    ASSERT_TRUE(data.set_from_existing_path(KVRN_TEST_DATA_DIR "/faces/data"));
    ASSERT_TRUE(read_png_picture(data, "base_head.png", &reference));
    ASSERT_EQ(reference.width, FACE_FRAME_WIDTH);
    ASSERT_EQ(reference.height, FACE_FRAME_HEIGHT);
    // Rasterisers may round an edge differently; the picture must agree.
    size_t differing = 0;
    for (int16_t y = 0; y < FACE_FRAME_HEIGHT; ++y)
        for (int16_t x = 0; x < FACE_FRAME_WIDTH; ++x) {
            const uint32_t a = drawn.get_pixel(x, y), b = reference.get_pixel(x, y);
            int difference = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                difference = std::max(difference, std::abs(static_cast<int>((a >> shift) & 0xFF)
                                                           - static_cast<int>((b >> shift) & 0xFF)));
            if (difference > 24)
                ++differing;
        }
    EXPECT_LT(differing, static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT / 100)
        << differing << " pixels differ from tests/faces/data/base_head.png";
}

// Our own frame samples a lent texture in place of its copy, and draws the
// same pixels either way; a GL library has no such entry and copies.
TEST_P(OffscreenGlVariantTest, ALentTextureDrawsAsACopiedOne)
{
    if (GetParam().number != FACE_GL_SOFTWARE) {
        EXPECT_EQ(face_gl.TexImage2DLent, nullptr);
        return;
    }
    ASSERT_NE(face_gl.TexImage2DLent, nullptr);
    draw_base_head();
    const std::vector<uint8_t> copied = read_face_frame();
    draw_base_head(true);
    const std::vector<uint8_t> lent = read_face_frame();
    EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(lent == copied) << "the lent texture drew other pixels";
}

INSTANTIATE_TEST_SUITE_P(Variants, OffscreenGlVariantTest, ::testing::ValuesIn(VARIANTS),
                         [](const ::testing::TestParamInfo<VARIANT> &info) { return info.param.name; });

TEST(OffscreenGl, ModesPickTheirVariantsAndShutdownIsHarmlessTwice)
{
    install_headless_platform();
    // Try-all takes the first that works and records it; without a display
    // our own drawing is taken, whatever the mode says.
    fg_opengl_without_display = false;
    fg_opengl_mode = 0;
    if (!fg_opengl_init()) {
        fg_opengl_shutdown();
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    }
    EXPECT_GE(fg_opengl_mode, FACE_GL_OSMESA);
    EXPECT_LE(fg_opengl_mode, FACE_GL_HIDDEN_WINDOW);
    EXPECT_TRUE(fg_opengl_shutdown());
    EXPECT_FALSE(fg_opengl_has_context());
    EXPECT_EQ(face_gl.Clear, nullptr);
    EXPECT_TRUE(fg_opengl_shutdown());

    fg_opengl_without_display = true;
    fg_opengl_mode = FACE_GL_HIDDEN_WINDOW;   // no display: never the window
    ASSERT_TRUE(fg_opengl_init());
    EXPECT_EQ(fg_opengl_mode, FACE_GL_SOFTWARE);
    fg_opengl_shutdown();
    fg_opengl_without_display = false;
    fg_opengl_mode = FACE_GL_OSMESA;
}
