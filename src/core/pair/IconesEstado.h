#pragma once
// The check icons of the result windows: a passed check ("Ok"), a warning
// ("exclama", the exclamation mark) and a failed check ("bad", the red X),
// pictures of the images folder, and the thresholds of the checks.
#include <cstdint>
#include <string>

namespace zarv::results {

enum class Icone : uint8_t {
    Nenhum, Ok, Exclama, Bad,
    // the load-capacity results: long life, fatigue and static domain of the
    // tooth root, the two resonance marks and the change arrows (up or down,
    // red for worse, green for better)
    Infinito, Fadiga, Estatico, ExclamaRessonancia, ExclamaVermelho,
    CimaVermelha, CimaVerde, BaixoVermelha, BaixoVerde
};

// File name of the icon in the images folder, letter case as shipped ("" for none).
const char* fNomeIcone(Icone icone);
// Full path of the icon in the images folder gPastaImagens ("" for none).
std::string fCaminhoIcone(Icone icone);

// Transverse contact ratio: ok from 1 on; below 1 the red X, or the
// exclamation mark where a contact ratio below 1 only warns.
Icone fIconeRecobrimento(float eAlfa, bool abaixoDeUmAvisa);

// Tip thickness as the window shows it (the text read back, three decimals)
// against 27.5 % of the normal module: negative bad, below the limit a
// warning, otherwise ok.
Icone fIconeEspessuraCabeca(const std::string& textoMostrado, float moduloNormal);

} // namespace zarv::results
