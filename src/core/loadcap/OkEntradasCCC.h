#pragma once
// What "&OK" of the load-capacity input dialogs stores: the program-wide
// values and the project slots, with what a later write reads from an
// earlier one in the same order. The windows read their controls, call these,
// write the data box and go on.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/loadcap/LarguraContato.h"

namespace zarv::dialogs {

// --- contact width (frmLargCont) -----------------------------------------------

// The largest width without vibration risk when the application factor's OK
// sent the user back here (gRiscoVibracao -1); the flag is cleared. Nothing
// when it was not set.
std::optional<double> sLarguraSemVibracao();

struct OkLargCont {
    const OkRow* row = nullptr;   // the module's row; null: slot 103 only
    bool proximoAntes = false;    // the next step is shown before the data box
};
// b: the typed width. gLarguraDentado; in "ccc" the pre-design of the
// activation (life values, speed, static YNT/ZNT of wheel 1); the factor C
// keeps b as gLarguraContato; the defaults of the later steps; then the
// slots of the module's row, or slot 103 without a row.
OkLargCont sOkLargCont(float b, UsoLargCont uso, const PreProjetoLargura& pre);

// --- face width (frmLargura) ---------------------------------------------------

// gLargura1 (and gLargura2 for the two-field variant), the defaults of the
// later steps and the row's slots. Null (nothing stored) without a row.
const OkRow* sOkLargura(double b1, double b2, bool doisCampos);

// --- wheel temperature (frmTemperatura) ------------------------------------------

// gTemperaturaRodas (whole degrees, halves to even) and the row's slot.
// Null (nothing stored but the temperature) without a row.
const OkRow* sOkTemperatura(double t);

// --- flank and root roughness (frmAcabFlancos, frmAcabRaiz) ---------------------

// gRugosidadeFlanco (whole um) and slot 0; returns the value stored.
int32_t sOkAcabFlancos(double rz);
// gRugosidadePe1, gRugosidadePe2 and slots 1, 2.
void sOkAcabRaiz(double rz1, double rz2);

// --- required life (frmVida) ----------------------------------------------------

// "ccc": gVidaRequerida (whole hours), the extent of the graphs and its
// factor, slots 198 and 352.
void sOkVida(double horas, int extensao);
// "Tempo": the passive and manual times gVidaFerramenta and slot 177.
void sOkVidaTempo(double minutos);

// --- rim and web (frmDiamAro) ---------------------------------------------------

// di1, di2, the web thickness bs (the list's value, or 0 when no row is
// chosen: indice -1) and its row, slots 41, 42, 337, 338.
void sOkDiamAro(double di1, double di2, double bs, int indice);

// --- shaft diameter (frmDiamEixo) ------------------------------------------------

// gDiamEixo and slot 48; in "ccc" then the fit (sGravaAjusteEixo).
void sOkDiamEixo(double dsh, bool deslizante);

// --- lubricant viscosity (frmViscosidade) -------------------------------------------

// gViscosidade (whole mm2/s) and the kind of lubrication: the chosen one, or
// with none chosen (-1) the kind of the pitch-line speed; slots 199 and 181.
// Returns the kind stored.
int sOkViscosidade(double nu, int tipo);

// --- application factor (frmFatorAplic) ---------------------------------------------

enum class SaidaFatorAplic : uint8_t {
    Largura,  // vibration risk taken: gRiscoVibracao -1, back to the width
    Proximo   // the factor stands: slot 91, on to the next step
};
// gFatorAplicacao and the nominal tangential force; with a vibration risk
// the question (diminuirLargura, "Sim" true) decides between going back to
// the width and keeping the factor.
SaidaFatorAplic sOkFatorAplic(double ka, const std::function<bool()>& diminuirLargura);

} // namespace zarv::dialogs
