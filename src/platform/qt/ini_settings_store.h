// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store as one INI file per user (QSettings): Bouncelot3.ini in
// $XDG_CONFIG_HOME/Bouncelot3/ (~/.config when unset) or in a folder given.

#include <QString>

#include "platform/core/settings_store.h"

namespace platform {

class IniSettingsStore : public SettingsStore {
public:
    // dossier: the folder of the file; empty for the user's own.
    explicit IniSettingsStore(const std::string& dossier = {});

    std::optional<std::string> read(const std::string& key, const std::string& name) override;
    bool write(const std::string& key, const std::string& name, const std::string& value) override;
    // Creates the folder if needed and tries a file in it.
    bool writable() override;
    std::string location() const override;

    const QString& fileName() const { return fichier_; }

    // The value name as it reaches QSettings: letters, digits, spaces, '.' and
    // '-' as they are, every other byte (and '_') as "_XX" in hexadecimal, so
    // no name can open a group, a sub-key or another file.
    static QString encodedName(const std::string& name);

    // The largest file read: a saved game takes 3.5 kB, so this holds hundreds.
    static constexpr qint64 kTailleMax = 1 << 20;

private:
    bool tropGrand() const;
    QString cle(const std::string& key, const std::string& name) const;

    QString fichier_;
};

}  // namespace platform
