#include "engine/platform/driver_leaks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The libraries of Mesa and of the dispatch in front of it.
constexpr std::string_view kDriverParts[] = {"/dri/", "libgallium", "_mesa", "libglapi", "libLLVM"};

bool isDriver(std::string_view path) {
    for (const std::string_view part : kDriverParts) {
        if (path.find(part) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:/dri/\nleak:libgallium\nleak:_mesa\nleak:libglapi\nleak:libLLVM\n";
}

namespace engine {

void keepGraphicsDriverLoaded() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && isDriver(info->dlpi_name)) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &paths);
    // Loading again what is loaded only marks it to stay.
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace engine

#else

namespace engine {

void keepGraphicsDriverLoaded() {}

}  // namespace engine

#endif
