#pragma once
// Angle texts in the three display units and the conversions between them.
//
//   unit 0, decimal degrees:          «20.50000»  (template "9#.99999")
//   unit 1, degrees-minutes-seconds:  «20°30'15"» (template "##°##'##" and the seconds mark ")
//   unit 2, radians:                  «0.357792»  (template "#.999999")
//
// Every conversion uses π = 3.141592654. Texts are UTF-8; positions and
// lengths count characters ("°" is one character).
#include <cstdint>
#include <string>

namespace zarv {

// Text in decimal degrees -> general text of the radians.
std::string fGrausParaRad(const std::string& graus);
// Text in radians -> signed text of the decimal degrees.
std::string fRadParaGraus(const std::string& rad);
// Degrees-minutes-seconds text (a decimal-degrees text also works) -> general
// text of the radians rounded to 7 decimals.
std::string fGMSParaRad(const std::string& gms);
// Degrees-minutes-seconds text -> general text of the degrees (through the
// 7-decimal radians, so «20°00'00"» gives 20.0000028...).
std::string fGMSParaGraus(const std::string& gms);
// Text in radians -> degrees-minutes-seconds text, rounded to whole seconds
// (halves to even); a negative angle keeps its "-" in front.
std::string fRadParaGMS(const std::string& rad);
// Text in decimal degrees -> degrees-minutes-seconds text.
std::string fGrausParaGMS(const std::string& graus);

// Recognises the unit of `origem` (decimal degrees: first "." at position 3;
// degrees-minutes-seconds: first "°" at position 3; radians: first "." at
// position 2) and writes its text in `unidade` into `destino` and its value in
// radians into `radianos`. A text of none of the three forms changes nothing;
// a unit other than 0, 1, 2 leaves `destino` but still sets the radians.
void sConverteAngulo(const std::string& origem, std::string& destino, int unidade, float& radianos);

// Completes a partly typed angle field: `digitados` holds one character per
// place typed (the template's fixed characters not counted), `campo` the
// field text as it stands; the completed text goes to `saida`.
void sMascaraAngulo(int unidade, const std::string& digitados, const std::string& campo,
                    std::string& saida);

} // namespace zarv
