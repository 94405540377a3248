// frmZ: the numbers of teeth of the pair (or of one wheel, a wheel and its
// tool, the range of a gear-train search), with the rack, the transmission
// ratio and the prime test of the change gears.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/pair/DivisionWheels.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

bool modulo(const char* m) { return gModulo == m; }

// The division wheels of the chosen machine, from the machine database; with
// no list the test keeps the answer of the machine's wheel range.
std::optional<std::vector<dialogs::RodaDivisora>> rodasDivisoras()
{
    const auto& f = divisionWheelSource();
    return f ? f() : std::nullopt;
}

class FrmZ : public InputDialog {
public:
    FrmZ() : InputDialog("frmZ", " Geometria", "z")
    {
        buildControls({
            {ControlKind::Label, "lblZTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, "lblZTexto1", -1, "Motora", 120, 800, 1000, 250},
            {ControlKind::Label, "lblZTexto2", -1, "Movida", 1365, 800, 1800, 250},
            {ControlKind::TextBox, "txtZ", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtZ", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Label, "lblPrimo", -1, "", 120, 1920, 4095, 375},
            {ControlKind::Button, "cmdZLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdVoltar", -1, "&Voltar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdZok", -1, "&OK", 0, 0, 1212, 375},
        });
        setTitle(label("lblZTitulo"), "Número de dentes:");
        unitLabel()->setText("Adimens");
        label("lblPrimo")->setWordWrap(true);
        for (int i = 0; i < 2; ++i) {
            textBox("txtZ", i)->setMaxLength(6);
            addField(textBox("txtZ", i));
        }
        setButtons(button("cmdZok"), nullptr, button("cmdZLimpar"), {button("cmdVoltar")});
        button("cmdVoltar")->hide();
        onClick(button("cmdVoltar"), [this] { voltar(); });
        if (dialogs::fZDoisValores())
            setTwoValuePrevious(132, "##0");
        primo_.primo = gDadosJogo.gPrimo;
        primo_.disponivel = gDadosJogo.gPrimoDisponivel;
        primo_.texto = gDadosJogo.gTextoPrimo;
    }

protected:
    void onActivate() override
    {
        const dialogs::AtivacaoZ a = dialogs::fAtivacaoZ();
        if (a.alteraCampos) {
            textBox("txtZ", 1)->setVisible(a.segundoCampo);
            label("lblZTexto2")->setVisible(a.segundoCampo);
            label("lblZTexto1")->setVisible(a.rotulo1Visivel);
        }
        if (a.rotulo1)
            label("lblZTexto1")->setText(QString::fromStdString(*a.rotulo1));
        if (a.rotulo2)
            label("lblZTexto2")->setText(QString::fromStdString(*a.rotulo2));
        if (a.titulo)
            titleLabel()->setText(QString::fromStdString(*a.titulo));
        // The captions of this module ("Motora e Movida" over the one field
        // of equal wheels) take the room their row leaves.
        for (const char* rotulo : {"lblZTexto1", "lblZTexto2"})
            refitCaption(label(rotulo));
        if (a.ajuda)
            gEstado.gContextoAjuda = *a.ajuda;
        transmissaoIgual_ = a.transmissaoIgual;
        showPrevious(dialogs::previousValue(131, "##0"));
        if (a.voltar)
            button("cmdVoltar")->show();
    }

    // The driven wheel's limits follow from the driving wheel's teeth: none
    // while that field is empty.
    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        if (i == 1 && fieldEmpty(0))
            return std::nullopt;
        const dialogs::LimitesCampo l = dialogs::fLimitesZ(i, num(fieldText(0)));
        return dialogs::showLimits(l.inferior, l.superior, l.mascara);
    }

    void limitsShown(int i) override
    {
        frame("fraLimites")->setTitle(QString::fromStdString(dialogs::fTituloLimites(label(i == 0 ? "lblZTexto1" : "lblZTexto2")->text().toStdString())));
    }

    // A field never shows a zero: a text that reads as 0 is emptied at once
    // (a lone "-" stays, so that a negative number can be typed).
    void fieldChanged(int i) override
    {
        const QString t = fieldText(i);
        if (!t.isEmpty() && num(t) == 0 && t != "-")
            setFieldText(i, QString());
    }

    // Leaving a field shows the status of the number typed; OK judges the
    // number again as it is confirmed, whether the field was left or not.
    void fieldLeft(int) override
    {
        if (!dialogs::fZTestaPrimo())
            return;
        primo_ = dialogs::fTestePrimo(num(fieldText(0)), primo_.primo, primo_, gDadosJogo.gZMinDiv,
                                      gDadosJogo.gZMaxDiv, rodasDivisoras());
        label("lblPrimo")->setText(QString::fromStdString(primo_.rotulo));
        okButton()->setFocus();
    }

    void commit() override
    {
        const dialogs::ValoresZ v = dialogs::sOkZ(transmissaoIgual_, num(fieldText(0)), num(fieldText(1)),
                                                  {primo_, dialogs::fZTestaPrimo() ? rodasDivisoras() : std::nullopt});
        if (v.primo) {
            primo_ = *v.primo;
            label("lblPrimo")->setText(QString::fromStdString(primo_.rotulo));
        }
        const auto& g = gGeo;
        const dialogs::OkRow* row = dialogs::findOkRow(dialogs::okTableZ(), gModulo);
        QString r1 = fmt(v.z1, "##0");
        QString r2 = fmt(v.z2, "##0");
        if (modulo("cgc")) {
            r1 = fmt(v.z1, fParteFrac(v.z1) == 0 ? "##0" : "##0.000");
            r2 = gPastas.gSetupCGC[7] == "1" ? QString("Crem") : fmt(v.z2, fParteFrac(v.z2) == 0 ? "##0" : "##0.000");
        } else if (modulo("ccc")) {
            r2 = "Crem";
            if (gPastas.gSetup[19] != "1")
                writeDataBox("frmCCC", "cmdCCCAltera", 1, fmt(g.gRelacaoPar, "###0.000"), -1);
        }
        applyOkRow(row, r1, r2, dialogs::slotText(v.z1), dialogs::slotText(v.z2));
    }

private:
    // "&Voltar": leaves the fit or contact-ratio module, which have no
    // configuration window, as a configuration window's "Voltar" leaves its
    // module (entries made keep the module open for the way out that follows).
    void voltar()
    {
        const bool ajuste = modulo("Ajuste");
        links::abandonModule("frmZ", ajuste ? "frmAjuste" : "frmRecobrim", ajuste ? 19 : 17);
    }

    dialogs::StatusPrimo primo_;
    bool transmissaoIgual_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmZ", FrmZ);

} // namespace zarv::ui
