// platform_info.cpp - the machine's description from Linux sources, and the
// display names of its codes.
#include "platform/platform_info.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Describes the machine by asking the C library and reading files under /proc and /sys, and turns
// the resulting numeric codes into display names. gather_system_info empties the caller's record
// and then fills it section by section, using the small helpers above it for sizes, processor
// speeds and the network address. Sources that fail leave a default or a fallback value rather
// than stopping the fill, so the function reports no error. The name functions are independent of
// the record and only search constant tables. The global defined here holds the application's own
// settings and takes no part in the gathering.
APP_DESCRIPTION app_description;

namespace {

struct CODE_NAME {
    int code;
    const char *name;
};

// Covers many more systems than gather_system_info reports, which is only the first two codes. The
// numbers are hexadecimal and not contiguous: 0x2109 is followed by 0x2110.
const CODE_NAME OS_VERSION_NAMES[] = {
    {0x100, "32 Bit Linux"}, {0x101, "64 Bit Linux"},
    {0x1100, "Mac OS X 10.0 (Cheetah)"}, {0x1101, "Mac OS X 10.1 (Puma)"},
    {0x1102, "Mac OS X 10.2 (Jaguar)"}, {0x1103, "Mac OS X 10.3 (Panther)"},
    {0x1104, "Mac OS X 10.4 (Tiger)"}, {0x1105, "Mac OS X 10.5 (Leopard)"},
    {0x1106, "Unknown Mac OS X"},
    {0x2100, "Windows NT3.5"}, {0x2101, "Windows NT4"}, {0x2102, "Windows 95"},
    {0x2103, "Windows 98"}, {0x2104, "Windows ME"}, {0x2105, "Windows 2000"},
    {0x2106, "Windows XP"}, {0x2107, "Windows Server2003"}, {0x2108, "Windows Vista"},
    {0x2109, "Windows Server2008"}, {0x2110, "Windows 7"}, {0x2999, "Unknown Windows"},
    {0x8100, "F100"}, {0x8101, "F200"}, {0x8200, "Windows Mob"},
    {0x8300, "Generic"}, {0x8400, "Generic"},
    {0x8500, "Unknown iPhone"}, {0x8501, "iPhone Simulator"}, {0x8502, "1st Gen iPod"},
    {0x8503, "2nd Gen iPod"}, {0x8504, "Original iPhone"}, {0x8505, "3G iPhone"},
    {0x8506, "3GS iPhone"}, {0x8507, "3rd Gen iPod"}, {0x8508, "iPhone 4"},
    {0x8509, "iPad"}, {0x850A, "4th Gen iPod"}, {0x850B, "Verizon iPhone 4"},
    {0x850C, "iPhone 4S"}, {0x850D, "iPad 3G"}, {0x850E, "iPhone Simulator"},
    {0x8510, "iPad 2"}, {0x8600, "Pandora Rev1 Zaxxon"}, {0x8700, "Andriod"},
};

const CODE_NAME OS_TYPE_NAMES[] = {
    {OS_TYPE_INTEL_LINUX, "Intel Linux"}, {OS_TYPE_MAC_OS_X, "Mac OS X"},
    {OS_TYPE_WINDOWS, "Microsoft Windows"}, {OS_TYPE_GP2X_LINUX, "GP2X Linux"},
    {OS_TYPE_ARM_WINDOWS_MOBILE, "ARM Windows Mobile"}, {OS_TYPE_PSP, "PSP OS"},
    {OS_TYPE_NINTENDO_DS, "NintendoDS OS"}, {OS_TYPE_IPHONE, "iPhone OS"},
    {OS_TYPE_PANDORA_LINUX, "Pandora Linux"}, {OS_TYPE_ANDROID, "Android"},
};

const CODE_NAME CPU_TYPE_NAMES[] = {
    {CPU_TYPE_AMD, "AMD"}, {CPU_TYPE_INTEL, "Intel"}, {CPU_TYPE_POWERPC, "PowerPC"},
    {CPU_TYPE_ARM, "ARM"}, {CPU_TYPE_ARMV7, "ARMv7"},
};

// Taking the array by reference lets the compiler supply its length, so a table can grow without a
// separate count. The result points at a string literal, or at the caller's own fallback, and must
// not be freed.
template <size_t N>
const char *find_name(const CODE_NAME (&table)[N], int code, const char *missing)
{
    for (const CODE_NAME &entry : table)
        if (entry.code == code)
            return entry.name;
    return missing;
}

// Rounds down and caps at the largest int32_t: 1,572,864 bytes give 1, and anything too large for
// the field gives 0x7FFFFFFF instead of a negative number.
int32_t megabytes(unsigned long long bytes)
{
    const unsigned long long mb = bytes >> 20;
    return mb > 0x7FFFFFFFull ? 0x7FFFFFFF : int32_t(mb);
}

// MemAvailable from /proc/meminfo; -1 when it cannot be read.
int32_t available_megabytes()
{
    FILE *file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return -1;
    char text[4096];
    // One byte is held back for the terminator, which the parser needs because it works on a C
    // string.
    const size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[length] = 0;
    return available_megabytes_of_meminfo(text);
}

void copy_info_text(char *out, size_t size, const char *text)
{
    std::snprintf(out, size, "%s", text ? text : "");
}

// Decided when the program is built, from the target's macros; the processor is not queried at run
// time.
int32_t cpu_type_of_build()
{
#if defined(__x86_64__) || defined(__i386__)
    return CPU_TYPE_INTEL;
#elif defined(__powerpc__) || defined(__powerpc64__)
    return CPU_TYPE_POWERPC;
#elif defined(__ARM_ARCH_7A__)
    // Tested before the general ARM case, since an ARMv7 compiler defines __arm__ too and would
    // otherwise be caught there.
    return CPU_TYPE_ARMV7;
#elif defined(__arm__) || defined(__aarch64__)
    return CPU_TYPE_ARM;
#else
    return CPU_TYPE_UNKNOWN;
#endif
}

// The highest frequency the kernel reports for one processor, in MHz.
int32_t cpu_speed_mhz(int cpu)
{
    char path[128];
    std::snprintf(path, sizeof path, "/sys/devices/system/cpu/cpu%d/cpufreq/cpuinfo_max_freq", cpu);
    FILE *file = std::fopen(path, "r");
    if (!file)
        return 0;
    long long khz = 0;
    const bool read = std::fscanf(file, "%lld", &khz) == 1;
    std::fclose(file);
    // The kernel file is in kHz, so 3600000 becomes 3600. Zero stands for unknown, and it is also
    // what marks a slot for fill_speeds_from_cpuinfo to fill.
    return read && khz > 0 ? int32_t(khz / 1000) : 0;
}

// The "cpu MHz" lines of /proc/cpuinfo, for kernels without cpufreq.
void fill_speeds_from_cpuinfo(int32_t *speeds, int count)
{
    FILE *file = std::fopen("/proc/cpuinfo", "r");
    if (!file)
        return;
    char line[512];
    int cpu = 0;
    // The count is tested first, so a file listing more processors than the array holds cannot
    // write past its end.
    while (cpu < count && std::fgets(line, sizeof line, file)) {
        double mhz = 0;
        if (std::strncmp(line, "cpu MHz", 7) == 0) {
            const char *colon = std::strchr(line, ':');
            if (colon && std::sscanf(colon + 1, "%lf", &mhz) == 1) {
                // A speed already found through cpufreq is kept. The index still moves on for that
                // line, so later lines stay matched to their own slots.
                if (speeds[cpu] == 0)
                    speeds[cpu] = int32_t(mhz);
                ++cpu;
            }
        }
    }
    std::fclose(file);
}

void fill_address(PLATFORM_INFO *info)
{
    // Written first so that the loopback address remains when the interface list cannot be read or
    // holds no other IPv4 address.
    copy_info_text(info->ip_address, sizeof info->ip_address, "127.0.0.1");
    ifaddrs *addresses = nullptr;
    if (getifaddrs(&addresses) != 0)
        return;
    for (ifaddrs *at = addresses; at; at = at->ifa_next) {
        // getifaddrs may list an interface with no address at all, so the pointer is tested before
        // the family is read.
        if (!at->ifa_addr || at->ifa_addr->sa_family != AF_INET)
            continue;
        const sockaddr_in *address = reinterpret_cast<const sockaddr_in *>(at->ifa_addr);
        if (ntohl(address->sin_addr.s_addr) >> 24 == 127)
            continue;
        inet_ntop(AF_INET, &address->sin_addr, info->ip_address, sizeof info->ip_address);
        // The first match in list order wins. Leaving by break rather than return lets the list be
        // freed below.
        break;
    }
    freeifaddrs(addresses);
}

}  // namespace

