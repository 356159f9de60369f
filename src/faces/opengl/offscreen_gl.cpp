// offscreen_gl.cpp - the four off-screen OpenGL variants on Linux.
#include "faces/opengl/offscreen_gl.h"

#include <dlfcn.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/osmesa.h>

#include <cstring>
#include <string>
#include <vector>

#include "faces/face_messages.h"
#include "faces/opengl/face_gl.h"
#include "faces/opengl/software_gl.h"
#include "platform/hidden_gl_window.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a compiler without __has_feature could not parse the call in the same
// #if. Clang tells of the address sanitizer this way, GCC by the macro tested below.
#define KVRN_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KVRN_LEAK_CHECKS 1
#endif
#ifdef KVRN_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

// With this starting value fg_opengl_init tries OSMesa alone; a caller who wants the fallbacks
// must first set a value outside 1 to 4.
int fg_opengl_mode = FACE_GL_OSMESA;

namespace {
// Moves on with every shutdown: what a context held is gone with it.
uint32_t context_serial = 1;
} // namespace

// Only fg_opengl_shutdown moves the number, and fg_opengl_init calls that between failed attempts
// too, so it may grow by more than one from one context to the next. Compare it for equality only.
uint32_t fg_opengl_context_serial()
{
    return context_serial;
}
bool fg_opengl_without_display = false;

