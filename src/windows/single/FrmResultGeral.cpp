// frmResultGeral: the common result window of the single-quantity modules.
// Each activation computes the results of the current module and rewrites its
// rows; the four extra controls of the diameter module (ka, ISO class,
// quality, dedendum) recompute on every change.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/platform/AntesDasMensagens.h"
#include "core/platform/RetencaoMensagens.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Shows the results of the current module in a fixed grid of labels and recomputes them on
// activation or when one of the diameter controls changes. Every recomputation goes through
// preenche(), which collects the control values, lets the results code fill a sheet, writes
// caption and help topic, and applies the sheet's edits to the labels. Four flags steer this: they
// hold back computing before loading, block nested runs and decide whether a failure's message is
// shown. Saving is enabled or disabled according to the outcome.
constexpr int kTopLinhas[10] = {756, 1068, 1380, 1692, 2748, 3060, 3372, 3696, 4008, 4320};

class FrmResultGeral : public Window {
public:
    FrmResultGeral() : Window("frmResultGeral")
    {
        setWindowTitle(QString::fromUtf8(" Resultados"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloPrinc", -1, "Diâmetro sobre o perfil da roda", 336, 336, 3900, 336},
            {ControlKind::Label, "lblTituloRelac", -1, "Grandezas  relacionadas", 336, 2328, 3900, 336},
            {ControlKind::Label, "lblTituloInfo", -1, "Informações adicionais", 336, 5052, 3900, 336},
        };
        for (int b = 0; b < 2; ++b) {
            const int top = b == 0 ? 336 : 2328;
            s.push_back({ControlKind::Label, "lblTituloNot", b, "Notação", 4428, top, 756, 336});
            s.push_back({ControlKind::Label, "lblTituloValor", b, "Valor", 5580, top, 852, 336});
            s.push_back({ControlKind::Label, "lblTituloUnidade", b, "Unidade", 6528, top, 756, 336});
        }
        // Rows 0 to 3 lie between 756 and 1692, above the dividing line at 2100; rows 4 to 9 lie
        // between 2748 and 4320, under the second set of titles.
        for (int i = 0; i < 10; ++i) {
            s.push_back({ControlKind::Label, "lblResultPrinc", i, "", 336, kTopLinhas[i], 3900, 336});
            s.push_back({ControlKind::Label, "lblResultNot", i, "", 4428, kTopLinhas[i], 756, 336});
            // Wider than its column to the left: a value in degrees, minutes and seconds fits.
            s.push_back({ControlKind::Label, "lblResultValor", i, "", 5200, kTopLinhas[i], 1028, 336});
            s.push_back({ControlKind::Label, "lblResultUnidade", i, "", 6528, kTopLinhas[i], 756, 336});
        }
        // Rows 10 and 11 are full-width lines of additional information and have no notation,
        // value or unit label; loops over those three must stop at 10.
        s.push_back({ControlKind::Label, "lblResultPrinc", 10, "", 336, 5448, 6948, 336});
        s.push_back({ControlKind::Label, "lblResultPrinc", 11, "", 336, 5748, 6948, 336});
        // The frame lines under the titles and between the blocks.
        s.push_back({ControlKind::Line, "Line1", -1, "", 240, 672, 7100, 15});
        s.push_back({ControlKind::Line, "Line2", -1, "", 240, 2664, 7100, 15});
        s.push_back({ControlKind::Line, "Line3", -1, "", 240, 5388, 7100, 15});
        s.push_back({ControlKind::Line, "Line4", -1, "", 240, 2100, 7100, 15});
        s.push_back({ControlKind::Line, "Line5", -1, "", 240, 4800, 7100, 15});
        // The extra controls of the diameter module.
        s.push_back({ControlKind::Label, "lblClasseISO", -1, "Tolerância classe ISO", 336, 6815, 1900, 300});
        s.push_back({ControlKind::Combo, "cmbClasseIso", -1, "10", 2300, 6695, 800, 315});
        s.push_back({ControlKind::Label, "lblFatorAlt", -1, "Fator de altura do dente ka", 3400, 6815, 2500, 300});
        s.push_back({ControlKind::Combo, "cmbFatorAlt", -1, "1.0", 6000, 6695, 1000, 315});
        s.push_back({ControlKind::Label, "lblQualidade", -1, "Qualidade do dentado", 336, 6400, 1900, 300});
        s.push_back({ControlKind::List, "lstQualidade", -1, "", 2300, 6400, 800, 1000});
        s.push_back({ControlKind::Frame, "fraDedendum", -1, "Altura do pé do dente (Dedendum)", 3400, 6300, 3600, 1000});
        s.push_back({ControlKind::Option, "optDeddendum", 0, "Perfil I = 7/6 . mn ", 150, 300, 3300, 280, "fraDedendum"});
        s.push_back({ControlKind::Option, "optDeddendum", 1, "Perfil II = 5/4 . mn ", 150, 620, 3300, 280, "fraDedendum"});
        buildControls(s);

        for (int i = 0; i < 10; ++i) {
            label("lblResultValor", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label("lblResultNot", i)->setAlignment(Qt::AlignCenter);
            label("lblResultUnidade", i)->setAlignment(Qt::AlignCenter);
        }
        for (const char* t : {"lblTituloPrinc", "lblTituloRelac", "lblTituloInfo"})
            label(t)->setFont(sansSerifFont(9.75, true));
        label("lblTituloInfo")->setEnabled(false);
        for (int b = 0; b < 2; ++b)
            for (const char* t : {"lblTituloNot", "lblTituloValor", "lblTituloUnidade"})
                label(t, b)->setAlignment(Qt::AlignCenter);
        // Checked before its handler is connected, so this default starts no computation.
        option("optDeddendum", 0)->setChecked(true);

        QComboBox* iso = combo("cmbClasseIso");
        iso->setEditable(true);
        iso->addItems({"05", "06", "07", "08", "09", "10", "11"});
        // Index 5 is "10", the same text the validation below falls back to.
        iso->setCurrentIndex(5);
        QComboBox* ka = combo("cmbFatorAlt");
        ka->setEditable(true);
        // Set before editTextChanged is connected, otherwise it would start a computation during
        // construction.
        ka->setEditText("1.0");
        QListWidget* q = list("lstQualidade");
        for (int i = 3; i <= 12; ++i)
            q->addItem(QString::number(i));
        // The extra controls start hidden; onActivate shows those that the results code names for
        // the current module.
        for (const char* c : {"lblClasseISO", "cmbClasseIso", "lblFatorAlt", "cmbFatorAlt", "lblQualidade",
                              "lstQualidade", "fraDedendum"})
            control(c)->hide();

        // The activated signal comes from the user's choice, not from setting the text in code, so
        // the fallback to "10" does not pass through here.
        connect(iso, qOverload<int>(&QComboBox::activated), this, [this](int) {
            runHandler([this] {
                results::sEscolheClasseIso(combo("cmbClasseIso")->currentText().toStdString());
                preenche(true);
            });
        });
        setValidation(iso, [this] {
            QComboBox* c = combo("cmbClasseIso");
            if (results::fClasseIsoAceita(c->currentText().toStdString()))
                return true;
            recusa();
            c->setEditText("10");
            return false;
        });
        // This signal also fires for changes made in code, including the refill inside preenche(),
        // hence the flag test. Messages are held back here because a half-typed factor may well
        // fail.
        connect(ka, &QComboBox::editTextChanged, this, [this](const QString&) {
            if (!preenchendo_)
                runHandler([this] { preenche(false); });
        });
        setValidation(ka, [this] {
            QComboBox* c = combo("cmbFatorAlt");
            if (results::fFatorAltAceito(c->currentText().toStdString()))
                return true;
            recusa();
            // Replacing the text fires editTextChanged, so the results are recomputed with the
            // fallback value, without a message.
            c->setEditText("1.00");
            return false;
        });
        connect(q, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { runHandler([this] { preenche(true); }); });
        for (int i = 0; i < 2; ++i)
            onSelected(option("optDeddendum", i), [this] {
                // Before loading has finished, a change of option must not compute anything.
                if (carregada_)
                    preenche(true);
            });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas - 10);
        // The two options sit inside fraDedendum, so they become visible only once the frame
        // itself is shown.
        if (gModulo == "Diametros" && gOpcoes.gOpcaoDiametros == 4) {
            option("optDeddendum", 0)->show();
            option("optDeddendum", 1)->show();
        }
        carregada_ = true;
    }

    void onActivate() override
    {
        for (const std::string& c : results::fControlesDiametrosVisiveis())
            if (QWidget* w = control(QString::fromStdString(c)))
                w->show();
        // A failure's message shows when the window first comes up and when
        // a failure takes the place of a result shown (the step's dialog left
        // behind it took another value); the window coming back to the front
        // over the same failure, also after that message, computes again
        // without showing it a second time.
        preenche(!ativada_ || !falhou_);
        // Set after the call, so the first activation passes true. Later, with ativada_ true, the
        // argument is false after a failure and true after a result.
        ativada_ = true;
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_F4) {
            workflow::sFocaCaixaDados();
            return true;
        }
        return false;
    }

private:
    // Shared by both validations; it only reports and flags the error, and the caller then
    // restores an acceptable text.
    void recusa()
    {
        platform::msgBox("O valor está fora dos limites permitidos", "Erro", platform::Icon::Critical);
        gEstado.gErroValidacao = -1;
    }

