#pragma once
// The notable radii of the involutometry tooth: where the fillet of the tool
// tip radius, the hobbed and finished flank involutes, the tip chamfer, the
// protuberance involute, the corner trochoid and the parallel involute meet,
// and for a parallel protuberance which curves bound the tooth (the case).
// Every search has a step bound; a search that reaches it keeps its last
// radius.
namespace zarv {

// Steps of a falsi search, and coarse evaluations of a scan, before it stops.
inline constexpr int kPassosFalsiInv = 500;
inline constexpr int kPassosVarreduraInv = 5000;

// Reads the tool profile (sCalculaPerfilFerr) and writes the notable radii of
// gDadosInv, gCasoParalela, the fillet end, the two involute starts and
// gDobroAux1/2 (diameters). Throws ErroInvolutometria when a radius is not
// finite.
void sCalculaPontosNotaveis();

// The fillet's junction with the protuberance involute (gRaioTrocEvProtub);
// sets gDesenhoAux3 and gRaioBase3.
void sLimiteProtub();

// The six diameters the notable-diameter window and the report list, with
// "---" (window) or "-" (report) where the kind has none: tip, chamfer start
// finished and hobbed, involute start hobbed and finished, root.
struct DiametrosNotaveis {
    float cabeca = 0, chanfroAcabado = 0, chanfroFresado = 0, evolventeFresado = 0, evolventeAcabado = 0, pe = 0;
    bool temChanfroAcabado = false, temChanfroFresado = false, temEvolventeAcabado = false;
};
DiametrosNotaveis fDiametrosNotaveis(int tipo);

} // namespace zarv
