// frmSelecPrintCCC (" Impressão do relatório") and frmSumario (" Sumário do
// relatório"). The window is created when it is shown and released when it
// prints or is cancelled; the options it shows come from the core by module.
#include "windows/report/FrmSelecPrintCCC.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/loadcap/JanelaDiagrama.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/JanelaRelatorio.h"
#include "core/report/ReportFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"

namespace zarv::ui {

namespace {

// The source is a static inside the function, made at the first call. It is returned by reference
// so that setReportPrinterSource can replace it in place.
PrinterSource& printerSource()
{
    static PrinterSource source;
    return source;
}

// An empty source falls through to Qt's print dialog. Null from either path means that the user
// cancelled, and imprime relies on that meaning.
std::unique_ptr<ReportPrinter> choosePrinter(QWidget* parent)
{
    if (printerSource())
        return printerSource()(parent);
    return QtPrinter::fromDialog(parent);
}

constexpr const char* kTip = " Clique em Sumário para ver o conteúdo de cada folha ";
// This one name is both the frame's own and the parent of the controls inside it, whose positions
// count from the frame's corner.
constexpr const char* kFra = "fraSelecPrintCCC";

// The constructor builds the controls and their handlers, onLoad fills in the stored texts and the
// module's layout, and imprime turns the state of the controls into a print request.
class FrmSelecPrintCCC : public Window {
public:
    FrmSelecPrintCCC() : Window(report::kFrmSelecPrintCCC)
    {
        setWindowTitle(QString::fromUtf8(" Impressão do relatório"));
        // The indexes of lblIdentif and txtId do not always pair up: label 3 ("Aplicação") stands
        // above txtId 2, and label 2 above txtId 3. The index of txtId is the one that the stored
        // texts and the print request use.
        std::vector<ControlSpec> s = {
            {ControlKind::Label, "lblIdentif", 4, "Identificação da empresa", 210, 105, 4425, 210},
            {ControlKind::TextBox, "txtId", 4, "", 210, 315, 4425, 285},
            {ControlKind::Label, "lblIdentif", 0, "Identificação da roda motora", 210, 735, 2115, 210},
            {ControlKind::TextBox, "txtId", 0, "", 210, 945, 1485, 285},
            {ControlKind::Label, "lblIdentif", 5, "Roda Planetária", 2415, 105, 1380, 210},
            {ControlKind::TextBox, "txtId", 5, "", 1785, 945, 1380, 285},
            {ControlKind::Label, "lblIdentif", 1, "Identificação da roda movida", 2520, 735, 2115, 210},
            {ControlKind::TextBox, "txtId", 1, "", 3255, 945, 1380, 285},
            {ControlKind::Label, "lblIdentif", 3, "Aplicação", 210, 1365, 2115, 210},
            {ControlKind::TextBox, "txtId", 2, "", 210, 1575, 2115, 285},
            {ControlKind::Label, "lblIdentif", 2, "Identificação do responsável", 2520, 1365, 2115, 210},
            {ControlKind::TextBox, "txtId", 3, "", 2520, 1575, 2115, 285},
            {ControlKind::Frame, kFra, -1, "Opções para impressão", 210, 1995, 4425, 2745},
            {ControlKind::Check, "chkImprimeX", -1, "Imprime x1 e x2 calculados como sugestão", 210, 210, 3795, 255, kFra},
            {ControlKind::Option, "optPrint", 0, "Divisão", 1365, 1890, 1500, 255, kFra},
            {ControlKind::Option, "optPrint", 1, "Diferencial", 1365, 2310, 1500, 255, kFra},
            {ControlKind::Label, "lblNumPg", -1, "", 210, 630, 4005, 210, kFra},
            {ControlKind::Label, "lblPaginas", -1, "Imprimir páginas de 1 a ", 1365, 1155, 1665, 210, kFra},
            {ControlKind::TextBox, "txtUltimaPg", -1, "1", 3465, 1110, 435, 285, kFra},
            {ControlKind::Button, "cmdSumario", -1, "&Sumário", 3240, 2280, 1000, 375, kFra},
            {ControlKind::Button, "cmdCancela", -1, "&Cancelar", 2100, 4935, 1215, 375},
            {ControlKind::Button, "cmdPrintOk", -1, "&Imprimir", 3423, 4935, 1215, 375},
        };
        static const char* const kFolhas[7] = {"Folha 1", "Folha 2", "Folha 3", "Folha 4",
                                               "Folha 5", "Folha 6", "Folha 7"};
        // The sheet boxes stand 315 twips apart. The last one, k = 6, starts at 420 + 1890 = 2310
        // and ends at 2565, inside the frame's height of 2745.
        for (int k = 0; k < 7; ++k)
            s.push_back({ControlKind::Check, "chkSelecPag", k, kFolhas[k], 210, 420 + 315 * k, 1215, 255, kFra});
        // The lookups below find controls by name and index, so the controls must be built first.
        buildControls(s);
        for (int i = 0; i < 6; ++i) textBox("txtId", i)->setMaxLength(40);
        for (int k = 0; k < 7; ++k) {
            QCheckBox* c = check("chkSelecPag", k);
            c->setChecked(true);
            c->setToolTip(QString::fromUtf8(kTip));
            // All seven boxes run the same handler, but only index 1 ("Folha 2") decides whether
            // the last page can be edited.
            onClick(c, [this] { textBox("txtUltimaPg")->setEnabled(check("chkSelecPag", 1)->isChecked()); });
        }
        check("chkImprimeX")->setChecked(true);
        // Checked before the handlers below are attached, so this first choice does not write
        // lblNumPg.
        option("optPrint", 0)->setChecked(true);
        // The change gears' table: its sheet count (the box keeps its number
        // until it is left).
        for (int i = 0; i < 2; ++i)
            onSelected(option("optPrint", i), [this] {
                // Both options share this handler, which asks divisao() for the choice in force
                // and so needs no index.
                label("lblNumPg")->setText(QString::fromStdString(report::fTextoNumPaginas(divisao())));
            });
        setKeyPressFilter(textBox("txtUltimaPg"), workflow::fFiltroNumerico);
        // The limit is applied when the box loses the focus, not at each key, so a number of
        // several digits can be typed without being changed halfway.
        onFocusOut(textBox("txtUltimaPg"), [this] { limitaUltimaPagina(); });
        onClick(button("cmdCancela"), [this] { WindowRegistry::instance().unload(windowName()); });
        onClick(button("cmdSumario"), [] { WindowRegistry::instance().show("frmSumario"); });
        onClick(button("cmdPrintOk"), [this] { imprime(); });
        setCancelButton(button("cmdCancela"));  // Esc closes it, as "&Cancelar" does
    }

protected:
    // Closing the report window ends a pending diagram or pattern print: the
    // next Print prints the report.
    void onUnload() override
    {
        loadcap::sRetiraPedidoDiagrama();
        report::sRetiraPedidoPadrao();
    }

