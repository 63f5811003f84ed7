// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store that stands in for the registry: keys named by
// paths of segments joined with '\', each holding named string values. Texts
// are single-byte strings.

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The value's text; empty when the key or the value does not exist. Reading
    // creates nothing.
    virtual std::optional<std::string> read(const std::string& key, const std::string& name) = 0;
    // Creates the key if needed and the value, or replaces it. A write that fails
    // or is cut short leaves the previous content whole; false when it failed.
    virtual bool write(const std::string& key, const std::string& name,
                       const std::string& value) = 0;
    // Whether a write can succeed at all (the store's folder can be created and
    // written); a store in memory always can.
    virtual bool writable() { return true; }
    // Where the store lives, for the player ("" when nowhere on disk).
    virtual std::string location() const { return {}; }
};

// A store that lives as long as the process: the default of the headless desktop.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<std::string> read(const std::string& key, const std::string& name) override {
        const auto it = values_.find({key, name});
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& key, const std::string& name, const std::string& value) override {
        values_[{key, name}] = value;
        return true;
    }
    std::size_t size() const { return values_.size(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace platform
