// frmmodnorm: the normal module mn, typed or chosen from the DIN 780 list,
// within the limits of the module (the load-capacity pre-design in "ccc",
// the tooth numbers of the epicyclic train).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/math/ModuleSeries.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes the normal module from an editable list and accepts it against limits that depend on the
// program state. onLoad adapts the title to the module in progress, and onActivate fetches the
// limits into limites_, which the suggestion, the advice on crossed limits and commit read
// afterwards. Opening the list also shows a comment on the series, and picking an entry goes
// through the same focus change as typing a value and leaving the field.
bool modulo(const char* m) { return gModulo == m; }

// The editable list of modules; tells when its list is opened.
class ListaModulos : public QComboBox {
public:
    using QComboBox::QComboBox;
    // May stay empty; showPopup then just opens the list. It is called before the popup appears.
    std::function<void()> aoAbrir;
    void showPopup() override
    {
        if (aoAbrir)
            aoAbrir();
        QComboBox::showPopup();
    }
};

class FrmModNorm : public InputDialog {
public:
    FrmModNorm() : InputDialog("frmmodnorm", " Geometria", "mn")
    {
        buildControls({
            {ControlKind::Label, "lblTituloModNorm", -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, "lblComentario", -1, "", 1300, 600, 3000, 900},
            {ControlKind::Button, "cmdModNormLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdModNormPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdModNormOk", -1, "&OK", 0, 0, 1212, 375},
        });
        auto* lista = new ListaModulos(this);
        lista->setEditable(true);
        for (const char* m : dialogs::kListaModulos)
            lista->addItem(QString::fromUtf8(m));
        // Qt makes the first item current when it is added to an empty combo box, so index and
        // text are cleared to start with a blank field.
        lista->setCurrentIndex(-1);
        lista->setEditText(QString());
        // Keeps typed values out of the list, which Qt would otherwise extend when Enter is
        // pressed.
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->setCompleter(nullptr);  // the typed text stays as typed
        addControl("cboModNorm", -1, lista);
        setControlTwips(lista, 120, 1050, 1000, 360);
        label("lblComentario")->setWordWrap(true);
        lista->aoAbrir = [this] {
            // The comment's line breaks are carriage returns.
            QString comentario = QString::fromUtf8(dialogs::kComentarioModulos);
            // The pair "\r\n" is replaced first; the other way round each pair would give two line
            // breaks.
            label("lblComentario")->setText(comentario.replace("\r\n", "\n").replace('\r', '\n'));
        };
        // Choosing an entry moves the focus to OK, so the range check runs on it.
        connect(lista, &QComboBox::activated, this, [this] { runHandler([this] { okButton()->setFocus(); }); });
        setTitle(label("lblTituloModNorm"), "Módulo normal:");
        unitLabel()->setText("mm");
        setAlignOnFocus(false);
        addField(lista);
        setButtons(button("cmdModNormOk"), button("cmdModNormPadrao"), button("cmdModNormLimpar"));
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        if (modulo("jdr") && gDadosJogo.gTipoTrem == 5) {
            static const char* kTitulos[] = {"Módulo normal do 1º variador básico:", "Módulo normal do 2º variador básico:",
                                             "Módulo normal do 3º variador básico:"};
            // The variator number counts from 1 and the titles from 0, so 2 picks the title of the
            // 2º variador; outside 1 to 3 the general title stays.
            const int v = gDadosJogo.gVariadorModulo;
            if (v >= 1 && v <= 3)
                titleLabel()->setText(QString::fromUtf8(kTitulos[v - 1]));
        } else if (modulo("Inv")) {
            titleLabel()->setText(QString::fromUtf8("Módulo normal da roda:"));
        }
    }

    void onActivate() override
    {
        // The limits must be stored before the field takes the focus and the user can ask for the
        // suggestion, since both work from limites_.
        limites_ = dialogs::fLimitesModulo();
        showLimits(0, limites_.inferior, limites_.superior, "#0.000");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(dialogs::fSlotModulo(), "#0.000"));
    }

    std::string crossedLimitsAdvice(int) const override { return limites_.alterar; }

    std::optional<QString> suggestedText(int) override { return fmt(limites_.sugestao, "#0.000"); }

    void commit() override
    {
        const float mn = static_cast<float>(num(fieldText()));
        dialogs::sOkModuloNormal(limites_, mn);
        // The module goes over twice, once formatted to three decimals and once as the text made
        // by slotText.
        applyOkRow(dialogs::findOkRow(dialogs::okTableModulo(), gModulo), fmt(mn, "#0.000"), {},
                   dialogs::slotText(mn), {});
    }

private:
    dialogs::LimitesModulo limites_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmmodnorm", FrmModNorm);

} // namespace zarv::ui