const char *platform_drive_path(int index)
{
    return index == 0 ? "/" : "";
}

// Only the arrays go; cpu_count and drive_count keep their values, so they must not be used to
// index the arrays afterwards.
void release_platform_info(PLATFORM_INFO *info)
{
    info->os_build.reset();
    info->cpu_speeds.reset();
    info->drive_free_space.reset();
}

void gather_system_info(PLATFORM_INFO *info)
{
    // The assignment that follows puts the plain fields back to their defaults, so those not set
    // below, such as mouse_buttons and multiple_windows, read 0 even when a record is reused.
    release_platform_info(info);
    *info = PLATFORM_INFO();

    info->os_type = OS_TYPE_INTEL_LINUX;
    info->os_version = sizeof(void *) == 8 ? OS_VERSION_LINUX_64 : OS_VERSION_LINUX_32;
    utsname names{};
    if (uname(&names) == 0) {
        // The two extra bytes are the space between the parts and the terminator.
        const size_t size = std::strlen(names.release) + std::strlen(names.version) + 2;
        info->os_build = std::make_unique<char[]>(size);
        std::snprintf(info->os_build.get(), size, "%s %s", names.release, names.version);
    }
    info->desktop_icons = 1;
    info->desktop_menu = 1;

    // Zero-filled and passed one byte short, so the name is terminated even if gethostname cuts
    // it.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        copy_info_text(info->host_name, sizeof info->host_name, host);
        copy_info_text(info->computer_name, sizeof info->computer_name, host);
        // The computer name stops at the first dot while host_name keeps the domain: "pc1.lan"
        // gives "pc1" and "pc1.lan".
        if (char *dot = std::strchr(info->computer_name, '.'))
            *dot = 0;
    }
    if (!info->computer_name[0])
        copy_info_text(info->computer_name, sizeof info->computer_name, names.nodename);

    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 on failure, which becomes one processor; the upper limit bounds the array
    // and the number of files opened below.
    info->cpu_count = processors > 0 ? int32_t(processors < 4096 ? processors : 4096) : 1;
    info->cpu_type = cpu_type_of_build();
    info->cpu_speeds = std::make_unique<int32_t[]>(size_t(info->cpu_count));
    for (int cpu = 0; cpu < info->cpu_count; ++cpu)
        info->cpu_speeds[size_t(cpu)] = cpu_speed_mhz(cpu);
    // Runs after the cpufreq pass because it fills only the entries still at 0.
    fill_speeds_from_cpuinfo(info->cpu_speeds.get(), info->cpu_count);

    const uint16_t probe = 1;
    // Looks at the lowest-addressed byte of the value 1: it holds the 1 on a little-endian
    // machine, giving 0, and otherwise 0, giving 1.
    info->byte_order = *reinterpret_cast<const uint8_t *>(&probe) == 1 ? 0 : 1;

    struct sysinfo memory {};
    if (sysinfo(&memory) == 0) {
        // The sysinfo figures count units of mem_unit bytes, so each is multiplied before
        // conversion; a unit of 0 is taken as single bytes.
        const unsigned long long unit = memory.mem_unit ? memory.mem_unit : 1;
        info->physical_memory = megabytes(memory.totalram * unit);
        info->virtual_memory = megabytes((memory.totalram + memory.totalswap) * unit);
        // Free RAM alone leaves out the page cache the kernel gives back at
        // once: a machine with gigabytes to spare would show a few hundred.
        const int32_t available = available_megabytes();
        // Both branches yield bytes, so free swap can be added before the one conversion. Only a
        // negative result selects the fallback; 0 available megabytes is accepted as a real
        // reading.
        const unsigned long long free_bytes =
            available >= 0 ? (unsigned long long)available << 20 : memory.freeram * unit;
        info->free_physical_memory = megabytes(free_bytes);
        info->free_virtual_memory = megabytes(free_bytes + memory.freeswap * unit);
    }
    info->system_folders = 1;

    info->drive_count = 1;
    info->drive_free_space = std::make_unique<int32_t[]>(1);
    struct statvfs disk {};
    // Widened before multiplying so the product is computed in 64 bits: 2,621,440 blocks of 4096
    // bytes give 10240. If the call fails, the zero from make_unique stays.
    if (statvfs(platform_drive_path(0), &disk) == 0)
        info->drive_free_space[0] = megabytes((unsigned long long)disk.f_bavail * disk.f_frsize);

    info->full_screen = 1;
    info->windowed = 1;
    info->optional_window_borders = 1;
    info->window_positioning = 1;
    fill_address(info);
    info->hardware_keyboard = 1;
    info->mouse = 1;
    info->joystick = 1;
    // Checks only that a device node exists, not that it can be opened.
    info->joystick1 = (access("/dev/input/js0", F_OK) == 0 || access("/dev/input/js1", F_OK) == 0) ? 1 : 0;
}

