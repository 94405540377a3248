// frmNumDentes: up to ten pairs of numbers of teeth that reach the working
// centre distance of the load-capacity pair with admissible profile shifts,
// each with its sum of shifts, their split and the error of the ratio; a flag
// marks the recommended option, the options usable without restriction and
// those better avoided. A click on an option takes it. When no pair fits, the
// window says so and offers nothing to take.
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "core/loadcap/GeometriaCCC.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using dialogs::BandeiraNumDentes;

// Shows up to ten pairs of tooth numbers as table rows, each with an icon button that takes the
// pair. onActivate loads the options into tabela_, fills the rows and marks the default one in
// selecionado_, the zero-based row that OK takes, or -1 for none. A click and OK both end in
// escolhe, which hands the option to sEscolheNumDentes and then calls registraPar. The previous
// button skips the table and reaches registraPar through sNumDentesPrevio. Since registraPar reads
// the tooth numbers from gGeo, the pair has to be set before it runs.
const char* icone(BandeiraNumDentes b)
{
    // Normal leaves the switch and shares the last return with any value outside the enumerators,
    // so the caller gets a file name in every case.
    switch (b) {
    case BandeiraNumDentes::Padrao: return "\\NumDPad1.ico";
    case BandeiraNumDentes::Corrigida: return "\\NumDNao1.ico";
    case BandeiraNumDentes::Normal: break;
    }
    return "\\NumDNor1.ico";
}

// The columns of the table: head label, row labels, head text, left, width.
struct Coluna {
    // cabeca names one head label and rotulos an array of ten row labels, so an entry of kColunas
    // creates eleven controls. Positions are twips inside fraNumDentes.
    const char* cabeca;
    const char* rotulos;
    const char* texto;
    int left;
    int width;
};
// The order must match the textos array in onActivate, which is read with the same column index. A
// further column needs a further text there and a higher bound in that loop.
constexpr Coluna kColunas[] = {
    {"lblTitz1", "lblz1", "zT", 1000, 800},        {"lblTitz2", "lblz2", "zG", 1900, 800},
    {"lblTitSomax", "lblSomaX", "xT+xG", 2800, 1000}, {"lblTitx1", "lblX1", "xT", 3900, 1000},
    {"lblTitx2", "lblX2", "xG", 5000, 1000},       {"lblTitErro", "lblErro", "Erro de u", 6100, 1200},
};

