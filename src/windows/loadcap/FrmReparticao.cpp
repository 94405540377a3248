// frmReparticao: splits a total transmission ratio over a reducer of two or
// three stages and forwards the ratio of one stage into the ratio window
// frmccc2, which opens it.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/loadcap/Reparticao.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Divides a total transmission ratio among two or three stages and forwards one of the results to
// the window frmccc2. calcula checks the typed total, computes the split from the number of stages
// and the chosen stress ratios, and writes it into the lblRelacao1 labels. Those labels are the
// only store of the result: ok reads the ratios back from their text. A change of the stage count
// or of a stress ratio therefore empties them, so that the user has to calculate again. If frmccc2
// is not open, ok merely closes the window.
class FrmReparticao : public Window {
public:
    FrmReparticao() : Window("frmReparticao")
    {
        setWindowTitle(QString::fromUtf8("Repartição dos estágios da transmissão"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblRelacaototal", -1, "Relação de transmissão total", 120, 200, 2600, 250},
            {ControlKind::TextBox, "txtRelacaototal", -1, "", 3500, 150, 1200, 360},
            {ControlKind::Frame, "fraNumEstagios", -1, "Número de estágios", 120, 700, 1850, 2000},
            {ControlKind::Option, "optNumEstagios", 0, "2", 250, 350, 900, 280, "fraNumEstagios"},
            {ControlKind::Option, "optNumEstagios", 1, "3", 250, 700, 900, 280, "fraNumEstagios"},
            {ControlKind::Frame, "fraRelacao1", -1, "Tensão adm 2 / Tensão adm 1", 2060, 700, 2850, 2000},
            {ControlKind::Frame, "fraRelacao2", -1, "Tensão adm 3 / Tensão adm 2", 5000, 700, 2850, 2000},
            {ControlKind::Button, "cmdCalcula", -1, "C&alcular", 120, 4350, 1300, 375},
            {ControlKind::Button, "cmdReparticaoPadrao", -1, "&Padrão", 1600, 4350, 1300, 375},
            {ControlKind::Button, "cmdReparticaoLimpar", -1, "&Limpar", 3080, 4350, 1300, 375},
            {ControlKind::Button, "cmdReparticaoOk", -1, "&Ok", 4560, 4350, 1300, 375},
            {ControlKind::Button, "cmdReparticaoCancelar", -1, "&Cancelar", 6040, 4350, 1300, 375},
        };
        static const char* const kEstagio[] = {"Relação de transmissão 1º estágio", "Relação de transmissão 2º estágio",
                                               "Relação de transmissão 3º estágio"};
        // Option i of either group stands for kRazoesTensao[i]. razao relies on this when it turns
        // the checked option back into a number.
        for (int i = 0; i < 5; ++i) {
            s.push_back({ControlKind::Option, "optRelacaoTensao1", i, loadcap::kRazoesTensao[i], 300, 300 + 320 * i,
                         1500, 280, "fraRelacao1"});
            s.push_back({ControlKind::Option, "optRelacaoTensao2", i, loadcap::kRazoesTensao[i], 300, 300 + 320 * i,
                         1500, 280, "fraRelacao2"});
        }
        for (int k = 0; k < 3; ++k) {
            // The rows start at 2900, 3350 and 3800, below the frames, which end at 2700, and
            // above the buttons at 4350.
            const int y = 2900 + 450 * k;
            s.push_back({ControlKind::Label, "lblRelacao", k, kEstagio[k], 120, y + 30, 3300, 250});
            s.push_back({ControlKind::Label, "lblRelacao1", k, "", 3500, y, 1200, 300});
            s.push_back({ControlKind::Label, "Image1", k, "►", 4850, y + 30, 250, 250});
            // These options sit on the window itself, while the other groups have a frame as
            // parent. Qt keeps radio buttons exclusive among those of one parent, so the choice of
            // the forwarded stage does not disturb the other three groups.
            s.push_back({ControlKind::Option, "lblOpcao", k, "Encaminhar", 5150, y + 10, 1700, 280});
        }
        buildControls(s);
        setTwipsClientGeometry(0, 0, 7950, 4900);
        static const char* const kDica[] = {"Encaminha a Relação de transm do 1º estágio como dado",
                                            "Encaminha a Relação de transm do 2º estágio como dado",
                                            "Encaminha a Relação de transm do 3º estágio como dado"};
        for (int k = 0; k < 3; ++k) {
            label("lblRelacao1", k)->setFrameShape(QFrame::Box);
            label("lblRelacao1", k)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            option("lblOpcao", k)->setToolTip(QString::fromUtf8(kDica[k]));
        }
        frame("fraNumEstagios")->setToolTip(QString::fromUtf8("Número de estágios do redutor"));
        frame("fraRelacao1")->setToolTip(QString::fromUtf8("Tensão adm do 2º estágio / Tensão adm do 1º estágio"));
        frame("fraRelacao2")->setToolTip(QString::fromUtf8("Tensão adm do 3º estágio / Tensão adm do 2º estágio"));
        button("cmdCalcula")->setToolTip(QString::fromUtf8("Calcula a relação de transmissão de cada estágio"));
        button("cmdReparticaoLimpar")->setToolTip(QString::fromUtf8("Limpa todos os campos preenchidos"));
        button("cmdReparticaoPadrao")->setToolTip(QString::fromUtf8("Retorna os valores padrão"));
        // The filter sees single key presses only; the text as a whole is judged by
        // fErroTotalReparticao in calcula.
        setKeyPressFilter(total(), [](int code) { return links::filterKey(code); });

        // The defaults are checked before any handler is attached, so no handler runs during
        // construction. That is why mostraTerceiro is called directly afterwards, to hide the
        // third stage.
        option("optNumEstagios", 0)->setChecked(true);
        option("optRelacaoTensao1", 1)->setChecked(true);
        option("optRelacaoTensao2", 1)->setChecked(true);
        option("lblOpcao", 0)->setChecked(true);
        mostraTerceiro();
        for (int i = 0; i < 2; ++i)
            onSelected(option("optNumEstagios", i), [this] {
                // A new stage count also discards the total, whereas a new stress ratio below
                // discards only the results.
                mostraTerceiro();
                total()->clear();
                total()->setFocus();
                limpaResultados();
            });
        for (int i = 0; i < 5; ++i) {
            onSelected(option("optRelacaoTensao1", i), [this] { limpaResultados(); });
            onSelected(option("optRelacaoTensao2", i), [this] { limpaResultados(); });
        }
        onClick(button("cmdCalcula"), [this] { calcula(); });
        onClick(button("cmdReparticaoOk"), [this] { ok(); });
        onClick(button("cmdReparticaoCancelar"), [] { WindowRegistry::instance().unload("frmReparticao"); });
        onClick(button("cmdReparticaoLimpar"), [this] {
            total()->clear();
            limpaResultados();
            total()->setFocus();
        });
        // Goes further than cmdReparticaoLimpar, which leaves the choices alone: the four defaults
        // of the constructor come back too. A default changed there must be changed here as well.
        onClick(button("cmdReparticaoPadrao"), [this] {
            total()->clear();
            limpaResultados();
            option("lblOpcao", 0)->setChecked(true);
            option("optNumEstagios", 0)->setChecked(true);
            option("optRelacaoTensao1", 1)->setChecked(true);
            option("optRelacaoTensao2", 1)->setChecked(true);
            total()->setFocus();
        });
    }

protected:
    void onLoad() override { centreOnMainWindow(); }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // Escape clears the total and the results and leaves the window open; closing is left to
        // cmdReparticaoCancelar.
        if (key == Qt::Key_Escape) {
            button("cmdReparticaoLimpar")->click();
            return true;
        }
        return false;
    }

private:
    QLineEdit* total() const { return textBox("txtRelacaototal"); }
    // Anything but a checked second option counts as two stages, so the callers get 2 or 3 and
    // nothing else.
    int estagios() const { return option("optNumEstagios", 1)->isChecked() ? 3 : 2; }

