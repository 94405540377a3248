#pragma once
// The machining-time module's own windows, as core functions: the choices and
// the OK of the configuration window frmTempoFuncao, the hob starts dialog
// frmZ0 (also step 2 of the change gears), and the two feed and speed dialogs
// frmAvancoD (two values) and frmAvancoS (one value; also the axial feed of
// the change gears).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/workflow/DialogFrame.h"

namespace zarv::machining {

// What an OK writes into a data box and where the module goes next.
struct EfeitoOk {
    const char* caixa = nullptr;   // "frmTempo", "frmJDR3"
    const char* botoes = nullptr;  // "cmdTempoAltera", "cmdJDR3Altera"
    std::vector<std::pair<int, std::string>> rotulos;
    int botao = -1;
    dialogs::NextStep proximo;
};

// frmTempoFuncao ---------------------------------------------------------------
// Activation: the tool, form and direction frames disabled, data-box buttons
// 10 and 11 and labels 12 to 16 hidden unless shaping is the stored operation
// (the stored choices are then marked).
void sAtivacaoTempoFuncao();
void sEscolheOperacao(int i);    // gOperacaoTempo and the operation layout
void sEscolheTipoAvanco(int i);  // gTipoAvanco and the feed-kind layout
void sEscolheDirecao(int i);     // gDirecaoMesa and the shaving layout
void sEscolheFormato(int i);     // gFormatoPeca
void sEscolheFerramenta(int i);  // gTipoFerramenta
// OK: status bar, step button 0, slot 138; the step that follows (6 or 1).
int sOkTempoFuncao();

// frmZ0 ----------------------------------------------------------------------
std::string fTituloZ0();
// Stores the starts (rounded, halves to even) and the hand (0 right, 1 left).
EfeitoOk sOkZ0(double entradas, int direcao);

// frmAvancoD -----------------------------------------------------------------
struct TextosAvancoD {
    std::string titulo, unidade, simbolo, legenda1, legenda2;
    int ajuda = 0;
    bool segundoCampo = true;
};
TextosAvancoD fTextosAvancoD();
// The two suggestions of uses 1 (shaping), 2 and 3, computed on activation.
struct SugestoesAvancoD {
    double s1 = 0, s2 = 0;
};
SugestoesAvancoD fSugestoesAvancoD();
// The limits of field 0 or 1 as shown (nothing when they cannot be worked out).
std::optional<dialogs::ShownLimits> fLimitesAvancoD(int campo, const SugestoesAvancoD& s);
// The caption of the limits frame when field i has the focus.
std::string fTituloLimitesAvancoD(int campo);
std::optional<std::string> fSugestaoAvancoD(int campo, const SugestoesAvancoD& s);
std::optional<std::string> fPrevioAvancoD();
int fSlotSegundoAvancoD();  // 30, 196 or 27; -1 for use 2
EfeitoOk sOkAvancoD(double v1, double v2);
// The real angular feeds of the shaper cutter from the feeds for a 100 mm
// cutter: mn z2 / cos(beta) x feed / 100.
void sAvancosAngularesReais();

// frmAvancoS -----------------------------------------------------------------
struct TextosAvancoS {
    std::string titulo, simbolo, unidade;
};
TextosAvancoS fTextosAvancoS();
struct FaixaAvancoS {
    double sugestao = 0, inferior = 0, superior = 0;
    const char* mascara = "#0.000";
};
// Nothing when the limits cannot be worked out (a table-speed suggestion
// without a tip diameter).
std::optional<FaixaAvancoS> fFaixaAvancoS();
int fSlotPrevioAvancoS();  // 197 or 31; -1 in the change gears
EfeitoOk sOkAvancoS(double v);

} // namespace zarv::machining
