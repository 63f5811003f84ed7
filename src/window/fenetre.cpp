// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fenetre.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "lang/cp1252.h"
#include "platform/core/settings_store.h"
#include "platform/core/touches.h"
#include "platform/qt/keys.h"
#include "platform/x11/forme_x11.h"
#include "platform/x11/peintre_x11.h"
#include "shell/zones.h"

namespace window {

// What this window shows and drives is the game's.
using shell::BoutonSouris;
using shell::EvenementSouris;
using shell::HauteurFace;
using shell::LargeurFace;
using shell::Modificateurs;
using shell::PlaceOption;

namespace {
// The rectangles of a region cut into bands a few rows high: each is composed
// in a small picture of its own, never in one as large as the panel.
std::vector<QRect> Bandes(const QRegion& region) {
    constexpr int Hauteur = 32;
    std::vector<QRect> bandes;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); y += Hauteur)
            bandes.emplace_back(r.left(), y, r.width(), std::min(Hauteur, r.bottom() + 1 - y));
    return bandes;
}

}  // namespace

void Centrer(QWidget& w) {
    if (const QScreen* ecran = w.screen()) {
        const QRect s = ecran->availableGeometry();
        w.move(s.left() + (s.width() - w.width()) / 2, s.top() + (s.height() - w.height()) / 2);
    }
}

namespace {
// Not in the game's own key: starting a new game or resetting the settings keeps it.
constexpr char kClePlace[] = "Fenetre";
constexpr char kNomPlace[] = "Position";

bool PlaceRetenue() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
}  // namespace

void Placer(QWidget& w, platform::SettingsStore& bdr) {
    if (PlaceRetenue()) {
        const QStringList xy =
            QString::fromStdString(bdr.read(kClePlace, kNomPlace).value_or(std::string()))
                .split(QLatin1Char(' '));
        bool okX = false, okY = false;
        const QPoint place =
            xy.size() == 2 ? QPoint(xy[0].toInt(&okX), xy[1].toInt(&okY)) : QPoint();
        const QPoint milieu = QRect(place, w.size()).center();
        if (okX && okY)
            for (const QScreen* ecran : QGuiApplication::screens())
                if (ecran->availableGeometry().contains(milieu)) {
                    w.move(place);
                    return;
                }
    }
    Centrer(w);
}

void RetenirPlace(const QWidget& w, platform::SettingsStore& bdr) {
    if (!PlaceRetenue()) return;
    const QPoint p = w.pos();
    bdr.write(kClePlace, kNomPlace, std::to_string(p.x()) + ' ' + std::to_string(p.y()));
}

int FacteurEntier(double dpr, int hauteurEcran) {
    // Qt already scales by the device pixel ratio; on screens it leaves at 1
    // but that are tall enough, a whole factor keeps the face readable.
    (void)dpr;
    int f = 1;
    while (hauteurEcran >= HauteurFace * (f + 1) * 2) ++f;
    return f;
}

QSize TailleEcran(int facteur, double dpr) {
    return {qRound(LargeurFace * facteur * dpr), qRound(HauteurFace * facteur * dpr)};
}

QSize TailleFixe(int facteur, double dpr) {
    return {qRound(LargeurFace * facteur / dpr), qRound(HauteurFace * facteur / dpr)};
}

bool TailleTient(int facteur, double dpr, QSize disponible) {
    const QSize taille = TailleFixe(facteur, dpr);
    return taille.width() <= disponible.width() && taille.height() <= disponible.height();
}

Fenetre::Fenetre(shell::Jeu& jeu) : Fenetre() {
    jeu_ = &jeu;
}

Fenetre::Fenetre() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Bouncelot3"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // the menu lights the line under the pointer
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(67, 78, 91));  // $5B4E43
    setPalette(p);
    // Painted the toolkit's way, the window would keep a second whole copy of
    // the face and the clip of its shape (1.4 MB). On X it needs neither.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        direct_ = true;
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A Wayland window's shape is only where it takes input: the outside of
        // the face is drawn fully transparent instead.
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // The native window first: the size hints below reach it only once it exists.
    create();
    appliquerEchelle();
    image_.setSingleShot(true);
    connect(&image_, &QTimer::timeout, this, [this] {
        dernierePeinture_.start();
        update(sale_);
        sale_ = QRegion();
    });
}

Fenetre::~Fenetre() = default;

void Fenetre::setInterception(Interception* i) {
    interception_ = i;
    appuiDeplacement_.reset();
    QToolTip::hideText();
}

QPaintEngine* Fenetre::paintEngine() const {
    return direct_ ? nullptr : QWidget::paintEngine();
}

