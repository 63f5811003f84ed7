// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/icone_application.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include "view/atlas.h"

namespace view {

namespace {

class MoteurIcone : public QIconEngine {
public:
    // The engine holds no state, so a new one is as good as a copy.
    QIconEngine* clone() const override { return new MoteurIcone; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return Tailles(); }

    // Gives the size of the embedded picture chosen, not the size pixmap() returns: asked for 20
    // with pictures of 16 and 32, this says 32 while pixmap() shrinks that picture to 20.
    QSize actualSize(const QSize& taille, QIcon::Mode, QIcon::State) override {
        return Choisie(taille).second;
    }

    QPixmap pixmap(const QSize& taille, QIcon::Mode, QIcon::State) override {
        const auto [nom, c] = Choisie(taille);
        if (!nom) return {};
        QImage image = ChargerImage(nom);
        // An empty request skips the scaling and gets the picture at its own size. The aspect
        // ratio is kept, so the result may be smaller than asked in one direction.
        if (image.size() != taille && !taille.isEmpty())
            image = image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State etat) override {
        peintre->drawPixmap(rect, pixmap(rect.size(), mode, etat));
    }

    QString key() const override { return QStringLiteral("bouncelot3"); }

private:
    // The embedded sizes, read from the files' headers alone.
    static QList<QSize> Tailles() {
        QList<QSize> tailles;
        for (const char* nom : ressource::IconeApplication) tailles.append(TailleImage(nom));
        return tailles;
    }

    // The smallest embedded picture at least as large as asked, else the largest.
    static std::pair<const char*, QSize> Choisie(const QSize& taille) {
        // The first picture large enough wins, which makes it the smallest only while
        // ressource::IconeApplication is listed in rising order.
        std::pair<const char*, QSize> plusGrande{nullptr, {}};
        for (const char* nom : ressource::IconeApplication) {
            const QSize t = TailleImage(nom);
            if (t.width() >= taille.width() && t.height() >= taille.height()) return {nom, t};
            if (t.width() > plusGrande.second.width()) plusGrande = {nom, t};
        }
        return plusGrande;
    }
};

}  // namespace

QIcon IconeApplication() {
    // QIcon takes ownership of the engine. No picture is read until a size is asked for.
    return QIcon(new MoteurIcone);
}

}  // namespace view