    void mostraTerceiro()
    {
        // The second stress ratio compares stage 3 with stage 2, so its frame goes with the third
        // row. Index 2 is that row in each control array.
        const bool tres = estagios() == 3;
        for (const char* n : {"lblRelacao", "lblRelacao1", "Image1"})
            label(n, 2)->setVisible(tres);
        option("lblOpcao", 2)->setVisible(tres);
        frame("fraRelacao2")->setVisible(tres);
        // A hidden stage cannot stay the one forwarded.
        if (!tres && option("lblOpcao", 2)->isChecked())
            option("lblOpcao", 0)->setChecked(true);
    }

    void limpaResultados()
    {
        // All three are cleared, the hidden third one included, so a ratio from a three-stage
        // split cannot reappear later.
        for (int k = 0; k < 3; ++k)
            label("lblRelacao1", k)->clear();
    }

    float razao(const char* nome) const
    {
        // nome is the option array to search, optRelacaoTensao1 or optRelacaoTensao2. The number
        // is parsed from the same table that gave the options their captions, so caption and value
        // cannot drift apart.
        for (int i = 0; i < 5; ++i)
            if (option(nome, i)->isChecked())
                return static_cast<float>(num::parseNumber(loadcap::kRazoesTensao[i]));
        // Reached only when no option of the group is checked; the constructor checks one in both
        // groups.
        return 1.25f;
    }

