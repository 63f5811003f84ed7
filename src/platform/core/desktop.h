// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop services: everything the game asks of the desktop outside its own
// window face. One interface, a Qt backend for the real program and a headless
// backend that records every call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Gamepads;
class SettingsStore;

// Results of modal dialogs, with the values the game's dialogs are written with.
enum class ModalResult {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7
};

// One button of a modal choice dialog.
struct DialogButton {
    std::string caption;  // Windows-1252
    ModalResult result;
    int left = 0;
    int width = 75;
    bool enabled = true;
    // The caption is the standard text of its result ("OK", "Cancel"): a backend
    // that has that text in the game's language shows its own instead.
    bool standard = false;
};

struct ChoiceDialog {
    std::string caption;  // Windows-1252
    std::string message;  // Windows-1252
    std::vector<DialogButton> buttons;
    int width = 0;  // 0: the backend's own
};

// The help window's contents, texts in Windows-1252: sections shown apart,
// each an optional introduction and lines of a term and its meaning.
struct HelpLine {
    int picture = 0;   // an option's icon (1..15) before the term, or 0
    std::string term;  // empty: the meaning alone, a paragraph
    std::string text;
};

struct HelpSection {
    std::string heading;
    std::string intro;
    std::vector<HelpLine> lines;
};

struct HelpPage {
    std::string caption;
    std::vector<HelpSection> sections;
    std::string
        close;  // the close button's caption where the desktop has none in the game's language
};

// The settings window: its texts in the game's language (Windows-1252) and
// how it reads and changes the settings, which take effect at once. Settings
// are named and written as in the settings file ("key.left" = "Left,Num4").
struct SettingsDialog {
    struct Row {
        std::string label;  // the action ("Move left")
        std::string name;   // its setting ("key.left")
    };
    std::string caption;
    std::string keysHeading, sizeHeading, marksHeading;
    std::vector<Row> keys;
    std::string pressKey;  // shown while a key is awaited ("Press a key (Esc: cancel)")
    // The size choices as shown, in the order auto, 1x, 2x, 3x.
    std::vector<std::string> sizes;
    std::string marksOff, marksOn;
    std::string restoreDefaults, close;
    // The current value of a setting.
    std::function<std::string(const std::string& name)> value;
    // Sets a setting: "" when done, else why it was refused (Windows-1252).
    std::function<std::string(const std::string& name, const std::string& value)> set;
    std::function<void()> restore;
    // A key code (platform::vk) and a pad's button ("dpleft") as the player
    // reads them, in the game's language; the values above keep the
    // settings file's names.
    std::function<std::string(int code)> keyName;
    std::function<std::string(const std::string& button)> buttonName;

    // The gamepad's page: the actions a pad's buttons are chosen for
    // ("pad.left" = "dpleft" or "a,dpup"), and the pads connected now.
    std::string padHeading;
    std::vector<Row> padButtons;
    std::string pressButton;  // shown while a pad's button is awaited
    // Shown when a key is pressed meanwhile: the button is still awaited,
    // and only Esc cancels.
    std::string buttonNotKey;
    std::string padsConnected, noPad;
    std::function<std::vector<std::string>()> pads;
    // Set by the window while it is open: told of a button pressed on a pad
    // (its name, "a"), and that a pad came or went.
    struct PadHooks {
        std::function<void(const std::string& button)> pressed;
        std::function<void()> changed;
    };
    std::shared_ptr<PadHooks> padHooks = std::make_shared<PadHooks>();
};

// The games window: the local hall of fame and the most recent games, texts
// in the game's language (Windows-1252), each row's values as shown.
struct GamesDialog {
    struct Row {
        std::string rank;  // "1".."10" in the hall of fame, "" among the recent games
        std::string points, level, time, date, name;
        std::string file;  // the game's recording
    };
    std::string caption;
    std::string fameHeading, recentHeading;
    // The column titles: rank, points, level, time, date, name.
    std::vector<std::string> columns;
    std::vector<Row> fame, recent;
    std::string none;  // in place of an empty list
    std::string watch, close;
    // Watches a row's game in the game's window: "" once it plays (the window
    // then closes), else why it cannot, shown to the player in a message box.
    std::function<std::string(const std::string& file)> watchGame;
};