    results::ControlesDiametros controles() const
    {
        results::ControlesDiametros c;
        c.textoFatorAlt = combo("cmbFatorAlt")->currentText().toStdString();
        c.textoClasseIso = combo("cmbClasseIso")->currentText().toStdString();
        // A list can have a current item that is not selected, so both are checked; otherwise
        // qualidade keeps the default of the structure.
        if (QListWidgetItem* it = list("lstQualidade")->currentItem(); it && it->isSelected())
            c.qualidade = it->text().toInt();
        c.perfilII = option("optDeddendum", 1)->isChecked();
        return c;
    }

    // May run twice for one computation, first ahead of a message and again afterwards. Empty or
    // zero fields leave the present title and help topic as they are.
    void cabecalho(const results::FolhaGeral& f)
    {
        if (!f.caption.empty())
            setWindowTitle(QString::fromUtf8(f.caption.c_str()));
        if (f.ajuda)
            setHelpTopic(f.ajuda);
    }

    // sPreencheTela: computes and shows; Save and Print follow the result.
    void preenche(bool mostraMensagem)
    {
        // A message box or a control's signal can lead back here while a computation is running;
        // the nested call returns without touching the sheet.
        if (preenchendo_)
            return;
        preenchendo_ = true;
        // Declared outside the branches because the callback below captures it by reference and
        // the code after them still reads it.
        results::FolhaGeral f;
        if (mostraMensagem) {
            // A failure's message comes up over the caption of the module
            // computed, which its branch writes before it computes.
            platform::AntesDasMensagens cabecalhoPrimeiro([this, &f] { cabecalho(f); });
            results::sPreencheTela(f, controles());
        } else {
            // Lives until the end of this block, so it covers the whole computation and nothing
            // after it.
            loadcap::RetencaoMensagens retidas;
            results::sPreencheTela(f, controles());
        }
        cabecalho(f);
        if (f.itensFatorAlt) {
            QComboBox* ka = combo("cmbFatorAlt");
            // The typed text is saved first, since clearing the combo also empties its edit field;
            // it is put back after the refill even if it is not in the new list.
            const QString texto = ka->currentText();
            ka->clear();
            for (const std::string& i : *f.itensFatorAlt)
                ka->addItem(QString::fromStdString(i));
            ka->setEditText(texto);
        }
        falhou_ = f.falhou;
        if (f.falhou) {
            // No result: no heading but the one the branch gives its failure.
            label("lblTituloPrinc")->clear();
            for (int i = 0; i < 12; ++i) {
                label("lblResultPrinc", i)->clear();
                // Only the first ten of the twelve rows have these three labels.
                if (i < 10) {
                    label("lblResultNot", i)->clear();
                    label("lblResultValor", i)->clear();
                    label("lblResultUnidade", i)->clear();
                }
            }
            workflow::sDesabilitaSalvar();
        } else {
            workflow::sHabilitaSalvar();
        }
        // Applied after the clearing above, so a heading or text supplied for a failure stays
        // visible.
        applyOwnEdits(*this, results::fEditsFolha(f));
        // Released last, so signals raised by the refill or the edits cannot start another
        // computation.
        preenchendo_ = false;
    }

    // Becomes true at the end of onLoad and guards the dedendum options.
    bool carregada_ = false;
    bool ativada_ = false;
    bool falhou_ = false;  // the sheet shown is a failure
    // True while preenche() is working; it is tested both there and in the tooth-height handler.
    bool preenchendo_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultGeral", FrmResultGeral);

} // namespace zarv::ui
