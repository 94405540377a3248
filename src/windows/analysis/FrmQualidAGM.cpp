// frmQualidAGM: the toothing quality of the measured gear, one button per
// grade 3 to 12 beside the typical applications of each. The suggested grade
// is selected when the dialog opens; the arrow keys move the selection, a
// click or Enter on a grade chooses it, and "&OK" takes the selected grade.
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/analysis/AnalysisInputs.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/analysis/FitText.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Lets the user pick one of ten toothing grades and writes it to the project. Inside the window a
// grade is an index from 0 to 9, and the grade itself is that index plus 3. seleciona() only moves
// the mark, while escolhe() commits: a click, Enter, "&OK" and the previous value all end there.
// Committing passes the grade to the analysis, refreshes the frmAGM window if there is one, fills
// the project slot and calls the router.
const char* const kTextos[10] = {
    "Engr master, Máquinas para medição e controle de alta precisão - Dentes retificados",
    "Engr master, Máquinas ferramentas de alta precisão - Dentes retificados",
    "Máquinas ferram, Ind automobilística (automóveis de passeio) - Dentes retificados",
    "Emprego geral, Indústria automob (de passeio) - Dentes retificados e rasqueteados",
    "Emprego geral, Ind automobilística (utilitários em geral) - Dentes rasqueteados",
    "Emprego geral, Indústria automob (tratores e implementos) - Dentes rasqueteados",
    "Emprego geral, Equipamentos de elevação - Dentes rasqueteados ou fresados fino",
    "Emprego geral de média precisão - Dentes fresados",
    "Emprego geral de baixa precisão - Dentes fresados",
    "Emprego geral de baixa precisão - Dentes fresados",
};
// The index of each row's text label (the rows are not in label order).
constexpr int kIndiceTexto[10] = {0, 4, 3, 2, 1, 5, 6, 7, 8, 9};
// Tops within fraNumDentes, 360 apart like the button height, except for 375 between the fourth
// and fifth rows. The last button ends at 3750 + 360 = 4110, just inside the frame's 4125.
constexpr int kTops[10] = {495, 855, 1215, 1575, 1950, 2310, 2670, 3030, 3390, 3750};

