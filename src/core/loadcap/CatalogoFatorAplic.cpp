// The application factor KA (ISO 6336-1, annex: working characteristics of
// the driving and the driven machine) and the catalogue of driven equipment
// of the application-factor dialog: 39 categories, 135 applications, each
// with the factor it proposes and the shock classes it sets.
#include <array>

#include "core/loadcap/EntradasCCC.h"

namespace zarv::dialogs {

namespace {

// Rows: driven machine 1..4 (uniform, light, moderate, heavy shocks);
// columns: driving machine 1..4.
constexpr const char* kTabelaKA[4][4] = {
    {"1.00", "1.10", "1.25", "1.50"},
    {"1.25", "1.35", "1.50", "1.75"},
    {"1.50", "1.60", "1.75", "2.00"},
    {"1.75", "1.85", "2.00", "2.25"},
};

using A = AplicacaoKA;
// A proposal is always the table cell of its shock classes (motora, movida).
constexpr A a(const char* texto, int8_t motora, int8_t movida) { return {texto, motora, movida}; }

// In each entry the first digit is the class of the driving machine and the second that of the
// driven one. The pair (1, 2) therefore means row 2, column 1 of kTabelaKA, "1.25".
// fFatorAplicTabela takes the same two classes in the opposite order.
constexpr A kAgitadores[] = {a("Líquidos", 1, 1), a("Misturadores de polpa", 1, 2),
                             a("Semi-líquidos de densidade variável", 1, 2)};
// With driving class 1 the factor comes from the first column: class 3 gives "1.50" for the screw
// feeders and class 4 gives "1.75" for the reciprocating ones.
constexpr A kAlimentadores[] = {a("Helicoidais", 1, 3), a("recíprocos", 1, 4),
                                a("Transportadores de esteira e de correia", 1, 3)};
constexpr A kBombas[] = {a("Centrífuga", 1, 2), a("Dupla ação multicilíndricas", 1, 2),
                         a("Recíprocas de descarga livre", 1, 3), a("Rotativas de engrenagens ou lobos", 1, 1)};
constexpr A kBritadores[] = {a("Pedras e minérios", 1, 4)};
constexpr A kCervejarias[] = {a("Cozinhadores - Serviço contínuo", 1, 1),
                              a("Tachos de fermentação - Serviço contínuo", 1, 1), a("Misturadores", 1, 1)};
constexpr A kClassificadores[] = {a("Rotativos", 1, 2)};
// The drive is part of the application here, so the entries come in pairs that differ only in the
// driving class. For the winches the change from 1 to 3 moves along row 2 from "1.25" to "1.50";
// for the cutter heads it moves along row 4 from "1.75" to "2.00".
constexpr A kDragas[] = {a("Guinchos - acionados por motor elétrico", 1, 2),
                         a("Guinchos - acionados por motor a combustão", 3, 2),
                         a("Transportadores - acionados por motor elétrico", 1, 2),
                         a("Transportadores - acionados por motor a combustão", 3, 2),
                         a("Bombas - acionadas por motor elétrico", 1, 2),
                         a("Bombas - acionadas por motor a combustão", 3, 2),
                         a("Cabeçotes rotat. - acionados por motor elétrico", 1, 4),
                         a("Cabeçotes rotat. - acionados por motor a combustão", 3, 4),
                         a("Peneiras - acionados por motor elétrico", 1, 4),
                         a("Peneiras - acionados por motor a combustão", 3, 4)};
// The load, not the kind of machine, selects the row: a uniform load gives "1.00" and a heavy one
// "1.50".
constexpr A kEixos[] = {a("Carga uniforme", 1, 1), a("Carga pesada", 1, 3)};
constexpr A kElevadores[] = {a("Caçambas - Carga uniforme", 1, 1), a("Caçambas - Carga pesada", 1, 3),
                             a("Elevadores de carga e de canecas", 1, 2)};
constexpr A kEmbobinadeiras[] = {a("Metais", 1, 3), a("Papeis", 1, 1), a("Textil", 1, 2)};
// Shared by two categories, bottling plants and escalators, so a change to this entry alters the
// proposal of both.
constexpr A kTodas[] = {a("Todas", 1, 1)};
constexpr A kCimento[] = {a("Britadores de mandíbulas", 1, 4), a("Moínhos rotativos", 1, 3),
                          a("Moínhos de bolas e rolos - mais de 10 h/dia", 1, 4)};
// Application texts are not unique across the catalogue. "Prensas" is (1, 1) here, factor "1.00",
// but (1, 4) under machine tools, factor "1.75", so a search by text must also know the category.
constexpr A kPapel[] = {a("Agitadores (misturadores)", 1, 2), a("Alvejadores", 1, 1),
                        a("Batedores e despolpadores", 1, 2), a("Calandras", 1, 3), a("Super calandras", 1, 4),
                        a("Cilíndros", 1, 2), a("Descascadores mecânicos e hidráulicos", 1, 3),
                        a("Tambores descascadores", 1, 4), a("Esticadores de feltro", 1, 2), a("Prensas", 1, 1),
                        a("Secadores", 1, 2)};
// Generators run uniformly; the drive sets the shock class of the driving machine.
constexpr A kGeradores[] = {a("Acionado por motor elétrico", 1, 1), a("Acionado por turbina", 2, 1),
                            a("Acionado por motor a combustão multicilindros", 3, 1),
                            a("Acionado por motor a combustão unicilindro", 4, 1)};
// Load and drive vary independently, giving four cells: "1.50" and "1.75" for moderate loads,
// "1.75" and "2.00" for heavy ones. Two different class pairs thus share "1.75", and the classes
// cannot be recovered from the factor alone.
constexpr A kGuinchos[] = {a("Cargas moderadas acionado por motor elétrico", 1, 3),
                           a("Cargas moderadas acionado por motor a combustão", 3, 3),
                           a("Cargas pesadas acionado por motor elétrico", 1, 4),
                           a("Cargas pesadas acionado por motor a combustão", 3, 4)};
constexpr A kAlimenticias[] = {a("Cozinhadores de cereais", 1, 1), a("Enlatadoras e engarrafadoras", 1, 1),
                               a("Misturadores de nassa", 1, 3), a("Moedores de carne", 1, 3),
                               a("Picadores", 1, 3)};
// The condition on daily hours exists only in the text. An entry holds no running time, so the
// classes already stand for the condition named and are not adjusted for shorter use.
constexpr A kBorrachas[] = {a("Calandras - mais de 10 h/dia", 1, 3), a("Equipamentos de laboratório", 1, 2),
                            a("Extrusoras - mais de 10 h/dia", 1, 3),
                            a("Moinhos cilíndricos 2 em linha - mais de 10 h/dia", 1, 2),
                            a("Moinhos cilíndricos 3 em linha - mais de 10 h/dia", 1, 1),
                            a("Refinadores - mais de 10 h/dia", 1, 2),
                            a("Trituradores e misturadores - mais de 10 h/dia", 1, 4)};
constexpr A kMadeireiras[] = {a("Alimentadores de plaina", 1, 2), a("Serras", 1, 3),
                              a("Tambores despolpadores", 1, 3), a("Transportadores de tora", 1, 3)};
constexpr A kTexteis[] = {a("Calandras", 1, 3), a("Cardas, filatórios e retorcedeiras", 1, 2),
                          a("Maçaroqueiras", 1, 2), a("Máquinas de tinturaria", 1, 2)};
constexpr A kMetalurgicas[] = {a("Cortadores de chapa rotativos", 1, 3), a("Cortadores de chapa de faca", 1, 4),
                               a("Trefilas", 1, 3), a("Viradeiras", 1, 4)};
constexpr A kOperatrizes[] = {a("Acionamento principal - Carga pesada", 1, 4),
                              a("Acionamento principal - Carga uniforme", 1, 2), a("Acionamento auxiliar", 1, 1),
                              a("Prensas", 1, 4)};
constexpr A kMisturadores[] = {a("Betoneira acionada por motor elétrico", 1, 3),
                               a("Betoneira acionada por motor a combustão multicilindros", 1, 4),
                               a("De líquidos de densidade constante", 1, 1),
                               a("De líquidos de densidade variável", 1, 2),
                               a("Para borracha - mais de 10 horas/dia", 1, 3), a("Para polpa de papel", 1, 2)};
constexpr A kMoinhos[] = {a("De bolas e rolos", 1, 3), a("De martelo", 1, 4), a("Para areia", 1, 3)};
constexpr A kOlarias[] = {a("Extrusoras e misturadores", 1, 3), a("Prensas de tijolos e ladrílhos", 1, 4)};
constexpr A kPontes[] = {a("Acionamento do carro", 1, 3), a("Acionamento da ponte", 1, 3),
                         a("Acionamento do guincho", 1, 1)};
constexpr A kAcucar[] = {a("Centrífugas", 1, 3), a("Moendas", 1, 4), a("Facas de cana - mais de 10 horas/dia", 1, 3)};
constexpr A kPetroleo[] = {a("Bombas", 1, 1), a("Equipamentos em geral", 1, 2)};
// The trailing spaces belong to the string, so a comparison with the unpadded word fails.
constexpr A kSecadores[] = {a("Todos    ", 1, 2)};
constexpr A kTelas[] = {a("Filtragem de ar", 1, 1), a("para agua - esteira", 1, 1), a("Recíprocas", 1, 2),
                        a("Rotativas para cascalhos", 1, 2)};
// Differs from the "Todas" of kTodas by its trailing spaces as well as its classes: this one gives
// "1.50", the other "1.00". Trimming the text would make the two indistinguishable by text.
constexpr A kTorres[] = {a("Todas    ", 1, 3)};
// Six conveyor categories use this one array, so an edit here reaches all six. Its three entries
// count once for each category, which makes 18 of the 135 applications.
constexpr A kTransportadores[] = {a("Cargas uniformes", 1, 1), a("Cargas pesadas e intermitentes", 1, 2),
                                  a("Vibratórias", 1, 3)};
constexpr A kAguas[] = {a("Aeradores", 1, 4), a("Alimentadores", 1, 1),
                        a("Bombas e decantadores de lama e detritos", 1, 1), a("Classificadores", 1, 1),
                        a("Filtros, mexedores e peneiras", 1, 2)};
constexpr A kVentiladores[] = {a("Centrífugos", 1, 1), a("Outros tipos", 1, 2)};

// The size is written out and must follow the list: one initialiser too many does not compile,
// while one too few leaves a value-initialised category at the end. Positions are the indices seen
// through catalogoFatorAplic, so inserting or reordering rows shifts the index of those after
// them.
constexpr std::array<CategoriaKA, 39> kCatalogo{{
    {"Agitadores", kAgitadores},
    {"Alimentadores", kAlimentadores},
    {"Bombas", kBombas},
    {"Britadores", kBritadores},
    {"Cervejarias e distilarias", kCervejarias},
    {"Classificadores", kClassificadores},
    {"Dragas", kDragas},
    {"Eixos de transmissão", kEixos},
    {"Elevadores", kElevadores},
    {"Embobinadeiras", kEmbobinadeiras},
    {"Enlatadoras e engarrafadoras", kTodas},
    {"Escadas rolantes", kTodas},
    {"Fábricas de cimento", kCimento},
    {"Fábricas de papel", kPapel},
    {"Geradores", kGeradores},
    {"Guinchos", kGuinchos},
    {"Indústrias alimentícias", kAlimenticias},
    {"Indústrias de borrachas e plásticos", kBorrachas},
    {"Indústrias madeireiras", kMadeireiras},
    {"Indústrias texteis", kTexteis},
    {"Indústrias metalúrgicas", kMetalurgicas},
    {"Máquinas operatrizes", kOperatrizes},
    {"Misturadores", kMisturadores},
    {"Moinhos", kMoinhos},
    {"Olarías e cerâmicas", kOlarias},
    {"Pontes rolantes", kPontes},
    {"Refinarias de açucar", kAcucar},
    {"Refinarias de petróleo", kPetroleo},
    {"Secadores e resfriadores rotativos", kSecadores},
    {"Telas e peneiras", kTelas},
    {"Torres de refrigeração", kTorres},
    {"Transportadores de esteira", kTransportadores},
    {"Transportadores de correia", kTransportadores},
    {"Transportadores de corrente", kTransportadores},
    {"Transportadores de caneca", kTransportadores},
    {"Transportadores de caçamba", kTransportadores},
    {"Transportadores helicoidais (de rosca)", kTransportadores},
    {"Tratamento de águas e esgotos", kAguas},
    {"Ventiladores", kVentiladores},
}};

// Element i describes shock class i + 1, in the order of the table's columns. The second texts
// give examples of driving machines only, which is why fDicaChoque replaces them for a driven
// machine.
constexpr std::array<DicaChoque, 4> kDicas{{
    {"Características de trabalho: Uniforme",
     "Motores elétricos, turbinas a vapor ou a gás com operação uniforme e torques de partida de pequena "
     "intensidade e de rara frequência de ocorrer."},
    {"Características de trabalho: Choques leves",
     "Turbinas a vapor ou a gás, motores hidráulicos ou elétricos cujos torques de partida sejam de grande "
     "intensidade e de alta frequência de ocorrer."},
    {"Características de trabalho: Choques moderados", "Motores de combustão interna com múltiplos cilíndros."},
    {"Características de trabalho: Choques pesados", "Motores de combustão interna com um único cilíndro."},
}};

} // namespace

// Takes the driven class first, as the row, then the driving class. The order matters because the
// table is not symmetric: (3, 1) gives "1.50" while (1, 3) gives "1.25". The result is text with a
// decimal point, not a number.
const char* fFatorAplicTabela(int movida, int motora)
{
    // Classes start at 1, so 0 is out of range too. The empty string tells the caller that there
    // is no factor and keeps the subtractions below within the table.
    if (movida < 1 || movida > 4 || motora < 1 || motora > 4)
        return "";
    return kTabelaKA[movida - 1][motora - 1];
}

// The span views a constant with static storage, so it stays valid for the whole run and nothing
// is copied or owned by the caller.
std::span<const CategoriaKA> catalogoFatorAplic() { return kCatalogo; }

// indice counts from 0, unlike the classes of fFatorAplicTabela, which count from 1: moderate
// shocks are class 3 there and index 2 here.
DicaChoque fDicaChoque(bool motora, int indice)
{
    // An index outside 0..3 yields two empty texts, so the array is never read out of bounds and
    // the caller needs no check of its own.
    if (indice < 0 || indice > 3)
        return {"", ""};
    if (motora)
        return kDicas[static_cast<std::size_t>(indice)];
    // A driven machine keeps the heading of its class, but the examples of motors and turbines
    // would not apply to it, so a fixed pointer to the assistant button takes their place.
    return {kDicas[static_cast<std::size_t>(indice)].caracteristicas, "Clique no botão assistente para ajuda."};
}

} // namespace zarv::dialogs
