// frmAngPressao: the normal pressure angle αn of the pair, in every module
// that asks for it (for the stepped variators once per base variator).
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleOkTables.h"
#include "core/math/ProfileShift.h"
#include "core/state/ProgramState.h"
#include "windows/pair/AngleDialog.h"
#include "windows/framework/WindowRegistry.h"

#include <QLabel>

namespace zarv::ui {

namespace {

// Asks for one angle through the shared AngleDialog and supplies its title, limits, slots and
// suggestion. onLoad chooses the title; onActivate sets the limits and then calls activateAngle
// with the slots of the previous value. commit hands the entry to sOkAngPressao, and the returned
// row says where the text goes and which step follows. For the stepped variators,
// gVariadorAngPressao selects both title and slots.
constexpr AngleBoxNames kNames{"mskAngPressao", "optAngPre", "fraAPFormatoAng", "lblTituloAngP",
                               "cmdAngPressaoOk", "cmdAngPressaoPadrao", "cmdAngPressaoLimpar", 950, false};

bool steppedVariators() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 5; }

class FrmAngPressao : public AngleDialog {
public:
    FrmAngPressao() : AngleDialog("frmAngPressao", kNames, "Ângulo de perfil normal:", "α") {}

protected:
    void onLoad() override
    {
        AngleDialog::onLoad();
        const char* title = nullptr;
        if (steppedVariators()) {
            // A number outside 1 to 3 leaves title null, so the constructor's general title stays.
            switch (gDadosJogo.gVariadorAngPressao) {
            case 1: title = "Ângulo de perfil normal do 1º variador básico:"; break;
            case 2: title = "Ângulo de perfil normal do 2º variador básico:"; break;
            case 3: title = "Ângulo de perfil normal do 3º variador básico:"; break;
            default: break;
            }
        } else if (gModulo == "Inv") {
            title = "Ângulo de perfil normal da roda:";
        }
        if (title)
            titleLabel()->setText(QString::fromUtf8(title));
    }

    void onActivate() override
    {
        setAngleLimits(dialogs::pressureAngleLimits(gModulo, gDadosJogo.gTipoTrem));
        int variator = 0;
        if (steppedVariators()) {
            variator = gDadosJogo.gVariadorAngPressao;
            // Variator 0 stands for the modules without stepped variators, so a number such as 0
            // or 4 must not reach pressureAngleSlots here.
            if (variator < 1 || variator > 3) {
                activateAngle(-1, -1);  // no previous value
                return;
            }
        }
        const auto where = dialogs::pressureAngleSlots(variator);
        activateAngle(where.value, where.format);
    }

    std::optional<double> suggestionDegrees() override { return dialogs::kPressureAngleSuggestionDegrees; }
    // The suggestion is 20° written in the field's own pattern.
    QString suggestionText(double degrees) const override
    {
        return QString::fromStdString(dialogs::angleTextFromDegrees(degrees, formatByte()));
    }

    void commit() override
    {
        const Entry e = entry();
        // An invalid entry is passed on as nullopt. Without a row the box writes no step and does
        // not move on.
        const auto* row =
            dialogs::sOkAngPressao(e.valid ? std::optional<float>(e.radians) : std::nullopt, formatByte());
        if (!row)
            return;
        // Stepped variators write the value without a step name; the other modules take the name
        // from fNomePassoPressao().
        if (steppedVariators()) {
            writeAngleStep(*row, QString(), e.dataBoxText);
            goNext(row->next);
            return;
        }
        writeAngleStep(*row, QString::fromUtf8(dialogs::fNomePassoPressao()), e.dataBoxText);
        goNext(row->next);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmAngPressao", FrmAngPressao);

} // namespace zarv::ui
