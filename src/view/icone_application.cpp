#include "view/icone_application.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "view/atlas.h"

namespace view {

namespace {

class MoteurIcone : public QIconEngine {
public:
    QIconEngine* clone() const override { return new MoteurIcone; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(48, 48), QSize(128, 128), QSize(256, 256)};
    }

    QSize actualSize(const QSize& taille, QIcon::Mode, QIcon::State) override {
        return Choisie(taille);
    }

    QPixmap pixmap(const QSize& taille, QIcon::Mode, QIcon::State) override {
        const QSize c = Choisie(taille);
        for (const char* nom : ressource::IconeApplication) {
            QImage image = ChargerImage(nom);
            if (image.size() != c) continue;
            if (c != taille)
                image = image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            return QPixmap::fromImage(std::move(image));
        }
        return {};
    }

    void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State etat) override {
        peintre->drawPixmap(rect, pixmap(rect.size(), mode, etat));
    }

    QString key() const override { return QStringLiteral("bouncelot3"); }

private:
    // The smallest embedded size at least as large as asked, else the largest.
    static QSize Choisie(const QSize& taille) {
        for (const int cote : {48, 128, 256})
            if (cote >= taille.width() && cote >= taille.height()) return {cote, cote};
        return {256, 256};
    }
};

}  // namespace

QIcon IconeApplication() {
    return QIcon(new MoteurIcone);
}

}  // namespace view
