// frmccc6: the surface hardness of the flanks of both wheels, each in a unit
// its material allows (HB, HRc, HV), with the core-hardness class of
// case-hardened steel; step 4 of the load-capacity module.
//
// Each wheel keeps its unit and the origin of its limits (the material's, or
// the core class clicked) while the focus moves between the fields, so a
// typed hardness is never read in another unit; a unit change converts the
// limits and the typed value.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/loadcap/Durezas.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using namespace loadcap;

constexpr int kPasso = 280;  // twips between two options

const char* const kUnidades[] = {"optDureza1", "optDureza2"};
const char* const kNucleos[] = {"OptNucleo1", "OptNucleo2"};
const char* const kFramesUnidade[] = {"fraccc6Roda1", "fraccc6Roda2"};
const char* const kFramesNucleo[] = {"fraccc6Nucleo1", "fraccc6Nucleo2"};

class FrmCcc6 : public InputDialog {
public:
    FrmCcc6() : InputDialog("frmccc6", " Materiais", "H")
    {
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblccc6Titulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, "lblccc6Texto1", -1, "Motora", 120, 765, 1000, 250},
            {ControlKind::Label, "lblccc6Texto2", -1, "Movida", 1365, 765, 1000, 250},
            {ControlKind::TextBox, "txtdurezaSup", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtdurezaSup", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Frame, "fraccc6Roda1", -1, "Motora", 120, 1650, 1000, 300 + 3 * kPasso},
            {ControlKind::Frame, "fraccc6Roda2", -1, "Movida", 1365, 1650, 1000, 300 + 3 * kPasso},
            {ControlKind::Frame, "fraccc6Nucleo1", -1, "Núcleo da roda motora", 120, 2950, 2400, 300 + 3 * kPasso},
            {ControlKind::Frame, "fraccc6Nucleo2", -1, "Núcleo da roda movida", 2640, 2950, 2400, 300 + 3 * kPasso},
            {ControlKind::Button, "cmdccc6Limpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdccc6Padrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdccc6ok", -1, "&OK", 0, 0, 1212, 375},
        };
        for (int w = 0; w < 2; ++w)
            for (int i = 0; i < 3; ++i) {
                const int y = 260 + kPasso * i;
                s.push_back({ControlKind::Option, kUnidades[w], i, kOpcoesUnidade[static_cast<std::size_t>(i)], 150, y,
                             750, 250, kFramesUnidade[w]});
                s.push_back({ControlKind::Option, kNucleos[w], i, kClassesNucleo[static_cast<std::size_t>(i)], 150, y,
                             2100, 250, kFramesNucleo[w]});
            }
        buildControls(s);
        setTitle(label("lblccc6Titulo"), "Dureza superficial dos flancos:");
        unitLabel()->setText(QString::fromUtf8("kgf/mm²"));
        addField(textBox("txtdurezaSup", 0));
        addField(textBox("txtdurezaSup", 1));
        setButtons(button("cmdccc6ok"), button("cmdccc6Padrao"), button("cmdccc6Limpar"));
        setTwoValuePrevious(78, "###0");
        setHelpTopic(4600);
        for (int w = 0; w < 2; ++w) {
            option(kNucleos[w], 0)->setChecked(true);
            for (int i = 0; i < 3; ++i) {
                onSelected(option(kUnidades[w], i), [this, w, i] {
                    if (pronto_)
                        mudaUnidade(w, i);
                });
                onSelected(option(kNucleos[w], i), [this, w, i] {
                    if (pronto_)
                        aplicaNucleo(w, i);
                });
            }
        }
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        aplicaMaterial(0);
        aplicaMaterial(1);
    }

    void onActivate() override
    {
        if (activeField() == 0)
            showPrevious(fPrevioDureza(0));
        if (primeira_) {
            primeira_ = false;
            field(0)->setFocus();
        }
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        const LimitesDureza l = limites(i);
        return dialogs::ShownLimits{std::to_string(l.inferior), std::to_string(l.superior)};
    }

    void limitsShown(int i) override
    {
        frame("fraLimites")->setTitle(QString::fromUtf8(i == 0 ? "Limites para cálculo - Motora"
                                                               : "Limites para cálculo - Movida"));
        const int unidade = rodas_[static_cast<std::size_t>(i)].unidade;
        label("lblTexto")->setText(QString::fromStdString(fTextoUnidade(unidade)));
        unitLabel()->setText(QString::fromStdString(fUnidadeMedidaDureza(unidade)));
    }

    void fieldFocused(int i) override
    {
        if (i == 0) {
            showFirstPrevious(77, "###0");
        } else {
            const auto p = fPrevioDureza(1);
            if (p)
                label("lblPrevio")->setText(QString::fromStdString(*p));
            previousButton()->setEnabled(p.has_value());
        }
        // Only the wheel in hand can change its unit and core class.
        for (int w = 0; w < 2; ++w) {
            frame(kFramesUnidade[w])->setEnabled(w == i);
            frame(kFramesNucleo[w])->setEnabled(w == i);
        }
    }

    void fieldLeft(int i) override { setDefaultButton(i == 0 ? suggestionButton() : okButton()); }

    // The refusal names the wheel.
    const char* rangeMessage(int i) const override
    {
        return i == 0 ? "O valor para roda motora está fora dos limites permitidos"
                      : "O valor para roda movida está fora dos limites permitidos";
    }

    void suggestionAction() override
    {
        const int w = activeField();
        const auto& r = rodas_[static_cast<std::size_t>(w)];
        putPairSuggestion(w, QString::number(fSugestaoDureza(gEntCap.gMaterial[static_cast<std::size_t>(w)], r.unidade,
                                                             limites(w))));
    }

    // The stored unit and core class of the wheel in hand are selected as a
    // click selects them, then the stored value is taken.
    void previousAction() override
    {
        const int w = activeField();
        if (const auto u = fUnidadeGravada(w); u && option(kUnidades[w], *u)->isEnabled())
            seleciona(kUnidades[w], w, *u, [this, w, u] { mudaUnidade(w, *u); });
        if (const auto c = fNucleoGravado(w); c && option(kNucleos[w], *c)->isEnabled())
            seleciona(kNucleos[w], w, *c, [this, w, c] { aplicaNucleo(w, *c); });
        InputDialog::previousAction();
    }

    void clearAction() override
    {
        InputDialog::clearAction();
        aplicaMaterial(0);
        aplicaMaterial(1);
        showFieldLimits(0);
    }

    void commit() override
    {
        DurezaRoda r[2];
        for (int w = 0; w < 2; ++w)
            r[w] = {fieldValue(w), rodas_[static_cast<std::size_t>(w)].unidade, marcado(kNucleos[w]), limites(w)};
        if (!sGravaDurezas(r[0], r[1]))
            return;  // the limits checked before never let this happen
        const auto& e = gEntCap;
        writeDataBox("frmCCC", "cmdCCCAltera", 5, fmt(e.gDurezaSup1, "###0"), -1);
        writeDataBox("frmCCC", "cmdCCCAltera", 6, fmt(e.gDurezaSup2, "###0"), 4);
        if (Window* box = WindowRegistry::instance().find("frmCCC"))
            if (auto* b = qobject_cast<QAbstractButton*>(box->control("cmdCCCAltera", 4))) {
                b->setText(QString::fromStdString(fLegendaPassoDureza(r[0].unidade, r[1].unidade)));
                fitCaption(b, 4);
            }
        goNext(dialogs::router("sNavegaCCC", 5));
    }

