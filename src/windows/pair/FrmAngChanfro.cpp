// frmAngChanfro: one box, four angles in the one value gAngChanfro: the
// normal tip chamfer angle ("Diametros"), the chamfer angle of the hob
// ("Inv"), the crossing angle of pinion and rack ("jdr", kind 6) and the
// machine table angle of diagonal shaving ("Tempo").
#include <QGroupBox>
#include <QLabel>

#include <string>

#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleOkTables.h"
#include "core/math/ChamferBall.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/pair/AngleDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr AngleBoxNames kNames{"mskAngChanfro", "optAngCha", "fraACFormatoAng", "lblTituloAngC",
                               "cmdAngChanfroOk", "cmdAngChanfroPadrao", "cmdAngChanfroLimpar", 950, true};

class FrmAngChanfro : public AngleDialog {
public:
    FrmAngChanfro() : AngleDialog("frmAngChanfro", kNames, "", "αA") {}

protected:
    void onLoad() override
    {
        AngleDialog::onLoad();
        label("lblTexto")->setText(QString::fromUtf8(gModulo == "jdr" ? "δ" : "αA"));
    }

    void onActivate() override
    {
        double root = 0;
        if (gModulo == "Diametros")
            root = dialogs::chamferAngleRoot([](double x) { return fAngChanfro(x); });
        table_ = dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1,
                                               gGeo.gAnguloHelice2);
        setup_ = dialogs::chamferSetup(gModulo, gGeo.gAnguloPressao, gGeo.gRaioBase1, gDadosDes.gDiamCabDesenho,
                                       root, table_);
        titleLabel()->setText(QString::fromUtf8(setup_.title));
        gEstado.gContextoAjuda = setup_.helpTopic;
        frame("fraExemplos")->setVisible(setup_.picture != nullptr);
        if (setup_.picture)
            showExample(setup_.picture);
        setAngleLimits(setup_.limits);
        activateAngle(11, 3);
    }

    std::string crossedLimitsAdvice(int) const override { return setup_.alterar; }

    // Not clamped: a suggestion outside the limits is refused by the check.
    std::optional<double> suggestionDegrees() override { return setup_.suggestionDegrees; }

    void commit() override
    {
        const Entry e = entry();
        dialogs::sOkAngChanfro(e.valid ? std::optional<float>(e.radians) : std::nullopt, formatByte(),
                               table_.usefulWidth);
        const auto* row = dialogs::findAngleOkRow(dialogs::chamferAngleOkTable(), gModulo);
        if (!row)
            return;
        const char* name = gModulo == "jdr"     ? "Ângulo de intersecção"
                           : gModulo == "Tempo" ? "Ângulo da mesa"
                                                : "Ângulo do chanfro normal";
        writeAngleStep(*row, QString::fromUtf8(name), e.dataBoxText);
        goNext(row->next);
    }

private:
    dialogs::ChamferSetup setup_{};
    dialogs::TableAngle table_{};
};

} // namespace

ZARV_REGISTER_WINDOW("frmAngChanfro", FrmAngChanfro);

} // namespace zarv::ui