// The desktop's services, five small ones: the window, the tray, the
// dialogs, the sound, the system. The game gets them together as one
// DesktopServices; a desktop may be put together from parts that come from
// different places (DesktopFromParts), so that the recorder wraps only what a
// replay must give back (the dialogs' answers, the system's facts and store).

// The main window.
class WindowServices {
public:
    virtual bool windowVisible() const = 0;
    virtual bool windowActive() const = 0;
    virtual void showWindow(bool shown) = 0;
    virtual void showTaskbarButton(bool shown) = 0;
    virtual void bringToFront() = 0;
    // Moves the window by (dx, dy) pixels of its face, so that a grabbed point follows the pointer.
    virtual void moveWindowBy(int dx, int dy) = 0;
    // Minimises the window to the task bar; it stops being the active window.
    virtual void minimiseWindow() = 0;
    // The pointer over the window: the pointing hand of links, or the default arrow.
    virtual void setHandCursor(bool hand) = 0;
    // The window's size: 0 follows the desktop's scale, 1 to 3 draw the face
    // at that whole factor. The window keeps its centre.
    virtual void setWindowSize(int factor) = 0;
    // The whole factor the face is drawn at now.
    virtual int windowFactor() const = 0;
    // Whether the face at this fixed factor fits the screen's available area.
    virtual bool windowSizeFits(int factor) const = 0;

protected:
    ~WindowServices() = default;
};

// The notification area's icon and its menu.
class TrayServices {
public:
    // Whether the desktop shows notification-area icons at all.
    virtual bool trayAvailable() const = 0;
    // Notification-area icon: picture 1 (the face) or 2 (the dark well).
    virtual void trayAdd(const std::string& tip, int picture) = 0;
    virtual void trayModify(int picture) = 0;
    virtual void trayDelete() = 0;
    virtual void trayPopup() = 0;
    // The captions of the icon's menu (Windows-1252), in the game's language.
    virtual void setTrayMenu(const std::string& restore, const std::string& settings,
                             const std::string& games, const std::string& quit) = 0;

protected:
    ~TrayServices() = default;
};

// Modal dialogs and windows; they dispatch events while open.
class DialogServices {
public:
    // The game's language as an ISO 639-1 code ("fr", "de"...): the desktop's
    // own standard texts (dialog buttons) follow it.
    virtual void setLanguage(const std::string& code) = 0;
    virtual ModalResult messageBox(const std::string& text) = 0;
    virtual ModalResult choice(const ChoiceDialog& dialog) = 0;
    // The help, settings and games windows; each returns once closed.
    virtual void showHelp(const HelpPage& page) = 0;
    virtual void showSettings(const SettingsDialog& dialog) = 0;
    virtual void showGames(const GamesDialog& dialog) = 0;
    // Whether a modal dialog or window is open: the game's window takes no input then.
    virtual bool modalOpen() const { return false; }
    // Closes the open choice dialog as a click on its button with this result
    // would; false when there is none.
    virtual bool closeDialog(ModalResult /*result*/) { return false; }

protected:
    ~DialogServices() = default;
};

// The sound output.
class SoundServices {
public:
    // Plays one of the game's sounds by its code; a new sound cuts the playing one.
    virtual void playSound(int code) = 0;

protected:
    ~SoundServices() = default;
};

