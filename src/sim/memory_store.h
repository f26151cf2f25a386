// A settings store held in memory, for the simulator and for tests.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "ports.h"

namespace snakes {

class MemoryStore final : public SettingsStore {
public:
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) override {
        ++reads_;
        auto it = values_.find({app, section, key});
        return it == values_.end() ? fallback : it->second;
    }
    bool save(const std::string& app, const std::string& section, const std::string& key,
              const std::string& value) override {
        ++writes_;
        if (failWrites_) return false;
        values_[{app, section, key}] = value;
        return true;
    }

    // One change: every value, or none when writes fail.
    bool saveAll(const std::string& app, const std::string& section, const Values& values) override {
        ++writes_;
        if (failWrites_) return false;
        for (const auto& [key, text] : values) values_[{app, section, key}] = text;
        return true;
    }

    using Key = std::tuple<std::string, std::string, std::string>;
    const std::map<Key, std::string>& values() const { return values_; }
    int reads() const { return reads_; }
    int writes() const { return writes_; }
    void failWrites(bool fail) { failWrites_ = fail; }

private:
    std::map<Key, std::string> values_;
    int reads_ = 0;
    int writes_ = 0;
    bool failWrites_ = false;
};

}  // namespace snakes
