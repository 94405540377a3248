#pragma once
// The machine database of the hobbing machines ("Maquinas.txt": fixed records
// of 96 bytes, twelve blank-padded text fields) and each machine's two wheel
// lists (the code followed by "v.txt" for the division train, "f.txt" for the
// differential train: records of 5 bytes, tooth number and quantity).
//
// The object owns its files: every call opens, reads or writes and closes, so
// no handle stays open between windows. Every write builds the whole new file
// and replaces the old one atomically; a failed write keeps the old file and
// says so, naming the file and the reason.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarv::machining {

inline constexpr int kTamRegistroMaquina = 96;
inline constexpr int kTamRegistroRoda = 5;
inline constexpr int kCamposMaquina = 12;
// Field widths in record order: code, identification, division constant,
// z min, z max, z1+z2, z3+z4, differential constant, z min, z max, z1+z2, z3+z4.
inline constexpr std::array<int, kCamposMaquina> kLargurasCampos{10, 40, 11, 3, 3, 3, 3, 11, 3, 3, 3, 3};

enum Campo : int {
    kCodigo = 0,
    kIdentificacao,
    kCteDivisao,
    kMinDiv,
    kMaxDiv,
    kZ12Div,
    kZ34Div,
    kCteDiferencial,
    kMinDif,
    kMaxDif,
    kZ12Dif,
    kZ34Dif,
};

// One machine as the window shows it: each field's text without the padding
// blanks (UTF-8 in the program, Windows-1252 in the file).
struct RegistroMaquina {
    std::array<std::string, kCamposMaquina> campos{};
};

enum class Trem : int { Divisao = 0, Diferencial = 1 };

// One record of a wheel list: the tooth-number text as stored and the
// quantity character ('0' to '4'; ' ' means none).
struct RegistroRoda {
    std::string dentes;
    char quantidade = ' ';
};
// The tooth number of a wheel record: a whole number of 1 to 400 (halves to
// even); nothing for any other text ("1e30", "abc"), which names no wheel.
std::optional<int> fDentesRoda(const RegistroRoda& r);

// The outcome of a write: ok, or the message that names the file and the reason.
struct Resultado {
    bool ok = true;
    std::string mensagem;
};

// A machine code: letters, digits, "-", "_" and blanks, at most 10 characters;
// a code that is empty or blank names no wheel lists.
bool fCodigoValido(const std::string& codigo);
inline constexpr const char* kMsgCodigoInvalido =
    "O código da máquina aceita apenas letras, algarismos, \"-\", \"_\" e espaços.";

// The numeric value of a field as every reader takes it (leading number,
// blanks ignored, empty 0), and a range field as a whole number (halves to even).
double fValorCampo(const std::string& texto);
int16_t fInteiroCampo(const std::string& texto);

class BaseMaquinas {
public:
    // The machines folder (gPastaMaquinas) and the machine-codes folder (gPastaCodMaq).
    BaseMaquinas(std::string pastaMaquinas, std::string pastaCodigos);
    // The folders of the program-wide state.
    static BaseMaquinas programa();

    std::string arquivo() const;  // "Maquinas.txt" of the machines folder

    // Number of records: the file length / 96 rounded, at least 1 (an empty or
    // missing file holds the blank machine 1).
    int fContagem() const;
    // Record n (from 1); beyond the end of the file: blank fields.
    RegistroMaquina fLe(int n) const;
    // Writes record n (the file grows with blank records up to it).
    Resultado sGrava(int n, const RegistroMaquina& r) const;
    // Writes a blank record as record n (the new last machine).
    Resultado sAdicionaEm(int n) const;
    // The file without record n of the count; then the wheel lists of its code
    // are deleted (only after the new database is in place).
    Resultado sExclui(int n, int contagem) const;
    // The first record whose code, without the blanks around it and in
    // capitals, equals the answer in capitals; 0 when none.
    int fProcura(const std::string& resposta, int contagem) const;

    // Wheel lists --------------------------------------------------------------
    // The list file of a code; nothing for a code that names no lists (empty,
    // blank or with other characters). The path stays in the machine-codes folder.
    std::optional<std::string> fArquivoLista(const std::string& codigo, Trem trem) const;
    std::vector<RegistroRoda> fLeLista(const std::string& codigo, Trem trem) const;
    // A missing or empty list is created with one record per tooth number from
    // zmin to zmax, quantity "1" (no records when zmin > zmax).
    Resultado sAbreLista(const std::string& codigo, Trem trem, int zmin, int zmax) const;
    // Writes the quantity of record (row + 1): tooth number text and quantity.
    Resultado sGravaRoda(const std::string& codigo, Trem trem, int linha, const std::string& dentes,
                         char quantidade) const;
    // Rebuilds the list for the range zmin..zmax: every wheel in both the old
    // and the new range keeps its quantity; new wheels get "1".
    Resultado sRefazLista(const std::string& codigo, Trem trem, int zmin, int zmax) const;
    // Quantities by tooth number 0..400: record n gives the quantity of
    // wheel zmin + n - 1 (the position, not the tooth-number field). A list
    // that is missing or empty reads as the default list of zmin..zmax (one
    // of each wheel), built in memory: nothing is written.
    std::array<int16_t, 401> fQuantidades(const std::string& codigo, Trem trem, int zmin, int zmax) const;

private:
    std::string pastaMaquinas_, pastaCodigos_;
};

// The default list content of a range (records "z" padded to 4, quantity "1").
std::string fListaPadrao(int zmin, int zmax);

} // namespace zarv::machining
