// face_bench.cpp - the face system's start-up load (context, kit, parts,
// styles) and one plain off-screen draw of the face part with its read-back,
// at each detail level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "faces/face_startup.h"
#include "faces/face_system.h"
#include "faces/opengl/offscreen_gl.h"
#include "face_frame.h"
#include "platform/folder.h"
#include "platform/headless/headless_backend.h"
#include "scratch_home.h"

namespace {

// The installed data as the program finds it (the source tree's in a
// build tree).
std::string installed_data_folder()
{
    FOLDER installed;
    return installed.set("$APPDATA") ? installed.path() : "data";
}

void prepare_kit()
{
    static const bool prepared = [] {
        const std::string installed = installed_data_folder();
        use_scratch_home();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
        namespace fs = std::filesystem;
        fs::copy(installed + "/faces", custom + "/faces", fs::copy_options::recursive);
        fs::copy(installed + "/jerseys", custom + "/jerseys", fs::copy_options::recursive);
        return true;
    }();
    (void)prepared;
}

void start_at_level(int level)
{
    app_state.config.set_for_run("face_detail_level", level);
    char program[] = "kvrn13";
    char *arguments[] = {program};
    start_face_system(1, arguments);
}

// The whole start-up load and its release.
void BM_FaceSystemStart(benchmark::State &state)
{
    prepare_kit();
    for (auto _ : state) {
        start_at_level(static_cast<int>(state.range(0)));
        if (!face_system) {
            state.SkipWithError("faces did not load (no off-screen OpenGL?)");
            break;
        }
        stop_face_system();
    }
}
BENCHMARK(BM_FaceSystemStart)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// One draw of the face part into the 360 x 540 frame and its read-back.
void BM_FaceDraw(benchmark::State &state)
{
    prepare_kit();
    start_at_level(static_cast<int>(state.range(0)));
    if (!face_system) {
        state.SkipWithError("faces did not load (no off-screen OpenGL?)");
        return;
    }
    const FACE_MODEL_PART &face = *face_system->parts[0];
    state.counters["vertices"] = static_cast<double>(face.kit.vertex_count());
    state.counters["variant"] = fg_opengl_mode;
    for (auto _ : state) {
        draw_face_part_plainly(face.kit.mesh(), face.texture);
        benchmark::DoNotOptimize(read_face_frame());
    }
    stop_face_system();
}
BENCHMARK(BM_FaceDraw)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
