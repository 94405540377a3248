#pragma once
// The fit screen of module "Ajuste" (frmTelaAjuste): the DIN 3967 series of
// the upper thickness deviation and of the thickness tolerance of each wheel
// and the ISO js grade of the centre distance, chosen as list indexes; the
// backlash that follows from them, its value texts, its chart and the four
// verdicts of the fit.
#include <array>
#include <cstdint>
#include <string>

#include "core/platform/DrawingSurface.h"
#include "core/workflow/UiEdits.h"

namespace zarv::ajuste {

inline constexpr int kSemSelecao = -1;

// The first of the four js grades offered for a quality (3: 5; 4-6: 6;
// 7-9: 7; 10-12: 8); the default is the second entry.
int fPrimeiroGrauAa(int qualidade);
// Default tolerance-series index by quality (3-5: 3; 6-7: 4; 8-10: 5; 11-12: 6).
int fIndiceTolPadrao(int qualidade);

// Value texts of the screen: "- 80 µm", "  - 40 µm", "js8 ± 27 µm".
std::string fTextoAfast(float asne);
std::string fTextoTolerT(int16_t tsn);
std::string fTextoTolerA(int grau, float aa);

// The state of the five lists and their value labels. Selecting an index
// different from the current one runs the list's handling (as a click does),
// the same index does nothing; every handling ends with sCalculaJogo, after
// which the window refreshes its backlash labels, chart and verdicts.
class TelaAjuste {
public:
    std::array<int, 2> afast{kSemSelecao, kSemSelecao};   // lstAfastamento1/2
    std::array<int, 2> classe{kSemSelecao, kSemSelecao};  // lstClasse1/2
    int aa = kSemSelecao;                                 // lstAa
    std::array<int, 4> grausAa{};                         // entries of lstAa
    std::array<std::string, 2> lblAfast, lblTolerT;
    std::string lblTolerA;

    void selecionaAfast(int roda, int indice);
    void selecionaClasse(int roda, int indice);
    void selecionaAa(int indice);

    // Activation: the stored choices (slots 5, 6, 32, 33, 186, clamped to
    // their lists) or the defaults, thicknesses, tolerances, Aa and backlash.
    void ativa();
    // "&Padrão": the standard choice, no slot read or written.
    void padrao();
    // "&OK": the choice into the program-wide values and slots 5, 6, 32, 33,
    // 186; returns the data-box edits (label 16 and step button 14).
    workflow::UiEdits ok();

private:
    void rodaAtiva(int roda);
    void classeAtiva(int roda);
    void preencheAa(int indice);
};

// The legend of the backlash chain, jn1 to jn7.
inline constexpr const char* kLegendasJogo[7] = {
    "jn1 = Jogo teórico",
    "jn2 = jn1 + influência da distância entre centros",
    "jn3 = jn2 + influência do erro de cruzamento dos eixos",
    "jn4 = jn3 + influência dos erros individuais dos dentados",
    "jn5 = jn4 + influência da excentricidade dos mancais",
    "jn6 = jn5 + influência da elasticidade do conjunto",
    "jn7 = jn6 + influência da temperatura = Jogo resultante",
};

// The 14 backlash texts, lower then upper of jn1..jn7, with "#0.000".
std::array<std::string, 14> fTextosJogos();

// jr,min = 0.01 mn and jr,max = (a mn a)^0.1726 * 0.0165 * 1.8 + 0.158 (mm).
float fJogoRefMin(float mn);
float fJogoRefMax(float mn, float a);

struct Veredicto {
    std::string texto;
    std::string icone;  // "Ok.ico", "bad.ico", "exclama.ico"
};
// Rows 0 and 1: tolerances of wheel 1 and 2; rows 2 and 3: lower and upper backlash.
std::array<Veredicto, 4> fAnalisaAjuste();

// The backlash chart in um across seven rows; stores its scale in the view
// values gJanelaXMin .. gJanelaYMax. A chart without width is not drawn.
void sDesenhaJogos(DrawingSurface& s);

} // namespace zarv::ajuste
