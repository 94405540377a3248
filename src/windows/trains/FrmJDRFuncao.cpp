// frmJDRFuncao: the kind menu of the gear-train module, step 0 of every
// gear-train router. OK takes the selected kind to its data box and first
// step; it stays disabled until a kind is selected.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "core/workflow/ModuleSetup.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

constexpr int kBotaoJDR = 27;

class FrmJDRFuncao : public ConfigWindow {
public:
    FrmJDRFuncao() : ConfigWindow("frmJDRFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Jogo de rodas"));
        std::vector<ControlSpec> s{
            {ControlKind::Button, "cmdJDRFuncao", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdJDRCancela", -1, "&Voltar", 0, 0, 1212, 375},
        };
        for (int i = 0; i < trains::kTiposTrem; ++i) {
            s.push_back({ControlKind::Image, "Image1", i, "", 120, 200 + 520 * i, 480, 480});
            s.push_back({ControlKind::Option, "optJogoRodas", i, trains::kOpcoesTrem[i], 720, 300 + 520 * i, 6800, 280});
        }
        buildControls(s);
        for (int i = 0; i < trains::kTiposTrem; ++i) {
            linkToOption(label("Image1", i), option("optJogoRodas", i));
            confirmOnDoubleClick(option("optJogoRodas", i));
            onSelected(option("optJogoRodas", i), [this] { button("cmdJDRFuncao")->setEnabled(true); });
        }
        setConfirm([this] { ok(); });
        setDefaultAndCancel(button("cmdJDRFuncao"), button("cmdJDRCancela"));
        onClick(button("cmdJDRFuncao"), [this] { ok(); });
        onClick(button("cmdJDRCancela"), [this] { abandonModule("frmJDR", kBotaoJDR); });
    }

protected:
    void onLoad() override
    {
        placeWindow(button("cmdJDRFuncao"), button("cmdJDRCancela"));
        for (int i = 0; i < trains::kTiposTrem; ++i)
            label("Image1", i)->setPixmap(QPixmap(QString::fromStdString(
                platform::joinPath(gPastas.gPastaImagens, "JogoRodas" + std::to_string(i) + ".ico"))));
        // The stored kind, when the project names one, is selected and its box
        // stays on screen; any other text selects nothing.
        const std::optional<int> tipo = trains::fTipoTremGuardado();
        if (tipo)
            option("optJogoRodas", *tipo)->setChecked(true);
        button("cmdJDRFuncao")->setEnabled(tipo.has_value());
        // The window opens on the kinds, not on its buttons: on the stored kind,
        // else on the first one (the arrows choose, Enter runs "&OK").
        opcaoInicial_ = tipo.value_or(0);
        option("optJogoRodas", opcaoInicial_)->setFocus();
        // The stored kind's box is the one box on screen (a module started
        // again over a calculation in hand showed its first box besides).
        if (tipo)
            workflow::sMostraSoCaixaJDR(workflow::fCaixaDadosJDR(*tipo));
        // A data box shown after the menu (the change-gear box of a module
        // started with nothing open) takes the activation, and with it the
        // keyboard, from the kinds; once the events of that start have run the
        // menu takes both back.
        QTimer::singleShot(0, this, [this] { tomaTeclado(); });
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A click on a kind's picture forgets the row chosen in an option table.
        if (e->type() == QEvent::MouseButtonRelease)
            for (int i = 0; i < trains::kTiposTrem; ++i)
                if (o == label("Image1", i))
                    trains::sCliqueImagemTrem();
        return ConfigWindow::eventFilter(o, e);
    }

private:
    int opcaoInicial_ = 0;

    void tomaTeclado()
    {
        if (isUnloaded() || !isVisible())
            return;
        const QWidget* foco = QApplication::focusWidget();
        if (isActiveInProgram() && foco && isAncestorOf(foco))
            return;
        WindowRegistry::instance().activate(windowName());
        option("optJogoRodas", opcaoInicial_)->setFocus(Qt::ActiveWindowFocusReason);
    }

    void ok()
    {
        const int tipo = selected("optJogoRodas", trains::kTiposTrem);
        if (tipo < 0)
            return;
        trains::sOkJDRFuncao(tipo);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmJDRFuncao", FrmJDRFuncao);

} // namespace zarv::ui
