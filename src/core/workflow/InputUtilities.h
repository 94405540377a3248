#pragma once
// Small procedures every input dialog and result window calls: the numeric
// key filter, F4 (the current module's data box forward), the enabling and
// disabling of Save, Save as and Print, and help at the topic of the window
// in front.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zarv::workflow {

// Key filter of every numeric field: digits, "-", ".", "," and Backspace pass
// ("," becomes "."); any other key becomes 0 (dropped) with a beep. It looks
// at the single key only. The two names behave alike.
void sFiltraTecla(int16_t& KeyAscii);
void sFiltraTecla2(int16_t& KeyAscii);
// The same as a function for the window framework's key filters: the code to
// insert, 0 for a refused key.
int fFiltroNumerico(int keyAscii);

// F4: activates the data box of the current module, creating and showing it
// when it does not exist yet (in "jdr" the box of the gear-train kind, for kind
// 5 of the variator type); nothing for "Novo", "Sair" or an unknown key.
void sFocaCaixaDados();

// gResultadoDesatualizado := -1; toolbar Save (4) and Print (6) and the menu
// entries "&Salvar", "Salvar &como..." and "&Imprimir..." disabled.
void sDesabilitaSalvar();
// gResultadoDesatualizado := 0; the same five controls enabled.
void sHabilitaSalvar();
// Print alone (toolbar button 6 and "&Imprimir..."): enabled, except in the
// modules whose report has no sheets yet; disabled.
void sHabilitaImprimir();
void sDesabilitaImprimir();

// The project record as it stands is the work as last started, opened or
// saved (the module start, Open, Save, and the run a restore starts itself).
void sGuardaEntradas();
// Entries were made since then: the project record, each slot as Save would
// write it, differs from it (a previous value typed again counts).
bool fEntradasAlteradas();
// The same for the given slots only (the records of a file type): what a
// window writes into slots its file does not keep is no change of the file.
bool fEntradasAlteradas(std::span<const int16_t> slots);
// An empty slot given the text its readers already take it as (a window's
// default written on activation): no entry, so the work kept as started,
// opened or saved takes it too and stays unchanged.
void sPreencheVazio(std::size_t slot, const char* texto);

// Opens the help file "Ajuda2.chm" of the help folder at gContextoAjuda
// (598, the general topic, when it is 0; the value stays).
void sAbreAjuda();

// The end of a calculation opened again: the geometry tab of the result
// selector when it succeeded (gJanelaResultado 4), otherwise no sheet and
// Save and Print disabled (the calculation's message was shown).
void showGeometryTabOrDisable(bool calculated);

} // namespace zarv::workflow