class FrmNumDentes : public InputDialog {
public:
    FrmNumDentes() : InputDialog("frmNumDentes", " Geometria", "")
    {
        std::vector<ControlSpec> specs{
            {ControlKind::Label, "lblTituloNumDent", -1, "", 100, 60, 4200, 300},
            {ControlKind::Frame, "fraNumDentes", -1, "Opções", 100, 450, 7465, 4300},
            {ControlKind::Label, "lblAviso", -1, "", 300, 900, 6900, 700, "fraNumDentes"},
            {ControlKind::Frame, "fraLegendaND", -1, "Legenda", 100, 4850, 7465, 1400},
            {ControlKind::Label, "imgLegenda", 0, "", 150, 300, 300, 300, "fraLegendaND"},
            {ControlKind::Label, "lblLegendaVerde", 0, "Recomendado", 550, 330, 3000, 250, "fraLegendaND"},
            {ControlKind::Label, "imgLegenda", 1, "", 150, 650, 300, 300, "fraLegendaND"},
            {ControlKind::Label, "lblLegendaAmarelo", -1, "Sem restrição de uso", 550, 680, 3000, 250,
             "fraLegendaND"},
            {ControlKind::Label, "imgLegenda", 2, "", 150, 1000, 300, 300, "fraLegendaND"},
            {ControlKind::Label, "lblLegendaVermelho", -1, "Se possível, evitar", 550, 1030, 3000, 250,
             "fraLegendaND"},
            {ControlKind::Button, "cmdNumDentesLegenda", -1, "&Legenda", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdNumDentesOk", -1, "&OK", 0, 0, 1212, 375},
        };
        for (const Coluna& c : kColunas)
            specs.push_back({ControlKind::Label, c.cabeca, -1, c.texto, c.left, 250, c.width, 250, "fraNumDentes"});
        static const char* kNumeros[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
        for (int i = 0; i < 10; ++i) {
            // Rows are 370 twips apart: row 0 starts at 550 and row 9 at 3880. Its button, 340
            // high, ends at 4220, just inside the frame height of 4300.
            const int top = 550 + 370 * i;
            specs.push_back({ControlKind::Label, "Label2", i, kNumeros[i], 100, top + 30, 350, 250, "fraNumDentes"});
            specs.push_back({ControlKind::Button, "cmdNumDentes", i, "", 500, top, 400, 340, "fraNumDentes"});
            for (const Coluna& c : kColunas)
                specs.push_back({ControlKind::Label, c.rotulos, i, "", c.left, top + 30, c.width, 250, "fraNumDentes"});
        }
        buildControls(specs);
        setTitle(label("lblTituloNumDent"), "Número de dentes:");
        unitLabel()->setText("Adimens");
        // The pair is picked and not typed, so no field is added and there are no limits to show.
        frame("fraLimites")->hide();
        label("lblAviso")->setWordWrap(true);
        for (const Coluna& c : kColunas) {
            label(c.cabeca)->setAlignment(Qt::AlignCenter);
            for (int i = 0; i < 10; ++i)
                label(c.rotulos, i)->setAlignment(Qt::AlignCenter);
        }
        // The two null arguments stand where other input windows pass their suggestion and clear
        // buttons; this one has neither.
        setButtons(button("cmdNumDentesOk"), nullptr, nullptr, {button("cmdNumDentesLegenda")});
        for (int i = 0; i < 10; ++i) {
            QPushButton* b = button("cmdNumDentes", i);
            b->setIconSize(QSize(16, 16));
            // The row index is captured by value, because the loop variable is gone by the time of
            // the click.
            onClick(b, [this, i] { escolhe(i); });
        }
        onClick(button("cmdNumDentesLegenda"), [this] {
            QGroupBox* l = frame("fraLegendaND");
            // isHidden tells whether the frame itself was hidden, whatever the state of its
            // parents, so each click reverses the last hide or show.
            l->setVisible(l->isHidden());
        });
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // The option frame is centred in 7665 twips; narrower at 1024 x 768.
        const int largura = gLayoutJan.gResolucao == "1024768" ? 7100 : 7465;
        // Equal margins on both sides: 7465 gives (7665 - 7465) / 2 = 100, and 7100 gives 282
        // after integer division.
        const int esquerda = (7665 - largura) / 2;
        setControlTwips(frame("fraNumDentes"), esquerda, 450, largura, 4300);
        setControlTwips(frame("fraLegendaND"), esquerda, 4850, largura, 1400);
        // The order follows the legend texts: recommended, no restriction, better avoided. These
        // are the icons that icone returns for Padrao, Normal and Corrigida.
        const char* legendas[] = {"\\NumDPad1.ico", "\\NumDNor1.ico", "\\NumDNao1.ico"};
        for (int i = 0; i < 3; ++i)
            label("imgLegenda", i)->setPixmap(imagem(legendas[i]).pixmap(16, 16));
        // The number of options is known only in onActivate, which shows the buttons that have
        // one.
        for (int i = 0; i < 10; ++i)
            button("cmdNumDentes", i)->hide();
    }

    void onActivate() override
    {
        frame("fraLegendaND")->hide();
        tabela_ = dialogs::sNumDentes();
        const int n = static_cast<int>(tabela_.opcoes.size());
        for (int i = 0; i < 10; ++i) {
            QPushButton* b = button("cmdNumDentes", i);
            // Rows past the last option get a null pointer, which hides the button and blanks the
            // six labels. With three options, rows 3 to 9 are emptied, so no text of an earlier,
            // longer table remains. The pointers hold because tabela_ does not change inside the
            // loop.
            const dialogs::OpcaoNumDentes* o = i < n ? &tabela_.opcoes[static_cast<std::size_t>(i)] : nullptr;
            b->setVisible(o != nullptr);
            if (o) {
                b->setProperty("picture", QString::fromUtf8(icone(o->bandeira)));
                b->setIcon(imagem(icone(o->bandeira)));
            }
            const std::string* textos[] = {o ? &o->textoZT : nullptr, o ? &o->textoZG : nullptr,
                                           o ? &o->textoSoma : nullptr, o ? &o->textoXT : nullptr,
                                           o ? &o->textoXG : nullptr, o ? &o->textoErro : nullptr};
            for (int c = 0; c < 6; ++c)
                label(kColunas[c].rotulos, i)->setText(textos[c] ? QString::fromStdString(*textos[c]) : QString());
        }
        // No pair reaches the centre distance: nothing to take (OK would take the default).
        const bool algum = tabela_.padrao > 0;
        label("lblAviso")->setText(algum ? QString() : QString::fromUtf8(dialogs::kMsgSemNumDentes));
        label("lblAviso")->setVisible(!algum);
        okButton()->setEnabled(algum);
        // padrao counts from 1 and 0 means no pair, so a padrao of 3 selects row 2.
        selecionado_ = algum ? tabela_.padrao - 1 : -1;
        if (algum)
            button("cmdNumDentes", selecionado_)->setFocus();
        else
            button("cmdNumDentesLegenda")->setFocus();
        const auto previo = dialogs::fNumDentesPrevio();
        if (previo)
            label("lblPrevio")->setText(QString::fromStdString(*previo));
        // The earlier pair is shown even when it no longer fits, but it can be taken back only if
        // the present table contains it. previo is tested first because an empty optional must not
        // be dereferenced.
        previousButton()->setEnabled(previo && dialogs::fNumDentesPrevioNaTabela(*previo, tabela_));
    }

    void previousAction() override
    {
        dialogs::sNumDentesPrevio();
        registraPar();
    }

    void commit() override
    {
        // -1 means that the table offers no pair, and OK then does nothing.
        if (selecionado_ >= 0)
            escolhe(selecionado_);
    }

private:
    // A picture of the images folder by its name after the separator ("\\NumDPad1.ico").
    QIcon imagem(const char* arquivo) const
    {
        // joinPath receives the bare name, so "\\NumDPad1.ico" becomes "NumDPad1.ico". If the
        // picture cannot be loaded, the result is an empty icon and the button still works.
        const std::string nome = arquivo[0] == '\\' ? arquivo + 1 : arquivo;
        return QIcon(QPixmap(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, nome))));
    }

