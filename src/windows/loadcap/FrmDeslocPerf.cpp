// frmDeslocPerf: the profile-shift factor x1 of the driving wheel of the
// load-capacity pair, typed as a factor or as x.m in mm; x2 takes the rest of
// the sum that the centre distance and the numbers of teeth fix. The table of
// eleven meshing properties proposes sums, splits and their centre
// distances; a row whose centre distance differs from the one entered
// changes it after a question.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/workflow/DialogFrame.h"
#include "core/loadcap/GeometriaCCC.h"
#include "core/workflow/ProvisionalState.h"
#include "core/math/ProfileShift.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/pair/PropertyTable.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes x1 by one of two routes: typed in the field, or picked as a row of the property table.
// Each activation rereads the limits into lim_, which stays in factors, and refills the table;
// emMm() then decides the unit in which limits, suggestion and typed value are meant. The typed
// route runs through commit and sAplicaDesloc, the table route through escolheLinha and
// sAplicaLinhaDesloc, and both finish in preencheJanDesloc. mostraTabela keeps the routes apart by
// disabling the field and the unit options while the table is open.
class FrmDeslocPerf : public InputDialog {
public:
    FrmDeslocPerf() : InputDialog("frmDeslocPerf", " Geometria", "x")
    {
        std::vector<ControlSpec> specs{
            {ControlKind::Label, "lblTituloDesloc", -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, "lblTitRoda1", -1, "Motora (x)", 120, 780, 1200, 250},
            {ControlKind::TextBox, "txtDeslocPerf", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraOpcoesDesloc", -1, "Opções", 1400, 800, 1500, 650},
            {ControlKind::Option, "optDesloc", 0, "x", 120, 280, 600, 285, "fraOpcoesDesloc"},
            {ControlKind::Option, "optDesloc", 1, "x.m", 750, 280, 700, 285, "fraOpcoesDesloc"},
            {ControlKind::Button, "cmdDeslocPropriedades", -1, "", 3050, 1000, 450, 420},
            {ControlKind::Button, "cmdDeslocLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDeslocPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDeslocPerfOK", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Frame, "fraDeslocPerf", -1, "Propriedade ", 100, 1600, 5715, 4450},
            {ControlKind::Label, "lblSXDeslocTit", -1, "xT+xG", 1100, 250, 1000, 250, "fraDeslocPerf"},
            {ControlKind::Label, "lblDeslocX1Tit", -1, "xT", 2200, 250, 1000, 250, "fraDeslocPerf"},
            {ControlKind::Label, "lblDeslocX2Tit", -1, "xG", 3300, 250, 1000, 250, "fraDeslocPerf"},
            {ControlKind::Label, "lblDistDeslocTit", -1, "aV", 4400, 250, 1200, 250, "fraDeslocPerf"},
        };
        addPropertyRows(specs, "fraDeslocPerf", "Label2");
        buildControls(specs);
        setTitle(label("lblTituloDesloc"), "Fator de deslocamento do perfil da roda motora:");
        unitLabel()->setText("Adimens");
        addField(textBox("txtDeslocPerf"));
        setButtons(button("cmdDeslocPerfOK"), button("cmdDeslocPadrao"), button("cmdDeslocLimpar"));
        setHelpTopic(5500);
        QPushButton* prop = button("cmdDeslocPropriedades");
        prop->setText(QString::fromUtf8("☰"));
        prop->setToolTip(" Propriedades de engrenamento ");
        // The user may open the table with the field empty or half typed, so going to this button
        // must not check the field.
        setCausesValidation(prop, false);
        // isHidden() tells whether the frame itself was hidden, so one button both opens and
        // closes the table.
        onClick(prop, [this] { mostraTabela(frame("fraDeslocPerf")->isHidden()); });
        setUpPropertyRows(*this, "Label2", [this](int i) { escolheLinha(i); });
        for (int i = 0; i < 11; ++i)
            setCausesValidation(button("cmdDeslocPerf", i), false);
        for (int i = 0; i < 2; ++i) {
            setCausesValidation(option("optDesloc", i), false);
            onSelected(option("optDesloc", i), [this] { opcaoMudou(); });
        }
        // Tab runs from the field through the unit options to the dialog's buttons; eight widgets
        // make seven links.
        QWidget* ordem[] = {field(0), option("optDesloc", 0), option("optDesloc", 1), prop, okButton(),
                            suggestionButton(), clearButton(), previousButton()};
        for (std::size_t k = 0; k + 1 < std::size(ordem); ++k)
            setTabOrder(ordem[k], ordem[k + 1]);
        // The eleven row buttons are chained behind the previous-value button, each linked to the
        // one before it.
        QWidget* anterior = previousButton();
        for (int i = 0; i < 11; ++i) {
            setTabOrder(anterior, button("cmdDeslocPerf", i));
            anterior = button("cmdDeslocPerf", i);
        }
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        frame("fraDeslocPerf")->hide();
        option("optDesloc", 0)->setChecked(true);
        // With a rack in the "ccc" module the table cannot be opened, since this button is its one
        // way in; x1 is then typed.
        if (dialogs::fCremalheiraCCC() && gModulo == "ccc")
            button("cmdDeslocPropriedades")->setEnabled(false);
    }

    void onActivate() override
    {
        // Read again on each activation, because the limits follow pair data that other windows
        // can change. It has to come before mostraLimites, which shows lim_.
        lim_ = dialogs::fLimitesDeslocAtual();
        mostraLimites();
        preencheTabela();
        // The field is disabled while the table is open; the focus then stays where it is.
        if (field(0)->isEnabled())
            field(0)->setFocus();
        showPrevious(dialogs::previousValue(39, "0.000"));
    }

    std::optional<QString> suggestedText(int) override
    {
        return fmt(dialogs::fDeslocNaUnidade(lim_.sugestao, emMm()), "0.000");
    }

    void clearAction() override
    {
        // Closing the table first gives back the unit options as well as the field.
        if (!frame("fraDeslocPerf")->isHidden())
            mostraTabela(false);
        field(0)->setEnabled(true);
        InputDialog::clearAction();
    }

    void previousAction() override
    {
        // Slot 92 holds the unit of the stored entry: "1" selects x.m, anything else, an empty
        // slot included, selects the factor.
        const int opcao = gDadosProjeto[92] == "1" ? 1 : 0;
        option("optDesloc", opcao)->setChecked(true);  // a change of option empties the field
        // The slot holds the factor: in mm it is shown as x.m.
        setFieldText(0, opcao == 1 ? fmt(dialogs::fDeslocNaUnidade(num(previousText()), true), "0.000") : previousText());
        // A stored value that passes the check is confirmed at once; a refused one stays on this
        // dialog.
        if (checkField(0))
            okAction();
    }

    void commit() override
    {
        // The value goes over as typed, with its unit beside it, so it must not be converted here
        // as well. somaX is the sum from which x2 gets its share.
        dialogs::sAplicaDesloc(fieldValue(0), emMm(), lim_.somaX);
        preencheJanDesloc();
    }

private:
    bool emMm() const { return option("optDesloc", 1)->isChecked(); }

    void mostraLimites()
    {
        // Converts on display and leaves lim_ untouched, so the unit can change back and forth
        // without rounding building up. With a module of 4, a limit of 0.250 is shown as 1.000 in
        // mm.
        showLimits(0, dialogs::fDeslocNaUnidade(lim_.inferior, emMm()),
                   dialogs::fDeslocNaUnidade(lim_.superior, emMm()), "0.000");
    }

    // Runs for a click and also for a selection made by code, as in previousAction and
    // mostraTabela. It reads the unit from emMm(), so one handler serves both options.
    void opcaoMudou()
    {
        const bool mm = emMm();
        unitLabel()->setText(mm ? "mm" : "Adimens");
        label("lblTitRoda1")->setText(mm ? "Motora (xm)" : "Motora (x)");
        label("lblTexto")->setText(mm ? "xm" : "x");
        titleLabel()->setText(QString::fromUtf8(mm ? "Deslocamento do perfil da roda motora:"
                                                   : "Fator de deslocamento do perfil da roda motora:"));
        mostraLimites();
        if (field(0)->isEnabled()) {
            setFieldText(0, QString());
            setAlignment(0, true);
            // The field has just been emptied, and a check during this focus move would meet an
            // empty entry.
            withoutValidation([this] { field(0)->setFocus(); });
        }
    }

    void preencheTabela()
    {
        // sNumDentesVirtuais leaves its results in gGeo, where the next call picks them up, so the
        // order matters. Both run inside provisional because filling a table is no decision of the
        // user's.
        const TabelaDesloc t = dialogs::provisional([] {
            sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
            return sTabelaDesloc(gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2);
        });
        fillPropertyRows(*this, t);
    }

    void mostraTabela(bool abre)
    {
        frame("fraDeslocPerf")->setVisible(abre);
        frame("fraOpcoesDesloc")->setEnabled(!abre);
        QLineEdit* campo = textBox("txtDeslocPerf");
        // Disabled before the option is selected below: opcaoMudou then finds the field disabled
        // and does not pull the focus away from the table.
        campo->setEnabled(!abre);
        campo->setStyleSheet(abre ? "background-color: palette(button)" : QString());
        if (abre) {
            // The rows list xT and xG as factors, so the dialog goes back to the factor while they
            // are shown.
            option("optDesloc", 0)->setChecked(true);
            button("cmdDeslocPerf", 0)->setFocus();
        } else {
            withoutValidation([campo] { campo->setFocus(); });
        }
    }

    void escolheLinha(int i)
    {
        // The row is read back from its labels, so the numbers applied are the ones the user sees.
        const float aV = static_cast<float>(num(label("lblDistDesloc", i)->text()));
        const float x1 = static_cast<float>(num(label("lblDeslocX1", i)->text()));
        if (aV != gGeo.gDistCentros) {
            if (platform::msgBox(dialogs::kMsgMudaDistancia, "Atenção", platform::Icon::Question,
                                 platform::Buttons::YesNo) != platform::Answer::Yes) {
                // A "no" closes the table before anything has been applied: centre distance and
                // shifts stay as they were.
                mostraTabela(false);
                return;
            }
            // With a new centre distance the row's x2 is not passed on; 0 stands in its place and
            // aV goes along instead.
            dialogs::sAplicaLinhaDesloc(x1, 0, aV);
            // The quality text is written again in this branch alone, the one that changes the
            // centre distance.
            writeDataBox("frmCCC", "cmdCCCAltera", 14, QString::fromStdString(gDadosTol.gTextoQualidade), -1);
        } else {
            // The distance already agrees: x1 and x2 are both taken from the row, and nullopt
            // leaves the centre distance alone.
            dialogs::sAplicaLinhaDesloc(x1, static_cast<float>(num(label("lblDeslocX2", i)->text())), std::nullopt);
        }
        preencheJanDesloc();
    }

    // PreencheJanDesloc: x1 and x2 into the data box, then step 13.
    void preencheJanDesloc()
    {
        // Reads gGeo, so it must follow the sAplica call of either route. The three decimals
        // affect the box, not the stored factor.
        writeDataBox("frmCCC", "cmdCCCAltera", 17, fmt(gGeo.gDesloc1, "0.000"), -1);
        writeDataBox("frmCCC", "cmdCCCAltera", 18, fmt(gGeo.gDesloc2, "0.000"), 12);
        goNext(dialogs::router("sNavegaCCC", 13));
    }

    // Limits, suggestion and sum of the current pair, in factors whatever unit is selected; filled
    // by onActivate.
    dialogs::LimitesDesloc lim_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDeslocPerf", FrmDeslocPerf);

} // namespace zarv::ui
