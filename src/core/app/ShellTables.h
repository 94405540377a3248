#pragma once
// The tables of the shell: the 44 toolbar positions, the nineteen modules
// (button, key, status panels, reset values, setup file, data box, router)
// and the menu tree. One dispatcher and one module switch read them. A
// module's file extension and caption title are those of its project file
// type (core/project/ProjectFileTypes.h).
#include <cstdint>
#include <span>
#include <string_view>

namespace zarv::app {

// --- toolbar ----------------------------------------------------------------
enum class TipoBotao : uint8_t { Separador, Push, DoisEstados };

struct BotaoBarra {
    int posicao;           // 1..44
    const char* chave;     // "" for a separator
    const char* dica;      // tip text, blanks as stored
    TipoBotao tipo;
    int figura;            // picture in the image list (0 for a separator)
};

inline constexpr int kBotaoNovo = 2, kBotaoAbre = 3, kBotaoSalva = 4, kBotaoPrint = 6, kBotaoCalculadora = 38,
                     kBotaoAjuda = 41, kBotaoAparencia = 44;
// Loops over "all buttons" cover positions 1..43 (44, a push button, never).
inline constexpr int kUltimoBotaoLaco = 43;

std::span<const BotaoBarra> botoesBarra();   // positions 1..44 in order
const BotaoBarra& botaoBarra(int posicao);   // a separator row for an unknown position

// --- modules ------------------------------------------------------------------
// Which setup array a module's setup file fills.
enum class ArraySetup : uint8_t { Nenhum, Setup, CGC, AGM, TOL, A };

// What the switch does with the status panels (1..n ranges; 0 = none).
struct PaineisModulo {
    int8_t mostrar;        // 1..n: minimum width 100 and visible
    int8_t esconder;       // 1..n hidden
    int8_t visiveis;       // 1..n visible (minimum width untouched)
    int8_t largura;        // 1..n minimum width 100 (visibility untouched)
    int8_t limpar;         // texts 1..n emptied when nothing was open (0 = kept)
    int8_t limparAposSim;  // texts 1..n emptied after the answer Yes
    bool ajustePainel1;    // panel 1's display setting := 2 ("jdr"; never set back)
    bool aposFechar;       // after Yes, set only after the old windows are closed ("DimM")
};

// Values the switch resets at every start of the module.
enum class ResetModulo : uint8_t {
    Nenhum,
    PadraoZero,      // gPadraoEvAtual, gPadraoEvAplicado1, gPadraoEvAplicado2, gSerieAaManual := 0
    PadraoSete,      // gPadraoEvAtual, gPadraoEvAplicado1 := 7
    PadraoSeteJDR,   // as PadraoSete, and slots 327 and 328 := empty text
};

struct LinhaModulo {
    int botao;                // toolbar position
    const char* chaveBotao;   // the button's key
    const char* modulo;       // gModulo
    PaineisModulo paineis;
    ResetModulo reset;
    ArraySetup setup;
    const char* arquivoSetup;  // nullptr when the module reads none
    const char* caixaDados;    // data box
    const char* roteador;      // step router, called with step 0
    bool escalaAposSim;        // gEscalaPadraoY := 0 after the answer Yes
    bool pedidoDesenho;        // gPedidoDesenho := 0 after the data box is loaded
};

std::span<const LinhaModulo> modulos();
// The row of a button key ("Espessura") or nullptr.
const LinhaModulo* fModuloDoBotao(std::string_view chaveBotao);
// The row of a module key ("Espes") or nullptr.
const LinhaModulo* fModuloDaChave(std::string_view modulo);

// Setup file lines of each array.
int fLinhasSetup(ArraySetup a);

// --- menu ---------------------------------------------------------------------
enum class AcaoMenu : uint8_t {
    Separador,
    Botao,          // hands its toolbar button to the dispatcher (pressed first when `pressiona`)
    SalvarComo,
    Sair,
    Calculadora,
    Aparencia,
    Ajuda,
    Sobre,
};

struct ItemMenu {
    const char* menu;      // name of the menu ("mdiArquivo")
    const char* nome;      // item name ("mdiArqNovo"; "" for the menu title row)
    const char* legenda;   // caption ("&Novo..."; "-" separator)
    const char* atalho;    // "Ctrl+N" or ""
    AcaoMenu acao;
    int botao;             // toolbar position handed to the dispatcher
    bool pressiona;        // the button is pressed before the dispatcher runs
};

struct Menu {
    const char* nome;
    const char* legenda;
};

std::span<const Menu> menus();
std::span<const ItemMenu> itensMenu();  // in order, grouped by menu

} // namespace zarv::app
