#pragma once
// The contact-width dialog (frmLargCont) without its window: which length it
// asks for in the current module, its limits, the load-capacity pre-design of
// the width (bending and pitting, ISO 6336 style sizing), the suggestion, the
// largest width without vibration risk, the slot of the previous value, the
// OK table and the defaults the later steps take from the width.
#include <optional>
#include <span>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

// What the window asks for.
enum class UsoLargCont {
    Contato,       // contact face width bc0 (load capacity, geometry, contact ratio, fit, backlash, gear trains)
    FatorC,        // rack and pinion: rack travel for one pinion revolution
    LarguraPeca,   // machining time: width of the wheels plus the gaps between them
    LarguraShaving // machining time, transversal table: the shaving width
};

// The use of the current module (gModulo, gTipoTrem, gEtapaLargCont, gDirecaoMesa).
UsoLargCont fUsoLargCont();

struct TextosLargCont {
    const char* titulo;  // lblLargContTitulo
    const char* simbolo; // lblTexto
    int ajuda;           // help topic kept in gContextoAjuda
};
TextosLargCont fTextosLargCont(UsoLargCont uso);

// The load-capacity pre-design of the width. Nothing of it is program-wide
// until OK (the life lines' static factors are put back when it ends).
struct PreProjetoLargura {
    double inferior = 0.5;      // lower limit (before rounding to 0.1)
    double superior = 0;        // upper limit Int(30 mn)
    double sugestao = 0;        // suggested width, mm
    float fatorVidaSug = 0;     // YN at the cycles of the determining level
    float velocidade = 0;       // v at the pitch circle, m/s
    float inclinacaoVidaSug = 0;// ZN
    float estaticoVidaSug = 0;  // the second pitting life value
    float yntEstatico = 0;      // static YNT of wheel 1 (left by the life line)
    float zntEstatico = 0;      // static ZNT of wheel 1
    bool valido = true;         // false: an input is missing, the suggestion is the lower limit
};
PreProjetoLargura fPreProjetoLargura();

// Limits of the current use as numbers (shown with "###0.000"); in "ccc" those
// of the pre-design, rounded to 0.1.
struct LimitesLargCont {
    double inferior = 0;
    double superior = 0;
};
LimitesLargCont fLimitesLargCont(const PreProjetoLargura& pre);

// The largest width at which the line load KA Ft / b stays at 50 N/mm.
double fLarguraMaxVibracao();

// The suggestion ("&Assistente") of the current use as it is shown; nothing
// for the shaving width. larguraMax: the text of lblLargMax ("ccc").
struct SugestaoLargCont {
    std::string texto;
    bool notaRecobrimento = false;  // lblNota: the overlap ratio 1 note
};
inline constexpr const char* kNotaRecobrimento = "O valor sugerido corresponde a um grau de recobrimento de hélice = 1";
std::optional<SugestaoLargCont> fSugestaoLargCont(const PreProjetoLargura& pre, const std::string& larguraMax);

// The picture of the "Definição" frame: "LargCont.jpg", in "Tempo"
// "Largura.jpg", none for the shaving width (null).
const char* fFiguraLargCont();

// Slot of the previous value: 103, 344 for the factor C, 104 in "Tempo".
int fSlotLargCont();

// OK: the per-module rows (data box, label, step button, slots, next step).
std::span<const OkRow> okTableLargCont();
// "Tempo" with hobbing: the next step is shown before the data box is written.
bool fLargContProximoAntes();
// The defaults the later steps take from the width just stored
// (gDistMancais, gTemperaturaRodas).
void sPadroesLargCont();

} // namespace zarv::dialogs
