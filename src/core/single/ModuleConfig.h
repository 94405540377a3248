#pragma once
// The configuration windows of the single-quantity modules, as core
// procedures: what each window's OK stores (options, setup file, project
// slots), the data box and status bar it sets up, and the step it opens next.
// The windows read their controls, call these and unload themselves before
// the router runs.
#include <array>
#include <optional>
#include <string>

namespace zarv::modules {

// ---- conjugate diameters: frmDCfuncao ----------------------------------
inline constexpr std::array<const char*, 2> kDCOpcao = {"Diâmetro no shaving sobre o perfil da Roda",
                                                        "Diâmetro na roda sobre o perfil do Shaving"};
inline constexpr std::array<const char*, 3> kDCFuncao = {"Espessura circular normal", "Dimensão W (sobre dentes)",
                                                         "Dimensão M (sobre esferas)"};
// The stored choice (slots 137, 96 and 97, kept for the run until the window
// confirms another: the module started again offers the choice its last
// calculation left; an empty or invalid slot gives 0).
struct EscolhaDC {
    int opcao = 0;
    int funcaoRoda = 0;
    int funcaoShaving = 0;
};
EscolhaDC fEscolhaDC();
// OK: options, data box, status panels and slots; then sNavegaDC(1) is the
// caller's next step.
void sOkDCfuncao(const EscolhaDC& e);

// ---- centre distance: frmAFuncao and "ArqSetupA.txt" -------------------
struct EscolhaA {
    int funcao = 0;      // gFuncaoPar 0..3
    int qualidade = 2;   // gGrupoQualidadeA 0..3
    int posicaoAa = 1;   // list position of the ISO js class 0..3
    int tipo = 0;        // transmission type 0 slower or equal, 1 faster
};
// The stored choice (gSetupA, each line clamped to its options).
EscolhaA fEscolhaA();
// The ISO classes the list offers for a quality group (four consecutive
// numbers from 5, 6, 7 or 8).
std::array<int, 4> fClassesAa(int qualidade);
// Whether the transmission types apply to a "Função de..." option.
bool fTipoTransmissaoAplica(int funcao);
// The kind of transmission chosen (0 slower, 1 faster): gTipoTransmissao (0
// for a function without kinds), the ratio it stands for (2 or 0.5) and setup
// line 4. OK sets it; a reopened ".dec" sets it again from its record.
void sTipoTransmissaoA(int funcao, int tipo);
// A class clicked in the list: gClasseIso (OK stores the rest).
void sEscolheClasseAa(int classe);
// OK: stores the choice, writes "ArqSetupA.txt" atomically, sets up the data
// box and the slots. False when the file could not be written (the choice
// holds for this run; the old file stays).
bool sOkAFuncao(const EscolhaA& e);
std::string caminhoSetupA();

// ---- angles: frmAngFuncao ------------------------------------------------
// The option the menu selects at its activation: the stored one (slot 16,
// this calculation's or the one the module confirmed last; empty gives 0).
int fOpcaoAngulos();
// An option chosen in the menu: the data box shows its steps; the module's
// option stays as stored until "&OK".
void sMostraPassosAngulos(int opcao);
// OK: gOpcaoAngulos, the status panels, the data box and slot 16; returns
// the next step of sNavegaAng.
int sOkAngFuncao(int opcao);

// ---- diameters: frmDFuncao ---------------------------------------------
inline constexpr std::array<const char*, 14> kDOpcoes = {
    "Diâmetro de referência",
    "Diâmetro de base",
    "Diâmetro de cabeça",
    "Diâmetro de cabeça em função da espes de cabeça",
    "Diâmetro de pé",
    "Diâmetro de referência equivalente",
    "Diâmetro de referência deslocado",
    "Diâmetro primitivo",
    "Diâmetro de início do chanfro de cabeça",
    "Diâmetro útil de pé",
    "Diâmetros limites para alívio na cab e no pé do dente",
    "Diâmetro de pé em função do diâm de cab da roda 2 ",
    "Diâmetro de cabeça em função da dim sobre cristas",
    "Diâmetro de pé em função da dimensão sobre raízes",
};
inline constexpr std::array<const char*, 14> kDSimbolos = {"d",  "db",  "da",  "da_fsa", "df",     "dn",    "dv",
                                                           "dw", "dNa", "dNf", "de",     "df_fa2", "da_fc", "df_fr"};
inline constexpr std::array<int, 14> kDAjuda = {15700, 15800, 15900, 16000, 16500, 17100, 17200,
                                                17300, 17400, 17700, 17900, 16800, 16200, 16600};
// The option the menu selects at its load: the stored one (slot 136, this
// calculation's or the one the module confirmed last; empty or invalid gives 0).
int fOpcaoDiametros();
// A click on an option: gOpcaoDiametros and the data box follow at once.
void sSelecionaDiametro(int opcao);
// OK: status, data box, slot 136; returns the first step to open.
int sOkDFuncao(int opcao);

// ---- calculation option: frmFuncaoAng ------------------------------------
// Which frame the window shows and how it is titled, by module and option.
enum class QuadroFuncaoAng { Tipo, OpcaoAT, FuncaoAWT };
struct LayoutFuncaoAng {
    QuadroFuncaoAng quadro = QuadroFuncaoAng::Tipo;
    bool baseDiametro = false;  // angle option 3: "Medido sobre..." with the base-diameter choices
    int escolha = 0;            // the option selected at load (from slots 21 or 178, as the
                                // module's last calculation left them)
};
// The layout; for the angle options 0 and 3 a stored 2 in slot 21 becomes 0.
LayoutFuncaoAng fLayoutFuncaoAng();
// The help topic of the window for the choice shown.
int fAjudaFuncaoAng(bool primeiraOpcao);
// A click on a sub-option of the angle module: gOpcaoCalculoAng and the data box.
void sSelecionaFuncaoAng(int i);
// OK: stores the choice, writes label 1 of the data box and enables its
// button; returns the router ("sNavegaAng" or "sNavegaDesloc") and step.
struct ProximoPasso {
    const char* router;
    int step;
};
ProximoPasso sOkFuncaoAng(int escolha);
// Label 1 and the slot, written after the router call (as the window does).
void sConcluiFuncaoAng(int escolha);

// ---- profile shift: frmDeslocFuncao --------------------------------------
inline constexpr std::array<const char*, 7> kDeslocOpcoes = {
    "xE = Função da espessura circular normal do dente",
    "x1 = Função da distância entre centros e do fator de deslocamento do perfil da roda conjugada",
    "x1 e x2 = Função da distância entre centros e das espessuras circulares normais de ambas as rodas",
    "x1 e x2 = Função da somatória de x",
    "x1 + x2 = Função da distância entre centros",
    "x1 + x2 = Função da propriedade de engrenamento",
    "x = Função da espessura circular normal e do afastamento na espessura do dente",
};
// The option the menu selects at its activation: the stored one (slot 38,
// this calculation's or the one the module confirmed last; empty gives 0).
int fOpcaoDesloc();
// The data box laid out for option 0 at the menu's load.
void sLayoutInicialDesloc();
// A click on an option: x1 and x2 cleared, gOpcaoDesloc and the data box.
void sSelecionaDesloc(int opcao);
// OK: status, data box, slot 38; returns the option's first step (-1: none).
int sOkDeslocFuncao(int opcao);

// ---- tooth thickness, span and over-ball: frmEspFuncao, frmWFuncao, frmMFuncao
inline constexpr std::array<const char*, 6> kEspesOpcoes = {
    "Sn circular teórica, inferior e superior",
    "Sn circular = Função da dimensão W (sobre dentes)",
    "Sn circular = Função da dimensão M (sobre esferas)",
    "Sny circular sobre um círculo dado = Função de Sn",
    "Sn cordal e altura correspondente, a partir da cabeça do dente",
    "Sn circular = Função da dimensão M (entre esferas)",
};
inline constexpr std::array<int, 6> kEspesAjuda = {7700, 7800, 8000, 7700, 8010, 8000};
// Top-to-bottom order of the thickness options in their frame.
inline constexpr std::array<int, 6> kEspesOrdem = {0, 1, 2, 5, 3, 4};
inline constexpr std::array<const char*, 4> kWOpcoes = {
    "Dimensão W teórica, inferior e superior",
    "Dimensão W = Função da espessura circular normal do dente",
    "Dimensão Wk = Função da dimensão Wq",
    "Dimensão W = Função da dimensão M (sobre esferas)",
};
inline constexpr std::array<int, 4> kWAjuda = {7800, 7700, 21500, 8000};
inline constexpr std::array<const char*, 5> kMOpcoes = {
    "Dimensão M teórica, inferior e superior",
    "Dimensão M = Função da espessura circular normal do dente",
    "Dimensão M = Função da dimensão Wq",
    "Dimensão M = Função da dimensão Mq",
    "Dimensão M para cremalheira",
};
inline constexpr std::array<int, 5> kMAjuda = {8000, 7700, 21500, 8000, 8000};

// A stored option (slot text) held within 0..maximo: an empty or unreadable
// slot gives nothing, a number outside the range the nearest end.
std::optional<int> fOpcaoGuardada(const std::string& slot, int maximo);

// Thickness menu. The option it selects at its activation: the stored one
// (slot 87, this calculation's or the one the module confirmed last; 0 when
// empty).
int fOpcaoEspes();
// The function the activation lays the data box out for first: the stored
// one, or the option selected in the menu when slot 87 is empty.
int fFuncaoEspesNaAtivacao(int selecionada);
// OK: gOpcaoEspes, label 0 and button 0 of frmEspes, slot 87, the status
// bar; returns the first step (3 for option 0, else 1).
int sOkEspFuncao(int opcao);

// Span menu. The option it selects at its activation: the stored one (slot
// 204, this calculation's or the one the module confirmed last), nothing when
// empty.
std::optional<int> fOpcaoDimWGuardada();
// The data box laid out as for option 0 (the menu's activation with an empty slot 204).
void sLayoutInicialDimW();
// OK: gOpcaoDimW (gRodaMaxMin 1 for option 1), gExt "Ext", the data box,
// label 0 and button 0, slot 204, the status bar; then sNavegaW(1).
void sOkWFuncao(int opcao);

// Over-ball menu. The option and toothing it selects at its load: the stored
// ones, this calculation's or those the module confirmed last (slot 122,
// nothing when empty; slot 123: internal unless empty or "Ext").
std::optional<int> fOpcaoDimMGuardada();
bool fDimMInterno();
// Rows 6 to 8 of frmM as for option 0 (the menu's load with an empty slot 122).
void sLayoutInicialDimM();
// A click on a toothing: the captions of the rows that name it, for the
// selected option (nothing for option 0, the rack or none).
void sTipoDimM(int opcao, bool externo);
// OK: gOpcaoDimM (z1 := 2000 for the rack, gRodaMaxMin 1 for option 1),
// gExt, label 0 and button 0, slots 122 and 123, the status bar; then sNavegaM(1).
void sOkMFuncao(int opcao, bool externo);

} // namespace zarv::modules
