#pragma once
// One run of the whole program on a settings store that outlives it, wired
// as the headless driver wires it (no toolkit): started at construction,
// every message box and dialog answered OK as soon as it opens.

#include <functional>
#include <memory>

#include "platform/core/headless_desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "shell/jeu.h"
#include "store/stockage.h"

namespace banc {

struct Programme {
    explicit Programme(platform::SettingsStore& bdr, unsigned graine) : hasard(graine), loop(scheduler) {
        bureau.setSettingsStore(&bdr);
        bureau.setModalWait([this](const std::function<bool()>& fini) {
            bureau.answer(platform::ModalResult::Ok);
            loop.run(loop.now() + 1000, fini);
        });
        jeu = std::make_unique<shell::Jeu>(scheduler, hasard, bureau);
        stockage = std::make_unique<store::StockageBdr>(*jeu);
        jeu->setStockage(stockage.get());
        jeu->setDemandeFermeture([this] { fermeture = true; });
        jeu->FormCreate("");
        bureau.setVisible(true);
    }

    platform::Scheduler scheduler;
    platform::Random hasard;
    platform::VirtualLoop loop;
    platform::HeadlessDesktop bureau;
    std::unique_ptr<shell::Jeu> jeu;
    std::unique_ptr<store::StockageBdr> stockage;
    bool fermeture = false;
};

}  // namespace banc
