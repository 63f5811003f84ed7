// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: the keys of each action, the window's size, the
// colour marks and the gamepad's buttons. Every change goes to the game at once, which keeps it or
// says why not.

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "platform/core/touches.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_desktop.h"

namespace platform {
namespace {

// A button that shows a key and, once clicked, takes the next key pressed;
// or, for a pad's button, waits for one while the keyboard can only cancel.
class BoutonTouche : public QPushButton {
public:
    BoutonTouche(std::function<void(bool)> attente, bool manette)
        : attente_(std::move(attente)), manette_(manette) {
        setCheckable(true);
        connect(this, &QPushButton::toggled, this, [this](bool attend) {
            if (attend) {
                texte_ = text();
                setText(QStringLiteral("…"));
                grabKeyboard();
            } else {
                releaseKeyboard();
                setText(texte_);
            }
            attente_(attend);
        });
    }
    // Called with the key's code (platform::vk) when one was pressed.
    std::function<void(int)> onTouche;
    // Called when a key other than Esc is pressed while a pad's button is awaited.
    std::function<void()> onPasUnBouton;
    void montrer(const QString& texte) {
        texte_ = texte;
        if (!isChecked()) setText(texte);
    }

protected:
    bool event(QEvent* e) override {
        // Tab and the like would move the focus before a key handler saw them.
        if (isChecked() && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->isAutoRepeat()) return true;
            const int code =
                virtualKeyFromQt(k->key(), k->modifiers().testFlag(Qt::KeypadModifier));
            if (manette_ && code != vk::Escape) {
                if (onPasUnBouton) onPasUnBouton();
                return true;
            }
            if (code == 0) return true;  // a key the game has no code for: keep waiting
            setChecked(false);
            if (code != vk::Escape && onTouche) onTouche(code);
            return true;
        }
        if (isChecked() && e->type() == QEvent::FocusOut) setChecked(false);
        return QPushButton::event(e);
    }

private:
    std::function<void(bool)> attente_;  // told when a key starts or stops being awaited
    bool manette_;
    QString texte_;
};

// The keys of a setting's value ("Left,Num4"), 0 where none.
std::array<int, 2> Touches(const std::string& valeur) {
    return vk::CodesDeListe(valeur).value_or(std::array<int, 2>{});
}

const char* const kTailles[] = {"auto", "1", "2", "3"};

// The buttons of a setting's value ("a,dpup"), empty where none.
std::array<std::string, 2> Boutons(const std::string& valeur) {
    std::array<std::string, 2> b;
    const std::size_t virgule = valeur.find(',');
    b[0] = valeur.substr(0, virgule);
    if (virgule != std::string::npos) b[1] = valeur.substr(virgule + 1);
    return b;
}

}  // namespace

