// frmMaquina: the machine database of the change gears: browse, search, add,
// delete and edit the hobbing machines and the quantities of their wheel
// lists; the acceptance rules of the search and the cutting system; OK makes
// the machine shown the chosen one.
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/machining/ChangeGears.h"
#include "core/machining/MachineChoice.h"
#include "core/machining/MachineDatabase.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "windows/pair/DivisionWheels.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using machining::Trem;

// The order is the layout of a machine record: position i here is campos[i] in RegistroMaquina.
// Positions 0 and 1 are texts, 2 to 6 belong to the division train and 7 to 11 to the
// differential. The maximum lengths in the constructor follow the same order, so a change here
// must be made there too.
constexpr const char* kCampos[] = {"txtCod",         "txtIdentificacao", "txtCteDivisao", "txtMinDiv",
                                   "txtMaxDiv",      "txtZ1Z2Div",       "txtZ3Z4Div",    "txtCteDiferencial",
                                   "txtMinDif",      "txtMaxDif",        "txtZ1Z2Dif",    "txtZ3Z4Dif"};
// Index r is also the position of the rule in the array given to sEscolheMaquina and in the one
// fRegrasPrevias returns.
constexpr const char* kRegras[] = {"optAceitaDiv12", "optAceitaDiv34", "optAceitaDif12", "optAceitaDif34"};

