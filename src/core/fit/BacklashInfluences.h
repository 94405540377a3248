#pragma once
// The influences on the backlash entered in the fit and backlash modules and
// in the backlash modifying factors: the bearing-span limits, the three
// temperatures bound to the maximum wheel temperature, and the backlash
// graphs with the target backlash and its change of the tooth thicknesses.
#include <array>
#include <optional>
#include <string>

#include "core/state/ProgramState.h"
#include "core/workflow/UiEdits.h"

namespace zarv::ajuste {

// Bearing span of the driving wheel for a face width b: from Int(1.07 b) to
// Int(b (12.871 - 2.317 ln b)). For wide faces, where the upper formula falls
// below the lower limit, the upper limit is the lower one.
struct LimitesMancais {
    float inferior = 0;
    float superior = 0;
};
LimitesMancais fLimitesDistMancais(float b);

// The housing and wheel temperatures as positions 1 to 150 of three scroll
// bars bound to the maximum wheel temperature T. Every position is clamped to
// the range; a set position different from the current one runs its rule,
// and rules chain until nothing moves. `fatores` selects the variant of the
// backlash modifying factors, where the rules of TCmd and TRmd run only when
// their difference asks for it.
class TemperaturasJogo {
public:
    static constexpr int kMin = 1;
    static constexpr int kMax = 150;

    TemperaturasJogo(int t, bool fatores = false) : T(t), fatores_(fatores) {}

    int T;            // maximum wheel temperature
    int tcMax = kMin;  // sbhTCmax
    int tcMd = kMin;   // sbhTCmd
    int trMd = kMin;   // sbhTRmd
    int diferenca = 0;  // lblDiferenca: TRmd - TCmd, always the positions' difference

    void defineTCmax(int v);
    void defineTCmd(int v);
    void defineTRmd(int v);
    // "&Padrão" / "°C  Padrão": TCmax 0.9 T, TCmd 0.6 T, TRmd 0.8 T in this order.
    void padrao();
    // Activation: TRmd, TCmd and TCmax in this order, each the stored value
    // (whole degrees, halves to even) or, when none is stored, its default.
    void ativa(std::optional<double> rMd, std::optional<double> cMd, std::optional<double> cMax);

private:
    bool fatores_;
};

// Default temperature: f T in whole degrees (halves to even), in 1..150.
int fTemperaturaPadrao(double fator, int T);

// The materials the thermal dialog offers, by option index: their codes
// (3 cast iron, 4 steel, 13 light metal) and texts.
inline constexpr int kCodigosMaterialAjuste[3] = {3, 4, 13};
inline constexpr const char* kTextosMaterialAjuste[3] = {"F°F°", "Aço", "Metal leve"};
// Material code of an option index 0..2, and its text (empty for another
// code); the index of a code (-1 for another code).
int fCodigoMaterial(int indice);
std::string fTextoMaterial(int codigo);
int fIndiceMaterial(int codigo);

// "&OK" of the thermal dialog (frmDifTemperat): the three positions as they
// stand (a position of 1 is stored as 1), the material codes (option indexes
// 0..2 of the driving wheel, the driven wheel and the housing) and their
// texts into the program-wide values and slots 106 to 110, 174, 176, 182,
// 183; the data-box row of the thermal step. The caller then calls the
// module's router with step 14 and fills the status bar (sPreencheStatusAjuste).
workflow::UiEdits sOkDifTemperat(const TemperaturasJogo& t, int matRoda1, int matRoda2, int matCaixa);

// The option index a stored code selects (slots 107, 182, 183): -1 when the
// text is not one of the three codes.
int fIndiceMaterialSlot(int slot);

// The backlash modifying factors (frmJogoFlancos) as the window shows them.
struct FatoresJogo {
    float distMancais = 0;
    int temperatura = 0;
    float cruzamento = 0, excentricidade = 0, elasticidade = 0;
    int tcMax = 0, tcMd = 0, trMd = 0;
    int matRoda1 = 1, matRoda2 = 1, matCaixa = 0;  // option indexes
    bool oscilatorio = false;
};
// "&OK" (ok true): the factors into the program-wide values, the wheel
// materials, in "jdr", "cgc" and "agm" the bearing span and wheel
// temperature, and the project slots 70, 79 to 81, 107, 110, 174 to 176,
// 335, 336 and 378. The caller then recomputes the tolerance results. With
// ok false only the factors the backlash is worked out from.
void sAplicaFatoresJogo(const FatoresJogo& f, bool ok);

// "Gráficos": the backlash chain worked out with the factors as the window
// shows them, on the side: jn1..jn7 go to the graphs' own values
// (gJogoGraficoMin/Max) and the window keeps the entries it took; the
// calculation, the sheet and the tolerance results stay as they were.
void sGraficosJogo(const FatoresJogo& f);

// What the window's elasticity, eccentricity and crossing fields show (a 0
// leaves the field as it is) and whether the oscillating-load box is ticked:
// the calculation's values, the offered elasticity, or those "Gráficos" took.
struct FatoresMostrados {
    float elasticidade = 0, excentricidade = 0, cruzamento = 0;
    bool oscilatorio = false;
};
FatoresMostrados fFatoresMostrados();

// While frmJogoFlancos is open (its cancel puts everything back through
// CopiaFatoresJogo):
// a temperature bar moved (0 TCmax, 1 TCmd, 2 TRmd): its slot 174, 110, 176;
void sBarraTemperaturaJogo(int barra, int valor);
// the range check of a field (0 bearing span, 1 wheel temperature,
// 2 elasticity, 3 eccentricity, 4 axis crossing): nothing when the value
// passes, else the message. A passing span, temperature or crossing error is
// stored at once; a refused span is held to the limit it crossed.
std::optional<std::string> sValidaFatorJogo(int campo, double v);

// What the modifying-factors window may change, taken when it opens: its
// "&Cancelar" puts it all back, so only "&OK" changes inputs and results.
class CopiaFatoresJogo {
public:
    CopiaFatoresJogo();
    void restaura() const;

private:
    DadosAjuste aj_;
    EntradasCapacidade ent_;
    DadosTolerancia tol_;
    GeometriaPar geo_;
    RegistroProjeto slots_;
};

// Suggested minimum resulting backlash 0.0324 mn^0.946, to 3 decimals, mm.
float fJogoSugerido(float mn);

// Scale of the backlash bars: 1.1 times the largest upper value jn1..jn7 of
// the graphs.
float fEscalaBarras();
// One bar of the backlash graphs (mm from the top of the chart area); a scale
// that is not positive draws every bar flat on the zero line. A bar keeps
// within its outline: at most 50 mm above and 10 mm below the zero line.
struct BarraJogo {
    double topo = 0;
    double altura = 0;
};
BarraJogo fBarraJogo(float jn, float escala);

// Whether the current module has a thickness step to return to (the button
// that changes the thicknesses is enabled only then).
bool fAlteraEspessurasDisponivel();

// The thickness change towards the suggested backlash: both thicknesses lose
// half the difference to the graphs' lower jn7, slots 169 and 170 take them, and the module's data box
// is reset after its thickness step. Returns the router and step to call
// next, or nothing where the module has no thickness step.
struct RetornoEspessuras {
    workflow::UiEdits edits;
    std::string router;
    double passo = 0;
};
std::optional<RetornoEspessuras> sAlteraEspessurasJogo();

} // namespace zarv::ajuste
