// frmAfastamento: the upper tooth-thickness deviation Asne of wheel 1, in mm,
// from 0 up to the series "a" allowance of the gear's diameter class; the
// suggestion offers the DIN 3967 series and, in "Espes" and "DeslPerfil",
// the reference-diameter ranges.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "core/pair/ChamferBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

std::vector<ControlSpec> controles()
{
    std::vector<ControlSpec> c{
        {ControlKind::Label, "lblAfastamTitulo", -1, "Afastamento  Asne (na espessura do dente): ", 100, 60, 4500, 300},
        {ControlKind::TextBox, "txtAfastam", -1, "", 120, 1050, 1000, 360},
        {ControlKind::Label, "lblAfastamento1", -1, "Asne", 1995, 1050, 360, 195},
        {ControlKind::List, "lstAfastamento1", -1, "", 1995, 1305, 840, 2205},
        {ControlKind::Frame, "fraDiamPrim", -1, "Diâmetro de referência (d)", 3150, 1050, 2745, 4110},
        {ControlKind::Button, "cmdAfastamOk", -1, "&OK", 0, 0, 1212, 375},
        {ControlKind::Button, "cmdAfastamPadrao", -1, "&Assistente", 0, 0, 1212, 375},
        {ControlKind::Button, "cmdAfastamLimpar", -1, "&Limpar", 0, 0, 1212, 375},
    };
    // The options step by 336 with a height of 330, which leaves a gap of 6 between neighbours;
    // their index k is also the position in kFaixasDiametro.
    for (int k = 0; k < 11; ++k)
        c.push_back({ControlKind::Option, "optDiamPrim", k, dialogs::kFaixasDiametro[static_cast<std::size_t>(k)],
                     210, 315 + 336 * k, 2400, 330, "fraDiamPrim"});
    return c;
}

// A deviation is typed or looked up from a series row and a diameter class. caixa_, read on
// activation, carries the limits and the data that classeAtual needs, and commit hands the same
// data on with the value.
class FrmAfastamento : public InputDialog {
public:
    FrmAfastamento() : InputDialog("frmAfastamento", " Geometria", "Asne")
    {
        buildControls(controles());
        setTitle(label("lblAfastamTitulo"));
        addField(textBox("txtAfastam"));
        setButtons(button("cmdAfastamOk"), button("cmdAfastamPadrao"), button("cmdAfastamLimpar"));
        unitLabel()->setText("mm");
        // These two labels are not in controles(), so they must already exist at this point; here
        // they are just moved to suit the limits of this box.
        setControlTwips(label("imgMenorIgual", 0), 1105, 420, 192, 192);
        setControlTwips(label("imgMenorIgual", 1), 1885, 420, 192, 192);
        QListWidget* l = list("lstAfastamento1");
        // The row number serves as the series index in the lookups, so the list has to keep the
        // order of kSeriesAfastamento.
        for (const char* s : kSeriesAfastamento)
            l->addItem(QString::fromUtf8(s));
        connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            // Skips the signal for a cleared selection, where the row is -1, and signals that come
            // after the unload.
            if (row >= 0 && !isUnloaded())
                runHandler([&] { consulta(static_cast<int16_t>(row), classeAtual(), "#0.000"); });
        });
        for (int k = 0; k < 11; ++k)
            onSelected(option("optDiamPrim", k), [this, k] {
                // The class is k itself, the option just chosen. suggestionAction selects a series
                // before it shows these options, so the list normally has a current row by then.
                consulta(static_cast<int16_t>(list("lstAfastamento1")->currentRow()), static_cast<int16_t>(k),
                         "#0.000");
            });
        mostra(false);
    }

    void suggestionAction() override
    {
        QListWidget* l = list("lstAfastamento1");
        if (l->currentRow() < 0)
            l->setCurrentRow(fSeriePadraoModulo());  // runs the list's own lookup
        // Read after the default selection above, so the lookup below uses the row now current.
        const auto serie = static_cast<int16_t>(l->currentRow());
        if (dialogs::afastamentoPorFaixa()) {
            const auto habilitadas = dialogs::faixasHabilitadas();
            // Finds the first range that is still enabled: with 0 to 3 disabled, it is 4. If none
            // is enabled it stays -1 and no option is checked.
            int primeira = -1;
            for (int k = 0; k < 11; ++k) {
                if (!habilitadas[static_cast<std::size_t>(k)])
                    option("optDiamPrim", k)->setEnabled(false);  // never enabled again while the box lives
                if (primeira < 0 && option("optDiamPrim", k)->isEnabled())
                    primeira = k;
            }
            // Runs each time the assistant is pressed, so a range the user chose earlier gives way
            // to the first enabled one. It must come before the lookup, because classeAtual reads
            // the checked option.
            if (primeira >= 0)
                option("optDiamPrim", primeira)->setChecked(true);
        }
        const float a = dialogs::provisional([&] { return dialogs::afastamentoConsulta(serie, classeAtual()); });
        mostra(true);
        setDefaultButton(okButton());
        // The lookup gives thousandths of a millimetre, while the field is in mm. This text
        // replaces what the selection handlers wrote above.
        setFieldText(0, QString::fromStdString(num::generalText(a / 1000)));
        checkField(0);
        field(0)->setFocus();
    }