// The dirty parts of the face sent straight to the X window; false when the
// window's pixels are laid out otherwise (the toolkit paints from then on).
bool Fenetre::PeindreDirect(const QRegion& zones) {
    if (!peintre_) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11)
            peintre_ =
                platform::PeintreX11::Creer(x11->connection(), static_cast<std::uint32_t>(winId()));
        if (!peintre_) return false;
    }
    if (!ecran_ || ecran_->Face().isNull() || ecran_->Face().depth() != 32) return true;
    const QImage& face = ecran_->Face();
    const int ecran = echelle_.Entiere();
    if (ecran == 0) {
        QRegion aEnvoyer;
        for (const QRect& zone : zones) aEnvoyer += EnEcran(zone);
        for (const QRect& r : Bandes(aEnvoyer)) {
            const QImage image = Reduire(r);
            peintre_->EnvoyerEn(reinterpret_cast<const std::uint32_t*>(image.constBits()),
                                r.width(), r.x(), r.y(), r.width(), r.height(), 1);
        }
        return true;
    }
    const QRegion dessus = ecran_->Dessus();
    for (const QRect& zone : zones) {
        const QRect source = echelle_.VersFace(EnEcran(zone));
        // Each pixel is sent once: the face where nothing covers it, the
        // controls over it composed apart.
        const QRegion couvert = dessus & source;
        for (const QRect& r : QRegion(source) - couvert)
            peintre_->Envoyer(reinterpret_cast<const std::uint32_t*>(face.constBits()),
                              static_cast<int>(face.bytesPerLine() / 4), r.x(), r.y(), r.width(),
                              r.height(), ecran);
        const int k = FacteurControles();
        for (const QRect& r : Bandes(couvert)) {
            const QImage image = ecran_->Composer(r, k);
            peintre_->EnvoyerEn(reinterpret_cast<const std::uint32_t*>(image.constBits()),
                                static_cast<int>(image.bytesPerLine() / 4), r.x() * k, r.y() * k,
                                image.width(), image.height(), ecran / k);
        }
    }
    return true;
}

QRect Fenetre::EnEcran(const QRect& r) const {
    const int x0 = static_cast<int>(std::floor(r.left() * ratio_));
    const int y0 = static_cast<int>(std::floor(r.top() * ratio_));
    const int x1 = static_cast<int>(std::ceil((r.right() + 1) * ratio_));
    const int y1 = static_cast<int>(std::ceil((r.bottom() + 1) * ratio_));
    return QRect(x0, y0, x1 - x0, y1 - y0) & QRect(QPoint(0, 0), echelle_.Ecran());
}

QRect Fenetre::EnFenetre(const QRect& r) const {
    const int x0 = static_cast<int>(std::floor(r.left() / ratio_));
    const int y0 = static_cast<int>(std::floor(r.top() / ratio_));
    const int x1 = static_cast<int>(std::ceil((r.right() + 1) / ratio_));
    const int y1 = static_cast<int>(std::ceil((r.bottom() + 1) / ratio_));
    return {x0, y0, x1 - x0, y1 - y0};
}

QImage Fenetre::Reduire(const QRect& zone) {
    bande_.resize(static_cast<std::size_t>(zone.width()) * static_cast<std::size_t>(zone.height()));
    QImage image(reinterpret_cast<uchar*>(bande_.data()), zone.width(), zone.height(),
                 zone.width() * 4, QImage::Format_ARGB32_Premultiplied);
    const QRect source = echelle_.VersFace(zone);
    if ((ecran_->Dessus() & source).isEmpty())
        echelle_.Dessiner(ecran_->Face(), QPoint(0, 0), zone, image);
    else
        echelle_.Dessiner(ecran_->Composer(source), source.topLeft(), zone, image);
    return image;
}

void Fenetre::appliquerEchelle() {
    const QScreen* ecran = screen();
    ratio_ = ecran ? ecran->devicePixelRatio() : 1.0;
    QSize taille;
    if (fixe_ > 0) {
        // A fixed size counts screen pixels: the toolkit's own scale is taken out.
        taille = TailleFixe(fixe_, ratio_);
        facteur_ = std::max(1, qRound(fixe_ / ratio_));
    } else {
        facteur_ = ecran ? FacteurEntier(ecran->devicePixelRatio(), ecran->geometry().height()) : 1;
        taille = QSize(LargeurFace * facteur_, HauteurFace * facteur_);
    }
    setFixedSize(taille);
    // A window manager rounds a window's size to its size increment (from its
    // base size): at a fractional scale the toolkit's increment of one unit is
    // two screen pixels, and an odd height lost a row. The whole window is one
    // increment.
    setSizeIncrement(size());
    setBaseSize(0, 0);
    echelle_ =
        view::Echelle(QSize(LargeurFace, HauteurFace),
                      QSize(qRound(taille.width() * ratio_), qRound(taille.height() * ratio_)));
    parUnites_ =
        echelle_.Entiere() != 0 && taille == QSize(LargeurFace * facteur_, HauteurFace * facteur_);
    if (!contour_.isEmpty()) setContour(contour_);
}

