#pragma once
// The involutometry module "Inv" as core functions: the profile-kind window
// frmProtubFuncao (its load, the clicks on its choices and its OK), and the
// seven dialogs of the hob's reference profile (tooth thickness, addendum,
// total height, useful height, protuberance, protuberance height, stock per
// flank): their texts, limits, suggestions and OK effects. The addendum
// dialog also asks the rack diameter of the rack and pinion ("jdr", kind 6).
#include <optional>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::involutometry {

inline constexpr const char* kCaixa = "frmPermuta";
inline constexpr const char* kBotoes = "cmdPermutaAltera";
inline constexpr const char* kResultado = "frmResultPermuta";
inline constexpr int kUltimoPasso = 16;

// frmProtubFuncao ------------------------------------------------------------
// The three choices as the window shows them.
struct EscolhaPerfil {
    bool chanfrar = true;   // chkPermuta(0)
    int protuberancia = 1;  // optProtub: 0 none, 1 tangent, 2 parallel
    bool sobremetal = true; // chkPermuta(1)
};

// Load: every step button of the data box disabled; on the first use in a
// run the default kind 3; the choices to show (the rows and the indicators
// are laid out for them).
EscolhaPerfil sCarregaProtubFuncao();
// A click on a choice: the five flags from what the window shows, the kind
// code and the data box rows at once.
void sEscolhePerfil(const EscolhaPerfil& e);
// The five flags alone, as a click leaves them (no data box rows).
void sMarcaPerfil(const EscolhaPerfil& e);
// OK: status bar, label and button 0, the kept options and slots 316, 322,
// 323, 300. The window then unloads itself and opens step 1.
void sOkProtubFuncao(const EscolhaPerfil& e);

// The profile kind's groups (kinds 1 to 12).
bool fKindChanfra(int tipo);      // 1 .. 6
bool fKindTangente(int tipo);     // 3, 4, 9, 10
bool fKindParalela(int tipo);     // 5, 6, 11, 12
bool fKindSobremetal(int tipo);   // 1, 3, 6, 7, 9, 12

// The hob dialogs ------------------------------------------------------------
enum class Membro { EspDenteCar, AltCabCar, AltTotal, AltChanfro, Protub, AltProtub, Sobremetal };

struct TextosMembro {
    const char* janela;     // "frmEspDenteCar"
    const char* nome;       // stem of the control names: "EspDenteCar"
    const char* titulo;     // "Espessura do dente do caracol:"
    const char* simbolo;    // "Sn0"
    const char* mascara;    // limits, previous value, field
    const char* mascaraCaixa;  // the data-box label
    int linha;              // row of frmPermuta
    int slot;               // project slot
    int proximo;            // next step; -1: the result window
    bool definicao;         // has the "Definição" frame
};
const TextosMembro& fTextosMembro(Membro m);

// The rack-and-pinion variant of the addendum dialog is in force.
bool fDiametroCremalheira();
// Title, symbol and help topic of the addendum dialog as it loads.
struct TitulosAltCabCar {
    std::string titulo, simbolo;
    int ajuda;
};
TitulosAltCabCar fTitulosAltCabCar();

// Activation of a member: the working values of the stock dialog are set
// here (the limits are then read by fLimitesMembro).
void sAtivaMembro(Membro m);
// The limits as shown; nothing when they cannot be formed (a value that is
// not finite).
std::optional<dialogs::ShownLimits> fLimitesMembro(Membro m);
// What the refusal names to change when the limits cross: for the rack
// diameter, whose upper limit 2 (10 mn + kd1) falls below -0.25 mn where the
// rack's tip line lies more than some ten modules inside the pinion's
// reference circle (kd1 = ac - r1 + the rack's addendum), the distance ac
// and the pinion; for the hob's members the steps before.
std::string fAlterarMembro(Membro m);
// The suggestion as the field receives it (the display mask applied);
// nothing when it cannot be formed.
std::optional<std::string> fSugestaoMembro(Membro m);
// The previous value: the member's slot with its display mask.
std::optional<std::string> fPrevioMembro(Membro m);
// The definition picture of the member on activation ("" none).
std::string fFiguraMembro(Membro m);

// OK: stores the value; the label text, the slot text and the row of its
// OK table (for the rack diameter: the rack-and-pinion box, and the pair is
// computed; the result selector shows the geometry when it could be).
struct OkMembro {
    std::string rotulo;
    std::string slot;
    dialogs::OkRow linha;
    void (*depois)() = nullptr;  // run after the row was applied (null: nothing)
};
OkMembro sOkMembro(Membro m, double valor);

// The default finishing stock per flank of the module mn (sSobremetalPadrao).
double fSobremetalPadrao(double mn);

// The protuberance height the assistant proposes for the hob data in force
// (the tip radius 0.2 mn and the protuberance angle of the hob's flank angle).
double fAlturaProtubSugerida();

} // namespace zarv::involutometry