    void calcula()
    {
        const std::string campo = total()->text().toStdString();
        // The raw text is tested before it is parsed. On an error the message comes first, then
        // the box is emptied and focused for a new entry, and nothing is calculated.
        if (const auto erro = loadcap::fErroTotalReparticao(campo)) {
            platform::msgBox(*erro, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
            total()->clear();
            total()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            total()->setFocus();
            return;
        }
        const int n = estagios();
        // Both stress ratios are passed even for two stages; n tells fReparticao how many stages
        // there are.
        const auto r = loadcap::fReparticao(static_cast<float>(num::parseNumber(campo)), n, razao("optRelacaoTensao1"),
                                            razao("optRelacaoTensao2"));
        const auto t = loadcap::fTextosReparticao(r, n);
        // The loop reads three texts whatever n is, so fTextosReparticao has to supply an entry
        // for the third stage in a two-stage split too.
        for (int k = 0; k < 3; ++k)
            label("lblRelacao1", k)->setText(QString::fromStdString(t[static_cast<std::size_t>(k)]));
    }

    void ok()
    {
        Window* relacao = WindowRegistry::instance().find("frmccc2");
        const QString primeiro = label("lblRelacao1", 0)->text();
        if (relacao && !primeiro.isEmpty()) {
            // The arrangement depends on stage 1 even when another stage is forwarded: 3.15 clicks
            // cmdccc2rodamenor, 0.5 clicks cmdccc2rodamaior, and exactly 1 clicks neither. The
            // clicks come before the box is filled, so the forwarded ratio is written last.
            const double i1 = num::parseNumber(primeiro.toStdString());
            // The arrangement follows the first stage, as its buttons set it.
            if (i1 > 1)
                relacao->button("cmdccc2rodamenor")->click();
            else if (i1 < 1)
                relacao->button("cmdccc2rodamaior")->click();
        }
        // Falls back to the first stage if no option is checked.
        int k = 0;
        for (int i = 0; i < 3; ++i)
            if (option("lblOpcao", i)->isChecked())
                k = i;
        if (relacao) {
            QLineEdit* campo = relacao->textBox("txtccc21");
            const QString texto = label("lblRelacao1", k)->text();
            // Without a calculation the label is empty and the box is emptied too, instead of
            // receiving a formatted zero. Otherwise the displayed ratio is rewritten with five
            // decimals, so 2.5 gains four zeros.
            campo->setText(texto.isEmpty() ? QString() : QString::fromStdString(num::formatMask(
                                                              num::parseNumber(texto.toStdString()), "#0.00000")));
            campo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (k == 2)
                campo->setFocus();
        }
        // Has to stay last, since the labels and options read above belong to the window being
        // unloaded.
        WindowRegistry::instance().unload("frmReparticao");
    }
};

} // namespace

// The cancel handler and ok unload the window by this same string, so a new name has to be changed
// in those places too.
ZARV_REGISTER_WINDOW("frmReparticao", FrmReparticao);

} // namespace zarv::ui
