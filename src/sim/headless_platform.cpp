#include "sim/headless_platform.h"

#include <system_error>

#include "sound/wave.h"

namespace snakes::sim {

void HeadlessSound::playSync(const std::filesystem::path& wave) {
    if (record) played.push_back(wave);
    auto info = readWaveInfo(wave);
    clock_.pause(info ? info->durationMs() : kDefaultCueMs);
}

bool HeadlessDesktop::folderExists(const std::filesystem::path& folder) const {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

std::filesystem::path runningExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

}  // namespace snakes::sim
