// platform_info.h - the application's self-description and the record that
// describes the machine the program runs on.
#pragma once

#include <cstdint>
#include <memory>

// What the application says of itself; it fills the process-wide
// app_description before the entry runs. Only the name, the bit width and
// the icon id change what the platform does; "--vond-info" prints the rest.
struct APP_DESCRIPTION {
    const char *application_name = "Korvenfield Baseball";
    int bit_width = int(sizeof(void *) * 8);
    bool exit_message = false;
    bool linux_icon_custom = true;
    int psp_splash_time = 1000;
    bool psp_splash_images = false;
    bool psp_flash_leds = false;
    int gp2x_joystick = 0;
    int gp2x_mouse_rate = 30;
    int gp2x_display_type = 0;
    int windows_icon_id = 100;
    bool nds_console = false;
    bool nds_memory_check = false;
    bool nds_rotated = false;
    bool macos_show_about = true;
    bool macos_show_preferences = false;
    int touch_mode = 2;   // 0 mouse only, 1 four cursor keys, 2 two cursor keys
    int touch_decision_delay = 200;
    int touch_drag_delay = 250;
    int touch_mouse_wheel_step = 6;
    bool touch_gesture_area_set = false;
};

extern APP_DESCRIPTION app_description;

// Operating system type codes.
constexpr uint8_t OS_TYPE_INTEL_LINUX = 1;
constexpr uint8_t OS_TYPE_MAC_OS_X = 17;
constexpr uint8_t OS_TYPE_WINDOWS = 33;
constexpr uint8_t OS_TYPE_GP2X_LINUX = 129;
constexpr uint8_t OS_TYPE_ARM_WINDOWS_MOBILE = 130;
constexpr uint8_t OS_TYPE_PSP = 131;
constexpr uint8_t OS_TYPE_NINTENDO_DS = 132;
constexpr uint8_t OS_TYPE_IPHONE = 133;
constexpr uint8_t OS_TYPE_PANDORA_LINUX = 134;
constexpr uint8_t OS_TYPE_ANDROID = 135;

constexpr int32_t OS_VERSION_LINUX_32 = 0x100;
constexpr int32_t OS_VERSION_LINUX_64 = 0x101;

constexpr int32_t CPU_TYPE_UNKNOWN = 0;
constexpr int32_t CPU_TYPE_AMD = 1;
constexpr int32_t CPU_TYPE_INTEL = 2;
constexpr int32_t CPU_TYPE_POWERPC = 3;
constexpr int32_t CPU_TYPE_ARM = 4;
constexpr int32_t CPU_TYPE_ARMV7 = 5;

// The machine, as gather_system_info finds it. Sizes are megabytes. The
// three arrays belong to the record; release_platform_info frees them.
struct PLATFORM_INFO {
    uint8_t os_type = 0;
    int32_t os_version = 0;
    std::unique_ptr<char[]> os_build;   // kernel release and version, or null
    uint8_t desktop_icons = 0;
    uint8_t desktop_menu = 0;
    char computer_name[256] = {};
    int32_t cpu_count = 0;
    int32_t cpu_type = 0;
    std::unique_ptr<int32_t[]> cpu_speeds;   // MHz, one per CPU, 0 when unknown
    uint8_t byte_order = 0;                  // 0 least significant byte first
    int32_t physical_memory = 0;
    int32_t virtual_memory = 0;
    int32_t free_physical_memory = 0;
    int32_t free_virtual_memory = 0;
    uint8_t system_folders = 0;
    int16_t drive_count = 0;
    std::unique_ptr<int32_t[]> drive_free_space;   // one per drive
    uint8_t full_screen = 0;
    uint8_t windowed = 0;
    uint8_t optional_window_borders = 0;
    uint8_t window_positioning = 0;
    char host_name[100] = {};
    char ip_address[20] = {};
    uint8_t hardware_keyboard = 0;
    uint8_t mouse = 0;
    int16_t mouse_buttons = 0;
    uint8_t joystick = 0;
    uint8_t joystick1 = 0;
    uint8_t multiple_windows = 0;
    uint8_t speaking_text = 0;
    uint8_t disable_logout = 0;
};

// The path of drive index (only "/" here).
const char *platform_drive_path(int index);

// Fills the record from the system, first freeing a previous fill's arrays.
void gather_system_info(PLATFORM_INFO *info);

// The "MemAvailable:" figure of a /proc/meminfo text in megabytes (what can
// be had without swapping, page cache included); -1 when the text has none.
int32_t available_megabytes_of_meminfo(const char *meminfo_text);

// Frees the OS build text, the CPU speeds and the drive free space.
void release_platform_info(PLATFORM_INFO *info);

const char *os_type_name(int code);
const char *os_version_name(int code);
const char *cpu_type_name(int code);
