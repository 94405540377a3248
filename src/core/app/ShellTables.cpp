/*
 * Holds the fixed tables behind the main window: toolbar buttons, module rows, menus with their
 * entries, and the line count of each setup file. The tables refer to one another by toolbar
 * position and by key text. A position gives a button through botaoBarra, the button's key gives a
 * module row through fModuloDoBotao, and sTrocaModulo starts the module from that row. Menu
 * entries join the same path by naming a button's position. All of it is constant data with static
 * storage, so the spans, references and pointers handed out stay valid for the whole run.
 */
#include "core/app/ShellTables.h"

namespace zarv::app {

namespace {

constexpr TipoBotao S = TipoBotao::Separador;
constexpr TipoBotao P = TipoBotao::Push;
// Two-state buttons are the nineteen module buttons plus "Calculadora" and "Ajuda"; the remaining
// commands are plain push buttons.
constexpr TipoBotao D = TipoBotao::DoisEstados;

// The row order is the toolbar position: botaoBarra reads position p from index p - 1, so "ccc" at
// 9 is element 8. The same positions are written out in kModulos and kItens, so a row inserted
// before "agm" would move it from 25 to 26 and both other tables would have to follow. Separators
// take up a position too, but have an empty key, which the dispatcher answers by doing nothing.
constexpr BotaoBarra kBotoes[] = {
    {1, "", "", S, 0},
    {2, "Novo", " Novo projeto ", P, 1},
    {3, "Abre", " Abre um arquivo ", P, 2},
    {4, "Salva", " Salva um arquivo ", P, 3},
    {5, "", "", S, 0},
    {6, "Print", " Imprime um relatório ", P, 4},
    {7, "", "", S, 0},
    {8, "", "", S, 0},
    {9, "ccc", " Projeto / Comprovação da capacidade de carga ", D, 5},
    {10, "", "", S, 0},
    {11, "cgc", " Cálculo geométrico completo de um par  ", D, 6},
    {12, "dce", " Diâmetros conjugados ", D, 7},
    {13, "DistCen", " Distância entre centros ", D, 8},
    {14, "Diametros", " Diâmetros ", D, 9},
    {15, "Angulos", " Ângulos ", D, 10},
    {16, "DeslPerfil", " Deslocamento do perfil ", D, 11},
    {17, "Recobrim", " Graus de recobrimento ", D, 12},
    {18, "", "", S, 0},
    {19, "Ajuste", " Ajuste das engrenagens ", D, 13},
    {20, "Jogo", " Jogo entre flancos ", D, 14},
    {21, "Espessura", " Espessura do dente ", D, 15},
    {22, "DimW", " Dimensão W (sobre dentes) ", D, 16},
    {23, "DimM", " Dimensão M (sobre esferas) ", D, 17},
    {24, "", "", S, 0},
    {25, "agm", " Análise geométrica ", D, 18},
    {26, "", "", S, 0},
    {27, "jdr", " Jogo de rodas ", D, 19},
    {28, "", "", S, 0},
    {29, "tol", " Tolerâncias do dentado ", D, 20},
    {30, "", "", S, 0},
    {31, "Des", " Desenho dos dentes ", D, 21},
    {32, "", "", S, 0},
    {33, "Inv", " Involutometria do dente ", D, 29},
    {34, "", "", S, 0},
    {35, "Tempo", " Tempo de usinagem ", D, 22},
    {36, "", "", S, 0},
    {37, "", "", S, 0},
    {38, "Calculadora", " Calculadora ", D, 23},
    {39, "", "", S, 0},
    {40, "", "", S, 0},
    {41, "Ajuda", "Biblioteca de Ajuda", D, 30},
    {42, "", "", S, 0},
    {43, "", "", S, 0},
    {44, "Aparencia", " Aparência", P, 24},
};
// Guards the upper bound 44 written out in botaoBarra. It checks only the count: two swapped rows
// would still compile, and botaoBarra would then return the wrong button for both positions.
static_assert(std::size(kBotoes) == 44);

// Panels: mostrar, esconder, visiveis, largura, limpar, limparAposSim, ajustePainel1, aposFechar.
constexpr PaineisModulo kUm{1, 0, 0, 0, 12, 12, false, false};

// Both lookups search by key, so they do not depend on row order. The leading number must be the
// button's position in kBotoes, because sTrocaModulo presses that button. Panel example: "Jogo"
// with {0, 0, 12, 6, 12, 12} gives panels 1 to 6 a minimum width of 100, makes 1 to 12 visible and
// clears twelve texts; "cgc" clears twelve, or thirteen when an open calculation was left. A null
// file name makes the switch skip reading a setup file.
constexpr LinhaModulo kModulos[] = {
    {9, "ccc", "ccc", {13, 0, 0, 0, 13, 13, false, false}, ResetModulo::PadraoZero, ArraySetup::Setup,
     "ArqSetup.txt", "frmCCC", "sNavegaCCC", true, true},
    {11, "cgc", "cgc", {8, 0, 0, 0, 12, 13, false, false}, ResetModulo::PadraoZero, ArraySetup::CGC,
     "ArqSetupCGC.txt", "frmCGC", "sNavegaCGC", true, true},
    {29, "tol", "tol", {3, 0, 0, 0, 12, 12, false, false}, ResetModulo::Nenhum, ArraySetup::TOL,
     "ArqSetupTOL.txt", "frmTOL", "sNavegaTOL", true, false},
    {25, "agm", "agm", {7, 0, 0, 0, 12, 12, false, false}, ResetModulo::PadraoSete, ArraySetup::AGM,
     "ArqSetupAGM.txt", "frmAGM", "sNavegaAGM", true, false},
    {12, "dce", "dce", {3, 0, 0, 0, 12, 12, false, false}, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr,
     "frmDCE", "sNavegaDC", false, false},
    {27, "jdr", "jdr", {0, 0, 0, 0, 12, 12, true, false}, ResetModulo::PadraoSeteJDR, ArraySetup::Nenhum,
     nullptr, "frmJDR", "sNavegaJDR3", true, true},
    {13, "DistCen", "DistCen", {4, 0, 0, 0, 12, 12, false, false}, ResetModulo::Nenhum, ArraySetup::A,
     "ArqSetupA.txt", "frmA", "sNavegaA", false, false},
    {14, "Diametros", "Diametros", kUm, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr, "frmD", "sNavegaD", false, false},
    {15, "Angulos", "Angulos", kUm, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr, "frmAng", "sNavegaAng", false, false},
    {16, "DeslPerfil", "DeslPerfil", kUm, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr, "frmDesloc",
     "sNavegaDesloc", false, false},
    {17, "Recobrim", "Recobrim", {0, 12, 0, 0, 0, 0, false, false}, ResetModulo::Nenhum, ArraySetup::Nenhum,
     nullptr, "frmRecobrim", "sNavegaRecobrim", false, false},
    {19, "Ajuste", "Ajuste", {0, 12, 0, 6, 12, 12, false, false}, ResetModulo::Nenhum, ArraySetup::Nenhum,
     nullptr, "frmAjuste", "sNavegaAjuste", false, false},
    {20, "Jogo", "Jogo", {0, 0, 12, 6, 12, 12, false, false}, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr,
     "frmJogo", "sNavegaJogo", false, false},
    {21, "Espessura", "Espes", kUm, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr, "frmEspes",
     "sNavegaEspes", false, false},
    {22, "DimW", "DimW", kUm, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr, "frmW", "sNavegaW", false, false},
    {23, "DimM", "DimM", {1, 0, 0, 0, 12, 12, false, true}, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr,
     "frmM", "sNavegaM", false, false},
    {31, "Des", "Des", {0, 12, 0, 0, 0, 0, false, false}, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr,
     "frmDes", "sNavegaDes", false, true},
    {35, "Tempo", "Tempo", kUm, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr, "frmTempo", "sNavegaTempo", false, false},
    {33, "Inv", "Inv", {3, 0, 0, 0, 12, 12, false, false}, ResetModulo::Nenhum, ArraySetup::Nenhum, nullptr,
     "frmPermuta", "sNavegaPermuta", false, false},
};
// One row for each module button; "Calculadora" is a two-state button without a row, so it is not
// a module.
static_assert(std::size(kModulos) == 19);

// The first text is the key that the entries in kItens repeat as their first field, so its
// spelling, "mdiAjuuda" included, must be the same in both tables.
constexpr Menu kMenus[] = {
    {"mdiArquivo", "&Arquivo"},        {"mdiModulos", "&Módulos"}, {"mdiCalculadora", "Ca&lculadora"},
    {"mdiAparencia", "A&parência"},    {"mdiAjuuda", "Aj&uda"},
};

constexpr AcaoMenu B = AcaoMenu::Botao;
constexpr AcaoMenu L = AcaoMenu::Separador;

// For a Botao entry the number is the toolbar position handed to the dispatcher: "&Salvar" carries
// 4, the position of "Salva", and so runs the same command as the button. The final flag is true
// for the module entries only; their buttons are two-state and have to be pressed before the
// command runs, as a menu choice does not press them by itself.
constexpr ItemMenu kItens[] = {
    {"mdiArquivo", "mdiArqNovo", "&Novo...", "Ctrl+N", B, 2, false},
    {"mdiArquivo", "mdiArqAbrir", "A&brir...", "Ctrl+O", B, 3, false},
    {"mdiArquivo", "mdiArqLinha1", "-", "", L, 0, false},
    {"mdiArquivo", "mdiArqSalvar", "&Salvar", "Ctrl+S", B, 4, false},
    {"mdiArquivo", "mdiArqSalvarComo", "Salvar &como...", "", AcaoMenu::SalvarComo, 0, false},
    {"mdiArquivo", "mdiArqLinha2", "-", "", L, 0, false},
    {"mdiArquivo", "mdiArqImprimir", "&Imprimir...", "Ctrl+P", B, 6, false},
    {"mdiArquivo", "mdiArqLinha3", "-", "", L, 0, false},
    {"mdiArquivo", "mnumdi1sair", "Sai&r", "Ctrl+Q", AcaoMenu::Sair, 0, false},
    {"mdiModulos", "mdiModProjeto", "Projeto / Comprovação da capacidade de carga", "", B, 9, true},
    {"mdiModulos", "mdiModLinha1", "-", "", L, 0, false},
    {"mdiModulos", "mdiModCalcGeom", "Cálculo geométrico completo de um par", "", B, 11, true},
    {"mdiModulos", "mdiModDiamConj", "Diâmetros conjugados", "", B, 12, true},
    {"mdiModulos", "mdiModDistCent", "Distância entre centros", "", B, 13, true},
    {"mdiModulos", "mdiModDiametros", "Diâmetros", "", B, 14, true},
    {"mdiModulos", "mdiModAngulos", "Ângulos", "", B, 15, true},
    {"mdiModulos", "mdiModDeslocP", "Deslocamento do perfil", "", B, 16, true},
    {"mdiModulos", "mdiModGrausRecob", "Graus de recobrimento", "", B, 17, true},
    {"mdiModulos", "mdiModLinha2", "-", "", L, 0, false},
    {"mdiModulos", "mdiModAjuste", "Ajuste das engrenagens", "", B, 19, true},
    {"mdiModulos", "mdiModJogoEntreF", "Jogo entre flancos", "", B, 20, true},
    {"mdiModulos", "mdiModEspessura", "Espessura do dente", "", B, 21, true},
    {"mdiModulos", "mdiModDimW", "Dimensão W (sobre dentes)", "", B, 22, true},
    {"mdiModulos", "mdiModDimM", "Dimensão M (sobre esferas)", "", B, 23, true},
    {"mdiModulos", "mdiModLinha3", "-", "", L, 0, false},
    {"mdiModulos", "mdiModAnaliseG", "Análise geométrica", "", B, 25, true},
    {"mdiModulos", "mdiModLinha4", "-", "", L, 0, false},
    {"mdiModulos", "mdiModJogoRodas", "Jogo de rodas", "", B, 27, true},
    {"mdiModulos", "mdiModLinha5", "-", "", L, 0, false},
    {"mdiModulos", "mdiModTolerancias", "Tolerâncias do dentado", "", B, 29, true},
    {"mdiModulos", "mdiModLinha6", "-", "", L, 0, false},
    {"mdiModulos", "mdiModDesenho", "Desenho dos dentes", "", B, 31, true},
    {"mdiModulos", "mdiModLinha7", "-", "", L, 0, false},
    {"mdiModulos", "mdiModInv", "Involutometria", "", B, 33, true},
    {"mdiModulos", "mdiModLinha8", "-", "", L, 0, false},
    {"mdiModulos", "mdiModTempo", "Tempo de usinagem", "", B, 35, true},
    {"mdiCalculadora", "mdiCalcCalc", "Calculadora", "", AcaoMenu::Calculadora, 36, false},
    {"mdiAparencia", "mdiApar", "Aparência da barra de ferramentas e janelas ", "", AcaoMenu::Aparencia, 0, false},
    {"mdiAjuuda", "mdiAjuda", "Biblioteca de &Ajuda", "", AcaoMenu::Ajuda, 0, false},
    {"mdiAjuuda", "mdiAjuSobre", "Sobre o Zarvell 4", "", AcaoMenu::Sobre, 0, false},
};

} // namespace

std::span<const BotaoBarra> botoesBarra() { return kBotoes; }

const BotaoBarra& botaoBarra(int posicao)
{
    static constexpr BotaoBarra nenhum{0, "", "", TipoBotao::Separador, 0};
    // A position outside 1 to 44 yields the empty button (position 0, no key) instead of reading
    // beyond the table: 0 and 45 both end there. The empty button is static, so the returned
    // reference stays valid.
    return posicao >= 1 && posicao <= 44 ? kBotoes[posicao - 1] : nenhum;
}

std::span<const LinhaModulo> modulos() { return kModulos; }

// Exact, case-sensitive search by the button's key, which is not always the module's: "Espessura"
// finds the row whose module key is "Espes". Keys such as "Novo", "Calculadora" or a separator's
// empty text give null, so test the result before using it.
const LinhaModulo* fModuloDoBotao(std::string_view chaveBotao)
{
    for (const auto& m : kModulos)
        if (chaveBotao == m.chaveBotao)
            return &m;
    return nullptr;
}

// Searches by the module's own key, so "Espes" matches here and "Espessura" does not. sTrocaModulo
// also uses the null result as a test of whether gModulo names a module; if not, it takes
// gModuloAnterior as the owner of the project record.
const LinhaModulo* fModuloDaChave(std::string_view modulo)
{
    for (const auto& m : kModulos)
        if (modulo == m.modulo)
            return &m;
    return nullptr;
}

// These counts must agree with the default lists in SetupFiles.cpp, which hold 26, 8, 7, 3 and 4
// lines; a line added to a setup file has to be added in both places.
int fLinhasSetup(ArraySetup a)
{
    switch (a) {
    case ArraySetup::Setup: return 26;
    case ArraySetup::CGC: return 8;
    case ArraySetup::AGM: return 7;
    case ArraySetup::TOL: return 3;
    case ArraySetup::A: return 4;
    // A module without a setup file has zero lines. With no default label, compilers that check
    // enum switches can report a newly added enumerator that is not handled here.
    case ArraySetup::Nenhum: break;
    }
    return 0;
}

std::span<const Menu> menus() { return kMenus; }
std::span<const ItemMenu> itensMenu() { return kItens; }

} // namespace zarv::app
