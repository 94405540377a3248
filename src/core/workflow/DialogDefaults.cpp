#include "core/workflow/KeyRules.h"

#include <array>

namespace zarv::dialogs::keys {

namespace {

// As a rule an input dialog opens with its suggestion as the default button
// (Enter presses it and the suggestion replaces what was typed) and "&Limpar"
// as its cancel button; the rows that differ say where their dialog's
// description names its own default, or that it names none.
constexpr const char* kRule = "the suggestion is the default button when the dialog opens";

constexpr std::array kDefaults{
    // --- pair geometry and the angle boxes -----------------------------------
    DialogDefault{"frmZ", Default::None, nullptr, "no default button: Enter does not press OK"},
    DialogDefault{"frmmodnorm", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAngPressao", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAngHelice", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAngChanfro", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAngFlancoCar", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAngProtub", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmEvoluta", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmX", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmSomaX", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDistC", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDiametro", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmFatorKa", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmRaiosCristas", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmRCrista", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDiamCab", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDiamPe", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDiamPes", Default::Suggestion, nullptr,
                  "the suggestion, also where it is hidden (the usable root diameter of the diameters module)"},
    DialogDefault{"frmDiamUtilCab", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmCompChanf", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmEspessura", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmEspessuras", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAfastamento", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmFolgaRaiz", Default::None, nullptr, "no suggestion and no default button: Enter beeps"},
    DialogDefault{"frmDimM", Default::None, nullptr, "no suggestion, and no default button named"},
    DialogDefault{"frmPropriedade", Default::Ok, nullptr,
                  "options only, no default named: \"&OK\" takes the selected proposal, as Enter on it"},
    DialogDefault{"frmQualidade", Default::Ok, nullptr, "its activation makes \"&OK\" the default button"},
    // --- load capacity ---------------------------------------------------------
    DialogDefault{"frmccc2", Default::Ok, nullptr, "\"&OK\" (Enter presses it)"},
    DialogDefault{"frmccc3", Default::Own, "cmdccc3Padrao", "\"&Padrão\" (the default button, pressed by Enter)"},
    DialogDefault{"frmccc4", Default::Suggestion, nullptr, "\"&Assistente\" fills the table: the default button"},
    DialogDefault{"frmccc6", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmccc7", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmccc8", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDistCent", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmNumDentes", Default::Ok, nullptr,
                  "options only, no default named: \"&OK\" takes the selected option, as Enter on it"},
    DialogDefault{"frmDeslocPerf", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmLargCont", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmLargura", Default::Suggestion, nullptr, "\"&Assistente\" (the default button when the window opens)"},
    DialogDefault{"frmFatorAplic", Default::Suggestion, nullptr,
                  "\"&Padrão\", its suggestion (the default button when the window opens, pressed by Enter)"},
    DialogDefault{"frmArranjoFisico", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDiamEixo", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDiamAro", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmTemperatura", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmViscosidade", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAcabFlancos", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAcabRaiz", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmVida", Default::Suggestion, nullptr, "\"&Assistente\": the default button when the window loads"},
    // --- gear trains -------------------------------------------------------------
    DialogDefault{"frmRelTransJDR", Default::None, nullptr, "\"&OK\" accepts; not a default button"},
    DialogDefault{"frmRotacoes", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmEpicicloidal", Default::None, nullptr, "no suggestion, and no default button named"},
    // --- measurements and tolerances ------------------------------------------
    DialogDefault{"frmKdentes", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmWk", Default::Ok, nullptr,
                  "no suggestion and no default named: \"&OK\" kept as the default (Enter takes the span)"},
    DialogDefault{"frmEsferas", Default::Suggestion, nullptr, "\"&Assistente\", the default button when the dialog opens"},
    DialogDefault{"frmMd", Default::Ok, nullptr, "\"&OK\", the default button"},
    DialogDefault{"frmWMaxMin", Default::Ok, nullptr,
                  "no suggestion and no default named: \"&OK\" kept as the default (Enter moves on to the field that waits)"},
    DialogDefault{"frmMMaxMin", Default::Ok, nullptr,
                  "no suggestion and no default named: \"&OK\" kept as the default (Enter moves on to the field that waits)"},
    DialogDefault{"frmEspesMaxMin", Default::Suggestion, nullptr,
                  "the suggestion where it is shown (the backlash module); elsewhere the dialog has none, and no default"},
    DialogDefault{"frmTolerEsps", Default::Suggestion, nullptr, "\"&Assistente\", the default button when the dialog opens"},
    DialogDefault{"frmDiamContr", Default::None, nullptr, "no suggestion, and no default button named"},
    // --- gear fit and backlash ---------------------------------------------------
    DialogDefault{"frmDistCentMaxMin", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmDistManc", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmElastic", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmErroCruz", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmExcentr", Default::Suggestion, nullptr, kRule},
    // --- geometric analysis ------------------------------------------------------
    DialogDefault{"frmDiamHel", Default::None, nullptr, "\"&OK\" accepts; not a default button: Enter beeps"},
    DialogDefault{"frmWkMenos1", Default::Ok, nullptr, "\"&OK\": default button (Enter)"},
    DialogDefault{"frmJogoMedido", Default::Suggestion, nullptr, "\"&Assistente\": the default button"},
    DialogDefault{"frmPrecInstr", Default::Suggestion, nullptr, "\"&Assistente\": the default button until it is pressed"},
    DialogDefault{"frmDimCristas", Default::None, nullptr, "\"&OK\": not a default button"},
    DialogDefault{"frmEspCab", Default::None, nullptr, "\"&OK\": not a default button"},
    DialogDefault{"frmDimRaizes", Default::None, nullptr, "\"&OK\": not a default button"},
    // --- machining time ----------------------------------------------------------
    DialogDefault{"frmZ0", Default::Ok, nullptr,
                  "no suggestion and no default named: \"&OK\" kept as the default (Enter takes the starts)"},
    DialogDefault{"frmAvancoD", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAvancoS", Default::Suggestion, nullptr, kRule},
    // --- involutometry (the hob's reference profile) ---------------------------
    DialogDefault{"frmEspDenteCar", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAltCabCar", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAltTotal", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAltChanfro", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmProtub", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmAltProtub", Default::Suggestion, nullptr, kRule},
    DialogDefault{"frmSobremetal", Default::Suggestion, nullptr, kRule},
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
