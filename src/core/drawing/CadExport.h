#pragma once
// The CAD export of one wheel: the front section of one tooth (DXF or Vemor
// command text) or of the complete gear (Vemor), the reference profile of its
// generating tool, the mesh position of the exported wheel, and the Vemor
// command-text records and file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarv {

// Number text of a Vemor record: a minus sign or a blank, the digits with the
// point, no zero before the point below 1, no trailing zeros; 7 significant
// digits for a single, 15 for a double. Trimmed: without the blank.
std::string fTextoVemor(float v);
std::string fTextoVemor(double v);

// Numbers of a point or exchange file, one a line, in file order (index 0 is
// the first number). No value when the file cannot be read or holds fewer
// than `quantos` numbers.
std::optional<std::vector<float>> fLePontosCad(const std::string& caminho, std::size_t quantos);

// The mesh position chosen in the export window.
struct PosicaoMalha {
    int16_t roda = 1;         // 1 the driving wheel, 2 the driven wheel
    bool rotacionar = false;  // "Rotacionar"
    bool transladar = false;  // "Transladar"
};

// Mesh angles of wheel 1 and wheel 2 (rad, counter-clockwise). The rack and
// pinion (module "jdr", gear-train kind 6) uses the virtual pair and writes
// gDiamPrimitivo1, gDiamPrimitivo2 and gEspNominalDiam.
float fGiroMotora();
float fGiroMovida();
// The centre distance by which wheel 2 is moved: the virtual pair's for the
// rack and pinion, the pair's otherwise.
float fDistanciaMalha();

// A point turned counter-clockwise by `angulo` about the wheel centre and,
// with `transladar`, moved down by the centre distance. A plain rotation,
// defined in every quadrant.
struct PontoCad {
    float x = 0;
    float y = 0;
};
PontoCad fGiraPonto(float x, float y, float angulo, bool transladar);

// Record table of the Vemor export: index 0 unused, records 1 to 7500.
inline constexpr int kUltimoRegistroVemor = 7500;
using RegistrosVemor = std::vector<std::string>;

// One tooth in the DXF buffer from the 208 numbers of the exchange file
// (section header to "EOF"); the last line of the file. A tip arc that DXF
// would leave out closes up the lines. 0 when the drawing did not fit.
int fMontaDxfDente(const std::vector<float>& p, const PosicaoMalha& m);

// One tooth (z = 0) or the complete gear of z teeth as Vemor records 1 to 101.
RegistrosVemor fRegistrosVemorDente(const std::vector<float>& p, const PosicaoMalha& m, float zCompleta);
// The teeth of the complete gear of the exported wheel.
float fDentesRodaCompleta(int16_t roda);

// Reference profile of the tool from the 105 numbers of its point file: the
// DXF buffer (last line, 0 when it did not fit) and Vemor records 2 to 26.
int fMontaDxfPerfilReferencia(const std::vector<float>& p);
RegistrosVemor fRegistrosVemorPerfilReferencia(const std::vector<float>& p);

// The module of the generating tool: gAuxDesenho2 for a tool with a pressure
// angle of its own (gUsaPerfilFerr = -1), gModuloNormal otherwise.
float fModuloFerramentaCad();

// Roll positions of the generation lines: -45 to 45 degrees in steps of 3.
inline constexpr int kPosicoesGeracao = 31;
// Places the tool for position i (0 to 30) on the rolling circle of zv teeth
// of module m: gAnguloFerrAtual, gDeslocGiroX and gDeslocGiroY, which fGiraX
// and fGiraY then apply.
void sPosicionaFerramentaGeracao(int i, float zv, float m);

// The generation lines of the exported wheel in the normal section: one gap
// of the tool's reference profile (the 105 numbers of its point file; passo
// its pitch) at the 31 roll positions. DXF: 172 buffer lines a position on
// layer "Geracao" from line 5, the last line of the file (5340; an arc the
// DXF writer leaves out closes up the lines; 0 when it did not fit or a
// value is not finite). Vemor: records 1 to 374, 373 the rotation and 374
// the translation of wheel 2 (empty for wheel 1); empty when a value is not
// finite. "Rotacionar" is read whether or not the window offers it.
int fMontaDxfGeracao(const std::vector<float>& p, float zv, float passo, const PosicaoMalha& m);
RegistrosVemor fRegistrosVemorGeracao(const std::vector<float>& p, float zv, float passo, const PosicaoMalha& m);

// Records first to last, each as "record" with CR LF, written atomically.
// False when the file cannot be written (it is then left as it was).
bool fGravaVemor(const std::string& caminho, const RegistrosVemor& r, int primeiro, int ultimo);

} // namespace zarv

namespace zarv {

// The choices of the CAD export window.
struct PedidoExportCad {
    int desenho = 0;  // 0 one tooth, 1 complete gear, 2 generation lines, 3 reference profile
    bool dxf = true;  // false: Vemor command text
    PosicaoMalha malha;
};

enum class ResultadoExportCad {
    Gravado,    // the file was written: the window closes
    Cancelado,  // save dialog cancelled or "No" to the overwrite question: the window stays
    Falhou,     // the user was told the file and the reason: the window stays
    Encerrado,  // nothing written, the window closes: "No" for the generation lines, the complete gear under DXF
};

// Enabling of the window's controls for the wheel, module and choices.
struct EstadoJanelaCad {
    bool opcao[4] = {true, false, true, true};
    bool rotacao = true;
    bool translacao = false;
    int desenho = 0;  // the selection, kept even when the file type disables it
};
bool fPinhaoCremalheiraCad();
EstadoJanelaCad fEstadoJanelaCad(int16_t roda, int desenho, bool dxf);

// The window's OK: reads the exchange file of the wheel (and the tool's point
// file), builds the drawing, asks for the file and writes it. Any failure
// names the file and the reason; nothing partial is left behind.
ResultadoExportCad sExportaCad(const PedidoExportCad& pedido);

} // namespace zarv