private:
    struct Roda {
        int unidade = kHB;
        LimitesDureza origem;  // the material's limits, or those of the core class clicked
        int unidadeOrigem = kHB;
    };

    LimitesDureza limites(int w) const
    {
        const Roda& r = rodas_[static_cast<std::size_t>(w)];
        return fLimitesNaUnidade(r.origem, r.unidadeOrigem, r.unidade);
    }

    int marcado(const char* nome) const
    {
        for (int i = 0; i < 3; ++i)
            if (option(nome, i)->isChecked())
                return i;
        return 0;
    }

    // Selects an option without its own handling, then runs the effect of a click.
    void seleciona(const char* nome, int /*w*/, int i, const std::function<void()>& efeito)
    {
        pronto_ = false;
        option(nome, i)->setChecked(true);
        pronto_ = true;
        efeito();
    }

    // The material's units, default unit, limits and core classes for a wheel.
    void aplicaMaterial(int w)
    {
        pronto_ = false;
        Roda& r = rodas_[static_cast<std::size_t>(w)];
        const int material = gEntCap.gMaterial[static_cast<std::size_t>(w)];
        const MaterialDureza* m = fMaterialDureza(material);
        for (int i = 0; i < 3; ++i)
            option(kUnidades[w], i)->setEnabled(m && m->unidades[static_cast<std::size_t>(i)]);
        r.unidade = m ? m->padrao : kHB;
        r.origem = m ? m->limites : LimitesDureza{};
        r.unidadeOrigem = r.unidade;
        option(kUnidades[w], r.unidade)->setChecked(true);
        const bool nucleo = fNucleoOferecido(material);
        for (int i = 0; i < 3; ++i)
            option(kNucleos[w], i)->setEnabled(nucleo);
        frame(kFramesNucleo[w])->setCursor(nucleo ? Qt::ArrowCursor : Qt::ForbiddenCursor);
        pronto_ = true;
    }

    // A unit option of a wheel: its limits and its typed value in the new unit.
    void mudaUnidade(int w, int unidade)
    {
        Roda& r = rodas_[static_cast<std::size_t>(w)];
        if (unidade != r.unidade) {
            if (!fieldEmpty(w)) {
                const int16_t v = fConverteDureza(fieldValue(w), r.unidade, unidade);
                setFieldText(w, v != 0 ? QString::number(v) : QString());
            }
            r.unidade = unidade;
        }
        showFieldLimits(w);
        setAlignment(w, true);
        field(w)->setFocus();
    }

    // A core class: its limits, in the unit of the wheel.
    void aplicaNucleo(int w, int classe)
    {
        Roda& r = rodas_[static_cast<std::size_t>(w)];
        r.origem = fLimitesNucleo(classe, kHRC);
        r.unidadeOrigem = kHRC;
        showFieldLimits(w);
    }

    std::array<Roda, 2> rodas_{};
    bool pronto_ = false;
    bool primeira_ = true;
};

} // namespace

ZARV_REGISTER_WINDOW("frmccc6", FrmCcc6);

} // namespace zarv::ui
