#include "httpclient/HttpModule.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstring>

#include <atomic>
#include <mutex>

#include "base/SFTraceLog.h"

namespace {

const char kModuleFile[] = "libquillon_http.so";

std::atomic<const HttpModule*> g_module{nullptr};

std::string LoaderError(const std::string& fallback)
{
    const char* error = dlerror();
    return error ? std::string(error) : fallback;
}

// The folder of the trace log library, which lies in the program's folder: a
// program built elsewhere (a test) finds the modules there.
std::string LogLibraryFolder()
{
    std::string folder;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const char* name = info->dlpi_name;
            const char* slash = name ? std::strrchr(name, '/') : nullptr;
            if (!slash || std::strcmp(slash, "/libLog.so") != 0) return 0;
            *static_cast<std::string*>(data) = std::string(name, static_cast<std::size_t>(slash - name + 1));
            return 1;
        },
        &folder);
    return folder;
}

}  // namespace

void* OpenModuleBesideProgram(const char* file, std::string* why)
{
    std::string reason;
    std::string folders[2];
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        const std::string path(self, static_cast<std::size_t>(n));
        folders[0] = path.substr(0, path.rfind('/') + 1);
    }
    folders[1] = LogLibraryFolder();
    for (const std::string& folder : folders) {
        if (folder.empty() || (&folder != folders && folder == folders[0])) continue;
        const std::string path = folder + file;
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
        if (reason.empty() || access(path.c_str(), F_OK) == 0) reason = LoaderError(path + ": cannot be loaded");
    }
    // Wherever the loader looks (a program that links the module itself).
    if (void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL)) return handle;
    if (reason.empty()) reason = LoaderError(std::string(file) + ": cannot be loaded");
    if (why) *why = reason;
    return nullptr;
}

const HttpModule* LoadHttpModule(std::string* why)
{
    static std::mutex mutex;
    static std::string failure;
    if (const HttpModule* module = g_module.load(std::memory_order_acquire)) return module;
    std::lock_guard<std::mutex> lock(mutex);
    if (const HttpModule* module = g_module.load(std::memory_order_acquire)) return module;
    if (failure.empty()) {
        std::string reason;
        const HttpModule* module = nullptr;
        if (void* handle = OpenModuleBesideProgram(kModuleFile, &reason)) {
            auto open = reinterpret_cast<HttpOpenFunction>(dlsym(handle, QUILLON_HTTP_ENTRY));
            if (open) module = open();
            if (!module) reason = std::string(kModuleFile) + ": no " QUILLON_HTTP_ENTRY " entry";
        }
        if (module) {
            g_module.store(module, std::memory_order_release);
            return module;
        }
        // Tried once: later requests fail the same way without a new search.
        failure = "HTTP support is not available (" + reason + ")";
        SF_TRACE_LOG(2, "HttpClient: %s", failure.c_str());
    }
    if (why) *why = failure;
    return nullptr;
}
