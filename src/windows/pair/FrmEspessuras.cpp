// frmEspessuras: the maximum normal tooth thicknesses of both wheels in one
// step, with the DIN 3967 allowance series of each wheel. Pair layout ("ccc",
// "cgc", gear trains): the lists appear with "&Assistente" and OK renews the
// largest tool tip radii asked for; deviation layout ("DistCen",
// "DeslPerfil"): the lists are there from the start.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "core/pair/DiameterBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes the normal tooth thicknesses of two wheels and stores them together on OK. The layout flag
// par_, read at load, decides whether the allowance lists start hidden and whether the second
// wheel's limits depend on the first field. campo_ remembers which control had the focus last and
// steers the suggestion and previous-value buttons. Choosing a series runs listaClicada, which
// keeps its allowance in afastamento_; commit passes both thicknesses, allowances and list rows to
// sOkEspessuras, and the row it returns says which data box labels to write and where to go next.
class FrmEspessuras : public InputDialog {
public:
    FrmEspessuras() : InputDialog("frmEspessuras", " Geometria", "Sn")
    {
        buildControls({
            {ControlKind::Label, "lblEspessurasTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::Label, "lblEspessurasTexto1", -1, "Motora", 120, 765, 1000, 250},
            {ControlKind::Label, "lblEspessurasTexto2", -1, "Movida", 1890, 765, 1000, 250},
            {ControlKind::TextBox, "txtEspessuras", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtEspessuras", 1, "", 1890, 1050, 1000, 360},
            {ControlKind::Label, "lblAfastamento1", -1, "Asne 1", 120, 2050, 495, 195},
            {ControlKind::Label, "lblAfastamento2", -1, "Asne 2", 1890, 2050, 495, 195},
            {ControlKind::List, "lstAfastamento1", -1, "", 105, 2310, 840, 1425},
            {ControlKind::List, "lstAfastamento2", -1, "", 1890, 2310, 840, 1425},
            {ControlKind::Label, "lblAfast1", -1, "", 105, 4725, 1275, 300},
            {ControlKind::Label, "lblAfast2", -1, "", 1890, 4725, 1275, 300},
            {ControlKind::Label, "lblNota", 0,
             "O raio da crista da ferramentas rk1 será alterado para atender a espessura circular normal da roda "
             "motora aquí introduzida.",
             3720, 2280, 2772, 852},
            {ControlKind::Label, "lblNota", 1,
             "O raio da crista da ferramentas rk2 será alterado para atender a espessura circular normal da roda "
             "movida aquí introduzida.",
             3720, 3360, 2772, 852},
            {ControlKind::Button, "cmdEspessurasok", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEspessurasPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEspessurasLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdfMd", -1, "&Sn = f(Md)", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdfWk", -1, "Sn = &f(Wk)", 0, 0, 1212, 375},
        });
        setTitle(label("lblEspessurasTitulo"));
        addField(textBox("txtEspessuras", 0));
        addField(textBox("txtEspessuras", 1));
        setButtons(button("cmdEspessurasok"), button("cmdEspessurasPadrao"), button("cmdEspessurasLimpar"),
                   {button("cmdfMd"), button("cmdfWk")});
        // Slot 170 serves the second wheel; the first wheel's slot, 169, is read on activation and
        // whenever its field gets the focus.
        setTwoValuePrevious(170, "###0.000");
        setRangeMessage(dialogs::kMsgForaLimitesEspessura);
        unitLabel()->setText("mm");
        for (int i = 0; i < 2; ++i) {
            label("lblNota", i)->setWordWrap(true);
            label("lblNota", i)->hide();
            QListWidget* l = lista(i);
            // The row number is later passed to espessuraSerie as the series, so the order of this
            // table must not change on its own.
            for (const char* s : kSeriesAfastamento)
                l->addItem(QString::fromUtf8(s));
            connect(l, &QListWidget::currentRowChanged, this, [this, i](int row) {
                // Row -1 arrives when clearAction removes the selection and must not be computed
                // as a series. The second test drops signals that come once the window is
                // unloaded.
                if (row >= 0 && !isUnloaded())
                    runHandler([&] { listaClicada(i, row); });
            });
            onFocusIn(l, [this, i] { campo_ = 2 + i; });
        }
        button("cmdfWk")->setToolTip(
            QString::fromUtf8(" Calcula a espessura circular normal do dente em função da dimensão W "));
        button("cmdfMd")->setToolTip(
            QString::fromUtf8(" Calcula a espessura circular normal do dente em função da dimensão M "));
        onClick(button("cmdfWk"), [] { WindowRegistry::instance().show("frmSnWk"); });
        onClick(button("cmdfMd"), [] { WindowRegistry::instance().show("frmSnMd"); });
    }

    // The suggestion: the series chosen (or the module's default) for the
    // wheel of the field edited last; wheel 1 then moves on to wheel 2.
    void suggestionAction() override
    {
        mostraListas(true);
        if (campo_ == 0) {
            // Must come first: if no series is chosen it selects the default, and that selection
            // also stores the allowance commit will need.
            const int16_t serie = serieDaLista(0);
            const auto e = dialogs::provisional(
                [&] { return dialogs::espessuraSerie(0, serie, dialogs::diametroRefRoda(0)); });
            setFieldText(0, fmt(e.espessura, "##0.000"));
            label("lblAfast1")->setText(QString::fromStdString(e.rotulo));
            checkField(0);
            // Moves on only after field 0 is filled, because in the pair layout the second wheel
            // has no limits while the first field is empty.
            field(1)->setFocus();
            return;
        }
        const int16_t serie = serieDaLista(1);
        okButton()->setFocus();
        // Wheel 2 takes its diameter from diametroAfastSugestao2(), whereas a click in its list
        // uses diametroRefRoda(1); the two ways need not give the same thickness.
        const auto e = dialogs::provisional(
            [&] { return dialogs::espessuraSerie(1, serie, dialogs::diametroAfastSugestao2()); });
        setFieldText(1, fmt(e.espessura, "##0.000"));
        label("lblAfast2")->setText(QString::fromStdString(e.rotulo));
        checkField(1);
        setDefaultButton(okButton());
    }

    void clearAction() override
    {
        // Hides the lists in the deviation layout too; the suggestion button brings them back.
        mostraListas(false);
        for (int i = 0; i < 2; ++i) {
            lista(i)->setCurrentRow(-1);
            lista(i)->clearSelection();
            // Reset by hand, because the list's handler ignores row -1 and would leave the old
            // allowance for the next OK.
            afastamento_[static_cast<std::size_t>(i)] = -1;
        }
        InputDialog::clearAction();
    }

    // Prévio acts on the fields only: after a click in a list it waits
    // until a field has had the focus again.
    void previousAction() override
    {
        if (campo_ >= 2)
            return;
        InputDialog::previousAction();
    }

protected:
    void onLoad() override
    {
        // Set before anything else here, as the title and the lists' visibility depend on it.
        par_ = gEstado.gEspessurasLayout != 0;
        titleLabel()->setText(QString::fromUtf8(par_ ? dialogs::kTituloEspessurasPar : dialogs::kTituloEspessurasDesvio));
        mostraListas(!par_);
        InputDialog::onLoad();
        // Placed again after the base class has loaded, so that the field lines up with its label
        // and list, which are built at left 1890.
        setControlTwips(field(1), 1890, 1050, 1000, 360);
    }

    void onActivate() override
    {
        // Shared with the single-thickness window, which writes 1 here, so it is set at each
        // activation.
        gEstado.gCaixaAtual = 2;
        showPrevious(dialogs::previousValue(169, "###0.000"));
    }

    void fieldFocused(int i) override
    {
        campo_ = i;
        // Wheel index, 0 or 1, kept in step with the focused field for code that works on the
        // current wheel.
        gEstado.gRodaAtual = static_cast<int16_t>(i);
        if (i == 0) {
            const auto p = dialogs::previousValue(169, "###0.000");
            showPrevious(p);
            // With no earlier value to take over, the suggestion becomes the default button.
            if (!p)
                setDefaultButton(suggestionButton());
        }
    }

    // In the pair layout the second wheel's band follows the first field:
    // none while it is empty.
    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        if (i == 1 && par_ && fieldEmpty(0))
            return std::nullopt;
        const float campo0 = static_cast<float>(fieldValue(0));
        const bool par = par_;
        const auto l = dialogs::provisional([&] { return dialogs::limitesEspessuras(i, par, campo0); });
        return dialogs::ShownLimits{l.limites.texto0, l.limites.texto1};
    }

    std::string crossedLimitsAdvice(int i) const override
    {
        if (!par_)
            return InputDialog::crossedLimitsAdvice(i);
        // Computed afresh rather than remembered, so the advice fits what the first field holds
        // now.
        const float campo0 = static_cast<float>(fieldValue(0));
        return dialogs::provisional([&] { return dialogs::limitesEspessuras(i, true, campo0); }).alterar;
    }

    void limitsShown(int i) override
    {
        if (!par_)
            frame("fraLimites")->setTitle(QString::fromUtf8(i == 0 ? "Limites para cálculo - Roda 1"
                                                                   : "Limites para cálculo - Roda 2"));
    }

    void fieldLeft(int i) override
    {
        const int16_t rMax = i == 0 ? gPerfilRef.gRaioCristaMax1 : gPerfilRef.gRaioCristaMax2;
        const bool abaixo = fieldValue(i) < num::parseNumber(limitText(1).toStdString());
        // The comparison uses the limit as displayed, so the limits shown must still be those of
        // the field being left. With 3.250 shown, 3.100 brings up the note if rMax is -1, while
        // 3.250 hides it.
        label("lblNota", i)->setVisible(abaixo && rMax == -1);
    }

    void commit() override
    {
        if (fieldText(1).trimmed().isEmpty()) {
            field(1)->setFocus();
            return;
        }
        // A wheel without a chosen series passes -1 both as allowance and as row.
        const dialogs::OkEspessurasRow* r = dialogs::sOkEspessuras(
            {static_cast<float>(fieldValue(0)), static_cast<float>(fieldValue(1)), par_, afastamento_[0],
             afastamento_[1], static_cast<int16_t>(lista(0)->currentRow()),
             static_cast<int16_t>(lista(1)->currentRow())});
        if (r) {
            const auto& g = gGeo;
            const dialogs::OkRow& row = r->row;
            // The text comes from gGeo, not from the fields, so sOkEspessuras has to run before
            // this. Only the second wheel's write names the step button; the others pass -1.
            writeDataBox(row.dataBox, row.stepButtons, row.label1, fmt(g.gEspessura1, "###0.000"), -1);
            writeDataBox(row.dataBox, row.stepButtons, row.label2, fmt(g.gEspessura2, "###0.000"), row.stepButton);
            // The radii the thickness changed ("r. máx") in either layout.
            if (par_ || (r->rkLabel1 >= 0 && dialogs::raioMaximoMarcado(0)))
                writeDataBox(row.dataBox, row.stepButtons, r->rkLabel1, fmt(gPerfilRef.gRaioCrista1, "#0.000"), -1);
            if (par_ || (r->rkLabel2 >= 0 && dialogs::raioMaximoMarcado(1)))
                writeDataBox(row.dataBox, row.stepButtons, r->rkLabel2, fmt(gPerfilRef.gRaioCrista2, "#0.000"), -1);
        }
        if (r)
            goNext(r->row.next);
    }

private:
    QListWidget* lista(int i) const { return list(i == 0 ? "lstAfastamento1" : "lstAfastamento2"); }

    void mostraListas(bool visivel)
    {
        for (const char* n : {"lblAfast1", "lblAfast2", "lblAfastamento1", "lblAfastamento2"})
            label(n)->setVisible(visivel);
        lista(0)->setVisible(visivel);
        lista(1)->setVisible(visivel);
    }

    // The series of a wheel's list; with none chosen, the module's default is
    // selected (which runs the list's own handling).
    int16_t serieDaLista(int i)
    {
        // The signal is handled before this call returns, so afastamento_ is already up to date
        // when the row is read below.
        if (lista(i)->currentRow() < 0)
            lista(i)->setCurrentRow(fSeriePadraoModulo());
        return static_cast<int16_t>(lista(i)->currentRow());
    }

    void listaClicada(int i, int row)
    {
        const auto e = dialogs::provisional(
            [&] { return dialogs::espessuraSerie(i, static_cast<int16_t>(row), dialogs::diametroRefRoda(i)); });
        // Kept in both layouts, but only the pair layout also fills the field; in the other one
        // the click changes just the allowance and its label.
        afastamento_[static_cast<std::size_t>(i)] = e.afastamento;
        if (par_)
            setFieldText(i, fmt(e.espessura, "##0.000"));  // no check runs here
        label(i == 0 ? "lblAfast1" : "lblAfast2")->setText(QString::fromStdString(e.rotulo));
    }

    bool par_ = true;
    int campo_ = 0;  // 0, 1 the fields, 2, 3 the lists
    // Index 0 is the driving wheel, 1 the driven one; -1 means no series chosen.
    std::array<float, 2> afastamento_{-1, -1};  // allowance of the series chosen, µm
};

} // namespace

ZARV_REGISTER_WINDOW("frmEspessuras", FrmEspessuras);

} // namespace zarv::ui
