// frmSelecaoRes: the strip of result tabs at the top of the work area. Each
// tab closes the result windows and opens its own; selecting a tab by code
// (the last step of a module, a restored project, the keys of the result
// windows) runs the same action. Shown as soon as it is loaded.
#include <QPixmap>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "core/loadcap/SelecaoResultados.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmSelecaoRes : public Window {
public:
    FrmSelecaoRes() : Window(loadcap::kFrmSelecaoRes)
    {
        setWindowTitle(QString::fromUtf8("Seleção das janelas de resultados"));
        setWindowFlag(Qt::FramelessWindowHint);
        std::vector<ControlSpec> s;
        int left = 200;
        for (size_t i = 0; i < loadcap::kAbasResultado.size(); ++i) {
            s.push_back({ControlKind::Option, loadcap::kAbasResultado[i].opcao, -1, "", left, 50, 700, 320});
            left += 835;
        }
        buildControls(s);
        for (const loadcap::AbaInfo& a : loadcap::kAbasResultado) {
            QRadioButton* o = option(a.opcao);
            // A tab in graphical style: its picture on a button face, sunken while chosen.
            o->setStyleSheet(estiloAba(2));
            o->setToolTip(QString::fromUtf8(a.dica));
            const loadcap::AbaResultado aba = a.aba;
            const int ajuda = a.ajuda;
            onSelected(o, [this, aba, ajuda] {
                setHelpTopic(ajuda);  // F1 opens the topic of the tab in front
                loadcap::sClicaAbaResultado(aba);
            });
        }
    }

private:
    // A tab in graphical style: its picture on a button face, sunken while
    // chosen, `margem` pixels from the left edge.
    static QString estiloAba(int margem)
    {
        return QStringLiteral("QRadioButton { spacing: 0px; padding: 1px 2px 1px %1px; border: 1px solid palette(mid);"
                              " border-radius: 2px; background: palette(button); }"
                              "QRadioButton:checked { background: palette(midlight); border: 1px solid palette(dark); }"
                              "QRadioButton::indicator { width: 0px; height: 0px; }")
            .arg(margem);
    }

protected:
    void onLoad() override
    {
        const loadcap::PosicaoSelecao p = loadcap::fPosicaoSelecaoRes();
        setTwipsGeometry(p.left, p.top, p.width, p.height);
        // Each tab shows its picture (40 x 16 pixels; the tooth drawing's 40 x 13).
        for (const loadcap::AbaInfo& a : loadcap::kAbasResultado) {
            const QPixmap figura(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, a.figura)));
            QRadioButton* o = option(a.opcao);
            o->setIcon(figura);
            o->setIconSize(figura.isNull() ? QSize(40, 16) : figura.size());
        }
        applyOwnEdits(*this, loadcap::fLayoutSelecaoRes());
        // Each tab keeps its place unless the picture before it needs the
        // room: then it moves right, so no tab runs into the next; the
        // last ones then move back left as far as the strip's right edge needs.
        int direita = 0;
        std::vector<QRadioButton*> abas;
        for (const loadcap::AbaInfo& a : loadcap::kAbasResultado) {
            QRadioButton* o = option(a.opcao);
            if (o->isHidden())
                continue;
            QRect r = o->geometry();
            r.setWidth(std::max(r.width(), o->sizeHint().width()));
            if (r.left() < direita + 4)
                r.moveLeft(direita + 4);
            o->setGeometry(r);
            direita = r.right();
            abas.push_back(o);
        }
        int limite = width() - 2;
        for (auto it = abas.rbegin(); it != abas.rend() && (*it)->geometry().right() > limite; ++it) {
            QRect r = (*it)->geometry();
            r.moveRight(limite);
            (*it)->setGeometry(r);
            limite = r.left() - 4;
        }
        // The picture in the middle of its tab.
        for (QRadioButton* o : abas)
            o->setStyleSheet(estiloAba(2 + std::max(0, (o->width() - o->sizeHint().width()) / 2)));
        // A tab whose window is not built shows nothing: it cannot be chosen.
        for (const loadcap::AbaInfo& a : loadcap::kAbasResultado)
            if (!WindowRegistry::instance().isRegistered(QString::fromUtf8(a.janela)))
                option(a.opcao)->setEnabled(false);
        workflow::sHabilitaSalvar();
        WindowRegistry::instance().show(windowName());
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmSelecaoRes", FrmSelecaoRes);

} // namespace zarv::ui
