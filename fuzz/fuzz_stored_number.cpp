// Stored numbers: any text a settings file may hold, for every key.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/memory_store.h"
#include "settings/settings.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // A number that reads back is the same number when written and read again.
    if (const auto n = snakes::parseStoredNumber(text)) {
        check(snakes::parseStoredNumber(std::to_string(*n)) == n);
    }

    // Every key holding the text loads without fault, and saving and loading
    // again changes nothing.
    snakes::MemoryStore store;
    for (const auto& k : snakes::kSettingKeys)
        store.save("fuzz.scr", std::string(snakes::kSettingsSection), std::string(k.key), text);
    snakes::Settings loaded;
    snakes::loadSettings(store, "fuzz.scr", loaded);
    snakes::MemoryStore again;
    check(snakes::saveSettings(again, "fuzz.scr", loaded));
    snakes::Settings reloaded;
    snakes::loadSettings(again, "fuzz.scr", reloaded);
    check(reloaded == loaded);
    return 0;
}
