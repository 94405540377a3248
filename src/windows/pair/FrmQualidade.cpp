// frmQualidade: the DIN quality grade 3 to 12, chosen beside the difficulty
// of the finishing operation; the grade ends the module's input and starts
// its calculation (the pair geometry, the deviation rows) or its next step.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/pair/Qualidade.h"
#include "core/math/PairGeometry.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/WindowUnloading.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Lets the user pick a quality grade and carries out what follows from it. The grade buttons, OK
// and the previous value all lead to escolhe, which hands the grade to sAplicaQualidade together
// with this function as the geometry calculation. The answer tells which data box to write, which
// frame to show and, in fim, how to go on: nothing more, a router step, a result window, the
// epicyclic dialogue or the clean-up after a failed geometry. The window unloads itself at the end
// in each of these cases.
SaidaGeometria calculaGeometria() { return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida; }

class FrmQualidade : public InputDialog {
public:
    FrmQualidade() : InputDialog("frmQualidade", " Qualidade", "")
    {
        std::vector<ControlSpec> specs{
            {ControlKind::Label, "lblQualidadeTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::Frame, "fraNumDentes", -1, "", 105, 630, 6012, 4440},
            {ControlKind::Label, "Label1", -1, "GRAU DE DIFICULDADE NA OPERAÇÃO DE ACABAMENTO", 100, 100, 5800, 250,
             "fraNumDentes"},
            {ControlKind::Label, "lblTitSomax", 1, "Q", 100, 400, 630, 250, "fraNumDentes"},
            {ControlKind::Label, "lblTitSomax", 0, "Retificado", 900, 400, 1600, 250, "fraNumDentes"},
            {ControlKind::Label, "lblTitx1", -1, "Rasqueteado", 2600, 400, 1600, 250, "fraNumDentes"},
            {ControlKind::Label, "lblTitx2", -1, "Fresado", 4300, 400, 1600, 250, "fraNumDentes"},
            {ControlKind::Button, "cmdQualidadeOk", -1, "&OK", 0, 0, 1212, 375},
        };
        static const char* kGraus[] = {"03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
        // Button i stands for grade i + 3; the conversions between indice_ and the grade rest on
        // this.
        for (int i = 0; i < 10; ++i)
            specs.push_back({ControlKind::Button, "cmdQualidade", i, kGraus[i], 100, 700 + 362 * i, 630, 360,
                             "fraNumDentes"});
        // Each text sits beside its grade button and under its column head: grade 7 in column 1
        // gets left 900 + 1700 = 2600 and top 700 + 362 * 4 + 50 = 2198, with the button's top at
        // 2148.
        for (const auto& c : dialogs::kDificuldade)
            specs.push_back({ControlKind::Label, "lblGrauDific", c.indice, c.texto, 900 + 1700 * c.coluna,
                             700 + 362 * (c.grau - 3) + 50, 1600, 260, "fraNumDentes"});
        buildControls(specs);
        setTitle(label("lblQualidadeTitulo"), "Qualidade do dentado:");
        unitLabel()->setText("Adimens");
        frame("fraLimites")->hide();
        setButtons(button("cmdQualidadeOk"), nullptr, nullptr);
        for (int i = 0; i < 10; ++i) {
            QPushButton* b = button("cmdQualidade", i);
            onClick(b, [this, i] { escolhe(i + 3, false); });
            // Pressing OK takes the focus away from the grade button, so the index is noted as the
            // focus leaves; commit then uses the grade last focused.
            onFocusOut(b, [this, i] { indice_ = i; });
        }
    }

protected:
    void onActivate() override
    {
        setDefaultButton(okButton());
        // The suggested grade has to lie between 3 and 12, since the index must name one of the
        // ten buttons.
        indice_ = dialogs::fQualidadeSugerida() - 3;
        button("cmdQualidade", indice_)->setFocus();
        const auto previo = dialogs::fQualidadePrevia();
        showPrevious(previo ? std::optional<std::string>(std::to_string(*previo)) : std::nullopt);
    }

    void previousAction() override
    {
        // The flag true tells sAplicaQualidade that the grade comes from the previous value and
        // not from a fresh choice.
        if (auto previo = dialogs::fQualidadePrevia())
            escolhe(*previo, true);
    }

    void commit() override { escolhe(indice_ + 3, false); }

private:
    void escolhe(int grau, bool previo)
    {
        indice_ = grau - 3;
        const dialogs::QualidadeSaida s = dialogs::sAplicaQualidade(grau, previo, calculaGeometria);
        writeDataBox(s.dataBox, s.stepButtons, s.rotulo, QString::fromStdString(s.texto), s.botao);
        // The frame is shown only when both names are given and the window and the control are
        // found; otherwise this step is skipped silently.
        if (s.moldura && s.dataBox)
            if (Window* box = WindowRegistry::instance().get(QString::fromUtf8(s.dataBox)))
                if (QWidget* m = box->control(QString::fromUtf8(s.moldura)))
                    m->show();
        switch (s.fim) {
        case dialogs::FimQualidade::Nada: break;
        case dialogs::FimQualidade::Router: links::callRouter(s.router, s.passo); break;
        case dialogs::FimQualidade::ResultadoGeometria:
            platform::windows().selectOption("frmSelecaoRes", "optResGeo", -1);
            break;
        case dialogs::FimQualidade::ResultadoTolerancia: platform::windows().show("frmResTol"); break;
        case dialogs::FimQualidade::Epiciclico: epicicloRecusado(s.epiciclo); break;
        case dialogs::FimQualidade::FalhaGeometria:
            // The geometry showed its message: no sheet (nor the tabs that would fill
            // one from the failed values) stays open.
            workflow::sFechaResultados();
            platform::windows().unload("frmSelecaoRes");
            workflow::sDesabilitaSalvar();
            break;
        }
        // Reached from each case, as the switch only breaks; the window goes last, after the step
        // that opens what follows.
        WindowRegistry::instance().unload("frmQualidade");
    }

    // The planet and ring mesh has a contact ratio below 1.1.
    void epicicloRecusado(dialogs::EpicicloFalha falha)
    {
        // The input windows are closed before the message appears, so none of them is left open
        // whatever the answer.
        links::unloadInputWindows();
        // Informacao leaves the user no choice and goes straight to the results; the other kind
        // asks whether to go back to the input.
        if (falha == dialogs::EpicicloFalha::Informacao) {
            platform::msgBox(dialogs::kMsgRecobrimentoImpossivel, "Zarvell Info", platform::Icon::Information,
                             platform::Buttons::Ok);
        } else if (platform::msgBox(dialogs::kMsgRecobrimentoPergunta, "Atenção", platform::Icon::Question,
                                    platform::Buttons::YesNo) == platform::Answer::Yes) {
            // On Yes, buttons 6 to 8 are disabled before the router goes back to step 6, and the
            // data labels 6 to 9 are cleared after it.
            if (Window* box = WindowRegistry::instance().get("frmJDR4")) {
                for (int b = 6; b <= 8; ++b)
                    if (QWidget* w = box->control("cmdJDRAltera", b))
                        w->setEnabled(false);
            }
            links::callRouter("sNavegaJDR4", 6);
            // The window is looked up again because the router call in between may have changed
            // which windows are open.
            if (Window* box = WindowRegistry::instance().get("frmJDR4"))
                for (int l = 6; l <= 9; ++l)
                    if (QLabel* lbl = box->label("lblCxDados", l))
                        lbl->clear();
        }
        // Common to the information, Yes and No: the complement frame is shown if the box exists,
        // and the result window opens.
        if (Window* box = WindowRegistry::instance().get("frmJDR4"))
            if (QWidget* m = box->control("fraComplemento"))
                m->show();
        platform::windows().show("frmResJDR4");
    }

    // Index of the current grade button, 0 to 9 for grades 3 to 12; onActivate sets it to the
    // suggestion before OK can use it.
    int indice_ = 0;
};

} // namespace

ZARV_REGISTER_WINDOW("frmQualidade", FrmQualidade);

} // namespace zarv::ui