    void escolhe(int i)
    {
        // Guards the index into opcoes, whose size changes with each new table.
        if (i < 0 || i >= static_cast<int>(tabela_.opcoes.size()))
            return;
        selecionado_ = i;
        dialogs::sEscolheNumDentes(tabela_.opcoes[static_cast<std::size_t>(i)]);
        registraPar();
    }

    // The data box rows of the pair and the next step.
    void registraPar()
    {
        const auto& g = gGeo;
        // The last argument is the step button, as in the commit of frmLargCont; only the row of
        // the second wheel names one, 11. The ratio row is rewritten as well, because new tooth
        // numbers change the ratio.
        writeDataBox("frmCCC", "cmdCCCAltera", 15, fmt(g.gNumDentes1, "##0"), -1);
        writeDataBox("frmCCC", "cmdCCCAltera", 16, fmt(g.gNumDentes2, "##0"), 11);
        writeDataBox("frmCCC", "cmdCCCAltera", 1, QString::fromStdString(dialogs::fTextoRelacaoDentes()), -1);
        goNext(dialogs::router("sNavegaCCC", 12));
    }

    // Holds the options of the latest onActivate. Row indices and selecionado_ refer to this
    // table, so they have to be renewed together with it.
    dialogs::OpcoesNumDentes tabela_;
    int selecionado_ = -1;
};

} // namespace

ZARV_REGISTER_WINDOW("frmNumDentes", FrmNumDentes);

} // namespace zarv::ui
