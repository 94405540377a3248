#pragma once
// The limit pattern of the involute profile of one wheel: levels along the
// roll length (tip "Las" down to the start of the active profile "Lfs"),
// deviation lines magnified by sX, the seven pattern kinds (straight band,
// tip relief, tip and root reliefs, crowning, ...), drawn on a surface with the
// area outside the permitted zone grey, and as LINE entities of a DXF file.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/DrawingSurface.h"

namespace zarv {

// The data of one wheel: start of the active profile dNf, base radius rb,
// usable tip diameter dNa, depth A of the tip zone on the diameter, total
// profile tolerance Ff (mm).
struct RodaPadrao {
    float dNf = 0, rb = 0, dNa = 0, A = 0, Ff = 0;
};
// Wheel 1 or 2 from the program-wide values (the one-wheel analysis starts
// wheel 1's profile at gDiamAuxGeracao1 when `inicioGeracao`).
RodaPadrao fRodaPadrao(int roda, bool inicioGeracao = true);

// Levels Y0..Y5, abscissae X0..X13 (X5 unused), the frame (top, base) and the
// radius and roll-angle text of each level. None when the chart has no height
// or the vertical factor is not set (nothing can be drawn then).
struct GeometriaPadrao {
    std::array<float, 6> Y{};
    std::array<float, 14> X{};
    float H = 0, top = 0, base = 0;
    std::array<float, 6> r{};
    std::array<std::string, 6> a{};
};
std::optional<GeometriaPadrao> fGeometriaPadrao(const RodaPadrao& d, float Ca, int sx, float sy);

// The outline of kind 0..6 as (X index, Y index) vertices, from (X4, Y0) back to it.
struct Vertice {
    int x, y;
};
const std::vector<Vertice>& fContornoPadrao(int tipo);

// The thin lines of the printed chart of kind 0..6: levels (Y indices,
// horizontal across the chart) and abscissas (X indices, vertical from the
// root form line to the tip line); none outside 0..6.
struct LinhasFinasPadrao {
    std::vector<int> horizontais, verticais;
};
const LinhasFinasPadrao& fLinhasFinasPadrao(int tipo);

// What the pattern window shows beside the chart: the deviation marks (text,
// horizontal place as a fraction of the chart's width), the levels (vertical
// place as a fraction of the height from the top, radius, roll text, legend)
// and the heading of the radius column. `desenhado` is false for a kind
// outside 0..6 (the earlier labels stay, the first mark reads "0.000");
// `valido` is false when nothing could be drawn (every label hidden).
struct VistaPadrao {
    bool valido = false;
    bool desenhado = false;
    std::vector<std::pair<std::string, double>> marcas;
    struct Nivel {
        double y;
        std::string raio, rolo, legenda;
    };
    std::vector<Nivel> niveis;
    std::string cabecalhoRaio = "Raio";
};

// Clears and draws the chart of gPadraoEvAtual on the surface, fills the
// program-wide arrays of the marks and levels and the radius slots 355 on.
// `movida`: the window shows wheel 2 ("Movida"), for the radius column.
VistaPadrao sDesenhaPadraoEv(DrawingSurface& s, const RodaPadrao& d, bool movida);

// Scale factors from the slider positions (outside the tables: unchanged).
void sEscalaXPadraoEv(int posicao);
void sEscalaYPadraoEv(int posicao);

// The DXF drawing of the selected pattern: frame, the outline as LINE
// entities on layer "A", trailer; returns the last line (0 when the chart has
// no height or no pattern is selected: nothing to write).
int fMontaDxfPadrao(const RodaPadrao& d);

// --- choices of the pattern window
// Options enabled by the relief arrangement for wheel 1 or 2 (none outside 0..6).
std::optional<std::array<bool, 7>> fPadroesDoArranjo(int arranjo, int roda);
// The default pattern of an arrangement and wheel.
std::optional<int> fPadraoDoArranjo(int arranjo, int roda);
// Relief of the chart for the entered Ca: twice for kind 2, half for 3 and 4.
float fCaDoPadrao(float ca, int tipo);
// Default slider positions: horizontal by quality, vertical by module and quality.
int fPosicaoXPadrao(int qualidade);
int fPosicaoYPadrao(float mn, int qualidade);
// A stored slider position read back, kept within its range (the default otherwise).
int fPosicaoGuardada(const std::string& slot, int minimo, int maximo, int padrao);
// The slider positions of the pattern window (slots 294 and 295, else the
// defaults) and their scale factors set.
struct PosicoesPadrao {
    int x = 2, y = 7;
};
PosicoesPadrao sEscalasPadraoEv();
// The relief Ca entered in frmCa (um): from 0 up to five times the suggested relief.
bool fCaAceito(double ca);
// OK of frmCa: gCa, slot 411 and the relief of the chart for the selected kind.
void sGravaCa(float ca);

// "&Imprimir" of the pattern window: the next print is the chart alone
// (the print clears the request, as does the report window closed unprinted).
void sPedeImpressaoPadraoEv();

// OK of frmAlivios: the relief arrangement (0 to 6, 7 none selected) into
// gArranjoAlivios and slot 293.
void sGravaArranjoAlivios(int arranjo);

// --- what the pattern window writes (wheel 1 or 2: the wheel shown)
// Activation: the relief Ca read back from slot 411, the roll unit from slot
// 296 (true when angular), empty slots 308 and 309 become "0".
bool sAtivaPadraoEv();
// The stored choice of a wheel (slot 308 or 309), 0 when out of range.
int fPadraoGuardado(int roda);
// An option selected: the applied pattern of the wheel, the current pattern,
// slots 292 and 308/309, and the relief of the chart for the pattern when a
// relief Ca was entered (slot 411).
void sEscolhePadraoEv(int roda, int padrao);
// The selection kept for the wheel: gPadraoEv1/2, the current pattern, slots 292, 308, 309.
void sGuardaEscolhaPadraoEv(int roda, int padrao);
// "&Aplicar": the selection kept, and both kept choices applied.
void sAplicaPadraoEv(int roda, int padrao);
// Change of wheel: the selection of the wheel left is kept; returns the
// pattern kept for the other wheel. sGravaSlotsPadraoEv ends the change.
int sTrocaRodaPadraoEv(int rodaDeixada, int padrao);
// Slots 292, 308 and 309 from the current and the kept patterns.
void sGravaSlotsPadraoEv();
// The roll unit switched between mm and angle (gAnguloFerrAtual, slot 296);
// true when it is now angular.
bool sComutaUnidadePadraoEv();
// The vertical slider released: its position into slot 295.
void sGuardaEscalaYPadraoEv(int posicao);
// Unload: the slider positions (slots 294, 295) and the labels the report
// prints (a label the window does not show is kept empty).
void sFechaPadraoEv(int posicaoX, int posicaoY, const std::array<std::string, 6>& abscissa,
                    const std::array<std::string, 11>& ordenada);
// An opened calculation whose pattern was chosen: the labels the pattern
// window keeps for the report, worked out for the wheel as the window
// draws it, with its stored scales (no window is shown).
void sRotulosPadraoEvReabertos(int roda);

// The vertical scale check of the wheel shown: -1 too short (H < 5), 0 accepted,
// +1 too tall (H > 460).
int fVerificaEscalaY(int roda);

} // namespace zarv
