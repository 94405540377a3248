#pragma once
// The named steps of the complete geometry of a pair, in their order, and the
// working values they hand on to each other. Each step reads and writes the
// program-wide pair records; the frame (sCalculaGeometria) runs them in order
// and stops at the first step that ends the run.
#include <optional>

#include "core/math/PairGeometry.h"

namespace zarv::geo {

// Working values of one run, in the notation of the steps.
struct Contexto {
    double beta = 0;   // helix-angle argument, rad
    double alfaN = 0;  // normal pressure-angle argument, rad
    double alfaT = 0;  // transverse pressure angle, rad
    double betaB = 0;  // base helix angle, rad
    double d1 = 0;     // reference diameter of wheel 1, mm
    double d2 = 0;     // reference diameter of wheel 2, mm
    double DM = 0;     // ball diameter being chosen, mm
    double L = 0;      // roll length 2 a sin(alpha w') of the root form diameters, mm
    double y = 0;      // rack and pinion: height of the rack reference line over the bar axis, mm
    bool pinhaoCremalheira = false;  // module "jdr", kind 6
    bool umaRodaAGM = false;         // module "agm", one wheel
    bool agm = false;                // module "agm"
    // A root form diameter without a value (a usable tip inside the base
    // circle): the value in force stays and the run ends on the error path.
    bool semPeUtil = false;
    ResultadoGeometria resultado;
};

// A step either lets the run go on or ends it with an exit.
using Fim = std::optional<SaidaGeometria>;

// Helpers shared by the steps.
bool linhaIgual(const std::string& linha, double valor);  // a setup line read as a number
Fim falhaCalculo();  // shows "Não é possível calcular essa geometria.", gErroCalculo = -1

// --- complete geometry (frame and common quantities)
void passoDiamCabeca2Anterior(Contexto& c);        // 1
void passoAfastamentosRaios(Contexto& c);          // 3
void passoAngulosRoda1(Contexto& c);               // 5.1, 5.3
Fim passoMedicaoRoda1(Contexto& c);                // 5.4 .. 5.6
Fim passoRoda2(Contexto& c);                       // 6
Fim passoEspessuraChanfro(Contexto& c);            // 7
void passoEspessuraCabeca1(Contexto& c);           // 8
Fim passoDiametrosPerfil(Contexto& c);             // 9
// Before the last step: a result the data cannot give (the root of a negative
// number, a division by zero) takes the error path instead of showing.
Fim passoVerificaResultados(Contexto& c);

// --- defaults for load capacity, fit and tolerances
void passoModulosElasticidade(Contexto& c);        // 5.2
void passoErrosMontagem(Contexto& c);              // 9.6
void passoForcaAliviosSobremetal(Contexto& c);     // 10

// --- root fillets, chamfer starts, contact ratio
Fim passoTrocoidesRecobrimento(Contexto& c);       // 12
Fim testeDimensoesCristas();                       // 12, step 8.6: dNa2 above the base circle of wheel 2

// --- geometric analysis
void passoMostraOpcaoAGM(Contexto& c);             // 2
Fim passoCabecaMedidaAGM(Contexto& c);             // 4
Fim passoChanfroAGM(Contexto& c);                  // 7.1

// --- rack and pinion
Fim passoEsferaCremalheira(Contexto& c);           // 6.3
Fim passoChanfroCremalheira(Contexto& c);          // 7.2
void passoEspessuraCabecaCremalheira(Contexto& c); // 9.3
Fim passoLarguraCremalheira(Contexto& c);          // 9.5
Fim passoDiamUtilPeCremalheira(Contexto& c);       // 9.7
double alturaCentroCremalheira();                  // h2 of the fillet step (12)
Fim passoRecobrimentoCremalheira(Contexto& c, double dNk1, double dNk2);  // 12, step 8

// --- ring gear of the epicyclic train
Fim passoAnelEpicicloidal(Contexto& c);            // 11

} // namespace zarv::geo
