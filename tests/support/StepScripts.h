#pragma once
// The step scripts of the single-quantity modules as data: for a module and an
// option of its first window, the steps in the order its data box runs them.
// Each step names, for every value it takes, the limits its dialog shows
// (through the same core functions the dialog calls, read back from the texts
// shown as the dialog's range check reads them) and its suggestion, and runs
// the dialog's OK effect: the core OK function and the slot writes of its
// commit. A generator draws each value from those limits given the values
// before it (see tests/core/project/roundtrip/RoundTrip.h).
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/pair/AngleFormats.h"
#include "core/workflow/DialogFrame.h"

namespace zarv::test::roteiros {

// What a dialog offers for one value: the limits as shown and the suggestion
// ("&Assistente"), and how the value is typed: `casas` decimals; an angle in
// degrees (typed in the angle format chosen by the value before it); a choice
// of whole numbers (a format, a hand) that is no typed number.
struct Oferta {
    double inferior = 0;
    double superior = 0;
    std::optional<double> sugestao;
    int casas = 3;
    bool escolha = false;
    // What the dialog's refusal names to change when its limits cross (empty:
    // the dialog names nothing of its own).
    std::string alterar;
    // The value the part in hand shows, where the step takes a measurement of
    // it (the geometric analysis measures one gear): the walks type it, held
    // within the limits, in place of a value drawn from them.
    std::optional<double> medida;
    // The characters the field lets the keys type (0: no bound; see
    // digitadoNasTeclas).
    int caracteres = 0;
    // The message the dialog shows when the field takes the focus because it
    // could not work out the field's limits from the values before (a tooth
    // of no thickness, one pointed below its tip): "Não é possível calcular
    // essa geometria.", the limits shown all the same. The user meets it and
    // goes back to type other data; the generated walks end the case there
    // and draw another. Empty: the dialog shows none.
    std::string aviso;
};
// A value as typed with `casas` decimals, within the limits shown.
double digitado(double v, const Oferta& o);
// A value as the keys type it into the window's field: as digitado, with as
// many of its decimals as the field's `caracteres` hold after the whole part
// (the walks through the windows; the OK effects take any value).
double digitadoNasTeclas(double v, const Oferta& o);
// A value drawn from what a dialog offers, as the generated walks draw it:
// `sorteio` 0 its lower limit, 1 its upper limit, 2 its suggestion (where
// within the limits), else a value between (a choice: one of its whole
// numbers), each typed through `digita`.
double sorteia(int sorteio, const Oferta& o, std::mt19937_64& rng, double (*digita)(double, const Oferta&) = digitado);

// The values of one step so far (the dialog's fields in the order typed).
using Valores = std::vector<double>;
// The previous value "Pré&vio" offers for each field (none: the button is off).
using Previos = std::vector<std::optional<std::string>>;

struct Passo {
    std::string janela;  // the dialog ("frmZ")
    // The values the step takes (fields, then the choices), as the dialog shows them now.
    std::function<int()> quantos;
    // What the dialog shows for value i given the values typed before it; no
    // value when the dialog shows no limits (the walk cannot go on).
    std::function<std::optional<Oferta>(int i, const Valores& antes)> oferta;
    // The OK effect of the dialog with the values typed; `sugeridos[i]` when
    // value i was the dialog's suggestion (the assistant's effects are kept by OK).
    std::function<void(const Valores& v, const std::vector<bool>& sugeridos)> ok;
    // The names of the values, for the replay list.
    std::vector<std::string> nomes;
    // The router row's selector set before the dialog shows (the member, the
    // layout); none by default.
    std::function<void()> seleciona;
    // A refusal of OK for values within the limits shown (the dialog's
    // message); none when OK takes them.
    std::function<std::optional<std::string>(const Valores& v)> recusa;
    // The refusal is the calculation's failure after OK took the values (its
    // message, the module back to an earlier step): a file of such values
    // opens and shows that failure, as the live OK.
    bool falhaDoCalculo = false;
    // The calculation the OK runs after taking values its refusal let
    // through failing (its message; Save stays off, another value is
    // chosen): the walk takes another value, and a file of such values
    // opens showing that failure, as the live OK left it. None by default.
    std::function<std::optional<std::string>(const Valores& v)> falhaAposOk;
    // The previous value "Pré&vio" offers for each field, as the dialog works
    // it out when it shows (none: the button is off); none by default.
    std::function<Previos()> previo;
    // Whether the text "Pré&vio" shows stands for the value `v` typed into a
    // field, given the step's values before it (an angle: the same angle
    // kept, in the format chosen); none: the text read as a number is `v`.
    std::function<bool(const std::string& texto, double v, const Valores& antes)> ePrevio;
    // The value typed into field i that OK keeps in its record as `guardado`,
    // where OK keeps another than the one typed (the tip radius box keeps a
    // radius of 0 as 1E-05); none: the record holds the value typed.
    std::function<double(int i, double guardado)> digitadoDoRegistro;
    // A box whose limits widen to the value in force: puts field i's value
    // in force, as a file opened with it in its record does, before the box
    // shows its limits (the replay of an opened file).
    std::function<void(int i, double registro)> emVigor;
    // The slot the program reads each value back from, where the OK writes
    // it into more than one (-1, or none: the slot the walks find).
    std::vector<int> guardadoEm;
};

struct Roteiro {
    std::string modulo;    // gModulo
    int opcao = 0;         // the option of the module's first window
    std::string variante;  // the sub-option or the members' quantities, when the option has several
    std::string extensao;  // of its project file
    std::function<void()> inicia;  // the module's button and the first window's OK
    std::vector<Passo> passos;
    // The module's own result window, for a module outside the common one
    // (its texts, computed as the window computes them; "falhou: " and the
    // message where the calculation fails); none by default.
    std::function<std::string()> tela;
    // What the windows the module's restore shows do by themselves after
    // Open (the ratio table of a gear train searches again); none by default.
    std::function<void()> aoReabrir;
};

// "Diametros": the fourteen options of frmDFuncao.
std::vector<Roteiro> roteirosDiametros();
// "Angulos": the nine options of frmAngFuncao, each sub-option of frmFuncaoAng.
std::vector<Roteiro> roteirosAngulos();
// "DeslPerfil": the seven options of frmDeslocFuncao.
std::vector<Roteiro> roteirosDeslPerfil();
// "Recobrim": its one data box.
std::vector<Roteiro> roteirosRecobrim();
// "DistCen": the four functions of frmAFuncao.
std::vector<Roteiro> roteirosDistCen();
// "dce": the two options of frmDCfuncao, each pair of quantities given for
// the wheel and the shaving cutter.
std::vector<Roteiro> roteirosDCE();

// The modules of load capacity and fit (tests/support/StepScriptsCarga.cpp):
// "Ajuste" (its one data box), "Jogo" (its one data box), "cgc" (the four
// functions of frmCGCFuncao) and "ccc".
std::vector<Roteiro> roteirosAjuste();
std::vector<Roteiro> roteirosJogo();
std::vector<Roteiro> roteirosCGC();
// "cgc" with the system of its first window fixed: the four functions of the
// gear pair (variant "par"), then function 0 of pinion and rack ("cremalheira"),
// the one function the window offers it with; a file of one system is
// replayed through the steps of that system alone. Functions 1 to 3 start
// after a calculation that left the lowest shift limit the shift box shows
// (their thickness box starts from it).
std::vector<Roteiro> roteirosCGCPorSistema();
// The pair's dialogs "cgc" and "ccc" share (tests/support/StepScriptsCarga.cpp):
// frmFatorKa, frmRaiosCristas, frmDiamPes and frmTemperatura.
Passo passoFatorKa();
Passo passoRaiosCrista();
Passo passoDiametrosPe();
Passo passoTemperatura();
// frmQualidade: one of the grades 3 to 12, the suggested one focused; its OK
// starts the module's calculation (StepScriptsCarga.cpp).
Passo passoQualidade();
// frmLargura: the face width (and the second width where the module asks
// one) within the limits shown (StepScriptsTrens.cpp).
Passo passoLargura();
// The module's button, as the toolbar presses it: the module's clean state,
// its setup file read, its data box and its first window (StepScriptsTrens.cpp).
void botaoDoModulo(const char* modulo);
// frmccc2: the wheel that drives and the ratio (tests/support/StepScriptsCCC.cpp).
Passo passoRelacao();
// frmAltCabCar where it asks the rack diameter ("jdr" kind 6)
// (tests/support/StepScriptsMedidas.cpp).
Passo passoDiametroCremalheira();
// "ccc" (tests/support/StepScriptsCCC.cpp): the steps of its data box for
// two wheels, with a load spectrum of one and of three rows, then for pinion
// and rack (variant "cremalheira": quality and pinion teeth after the helix).
std::vector<Roteiro> roteirosCCC();
// "agm": the complete geometry of one wheel and of a pair, each option of
// frmAGMFuncao (StepScriptsTrens.cpp).
std::vector<Roteiro> roteirosAGM();
// "jdr": the seven train kinds of frmJDRFuncao, the stepped variator with
// each of its types (StepScriptsTrens.cpp).
std::vector<Roteiro> roteirosJDR();
// "jdr" kinds 2 (one stage by ratio and centre distance) and 6 (rack and
// pinion): the kind's data box through the table of pairs (of pinions) and
// the pair's dialogs (StepScriptsTrens2.cpp).
std::vector<Roteiro> roteirosJDRPar();
// "jdr" kinds 3, 4 and 5 (StepScriptsTrens3.cpp): the change gears of a
// machine chosen from the machine database, the epicyclic train, and the
// stepped variator of each of its ten types, each through its table or
// search to the end of its last step (the pair's quality step).
std::vector<Roteiro> roteirosJDRSistemas();
// Whether the change-gear window's last run in the program stopped at the
// test of whether the machine's wheels can reach the ideal ratio (of the
// division, or of the differential): before the run takes the precision and
// the largest numbers of sets and writes their records.
bool trocaParouNaSuficiencia();
// "Tempo": every configuration of frmTempoFuncao (operation, feed kind,
// tool kind, table direction, workpiece form) (StepScriptsTrens.cpp).
std::vector<Roteiro> roteirosTempo();
// "tol": each function group of frmTOLFuncao, the test group and the master
// wheel's quality chosen in its first step (StepScriptsTol.cpp).
std::vector<Roteiro> roteirosTol();


// "Espes": the six functions of frmEspFuncao.
std::vector<Roteiro> roteirosEspes();
// "DimW": the four options of frmWFuncao.
std::vector<Roteiro> roteirosDimW();
// "DimM": the five options of frmMFuncao, options 0 to 3 for external and
// internal teeth.
std::vector<Roteiro> roteirosDimM();
// "Inv": the twelve profile kinds of frmProtubFuncao (chamfer, protuberance
// none, tangent or parallel, stock).
std::vector<Roteiro> roteirosInv();
// "Des": the ten steps of its data box in its router's order, the hob's
// flank angle the pressure angle (option 0, the standard generation) or one
// of its own (option 1, the tool-profile generation), each with either
// dedendum the root box proposes (StepScriptsDes.cpp).
std::vector<Roteiro> roteirosDes();

// The dialogs the script files share (tests/support/StepScripts.cpp): the
// same script for every module, the module read from gModulo when the step runs.
namespace comuns {
Passo numeroDentes();
Passo moduloNormal();
Passo anguloHelice();
Passo anguloPressao();
Passo deslocamento();
Passo espessura();
Passo diametroCabeca();
Passo diametroFlanco();
Passo afastamento();
Passo dimensaoW();
Passo comSeletor(Passo p, std::function<void()> seleciona);
// The limits as the dialog's range check reads them (the texts shown).
Oferta mostrada(const std::string& inferior, const std::string& superior, int casas);
Oferta mostrada(double inferior, double superior, const char* mascara, int casas);
Oferta escolha(int de, int ate);
// The rack's teeth of the helix box (-1 straight, 0 inclined), and whether
// its OK takes inclined teeth for that choice at the angle typed.
Oferta ofertaDentesCremalheira();
bool dentesInclinados(double escolhidos, float angulo);
Passo anguloChanfro();
Passo anguloFlancoCaracol();
// The degrees an angle box admits typed in the format v[0] holds (its limits
// as shown in that format), and the angle as the field holds it after it was typed in
// format f (the radians OK stores).
Oferta ofertaAngulo(const dialogs::AngleLimits& l, std::optional<double> sugestao, const Valores& v);
std::optional<float> anguloDigitado(int formato, double graus);
// While one lives, the steps' OKs replay a file's values: an angle of the
// radians format is the record's own number (what was typed, as the file
// keeps it), not that number rounded to the decimals the field shows (which
// would move a record the opening admits within its text's rounding, and the
// boxes after it with it).
struct AngulosComoOArquivo {
    AngulosComoOArquivo();
    ~AngulosComoOArquivo();
    AngulosComoOArquivo(const AngulosComoOArquivo&) = delete;
    AngulosComoOArquivo& operator=(const AngulosComoOArquivo&) = delete;
};
Passo distanciaCentros();
Passo extensaoContato();
// frmLargura: the face widths of the module's variant, with the suggestion
// where the variant shows "&Assistente".
Passo largura();
Passo espessuraCabeca();
Passo dimensaoCristas();
Passo dimensaoRaizes();
Passo diametrosUteisCabeca();
Passo espessurasDesvio();
// frmEspessuras in the gear trains' pair layout: both wheels, the module's
// default series suggested.
Passo espessurasPar();
// frmDiamPe: the root diameter named nome, with sugestao's value suggested
// (none where it is empty).
Passo diametroPe(std::string nome, std::function<double()> sugestao);
// frmRCrista: the tip radius; with protuberanciaDoRegistro the OK's
// protuberance follows record 302, else none.
Passo raioCrista(bool protuberanciaDoRegistro);
// frmZ0: the hob's starts (1 to 5) and the hand of its helix.
Passo entradasHob();
Passo somaDeslocamentos();
Passo propriedade();
// A dialog of one value: its window, the value's name, what it shows (the
// limits and the suggestion) and its OK effect with the value typed.
Passo umValor(std::string janela, std::string nome, std::function<std::optional<Oferta>()> oferta,
              std::function<void(double)> ok);
// frmKdentes: the number of teeth spanned k within the limits shown, with
// the dialog's suggestion or (the analysis, whose search bounds k) none.
Passo dentesAbrangidos(bool comSugestao);
// A number as its field shows it: written with the dialog's mask and read back.
double comoMostrado(double valor, std::string_view mascara);
// OK's writes of the project slots by the module's row of the dialog's OK
// table (none when the module has no row there).
void gravaSlots(std::span<const dialogs::OkRow> tabela, const std::string& slot1 = {}, const std::string& slot2 = {});
} // namespace comuns

} // namespace zarv::test::roteiros
