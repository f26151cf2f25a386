// The registry as the saver uses it: one value read the classic way
// (RegOpenKeyA, RegQueryValueExA, RegCloseKey) for the desktop's password
// setting, and the per-user settings store under
// HKEY_CURRENT_USER\Software\<application>\<section> as REG_SZ texts.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ports.h"

namespace snakes::win32 {

// Reads root\subKey, valueName the classic way and turns what the query gave
// into text by the core's rule ("Not Found" when it cannot be read).
std::string readRegistryValue(HKEY root, const std::string& subKey, const std::string& valueName);

class RegistryStore final : public SettingsStore {
public:
    // Keys live under root\Software (HKEY_CURRENT_USER unless a test says
    // otherwise).
    explicit RegistryStore(HKEY root = HKEY_CURRENT_USER) : root_(root) {}
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) override;
    bool save(const std::string& app, const std::string& section, const std::string& key,
              const std::string& value) override;

private:
    HKEY root_;
};

}  // namespace snakes::win32
