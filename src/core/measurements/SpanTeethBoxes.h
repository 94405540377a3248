#pragma once
// The number of teeth spanned (frmKdentes) and the span measured over k
// teeth (frmWk): limits, suggestion, what OK stores and the OK tables, for
// the tooth-thickness ("Espes"), span ("DimW"), over-ball ("DimM") and
// conjugate-diameter ("dce") modules. The windows show these and call them.
// Limits write scratch values program-wide as they are worked out; the
// windows run them inside a ProvisionalState.
#include <cstdint>
#include <optional>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

// ---------------------------------------------------------------------------
// Number of teeth spanned (frmKdentes).

inline constexpr const char* kTituloKdentes = "Número k de dentes consecutivos medidos:";
inline constexpr const char* kTituloQdentes = "Número q de dentes consecutivos medidos:";

// The q of the measured span: "DimW" with gRodaKdentes 2 and option 2, and "DimM".
bool fKdentesQ();
std::string fTituloKdentes();
// The help topic of the count dialog (machining time: by its use).
int fAjudaKdentes();
// The slot of the previous value: 144 for q ("DimM": 102 when 144 is empty), else 102.
int fSlotKdentes();
// Limits shown with "##0" (sCalculaKDentes); also the suggestion in gAuxInteiro[0].
struct LimitesKdentes {
    double inferior = 0, superior = 0;
};
LimitesKdentes fLimitesKdentes();
// "&Assistente": the recommended number of teeth spanned; in the machining
// time the count of fSugestaoKdentesTempo.
int16_t fSugestaoKdentes();
// Machining time: 1 piece machined at once; passes in hobbing 2 with a hob
// and the whole part of 0.5 mn + 2 with bits; passes in shaping or shaving 6,
// or 1 with a transversal table; held within the limits of the dialog.
int16_t fSugestaoKdentesTempo();
// The field's number as stored: rounded to the nearest whole number, halves to even.
int16_t fKdentesDigitado(double valor);
// OK: k into gKMedido (slot 102), or q into gKDimW with gKMedido := 0 (slot 144).
void sArmazenaKdentes(int16_t k);
int fSlotArmazenaKdentes();
const OkRow* okKdentes();

// ---------------------------------------------------------------------------
// Span over k teeth (frmWk).

inline constexpr const char* kMsgSemKInteiro =
    "Esta medida, embora dentro dos limites, não permite que se tenha um número inteiro de dentes para "
    "verificá-la.";

std::string fTituloWk();
int fSlotWk();
// The member of "dce": true the wheel (gEtapaShaving 1), false the shaving cutter.
bool fWkRoda();

// What the span limits come from: the thinnest and thickest tooth of the
// profile-shift range (and, in "dce", the teeth-spanned range of each).
struct FaixaWk {
    double z = 0, alfaT = 0, d = 0, betaB = 0, zv = 0;
    double xMin = 0, xMax = 0, snMin = 0, snMax = 0;
    int16_t kMin = 0, kMax = 0;  // "dce": k for xMin and for xMax; "Espes": gKMedido
    double inferior = 0, superior = 0;  // rounded to 2 decimals
};
FaixaWk fFaixaWk();
// "Espes": the coefficients the limits were computed with, as shown
// ("#.000" and "+#.000"); empty in the other modules.
std::string fTextoXMinWk();
std::string fTextoXMaxWk();

// "dce": the smallest k from max(kMin, 2) to kMax whose thickness from the
// span W lies within the thickness range; nothing when none does.
struct KDce {
    int16_t k = 0;
    float sn = 0;
};
std::optional<KDce> fProcuraKDce(const FaixaWk& f, double W);

// OK: "Espes" stores gWk; "dce" searches k and stores the member's span, k
// and thickness (with the measuring data of the member; the thickness's
// slot, 169 or 170, beside the row's two). False when no k fits (nothing is
// stored).
bool sArmazenaWk(float W);
const OkRow* okWk();

// ---------------------------------------------------------------------------
// The geometric analysis ("agm", steps 6 and 7): the module bounds of the
// option search from the data in force: the largest (gWkAGM) is stored by
// the OKs; the smallest follows from the data at any time.

// The smallest module: for a pair from its centre distance, 0.5 for one wheel.
double fModuloMinimoAGM();
struct LimitesKAGM {
    double mMin = 0, mMax = 0;  // module bounds, mm
    int kMin = 0, kMax = 0;     // limits shown
    bool indeterminada = false; // "Solução indeterminada"
};
LimitesKAGM fLimitesKdentesAGM();
// OK: k, and the module bounds of the search.
void sOkKdentesAGM(int16_t k);

std::string fTituloWkAGM();
// Captions of the data-box steps 7 and 8 after k ("Dimensão sobre  5  dentes").
void sLegendasPassosWkAGM();
struct FaixaWkAGM {
    double mMin = 0, mMax = 0;
    double inferior = 0, superior = 0;  // rounded to 2 decimals
};
FaixaWkAGM fFaixaWkAGM();
void sOkWkAGM(float W);


} // namespace zarv::dialogs
