// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_desktop.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

#include "lang/cp1252.h"
#include "platform/core/langid.h"
#include "platform/core/window_area.h"
#include "platform/qt/ressources.h"
#include "platform/x11/activation_x11.h"

namespace platform {

QString Texte(const std::string& cp1252) {
    return QString::fromStdString(lang::Cp1252VersUtf8(cp1252));
}

namespace {

// The desktop's own text for the standard button of a result, in the
// toolkit's current language (its platform theme may word it its own way).
QString TexteStandard(ModalResult r) {
    QDialogButtonBox::StandardButton b = QDialogButtonBox::NoButton;
    switch (r) {
        case ModalResult::Ok:
            b = QDialogButtonBox::Ok;
            break;
        case ModalResult::Cancel:
            b = QDialogButtonBox::Cancel;
            break;
        case ModalResult::Abort:
            b = QDialogButtonBox::Abort;
            break;
        case ModalResult::Retry:
            b = QDialogButtonBox::Retry;
            break;
        case ModalResult::Ignore:
            b = QDialogButtonBox::Ignore;
            break;
        case ModalResult::Yes:
            b = QDialogButtonBox::Yes;
            break;
        case ModalResult::No:
            b = QDialogButtonBox::No;
            break;
        case ModalResult::None:
            return {};
    }
    const QDialogButtonBox boite(b);
    return boite.button(b)->text();
}

// The desktop's own style with its lengths k times larger: a dialog drawn at
// a fixed size gets its margins, spacings, frames, radio marks and icons
// grown as its fonts are, so that its layout is the one at 1, magnified.
class StyleAgrandi : public QProxyStyle {
public:
    StyleAgrandi(const QString& base, int k) : QProxyStyle(base), k_(k) {}
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        return v > 0 ? v * k_ : v;
    }
    int layoutSpacing(QSizePolicy::ControlType a, QSizePolicy::ControlType b, Qt::Orientation o,
                      const QStyleOption* option, const QWidget* w) const override {
        const int v = QProxyStyle::layoutSpacing(a, b, o, option, w);
        return v > 0 ? v * k_ : v;
    }

private:
    int k_;
};

}  // namespace

QtDesktop::QtDesktop(SettingsStore& store, SoundOutput& sound) : store_(store), sound_(sound) {}