void Fenetre::setTailleFixe(int facteur) {
    facteur = std::clamp(facteur, 0, 3);
    if (facteur == fixe_) return;
    const QPoint centre = pos() + QPoint(width() / 2, height() / 2);
    fixe_ = facteur;
    appliquerEchelle();
    move(centre - QPoint(width() / 2, height() / 2));
    sale_ = QRegion();
    update();
}

int Fenetre::FacteurControles() const {
    // At a size the player chose, the controls' text is drawn at that size;
    // following the desktop, each pixel of it is a square, as it always was.
    return fixe_ > 0 && echelle_.Entiere() > 0 ? echelle_.Entiere() : 1;
}

int Fenetre::facteurEcran() const {
    if (const int k = echelle_.Entiere()) return k;
    return std::max(1, qRound(static_cast<double>(echelle_.Ecran().width()) / LargeurFace));
}

bool Fenetre::tailleTient(int facteur) const {
    const QScreen* ecran = screen();
    if (!ecran) return true;
    return TailleTient(facteur, ecran->devicePixelRatio(), ecran->availableGeometry().size());
}

void Fenetre::setContour(const QRegion& contour) {
    contour_ = contour;
    // At a whole factor the outline only scales the toolkit's way.
    if (!parUnites_) {
        echelle_.setContour(contour);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // At a fractional scale the shape is set in screen pixels, made
            // from the same scaled picture the window shows.
            auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            std::vector<platform::RectangleX11> rectangles;
            for (const QRect& r : echelle_.Forme())
                rectangles.push_back({r.x(), r.y(), r.width(), r.height()});
            if (!mask().isEmpty()) clearMask();
            if (x11 && platform::DefinirFormeX11(x11->connection(),
                                                 static_cast<std::uint32_t>(winId()), rectangles))
                return;
        }
    }
    // Elsewhere the toolkit scales the outline; where it rounds, the picture
    // outside the shape is transparent.
    QRegion agrandi;
    for (const QRect& r : contour)
        agrandi +=
            QRect(r.x() * facteur_, r.y() * facteur_, r.width() * facteur_, r.height() * facteur_);
    setMask(agrandi);
}

void Fenetre::Rafraichir(const QRect& r) {
    sale_ += EnFenetre(echelle_.VersEcran(r));
    if (image_.isActive()) return;
    // At most one paint a frame. After a quiet frame, the changes of this pass
    // of the event loop are shown at its end, without sleeping first; changes
    // that follow close behind a paint wait for the frame's end, together.
    const bool calme = !dernierePeinture_.isValid() || dernierePeinture_.hasExpired(15);
    image_.start(calme ? 0 : static_cast<int>(15 - dernierePeinture_.elapsed()));
}

void Fenetre::paintEvent(QPaintEvent* event) {
    if (direct_) {
        if (PeindreDirect(event->region())) return;
        direct_ = false;
        setAttribute(Qt::WA_PaintOnScreen, false);
        setAttribute(Qt::WA_NoSystemBackground, false);
        update();
        return;
    }
    QPainter p(this);
    const QRect zone = event->rect();
    if (ecran_ && !ecran_->Face().isNull() && !parUnites_) {
        // At a fractional scale (or a whole one the window's units do not
        // divide), the scaled picture placed pixel for pixel; transparent
        // outside the shape.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : Bandes(QRegion(EnEcran(zone)))) {
            QImage image = Reduire(r);
            image.setDevicePixelRatio(ratio_);
            p.drawImage(QPointF(r.x() / ratio_, r.y() / ratio_), image);
        }
        return;
    }
    if (testAttribute(Qt::WA_TranslucentBackground)) p.setClipRegion(mask());
    if (!ecran_ || ecran_->Face().isNull()) {
        p.fillRect(zone, QColor(67, 78, 91));
        return;
    }
    // Only the dirty part, pixel for pixel or by a whole factor without smoothing.
    const QRect source = echelle_.VersFace(EnEcran(zone));
    const QRect cible(source.x() * facteur_, source.y() * facteur_, source.width() * facteur_,
                      source.height() * facteur_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(cible, ecran_->Face(), source);
    const int k = FacteurControles();
    for (const QRect& r : Bandes(ecran_->Dessus() & source)) {
        const QImage image = ecran_->Composer(r, k);
        p.drawImage(
            QRectF(r.x() * facteur_, r.y() * facteur_, r.width() * facteur_, r.height() * facteur_),
            image);
    }
}

