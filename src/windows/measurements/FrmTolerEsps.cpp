// frmTolerEsps: the tooth-thickness tolerance Tsn of the thickness, span and
// over-ball modules; the assistant offers the DIN 3967 series 21 to 30 and,
// in "Espes", the reference-diameter ranges.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "core/pair/ChamferBoxes.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Each spec gives kind, name, option index, caption, then left, top, width and height; an index of
// -1 marks a control that stands alone.
std::vector<ControlSpec> controles()
{
    std::vector<ControlSpec> c{
        {ControlKind::Label, "lblTolerEspesTitulo", -1, "Tolerância Tsn  (na espessura do dente):", 100, 60, 4500,
         300},
        {ControlKind::TextBox, "txtTolerEspes", -1, "", 120, 1050, 1000, 360},
        {ControlKind::Label, "lblTolerEspes", -1, "Tsn", 1995, 1050, 360, 195},
        {ControlKind::List, "lstTolerEspes", -1, "", 1995, 1305, 840, 2205},
        {ControlKind::Frame, "fraDiamPrim", -1, "Diâmetro de referência", 3150, 1050, 2745, 4110},
        {ControlKind::Button, "cmdTolerEspesOk", -1, "&OK", 0, 0, 1212, 375},
        {ControlKind::Button, "cmdTolerEspesPadrao", -1, "&Assistente", 0, 0, 1212, 375},
        {ControlKind::Button, "cmdTolerEspesLimpar", -1, "&Limpar", 0, 0, 1212, 375},
    };
    // The range options belong to the frame, so their positions are relative to it. Option 10
    // starts at 315 + 3360 = 3675 and ends at 4005, inside the frame's height of 4110; a twelfth
    // would end at 4341 and need a taller frame.
    for (int k = 0; k < 11; ++k)
        c.push_back({ControlKind::Option, "optDiamPrim", k, dialogs::kFaixasDiametro[static_cast<std::size_t>(k)],
                     210, 315 + 336 * k, 2400, 330, "fraDiamPrim"});
    return c;
}

// Reads gModulo at each call, so the answer follows the current module and is not fixed when the
// box is built.
bool espes() { return gModulo == "Espes"; }

// The field can be typed in directly or filled by a lookup from a list row and a diameter range.
// The assistant makes the first selections and shows the controls; after that a change of row or
// range runs consulta and rewrites the field.
class FrmTolerEsps : public InputDialog {
public:
    FrmTolerEsps() : InputDialog("frmTolerEsps", " Geometria", "Tsn")
    {
        buildControls(controles());
        setTitle(label("lblTolerEspesTitulo"));
        addField(textBox("txtTolerEspes"));
        setButtons(button("cmdTolerEspesOk"), button("cmdTolerEspesPadrao"), button("cmdTolerEspesLimpar"));
        unitLabel()->setText("mm");
        setHelpTopic(9100);
        QListWidget* l = list("lstTolerEspes");
        // Row r holds series 21 + r. The lookups and the store receive the row, not the series
        // number, so the start and order of this list must stay as they are.
        for (int s = 21; s <= 30; ++s)
            l->addItem(QString::number(s));
        connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            // The row is -1 when the selection is cleared, and the signal can still arrive once
            // the box is unloaded; neither may start a lookup.
            if (row >= 0 && !isUnloaded())
                runHandler([&] { consulta(row, faixa()); });
        });
        for (int k = 0; k < 11; ++k)
            onSelected(option("optDiamPrim", k), [this, k] { consulta(list("lstTolerEspes")->currentRow(), k); });
        // The list and the ranges stay hidden until the assistant is asked for.
        mostra(false, false);
    }

    void suggestionAction() override
    {
        sDefineClasseIso(8);
        QListWidget* l = list("lstTolerEspes");
        // A series already chosen is kept when the assistant is pressed again. The first selection
        // fires currentRowChanged, so consulta writes the field once before the final text below.
        if (l->currentRow() < 0)
            l->setCurrentRow(5);  // series 26
        if (espes()) {
            const auto habilitadas = dialogs::provisional([] { return dialogs::faixasHabilitadas(); });
            for (int k = 0; k < 11; ++k)
                option("optDiamPrim", k)->setEnabled(habilitadas[static_cast<std::size_t>(k)]);
            // Checked before the lookup below, because faixa() reads the checked option.
            option("optDiamPrim", dialogs::fFaixaTolerInicial())->setChecked(true);
        }
        // Outside "Espes" this method checks no option, and faixa() then falls back to range 0.
        const float t = dialogs::fTolerSugerida(l->currentRow(), faixa());
        mostra(true, espes());
        setDefaultButton(okButton());
        // Replaces the three-decimal text that the selection handlers may have left, then has the
        // value checked like an entry.
        setFieldText(0, QString::fromStdString(num::generalText(t)));
        checkField(0);
        field(0)->setFocus();
    }

protected:
    void onActivate() override
    {
        const auto l = dialogs::fLimitesTolerEsps();
        showLimits(0, l.inferior, l.superior, "0.000");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(187, "#0.000"));
    }

    void commit() override
    {
        const float v = static_cast<float>(fieldValue(0));
        // The row is -1 if no series was ever selected, as when the value was typed without the
        // assistant.
        dialogs::sArmazenaTolerEsps(v, list("lstTolerEspes")->currentRow());
        const dialogs::OkRow* row = dialogs::okTolerEsps();
        WindowRegistry::instance().unload(windowName());  // deleted once this handler has returned
        applyOkRow(row, fmt(v, "#0.000"), {}, dialogs::slotText(v), {});
    }

private:
    // Gives 0 when nothing is checked, so the result can be used as a range index from 0 to 10.
    int faixa() const
    {
        for (int k = 0; k < 11; ++k)
            if (option("optDiamPrim", k)->isChecked())
                return k;
        return 0;
    }

    void consulta(int serie, int faixaEscolhida)
    {
        // An option can be selected while the list has no current row; the field then keeps its
        // text.
        if (serie < 0)
            return;
        setFieldText(0, fmt(dialogs::fTolerSugerida(serie, faixaEscolhida), "#0.000"));
    }

    // The two flags are separate because the series list serves every module of the box, while the
    // ranges appear in "Espes" alone.
    void mostra(bool lista, bool faixas)
    {
        list("lstTolerEspes")->setVisible(lista);
        label("lblTolerEspes")->setVisible(lista);
        frame("fraDiamPrim")->setVisible(faixas);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmTolerEsps", FrmTolerEsps);

} // namespace zarv::ui
