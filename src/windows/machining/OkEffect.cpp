/*
 * Carries the result of an OK to the screen in two stages: first the texts and the button of the
 * data box, then the next step, so the box is already filled when another window opens.
 */
#include "windows/machining/OkEffect.h"

#include <QLabel>

#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

void applyOkEffect(const machining::EfeitoOk& e)
{
    // A null caixa, a box the registry doesn't return or a label that isn't found is skipped, and
    // the next step still runs.
    if (e.caixa) {
        if (Window* box = WindowRegistry::instance().get(QString::fromUtf8(e.caixa))) {
            for (const auto& [i, texto] : e.rotulos)
                if (QLabel* l = box->label("lblCxDados", i))
                    l->setText(QString::fromStdString(texto));
            if (e.botao >= 0 && e.botoes)
                if (QWidget* b = box->control(QString::fromUtf8(e.botoes), e.botao))
                    b->setEnabled(true);
        }
    }
    switch (e.proximo.kind) {
    case dialogs::NextKind::None: break;
    case dialogs::NextKind::Router: links::callRouter(e.proximo.target, e.proximo.step); break;
    case dialogs::NextKind::ShowWindow: WindowRegistry::instance().show(QString::fromUtf8(e.proximo.target)); break;
    case dialogs::NextKind::UnloadAndShow:
        // Unloading comes first; in the other order it could close the target just shown if that
        // is an input window too.
        links::unloadInputWindows();
        WindowRegistry::instance().show(QString::fromUtf8(e.proximo.target));
        break;
    }
}

} // namespace zarv::ui
