/*
 * Keeps the window layout as eight text lines in gLayoutJan.gAparencia, mirrored in a file, and
 * derives the numeric layout values from them with fValorLinha. sLeAparencia fills and repairs the
 * lines, and sOkAparencia replaces them with checked input. sAtivaLayout works out the defaults
 * for the screen and returns the main window's size and position. It also rewrites the file from
 * gAparencia, so the lines must have been read first or the stored layout would be overwritten.
 */
#include "core/app/Appearance.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/app/SetupFiles.h"
#include "core/numeric/NumberText.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"

namespace zarv::app {

const std::array<const char*, 8> kAparenciaPadrao = {" 0", "7750", "8900", "8000", "7520", "6520", "12400", "10700"};

namespace {

constexpr int kTwipsPorPixel = 15;

// The key is width and height run together, "19201080" for 1920 x 1080, and must match the text
// sAtivaLayout builds.
struct ResolucaoPadrao {
    const char* resolucao;
    int16_t largura, altura;
};
// Screens with a default layout: the main window size for each.
constexpr ResolucaoPadrao kResolucoes[] = {
    {"16801050", 12400, 10700},
    {"1280800", 12400, 10650},
    {"19201080", 12400, 10700},
    {"1366768", 12400, 10700},
};
// Same order and values as entries 1 to 5 of kAparenciaPadrao; the last is 6520.
constexpr int16_t kLayoutPadrao[5] = {7750, 8900, 8000, 7520, 7520 - 1000};

// Indexed by field 0..6, which is entry field + 1 of gAparencia, since entry 0 is the button
// style.
const char* const kRotulos[7] = {
    "Largura das janelas internas", "Altura das janelas internas", "Posição dos botões",
    "Posição das janelas de ref",   "Posição das janelas DIN",     "Largura da janela externa",
    "Altura da janela externa",
};

// Activation passes false: the outer size then goes through limita and is returned, leaving the
// two outer-window values untouched.
void aplicaValoresLayout(bool incluiExterna)
{
    auto& l = gLayoutJan;
    l.gLarguraJanelas = fValorLinha(l.gAparencia[1]);
    l.gAlturaJanelas = fValorLinha(l.gAparencia[2]);
    l.gPosicaoBotoes = fValorLinha(l.gAparencia[3]);
    l.gPosicaoJanelasRef = fValorLinha(l.gAparencia[4]);
    l.gPosicaoJanelasDIN = fValorLinha(l.gAparencia[5]);
    if (incluiExterna) {
        l.gLarguraJanelaExterna = fValorLinha(l.gAparencia[6]);
        l.gAlturaJanelaExterna = fValorLinha(l.gAparencia[7]);
    }
}

// A usable main window: at least the smallest size, at most the screen.
int16_t limita(int valor, int minimo, int tela, int alternativa)
{
    // With a minimum of 6000, a stored 500 and an alternative of 12400 give 12400; an alternative
    // below 6000 would give 6000.
    if (valor < minimo)
        valor = alternativa >= minimo ? alternativa : minimo;
    // Applied after the minimum, so a small screen wins over it: 600 pixels are 9000 twips, and a
    // height of 10700 becomes 9000. A screen size of 0 sets no limit.
    if (tela > 0 && valor > tela)
        valor = tela;
    return static_cast<int16_t>(std::clamp(valor, 0, 32767));
}

// The line without the blanks around it.
std::string aparado(const std::string& linha)
{
    const auto a = linha.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return linha.substr(a, linha.find_last_not_of(" \t") - a + 1);
}

} // namespace

std::string fCaminhoAparencia() { return platform::joinPath(gPastas.gPastaAparencia, "ArqAparencia.txt"); }

int16_t fValorLinha(const std::string& linha)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const double v = num::roundHalfEven(num::parseNumber(linha));
    if (!std::isfinite(v))
        return 0;
    // Clamped before the cast, because converting an out-of-range double to int16_t is undefined.
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

void sLeAparencia()
{
    auto& a = gLayoutJan.gAparencia;
    sLeLinhasComPadrao(fCaminhoAparencia(), kAparenciaPadrao, a);
    // A line the appearance window would refuse takes its default, and the file is mended.
    bool corrigido = false;
    // Trimmed first because the style is stored with a leading blank (" 0"), and the field check
    // refuses blanks.
    const std::string estilo = aparado(a[0]);
    if (estilo != "0" && estilo != "1") {
        a[0] = kAparenciaPadrao[0];
        corrigido = true;
    }
    for (int campo = 0; campo < 7; ++campo)
        if (fErroCampoAparencia(campo, aparado(a[campo + 1]))) {
            a[campo + 1] = kAparenciaPadrao[campo + 1];
            corrigido = true;
        }
    // A failed write is ignored here; the mended lines in memory still apply.
    if (corrigido)
        sGravaAparencia();
    workflow::mainFrame().setButtonStyle(fValorLinha(gLayoutJan.gAparencia[0]));
    aplicaValoresLayout(true);
}

bool sGravaAparencia()
{
    const auto& a = gLayoutJan.gAparencia;
    return platform::writeLinesAtomically(fCaminhoAparencia(), std::vector<std::string>(a.begin(), a.end()));
}

LayoutAtivacao sAtivaLayout(int pixelW, int pixelH, int larguraAtual, int alturaAtual)
{
    auto& l = gLayoutJan;
    // Step 13: the resolution as text, width then height, no blanks.
    l.gResolucao = std::to_string(pixelW) + std::to_string(pixelH);
    // Steps 14 and 15: the defaults of a listed screen, else the values in force.
    int largura = larguraAtual, altura = alturaAtual;
    // On an unlisted screen these values in force become the defaults that "Padrão" offers.
    std::array<int16_t, 5> layout = {l.gLarguraJanelas, l.gAlturaJanelas, l.gPosicaoBotoes, l.gPosicaoJanelasRef,
                                     l.gPosicaoJanelasDIN};
    for (const auto& r : kResolucoes)
        if (l.gResolucao == r.resolucao) {
            std::copy(std::begin(kLayoutPadrao), std::end(kLayoutPadrao), layout.begin());
            largura = r.largura;
            altura = r.altura;
        }
    l.gAparenciaPadrao[0] = 0;
    std::copy(layout.begin(), layout.end(), l.gAparenciaPadrao.begin() + 1);
    l.gAparenciaPadrao[6] = static_cast<int16_t>(std::clamp(largura, 0, 32767));
    l.gAparenciaPadrao[7] = static_cast<int16_t>(std::clamp(altura, 0, 32767));
    // Step 16: the file holds what was last read or stored (a failed write is not fatal).
    sGravaAparencia();
    // Steps 17 and 18.
    aplicaValoresLayout(false);
    const int telaW = pixelW * kTwipsPorPixel, telaH = pixelH * kTwipsPorPixel;
    LayoutAtivacao out;
    // The fallback is the default just stored in gAparenciaPadrao, so that array must be filled
    // before this point.
    out.largura = limita(fValorLinha(l.gAparencia[6]), kMinJanelaExterna, telaW, l.gAparenciaPadrao[6]);
    out.altura = limita(fValorLinha(l.gAparencia[7]), kMinJanelaExterna * 3 / 4, telaH, l.gAparenciaPadrao[7]);
    // Step 19: centred on the screen.
    out.esquerda = static_cast<int16_t>(std::max(0, (telaW - out.largura) / 2));
    // On 1920 x 1080 with a 12400 x 10700 window, left is (28800 - 12400) / 2 = 8200 and top is
    // (16200 - 10700) / 2 = 2750.
    out.topo = static_cast<int16_t>(std::max(0, (telaH - out.altura) / 2));
    return out;
}

std::optional<std::string> fErroCampoAparencia(int campo, const std::string& texto)
{
    if (campo < 0 || campo > 6)
        return std::nullopt;
    std::string rotulo = "\"";
    rotulo += kRotulos[campo];
    rotulo += '"';
    // An empty text, a sign, a blank or a letter fails here, so negative values never reach the
    // range check.
    bool digitos = !texto.empty();
    for (char c : texto)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.')
            digitos = false;
    const double v = num::parseNumber(texto);
    if (!digitos || !std::isfinite(v) || v > 32767)
        return rotulo + " precisa ser um número inteiro de twips entre 0 e 32767.";
    // The minimum is 6000 for the outer width, 4500 for the outer height, 3000 for the inner sizes
    // and 0 for the three positions.
    const int minimo = campo == 5 ? kMinJanelaExterna
                     : campo == 6 ? kMinJanelaExterna * 3 / 4
                     : campo <= 1 ? kMinJanelaInterna
                                  : 0;
    if (v < minimo)
        return rotulo + " não pode ser menor que " + std::to_string(minimo) + " twips.";
    return std::nullopt;
}

std::array<std::string, 7> fCamposPadrao()
{
    std::array<std::string, 7> c;
    // Shifted by one to skip the style; sAtivaLayout must have run for these to fit the screen.
    for (int i = 0; i < 7; ++i)
        c[i] = std::to_string(gLayoutJan.gAparenciaPadrao[i + 1]);
    return c;
}

std::optional<RecusaAparencia> sOkAparencia(bool padraoStandard, const std::array<std::string, 7>& campos)
{
    for (int i = 0; i < 7; ++i)
        if (auto erro = fErroCampoAparencia(i, campos[i]))
            return RecusaAparencia{i, *erro};
    const int16_t estilo = padraoStandard ? 0 : 1;
    // One style line plus seven fields makes the eight entries copied into gAparencia below.
    std::vector<std::string> linhas{estilo ? " 1" : " 0"};
    linhas.insert(linhas.end(), campos.begin(), campos.end());
    // gAparencia changes only with the file, so memory and file never disagree.
    if (!platform::writeLinesAtomically(fCaminhoAparencia(), linhas))
        return RecusaAparencia{-1, platform::fTextoFalhaGravacao(fCaminhoAparencia(), platform::lastFileError())};
    std::copy(linhas.begin(), linhas.end(), gLayoutJan.gAparencia.begin());
    // Only the button style takes effect here; the layout numbers follow when sAtivaLayout or
    // sLeAparencia next runs.
    workflow::mainFrame().setButtonStyle(estilo);
    return std::nullopt;
}

} // namespace zarv::app
