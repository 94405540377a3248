// frmAngProtub: the flank angle of the protuberance of the generating tool
// (involutometry, step 14); limits and suggestion follow the tool's flank angle.
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleOkTables.h"
#include "core/state/ProgramState.h"
#include "windows/pair/AngleDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr AngleBoxNames kNames{"mskAngProtub", "optAngProt", "fraAPFormatoAng", "lblTituloAngP",
                               "cmdAngProtubOk", "cmdAngProtubPadrao", "cmdAngProtubLimpar", 950, true};
constexpr double kPi = 3.141592654;
constexpr dialogs::AngleOkRow kRow{"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 14, 14, 14,
                                   dialogs::router("sNavegaPermuta", 15)};

class FrmAngProtub : public AngleDialog {
public:
    FrmAngProtub() : AngleDialog("frmAngProtub", kNames, "Ângulo de perfil da protuberância:", "αρ") {}

protected:
    void onLoad() override
    {
        AngleDialog::onLoad();
        showExample("CaracolAngProtub.bmp");  // the protuberance flank at its angle to the tooth axis
    }

    void onActivate() override
    {
        // The default stays with the box: the program-wide angle changes on "&OK" only.
        setup_ = dialogs::protuberanceAngleSetup(gPerfilRef.gAnguloPressaoFerr);
        setAngleLimits(setup_.limits);
        activateAngle(318, 319);
    }

    std::optional<double> suggestionDegrees() override { return setup_.suggestion * 180.0 / kPi; }

    void commit() override
    {
        const Entry e = entry();
        dialogs::sOkAngProtub(e.valid ? std::optional<float>(e.radians) : std::nullopt, formatByte());
        writeAngleStep(kRow, QString::fromUtf8("Ângulo da Protub normal"), e.dataBoxText);
        goNext(kRow.next);
    }

private:
    dialogs::ProtuberanceSetup setup_{};
};

} // namespace

ZARV_REGISTER_WINDOW("frmAngProtub", FrmAngProtub);

} // namespace zarv::ui