bool Fenetre::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // The toolkit asks once the pointer has rested for the desktop's delay:
    // over an option's icon, its name and effect.
    const auto* aide = static_cast<QHelpEvent*>(event);
    const QPoint face = echelle_.PointFace(QPointF(aide->pos()) * ratio_);
    const int k = jeu_ && !interception_ ? jeu_->OptionSous(face.x(), face.y()) : 0;
    if (k == 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const std::string& ligne = jeu_->langue().TexteOption(k, jeu_->etat().Langue);
    const QString texte =
        QStringLiteral("<b>%1</b><br>%2")
            .arg(QString::fromStdString(lang::Cp1252VersUtf8(lang::Colonne(ligne, 0)))
                     .toHtmlEscaped(),
                 QString::fromStdString(lang::Cp1252VersUtf8(lang::Colonne(ligne, 1)))
                     .toHtmlEscaped());
    const shell::Plage p = PlaceOption(k);
    const QRect place = EnFenetre(echelle_.VersEcran(QRect(p.x1, p.y1, p.Largeur(), p.Hauteur())));
    QToolTip::showText(aide->globalPos(), texte, this, place);
    return true;
}

void Fenetre::keyPressEvent(QKeyEvent* event) {
    const int vk =
        platform::virtualKeyFromQt(event->key(), event->modifiers() & Qt::KeypadModifier);
    Modificateurs m;
    m.shift = event->modifiers() & Qt::ShiftModifier;
    m.ctrl = event->modifiers() & Qt::ControlModifier;
    m.alt = event->modifiers() & Qt::AltModifier;
    if (vk == platform::vk::F4 && m.alt && !m.shift && !m.ctrl) {
        close();  // Alt+F4, which the game leaves to the system
        return;
    }
    if (interception_) {
        interception_->Touche(vk);
        return;
    }
    if (jeu_) jeu_->ToucheFenetre(vk, m, lang::Utf8VersCp1252(event->text().toStdString()));
}

void Fenetre::souris(EvenementSouris ev, QMouseEvent* event) {
    BoutonSouris bouton = BoutonSouris::Gauche;
    if (event->button() == Qt::RightButton) bouton = BoutonSouris::Droit;
    if (event->button() == Qt::MiddleButton) bouton = BoutonSouris::Milieu;
    const QPoint face = echelle_.PointFace(event->position() * ratio_);
    if (jeu_ && !interception_) jeu_->souris().Evenement(ev, bouton, face.x(), face.y());
}

void Fenetre::mousePressEvent(QMouseEvent* event) {
    if (interception_ || !jeu_) {
        const QPoint face = echelle_.PointFace(event->position() * ratio_);
        if (interception_ && event->button() == Qt::LeftButton)
            interception_->Clic(face.x(), face.y());
        return;
    }
    souris(EvenementSouris::Appui, event);
    // A press that may drag the window: the drag starts once the pointer has
    // moved far enough with the button held. Started at the press, the
    // desktop's move would outlive a tap whose release came before the
    // desktop took the pointer, and the window would follow it unpressed.
    appuiDeplacement_.reset();
    if (jeu_->souris().DeplacementFenetre())
        appuiDeplacement_ = {event->globalPosition(), event->button()};
}

void Fenetre::mouseMoveEvent(QMouseEvent* event) {
    if (!DebutDeplacement(event)) souris(EvenementSouris::Deplacement, event);
}

void Fenetre::mouseReleaseEvent(QMouseEvent* event) {
    appuiDeplacement_.reset();
    souris(EvenementSouris::Relachement, event);
}

bool Fenetre::DebutDeplacement(QMouseEvent* event) {
    if (!appuiDeplacement_) return false;
    const auto [appui, bouton] = *appuiDeplacement_;
    if (!(event->buttons() & bouton) || !jeu_ || interception_ ||
        !jeu_->souris().DeplacementFenetre()) {
        appuiDeplacement_.reset();
        return false;
    }
    const QPointF chemin = event->globalPosition() - appui;
    if (qRound(chemin.manhattanLength()) < QGuiApplication::styleHints()->startDragDistance())
        return true;  // not a drag yet: the window stays where it is
    appuiDeplacement_.reset();
    // The game's own move first puts the grabbed point back under the pointer;
    // then the desktop's move, where it offers one, takes over from there (it
    // owns the pointer until the release, which the game then never sees).
    souris(EvenementSouris::Deplacement, event);
    if (windowHandle() && windowHandle()->startSystemMove())
        souris(EvenementSouris::Relachement, event);
    return true;
}

void Fenetre::closeEvent(QCloseEvent* event) {
    // The program closes through its own shut-down, which writes the saved game.
    event->ignore();
    if (onCloseRequest) onCloseRequest();
}

}  // namespace window