// Browses and edits the machine records one at a time, together with the wheel quantities of their
// two trains. The record shown is position atual_ of contagem_, and moving, adding, a successful
// search and OK first save it through atualiza, because the fields are about to be replaced or
// used. The wheel lists are kept by machine code, not by position: codigoListas_ holds the code
// they were opened for and every list access goes through it. After each change of record, mostra
// must fill the fields before abreListas reads the code and tooth limits from them. OK passes the
// record, the rules and the cutting system to the core and closes the window.
class FrmMaquina : public Window {
public:
    FrmMaquina() : Window("frmMaquina")
    {
        setWindowTitle(QString::fromUtf8(" Máquina"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblMaquinaTitulo", -1, "Características da máquina:", 100, 60, 4500, 255},
            {ControlKind::Label, "lblCod", -1, "Código da máquina", 120, 380, 1480, 255},
            {ControlKind::TextBox, "txtCod", -1, "", 120, 630, 1100, 315},
            {ControlKind::Label, "lblIdent", -1, "Identificação da máquina", 1620, 380, 3000, 255},
            {ControlKind::TextBox, "txtIdentificacao", -1, "", 1500, 630, 3500, 315},
        };
        // Four rules with three captions each make 12. Growing past the reserve would move the
        // strings and leave the pointers already stored in the specs dangling.
        textos_.reserve(12);  // the option captions below point into it
        const char* trens[] = {"fraDivisao", "fraDiferencial"};
        const char* titulos[] = {"Divisão", "Diferencial"};
        for (int t = 0; t < 2; ++t) {
            const char* f = trens[t];
            // Position of the train's minimum field in kCampos. The constant sits just before it,
            // so for the division k = 0 gives 2 (txtCteDivisao), k = 1 gives 3 (txtMinDiv) and k =
            // 4 gives 6 (txtZ3Z4Div).
            const int b = t == 0 ? 3 : 8;
            s.push_back({ControlKind::Frame, f, -1, titulos[t], 120, 1050 + 1050 * t, 4500, 950});
            const char* rotulos[] = {"Constante", "z mín", "z máx", "z1+z2", "z3+z4"};
            const int lefts[] = {120, 1550, 2250, 2950, 3650};
            const int widths[] = {1300, 600, 600, 600, 600};
            for (int k = 0; k < 5; ++k) {
                // The index t * 5 + k keeps the labels of both trains distinct: 0 to 4 for the
                // division, 5 to 9 for the differential.
                s.push_back({ControlKind::Label, "lblTrem", t * 5 + k, rotulos[k], lefts[k], 280, widths[k], 255, f});
                s.push_back({ControlKind::TextBox, kCampos[k == 0 ? b - 1 : b + k - 1], -1, "", lefts[k], 550,
                             widths[k], 315, f});
            }
        }
        const char* quadros[] = {"fraAceitaDiv12", "fraAceitaDiv34", "fraAceitaDif12", "fraAceitaDif34"};
        for (int r = 0; r < 4; ++r) {
            const bool div = r < 2;
            const char* soma = r % 2 == 0 ? "z1+z2" : "z3+z4";
            // r / 2 picks the row, so the division rules stand at 3700 and the differential ones
            // at 4950. Both frames of a row start at the same left edge here; onLoad moves the
            // z3+z4 ones to the right.
            s.push_back({ControlKind::Frame, quadros[r], -1, div ? "Divisão - Aceita valores:" : "Diferencial - Aceita valores:",
                         120, 3700 + 1250 * (r / 2), 2200, 1150});
            const std::string base[] = {"Iguais a ", "Menores que ", "Maiores que "};
            for (int i = 0; i < 3; ++i) {
                textos_.push_back(base[i] + soma);
                s.push_back({ControlKind::Option, kRegras[r], i, textos_.back().c_str(), 120, 260 + 280 * i, 1950,
                             255, quadros[r]});
            }
        }
        s.push_back({ControlKind::Frame, "fraSistema", -1, "Sistema de corte", 120, 6200, 1700, 900});
        s.push_back({ControlKind::Option, "optSistema", 0, "Climb", 120, 280, 1100, 255, "fraSistema"});
        s.push_back({ControlKind::Option, "optSistema", 1, "Conv", 120, 560, 1100, 255, "fraSistema"});
        s.push_back({ControlKind::Frame, "fraLista", -1, "Lista de rodas disponíveis", 0, 380, 2500, 3200});
        s.push_back({ControlKind::Label, "lblLista", 0, "Divisão", 120, 260, 1050, 255, "fraLista"});
        s.push_back({ControlKind::Label, "lblLista", 1, "Diferencial", 1300, 260, 1050, 255, "fraLista"});
        s.push_back({ControlKind::List, "lstDiv", -1, "", 120, 520, 1050, 2000, "fraLista"});
        s.push_back({ControlKind::List, "lstDif", -1, "", 1300, 520, 1050, 2000, "fraLista"});
        s.push_back({ControlKind::Label, "lblQtd", 0, "Quant", 120, 2600, 600, 255, "fraLista"});
        s.push_back({ControlKind::TextBox, "txtQtdDiv", -1, "", 700, 2560, 450, 315, "fraLista"});
        s.push_back({ControlKind::Label, "lblQtd", 1, "Quant", 1300, 2600, 600, 255, "fraLista"});
        s.push_back({ControlKind::TextBox, "txtQtdDif", -1, "", 1880, 2560, 450, 315, "fraLista"});
        s.push_back({ControlKind::Frame, "fraPrevio", -1, "Prévio", 3465, 0, 2325, 840});
        s.push_back({ControlKind::Label, "lblPrevio", -1, "", 140, 400, 1300, 255, "fraPrevio"});
        s.push_back({ControlKind::Button, "cmdPrevio", -1, "", 1575, 300, 600, 375, "fraPrevio"});
        const char* botoes[][2] = {{"cmdAnterior", "Ante&rior"}, {"cmdProximo", "&Próximo"},
                                   {"cmdPesquisa", "Pro&curar"}, {"cmdAdicionar", "A&dicionar"},
                                   {"cmdExcluir", "&Excluir"},   {"cmdMaquinaOk", "&OK"}};
        for (auto& b : botoes)
            s.push_back({ControlKind::Button, b[0], -1, b[1], 0, 0, 1212, 375});
        buildControls(s);
        // Each rule starts on its first option, so every group has a choice even when activation
        // finds no earlier one.
        for (int r = 0; r < 4; ++r)
            option(kRegras[r], 0)->setChecked(true);
        const int larguras[] = {10, 40, 11, 3, 3, 3, 3, 11, 3, 3, 3, 3};
        for (int i = 0; i < 12; ++i) {
            textBox(kCampos[i])->setMaxLength(larguras[i]);
            // The code and the identification are free of the numeric key filter; the ten fields
            // after them are numbers.
            if (i >= 2)
                setKeyPressFilter(textBox(kCampos[i]), [](int c) { return links::filterKey(c); });
        }
        // A code names its wheel-list files: letters, digits, "-", "_" and blanks only.
        setKeyPressFilter(textBox("txtCod"), [](int c) {
            // 8 is Backspace. 0xC0 to 0xFF are the accented Latin-1 letters, except 0xD7 and 0xF7,
            // which are the multiplication and division signs.
            const bool ok = c == 8 || c == ' ' || c == '-' || c == '_' || (c >= '0' && c <= '9') ||
                            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
            return ok ? c : 0;
        });
        for (QLineEdit* q : {textBox("txtQtdDiv"), textBox("txtQtdDif")}) {
            // A quantity is stored as a single character, so one digit is all the box may hold.
            q->setMaxLength(1);
            setKeyPressFilter(q, [](int c) { return links::filterKey(c); });
        }
        ligaTrem(Trem::Divisao, "txtMinDiv", "txtMaxDiv", "lstDiv", "txtQtdDiv");
        ligaTrem(Trem::Diferencial, "txtMinDif", "txtMaxDif", "lstDif", "txtQtdDif");
        onFocusOut(textBox("txtCod"), [this] {
            // Leaving the field without changing the code must not reopen the lists, as that would
            // put both back on their first row; an invalid code names no list to open.
            if (codigo() != codigoListas_ && machining::fCodigoValido(codigo().toStdString()))
                abreListas();
        });
        onClick(button("cmdAnterior"), [this] { move(-1); });
        onClick(button("cmdProximo"), [this] { move(+1); });
        onClick(button("cmdPesquisa"), [this] {
            bool ok = false;
            const QString r = QInputDialog::getText(this, "Pesquisa", QString::fromUtf8("Código da máquina:"),
                                                    QLineEdit::Normal, QString(), &ok);
            if (ok)
                pesquisa(r);
        });
        onClick(button("cmdAdicionar"), [this] { adiciona(); });
        onClick(button("cmdExcluir"), [this] { exclui(); });
        onClick(button("cmdPrevio"), [this] { previo(); });
        onClick(button("cmdMaquinaOk"), [this] { ok(); });
        setDefaultButton(button("cmdMaquinaOk"));  // Enter in a field confirms the machine
    }

    // The search by code (the answer of the "Pesquisa" dialog).
    void pesquisa(const QString& resposta)
    {
        if (resposta.isEmpty()) {
            textBox("txtCod")->setFocus();
            return;
        }
        // Positions count from 1 and 0 means no match. The machine shown is saved only after a
        // match is found, and before atual_ changes, because atualiza writes to the position in
        // atual_.
        const int n = base_.fProcura(resposta.toStdString(), contagem_);
        if (n == 0) {
            platform::msgBox("Nome " + resposta.toUpper().toStdString() + " não encontrado!", "Zarvell",
                             platform::Icon::None, platform::Buttons::Ok);
        } else if (atualiza()) {
            atual_ = n;
            mostra();
            abreListas();
        }
        textBox("txtCod")->setFocus();
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int inner = widthTwips();
        const int okLeft = inner - 1212 - 100;
        // The buttons are laid three to a row: index 2 ends the first row at 2280, and index 3
        // starts the second at 120, 450 twips lower.
        const char* botoes[] = {"cmdAnterior", "cmdProximo", "cmdPesquisa", "cmdAdicionar", "cmdExcluir"};
        // Two rows under the cutting-system frame, left of the "Prévio" frame.
        for (int i = 0; i < 5; ++i)
            setControlTwips(button(botoes[i]), 120 + 1080 * (i % 3), lay.gPosicaoBotoes - 700 + 450 * (i / 3), 1000, 375);
        setControlTwips(button("cmdMaquinaOk"), okLeft, lay.gPosicaoBotoes, 1212, 375);
        // okLeft + 1212 is the right edge of the OK button; taking off the frame's width of 2500
        // lines up the two right edges.
        setControlTwips(frame("fraLista"), okLeft + 1212 - 2500, 380, 2500, 3200);
        // The z3+z4 rules under the wheel lists, aligned with their left edge.
        setControlTwips(frame("fraAceitaDiv34"), okLeft + 1212 - 2500, 3700, 2200, 1150);
        setControlTwips(frame("fraAceitaDif34"), okLeft + 1212 - 2500, 4950, 2200, 1150);
        setControlTwips(frame("fraPrevio"), 3465, lay.gPosicaoJanelasRef, 2325, 840);
        contagem_ = base_.fContagem();
        atual_ = 1;
        mostra();
        abreListas();
    }

    void onActivate() override
    {
        const auto regras = machining::fRegrasPrevias();
        // A negative entry means no earlier choice for that rule, so its current option stays.
        for (int r = 0; r < 4; ++r)
            if (regras[static_cast<std::size_t>(r)] >= 0)
                option(kRegras[r], regras[static_cast<std::size_t>(r)])->setChecked(true);
        option("optSistema", machining::fClimbPrevio() ? 0 : 1)->setChecked(true);
        // This entry is used as a machine code by previo. When it is empty the button is disabled
        // and the focus goes to the code field instead.
        const std::string& previo = gDadosProjeto[34];
        label("lblPrevio")->setText(QString::fromStdString(previo));
        button("cmdPrevio")->setEnabled(!previo.empty());
        if (previo.empty())
            textBox("txtCod")->setFocus();
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        // F9 acts as a click on the previous button. The key counts as handled even while the
        // button is disabled, so the base class does not see it.
        if (key == Qt::Key_F9) {
            if (button("cmdPrevio")->isEnabled())
                button("cmdPrevio")->click();
            return true;
        }
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        return Window::onKeyDown(key, mods);
    }

private:
    QString codigo() const { return textBox("txtCod")->text().trimmed(); }

    machining::RegistroMaquina registro() const
    {
        machining::RegistroMaquina r;
        // Texts are trimmed here, so blanks typed around a value never reach the record.
        for (int i = 0; i < 12; ++i)
            r.campos[static_cast<std::size_t>(i)] = textBox(kCampos[i])->text().trimmed().toStdString();
        return r;
    }

    // Reports a failed result and hands back its ok flag, so callers can stop on failure in a
    // single test.
    bool avisa(const machining::Resultado& r)
    {
        if (!r.ok)
            platform::msgBox(r.mensagem, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
        return r.ok;
    }

    // Saves the machine shown; a code that names no file keeps it on screen.
    bool atualiza()
    {
        const std::string c = codigo().toStdString();
        // An empty code passes this check and the record is still saved; only a code with text in
        // it has to be valid.
        if (!c.empty() && !machining::fCodigoValido(c)) {
            platform::msgBox(machining::kMsgCodigoInvalido, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
            textBox("txtCod")->setFocus();
            return false;
        }
        // Writes to position atual_, so callers must save before they move atual_, or the fields
        // would overwrite another machine.
        return avisa(base_.sGrava(atual_, registro()));
    }

    void mostra()
    {
        const machining::RegistroMaquina r = base_.fLe(atual_);
        // Silences the textChanged handlers while the fields are filled; otherwise a list would be
        // rebuilt from the new minimum and the old maximum.
        carregando_ = true;
        for (int i = 0; i < 12; ++i) {
            textBox(kCampos[i])->setText(QString::fromStdString(r.campos[static_cast<std::size_t>(i)]));
            textBox(kCampos[i])->setCursorPosition(0);  // a long identification shows its beginning
        }
        carregando_ = false;
        label("lblMaquinaTitulo")->setText(QString::fromStdString(machining::fTituloMaquina(atual_, contagem_)));
    }

    int valor(const char* campo) const
    {
        return machining::fInteiroCampo(textBox(campo)->text().toStdString());
    }

    void enche(QListWidget* l, int zmin, int zmax, bool branco)
    {
        l->clear();
        // Row r stands for zmin + r teeth: limits 20 and 100 give 81 rows. A maximum below the
        // minimum gives an empty list, and the second test stops at 400 rows when the limits lie
        // far apart, as they can while being typed.
        for (int z = zmin; z <= zmax && z - zmin < 400; ++z)
            l->addItem((branco ? " " : "") + QString::number(z));
    }

    void abreListas()
    {
        // Set before anything else, since mostraRoda reads the wheels through codigoListas_ rather
        // than through the field.
        codigoListas_ = codigo();
        const std::string c = codigoListas_.toStdString();
        struct T {
            Trem trem;
            const char *min, *max, *lista, *qtd;
        };
        for (const T& t : {T{Trem::Divisao, "txtMinDiv", "txtMaxDiv", "lstDiv", "txtQtdDiv"},
                           T{Trem::Diferencial, "txtMinDif", "txtMaxDif", "lstDif", "txtQtdDif"}}) {
            // A failure is reported but does not stop the loop: the list is still filled from the
            // limits and the other train is still opened.
            avisa(base_.sAbreLista(c, t.trem, valor(t.min), valor(t.max)));
            enche(list(t.lista), valor(t.min), valor(t.max), false);
            // Selecting row 0 also resets the remembered row of the train. With no rows there is
            // no wheel to show, so the quantity is only cleared.
            if (list(t.lista)->count() > 0)
                mostraRoda(t.trem, t.lista, t.qtd, 0);
            else
                textBox(t.qtd)->clear();
        }
    }

    void mostraRoda(Trem trem, const char* lista, const char* qtd, int linha)
    {
        // The quantity handler saves to this remembered row, so it must change together with the
        // selection.
        linha_[static_cast<int>(trem)] = linha;
        // Without the flag, showing a stored quantity would count as typing and be written back.
        carregando_ = true;
        list(lista)->setCurrentRow(linha);
        const auto registros = base_.fLeLista(codigoListas_.toStdString(), trem);
        // A row beyond the stored wheels reads as a blank, and a blank is shown as an empty box.
        const char q = linha < static_cast<int>(registros.size()) ? registros[static_cast<std::size_t>(linha)].quantidade
                                                                  : ' ';
        textBox(qtd)->setText(q == ' ' ? QString() : QString(QChar(q)));
        carregando_ = false;
    }

    void ligaTrem(Trem trem, const char* min, const char* max, const char* lista, const char* qtd)
    {
        const int t = static_cast<int>(trem);
        // Redraws the list while a limit is being typed and leaves the stored list alone;
        // sRefazLista waits for the validation below, when the limit is complete.
        auto refaz = [this, min, max, lista] {
            if (carregando_ || textBox(min)->text().isEmpty() || textBox(max)->text().isEmpty())
                return;
            enche(list(lista), valor(min), valor(max), false);
        };
        connect(textBox(min), &QLineEdit::textChanged, this, refaz);
        connect(textBox(max), &QLineEdit::textChanged, this, refaz);
        for (const char* campo : {min, max}) {
            setValidation(textBox(campo), [this, campo, min, max, lista, qtd, trem] {
                const double v = machining::fValorCampo(textBox(campo)->text().toStdString());
                // Limits from 6 to 400 are accepted, both ends included. A 5 is reported, the
                // field is cleared and gErroValidacao is set to -1 before the validation fails.
                if (v < 6 || v > 400) {
                    platform::msgBox("O valor está fora dos limites permitidos", "Erro", platform::Icon::Critical,
                                     platform::Buttons::Ok);
                    textBox(campo)->clear();
                    gEstado.gErroValidacao = -1;
                    return false;
                }
                // The stored list is redone first, because mostraRoda reads the quantities from it
                // by row.
                avisa(base_.sRefazLista(codigoListas_.toStdString(), trem, valor(min), valor(max)));
                enche(list(lista), valor(min), valor(max), true);
                // Keeps the selected row where it can. If row 30 was selected and only 21 rows
                // remain, the selection falls back to row 20, the last one.
                if (list(lista)->count() > 0)
                    mostraRoda(trem, lista, qtd, std::min(linha_[static_cast<int>(trem)], list(lista)->count() - 1));
                return true;
            });
        }
        connect(list(lista), &QListWidget::itemClicked, this,
                [this, trem, lista, qtd](QListWidgetItem* it) { mostraRoda(trem, lista, qtd, list(lista)->row(it)); });
        connect(textBox(qtd), &QLineEdit::textChanged, this, [this, trem, lista, t](const QString& texto) {
            // Leaves out changes made by the program while loading, and any typing when the list
            // has no wheel to attach it to.
            if (carregando_ || list(lista)->count() == 0)
                return;
            const int linha = linha_[t];
            const QListWidgetItem* it = list(lista)->item(linha);
            // Saves at every change, not on leaving the field. The tooth number is trimmed because
            // a rebuilt list puts a blank before it, and an emptied box is stored as a blank.
            avisa(base_.sGravaRoda(codigoListas_.toStdString(), trem, linha,
                                   it ? it->text().trimmed().toStdString() : std::string(),
                                   texto.isEmpty() ? ' ' : texto.at(0).toLatin1()));
        });
        setValidation(textBox(qtd), [this, qtd] {
            const QString texto = textBox(qtd)->text();
            const double v = machining::fValorCampo(texto.toStdString());
            // Quantities from 0 to 4 are accepted. A 7 has already been saved by the textChanged
            // handler at this point; clearing the box fires that handler again and stores a blank
            // in its place.
            if (v < 0 || v > 4) {
                platform::msgBox("O valor está fora dos limites permitidos", "Erro", platform::Icon::Critical,
                                 platform::Buttons::Ok);
                textBox(qtd)->clear();
                gEstado.gErroValidacao = -1;
                return false;
            }
            return true;
        });
    }

    void move(int passo)
    {
        // The ends are tested before saving, so a press at the first or last machine only beeps
        // and warns.
        if ((passo < 0 && atual_ <= 1) || (passo > 0 && atual_ >= contagem_)) {
            platform::beep();
            platform::msgBox(passo < 0 ? "Início do arquivo" : "Fim do arquivo", "Zarvell", platform::Icon::Warning,
                             platform::Buttons::Ok);
            return;
        }
        // The fields belong to the record at atual_ and are saved before the step; if that fails
        // the window stays on the same machine.
        if (!atualiza())
            return;
        atual_ += passo;
        mostra();
        abreListas();
        textBox("txtCod")->setFocus();
    }

    void adiciona()
    {
        if (!atualiza())
            return;
        // The new record goes after the last one. The count rises only once the addition succeeds,
        // so a failure leaves position and count as they were.
        if (!avisa(base_.sAdicionaEm(contagem_ + 1)))
            return;
        ++contagem_;
        atual_ = contagem_;
        mostra();
        abreListas();
        textBox("txtCod")->setFocus();
    }

    void exclui()
    {
        if (platform::msgBox("Deseja realmente excluir esta máquina?", "Zarvell", platform::Icon::Question,
                             platform::Buttons::YesNo) != platform::Answer::Yes)
            return;
        // The fields are not saved first, since their record is about to go.
        if (!avisa(base_.sExclui(atual_, contagem_)))
            return;
        // The count stays at 1 or more, so there is always a position to show. Deleting machine 5
        // of 5 leaves a count of 4 and shows machine 4; deleting machine 2 of 5 stays on position
        // 2.
        contagem_ = std::max(1, contagem_ - 1);
        atual_ = std::min(atual_, contagem_);
        mostra();
        abreListas();
        textBox("txtCod")->setFocus();
    }

    void previo()
    {
        // The label doubles as the state of the button: while it holds a code, a press searches
        // for it and changes the label to "OK"; the next press confirms the machine shown.
        if (label("lblPrevio")->text() != "OK") {
            const QString codigoPrevio = label("lblPrevio")->text();
            pesquisa(codigoPrevio);
            label("lblPrevio")->setText("OK");
        } else {
            ok();
        }
    }

    void ok()
    {
        // Each entry is the index of the checked option: 0 for equal, 1 for less than, 2 for
        // greater than the sum.
        std::array<int, 4> regras{};
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 3; ++i)
                if (option(kRegras[r], i)->isChecked())
                    regras[static_cast<std::size_t>(r)] = i;
        // A record that cannot be saved is not chosen either, and the window stays open.
        if (!atualiza())
            return;
        // Enter can confirm while the code field still has the focus, before its focus handler has
        // opened the lists of the new code.
        if (codigo() != codigoListas_)
            abreListas();
        // Fields and options are read here, before the window is unloaded; the calls after this
        // one use no member of the window.
        machining::sEscolheMaquina(registro(), regras, option("optSistema", 0)->isChecked());
        WindowRegistry::instance().unload("frmMaquina");
        links::callRouter("sNavegaJDR3", 2);
    }

    machining::BaseMaquinas base_ = machining::BaseMaquinas::programa();
    // Both start at 1, and positions run from 1 to contagem_; onLoad sets them from the database.
    int atual_ = 1, contagem_ = 1;
    // Selected row of each train's list, indexed by the value of Trem.
    int linha_[2] = {0, 0};
    // Code the wheel lists were last opened for. It can differ from the text in the field while a
    // new code is being typed.
    QString codigoListas_;
    // True while the program itself writes to the fields, so the textChanged handlers ignore those
    // changes.
    bool carregando_ = false;
    std::vector<std::string> textos_;
};

// The tooth-number dialog reads the chosen machine's division list through its link.
const bool kRodasLigadas = [] {
    // The assignment runs when the constant is initialised, without any window being created. The
    // function asks the core at each call, so it follows a later change of the chosen machine.
    divisionWheelSource() = [] { return machining::fRodasDivisoras(); };
    return true;
}();

} // namespace

// The name must match the one ok passes to unload, or the window would not be found there.
ZARV_REGISTER_WINDOW("frmMaquina", FrmMaquina);

} // namespace zarv::ui