protected:
    void onActivate() override
    {
        gEstado.gContextoAjuda = 19600;
        // Read on activation and kept: classeAtual and commit both use this copy, so activation
        // has to come before a lookup or OK.
        caixa_ = dialogs::provisional([] { return dialogs::caixaAfastamento(); });
        showLimitsText(0, caixa_.limites.texto0, caixa_.limites.texto1);
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(4, "#0.000"));
    }

    void commit() override
    {
        const float asne = static_cast<float>(fieldValue(0));
        const QListWidget* l = list("lstAfastamento1");
        // With no row selected currentItem is null, so an empty series name is passed instead. The
        // range is -1 when the module does not work by ranges or when no option is checked.
        dialogs::sOkAfastamento(asne, l->currentRow() >= 0 ? l->currentItem()->text().toStdString() : std::string(),
                                dialogs::afastamentoPorFaixa() ? faixaSelecionada() : -1, caixa_);
        const dialogs::OkRow* row = dialogs::okAfastamento();
        WindowRegistry::instance().unload(windowName());  // deleted once this handler has returned
        applyOkRow(row, fmt(asne, "#0.000"), {}, dialogs::slotText(asne), {});
    }

private:
    // Gives -1 when nothing is checked, which keeps "no range" distinct from range 0 for
    // classeConsulta and the store.
    int faixaSelecionada() const
    {
        for (int k = 0; k < 11; ++k)
            if (option("optDiamPrim", k)->isChecked())
                return k;
        return -1;
    }

    int16_t classeAtual() const { return dialogs::classeConsulta(caixa_, faixaSelecionada()); }

    void consulta(int16_t serie, int16_t classe, const char* mascara)
    {
        const float a = dialogs::provisional([&] { return dialogs::afastamentoConsulta(serie, classe); });
        // Divides by 1000 to get mm: a looked-up 180 becomes 0.18.
        setFieldText(0, fmt(a / 1000, mascara));
    }

    void mostra(bool visivel)
    {
        list("lstAfastamento1")->setVisible(visivel);
        label("lblAfastamento1")->setVisible(visivel);
        // The ranges need both conditions: the assistant has been opened and the current module
        // works by diameter range.
        frame("fraDiamPrim")->setVisible(visivel && dialogs::afastamentoPorFaixa());
    }

    // Empty of real data until onActivate fills it; each activation replaces it.
    dialogs::CaixaAfastamento caixa_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmAfastamento", FrmAfastamento);

} // namespace zarv::ui
