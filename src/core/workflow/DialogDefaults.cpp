#include "core/workflow/KeyRules.h"

#include <span>

namespace zarv::dialogs::keys {

namespace {

// The default button each input dialog opens with. As a rule the suggestion
// ("&Assistente", or "&Padrão" where that fills the field) wherever the dialog
// has one; a dialog without a suggestion has a default button only where its
// rules name one ("&OK" or a button of its own), else none (Enter beeps in a
// field).
constexpr DialogDefault kDefaults[] = {
    {"frmZ", Default::None},  // the window has no default button: Enter does not press "&OK"
    {"frmmodnorm", Default::Suggestion},
    {"frmAngPressao", Default::Suggestion},
    {"frmAngHelice", Default::Suggestion},
    {"frmAngChanfro", Default::Suggestion},
    {"frmAngFlancoCar", Default::Suggestion},
    {"frmAngProtub", Default::Suggestion},
    {"frmEvoluta", Default::Suggestion},
    {"frmX", Default::Suggestion},
    {"frmSomaX", Default::Suggestion},
    {"frmDistC", Default::Suggestion},
    {"frmDiametro", Default::Suggestion},
    {"frmFatorKa", Default::Suggestion},
    {"frmRaiosCristas", Default::Suggestion},
    {"frmRCrista", Default::Suggestion},
    {"frmDiamCab", Default::Suggestion},
    {"frmDiamPe", Default::Suggestion},
    {"frmDiamPes", Default::Suggestion},  // hidden in the diameters module, it stays the default
    {"frmDiamUtilCab", Default::Suggestion},
    {"frmCompChanf", Default::Suggestion},
    {"frmEspessura", Default::Suggestion},
    {"frmEspessuras", Default::Suggestion},
    {"frmAfastamento", Default::Suggestion},
    {"frmFolgaRaiz", Default::None},  // no suggestion and no default button: Enter beeps
    {"frmDimM", Default::None},
    {"frmPropriedade", Default::None},
    {"frmQualidade", Default::Ok},  // its activation makes "&OK" the default
    {"frmccc2", Default::Ok},
    {"frmccc3", Default::Own, "cmdccc3Padrao"},  // "&Padrão", a button of its own
    // The assistant stays the default after its question, "Sim" or "Não".
    {"frmccc4", Default::Suggestion, nullptr, Default::Suggestion},
    {"frmccc6", Default::Suggestion},
    {"frmccc7", Default::Suggestion},
    {"frmccc8", Default::Suggestion},
    {"frmDistCent", Default::Suggestion},
    {"frmNumDentes", Default::None},
    {"frmDeslocPerf", Default::Suggestion},
    {"frmLargCont", Default::Suggestion},
    {"frmLargura", Default::Suggestion},
    {"frmFatorAplic", Default::Suggestion},  // "&Padrão" fills the field: the suggestion
    {"frmArranjoFisico", Default::Suggestion},
    {"frmDiamEixo", Default::Suggestion},
    {"frmDiamAro", Default::Suggestion},
    {"frmTemperatura", Default::Suggestion},
    {"frmViscosidade", Default::Suggestion},
    {"frmAcabFlancos", Default::Suggestion},
    {"frmAcabRaiz", Default::Suggestion},
    {"frmVida", Default::Suggestion},
    {"frmRelTransJDR", Default::None},  // "&OK" accepts but is not a default button
    {"frmRotacoes", Default::Suggestion},
    {"frmEpicicloidal", Default::None},
    {"frmKdentes", Default::Suggestion},  // hidden in the geometric analysis (Enter then beeps)
    {"frmWk", Default::None},
    {"frmEsferas", Default::Suggestion},
    {"frmMd", Default::Ok},
    {"frmWMaxMin", Default::None},
    {"frmMMaxMin", Default::None},
    {"frmEspesMaxMin", Default::Suggestion},  // shown in the backlash module only; elsewhere no default
    {"frmTolerEsps", Default::Suggestion},
    {"frmDiamContr", Default::None},
    {"frmDistCentMaxMin", Default::Suggestion},
    {"frmDistManc", Default::Suggestion},
    {"frmElastic", Default::Suggestion},
    {"frmErroCruz", Default::Suggestion},
    {"frmExcentr", Default::Suggestion},
    {"frmDiamHel", Default::None},  // "&OK" accepts but is not a default button
    {"frmWkMenos1", Default::Ok},
    {"frmJogoMedido", Default::Suggestion},
    {"frmPrecInstr", Default::Suggestion},
    {"frmDimCristas", Default::None},
    {"frmEspCab", Default::None},
    {"frmDimRaizes", Default::None},
    {"frmZ0", Default::None},
    {"frmAvancoD", Default::Suggestion},
    {"frmAvancoS", Default::Suggestion},
    {"frmEspDenteCar", Default::Suggestion},
    {"frmAltCabCar", Default::Suggestion},
    {"frmAltTotal", Default::Suggestion},
    {"frmAltChanfro", Default::Suggestion},
    {"frmProtub", Default::Suggestion},
    {"frmAltProtub", Default::Suggestion},
    {"frmSobremetal", Default::Suggestion},
};

} // namespace

std::span<const DialogDefault> dialogDefaults() { return kDefaults; }

const DialogDefault* dialogDefault(std::string_view dialog)
{
    for (const DialogDefault& d : kDefaults)
        if (dialog == d.dialog)
            return &d;
    return nullptr;
}

} // namespace zarv::dialogs::keys