class FrmQualidAGM : public Window {
public:
    FrmQualidAGM() : Window("frmQualidAGM")
    {
        setWindowTitle(QString::fromUtf8(" Qualidade"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblQualidadeTitulo", -1, "Qualidade do dentado:", 100, 60, 4000, 300},
            {ControlKind::Label, "lblUnidade", -1, "Adimens", 0, 100, 900, 250},
            {ControlKind::Frame, "fraNumDentes", -1, "", 105, 1050, 7065, 4125},
            {ControlKind::Label, "lblCabecaQ", -1, "Q", 20, 150, 630, 250, "fraNumDentes"},
            {ControlKind::Label, "lblCabecaTexto", -1, "Parâmetros para seleção da qualidade do dentado", 735, 150,
             6195, 250, "fraNumDentes"},
            {ControlKind::Frame, "fraPrevio", -1, "Prévio", 3465, 5300, 2325, 840},
            {ControlKind::Label, "lblPrevio", -1, "", 140, 400, 1300, 252, "fraPrevio"},
            {ControlKind::Button, "cmdPrevio", -1, "", 1575, 210, 645, 540, "fraPrevio"},
            {ControlKind::Button, "cmdQualidadeOk", -1, "&OK", 0, 0, 1212, 375},
        };
        // Static storage outlives the constructor, so a spec holding only the pointer still reads
        // a live caption. Three chars hold two digits and the terminator: row 0 gives "03", row 9
        // gives "12".
        static char legendas[10][3];
        for (int i = 0; i < 10; ++i) {
            std::snprintf(legendas[i], sizeof legendas[i], "%02d", i + 3);
            s.push_back({ControlKind::Button, "cmdQualidade", i, legendas[i], 20, kTops[i], 630, 360, "fraNumDentes"});
            // The text follows the row, the label index follows kIndiceTexto: row 1, grade 4,
            // shows kTextos[1] in lblGrauDific 4. The 50 twips added to the top roughly centre a
            // label of 255 beside a button of 360.
            s.push_back({ControlKind::Label, "lblGrauDific", kIndiceTexto[i], kTextos[i], 735, kTops[i] + 50, 6195, 255,
                         "fraNumDentes"});
        }
        buildControls(s);
        // Runs after buildControls because the fitting measures each label's real width.
        // kIndiceTexto holds each of 0 to 9 once, so counting by label index reaches all ten rows.
        for (int i = 0; i < 10; ++i)
            fitTextToLabel(label("lblGrauDific", i));
        setHelpTopic(7100);
        for (int i = 0; i < 10; ++i) {
            // A checkable button toggles itself when clicked, so clicking the marked grade would
            // clear it; the seleciona() call inside escolhe() sets the mark again.
            grau(i)->setCheckable(true);
            // Enter is handled in onKeyDown(), so no grade button should take it as an automatic
            // default.
            grau(i)->setAutoDefault(false);
            onClick(grau(i), [this, i] { escolhe(i + 3); });
            // The grade last left is the one "&OK" confirms.
            onFocusOut(grau(i), [this, i] { seleciona(i); });
        }
        button("cmdQualidadeOk")->setAutoDefault(false);
        // The index is read when the button is pressed, not when the handler is connected: index 4
        // then gives grade 7.
        onClick(button("cmdQualidadeOk"), [this] { escolhe(selecionado_ + 3); });
        // The unit, the previous value and the arrow of "Prévio" as every input dialog shows them.
        for (const char* l : {"lblUnidade", "lblPrevio"}) {
            label(l)->setAlignment(Qt::AlignCenter);
            label(l)->setFrameShape(QFrame::Box);
        }
        button("cmdPrevio")->setText(QString::fromUtf8("◄"));
        button("cmdPrevio")->setToolTip(QString::fromUtf8("Prévio (F9)"));
        onClick(button("cmdPrevio"), [this] { previo(); });
    }

    QPushButton* grau(int i) const { return button("cmdQualidade", i); }
    int selecionado() const { return selecionado_ + 3; }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int inner = widthTwips();
        // The positions given in the constructor for these controls are provisional; the shared
        // layout supplies the final ones.
        setControlTwips(button("cmdQualidadeOk"), inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(label("lblUnidade"), inner - 900 - 100, 100, 900, 250);
        setControlTwips(frame("fraPrevio"), 3465, lay.gPosicaoJanelasRef, 2325, 840);
    }

    void onActivate() override
    {
        // A suggestion outside 3 to 12 lands on the nearest end, because seleciona() clamps: 2
        // gives index -1, which becomes 0, grade 3.
        seleciona(analysis::fSugestaoQualidAGM() - 3);
        grau(selecionado_)->setFocus();
        const auto previo = analysis::fPrevioQualidAGM();
        // Without a previous value the text is cleared and the button disabled, and F9 checks that
        // same enabled state.
        label("lblPrevio")->setText(previo ? InputDialog::fmt(*previo, "#0") : QString());
        button("cmdPrevio")->setEnabled(previo.has_value());
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        switch (key) {
        case Qt::Key_F9:
            if (button("cmdPrevio")->isEnabled())
                previo();
            // F9 counts as handled even when there is no previous value to take.
            return true;
        case Qt::Key_F4: links::focusDataBox(); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // seleciona() clamps the result, so Up on grade 3 and Down on grade 12 don't wrap
            // round.
            seleciona(selecionado_ + (key == Qt::Key_Up ? -1 : 1));
            grau(selecionado_)->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A grade holding the focus wins; with the focus on another control, Enter takes the
            // selected grade.
            for (int i = 0; i < 10; ++i)
                if (grau(i)->hasFocus()) {
                    escolhe(i + 3);
                    return true;
                }
            escolhe(selecionado_ + 3);
            return true;
        default: break;
        }
        return Window::onKeyDown(key, mods);
    }

private:
    // The one place that writes selecionado_. It keeps the index within 0 to 9, so
    // grau(selecionado_) exists, and leaves exactly one button checked.
    void seleciona(int i)
    {
        selecionado_ = std::clamp(i, 0, 9);
        for (int j = 0; j < 10; ++j)
            grau(j)->setChecked(j == selecionado_);
    }

    // Takes a grade, not an index.
    void escolhe(int g)
    {
        seleciona(g - 3);
        analysis::sOkQualidAGM(g);
        const dialogs::OkRow* row = analysis::okQualidAGM();
        // Without a row there is no label, slot or next step to use, so only the analysis has
        // received the grade.
        if (!row)
            return;
        // The box is optional: if it isn't there, the project slot and the router call below still
        // go ahead.
        if (Window* box = WindowRegistry::instance().get("frmAGM")) {
            if (QLabel* l = box->label("lblCxDados", row->label1))
                l->setText(InputDialog::fmt(g, "#0"));
            if (QWidget* b = box->control("cmdAGMAltera", row->stepButton))
                b->setEnabled(true);
        }
        gDadosProjeto[static_cast<std::size_t>(row->slot1)] = std::to_string(g);
        // Comes last, so the step it leads to finds the label and the project slot already filled.
        links::callRouter(row->next.target, row->next.step);
    }

    // Asks the analysis again instead of parsing the text on the screen, and commits the grade at
    // once; an empty result does nothing.
    void previo()
    {
        if (const auto g = analysis::fPrevioQualidAGM())
            escolhe(*g);
    }

    // An index, not a grade: 0 stands for grade 3.
    int selecionado_ = 0;
};

} // namespace

ZARV_REGISTER_WINDOW("frmQualidAGM", FrmQualidAGM);

} // namespace zarv::ui
