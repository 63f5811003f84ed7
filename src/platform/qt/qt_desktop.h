// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop services of the real program, on Qt: the main window, the
// notification-area icon and its menu, modal dialogs, web addresses, sound.

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/desktop.h"
#include "platform/core/settings_store.h"
#include "platform/qt/ressources.h"
#include "platform/sound/sound_output.h"

class QMenu;
class QStyle;
class QSystemTrayIcon;
class QLabel;
class QTranslator;

namespace platform {

// A text of the game (Windows-1252) as the toolkit shows it.
QString Texte(const std::string& cp1252);
// A label of the game's dialogs: plain text, wrapped; bold by its weight
// alone, so that it keeps the dialog's size (see QtDesktop::scaleDialog).
QLabel* Etiquette(const QString& texte, bool gras = false);

class QtDesktop : public QObject, public DesktopServices {
public:
    QtDesktop(SettingsStore& store, SoundOutput& sound);
    ~QtDesktop() override;

    void setWindow(QWidget* window) { window_ = window; }
    // How the window is scaled now: its units per face pixel, and screen
    // pixels per face pixel (what windowFactor tells).
    void setWindowScale(int scale, int factor) { scale_ = scale, factor_ = factor; }
    // The window's own: applies a fixed size (0: the desktop's), and tells
    // whether one fits the screen. The first calls setWindowScale back.
    std::function<void(int factor)> onWindowSize;
    std::function<bool(int factor)> onWindowSizeFits;
    void setTrayIcons(const QIcon& face, const QIcon& dark) {
        trayIcons_[1] = face, trayIcons_[2] = dark;
    }
    // The dialog picture, its transparent ground already made transparent.
    void setDialogPicture(const QImage& picture) { dialogPicture_ = picture; }
    // The option icons the help shows, by option number (1..15), transparent where the skin is red.
    void setOptionIcons(std::vector<QImage> icons) { optionIcons_ = std::move(icons); }
    // The game's sounds by code, embedded WAVE images read each time one plays.
    void setSound(int code, Ressource wave);
    // The notification-area menu: its two captions (Windows-1252) and what they do.
    void setTrayMenu(const std::string& restore, const std::string& settings,
                     const std::string& games, const std::string& quit) override;
    // The toolkit's translations (its standard buttons' texts) follow the game's
    // language: loaded from `folder` (the toolkit's own by default) when it has
    // them; English stays when it does not.
    void setLanguage(const std::string& code) override;
    void setTranslationsFolder(const QString& folder) { translationsFolder_ = folder; }
    // Whether the toolkit speaks the game's language: English, or its translation loaded.
    bool toolkitTranslated() const;
    // A later launch asked for the game: the desktop's token of that launch
    // (Wayland's activation token, X11's startup id), used by the next
    // showing or raising of the window so that the desktop gives it the focus.
    void setActivationToken(const QByteArray& wayland, const QByteArray& startupId);
    // Brings the window back from the task bar, raised and given the focus.
    void restoreWindow();
    std::function<void()> onTrayLeft, onTrayRestore, onTraySettings, onTrayGames, onTrayQuit;
    // Called when the window is shown again (it is then repainted whole).
    std::function<void()> onShown;
    // Called after a modal dialog has closed (a close asked meanwhile goes on from there).
    std::function<void()> onModalClosed;

    bool windowVisible() const override;
    bool windowActive() const override;
    // The window's activation as the game was told of it (and as its
    // recording notes it), from then on what windowActive answers: the
    // toolkit's own state changes a moment before it is told.
    void setWindowActive(bool active) {
        activeSuivi_ = active;
        suiviActivation_ = true;
    }
    void showWindow(bool shown) override;
    void showTaskbarButton(bool shown) override;
    void bringToFront() override;
    void moveWindowBy(int dx, int dy) override;
    void minimiseWindow() override;
    void setHandCursor(bool hand) override;
    bool openUrl(const std::string& url) override;
    bool trayAvailable() const override;
    void trayAdd(const std::string& tip, int picture) override;
    void trayModify(int picture) override;
    void trayDelete() override;
    void trayPopup() override;
    ModalResult messageBox(const std::string& text) override;
    ModalResult choice(const ChoiceDialog& dialog) override;
    void showHelp(const HelpPage& page) override;
    void showSettings(const SettingsDialog& dialog) override;
    void showGames(const GamesDialog& dialog) override;  // games_dialog.cpp
    void setWindowSize(int factor) override;
    int windowFactor() const override { return factor_; }
    bool windowSizeFits(int factor) const override;
    void playSound(int code) override;
    SettingsStore& settingsStore() override { return store_; }
    std::uint16_t systemLanguageId() const override;
    bool mailClientWithoutLineBreaks() const override { return false; }

    // Gamepads: the pads read by `pads` (none by default).
    void setGamepads(Gamepads* pads) { pads_ = pads; }
    Gamepads* gamepads() override { return pads_; }
    KeyRepeat keyRepeat() const override;
    bool modalOpen() const override;
    bool closeDialog(ModalResult result) override {
        return closeChoice_ ? closeChoice_(result) : false;
    }

private:
    // Puts a dialog built whole in its style, brings it a size down while it
    // is larger than the screen (then `remeasure` sizes what it sized by
    // hand again), and centres it on the window.
    void placeDialog(QWidget& dialog, const std::function<void()>& remeasure = {}) const;
    // At a fixed size the dialogs are drawn at the window's factor: their
    // text and pictures that many times larger. Lengths the game gives in
    // face pixels go through dialogScale().
    int dialogScale() const { return fixedSize_ ? scale_ : 1; }
    void scaleDialog(QWidget& dialog) const;
    // A dialog at factor k: the desktop's font k times larger, and the style
    // of its widgets, whose lengths are k times the desktop's.
    void scaleDialogTo(QWidget& dialog, int k) const;
    void styleDialog(QWidget& dialog) const;
    QPixmap scaledPicture(const QImage& picture) const;
    // Around showing or raising the window: the launch's token handed over.
    void beginActivation();
    void raiseAndActivate();

    SettingsStore& store_;
    SoundOutput& sound_;
    QPointer<QWidget> window_;
    int scale_ = 1;
    int factor_ = 1;
    bool fixedSize_ = false;
    std::map<int, QIcon> trayIcons_;
    std::map<int, Ressource> sounds_;
    QImage dialogPicture_;
    std::vector<QImage> optionIcons_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QMenu> trayMenu_;
    QString restoreCaption_ = QStringLiteral("Retour au jeu");
    QString quitCaption_ = QStringLiteral("Quitter");
    QString settingsCaption_ = QStringLiteral("Réglages…");
    QString gamesCaption_ = QStringLiteral("Mes parties…");
    std::string language_;
    QString translationsFolder_;
    std::unique_ptr<QTranslator> translator_;
    QByteArray activationToken_;
    QByteArray startupId_;
    bool suiviActivation_ = false;
    bool activeSuivi_ = true;
    Gamepads* pads_ = nullptr;
    std::function<bool(ModalResult)> closeChoice_;           // while a choice dialog is open
    mutable std::map<int, std::unique_ptr<QStyle>> styles_;  // by size, made when first needed
};

}  // namespace platform
