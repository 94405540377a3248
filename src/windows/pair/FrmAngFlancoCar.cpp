// frmAngFlancoCar: the normal flank angle of the generating tool's reference
// profile ("Angulos" option 8, "Des", "Inv"). "&OK" also decides whether the
// tool-profile routines use the tool's own flank angle.
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleOkTables.h"
#include "core/state/ProgramState.h"
#include "windows/pair/AngleDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr AngleBoxNames kNames{"mskAngFlanco", "optAngFlanco", "fraAFFormatoAng", "lblTituloAngP",
                               "cmdAngFlancoOk", "cmdAngFlancoPadrao", "cmdAngFlancoLimpar", 950, true};
constexpr double kPi = 3.141592654;

class FrmAngFlancoCar : public AngleDialog {
public:
    FrmAngFlancoCar() : AngleDialog("frmAngFlancoCar", kNames, "Ângulo do flanco do caracol:", "α0") {}

protected:
    void onLoad() override
    {
        AngleDialog::onLoad();
        showExample("CaracolAngFlanco.bmp");
    }

    void onActivate() override
    {
        setAngleLimits(dialogs::flankAngleLimits());
        activateAngle(320, 321);
    }

    // The pair's pressure angle; not clamped (a pressure angle outside 12° to
    // 45° is refused by the check).
    std::optional<double> suggestionDegrees() override { return gGeo.gAnguloPressao * 180.0 / kPi; }

    void commit() override
    {
        const Entry e = entry();
        dialogs::sOkAngFlanco(e.valid ? std::optional<float>(e.radians) : std::nullopt, formatByte());
        const auto* row = dialogs::findAngleOkRow(dialogs::flankAngleOkTable(), gModulo);
        if (!row)
            return;
        writeAngleStep(*row, QString::fromUtf8("Ângulo do Flanco normal"), e.dataBoxText);
        goNext(row->next);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmAngFlancoCar", FrmAngFlancoCar);

} // namespace zarv::ui
