// frmWMaxMin and frmMMaxMin: the lower and upper value of a span Wq or of a
// dimension Mq measured on wheel 1 (span and over-ball modules), within the
// dimensions of the thinnest and thickest tooth the profile shift admits.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/measurements/MeasurementBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using dialogs::DimMaxMin;

// One class serves both windows: qual_ selects the texts, number mask, limits and stored values,
// and the two small classes below only fix qual and the names. Field 0 is the lower value and
// field 1 the upper one throughout.
class FrmDimMaxMin : public InputDialog {
public:
    // p is the middle part of the control names: "WMaxMin" gives "lblWMaxMinTitulo", "txtWMaxMin"
    // and "cmdWMaxMinOk".
    FrmDimMaxMin(DimMaxMin qual, const char* nome, const char* p)
        : InputDialog(nome, " Geometria", qual == DimMaxMin::W ? "Wq" : "Md"), qual_(qual)
    {
        const QString pre = QString::fromUtf8(p);
        const std::string titulo = qual == DimMaxMin::W ? "Dimensão W sobre q dentes consecutivos:"
                                                        : dialogs::fTituloMMaxMin();
        std::vector<ControlSpec> s{
            {ControlKind::Label, nullptr, -1, "", 100, 60, 4500, 300},
            {ControlKind::Label, nullptr, -1, "Inferior", 120, 765, 1000, 250},
            {ControlKind::Label, nullptr, -1, "Superior", 1365, 765, 1000, 250},
            {ControlKind::TextBox, nullptr, 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, nullptr, 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, nullptr, -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, nullptr, -1, "&Limpar", 0, 0, 1212, 375},
        };
        // In the order of the entries of s, whose names are still null. The text box name stands
        // twice because both boxes share it and differ by index 0 and 1. The specs point into
        // these strings, so nomes must live until buildControls has run.
        const std::string nomes[] = {"lbl" + pre.toStdString() + "Titulo", "lbl" + pre.toStdString() + "Texto1",
                                     "lbl" + pre.toStdString() + "Texto2", "txt" + pre.toStdString(),
                                     "txt" + pre.toStdString(),          "cmd" + pre.toStdString() + "Ok",
                                     "cmd" + pre.toStdString() + "Limpar"};
        // Must run before the W labels are appended: nomes has seven entries, and with the five
        // extra labels s would have twelve, so the loop would read past its end.
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i].name = nomes[i].c_str();
        if (qual == DimMaxMin::W) {
            s.push_back({ControlKind::Label, "Label1", -1, "Os limites foram calculados com:", 120, 1600, 3000, 250});
            s.push_back({ControlKind::Label, "Label2", 0, "x mínimo = ", 120, 1880, 1000, 250});
            s.push_back({ControlKind::Label, "FatXMin", 0, "", 1400, 1880, 800, 250});
            s.push_back({ControlKind::Label, "Label2", 1, "x máximo = ", 120, 2160, 1000, 250});
            s.push_back({ControlKind::Label, "FatXMin", 1, "", 1400, 2160, 800, 250});
        }
        buildControls(s);
        setTitle(label(QString::fromStdString(nomes[0])), titulo.c_str());
        unitLabel()->setText("mm");
        // The order of these two calls sets the field numbers that fieldLimits and commit rely on.
        addField(textBox(QString::fromStdString(nomes[3]), 0));
        addField(textBox(QString::fromStdString(nomes[3]), 1));
        setButtons(button(QString::fromStdString(nomes[5])), nullptr, button(QString::fromStdString(nomes[6])));
        setTwoValuePrevious(qual == DimMaxMin::W ? 205 : 112, mascara());
        if (qual == DimMaxMin::W)
            setRangeMessage(dialogs::kMsgForaLimitesX);
        setHelpTopic(qual == DimMaxMin::W ? 21500 : 8000);
    }

protected:
    // Also called in the constructor, which works because qual_ is set in the initialiser list
    // before the body runs.
    const char* mascara() const { return qual_ == DimMaxMin::W ? "###0.000" : "####0.000"; }

    void onActivate() override
    {
        showPrevious(dialogs::previousValue(qual_ == DimMaxMin::W ? 206 : 113, mascara()));
        // Only the W window has the FatXMin labels. The factors are fetched at each activation, so
        // the texts follow the current data and not the data at construction.
        if (qual_ == DimMaxMin::W) {
            const auto x = dialogs::fFatoresXMaxMin();
            label("FatXMin", 0)->setText(fmt(x.inferior, "#.000"));  // a negative x carries its own sign
            label("FatXMin", 1)->setText(fmt(x.superior, "+#.000"));
        }
    }

    // The limits of the upper value depend on the lower one: with 35.12 in field 0, field 1 is
    // asked for with 35.12. Field 0 has no such partner and passes 0.0.
    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        return dialogs::fLimitesCampoDimMaxMin(qual_, i, i == 0 ? 0.0 : fieldValue(0));
    }

    std::string crossedLimitsAdvice(int i) const override
    {
        return qual_ == DimMaxMin::M ? std::string(dialogs::kAlterarDimEsferas) : InputDialog::crossedLimitsAdvice(i);
    }

    void fieldFocused(int) override { frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo")); }

    // A zero is no dimension: refused at the check (typing "0.5" stays possible).
    bool rangeCheck(int i) override
    {
        // Only a filled field is tested for zero: "0.000" is refused here without reaching the
        // base check, while an empty field goes on to the base class, which decides about it.
        if (!fieldEmpty(i) && fieldValue(i) == 0)
            return refuse(i);
        return InputDialog::rangeCheck(i);
    }

    void commit() override
    {
        // Narrowed to float once, so the stored value, the text shown and the slot text come from
        // the same number. An entry of 35.1 becomes about 35.099998, which still reads 35.100 with
        // three decimals.
        const float inferior = static_cast<float>(fieldValue(0));
        const float superior = static_cast<float>(fieldValue(1));
        // The values are stored before okDimMaxMin is asked for the row.
        dialogs::sArmazenaDimMaxMin(qual_, inferior, superior);
        applyOkRow(dialogs::okDimMaxMin(qual_), fmt(inferior, mascara()), fmt(superior, mascara()),
                   dialogs::slotText(inferior), dialogs::slotText(superior));
    }

private:
    // Set by the constructor and not changed afterwards, so a window keeps its kind for its whole
    // life.
    DimMaxMin qual_;
};

// Fixes the arguments, so that the registration below can name a type that is built without any.
class FrmWMaxMin : public FrmDimMaxMin {
public:
    FrmWMaxMin() : FrmDimMaxMin(DimMaxMin::W, "frmWMaxMin", "WMaxMin") {}
};

class FrmMMaxMin : public FrmDimMaxMin {
public:
    FrmMMaxMin() : FrmDimMaxMin(DimMaxMin::M, "frmMMaxMin", "MMaxMin") {}
};

} // namespace

ZARV_REGISTER_WINDOW("frmWMaxMin", FrmWMaxMin);
ZARV_REGISTER_WINDOW("frmMMaxMin", FrmMMaxMin);

} // namespace zarv::ui