    void onLoad() override
    {
        setTwipsClientGeometry(1400, 600, 4845, 5445);
        // Entry i belongs to txtId i, the same order in which imprime hands the texts back. At
        // least six entries are needed, as the loop does not check the size.
        const auto textos = report::sCarregaIdentificacao();
        for (int i = 0; i < 6; ++i) textBox("txtId", i)->setText(QString::fromStdString(textos[static_cast<size_t>(i)]));
        applyOwnEdits(*this, report::fLayoutSelecPrint());
    }

private:
    // Only the first option is read: "Diferencial" counts as false.
    bool divisao() { return option("optPrint", 0)->isChecked(); }

    // Leaving the box: the last sheet within the sheets of the table, or a
    // magnification not above the maximum.
    void limitaUltimaPagina()
    {
        QLineEdit* t = textBox("txtUltimaPg");
        const std::string limitado = report::fLimitaUltimaPagina(t->text().toStdString(), divisao());
        // The text is written back only when the limit changed it, so a valid entry keeps its
        // cursor and selection.
        if (limitado != t->text().toStdString())
            t->setText(QString::fromStdString(limitado));
    }

    // Collects the choices, stores the texts, obtains a printer and prints. A failure or a cancel
    // on the way returns early and leaves the window open with its choices, so the user can try
    // again.
    void imprime()
    {
        // A new request is filled at each print. Without an open frmPadraoEv, or without its title
        // label, padraoRodaMotora keeps the default of PedidoImpressao; with them, "Motora" and
        // "Pinhão" give true and other titles false.
        report::PedidoImpressao pedido;
        for (int i = 0; i < 6; ++i) pedido.id[static_cast<size_t>(i)] = textBox("txtId", i)->text().toStdString();
        for (int k = 0; k < 7; ++k) pedido.folhas[static_cast<size_t>(k)] = check("chkSelecPag", k)->isChecked();
        pedido.ultimaPagina = textBox("txtUltimaPg")->text().toStdString();
        pedido.imprimeX = check("chkImprimeX")->isChecked();
        // The pattern chart is the one of the wheel the pattern window shows.
        if (Window* padrao = WindowRegistry::instance().find("frmPadraoEv"))
            if (QLabel* titulo = padrao->label("lblTitulo"))
                pedido.padraoRodaMotora = titulo->text() == "Motora" || titulo->text() == QString::fromUtf8("Pinhão");
        pedido.divisao = divisao();
        // The texts are kept before the printer is touched.
        if (!report::sGravaIdentificacao(pedido.id)) {
            platform::msgBox(report::fTextoFalhaIdentificacao(), "Erro", platform::Icon::Critical);
            return;
        }
        std::unique_ptr<ReportPrinter> impressora = choosePrinter(this);
        if (!impressora)
            return;  // cancelled in the printer dialog: nothing printed, the window stays as it was

        // Only QtPrinter has isOpen and failureText, so the cast lets a printer of another type
        // from a replaced source go on without this check.
        if (auto* qt = dynamic_cast<QtPrinter*>(impressora.get()); qt != nullptr && !qt->isOpen()) {
            platform::msgBox("Não foi possível abrir a impressora ou o arquivo de saída. Nada foi impresso.\n" +
                                 qt->failureText().toStdString(),
                             "Erro", platform::Icon::Critical);
            return;
        }
        const report::ResultadoImpressao res = report::sImprimeRelatorio(*impressora, pedido);
        // The printer is destroyed before a message box can wait for the user, so it is not held
        // open meanwhile.
        impressora.reset();
        if (!res.ok) {
            platform::msgBox(res.mensagem, "Erro", platform::Icon::Critical);
            return;
        }
        // A warning does not undo the print: it is shown, and the window still closes as after a
        // print without one.
        if (!res.aviso.empty())
            platform::msgBox(res.aviso, "Erro", platform::Icon::Critical);
        WindowRegistry::instance().unload(windowName());
    }
};

// The contents of each sheet of the current module's report.
class FrmSumario : public Window {
public:
    FrmSumario() : Window("frmSumario")
    {
        setWindowTitle(QString::fromUtf8(" Sumário do relatório"));
        std::vector<ControlSpec> s;
        // Seven empty lines, 300 twips apart. The last starts at 120 + 1800 = 1920 and ends at
        // 2175, above the button at 2340.
        for (int i = 0; i < 7; ++i) s.push_back({ControlKind::Label, "lblSumario", i, "", 120, 120 + 300 * i, 9600, 255});
        s.push_back({ControlKind::Button, "cmdSumarioOk", -1, "&Ok", 8520, 2340, 1215, 375});
        buildControls(s);
        onClick(button("cmdSumarioOk"), [this] { WindowRegistry::instance().unload(windowName()); });
        // Enter and Esc close it, as "&Ok" does.
        setDefaultButton(button("cmdSumarioOk"));
        setCancelButton(button("cmdSumarioOk"));
    }

protected:
    void onLoad() override
    {
        setTwipsClientGeometry(1400, 600, 9855, 2835);
        // The lines are fetched at each load, not in the constructor, and must number at least
        // seven because the loop indexes them unchecked.
        const auto linhas = report::fSumarioRelatorio();
        for (int i = 0; i < 7; ++i) label("lblSumario", i)->setText(QString::fromStdString(linhas[static_cast<size_t>(i)]));
    }
};

} // namespace

PrinterSource setReportPrinterSource(PrinterSource source)
{
    // The old source is copied out before it is overwritten, so the caller can hand it back later
    // to restore it.
    PrinterSource old = printerSource();
    printerSource() = std::move(source);
    return old;
}

// The registered names must agree with those used to show and unload the windows; "&Sumário", for
// one, shows "frmSumario".
ZARV_REGISTER_WINDOW("frmSelecPrintCCC", FrmSelecPrintCCC);
ZARV_REGISTER_WINDOW("frmSumario", FrmSumario);

} // namespace zarv::ui
