// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/headless_desktop.h"

#include <array>
#include <utility>

#include "platform/core/window_area.h"

namespace platform {

// Plays the desktop's part in memory: calls change a little state and leave text event lines,
// which takeEvents() hands over and clears. A dialog records its line, then blocks in runModal(),
// which leaves the waiting to the modalWait_ callback. While that callback runs events, answer()
// stores a result in pendingAnswer_, and the wait ends. Dialogs may nest: modalDepth_ counts them,
// and they share the one pending answer.
void HeadlessDesktop::showWindow(bool shown) {
    if (shown == visible_) return;
    visible_ = shown;
    record(shown ? "window show" : "window hide");
    if (shown && onShown_) onShown_();
}

void HeadlessDesktop::showTaskbarButton(bool shown) {
    record(shown ? "window taskbar show" : "window taskbar hide");
}

void HeadlessDesktop::bringToFront() {
    active_ = true;
    record("window front");
}

void HeadlessDesktop::moveWindowBy(int dx, int dy) {
    // Part of the window stays on the screen, which is all free: part of the
    // face's band that is solid from side to side, rows 39 to 244.
    const int f = windowFactor();
    // The solid band grows with the face: at factor 2 it starts 4 pixels in and 78 down, and is
    // 984 by 412.
    const ScreenRect place =
        keptOnArea({left_ + dx, top_ + dy, kFaceWidth * f, kFaceHeight * f},
                   {0, 0, kLargeurEcran, kHauteurEcran}, {2 * f, 39 * f, 492 * f, 206 * f});
    // A move that the screen's edge cancels entirely leaves no event.
    if (place.left == left_ && place.top == top_) return;
    left_ = place.left;
    top_ = place.top;
    record("window move " + std::to_string(left_) + " " + std::to_string(top_));
}

void HeadlessDesktop::minimiseWindow() {
    // visible_ stays as it was, so windowVisible() may still be true while windowActive() is
    // false.
    active_ = false;
    record("window minimise");
}

void HeadlessDesktop::setHandCursor(bool hand) {
    if (hand == handCursor_) return;
    handCursor_ = hand;
    record(hand ? "cursor hand" : "cursor default");
}

bool HeadlessDesktop::openUrl(const std::string& url) {
    // The attempt is recorded even when it is going to fail.
    record("open " + url);
    return !urlOpenerMissing_;
}

void HeadlessDesktop::trayAdd(const std::string& tip, int picture) {
    trayShown_ = true;
    record("tray add " + std::to_string(picture) + " " + tip);
}

void HeadlessDesktop::trayModify(int picture) {
    record("tray modify " + std::to_string(picture));
}

void HeadlessDesktop::trayDelete() {
    if (!trayShown_) return;
    trayShown_ = false;
    record("tray delete");
}

void HeadlessDesktop::trayPopup() {
    record("tray popup");
}

ModalResult HeadlessDesktop::runModal() {
    ++modalDepth_;
    const int depth = modalDepth_;
    // None means "not answered yet", so anything left over must be cleared or the new dialog would
    // close at once.
    pendingAnswer_ = ModalResult::None;
    // With no wait callback set, the dialog returns at once as Cancel.
    if (modalWait_)
        modalWait_([&] { return pendingAnswer_ != ModalResult::None || modalDepth_ < depth; });
    --modalDepth_;
    // A dialog that nobody answers (end of input) is closed like with Esc.
    const ModalResult result =
        pendingAnswer_ == ModalResult::None ? ModalResult::Cancel : pendingAnswer_;
    // Clearing the answer keeps it from closing the outer dialog too: a Yes given to a message box
    // inside a choice leaves the choice waiting.
    pendingAnswer_ = ModalResult::None;
    return result;
}

ModalResult HeadlessDesktop::messageBox(const std::string& text) {
    record("message " + text);
    return runModal();
}

ModalResult HeadlessDesktop::choice(const ChoiceDialog& dialog) {
    // Buttons "Yes" and a disabled "No" under "Quit?" give "dialog Quit? [ Yes No(off) ]".
    std::string line = "dialog " + dialog.message + " [";
    for (const DialogButton& b : dialog.buttons) {
        line += " " + b.caption;
        if (!b.enabled) line += "(off)";
    }
    record(line + " ]");
    return runModal();
}

void HeadlessDesktop::showSettings(const SettingsDialog& dialog) {
    record("dialog " + dialog.caption);
    // The pointer is only borrowed for the time of runModal(); putting the previous one back keeps
    // an outer window reachable after a nested one closes.
    const SettingsDialog* avant = settings_;
    settings_ = &dialog;
    runModal();
    settings_ = avant;
}

void HeadlessDesktop::showGames(const GamesDialog& dialog) {
    record("dialog " + dialog.caption);
    const GamesDialog* avant = games_;
    games_ = &dialog;
    runModal();
    games_ = avant;
}

std::string HeadlessDesktop::watchGame(const std::string& file) {
    if (!games_ || !games_->watchGame) return "no games window is open";
    const GamesDialog* fenetre = games_;
    std::string pourquoi = fenetre->watchGame(file);
    if (pourquoi.empty()) {
        // The callback may have closed or replaced the window, so the answer goes out only if the
        // same one is still open.
        if (games_ == fenetre) answer(ModalResult::Ok);
    } else {
        // The box opens on top of the games window, which stays open; this call returns once the
        // box is answered.
        messageBox(pourquoi);
    }
    return pourquoi;
}

void HeadlessDesktop::setWindowSize(int factor) {
    const int avant = windowFactor();
    // The old factor is read before this assignment and the new one after it. Going from 1 to 2
    // moves the left edge back by half a face width; going from 0 to 1 moves nothing, as both draw
    // at 1.
    factor_ = factor;
    // The centre stays where it was.
    left_ += kFaceWidth * (avant - windowFactor()) / 2;
    top_ += kFaceHeight * (avant - windowFactor()) / 2;
}

bool HeadlessDesktop::windowSizeFits(int factor) const {
    return kFaceWidth * factor <= kLargeurEcran && kFaceHeight * factor <= kHauteurEcran;
}

void HeadlessDesktop::showHelp(const HelpPage& page) {
    // A copy, so help() still works after the window has closed.
    help_ = page;
    record("help " + page.caption);
    runModal();
}

bool HeadlessDesktop::answer(ModalResult result) {
    // None is refused because runModal() would take it for no answer.
    if (modalDepth_ == 0 || result == ModalResult::None) return false;
    pendingAnswer_ = result;
    return true;
}

void HeadlessDesktop::playSound(int code) {
    record("sound " + std::to_string(code));
}

int HeadlessDesktop::connectPad(const std::string& name) {
    record("pad connected " + name);
    return pads_.connect(name);
}

bool HeadlessDesktop::disconnectPad(int pad) {
    if (!pads_.isConnected(pad)) return false;
    // Recorded before the fake pad delivers its event, so lines that the listener causes come
    // after this one.
    record("pad disconnected");
    return pads_.disconnect(pad);
}

std::vector<std::string> HeadlessDesktop::takeEvents() {
    return std::exchange(events_, {});
}

ModalResult modalResultFromName(const std::string& name) {
    static constexpr std::array<std::pair<const char*, ModalResult>, 7> kNames{{
        {"ok", ModalResult::Ok},
        {"cancel", ModalResult::Cancel},
        {"abort", ModalResult::Abort},
        {"retry", ModalResult::Retry},
        {"ignore", ModalResult::Ignore},
        {"yes", ModalResult::Yes},
        {"no", ModalResult::No},
    }};
    for (const auto& [n, r] : kNames)
        if (name == n) return r;
    // A script's unknown word thus becomes a result that answer() refuses.
    return ModalResult::None;
}

}  // namespace platform
