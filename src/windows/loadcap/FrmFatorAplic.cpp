// frmFatorAplic: the application factor KA of the load capacity, typed, read
// from the shock classes of the driving and the driven machine, or proposed
// by an application of the equipment catalogue. On OK the line load is
// checked against the vibration limit; the user may go back to the contact
// width to make the gears narrower.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Gathers the factor from several sources into one text field, and commit reads that field alone;
// sliders, catalogue options and "&Padrão" are only ways to fill it. Moving a slider looks the
// factor up in the table, while choosing a category and an application does the same and sets the
// sliders to match. Since these controls drive each other, three flags silence their signals while
// the program changes them. commit hands the factor to sOkFatorAplic, whose outcome decides
// between going back to the contact width and going on to the next step.
constexpr int kAplicacoes = 11;

class FrmFatorAplic : public InputDialog {
public:
    FrmFatorAplic() : InputDialog("frmFatorAplic", " Aplicação", "")
    {
        std::vector<ControlSpec> c = {
            {ControlKind::Label, "lblFatorAplicTitulo", -1, "Fator de aplicação:", 100, 60, 3000, 300},
            {ControlKind::TextBox, "txtFatorAplic", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraMaqMotora", -1, "Máquina mo&tora", 120, 1550, 1650, 2100},
            {ControlKind::Frame, "fraMaqMovida", -1, "Máquina mo&vida", 1850, 1550, 1650, 2100},
            {ControlKind::Label, "lblCaracteristicas", -1, "", 1300, 450, 5000, 255},
            {ControlKind::Label, "lblDescricao", -1, "", 1300, 720, 5000, 760},
            {ControlKind::Label, "lblCategoria", -1, "&Categoria de equipamentos", 3600, 1550, 3900, 255},
            {ControlKind::List, "lstFatorAplic", -1, "", 3600, 1820, 3900, 1830},
            {ControlKind::Frame, "fraAplicacao", -1, "Ap&licação", 120, 3800, 6100, 2975},
            {ControlKind::Button, "cmdFatorAplicLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdFatorAplicAssist", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdFatorAplicPadrao", -1, "&Padrão", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdFatorAplicOK", -1, "&OK", 0, 0, 1212, 375},
        };
        // Picture i belongs to slider position i + 1. The step of 450 twips is a quarter of the
        // slider's height of 1800, which keeps the four pictures beside the four positions.
        for (int i = 0; i < 4; ++i) {
            c.push_back({ControlKind::Image, "imaFAMotora", i, "", 560, 280 + i * 450, 950, 400, "fraMaqMotora"});
            c.push_back({ControlKind::Image, "imaFAMovida", i, "", 560, 280 + i * 450, 950, 400, "fraMaqMovida"});
        }
        for (int i = 0; i < kAplicacoes; ++i) {
            c.push_back({ControlKind::Option, "optFatorAplic", i, "", 100, 250 + i * 225, 240, 225, "fraAplicacao"});
            c.push_back({ControlKind::Label, "lblFatorAplic", i, "", 360, 250 + i * 225, 5600, 225, "fraAplicacao"});
        }
        buildControls(c);
        setTitle(label("lblFatorAplicTitulo"));
        unitLabel()->setText("Adimens");
        label("lblDescricao")->setWordWrap(true);
        addField(textBox("txtFatorAplic"));
        setRangeMessage(dialogs::kMsgFatorAplic);
        // "&Padrão" takes the suggestion role here and runs suggestionAction. "&Assistente" is an
        // extra button with its own click handler, which opens the catalogue.
        setButtons(button("cmdFatorAplicOK"), button("cmdFatorAplicPadrao"), button("cmdFatorAplicLimpar"),
                   {button("cmdFatorAplicAssist")});
        setHelpTopic(6400);

        // Index 0 is the driving machine and 1 the driven one, here and in slider().
        for (int s = 0; s < 2; ++s) {
            auto* sld = new QSlider(Qt::Vertical, frame(s == 0 ? "fraMaqMotora" : "fraMaqMovida"));
            sld->setRange(1, 4);
            sld->setPageStep(1);
            sld->setInvertedAppearance(true);  // position 1 at the top
            // Goes with the inverted appearance: without it the Up key would raise the value and
            // so move the handle down.
            sld->setInvertedControls(true);
            sld->setTickPosition(QSlider::TicksRight);
            sld->setValue(1);
            setControlTwips(sld, 120, 250, 350, 1800);
            addControl("sldFatorAplic", s, sld);
            // Moving to a slider does not validate the field, so an empty or unacceptable factor
            // cannot stand in the way of the control that replaces it.
            setCausesValidation(sld, false);
            // valueChanged also fires when the program sets the value, hence the test of
            // movendoSliders_.
            connect(sld, &QSlider::valueChanged, this, [this] {
                if (!movendoSliders_)
                    runHandler([&] { sliderMovido(); });
            });
        }
        for (int i = 0; i < 4; ++i)
            for (const char* nome : {"imaFAMotora", "imaFAMovida"}) {
                QLabel* img = label(nome, i);
                // Without tracking, Qt reports mouse moves only while a button is held, and the
                // hints would not follow the pointer.
                img->setMouseTracking(true);
                img->installEventFilter(this);
                img->setAlignment(Qt::AlignCenter);
            }
        for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(frame("fraMaqMovida"))}) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        QListWidget* lista = list("lstFatorAplic");
        label("lblCategoria")->setBuddy(lista);  // "&C" takes the list
        setCausesValidation(lista, false);
        // Row -1 means no current category, as after the list is emptied, and is ignored.
        connect(lista, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!preenchendo_ && row >= 0)
                runHandler([&] { categoriaEscolhida(row); });
        });
        for (int i = 0; i < kAplicacoes; ++i) {
            QRadioButton* o = option("optFatorAplic", i);
            setCausesValidation(o, false);
            onSelected(o, [this, i] {
                if (!escolhendo_)
                    aplicacaoEscolhida(i);
            });
        }
        onClick(button("cmdFatorAplicAssist"), [this] { assistente(); });
    }

    QSlider* slider(int i) const { return ctl<QSlider>("sldFatorAplic", i); }

