#pragma once
// Reading a project file's refusal for the record it names: the record
// refused ("o registro r (") or the records whose values leave a later one no
// admissible value ("os registros a, b e c não deixam ...").
#include <cstddef>
#include <string>

namespace zarv::test {

// Whether a refusal names record r: as the record refused, or among the
// records whose values leave a later one no admissible value.
bool nomeiaRegistro(const std::string& motivo, std::size_t r);

// The work in hand that a refused open must leave as it was: a diameters
// calculation of 17 teeth, the program afresh otherwise.
void poeTrabalhoEmMaos();

// The record a refusal names as refused ("o registro r ("); 0 when it names none so.
std::size_t registroNomeado(const std::string& motivo);

} // namespace zarv::test