void QtDesktop::showSettings(const SettingsDialog& dialog) {
    QDialog d(window_);
    scaleDialog(d);
    d.setWindowTitle(QStringLiteral("Bouncelot3 \u2014 ") + Texte(dialog.caption));
    auto* colonne = new QVBoxLayout(&d);

    // Why the last change was refused, until the next one.
    auto* refus = new QLabel;
    refus->setWordWrap(true);
    QPalette rouge = refus->palette();
    rouge.setColor(QPalette::WindowText, QColor(170, 0, 0));
    refus->setPalette(rouge);
    std::vector<std::function<void()>> relire;
    const auto changer = [&](const std::string& nom, const std::string& valeur) {
        const std::string pourquoi = dialog.set(nom, valeur);
        refus->setText(Texte(pourquoi));
        for (auto& f : relire) f();
        return pourquoi.empty();
    };

    auto* touches = new QGroupBox(Texte(dialog.keysHeading));
    auto* grille = new QGridLayout(touches);
    int rang = 0;
    for (const SettingsDialog::Row& ligne : dialog.keys) {
        grille->addWidget(new QLabel(Texte(ligne.label)), rang, 0);
        for (int i = 0; i < 2; ++i) {
            auto* bouton = new BoutonTouche(
                [&](bool attend) {
                    refus->setPalette(attend ? d.palette() : rouge);
                    refus->setText(attend ? Texte(dialog.pressKey) : QString());
                },
                false);
            const std::string nom = ligne.name;
            bouton->onTouche = [&, nom, i](int code) {
                std::array<int, 2> t = Touches(dialog.value(nom));
                t[static_cast<std::size_t>(i)] = code;
                changer(nom, vk::ListeDeCodes(t));
            };
            relire.push_back([&, bouton, nom, i] {
                const int code = Touches(dialog.value(nom))[static_cast<std::size_t>(i)];
                bouton->montrer(
                    code > 0 ? Texte(dialog.keyName ? dialog.keyName(code) : vk::NomDeCode(code))
                             : QStringLiteral("\u2014"));
            });
            grille->addWidget(bouton, rang, 1 + i);
        }
        ++rang;
    }
    grille->setColumnStretch(0, 1);
    auto* haut = new QHBoxLayout;
    haut->addWidget(touches, 1);

    // The gamepad: each action's buttons, chosen by pressing one on a pad.
    auto* manette = new QGroupBox(Texte(dialog.padHeading));
    auto* grilleManette = new QGridLayout(manette);
    rang = 0;
    for (const SettingsDialog::Row& ligne : dialog.padButtons) {
        grilleManette->addWidget(new QLabel(Texte(ligne.label)), rang, 0);
        for (int i = 0; i < 2; ++i) {
            auto* bouton = new BoutonTouche(
                [&](bool attend) {
                    refus->setPalette(attend ? d.palette() : rouge);
                    refus->setText(attend ? Texte(dialog.pressButton) : QString());
                },
                true);
            // A key pressed meanwhile says that a button is awaited (Esc cancels).
            bouton->onPasUnBouton = [&] {
                refus->setPalette(rouge);
                refus->setText(Texte(dialog.buttonNotKey));
            };
            const std::string nom = ligne.name;
            // The pad's button is the choice.
            QObject::connect(bouton, &QPushButton::toggled, &d, [&, bouton, nom, i](bool attend) {
                if (!attend) return;
                dialog.padHooks->pressed = [&, bouton, nom, i](const std::string& choisi) {
                    if (!bouton->isChecked()) return;
                    bouton->setChecked(false);
                    std::array<std::string, 2> b = Boutons(dialog.value(nom));
                    b[static_cast<std::size_t>(i)] = choisi;
                    if (b[0].empty()) std::swap(b[0], b[1]);
                    changer(nom, b[1].empty() ? b[0] : b[0] + "," + b[1]);
                };
            });
            relire.push_back([&, bouton, nom, i] {
                const std::string b = Boutons(dialog.value(nom))[static_cast<std::size_t>(i)];
                bouton->montrer(b.empty()           ? QStringLiteral("\u2014")
                                : dialog.buttonName ? Texte(dialog.buttonName(b))
                                                    : QString::fromStdString(b));
            });
            grilleManette->addWidget(bouton, rang, 1 + i);
        }
        ++rang;
    }
    // The pads connected, by name.
    auto* branchees = new QLabel;
    branchees->setWordWrap(true);
    grilleManette->addWidget(branchees, rang, 0, 1, 3);
    grilleManette->setRowStretch(rang, 1);
    grilleManette->setColumnStretch(0, 1);
    const auto relirePads = [&, branchees] {
        const std::vector<std::string> pads =
            dialog.pads ? dialog.pads() : std::vector<std::string>{};
        std::string texte = pads.empty() ? dialog.noPad : dialog.padsConnected;
        for (std::size_t k = 0; k < pads.size(); ++k) texte += (k ? ", " : "") + pads[k];
        branchees->setText(Texte(texte));
    };
    relire.push_back(relirePads);
    dialog.padHooks->changed = relirePads;
    haut->addWidget(manette, 1);
    colonne->addLayout(haut);

    auto* bas = new QHBoxLayout;
    auto* taille = new QGroupBox(Texte(dialog.sizeHeading));
    auto* choixTaille = new QComboBox;
    for (const std::string& t : dialog.sizes) choixTaille->addItem(Texte(t));
    (new QVBoxLayout(taille))->addWidget(choixTaille);
    relire.push_back([&, choixTaille] {
        const std::string v = dialog.value("scale");
        const QSignalBlocker bloque(choixTaille);
        for (int i = 0; i < 4; ++i)
            if (v == kTailles[i]) choixTaille->setCurrentIndex(i);
    });
    QObject::connect(choixTaille, &QComboBox::activated, &d,
                     [&](int i) { changer("scale", kTailles[std::clamp(i, 0, 3)]); });
    bas->addWidget(taille, 1);

    auto* marques = new QGroupBox(Texte(dialog.marksHeading));
    auto* non = new QRadioButton(Texte(dialog.marksOff));
    auto* oui = new QRadioButton(Texte(dialog.marksOn));
    auto* lignesMarques = new QHBoxLayout(marques);
    lignesMarques->addWidget(non);
    lignesMarques->addWidget(oui);
    relire.push_back([&, oui, non] {
        const bool on = dialog.value("colour-marks") == "on";
        const QSignalBlocker b1(oui), b2(non);
        oui->setChecked(on);
        non->setChecked(!on);
    });
    QObject::connect(oui, &QRadioButton::clicked, &d, [&] { changer("colour-marks", "on"); });
    QObject::connect(non, &QRadioButton::clicked, &d, [&] { changer("colour-marks", "off"); });
    bas->addWidget(marques, 1);
    colonne->addLayout(bas);
    colonne->addWidget(refus);

    auto* boutons =
        new QDialogButtonBox(QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Close);
    boutons->button(QDialogButtonBox::RestoreDefaults)->setText(Texte(dialog.restoreDefaults));
    if (!toolkitTranslated())
        boutons->button(QDialogButtonBox::Close)->setText(Texte(dialog.close));
    QObject::connect(boutons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, &d,
                     [&] {
                         dialog.restore();
                         refus->clear();
                         for (auto& f : relire) f();
                     });
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    colonne->addWidget(boutons);
    // No button takes Enter: a key being chosen may be Enter.
    for (QPushButton* b : d.findChildren<QPushButton*>()) b->setAutoDefault(false);

    for (auto& f : relire) f();
    placeDialog(d);
    d.exec();
    *dialog.padHooks = {};
    if (onModalClosed) onModalClosed();
}

}  // namespace platform
