// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop services for headless play and tests: nothing reaches the desktop,
// every call is recorded as an event line that a script or a test reads back.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/desktop.h"
#include "platform/core/gamepads.h"
#include "platform/core/settings_store.h"
#include "platform/core/window_area.h"

namespace platform {

class HeadlessDesktop : public DesktopServices {
public:
    bool windowVisible() const override { return visible_; }
    bool windowActive() const override { return active_ && visible_; }
    void showWindow(bool shown) override;
    void showTaskbarButton(bool shown) override;
    void bringToFront() override;
    void moveWindowBy(int dx, int dy) override;
    void minimiseWindow() override;
    void setHandCursor(bool hand) override;
    bool openUrl(const std::string& url) override;
    bool trayAvailable() const override { return trayAvailable_; }
    void trayAdd(const std::string& tip, int picture) override;
    void trayModify(int picture) override;
    void trayDelete() override;
    void trayPopup() override;
    void setTrayMenu(const std::string& restore, const std::string& settings,
                     const std::string& games, const std::string& quit) override {
        trayMenu_ = restore + " / " + settings + " / " + games + " / " + quit;
    }
    const std::string& trayMenu() const { return trayMenu_; }
    void setLanguage(const std::string& code) override { language_ = code; }
    // The language the game last told the desktop; empty before it did.
    const std::string& language() const { return language_; }
    ModalResult messageBox(const std::string& text) override;
    ModalResult choice(const ChoiceDialog& dialog) override;
    void showHelp(const HelpPage& page) override;
    void showSettings(const SettingsDialog& dialog) override;
    // The settings window open now, or nullptr.
    const SettingsDialog* settings() const { return settings_; }
    void showGames(const GamesDialog& dialog) override;
    // The games window open now, or nullptr.
    const GamesDialog* games() const { return games_; }
    // "Watch" pressed on the open games window's row of this file: the
    // window closes when the game plays, else the reason is shown in a
    // message box. Returns the reason, "" when it plays.
    std::string watchGame(const std::string& file);
    void setWindowSize(int factor) override;
    int windowFactor() const override { return factor_ == 0 ? 1 : factor_; }
    bool windowSizeFits(int factor) const override;
    // The help window last shown.
    const HelpPage& help() const { return help_; }
    void playSound(int code) override;
    SettingsStore& settingsStore() override { return *store_; }
    std::uint16_t systemLanguageId() const override { return langId_; }
    bool mailClientWithoutLineBreaks() const override { return mailProbe_; }

    // Control from the driver and the tests.
    void setActive(bool active) { active_ = active; }
    void setVisible(bool visible) { visible_ = visible; }
    // Run when showWindow brings the window back: a real one would be repainted whole.
    void setOnShown(std::function<void()> f) { onShown_ = std::move(f); }
    void setSystemLanguageId(std::uint16_t id) { langId_ = id; }
    void setMailClientWithoutLineBreaks(bool yes) { mailProbe_ = yes; }
    // A desktop with no program to open addresses: openUrl fails.
    void setUrlOpenerMissing(bool missing) { urlOpenerMissing_ = missing; }
    // The store to use instead of the in-memory one; nullptr goes back to it.
    void setSettingsStore(SettingsStore* store) { store_ = store ? store : &memoryStore_; }
    bool trayShown() const { return trayShown_; }
    // A desktop without a notification area (the tray is there by default).
    void setTrayAvailable(bool available) { trayAvailable_ = available; }
    // The window's top-left on a 1280 x 1024 screen (all of it available); it
    // starts centred, and a move keeps part of it on the screen.
    int windowLeft() const { return left_; }
    int windowTop() const { return top_; }
    bool handCursor() const { return handCursor_; }
    bool modalOpen() const override { return modalDepth_ > 0; }
    bool closeDialog(ModalResult result) override { return answer(result); }
    // The pads: a fake, plugged in and pulled out by the driver and the tests,
    // each noted as an event ("pad connected NAME", "pad disconnected").
    Gamepads* gamepads() override { return &pads_; }
    FakeGamepads& pads() { return pads_; }
    KeyRepeat keyRepeat() const override { return keyRepeat_; }
    void setKeyRepeat(KeyRepeat r) { keyRepeat_ = r; }
    int connectPad(const std::string& name);
    bool disconnectPad(int pad);
    // Closes the innermost open dialog with this result; false when none is open.
    bool answer(ModalResult result);
    // How a modal dialog waits: runs events until done() is true.
    void setModalWait(std::function<void(const std::function<bool()>&)> wait) {
        modalWait_ = std::move(wait);
    }

    // Events since the last call, then forgotten.
    std::vector<std::string> takeEvents();
    const std::vector<std::string>& events() const { return events_; }

private:
    ModalResult runModal();
    void record(std::string line) { events_.push_back(std::move(line)); }

    bool visible_ = false;
    bool active_ = true;
    bool trayShown_ = false;
    bool trayAvailable_ = true;
    bool handCursor_ = false;
    // The screen, all of it available, and the face at 1x.
    static constexpr int kLargeurEcran = 1280, kHauteurEcran = 1024;
    int left_ = (kLargeurEcran - kFaceWidth) / 2;
    int top_ = (kHauteurEcran - kFaceHeight) / 2;
    bool mailProbe_ = false;
    bool urlOpenerMissing_ = false;
    std::uint16_t langId_ = 0x0409;
    int modalDepth_ = 0;
    ModalResult pendingAnswer_ = ModalResult::None;
    std::function<void(const std::function<bool()>&)> modalWait_;
    std::function<void()> onShown_;
    std::vector<std::string> events_;
    std::string trayMenu_;
    std::string language_;
    HelpPage help_;
    const SettingsDialog* settings_ = nullptr;
    const GamesDialog* games_ = nullptr;
    int factor_ = 0;
    FakeGamepads pads_;
    KeyRepeat keyRepeat_;
    MemorySettingsStore memoryStore_;
    SettingsStore* store_ = &memoryStore_;
};

// "ok" -> Ok, ...; None for an unknown name.
ModalResult modalResultFromName(const std::string& name);

}  // namespace platform
