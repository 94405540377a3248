// The inputs whose moving within their limits changes neither the sheet
// nor the result window in any generated case (kEntradasSemEfeito), each
// with its reason: "every entered value counts" holds every other input.
#include "Admissions.h"

#include <algorithm>
#include <iterator>
#include <string>


namespace zarv::test::idaevolta {

// Inputs whose moving within its limits changes neither the sheet nor the
// result window in any generated case, each with its reason.
struct SemEfeito {
    const char* modulo;  // the modules, separated by blanks
    int opcao;           // -1: every option
    const char* entrada;
    const char* motivo;
    const char* excetoVariante = nullptr;  // the variants whose name holds it are not meant
    // The input counts only through the limits of a later box: moved, it
    // changes the sheet only where that box's value stood at the limit it
    // moves (held within its new limits), which few cases meet.
    bool soPeloLimiteSeguinte = false;
};
bool valeParaVariante(const SemEfeito& s, const std::string& variante)
{
    return !s.excetoVariante || variante.find(s.excetoVariante) == std::string::npos;
}
const SemEfeito kEntradasSemEfeito[] = {
    // The angle format only chooses how the box and its data-box row show the
    // angle (kept in its slot for the box); these sheets and result rows
    // print the angle in degrees, minutes and seconds whatever it is. (Moved
    // with the angle held, the angle is typed again in the other format and
    // may round otherwise: then the sheet changes, so these stand for every
    // option.)
    {"Diametros", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Diametros", -1, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"Angulos DeslPerfil Recobrim DistCen dce", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Angulos DeslPerfil Recobrim DistCen dce", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The hand of the helix: this sheet prints no hand and no quantity
    // depends on it (the hob's flank angle). (The sheets of the profile
    // shift and of the contact ratio print the helix angle with its hand.)
    {"Angulos", 8, "frmAngHelice.mão", "nenhuma grandeza da opção depende da mão da hélice"},
    // The series clicked only fills the deviation label; the thickness typed
    // is what the calculation takes (the sheet of option 2 prints no series).
    {"DeslPerfil", 2, "frmEspessuras.série 1", "a série só preenche o rótulo do afastamento"},
    {"DeslPerfil", 2, "frmEspessuras.série 2", "a série só preenche o rótulo do afastamento"},
    // The diameter range only chooses the class the suggestion looks up; the
    // value typed is what the calculation takes.
    {"DeslPerfil", 6, "frmAfastamento.faixa", "a faixa só escolhe a classe da sugestão"},
    // The fit and the backlash print the angles in degrees, minutes and
    // seconds whatever format they were typed in.
    {"Ajuste Jogo", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"agm", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    // One wheel's sheet prints the helix angle without its hand (the
    // pair's sheet 4 prints it, and the file keeps it for both).
    {"agm", 0, "frmAngHelice.mão", "a folha de uma roda não imprime a mão da hélice"},
    {"Ajuste Jogo", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The machining time: its sheet prints the angles in degrees, minutes
    // and seconds; shaping prints no hand and none of its times depends on
    // it; the hob's hand serves the change gears only (slot 399 is of the
    // gear trains).
    {"Tempo", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Tempo", -1, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"Tempo", 1, "frmAngHelice.mão", "o aplainamento não imprime a mão e nenhum tempo depende dela"},
    {"Tempo", 0, "frmZ0.mão do hob", "a mão do hob só serve às rodas de troca (registro 399 do jogo de rodas)"},
    // The largest number of results bounds the table only when the search
    // finds more sets than the smaller bound.
    {"jdr", -1, "frmResultJDR.máximo / 100", "só muda a tabela quando a pesquisa acha mais jogos que o menor máximo"},
    // The rack and pinion prints the crossing angle in degrees, minutes and
    // seconds whatever its format; its sheet prints the pinion's crowning
    // (or end relief) only for flank-line options 1 and 2, and in the
    // generated cases that value shows 0.000 (whether a wider rack pair
    // shows it is to be followed up).
    {"jdr", 6, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"jdr", -1, "frmResJDR2.linha de flanco", "o abaulamento do pinhão sai 0.000 nos casos gerados da cremalheira"},
    // The gear trains print their angles in degrees, minutes and seconds.
    {"jdr", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"jdr", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The change gears: the sample machine of the database leaves its four
    // sums free ("[S/R]"), so no rule of a sum counts.
    {"jdr", 3, "frmMaquina.regra Div z1+z2", "a máquina de exemplo deixa a soma livre"},
    {"jdr", 3, "frmMaquina.regra Div z3+z4", "a máquina de exemplo deixa a soma livre"},
    {"jdr", 3, "frmMaquina.regra Dif z1+z2", "a máquina de exemplo deixa a soma livre"},
    {"jdr", 3, "frmMaquina.regra Dif z3+z4", "a máquina de exemplo deixa a soma livre"},
    // The report prints the division table (its "optPrint" as the window
    // opens); the largest number of differential sets bounds only the
    // differential table, and whether the differential finds a set at all
    // (which offers the next feed, printed on the division sheet) does not
    // depend on it. (It seemed to count while the division sheet printed the
    // feed an earlier run had left.)
    {"jdr", 3, "frmResultJDR.máximo diferencial", "só limita a tabela do diferencial, que a folha da divisão não imprime"},
    // The thickness, span and over-ball modules print the angles in
    // degrees, minutes and seconds whatever their format; the diameter range
    // of the allowance box only chooses the class of the assistants'
    // lookups, Asne's and the tolerance box's after it: moved with every value
    // held, it changes the sheet only where the tolerance held was that
    // box's suggestion and is no more, so the sheet no longer names its series.
    {"Espes DimW DimM", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Espes DimW DimM", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Espes", -1, "frmAfastamento.faixa", "a faixa só escolhe a classe das sugestões de Asne e de Tsn"},
    // The involutometry prints no helix hand and its angles in degrees; for
    // the tangent protuberance (kinds 3, 9, 10; kind 4 prints it) the height
    // typed is replaced by the one the flank and protuberance angles give. The
    // tip radius box after it takes its upper limit from the height typed: a
    // radius typed at that limit follows a lower height.
    {"Inv", -1, "frmAngHelice.mão", "a folha e a figura não mostram a mão da hélice"},
    {"Inv", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngFlancoCar.formato alfa0", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngProtub.formato protuberância", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", 3, "frmAltProtub.hp", "protuberância tangente: a altura vem dos ângulos; só limita o raio da crista", nullptr, true},
    {"Inv", 9, "frmAltProtub.hp", "protuberância tangente: a altura vem dos ângulos; só limita o raio da crista", nullptr, true},
    {"Inv", 10, "frmAltProtub.hp", "protuberância tangente: a altura vem dos ângulos; só limita o raio da crista", nullptr, true},
    // The tooth tolerances print the angles in degrees, minutes and seconds
    // whatever format they were typed in.
    {"tol", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"tol", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The tooth drawing with the hob's flank angle taken from the assistant
    // (the pressure angle): its format only chooses how the data box shows
    // it; the sheet and the picture do not show it.
    {"Des", 0, "frmAngFlancoCar.formato alfa0", "o ângulo do flanco não aparece na folha nem no desenho"},
    // The complete geometry and the load capacity: the master gear's
    // quality counts only in a composite deviation ticked in the deviations
    // window of the results (sheet 4), which no step asks.
    {"cgc", -1, "frmCGCFuncao.qualidade master", "só conta num desvio composto marcado na janela de desvios"},
    {"ccc", -1, "frmccc0.master", "só conta num desvio composto marcado na janela de desvios"},
};

bool semEfeitoListada(const Roteiro& t, const std::string& entrada)
{
    return std::any_of(std::begin(kEntradasSemEfeito), std::end(kEntradasSemEfeito), [&](const SemEfeito& s) {
        return (" " + std::string(s.modulo) + " ").find(" " + t.modulo + " ") != std::string::npos &&
               (s.opcao < 0 || t.opcao == s.opcao) && entrada == s.entrada && valeParaVariante(s, t.variante);
    });
}

bool semEfeitoListadaNaOpcao(const Roteiro& t, const std::string& entrada)
{
    return std::any_of(std::begin(kEntradasSemEfeito), std::end(kEntradasSemEfeito), [&](const SemEfeito& s) {
        return t.modulo == s.modulo && t.opcao == s.opcao && entrada == s.entrada && valeParaVariante(s, t.variante) &&
               !s.soPeloLimiteSeguinte;
    });
}

} // namespace zarv::test::idaevolta