QtDesktop::~QtDesktop() {
    trayDelete();
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void QtDesktop::setSound(int code, Ressource wave) {
    if (sounds_.empty()) {
        const QByteArray octets = Copier(wave);
        sound_.setFormat(
            std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    }
    sounds_[code] = wave;
}

void QtDesktop::setTrayMenu(const std::string& restore, const std::string& settings,
                            const std::string& games, const std::string& quit) {
    restoreCaption_ = Texte(restore);
    settingsCaption_ = Texte(settings);
    gamesCaption_ = Texte(games);
    quitCaption_ = Texte(quit);
    if (trayMenu_) {
        trayMenu_->actions().at(0)->setText(restoreCaption_);
        trayMenu_->actions().at(1)->setText(settingsCaption_);
        trayMenu_->actions().at(2)->setText(gamesCaption_);
        trayMenu_->actions().at(4)->setText(quitCaption_);
    }
}

void QtDesktop::setLanguage(const std::string& code) {
    if (code == language_) return;
    language_ = code;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    // The toolkit's texts are English already.
    if (code == "en") return;
    auto traduction = std::make_unique<QTranslator>();
    // The locale's names are tried in turn: "pt" finds the Brazilian file
    // when it is the only Portuguese one.
    const QString dossier = translationsFolder_.isEmpty()
                                ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                : translationsFolder_;
    if (!traduction->load(QLocale(QString::fromStdString(code)), QStringLiteral("qtbase"),
                          QStringLiteral("_"), dossier))
        return;
    QCoreApplication::installTranslator(traduction.get());
    translator_ = std::move(traduction);
}

bool QtDesktop::toolkitTranslated() const {
    return language_ == "en" || translator_;
}

bool QtDesktop::windowVisible() const {
    return window_ && window_->isVisible();
}

bool QtDesktop::windowActive() const {
    if (suiviActivation_) return activeSuivi_;
    return window_ && window_->isActiveWindow();
}

void QtDesktop::showWindow(bool shown) {
    if (!window_) return;
    const bool etaitVisible = window_->isVisible();
    if (shown) beginActivation();
    window_->setVisible(shown);
    if (shown) {
        raiseAndActivate();
        if (!etaitVisible && onShown) onShown();
    }
}

void QtDesktop::setActivationToken(const QByteArray& wayland, const QByteArray& startupId) {
    activationToken_ = wayland;
    startupId_ = startupId;
}

namespace {
xcb_connection_t* ConnexionX11() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
}  // namespace

void QtDesktop::beginActivation() {
    // X11: the launch is named on the window before it is mapped or raised.
    if (!startupId_.isEmpty())
        NommerLancementX11(ConnexionX11(), static_cast<std::uint32_t>(window_->winId()),
                           startupId_.toStdString());
    // Wayland: the toolkit's shell integration activates a window with the
    // token it finds in the environment, and takes it away once used.
    if (!activationToken_.isEmpty() &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken_);
}

void QtDesktop::raiseAndActivate() {
    window_->raise();
    window_->activateWindow();
    // A token serves one activation; one left unused must not reach the
    // programs the game starts (the browser, the mail client).
    if (!activationToken_.isEmpty()) qunsetenv("XDG_ACTIVATION_TOKEN");
    if (!startupId_.isEmpty())
        ActiverLancementX11(ConnexionX11(), static_cast<std::uint32_t>(window_->winId()),
                            startupId_.toStdString());
    activationToken_.clear();
    startupId_.clear();
}

void QtDesktop::restoreWindow() {
    if (!window_) return;
    beginActivation();
    if (window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    raiseAndActivate();
}

// A hidden top-level window has no task-bar button of its own on Linux
// desktops: hiding the window hides both.
void QtDesktop::showTaskbarButton(bool) {}

void QtDesktop::bringToFront() {
    if (!window_) return;
    beginActivation();
    raiseAndActivate();
}

void QtDesktop::moveWindowBy(int dx, int dy) {
    if (!window_ || (dx == 0 && dy == 0)) return;
    // Part of the window stays on a screen's free area: on the one it needs
    // the least moving for, so a drag still takes it from screen to screen.
    const QRect voulu(window_->pos() + QPoint(dx, dy) * scale_, window_->frameGeometry().size());
    const ScreenRect fenetre{voulu.x(), voulu.y(), voulu.width(), voulu.height()};
    // What stays on the screen is the largest rectangle of its shape.
    QRect plein(QPoint(0, 0), voulu.size());
    if (!window_->mask().isEmpty()) {
        plein = QRect();
        for (const QRect& r : window_->mask())
            if (r.width() * r.height() > plein.width() * plein.height()) plein = r;
    }
    const ScreenRect solide{plein.x(), plein.y(), plein.width(), plein.height()};
    QPoint place = voulu.topLeft();
    int ecart = -1;
    for (const QScreen* ecran : QGuiApplication::screens()) {
        const QRect a = ecran->availableGeometry();
        const ScreenRect r = keptOnArea(fenetre, {a.x(), a.y(), a.width(), a.height()}, solide);
        const int d = (QPoint(r.left, r.top) - voulu.topLeft()).manhattanLength();
        if (ecart < 0 || d < ecart) {
            ecart = d;
            place = QPoint(r.left, r.top);
        }
    }
    window_->move(place);
}

void QtDesktop::minimiseWindow() {
    if (window_) window_->showMinimized();
}

void QtDesktop::setHandCursor(bool hand) {
    if (!window_) return;
    // The pointing hand comes from the desktop's cursor theme.
    if (hand)
        window_->setCursor(Qt::PointingHandCursor);
    else
        window_->unsetCursor();
}

bool QtDesktop::openUrl(const std::string& url) {
    // Web addresses and mail requests are the game's text (Windows-1252); what
    // it already encoded stays, spaces and accents are encoded as UTF-8.
    return QDesktopServices::openUrl(QUrl(Texte(url), QUrl::TolerantMode));
}

bool QtDesktop::trayAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtDesktop::trayAdd(const std::string& tip, int picture) {
    if (!tray_) {
        tray_ = std::make_unique<QSystemTrayIcon>();
        trayMenu_ = std::make_unique<QMenu>();
        QAction* restaurer = trayMenu_->addAction(restoreCaption_);
        QFont gras = restaurer->font();
        gras.setBold(true);
        restaurer->setFont(gras);  // the default item
        QAction* reglages = trayMenu_->addAction(settingsCaption_);
        QAction* parties = trayMenu_->addAction(gamesCaption_);
        trayMenu_->addSeparator();
        QAction* quitter = trayMenu_->addAction(quitCaption_);
        connect(restaurer, &QAction::triggered, this, [this] {
            if (onTrayRestore) onTrayRestore();
        });
        connect(reglages, &QAction::triggered, this, [this] {
            if (onTraySettings) onTraySettings();
        });
        connect(parties, &QAction::triggered, this, [this] {
            if (onTrayGames) onTrayGames();
        });
        connect(quitter, &QAction::triggered, this, [this] {
            if (onTrayQuit) onTrayQuit();
        });
        connect(tray_.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason r) {
                    if (r == QSystemTrayIcon::Trigger && onTrayLeft) onTrayLeft();
                    if (r == QSystemTrayIcon::Context) trayPopup();
                });
    }
    tray_->setToolTip(QString::fromStdString(tip));
    tray_->setIcon(trayIcons_[picture]);
    tray_->show();
}

void QtDesktop::trayModify(int picture) {
    if (tray_) tray_->setIcon(trayIcons_[picture]);
}

void QtDesktop::trayDelete() {
    if (tray_) tray_->hide();
}

void QtDesktop::trayPopup() {
    if (trayMenu_) trayMenu_->popup(QCursor::pos());
}

namespace {
// The factor a dialog is drawn at (scaleDialog notes it on the dialog).
int Facteur(const QWidget& d) {
    return std::max(1, d.property("bl-facteur").toInt());
}
}  // namespace

void QtDesktop::scaleDialogTo(QWidget& d, int k) const {
    d.setProperty("bl-facteur", k);
    // The desktop's font at k times its size: the same text, drawn larger, as sharp.
    QFont f = QApplication::font(&d);
    if (k > 1) {
        if (f.pixelSize() > 0)
            f.setPixelSize(f.pixelSize() * k);
        else
            f.setPointSizeF(f.pointSizeF() * k);
    }
    d.setFont(f);
    styleDialog(d);
}

void QtDesktop::styleDialog(QWidget& d) const {
    const int k = Facteur(d);
    QStyle* style = QApplication::style();
    if (k > 1) {
        auto& agrandi = styles_[k];
        if (!agrandi) agrandi = std::make_unique<StyleAgrandi>(style->name(), k);
        style = agrandi.get();
    }
    // A widget's style is its own, not its children's.
    QList<QWidget*> widgets = d.findChildren<QWidget*>();
    widgets.push_back(&d);
    bool change = false;
    for (QWidget* w : widgets)
        if (w->style() != style) w->setStyle(style), change = true;
    if (!change) return;
    // Widgets not shown yet do not tell their layouts that they changed:
    // what the layouts measured before is forgotten.
    for (QWidget* w : widgets) w->updateGeometry();
    for (QLayout* l : d.findChildren<QLayout*>()) l->invalidate();
}

void QtDesktop::placeDialog(QWidget& d, const std::function<void()>& remesurer) const {
    styleDialog(d);
    if (remesurer) remesurer();
    // Larger than the screen's free area, a dialog comes a size down until it fits.
    if (const QScreen* ecran = window_ ? window_->screen() : QGuiApplication::primaryScreen()) {
        const QSize place = ecran->availableGeometry().size();
        for (int k = Facteur(d); k > 1; --k) {
            const QSize s = d.sizeHint().expandedTo(d.minimumSizeHint());
            if (s.width() <= place.width() && s.height() <= place.height()) break;
            scaleDialogTo(d, k - 1);
            if (remesurer) remesurer();
        }
    }
    d.adjustSize();
    if (!window_) return;
    const QRect f = window_->frameGeometry();
    int left = f.left() + (f.width() - d.width()) / 2;
    int top = f.top() + (f.height() - d.height()) / 2;
    if (const QScreen* ecran = window_->screen()) {
        const QRect s = ecran->geometry();
        left = std::max(left, s.left());
        top = std::max(top, s.top());
        if (left + d.width() > s.right() + 1) left = s.right() + 1 - d.width();
        if (top + d.height() > s.bottom() + 1) top = s.bottom() + 1 - d.height();
    }
    d.move(left, top);
}

ModalResult QtDesktop::messageBox(const std::string& text) {
    QMessageBox box(window_);
    scaleDialog(box);
    box.setWindowTitle(QStringLiteral("Bouncelot3"));
    // Plain text the player can select and copy (an address the desktop could not open).
    box.setTextFormat(Qt::PlainText);
    box.setText(Texte(text));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setStandardButtons(QMessageBox::Ok);
    styleDialog(box);
    box.exec();
    if (onModalClosed) onModalClosed();
    return ModalResult::Ok;
}

ModalResult QtDesktop::choice(const ChoiceDialog& dialog) {
    QMessageBox box(window_);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint);  // no title-bar buttons
    scaleDialog(box);
    box.setWindowTitle(Texte(dialog.caption));
    box.setText(Texte(dialog.message));
    if (!dialogPicture_.isNull()) box.setIconPixmap(scaledPicture(dialogPicture_));
    std::map<QAbstractButton*, ModalResult> resultats;
    QPushButton* premier = nullptr;
    for (const DialogButton& b : dialog.buttons) {
        const QString texte =
            b.standard && toolkitTranslated() ? TexteStandard(b.result) : Texte(b.caption);
        auto* bouton = box.addButton(texte, QMessageBox::ActionRole);
        bouton->setEnabled(b.enabled);
        // The game's width; the toolkit's text, whose length the game cannot
        // know, as wide as the toolkit makes it if that is more.
        const int largeur = b.width * dialogScale();
        if (b.width > 0)
            bouton->setFixedWidth(b.standard ? std::max(largeur, bouton->sizeHint().width())
                                             : largeur);
        if (b.result == ModalResult::Cancel) box.setEscapeButton(bouton);
        if (!premier && b.enabled) premier = bouton;
        resultats[bouton] = b.result;
    }
    if (premier) box.setDefaultButton(premier);
    if (dialog.width > 0) box.setMinimumWidth(dialog.width * dialogScale());
    placeDialog(box);
    // A gamepad's button presses one of these.
    auto avant = std::exchange(closeChoice_, [&resultats](ModalResult r) {
        for (const auto& [bouton, resultat] : resultats) {
            if (resultat != r || !bouton->isEnabled()) continue;
            bouton->click();
            return true;
        }
        return false;
    });
    box.exec();
    closeChoice_ = std::move(avant);
    if (onModalClosed) onModalClosed();
    const auto it = resultats.find(box.clickedButton());
    return it == resultats.end() ? ModalResult::Cancel : it->second;
}

DesktopServices::KeyRepeat QtDesktop::keyRepeat() const {
    // The toolkit gives the desktop's rate, not its delay.
    KeyRepeat r;
    const int parSeconde = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    if (parSeconde > 0) r.interval = std::max(1, 1000 / parSeconde);
    return r;
}

bool QtDesktop::modalOpen() const {
    return QApplication::activeModalWidget() != nullptr;
}

QLabel* Etiquette(const QString& texte, bool gras) {
    auto* l = new QLabel(texte);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (gras) {
        // Only the weight: the size is the dialog's, scaled with it.
        QFont f;
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void QtDesktop::showHelp(const HelpPage& page) {
    QDialog d(window_);
    scaleDialog(d);
    d.setWindowTitle(QStringLiteral("Bouncelot3 \u2014 ") + Texte(page.caption));
    auto* colonne = new QVBoxLayout(&d);
    auto* onglets = new QTabWidget;
    colonne->addWidget(onglets);
    const int k = dialogScale();
    for (const HelpSection& section : page.sections) {
        auto* contenu = new QWidget;
        auto* haut = new QVBoxLayout(contenu);
        if (!section.intro.empty()) haut->addWidget(Etiquette(Texte(section.intro)));
        auto* grille = new QGridLayout;
        grille->setHorizontalSpacing(12 * k);
        grille->setVerticalSpacing(8 * k);
        int rang = 0;
        for (const HelpLine& ligne : section.lines) {
            int col = 0;
            if (ligne.picture > 0 &&
                static_cast<std::size_t>(ligne.picture) < optionIcons_.size()) {
                auto* icone = new QLabel;
                icone->setPixmap(
                    scaledPicture(optionIcons_[static_cast<std::size_t>(ligne.picture)]));
                grille->addWidget(icone, rang, col++, Qt::AlignTop);
            }
            if (ligne.term.empty()) {
                grille->addWidget(Etiquette(Texte(ligne.text)), rang, col, 1, -1);
            } else if (ligne.picture > 0) {
                // An option: its name over its effect, beside its icon.
                auto* bloc = new QVBoxLayout;
                bloc->setSpacing(2 * k);
                bloc->addWidget(Etiquette(Texte(ligne.term), true));
                bloc->addWidget(Etiquette(Texte(ligne.text)));
                grille->addLayout(bloc, rang, col);
            } else {
                // Each fills its cell, its text at the top: an aligned item in
                // a grid keeps its own width, past the column's.
                QLabel* terme = Etiquette(Texte(ligne.term), true);
                terme->setWordWrap(false);
                QLabel* texte = Etiquette(Texte(ligne.text));
                for (QLabel* l : {terme, texte}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                grille->addWidget(terme, rang, col);
                grille->addWidget(texte, rang, col + 1);
            }
            ++rang;
        }
        grille->setColumnStretch(grille->columnCount() - 1, 1);
        haut->addLayout(grille);
        haut->addStretch(1);
        // A long section scrolls rather than make the window taller than the screen.
        auto* defilement = new QScrollArea;
        defilement->setWidget(contenu);
        defilement->setWidgetResizable(true);
        defilement->setFrameShape(QFrame::NoFrame);
        defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        onglets->addTab(defilement, Texte(section.heading));
    }
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    if (!toolkitTranslated()) boutons->button(QDialogButtonBox::Close)->setText(Texte(page.close));
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    colonne->addWidget(boutons);
    // Measured in the dialog's style and font: each section as wide as its
    // widest line needs, if more, and as tall as its lines wrap at that width
    // (a scrolling area would squeeze them to one line each); the window as
    // tall as the tallest section, within most of the screen.
    const auto mesurer = [&] {
        d.ensurePolished();
        const int large = d.fontMetrics().averageCharWidth() * 80;
        int hauteur = 0;
        for (int i = 0; i < onglets->count(); ++i) {
            auto* defilement = static_cast<QScrollArea*>(onglets->widget(i));
            QWidget* contenu = defilement->widget();
            const QLayout* l = contenu->layout();
            contenu->setMinimumSize(0, 0);
            const int w = std::max(large, l->minimumSize().width());
            const int h = l->hasHeightForWidth() ? l->heightForWidth(w) : l->sizeHint().height();
            contenu->setMinimumSize(w, h);
            defilement->setMinimumWidth(w + defilement->verticalScrollBar()->sizeHint().width());
            hauteur = std::max(hauteur, h);
        }
        const QScreen* ecran = window_ ? window_->screen() : QGuiApplication::primaryScreen();
        const int plafond = ecran ? ecran->availableGeometry().height() * 3 / 4 : 600;
        onglets->setMinimumHeight(
            std::min(hauteur + onglets->tabBar()->sizeHint().height() + 8 * k, plafond));
    };
    placeDialog(d, mesurer);
    d.exec();
    if (onModalClosed) onModalClosed();
}

void QtDesktop::playSound(int code) {
    const auto it = sounds_.find(code);
    // Without a server the sound is not even read.
    if (it == sounds_.end() || !sound_.connected()) return;
    // The server keeps its own copy: the bytes go as soon as it has them.
    const QByteArray octets = Copier(it->second);
    sound_.play(std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
}

std::uint16_t QtDesktop::systemLanguageId() const {
    return systemLangId();
}

void QtDesktop::setWindowSize(int factor) {
    fixedSize_ = factor > 0;
    if (onWindowSize) onWindowSize(factor);
}

bool QtDesktop::windowSizeFits(int factor) const {
    return !onWindowSizeFits || onWindowSizeFits(factor);
}

void QtDesktop::scaleDialog(QWidget& d) const {
    if (dialogScale() > 1) scaleDialogTo(d, dialogScale());
}

QPixmap QtDesktop::scaledPicture(const QImage& picture) const {
    const int k = dialogScale();
    // Nearest-neighbour, like the window's face.
    return QPixmap::fromImage(
        k == 1 ? picture
               : picture.scaled(picture.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace platform