// What the system gives: web addresses and mail, the settings store, system
// facts, the gamepads and the key repeat.
class SystemServices {
public:
    // Web addresses and mail requests. False when no program of the desktop
    // took the address (no web browser or mail client set up).
    virtual bool openUrl(const std::string& url) = 0;
    // The per-user settings store, where the saved game lives.
    virtual SettingsStore& settingsStore() = 0;
    virtual std::uint16_t systemLanguageId() const = 0;
    // Whether the mail client that cannot take encoded line breaks is installed.
    virtual bool mailClientWithoutLineBreaks() const = 0;
    // The pads the desktop reads, or nullptr where it reads none.
    virtual Gamepads* gamepads() { return nullptr; }
    // The desktop's key auto-repeat, which a held pad button follows: the wait
    // before the first repeat and between two, in milliseconds.
    struct KeyRepeat {
        int delay = 400;
        int interval = 33;
    };
    virtual KeyRepeat keyRepeat() const { return {}; }

protected:
    ~SystemServices() = default;
};

class DesktopServices : public WindowServices,
                        public TrayServices,
                        public DialogServices,
                        public SoundServices,
                        public SystemServices {
public:
    virtual ~DesktopServices() = default;
};

// A desktop put together from five services, each from whoever gives it.
class DesktopFromParts final : public DesktopServices {
public:
    DesktopFromParts(WindowServices& w, TrayServices& t, DialogServices& d, SoundServices& s,
                     SystemServices& y)
        : w_(w), t_(t), d_(d), s_(s), y_(y) {}

    bool windowVisible() const override { return w_.windowVisible(); }
    bool windowActive() const override { return w_.windowActive(); }
    void showWindow(bool shown) override { w_.showWindow(shown); }
    void showTaskbarButton(bool shown) override { w_.showTaskbarButton(shown); }
    void bringToFront() override { w_.bringToFront(); }
    void moveWindowBy(int dx, int dy) override { w_.moveWindowBy(dx, dy); }
    void minimiseWindow() override { w_.minimiseWindow(); }
    void setHandCursor(bool hand) override { w_.setHandCursor(hand); }
    void setWindowSize(int factor) override { w_.setWindowSize(factor); }
    int windowFactor() const override { return w_.windowFactor(); }
    bool windowSizeFits(int factor) const override { return w_.windowSizeFits(factor); }

    bool trayAvailable() const override { return t_.trayAvailable(); }
    void trayAdd(const std::string& tip, int picture) override { t_.trayAdd(tip, picture); }
    void trayModify(int picture) override { t_.trayModify(picture); }
    void trayDelete() override { t_.trayDelete(); }
    void trayPopup() override { t_.trayPopup(); }
    void setTrayMenu(const std::string& restore, const std::string& settings,
                     const std::string& games, const std::string& quit) override {
        t_.setTrayMenu(restore, settings, games, quit);
    }

    void setLanguage(const std::string& code) override { d_.setLanguage(code); }
    ModalResult messageBox(const std::string& text) override { return d_.messageBox(text); }
    ModalResult choice(const ChoiceDialog& dialog) override { return d_.choice(dialog); }
    void showHelp(const HelpPage& page) override { d_.showHelp(page); }
    void showSettings(const SettingsDialog& dialog) override { d_.showSettings(dialog); }
    void showGames(const GamesDialog& dialog) override { d_.showGames(dialog); }
    bool modalOpen() const override { return d_.modalOpen(); }
    bool closeDialog(ModalResult result) override { return d_.closeDialog(result); }

    void playSound(int code) override { s_.playSound(code); }

    bool openUrl(const std::string& url) override { return y_.openUrl(url); }
    SettingsStore& settingsStore() override { return y_.settingsStore(); }
    std::uint16_t systemLanguageId() const override { return y_.systemLanguageId(); }
    bool mailClientWithoutLineBreaks() const override { return y_.mailClientWithoutLineBreaks(); }
    Gamepads* gamepads() override { return y_.gamepads(); }
    KeyRepeat keyRepeat() const override { return y_.keyRepeat(); }

private:
    WindowServices& w_;
    TrayServices& t_;
    DialogServices& d_;
    SoundServices& s_;
    SystemServices& y_;
};

}  // namespace platform
