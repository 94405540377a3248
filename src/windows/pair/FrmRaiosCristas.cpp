// frmRaiosCristas: the tip radius of the tool that cuts each wheel (rk1,
// rk2), with "r. máx" (F7, F8) asking for the largest radius the root
// diameter and the tooth thickness allow.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "core/pair/PairBoxTables.h"
#include "core/pair/ToolTipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr const char* kNote = "O raio máximo poderá não ser exatamente este introduzido. Irá depender do diâmetro "
                              "de pé e da espessura circular normal do dente.";

class FrmRaiosCristas : public InputDialog {
public:
    FrmRaiosCristas() : InputDialog("frmRaiosCristas", " Geometria", "rk")
    {
        buildControls({
            {ControlKind::Label, "lblRaiosCristasTitulo", -1, "Raio da crista da ferramenta:", 100, 60, 3000, 300},
            {ControlKind::Label, "lblRaiosCristasTexto1", -1, "Motora", 120, 765, 1000, 255},
            {ControlKind::Label, "lblRaiosCristasTexto2", -1, "Movida", 1365, 765, 1000, 255},
            {ControlKind::TextBox, "txtRaiosCristas", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtRaiosCristas", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Check, "Check1", -1, "r. máx", 120, 1800, 852, 252},
            {ControlKind::Check, "Check2", -1, "r. máx", 1380, 1800, 852, 252},
            {ControlKind::Label, "Label1", 0, "F7", 120, 2160, 180, 192},
            {ControlKind::Label, "Label2", -1, "F8", 1380, 2160, 180, 192},
            {ControlKind::Label, "lblNota", -1, "", 120, 3720, 6732, 612},
            {ControlKind::Frame, "fraExemplos", -1, "Definição", 3000, 840, 2000, 2220},
            {ControlKind::Image, "imgExemplo", -1, "", 100, 240, 1800, 1900, "fraExemplos"},
            {ControlKind::Button, "cmdRaiosCristasok", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdRaiosCristasPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdRaiosCristasLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblRaiosCristasTitulo"));
        unitLabel()->setText("mm");
        label("lblNota")->setWordWrap(true);
        addField(textBox("txtRaiosCristas", 0));
        addField(textBox("txtRaiosCristas", 1));
        setButtons(button("cmdRaiosCristasok"), button("cmdRaiosCristasPadrao"), button("cmdRaiosCristasLimpar"));
        setTwoValuePrevious(155, "###0.000");
        for (int i = 0; i < 2; ++i) {
            QCheckBox* c = check(i == 0 ? "Check1" : "Check2");
            setCausesValidation(c, false);
            connect(c, &QCheckBox::clicked, this, [this, i] { runHandler([&] { maxClicked(i); }); });
        }
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        showExample("RaioCrista.bmp");  // the rack tool's tooth, tip down, its corners rounded with rk
    }

    void onActivate() override
    {
        const auto prev = dialogs::previousValue(154, "###0.000");
        if (prev) {
            label("lblPrevio")->setText(QString::fromStdString(*prev));
            previousButton()->setEnabled(true);
        } else {
            previousButton()->setEnabled(false);
            field(0)->setFocus();
        }
    }

    void fieldFocused(int i) override
    {
        if (i == 0) {
            const auto prev = dialogs::previousValue(154, "###0.000");
            if (prev)
                label("lblPrevio")->setText(QString::fromStdString(*prev));
            previousButton()->setEnabled(prev.has_value());
            if (!prev)
                setDefaultButton(suggestionButton());
        }
        const auto& t = limitesDaRoda(i);
        showLimits(i, t.lower, t.upper, "0.000");
        frame("fraLimites")->setTitle(QString::fromStdString(dialogs::fTituloLimites(label(i == 0 ? "lblRaiosCristasTexto1" : "lblRaiosCristasTexto2")->text().toStdString())));
    }

    // An empty field left becomes "0" (no rounding of the tool's tip, a
    // radius OK takes), except the first one left after "&Limpar".
    void fieldLeft(int i) override
    {
        if (!cleared_ && fieldText(i).isEmpty())
            setFieldText(i, "0");
        else
            cleared_ = false;
        if (i == 0)
            setDefaultButton(suggestionButton());
    }

    // OK reads an empty rk1 (the first field left after "&Limpar") as 0;
    // with rk2 empty it only puts the focus there (commit).
    bool okNeedsValue(int) const override { return false; }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F7 && !check("Check1")->isChecked())
            check("Check1")->click();
        if (key == Qt::Key_F8 && !check("Check2")->isChecked())
            check("Check2")->click();
        return InputDialog::onKeyDown(key, mods);
    }

    void suggestionAction() override
    {
        const int i = activeField();
        setDefaultButton(okButton());
        const float v = dialogs::tipRadiusSuggestion(gGeo.gModuloNormal, limits_[static_cast<std::size_t>(i)].largest);
        setFieldText(i, QString::fromStdString(num::formatMask(v, "#0.000")));
        checkField(i);
        if (i == 1)
            okButton()->setFocus();
        else
            field(1)->setFocus();
    }

    void clearAction() override
    {
        for (const char* c : {"Check1", "Check2"})
            if (check(c)->isChecked())
                check(c)->click();
        cleared_ = true;
        InputDialog::clearAction();
    }

    void previousAction() override
    {
        const bool second = activeField() == 1 && previousText() != "OK";
        const bool first = activeField() == 0;
        InputDialog::previousAction();
        if (second && gPerfilRef.gRaioCristaMax2 == -1 && !check("Check2")->isChecked())
            check("Check2")->click();
        if (first && gPerfilRef.gRaioCristaMax1 == -1 && !check("Check1")->isChecked())
            check("Check1")->click();
    }

    void commit() override
    {
        if (fieldEmpty(1)) {
            field(1)->setFocus();
            return;
        }
        dialogs::sOkRaiosCrista(num::parseNumber(fieldText(0).toStdString()),
                                num::parseNumber(fieldText(1).toStdString()), check("Check1")->isChecked(),
                                check("Check2")->isChecked(), limits_[0].upper, limits_[1].upper);
        const auto& f = gPerfilRef;
        const auto* row = dialogs::findOkRow(dialogs::tipRadiusOkTable(), gModulo);
        applyOkRow(row, QString::fromStdString(num::formatMask(f.gRaioCrista1, "#0.000")),
                   QString::fromStdString(num::formatMask(f.gRaioCrista2, "#0.000")),
                   dialogs::slotText(f.gRaioCrista1), dialogs::slotText(f.gRaioCrista2));
    }

private:
    // The limits of a wheel for the geometry in hand, as its field's focus
    // works them out (the upper one at least the radius of its slot).
    const dialogs::TipRadiusLimits& limitesDaRoda(int i)
    {
        const float previous = static_cast<float>(num::parseNumber(gDadosProjeto[i == 0 ? 154 : 155]));
        auto& t = limits_[static_cast<std::size_t>(i)];
        t = dialogs::tipRadiusLimits(i, previous);
        return t;
    }

    // "r. máx": the upper limit the field shows when it has the focus, also
    // when the box is ticked by a click without entering the field first
    // (nothing in the geometry changes while the box is open).
    void maxClicked(int i)
    {
        QCheckBox* c = check(i == 0 ? "Check1" : "Check2");
        if (c->isChecked()) {
            setFieldText(i, QString::fromStdString(num::formatMask(limitesDaRoda(i).upper, "#0.###")));
            if (i == 0)
                field(1)->setFocus();
            else
                okButton()->setFocus();
            label("lblNota")->setText(QString::fromUtf8(kNote));
        } else {
            setFieldText(i, QString());
            field(i)->setFocus();
            label("lblNota")->clear();
        }
    }

    std::array<dialogs::TipRadiusLimits, 2> limits_{};
    bool cleared_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmRaiosCristas", FrmRaiosCristas);

} // namespace zarv::ui