protected:
    void onLoad() override
    {
        frame("fraLimites")->setVisible(false);
        mostraCatalogo(false);
        InputDialog::onLoad();
        // The torque of each shock class beside its slider position, for both machines.
        for (int i = 0; i < 4; ++i) {
            // The files are Choque1.bmp to Choque4.bmp for i from 0 to 3. A picture that cannot be
            // loaded gives a null pixmap and leaves its label blank.
            const QPixmap figura(QString::fromStdString(
                platform::joinPath(gPastas.gPastaImagens, "Choque" + std::to_string(i + 1) + ".bmp")));
            label("imaFAMotora", i)->setPixmap(figura);
            label("imaFAMovida", i)->setPixmap(figura);
        }
        // From the top: "&Limpar", "&Assistente", "&Padrão", "&OK".
        QPushButton* assist = button("cmdFatorAplicAssist");
        QPushButton* limpar = clearButton();
        // The first geometry is saved because the next line overwrites it. The swap follows
        // InputDialog::onLoad, when the buttons have their places; their specs all start at 0, 0.
        const QRect ra = assist->geometry();
        assist->setGeometry(limpar->geometry());
        limpar->setGeometry(ra);
        const dialogs::LimitesNum l = dialogs::fLimitesFatorAplic();
        showLimitsText(0, num::generalText(l.inferior), num::generalText(l.superior));
    }

    void onActivate() override { showPrevious(dialogs::previousValue(91, "0.000")); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The filter only observes: whether or not a hint changes, the event goes on to the base
        // class and is not consumed here.
        if (e->type() == QEvent::MouseMove) {
            for (int i = 0; i < 4; ++i)
                for (bool motora : {true, false})
                    if (o == label(motora ? "imaFAMotora" : "imaFAMovida", i)) {
                        mostraDica(dialogs::fDicaChoque(motora, i));
                        return InputDialog::eventFilter(o, e);
                    }
            // A move over a control that the control did not take (a picture,
            // a slider) comes on to its frame and the window: only their own
            // free area empties the hints.
            if ((o == this || o == frame("fraMaqMovida")) &&
                !static_cast<QWidget*>(o)->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
                mostraDica({"", ""});
        }
        return InputDialog::eventFilter(o, e);
    }

    // "&Padrão": uniform driving and driven machine.
    void suggestionAction() override
    {
        limpaAplicacoes();
        posicionaSliders(1, 1);
        // Written explicitly because posicionaSliders keeps the sliders silent and so leaves the
        // field alone.
        setFieldText(0, "1.00");
        checkField(0);
        okButton()->setFocus();
    }

    // The sliders have to be reset silently: a slider coming back from position 3 would otherwise
    // run sliderMovido and refill the field just emptied.
    void clearAction() override
    {
        InputDialog::clearAction();
        mostraCatalogo(false);
        limpaAplicacoes();
        posicionaSliders(1, 1);  // the top of their range; no factor is proposed
    }

    void commit() override
    {
        // The callback puts the vibration question and returns true for Yes. sOkFatorAplic decides
        // whether to ask it, and its result alone selects the branch below.
        const auto saida = dialogs::sOkFatorAplic(fieldValue(0), [] {
            return platform::msgBox(dialogs::kMsgRiscoVibracao, "Atenção", platform::Icon::Warning,
                                    platform::Buttons::YesNo) == platform::Answer::Yes;
        });
        if (saida == dialogs::SaidaFatorAplic::Largura) {
            // The pointer is used again after callRouter, so frmCCC has to outlive that call. If
            // the window is not there, the boxes are skipped but the route is still taken.
            Window* box = WindowRegistry::instance().get("frmCCC");
            if (box)
                for (int b : {17, 18, 19})
                    if (QWidget* w = box->control("cmdCCCAltera", b))
                        w->setEnabled(false);
            links::callRouter("sNavegaCCC", 17);
            // Boxes 27 to 30 are emptied, among them box 30, which holds this factor when OK goes
            // through.
            if (box)
                for (int r = 27; r <= 30; ++r)
                    if (QLabel* l = box->label("lblCxDados", r))
                        l->setText(QString());
            return;
        }
        // Shown from gEntCap after sOkFatorAplic, not from the typed text; 1.25 appears as 1.250.
        writeDataBox("frmCCC", "cmdCCCAltera", 30, fmt(gEntCap.gFatorAplicacao, "0.000"), 19);
        links::callRouter("sNavegaCCC", 20);
    }

private:
    void mostraDica(const dialogs::DicaChoque& d)
    {
        label("lblCaracteristicas")->setText(QString::fromUtf8(d.caracteristicas));
        label("lblDescricao")->setText(QString::fromUtf8(d.descricao));
    }

    // The application frame is hidden whatever the argument; categoriaEscolhida shows it once a
    // category has supplied its rows.
    void mostraCatalogo(bool lista)
    {
        label("lblCategoria")->setVisible(lista);
        list("lstFatorAplic")->setVisible(lista);
        frame("fraAplicacao")->setVisible(false);
    }

    // The flag covers both calls because setValue emits valueChanged at once. Going from 1, 1 to
    // 3, 2 would otherwise run sliderMovido after the first call with the mixed pair 3, 1, writing
    // a factor nobody chose.
    void posicionaSliders(int motora, int movida)
    {
        movendoSliders_ = true;
        slider(0)->setValue(motora);
        slider(1)->setValue(movida);
        movendoSliders_ = false;
    }

    void limpaAplicacoes()
    {
        // A Qt radio button in an exclusive group ignores setChecked(false) while it is the
        // checked one, so clearing goes through setOptionChecked.
        for (int i = 0; i < kAplicacoes; ++i)
            setOptionChecked(option("optFatorAplic", i), false);
    }

    void sliderMovido()
    {
        // Once a slider is moved by hand, the factor no longer comes from the marked application,
        // so the mark is dropped.
        limpaAplicacoes();
        // The table takes the driven machine first and the driving one second, the reverse of
        // posicionaSliders. Both arguments are plain positions, so a swap would compile and give a
        // wrong factor.
        setFieldText(0, QString::fromUtf8(dialogs::fFatorAplicTabela(slider(1)->value(), slider(0)->value())));
    }

    void assistente()
    {
        QListWidget* l = list("lstFatorAplic");
        preenchendo_ = true;
        l->clear();
        for (const auto& c : dialogs::catalogoFatorAplic())
            l->addItem(QString::fromUtf8(c.nome));
        // With no current row, picking any category counts as a change and is reported, the first
        // one included.
        l->setCurrentRow(-1);
        preenchendo_ = false;
        label("lblCategoria")->setVisible(true);
        l->setVisible(true);
    }

    void categoriaEscolhida(int row)
    {
        const auto cat = dialogs::catalogoFatorAplic();
        if (row >= static_cast<int>(cat.size()))
            return;
        const auto apps = cat[static_cast<std::size_t>(row)].aplicacoes;
        const int n = static_cast<int>(apps.size());
        // Option 0 may still be checked from the previous category, and then setChecked reports
        // nothing. The application is therefore applied by a direct call, and the flag keeps it
        // from running twice when the option does change.
        escolhendo_ = true;
        option("optFatorAplic", 0)->setChecked(true);
        escolhendo_ = false;
        aplicacaoEscolhida(0);
        QGroupBox* f = frame("fraAplicacao");
        f->setVisible(true);
        // The option rows are fixed and reused: those past the category's last application are
        // hidden, and an application beyond the eleventh would get no row.
        for (int i = 0; i < kAplicacoes; ++i) {
            const bool usada = i < n;
            label("lblFatorAplic", i)->setText(usada ? QString::fromUtf8(apps[static_cast<std::size_t>(i)].texto)
                                                     : QString());
            label("lblFatorAplic", i)->setVisible(usada);
            option("optFatorAplic", i)->setVisible(usada);
        }
        // geometry() is in pixels and setControlTwips wants twips, hence the conversion. Only the
        // height changes: 4 applications give 1400 twips, and 11 give 2975, the height set in the
        // constructor.
        const QRect g = f->geometry();
        setControlTwips(f, g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
                        n * 225 + 500);
    }

    void aplicacaoEscolhida(int i)
    {
        // The row is -1 after "&Assistente" refills the list, even if options of an earlier
        // category are still on show.
        const int row = list("lstFatorAplic")->currentRow();
        const auto cat = dialogs::catalogoFatorAplic();
        if (row < 0 || row >= static_cast<int>(cat.size()))
            return;  // no category: nothing is proposed
        const auto apps = cat[static_cast<std::size_t>(row)].aplicacoes;
        if (i >= static_cast<int>(apps.size()))
            return;
        const auto& a = apps[static_cast<std::size_t>(i)];
        setFieldText(0, QString::fromUtf8(dialogs::fFatorAplicTabela(a.movida, a.motora)));
        // The sliders must move silently here: sliderMovido would clear the option that has just
        // been chosen.
        posicionaSliders(a.motora, a.movida);
    }

    bool movendoSliders_ = false;
    bool preenchendo_ = false;
    bool escolhendo_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmFatorAplic", FrmFatorAplic);

} // namespace zarv::ui