int32_t available_megabytes_of_meminfo(const char *meminfo_text)
{
    for (const char *line = meminfo_text; line && *line;) {
        // Compared at the start of a line only, so the same words further along a line do not
        // count.
        if (std::strncmp(line, "MemAvailable:", 13) == 0) {
            const char *digits = line + 13;
            while (*digits == ' ' || *digits == '\t')
                ++digits;
            // strtoull would accept a sign, and would return 0 for a missing number; this test
            // turns both into -1.
            if (*digits < '0' || *digits > '9')
                return -1;
            errno = 0;
            const unsigned long long kilobytes = std::strtoull(digits, nullptr, 10);
            if (errno == ERANGE)
                return 0x7FFFFFFF;
            // The figure is in kilobytes, so 16384000 becomes 16000. A value whose shift would
            // overflow 64 bits is replaced by the maximum, which megabytes then caps.
            return megabytes(kilobytes > (~0ull >> 10) ? ~0ull : kilobytes << 10);
        }
        line = std::strchr(line, '\n');
        if (line)
            ++line;
    }
    return -1;
}

const char *os_type_name(int code)
{
    return find_name(OS_TYPE_NAMES, code, "Unknown OS type");
}

const char *os_version_name(int code)
{
    return find_name(OS_VERSION_NAMES, code, "Unknown OS version");
}

// CPU_TYPE_UNKNOWN has no table entry, so it gets its text from the fallback.
const char *cpu_type_name(int code)
{
    return find_name(CPU_TYPE_NAMES, code, "Unknown CPU type");
}
