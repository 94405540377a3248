#pragma once
// The window layout file "ArqAparencia.txt" of the appearance folder and the
// layout steps of the main window's activation.
//   line 1  toolbar button style (0 standard, 1 flat; written " 0" / " 1")
//   line 2  gLarguraJanelas      width of the inner windows, twips
//   line 3  gAlturaJanelas       their height
//   line 4  gPosicaoBotoes       top of the lowest command button of the dialogs
//   line 5  gPosicaoJanelasRef   top of the frames "Prévio" and "Limites para cálculo"
//   line 6  gPosicaoJanelasDIN   top of the frames of standard limits
//   line 7  gLarguraJanelaExterna  main window width
//   line 8  gAlturaJanelaExterna   main window height
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zarv::app {

// The content the appearance window's "Padrão" gives on the listed screens,
// used for the lines a missing or short file lacks.
extern const std::array<const char*, 8> kAparenciaPadrao;

std::string fCaminhoAparencia();

// Reads the file into gAparencia (missing lines from kAparenciaPadrao, the file
// then written whole again), then the toolbar style and the seven layout values.
void sLeAparencia();
// Writes gAparencia back (atomically); false when it could not be written.
bool sGravaAparencia();

// Whole number of a line: its leading numeric part, halves to even, held in 16 bits.
int16_t fValorLinha(const std::string& linha);

// The main window size an activation applies.
struct LayoutAtivacao {
    int16_t largura = 0;  // twips
    int16_t altura = 0;
    int16_t esquerda = 0;  // centred on the screen
    int16_t topo = 0;
};

// Activation steps 13 to 19 for a screen of pixelW x pixelH pixels (15 twips
// per pixel) and a main window of the given size: gResolucao, the resolution
// defaults gAparenciaPadrao, the rewrite of the file, the layout values from
// lines 2 to 6 and the main window size from lines 7 and 8, never smaller than
// a usable window and never larger than the screen.
LayoutAtivacao sAtivaLayout(int pixelW, int pixelH, int larguraAtual, int alturaAtual);

// Smallest sizes the appearance window accepts (twips).
inline constexpr int kMinJanelaInterna = 3000;
inline constexpr int kMinJanelaExterna = 6000;

// The check of field i (0..6) of the appearance window: empty, non-numeric and
// too small values are refused with the message returned.
std::optional<std::string> fErroCampoAparencia(int campo, const std::string& texto);

// "Padrão": the texts of fields 0..6 from gAparenciaPadrao.
std::array<std::string, 7> fCamposPadrao();

// "&Ok": when every field passes, the toolbar style and the fields become
// gAparencia, the file is written and the toolbar changes at once; returns
// the first refusal (field index and message) otherwise, changing nothing
// (field -1: the file could not be written; memory and file stay as they were).
struct RecusaAparencia {
    int campo;
    std::string mensagem;
};
std::optional<RecusaAparencia> sOkAparencia(bool padraoStandard, const std::array<std::string, 7>& campos);

} // namespace zarv::app