namespace {

constexpr const char *SHUTDOWN_TAG = "fg_opengl_shutdown";

// Filled by load_osmesa(). A library that is open says nothing of the pointers: one may be null
// where the library lacks its symbol, so they are called only after load_osmesa() returned true.
struct OSMESA_API {
    void *library = nullptr;
    OSMesaContext (*create_context)(GLenum, GLint, GLint, GLint, OSMesaContext) = nullptr;
    GLboolean (*make_current)(OSMesaContext, void *, GLenum, GLsizei, GLsizei) = nullptr;
    void (*destroy_context)(OSMesaContext) = nullptr;
    void (*get_integer)(GLint, GLint *) = nullptr;
    OSMESAproc (*get_proc_address)(const char *) = nullptr;
};

// Filled by load_egl(), which insists on every pointer but query_devices: that one may stay null,
// and open_egl_display() tests it before use.
struct EGL_API {
    void *library = nullptr;
    PFNEGLGETPROCADDRESSPROC get_proc_address = nullptr;
    PFNEGLQUERYSTRINGPROC query_string = nullptr;
    PFNEGLGETPLATFORMDISPLAYEXTPROC get_platform_display = nullptr;
    PFNEGLQUERYDEVICESEXTPROC query_devices = nullptr;
    PFNEGLINITIALIZEPROC initialize = nullptr;
    PFNEGLTERMINATEPROC terminate = nullptr;
    PFNEGLBINDAPIPROC bind_api = nullptr;
    PFNEGLCHOOSECONFIGPROC choose_config = nullptr;
    PFNEGLCREATEPBUFFERSURFACEPROC create_pbuffer = nullptr;
    PFNEGLCREATECONTEXTPROC create_context = nullptr;
    PFNEGLMAKECURRENTPROC make_current = nullptr;
    PFNEGLQUERYSURFACEPROC query_surface = nullptr;
    PFNEGLDESTROYSURFACEPROC destroy_surface = nullptr;
    PFNEGLDESTROYCONTEXTPROC destroy_context = nullptr;
};

// What the variants made; each handle is released once and then nulled.
struct OFFSCREEN_GL {
    OSMESA_API osmesa;
    OSMesaContext osmesa_context = nullptr;
    // OSMesa draws straight into these bytes once the context is current, so the vector must not
    // grow, shrink or move until the context is destroyed.
    std::vector<uint8_t> osmesa_buffer;
    EGL_API egl;
    EGLDisplay egl_display = EGL_NO_DISPLAY;
    EGLSurface egl_surface = EGL_NO_SURFACE;
    EGLContext egl_context = EGL_NO_CONTEXT;
    HIDDEN_GL_WINDOW *hidden_window = nullptr;
    // Set by finish_variant() alone, after the entry points are loaded: a variant that failed
    // half-way can leave handles above while this is still false.
    bool is_current = false;
};

OFFSCREEN_GL gl;


// The libraries stay loaded for the run once opened: Mesa's do not take
// being unloaded and loaded again well.
void *open_library(const char *const *names)
{
    // The names end with a null. RTLD_NOW makes a library with unresolved functions fail here,
    // where the next name can be tried, not at a later call; RTLD_LOCAL keeps its GL symbols from
    // resolving those of libraries opened after it.
    for (const char *const *name = names; *name; ++name)
        if (void *library = dlopen(*name, RTLD_NOW | RTLD_LOCAL))
            return library;
    return nullptr;
}

// The pointer is overwritten on failure too, with null, so none is left from an earlier lookup.
template <typename FUNCTION> bool find_symbol(void *library, const char *name, FUNCTION *function)
{
    *function = reinterpret_cast<FUNCTION>(dlsym(library, name));
    return *function != nullptr;
}

bool fail(const char *tag, const std::string &reason)
{
    face_gl_failure(tag, reason.c_str());
    return false;
}

// Compares what the driver reports, not what was asked for. The callers start both sizes at 0, so
// a query that writes nothing is refused here as well, with "The frame is 0 x 0, not 360 x 540".
bool frame_size_is_right(const char *tag, int width, int height)
{
    if (width == FACE_FRAME_WIDTH && height == FACE_FRAME_HEIGHT)
        return true;
    return fail(tag, "The frame is " + std::to_string(width) + " x " + std::to_string(height) + ", not "
                         + std::to_string(FACE_FRAME_WIDTH) + " x " + std::to_string(FACE_FRAME_HEIGHT));
}

void *osmesa_lookup(const char *name)
{
    return reinterpret_cast<void *>(gl.osmesa.get_proc_address(name));
}

void *egl_lookup(const char *name)
{
    return reinterpret_cast<void *>(gl.egl.get_proc_address(name));
}

bool load_osmesa()
{
    static const char *const NAMES[] = {"libOSMesa.so.8", "libOSMesa.so", nullptr};
    OSMESA_API &api = gl.osmesa;
    // A second attempt takes the library already open and only looks the symbols up again, so
    // repeated set-ups do not pile up dlopen references.
    if (!api.library)
        api.library = open_library(NAMES);
    return api.library && find_symbol(api.library, "OSMesaCreateContextExt", &api.create_context)
        && find_symbol(api.library, "OSMesaMakeCurrent", &api.make_current)
        && find_symbol(api.library, "OSMesaDestroyContext", &api.destroy_context)
        && find_symbol(api.library, "OSMesaGetIntegerv", &api.get_integer)
        && find_symbol(api.library, "OSMesaGetProcAddress", &api.get_proc_address);
}

bool load_egl()
{
    static const char *const NAMES[] = {"libEGL.so.1", "libEGL.so", nullptr};
    EGL_API &api = gl.egl;
    if (!api.library)
        api.library = open_library(NAMES);
    if (!api.library || !find_symbol(api.library, "eglGetProcAddress", &api.get_proc_address))
        return false;
    // These two are extension functions, which a library need not export, so they are asked of
    // eglGetProcAddress; the core ones below come from dlsym. A missing device query is no failure
    // here: it only costs the fallback to EGL devices.
    api.get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        api.get_proc_address("eglGetPlatformDisplayEXT"));
    api.query_devices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(api.get_proc_address("eglQueryDevicesEXT"));
    return api.get_platform_display && find_symbol(api.library, "eglQueryString", &api.query_string)
        && find_symbol(api.library, "eglInitialize", &api.initialize)
        && find_symbol(api.library, "eglTerminate", &api.terminate)
        && find_symbol(api.library, "eglBindAPI", &api.bind_api)
        && find_symbol(api.library, "eglChooseConfig", &api.choose_config)
        && find_symbol(api.library, "eglCreatePbufferSurface", &api.create_pbuffer)
        && find_symbol(api.library, "eglCreateContext", &api.create_context)
        && find_symbol(api.library, "eglMakeCurrent", &api.make_current)
        && find_symbol(api.library, "eglQuerySurface", &api.query_surface)
        && find_symbol(api.library, "eglDestroySurface", &api.destroy_surface)
        && find_symbol(api.library, "eglDestroyContext", &api.destroy_context);
}

