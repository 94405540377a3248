#pragma once
// The gear-train module ("jdr"): the kind menu's OK, the total-ratio dialog's
// limits and OK, the return of the ratio searches to the tooth-range step, and
// the restore of a ".jdr" project file.
#include <optional>
#include <string>


namespace zarv::trains {

inline constexpr int kTiposTrem = 7;  // kinds 0 to 6

// The option captions of the kind menu (index = kind).
extern const char* const kOpcoesTrem[kTiposTrem];

// The kind stored in slot 329 when it names one of the seven kinds; no value
// for an empty slot or any other text (the menu then selects nothing).
std::optional<int> fTipoTremGuardado();

// The OK of the kind menu with a kind 0 to 6 (any other kind does nothing):
// the kind into gTipoTrem and slot 329, the status bar, the kind boxes unloaded
// and the kind's box shown afresh with its first row, slot 343 (the row chosen
// in an options table) emptied for the epicyclic train and for a kind other
// than the one stored before, then the kind's router with step 1.
void sOkJDRFuncao(int tipo);
// The click on a kind's picture: slot 343 emptied (the option is selected by the window).
void sCliqueImagemTrem();

// The total-ratio dialog: its limits as texts and its help topic by kind.
struct LimitesRelacaoJDR {
    std::string inferior;
    std::string superior;
    int ajuda = 0;
};
LimitesRelacaoJDR fLimitesRelacaoJDR();
// The OK: u into gRelacaoJDR and slot 158, the kind's data-box row, the next step.
void sOkRelacaoJDR(double u);
// The data-box text of u.
std::string fTextoRelacaoJDR(double u);

// The search window found that the tooth range cannot give the ratio: step
// button 2 of frmJDR0 disabled, the range labels emptied (label 3 only for
// one stage), the tooth-range step opened again and the message shown.
void sRecusaFaixaDentes(int estagios);
inline constexpr const char* kMsgRodasInsuficientes =
    "As rodas dentadas disponíveis não são suficientes para esta relação de transmissão.";

// The message of a search that found nothing (the two windows word it differently).
const char* fMsgNenhumJogo(int estagios);

// A search ended: Save, Save as and Print enabled (Print only in the kinds
// whose report prints, workflow::sHabilitaSalvar).
void sResultadoJDRMostrado();

// The kind of train a text names (0 to 6), none for anything else.
std::optional<int> fTipoTremDoTexto(const std::string& texto);

} // namespace zarv::trains
