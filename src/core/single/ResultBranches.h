#pragma once
// The branches of the common result window, one per single-quantity module:
// each computes its module's results from the program-wide inputs, stores
// them in their program-wide values (and, where the module keeps them, in
// project slots) and writes the rows of the sheet.
#include "core/single/ResultGeral.h"

namespace zarv::modules {

// "dce": the diameter conjugate to gDiametroY on the other member of the pair
// wheel - shaving cutter, and its roll value.
void sRamoDCE(results::FolhaGeral& f);
// "DistCen": the service centre distance with its ISO js limits.
void sRamoDistCen(results::FolhaGeral& f);
// "Diametros": one of the fourteen diameters of gOpcaoDiametros.
void sRamoDiametros(results::FolhaGeral& f, const results::ControlesDiametros& c);
// "Angulos": one of the nine angles of gOpcaoAngulos.
void sRamoAngulos(results::FolhaGeral& f);
// Option 7 of "Angulos": the reference helix angle R (rad) of a wheel of z1
// teeth, module mn, whose helix angle betaY was measured on the diameter dy,
// in single precision as the branch works it out.
float fHeliceReferenciaOp7(float betaY, float z1, float mn, float dy);
// The measured angle back from R, as a reopened ".ang" of option 7 written
// before the file kept the measured angle needs it (its slot 12 keeps R, as
// the branch writes it): a single the branch maps onto R again when one lies
// within 64 steps of the inverse formula, else the inverse formula's own.
// Not always the one typed: at 45 degrees with dy at its lower limit, where
// a step of R is coarser than a step of the measured angle, or where R lies
// below 0.001 rad and its record holds fewer digits than the single.
float fHeliceMedidaOp7(float R, float z1, float mn, float dy);
// "DeslPerfil": the profile shifts of gOpcaoDesloc.
void sRamoDeslPerfil(results::FolhaGeral& f);
// "Recobrim": the contact ratios and the length of the path of contact.
void sRamoRecobrim(results::FolhaGeral& f);
// "Espes": the normal tooth thickness of wheel 1 by gOpcaoEspes (0 to 5).
void sRamoEspes(results::FolhaGeral& f);
// "DimW": the span over gKMedido teeth with its limits by gOpcaoDimW (0 to 3).
void sRamoDimW(results::FolhaGeral& f);
// "DimM": the dimension over or between balls by gOpcaoDimM (0 to 4).
void sRamoDimM(results::FolhaGeral& f);
// "Jogo": the backlash chain of sCalculaJogo, five pairs of it.
void sRamoJogo(results::FolhaGeral& f);
// "Tempo": the machining time of hobbing, shaping or shaving.
void sRamoTempo(results::FolhaGeral& f);

} // namespace zarv::modules