// Finds the name as a whole word of a space-separated list. A bare strstr would take
// "EGL_EXT_device" for present in "EGL_EXT_device_base"; here the '_' after the match refuses it
// and the search goes on behind it. A null list holds nothing.
bool has_extension(const char *extensions, const char *name)
{
    const size_t length = std::strlen(name);
    for (const char *at = extensions; at && (at = std::strstr(at, name)); at += length)
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

// An initialised display on the surfaceless platform, else on the first
// EGL device that initialises.
EGLDisplay open_egl_display()
{
    EGL_API &api = gl.egl;
    // Without a display EGL gives its client extensions, those that tell which platforms can be
    // opened. An EGL that has no such list returns null, which has_extension() takes, and the
    // function then ends with no display.
    const char *extensions = api.query_string(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (has_extension(extensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = api.get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && api.initialize(display, nullptr, nullptr))
            return display;
    }
    if (!api.query_devices || !has_extension(extensions, "EGL_EXT_platform_device"))
        return EGL_NO_DISPLAY;
    // Room for eight devices: the query writes no more than that and sets count to the number
    // written, so the loop stays inside the array.
    EGLDeviceEXT devices[8];
    EGLint count = 0;
    if (!api.query_devices(8, devices, &count))
        return EGL_NO_DISPLAY;
    for (EGLint i = 0; i < count; ++i) {
        EGLDisplay display = api.get_platform_display(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
        if (display != EGL_NO_DISPLAY && api.initialize(display, nullptr, nullptr))
            return display;
    }
    return EGL_NO_DISPLAY;
}

// The last step of each variant. The context must already be current and its frame size checked,
// since success here is what makes fg_opengl_has_context() true.
bool finish_variant(const char *tag, FACE_GL_LOOKUP lookup)
{
    if (!load_face_gl(lookup))
        return fail(tag, "The context lacks an OpenGL 1.1 entry point");
    gl.is_current = true;
    face_gl_log(tag, "OpenGL successfully initialized!");
    return true;
}

} // namespace

bool fg_opengl_init_osmesa()
{
    // Declared first so that it is destroyed last: the library's opening, the context and the
    // entry points' loading all fall within it.
    const FACE_GL_DRIVER_SCOPE driver_set_up;
    constexpr const char *TAG = "fg_opengl_init_osmesa";
    if (!load_osmesa())
        return fail(TAG, "The OSMesa library could not be opened");
    // A depth buffer of 16 bits, no stencil or accumulation buffer, and no context to share
    // textures with.
    gl.osmesa_context = gl.osmesa.create_context(OSMESA_RGBA, 16, 0, 0, nullptr);
    if (!gl.osmesa_context)
        return fail(TAG, "OSMesaCreateContextExt failed");
    face_gl_log(TAG, "OSMesaCreateContextExt succeeded");
    // 360 * 540 * 4 = 777,600 bytes, four a pixel. It must have its full size before
    // OSMesaMakeCurrent, which is handed the address.
    gl.osmesa_buffer.assign(static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT * 4, 0);
    if (!gl.osmesa.make_current(gl.osmesa_context, gl.osmesa_buffer.data(), GL_UNSIGNED_BYTE, FACE_FRAME_WIDTH,
                                FACE_FRAME_HEIGHT))
        return fail(TAG, "OSMesaMakeCurrent failed");
    face_gl_log(TAG, "OSMesaMakeCurrent succeeded");
    GLint width = 0, height = 0;
    gl.osmesa.get_integer(OSMESA_WIDTH, &width);
    gl.osmesa.get_integer(OSMESA_HEIGHT, &height);
    return frame_size_is_right(TAG, width, height) && finish_variant(TAG, osmesa_lookup);
}

bool fg_opengl_init_egl_pbuffer()
{
    const FACE_GL_DRIVER_SCOPE driver_set_up;
    constexpr const char *TAG = "fg_opengl_init_pbuffer";
    if (!load_egl())
        return fail(TAG, "The EGL library or its platform extension could not be found");
    EGL_API &api = gl.egl;
    gl.egl_display = open_egl_display();
    if (gl.egl_display == EGL_NO_DISPLAY)
        return fail(TAG, "No surfaceless or device EGL display could be initialised");
    face_gl_log(TAG, "eglInitialize succeeded");
    // EGL's current API starts as OpenGL ES, and eglCreateContext makes a context of the current
    // one, so this has to come before it.
    if (!api.bind_api(EGL_OPENGL_API))
        return fail(TAG, "eglBindAPI(EGL_OPENGL_API) failed");
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                        EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 16,
                                        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // A search that matches nothing still succeeds, with a count of 0, so both are tested.
    if (!api.choose_config(gl.egl_display, config_attributes, &config, 1, &count) || count == 0)
        return fail(TAG, "Could not find an acceptable pixel format!");
    face_gl_log(TAG, "Found an acceptable pixel format");
    // EGL_LARGEST_PBUFFER lets the driver give a smaller buffer where it cannot give the whole
    // one, in place of failing; the size is therefore queried below once the context is current.
    const EGLint surface_attributes[] = {EGL_WIDTH, FACE_FRAME_WIDTH, EGL_HEIGHT, FACE_FRAME_HEIGHT,
                                         EGL_LARGEST_PBUFFER, EGL_TRUE, EGL_NONE};
    gl.egl_surface = api.create_pbuffer(gl.egl_display, config, surface_attributes);
    if (gl.egl_surface == EGL_NO_SURFACE)
        return fail(TAG, "Could not create the p-buffer");
    face_gl_log(TAG, "eglCreatePbufferSurface succeeded");
    gl.egl_context = api.create_context(gl.egl_display, config, EGL_NO_CONTEXT, nullptr);
    if (gl.egl_context == EGL_NO_CONTEXT)
        return fail(TAG, "Could not create the p-buffer's context");
    if (!api.make_current(gl.egl_display, gl.egl_surface, gl.egl_surface, gl.egl_context))
        return fail(TAG, "Could not make the p-buffer's context current!");
    face_gl_log(TAG, "eglMakeCurrent succeeded");
    EGLint width = 0, height = 0;
    api.query_surface(gl.egl_display, gl.egl_surface, EGL_WIDTH, &width);
    api.query_surface(gl.egl_display, gl.egl_surface, EGL_HEIGHT, &height);
    return frame_size_is_right(TAG, width, height) && finish_variant(TAG, egl_lookup);
}

bool fg_opengl_init_hidden_window()
{
    const FACE_GL_DRIVER_SCOPE driver_set_up;
    constexpr const char *TAG = "fg_opengl_init_hidden_window";
    std::string error;
    gl.hidden_window = open_hidden_gl_window(FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT, &error);
    if (!gl.hidden_window)
        return fail(TAG, error);
    int width = 0, height = 0;
    // The drawable is measured in pixels, which on a scaled display can differ from the window
    // size asked for.
    hidden_gl_window_drawable_size(gl.hidden_window, &width, &height);
    return frame_size_is_right(TAG, width, height) && finish_variant(TAG, hidden_gl_window_proc_address);
}

// No driver scope is held, as no GL driver is loaded, and no size is checked: software_gl_open()
// allocates the frame from the same two constants.
bool fg_opengl_init_software()
{
    constexpr const char *TAG = "fg_opengl_init_software";
    FACE_GL_LOOKUP lookup = nullptr;
    if (!software_gl_open(&lookup))
        return fail(TAG, "The frame could not be made");
    if (!finish_variant(TAG, lookup))
        return false;
    // These two are no OpenGL 1.1 calls and software_lookup() has no names for them, so they are
    // set by hand. A lent texture is sampled from the caller's own bytes, which must outlive its
    // use.
    face_gl.TexImage2DLent = software_gl_lend_texture;
    face_gl.MeshPolygons = software_gl_mesh_polygons;
    return true;
}

// Success narrows the mode for later calls: if it was 0, OSMesa failed and EGL worked, it becomes
// 2, and an init after a shutdown tries EGL only. When all fail the mode is unchanged. The
// software variant is never a fallback: it runs only when asked for by 4 or by
// fg_opengl_without_display.
bool fg_opengl_init()
{
    auto variant = [](int number) {
        switch (number) {
        case FACE_GL_OSMESA: return fg_opengl_init_osmesa();
        case FACE_GL_EGL_PBUFFER: return fg_opengl_init_egl_pbuffer();
        case FACE_GL_SOFTWARE: return fg_opengl_init_software();
        default: return fg_opengl_init_hidden_window();
        }
    };
    std::vector<int> order;
    if (fg_opengl_without_display)
        order = {FACE_GL_SOFTWARE};
    else if (fg_opengl_mode >= FACE_GL_OSMESA && fg_opengl_mode <= FACE_GL_SOFTWARE)
        order = {fg_opengl_mode};
    else
        order = {FACE_GL_OSMESA, FACE_GL_EGL_PBUFFER, FACE_GL_HIDDEN_WINDOW};
    for (size_t i = 0; i < order.size(); ++i) {
        if (variant(order[i])) {
            fg_opengl_mode = order[i];
            return true;
        }
        // The next attempt starts clean; the last one's remains wait for
        // the caller's shutdown.
        if (i + 1 < order.size())
            fg_opengl_shutdown();
    }
    return false;
}

bool fg_opengl_shutdown()
{
    // The entry points go first, before the contexts they belong to.
    clear_face_gl();
    gl.is_current = false;
    ++context_serial;
    if (gl.osmesa_context) {
        // The context is destroyed before its buffer is emptied, since it draws into that memory.
        gl.osmesa.destroy_context(gl.osmesa_context);
        gl.osmesa_context = nullptr;
        gl.osmesa_buffer.clear();
        face_gl_log(SHUTDOWN_TAG, "OSMesa context found, OSMesaDestroyContext done");
    }
    EGL_API &api = gl.egl;
    // EGL puts off destroying a context or surface that is still current, so both are let go
    // first. A display exists only after load_egl() succeeded, so the pointers used here are set.
    if (gl.egl_display != EGL_NO_DISPLAY)
        api.make_current(gl.egl_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (gl.egl_context != EGL_NO_CONTEXT) {
        api.destroy_context(gl.egl_display, gl.egl_context);
        gl.egl_context = EGL_NO_CONTEXT;
        face_gl_log(SHUTDOWN_TAG, "p-buffer context found, eglDestroyContext done");
    }
    if (gl.egl_surface != EGL_NO_SURFACE) {
        api.destroy_surface(gl.egl_display, gl.egl_surface);
        gl.egl_surface = EGL_NO_SURFACE;
        face_gl_log(SHUTDOWN_TAG, "p-buffer found, eglDestroySurface done");
    }
    if (gl.egl_display != EGL_NO_DISPLAY) {
        // Terminating comes last of the EGL steps: the destroy calls above need a display that is
        // still initialised.
        api.terminate(gl.egl_display);
        gl.egl_display = EGL_NO_DISPLAY;
        face_gl_log(SHUTDOWN_TAG, "EGL display found, eglTerminate done");
    }
    if (software_gl_is_open()) {
        software_gl_close();
        face_gl_log(SHUTDOWN_TAG, "software frame found, released");
    }
    if (gl.hidden_window) {
        close_hidden_gl_window(gl.hidden_window);
        gl.hidden_window = nullptr;
        face_gl_log(SHUTDOWN_TAG, "hidden window exists, closed");
    }
    return true;
}

#ifdef KVRN_LEAK_CHECKS
// LeakSanitizer counts these calls per thread, so scopes may nest, and checking resumes when the
// outermost ends. Each scope must end on the thread it began on.
FACE_GL_DRIVER_SCOPE::FACE_GL_DRIVER_SCOPE()
{
    __lsan_disable();
}

FACE_GL_DRIVER_SCOPE::~FACE_GL_DRIVER_SCOPE()
{
    __lsan_enable();
}
#else
// Defined here even when empty, so that the header stays the same in every build and its users
// need not know of KVRN_LEAK_CHECKS.
FACE_GL_DRIVER_SCOPE::FACE_GL_DRIVER_SCOPE() = default;
FACE_GL_DRIVER_SCOPE::~FACE_GL_DRIVER_SCOPE() = default;
#endif

bool fg_opengl_has_context()
{
    return gl.is_current;
}
