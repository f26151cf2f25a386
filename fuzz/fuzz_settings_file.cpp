// The settings file and desktop.ini as the Linux saver reads them: any
// bytes a file may hold, read with the settings' rules (numbers, the stored
// text's limit) and the password rule, then saved over and read again.
// Input: the file's text; after a zero byte, a creator to save into it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/registry_value.h"
#include "settings/ini_text.h"
#include "settings/settings.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

constexpr std::string_view kPasswordPath = "Control Panel/Desktop/ScreenSaveUsePassword";

// The store over one file's text, as the Linux store reads and writes it.
class TextStore final : public snakes::SettingsStore {
public:
    explicit TextStore(std::string text) : text_(std::move(text)) {}
    std::string get(const std::string&, const std::string& section, const std::string& key,
                    const std::string& fallback) override {
        return snakes::iniValue(text_, section + '/' + key).value_or(fallback);
    }
    bool save(const std::string& app, const std::string& section, const std::string& key,
              const std::string& value) override {
        return saveAll(app, section, {{key, value}});
    }
    bool saveAll(const std::string&, const std::string& section, const Values& values) override {
        text_ = snakes::iniWithValues(text_, section, values);
        return true;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Whether the password rule asks for a password for this file.
bool passwordOn(const std::string& text) {
    const auto value = snakes::iniValue(text, kPasswordPath);
    const double number = snakes::readAsNumber(value.value_or(std::string(snakes::kRegistryNotFound)));
    check(!std::isnan(number));
    return number != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string file(input.substr(0, std::min(zero, snakes::kIniFileLimit)));
    const std::string creator = zero == std::string_view::npos ? "" : std::string(input.substr(zero + 1));

    TextStore store(file);
    snakes::Settings loaded;
    snakes::loadSettings(store, "fuzz.scr", loaded);
    check(snakes::limitStoredText(loaded.creator) == loaded.creator);
    const bool password = passwordOn(file);

    // Saving what was read changes nothing the readers see.
    check(snakes::saveSettings(store, "fuzz.scr", loaded));
    snakes::Settings reloaded;
    snakes::loadSettings(store, "fuzz.scr", reloaded);
    check(reloaded == loaded);
    check(passwordOn(store.text()) == password);

    // Any creator saved reads back as the stored text's rule keeps it.
    snakes::Settings changed = loaded;
    changed.creator = creator;
    check(snakes::saveSettings(store, "fuzz.scr", changed));
    snakes::loadSettings(store, "fuzz.scr", reloaded);
    changed.creator = snakes::limitStoredText(creator);
    check(reloaded == changed);
    check(passwordOn(store.text()) == password);
    return 0;
}
