#pragma once
// The tool tip radius dialog (frmRCrista) of the tooth-drawing module "Des"
// and of the involutometry module "Inv": its upper limit, its suggestion and
// its OK, which in "Des" generates and draws the pair.
#include <string>

namespace zarv::dialogs {

// Activation: the normal pressure angle, the normal module and the normal
// thickness of wheel 1 are taken again from slots 17, 118 and 169 (an empty
// slot keeps the value in force), so the limit, the suggestion and the
// generation of OK all work with the values the data box shows; in "Inv"
// the protuberance height is taken again from slot 315 likewise.
void sAtivaRCrista();

// Upper limit of the tool tip radius, mm (0 when negative or not a number):
// outside "Inv" the full-radius limit of a standard rack from the normal
// module, pressure angle (slots 118 and 17, else the program-wide values),
// the root diameter and the shift of wheel 1; in "Inv" from the hob data by
// the tool profile kind.
double fLimiteRCrista();

// "&Assistente": 0.2 mn, at most the upper limit.
double fSugestaoRCrista(double limite);

// "&OK": gRaioCrista1 := max(value, 1e-5) and slot 154; in "Des" the
// protuberance flag (slot 302 "True"/"False"), label and button 9 of frmDes,
// the input windows closed and the pair generated and drawn; in "Inv" label
// and button 15 of frmPermuta and the next step by the tool profile kind.
void sOkRCrista(double valor, bool protuberancia);

} // namespace zarv::dialogs
